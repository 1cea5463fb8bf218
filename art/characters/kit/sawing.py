"""Parts a carving along exact lines, so that the two halves close without a gap."""

import numpy as np

from .maths import vec


def _edges(face):
    return zip(face, face[1:] + face[:1])


def _split(face, midpoints):
    for corner, (a, b) in enumerate(_edges(face)):
        middle = midpoints.get(frozenset((a, b)))
        if middle is not None:
            opposite = face[corner - 1]
            return _split([a, middle, opposite], midpoints) + _split([middle, b, opposite], midpoints)
    return [face]


def saw(vertices, faces, bounds, carried=()):
    """Splits triangles at the border of the region where every function in `bounds` is negative.

    Returns the new vertices and faces, which of the faces lie in the region, and each of the `carried` arrays,
    which hold a value for each face, with the value of the face that each new one was split from.
    """
    for bound in bounds:
        near = np.all([(other(vertices) < 0.01)[faces].any(1) for other in bounds], 0)
        level, points, midpoints = bound(vertices), list(vertices), {}
        for a, b in (edge for face in faces[near].tolist() for edge in _edges(face)):
            if level[a] * level[b] < 0 and frozenset((a, b)) not in midpoints:
                midpoints[frozenset((a, b))] = len(points)
                along = np.linspace(points[a], points[b], 200)[1:-1]
                points.append(along[np.argmin(np.abs(bound(along)))])
        parts = [_split(face, midpoints) for face in faces.tolist()]
        carried = [np.repeat(values, [len(split) for split in parts], 0) for values in carried]
        vertices, faces = vec(points), np.array([part for split in parts for part in split])
    inside = np.all([bound(vertices)[faces].mean(1) < 0 for bound in bounds], 0)
    return (vertices, faces, inside, *carried)


def border(faces, inside):
    """The directed edges along which the `inside` faces meet the others."""
    outer = {edge for face in faces[~inside].tolist() for edge in _edges(face)}
    return np.array([(a, b) for face in faces[inside].tolist() for a, b in _edges(face) if (b, a) in outer])
