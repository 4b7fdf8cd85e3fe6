"""The bitmap fonts, as text BMFont files of one page each."""

import string
from typing import NamedTuple

import numpy as np

from . import files, png, typeface, words
from .art import masks
from .packing import pack

WIDE_DIGITS = "０１２３４５６７８９"

# What the game's code writes by itself, whatever the language files hold.
ALWAYS = string.ascii_letters + string.digits + string.punctuation + WIDE_DIGITS + " \u3000★☆→はい"

WHITE, OUTLINE = (255, 255, 255, 255), (20, 16, 28, 255)


class Font(NamedTuple):
    name: str
    size: int  # of the typeface
    scale: int
    bold: bool
    outline: int  # texels
    line_height: int
    characters: str
    shows_words: bool = False


# fmt: off
FONTS = [
    #     name            size scale  bold  outline line  characters
    Font("fnt_30_white",   14,   2,   False,   0,    30,  ALWAYS, shows_words=True),
    Font("fnt_32_stroke",  14,   2,   True,    2,    32,  ALWAYS),
    Font("fnt_74_stroke",  14,   5,   True,    2,    74,  ALWAYS),
    Font("fnt_version",    12,   2,   False,   2,    28,  string.digits + "."),
]
# fmt: on


def bake(assets_dir, out_dir):
    in_use, written = words.glyphs_in_use(assets_dir), []
    for font in FONTS:
        description, page = _font(font, {*font.characters, *(in_use if font.shows_words else ())})
        written.append(files.write(out_dir / "hd" / f"{font.name}.fnt", description))
        written.append(files.write(out_dir / "hd" / f"{font.name}.png", png.encode(page)))
    return written


def _font(font, characters):
    glyphs = {character: _glyph(font, character) for character in sorted(characters)}
    page, frames = pack(glyphs)
    baseline = (font.size - 2) * font.scale + font.outline
    lines = [
        f'info face="Shinonome" size={font.size * font.scale} bold={font.bold:d} unicode=1 padding=0,0,0,0 spacing=2,2',
        f"common lineHeight={font.line_height} base={baseline} scaleW={page.shape[1]} scaleH={page.shape[0]} pages=1",
        f'page id=0 file="{font.name}.png"',
        f"chars count={len(frames)}",
    ]
    for character, frame in frames.items():
        # Neighbours share the outline between them.
        advance = frame.sourceWidth - font.outline
        lines.append(
            f"char id={ord(character)} x={frame.x} y={frame.y} width={frame.width} height={frame.height}"
            f" xoffset={frame.left} yoffset={frame.top} xadvance={advance} page=0 chnl=15"
        )
    return "\n".join(lines) + "\n", page


def _glyph(font, character):
    # Full-width digits are as narrow as the others, so that columns of numbers line up in both languages.
    drawn = str(WIDE_DIGITS.index(character)) if character in WIDE_DIGITS else character
    mask = typeface.load(font.size).line(drawn, bold=font.bold).repeat(font.scale, 0).repeat(font.scale, 1)
    mask = np.pad(mask, font.outline)
    rgba = np.zeros((*mask.shape, 4), np.uint8)
    rgba[masks.grown(mask, font.outline, corners=True)] = OUTLINE
    rgba[mask] = WHITE
    return rgba
