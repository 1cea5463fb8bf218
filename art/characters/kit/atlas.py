"""Cuts carved pieces into charts, and packs every chart into one square."""

import bmesh
import bpy
import numpy as np

from .maths import length, rotation, unit, vec
from .piece import face_normals
from .raster import box_sum, rasterise

SIZE = 1024
_CELL = 4  # texels to a packing cell; charts stay at least one cell apart
_VIEWS = vec([(0, 0, 1.25), (0, 0, -1.1), (1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0)])


def _neighbours(faces):
    edges = {}
    for index, face in enumerate(faces.tolist()):
        for corner in range(3):
            edges.setdefault(frozenset((face[corner], face[corner - 1])), []).append(index)
    return np.array([sharing for sharing in edges.values() if len(sharing) == 2], int).reshape(-1, 2)


def _regions(pairs, kinds):
    """Numbers the connected runs of faces of one kind."""
    pairs = pairs[kinds[pairs[:, 0]] == kinds[pairs[:, 1]]]
    regions = np.arange(len(kinds))
    while (regions[pairs[:, 0]] != regions[pairs[:, 1]]).any():
        np.minimum.at(regions, pairs.ravel(), regions[pairs[:, ::-1].ravel()])
    return regions


def _flatten(piece):
    """Has Blender lay each of the piece's charts flat."""
    keys = piece.charts[:, None] * len(piece.vertices) + piece.faces
    keys, faces = np.unique(keys, return_inverse=True)
    mesh = bpy.data.meshes.new("charts")
    mesh.from_pydata(piece.vertices[keys % len(piece.vertices)].tolist(), [], faces.reshape(-1, 3).tolist())
    charts = bpy.data.objects.new("charts", mesh)
    bpy.context.collection.objects.link(charts)
    bpy.context.view_layer.objects.active = charts
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.unwrap(method="ANGLE_BASED")
    edited = bmesh.from_edit_mesh(mesh)
    layer = edited.loops.layers.uv.active
    piece.flat = vec([[loop[layer].uv for loop in face.loops] for face in edited.faces])
    bpy.ops.object.mode_set(mode="OBJECT")
    bpy.data.objects.remove(charts)


def _spoilt(flat):
    """Whether a chart has collapsed, or lies over itself."""
    if _area(flat) < 1e-9:
        return True
    flat = (flat - flat.min((0, 1))) * 128 / np.ptp(flat, axis=(0, 1)).max()
    last, first = rasterise(flat, 128)[0], rasterise(flat[::-1], 128)[0]
    return np.sum((last >= 0) & (last != len(flat) - 1 - first)) > 4


def _absorb_scraps(pairs, kinds):
    """Hands the faces of very small regions to their larger neighbours."""
    regions = _regions(pairs, kinds)
    for _ in range(4):
        sizes = np.bincount(regions)[regions]
        for a, b in np.concatenate([pairs, pairs[:, ::-1]]):
            if sizes[a] < 6 and sizes[b] > sizes[a]:
                regions[a] = regions[b]
    return _regions(pairs, regions)


def _starved(piece):
    """The faces that flattening has shrunk far more than their chart: noses and ears."""
    edges = piece.flat[:, 1:] - piece.flat[:, :1]
    flat, real = np.abs(np.cross(edges[:, 0], edges[:, 1])), length(face_normals(piece.vertices, piece.faces))
    return (
        flat * np.bincount(piece.charts, real)[piece.charts]
        < 0.4 * real * np.bincount(piece.charts, flat)[piece.charts]
    )


def _unwrap(piece):
    """Charts the regions that face about the same way; one that will not lie flat is halved until it does."""
    pairs = _neighbours(piece.faces)
    centres, facing = piece.vertices[piece.faces].mean(1), unit(piece.normals[piece.faces].sum(1))
    for _ in range(8):
        total = facing.copy()
        np.add.at(total, pairs.ravel(), facing[pairs[:, ::-1].ravel()])
        facing = unit(total)
    piece.charts = _absorb_scraps(pairs, np.argmax(facing @ _VIEWS.T, 1))
    _flatten(piece)
    piece.charts = _absorb_scraps(pairs, 2 * piece.charts + _starved(piece))
    for _ in range(8):
        _flatten(piece)
        starved = np.bincount(piece.charts, _starved(piece))
        spoilt = [
            chart
            for chart in np.unique(piece.charts)
            if starved[chart] > 8 or _spoilt(piece.flat[piece.charts == chart])
        ]
        if not spoilt:
            return
        halves = np.zeros_like(piece.charts)
        for chart in spoilt:
            own = centres[piece.charts == chart]
            along = own[:, np.argmax(np.ptp(own, axis=0))]
            halves[piece.charts == chart] = along > along.mean()
        piece.charts = _regions(pairs, 2 * piece.charts + halves)
    raise ValueError("a carving will not unwrap")


def _area(flat):
    return np.abs(np.cross(flat[:, 1] - flat[:, 0], flat[:, 2] - flat[:, 0])).sum() / 2


def _outlines(piece):
    """Each chart's triangles, at the size that its detail earns and lying along x."""
    for chart in np.unique(piece.charts):
        chosen = piece.charts == chart
        flat = piece.flat[chosen].astype(float)
        if piece.form:
            normals = face_normals(piece.vertices, piece.faces[chosen])
            flat *= np.sqrt(length(normals).sum() / 2 / max(_area(flat), 1e-12))
            flat *= np.interp(piece.vertices[piece.faces[chosen], 2].mean(), (-8, 6), (0.5, 1))  # backs are seldom seen
        tries = [flat @ rotation(z=angle)[:2, :2] for angle in range(0, 180, 15)]
        flat = min(tries, key=lambda turned: np.ptp(turned[..., 1]))
        yield piece, chosen, (flat - flat.min((0, 1))) * piece.detail


def _footprint(flat):
    """The packing cells that a chart touches, with a margin of half a cell."""
    cells = np.ceil(flat.max((0, 1)) / _CELL).astype(int) + 1
    side, flat = cells.max() * _CELL, flat + _CELL / 2
    covered = rasterise(flat, side)[0] >= 0
    covered[tuple(flat.reshape(-1, 2).astype(int).T[::-1])] = True
    covered = box_sum(np.pad(covered, 2).astype(np.uint8), 2)[2:-2, 2:-2] > 0
    return covered.reshape(side // _CELL, _CELL, -1, _CELL).any((1, 3))[: cells[1], : cells[0]]


def _try_packing(outlines, scale):
    """Drops each chart into the first gap that takes it. False if one is left over."""
    side = SIZE // _CELL
    taken = np.zeros((side, side))
    for piece, chosen, flat in outlines:
        flat, spectrum, places = flat * scale, np.fft.rfft2(taken), []
        if flat.max() > SIZE - 2 * _CELL:
            return False
        footprint = _footprint(flat)
        for shape, turned in ((footprint, flat), (footprint.T, flat[..., ::-1])):
            overlap = np.fft.irfft2(spectrum * np.conj(np.fft.rfft2(shape, taken.shape)))
            free = overlap[: side - shape.shape[0] + 1, : side - shape.shape[1] + 1] < 0.5
            if free.any():
                places.append((*np.unravel_index(np.argmax(free), free.shape), shape, turned))
        if not places:
            return False
        y, x, shape, turned = min(places, key=lambda place: place[0] + len(place[2]))
        taken[y : y + shape.shape[0], x : x + shape.shape[1]] += shape
        piece.uvs[chosen] = (turned + (vec((x, y)) + 0.5) * _CELL) / SIZE
    return True


def lay_out(pieces):
    """Gives each piece its `uvs`, as large as will fit."""
    for piece in pieces:
        if piece.flat is None:
            _unwrap(piece)
        piece.uvs = np.zeros((len(piece.faces), 3, 2), np.float32)
    outlines = [outline for piece in pieces for outline in _outlines(piece)]
    outlines.sort(key=lambda outline: -np.prod(outline[2].max((0, 1))))
    scale = SIZE * np.sqrt(0.76 / sum(_area(flat) for _, _, flat in outlines))
    while not _try_packing(outlines, scale):
        scale *= 0.96
