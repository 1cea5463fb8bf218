"""Pip the Jester: all nose, chin and grin, under three belled horns."""

import numpy as np

from body import FRILLED_CUFF, PUFFED_SLEEVE, Outfit, Torso, cloth, collar
from face import INK, IVORY, Eyes, Mouth, ears, head_and_jaw, laid_on, nose, worn
from kit.canvas import CLOTH, GOLD, HAIR, METAL, WOOD, plain
from kit.carving import egg, ridge
from kit.maths import wrap
from kit.turning import bead, loft, ring, stud, sweep, turns

SKIN, GREEN, YELLOW, RED = "#ffe6c8", "#2c9a48", "#f6c22c", "#dc3428"
MOUTH = Mouth(6.0, 3.0, y=-8.2)
EYES = Eyes(4.6, 2.8, 9.2, 3.15, "#e0921c", "#f0d4b8", upper=0.66, lower=-0.52, slant=3, iris_size=0.55)

EARS = ears(12.2, -1.6, 3.4)
FACE = (
    egg((0, 2, 0), (11.2, 12.5, 12))
    .add(egg((0, -5.5, 3.6), (8.6, 7.6, 8.6)), 2)
    .add(ridge((0, -10, 7, 4), (0, -13.6, 10, 2.5), (0, -14.4, 12.6, 1.7)), 2)
    .cut(EYES.sockets(), 1)
    .add(egg((6.9, -2.3, 8.2), (3.4, 2.9, 3.4)).paired(), 0.8)
    .add(nose([(3, 11, 0.9), (-0.8, 13.4, 1.5)], (-1.2, 17.2, 1.3), (1.7, -2.4, 12.4, 1.3)), 0.8)
    .add(egg((0, -1.1, 17.4), 1.9), 0.4)
    .add(EARS, 0.5)
)


def hooded(p, hem=0.6):
    """Negative over the hood, which covers the back of the head but for the ears, and its hem."""
    hood = p[:, 2] - 1.2 - 0.04 * np.maximum(p[:, 1] + 1, 0) ** 2 - hem
    return np.maximum(hood, 0.6 - EARS(p))


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.patch(c.polygon((4.7, 10), (7.4, 2.8), (4.7, -3.4), (2, 2.8)), "#2f86b8")
    c.blush((7.4, -2.6), (4, 3.6), "#f48a70", 0.6)
    c.patch(c.disc(7.6, -2.4, 1.6), RED, opacity=0.85)
    c.blush((0, -14, 13), (3, 3, 4), "#f08068", 0.6)
    c.patch(15.9 - c.z, RED)
    c.patch(np.minimum(MOUTH.band(c, 3.0, 1.5, 1.1), c.line((5.6, -5.8, 0.6), (7, -4.4, 0.35))), RED, 0.25)
    MOUTH.paint_teeth(c, 2.2, 1.0, 1.7)
    c.patch(hooded(c.p), YELLOW, 0.4, CLOTH)
    c.patch(hooded(c.p, 0), RED)


def paint_bell(c):
    c.fill(GOLD, METAL)
    c.patch(np.maximum(c.side - 0.22, c.y + 0.4), INK)
    c.patch(np.abs(c.y - 0.2) - 0.12, "#8a5c18")


def horn(knots, code, other):
    def paint(c):
        cloth(code)(c)
        c.patch((np.abs(wrap(c.v * 4.5 + c.u, 1)) - 0.13) * 6, other, 0.1)

    return [sweep(knots, 8, paint, 10, detail=0.85), bead(np.add(knots[-1][:3], (0, -1.8, 0)), 2.4, paint_bell, 7, 4)]


def cap():
    def paint_band(c):
        c.fill(YELLOW, CLOTH)
        c.patch(np.abs(wrap(c.u * 76, 4.75)) + np.abs(c.v - 0.5) * 11 - 1.7, RED, 0.15)

    around = turns(14)
    y = 7.2 + 2.6 * np.cos(around)
    band = loft(
        [
            ring(around, y, 9, 9),
            ring(around, y, 11.6, 11.8, -0.8),
            ring(around, y + 3.6, 11.6, 11.8, -0.8),
            ring(around, y + 6, 4, 4),
        ],
        paint_band,
        detail=1.1,
    )
    left = [(3.5, 9, -1, 7.4), (10, 18.5, -1, 6), (17, 23, 0, 4), (21.5, 20, 1, 2.1), (22.2, 14.5, 2, 0.5)]
    right = [(-x, y + 0.06 * x, z, radius) for x, y, z, radius in left]
    middle = [(0, 10, -1, 8), (0, 21, -3, 5.4), (0.5, 29.5, -0.5, 3.5), (3, 33, 5, 1.9), (6, 30.5, 9, 0.5)]
    return [band, *horn(left, GREEN, "#1c6e36"), *horn(right, GREEN, "#1c6e36"), *horn(middle, RED, "#a82020")]


def head():
    brow = plain("#8a3414", HAIR)
    return [
        *head_and_jaw(FACE, MOUTH, paint_head, egg((0, 15, -2), (14, 6, 14)), 1000, hooded),
        *EYES.pieces(),
        *worn(
            *cap(),
            laid_on(FACE, [(1.6, 6.4, 0), (3, 7.6, 0.6), (5.6, 8.4, 0.7), (8.2, 6.6, 0)], brow, sides=4),
            laid_on(FACE, [(-1.4, 5.8, 0), (-2.8, 6.6, 0.6), (-5.6, 7.6, 0.7), (-8.4, 6.8, 0)], brow, sides=4),
        ),
    ]


def paint_motley(c):
    cloth(GREEN)(c)
    a, b = c.u * 12, c.y / 12
    diamond = (np.abs(wrap(a, 1)) + np.abs(wrap(b, 1)) - 0.5) * 7
    c.patch(diamond, YELLOW)
    c.patch(np.abs(diamond) - 0.13, "#5a3a14", -0.2)
    c.patch(np.abs(c.y - 73) - 2.2, RED, 0.4)
    c.height[c.y < 71] = 0
    c.patch(c.y - 71, RED)


def paint_sleeve(c):
    cloth(GREEN)(c)
    c.patch(np.maximum(np.abs(wrap(c.u * 6, 1)) * 6 - 1.5, c.y - 11), YELLOW, -0.3)
    c.patch(np.abs(c.y - 12) - 1, RED, 0.2)


def paint_stripes(c):
    cloth(GREEN, (6, 3, 6))(c)
    c.patch(np.abs(wrap(c.y + c.u * 7, 7)) - 1.6, YELLOW)


def paint_cuff(c):
    paint_stripes(c)
    c.patch(18.6 - c.y, RED, 0.2)
    c.patch(22.2 + np.abs(wrap(c.u * 10, 1)) * 3 - c.y, IVORY)


def trimmings():
    def paint_ruff(c):
        c.fill(IVORY, CLOTH)
        c.height += 0.6 * np.abs(np.sin(c.u * np.pi * 20))

    def paint_point(c):
        cloth(RED)(c)
        c.gild(0.3 * (0.22 - np.abs(wrap(c.u, 0.5))) * 20 * (1 - 0.6 * c.v) - 0.05)

    points = []
    for x, y in ((0, 98), (9.5, 100.5), (16.5, 106)):
        tip = OUTFIT.torso.front(x, y, 1.6)
        middle = OUTFIT.torso.front(0.68 * x, 110 + 0.17 * x, 2)
        parts = [
            sweep(
                [(0.25 * x, 117, 5, 2), (*middle, 4.6), (*tip, 0)],
                4,
                paint_point,
                flatten=0.15,
                facing=(0.03 * x, 0.8, 0.6),
            ),
            bead(tip, 1.5, paint_bell, 5, 3),
        ]
        points += parts + [part.mirrored() for part in parts if x]
    # Starched stiff, so it turns with the neck as one.
    ruff = collar(
        [(119.6, 4, 4), (119.4, 10, 10), (117, 11.2, 11), (115.4, 8, 8)], 14, paint_ruff, joint="Neck", detail=0.7
    )
    return [*points, ruff, *(stud(OUTFIT.torso.front(0, y), 2, plain(RED), 7) for y in (82, 90))]


OUTFIT = Outfit(
    Torso(16.5, 13.5, 12, 12),
    paint_motley,
    paint_sleeve,
    paint_cuff,
    cloth(RED),
    paint_stripes,
    SKIN,
    RED,
    glove="#f8f0e0",
    sleeve_cut=PUFFED_SLEEVE,
    cuff_cut=FRILLED_CUFF,
)
