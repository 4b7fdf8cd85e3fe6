"""Contact sheets: pictures side by side with their names, for reviewing art."""

from fnmatch import fnmatchcase

import numpy as np
from PIL import Image, ImageDraw

from . import files, png, typeface
from .art import Library
from .art.source import expand_braces
from .errors import BakeError

GAP = 8
LABEL_SIZE = 12
PAPER = (24, 24, 30, 255)
INK = (210, 210, 210, 255)


def draw(options):
    library = Library(options.assets, options.source)
    backdrop = (*library.palette.rgb[library.palette.colour(options.over).index], 255)
    cards = [
        _card(name, library.rgba(name, options.lang), options.zoom, backdrop)
        for name in _matching(library, options.patterns)
    ]
    places, x, y, bottom = [], GAP, GAP, 0
    for card in cards:
        if x > GAP and x + card.width > options.width:
            x, y = GAP, bottom
        places.append((x, y))
        x, bottom = x + card.width + GAP, max(bottom, y + card.height + GAP)
    right = max(x + card.width for card, (x, _) in zip(cards, places)) + GAP
    sheet = Image.new("RGBA", (right, bottom), PAPER)
    for card, place in zip(cards, places):
        sheet.paste(card, place)
    files.write(options.out, png.encode(np.asarray(sheet)))


def _matching(library, patterns):
    names = []
    for pattern in patterns:
        globs = expand_braces(pattern)
        found = [name for glob in globs for name in sorted(library.drawings) if fnmatchcase(name, glob)]
        if not found:
            raise BakeError(f"no picture or part matches '{pattern}'")
        names += found
    return dict.fromkeys(names)


def _card(name, rgba, zoom, backdrop):
    picture = Image.fromarray(rgba.repeat(zoom, 0).repeat(zoom, 1))
    columns = max(picture.width // (LABEL_SIZE // 2), 12)
    face = typeface.load(LABEL_SIZE)
    lines = [face.line(name[start : start + columns]) for start in range(0, len(name), columns)]
    card = Image.new("RGBA", (max(picture.width, lines[0].shape[1]), picture.height + LABEL_SIZE * len(lines)), PAPER)
    card.paste(backdrop, (0, 0, *picture.size))
    card.alpha_composite(picture)
    for row, line in enumerate(lines):
        ImageDraw.Draw(card).bitmap((0, picture.height + row * LABEL_SIZE), Image.fromarray(line), INK)
    return card
