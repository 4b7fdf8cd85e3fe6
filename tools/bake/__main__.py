"""Lets the folder be run as `python3 tools/bake`."""

import sys
from pathlib import Path

# The folder is on the path as a script's home; the package is imported from its parent instead.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake.cli import main

sys.exit(main(sys.argv[1:]))
