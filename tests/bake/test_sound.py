"""Scores, the synthesiser, and what can be measured on the baked mp3 files."""

import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake import sound
from bake.errors import BakeError
from bake.sound import mix, score, voice

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "sound"
BAND = SOURCES / "band.txt"
HEADINGS = "key G major\ntempo 120\nbeat 2\nbar 4\n"


def decode(path):
    with tempfile.TemporaryDirectory() as folder:
        target = str(Path(folder, "decoded.wav"))
        subprocess.run(["lame", "--quiet", "--decode", path, target], check=True)
        with wave.open(target) as file:
            assert file.getframerate() == voice.RATE
            return np.frombuffer(file.readframes(file.getnframes()), np.int16).reshape(-1, 2).T / 32768


class ScoreTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.path = self.folder / "music" / "tune.score"
        self.path.parent.mkdir()

    def read(self, text):
        self.path.write_text(HEADINGS + text)
        return score.read_piece(self.path, BAND)

    def bake(self):
        return sound.bake(SOURCES.parent, self.folder, self.path)[0].read_bytes()

    def test_notation_becomes_timed_notes(self):
        piece = self.read(
            "play b a\n"
            "section a\n"
            "fife F#4:1 r F4!:2 | - ~A4  # a comment\n"
            "harp G3+B3+D4:4 | %\n"
            "section b like a\n"
            "harp r:4 | r\n"
        )
        tune = [(66, 0, 1, 0), (65, 2, 4, 0), (69, 6, 2, -4)]
        again = [(pitch, start + 8, length, slide) for pitch, start, length, slide in tune]
        broken_chords = [(55, 8, 2, 0), (59, 10, 2, 0), (55, 12, 2, 0), (59, 14, 2, 0)]
        notes = [(note.pitch, note.start, note.length, note.slide) for note in piece.notes]
        self.assertCountEqual(notes, tune + again + broken_chords)
        self.assertEqual(piece.length * piece.step, 4)

    def test_mistakes_name_their_file_and_line(self):
        for text, line, words in [
            ("section a\nfife G4:4\nfife F4:4", 7, "F4 is not in G major"),
            ("section a\nfife G4:4 | A4:3", 6, "bar 2 of this line has 3 steps, not 4"),
            ("section a\ndrums k.s.k", 6, "has 5 steps"),
            ("section a\nfife G4:4 | %\nbass G2:4", 5, "bass has 1 of this section's 2 bars"),
            ("section a\nfife H4:4", 6, "not a note"),
            ("section a\nfife G4", 6, "needs a length"),
            ("section a\nfife r:2 -", 6, "a tie needs"),
            ("section a\nharp G3:4", 6, "needs a chord"),
            ("section a\nkazoo G4:4", 6, "no instrument called 'kazoo'"),
            ("section a\ndrums k.z.", 6, "no drum called 'z'"),
            ("instrument x pan=2", 5, "pan must be a number from -1 to 1"),
            ("play a b\nsection a\nfife G4:4", 5, "no section called 'b'"),
            ("section a\nfife r:4", 1, "no notes"),
        ]:
            with self.subTest(text):
                with self.assertRaises(BakeError) as caught:
                    self.read(text)
                self.assertEqual((caught.exception.path, caught.exception.line), (self.path, line))
                self.assertIn(words, caught.exception.message)

    def test_a_high_note_is_in_tune_and_holds_only_its_overtones(self):
        piece = self.read("instrument plain duty=0.125 tone=20000\nsection a\nplain A7:4 | -")
        second = mix.mix_piece(piece)[0, 1000 : 1000 + voice.RATE]
        spectrum = np.abs(np.fft.rfft(second))
        self.assertEqual(spectrum.argmax(), 3520)
        self.assertLess(np.delete(spectrum, np.s_[::3520]).max(), spectrum.max() / 1000)

    def test_the_last_note_rings_on_into_the_next_turn(self):
        once = mix.mix_piece(self.read("section a\nchime r:3 G5:1"))
        twice = mix.mix_piece(self.read("section a\nchime r:3 G5:1 | %"))
        np.testing.assert_allclose(once, twice[:, once.shape[1] :], atol=1e-3)

    def test_the_same_score_gives_the_same_bytes(self):
        self.read("section a\nfife G4:4\ndrums kshs")
        first = self.bake()
        voice._noise_table.cache_clear()
        self.assertEqual(self.bake(), first)

    def test_a_piece_that_would_clip_is_refused(self):
        self.read("section a\ndrums s..." + " | ...." * 8)
        with self.assertRaisesRegex(BakeError, "would clip"):
            self.bake()


class BakedSoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        baked = Path(os.environ["BRONTELS_ASSETS"])
        cls.pieces, cls.effects = (
            {path.stem: decode(baked / f"{path.stem}.mp3") for path in SOURCES.glob(f"{kind}/*.score")}
            for kind in ("music", "effects")
        )

    def test_pieces_loop_on_the_beat_without_a_click(self):
        self.assertEqual(len(self.pieces), 7)
        for name, samples in self.pieces.items():
            with self.subTest(name):
                piece = score.read_piece(SOURCES / "music" / f"{name}.score", BAND)
                self.assertEqual(samples.shape[1], round(piece.length * piece.step * voice.RATE))
                self.assertTrue(25 <= samples.shape[1] / voice.RATE <= 60)
                self.assertLess(np.abs(samples[:, 0] - samples[:, -1]).max(), 0.015)

    def test_pieces_are_equally_loud_and_leave_room_for_effects(self):
        self.assertLess(np.ptp([mix.loudness(samples) for samples in self.pieces.values()]), 0.5)
        for name, samples in self.pieces.items():
            with self.subTest(name):
                self.assertTrue(0.25 < np.abs(samples).max() < 0.65)

    def test_effects_start_at_once_end_in_silence_and_do_not_clip(self):
        self.assertEqual(len(self.effects), 16)
        for name, samples in self.effects.items():
            with self.subTest(name):
                level = np.abs(samples).max(axis=0)
                self.assertTrue(0.03 < level.max() < 0.9)
                self.assertLess(np.argmax(level > level.max() / 20) / voice.RATE, 0.02)
                self.assertLess(level[-1], 0.005)

    def test_the_text_tick_is_soft_and_over_before_the_next(self):
        tick = self.effects["cmm_msg"]
        self.assertLess(tick.shape[1] / voice.RATE, 1 / 50)
        self.assertLess(np.abs(tick).max(), 0.1)
