"""Shapes. Each takes its numbers from a line and returns a mask with the x and y it lies at."""

import random

import numpy as np

from ..errors import BakeError
from . import masks


def _box(arguments):
    x, y, width, height = arguments.wholes("X Y WIDTH HEIGHT")
    if width < 0 or height < 0:
        raise BakeError(f"a size of {width} x {height} is negative")
    return x, y, width, height


def _hollow(shape, width, height, thickness):
    """`shape(width, height, inset)` without the same shape drawn `thickness` further in."""
    mask = shape(width, height, 0)
    if 2 * thickness < min(width, height):
        inner = shape(width - 2 * thickness, height - 2 * thickness, thickness)
        mask[thickness:-thickness, thickness:-thickness] &= ~inner
    return mask


def _sector(mask, arguments):
    """Keeps arc=FROM,TO: degrees clockwise from twelve o'clock."""
    start, end = arguments.numbers("arc", (2,), (0, 360))
    rows, columns = np.indices(mask.shape)
    angle = np.degrees(np.arctan2(2 * columns + 1 - mask.shape[1], mask.shape[0] - 2 * rows - 1))
    return mask & ((angle - start) % 360 <= ((end - start) % 360 or 360))


def _stroke(texels, arguments):
    widths = arguments.numbers("width", (1, 2), [1])
    if min(widths) < 1:
        raise BakeError("width= is at least 1")
    return masks.stroke(texels, widths[0], widths[-1])


def rect(canvas, arguments):
    x, y, width, height = _box(arguments)
    return masks.rounded_box(width, height, arguments.whole("round", 0)), x, y


def frame(canvas, arguments):
    x, y, width, height = _box(arguments)
    radius, thickness = arguments.whole("round", 0), arguments.whole("width", 1, least=1)
    return _hollow(lambda w, h, inset: masks.rounded_box(w, h, radius - inset), width, height, thickness), x, y


def ellipse(canvas, arguments):
    x, y, width, height = _box(arguments)
    return _sector(masks.ellipse(width, height), arguments), x, y


def ring(canvas, arguments):
    x, y, width, height = _box(arguments)
    mask = _hollow(lambda w, h, inset: masks.ellipse(w, h), width, height, arguments.whole("width", 1, least=1))
    return _sector(mask, arguments), x, y


def dot(canvas, arguments):
    return masks.stroke(arguments.points(1))


def line(canvas, arguments):
    return _stroke(masks.path(arguments.points(2)), arguments)


def curve(canvas, arguments):
    return _stroke(masks.spline(arguments.points(2)), arguments)


def polygon(canvas, arguments):
    return masks.enclosed(arguments.points(3))


def blob(canvas, arguments):
    return masks.enclosed(masks.spline(arguments.points(3), closed=True))


# How a ridge gets from one height to the next, as t goes from 0 to 1.
PROFILES = {
    "hills": lambda t: t * t * (3 - 2 * t),
    "peaks": lambda t: t,
    "mesas": lambda t: np.clip((t - 0.4) * 5, 0, 1),
    "steps": lambda t: np.floor(t + 0.5),
    "bumps": None,
}


def ridge(canvas, arguments):
    """A skyline across the whole canvas that meets itself at the sides, filled down or up to a row."""
    top, height = arguments.wholes("Y HEIGHT")
    count, style = arguments.whole("count", 3, least=1), arguments.choice("style", PROFILES, "hills")
    generator = random.Random(arguments.whole("seed", 0))
    level = _skyline(canvas.width, count, style, generator) * height
    level += (_skyline(canvas.width, count * 5, "peaks", generator) - 0.5) * arguments.number("rough", 0)
    edge, end = top + np.rint(level), arguments.whole("to", canvas.height)
    rows = np.arange(canvas.height)[:, None]
    return ((rows >= edge) & (rows < end) if end > top else (rows < edge) & (rows >= end)), 0, 0


def _skyline(width, count, style, generator):
    """For each column, 0 at the highest summit to 1 in the deepest valley."""
    columns = (np.arange(width) + generator.random() * width) % width
    places = np.array([0] + [knot + generator.uniform(-0.3, 0.3) for knot in range(1, 2 * count)] + [2 * count])
    places *= width / (2 * count)
    levels = np.array([abs(knot % 2 - generator.random() * 0.4) for knot in range(2 * count)])
    levels = np.append(levels, levels[0])
    knot = np.searchsorted(places, columns, side="right") - 1
    t = (columns - places[knot]) / np.diff(places)[knot]
    if style == "bumps":  # quarter circles, round at the summits and sharp in the valleys
        share = np.where(knot % 2, np.sqrt(1 - (1 - t) ** 2), 1 - np.sqrt(1 - t**2))
    else:
        share = PROFILES[style](t)
    line = levels[knot] + np.diff(levels)[knot] * share
    return (line - levels.min()) / np.ptp(levels)


SHAPES = {shape.__name__: shape for shape in (rect, frame, ellipse, ring, dot, line, curve, polygon, blob, ridge)}
