"""Madame Omen: a jewelled turban, a starry shawl, and a smile that has seen your cards."""

import numpy as np

from body import BELL_CUFF, Outfit, Torso, cloth, collar
from face import INK, Eyes, Mouth, head_and_jaw, laid_on, nose, worn
from kit.canvas import CLOTH, GOLD, METAL, WOOD, brass, jewel, locks, plain, scatter, star
from kit.canvas import HAIR as HAIR_FINISH  # HAIR is her hair's form
from kit.carving import carve, egg, ridge, union
from kit.maths import ramp, wrap
from kit.turning import hoop, stud, sweep

SKIN, VIOLET, TEAL = "#d89868", "#6c38b0", "#14908c"
RAVEN = ("#14101e", "#484068")
MOUTH = Mouth(4.2, 1.0, smirk=-0.9)
EYES = Eyes(
    4.8,
    1.8,
    9.3,
    3.15,
    "#f0b428",
    SKIN,
    make_up="#20a8a4",
    upper=0.46,
    lower=-0.64,
    slant=13,
    lash=0.12,
    iris_size=0.55,
)

FACE = (
    egg((0, 2, 0), (11.2, 12.5, 12))
    .add(egg((0, -5.5, 3.2), (8.3, 8.2, 8.4)), 2.2)
    .add(egg((0, -12.8, 8.8), (2.9, 2.5, 2.8)), 2)
    .cut(EYES.sockets(), 1.1)
    .add(egg((6.8, -2.6, 7.6), (3.6, 2.3, 3.2), (0, 0, 22)).paired(), 1.4)
    .add(egg((0, -7.5, 10.6), (3.8, 2, 1.9)), 1)
    .add(nose([(3.4, 11.2, 0.9), (0, 13.6, 1.2)], (-3, 14.8, 1.35), (1.6, -3.6, 12.6, 1.2)), 0.8)
)
_WINDINGS = [
    egg((0, 12.6, -1), (15.2, 5, 13.4), (-10, 0, 19)),
    egg((0, 12.6, -1), (15.2, 5, 13.4), (-10, 0, -19)),
    egg((0, 18.5, -2), (13.6, 6.6, 12), (-8, 0, 0)),
    egg((0, 24, -2.6), (8.4, 4.8, 8)),
]
TURBAN = union(_WINDINGS, 0.5)
HAIR = union(
    [
        egg((0, -1, -5), (11.8, 12, 9)),
        ridge(
            (10, 7, -1, 2.4), (11.6, 0, -3.4, 3), (12.4, -7, -3.4, 3.9), (11.6, -13, -2, 3.4), (14.4, -16, 0, 1.6)
        ).paired(),
    ],
    1.5,
)


def under_turban(p):
    """Negative where the hair lies on the head, at the back and the temples under the turban."""
    return p[:, 2] - 0.5 - 0.055 * np.maximum(p[:, 1] + 2, 0) ** 2 + 20 * ramp(np.abs(p[:, 0]), 8.5, 6)


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.blush((6.8, -3.4), (4, 3), "#d84c54", 0.6)
    c.blush((0, 0, 14), (2, 6, 3), "#e8b080", 0.5)
    c.blush((5.6, 3.2), (4.8, 3.8), "#50307c", 0.7)
    c.patch(c.line((2.6, -0.3, 0.1), (5.5, -1.2, 0.25), (8, 1.8, 0.5), (10.2, 3.9, 0.05)), INK)
    for x, y in ((5.4, -2.6), (6.8, -2.3), (8, -1.4)):
        c.gild(c.disc(x, y, 0.3))
    c.gild(np.maximum(c.disc(0, 7.4, 1.3), -c.disc(0, 8.05, 1.1)))
    MOUTH.paint_lips(c, "#8c1440", 1.5, 1.8, 0.95)
    c.patch(c.line((-1.1, -8.4, 0.15), (0.5, -8.5, 0.2), both=False), "#e07090", soft=0.2)
    c.patch(under_turban(c.p), RAVEN[0], 0.4, HAIR_FINISH)


def paint_turban(c):
    winding = np.argmin([form(c.p) for form in _WINDINGS], 0)
    across = c.y - 0.17 * c.z - np.choose(winding, (0.34 * c.x, -0.34 * c.x, -0.3 * c.side, 0.4 * c.x))
    c.fill(VIOLET, CLOTH)
    c.tint(winding == 2, TEAL)
    c.height += 0.6 * np.abs(np.sin(across * 1.25)) ** 0.8
    c.gild(np.where(winding == 2, 1, np.abs(wrap(across - 1.2, 5.03)) - 0.2), 0)


def head():
    brow = laid_on(
        FACE, [(1.6, 5.2, 0), (2.8, 5.8, 0.55), (6.2, 7.2, 0.6), (8.8, 6.2, 0)], plain(RAVEN[0], HAIR_FINISH), sides=4
    )
    earring = hoop((11.4, -7.4, 3), 3.1, 0.45, brass, 14, turn=(0, 25, 0))
    feather = sweep(
        [(0, 15, 12.4, 0.5), (0, 22, 11, 2.3), (0.6, 29, 7.6, 2.7), (2.2, 34.5, 3, 0)],
        4,
        locks("#b04810", "#ffc850", 8),
        6,
        0.3,
    )
    hair = carve(
        HAIR,
        300,
        lambda c: c.strands(np.arctan2(c.side, c.z + 4) * 7 + np.sin(c.y * 0.5), *RAVEN),
        0.5,
        FACE.add(TURBAN),
        detail=0.9,
    )
    return [
        *head_and_jaw(FACE, MOUTH, paint_head, TURBAN.add(HAIR), 1050, under_turban),
        *EYES.pieces(),
        *worn(
            *brow.pair(),
            *earring.pair(),
            hair,
            carve(TURBAN, 640, paint_turban, 0.45, FACE, 0.3, detail=1.25),
            feather,
            stud((0, 14.2, 12.6), 3.2, jewel("#e0243c"), 8, (-8, 0, 0), detail=1.4),
        ),
    ]


def starry(c, code, a, b):
    cloth(code)(c)
    c.gild(star(*scatter(a, b, 6.5), 1.5), 0.1)


def paint_dress(c):
    cloth(VIOLET, (3, 14, 3))(c)
    c.patch(np.abs(c.y - 78) - 5, "#c8303c", 0.4)
    c.gild(np.abs(np.abs(c.y - 78) - 3.6) - 0.3)
    c.gild(c.line((0, 92, 0.25), (3.6, 96, 0.25), (5.5, 104, 0.25)))
    c.gild(np.abs(c.disc(0, 89.5, 3.6)) - 0.25)


def paint_shawl(c):
    starry(c, TEAL, c.x, c.y - np.abs(c.z) * 0.6)
    c.patch((0.8 - c.v) * 20, GOLD, 0.2, METAL)
    c.tint((c.v > 0.85) * ramp(np.abs(wrap(c.u * 80, 1)), 0.3, 0.1), "#5a3410")
    coins = np.hypot(wrap(c.u * 52, 2.6), (c.v - 0.3) * 22) - 1.05
    c.patch((c.v - 0.26) * 20, SKIN, finish=WOOD)
    c.gild(coins, 0.3)


def paint_sleeve(c):
    starry(c, VIOLET, c.u * 39, c.y)
    c.gild(np.abs(c.y - 22.6) - 0.8)


def paint_cuff(c):
    starry(c, VIOLET, c.u * 32.5, c.y)
    c.patch(17.5 - c.y, TEAL, 0.2, CLOTH)
    c.gild(np.minimum(np.abs(c.y - 17.5), np.abs(c.y - 23.6)) - 0.5)
    c.gild(np.abs(wrap(c.u * 33, 3.3)) + np.abs(c.y - 20.5) - 1.2)


def paint_skirt(c):
    starry(c, VIOLET, c.u * 24 * 6.5, c.v * 55)  # a whole number of stars round, so the seam hides
    c.patch(c.y - 25, TEAL, 0.3, CLOTH)
    c.gild(np.abs(c.y - 25) - 0.8)


def trimmings():
    shawl = collar([(117.8, 4.2, 4.2), (117.6, 12, 9.4), (116, 21, 13.4), (110, 25, 15.8)], 18, paint_shawl, dip=13)
    return [shawl, stud(OUTFIT.torso.front(0, 89.5, 0.3), 2.8, jewel("#70d8f0"), 8)]


OUTFIT = Outfit(
    Torso(17, 13.5, 14, 12),
    paint_dress,
    paint_sleeve,
    paint_cuff,
    None,
    cloth(TEAL),
    SKIN,
    GOLD,
    nails="#8c1440",
    ring="#70d8f0",
    cuff_cut=BELL_CUFF,
    skirt=paint_skirt,
)
