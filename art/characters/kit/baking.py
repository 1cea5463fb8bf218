"""Paints the atlas: each piece's colours, then its finish, then soft light and occlusion."""

import numpy as np

from .atlas import SIZE
from .canvas import CLOTH, GLASS, HAIR, METAL, WOOD, Canvas, colour
from .maths import facets, length, noise, ramp, unit, vec
from .raster import bleed, blur, interpolate, rasterise

_LIGHT = unit((0, 0.72, 0.69))
_GLINT = unit((-0.15, 0.45, 0.88))
_BARE_WOOD = colour("#d9ab6e")
_SHADOW = vec((0.50, 0.28, 0.25))  # warm, so that hollows in a face never turn grey


def _sky(count):
    y = 1 - (np.arange(count) + 0.5) * 2 / count
    angle, radius = np.arange(count) * 2.399963, np.sqrt(1 - y * y)
    return vec(np.column_stack([radius * np.cos(angle), y, radius * np.sin(angle)]))


def _openness(p, n, blockers):
    """How much of the sky each point sees, from depth maps of `blockers` in many directions."""
    cell, reach = 0.7, 14.0
    seen, total = np.zeros(len(p), np.float32), np.zeros(len(p), np.float32)
    centre, lifted = blockers.mean(0), p + 0.75 * n
    side = int(2 * length(blockers - centre).max() / cell) + 8
    for direction in _sky(56):
        across = unit(np.cross(direction, (0.1, 1, 0.2)))
        frame = np.column_stack([across / cell, np.cross(direction, across) / cell, direction])

        def project(points):
            q = (points - centre) @ frame
            return (q[:, 0] + side / 2).astype(int) * side + (q[:, 1] + side / 2).astype(int), q[:, 2]

        cells, depth = project(blockers)
        order = np.argsort(depth)
        nearest = np.full(side * side, -1e3, np.float32)
        nearest[cells[order]] = depth[order]
        facing = np.flatnonzero(n @ direction > 0)
        cells, depth = project(lifted[facing])
        gap = nearest[cells] - depth
        weight = n[facing] @ direction * (1 + 0.75 * direction[2])
        seen[facing] += weight * (1 - ramp(gap, 0.2, 0.9) * (1 - 0.5 * ramp(gap, reach, 3 * reach)))
        total[facing] += weight
    return seen / np.maximum(total, 1e-6)


def _bumped(n, p, height, mask):
    """Tilts normals by the slope of a height picture."""

    def slope(values, axis):
        image = np.zeros((SIZE, SIZE) + values.shape[1:], np.float32)
        image[mask] = values
        ahead, behind = (
            np.roll(mask, shift, axis)[mask].reshape((-1,) + (1,) * (values.ndim - 1)) for shift in (-1, 1)
        )
        return (np.roll(image, -1, axis)[mask] - values) * ahead + (values - np.roll(image, 1, axis)[mask]) * behind

    tilt = 0
    for axis in (0, 1):
        step = slope(p, axis)
        tilt = tilt + step * (slope(height, axis) / np.maximum(length(step) ** 2, 1e-4))[:, None]
    return unit(n - np.clip(tilt, -1.5, 1.5))


def _blurred(values, mask, radius):
    image = np.zeros((SIZE, SIZE), np.float32)
    image[mask] = values
    return blur(image, mask, radius)[mask]


def _weather(base, finish, p, edge):
    """Grain and chipped paint on wood; uneven dye and rubbed edges on cloth."""
    wood, cloth = np.isin(finish, (WOOD, HAIR)), finish == CLOTH
    wavering = p + 1.6 * noise(p, (4, 7, 4))[:, None]
    grain = ramp(noise(wavering, (0.28, 9, 0.5)), 0.45, 0.85)
    base = base * (1 - (grain * (finish == WOOD))[:, None] * vec((0.07, 0.11, 0.14)))
    base *= (1 + (noise(p, 3) - 0.5) * np.where(cloth, 0.14, 0.06) + (noise(p, 0.25) - 0.5) * 0.12 * cloth)[:, None]
    chips = 0.6 * noise(p, (0.5, 1.0, 0.5)) + 0.4 * noise(p, 2.6)
    worn = ramp(chips + 0.24 * edge, 0.83, 0.88) * wood * ramp(base.max(1), 0.35, 0.6)
    base += 0.7 * worn[:, None] * (_BARE_WOOD - base)
    return base * (1 + edge * np.where(cloth, 0.22, 0.08))[:, None]


def _light(base, finish, n, openness, upright):
    metal, glass = finish == METAL, finish == GLASS
    lit = 0.8 + (0.3 + 0.7 * upright) * (ramp(n @ _LIGHT, -0.7, 1.0) - 0.8)
    lit = np.where(metal, 0.25 + 0.75 * ramp(n @ _GLINT, 0.2, 0.95), 0.6 + 0.4 * lit) * (0.12 + 0.88 * openness**0.85)
    lit = np.where(glass, 0.85 + 0.1 * openness, lit)
    shaded = base * (_SHADOW + (1.07 - _SHADOW) * lit[:, None])
    gloss = np.select([finish == WOOD, finish == HAIR, metal], [0.11, 0.08, 0.42], 0.0)
    return shaded + (gloss * np.maximum(n @ _GLINT, 0) ** 26 * openness**2)[:, None] * vec((1, 0.95, 0.8))


def _paint(piece, faces, weights):
    """Returns the painted canvas, the carving's exact normals and how sharply it bulges."""
    p = interpolate(piece.vertices[piece.faces], faces, weights)
    n = unit(interpolate(piece.normals[piece.faces], faces, weights))
    bulge = np.zeros(len(p), np.float32)
    if piece.form:
        exact = p - piece.form.normals(p, 0.3) * np.clip(piece.form(p), -1, 1)[:, None]
        n = piece.form.normals(exact, 0.12)
        around = sum(piece.form(exact + 0.6 * sign * axis) for axis in np.eye(3, dtype=np.float32) for sign in (1, -1))
        bulge = (around - 6 * piece.form(exact)) / 0.36
    grid = np.zeros((len(p), 2)) if piece.grid is None else interpolate(piece.grid, faces, weights)
    canvas = Canvas(p, n, grid)
    piece.paint(canvas)
    return canvas, n, bulge


def bake(groups):
    """The atlas, top row first, in sRGB, and the finish of each piece's texels. The pieces of a group shade
    one another, and no others."""
    pieces = [piece for group in groups for piece in group if not piece.original]
    owner, weights = rasterise(np.concatenate([piece.uvs for piece in pieces]) * SIZE, SIZE)
    mask = owner >= 0
    owner, weights = owner[mask], weights[mask]
    local, p, n, base = (np.zeros((len(owner), 3), np.float32) for _ in range(4))
    height, bulge, finish, openness, upright = (np.zeros(len(owner), np.float32) for _ in range(5))

    texels, first = {}, 0
    for piece in pieces:
        own = texels[piece] = np.flatnonzero((owner >= first) & (owner < first + len(piece.faces)))
        canvas, normals, bulge[own] = _paint(piece, owner[own] - first, weights[own])
        local[own], p[own], n[own] = canvas.p, piece.to_rest(canvas.p), piece.directions_to_rest(normals)
        base[own], height[own], finish[own] = canvas.colour, canvas.height, canvas.finish
        upright[own] = piece.upright
        first += len(piece.faces)

    for group in groups:
        own = np.concatenate([texels[piece] for piece in group if not piece.original])
        blockers = np.concatenate([piece.to_rest(local[texels[piece.original or piece][::3]]) for piece in group])
        openness[own] = _openness(p[own], n[own], blockers)

    relief = height - _blurred(height, mask, 3)
    edge = np.clip(ramp(bulge, 0.5, 1.6) + ramp(relief, 0.01, 0.1), 0, 1)
    hollow = np.clip(ramp(bulge, -0.2, -2.2) + ramp(relief, 0, -0.12), 0, 1)
    n = _bumped(n, p, height, mask)
    n = unit(n + 0.26 * facets(local, (1.5, 2.4, 1.5)) * (finish == WOOD)[:, None])
    openness = _blurred(openness, mask, 2) * (1 - 0.55 * hollow)

    image = np.zeros((SIZE, SIZE, 3), np.float32)
    image[mask] = _light(_weather(base, finish, local, edge), finish, n, openness, upright)
    return np.clip(bleed(image, mask, 10), 0, 1), {piece: finish[own] for piece, own in texels.items()}
