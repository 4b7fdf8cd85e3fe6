"""What grows or billows: clouds, leaves, trunks, branches, firs and grass."""

import math

import numpy as np

from .relief import LIGHT, Relief, dice, noise


def _lit(dx, dy):
    return dx * LIGHT[0] + dy * LIGHT[1]


def cloud(x, y, width, height, seed=0):
    """Billows heaped on the flat base y."""
    relief = Relief.blank(x - width / 2 - height, y - height - 2, x + width / 2 + height, y)
    xs, ys = relief.coordinates()
    source = dice(x, y, seed)
    size = min(2 + height * 0.28, 9)
    billows = []
    for u in np.linspace(-1, 1, int(width / size / 1.6) + 2):
        summit = height * (0.15 + 0.85 * abs(math.cos(u * math.pi / 2)) ** 1.5) * source.uniform(0.62, 1)
        radius = min(size * source.uniform(0.8, 1.3), summit * 0.8 + 1)
        for v in np.arange(summit - radius, -radius, -size * 1.25):
            billows.append((v, u * (width / 2 - size / 2) + source.uniform(-0.4, 0.4) * size, radius))
    for v, u, radius in sorted(billows, reverse=True):
        dx, dy = (xs - x - u) / (radius * 1.15), (ys - y + v) / radius
        whole = 0.52 + 0.3 * v / height - 0.3 * u / width
        relief.put(np.hypot(dx, dy) < 1, whole + np.where(np.hypot(dx + 0.2, dy + 0.5) < 0.9, 0.24, -0.12))
    relief.put((ys >= y - 2) & (np.abs(xs - x) < width / 2 - size / 2), 0.5)
    underside = ys >= y - 1 - noise(xs / 7, 0, seed) * min(height * 0.2, 4)
    relief.tones = np.where(underside, relief.tones * 0.4, relief.tones)
    return relief


def leaves(x, y, rx, ry, clump=4, seed=0):
    """A crown or a bush: small clumps, each lit for itself and as part of the whole."""
    relief = Relief.blank(x - rx - clump, y - ry - clump, x + rx + clump + 1, y + ry + clump + 1)
    xs, ys = relief.coordinates()
    source = dice(x, y, seed)
    ruffle = (noise(xs / 1.6, ys / 1.3, seed) - 0.5) * 0.55
    spots = [
        (u + source.uniform(-0.45, 0.45) * clump, v + source.uniform(-0.45, 0.45) * clump)
        for u in np.linspace(-rx, rx, int(2 * rx / clump / 1.35) + 2)
        for v in np.linspace(-ry, ry, int(2 * ry / clump / 1.1) + 2)
    ]
    relief.put(np.hypot((xs - x) / rx, (ys - y) / ry) < 0.85, 0)
    for u, v in sorted(spots, key=lambda spot: -spot[1] + source.uniform(-1, 1) * clump):
        if math.hypot(u / rx, v / ry) < 0.92:
            dx, dy = (xs - x - u) / (clump * 1.1), (ys - y - v) / (clump * 0.9)
            whole = 0.47 + _lit(u / rx, v / ry) * 0.3
            relief.put(np.hypot(dx, dy) < 1 + ruffle, whole + (_lit(dx, dy) + ruffle) * 0.27)
    return relief


def _smoothed(points):
    for _ in range(2):
        cuts = [a + (b - a) * t for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return points


def limb(first, last, points, grain=40, seed=0):
    """A round, tapering stroke that curves past the points: a trunk, a root, a dripstone. Sizes are widths."""
    path = [np.array(point, float) for point in points]
    path = _smoothed(path) if len(path) > 2 else path
    margin = max(first, last) / 2 + 2
    relief = Relief.blank(*(np.min(path, 0) - margin), *(np.max(path, 0) + margin))
    xs, ys = relief.coordinates()
    lengths = [math.dist(a, b) + 1e-6 for a, b in zip(path, path[1:])]
    nearest, side = np.full(xs.shape, np.inf), np.zeros(xs.shape)
    done = 0
    for a, b, length in zip(path, path[1:], lengths):
        t = np.clip(((xs - a[0]) * (b - a)[0] + (ys - a[1]) * (b - a)[1]) / length**2, 0, 1)
        radius = np.maximum((first + (last - first) * (done + t * length) / sum(lengths)) / 2, 0.55)
        dx, dy = (xs - a[0] - t * (b - a)[0]) / radius, (ys - a[1] - t * (b - a)[1]) / radius
        side = np.where(np.hypot(dx, dy) < nearest, _lit(dx, dy * 0.8), side)
        nearest = np.minimum(nearest, np.hypot(dx, dy))
        done += length
    bark = (noise(xs / 1.7, ys / 8, seed) - 0.5) * grain / 100
    return relief.put(nearest < 1, 0.45 + side * 0.75 + bark)


def branches(x, y, length, girth, forks=3, lean=0, spread=32, seed=0):
    """The limbs of a bare tree or a coral, forking `forks` times. Angles are degrees from upright."""
    source = dice(x, y, seed)

    def grow(start, angle, length, girth, forks):
        bend = angle + source.uniform(-0.45, 0.45)
        middle = (start[0] + math.sin(bend) * length / 2, start[1] - math.cos(bend) * length / 2)
        end = (start[0] + math.sin(angle) * length, start[1] - math.cos(angle) * length)
        for side in (-1, 1) if forks else ():
            turn = side * math.radians(spread) * source.uniform(0.6, 1.3)
            heading = angle + turn + (math.radians(lean) - angle) * 0.25
            yield from grow(end, heading, length * source.uniform(0.55, 0.85), girth * 0.64, forks - 1)
        yield limb(girth, girth * 0.66, [start, middle, end], 30, seed)

    return list(grow((x, y), math.radians(lean), length, girth, forks))


def fir(x, y, height, seed=0, snow=0):
    """A conifer standing on y, in drooping tiers. With `snow`, only what lies on the tiers."""
    relief = Relief.blank(x - height * 0.4 - 2, y - height, x + height * 0.4 + 3, y)
    xs, ys = relief.coordinates()
    tiers = max(3, round(height**0.5 * 0.85))
    step = height * 0.9 / (tiers + 0.5)
    needles = noise(xs / 1.3, 0, seed + x)
    if not snow:
        relief.put((np.abs(xs - x) < 0.6 + height / 40) & (ys > y - height / 2), 0)
    for tier in reversed(range(tiers)):
        down = (ys - (y - height) - tier * step) / (step * 1.5)
        half = height * 0.29 * (tier + 1.1) / tiers
        across = (xs - x) / half
        mask = (down >= 0) & (np.abs(across) <= np.abs(down) ** 1.1 + 0.02) & (down < 0.82 + needles * 0.3)
        mask &= np.abs(across) < 1
        tones = 0.22 + down * 0.36 - across * 0.55 + (needles - 0.5) * 0.2
        if snow:
            tones = np.where(down < 0.62 + needles * 0.22 - across * 0.12, 0.7 - across * 0.9, np.nan)
        relief.put(mask, tones)
    return relief


def blades(x, y, width, height, count, seed=0):
    """Grass, reeds or wheat: `count` leaning blades on the stretch that starts at x."""
    relief = Relief.blank(x - height, y - height, x + width + height, y)
    source = dice(x, y, seed)
    for index in range(count):
        root, tall = source.uniform(0, width), int(height * source.uniform(0.45, 1))
        lean, tone = source.uniform(-0.4, 0.4), 0.15 + 0.45 * index / count
        for up in range(tall):
            relief.tones[height - 1 - up, int(height + root + lean * up * up / tall)] = tone + 0.4 * up / tall
    return relief
