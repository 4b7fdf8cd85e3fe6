"""Placing one drawing in another: once, tiled or scattered."""

import math
import random

import numpy as np

from ..errors import BakeError
from . import masks
from .brush import Brush
from .canvas import Canvas
from .effects import FLIPS, swapped
from .source import expand_braces

# Which point of a stamp X Y names, in halves of its width and height.
ANCHORS = {
    "topleft": (0, 0),
    "top": (1, 0),
    "topright": (2, 0),
    "left": (0, 1),
    "centre": (1, 1),
    "right": (2, 1),
    "bottomleft": (0, 2),
    "bottom": (1, 2),
    "bottomright": (2, 2),
}
TRIES = 30  # for each thing scattered, before giving up on finding it room


def anchored(shape, x, y, anchor):
    """The top left corner of an array whose anchor lies at x, y."""
    across, down = ANCHORS[anchor]
    return x - shape[1] * across // 2, y - shape[0] * down // 2


def transformed(patches, arguments):
    """The canvases after crop=, swap=, solid=, flip=, turn=, scale= and rotate=, in that order."""
    if crop := arguments.numbers("crop", (4,)):
        patches = [patch.cropped(*crop) for patch in patches]
    if pairs := arguments.text("swap"):
        patches = [swapped(patch, pairs.split("/")) for patch in patches]
    if solid := arguments.text("solid"):
        patches = [Canvas.flat(patch.palette, patch.painted, patch.palette.colour(solid)) for patch in patches]
    if way := arguments.choice("flip", (*FLIPS, "no")):
        patches = [patch.mapped(lambda plane: plane[FLIPS.get(way, ...)]) for patch in patches]
    if turns := arguments.whole("turn"):
        patches = [patch.mapped(lambda plane: np.rot90(plane, -turns)) for patch in patches]
    if factor := arguments.whole("scale", least=1):
        patches = [patch.scaled(factor) for patch in patches]
    if degrees := arguments.number("rotate"):
        patches = [patch.mapped(lambda plane: _rotated(plane, degrees)) for patch in patches]
    return patches


def _rotated(plane, degrees):
    """Turned clockwise about its centre, on a square large enough for any angle."""
    height, width = plane.shape
    side = 2 * math.ceil(math.hypot(width, height) / 2)
    rows, columns = np.indices((side, side)) + 0.5 - side / 2
    sine, cosine = (round(function(math.radians(degrees)), 9) for function in (math.sin, math.cos))
    x = np.floor(columns * cosine + rows * sine + width / 2).astype(int)
    y = np.floor(rows * cosine - columns * sine + height / 2).astype(int)
    return np.pad(plane, 1)[np.clip(y + 1, 0, height + 1), np.clip(x + 1, 0, width + 1)]


def stamp(painter, arguments):
    (patch,) = transformed([painter.fetch(arguments.word("a name"))], arguments)
    x, y = anchored(patch.index.shape, *arguments.place(), arguments.choice("anchor", ANCHORS, "topleft"))
    count, dx, dy = arguments.numbers("repeat", (3,), (1, 0, 0))
    brush = Brush(painter.canvas, arguments)
    for step in range(count):
        if paint := arguments.options.get("paint"):
            brush.paint(patch.painted, x + step * dx, y + step * dy, paint)
        else:
            brush.lay(patch, x + step * dx, y + step * dy)
    arguments.text("paint")


def tile(painter, arguments):
    (patch,) = transformed([painter.fetch(arguments.word("a name"))], arguments)
    canvas = painter.canvas
    x, y, width, height = (
        arguments.wholes("X Y WIDTH HEIGHT") if arguments.values else (0, 0, *canvas.index.shape[::-1])
    )
    rows, columns = np.indices((max(height, 0), max(width, 0)))
    columns = (columns + rows // patch.height * arguments.whole("stagger", 0)) % patch.width
    Brush(canvas, arguments).lay(patch.mapped(lambda plane: plane[rows % patch.height, columns]), x, y)


def scatter(painter, arguments):
    """Strews parts, or specks of colour, over a box; the lower ones overlap the higher."""
    canvas, names = painter.canvas, arguments.word("parts or colours")
    left, top, width, height, count = arguments.wholes("X Y WIDTH HEIGHT COUNT")
    names = expand_braces("{" + names + "}")
    patches = transformed([patch for name in names for patch in _things(painter, name)], arguments)
    generator, gap = random.Random(arguments.whole("seed", 0)), arguments.number("gap", 0)
    anchor = arguments.choice("anchor", ANCHORS, "centre")
    ground = None
    if arguments.whole("drop", 0):
        ground = np.where(canvas.painted.any(axis=0), canvas.painted.argmax(axis=0), canvas.height)
    spots = []
    for _ in range(count * TRIES):
        if len(spots) == count:
            break
        x, y = left + int(generator.random() * width), top + int(generator.random() * height)
        if ground is not None:
            y += int(ground[x % canvas.width])
        if not gap or all(_distance(canvas, x - other_x, y - other_y) >= gap for other_y, other_x, _ in spots):
            spots.append((y, x, int(generator.random() * len(patches))))
    brush = Brush(canvas, arguments)
    for y, x, kind in sorted(spots):
        brush.lay(patches[kind], *anchored(patches[kind].index.shape, x, y, anchor))


def _things(painter, name):
    if name in painter.library.drawings:
        return [painter.fetch(name)]
    palette = painter.library.palette
    try:
        return [Canvas.flat(palette, masks.ellipse(1, 1), colour) for colour in palette.colours(name)]
    except BakeError:
        raise BakeError(f"'{name}' is neither a part nor a colour") from None


def _distance(canvas, dx, dy):
    return math.hypot(min(dx % canvas.width, -dx % canvas.width) if canvas.wraps else dx, dy)


STAMPS = {operation.__name__: operation for operation in (stamp, tile, scatter)}
