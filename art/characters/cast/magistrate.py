"""Judge Gavel: a beak, jowls and a scowl between the curtains of a full wig."""

import numpy as np

from body import BELL_CUFF, Outfit, Torso, cloth, collar
from face import INK, IVORY, Eyes, Mouth, head_and_jaw, laid_on, nose, worn
from kit.canvas import CLOTH, WOOD, brass, jewel, locks, scatter
from kit.carving import block, carve, egg, ridge, union
from kit.maths import ramp, wrap
from kit.turning import hoop, stud, sweep

SKIN, SCARLET, BLACK = "#f6c8a2", "#b81e24", "#2a2430"
HORSEHAIR = ("#aeb0ac", "#f4f8f0")
MOUTH = Mouth(4.2, -1.4, y=-8)
EYES = Eyes(4.4, 2.7, 9.4, 2.9, "#7896a8", "#d6a482", upper=0.42, lower=-0.68, slant=13, iris_size=0.5)

FACE = (
    egg((0, 3, 0), (10.6, 12.5, 12))
    .add(block((0, -5.5, 3.4), (7.6, 8, 8.2), 6.5), 2)
    .add(ridge((1.2, 5, 10.8, 1.5), (5, 6.6, 9.8, 1.6), (8, 6, 7.2, 1.3)).paired(), 1.2)
    .cut(EYES.sockets(), 0.9)
    .add(ridge((2.6, -0.6, 10.4, 0.7), (4.8, -1.1, 9.9, 1.1), (7.2, 0, 8.2, 0.8)).paired(), 0.4)
    .add(ridge((5.4, -4, 8, 2.4), (7, -8, 6.6, 3.2), (6.6, -10.8, 6.2, 3.2)).paired(), 1.3)
    .add(egg((0, -13, 9.2), (3.4, 2.8, 3.1)), 1)
    .add(ridge((0, -8.9, 11.6, 1.2), (3.2, -9.6, 10.6, 0.8)).paired(), 0.5)
    .add(nose([(3.6, 11.4, 1.0), (1, 14.8, 1.55), (-2, 16.8, 1.7)], (-4.8, 16.6, 1.1), (1.9, -3.6, 12.8, 1.5)), 0.7)
)
_ROLLS = [
    ridge((x, y, front, 2.9), (x - 1, y, -7, 2.9)).paired()
    for x, y, front in (
        (11, 9.6, 2.5),
        (12.4, 4.8, -3),
        (13, 0, -1.5),
        (13.6, -4.8, 2.5),
        (14.2, -9.6, 3.5),
        (14.6, -14.2, 4),
    )
]
WIG = union(
    [
        egg((0, 9, -2), (11.6, 10, 11.8)),
        egg((0, -3, -7), (12, 14, 7.6)),
        ridge((0, 13.6, 7.4, 3), (6.6, 13, 5.6, 3)).paired(),
        ridge((0, 17.4, 3, 2.8), (6, 16.2, 2, 2.8)).paired(),
        *_ROLLS,
    ],
    0.5,
)


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.blush((6.6, -6), (4, 5), "#d87a68", 0.6)
    c.blush((0, -3, 18), (4.5, 6.5, 6), "#dc6458", 0.75)
    c.blush((4.6, 0.4), (4, 3), "#94687c", 0.55)
    c.blush((0, -12.5), (6, 4), "#9a94a0", 0.35)
    wrinkles = [c.line((0, y, 0.15), (2.5, y + 0.3, 0.15), (5.5, y + 0.9, 0.04)) for y in (8.2, 9.5)]
    wrinkles += [
        c.line((0.6, 4.6, 0.14), (0.8, 7.2, 0.05)),
        c.line((2.9, -3.2, 0.1), (4.2, -5.8, 0.2), (4.5, -9, 0.12)),
        c.line((0, -11, 0.14), (2.2, -11.5, 0.05)),
    ]
    c.patch(np.minimum.reduce(wrinkles), "#8e5638", -0.25, opacity=0.7)
    MOUTH.paint_lips(c, "#bc6a60", 0.5, 1.7)


def paint_wig(c):
    c.strands(np.select([c.y > 11.5, c.z < -8.5], [c.x * 0.55, c.y * 0.42], c.z * 0.5), *HORSEHAIR, 0.2)
    for roll, y in zip(_ROLLS, (9.6, 4.8, 0, -4.8, -9.6, -14.2)):
        end = (roll(c.p) < 0.5) & (c.n[:, 2] > 0.45)
        x, y = c.side - np.interp(y, (-14.2, 0, 4.8, 9.6), (14.6, 13, 12.4, 11)), c.y - y
        c.tint(end * 0.9, HORSEHAIR[1])
        c.height[end] = 0.2
        c.patch(
            np.where(end, np.abs(wrap(np.hypot(x, y) - np.arctan2(y, x) / np.pi * 0.55, 1.1)) - 0.12, 1),
            HORSEHAIR[0],
            -0.3,
        )


def head():
    brow = laid_on(
        FACE,
        [(0.9, 4.3, 0), (2.2, 5, 1.0), (5.4, 6.7, 1.3), (8, 8, 0.9), (9.2, 10, 0)],
        locks("#58545a", "#c4c0c0", 5),
        0.7,
        rings=7,
    )
    lens = hoop((4.2, -1.2, 13.8), 2.5, 0.28, brass, 12, turn=(-20, 8, 0), detail=0.7)
    bridge = sweep([(-2, -0.4, 14.1, 0.3), (-1, 1.4, 16.3, 0.3), (1, 1.4, 16.3, 0.3), (2, -0.4, 14.1, 0.3)], 3, brass)
    return [
        *head_and_jaw(FACE, MOUTH, paint_head, WIG, 1080),
        *EYES.pieces(),
        *worn(*brow.pair(), *lens.pair(), bridge, carve(WIG, 930, paint_wig, 0.4, FACE, 0.5, detail=1.3)),
    ]


def ermine(c, where, around):
    c.patch(where, IVORY, 0.5, CLOTH)
    a, b = scatter(around, c.y, 4.6)
    c.patch(np.maximum(np.hypot(a * (1.7 + 0.7 * np.clip(b, -1, 1)), b) - 1.0, where + 0.6), INK)


def paint_robe(c):
    cloth(SCARLET, (3, 25, 3))(c)
    c.patch(c.polygon((-1, 118), (4.5, 118), (4.5, 46), (-1, 46)), BLACK, -0.2)
    ermine(c, c.polygon((4.5, 118), (10, 118), (10, 46), (4.5, 46)), c.side - 2.6)
    c.patch(np.abs(c.y - 76) - 3, BLACK, 0.5)


def paint_cape(c):
    cloth(BLACK)(c)
    c.tint(np.ones_like(c.x), "#3c3448")
    links = np.hypot(wrap(c.u * 96, 2.6) * 0.8, (c.v - 0.8) * 20)
    c.gild(np.abs(links - 0.85) - 0.35, 0.3)


def paint_cuff(c):
    cloth(SCARLET, (3, 12, 3))(c)
    ermine(c, 15 - c.y, c.u * 32.2)
    c.tint(ramp(c.v, 0.8, 0.86), BLACK)


def paint_band(c):
    c.fill("#ffffff", CLOTH)
    c.patch(np.abs(c.y - 104.2) - 0.15, "#b8b0a0")


def trimmings():
    cape = collar([(118, 5.5, 5.5), (117, 14, 10), (114.5, 21.5, 13.6), (109, 23, 15.8)], 16, paint_cape, dip=10)
    band = sweep(
        [(0.9, 118, 8, 1), (1.6, 114, 13, 1.6), (2.4, 103, 16.8, 2.3), (2.4, 102.8, 16.8, 0)],
        4,
        paint_band,
        flatten=0.2,
    )
    return [cape, *band.pair(), stud(OUTFIT.torso.front(0, 95.5, 0.6), 3.2, jewel("#2c58b8"), 8)]


OUTFIT = Outfit(
    Torso(18, 17.5, 13.5, 15),
    paint_robe,
    cloth(SCARLET, (3, 14, 3)),
    paint_cuff,
    cloth(BLACK),
    cloth(IVORY),
    SKIN,
    BLACK,
    ring="#2c58b8",
    cuff_cut=BELL_CUFF,
)
