"""Sitting on show in the menu, the gallery and the lobby, where there is no table."""

from clips import gestures, hands
from clips.body import REST
from clips.gestures import pick
from clips.hands import hand
from clips.space import mirrored
from clips.timeline import Clip

PROPS = ()

_ON_KNEE = hand((0.175, 0.685, 0.235), (-0.12, -0.26, 0.95), (-0.12, -1, -0.2))
RELAXED = {**REST, "left": _ON_KNEE, "right": mirrored(_ON_KNEE), "torso": (4, 0, 0), "elbows": 0.55, "knees": 0.15}


def _idle():
    """Looks about the room and taps a foot."""
    clip = Clip("Idle", 12.0, RELAXED, loop=True)
    clip.breathe(3)
    clip.to(2.0, 2.5, head=(-3, 20, -5), torso=(4, 5, 0))
    clip.to(4.0, 4.5, **pick(RELAXED, "head", "torso"))
    clip.to(8.2, 8.7, head=(2, -16, 6), torso=(5, -4, 1))
    clip.to(10.0, 10.5, **pick(RELAXED, "head", "torso"))
    for beat in (5.4, 5.9, 6.4, 6.9):
        clip.arc(beat, beat + 0.5, heel=16, head=(-3, 0, 0), right_fingers=hands.DRUMMING)
    return clip


def _greet():
    clip = Clip("Greet", 2.2, RELAXED)
    waving = hand((-0.40, 1.20, 0.22), (-0.15, 1, 0.1), (0.1, 0, 1))
    clip.to(0, 0.45, right=waving, right_fingers=hands.OPEN, torso=(0, 0, -4), head=(-4, 0, -9))
    clip.arc(0, 0.45, right=(-0.04, 0, 0.14))
    clip.swing(0.35, 1.5, 3, right=(-0.05, 0, 0), head=(0, 0, 2))
    clip.to(1.45, 2.05, **pick(RELAXED, "right", "right_fingers", "torso", "head"))
    clip.arc(1.45, 2.05, right=(-0.04, 0, 0.12))
    return clip


def clips():
    return [_idle(), _greet(), gestures.cheer("Winner", RELAXED)]
