"""Sprite sheets."""

from .art import Library
from .files import LANGUAGES


def bake(assets_dir, out_dir):
    library = Library(assets_dir)
    for name in library.pictures():
        for language in LANGUAGES:
            library.rgba(name, language)
    return []
