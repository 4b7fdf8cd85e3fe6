"""Hills, dunes, mountains and mesas."""

import numpy as np

from .relief import Relief, noise, wave


def hills(span, y, bottom, height, count=2, rough=0, seed=0):
    """A rolling range around the line y, filled to `bottom`. With `bottom` above y it hangs, as a cave's roof does."""
    relief = Relief.blank(0, min(y - height - rough - 1, bottom), span, max(y + height + rough + 1, bottom))
    xs, ys = relief.coordinates()

    def crest(x):
        swing = np.sin(2 * np.pi * (x * count / span + seed * 0.37)) * 0.55 + wave(x, span, count + 2, seed) * 0.45
        return y + swing * height

    edge = np.round(crest(xs) + wave(xs, span, span // 4, seed + 1) * rough)
    depth = ys - edge if bottom > y else edge - ys
    rise = crest(xs - 4) - crest(xs + 4)
    lit = 3 + rise * 2.2 + wave(xs, span, span // 8, seed + 2, ys / 1.5) * 3.5
    shade = -rise * 3.5 + wave(xs, span, span // 10, seed + 3, ys / 1.5) * 4 - 1
    tones = np.select([depth < 1, depth < lit, depth < shade], [1, 0.75, 0.25], 0.5)
    return relief.put((depth >= 0) & ((ys < bottom) == (bottom > y)), tones)


def band(span, y, thickness, swing=2, count=3, seed=0):
    """A wavy stratum with a lit top and a shadowed underside."""
    relief = Relief.blank(0, y - swing - 2, span, y + thickness + swing + 2)
    xs, ys = relief.coordinates()
    sag = wave(xs, span, count, seed) * swing
    top = np.round(y + sag)
    bottom = np.round(y + thickness + sag * 0.6 + wave(xs, span, count * 3, seed + 1) * min(swing, 1.5))
    grain = wave(xs, span, span // 7, seed + 2, ys - top)
    tones = np.select([ys == top, ys == bottom - 1, grain > 0.68, grain < -0.68], [1, 0, 0.75, 0.25], 0.5)
    return relief.put((ys >= top) & (ys < bottom), tones)


def fringe(span, y, thickness, length, tooth=8, seed=0):
    """A turf, crust or snow cover whose lower edge hangs in tongues about `tooth` texels wide."""
    relief = Relief.blank(0, y, span, y + thickness + length + 2)
    xs, ys = relief.coordinates()
    count = max(span // tooth, 1)
    along = xs + wave(xs, span, max(count // 2, 1), seed) * tooth * 0.45
    tongue = np.abs(np.sin(np.pi * along * count / span)) * (0.6 + 0.4 * wave(xs, span, count, seed + 1))
    depth, end = ys - y, np.round(thickness + tongue * length)
    ragged = wave(xs, span, span // 2, seed + 2) * 1.4
    rows = [depth < 1, depth >= end - 1, depth < thickness * 0.45 + ragged, depth >= end * 0.62 + 1 + ragged]
    return relief.put(depth < end, np.select(rows, [1, 0, 0.75, 0.25], 0.5))


def dune(x, top, reach, bottom, seed=0):
    """One dune: a rippled windward side, and a snaking crest with the shadow behind it."""
    relief = Relief.blank(x - reach, top, x + reach, bottom)
    xs, ys = relief.coordinates()
    down = (ys - top + 0.5) / (bottom - top)
    away = np.abs(xs - x) / reach
    crest = x + reach * (np.sin(down * 6.0) * 0.16 + down * 0.22)
    ripple = (np.round(ys + np.sin(xs / 6 + seed) * 1.3 + xs * 0.12) % 4 == 0) & (noise(xs / 7, ys / 3, seed) > 0.55)
    tones = np.select([xs > crest + 5 + down * 22, xs > crest, xs > crest - 3, ripple], [0.25, 0, 1, 0.5], 0.75)
    return relief.put(down >= np.sin(away * np.pi / 2) ** 1.25, tones)


def peak(x, top, reach, bottom, seed=0, snow=0):
    """A mountain, lit left of its spine and scored with gullies. With `snow`, only the cap that many texels deep."""
    relief = Relief.blank(x - reach - 8, top, x + reach + 8, bottom)
    xs, ys = relief.coordinates()
    down = ys - top
    half = reach * (down / (bottom - top)) ** 1.12 + 0.8
    sway = np.minimum(down / 12, 1)

    def crags(salt):
        return ((noise(down / 7, 0, seed + salt) - 0.5) * 8 + (noise(down / 2.5, 0, seed + salt + 1) - 0.5) * 2) * sway

    spine = x + crags(4) * 1.5 + down * 0.12
    fan = (xs - spine) / (half + 7)
    gully = noise(fan * 5.5 + 20, down / 16, seed + 6)
    lit = np.select([gully > 0.70, gully < 0.33], [0.35, 1], 0.75)
    tones = np.where(xs < spine, lit, np.select([gully > 0.74, gully < 0.36], [0.5, 0], 0.25))
    mask = (xs > x - half + crags(0)) & (xs < x + half + crags(2))
    if snow:
        mask &= down < snow * (0.6 + 0.8 * noise(fan * 7 + 20, 0, seed + 8))
    return relief.put(mask, tones)


def mesa(x, top, half, bottom, seed=0):
    """A flat-topped butte of stacked beds, standing in its own scree."""
    flare = (bottom - top) * 0.42
    relief = Relief.blank(x - half - flare - 6, top, x + half + flare + 6, bottom)
    xs, ys = relief.coordinates()
    down = (ys - top) / (bottom - top)
    bed = np.floor((ys - top) / 6 + noise(ys / 9, 0, seed) * 0.9)
    scree = np.maximum(down - 0.6, 0) / 0.4
    spread = half + down * 3 + scree**1.4 * flare - (ys == top) * 2
    left, right = (x + side * (spread + (noise(bed, 0, seed + side) - 0.5) * 5 * (1 - scree)) for side in (-1, 1))
    across = (xs - left) / (right - left) + (noise(xs / 2.2, bed / 2, seed + 3) - 0.5) * 0.5
    tones = np.select([across < 0.16, across < 0.5, across < 0.68], [1, 0.75, 0.5], 0.25)
    ledge = (bed != np.roll(bed, 1, 0)) & (noise(xs / 6, bed, seed + 4) > 0.3)
    return relief.put((xs >= left) & (xs <= right), np.where(ys < top + 2, 1, tones - ledge * 0.25))
