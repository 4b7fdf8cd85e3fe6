"""The application's icon, from the part `app_icon`."""

from . import files, png
from .art import Library


def bake(assets_dir, out_dir):
    return [files.write(out_dir / "icon.png", png.encode(Library(assets_dir).rgba("app_icon")))]
