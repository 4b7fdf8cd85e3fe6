"""Instruments, and the `instrument` and `drum` lines that define them."""

import re
from dataclasses import dataclass, replace

from .pitch import parse_pitch

WAVES = ("pulse", "triangle", "noise")

# The lowest and highest value of each numeric setting.
RANGES = {
    "duty": (0.05, 0.95),
    "tone": (100, 20000),
    "attack": (1, 5000),
    "decay": (1, 5000),
    "sustain": (0, 1),
    "release": (1, 5000),
    "gate": (0.1, 2),
    "vibrato": (0, 2),
    "bend": (-48, 48),
    "bendtime": (1, 5000),
    "volume": (0.01, 4),
    "pan": (-1, 1),
    "echo": (0, 1),
}


@dataclass(frozen=True)
class Instrument:
    """How a track sounds. Times are in milliseconds, intervals in semitones."""

    wave: str = "pulse"
    duty: float = 0.5
    tone: float = 9000  # Hz; overtones above it fade
    attack: float = 2
    decay: float = 100
    sustain: float = 1
    release: float = 20
    gate: float = 1  # the share of its length for which a note is held
    vibrato: float = 0
    bend: float = 0  # every note starts this far off and settles in `bendtime`
    bendtime: float = 20
    volume: float = 1
    pan: float = 0
    echo: float = 0
    pitch: int = 60  # what it plays as part of a drum
    figure: str = ""  # how it breaks a chord: a digit is that note, * is all of them, . is a rest
    pace: int = 1  # steps to each sign of the figure


class Band:
    """The instruments and drums that a score can call on, by name."""

    def __init__(self):
        self.instruments = {}
        self.drums = {}

    def instrument(self, name):
        if name not in self.instruments:
            raise ValueError(f"there is no instrument called '{name}'")
        return self.instruments[name]

    def add_instrument(self, text):
        name, *settings = text.split()
        instrument = Instrument()
        for setting in settings:
            key, _, value = setting.partition("=")
            if key == "like":
                instrument = self.instrument(value)
            else:
                instrument = replace(instrument, **{key: _parse_setting(key, value)})
        self.instruments[name] = instrument

    def add_drum(self, text):
        letter, *names = text.split()
        if not re.fullmatch("[a-zA-Z]", letter) or not names:
            raise ValueError("a drum is one letter followed by the instruments it strikes")
        self.drums[letter] = [self.instrument(name) for name in names]


def parse_number(name, text, lowest, highest, whole=False):
    if not re.fullmatch(r"-?\d+" if whole else r"-?\d+(\.\d+)?", text) or not lowest <= float(text) <= highest:
        raise ValueError(f"{name} must be a {'whole ' * whole}number from {lowest} to {highest}, not '{text}'")
    return int(text) if whole else float(text)


def _parse_setting(key, value):
    if key in RANGES:
        return parse_number(key, value, *RANGES[key])
    if key == "pace":
        return parse_number(key, value, 1, 64, whole=True)
    if key == "pitch":
        return parse_pitch(value)
    if key == "wave":
        if value not in WAVES:
            raise ValueError(f"wave must be one of {', '.join(WAVES)}, not '{value}'")
        return value
    if key == "figure":
        if not re.fullmatch(r"[1-9*.]+", value):
            raise ValueError(f"a figure is made of digits, * and ., not '{value}'")
        return value
    raise ValueError(f"an instrument has no setting called '{key}'")
