"""Sculpting with signed distances, and cutting the result down to a budget of triangles."""

import bpy
import numpy as np

from .maths import length, rotation, stroke_distance, unit, vec
from .piece import Piece, face_normals


def _soft_min(a, b, softness):
    overlap = np.maximum(softness - np.abs(a - b), 0) / softness
    return np.minimum(a, b) - overlap * overlap * softness / 4


class Form:
    """A solid, as a function from points to their distance outside it. Operations return new forms."""

    def __init__(self, distance):
        self._distance = distance

    def __call__(self, p):
        return self._distance(p)

    def add(self, other, soft=0.3):
        return Form(lambda p: _soft_min(self(p), other(p), soft))

    def cut(self, other, soft=0.3):
        return Form(lambda p: -_soft_min(-self(p), other(p), soft))

    def within(self, other, soft=0.3):
        return Form(lambda p: -_soft_min(-self(p), -other(p), soft))

    def grown(self, amount):
        return Form(lambda p: self(p) - amount)

    def paired(self):
        """The form's +x side, on both sides."""
        return Form(lambda p: self(np.column_stack([np.sqrt(p[:, 0] ** 2 + 0.04), p[:, 1:]])))

    def normals(self, p, reach):
        corners = vec([(1, -1, -1), (-1, -1, 1), (-1, 1, -1), (1, 1, 1)])
        return unit(sum(self(p + corner * reach)[:, None] * corner for corner in corners))


def egg(centre, radii, turn=(0, 0, 0)):
    centre, radii, matrix = vec(centre), vec(radii) * np.ones(3, np.float32), rotation(*turn)

    def distance(p):
        q = (p - centre) @ matrix / radii
        size = length(q)
        return (size - 1) * (size + 1e-6) / (length(q / radii) + 1e-6)

    return Form(distance)


def block(centre, half, bevel, turn=(0, 0, 0)):
    centre, half, matrix = vec(centre), vec(half), rotation(*turn)

    def distance(p):
        q = np.abs((p - centre) @ matrix) - half + bevel
        return length(np.maximum(q, 0)) + np.minimum(q.max(1), 0) - bevel

    return Form(distance)


def ridge(*knots):
    """A rounded stroke through (x, y, z, radius) knots."""
    return Form(lambda p: stroke_distance(p, knots))


def union(forms, soft=0.3):
    whole, *others = forms
    for other in others:
        whole = whole.add(other, soft)
    return whole


def surface_depth(form, x, y):
    """The z at which a ray from the front, through (x, y), meets the form."""
    z = np.arange(30, -5, -0.05, dtype=np.float32)
    distance = form(np.column_stack([np.full_like(z, x), np.full_like(z, y), z]))
    return float(z[np.argmax(distance < 0) if (distance < 0).any() else np.argmin(distance)])


def _lattice(low, high, step):
    return vec(np.stack(np.meshgrid(*(np.arange(a, b + step, step) for a, b in zip(low, high)), indexing="ij"), -1))


def _sample(form, step):
    """Distances on a lattice round the form: exact near its surface, rough elsewhere."""
    scan = _lattice((-45,) * 3, (45,) * 3, 2.0).reshape(-1, 3)
    near = scan[form(scan) < 2]
    points = _lattice(near.min(0) - 1.5, near.max(0) + 1.5, step)
    coarse = points[::3, ::3, ::3]
    values = form(coarse.reshape(-1, 3)).reshape(coarse.shape[:3])
    values = values.repeat(3, 0).repeat(3, 1).repeat(3, 2)[tuple(slice(n) for n in points.shape[:3])].copy()
    close = np.abs(values) < 5 * step
    values[close] = form(points[close])
    return points, values


def _skin(points, values):
    """Quads over the zero level, with one vertex in each cell that it crosses."""
    cells, crossings = [], []
    for axis in range(3):
        step, u, v = np.roll(np.eye(3, dtype=int), -axis, 0)
        start = np.argwhere(np.diff(values < 0, axis=axis))
        a, b = values[tuple(start.T)], values[tuple((start + step).T)]
        t = (a / (a - b))[:, None]
        crossings.append(points[tuple(start.T)] * (1 - t) + points[tuple((start + step).T)] * t)
        ring = np.stack([np.ravel_multi_index((start - o).T, values.shape) for o in (u + v, v, 0, u)], 1)
        cells.append(np.where((a < 0)[:, None], ring, ring[:, ::-1]))
    _, quads, counts = np.unique(np.concatenate(cells), return_inverse=True, return_counts=True)
    vertices = np.zeros((len(counts), 3))
    np.add.at(vertices, quads.ravel(), np.concatenate(crossings).repeat(4, 0))
    return vertices / counts[:, None], quads.reshape(-1, 4)


def _decimate(vertices, quads, triangles):
    mesh = bpy.data.meshes.new("carving")
    mesh.from_pydata(vertices.tolist(), [], quads.tolist())
    carving = bpy.data.objects.new("carving", mesh)
    bpy.context.collection.objects.link(carving)
    modifier = carving.modifiers.new("decimate", "DECIMATE")
    modifier.ratio, modifier.use_collapse_triangulate = triangles / (2 * len(quads)), True
    result = carving.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    result.calc_loop_triangles()
    kept = vec([v.co for v in result.vertices]), np.array([t.vertices[:] for t in result.loop_triangles])
    bpy.data.objects.remove(carving)
    return kept


def carve(form, triangles, paint, step=0.35, hidden=None, favour_front=0.0, **options):
    """A piece in the shape of a form that lies within 45 of the origin.

    Triangles wholly inside the form `hidden` are dropped. `favour_front` spends more of them towards +z.
    """
    vertices, quads = _skin(*_sample(form, step))

    def swell(z):
        return np.exp(favour_front * z / 12)

    depths = np.linspace(-50, 50, 2001)
    swollen_depths = np.cumsum(swell(depths)) * 0.05
    swollen = np.column_stack(
        [vertices[:, :2] * swell(vertices[:, 2:]), np.interp(vertices[:, 2], depths, swollen_depths)]
    )
    vertices, faces = _decimate(swollen, quads, triangles)
    vertices[:, 2] = np.interp(vertices[:, 2], swollen_depths, depths)
    vertices[:, :2] /= swell(vertices[:, 2:])

    if hidden:
        faces = faces[~(hidden(vertices) < 0)[faces].all(1)]
    faces = faces[length(face_normals(vertices, faces)) > 1e-5]
    return Piece(vertices, faces, paint, form=form, **options)
