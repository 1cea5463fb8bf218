"""Clips as lists of timed changes to a pose."""

import numpy as np

from clips.space import blend

FRAME_RATE = 30

# A head on a string trails the body and swings past its mark: (hertz, damping ratio) per control.
_SPRINGS = {"head": (2.8, 0.38), "torso": (3.6, 0.55), "look": (2.6, 0.5)}
_SPRING_STEPS = 8


def smooth(t):
    return t * t * (3 - 2 * t)


def linear(t):
    return t


def fall(t):
    """Gathers speed and stops dead."""
    return t * t


def coast(t):
    """Starts at once and slows to rest."""
    return 1 - (1 - t) ** 3


def snap(t):
    """Starts at once, overshoots and comes back."""
    return 1 + 2.4 * (t - 1) ** 3 + 1.4 * (t - 1) ** 2


def bounce(t):
    """Falls, and rebounds once."""
    return (t / 0.65) ** 2 if t < 0.65 else 1 - 3 * (t - 0.65) * (1 - t)


def _add(value, offset):
    """Frames are moved by an offset; other controls are summed with it."""
    if np.shape(value) != (4, 4):
        return np.add(value, offset)
    moved = value.copy()
    moved[:3, 3] += offset
    return moved


def _follow(targets, hertz, damping, loop):
    """Where a spring that chases `targets` is at each frame. A loop is run twice so that its ends meet."""
    rate, step = 2 * np.pi * hertz, 1 / FRAME_RATE / _SPRING_STEPS
    value, speed, values = targets[0], 0.0, []
    for target in np.concatenate([targets[:-1], targets]) if loop else targets:
        for _ in range(_SPRING_STEPS):
            speed = speed + (rate * rate * (target - value) - 2 * damping * rate * speed) * step
            value = value + speed * step
        values.append(value)
    return values[-len(targets) :]


class Clip:
    """A starting pose and what happens to it. Changes may overlap: a later one takes over from an earlier."""

    def __init__(self, name, length, pose, loop=False, only=None):
        """`only` narrows the nodes that the clip keys, for one that plays on a layer over others."""
        self.name = name
        self.times = np.linspace(0, length, round(length * FRAME_RATE) + 1)
        self.only = only
        self._pose = pose
        self._loop = loop
        self._changes = []
        self._accents = []

    def to(self, start, end, ease=smooth, **controls):
        """Moves controls to new values between two times."""
        self._changes.append((start, end, ease, controls))

    def arc(self, start, end, **offsets):
        """Swells offsets in and out again, over whatever else the controls do."""
        self._accents.append((start, end, lambda t: np.sin(np.pi * t) ** 2, offsets))

    def swing(self, start, end, cycles, dying=False, **offsets):
        """Swings controls to and fro about their values."""
        self._accents.append((start, end, lambda t: np.sin(2 * np.pi * cycles * t) * (1 - dying * t) ** 2, offsets))

    def breathe(self, breaths=1, depth=1.0):
        """Keeps a held pose alive, over the whole clip."""
        length = self.times[-1]
        self.swing(0, length, breaths, shrug=2.2 * depth, torso=(-1.2 * depth, 0, 0), head=(1.4 * depth, 0, 0))
        self.swing(0, length, 1, torso=(0, 0.8, 0.9), head=(0, 0, -2))

    def end_pose(self):
        """The pose that the changes lead to, for a clip that carries on from this one."""
        return self._pose_at(self.times[-1])

    def poses(self):
        poses = [self._pose_at(time) for time in self.times]
        for control, spring in _SPRINGS.items():
            targets = np.array([pose[control] for pose in poses], float)
            for pose, value in zip(poses, _follow(targets, *spring, self._loop)):
                pose[control] = value
        return poses

    def _pose_at(self, time):
        pose = dict(self._pose)
        for start, end, ease, controls in self._changes:
            if time > start:
                amount = 1 if time >= end else ease((time - start) / (end - start))
                pose.update({name: blend(pose[name], value, amount) for name, value in controls.items()})
        for start, end, curve, offsets in self._accents:
            if start < time < end:
                amount = curve((time - start) / (end - start))
                pose.update({name: _add(pose[name], np.multiply(offset, amount)) for name, offset in offsets.items()})
        return pose
