"""Reads a score: its headings, then its sections, which are laid end to end as one list of notes."""

import re
from contextlib import contextmanager
from dataclasses import dataclass, replace

from ..errors import BakeError
from ..files import read_lines
from .instrument import Band, parse_number
from .pitch import parse_key
from .track import DrumTrack, PitchedTrack

# Heading: lowest value, highest value, whether it must be whole.
NUMBER_HEADINGS = {
    "tempo": (20, 400, False),  # beats a minute
    "beat": (1, 16, True),  # steps a beat
    "bar": (1, 64, True),  # steps a bar
    "step": (1, 2000, False),  # milliseconds; an effect gives this in place of tempo and beat
    "peak": (-60, -1, False),  # dB below full scale of an effect's loudest sample
}
PIECE_HEADINGS = ("key", "tempo", "beat", "bar")
EFFECT_HEADINGS = ("step", "peak")


@dataclass(frozen=True)
class Score:
    """Everything the synthesiser needs of a piece or an effect."""

    notes: list
    length: int  # steps
    step: float  # seconds
    echo_delay: float  # seconds
    peak: float = None  # effects only


@dataclass(frozen=True)
class _Section:
    line: int
    tracks: dict
    borrowed: dict  # the tracks of the section it is like


def read_piece(path, band_path):
    headings, notes, length = _Reader(path, band_path).read(PIECE_HEADINGS)
    step = 60 / headings["tempo"] / headings["beat"]
    # The echo falls on a step, about three quarters of a beat late.
    return Score(notes, length, step, echo_delay=step * max(1, headings["beat"] * 3 // 4))


def read_effect(path, band_path):
    headings, notes, length = _Reader(path, band_path).read(EFFECT_HEADINGS)
    return Score(notes, length, headings["step"] / 1000, echo_delay=0.09, peak=headings["peak"])


@contextmanager
def _blame(path, line):
    try:
        yield
    except ValueError as error:
        raise BakeError(str(error), path, line) from None


def _lines(path):
    """Yields each line's number, first word and remainder. A # begins a comment unless it sharpens a note."""
    for number, line in read_lines(path):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words:
            yield number, words[0], " ".join(words[1:])


class _Reader:
    """The state of reading one score."""

    def __init__(self, path, band_path):
        self._path = path
        self._band_path = band_path
        self._band = Band()
        self._headings = {}
        self._sections = {}
        self._section = None
        self._play = None  # the line's number and the sections it names

    def read(self, required):
        for path in (self._band_path, self._path):
            for number, word, text in _lines(path):
                with _blame(path, number):
                    self._read_line(number, word, text)
        with _blame(self._path, 1):
            for heading in required:
                if heading not in self._headings:
                    raise ValueError(f"the score needs a '{heading}' line")
            notes, length = self._arrange()
            if not notes:
                raise ValueError("the score has no notes")
        return self._headings, notes, length

    def _read_line(self, number, word, text):
        if not text:
            raise ValueError(f"nothing follows '{word}'")
        if word == "section":
            self._begin_section(number, text)
        elif self._section:
            self._track(word).add_line(text)
        elif word == "instrument":
            self._band.add_instrument(text)
        elif word == "drum":
            self._band.add_drum(text)
        elif word == "play":
            self._play = (number, text.split())
        elif word == "key":
            self._headings[word] = parse_key(text)
        elif word in NUMBER_HEADINGS:
            self._headings[word] = parse_number(word, text, *NUMBER_HEADINGS[word])
        else:
            raise ValueError(f"'{word}' is not a heading, and no section has begun")

    def _begin_section(self, number, text):
        name, like, model = text.partition(" like ")
        if name in self._sections:
            raise ValueError(f"there is already a section called '{name}'")
        self._section = self._sections[name] = _Section(number, {}, self._tracks_of(model) if like else {})

    def _track(self, name):
        tracks, bar = self._section.tracks, self._headings.get("bar")
        if name not in tracks:
            if name == "drums":
                tracks[name] = DrumTrack(bar, self._band.drums)
            else:
                tracks[name] = PitchedTrack(bar, self._band.instrument(name), self._headings.get("key"))
        return tracks[name]

    def _tracks_of(self, name):
        if name not in self._sections:
            raise ValueError(f"there is no section called '{name}'")
        return self._sections[name].borrowed | self._sections[name].tracks

    def _arrange(self):
        play_line, order = self._play or (1, self._sections)
        notes, start = [], 0
        for name in order:
            with _blame(self._path, play_line):
                tracks = self._tracks_of(name)
            with _blame(self._path, self._sections[name].line):
                length = self._length_of(tracks)
            notes += [replace(note, start=start + note.start) for track in tracks.values() for note in track.notes]
            start += length
        return notes, start

    def _length_of(self, tracks):
        length = max((track.length for track in tracks.values()), default=0)
        bar = self._headings.get("bar")
        for name, track in tracks.items():
            if bar and track.length != length:
                raise ValueError(f"{name} has {track.length // bar} of this section's {length // bar} bars")
        return length
