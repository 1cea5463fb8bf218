"""One part of a puppet: its triangles, how it is painted and what moves it."""

import numpy as np

from .maths import rotation, unit, vec


def face_normals(vertices, faces):
    """Outward, and twice as long as each triangle's area."""
    a, b, c = vertices[faces].transpose(1, 0, 2)
    return np.cross(b - a, c - a)


class Piece:
    """A mesh in the space it was modelled and is painted in, and its placement on the puppet.

    paint   a function that is handed the piece's `Canvas`
    form    the solid it was carved from, whose finer shape is painted on
    grid    per corner of a turned piece: how far round and how far along, each in 0..1
    flat    per corner: where it lies in its chart, once unwrapped
    detail  texels per centimetre, relative to other pieces
    joint   a joint's name, or a function from rest positions to {joint: weights}
    """

    def __init__(self, vertices, faces, paint, form=None, grid=None, flat=None, detail=1.0, joint=None):
        self.vertices, self.faces, self.paint = vec(vertices), faces, paint
        self.form, self.grid, self.flat, self.detail, self.joint = form, grid, flat, detail, joint
        self.charts = np.zeros(len(faces), int)
        self.matrix, self.offset = np.eye(3, dtype=np.float32), vec((0, 0, 0))
        self.node = None
        self.upright = True  # false for what turns every way, and so takes no painted light from above
        self.uvs = None
        self.original = None  # a piece whose patch of the atlas this one shares

        normals = np.zeros_like(self.vertices)
        np.add.at(normals, faces.ravel(), face_normals(self.vertices, faces).repeat(3, 0))
        self.normals = unit(normals)
        if form:
            self.normals = unit(form.normals(self.vertices, 0.6) + 0.5 * self.normals)

    def placed(self, offset=(0, 0, 0), turn=(0, 0, 0), matrix=None):
        """Turns the piece about the origin, then moves it."""
        matrix = rotation(*turn) if matrix is None else vec(matrix)
        self.matrix, self.offset = matrix @ self.matrix, matrix @ self.offset + vec(offset)
        return self

    def twin(self, joint=None):
        """A copy that shares this piece's paint."""
        copy = object.__new__(Piece)
        copy.__dict__.update(self.__dict__, original=self.original or self, joint=joint or self.joint)
        return copy

    def mirrored(self, joint=None):
        return self.twin(joint).placed(matrix=np.diag([-1, 1, 1]))

    def pair(self):
        return [self, self.mirrored()]

    def to_rest(self, points):
        return points @ self.matrix.T + self.offset

    def directions_to_rest(self, directions):
        return unit(directions @ np.linalg.inv(self.matrix))

    def corners(self):
        """Rest positions, normals and atlas coordinates, three to an anticlockwise triangle."""
        order = slice(None, None, 1 if np.linalg.det(self.matrix) > 0 else -1)
        faces = self.faces[:, order]
        return (
            self.to_rest(self.vertices)[faces],
            self.directions_to_rest(self.normals)[faces],
            (self.original or self).uvs[:, order],
        )
