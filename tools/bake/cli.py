"""The command line: bake everything, or draw a contact sheet."""

import argparse
import sys
import time
from pathlib import Path

from .build import build
from .errors import BakeError
from .files import LANGUAGES
from .steps import STEPS

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main(arguments):
    """Returns the exit status."""
    errors = _contact(arguments[1:]) if arguments[:1] == ["contact"] else _bake(arguments)
    for message in dict.fromkeys(map(str, errors)):
        print(message, file=sys.stderr)
    return 1 if errors else 0


def _parser(command, description):
    parser = argparse.ArgumentParser(prog=command, description=description)
    parser.add_argument("--assets", type=Path, default=ASSETS, metavar="DIR", help="the sources (default: assets/)")
    return parser


def _bake(arguments):
    parser = _parser("bake", "Bakes what changed under assets/. `bake contact --help` tells how to review pictures.")
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="where the baked files go")
    options = parser.parse_args(arguments)
    start = time.monotonic()
    ran, errors = build(STEPS, options.assets.resolve(), options.out.resolve())
    if ran and not errors:
        kinds = dict.fromkeys(name.split()[0] for name in ran)
        print(f"baked {', '.join(kinds)} in {time.monotonic() - start:.1f} s")
    return errors


def _contact(arguments):
    parser = _parser("bake contact", "Draws pictures and parts on a labelled sheet.")
    parser.add_argument("patterns", nargs="+", metavar="GLOB", help="names, with * ? [] and {}")
    parser.add_argument("--out", type=Path, required=True, metavar="PNG")
    parser.add_argument("--zoom", type=int, default=4, metavar="N", help="pixels a texel (default: 4)")
    parser.add_argument("--lang", choices=LANGUAGES, default=LANGUAGES[0])
    parser.add_argument("--over", default="slate2", metavar="COLOUR", help="what lies behind (default: slate2)")
    parser.add_argument("--width", type=int, default=1600, metavar="N", help="where rows wrap (default: 1600)")
    parser.add_argument("--source", type=Path, action="append", default=[], metavar="FILE", help="one more source")
    options = parser.parse_args(arguments)

    from . import contact

    try:
        contact.draw(options)
    except BakeError as error:
        return [error]
    return []
