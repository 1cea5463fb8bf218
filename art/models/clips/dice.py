"""The dice table: the right hand stays on the cup, and the left shields it, points and drinks."""

import numpy as np

import rig
from clips import gestures, hands
from clips.body import REST, eye
from clips.gestures import pick
from clips.hands import hand
from clips.space import X, frame, placed, shifted, turn
from clips.timeline import Clip, bounce, coast, fall, snap
from props import tableware

PROPS = ("CupSocket", "Bottle1Socket", "Bottle2Socket")

CUP_DOWN = REST["cup"]


def _tilted_cup(degrees):
    """Hinged on the far side of its rim, so that the mouth opens to the owner alone."""
    rim = frame((0, 0, tableware.CUP_RADIUS))
    return CUP_DOWN @ rim @ turn(X, degrees) @ np.linalg.inv(rim)


COVERED = {
    **REST,
    "on_cup": 1,
    "right_fingers": hands.ON_CUP,
    "left": hand((0.25, 0.818, 0.25), (-0.5, -0.06, 0.87), (-0.08, -1, 0)),
}
PEEK = {
    **COVERED,
    "cup": _tilted_cup(53),
    "left": hand((0.145, 0.84, 0.35), (-0.1, 0.05, 1), (-1, -0.12, 0)),
    "left_fingers": hands.RESTING * 0.5,
    # The right hand holds the tipped cup up by its near rim from the right, low in the own view and clear of
    # the row of faces over the dice, and its forearm soon leaves the picture rather than lying across it.
    "on_cup": 0,
    "right": hand((-0.19, 0.87, 0.46), (0.75, 0.15, 0.64), (0.65, -0.3, -0.7)),
    "torso": (11, 0, 0),
    "hunch": 8,
    "head": (24, 0, 5),
    # From over the middle of the body: both forearms come in from the foot of the picture, and the ends of the
    # upper arms, which carry on straight from them in the own view, stay below it.
    "eye": eye((0.0, 1.50, 0.02), 36, 0),
}
SHOWN = {**COVERED, "cup": placed((-0.20, rig.TABLE_TOP, 0.40), yaw=-6), "torso": (1, -4, 0), "head": (6, 0, 0)}

_BODY = ("torso", "head", "shrug", "hunch")
_CLEAR_OF_DICE = (0, 0.14, 0)


def _peek():
    clip = Clip("Look", 3.6, PEEK, loop=True)
    clip.breathe(depth=0.5)
    return clip


def _shake():
    """The dice are hidden for 1.5 s; the cup is back down by then."""
    clip = Clip("Shake", 2.0, COVERED)
    clip.to(0, 0.28, cup=placed((0.03, 1.05, 0.40), 0, 10, 62), torso=(1, 0, 0), head=(0, 14, 12), shrug=5)
    clip.to(0.04, 0.28, on_lid=1, left_fingers=hands.RESTING * 0.4)
    clip.swing(0.26, 1.1, 4, cup=(-0.045, 0.04, 0), torso=(0, 4, 3), head=(4, 0, 4), shrug=3)
    clip.to(1.05, 1.25, on_lid=0, left=shifted(COVERED["left"], 0.06, 0.1))
    clip.to(1.08, 1.28, cup=shifted(CUP_DOWN, y=0.26), head=(-6, 0, 0), torso=(-2, 0, 0))
    clip.to(1.28, 1.4, fall, cup=CUP_DOWN, torso=(12, 0, 0), head=(12, 0, 0), shrug=-3)
    clip.to(1.3, 1.6, **pick(COVERED, "left", "left_fingers"))
    clip.arc(1.39, 1.55, bottle1=(0, 0.012, 0), bottle2=(0, 0.007, 0), eye=(0, -0.004, 0))
    clip.to(1.5, 1.85, **pick(COVERED, *_BODY))
    return clip


def _show():
    """Whips the cup off, sets it aside and offers the dice with an open hand."""
    clip = Clip("Show", 1.6, COVERED)
    clip.to(0, 0.24, coast, cup=placed((-0.02, 1.0, 0.45), -12, 0, 14), torso=(-2, 0, 0), head=(12, 0, 0))
    clip.to(0.2, 0.55, cup=shifted(SHOWN["cup"], y=0.16))
    clip.to(0.45, 0.75, **pick(SHOWN, "cup", *_BODY))
    clip.to(0.15, 0.55, left=hand((0.27, 0.92, 0.27), (-0.55, 0, 0.83), (-0.5, 0.8, -0.3)), left_fingers=hands.OPEN)
    clip.to(0.95, 1.5, **pick(SHOWN, "left", "left_fingers"))
    return clip


def _replace_cup(clip):
    clip.to(0.06, 0.46, cup=CUP_DOWN)
    clip.arc(-0.08, 0.6, cup=_CLEAR_OF_DICE)


def _cover():
    clip = Clip("Cover", 0.7, SHOWN)
    _replace_cup(clip)
    clip.to(0, 0.5, **pick(COVERED, *_BODY))
    return clip


def _at_lips(tilt):
    """A bottle tipped back by `tilt` with its neck in the mouth, for a `carried` pose."""
    return placed(np.add(rig.MOUTH, (0.005, -0.003, 0)), -tilt, 32) @ frame((0, 0.012 - tableware.BOTTLE_HEIGHT, 0))


def _drain(clip, bottle):
    """Covers the dice, takes a bottle and gulps it. The bottle has left the lips by 2.4 s; the poison shows at 2.5 s."""
    _replace_cup(clip)
    clip.to(0, 0.45, torso=(8, 8, 0), head=(14, 22, 0), **{"on_" + bottle: 1})
    clip.arc(0, 0.45, left=(0.12, 0.06, 0))
    clip.to(0, 0.2, left_fingers=hands.OPEN)
    clip.to(0.35, 0.5, left_fingers=hands.ON_BOTTLE)
    clip.to(0.5, 0.85, torso=(1, 0, 0), head=(4, 6, 0), **{bottle: placed((0.09, 1.08, 0.34), -10, -10)})
    clip.to(0.85, 1.2, carried=1, **{bottle: _at_lips(78)})
    # The head goes back to drain it, but the body hardly does: leaning back would carry a side seat's face out
    # of its neighbours' view.
    clip.to(1.1, 1.9, torso=(-2, 0, 0), head=(-25, 14, 0), **{bottle: _at_lips(92)})
    # The own view goes with the head from just behind the lips, tipped down against the head's lean back, so
    # that the bottle comes up at the viewer's mouth, its neck low in the middle of the picture.
    clip.to(0.8, 1.2, eye=eye((-0.097, 1.365, -0.023), 18, 30), eye_carried=1)
    clip.swing(1.25, 2.1, 3, head=(3, 0, 0), shrug=3, eye=(0, 0.004, 0))
    clip.to(
        2.1,
        2.45,
        carried=0,
        torso=(2, 0, 0),
        head=(0, 0, 0),
        eye=REST["eye"],
        eye_carried=0,
        **{bottle: placed((0.24, 1.0, 0.40), -10, -10)}
    )


def _convulse(clip, start, end):
    clip.swing(
        start, end, round((end - start) * 4), dying=True, torso=(0, 9, 4), head=(0, 26, 10), shrug=5, eye=(0.012, 0, 0)
    )


def _drink():
    clip = Clip("Drink", 4.6, SHOWN)
    _drain(clip, "bottle1")
    clip.to(2.45, 2.65, fall, bottle1=REST["bottle1"])
    clip.to(2.5, 2.7, snap, shrug=15, head=(-9, 0, 0))
    clip.to(2.65, 2.8, left_fingers=hands.OPEN)
    clip.to(2.7, 3.1, on_bottle1=0, left=hand((0.12, 1.12, 0.26), (-0.6, 0.75, -0.1), (0, 0, -1)))
    clip.to(2.9, 3.1, left_fingers=hands.FIST)
    _convulse(clip, 2.55, 3.5)
    for cough in (3.15, 3.5):
        clip.arc(
            cough, cough + 0.3, torso=(6, 0, 0), head=(20, 0, 0), hunch=6, left=(0, -0.02, 0.05), eye=(0, -0.012, 0.01)
        )
    clip.to(3.8, 4.45, **pick(COVERED, "left", "left_fingers", *_BODY))
    return clip


def _last_drink():
    """The second bottle: it drops from the hand, which goes to the throat, and then the strings give."""
    clip = Clip("Dead", 6.8, SHOWN)
    _drain(clip, "bottle2")
    clip.to(2.5, 2.7, snap, shrug=16, head=(-14, 0, 0), torso=(-2, 0, 0), left_fingers=hands.OPEN)
    throat = hand((0.13, 1.08, 0.20), (-0.7, 0.6, -0.35), (-0.3, 0, -1))
    clip.to(2.5, 2.8, coast, on_bottle2=0, left=throat, on_cup=0, right_fingers=hands.OPEN)
    clip.to(2.5, 2.9, right=hand((-0.26, 1.10, 0.42), (0, 0.8, 0.6), (0.2, -0.5, 0.8)))
    clip.to(2.7, 2.9, left_fingers=hands.ON_BOTTLE)
    lying = placed((0.20, rig.TABLE_TOP + 0.039, 0.45), 0, -25, -90)
    clip.to(2.55, 3.0, bounce, bottle2=lying)
    clip.to(2.95, 3.9, coast, bottle2=lying @ placed((0, 0, 0.07), yaw=100))
    _convulse(clip, 2.55, 3.9)
    gestures.tremble(clip, 2.9, 3.9, "right", 0.008)
    clip.to(3.2, 3.9, torso=(-10, 0, 6), head=(-26, 0, 8), eye=eye((-0.02, 1.44, -0.32), 9, 0, 5))
    gestures.collapse(clip, 4.0)
    return clip


def clips():
    return [
        gestures.idle("Idle", COVERED, "left"),
        _peek(),
        _shake(),
        _show(),
        gestures.idle("Shown", SHOWN),
        _cover(),
        gestures.call_liar("CallLiar", COVERED, "left"),
        _drink(),
        _last_drink(),
        gestures.cheer("Winner", COVERED),
    ]
