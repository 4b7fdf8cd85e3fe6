"""The picture language, on small sources over the game's palette."""

import shutil
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

from tools.bake.art import Library
from tools.bake.errors import BakeError

CORNER = """
part corner
  grid
    rs
    q.
"""


class PictureTest(unittest.TestCase):
    def library(self, source):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copy(ROOT / "assets/palette.txt", folder)
        (folder / "pictures").mkdir()
        (folder / "pictures/test.art").write_text(textwrap.dedent(source).lstrip("\n") + CORNER, encoding="utf-8")
        return Library(folder)

    def typed(self, library, name, language="en"):
        """A drawing as the rows of its grid, a space apart."""
        canvas = library.canvas(name, language)
        characters = list(library.palette.characters)
        rows = zip(canvas.index, canvas.alpha)
        return " ".join("".join(characters[i] if alpha else "." for i, alpha in zip(*row)) for row in rows)

    def test_operations_paint_what_the_guide_says(self):
        cases = [
            ("grid 0 1 mirror=x1 x=red2-1;  6.x", "..... 6.q.6 ....."),
            ("fill red2;grid 1 0;  _.6", "r.r6r rrrrr rrrrr"),
            ("rect 0 0 W 1 blue0..4 shade=right;line 0,1 4,2 white", "abcde 66... ..666"),
            ("polygon 0,0 2,0 0,2 ink", "000.. 00... 0...."),
            ("stamp corner 0 0 flip=x;stamp corner W H turn=1 anchor=bottomright", "sr... .q.qr ....s"),
            (
                "stamp corner swap=red1..3:blue1..3/red3:clear;stamp corner 3 0 crop=0,0,1,2 solid=ink",
                "c..0. b..0. .....",
            ),
            ("stamp corner;swap red2:red3 red3:red2", "sr... q.... ....."),
            ("tile corner stagger=1", "rsrsr q.q.q srsrs"),
            ("stamp corner;rect 0 0 W 1 white clip=in;rect 0 1 2 1 ink clip=out", "66... q0... ....."),
            ("stamp corner;fill darker on=red3;move 0 1 1 1 2 1", "rr... ..... ..q.."),
            ("wrap;stamp corner 4 0;outline ink sides=r", "s0..r 0...q ....."),
            ("fill white;layer 1 0;  dot 1 1 red2;  outline ink", "66066 60r06 66066"),
            ("rect 0 0 2 1 ink;dot 0 0 white@50;haze white 100 on=ink", "36... ..... ....."),
            ("for x in 0..W..2;  if x == 2;    dot x 0 ink;  else;    dot x x//2 grey$(x+1)", "1.0.. ..... ....5"),
        ]
        for lines, expected in cases:
            with self.subTest(lines):
                library = self.library("picture p 5x3\n  " + lines.replace(";", "\n  "))
                self.assertEqual(self.typed(library, "p"), expected)

    def test_tables_and_templates_name_families_of_pictures(self):
        library = self.library(
            """
            each kinds
              pair $id $ramp
            table kinds id ramp
              | 08 red
              | 09 blue
            template pair id ramp level=2
              picture k_${id}_$(id*3:03)_{u,d} 2x2 pixel=2
                fill $ramp$level
            """
        )
        self.assertEqual(library.pictures(), ["k_08_024_d", "k_08_024_u", "k_09_027_d", "k_09_027_u"])
        self.assertEqual(self.typed(library, "k_09_027_u"), "cc cc")

    def test_lettering_makes_whatever_stamps_it_differ_by_language(self):
        library = self.library(
            """
            part word 14x14
              text 0 0 white en="I" ja="一"
            picture button 14x14
              stamp word
            """
        )
        english, japanese = (self.typed(library, "button", language) for language in ("en", "ja"))
        self.assertNotIn("6" * 10, english)
        self.assertIn("6" * 10, japanese)

    def test_mistakes_are_reported_at_their_line(self):
        cases = [
            ("  fill red9", 2, "unknown colour 'red9'"),
            ("  grid;    rr;    r", 4, "ragged"),
            ("  grid;    rr;    r!", 4, "unknown colour '!'"),
            ("  rect 0 0 1", 2, "needs HEIGHT"),
            ("  rect 0 0 1 1 ink rund=1", 2, "no use for 'rund='"),
            ("  dot 1/0 0 ink", 2, "cannot work out"),
            ("  stamp nothing", 2, "unknown picture"),
            ("  stamp p", 2, "into itself"),
            ('  text 0 0 ink "한"', 2, "U+D55C"),
            ('  text 0 0 ink "too long"', 2, "room for 8"),
            ("    fill ink;  fill ink", 3, "indented"),
            ("part p 1x1", 2, "already defined"),
            ("  again;template again;  again", 4, "without end"),
        ]
        for lines, number, message in cases:
            with self.subTest(lines), self.assertRaises(BakeError) as caught:
                self.library("picture p 8x8\n" + lines.replace(";", "\n")).canvas("p")
            self.assertIn(f"test.art:{number}: ", str(caught.exception))
            self.assertIn(message, str(caught.exception))
