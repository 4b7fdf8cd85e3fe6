"""What a bake writes, and when."""

import plistlib
import shutil
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]

from tools.bake import fonts, words
from tools.bake.art import Library
from tools.bake.build import build
from tools.bake.steps import ART, Step

PICTURES = """
for n in 1..30
  picture a_$n 40x30
    ellipse n%7 n%5 3+n 2+n*7%23 red,blue@50 shade=ball
picture a_{twin,double} 9x9
  fill green2
picture a_empty 4x4
picture b_word 40x20
  text 1 1 white en="Go" ja="行く"
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = folder / "assets", folder / "out"
        self.write("pictures/all.art", PICTURES)
        self.write("sheets/a.txt", "*\n!b_*")
        self.write("sheets/b.txt", "b_*")
        shutil.copy(ROOT / "assets/palette.txt", self.assets)

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text, encoding="utf-8")

    def bake(self):
        ran, self.errors = build([Step("sheets", ART, each="sheets/*.txt")], self.assets, self.out)
        return [name.removeprefix("sheets sheets/") for name in ran]

    def baked(self):
        return {path.name: path.read_bytes() for path in self.out.glob("hd/*")}

    def test_every_picture_can_be_cut_back_out_of_its_sheet(self):
        self.bake()
        library = Library(self.assets)
        for language in ("en", "ja"):
            found = {}
            for sheet in "ab":
                texture = np.asarray(Image.open(self.out / f"hd/{sheet}_{language}.png"))
                frames = plistlib.loads((self.out / f"hd/{sheet}_{language}.plist").read_bytes())["frames"]
                found |= frames
                for name, frame in frames.items():
                    x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
                    cut = texture[y : y + height, x : x + width]
                    whole = np.zeros((frame["sourceHeight"], frame["sourceWidth"], 4), np.uint8)
                    whole[frame["top"] :, frame["left"] :][:height, :width] = cut
                    np.testing.assert_array_equal(whole, library.rgba(name.removesuffix(".png"), language), name)
                    extruded = np.pad(cut, ((1, 1), (1, 1), (0, 0)), "edge")
                    np.testing.assert_array_equal(texture[y - 1 : y + height + 1, x - 1 : x + width + 1], extruded)
            self.assertEqual(len(found), 34)
            self.assertEqual(found["a_twin.png"], found["a_double.png"])
            self.assertEqual(found["a_1.png"]["width"], 4)

    def test_only_what_changed_is_baked_again_and_to_the_same_bytes(self):
        self.assertEqual(self.bake(), ["a.txt", "b.txt"])
        first = self.baked()
        self.assertEqual(self.bake(), [])
        (self.out / "hd/b_ja.png").unlink()
        self.assertEqual(self.bake(), ["b.txt"])
        self.write("pictures/more.art", "part unused 1x1")
        self.assertEqual(self.bake(), ["a.txt", "b.txt"])
        self.assertEqual(self.baked(), first)
        (self.assets / "sheets/b.txt").rename(self.assets / "sheets/c.txt")
        self.assertEqual(self.bake(), ["c.txt"])
        self.assertEqual({name[0] for name in self.baked()}, {"a", "c"})

    def test_a_failed_bake_fails_again_until_it_is_mended(self):
        self.bake()
        first = self.baked()
        self.write("sheets/b.txt", "")
        for _ in range(2):
            self.assertEqual(self.bake(), ["b.txt"])
            self.assertIn("'b_word' matches 0", str(self.errors[0]))
            self.assertEqual(self.baked(), first)

    def test_the_text_font_holds_every_glyph_in_use_on_its_grid(self):
        fonts.bake(ROOT / "assets", self.out)
        page = np.asarray(Image.open(self.out / "hd/fnt_30_white.png"))
        glyphs = {}
        for line in (self.out / "hd/fnt_30_white.fnt").read_text().splitlines():
            if line.startswith("char "):
                glyph = {key: int(value) for key, value in (word.split("=") for word in line.split()[1:])}
                glyphs[chr(glyph["id"])] = glyph
        self.assertLessEqual(words.glyphs_in_use(ROOT / "assets"), glyphs.keys())
        self.assertEqual([glyphs[character]["xadvance"] for character in "i7７ は★\u3000"], [14] * 4 + [28] * 3)
        for character, glyph in glyphs.items():
            ink = page[glyph["y"] :, glyph["x"] :, 3][: glyph["height"], : glyph["width"]]
            self.assertEqual(ink.any(), not character.isspace(), character)
