"""Vectors, curves and noise over numpy arrays."""

import numpy as np

_LATTICE = np.random.RandomState(7).rand(32, 32, 32).astype(np.float32)


def vec(values):
    return np.asarray(values, np.float32)


def length(v):
    return np.sqrt(np.einsum("...i,...i->...", v, v))


def unit(v):
    v = vec(v)
    return v / np.maximum(length(v), 1e-9)[..., None]


def ramp(x, start, end):
    """Eases from 0 at `start` to 1 at `end`, which may be the smaller."""
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def wrap(x, period):
    """The signed distance to the nearest multiple of `period`."""
    return (x + period / 2) % period - period / 2


def rotation(x=0, y=0, z=0):
    """The matrix that turns by degrees about z, then x, then y."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians([x, y, z])), np.cos(np.radians([x, y, z]))
    return (
        vec([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
        @ vec([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
        @ vec([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    )


def spline(points, count):
    """`count` samples of a smooth curve through `points`, of any dimension."""
    points = vec(points)
    padded = np.concatenate([2 * points[:1] - points[1:2], points, 2 * points[-1:] - points[-2:-1]])
    along = np.linspace(0, len(points) - 1, count)
    span = np.minimum(along.astype(int), len(points) - 2)
    t = (along - span)[:, None]
    a, b, c, d = (padded[span + i] for i in range(4))
    return vec(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))


def stroke_distance(p, knots):
    """Signed distance to a smooth stroke. Each knot is a position followed by a radius."""
    knots = spline(knots, 3 * len(knots) - 2) if len(knots) > 2 else vec(knots)
    nearest = np.full(len(p), 1e6, np.float32)
    for a, b in zip(knots[:-1], knots[1:]):
        offset, axis = p - a[:-1], (b - a)[:-1]
        t = np.clip(offset @ axis / max(axis @ axis, 1e-9), 0, 1)
        nearest = np.minimum(nearest, length(offset - t[:, None] * axis) - (a[-1] + t * (b - a)[-1]))
    return nearest


def polygon_distance(p, corners):
    """Signed distance to a flat polygon, negative inside."""
    corners = vec(corners)
    nearest, inside = np.full(len(p), 1e6, np.float32), np.zeros(len(p), bool)
    for a, b in zip(corners, np.roll(corners, -1, 0)):
        offset, edge = p - a, b - a
        t = np.clip(offset @ edge / max(edge @ edge, 1e-9), 0, 1)
        nearest = np.minimum(nearest, length(offset - t[:, None] * edge))
        left = edge[0] * offset[:, 1] > edge[1] * offset[:, 0]
        inside ^= ((p[:, 1] >= a[1]) != (p[:, 1] >= b[1])) & (left == (edge[1] > 0))
    return np.where(inside, -nearest, nearest)


def noise(p, size):
    """Smooth noise in 0..1 whose blotches measure `size`, a number or one per axis."""
    q = p / vec(size) + 100.37
    cell = np.floor(q).astype(int)
    t = ramp(q - cell, 0, 1).astype(np.float32)
    total = 0
    for corner in np.ndindex(2, 2, 2):
        index = (cell + corner) & 31
        weight = np.where(corner, t, 1 - t)
        total = total + _LATTICE[index[:, 0], index[:, 1], index[:, 2]] * weight[:, 0] * weight[:, 1] * weight[:, 2]
    return total


def facets(p, size):
    """A random vector that is constant over each of a mosaic of cells: the marks of a gouge."""
    q = p / vec(size) + 100.37
    base = np.floor(q - 0.5).astype(int)
    nearest, chosen = np.full(len(p), 9.0), np.zeros_like(p)
    for corner in np.ndindex(2, 2, 2):
        cell = base + corner
        jitter = np.stack([_LATTICE[tuple(((cell + 11 * k) & 31).T)] for k in range(3)], 1)
        distance = length(q - cell - 0.15 - 0.7 * jitter)
        closer = distance < nearest
        nearest[closer], chosen[closer] = distance[closer], jitter[closer] - 0.5
    return chosen
