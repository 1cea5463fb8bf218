"""Turned and cut shapes with bevelled edges, and the occlusion baked into their vertex colours."""

from dataclasses import dataclass, replace

import numpy as np

import gltf

_CREASE = np.cos(np.radians(50))
_OCCLUSION_RAYS = 96


@dataclass
class Shape:
    """Loose triangles: each array is indexed by triangle, then by corner."""

    points: np.ndarray
    colours: np.ndarray
    uvs: np.ndarray

    def __add__(self, other):
        return Shape(*(np.concatenate(pair) for pair in zip(vars(self).values(), vars(other).values())))

    def moved(self, offset):
        return replace(self, points=self.points + offset)

    def turned(self, rotation):
        return replace(self, points=self.points @ np.transpose(rotation))


def linear(hex_colour):
    """The linear RGB of a colour written as "rrggbb"."""
    return (np.array(list(bytes.fromhex(hex_colour))) / 255) ** 2.2


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _area_normals(points):
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


def sheet(points, colours=1.0, uvs=0.0):
    """Triangulates a grid of points, seen from outside with columns running right and rows up."""
    rows, columns = points.shape[:2]
    cells = [(row * columns + column) for row in range(rows - 1) for column in range(columns - 1)]
    corners = np.array([(0, 1, columns + 1), (0, columns + 1, columns)])
    triangles = np.concatenate([cell + corners for cell in cells])
    triangles = triangles[np.linalg.norm(_area_normals(points.reshape(-1, 3)[triangles]), axis=1) > 1e-10]

    def gather(values, width):
        return np.broadcast_to(values, (rows, columns, width)).reshape(-1, width)[triangles]

    return Shape(gather(points, 3), gather(colours, 3), gather(uvs, 2))


def lathe(profile, sides, colours=(1, 1, 1), rows_v=0.0):
    """Turns (radius, y) points, listed up the outside, about Y. Colours and v go by point; u goes round."""
    radius, height = np.transpose(profile)[:, :, None]
    turn = np.linspace(0, 1, sides + 1)
    points = np.stack(
        np.broadcast_arrays(radius * np.sin(turn * 2 * np.pi), height, radius * np.cos(turn * 2 * np.pi)), -1
    )
    uvs = np.stack(np.broadcast_arrays(turn + 0 * radius, np.reshape(rows_v, (-1, 1))), -1)
    return sheet(points, np.reshape(colours, (-1, 1, 3)), uvs)


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _clip_ears(outline):
    """Triangulates a counter-clockwise polygon."""
    left = list(range(len(outline)))
    while len(left) >= 3:
        for place in range(len(left)):
            ear = [left[place - 2], left[place - 1], left[place]]
            a, b, c = outline[ear]
            others = (outline[index] for index in left if index not in ear)
            if _turn(a, b, c) > 0 and not any(min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) > 0 for p in others):
                yield ear
                left.remove(ear[1])
                break
        else:
            raise ValueError("the outline crosses itself or runs clockwise")


def _inset(outline, distance):
    along = _unit(np.roll(outline, -1, axis=0) - outline)
    inward = along[:, ::-1] * (-1, 1)
    bisector = _unit(inward + np.roll(inward, 1, axis=0))
    return outline + bisector * distance / np.maximum(np.sum(bisector * inward, axis=1, keepdims=True), 0.5)


def plate(outline, thickness, bevel, colour, edge_colour):
    """A counter-clockwise outline in XY cut from a sheet, its rim bevelled to a ridge in `edge_colour`."""
    outline = np.array(outline, float)
    face = _inset(outline, bevel)
    levels = ((face, -thickness / 2), (outline, 0), (face, thickness / 2))
    rings = np.array([np.column_stack([ring, np.full(len(ring), z)]) for ring, z in levels])
    rim = sheet(np.concatenate([rings, rings[:, :1]], axis=1), np.reshape([colour, edge_colour, colour], (3, 1, 3)))
    ears = np.array(list(_clip_ears(face)))
    faces = np.concatenate([rings[2][ears], rings[0][ears[:, ::-1]]])
    return rim + Shape(faces, np.broadcast_to(colour, faces.shape), np.zeros((len(faces), 3, 2)))


def _corner_normals(points):
    """Smooth across gentle edges and sharp across creases. Large faces weigh more, and so stay flat."""
    weighted = np.repeat(_area_normals(points), 3, axis=0)
    corners = points.reshape(-1, 3)
    together = np.linalg.norm(corners[:, None] - corners, axis=2) < 1e-6
    return _unit((together & (_unit(weighted) @ _unit(weighted).T > _CREASE)) @ weighted)


def _sphere_directions(count):
    height = np.linspace(-1, 1, 2 * count + 1)[1::2]
    angle = np.arange(count) * np.pi * (3 - np.sqrt(5))
    return np.column_stack([np.sqrt(1 - height**2) * np.cos(angle), height, np.sqrt(1 - height**2) * np.sin(angle)])


def _blocked(origin, directions, triangles):
    """Which of the rays from `origin` hit a triangle."""
    first, second = triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]
    offset = origin - triangles[:, 0]
    normals = np.cross(first, second)
    with np.errstate(divide="ignore", invalid="ignore"):
        scale = -1 / (directions @ normals.T)
        u = directions @ np.cross(second, offset).T * scale
        v = directions @ np.cross(offset, first).T * scale
        return np.any((u >= 0) & (v >= 0) & (u + v <= 1) & (np.sum(offset * normals, axis=1) * scale > 0), axis=1)


def _openness(position, normal, triangles):
    directions = _sphere_directions(_OCCLUSION_RAYS)
    directions = directions[directions @ normal > 0]
    return np.average(~_blocked(position + normal * 0.002, directions, triangles), weights=directions @ normal)


def primitive(shape, material, occluder=None, darkest=0.45):
    """Welds a shape, darkening each vertex by how much of its sky `occluder` (or the shape itself) hides."""
    corners = [
        shape.points.reshape(-1, 3),
        _corner_normals(shape.points),
        shape.colours.reshape(-1, 3),
        shape.uvs.reshape(-1, 2),
    ]
    vertices, indices = np.unique(np.round(np.hstack(corners), 5) + 0.0, axis=0, return_inverse=True)
    positions, normals, colours, uvs = np.split(vertices, (3, 6, 9), axis=1)
    triangles = (occluder or shape).points
    light = np.array([_openness(position, normal, triangles) for position, normal in zip(positions, normals)])
    colours = colours * (darkest + (1 - darkest) * light[:, None])
    return gltf.Primitive(positions, indices.reshape(-1, 3), material, _unit(normals), uvs, colours)
