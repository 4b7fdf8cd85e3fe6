"""The ways of spreading a list of colours over a shape.

Each function gives every texel of a mask a tone from 0 (the list's first colour) to 1 (its last).
"""

import random
from typing import NamedTuple

import numpy as np

from . import masks

LIGHT = np.array([-0.5, -0.62, 0.6])  # from the upper left, toward the viewer


class Settings(NamedTuple):
    size: list  # what size= holds, if given
    seed: int
    wraps: bool


def _across(mask):
    """Each texel's place in the shape's box, from 0 to 1, as (x, y)."""
    x, y, width, height = masks.bounds(mask)
    rows, columns = np.indices(mask.shape)
    return (columns - x + 0.5) / width, (rows - y + 0.5) / height


def _lit(nx, ny, nz):
    facing = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / np.sqrt(nx**2 + ny**2 + nz**2)
    return np.clip((facing + 0.35) / 1.35, 0, 1) ** 1.7


def radial(mask, settings):
    u, v = _across(mask)
    return np.hypot(2 * u - 1, 2 * v - 1)


def ball(mask, settings):
    u, v = (2 * axis - 1 for axis in _across(mask))
    return _lit(u, v, np.sqrt(np.maximum(1 - u**2 - v**2, 0.01)))


def tube(mask, settings):
    """An upright cylinder, whatever the width of each row."""
    u = 2 * (mask.cumsum(axis=1) - 0.5) / np.maximum(mask.sum(axis=1, keepdims=True), 1) - 1
    return 1 - np.abs(u + 0.45) / 1.45


def puff(mask, settings):
    """Any shape, blown up like a cushion."""
    inside = masks.depth(mask, settings.size[0] if settings.size else 24, settings.wraps)
    radius = inside.max()
    margin = 2 + int(radius) // 3
    height = np.pad(np.sqrt(inside * (2 * radius - inside)), ((margin, margin), (0, 0)))
    height = np.pad(height, ((0, 0), (margin, margin)), "wrap" if settings.wraps else "constant")
    for _ in range(margin - 1):
        for axis in (0, 1):
            height = (np.roll(height, 1, axis) + 2 * height + np.roll(height, -1, axis)) / 4
    dy, dx = (axis[margin:-margin, margin:-margin] for axis in np.gradient(height))
    return _lit(-dx, -dy, 0.9)


def bevel(mask, settings):
    """Flat, with a lit upper left edge and a dark lower right one."""
    tone = np.full(mask.shape, 0.5)
    for reach in range(settings.size[0] if settings.size else 1, 0, -1):
        lit, dark = (
            ~masks.shifted(mask, way, 0, settings.wraps) | ~masks.shifted(mask, 0, way) for way in (reach, -reach)
        )
        tone = np.where(lit | dark, 0.5 + 0.5 * lit - 0.5 * dark, tone)
    return tone


def inward(mask, settings):
    inside = masks.depth(mask, settings.size[0] if settings.size else max(mask.shape), settings.wraps)
    return (inside - 0.5) / inside.max()


def depth(mask, settings):
    """Downward from the shape's own top edge."""
    rows = np.indices(mask.shape)[0]
    below = rows - np.maximum.accumulate(np.where(mask, -1, rows), axis=0)
    return (below - 0.5) / (settings.size[0] if settings.size else below.max())


def slope(mask, settings):
    """Mountain faces: light under an edge that rises to the right, with a crooked spine."""
    top = np.where(mask.any(axis=0), mask.argmax(axis=0), mask.shape[0])
    rise = np.roll(top, 2) - np.roll(top, -2)
    rows, columns = np.indices(mask.shape)
    wander = np.cumsum(random.Random(settings.seed).choices((-1, -1, 0, 1), k=mask.shape[0]))
    return 0.5 + np.sign(rise[(columns + wander[rows] - wander[np.minimum(top, len(wander) - 1)]) % len(top)]) / 2


def noise(mask, settings):
    """Blotches that meet themselves at every edge."""
    generator = random.Random(settings.seed)
    cell = settings.size or [4]
    counts = [max(round(length / size), 1) for length, size in zip(mask.shape, (cell[-1], cell[0]))]
    tone = np.array([[generator.random() for _ in range(counts[1])] for _ in range(counts[0])])
    for axis, (length, count) in enumerate(zip(mask.shape, counts)):
        before, share = np.divmod(np.arange(length) * count / length, 1)
        share = np.expand_dims(share * share * (3 - 2 * share), 1 - axis)
        before = before.astype(int)
        tone = tone.take(before, axis) * (1 - share) + tone.take(before + 1, axis, mode="wrap") * share
    return (tone - 0.5) * 1.3 + 0.5


SHADES = {
    "down": lambda mask, settings: _across(mask)[1],
    "up": lambda mask, settings: 1 - _across(mask)[1],
    "right": lambda mask, settings: _across(mask)[0],
    "left": lambda mask, settings: 1 - _across(mask)[0],
    "diagonal": lambda mask, settings: sum(_across(mask)) / 2,
    **{shade.__name__: shade for shade in (radial, ball, tube, puff, bevel, inward, depth, slope, noise)},
}
