"""The game's colours, and the ways a source names them."""

import re
from typing import NamedTuple

import numpy as np

from ..errors import BakeError
from ..files import read_lines

MOST_COLOURS = 64
ALIASES = {"ink": "grey0", "white": "grey6"}
COLOUR = re.compile(r"([a-z]+?)(\d+)((?:[+-]+\d+)*)(?:@(\d+))?")
RUN = re.compile(r"([a-z]+)(?:(\d)\.\.(\d))?(@\d+)?")


class Colour(NamedTuple):
    index: int
    alpha: int = 255


CLEAR = Colour(0, 0)


class Palette:
    """Colours by index. `ramps` maps a name to its indices, dark to light; `characters` is the key of every grid."""

    def __init__(self, path):
        self.ramps, self.characters, values = {}, {}, []
        for number, line in read_lines(path):
            name, *cells = line.split("#")[0].split() or [None]
            if name is None:
                continue
            if len(cells) % 2 or not all(re.fullmatch("[0-9a-f]{6}", value) for value in cells[1::2]):
                raise BakeError("a ramp is a name, then a character and rrggbb for each colour", path, number)
            self.ramps[name] = list(range(len(values), len(values) + len(cells) // 2))
            for character, value in zip(cells[::2], cells[1::2]):
                if len(character) != 1 or character in self.characters or character in "._":
                    raise BakeError(f"'{character}' is not a free grid character", path, number)
                self.characters[character] = Colour(len(values))
                values.append(list(bytes.fromhex(value)))
            if len(values) > MOST_COLOURS:
                raise BakeError(f"more than {MOST_COLOURS} colours", path, number)
        self.rgb = np.array(values, np.uint8)
        self._lab = _oklab(self.rgb)

    def colour(self, word):
        """`red2`, `red2-1` (a step darker, stopping at the ramp's end), `red2@50` (per cent opaque) or `clear`."""
        if word == "clear":
            return CLEAR
        match = COLOUR.fullmatch(re.sub("^[a-z]+", lambda name: ALIASES.get(name[0], name[0]), word))
        ramp = self.ramps.get(match[1], []) if match else []
        if not match or int(match[2]) >= len(ramp) or int(match[4] or 0) > 100:
            raise BakeError(f"unknown colour '{word}'")
        steps = sum((-1) ** signs.count("-") * int(size) for signs, size in re.findall(r"([+-]+)(\d+)", match[3]))
        return Colour(_step(ramp, int(match[2]) + steps), round(int(match[4] or 100) * 255 / 100))

    def colours(self, word):
        """A comma-separated list of colours, runs (`red1..3`, `red3..1`) and whole ramps (`red`)."""
        found = []
        for item in word.split(","):
            run = RUN.fullmatch(item)
            if run and run[1] in self.ramps:
                first, last = (int(run[2]), int(run[3])) if run[2] else (0, len(self.ramps[run[1]]) - 1)
                way = 1 if last >= first else -1
                found += [self.colour(f"{run[1]}{level}{run[4] or ''}") for level in range(first, last + way, way)]
            else:
                found.append(self.colour(item))
        return found

    def shifted(self, steps):
        """For each index, the index that many steps lighter on its own ramp."""
        ramps = self.ramps.values()
        return np.array([_step(ramp, level + steps) for ramp in ramps for level in range(len(ramp))], np.uint8)

    def mix(self, below, above, share):
        """Blends arrays of indices, `share` (0 to 1) of the way to `above`, and snaps the result to the palette."""
        parts = np.broadcast_arrays(below, above, np.rint(np.multiply(share, 255)))
        keys = (parts[0].astype(int) << 16) | (parts[1].astype(int) << 8) | parts[2].astype(int)
        distinct, places = np.unique(keys, return_inverse=True)
        weight = (distinct & 255)[:, None] / 255
        lab = _oklab(self.rgb[distinct >> 16] * (1 - weight) + self.rgb[distinct >> 8 & 255] * weight)
        nearest = ((lab[:, None] - self._lab) ** 2).sum(axis=2).argmin(axis=1)
        return nearest[places].reshape(keys.shape).astype(np.uint8)


def _step(ramp, level):
    return ramp[min(max(level, 0), len(ramp) - 1)]


def _oklab(rgb):
    """A colour space in which distance is close to what the eye sees."""
    cones = [[0.41222, 0.53633, 0.05145], [0.21190, 0.68070, 0.10740], [0.08830, 0.28172, 0.62998]]
    axes = [[0.21045, 0.79362, -0.00407], [1.97800, -2.42859, 0.45059], [0.02590, 0.78277, -0.80868]]
    return np.cbrt((rgb / 255) ** 2.2 @ np.transpose(cones)) @ np.transpose(axes)
