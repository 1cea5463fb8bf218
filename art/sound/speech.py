"""Turns text into a character's speech: flite says it, and it is then rebuilt period by period with the
character's pitch, tune, pace and size of head."""

import subprocess
import tempfile
from dataclasses import dataclass

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from dsp import RATE, curve, fade, lowpass, samples, trim

PITCH_RANGES = {"awb": (80, 200), "rms": (65, 160), "slt": (125, 260)}
UNVOICED_PERIOD = samples(0.005)


@dataclass(frozen=True)
class Mood:
    tune: tuple = (0, 0)  # semitones over the phrase
    tempo: float = 1
    quaver: float = 0


def synthesise(speaker, text, tempo=1, phones=False):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", speaker, "--setf", f"duration_stretch={1 / tempo}",
                        "-p" if phones else "-t", text, "-o", file.name], check=True)
        rate, sound = wavfile.read(file.name)
    return trim(signal.resample_poly(sound / 32768, RATE, rate), -43)


def track_periods(sound, speaker):
    """For each sample: the length of the voice's period there, and whether the voice sounds at all."""
    low, high = PITCH_RANGES[speaker]
    shortest, longest = RATE // high, RATE // low
    size = 3 * longest
    hum = np.pad(lowpass(sound, 900, 4), size // 2)
    frames = np.lib.stride_tricks.sliding_window_view(hum, size)[::UNVOICED_PERIOD] * np.hanning(size)
    likeness = np.fft.irfft(np.abs(np.fft.rfft(frames, 2 * size))**2)
    energy = likeness[:, 0]
    periods = shortest + likeness[:, shortest:longest].argmax(axis=1)
    voiced = (likeness[np.arange(len(frames)), periods] > 0.25 * energy) & (energy > energy.max() / 1000)
    voiced = ndimage.median_filter(voiced, 5)
    at, everywhere = np.arange(len(frames)) * UNVOICED_PERIOD, np.arange(len(sound))
    smooth = ndimage.uniform_filter1d(ndimage.median_filter(periods[voiced], 7).astype(float), 3)
    return np.interp(everywhere, at[voiced], smooth), np.interp(everywhere, at, voiced) > 0.5


def find_pulses(sound, periods, voiced):
    """Where each period of the voice has its burst of energy."""
    energy = ndimage.gaussian_filter1d(np.diff(sound, prepend=0)**2, samples(0.0006))
    pulses, at = [], 0
    while at < len(sound):
        if not voiced[at]:
            at += UNVOICED_PERIOD
            continue
        period = int(periods[at])
        following = pulses and at - pulses[-1] < period
        pulses.append(at + energy[at:at + (period // 3 if following else period)].argmax())
        at = pulses[-1] + period * 5 // 6
    return np.array(pulses)


def rebuild(sound, voice, mood, longest):
    """Lays the periods out afresh. Shortening each raises the formants; their spacing sets the pitch."""
    periods, voiced = track_periods(sound, voice.speaker)
    pulses = find_pulses(sound, periods, voiced)
    speed = max(1, len(sound) / samples(longest))
    length = int(len(sound) / speed)
    quaver = (voice.quaver + mood.quaver) * np.sin(2 * np.pi * 6.2 * np.arange(length) / RATE)
    tune = 2 ** ((curve(length, *mood.tune) + quaver) / 12)
    own_tune = np.clip((np.median(periods[voiced]) / periods)**voice.melody, 0.72, 1.5)

    margin = samples(0.03)
    shifted = np.pad(signal.resample(sound, int(len(sound) / voice.formants)), margin)
    out = np.zeros(length + 2 * margin)
    at, count = 0.0, 0
    while at < length:
        source = int(at * speed)
        step = reach = UNVOICED_PERIOD
        gain = 1
        if voiced[source]:
            step = RATE / (voice.pitch * own_tune[source] * tune[int(at)])
            source = pulses[np.abs(pulses - source).argmin()]
            reach = int(min(periods[source] / voice.formants, 1.3 * step))
            gain = np.sqrt(step / periods[source]) * (1 - voice.gravel * (count % 2))  # uneven pulses growl
        centre, to = margin + int(source / voice.formants), margin + round(at)
        out[to - reach:to + reach] += gain * np.hanning(2 * reach) * shifted[centre - reach:centre + reach]
        at, count = at + step, count + 1
    return out[margin:-margin]


def say(voice, text, mood, longest=10):
    """One phrase, hurried if it would last more than `longest` seconds."""
    tempo = voice.tempo * mood.tempo
    sound = synthesise(voice.speaker, text, tempo)
    if len(sound) > samples(longest):  # the synthesiser hurries more naturally than rebuilding does
        sound = synthesise(voice.speaker, text, tempo * min(len(sound) / samples(longest), 1.5))
    return fade(rebuild(sound, voice, mood, longest), 0.003, 0.015)
