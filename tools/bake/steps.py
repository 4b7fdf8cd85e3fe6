"""What a bake consists of.

A step is a module of this package with a function `bake(assets_dir, out_dir)` that writes its files with `files.write`,
returns their paths and raises `BakeError` for a mistake in a source. Steps run side by side and never read each other's
output. A step needs no change detection of its own: it runs when one of its sources, a baked file of its own or the
baker's code has changed.

A step with `each` runs once for every source matching that pattern, as `bake(assets_dir, out_dir, source)`; only the
runs whose source changed are repeated.
"""

from typing import NamedTuple, Optional


class Step(NamedTuple):
    module: str
    sources: tuple  # patterns under assets/
    each: Optional[str] = None


ART = ("palette.txt", "pictures/**/*.art")

STEPS = [
    Step("maps", (*ART, "maps/*.art")),
    Step("sheets", ART, each="sheets/*.txt"),
    Step("icon", ART),
    Step("fonts", ("words/*.txt",)),
    Step("sound", ("sound/band.txt",), each="sound/*/*.score"),
    Step("words", ("words/*.txt",)),
]
