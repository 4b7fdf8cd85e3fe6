"""`form`: natural and built shapes that bring their own light and shade."""

import inspect

import numpy as np

from ...errors import BakeError
from ..brush import Brush
from ..canvas import Canvas
from . import growth, land, stone

# A function's parameters are the line's words: those with a default are options, `points` takes the remaining X Y
# pairs, and `span` is given the canvas's width.
FORMS = {
    function.__name__: function
    for function in (
        *(land.hills, land.band, land.fringe, land.dune, land.peak, land.mesa),
        *(growth.cloud, growth.leaves, growth.limb, growth.branches, growth.fir, growth.blades),
        *(stone.cobbles, stone.bricks, stone.slab, stone.turned, stone.arch, stone.boulder, stone.crystal),
    )
}


def form(painter, arguments):
    canvas, kind = painter.canvas, arguments.word("a kind")
    if kind not in FORMS:
        raise BakeError(f"a form is one of {', '.join(FORMS)}, not '{kind}'")
    values = [_value(parameter, canvas, arguments) for parameter in inspect.signature(FORMS[kind]).parameters.values()]
    colours = np.array(canvas.palette.colours(arguments.word("colours")), np.uint8)
    try:
        with np.errstate(divide="raise", invalid="raise"):
            made = FORMS[kind](*values)
    except (ArithmeticError, IndexError, TypeError, ValueError):
        raise BakeError(f"these numbers make no {kind}") from None
    brush = Brush(canvas, arguments)
    for relief in made if isinstance(made, list) else [made]:
        chosen = colours[np.clip(np.nan_to_num(relief.tones) * len(colours), 0, len(colours) - 1).astype(int)]
        patch = Canvas(canvas.palette, chosen[..., 0], chosen[..., 1] * ~np.isnan(relief.tones))
        brush.lay(patch, relief.left, relief.top)


def _value(parameter, canvas, arguments):
    if parameter.name == "span":
        return canvas.width
    if parameter.name == "points":
        return arguments.points(2)
    if parameter.default is not parameter.empty:
        return arguments.number(parameter.name, parameter.default)
    return arguments.wholes(parameter.name.upper())[0]
