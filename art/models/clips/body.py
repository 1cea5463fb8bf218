"""The controls of a pose, and how they place the joints and sockets."""

import numpy as np

import rig
from clips import hands
from clips.space import X, Y, Z, blend, facing, frame, mirrored, placed, turn, unit
from props import revolver


def eye(position, pitch, yaw=0, roll=0):
    """The first-person camera, which looks along its -Z."""
    return placed(position, pitch, yaw, roll) @ turn(Y, 180)


LEFT_ON_TABLE = hands.hand((0.20, 0.818, 0.27), (-0.42, -0.06, 0.9), (-0.08, -1, 0))
GUN_ON_TABLE = placed((-0.35, rig.TABLE_TOP + 0.026, 0.47), yaw=28, roll=-84)

REST = {
    "torso": (5, 0, 0),  # pitch, yaw and roll, as `placed` takes them
    "head": (0, 0, 0),  # the same, relative to the room rather than to the torso
    "look": (0, 0),  # the head pivot's turn to the left and upwards
    "hunch": 0,  # rounds the back without leaning it
    "shrug": 0,
    "knees": 0,  # lets them fall apart
    "heel": 0,  # lifts the right toes
    "left": LEFT_ON_TABLE,  # where a hand is while it holds nothing
    "right": mirrored(LEFT_ON_TABLE),
    "left_fingers": hands.RESTING,
    "right_fingers": hands.RESTING,
    "elbows": 1,  # out over the table at 1, hanging back at 0
    "gun": GUN_ON_TABLE,
    "cup": rig.rest_matrix("CupSocket"),
    "bottle1": rig.rest_matrix("Bottle1Socket"),
    "bottle2": rig.rest_matrix("Bottle2Socket"),
    "on_gun": 0,  # each of these draws a hand onto a prop's grip
    "on_cup": 0,
    "on_lid": 0,
    "on_bottle1": 0,
    "on_bottle2": 0,
    "carried": 0,  # at 1 the prop in hand moves with the head, as if the head were at rest
    "eye_carried": 0,  # the same for the own view
    "hammer": 0,
    "cylinder": 0,
    "eye": rig.rest_matrix("Eye"),
}

# Socket, prop's control, holding control, hand, grip.
_HOLDS = (
    ("GunSocket", "gun", "on_gun", "R", hands.GUN_GRIP),
    ("CupSocket", "cup", "on_cup", "R", hands.CUP_GRIP),
    ("CupSocket", "cup", "on_lid", "L", hands.CUP_LID),
    ("Bottle1Socket", "bottle1", "on_bottle1", "L", hands.BOTTLE_GRIP),
    ("Bottle2Socket", "bottle2", "on_bottle2", "L", hands.BOTTLE_GRIP),
)

_REST_LOCALS = {name: rig.local_rest_matrix(name) for name in rig.BY_NAME}


def arm_joints(side):
    return [name + side for name in ("UpperArm", "Forearm", "Hand")] + list(hands.finger_turns(hands.OPEN, side))


def _world(local, name):
    parent = rig.BY_NAME[name].parent
    return _world(local, parent) @ local[name] if parent else local[name]


def _orient(local, name, world):
    """Turns a joint so that its axes are those of the frame `world`."""
    axes = _world(local, rig.BY_NAME[name].parent)[:3, :3].T @ world[:3, :3]
    local[name] = frame(local[name][:3, 3], axes)


def _bone_frames(root, hinge, end):
    axis = np.cross(hinge - root, end - hinge)
    return facing(root, hinge - root, axis), facing(hinge, end - hinge, axis)


def _reach(local, joints, target, pole):
    """Bends a limb of two bones towards `pole` so that its end takes the frame `target`, or comes nearest it."""
    rest = [rig.position(name) for name in joints]
    upper, lower = np.linalg.norm(np.diff(rest, axis=0), axis=1)
    root = _world(local, joints[0])[:3, 3]
    along = unit(target[:3, 3] - root)
    distance = min(np.linalg.norm(target[:3, 3] - root), (upper + lower) * 0.995)
    to_hinge = (upper**2 - lower**2 + distance**2) / (2 * distance)
    hinge = root + along * to_hinge + unit(pole - along * (pole @ along)) * np.sqrt(upper**2 - to_hinge**2)
    for name, posed, resting in zip(joints, _bone_frames(root, hinge, root + along * distance), _bone_frames(*rest)):
        _orient(local, name, posed @ np.linalg.inv(resting))
    _orient(local, joints[2], target)


def _pose_trunk(local, pose):
    for name, share, hunch in ((rig.PELVIS, 0.2, -0.6), ("Spine", 0.35, 0.4), ("Chest", 0.45, 0.8)):
        local[name] = (
            local[name] @ placed((0, 0, 0), *np.multiply(pose["torso"], share)) @ turn(X, hunch * pose["hunch"])
        )
    head = placed((0, 0, 0), *pose["head"])
    _orient(local, "Neck", blend(_world(local, "Chest"), head, 0.45))
    _orient(local, "Head", head)
    for side, sign in rig.SIDES.items():
        local["Shoulder" + side] = local["Shoulder" + side] @ turn(Z, sign * pose["shrug"])


def _pose_legs(local, pose):
    for side, sign in rig.SIDES.items():
        foot = placed(rig.position("Foot" + side), -pose["heel"] * (side == "R"), sign * 25 * pose["knees"])
        _reach(
            local,
            [name + side for name in ("Thigh", "Shin", "Foot")],
            foot,
            np.array((sign * (0.1 + 0.5 * pose["knees"]), 0.6, 0.8)),
        )


def _with_head(local):
    """How far the head has moved from its rest: a frame placed for a head at rest goes with it through this."""
    return _world(local, "Head") @ np.linalg.inv(rig.rest_matrix("Head"))


def _place_props(local, pose):
    """Places the props' sockets, and returns where that leaves each hand."""
    targets = {"L": pose["left"], "R": pose["right"]}
    with_head = _with_head(local)
    for socket, prop, hold, side, grip in _HOLDS:
        carried = pose["carried"] * pose[hold] if prop != "cup" else 0
        local[socket] = blend(pose[prop], with_head @ pose[prop], carried)
        targets[side] = blend(targets[side], local[socket] @ grip, pose[hold])
    return targets


def _pose_arm(local, side, target, elbows):
    # The elbow also gives way behind the hand, which spares the wrist.
    sign = rig.SIDES[side]
    pole = blend(np.array((0.15 * sign, -0.3, -1)), np.array((0.75 * sign, -0.6, -0.1)), elbows) - 0.45 * target[:3, 2]
    _reach(local, arm_joints(side)[:3], target, pole)


def solve(pose):
    """The local transform of every node that a clip can key, by name."""
    local = dict(_REST_LOCALS)
    _pose_trunk(local, pose)
    _pose_legs(local, pose)
    targets = _place_props(local, pose)
    for side, fingers in (("L", "left_fingers"), ("R", "right_fingers")):
        _pose_arm(local, side, targets[side], pose["elbows"])
        for name, rotation in hands.finger_turns(pose[fingers], side).items():
            local[name] = local[name] @ rotation
    local["CardsSocket"] = np.linalg.inv(hands.CARDS_GRIP)
    local["HeldGunSocket"] = np.linalg.inv(_world(local, "HandR")) @ local["GunSocket"]
    local["HeadPivot"] = turn(X, pose["look"][0]) @ turn(Z, pose["look"][1])
    local["Hammer"] = frame(revolver.HAMMER) @ turn(X, -42 * pose["hammer"])
    local["Cylinder"] = frame(revolver.CYLINDER) @ turn(Z, pose["cylinder"])
    local["Eye"] = blend(pose["eye"], _with_head(local) @ pose["eye"], pose["eye_carried"])
    return local
