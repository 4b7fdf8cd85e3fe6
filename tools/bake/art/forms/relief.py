"""A relief is a shape that knows its light but not its colour: 0 is full shadow, 1 full light, NaN is not the shape."""

import random
from dataclasses import dataclass

import numpy as np

LIGHT = (-0.62, -0.78)  # toward the upper left


@dataclass
class Relief:
    """Tones over a box whose top left texel is (left, top)."""

    left: int
    top: int
    tones: np.ndarray

    @classmethod
    def blank(cls, left, top, right, bottom):
        left, top = int(np.floor(left)), int(np.floor(top))
        size = (max(int(np.ceil(bottom)) - top, 1), max(int(np.ceil(right)) - left, 1))
        return cls(left, top, np.full(size, np.nan))

    def coordinates(self):
        """The x and the y of every texel."""
        rows, columns = np.indices(self.tones.shape)
        return columns + self.left, rows + self.top

    def put(self, mask, tones):
        self.tones = np.where(mask, tones, self.tones)
        return self


def dice(*seeds):
    """A random source that gives the same numbers for the same arguments, on every machine."""
    return random.Random(repr(seeds))


def noise(u, v, seed, period=64):
    """Smooth values from 0 to 1 that change about once per unit of u and v, and repeat every `period` units of u."""
    source = dice(seed)
    lattice = np.array([source.random() for _ in range(period * 32)]).reshape(32, period)
    u, v = np.broadcast_arrays(np.asarray(u, float), np.asarray(v, float))
    column, row = np.floor(u).astype(int), np.floor(v).astype(int)
    s, t = (f * f * (3 - 2 * f) for f in (u - column, v - row))

    def along(line):
        return lattice[line % 32, column % period] * (1 - s) + lattice[line % 32, (column + 1) % period] * s

    return along(row) * (1 - t) + along(row + 1) * t


def wave(x, width, count, seed, v=0):
    """Noise from -1 to 1 with `count` swings in `width` texels, after which it repeats."""
    return noise(x * count / width, v, seed, count) * 2 - 1
