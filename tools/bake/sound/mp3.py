"""Encodes samples as mp3 with lame."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from ..errors import BakeError
from .voice import RATE

KILOBITS = 160


def encode(samples):
    """Returns the file's bytes for stereo samples between -1 and 1."""
    # The info tag, which lets a player loop without a gap, is written last: lame needs a file, not a pipe.
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(source), "wb") as file:
            file.setnchannels(2)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(samples.T * 32767).astype(np.int16).tobytes())
        try:
            subprocess.run(["lame", "--quiet", "--noreplaygain", "-b", str(KILOBITS), source, target], check=True)
        except (OSError, subprocess.CalledProcessError) as error:
            raise BakeError(f"lame could not encode the sound: {error}") from None
        return target.read_bytes()
