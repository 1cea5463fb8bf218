"""Brushes. A paint function describes a piece's surface in the piece's own space, never in the atlas."""

import numpy as np

from .maths import length, noise, polygon_distance, ramp, stroke_distance, vec, wrap

GOLD = "#e2ab3e"
WOOD, CLOTH, METAL, GLASS, HAIR = range(5)  # finishes


def colour(code):
    return vec([int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)]) if isinstance(code, str) else vec(code)


class Canvas:
    """The texels of one piece.

    p, n     positions and normals; x, y, z are p's columns and `side` is |x|
    u, v     on a turned piece, how far round (the front is 0.5) and how far along
    Shapes are signed distances, negative inside, so they combine with minimum and maximum.
    """

    def __init__(self, p, n, grid):
        self.p, self.n = p, n
        self.x, self.y, self.z = p.T
        self.side = np.abs(self.x)
        self.u, self.v = grid.T
        self.colour = np.zeros_like(p)
        self.height = np.zeros(len(p), np.float32)
        self.finish = np.full(len(p), WOOD)

    def fill(self, code, finish):
        self.colour[:], self.finish[:] = colour(code), finish

    def tint(self, amount, code):
        self.colour += np.clip(amount, 0, 1)[:, None] * (colour(code) - self.colour)

    def patch(self, shape, code, lift=0.0, finish=None, opacity=1.0, soft=0.07):
        """Paints a shape, and raises or sinks it by `lift`."""
        self.tint(ramp(shape, soft, -soft) * opacity, code)
        self.height += lift * ramp(shape, 0.12, -0.3)
        if finish is not None:
            self.finish[shape < 0] = finish

    def gild(self, shape, lift=0.15):
        self.patch(shape, GOLD, lift, METAL)

    def blush(self, centre, radii, code, opacity):
        """A soft dab, on both sides."""
        offset = np.column_stack([self.side, self.y, self.z])[:, : len(centre)] - vec(centre)
        self.tint(opacity * ramp(length(offset / vec(radii)), 1, 0.15) * (self.z > -2), code)

    def _seen_from_front(self, both):
        return np.column_stack([self.side if both else self.x, self.y])

    def _front_only(self, shape):
        return np.where(self.z > 0, shape, np.maximum(shape, 3))

    def line(self, *knots, both=True):
        """A stroke through (x, y, radius) knots, seen from the front."""
        return self._front_only(stroke_distance(self._seen_from_front(both), knots))

    def polygon(self, *corners, both=True):
        return self._front_only(polygon_distance(self._seen_from_front(both), corners))

    def disc(self, x, y, radius, both=True):
        return self._front_only(length(self._seen_from_front(both) - vec((x, y))) - radius)

    def strands(self, across, dark, light, depth=0.25):
        """Carved locks, one to each unit of `across`."""
        across = across + 0.5 * noise(self.p, 3.5)
        crest = np.abs(np.sin(np.pi * across)) ** 0.7
        fine = noise(np.column_stack([across * 4, self.y * 0.2, self.z * 0.2]), 1)
        self.fill(dark, HAIR)
        self.tint(0.15 + 0.6 * crest + 0.35 * fine, light)
        self.height += depth * crest

    def folds(self, size, depth):
        self.height += depth * (2.2 * noise(self.p, size) + 0.5 * noise(self.p, vec(size) / 2))


def plain(code, finish=WOOD):
    return lambda canvas: canvas.fill(code, finish)


def locks(dark, light, count):
    """Hair that runs along a swept piece."""
    return lambda canvas: canvas.strands(canvas.u * count, dark, light, 0.15)


def jewel(code):
    """A stone in a gold setting, for a stud."""

    def paint(canvas):
        canvas.fill(GOLD, METAL)
        canvas.patch(0.5 - canvas.v, code, finish=GLASS, soft=0.02)
        x, y = vec((canvas.x, -canvas.z)) / canvas.side.max()  # a stud is turned lying on its back
        canvas.tint(0.55 * ramp(y, -0.4, 0.7) * (canvas.v > 0.5), colour(code) * 0.3)
        canvas.patch(np.hypot(x + 0.22, y - 0.28) - 0.15, "#ffffff", soft=0.05)

    return paint


def scatter(a, b, spacing):
    """Offsets to the nearest point of a staggered grid, for repeating a motif."""
    return wrap(a + spacing / 2 * np.round(b / spacing), spacing), wrap(b, spacing)


def star(a, b, radius, points=5):
    angle = np.abs(wrap(np.arctan2(a, b), 2 * np.pi / points))
    reach = np.hypot(a, b)
    return (reach * np.cos(angle) - radius) * 0.33 + reach * np.sin(angle) * 0.94


brass = plain(GOLD, METAL)
