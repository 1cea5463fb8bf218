"""Signal tools. A sound is a float array at RATE: (samples,) for mono, (samples, 2) for stereo."""

import subprocess
import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def amplitude(decibels):
    return 10 ** (decibels / 20)


def dice(name):
    """A random source that depends on the name alone, so remaking a sound gives the same sound."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def curve(count, *values):
    """`count` points on straight lines through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def wander(rng, count, hertz):
    """A smooth random drift between about -1 and 1."""
    knots = rng.uniform(-1, 1, max(int(count / RATE * hertz), 2))
    return signal.resample(knots, count)


def scaled(sound, envelope):
    return (sound.T * envelope).T


def unit(sound):
    return sound / np.abs(sound).max()


def _filtered(sound, hertz, kind, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, hertz, order=2):
    return _filtered(sound, hertz, "lowpass", order)


def highpass(sound, hertz, order=2):
    return _filtered(sound, hertz, "highpass", order)


def bandpass(sound, low, high, order=2):
    return _filtered(sound, (low, high), "bandpass", order)


def resonate(sound, hertz, q):
    return signal.lfilter(*signal.iirpeak(hertz, q, fs=RATE), sound, axis=0)


def fade(sound, rise=0.002, fall=0.02):
    at = np.arange(len(sound))
    return scaled(sound, np.clip(at / max(samples(rise), 1), 0, 1) * np.clip(at[::-1] / samples(fall), 0, 1))


def trim(sound, floor=-50):
    """Without the near silence at both ends."""
    heard = np.flatnonzero(np.abs(sound).reshape(len(sound), -1).max(axis=1) > np.abs(sound).max() * amplitude(floor))
    return sound[max(heard[0] - samples(0.002), 0):heard[-1] + 1]


def mix(*placed):
    """The sum of (start in seconds, sound) pairs."""
    length = max(samples(start) + len(sound) for start, sound in placed)
    total = np.zeros((length,) + placed[0][1].shape[1:])
    for start, sound in placed:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def pan(mono, position):
    """Stereo, from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(mono, (np.cos(angle), np.sin(angle)))


def loop(sound, seconds):
    """Lays whatever rings on past the end over the start, so that the sound repeats without a seam."""
    length = samples(seconds)
    return mix((0, np.zeros((length,) + sound.shape[1:])),
               *((0, sound[start:start + length]) for start in range(0, len(sound), length)))


def room(sound, wet, seconds=0.5, seed="room"):
    """The sound in a wooden room whose echo dies in `seconds`; high notes die sooner."""
    if sound.ndim == 2:
        return np.column_stack([room(sound[:, side], wet, seconds, f"{seed}{side}") for side in (0, 1)])
    t = timeline(seconds)
    noise = dice(seed).standard_normal(len(t))
    echo = bandpass(noise, 120, 1800) * amplitude(-60 * t / seconds)
    echo += 0.4 * bandpass(noise, 1800, 7000) * amplitude(-110 * t / seconds)
    echo *= np.clip((t - 0.008) / 0.012, 0, 1)
    return mix((0, sound), (0, signal.fftconvolve(sound, wet * echo / np.linalg.norm(echo))))


def loudness(sound):
    """Close to LUFS: the ear-weighted power of the 0.2 s stretches within 10 dB of the loudest."""
    weighted = highpass(sound, 60) + 0.58 * highpass(sound, 1500, 1)
    power = np.pad((weighted**2).reshape(len(sound), -1).sum(axis=1), samples(0.2))
    stretches = ndimage.uniform_filter1d(power, samples(0.2))
    return 10 * np.log10(stretches[stretches > stretches.max() / 10].mean()) - 0.7


def limit(sound, ceiling):
    """Turns the sound down smoothly around the peaks that pass `ceiling` dB."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    gain = amplitude(ceiling) / np.maximum(peaks, amplitude(ceiling))
    width = samples(0.004) | 1
    return scaled(sound, ndimage.uniform_filter1d(ndimage.minimum_filter1d(gain, width), width))


def at_loudness(sound, target):
    return sound * amplitude(target - loudness(sound))


def master(sound, target, ceiling=-3):
    for _ in range(2):  # limiting takes some loudness away
        sound = limit(at_loudness(sound, target), ceiling)
    return sound


def write_ogg(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(sound.ndim), "-"]
    subprocess.run(["sox", "-R", *raw, "-C", str(quality), "--comment", "", str(path)],
                   input=sound.astype("<f4").tobytes(), check=True)
