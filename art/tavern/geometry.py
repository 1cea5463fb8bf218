"""The modelling kit. Every surface is a chart: a grid of points that owns one rectangle of a texture.

Because charts are rectangles, nothing needs unwrapping, any texel's place in the room follows by
interpolation, and light can be smoothed without crossing onto another surface.
Coordinates are the game's (metres, Y up); angles are in degrees.
"""

from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np
from mathutils.geometry import tessellate_polygon


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-9)


def rotation(yaw=0, pitch=0, roll=0):
    """Turns about z (roll), then x (pitch), then y (yaw)."""
    angles = np.radians([yaw, pitch, roll])
    (cy, cx, cz), (sy, sx, sz) = np.cos(angles), np.sin(angles)
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def circle(radius, segments):
    angles = np.arange(segments) * 2 * np.pi / segments
    return np.stack([np.sin(angles), -np.cos(angles)], -1) * radius


def sag(start, end, drop, segments=6):
    """The path of a slack line."""
    along = np.linspace(0, 1, segments + 1)[:, None]
    return np.array(start) * (1 - along) + np.array(end) * along - along * (1 - along) * [0, 4 * drop, 0]


class Chart:
    """Rows of points: u runs along a row, v across the rows, and u x v faces the viewer.

    `outline` cuts a flat chart to a polygon, given in fractions of its rectangle. `detail` scales its share
    of texels. An `emissive` chart neither takes nor blocks light. A `solid` one bounds a closed volume.
    """

    def __init__(self, points, paint, mesh, seed, outline=None, detail=1.0, emissive=False, solid=False):
        self.points, self.paint, self.mesh, self.seed = points, paint, mesh, seed
        self.outline, self.detail, self.emissive, self.solid = outline, detail, emissive, solid
        steps_u, steps_v = np.diff(points, axis=1), np.diff(points, axis=0)
        u = np.append(0, np.linalg.norm(steps_u, axis=-1).max(0).cumsum())
        v = np.append(0, np.linalg.norm(steps_v, axis=-1).max(1).cumsum())
        self.size = np.array([u[-1], v[-1]])
        self.knots = (u / u[-1], v / v[-1])
        self.tangents, self.bitangents = unit(np.gradient(points, axis=1)), unit(np.gradient(points, axis=0))
        self.closed = points.shape[1] > 3 and np.allclose(points[:, 0], points[:, -1])
        if self.closed:
            self.tangents[:, 0] = self.tangents[:, -1] = unit(points[:, 1] - points[:, -2])
        self.normals = unit(np.cross(self.tangents, self.bitangents))
        self.vertices, self.uvs, self.triangles = self._triangulate()

    def sample(self, field, width, height):
        """Spreads a value per grid point over the centres of width x height texels."""
        for axis, knots, count in ((1, self.knots[0], width), (0, self.knots[1], height)):
            at = np.interp((np.arange(count) + 0.5) / count, knots, np.arange(len(knots)))
            low = np.minimum(at.astype(int), len(knots) - 2)
            blend = np.expand_dims(at - low, (1 - axis, 2)).astype(np.float32)
            field = field.astype(np.float32)
            field = field.take(low, axis) * (1 - blend) + field.take(low + 1, axis) * blend
        return field

    def face_normals(self):
        a, b, c = self.vertices[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def _triangulate(self):
        if self.outline is not None:
            origin = self.points[0, 0]
            axes = np.array([self.points[0, 1] - origin, self.points[1, 0] - origin])
            triangles = np.array(tessellate_polygon([[(u, v, 0) for u, v in self.outline]]))
            a, b, c = self.outline[triangles].transpose(1, 0, 2)
            clockwise = (b - a)[:, 0] * (c - a)[:, 1] < (b - a)[:, 1] * (c - a)[:, 0]
            triangles[clockwise] = triangles[clockwise, ::-1]
            return origin + self.outline @ axes, self.outline, triangles
        rows, columns = self.points.shape[:2]
        first = np.arange(rows * columns).reshape(rows, columns)[:-1, :-1].reshape(-1, 1, 1)
        triangles = (first + np.array([[0, 1, columns + 1], [0, columns + 1, columns]])).reshape(-1, 3)
        return self.points.reshape(-1, 3), np.stack(np.meshgrid(*self.knots), -1).reshape(-1, 2), triangles


@dataclass
class Light:
    position: np.ndarray
    colour: tuple
    watts: float
    radius: float
    target: np.ndarray = None  # makes it a spot light
    cone: float = 90
    softness: float = 1


class Builder:
    """Collects charts, lights, glows and markers, placed through a stack of local frames."""

    def __init__(self):
        self.charts, self.lights, self.glows, self.markers = [], [], [], {}
        self.mesh = None  # the mesh node that new charts join
        self._origin, self._basis = np.zeros(3), np.eye(3)

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
        outer = self._origin, self._basis
        self._origin, self._basis = self.world((x, y, z)), self._basis @ rotation(yaw, pitch, roll) * scale
        yield
        self._origin, self._basis = outer

    def world(self, points):
        return np.asarray(points, float) @ self._basis.T + self._origin

    def grid(self, points, paint, **options):
        self.charts.append(Chart(self.world(points), paint, self.mesh, len(self.charts), **options))

    def panel(self, x0, x1, y0, y1, z, paint, **options):
        """A rectangle that faces +z."""
        self.grid([[(x0, y0, z), (x1, y0, z)], [(x0, y1, z), (x1, y1, z)]], paint, **options)

    def polygon(self, outline, z, paint, **options):
        outline = np.asarray(outline, float)
        low, high = outline.min(0), outline.max(0)
        self.panel(low[0], high[0], low[1], high[1], z, paint, outline=(outline - low) / (high - low), **options)

    def cutout(self, outline, z0, z1, paint, **options):
        """An anticlockwise outline sawn from a board."""
        self.polygon(outline, z1, paint, **options)
        loop = [*outline, outline[0]]
        self.grid([[(x, y, z) for x, y in loop] for z in (z0, z1)], paint, **options)

    def disc(self, radius, y, paint, segments=10, **options):
        """Faces up, and closes a lathe of as many segments."""
        with self.at(y=y, pitch=-90):
            self.polygon(circle(radius, segments) * (1, -1), 0, paint, **options)

    def box(self, x0, x1, y0, y1, z0, z1, paint, **options):
        """On each face u, and so the grain, runs the longer way."""
        low, high = np.sort([(x0, y0, z0), (x1, y1, z1)], axis=0)
        edges = np.diag(high - low)
        for axis in range(3):
            u, v = sorted((edges[axis - 1], edges[axis - 2]), key=lambda edge: -edge.sum())
            for side, corner in ((-1, low), (1, low + edges[axis])):
                rows = [[corner, corner + u], [corner + v, corner + u + v]]
                self.grid(rows if np.cross(u, v)[axis] * side > 0 else rows[::-1], paint, solid=True, **options)

    def strut(self, start, end, width, z0, z1, paint, **options):
        """A box between two points of the xy plane."""
        dx, dy = np.subtract(end, start)
        with self.at(*start, roll=np.degrees(np.arctan2(dy, dx))):
            self.box(0, np.hypot(dx, dy), -width / 2, width / 2, z0, z1, paint, **options)

    def lathe(self, profile, paint, segments=8, **options):
        """Turns (radius, y) pairs about y; a rising profile faces outwards. The seam is at -z."""
        ring = circle(1, segments) * (-1, 1)
        self.grid([[(x * max(r, 1e-3), y, z * max(r, 1e-3)) for x, z in [*ring, ring[0]]] for r, y in profile],
                  paint, **options)

    def ball(self, radius, paint, segments=8, **options):
        angles = np.linspace(0, np.pi, segments // 2 + 2)
        self.lathe(list(zip(np.sin(angles) * radius, -np.cos(angles) * radius)), paint, segments, **options)

    def tube(self, path, radius, paint, sides=4, **options):
        """u runs along the path."""
        path = np.asarray(path, float)
        along = unit(np.gradient(path, axis=0))
        if np.allclose(path[0], path[-1]):
            along[0] = along[-1] = unit(path[1] - path[-2])
        steady = np.eye(3)[2 - np.abs(along).max(0)[::-1].argmin()]
        side = unit(np.cross(along, steady))
        ring = circle(1, sides)
        radius = np.reshape(radius, (-1, 1))
        self.grid([path + (side * a + np.cross(side, along) * b) * radius for a, b in [*ring, ring[0]]], paint,
                  **options)

    def hoop(self, radius, thickness, paint, segments=12, sides=4, **options):
        """A ring in the xy plane."""
        ring = circle(radius, segments)
        self.tube([(x, y, 0) for x, y in [*ring, ring[0]]], thickness, paint, sides, **options)

    def light(self, position, colour, watts, radius=0.05, target=None, **spot):
        target = None if target is None else self.world(target)
        self.lights.append(Light(self.world(position), colour, watts, radius, target, **spot))

    def halo(self, position, radius, colour, opacity, facing=(0, 1.4, 0)):
        """A round glow, turned towards a point of the room."""
        centre = self.world(position)
        forward = unit(facing - centre)
        right = unit(np.cross((0, 1, 0), forward))
        ring = circle(radius, 10) @ [right, np.cross(forward, right)]
        ring = np.vstack([ring, ring[:1]])
        self.glows.append((centre + ring * np.reshape([0, 0.4, 1], (3, 1, 1)), colour,
                           np.outer([opacity, opacity * 0.28, 0], np.ones(len(ring)))))

    def shaft(self, left, right, travel, colour, opacity):
        """A ray of lit dust from the edge left-right, fading as it travels."""
        edge = np.linspace(left, right, 3)
        self.glows.append((self.world([edge + np.multiply(travel, step) for step in (0, 0.15, 1)]), colour,
                           np.outer([0, opacity, 0], [0, 1, 0])))

    def place(self, name):
        """Marks the current frame."""
        self.markers[name] = (self._origin, self._basis)

    def camera(self, name, position, target):
        back = unit(self.world(position) - self.world(target))
        right = unit(np.cross((0, 1, 0), back))
        self.markers[name] = (self.world(position), np.stack([right, np.cross(back, right), back], 1))
