"""Duchess Velour: powder, pearls and a tower of lavender hair, looking down her nose."""

import numpy as np

from body import FRILLED_CUFF, PUFFED_SLEEVE, Outfit, Torso, cloth
from face import INK, IVORY, Eyes, Mouth, head_and_jaw, nose, worn
from kit.canvas import CLOTH, GLASS, GOLD, METAL, WOOD, jewel, plain, scatter, star
from kit.carving import carve, egg, ridge, union
from kit.maths import ramp, wrap
from kit.turning import bead, loft, ring, stud, sweep

SKIN, ROSE, BLUSH, TEAL = "#ffdcc4", "#c42a6c", "#f4a8c0", "#22b0a8"
LAVENDER = ("#9078c0", "#dcccf6")
MOUTH = Mouth(3.5, 0.5, smirk=0.5)
EYES = Eyes(
    4.7, 1.8, 9.2, 3.1, "#2fae7a", SKIN, make_up="#9a78d0", upper=0.3, lower=-0.8, slant=9, lash=0.1, iris_size=0.58
)

FACE = (
    egg((0, 2, 0), (11.3, 12.5, 12))
    .add(egg((0, -5.2, 3.2), (8.6, 8.2, 8.4)), 2.5)
    .add(egg((0, -12.4, 8.4), (2.7, 2.4, 2.6)), 2)
    .cut(EYES.sockets(), 1.2)
    .add(egg((6, -3.4, 7.6), (3.5, 2.9, 3.3)).paired(), 1.5)
    .add(egg((0, -7.5, 10.6), (2.9, 1.9, 1.8)), 1)
    .add(nose([(3, 11, 0.8), (-1, 12.6, 1.0)], (-2, 15.6, 1.15), (1.3, -3.2, 12.6, 1.05)), 0.9)
)
# Two rolls at each side, by the ear and below it: none at the height of the temple, where the revolver's barrel
# would be seen crossing it.
CURLS = union(
    [
        ridge((12.2, -5, -2.4, 3), (11.6, -5, -7.4, 3)),
        ridge((10.6, -9.9, -2.2, 2.5), (10, -9.9, -6.2, 2.5)),
    ],
    0.7,
).paired()
HAIR = union(
    [
        egg((0, 4, -4.5), (12.4, 12.5, 10.5)),
        ridge((1.5, 12.6, 7.6, 3.8), (7, 11.8, 5.6, 4.3), (11.5, 10.8, -1, 4.4)).paired(),
        egg((0, 20, -1.5), (12, 8.5, 10.5)),
        egg((0, 29.5, -2.5), (7.4, 5.6, 7)),
        CURLS,
    ],
    0.7,
)


def paint_head(c):
    c.fill(SKIN, WOOD)
    c.blush((10, -2), (7, 11), "#f8b8a8", 0.5)
    c.blush((6.4, -3.6), (3.8, 3.3), "#f0607c", 0.8)
    c.blush((0, -2, 16), (2, 2, 3), "#f08890", 0.5)
    c.blush((5.4, 4), (4.6, 3.6), "#a884d4", 0.75)
    c.patch(c.line((2, 6, 0.3), (4.6, 7.7, 0.36), (7.2, 7.3, 0.25), (8.8, 5.6, 0.06)), "#54386c", 0.25)
    for y in (2.2, 3.2, 4.2):
        c.patch(c.line((7.4, 2.2, 0.35), (8.8, 0.9 + y * 0.6, 0.2), (9.9 - 0.2 * y, 0.6 + y, 0.04)), INK)
    MOUTH.paint_lips(c, "#cc1638", 1.8, 1.7, 0.8)
    c.patch(c.line((-0.9, -8.4, 0.15), (0.3, -8.5, 0.2), both=False), "#ff9aa0", soft=0.2)
    c.patch(c.disc(-5.2, -5.6, 0.45, both=False), INK, 0.1)


def paint_hair(c):
    c.strands(np.arctan2(c.side, c.z + 2) * 4.6 - c.y * 0.2, *LAVENDER, 0.55)
    curl = np.hypot(c.side - np.interp(c.y, (-9.9, -5), (10.6, 12.2)), wrap(c.y + 5, 4.9))
    curls = CURLS(c.p) < 0.5
    c.tint(curls, LAVENDER[1])
    c.height[curls] = 0.4
    groove = np.where(np.abs(c.n[:, 2]) > 0.55, curl, c.z)
    c.patch(np.where(curls, np.abs(wrap(groove, 1.3)) - 0.12, 1), LAVENDER[0], -0.3)
    pearls = np.hypot(
        wrap(np.arctan2(c.x, c.z + 2) * 11, 1.7), c.y - 21.5 - 2.6 * np.cos(np.arctan2(c.x, c.z + 2) * 3 + np.pi)
    )
    c.height[pearls < 0.95] = 0.3
    c.patch(pearls - 0.95, "#584080")
    c.patch(pearls - 0.75, "#ffffff", 0.5, WOOD)
    c.height[np.abs(c.y - 26.6) < 0.9] = 0.5
    c.patch(np.abs(c.y - 26.6) - 0.9, ROSE, finish=CLOTH)


def tiara():
    across = np.linspace(-1.05, 1.05, 13)
    points = np.where(np.arange(13) % 2, 2.2, 7.2 - 3.6 * np.abs(across))
    rings = [ring(across, 14.2, 10.6, 11.6), ring(across, 15 + points, 11.8, 12.4), ring(across, 14.2, 9.6, 10.2)]

    def paint(c):
        c.fill(GOLD, METAL)
        c.patch(np.hypot(wrap(c.u * 24, 4), c.y - 16.6) - 0.7, TEAL, 0.3, GLASS)

    return [loft(rings, paint, closed=False, detail=1.3), stud((0, 17, 12), 1.7, jewel("#e0245c"))]


def head():
    plume = sweep(
        [(6, 24, 3, 0.3), (11, 30.4, 2, 2.3), (16.5, 33, 1, 3), (21, 30.8, 0.5, 2.2), (22.5, 26.5, 0.5, 0)],
        4,
        paint_plume,
        11,
        0.3,
    )
    earring = bead((9.6, -7.4, 2.6), 1.4, plain(TEAL), 6, 4)
    return [
        *head_and_jaw(FACE, MOUTH, paint_head, HAIR, 1050),
        *EYES.pieces(),
        *worn(carve(HAIR, 1000, paint_hair, 0.45, FACE, 0.4, detail=1.2), *tiara(), plume, *earring.pair()),
    ]


def paint_plume(c):
    spine = np.abs(wrap(c.u, 0.5))
    c.strands(c.v * 16 - spine * 12, "#12706e", "#5ce0d0", 0.15)
    c.tint(ramp(spine, 0.03, 0.01), IVORY)


def damask(c):
    cloth(ROSE)(c)
    a, b = scatter(np.arctan2(c.x, c.z) * np.hypot(c.x, c.z).mean(), c.y, 5.5)
    c.patch(star(a, b, 1.7, 4), "#e8649a", opacity=0.8)


def paint_gown(c):
    damask(c)
    panel = c.polygon((-1, 104), (7.5, 104), (1.5, 72), (-1, 72))
    c.gild(panel - 0.7)
    c.patch(panel, BLUSH, finish=CLOTH)
    c.gild(np.maximum(panel, np.abs(np.abs(wrap(c.y, 5)) - c.side * 0.45) - 0.25))
    neckline = np.where(c.z > 0, 103 + (c.x / 7) ** 2 * 1.9 - c.y, 114 - c.y)
    c.patch(neckline - 1.8 - 0.9 * np.abs(np.sin(c.x * 1.3)), IVORY, 0.3)
    c.patch(neckline, SKIN, -0.4, WOOD)
    c.height *= neckline > 0
    for drop, radius in ((109.8, 6.2), (107.4, 8.4)):
        angle = np.arctan2(c.x, drop + radius - c.y)
        pearls = np.hypot(wrap(angle * radius, 1.7), np.hypot(c.x, drop + radius - c.y) - radius) - 0.8 + 3 * (c.z < -2)
        c.patch(pearls - 0.2, "#a8806c")
        c.patch(pearls, "#ffffff", 0.5)


def paint_sleeve(c):
    cloth(ROSE)(c)
    c.patch(np.maximum(np.abs(wrap(c.u * 8, 1)) * 5 - 1.1, c.y - 11), BLUSH, -0.4)
    c.gild(np.abs(c.y - 12) - 1)


def paint_lace(c, edge):
    """Ivory with eyelets; `edge` is the distance from the hem."""
    c.patch(edge - 4.5, IVORY, 0.2, CLOTH)
    c.patch(np.hypot(wrap(c.u * 32, 1.6), edge - 1.5) - 0.4, "#b8889c", -0.2)


def paint_cuff(c):
    damask(c)
    paint_lace(c, 24.2 - c.y)
    c.gild(np.abs(c.y - 19) - 0.7)


def paint_skirt(c):
    cloth(ROSE, (4, 30, 30))(c)
    panel = np.maximum(c.side - 3 - 9 * c.v, -c.z)  # down the front alone
    c.gild(panel - 1.2)
    c.patch(panel, BLUSH, finish=CLOTH)
    c.patch(c.y - 20 - 2 * np.abs(np.sin(c.x * 0.5)), IVORY, 0.3, CLOTH)


def paint_fan_collar(c):
    c.fill("#f0dcd0", GLASS)  # lace lets the light through
    edge = np.abs(c.v - 0.5)
    c.patch(np.abs(wrap(c.u * 14, 1)) * 3 - 0.12, "#c8a890", -0.2)
    c.patch(np.hypot(wrap(c.u * 14 + 0.5, 1) * 3, (edge - 0.13) * 28) - 0.6, "#b8889c")
    c.gild(edge * 28 - 0.9)


def trimmings():
    around = np.linspace(0.95, 2 * np.pi - 0.95, 15)
    rise = 7 - 7 * np.cos(around / 2) ** 2 + 1.2 * (np.arange(15) % 2)
    fan = loft(
        [ring(around, 111, 10.5, 7), ring(around, 116.5 + rise, 18.5, 16), ring(around, 109, 13, 9)],
        paint_fan_collar,
        closed=False,
        detail=0.8,
    )
    return [fan, stud(OUTFIT.torso.front(0, 102.5), 2.4, jewel(TEAL), 8)]


OUTFIT = Outfit(
    Torso(17, 11.5, 15.5, 10.5),
    paint_gown,
    paint_sleeve,
    paint_cuff,
    None,
    cloth(IVORY),
    SKIN,
    ROSE,
    glove="#f8f0e6",
    ring=TEAL,
    sleeve_cut=PUFFED_SLEEVE,
    cuff_cut=FRILLED_CUFF,
    skirt=paint_skirt,
)
