"""The tavern at night: a bed that loops, and single events that are dropped on it now and then."""

import numpy as np

from dsp import (at_loudness, bandpass, curve, dice, fade, lowpass, loop, master, mix, pan, resonate, room,
                 samples, scaled, trim, wander)
from foley import BELL, GLASS, WOOD, bubble, burst, creak, glide, scatter, strike

SECONDS = 36
OVERLAP = 3
BED_LOUDNESS = -37
EVENT_LOUDNESS = -31


def steady(rng):
    """Stereo noise whose ends, laid over each other, keep its power even."""
    noise = rng.standard_normal((samples(SECONDS + OVERLAP), 2))
    return scaled(noise, np.sqrt(fade(np.ones(len(noise)), OVERLAP, OVERLAP)))


def harbour(rng):
    def wave():
        seconds = rng.uniform(3.5, 5.5)
        wash = bandpass(rng.standard_normal(samples(seconds)), 120, rng.uniform(600, 1100))
        drips = scatter(rng, 22, 1.8, lambda: bubble(rng.uniform(280, 900), rng.uniform(0.04, 0.1)), 1.5)
        return mix((0, wash * curve(len(wash), 0, 0.5, 1, 0.6, 0.35, 0.15, 0)**1.5), (seconds / 3, 0.25 * drips))

    return mix(*((start + rng.uniform(0, 1.2), rng.uniform(0.5, 1) * pan(wave(), rng.uniform(-0.8, 0.2)))
                 for start in range(0, SECONDS, 3)))


def wind(rng):
    noise = steady(rng)
    return sum(scaled(resonate(noise, hertz, q), (1 + 0.7 * wander(rng, len(noise), 0.3))**2)
               for hertz, q in ((180, 2), (410, 14), (620, 25)))


def stove(rng):
    crackles = [(rng.uniform(0, SECONDS), rng.uniform(0.1, 1)**3 * burst(rng, rng.uniform(0.004, 0.02), 900, 6500))
                for _ in range(SECONDS * 9)]
    return pan(mix(*crackles), 0.55)


def timbers(rng):
    return mix(*((start + rng.uniform(0, 4), pan(creak(rng, rng.uniform(0.7, 1.4), rng.uniform(14, 60, 3),
                                                       rng.uniform(170, 300)), rng.uniform(-0.9, 0.9)))
                 for start in range(0, SECONDS, 9)))


def bed(rng):
    layers = ((harbour(rng), 0), (lowpass(wind(rng), 1200), -5), (bandpass(steady(rng), 45, 160), -9), (stove(rng), -6),
              (timbers(rng), -5))
    return loop(room(mix(*((0, at_loudness(layer, level)) for layer, level in layers)), 0.4, 0.8), SECONDS)


def beam(rng):
    return mix((0, creak(rng, 1.3, (16, 45, 95, 30), 210)), (1.45, 0.6 * creak(rng, 0.7, (70, 35, 14), 240)))


def buoy(rng):
    return lowpass(mix(*((at, level * strike(rng, BELL, 440, 3.5, 0.05)) for at, level in ((0, 1), (1.3, 0.5)))), 1600)


def gull(rng):
    def cry(seconds, hertz):
        count = samples(seconds)
        pitch = hertz * curve(count, 0.7, 1.1, 1.02, 0.92, 0.8, 0.68) * (1 + 0.02 * wander(rng, count, 120))
        call = sum(level * glide(pitch * k) for k, level in enumerate((0.5, 1, 0.6, 0.25), 1))
        return call * curve(count, 0, 1, 0.8, 0.5, 0)

    cries = ((0, 0.55, 1), (0.75, 0.24, 0.7), (1.08, 0.22, 0.6), (1.4, 0.22, 0.4))
    return lowpass(mix(*((at, level * cry(seconds, 1050 - 60 * at)) for at, seconds, level in cries)), 2400)


def foghorn(rng):
    count = samples(2.6)
    pitch = 73.4 * curve(count, 0.95, *[1] * 8, 0.9) * (1 + 0.002 * wander(rng, count, 9))
    return fade(lowpass(sum(glide(pitch * k) / k**0.6 for k in range(1, 14)), 480), 0.3, 0.6)


def settling_log(rng):
    sparks = scatter(rng, 50, 1.8, lambda: burst(rng, rng.uniform(0.004, 0.02), 1000, 7000))
    return mix((0, strike(rng, WOOD, 150, 0.18)), (0.14, 0.6 * strike(rng, WOOD, 210, 0.14)), (0.1, 0.7 * sparks),
               (0.2, 0.04 * strike(rng, GLASS, 620, 0.6)))


def record():
    yield "room", master(bed(dice("room")), BED_LOUDNESS)
    for number, make in enumerate((beam, buoy, gull, foghorn, settling_log), 1):
        sound = room(make(dice(make.__name__)), 0.6, 1.4)
        yield f"event_{number}", master(fade(trim(sound), 0.002, 0.2), EVENT_LOUDNESS)
