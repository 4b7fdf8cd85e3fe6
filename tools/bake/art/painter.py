"""Paints one drawing by running the lines under its name."""

from ..errors import BakeError
from ..files import LANGUAGES
from . import forms, grids, lettering
from .arguments import Arguments
from .brush import Brush
from .canvas import Canvas
from .effects import EFFECTS
from .interpreter import Interpreter
from .shapes import SHAPES
from .stamps import STAMPS, transformed

OPERATIONS = {**STAMPS, "text": lettering.text, "form": forms.form}
BLOCKS = ("grid", "layer", "language")
KEYWORDS = {*SHAPES, *EFFECTS, *OPERATIONS, *BLOCKS}


class Painter(Interpreter):
    def __init__(self, library, language):
        super().__init__(library)
        self.canvas = None
        self.is_localised = False
        self._language = language

    def paint(self, drawing):
        with drawing.line.blamed():
            size = [side // drawing.pixel for side in drawing.size] if drawing.size else self._size_of_grid(drawing)
        self.canvas = Canvas.blank(self.library.palette, *size)
        self.run(drawing.line.children, drawing.scope.child(self.builtins()))
        return self.canvas.scaled(drawing.pixel)

    def builtins(self):
        return {"W": str(self.canvas.width), "H": str(self.canvas.height)}

    def language(self):
        """The language being painted. Asking is what makes a drawing exist once per language."""
        self.is_localised = True
        return self._language

    def fetch(self, name):
        canvas = self.library.canvas(name, self._language)
        self.is_localised |= self.library.is_localised(name)
        return canvas

    def perform(self, line, scope):
        keyword = line.keyword
        if keyword not in KEYWORDS:
            raise BakeError(f"unknown operation or template '{keyword}'")
        if line.children and keyword not in BLOCKS:
            raise line.children[0].error(f"nothing belongs under '{keyword}'")
        arguments = Arguments(line, scope)
        if keyword in SHAPES:
            shape = SHAPES[keyword](self.canvas, arguments)
            Brush(self.canvas, arguments).paint(*shape, arguments.word("a paint"))
        elif keyword in EFFECTS:
            EFFECTS[keyword](self.canvas, arguments)
        elif keyword in OPERATIONS:
            OPERATIONS[keyword](self, arguments)
        else:
            {"grid": self._grid, "layer": self._layer, "language": self._only_in}[keyword](line, arguments)
        arguments.finish()

    def _grid(self, line, arguments):
        x, y = arguments.place()
        patch, erased = grids.read(line, arguments, self.library.palette)
        patch, holes = transformed([patch, Canvas(patch.palette, patch.index, erased * 255)], arguments)
        brush = Brush(self.canvas, arguments)
        if erased.any():
            brush.erase(holes.painted, x, y)
        brush.lay(patch, x, y)

    def _layer(self, line, arguments):
        below = self.canvas
        self.canvas = Canvas.blank(below.palette, below.width, below.height)
        self.canvas.wraps = below.wraps
        self.run(line.children, arguments.scope)
        (layer,), self.canvas = transformed([self.canvas], arguments), below
        Brush(below, arguments).lay(layer, *arguments.place())

    def _only_in(self, line, arguments):
        language = arguments.word("a language")
        if language not in LANGUAGES:
            raise BakeError(f"unknown language '{language}'")
        if language == self.language():
            self.run(line.children, arguments.scope)

    def _size_of_grid(self, drawing):
        first = next(iter(drawing.line.children), None)
        if first is None or first.keyword != "grid":
            raise BakeError("a part needs a size unless it starts with a grid")
        arguments = Arguments(first, drawing.scope)
        x, y = arguments.place()
        patch, _ = grids.read(first, arguments, self.library.palette)
        return patch.width + 2 * x, patch.height + 2 * y
