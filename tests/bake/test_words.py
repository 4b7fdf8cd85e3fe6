"""The language files: what is baked from a source, and which mistakes stop the bake."""

import tempfile
import unittest
from pathlib import Path

from tools.bake import words
from tools.bake.errors import BakeError

GOOD = """\
# The widest lines fill their room exactly.
room 8 x 3
STR_GAIN %s:6 %d:3
  en Up%s
  en ""
  en " by %d%%"
  ja %s★
  ja %d%%上昇

room free
STR_TAG
  en #one = two; and longer than any room
  ja 印
"""

# The rows that follow "room 8 x 2", the line to blame, and a piece of the message.
MISTAKES = [
    (["STR_A", " en 123456789", " ja あ"], 3, "9 columns"),
    (["STR_A", " en a", " ja あいうえa"], 4, "9 columns"),
    (["STR_A %d:1 %s:8", " en %d", " en %s!", " ja %d%s"], 4, "9 columns"),
    (["STR_A", " en a", " en b", " en c", " ja あ"], 5, "3 lines"),
    (["STR_A", " en a"], 2, "(ja): the text is missing"),
    (["STR_A", ' en ""', " ja あ"], 2, "(en): the text is missing"),
    (["STR_A", " en a", " ja あ", "STR_A", " en b", " ja い"], 5, "already at a.txt:2"),
    (["STR_A %s:1 %d:1", " en %s %d", " ja %d %s"], 4, "conversions [%d %s]"),
    (["STR_A %d:1", " en %d%", " ja %d"], 3, "conversions [%d %]"),
    (["STR_A", " en 5%%", " ja あ"], 3, "conversions [%%]"),
    (["STR_A", " en a", " ja ①"], 4, "U+2460"),
    (["STR_A", " en a//b", " ja あ"], 3, "comment marker //"),
    (["STR_A", " en a", " ja あ*/"], 4, "comment marker */"),
    (["STR_A", ' en say "a"', " ja あ"], 3, "double quote"),
    (["STR_A", r" en a\nb", " ja あ"], 3, "backslash"),
    (["STR_A", " fr a"], 3, "unknown language"),
    ([" en a"], 2, "under a key"),
]


class WordsTest(unittest.TestCase):
    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.assets / "words" / "a.txt"
        self.source.parent.mkdir()

    def bake(self, text):
        self.source.write_text(text, encoding="utf-8")
        return {path.name: path.read_bytes().decode() for path in words.bake(self.assets, self.assets / "out")}

    def test_bakes_a_file_for_each_language_and_lists_their_glyphs(self):
        self.assertEqual(
            self.bake(GOOD),
            {
                "localized_en": '"STR_GAIN" = "Up%s\\n\\n by %d%%";\n'
                '"STR_TAG" = "#one = two; and longer than any room";\n',
                "localized_ja": '"STR_GAIN" = "%s★\\n%d%%上昇";\n"STR_TAG" = "印";\n',
            },
        )
        glyphs = words.glyphs_in_use(self.assets)
        self.assertEqual({glyph for glyph in glyphs if not glyph.isascii()}, set("★上昇印"))

    def test_a_mistake_is_reported_at_its_line(self):
        cases = [(["room 8 x 2", *rows], line, message) for rows, line, message in MISTAKES]
        for rows, line, message in cases + [(["STR_A", " en a", " ja あ"], 1, "declare a room")]:
            with self.subTest(rows):
                with self.assertRaises(BakeError) as caught:
                    self.bake("\n".join(rows))
                self.assertEqual((caught.exception.path, caught.exception.line), (self.source, line))
                self.assertIn(message, caught.exception.message)
