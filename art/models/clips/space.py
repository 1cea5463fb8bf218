"""Frames as 4x4 matrices, in the rig's model space. Angles are in degrees."""

import numpy as np

import gltf

X, Y, Z = np.eye(3)
_MIRROR = np.diag((-1.0, 1, 1, 1))


def unit(vector):
    return np.asarray(vector, float) / np.linalg.norm(vector)


def frame(position=(0, 0, 0), axes=np.eye(3)):
    matrix = np.eye(4)
    matrix[:3, :3] = axes
    matrix[:3, 3] = position
    return matrix


def turn(axis, degrees):
    x, y, z = unit(axis)
    cross = np.array([(0, -z, y), (z, 0, -x), (-y, x, 0)])
    angle = np.radians(degrees)
    return frame(axes=np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross)


def placed(position=(0, 0, 0), pitch=0, yaw=0, roll=0):
    """A frame turned as a head is: pitch bows it, yaw turns it to its left, roll tips it to its right."""
    return frame(position) @ turn(Y, yaw) @ turn(X, pitch) @ turn(Z, roll)


def facing(position, forward, up):
    """A frame whose Z is `forward` and whose Y is as near `up` as it can be."""
    z = unit(forward)
    x = unit(np.cross(up, z))
    return frame(position, np.column_stack([x, np.cross(z, x), z]))


def shifted(matrix, x=0.0, y=0.0, z=0.0):
    return frame((x, y, z)) @ matrix


def scaled(matrix, factor):
    return matrix @ frame(axes=np.eye(3) * factor)


def mirrored(matrix):
    """The same frame on the other side of the body."""
    return _MIRROR @ matrix @ _MIRROR


def decompose(matrix):
    """The position, rotation quaternion and uniform scale."""
    scale = np.linalg.norm(matrix[:3, 0])
    return matrix[:3, 3], gltf.quaternion(matrix[:3, :3] / scale), scale


def blend(start, end, amount):
    """Mixes two numbers, vectors or frames. An amount outside 0 to 1 overshoots."""
    if amount == 0 or amount == 1:
        return end if amount else start
    if np.shape(start) != (4, 4):
        return np.add(start, np.subtract(end, start) * amount)
    position, rotation, scale = decompose(np.linalg.inv(start) @ end)
    sine = np.linalg.norm(rotation[:3])
    partial = turn(rotation[:3], np.degrees(2 * np.arctan2(sine, rotation[3])) * amount) if sine > 1e-9 else np.eye(4)
    return scaled(start @ frame(position * amount) @ partial, 1 + (scale - 1) * amount)
