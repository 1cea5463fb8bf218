"""The skeleton that every character and every clip shares.

A marionette seated on a stool 0.48 high, in glTF space: metres, Y up, facing +Z, its left at +X,
the origin on the floor under the pelvis. The table's edge is at z = 0.26, its top at y = 0.78.
At rest the forearms lie level along +Z with the palms down and the fingers straight.

Every joint's rest axes are the model's axes, except `HeadMount` and `JawMount`. They only turn the
frames of `HeadPivot` and `Jaw`, which the game drives; skin nothing to the mounts or to `HeadPivot`.

The clips are fitted to these envelopes, so a character must keep within them:

Head    Skin it to `Head`, the chin to `Jaw`, the neck to `Neck`. The skull is an egg about
        HEAD_CENTRE with the half-sizes HEAD_RADII. A nose may reach z = 0.21, a beard y = 1.10.
        The lips meet at MOUTH. The muzzle comes level from the right to TEMPLE: no hair, ear or
        hat within 0.04 of that line. Brims stay above y = 1.43 and within 0.27 of the axis, hats
        under y = 1.75. Ruffs and collars stay within 0.17 of the neck.
Torso   `Base HumanPelvis`, `Spine`, `Chest`: |x| <= 0.19, z from -0.15 to 0.15 (a belly or bust
        to 0.19), shoulders no higher than y = 1.16. The own camera looks through the torso from
        behind, so the torso and all worn on it go in `TorsoMesh`, which that view hides.
Arms    In `BodyMesh`, and whole without the torso: close each sleeve over its shoulder.
        Radius <= 0.062, a puffed shoulder <= 0.085. Cuffs (<= 0.06) reach 0.015 past the wrist.
        Elbows fold to 40 degrees and wrists bend up to 90 and twist freely, so skin each piece
        rigidly to one joint, with a ball at the elbow. Skin nothing to `Shoulder*`.
Hands   The palm is a rounded block PALM_SIZE from the wrist to the knuckles, centred on the
        wrist's height, with a heel that goes on 0.03 back into the cuff, so that a bent wrist
        shows no gap. A thumb and three fingers, each two rigid pieces of FINGER_RADIUS, run
        from joint 1 to joint 2 to `fingertip`. Fingers curl downwards about +X.
Legs    Radius <= 0.085; laps and skirts stay under y = 0.68.
"""

from typing import NamedTuple, Optional

import numpy as np

PELVIS = "Base HumanPelvis"
SIDES = {"L": 1.0, "R": -1.0}
FINGERS = ("Thumb", "Index", "Middle", "Ring")

SEAT_HEIGHT = 0.48
TABLE_TOP = 0.78
TABLE_EDGE = 0.26
TABLE_CENTRE = (0.0, TABLE_TOP, 0.98)

HEAD_CENTRE = (0.0, 1.34, 0.02)
HEAD_RADII = (0.125, 0.15, 0.13)
MOUTH = (0.0, 1.265, 0.14)
TEMPLE = (-0.13, 1.37, 0.05)
PALM_SIZE = (0.105, 0.04, 0.10)
FINGER_RADIUS = 0.016


class Joint(NamedTuple):
    """A node of the rig, with its rest position and axes (as columns) in model space."""

    name: str
    parent: Optional[str]
    position: np.ndarray
    axes: np.ndarray


def _joint(name, parent, position, axes=np.eye(3)):
    return Joint(name, parent, np.array(position, float), np.array(axes, float))


def _axes(x, z):
    return np.column_stack([x, np.cross(z, x), z])


_HEAD_AXES = _axes(x=(0, 1, 0), z=(-1, 0, 0))
_JAW_AXES = _axes(x=(0, 0, -1), z=(1, 0, 0))
_WRIST = np.array((0.33, 0.85, 0.35))

# The left hand's knuckle, middle joint and tip, from the wrist.
_FINGER_POINTS = {
    "Thumb": ((-0.042, -0.008, 0.035), (-0.077, -0.008, 0.07), (-0.107, -0.008, 0.10)),
    "Index": ((-0.035, 0, 0.10), (-0.035, 0, 0.15), (-0.035, 0, 0.20)),
    "Middle": ((0, 0, 0.103), (0, 0, 0.155), (0, 0, 0.207)),
    "Ring": ((0.035, 0, 0.10), (0.035, 0, 0.146), (0.035, 0, 0.192)),
}


def _on_side(side, point):
    return np.array(point, float) * (SIDES[side], 1, 1)


def _limbs(side):
    def joint(name, parent, point):
        return _joint(name + side, parent, _on_side(side, point))

    yield joint("Shoulder", "Chest", (0.06, 1.09, 0))
    yield joint("UpperArm", "Shoulder" + side, (0.215, 1.09, 0))
    yield joint("Forearm", "UpperArm" + side, (0.33, 0.85, 0.07))
    yield joint("Hand", "Forearm" + side, _WRIST)
    for finger, (knuckle, middle, _) in _FINGER_POINTS.items():
        yield joint(finger + "1", "Hand" + side, _WRIST + knuckle)
        yield joint(finger + "2", finger + "1" + side, _WRIST + middle)
    yield joint("Thigh", PELVIS, (0.10, 0.56, 0.02))
    yield joint("Shin", "Thigh" + side, (0.14, 0.53, 0.38))
    yield joint("Foot", "Shin" + side, (0.14, 0.08, 0.36))


#: The skin's joints, parents first. Limbs end in L or R: `UpperArmL`, `Index2R`.
JOINTS = [
    _joint(PELVIS, None, (0, 0.58, 0)),
    _joint("Spine", PELVIS, (0, 0.72, 0)),
    _joint("Chest", "Spine", (0, 0.92, 0)),
    _joint("Neck", "Chest", (0, 1.14, 0)),
    _joint("HeadMount", "Neck", (0, 1.22, 0), _HEAD_AXES),
    _joint("HeadPivot", "HeadMount", (0, 1.22, 0), _HEAD_AXES),
    _joint("Head", "HeadPivot", (0, 1.22, 0)),
    _joint("JawMount", "Head", (0, 1.275, 0.02), _JAW_AXES),
    _joint("Jaw", "JawMount", (0, 1.275, 0.02), _JAW_AXES),
    *_limbs("L"),
    *_limbs("R"),
]

_EYE_PITCH = np.radians(16)

#: Places for props, the camera and the name plate. The clips put each where it belongs.
SOCKETS = [
    _joint("CardsSocket", "HandL", _on_side("L", _WRIST)),
    _joint("HeldGunSocket", "HandR", _on_side("R", _WRIST)),
    _joint("GunSocket", None, (-0.33, TABLE_TOP, 0.50)),
    _joint("CupSocket", None, (0, TABLE_TOP, 0.47)),
    _joint("DiceSocket", None, (0, TABLE_TOP, 0.47)),
    _joint("Bottle1Socket", None, (0.27, TABLE_TOP, 0.50)),
    _joint("Bottle2Socket", None, (0.375, TABLE_TOP, 0.49)),
    _joint("Eye", None, (0, 1.42, -0.30), _axes(x=(-1, 0, 0), z=(0, np.sin(_EYE_PITCH), -np.cos(_EYE_PITCH)))),
    _joint("Plate", None, (0, 1.78, 0)),
]

BY_NAME = {joint.name: joint for joint in JOINTS + SOCKETS}
JOINT_INDEX = {joint.name: index for index, joint in enumerate(JOINTS)}


def position(name):
    """Where a joint or socket rests, in model space."""
    return BY_NAME[name].position.copy()


def fingertip(finger, side):
    """Where a finger ends at rest, in model space."""
    return _on_side(side, _WRIST + _FINGER_POINTS[finger][2])


def rest_matrix(name):
    """The 4x4 rest transform in model space."""
    matrix = np.eye(4)
    matrix[:3, :3] = BY_NAME[name].axes
    matrix[:3, 3] = BY_NAME[name].position
    return matrix


def local_rest_matrix(name):
    """The 4x4 rest transform relative to the parent."""
    parent = BY_NAME[name].parent
    return np.linalg.inv(rest_matrix(parent)) @ rest_matrix(name) if parent else rest_matrix(name)


def add_nodes(document):
    """Adds the joints and sockets to a `gltf.Document`; returns their node indices by name."""
    nodes = {}
    for joint in JOINTS + SOCKETS:
        nodes[joint.name] = document.add_node(joint.name, nodes.get(joint.parent), local_rest_matrix(joint.name))
    return nodes


def add_skin(document, nodes):
    """Adds the skin over the nodes of `add_nodes`. Vertices name its joints by JOINT_INDEX."""
    return document.add_skin(
        [nodes[joint.name] for joint in JOINTS], [np.linalg.inv(rest_matrix(joint.name)) for joint in JOINTS]
    )
