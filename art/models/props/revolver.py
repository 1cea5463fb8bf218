"""The revolver. Its origin is the middle of the grip, the barrel points along +Z and the sights are up."""

import numpy as np

import gltf
from props.shapes import lathe, linear, plate, primitive, sheet

BORE_HEIGHT = 0.088
MUZZLE = (0, BORE_HEIGHT, 0.225)
CYLINDER = (0, 0.072, 0.062)
HAMMER = (0, 0.066, 0.012)

_STEEL, _WORN, _SOOT = linear("7d8996"), linear("d5dde4"), linear("0c0c10")
_BRASS, _BRIGHT_BRASS = linear("c08f35"), linear("f7d984")
_IVORY, _OLD_IVORY = linear("f0e2c0"), linear("b89868")

_Y_TO_Z = np.array([(1, 0, 0), (0, 0, -1), (0, 1, 0)])
_X_TO_Z = np.array([(0, 0, -1), (0, 1, 0), (1, 0, 0)])


def _side_plate(outline, thickness, bevel, colour, edge_colour):
    """A plate whose outline is given as (z, y)."""
    return plate(outline, thickness, bevel, colour, edge_colour).turned(_X_TO_Z)


def _barrel():
    rings = [
        (0.0150, 0.106, _STEEL),
        (0.0140, 0.205, _STEEL * 1.3),
        (0.0180, 0.208, _BRASS),
        (0.0180, 0.222, _BRIGHT_BRASS),
        (0.0105, MUZZLE[2], _WORN),
        (0.0090, 0.216, _SOOT),
        (0, 0.212, _SOOT),
    ]
    tube = (
        lathe([ring[:2] for ring in rings], 14, [ring[2] for ring in rings]).turned(_Y_TO_Z).moved((0, BORE_HEIGHT, 0))
    )
    rod = (
        lathe([(0.007, 0.10), (0.007, 0.175), (0, 0.18)], 5, [_STEEL, _WORN, _WORN])
        .turned(_Y_TO_Z)
        .moved((0, 0.068, 0))
    )
    sight = _side_plate([(0.188, 0.099), (0.214, 0.099), (0.21, 0.119)], 0.006, 0.002, _BRASS, _BRIGHT_BRASS)
    return tube + rod + sight


def _frame():
    outline = [
        (-0.016, 0.038),
        (0.026, 0.028),
        (0.098, 0.034),
        (0.116, 0.06),
        (0.112, 0.11),
        (0.028, 0.113),
        (0.01, 0.08),
        (-0.012, 0.062),
    ]
    return _side_plate(outline, 0.032, 0.005, _BRASS, _BRIGHT_BRASS)


def _guard():
    path = np.array([(0.024, 0.034), (0.03, 0.006), (0.052, -0.004), (0.078, 0.006), (0.088, 0.038)])
    outward = path - (0.055, 0.03)
    outward /= np.linalg.norm(outward, axis=1, keepdims=True)
    section = ((-0.007, 0), (0, 0.005), (0.007, 0), (-0.007, 0))
    points = np.array([[(x, y, z) for z, y in path + outward * out] for x, out in section])
    trigger = _side_plate([(0.036, 0.034), (0.04, 0.016), (0.054, 0.006), (0.049, 0.034)], 0.007, 0.002, _STEEL, _WORN)
    return sheet(points[::-1], _BRIGHT_BRASS) + trigger


def _grip():
    outline = [
        (-0.046, -0.058),
        (0.006, -0.058),
        (0.008, -0.01),
        (0.026, 0.034),
        (-0.008, 0.056),
        (-0.029, 0.024),
        (-0.042, -0.018),
    ]
    cap = [(-0.05, -0.054), (-0.044, -0.07), (0.004, -0.07), (0.011, -0.054)]
    return _side_plate(outline, 0.034, 0.011, _IVORY, _OLD_IVORY) + _side_plate(
        cap, 0.036, 0.004, _BRASS, _BRIGHT_BRASS
    )


def _cylinder():
    """Fluted between its six chambers, whose mouths show as dark wedges on the front."""
    angles = np.linspace(0, 2 * np.pi, 13)
    flute = np.arange(13) % 2
    rings = [  # radius, depth of the flutes, z, colour at a chamber, colour in a flute
        (0, 0, -0.03, _STEEL, _STEEL),
        (0.032, 0, -0.028, _WORN, _WORN),
        (0.033, 0, -0.012, _STEEL, _STEEL),
        (0.033, 0.008, -0.004, _WORN, _STEEL * 0.25),
        (0.032, 0.008, 0.028, _WORN, _STEEL * 0.25),
        (0.022, 0.002, 0.031, _SOOT, _WORN),
        (0, 0, 0.031, _STEEL, _STEEL),
    ]
    points, colours = [], []
    for radius, depth, z, chamber, groove in rings:
        radii = radius - depth * flute
        points.append(np.column_stack([-radii * np.sin(angles), radii * np.cos(angles), np.full(13, z)]))
        colours.append(np.where(flute[:, None], groove, chamber))
    return sheet(np.array(points), np.array(colours))


def _hammer():
    outline = [(-0.008, 0), (0.012, 0), (0.018, 0.04), (0.002, 0.046), (-0.02, 0.062), (-0.025, 0.052), (-0.008, 0.034)]
    return _side_plate(outline, 0.012, 0.003, _STEEL, _WORN)


def _at(position):
    matrix = np.eye(4)
    matrix[:3, 3] = position
    return matrix


def build():
    document = gltf.Document()
    metal = document.add_material("Revolver", roughness=0.3)
    body = _barrel() + _frame() + _guard() + _grip()
    mesh = document.add_mesh("Revolver", [primitive(body, metal, body + _cylinder().moved(CYLINDER), darkest=0.55)])
    root = document.add_node("Revolver", mesh=mesh)
    for name, shape, pivot in (("Cylinder", _cylinder(), CYLINDER), ("Hammer", _hammer(), HAMMER)):
        document.add_node(name, root, _at(pivot), document.add_mesh(name, [primitive(shape, metal)]))
    document.add_node("Muzzle", root, _at(MUZZLE))
    return document
