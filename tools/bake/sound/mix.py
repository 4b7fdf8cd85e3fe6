"""Mixes a score's notes to stereo and sets the level."""

from functools import lru_cache

import numpy as np

from .voice import RATE, render_note

PIECE_LOUDNESS = -18  # dB on the scale of `loudness`; leaves room for effects on top
ECHOES = ((1.0, 0.3), (0.15, 0.45), (0.2, 0.06))  # left and right strength of each repeat
SILENCE = 0.002  # of an effect's peak
EFFECT_FADE = 64  # samples


def mix_piece(score):
    """Returns exactly one turn of the loop. What rings on past the end is laid over the beginning."""
    samples = _mix(score)
    length = round(score.length * score.step * RATE)
    loop = np.zeros((2, length))
    for start in range(0, samples.shape[1], length):
        _add(loop, samples[:, start : start + length], 0)
    return loop * _gain(PIECE_LOUDNESS - loudness(loop))


def mix_effect(score):
    """Returns the effect up to where it has died away."""
    samples = _mix(score)
    level = np.abs(samples).max(axis=0)
    samples = samples[:, : np.flatnonzero(level > level.max() * SILENCE)[-1] + 1]
    fade = np.minimum(np.arange(samples.shape[1])[::-1] / EFFECT_FADE, 1)
    return samples * fade * _gain(score.peak) / level.max()


def loudness(samples):
    """The power of both channels in dB, weighted as the ear does: less for deep bass, more for treble."""
    padded = 1 << (samples.shape[1] - 1).bit_length()  # an awkward length makes the transform ten times slower
    squared = np.fft.rfftfreq(padded, 1 / RATE) ** 2
    weight = (squared / (squared + 38**2)) ** 2 * (1 + 1.5 * squared**2 / (squared**2 + 1700**4))
    power = 2 * np.sum(np.abs(np.fft.rfft(samples, padded)) ** 2 * weight) / padded / samples.shape[1]
    return 10 * np.log10(power)


def _mix(score):
    render = lru_cache(maxsize=None)(render_note)
    placed = []
    for note in score.notes:
        wave = render(note.instrument, note.pitch, note.length * score.step, note.slide)
        placed.append((note, round(note.start * score.step * RATE), wave))
    end = max(start + len(wave) for _, start, wave in placed)
    delay = round(score.echo_delay * RATE)
    stereo = np.zeros((2, end + delay * len(ECHOES)))
    send = np.zeros(end)
    for note, start, wave in placed:
        angle = (note.instrument.pan + 1) * np.pi / 4
        _add(stereo, np.outer((np.cos(angle) * note.share, np.sin(angle) * note.share), wave), start)
        _add(send, wave * (note.share * note.instrument.echo), start)
    for repeat, strengths in enumerate(ECHOES, 1):
        send = np.convolve(send, (0.1, 0.2, 0.2, 0.2, 0.1), "same")  # each repeat is duller than the last
        _add(stereo, np.outer(strengths, send), delay * repeat)
    return stereo


def _add(target, samples, start):
    target[..., start : start + samples.shape[-1]] += samples


def _gain(decibels):
    return 10 ** (decibels / 20)
