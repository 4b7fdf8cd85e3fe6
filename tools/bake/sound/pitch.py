"""Note names and keys. A pitch is a MIDI number: C4 is 60 and A4, at 440 Hz, is 69."""

import re
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SIGNS = {"": 0, "#": 1, "b": -1}
SCALES = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10)}


@dataclass(frozen=True)
class Key:
    """The notes a score may use without marking them as accidentals."""

    name: str
    classes: frozenset

    def __contains__(self, pitch):
        return pitch % 12 in self.classes


def parse_key(text):
    match = re.fullmatch(r"([A-G])([#b]?) (major|minor)", text)
    if not match:
        raise ValueError(f"'{text}' is not a key; write one like 'G major' or 'F# minor'")
    tonic = LETTERS[match[1]] + SIGNS[match[2]]
    return Key(text, frozenset((tonic + degree) % 12 for degree in SCALES[match[3]]))


def parse_pitch(text):
    match = re.fullmatch(r"([A-G])([#b]?)([1-9])", text)
    if not match:
        raise ValueError(f"'{text}' is not a note; write one like C4, F#5 or Bb2")
    return LETTERS[match[1]] + SIGNS[match[2]] + 12 * (int(match[3]) + 1)


def frequency(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)
