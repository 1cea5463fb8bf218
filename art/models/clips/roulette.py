"""The roulette table. One revolver goes round, so it lies in the hand only while the seat has it."""

from clips import gestures, hands
from clips.body import REST, arm_joints
from clips.gestures import pick
from clips.hands import hand
from clips.space import placed, scaled, shifted
from clips.timeline import Clip, bounce, coast, snap

PROPS = ("HeldGunSocket", "Cylinder")

_OUT_OF_SIGHT = 0.001
_AT_HIP = placed((-0.33, 0.62, 0.10), 55, 0, 0)
_BODY = ("torso", "head", "shrug", "hunch")

UNARMED = {**REST, "gun": scaled(_AT_HIP, _OUT_OF_SIGHT)}
ARMED = {**REST, "gun": gestures.GUN_SHOWN, "on_gun": 1, "right_fingers": hands.ON_GUN}
_AIMS = {
    "Myself": {
        "gun": gestures.GUN_AT_TEMPLE,
        "carried": 1,
        "head": (0, 4, -6),
        "torso": (0, 0, -2),
        "eye": gestures.EYE_AT_GUNPOINT,
        "eye_carried": 1,
    },
    "Forward": {"gun": placed((-0.19, 1.12, 0.58), -3, 8), "torso": (6, 14, 0), "head": (3, 0, 7)},
    "Left": {"gun": placed((0.16, 1.12, 0.53), -5, 61), "torso": (6, 36, 0), "head": (3, 42, 7)},
    "Right": {"gun": placed((-0.53, 1.12, 0.44), -8, -40), "torso": (4, -14, 0), "head": (3, -42, 7)},
}


def _aiming(direction, aim):
    """The clips of one direction: at ease, cocked and shaking, and the recoil."""
    pose = {**ARMED, **aim}
    ready = Clip("Aim" + direction, 3.6, pose, loop=True)
    ready.breathe()
    ready.swing(0, 3.6, 1, gun=(0, 0.005, 0))

    tense = {
        **pose,
        "shrug": 10,
        "hunch": 6,
        "right_fingers": hands.TRIGGER_PULLED,
        "left_fingers": hands.FIST,
        "left": shifted(pose["left"], y=0.04),
    }
    cocked = Clip("Hold" + direction, 1.0, tense, loop=True)
    gestures.tremble(cocked, 0, 1, "gun", 0.003)

    fire = Clip("Fire" + direction, 1.0, tense)
    fire.to(0, 0.08, coast, gun=pose["gun"] @ placed((0, 0.06, -0.08), -38), hunch=-6)
    fire.arc(0, 0.3, head=(-14, 0, 0), torso=(-8, 0, 0))
    fire.to(0, 0.2, left_fingers=pose["left_fingers"])
    fire.to(0.14, 0.8, **pick(pose, "gun", "left", "right_fingers", *_BODY))
    return [ready, cocked, fire]


def _draw():
    """Brings the revolver up from beside the stool."""
    clip = Clip("Draw", 0.8, UNARMED)
    clip.to(0, 0.3, right=_AT_HIP @ hands.GUN_GRIP, torso=(4, -10, 7), head=(12, -18, 0))
    clip.arc(-0.08, 0.3, right=(-0.06, 0.06, -0.06))
    clip.to(0.24, 0.3, gun=_AT_HIP, right_fingers=hands.ON_GUN)
    clip.to(0.3, 0.301, on_gun=1)
    clip.to(0.32, 0.75, **pick(ARMED, "gun", *_BODY))
    clip.arc(0.3, 0.75, gun=(-0.14, 0.08, -0.12))
    return clip


def _reload():
    clip = Clip("Reload", 3.0, ARMED)
    gestures.load(clip, 0.4)
    clip.to(2.4, 2.9, head=ARMED["head"])
    return clip


def _drop():
    """Tosses the revolver down and sends it spinning off to the right, where the next seat finds it."""
    held = placed((-0.22, 1.0, 0.48), -10, 0, -50)
    clip = Clip("Drop", 2.0, {**ARMED, "gun": held, "right": held @ hands.GUN_GRIP})
    clip.to(0.22, 0.221, on_gun=0)
    clip.to(0.16, 0.3, right_fingers=hands.OPEN)
    clip.to(0.22, 0.58, bounce, gun=placed((-0.24, 0.806, 0.56), 0, -20, -84))
    clip.to(0.5, 1.4, coast, gun=placed((-0.46, 0.806, 0.80), 0, -170, -84))
    clip.to(0.3, 0.8, head=(12, -28, 0))
    clip.to(0.6, 1.2, **pick(REST, "right", "right_fingers"))
    clip.to(1.6, 1.9, gun=scaled(placed((-0.46, 0.806, 0.80), 0, -170, -84), _OUT_OF_SIGHT), head=REST["head"])
    return clip


_SHIELDING = {"left": hand((0.13, 1.22, 0.33), (-0.55, 0.83, 0), (0, 0, 1)), "left_fingers": hands.OPEN}
_NURSING = {"left": hand((0.10, 1.02, 0.26), (-0.6, 0.75, 0.2), (0, 0, -1)), "left_fingers": hands.LIMP}


def _left_arm(name, controls, shaking):
    clip = Clip(name, 1.0, {**UNARMED, **controls}, loop=True, only=arm_joints("L"))
    gestures.tremble(clip, 0, 1, "left", shaking)
    return clip


def _arm_cut():
    """The arm is flung back, stared at and shaken, and is drawn to the chest by 2.8 s."""
    clip = Clip("ArmCut", 2.8, {**UNARMED, **_SHIELDING})
    clip.to(
        0,
        0.2,
        snap,
        left=hand((0.46, 1.38, 0.05), (0.3, 1, -0.3), (0, 0, 1)),
        torso=(-12, 16, 0),
        head=(-22, 0, 0),
        shrug=14,
    )
    clip.arc(0, 0.5, eye=(0.02, 0.01, -0.05))
    clip.to(0.45, 0.9, left=hand((0.15, 1.16, 0.36), (-0.3, 0.8, 0.5), (0, 0, -1)), torso=(0, 4, 0), head=(10, 18, -8))
    clip.to(0.2, 0.5, right=hand((-0.30, 1.02, 0.30), (0.1, 0.8, 0.6), (0.5, -0.4, 0.7)), right_fingers=hands.OPEN)
    clip.swing(1.0, 2.2, 5, left=(0.015, 0.04, 0), head=(0, 12, 0), right=(0, 0.015, 0))
    clip.to(2.0, 2.7, **_NURSING, **pick(REST, "right", "right_fingers", *_BODY))
    return clip


def _hammer(name, cocked):
    return Clip(name, 0.1, {**REST, "hammer": cocked}, only=["Hammer"])


def clips():
    return [
        gestures.idle("Idle", UNARMED, "right"),
        _draw(),
        _reload(),
        *(clip for direction, aim in _AIMS.items() for clip in _aiming(direction, aim)),
        _drop(),
        _left_arm("Cover", _SHIELDING, 0.004),
        _arm_cut(),
        _left_arm("NoHand", _NURSING, 0.001),
        gestures.shot_dead("Dead", UNARMED),
        gestures.cheer("Winner", UNARMED),
        _hammer("HammerDown", 0),
        _hammer("HammerBack", 1),
    ]
