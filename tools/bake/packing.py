"""Packs pictures onto one texture: trimmed, without repeats, and with their edges extruded."""

import math
from typing import NamedTuple

import numpy as np

from .art import masks
from .errors import BakeError

LARGEST_SIDE = 4096
MARGIN = 1  # texels of extruded edge around each picture, so that sampling never strays into a neighbour


class Frame(NamedTuple):
    """A picture's trimmed rectangle on the texture, and where that lies in the untrimmed picture."""

    x: int
    y: int
    width: int
    height: int
    left: int
    top: int
    sourceWidth: int
    sourceHeight: int


def pack(pictures):
    """Takes RGBA arrays by name; returns the texture and the frames by name."""
    tiles, boxes = {}, {}
    for name, rgba in pictures.items():
        left, top, width, height = masks.bounds(rgba[..., 3] > 0) or (0, 0, 1, 1)
        tile = np.pad(rgba[top : top + height, left : left + width], ((MARGIN,) * 2, (MARGIN,) * 2, (0, 0)), "edge")
        key = (*tile.shape[:2], tile.tobytes())
        tiles[key] = tile
        boxes[name] = key, (width, height, left, top, rgba.shape[1], rgba.shape[0])
    order = sorted(tiles, reverse=True)  # tallest first
    width, height, corners = _smallest_layout([(key[1], key[0]) for key in order])
    texture, places = np.zeros((height, width, 4), np.uint8), dict(zip(order, corners))
    for key, (x, y) in places.items():
        texture[y : y + key[0], x : x + key[1]] = tiles[key]
    frames = {name: Frame(places[key][0] + MARGIN, places[key][1] + MARGIN, *box) for name, (key, box) in boxes.items()}
    return texture, frames


def _smallest_layout(sizes):
    if not sizes:
        return 1, 1, []
    side, widest = math.sqrt(sum(width * height for width, height in sizes)), max(width for width, _ in sizes)
    # Rows of the widest picture waste least, so its multiples are tried as well as shapes near a square.
    widths = {max(int(side * stretch), widest) for stretch in (1.0, 1.1, 1.2)}
    widths |= {widest * (int(side // widest) + more) for more in (1, 2)}
    layouts = [_layout(sizes, min(width, LARGEST_SIDE)) for width in sorted(widths) if widest <= LARGEST_SIDE]
    layouts = [layout for layout in layouts if layout[1] <= LARGEST_SIDE]
    if not layouts:
        raise BakeError(f"the pictures do not fit a texture of {LARGEST_SIDE} texels a side")
    return min(layouts, key=lambda layout: layout[0] * layout[1])


def _layout(sizes, limit):
    """Drops each rectangle where the skyline of those before it is lowest."""
    skyline, corners = np.zeros(limit + 1, int), []
    for width, height in sizes:
        starts = np.flatnonzero(np.diff(skyline[: limit - width + 1], prepend=-1))
        floors = np.maximum.reduceat(skyline, np.column_stack([starts, starts + width]).ravel())[::2]
        x, y = int(starts[floors.argmin()]), int(floors.min())
        skyline[x : x + width] = y + height
        corners.append((x, y))
    return int(np.flatnonzero(skyline)[-1]) + 1, int(skyline.max()), corners
