"""Things to make noise with: struck wood, metal and glass, rubbed paper, water and air."""

import numpy as np

from dsp import RATE, bandpass, curve, fade, lowpass, mix, resonate, samples, timeline, unit, wander

# The partials of each material: ratio to the lowest, strength, and share of the ringing time.
WOOD = ((1, 1, 1), (1.58, 0.7, 0.7), (2.43, 0.6, 0.5), (3.71, 0.4, 0.35), (5.3, 0.3, 0.25), (8.1, 0.15, 0.15))
STEEL = ((1, 0.7, 1), (1.47, 1, 0.8), (2.09, 0.8, 0.9), (2.93, 0.7, 0.6), (3.8, 0.5, 0.5), (5.1, 0.3, 0.3))
GLASS = ((1, 1, 1), (2.32, 0.6, 0.6), (4.25, 0.3, 0.35), (6.63, 0.1, 0.2))
BELL = ((0.5, 0.4, 1), (1, 1, 0.8), (1.004, 0.5, 0.8), (1.19, 0.6, 0.6), (1.5, 0.3, 0.5), (2, 0.8, 0.45),
        (2.52, 0.3, 0.3), (3.01, 0.35, 0.2), (4.1, 0.2, 0.12))


def decay(seconds):
    """Falls by 60 dB."""
    return np.exp(-6.9 * timeline(seconds) / seconds)


def glide(hertz):
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def burst(rng, seconds, low, high):
    return unit(bandpass(rng.standard_normal(samples(seconds)), low, high) * decay(seconds))


def strike(rng, material, hertz, seconds, contact=0.5):
    """A knock on something that rings at `hertz`; `contact` is the share of the click of the touch itself."""
    t = timeline(seconds)
    ring = sum(strength * rng.uniform(0.7, 1) * np.sin(2 * np.pi * hertz * ratio * t)
               * np.exp(-6.9 * t / (seconds * share))
               for ratio, strength, share in material if hertz * ratio < 16000)
    return unit(mix((0, unit(ring)), (0, contact * burst(rng, 0.02, hertz, min(hertz * 12, 14000)))))


def thump(hertz, seconds):
    """The weight of a blow: a low note that sags, driven hard enough for small speakers to hint at it."""
    return np.tanh(2 * glide(hertz * (1 + 1.2 * np.exp(-timeline(seconds) / 0.018))) * decay(seconds))


def table_knock(rng, weight=1.0):
    return mix((0, strike(rng, WOOD, rng.uniform(165, 190), 0.2)), (0, 0.7 * weight * thump(78, 0.22)))


def latch(rng, hertz, seconds=0.06):
    """One steel part meeting another."""
    return mix((0, strike(rng, STEEL, hertz, seconds, 1.2)), (0, 0.45 * strike(rng, WOOD, hertz / 4.5, 0.06)))


def rub(rng, seconds, low, high, shape=(0, 1, 0.5, 0)):
    """Paper, cloth or leather sliding."""
    count = samples(seconds)
    grain = 1 + 0.5 * wander(rng, count, 250)
    return unit(bandpass(rng.standard_normal(count), low, high) * grain * curve(count, *shape)**2)


def scatter(rng, count, seconds, make, dying=3.0):
    """Many small sounds that thin out and grow fainter."""
    moments = rng.uniform(0, 1, count)**1.6
    return mix(*((moment * seconds, make() * rng.uniform(0.3, 1) * np.exp(-dying * moment)) for moment in moments))


def bubble(hertz, seconds, rise=0.8):
    return fade(glide(hertz * curve(samples(seconds), 1, 1 + rise)) * decay(seconds)**0.6, 0.004)


def creak(rng, seconds, slips, hertz):
    """Wood or rope that sticks and slips; `slips` is a curve of how many times a second."""
    count = samples(seconds)
    turns = np.cumsum(curve(count, *slips) * (1 + 0.18 * wander(rng, count, 22))) / RATE
    jerks = np.diff(np.floor(turns), prepend=0) * rng.uniform(0.5, 1, count)
    body = sum(strength * resonate(jerks, hertz * ratio, 22) for ratio, strength, _ in WOOD)
    return unit(lowpass(body, 3500) * curve(count, 0, 0.8, 1, 0.6, 0.9, 0))
