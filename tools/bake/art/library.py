"""Every picture, part, template, table and font that the sources define."""

import re
from pathlib import Path
from typing import NamedTuple

from ..errors import BakeError
from . import source
from .arguments import Arguments
from .interpreter import Interpreter, let
from .lettering import DrawnFace
from .painter import KEYWORDS, Painter
from .palette import Palette
from .scope import Scope

DECLARATIONS = ("template", "table", "font")
RESERVED = {*KEYWORDS, *DECLARATIONS, "picture", "part", "let", "for", "each", "if", "elif", "else"}


class Drawing(NamedTuple):
    """A picture or a part, not yet painted."""

    name: str
    is_picture: bool
    size: tuple  # None when its grids decide
    pixel: int  # texels to a side of one painted pixel
    line: source.Line
    scope: Scope


class Library:
    """Reads assets/pictures/ and any further files, and paints a drawing when it is first asked for."""

    def __init__(self, assets_dir, more_sources=()):
        self.palette = Palette(Path(assets_dir) / "palette.txt")
        self.drawings, self.templates, self.tables, self.fonts = {}, {}, {}, {}
        self._painted, self._in_progress = {}, []
        paths = [*sorted(Path(assets_dir).glob("pictures/**/*.art")), *more_sources]
        # Declarations come first, so that the order of files and lines never matters.
        bodies = [self._declare(source.parse(path)) for path in paths]
        for lines, scope in bodies:
            _Definer(self).run(lines, scope.child())

    def pictures(self):
        """The names that belong on a sheet."""
        return sorted(name for name, drawing in self.drawings.items() if drawing.is_picture)

    def canvas(self, name, language="en"):
        """The painted drawing, shared with everyone who asks: copy it before changing it."""
        for key in ((name, None), (name, language)):
            if key in self._painted:
                return self._painted[key]
        if name not in self.drawings:
            raise BakeError(f"unknown picture or part '{name}'")
        if name in self._in_progress:
            raise BakeError(f"'{name}' is stamped into itself")
        self._in_progress.append(name)
        try:
            painter = Painter(self, language)
            canvas = painter.paint(self.drawings[name])
        finally:
            self._in_progress.pop()
        self._painted[name, language if painter.is_localised else None] = canvas
        return canvas

    def rgba(self, name, language="en"):
        """The drawing as a (height, width, 4) array of straight-alpha bytes."""
        return self.canvas(name, language).rgba()

    def is_localised(self, name):
        """Whether a drawing that has been painted differs by language."""
        return (name, None) not in self._painted

    def _declare(self, lines):
        scope, rest = Scope(), []
        for line in lines:
            if line.keyword not in DECLARATIONS:
                if line.keyword == "let":
                    let(line, scope)
                rest.append(line)
                continue
            name = (line.rest.split() or [""])[0]
            shelf = {"template": self.templates, "table": self.tables, "font": self.fonts}[line.keyword]
            if not name or (line.keyword == "template" and name in RESERVED):
                raise line.error(f"'{name}' cannot name a {line.keyword}")
            if name in shelf:
                raise line.error(_taken(name, shelf[name][0]))
            shelf[name] = (line, DrawnFace(line) if line.keyword == "font" else scope)
        return rest, scope


class _Definer(Interpreter):
    """Runs the top level of a file, where pictures and parts are named."""

    def perform(self, line, scope):
        if line.keyword not in ("picture", "part"):
            raise BakeError(f"'{line.keyword}' is no template and cannot stand outside a picture or part")
        arguments = Arguments(line, scope)
        names = source.expand_braces(arguments.word("a name"))
        pixel, size = arguments.whole("pixel", 1, least=1), None
        if arguments.values or line.keyword == "picture":
            match = re.fullmatch(r"([1-9]\d*)x([1-9]\d*)", arguments.word("a size"))
            if not match or int(match[1]) % pixel or int(match[2]) % pixel:
                raise BakeError("a size is WIDTHxHEIGHT in texels, and a multiple of pixel=")
            size = (int(match[1]), int(match[2]))
        arguments.finish()
        drawings = self.library.drawings
        for name in names:
            if name in drawings:
                raise BakeError(_taken(name, drawings[name].line))
            drawings[name] = Drawing(name, line.keyword == "picture", size, pixel, line, scope.child({"name": name}))


def _taken(name, line):
    return f"'{name}' is already defined at {line.path}:{line.number}"
