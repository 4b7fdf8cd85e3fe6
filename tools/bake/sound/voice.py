"""Synthesises single notes. Waves are built from their overtones, so nothing aliases."""

from functools import lru_cache

import numpy as np

from .pitch import frequency

RATE = 44100  # the only rate at which the mixer loops an mp3 without a gap
CEILING = 15000  # Hz; the encoder keeps nothing much higher
CYCLE_SAMPLES = 4096
NOISE_CYCLES = 4096
NOISE_CYCLE_SAMPLES = 32
NOISE_OCTAVES = 0.9  # how far noise spreads to each side of its pitch
SLIDE_SECONDS = 0.12
VIBRATO_HZ = 5.6
VIBRATO_ONSET = (0.14, 0.4)  # seconds: short notes stay straight, long ones bloom


def render_note(instrument, pitch, seconds, slide):
    """Returns the note's samples, its release included."""
    held = seconds * instrument.gate
    time = np.arange(round((held + instrument.release / 1000) * RATE)) / RATE
    pitches = _pitch_curve(instrument, time, slide, min(held, SLIDE_SECONDS)) + pitch
    hertz = frequency(pitches)
    cycles = (np.cumsum(hertz) - hertz[0]) / RATE
    headroom = CEILING / frequency(np.ceil(pitches.max()))
    if instrument.wave == "noise":
        wave = _read(_noise_table(headroom), cycles * NOISE_CYCLE_SAMPLES)
    else:
        table = _cycle_table(instrument.wave, instrument.duty, instrument.tone / frequency(pitch), headroom)
        wave = _read(table, cycles * CYCLE_SAMPLES)
    return wave * _envelope(instrument, time, held) * instrument.volume


def _pitch_curve(instrument, time, slide, slide_seconds):
    vibrato = np.interp(time, VIBRATO_ONSET, (0, instrument.vibrato)) * np.sin(2 * np.pi * VIBRATO_HZ * time)
    bend = instrument.bend * np.exp(-time * 1000 / instrument.bendtime)
    return vibrato + bend + np.interp(time, (0, slide_seconds), (slide, 0))


def _envelope(instrument, time, held):
    attack, decay, release = instrument.attack / 1000, instrument.decay / 1000, instrument.release / 1000
    body = instrument.sustain + (1 - instrument.sustain) * np.exp(-np.maximum(time - attack, 0) / decay)
    return np.minimum(time / attack, 1) * body * np.interp(time, (held, held + release), (1, 0)) ** 2


def _read(table, positions):
    whole = positions.astype(np.int64)
    here, following = table[whole % len(table)], table[(whole + 1) % len(table)]
    return here + (following - here) * (positions - whole)


@lru_cache(maxsize=None)
def _cycle_table(wave, duty, tone, headroom):
    """One cycle of the wave. `tone` and `headroom` are multiples of the note's frequency."""
    overtone = np.arange(1, max(2, int(headroom) + 1))
    if wave == "pulse":
        strengths = np.sin(np.pi * duty * overtone) / overtone
    else:
        strengths = -1j * np.sin(np.pi / 2 * overtone) / overtone**2
    return _waveform(np.append(0, strengths / (1 + 1j * overtone / tone)), CYCLE_SAMPLES)


@lru_cache(maxsize=None)
def _noise_table(headroom):
    """A long stretch of noise centred on a pitch, so that it bends and slides like any other wave."""
    samples = NOISE_CYCLES * NOISE_CYCLE_SAMPLES
    ratio = np.arange(1, samples // 2) / NOISE_CYCLES
    strengths = np.exp(-0.5 * (np.log2(ratio) / NOISE_OCTAVES) ** 2) / np.sqrt(ratio) * (ratio < headroom)
    # RandomState promises the same numbers from every version of NumPy.
    phases = np.random.RandomState(1).uniform(0, 2 * np.pi, len(ratio))
    return np.tanh(_waveform(np.append(0, strengths * np.exp(1j * phases)), samples) * 0.7)


def _waveform(spectrum, samples):
    """Every wave has the same power, so that an instrument's volume alone sets its level."""
    wave = np.fft.irfft(spectrum, samples)
    return wave / wave.std()
