"""The dice cup, a die, the poison bottle and the turn pointer."""

import subprocess
from pathlib import Path

import numpy as np

import gltf
from props.shapes import lathe, linear, plate, primitive, sheet

CUP_RADIUS = 0.102
BOTTLE_HEIGHT = 0.225
DIE_SIZE = 0.046

# The outward direction of the faces one to six.
_DIE_FACES = ((0, 1, 0), (-1, 0, 0), (0, 0, -1), (0, 0, 1), (1, 0, 0), (0, -1, 0))


def _single_mesh(name, shape, roughness, picture=None, darkest=0.45):
    document = gltf.Document()
    texture = None
    if picture:
        png = subprocess.run(
            ["rsvg-convert", Path(__file__).with_name(picture)], check=True, capture_output=True
        ).stdout
        texture = document.add_texture(png)
    material = document.add_material(name, texture=texture, roughness=roughness)
    document.add_node(name, mesh=document.add_mesh(name, [primitive(shape, material, darkest=darkest)]))
    return document


def _turned_with_picture(rings, sides):
    """Each ring is (radius, y, the row of a picture 256 high)."""
    rings = np.array(rings)
    return lathe(rings[:, :2], sides, rows_v=rings[:, 2] / 256)


def cup():
    """Stands mouth down, with the middle of its mouth at the origin."""
    rings = [
        (0, 0.15, 254),
        (0.066, 0.148, 250),
        (0.094, 0, 228),
        (CUP_RADIUS, 0.003, 220),
        (CUP_RADIUS - 0.001, 0.018, 198),
        (0.095, 0.023, 192),
        (0.077, 0.138, 68),
        (0.079, 0.155, 44),
        (0.069, 0.163, 32),
        (0, 0.159, 1),
    ]
    return _single_mesh("Cup", _turned_with_picture(rings, 18), 0.6, "cup.svg")


def bottle():
    """Stands on the origin, with its label to the front and to the back."""
    rings = [
        (0, 0, 255),
        (0.031, 0, 250),
        (0.037, 0.01, 236),
        (0.041, 0.108, 112),
        (0.034, 0.132, 88),
        (0.015, 0.152, 66),
        (0.013, 0.194, 42),
        (0.020, 0.198, 36),
        (0.019, 0.206, 28),
        (0.011, 0.207, 22),
        (0.013, BOTTLE_HEIGHT, 6),
        (0, BOTTLE_HEIGHT, 1),
    ]
    return _single_mesh("Bottle", _turned_with_picture(rings, 12), 0.2, "bottle.svg", darkest=0.6)


def _die_face(number, normal):
    half, rounding = DIE_SIZE / 2, 0.0048
    across = np.roll(np.abs(normal), 1)
    up = np.cross(normal, across)
    steps = np.array((-half, rounding - half, half - rounding, half))
    u, v = np.meshgrid(steps, steps)
    cube = np.multiply(normal, half) + u[..., None] * across + v[..., None] * up
    core = np.clip(cube, rounding - half, half - rounding)
    points = core + (cube - core) / np.linalg.norm(cube - core, axis=2, keepdims=True) * rounding
    row, column = divmod(number - 1, 3)
    return sheet(points, uvs=np.stack([(column + 0.5 + u / DIE_SIZE) / 3, (row + 0.5 - v / DIE_SIZE) / 2], -1))


def die():
    """Centred on the origin."""
    first, *others = (_die_face(index + 1, normal) for index, normal in enumerate(_DIE_FACES))
    return _single_mesh("Die", sum(others, first), 0.35, "die.svg")


def pointer():
    """A clock's hand with a spade at its tip and a fish's tail, on a turned boss."""
    brass, bright, dark = linear("c9973a"), linear("fbe190"), linear("6e4a18")
    right_side = [
        (0.042, -0.15), (0.034, -0.105), (0.011, -0.075), (0.016, 0), (0.009, 0.13), (0.024, 0.15),
        (0.009, 0.17), (0.009, 0.205), (0.034, 0.19), (0.05, 0.205), (0.044, 0.235), (0.018, 0.275),
    ]  # fmt: skip
    outline = [(0, -0.12), *right_side, (0, 0.33), *((-x, y) for x, y in reversed(right_side))]
    lay_flat = np.array([(-1, 0, 0), (0, 0, 1), (0, 1, 0)])
    hand = plate(outline, 0.008, 0.005, (brass + bright) / 2, dark).turned(lay_flat).moved((0, 0.004, 0))
    profile = [(0.046, 0), (0.043, 0.009), (0.034, 0.011), (0.029, 0.008), (0.018, 0.009), (0.012, 0.014), (0, 0.016)]
    boss = lathe(profile, 16, [dark, brass, bright, dark, brass, bright, bright])
    return _single_mesh("Pointer", hand + boss, 0.3, darkest=0.7)
