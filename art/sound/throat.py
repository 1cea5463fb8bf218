"""The sounds that are not words: breath and the vocal folds, heard through a vowel of the character's own."""

import numpy as np
from scipy import linalg, signal

from dsp import RATE, bandpass, curve, fade, lowpass, mix, samples, unit, wander
from speech import synthesise

VOWEL_RATE = 11025
VOWEL_POLES = 13


class Throat:
    def __init__(self, voice, vowel, rng):
        self.voice, self.rng = voice, rng
        held = synthesise(voice.speaker, f"pau hh {vowel}1 pau", 0.5, phones=True)
        held = signal.resample_poly(held, VOWEL_RATE, round(RATE * voice.formants / 225) * 225)
        middle = np.diff(held[len(held) * 4 // 10:len(held) * 7 // 10])
        middle *= np.hanning(len(middle))
        likeness = signal.correlate(middle, middle)[len(middle) - 1:][:VOWEL_POLES + 1]
        poles = np.concatenate(([1], -linalg.solve_toeplitz(likeness[:-1], likeness[1:])))
        poles *= 0.985 ** np.arange(len(poles))  # an open, breathy throat rings less
        ring = signal.lfilter([1], poles, signal.unit_impulse(256))
        ring = signal.lfilter([1], [1, -0.6], ring)  # gives back the depth that the difference took
        self.ring = signal.resample_poly(np.pad(ring, (12, 0)), RATE, VOWEL_RATE)

    def sound(self, seconds, pitch, voicing, breath, rough=0.02):
        """`pitch` (multiples of the speaking pitch), `voicing` and `breath` are curves over the sound."""
        count = samples(seconds)
        hertz = self.voice.pitch * curve(count, *pitch) * (1 + rough * wander(self.rng, count, 70))
        phase = 2 * np.pi * np.cumsum(hertz) / RATE
        folds = sum(np.cos(k * phase) for k in range(1, int(5000 / hertz.mean())))
        folds = lowpass(folds, 350, 1) * (1 + (self.voice.gravel + 3 * rough) * np.sin(phase / 2))
        air = bandpass(self.rng.standard_normal(count), 500, 5000, 1) * (1 + 0.4 * np.cos(phase))
        voiced, aired = (signal.fftconvolve(source, self.ring)[:count] for source in (folds, air))
        return fade(voiced / voiced.std() * curve(count, *voicing) + aired / aired.std() * curve(count, *breath))


def _bursts(voice, rng, count, lift):
    """A run of "ha"s on one breath: each starts as air, and they sink, slow down and tire."""
    throat = Throat(voice, voice.laugh.vowel, rng)
    placed, at = [], 0
    for index in range(count):
        spent = index / count
        seconds = (1 + 0.25 * spent) * rng.uniform(0.92, 1.08) / voice.laugh.pace * (1.3 if index == 0 else 1)
        pitch = lift * (0.92 if index == 0 else 1.08 - 0.42 * spent) * rng.uniform(0.96, 1.04)
        burst = throat.sound(seconds, pitch * np.array((0.9, 0.98, 1.07, 1.0, 0.86, 0.8)),
                             voicing=(0, 0, 0.1, 1, 0.9, 0.55, 0.12, 0, 0),
                             breath=(0, 0.08, 0.18, 0.13, 0.1, 0.09, 0.07, 0.03, 0))
        placed.append((at, burst * (1 - 0.7 * spent**1.5)))
        at += seconds - 0.01
    return unit(mix(*placed))


def gasp(voice, rng):
    return unit(Throat(voice, "ah", rng).sound(0.32, (1.8, 2.3), (0, 0, 0.15, 0), (0, 0.4, 0.8, 1, 0))) * 0.35


def sigh(voice, rng):
    return unit(Throat(voice, "aa", rng).sound(0.65, (1.6, 1.45, 1.0, 0.8), (0, 0.8, 0.6, 0.2, 0),
                                               (0, 0.7, 0.6, 0.4, 0.2, 0))) * 0.5


def chuckle(voice, rng):
    return _bursts(voice, rng, 3, voice.laugh.lift * 0.75) * 0.7


def laugh(voice, rng):
    peal = _bursts(voice, rng, voice.laugh.bursts, voice.laugh.lift)
    end = len(peal) / RATE
    return mix((0, peal), (end + 0.05, 0.4 * gasp(voice, rng)), (end + 0.4, 0.75 * chuckle(voice, rng)))


def scream(voice, rng):
    top = (260 + 1.6 * voice.pitch) / voice.pitch
    pitch = top * np.array((0.6, 1, 1.06, 1.02, 1.04, 0.97, 0.9, 0.75, 0.5))
    cry = Throat(voice, "aa", rng).sound(1.25, pitch, (0.2, 1, 1, 0.9, 0.9, 0.7, 0.4, 0), (0.3, 0.3, 0.3, 0), 0.04)
    return np.tanh(2 * unit(cry))


CUES = {"[gasp]": gasp, "[sigh]": sigh, "[chuckle]": chuckle}
