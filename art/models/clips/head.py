"""The bots' looks, nods and shakes. Each ends facing ahead, because nothing need follow it."""

from clips.body import REST
from clips.timeline import Clip

_DIRECTIONS = {"Ahead": (0, 0), "Left": (42, 0), "Right": (-42, 0)}


def _glances(name, length, *looks):
    """Each look is (time, degrees to the left, degrees up)."""
    clip = Clip(name, length, REST, only=["HeadPivot"])
    for time, *look in (*looks, (length - 0.9, 0, 0)):
        clip.to(time, time + 0.35, look=look)
    return clip


def _answers(direction, look):
    nod = _glances("Nod" + direction, 3.2, (0, *look))
    for start in (0.6, 1.05, 1.5):
        nod.arc(start, start + 0.45, look=(0, -13))
    shake = _glances("Shake" + direction, 3.2, (0, *look))
    shake.swing(0.6, 2.1, 3, look=(12, 0))
    return [nod, shake]


def clips():
    return [
        _glances("Idle", 1.0),
        _glances("LookLeft", 4.2, (0, 44, 0), (1.8, 38, -6)),
        _glances("LookRight", 4.2, (0, -44, 0), (1.8, -38, -6)),
        *(clip for direction, look in _DIRECTIONS.items() for clip in _answers(direction, look)),
        _glances("LookAround1", 4.4, (0, 38, 2), (1.1, 4, 3), (1.9, -40, 0)),
        _glances("LookAround2", 4.4, (0, -34, -4), (0.9, 36, -2), (1.9, 14, 16), (2.7, -18, 4)),
        _glances("LookDown1", 2.4, (0, 0, -13)),
        _glances("LookDown2", 2.8, (0, 12, -12), (0.8, -8, -13)),
    ]
