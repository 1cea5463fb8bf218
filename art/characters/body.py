"""The body that every puppet shares, cut to the rig and dressed by an `Outfit`."""

from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

import rig
from kit.canvas import CLOTH, GOLD, METAL, WOOD, plain
from kit.carving import block, carve, egg
from kit.maths import length, noise, ramp, unit, vec
from kit.turning import bead, lathe, loft, ring, turns

BEECH = "#c8935a"
_RED_PAINT = "#b3161a"

# Profiles of (distance from the joint, radius).
SLEEVE = [(-6.2, 0), (-5.2, 3.4), (-2.6, 5.7), (1.5, 6.3), (12, 5.8), (24, 5.3), (25.5, 3)]
PUFFED_SLEEVE = [(-6.8, 0), (-5.6, 4.4), (-2.2, 7.5), (3, 8.5), (9, 7.2), (12, 4.6), (24.5, 4.3), (25.5, 2.5)]
TURNED_CUFF = [(1.5, 3), (2.8, 4.7), (15.5, 4.3), (15.2, 6), (23.6, 5.2), (24, 3.5), (25.2, 0)]
BELL_CUFF = [(1.5, 3), (2.8, 4.4), (13, 4.4), (20, 5.3), (24.4, 6), (23.6, 4.6), (23, 0)]
FRILLED_CUFF = [(1.5, 2.6), (2.8, 4.1), (10, 4.2), (19.5, 3.2), (24.2, 5.6), (23.4, 3.4), (24, 0)]

# How far a cuff reaches past the wrist. The heel of the hand goes on into the cuff, so that a bending
# wrist leaves no gap between them.
CUFF_REACH = 1.5


def joint_position(name):
    return vec(rig.position(name) * 100)


@dataclass
class Torso:
    """Half-widths and front depths in centimetres."""

    chest: float = 18
    waist: float = 17
    bust: float = 13.5
    belly: float = 14

    def sections(self):
        """(y, half width, half depth, z) from the seat to the neck."""
        levels = [
            (49, 14, 11),
            (54, 18.5, 14),
            (68, (self.waist + 18) / 2, self.belly),
            (81, self.waist, self.belly),
            (92, (self.waist + self.chest) / 2, (self.belly + self.bust) / 2),
            (101, self.chest, self.bust),
            (108.5, 19.5, self.bust * 0.83),
            (113.4, 19, 7.5),
            (116, 6, 5.5),
        ]
        return [(y, width, (front + min(front, 12)) / 2, (front - min(front, 12)) / 2) for y, width, front in levels]

    def front(self, x, y, lift=0.0):
        """The point on the chest that is seen at (x, y)."""
        levels = vec(self.sections())
        width, depth, z = (np.interp(y, levels[:, 0], levels[:, k]) for k in (1, 2, 3))
        return x, y, z + depth * np.sqrt(max(1 - (x / width) ** 2, 0)) + lift


@dataclass
class Outfit:
    """Paint functions and cuts. The coat is painted in rest space; a limb's y runs from its joint."""

    torso: Torso
    coat: Callable
    sleeve: Callable
    cuff: Callable
    thigh: Callable
    shin: Callable
    skin: str
    shoe: str
    glove: Optional[str] = None
    nails: Optional[str] = None
    ring: Optional[str] = None
    sleeve_cut: tuple = tuple(SLEEVE)
    cuff_cut: tuple = tuple(TURNED_CUFF)
    skirt: Optional[Callable] = None


def spine_weights(p):
    upper, lower = ramp(p[:, 1], 80, 100), ramp(p[:, 1], 80, 62)
    return {"Chest": upper, "Spine": 1 - upper - lower, rig.PELVIS: lower}


def _limb(profile, sides, paint, joint, end, reach=None, **options):
    """Turned along the bone from `joint` to the point `end`, with its own +z upwards or forwards.

    With `reach`, it is drawn out along the bone from its first ring until it ends `reach` past `end`. Its
    paint keeps to the profile's own lengths.
    """
    start = joint_position(joint)
    along = unit(end - start)
    across = unit(np.cross(along, (0, 1, 0) if abs(along[1]) < 0.7 else (0, 0, 1)))
    axes = np.column_stack([across, along, np.cross(across, along)])
    piece = lathe(profile, sides, paint, joint=joint, **options)
    if reach is not None:
        first, last = profile[0][0], max(entry[0] for entry in profile)
        stretch = (length(end - start) + reach - first) / (last - first)
        piece.placed((0, first * (1 - stretch), 0), matrix=np.diag([1, stretch, 1]))
    return piece.placed(start, matrix=axes)


def _paint_ball_joint(canvas):
    canvas.fill(BEECH, WOOD)
    canvas.patch(np.abs(canvas.y) - 0.18, "#5c3a1e", lift=-0.1)


def _ball_joint(joint, radius, sides=7, detail=0.8):
    ball = bead((0, 0, 0), radius, _paint_ball_joint, sides, 4, joint=joint, detail=detail)
    return ball.placed(joint_position(joint), (0, 0, 90))


def opposite(pieces):
    """The right side's copies of the left side's pieces."""
    return [piece.mirrored(piece.joint[:-1] + "R") for piece in pieces]


def trunk(outfit):
    return lathe(outfit.torso.sections(), 16, outfit.coat, detail=1.0)


def neck(outfit):
    profile = [(113, 4.6), (117.5, 4.0), (120, 5.2), (125, 5.0)]
    return lathe(profile, 8, plain(outfit.skin), joint="Neck", detail=0.6)


def _gathered(paint, elbow, reach):
    """A sleeve's paint, with its cloth bunched into creases that wander round the arm near the elbow, where
    `elbow` is along its y. The own view looks down a forearm, so a sleeve without them reads as a pipe."""

    def paint_gathered(canvas):
        paint(canvas)
        along = np.abs(canvas.y - elbow)
        around = 2 * np.pi * canvas.u
        wander = 0.7 * np.sin(2 * around + 0.15 * canvas.y) + 0.3 * np.sin(3 * around) + 1.6 * noise(canvas.p, 7)
        # Rounded ridges between sharp valleys, as cloth pushed together lies; some run out before they close.
        ridge = np.abs(np.sin(np.pi * (along / 4 + wander))) ** 0.6
        cloth = ramp(along, reach, 0.15 * reach) * ramp(noise(canvas.p + 40, 6), 0.1, 0.4) * (canvas.finish == CLOTH)
        canvas.height += cloth * 1.8 * ridge
        canvas.colour *= 1 - (cloth * 0.36 * (1 - ridge))[:, None]

    return paint_gathered


def left_arm(outfit):
    elbow = length(joint_position("ForearmL") - joint_position("UpperArmL"))
    return [
        _limb(
            outfit.sleeve_cut,
            10,
            _gathered(outfit.sleeve, elbow, 18),
            "UpperArmL",
            joint_position("ForearmL"),
            detail=0.85,
        ),
        _ball_joint("ForearmL", 4.3),
        _limb(
            outfit.cuff_cut,
            12,
            _gathered(outfit.cuff, 0, 20),
            "ForearmL",
            joint_position("HandL"),
            CUFF_REACH,
            detail=1.2,
        ),
    ]


def left_leg(outfit):
    def paint_shoe(canvas):
        canvas.fill(outfit.shoe, WOOD)
        canvas.patch(canvas.y + 6.7, "#3a2416", lift=0.2)
        buckle = np.maximum(canvas.side - 2.4, np.abs(canvas.z - 6.5) - 2)
        canvas.patch(np.maximum(np.abs(buckle) - 0.5, -4 - canvas.y), GOLD, 0.2, METAL)

    sections = [(-5.5, 0, 0), (-4.2, 4, 4.2), (3, 4.6, 4.6), (10, 5.4, 2.9), (16, 4, 2.6), (18.5, 0, 0)]
    around = turns(6)
    shoe = [
        np.column_stack(
            [
                width * np.sin(around),
                np.maximum(height * (0.8 + 1.2 * np.cos(around)), 0) - 8 + 2 * (width == 0),
                np.full(6, z),
            ]
        )
        for z, width, height in sections
    ]
    pieces = [
        _limb(
            [(0, 3.4), (3, 5.2), (14, 6), (34, 3.8), (47, 3.8)],
            6,
            outfit.shin,
            "ShinL",
            joint_position("FootL"),
            detail=0.45,
        ),
        loft(shoe, paint_shoe, joint="FootL", detail=0.6).placed(joint_position("FootL")),
    ]
    if not outfit.skirt:
        thigh = [(-7, 0), (-2, 8), (22, 7.3), (33, 5.6), (34, 3)]
        pieces += [
            _limb(thigh, 7, outfit.thigh, "ThighL", joint_position("ShinL"), detail=0.45),
            _ball_joint("ShinL", 5.2, 6, 0.5),
        ]
    return pieces


def skirt(outfit):
    """A gown seated on the stool: over the lap to the knees, falling from there and round the stool to the hem.

    Its rings are level, from the waist (v = 0) to the hem (v = 1). The front stays clear of a shin that swings
    with a tapping foot, and the back of the stool's rim.
    """
    around = turns(20)
    front = np.cos(around) > 0.99  # the middle of the front, which sinks between the knees
    pleat = 1 + 0.05 * np.cos(10 * around)
    # y, half width, front, back, how deep the valley between the knees, how full the pleats
    sections = [
        (66, 14.8, 10.6, -10.6, 0, 0),
        (64, 20, 34, -13.5, 1.0, 0),
        (58, 24, 46, -17, 2.5, 0),
        (49, 26.5, 50.5, -22.5, 2.5, 0.3),
        (38, 27, 50.5, -23.5, 2.0, 0.6),
        (25, 27.5, 51, -24.5, 1.0, 0.9),
        (14, 28.5, 52, -25.5, 0, 1),
    ]
    rings = []
    for y, width, ahead, behind, valley, fullness in sections:
        centre, depth = (ahead + behind) / 2, (ahead - behind) / 2
        flare = 1 + fullness * (pleat - 1)
        x = width * flare * np.sign(np.sin(around)) * np.abs(np.sin(around)) ** 0.7
        z = centre + depth * flare * np.sign(np.cos(around)) * np.abs(np.cos(around)) ** 0.7 - valley * front
        rings.append(np.column_stack([x, np.full_like(x, y), z]))
    return loft(rings, outfit.skirt, joint=rig.PELVIS, detail=0.5)


def _finger(outfit, name):
    knuckle, middle = joint_position(name + "1L"), joint_position(name + "2L")
    tip = vec(rig.fingertip(name, "L") * 100)
    first, second = length(middle - knuckle), length(tip - middle)

    def paint_segment(canvas):
        canvas.fill(outfit.glove or outfit.skin, WOOD)
        canvas.patch(canvas.y - 0.75, BEECH)
        canvas.patch(np.abs(canvas.y - 0.8) - 0.08, "#5c3a1e", lift=-0.1)
        canvas.patch(np.hypot(canvas.y + 0.1, canvas.z) - 0.38, "#8a6420", 0.1, METAL)

    def paint_base(canvas):
        paint_segment(canvas)
        if outfit.ring and name == "Ring":
            canvas.gild(np.abs(canvas.y - 2.5) - 0.5)
            stone = np.maximum(np.hypot(canvas.x, canvas.y - 2.5) - 0.75, -canvas.z)
            canvas.gild(stone - 0.28)
            canvas.patch(stone, outfit.ring, lift=0.3)

    def paint_tip(canvas):
        paint_segment(canvas)
        if not outfit.glove:
            nail = np.maximum(np.hypot(canvas.x, (canvas.y - second + 1.4) * 0.8) - 0.9, -canvas.z)
            canvas.patch(nail - 0.1, "#7a4028", opacity=0.5)
            canvas.patch(nail, outfit.nails or "#f6d8bc", lift=0.1)

    base = [(-1.6, 0), (-0.5, 1.6), (1.5, 1.8), (first - 0.4, 1.55)]
    end = [(-1.6, 0), (-0.7, 1.4), (0.8, 1.72), (second - 1.3, 1.6), (second - 0.3, 1.05), (second + 0.1, 0)]
    return [
        _limb(base + [(first, 0)], 6, paint_base, name + "1L", middle, detail=1.7),
        _limb(end, 6, paint_tip, name + "2L", tip, detail=1.7),
    ]


def left_hand(outfit):
    palm = block((0, 0, 6.3), (5.2, 1.9, 3.6), 1.8).add(egg((0, 0, 4.2), (4.2, 2.3, 3.2)), 1)
    palm = palm.add(egg((-3.6, -0.7, 4), (2.4, 1.9, 2.6)), 1)
    palm = palm.add(egg((0, 0.1, 0.8), (3.6, 2.1, 3.6)), 1)  # the heel, which the cuff covers

    def paint_palm(canvas):
        canvas.fill(outfit.glove or outfit.skin, WOOD)
        for x in (-1, 0, 1):
            groove = (
                np.hypot(canvas.x - x * (0.8 + canvas.z * 0.22), np.maximum(np.abs(canvas.z - 6.2) - 1.8, 0)) - 0.13
            )
            canvas.patch(np.maximum(groove, -canvas.y), "#7a4a2c", lift=-0.12, opacity=0.5)

    palm = carve(palm, 120, paint_palm, 0.25, joint="HandL", detail=2.0).placed(joint_position("HandL"))
    return [palm] + [piece for name in rig.FINGERS for piece in _finger(outfit, name)]


def _splinters(radius, height):
    """A snapped dowel, along +y."""

    def paint(canvas):
        canvas.fill("#ecc78c", WOOD)
        canvas.tint(ramp(noise(canvas.p, (1, 4, 1)) - 0.7 * canvas.y / height, 0.15, 0.25), _RED_PAINT)

    around = turns(10)
    spikes = height * vec((1, 0.35, 0.8, 0.3, 1.1, 0.4, 0.7, 0.25, 0.95, 0.4))
    return [ring(around, -2, radius), ring(around, spikes, radius * 0.95), ring(around, 0.2 * height, 0)], paint


def neck_stump():
    return loft(*_splinters(4.8, 10), joint="Neck", detail=0.7).placed((0, 115.5, 0))


def wrist_stump():
    """Breaks off where the hand was, a little way out of the cuff."""
    piece = loft(*_splinters(2.8, 7), joint="ForearmL", detail=0.9)
    return piece.placed(joint_position("HandL"), (90, 0, 0))


def cloth(code, creases=(5, 9, 5)):
    def paint(canvas):
        canvas.fill(code, CLOTH)
        canvas.folds(creases, 0.55)

    return paint


def neck_weights(p):
    """What lies close round the neck turns with it, and what lies out on the shoulders stays with the chest, so
    that a bowed head takes its collar along rather than leaving it behind."""
    neck = ramp(np.hypot(p[:, 0], p[:, 2]), 12, 6)
    return {"Neck": neck, "Chest": 1 - neck}


def collar(profile, sides, paint, dip=0.0, joint=neck_weights, **options):
    """Rings of (y, half width, half depth) round the neck. The front of the last one sinks by `dip`."""
    around, rings = turns(sides), []
    for share, (y, width, depth) in zip(np.linspace(0, 1, len(profile)), profile):
        rings.append(
            ring(
                around, y - dip * share * np.cos(around) ** 2 * np.where(np.cos(around) > 0, 1, 0.4), width, depth, 0.4
            )
        )
    return loft(rings, paint, joint=joint, **options)
