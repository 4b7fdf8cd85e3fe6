"""Grids: pictures typed out, a character a texel."""

import numpy as np

from .canvas import Canvas
from .palette import CLEAR

UNTOUCHED, ERASED = ".", "_"

# How a typed half becomes the whole: whether it is mirrored sideways and downward, and how many lines the halves share.
MIRRORS = {"x": (1, 0, 0), "y": (0, 1, 0), "xy": (1, 1, 0), "x1": (1, 0, 1), "y1": (0, 1, 1), "xy1": (1, 1, 1)}


def read(line, arguments, palette):
    """The grid under a line as a canvas, and the mask of the texels it erases."""
    key = {**palette.characters, UNTOUCHED: CLEAR, ERASED: CLEAR}
    for character in [name for name in arguments.options if len(name) == 1]:
        key[character] = palette.colour(arguments.text(character))
    if not line.children:
        raise line.error("a grid needs rows, indented under it")
    width = len(line.children[0].text)
    for row in line.children:
        if row.children:
            raise row.children[0].error("this row is indented unlike the one above")
        if len(row.text) != width:
            raise row.error(f"ragged grid: this row has {len(row.text)} texels, the first has {width}")
        for character in sorted(set(row.text) - key.keys()):
            raise row.error(f"unknown colour '{character}'")
    cells = np.array([[(*key[cell], cell == ERASED) for cell in row.text] for row in line.children], np.uint8)
    sideways, downward, shared = MIRRORS.get(arguments.choice("mirror", MIRRORS), (0, 0, 0))
    if sideways:
        cells = np.hstack([cells, cells[:, ::-1][:, shared:]])
    if downward:
        cells = np.vstack([cells, cells[::-1][shared:]])
    return Canvas(palette, cells[..., 0], cells[..., 1]), cells[..., 2] > 0
