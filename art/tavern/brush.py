"""Noise, masks and colour mixing for painting whole charts at once. Colours are linear."""

from dataclasses import dataclass

import numpy as np

_LATTICE = np.random.default_rng(7).random((256, 256)).astype(np.float32)


@dataclass
class Surface:
    """What a paint returns for a chart's texels."""
    albedo: np.ndarray
    height: np.ndarray = None  # relief in metres
    gloss: object = 0.0
    glow: object = 0.0


def rgb(code):
    srgb = np.array(list(bytes.fromhex(code)), np.float32) / 255
    return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def pick(index, seed=0):
    """A fixed random number in 0..1 for each whole number."""
    return _LATTICE[np.floor(index).astype(int) & 255, seed & 255]


def noise(x, y, seed=0, octaves=1):
    """Smooth noise in 0..1 with features one unit wide."""
    x0, y0 = np.floor(x), np.floor(y)
    fx, fy = ramp(x - x0, 0, 1), ramp(y - y0, 0, 1)
    i, j = (x0.astype(np.int32) + seed * 37) & 255, (y0.astype(np.int32) + seed * 101) & 255
    i1, j1 = (i + 1) & 255, (j + 1) & 255
    value = ((_LATTICE[i, j] * (1 - fx) + _LATTICE[i1, j] * fx) * (1 - fy)
             + (_LATTICE[i, j1] * (1 - fx) + _LATTICE[i1, j1] * fx) * fy)
    return value if octaves == 1 else 0.58 * value + 0.42 * noise(x * 2.3, y * 2.3, seed + 1, octaves - 1)


def ramp(value, start, end):
    """Rises smoothly from 0 at start to 1 at end, which may lie either side."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def within(distance, reach, soft):
    """1 where |distance| < reach, with an edge `soft` wide."""
    return np.clip((reach - np.abs(distance)) / soft + 0.5, 0, 1)


def repeat(value, period):
    """The distance to the nearest multiple of period."""
    return np.abs((value / period + 0.5) % 1 - 0.5) * period


def to_segment(x, y, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    along = np.clip(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy), 0, 1)
    return np.hypot(x - start[0] - along * dx, y - start[1] - along * dy)


def inside(x, y, corners, soft):
    """The mask of a convex, anticlockwise polygon."""
    mask = 1
    for (ax, ay), (bx, by) in zip(corners, [*corners[1:], corners[0]]):
        depth = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / np.hypot(bx - ax, by - ay)
        mask = np.minimum(mask, np.clip(depth / soft + 0.5, 0, 1))
    return mask


def mix(under, over, mask):
    mask = np.asarray(mask, np.float32)[..., None]
    return under * (1 - mask) + over * mask


def shade(colour, factor):
    return colour * np.asarray(factor, np.float32)[..., None]
