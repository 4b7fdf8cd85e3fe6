"""The bars that one player has in one section, read from their notation."""

from dataclasses import dataclass, replace

from .instrument import Instrument, parse_number
from .pitch import parse_pitch


@dataclass(frozen=True)
class Note:
    """One sounding note. `start` and `length` are in steps."""

    instrument: Instrument
    pitch: int
    start: int
    length: int
    slide: int = 0  # semitones from which it slides to its pitch
    share: float = 1  # of the instrument's volume: a chord is as loud as a single note


class Track:
    """Collects bars line by line and checks the length of each. Subclasses read what is inside a bar."""

    def __init__(self, bar_length):
        self.notes = []
        self.length = 0
        self._bar_length = bar_length
        self._last_bar = None

    def add_line(self, text):
        for number, bar in enumerate(text.split("|"), 1):
            if bar.strip() == "%":
                if self._last_bar is None:
                    raise ValueError("% repeats the bar before it, and there is none")
                bar = self._last_bar
            start = self.length
            self._add_bar(bar)
            if self._bar_length and self.length - start != self._bar_length:
                raise ValueError(f"bar {number} of this line has {self.length - start} steps, not {self._bar_length}")
            self._last_bar = bar

    def _add_bar(self, bar):
        raise NotImplementedError


class DrumTrack(Track):
    """One sign a step: a drum's letter, or a dot for silence."""

    def __init__(self, bar_length, drums):
        super().__init__(bar_length)
        self._drums = drums

    def _add_bar(self, bar):
        for sign in "".join(bar.split()):
            if sign != ".":
                if sign not in self._drums:
                    raise ValueError(f"there is no drum called '{sign}'")
                self.notes += [Note(part, part.pitch, self.length, 1) for part in self._drums[sign]]
            self.length += 1


class PitchedTrack(Track):
    """Notes, chords, rests and ties; each lasts as long as the one before unless it says otherwise."""

    def __init__(self, bar_length, instrument, key):
        super().__init__(bar_length)
        self._instrument = instrument
        self._key = key
        self._steps = None
        self._held = []  # the pitches still sounding, which a tie or a slide carries on from

    def _add_bar(self, bar):
        for word in bar.split():
            what, colon, steps = word.partition(":")
            if colon:
                self._steps = parse_number("a length", steps, 1, 1000, whole=True)
            elif self._steps is None:
                raise ValueError(f"a track's first note needs a length, as in {word}:4")

            if what == "r":
                self._held = []
            elif what == "-":
                self._tie()
            else:
                self._play([self._pitch(name) for name in what.removeprefix("~").split("+")], what.startswith("~"))
            self.length += self._steps

    def _pitch(self, name):
        pitch = parse_pitch(name.removesuffix("!"))
        if self._key and pitch not in self._key and not name.endswith("!"):
            raise ValueError(f"{name} is not in {self._key.name}; write {name}! if it is meant")
        return pitch

    def _tie(self):
        if not self._held:
            raise ValueError("a tie needs a held note before it")
        count = len(self._held)
        self.notes[-count:] = [replace(note, length=note.length + self._steps) for note in self.notes[-count:]]

    def _play(self, pitches, sliding):
        if sliding and len(self._held) != len(pitches):
            raise ValueError("a slide needs as many held notes before it as it has itself")
        if self._instrument.figure:
            self._play_figure(pitches)
        else:
            self._strike(pitches, self._held if sliding else pitches, self.length, self._steps)
            self._held = pitches

    def _play_figure(self, chord):
        figure, pace = self._instrument.figure, self._instrument.pace
        for index, offset in enumerate(range(0, self._steps, pace)):
            sign = figure[index % len(figure)]
            if sign == ".":
                continue
            if sign != "*" and int(sign) > len(chord):
                raise ValueError(f"the figure {figure} needs a chord of at least {sign} notes")
            pitches = chord if sign == "*" else [chord[int(sign) - 1]]
            self._strike(pitches, pitches, self.length + offset, min(pace, self._steps - offset))

    def _strike(self, pitches, origins, start, length):
        for pitch, origin in zip(pitches, origins):
            self.notes.append(Note(self._instrument, pitch, start, length, origin - pitch, len(pitches) ** -0.5))
