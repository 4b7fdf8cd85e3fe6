"""Text in pictures, in the typeface or in a font drawn in a source."""

import numpy as np

from .. import typeface
from ..errors import BakeError
from ..files import LANGUAGES
from . import masks
from .arguments import split, unquote
from .brush import Brush
from .stamps import ANCHORS, anchored


class DrawnFace(typeface.Face):
    """A `font` block. Under each `glyphs "ABC"` the letters stand side by side, a space apart; `.` is blank."""

    def __init__(self, line):
        self._name, self._glyphs = line.rest.strip(), {}
        for group in line.children:
            if group.keyword != "glyphs" or len(split(group.rest)) != 1 or not group.children:
                raise group.error("a font holds 'glyphs \"ABC\"' lines, each with rows under it")
            characters, rows = unquote(group.rest.strip()), [row.text.split() for row in group.children]
            self.height = self.height or len(rows)
            if len(rows) != self.height:
                raise group.error(f"{len(rows)} rows in a font {self.height} high")
            for row, cells in zip(group.children, rows):
                if len(cells) != len(characters) or list(map(len, cells)) != list(map(len, rows[0])):
                    raise row.error(f"ragged glyphs: expected {len(characters)}, each as wide as in the first row")
            for character, cells in zip(characters, zip(*rows)):
                self._glyphs[character] = np.array([[cell != "." for cell in row] for row in cells])

    def glyph(self, character):
        if character not in self._glyphs:
            raise BakeError(f"the font '{self._name}' has no '{character}'")
        return self._glyphs[character]


def text(painter, arguments):
    """`text X Y PAINT "words"`, or with en="..." ja="..." for the words. X Y places the ink, not the line box."""
    x, y = arguments.wholes("X Y")
    paint, words = arguments.word("a paint"), _words(painter, arguments)
    font, fonts = arguments.text("font", "14"), painter.library.fonts
    if not font.isdigit() and font not in fonts:
        raise BakeError(f"unknown font '{font}'")
    face = typeface.load(int(font)) if font.isdigit() else fonts[font][1]
    bold, anchor = arguments.whole("bold", 0), arguments.choice("anchor", ANCHORS, "topleft")
    spacing = arguments.whole("spacing", bold + (not font.isdigit()))
    lines = [face.line(line, spacing, bool(bold)) for line in words.split("\\n")]
    pitch = face.height + arguments.whole("leading", 2, least=0)
    mask = np.zeros((pitch * len(lines), max(line.shape[1] for line in lines)), bool)
    for row, line in enumerate(lines):
        left = (mask.shape[1] - line.shape[1]) * ANCHORS[anchor][0] // 2
        mask[row * pitch : row * pitch + face.height, left : left + line.shape[1]] = line
    # Trimmed sideways only, so that words with and without descenders share a baseline.
    left, _, width, _ = masks.bounds(mask) or (0, 0, 0, 0)
    factor = arguments.whole("scale", 1, least=1)
    mask = mask[: mask.shape[0] - pitch + face.height, left : left + width].repeat(factor, 0).repeat(factor, 1)
    room = arguments.whole("room", painter.canvas.width)
    if mask.shape[1] > room:
        raise BakeError(f"'{words}' is {mask.shape[1]} wide and has room for {room}")
    Brush(painter.canvas, arguments).paint(mask, *anchored(mask.shape, x, y, anchor), paint)


def _words(painter, arguments):
    if arguments.values:
        return arguments.word("words")
    versions = {language: arguments.text(language) for language in LANGUAGES}
    if None in versions.values():
        raise BakeError("'text' needs its words, or " + " and ".join(f'{language}="..."' for language in LANGUAGES))
    return versions[painter.language()]
