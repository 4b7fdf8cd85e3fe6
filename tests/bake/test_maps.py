"""Tile maps, and the forms that scenery is made of."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from tools.bake import maps
from tools.bake.art import Library
from tools.bake.errors import BakeError

ROOT = Path(__file__).resolve().parents[2]

# More distinct tiles than one row of the tileset holds, in a width that does not divide the map's.
TWO_LAYERS = """part game_stage_07_ground 112x272
  form cobbles 0 144 W 128 20 12 slate
part game_stage_07_front 16x272
  polygon 2,130 14,140 5,170 red2
"""


class MapTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copy(ROOT / "assets/palette.txt", self.folder)
        self.source = self.folder / "maps/test.art"
        self.source.parent.mkdir()

    def library(self, text):
        self.source.write_text(text)
        return Library(self.folder, [self.source])

    @unittest.skipUnless(shutil.which("tmxrasterizer"), "needs Tiled")
    def test_tiled_draws_the_layers_as_they_were_painted(self):
        library = self.library(TWO_LAYERS)
        maps.bake(self.folder, self.folder)
        command = ["tmxrasterizer", self.folder / "hd/game_stage_07.tmx", self.folder / "drawn.png"]
        subprocess.run(command, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, check=True, capture_output=True)

        back, front = (
            library.rgba(f"game_stage_07_{layer}").take(range(110 * 16), axis=1, mode="wrap")
            for layer in ("ground", "front")
        )
        drawn = np.array(Image.open(self.folder / "drawn.png").convert("RGBA"))
        np.testing.assert_array_equal(drawn, np.where(front[..., 3:], front, back))

    def test_mistakes_are_reported_at_their_line(self):
        cases = [
            ("16x256", "fill red2", 2, "272 texels high"),
            ("24x272", "fill red2", 2, "whole tiles"),
            ("16x272", "form teapot 1 2 red", 3, "not 'teapot'"),
            ("16x272", "form peak 8 20 8 20 slate", 3, "make no peak"),
            ("16x272", "form cobbles 0 0 16 16 0 0 slate", 3, "make no cobbles"),
        ]
        for size, body, line, message in cases:
            with self.subTest(size=size, body=body):
                self.source.write_text(f"# A map.\npart game_stage_01_ground {size}\n  {body}\n")
                with self.assertRaisesRegex(BakeError, f"test.art:{line}: .*{message}"):
                    maps.bake(self.folder, self.folder)

    def test_forms_that_span_the_canvas_meet_themselves_at_its_sides(self):
        for form in ("hills 30 60 20", "band 20 30 swing=14", "fringe 0 5 30 tooth=70"):
            with self.subTest(form):
                painted = self.library(f"part strip 160x60\n  form {form} seed=3 green\n").canvas("strip").painted
                changes = (painted != np.roll(painted, 1, axis=1)).sum(axis=0)
                self.assertLessEqual(changes[0], changes[1:].max())
