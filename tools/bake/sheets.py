"""Sprite sheets. Each file in assets/sheets/ lists one sheet's pictures as patterns; `!` before one takes them off."""

import plistlib
from fnmatch import filter as matching

from . import files, png
from .art import Library
from .art.source import expand_braces
from .errors import BakeError
from .packing import pack


def bake(assets_dir, out_dir, source):
    library = Library(assets_dir)
    _check_every_picture_has_one_sheet(library, source.parent)
    names, baked, written = _members(library, source), None, []
    for language in files.LANGUAGES:
        if baked is None or any(map(library.is_localised, names)):
            baked = _sheet({f"{name}.png": library.rgba(name, language) for name in names}, source)
        for suffix, data in baked.items():
            written.append(files.write(out_dir / "hd" / f"{source.stem}_{language}.{suffix}", data))
    return written


def _sheet(pictures, source):
    try:
        texture, frames = pack(pictures)
    except BakeError as error:
        raise BakeError(error.message, source) from None
    listing = {"frames": {name: frame._asdict() for name, frame in frames.items()}}
    return {"png": png.encode(texture), "plist": _without_doctype(plistlib.dumps(listing))}


def _without_doctype(plist):
    return b"".join(line for line in plist.splitlines(keepends=True) if not line.startswith(b"<!DOCTYPE"))


def _members(library, source):
    pictures, names = library.pictures(), set()
    for _, line in files.read_lines(source):
        for word in line.split("#")[0].split():
            found = {name for pattern in expand_braces(word.lstrip("!")) for name in matching(pictures, pattern)}
            names = names - found if word.startswith("!") else names | found
    return sorted(names)


def _check_every_picture_has_one_sheet(library, folder):
    sheets = [set(_members(library, source)) for source in folder.glob("*.txt")]
    for name in library.pictures():
        if (count := sum(name in sheet for sheet in sheets)) != 1:
            raise library.drawings[name].line.error(f"'{name}' matches {count} of the sheets in {folder}, not one")
