"""Cook Tallow: round as a dumpling, with a waxed moustache and a slumping hat."""

import numpy as np

from body import Outfit, Torso, cloth, collar
from face import INK, Eyes, Mouth, ears, head_and_jaw, laid_on, nose, worn
from kit.canvas import CLOTH, HAIR, WOOD, locks, plain, scatter
from kit.carving import egg, ridge
from kit.maths import noise, ramp, wrap
from kit.turning import bead, loft, ring, stud, sweep, turns

SKIN, LINEN, ORANGE, BLUE = "#f4b88e", "#f6f0e0", "#e85c1c", "#4a86b0"
BLACK_HAIR = ("#1c1210", "#5a3c30")
MOUTH = Mouth(4.8, 1.7, y=-8.4)
EYES = Eyes(4.3, 3.2, 9.3, 3.0, "#8a5222", "#e8a47c", upper=0.66, lower=-0.6, slant=-8, iris_size=0.56)
ROLLED_SLEEVE = [(1.5, 3), (2.4, 5.4), (7, 6), (8.6, 4.4), (14, 4.7), (24.6, 3.3), (25.4, 0)]

FACE = (
    egg((0, 3, 0), (10.8, 12, 11.8))
    .add(egg((0, -6, 1.8), (13.2, 8.8, 10.8)), 3)
    .cut(EYES.sockets(), 1)
    .add(egg((7.4, -2.9, 8.2), (4.6, 4, 4.2)).paired(), 0.9)
    .add(egg((0, -13.2, 4.6), (8.4, 3.4, 6.4)), 0.6)
    .add(egg((0, -11.6, 10), (3.4, 2.4, 2.6)), 0.8)
    .add(nose([(2.5, 11, 1)], (-1.2, 14, 2.6), (2.3, -2, 12.6, 1.6)), 0.7)
    .add(ears(13, -1.2, 3.2), 0.5)
)
TONSURE = egg((0, 3.5, -4.6), (11.4, 9, 8.8)).add(
    ridge((9.6, 8.6, 2.6, 1.7), (10.8, 7, -1.6, 2.2), (10.6, 4, -4, 2)).paired(), 1
)


def tonsured(p):
    """Negative where the ring of hair, rather than the face, is the surface."""
    return TONSURE(p) - FACE(p)


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.blush((0, -11.5), (11, 5.5), "#8c8088", 0.4)
    c.tint(0.35 * ramp(noise(c.p, 0.22), 0.62, 0.75) * ramp(c.y, -8, -10) * ramp(c.z, 1, 6), INK)
    c.blush((7.8, -2.6), (4.8, 4), "#ee5a4c", 0.8)
    c.blush((0, -1, 16), (3.6, 3.4, 4), "#ee6450", 0.75)
    MOUTH.paint_lips(c, "#d8645c", 0.4, 1.5)
    row = MOUTH.paint_teeth(c, 1.8, spacing=1.8)
    c.patch(np.maximum(row, np.abs(c.x - 0.9) - 0.85), "#2c0a0a")
    hair = tonsured(c.p)
    c.patch(hair, BLACK_HAIR[1], finish=HAIR)
    c.patch(np.maximum(hair, np.abs(wrap(c.y + 0.8 * np.sin(c.z * 0.7), 1.3)) - 0.16), BLACK_HAIR[0], -0.3)


def paint_hat(c):
    cloth("#fffff8", 6)(c)
    c.height += (c.y > 6.5) * 0.9 * np.abs(np.cos(c.u * np.pi * 8))
    c.patch(np.minimum(np.abs(c.y - 1.6) - 0.55, np.abs(c.y - 3.2) - 0.22), BLUE)


def hat():
    around = turns(24)
    rows = [
        (0, 8, 0),
        (0, 11, 0),
        (6, 10.8, 0),
        (8, 13.4, 0.6),
        (12, 15.8, 1),
        (16.5, 15.8, 1),
        (20, 13, 1),
        (22, 8, 0.8),
        (22.5, 0, 0),
    ]
    rings = [
        ring(around, y - 0.16 * puff * radius * np.sin(around), radius * (1 + 0.08 * puff * np.cos(8 * around)))
        + (0.13 * y * (y > 6), 0, 0)
        for y, radius, puff in rows
    ]
    return loft(rings, paint_hat, detail=0.9).placed((0.4, 9.8, -0.6), (-8, 0, -4))


def head():
    hair = locks(*BLACK_HAIR, 4)
    moustache = sweep(
        [
            (0, -3.9, 13.8, 0.6),
            (2.8, -4.8, 14.4, 1.55),
            (6.4, -5.2, 13.8, 1.4),
            (10, -4, 12.8, 0.9),
            (11.4, -1.4, 12.4, 0.6),
            (9.8, 0, 12.6, 0.42),
            (8.8, -1.2, 12.9, 0),
        ],
        6,
        hair,
        15,
        detail=1.5,
    )
    brow = laid_on(FACE, [(1.4, 7.6, 0), (2.6, 8, 0.9), (5.2, 7.9, 1.05), (8, 5.8, 0)], hair, 0.2)
    return [
        *head_and_jaw(FACE.add(TONSURE), MOUTH, paint_head, egg((0, 15.5, -1), (14, 5.5, 13)), 1140, tonsured),
        *EYES.pieces(),
        *worn(hat(), *moustache.pair(), *brow.pair()),
    ]


def paint_jersey(c):
    cloth(LINEN)(c)
    c.patch(np.abs(wrap(c.y, 4.4)) - 1.1, BLUE)


def paint_apron(c):
    paint_jersey(c)
    apron = np.minimum(
        c.polygon((-1, 103), (9, 103), (11, 88), (19, 80), (19, 46), (-1, 46)), c.line((8, 102, 1.2), (8.6, 116, 1.2))
    )
    c.patch(apron - 0.3, "#8a7a60")
    c.patch(apron, "#efe2c2", 0.4)
    c.patch(np.maximum(np.abs(apron + 0.8) - 0.1, np.abs(wrap(c.x + c.y, 1.2)) - 0.35), "#9a7a50")
    c.tint((apron < 0) * 0.55 * ramp(noise(c.p, 3.4) + 0.2 * noise(c.p, 0.7), 0.84, 0.9), "#b87830")
    c.patch(c.polygon((-6, 91), (5.5, 91), (5, 83), (-6, 82)), "#d8c498", 0.3)
    trousers = np.maximum(c.y - 76, -apron + 0.3)  # checked like the legs, so the seat and thighs are one cloth
    c.patch(trousers, "#d8d4c8", finish=CLOTH)
    for stripe in (c.y, np.arctan2(c.x, c.z) * 18):
        c.patch(np.maximum(np.abs(wrap(stripe, 6)) - 1.5, trousers), "#28384c", opacity=0.55)
    c.patch(np.abs(c.y - 77) - 0.9, ORANGE, 0.4)


def paint_forearm(c):
    c.fill(SKIN, WOOD)
    across = (c.u - 0.5) * 27
    fish = np.minimum(
        np.hypot(across * 1.9, c.y - 17.5) - 3, np.maximum(np.abs(across) - (15.2 - c.y) * 0.7, 12.6 - c.y)
    )
    c.patch(fish, "#2c5a78", opacity=0.35)
    c.patch(np.minimum(np.abs(fish) - 0.16, np.hypot(across - 0.4, c.y - 19.2) - 0.3), "#20445e", opacity=0.9)
    c.patch(c.y - 8.6, LINEN, 0.3, CLOTH)
    c.patch(np.abs(c.y - 5 - np.sin(c.u * 2 * np.pi)) - 0.9, BLUE, -0.3)


def paint_checks(c):
    cloth("#d8d4c8")(c)
    for stripe in (c.y, c.u * 48):
        c.patch(np.abs(wrap(stripe, 6)) - 1.5, "#28384c", opacity=0.55)


def paint_kerchief(c):
    cloth(ORANGE, 3)(c)
    c.patch(np.hypot(*scatter(c.x, c.y - c.z * 0.5, 2.6)) - 0.45, LINEN)


def trimmings():
    front = OUTFIT.torso.front
    scarf = collar([(119, 6, 6), (117.4, 10.2, 10), (113.5, 12, 11.6)], 14, paint_kerchief, dip=1.5)
    tail = sweep(
        [(0, 112.5, 12.6, 0.8), (3, 109.5, 14.4, 2.5), (5.5, 105.5, 16, 1.9), (6.4, 102, 16.6, 0)],
        4,
        paint_kerchief,
        flatten=0.35,
    )
    spoon = sweep(
        [
            front(-2.5, 88, -0.3) + (0.6,),
            front(-4.2, 95, 1.2) + (0.6,),
            front(-4.8, 97, 1.5) + (2,),
            front(-5.4, 99.6, 1.8) + (1.9,),
            front(-5.8, 101.2, 2) + (0,),
        ],
        6,
        plain("#b87c40"),
        flatten=0.4,
    )
    return [
        scarf,
        bead((0, 113, 13), 2.2, paint_kerchief),
        *tail.pair(),
        spoon,
        *stud(front(8, 101.6), 1.3, plain("#7a4a24")).pair(),
    ]


OUTFIT = Outfit(
    Torso(18.5, 19, 15.5, 19),
    paint_apron,
    paint_jersey,
    paint_forearm,
    paint_checks,
    cloth(BLUE),
    SKIN,
    "#b8803c",
    cuff_cut=ROLLED_SLEEVE,
)
