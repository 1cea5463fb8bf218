"""Pieces made from rings of points: lathed, swept or lofted. They come already unwrapped."""

import numpy as np

from .maths import length, spline, unit, vec
from .piece import Piece, face_normals


def loft(rings, paint, closed=True, **options):
    """Skins rings of equally many points. A ring may shrink to a point, which closes that end."""
    rings = vec(rings)
    if closed:
        rings = np.concatenate([rings, rings[:, :1]], 1)
    rows, columns = rings.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    left = (np.arange(columns - 1) < (columns - 1) / 2)[None, :, None]  # keeps the diagonals symmetrical
    faces = np.concatenate(
        [
            np.where(left, np.stack([a, b, c], -1), np.stack([a, b, d], -1)),
            np.where(left, np.stack([a, c, d], -1), np.stack([b, c, d], -1)),
        ]
    ).reshape(-1, 3)
    points = rings.reshape(-1, 3)
    normals = face_normals(points, faces)
    if np.sum(normals * (points[faces].mean(1) - points.mean(0))) < 0:
        faces = faces[:, ::-1]
    faces = faces[length(normals) > 1e-4]

    around = np.append(0, np.cumsum(0.85 * length(np.diff(rings, axis=1)).max(0)))
    along = np.append(0, np.cumsum(length(np.diff(rings, axis=0)).mean(1)))
    flat = np.stack(np.meshgrid(around, along), -1).reshape(-1, 2)
    grid = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), -1).reshape(-1, 2)
    welded, weld = np.unique(np.round(points, 3) + 0.0, axis=0, return_inverse=True)
    return Piece(welded, weld.ravel()[faces], paint, grid=grid[faces], flat=flat[faces], **options)


def turns(sides):
    """Angles round a ring, 0 at the front, starting and ending at the back where the seam hides."""
    return np.linspace(-np.pi, np.pi, sides, endpoint=False)


def ring(angles, y, width, depth=None, z=0.0):
    """A level ellipse; any of its measures may vary with the angle."""
    depth = width if depth is None else depth
    return np.stack(np.broadcast_arrays(width * np.sin(angles), y, z + depth * np.cos(angles)), 1)


def lathe(profile, sides, paint, **options):
    """Turns about y. Each entry of the profile is (y, radius) or (y, half width, half depth[, z])."""
    return loft([ring(turns(sides), *entry) for entry in profile], paint, **options)


def sweep(knots, sides, paint, rings=None, flatten=1.0, facing=(0, 0, 1), **options):
    """A tube through (x, y, z, radius) knots, squashed by `flatten` along `facing`."""
    knots = spline(knots, rings) if rings else vec(knots)
    steps = unit(np.diff(knots[:, :3], axis=0))
    tangents = unit(np.concatenate([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    angles, front, result = turns(sides)[:, None], vec(facing), []
    for knot, tangent in zip(knots, tangents):
        front = unit(front - tangent * (front @ tangent))
        section = np.sin(angles) * np.cross(tangent, front) + flatten * np.cos(angles) * front
        result.append(knot[:3] + max(knot[3], 0) * section)
    return loft(result, paint, **options)


def bead(centre, radius, paint, sides=6, bands=4, squash=1.0, **options):
    angles = np.linspace(0, np.pi, bands + 1)
    profile = [(-radius * np.cos(a), radius * np.sin(a), squash * radius * np.sin(a)) for a in angles]
    return lathe(profile, sides, paint, **options).placed(centre)


def stud(centre, radius, paint, sides=6, turn=(0, 0, 0), **options):
    """A low dome that faces +z: a button or a jewel."""
    profile = [(-0.3 * radius, radius), (0.35 * radius, 0.8 * radius), (0.6 * radius, 0)]
    return lathe(profile, sides, paint, **options).placed(turn=(90, 0, 0)).placed(centre, turn)


def hoop(centre, radius, thickness, paint, segments=9, sides=3, turn=(0, 0, 0), **options):
    """A ring that faces +z."""
    around = turns(sides) + np.pi
    profile = [(thickness * np.cos(a), radius + thickness * np.sin(a)) for a in np.append(around, around[0])]
    return lathe(profile, segments, paint, **options).placed(turn=(90, 0, 0)).placed(centre, turn)
