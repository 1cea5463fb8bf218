"""Captain Brine: one eye, a ginger beard and a hat as wide as his shoulders."""

import numpy as np

from body import Outfit, Torso, cloth, collar
from face import INK, IVORY, Eyes, Mouth, ears, head_and_jaw, laid_on, nose, worn
from kit.canvas import CLOTH, GOLD, METAL, WOOD, brass, locks
from kit.carving import block, egg, ridge, union
from kit.maths import ramp, wrap
from kit.turning import hoop, lathe, loft, stud, sweep, turns

SKIN, NAVY, SCARLET = "#eeab7c", "#24488c", "#b82a26"
GINGER = ("#7c2a0e", "#e8782a")
MOUTH = Mouth(4.6, 1.0, smirk=-0.8, y=-8.2)
EYES = Eyes(5.0, 2.6, 9.7, 3.0, "#3aa6d8", "#dc9068", upper=0.62, lower=-0.66, slant=9)

BEARD = union(
    [
        egg((0, -10.5, 4.5), (11.8, 7.6, 9.6)),
        ridge((11.2, -6, 3, 3), (12, -11, 4, 2.6), (14, -14, 4, 0.7)).paired(),
        ridge((7, -11, 8, 3.8), (8, -16, 9.5, 2.6), (9.6, -19.5, 10, 0.6)).paired(),
        ridge((0, -13, 10, 4.6), (0, -18, 12, 3.4), (0, -22.5, 14.5, 0.7)),
        egg((0, 2, -4), (12.3, 12.5, 10.4)),
        ridge((10.2, 9, 3.5, 1.6), (10.6, 3, 2.2, 1.4), (10.8, -3, 2.6, 1.7)).paired(),
        ridge((0, -6, -13, 2), (0, -11, -15.5, 2.6), (0, -17, -16.5, 0.8)),
    ],
    1.2,
)
FACE = (
    block((0, 1, 0), (11.4, 12.5, 11.8), 9)
    .add(ridge((1.5, 5.6, 10.6, 1.8), (5.5, 7, 9.8, 1.9), (9, 5.8, 7, 1.5)).paired(), 1.5)
    .cut(EYES.sockets(), 1)
    .add(egg((6.6, -2.8, 9), (3.9, 3, 3.5)).paired(), 0.9)
    .add(nose([(3.5, 11.2, 1.2), (0.5, 13, 1.7)], (-2, 15, 3), (2.7, -3, 13, 1.8)), 0.7)
    .add(ears(13.2, -2.6, 3.1), 0.5)
)


def bearded(p):
    """Negative where the beard, rather than the face, is the surface."""
    return BEARD(p) - FACE(p)


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.blush((6.8, -2.6), (4.4, 3.4), "#e2553e", 0.75)
    c.blush((0, -2, 17), (4.4, 4, 5), "#e0483a", 0.8)
    c.blush((5, 2.4), (4.6, 4.6), "#a85a40", 0.5)
    for y in (-1, 0.2, 1.4):
        c.patch(c.line((8.4, 1.6 + 0.4 * y, 0.14), (10.4, 1.4 + y, 0.05)), "#8a4428", -0.15, opacity=0.7)
    c.patch(c.line((5.8, -0.6, 0.2), (7.6, -4.2, 0.08), both=False), "#f8d6bc", -0.15)

    skin = c.colour.copy(), c.height.copy()
    bare = bearded(c.p) > 0
    c.strands(np.arctan2(c.x, c.z + 2) * 7.5 + 0.35 * np.sin(c.y * 0.6) * np.sign(c.x), *GINGER, 0.45)
    c.colour[bare], c.height[bare], c.finish[bare] = skin[0][bare], skin[1][bare], WOOD
    MOUTH.paint_lips(c, "#d8705a", 0.3, 1.7, 0.9)
    row = MOUTH.paint_teeth(c, 1.5)
    c.gild(np.maximum(row, np.abs(c.x + 2.4) - 0.75), 0)
    c.patch(np.maximum(np.abs(c.y - 5.6 + 0.45 * c.x) - 0.42, np.where(bare & (c.z > 2.5), -1, 1)), INK, 0.2)


def paint_hat(c):
    c.fill("#1f3260", CLOTH)
    c.folds(7, 0.4)
    c.gild((0.64 - c.v) * 30)
    c.tint((c.v > 0.64) * ramp(np.abs(wrap(c.side, 1.3)), 0.25, 0.05) * 0.5, "#7a4c14")
    c.gild(np.abs(c.v - 0.6) * 30 - 0.17)
    anchor = [
        c.line((0, 21.4, 0.5), (0, 14.2, 0.6)),
        c.line((0, 19.8, 0.45), (2.2, 19.8, 0.45)),
        c.line((0, 13.8, 0.65), (2.6, 14.6, 0.55), (4, 16.6, 0.4)),
        np.abs(c.disc(0, 22.3, 0.95)) - 0.32,
        c.polygon((2.8, 16.2), (4.5, 18), (4.9, 15.6)),
    ]
    c.gild(np.minimum.reduce(anchor), 0.3)


def paint_patch(c):
    c.fill("#34282a", CLOTH)
    c.patch(np.maximum(np.abs(c.v - 0.5) * 5 - 0.1, np.abs(wrap(c.u * 14, 1)) - 0.3), "#b09468")


def hat():
    around = turns(24)
    x = np.sin(around)
    bulge = np.cos(around) * (14.2 - 7.5 * ramp(np.abs(x), 0.3, 0.95))
    base, crest = (
        9.6 - 1.2 * x**2 - 2.5 * np.minimum(np.cos(around), 0) ** 2,
        12.5 + 16 * np.cos(np.abs(x) ** 1.15 * np.pi / 2) ** 1.25,
    )
    rows = [
        (0.0, 0, 0.6),
        (0.0, 1, 0.96),
        (0.3, 0.98, 0.99),
        (0.62, 0.8, 1),
        (0.86, 0.58, 1),
        (1, 0.5, 1.02),
        (0.92, 0, 1),
    ]
    rings = [
        np.column_stack([23.4 * x * wide, base + rise * (crest - base), bulge * deep]) for rise, deep, wide in rows
    ]
    return loft(rings, paint_hat, detail=1.15).placed((0, 0.2, 0), (-3, 0, -3))


def head():
    form = FACE.add(BEARD, 0.4)
    hair = locks(*GINGER, 5)
    moustache = sweep(
        [
            (0, -4.9, 14.2, 0.9),
            (3.2, -5.5, 14.4, 1.7),
            (6.8, -6.2, 13.2, 1.7),
            (10, -5.2, 12, 1.1),
            (11.8, -2.8, 11.4, 0),
        ],
        6,
        hair,
        7,
        detail=1.6,
    )
    eye_patch = stud((5.1, 2.5, 11), 3.7, paint_patch, 12, (0, 18, 0))
    return [
        *head_and_jaw(form, MOUTH, paint_head, egg((0, 16, 0), (14, 6, 14)), 1150, bearded),
        *EYES.pieces(sides=(-1,)),
        *worn(
            eye_patch,
            hat(),
            *moustache.pair(),
            laid_on(
                form,
                [(-1.2, 5.2, 0), (-2.6, 5.9, 1.3), (-6, 7.7, 1.5), (-9, 7.6, 1.1), (-10.6, 8, 0)],
                hair,
                0.5,
                rings=7,
            ),
            laid_on(
                form, [(1.2, 4.8, 0), (2.6, 5.4, 1.3), (6, 6.6, 1.5), (9, 6.8, 1.1), (10.6, 7.4, 0)], hair, 0.6, rings=7
            ),
            hoop((14, -6.2, 1.2), 1.9, 0.42, brass, turn=(0, 35, 0)),
        ),
    ]


def paint_coat(c):
    cloth(NAVY)(c)
    opening = c.polygon((-1, 118), (7, 118), (5, 96), (5.5, 75), (-1, 75))
    c.patch(c.polygon((-1, 75), (5, 75), (15, 46), (-1, 46)), "#dccca4", -0.3)
    c.patch(opening, "#ecdcb4", -0.3)
    c.patch(np.maximum(opening, np.abs(wrap(c.y, 3.2)) - 0.7), "#3a5a94")
    lapel = c.polygon((6.5, 116), (14.5, 108), (11.5, 105), (14, 103), (9.5, 80), (5, 80), (4.6, 96))
    c.gild(lapel - 0.8, 0.4)
    c.patch(lapel, SCARLET, finish=CLOTH)
    for y in (86, 93, 100):
        c.gild(c.line((6, y, 0.3), (9.5 + (y - 86) * 0.17, y, 0.3)))
    c.patch(np.abs(c.y - 75) - 3.2, "#4a2a18", 0.4, WOOD)
    c.gild(np.abs(c.polygon((-4, 78), (3.4, 78), (3.4, 72), (-4, 72))) - 0.6, 0.3)


def paint_cuff(c):
    cloth(NAVY, (6, 3, 6))(c)
    turned = c.v > 0.36
    c.tint(turned, SCARLET)
    c.gild(np.where(turned, np.minimum(np.abs(c.y - 16.2) - 0.8, np.abs(c.y - 22.8) - 0.3), 1))
    c.gild(np.hypot(wrap(c.u - 0.5, 0.125) * 35, c.y - 19.8) - 0.85, 0.4)
    c.tint(c.v > 0.69, IVORY)


def paint_boot(c):
    c.fill("#3c2a20", WOOD)
    c.patch(c.y - 13, "#8a5630", 0.4)


def paint_epaulette(c):
    c.fill(GOLD, METAL)
    fringe = (c.v < 0.55) * ramp(np.abs(wrap(c.u * 22, 1)), 0.25, 0)
    c.tint(0.7 * fringe, "#6a4010")
    c.patch((0.78 - c.v) * 10, NAVY, -0.2, CLOTH)


def trimmings():
    epaulette = lathe([(-4.6, 7.2, 6.8), (-0.8, 7.4, 6.8), (0.8, 6.6, 6), (1.8, 4, 3.6), (2, 0)], 10, paint_epaulette)
    epaulette.placed((20.5, 114.4, 0), (0, 0, -12))
    buttons = [
        piece for y in (86, 93, 100) for piece in stud(OUTFIT.torso.front(7, y), 1.3, brass, turn=(0, 15, 0)).pair()
    ]
    return [
        *epaulette.pair(),
        *buttons,
        collar([(121, 7, 6), (121, 10, 9), (112, 10, 9)], 10, cloth(SCARLET), detail=0.5),
    ]


OUTFIT = Outfit(
    Torso(18.5, 18, 14.5, 15.5),
    paint_coat,
    cloth(NAVY),
    paint_cuff,
    cloth("#dccca4"),
    paint_boot,
    SKIN,
    "#3c2a20",
    ring="#c01e28",
)
