"""Stones, masonry, columns and crystals."""

import math

import numpy as np
from PIL import Image, ImageDraw

from ..masks import shifted
from .relief import Relief, dice, noise


def _bevelled(mask, tones):
    """Lights the upper left rim of each piece of the mask and shades the lower right one."""

    def open_to(dx, dy):
        return ~shifted(mask, -dx, -dy, wraps=True)

    lit = open_to(0, -1) | (open_to(-1, 0) & ~open_to(0, 2))
    return tones + np.select([lit, open_to(0, 1) | open_to(1, 0) | open_to(1, 2)], [0.25, -0.25], 0)


def cobbles(left, top, width, height, across, down, gap=1.4, keep=100, seed=0):
    """Fitted stones of about across x down texels, `keep` in a hundred of them; the joints are left open."""
    relief = Relief.blank(left, top, left + width, top + height)
    ys, xs = np.indices(relief.tones.shape)
    source = dice(left, top, seed)
    columns = max(round(width / across), 1)
    centres = np.array(
        [
            ((column + row % 2 / 2 + source.random() * 0.7) * width / columns, (row + source.random() * 0.7) * down)
            for row in range(height // down + 1)
            for column in range(columns)
        ]
    )
    dx = (xs[..., None] - centres[:, 0] + width / 2) % width - width / 2
    distances = np.hypot(dx, (ys[..., None] - centres[:, 1]) * across / down)
    owner = distances.argmin(2)
    first, second = np.moveaxis(np.partition(distances, 1, 2)[..., :2], 2, 0)
    kept = np.array([source.random() * 100 < keep for _ in centres])
    shades = np.array([source.choice((0.25, 0.5, 0.5, 0.75)) for _ in centres])
    mask = (second - first > gap * (0.7 + (first / across * 1.9) ** 3)) & kept[owner]
    pits = noise(xs / 2, ys / 1.5, seed, width // 2) > 0.87
    return relief.put(mask, _bevelled(mask, shades[owner] - pits * 0.25))


def bricks(left, top, width, height, across, down, keep=100, seed=0):
    """Courses of worn bricks, `keep` in a hundred of them; the joints are left open."""
    relief = Relief.blank(left, top, left + width, top + height)
    ys, xs = np.indices(relief.tones.shape)
    along = (xs + ys // down % 2 * (across // 2)) % width
    u, v = along % across, ys % down
    luck, fate = (noise(along // across, ys // down, seed + salt) for salt in (0, 1))
    mask = (u < across - 1) & (v < down - 1) & (fate * 100 < keep)
    tones = np.select([luck < 0.22, luck > 0.8], [0.25, 0.75], 0.5)
    if down < 6:
        return relief.put(mask, tones + (v == 0) * 0.25)
    mask &= ~((np.minimum(u, across - 2 - u) + np.minimum(v, down - 2 - v) < 1) & (fate > 0.35))
    pits = noise(xs / 2.5, ys / 1.2, seed, int(width / 2.5)) > 0.86
    return relief.put(mask, _bevelled(mask, tones - pits * 0.25))


def _polygon(relief, points):
    image = Image.new("1", relief.tones.shape[::-1])
    ImageDraw.Draw(image).polygon([(round(x) - relief.left, round(y) - relief.top) for x, y in points], 1)
    return np.array(image)


def slab(points):
    """A flat polygon with a lit and a shaded edge."""
    relief = Relief.blank(*(np.min(points, 0) - 2), *(np.max(points, 0) + 3))
    mask = _polygon(relief, points)
    return relief.put(mask, _bevelled(mask, 0.5))


def turned(x, points):
    """A round thing seen from the side, as on a lathe: the points are (y, width) from the top down."""
    levels, widths = zip(*points)
    relief = Relief.blank(x - max(widths) / 2, levels[0], x + max(widths) / 2, levels[-1])
    xs, ys = relief.coordinates()
    half = np.interp(ys + 0.5, levels, widths) / 2 + 0.01
    across = (xs + 0.5 - x) / half
    tones = np.select([across < -0.8, across < -0.35, across < 0.05, across < 0.5], [0.75, 1, 0.75, 0.5], 0.25)
    overhung = np.interp(ys - 0.5, levels, widths) / 2 > half + 0.9
    return relief.put(np.abs(across) <= 1, tones - overhung * 0.25)


def arch(x, top, width, bottom, pointed=0):
    """An opening with a round or a pointed head, centred on x."""
    relief = Relief.blank(x - width / 2, top, x + width / 2, bottom)
    xs, ys = relief.coordinates()
    radius = width * (0.9 if pointed else 0.5)
    offset = radius - width / 2
    spring = top + math.sqrt(radius**2 - offset**2)
    mask = np.hypot(np.abs(xs + 0.5 - x) + offset, np.maximum(spring - ys - 0.5, 0)) <= radius
    return relief.put(mask, (ys - top) / (bottom - top))


def boulder(x, y, rx, ry, seed=0):
    """A rock of a few flat faces, centred on (x, y)."""
    relief = Relief.blank(x - rx - 2, y - ry - 2, x + rx + 3, y + ry + 3)
    source = dice(x, y, seed)
    angles = [(corner + source.uniform(-0.3, 0.3)) * math.pi / 4 for corner in range(8)]
    rim = [(x + math.cos(angle) * rx, y + math.sin(angle) * ry) for angle in angles]
    crown = [(x + (px - x) * 0.55 - rx * 0.15, y + (py - y) * 0.5 - ry * 0.2) for px, py in rim]
    for corner, tone in enumerate((0, 0, 0.25, 0.5, 0.75, 1, 0.75, 0.25)):
        following = (corner + 1) % 8
        relief.put(_polygon(relief, [rim[corner], rim[following], crown[following], crown[corner]]), tone)
    return relief.put(_polygon(relief, crown), 0.55)


def crystal(x, y, length, width, lean=0):
    """A six-sided prism growing from (x, y), `lean` degrees from upright."""
    relief = Relief.blank(x - length - width, y - length - width, x + length + width, y + length + width)
    xs, ys = relief.coordinates()
    sine, cosine = math.sin(math.radians(lean)), math.cos(math.radians(lean))
    up = (xs - x) * sine - (ys - y) * cosine
    half = width / 2 * (0.7 + 0.3 * up / length)
    across = ((xs - x) * cosine + (ys - y) * sine) / np.maximum(half, 0.1)
    to_tip = (length - up) / (width * 0.85)
    on_tip = to_tip < 1 + (np.abs(across) < 0.35) * 0.15
    facing = np.where(on_tip, across / np.maximum(to_tip, 0.01), across) * math.copysign(1, cosine)
    tones = np.select([facing < -0.35, facing < 0.35], [0.75, 0.5], 0.1) + on_tip * 0.25
    glint = (np.abs(facing + 0.35) * half < 0.5) & (up > length * 0.3)
    return relief.put((up >= 0) & (np.abs(across) <= np.minimum(to_tip, 1)), np.where(glint, 1, tones))
