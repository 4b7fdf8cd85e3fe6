"""The Shinonome bitmap typeface, read from the PCF files its package installs."""

import gzip
import struct
from functools import lru_cache
from pathlib import Path

import numpy as np

from .errors import BakeError

FOLDER = Path("/usr/share/fonts/X11/misc")

# Height in pixels: the Latin-1 file and the JIS X 0208 file.
FILES = {12: ("shnm6x12a", "shnmk12"), 14: ("shnm7x14a", "shnmk14"), 16: ("shnm8x16a", "shnmk16")}

# Characters that keyboards type in one form and JIS X 0208 holds in another.
SAME_GLYPH = {"～": "〜", "－": "−", "—": "―"}


class Face:
    """Something to letter with. `glyph` gives a character's mask, as high as a line and as wide as its advance."""

    height = 0

    def glyph(self, character):
        raise NotImplementedError

    def line(self, text, spacing=0, bold=False):
        """The mask of one line of text."""
        glyphs = [self.glyph(character) for character in text]
        mask = np.zeros((self.height, sum(glyph.shape[1] + abs(spacing) for glyph in glyphs) + 1), bool)
        x = right = 0
        for glyph in glyphs:
            right = x + glyph.shape[1]
            mask[:, x:right] |= glyph
            x = max(right + spacing, 0)
        if bold:
            mask[:, 1:] |= mask[:, :-1].copy()
        return mask[:, : right + bold]


class Shinonome(Face):
    def __init__(self, height):
        self.height = height

    def glyph(self, character):
        latin, japanese = FILES[self.height]
        mask = None
        if character.isprintable() and ord(character) < 0x80:
            mask = _pcf(latin).glyph(ord(character))
        else:
            code = SAME_GLYPH.get(character, character).encode("euc_jp", "ignore")
            if len(code) == 2 and code[0] >= 0xA1:
                mask = _pcf(japanese).glyph(int.from_bytes(code, "big") & 0x7F7F)
            elif 0xA0 <= ord(character) <= 0xFF:
                mask = _pcf(latin).glyph(ord(character))
        if mask is None:
            raise BakeError(f"the typeface has no '{character}' (U+{ord(character):04X})")
        return mask


def load(height):
    if height not in FILES:
        raise BakeError(f"the typeface comes in sizes {', '.join(map(str, FILES))}, not {height}")
    return Shinonome(height)


class _Pcf:
    """One Portable Compiled Format file. Pillow's reader only knows 256 characters of a font."""

    ACCELERATORS, METRICS, BITMAPS, ENCODINGS = 0x02, 0x04, 0x08, 0x20
    BIG_ENDIAN, HIGH_BIT_FIRST, SMALL_METRICS = 0x04, 0x08, 0x100
    NO_GLYPH = 0xFFFF

    def __init__(self, data):
        self._data = data
        (count,) = struct.unpack_from("<i", data, 4)
        entries = struct.iter_unpack("<4i", data[8 : 8 + 16 * count])
        self._tables = {kind: (style, start + 4) for kind, style, _, start in entries}

    def glyph(self, code):
        first_column, last_column, first_row, last_row = self._read(self.ENCODINGS, "4h")
        row, column = divmod(code, 256)
        if not (first_row <= row <= last_row and first_column <= column <= last_column):
            return None
        slot = (row - first_row) * (last_column - first_column + 1) + column - first_column
        (number,) = self._read(self.ENCODINGS, "H", 10 + 2 * slot)
        if number == self.NO_GLYPH:
            return None
        left, right, advance, ascent, descent = self._metrics(number)
        line_ascent, line_descent = self._read(self.ACCELERATORS, "2i", 8)
        mask = np.zeros((line_ascent + line_descent, advance), bool)
        mask[line_ascent - ascent : line_ascent + descent, left:right] = self._bits(
            number, right - left, ascent + descent
        )
        return mask

    def _metrics(self, number):
        if self._tables[self.METRICS][0] & self.SMALL_METRICS:
            return [value - 0x80 for value in self._read(self.METRICS, "5B", 2 + 5 * number)]
        return self._read(self.METRICS, "5h", 4 + 12 * number)

    def _bits(self, number, width, height):
        style, start = self._tables[self.BITMAPS]
        (count,) = self._read(self.BITMAPS, "i")
        (offset,) = self._read(self.BITMAPS, "i", 4 + 4 * number)
        pad = 1 << (style & 3)
        stride = -(-width // (8 * pad)) * pad
        rows = np.frombuffer(self._data, np.uint8, stride * height, start + 4 + 4 * count + 16 + offset)
        order = "big" if style & self.HIGH_BIT_FIRST else "little"
        return np.unpackbits(rows.reshape(height, stride), axis=1, bitorder=order)[:, :width]

    def _read(self, table, layout, offset=0):
        style, start = self._tables[table]
        return struct.unpack_from((">" if style & self.BIG_ENDIAN else "<") + layout, self._data, start + offset)


@lru_cache(maxsize=None)
def _pcf(name):
    path = FOLDER / f"{name}.pcf.gz"
    if not path.is_file():
        raise BakeError(f"{path} is missing: install the package xfonts-shinonome")
    return _Pcf(gzip.decompress(path.read_bytes()))
