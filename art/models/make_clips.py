#!/usr/bin/python3
"""Writes assets/models/puppet_clips.glb. Needs numpy."""

from pathlib import Path

import numpy as np

import gltf
import rig
from clips import body, cards, dice, display, head, roulette, space

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "models" / "puppet_clips.glb"

_DRIVEN_BY_CODE = ("HeadMount", "HeadPivot", "JawMount", "Jaw")
_BODY_JOINTS = [joint.name for joint in rig.JOINTS if joint.name not in _DRIVEN_BY_CODE]
_TOLERANCE = 0.0006


def _needed_keys(values):
    """The keys without which straight lines between the rest would stray from `values`."""
    keys = [0]
    for end in range(2, len(values)):
        line = np.linspace(values[keys[-1]], values[end], end - keys[-1] + 1)
        if np.abs(line - values[keys[-1] : end + 1]).max() > _TOLERANCE:
            keys.append(end - 1)
    return keys + [len(values) - 1]


def _unflipped(quaternions):
    """Gives each quaternion the sign nearer the one before, so that no key turns the long way round."""
    flips = np.where(np.sum(quaternions[1:] * quaternions[:-1], axis=1) < 0, -1, 1)
    return quaternions * np.cumprod([1, *flips])[:, None]


def _tracks(name, transforms):
    positions, rotations, scales = map(np.array, zip(*map(space.decompose, transforms)))
    yield "rotation", _unflipped(rotations)
    if name.endswith("Socket") or name == "Eye":
        yield "translation", positions
    if name == "HeldGunSocket":
        yield "scale", np.repeat(scales[:, None], 3, axis=1)


def _channels(clip, names, nodes):
    frames = [body.solve(pose) for pose in clip.poses()]
    for name in clip.only or names:
        for path, values in _tracks(name, [local[name] for local in frames]):
            keys = _needed_keys(values)
            yield gltf.Channel(nodes[name], path, clip.times[keys], np.round(values[keys], 5) + 0.0)


def main():
    document = gltf.Document()
    nodes = rig.add_nodes(document)
    at_rest = body.solve(body.REST)
    for name in ("Hammer", "Cylinder"):
        nodes[name] = document.add_node(name, nodes["GunSocket"], at_rest[name])
    for prefix, performances in (
        ("Cards", cards),
        ("Dice", dice),
        ("Roulette", roulette),
        ("Display", display),
        ("Head", head),
    ):
        names = [*_BODY_JOINTS, "Eye", *getattr(performances, "PROPS", ())]
        for clip in performances.clips():
            document.add_animation(prefix + clip.name, list(_channels(clip, names, nodes)))
    document.write(OUTPUT)


if __name__ == "__main__":
    main()
