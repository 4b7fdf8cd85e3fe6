"""Operations that change what is already painted. Each takes a canvas and a line's arguments."""

import numpy as np

from ..errors import BakeError
from . import masks
from .brush import Brush
from .canvas import Canvas

FLIPS = {"x": np.s_[:, ::-1], "y": np.s_[::-1], "xy": np.s_[::-1, ::-1]}
RIPPLE = (0, 1, -1, 0, 2, -1, 1, -2)  # how far each row of a reflection slides
WAYS = {"l": (-1, 0), "r": (1, 0), "t": (0, -1), "b": (0, 1)}


def swapped(canvas, pairs):
    """A copy with every `FROM:TO` applied at once. Lists are stretched or squeezed to fit each other."""
    result = canvas.mapped(np.copy)
    for pair in pairs:
        if pair.count(":") != 1:
            raise BakeError(f"a swap is FROM:TO, not '{pair}'")
        old, new = map(canvas.palette.colours, pair.split(":"))
        for place, colour in enumerate(old):
            target = new[int(place * (len(new) - 1) / max(len(old) - 1, 1) + 0.5)]
            where = canvas.holding([colour])
            result.index[where] = target.index
            result.alpha[where] = canvas.alpha[where].astype(int) * target.alpha // 255
    return result


def swap(canvas, arguments):
    canvas.become(swapped(canvas, [arguments.word("FROM:TO") for _ in arguments.values[:] or [None]]))


def fill(canvas, arguments):
    """Paints everything the clip allows, shading it as one shape."""
    brush = Brush(canvas, arguments)
    brush.paint(brush.allowed, 0, 0, arguments.word("a paint"))


def _ways(arguments):
    sides = arguments.text("sides", "lrtb")
    if not sides or set(sides) - set(WAYS):
        raise BakeError("sides= takes letters out of l, r, t and b")
    return [WAYS[side] for side in sides]


def outline(canvas, arguments):
    """Paints the texels just outside what is painted."""
    ways = _ways(arguments) + masks.CORNERS * arguments.whole("corners", 0)
    mask = canvas.painted
    for _ in range(arguments.whole("width", 1, least=1)):
        mask = np.logical_or.reduce([mask, *(masks.shifted(mask, *way, canvas.wraps) for way in ways)])
    Brush(canvas, arguments).paint(mask & ~canvas.painted, 0, 0, arguments.word("a paint"))


def edge(canvas, arguments):
    """Paints the outermost texels of what is painted, or of the colours named by on=."""
    brush, ways = Brush(canvas, arguments), _ways(arguments)
    body = inner = brush.allowed & canvas.painted
    for _ in range(arguments.whole("width", 1, least=1)):
        inner = np.logical_and.reduce([inner, *(masks.shifted(inner, -x, -y, canvas.wraps, True) for x, y in ways)])
    brush.paint(body & ~inner, 0, 0, arguments.word("a paint"))


def erase(canvas, arguments):
    x, y, width, height = arguments.wholes("X Y WIDTH HEIGHT")
    Brush(canvas, arguments).erase(np.ones((max(height, 0), max(width, 0)), bool), x, y)


def copy(canvas, arguments, keep=True):
    x, y, width, height, dx, dy = arguments.wholes("X Y WIDTH HEIGHT DX DY")
    region = canvas.cropped(x, y, width, height)
    if not keep:
        canvas.alpha[canvas.spread(region.painted, x, y)] = 0
    canvas.draw(region, x + dx, y + dy)


def move(canvas, arguments):
    copy(canvas, arguments, keep=False)


def flip(canvas, arguments):
    way = arguments.word("x, y or xy")
    if way not in FLIPS:
        raise BakeError("'flip' needs x, y or xy")
    canvas.become(canvas.mapped(lambda plane: plane[FLIPS[way]]))


def mirror(canvas, arguments):
    """Replaces the right half with the left, reflected."""
    half = canvas.width // 2
    for plane in (canvas.index, canvas.alpha):
        plane[:, canvas.width - half :] = plane[:, :half][:, ::-1]


def haze(canvas, arguments):
    """Pulls colours toward one colour: by one percentage, or from one at the top to another at the bottom."""
    colour = canvas.palette.colour(arguments.word("a colour"))
    (top,) = arguments.wholes("PERCENT")
    (bottom,) = arguments.wholes("PERCENT") if arguments.values else (top,)
    _, y, _, height = masks.bounds(canvas.painted) or (0, 0, 0, 1)
    share = np.interp(np.arange(canvas.height), (y, y + height), (top, bottom))[:, None]
    share = share + (masks.thresholds(canvas.index.shape) - 0.5) * arguments.number("blend", 0)
    hazy = canvas.palette.mix(canvas.index, colour.index, np.clip(share / 100, 0, 1))
    canvas.index = np.where(Brush(canvas, arguments).allowed, hazy, canvas.index)


def fade(canvas, arguments):
    """Scales opacity by one percentage, or evenly from one to another, downward or (way=right) rightward."""
    (first,) = arguments.wholes("PERCENT")
    (last,) = arguments.wholes("PERCENT") if arguments.values else (first,)
    axis = arguments.choice("way", ("down", "right"), "down") == "right"
    share = np.expand_dims(np.linspace(first, last, canvas.index.shape[axis]), int(not axis))
    canvas.alpha = np.rint(canvas.alpha * np.clip(share / 100, 0, 1)).astype(np.uint8)


def reflect(canvas, arguments):
    """Mirrors what stands above a row into the rows below it, rippled, and squeezed by squeeze=."""
    level, depth = arguments.wholes("Y DEPTH")
    squeeze = arguments.whole("squeeze", 1, least=1)
    if depth < 1:
        raise BakeError("a reflection is at least 1 deep")
    down, columns = np.indices((depth, canvas.width))
    rows = np.clip(level - 1 - down * squeeze, 0, canvas.height - 1)
    columns = (columns + np.take(RIPPLE, down, mode="wrap")) % canvas.width
    Brush(canvas, arguments).lay(canvas.mapped(lambda plane: plane[rows, columns]), 0, level)


def wrap(canvas: Canvas, arguments):
    canvas.wraps = True


EFFECTS = {
    e.__name__: e for e in (swap, fill, outline, edge, erase, copy, move, flip, mirror, haze, fade, reflect, wrap)
}
