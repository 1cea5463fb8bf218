"""What every head has: a hinged jaw, glass eyes, lids and brows.

Heads are modelled about their own centre, looking along +z.
"""

from dataclasses import dataclass
from typing import Optional

import numpy as np

from kit.canvas import GLASS, WOOD, colour, plain
from kit.carving import carve, egg, ridge, surface_depth
from kit.maths import length, noise, ramp, rotation, vec, wrap
from kit.piece import Piece, face_normals
from kit.sawing import border, saw
from kit.turning import loft, sweep

INK = "#2a1410"
IVORY = "#fbf3dc"
_THROAT = "#300a0c"
_THROAT_Z = 2.5


@dataclass
class Mouth:
    """The jaw is the block under the line of the lips, between two upright saw cuts."""

    half_width: float
    smile: float  # how far the corners rise
    smirk: float = 0.0  # how much higher the left one is
    y: float = -7.5

    def above(self, p):
        across = np.clip(p[:, 0] / self.half_width, -1.3, 1.3)
        return p[:, 1] - self.y - self.smile * across**2 - self.smirk * across / 2

    def bounds(self):
        return [
            lambda p: p[:, 0] - self.half_width,
            lambda p: -p[:, 0] - self.half_width,
            lambda p: _THROAT_Z - p[:, 2],
            self.above,
        ]

    def band(self, canvas, upper, lower, width=1.0):
        """A lens along the lips' line, reaching `upper` above it and `lower` below."""
        taper = 1 - (canvas.x / (self.half_width * width)) ** 2
        height = self.above(canvas.p)
        return np.where(canvas.z > 4, np.maximum(height - upper * taper, -height - lower * taper), 3)

    def paint_lips(self, canvas, code, upper, lower, width=1.0):
        bow = 1 - 0.4 * ramp(canvas.side, 0.9, 0)
        canvas.patch(self.band(canvas, upper * bow, lower, width), code, lift=0.3)

    def paint_teeth(self, canvas, height, width=0.95, spacing=1.6):
        """Returns the row's shape."""
        row = self.band(canvas, height, 0.0, width)
        canvas.patch(row - 0.2, "#5a1612")
        canvas.patch(row, IVORY, finish=GLASS)
        canvas.patch(np.maximum(row, np.abs(wrap(canvas.x, spacing)) - 0.06), "#8a6a50")
        return row


def _sawn_faces(rim, mouth, paint, joint=None):
    """Closes a cut, from the edges of its `rim` back to the hinge."""
    hinge = rim * (1, 0, 0) + (0, mouth.y, _THROAT_Z)
    corners = np.concatenate([rim, hinge], 1)[:, [(1, 0, 2), (1, 2, 3)]].reshape(-1, 3, 3)
    vertices, faces = corners.reshape(-1, 3), np.arange(3 * len(corners)).reshape(-1, 3)
    faces = faces[length(face_normals(vertices, faces)) > 0.05]
    piece = Piece(vertices, faces, paint, joint=joint, detail=1.6 if joint else 0.2)

    # Only the top of the jaw is painted; every other face takes its colour from the throat.
    top = (np.abs(mouth.above(rim.reshape(-1, 3))) < 0.1).reshape(-1, 2).all(1).repeat(2)[faces[:, 0] // 3]
    piece.flat = np.where(top[:, None, None], vertices[faces][..., ::2], (0, _THROAT_Z + 1.5))
    piece.normals[:] = (0, 0, 1)
    return piece


def head_and_jaw(form, mouth, paint, hidden=None, triangles=1100, covered=None):
    """Carves a head and saws the jaw out of it. `paint` does the outside of both.

    Where `covered` is negative the carving is not skin but what grows or is worn on it (a beard, a hood): that
    is sawn off along the same line as its paint, and goes with the hair and hats.
    """

    def paint_outside(canvas):
        paint(canvas)
        cut = np.abs(np.max([bound(canvas.p) for bound in mouth.bounds()], 0))
        canvas.patch(np.maximum(cut - 0.11, _THROAT_Z + 1 - canvas.z), "#3a1410", lift=-0.2, opacity=0.85)

    def paint_tongue(canvas):
        xs = np.linspace(-mouth.half_width, mouth.half_width, 9)
        lips = [surface_depth(form, x, mouth.y + mouth.smile * (x / mouth.half_width) ** 2) for x in xs]
        depth = np.interp(canvas.x, xs, lips) - canvas.z
        canvas.fill(_THROAT, GLASS)
        canvas.patch(np.maximum(2.0 - depth, canvas.side - 0.7 * mouth.half_width), "#d0444c", soft=0.3)
        canvas.patch(np.maximum(canvas.side - 0.08, 2.8 - depth), "#8c2028")
        canvas.patch(np.maximum(depth - 1.6, 0.07 - np.abs(wrap(canvas.x, 1.5))), IVORY)
        canvas.patch(depth - 0.6, "#7c2428")
        canvas.tint(ramp(canvas.z, 9, _THROAT_Z + 2.5), _THROAT)

    head = carve(form, triangles, None, 0.3, hidden, favour_front=0.6)
    vertices, faces, in_jaw = saw(head.vertices, head.faces, mouth.bounds())
    on_skin = np.ones(len(faces), bool)
    if covered:
        vertices, faces, on_cover, in_jaw = saw(vertices, faces, [covered], [in_jaw])
        on_skin = ~on_cover
    normals = Piece(vertices, faces, None, form).normals

    def part(chosen, joint=None):
        piece = Piece(vertices, faces[chosen], paint_outside, form, detail=2.3, joint=joint)
        piece.normals = normals
        return piece

    rim = vertices[border(faces, in_jaw)]
    skin = [part(~in_jaw & on_skin), part(in_jaw & on_skin, "Jaw")]
    cover = [part(~in_jaw & ~on_skin), part(in_jaw & ~on_skin, "Jaw")]
    return [
        *(piece for piece in skin if len(piece.faces)),
        *worn(*(piece for piece in cover if len(piece.faces))),
        _sawn_faces(rim[:, ::-1], mouth, plain(_THROAT, GLASS)),
        _sawn_faces(rim, mouth, paint_tongue, "Jaw"),
    ]


@dataclass
class Eyes:
    """`upper` and `lower` are the heights of the lids' edges, in radii from the pupil."""

    x: float
    y: float
    z: float
    radius: float
    iris: str
    lid: str
    upper: float = 0.6
    lower: float = -0.75
    slant: float = 0.0  # degrees; positive lifts the outer corners
    lash: float = 0.1
    iris_size: float = 0.54
    make_up: Optional[str] = None  # colours the upper lid

    _SPLAY = 14
    _SHAPE = vec((1, 1.08, 0.82))

    def sockets(self):
        return egg((self.x, self.y, self.z + 1.6), self.radius * vec((1.12, 1.15, 0.8)), (0, self._SPLAY, 0)).paired()

    def pieces(self, sides=(1, -1)):
        lids = [self._lid(self.upper, 1, self.lash), self._lid(self.lower, -1, 0.03)]
        lids = [lid.placed((self.x, self.y, self.z), (0, self._SPLAY, 0)) for lid in lids]
        if -1 in sides:
            mirror = np.diag([-1, 1, 1])
            lids = (
                lids + [lid.mirrored() for lid in lids] if 1 in sides else [lid.placed(matrix=mirror) for lid in lids]
            )
        return lids + [self._ball(side) for side in sides]

    def _ball(self, side):
        around = np.linspace(0, 2 * np.pi, 10, endpoint=False)
        rings = [
            np.column_stack([np.sin(a) * np.cos(around), np.sin(a) * np.sin(around), np.full(10, np.cos(a))])
            for a in np.radians((0, 30, 62, 105))
        ]
        ball = loft(vec(rings) * self._SHAPE * self.radius, lambda canvas: self._paint_ball(canvas, side), detail=2.6)
        ball.flat = (ball.vertices[:, :2] * (1.25 - 0.25 * ball.vertices[:, 2:] / self.radius / self._SHAPE[2]))[
            ball.faces
        ]
        ball.node = "EyesMesh"
        return ball.placed((side * self.x, self.y, self.z), (0, side * self._SPLAY, 0))

    def _paint_ball(self, canvas, side):
        x, y = canvas.x / self.radius + side * 0.17, canvas.y / self.radius
        size, reach = self.iris_size, np.hypot(x, y)
        canvas.fill("#fffaf0", GLASS)
        canvas.tint(0.5 * ramp(reach, 0.7, 1.3), "#dba898")
        canvas.patch(reach - size, colour(self.iris) * 0.25, soft=0.02)
        fibres = noise(np.column_stack([np.arctan2(x, y) * 6, reach * 2, 0 * x]), 1)
        glow = (0.62 + 0.35 * fibres + 0.5 * ramp(y, 0.1, -size))[:, None] * colour(self.iris)
        canvas.tint(ramp(reach, size - 0.04, size - 0.1), glow)
        canvas.patch(reach - size * 0.5, "#0c0808", soft=0.02)
        under_lid = self.upper + np.tan(np.radians(self.slant)) * side * x - y
        canvas.tint(0.45 * ramp(under_lid, 0.35, 0), "#3a2430")
        canvas.patch(np.hypot(x + 0.2, y - min(0.22, self.upper - 0.25)) - 0.15, "#ffffff", soft=0.02)
        canvas.patch(np.hypot(x - 0.22, y + 0.24) - 0.06, "#ffffff", opacity=0.7, soft=0.02)

    def _lid(self, edge, direction, lash):
        """A shell hinged at the eye's corners, like a visor."""
        across, start = np.radians(np.linspace(-90, 90, 9 if direction > 0 else 7)), np.arcsin(edge * direction / 1.08)
        shell = [((start + 1.7) / 2, 1.12), (1.75, 1.08)] if direction > 0 else [(1.4, 1.17)]
        rings = [
            scale
            * np.column_stack([np.sin(across), direction * np.cos(across) * np.sin(a), np.cos(across) * np.cos(a)])
            for a, scale in [(start, 0.9), (start, 1.1), *shell]
        ]

        def paint(canvas):
            canvas.fill(self.make_up if self.make_up and direction > 0 else self.lid, WOOD)
            canvas.tint(ramp(canvas.v, 0.36 + lash, 0.33 + lash) * (1 if direction > 0 or self.make_up else 0.2), INK)

        rings = (vec(rings) * self._SHAPE * self.radius) @ rotation(z=self.slant).T
        return loft(rings, paint, closed=False, detail=1.8)


HEADWEAR = "HeadwearMesh"


def worn(*pieces):
    """Marks hair, hats and jewels, which go in a mesh of their own: a tint that sickens the face leaves them be."""
    for piece in pieces:
        piece.node = HEADWEAR
    return list(pieces)


def laid_on(form, knots, paint, lift=0.1, sides=5, rings=6, flatten=0.75, **options):
    """A brow or a lock of hair, through (x, y, radius) knots on the front of a form."""
    knots = [(x, y, surface_depth(form, x, y) + lift, radius) for x, y, radius in knots]
    return sweep(knots, sides, paint, rings, flatten, **{"detail": 1.6, **options})


def nose(bridge, tip, wing):
    """From (y, z, radius) knots on the centre line, and the (x, y, z, radius) of a nostril's wing."""
    x, y, z, radius = wing
    shape = ridge(*((0, *knot) for knot in (*bridge, tip))).add(egg((x, y, z), radius).paired(), 0.6)
    return shape.cut(egg((x * 0.85, y - radius * 0.95, z + radius * 0.35), radius * 0.45).paired(), 0.3)


def ears(x, y, size):
    shell = egg((x, y, -0.5), size * vec((0.75, 1, 0.42)), (0, 35, -12))
    return shell.cut(egg((x + 0.9, y, 0.7), size * vec((0.42, 0.62, 0.3)), (0, 35, -12)), 0.5).paired()
