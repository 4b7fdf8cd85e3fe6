"""Tile maps: each layer is drawn whole in the picture language, then cut into the tiles of the map's own tileset."""

import base64
import re
import zlib
from xml.etree import ElementTree

import numpy as np

from . import files, png
from .art import Library

TILE = 16  # texels
COLUMNS, ROWS = 110, 17  # the goal's place and the stories' joins count on these
TILESET_COLUMNS = 16
LAYER_NAME = re.compile(r"(game_stage_\d+)_(\w+)")


class Tileset:
    """The distinct tiles of a map. Ids count from 1; 0 is the empty tile."""

    def __init__(self):
        self._ids = {}

    def id_of(self, tile):
        return self._ids.setdefault(tile.tobytes(), len(self._ids) + 1) if tile[..., 3].any() else 0

    def image(self):
        rows = len(self._ids) // TILESET_COLUMNS + 1
        texels = b"".join(self._ids).ljust(rows * TILESET_COLUMNS * TILE * TILE * 4, b"\0")
        tiles = np.frombuffer(texels, np.uint8).reshape(rows, TILESET_COLUMNS, TILE, TILE, 4)
        return tiles.swapaxes(1, 2).reshape(rows * TILE, TILESET_COLUMNS * TILE, 4)


def bake(assets_dir, out_dir):
    library = Library(assets_dir, sorted(assets_dir.glob("maps/*.art")))
    maps = {}
    for name in library.drawings:
        if match := LAYER_NAME.fullmatch(name):
            maps.setdefault(match[1], {})[match[2]] = name
    written = []
    for name, drawings in maps.items():
        tileset = Tileset()
        layers = {layer: _cut(library, drawing, tileset) for layer, drawing in drawings.items()}
        image = tileset.image()
        written.append(files.write(out_dir / "hd" / f"{name}.png", png.encode(image)))
        written.append(files.write(out_dir / "hd" / f"{name}.tmx", _document(name, image, layers)))
    return written


def _cut(library, name, tileset):
    """A drawing as rows of tile ids, repeated sideways to the map's width."""
    rgba = library.rgba(name)
    height, width = rgba.shape[:2]
    if height != ROWS * TILE or width % TILE or width > COLUMNS * TILE:
        message = f"a map's layer is {ROWS * TILE} texels high and 1 to {COLUMNS} whole tiles of {TILE} wide"
        raise library.drawings[name].line.error(message)
    tiles = rgba.reshape(ROWS, TILE, width // TILE, TILE, 4).swapaxes(1, 2)
    ids = np.array([[tileset.id_of(tile) for tile in row] for row in tiles], "<u4")
    return ids.take(range(COLUMNS), axis=1, mode="wrap")


def _document(name, image, layers):
    def element(parent, tag, **attributes):
        return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})

    height, width = image.shape[:2]
    grid, tile = {"width": COLUMNS, "height": ROWS}, {"tilewidth": TILE, "tileheight": TILE}
    root = element(ElementTree.Element(""), "map", version="1.0", orientation="orthogonal", **grid, **tile)
    count = width * height // TILE**2
    tileset = element(root, "tileset", firstgid=1, name=name, **tile, tilecount=count, columns=TILESET_COLUMNS)
    element(tileset, "image", source=f"{name}.png", width=width, height=height)
    for layer, ids in layers.items():
        data = element(element(root, "layer", name=layer, **grid), "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(ids.tobytes())).decode()
    ElementTree.indent(root)
    return ElementTree.tostring(root, "UTF-8", xml_declaration=True) + b"\n"
