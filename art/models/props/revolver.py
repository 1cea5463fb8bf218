"""The revolver. Its origin is the middle of the grip, the barrel points along +Z and the sights are up.

It is seen from a hand's length in the own pull, so the parts that make it read as a revolver there are modelled:
an open frame with the fluted cylinder in its window, chamber mouths, a top rib with a front sight and a rear
notch, the ejector rod under the barrel, a spurred hammer, screws, and ivory panels set into a brass grip frame.
"""

import numpy as np

import gltf
from props.shapes import lathe, linear, plate, primitive, sheet

BORE_HEIGHT = 0.088
MUZZLE = (0, BORE_HEIGHT, 0.225)
CYLINDER = (0, 0.072, 0.062)
HAMMER = (0, 0.066, 0.012)

_STEEL, _WORN, _SOOT = linear("7d8996"), linear("d5dde4"), linear("0c0c10")
_BLUED = linear("4a5563")
_BRASS, _BRIGHT_BRASS = linear("c08f35"), linear("f7d984")
_IVORY, _OLD_IVORY = linear("f0e2c0"), linear("b89868")

_Y_TO_Z = np.array([(1, 0, 0), (0, 0, -1), (0, 1, 0)])
_Y_TO_X = np.array([(0, 1, 0), (-1, 0, 0), (0, 0, 1)])
_X_TO_Z = np.array([(0, 0, -1), (0, 1, 0), (1, 0, 0)])
_Y_TO_MINUS_X = np.array([(0, -1, 0), (1, 0, 0), (0, 0, 1)])

_CHAMBERS = 6
_CHAMBER_RING = BORE_HEIGHT - CYLINDER[1]


def _counter_clockwise(outline):
    outline = np.array(outline, float)
    z, y = outline.T
    return outline if np.dot(z, np.roll(y, -1)) - np.dot(y, np.roll(z, -1)) > 0 else outline[::-1]


def _side_plate(outline, thickness, bevel, colour, edge_colour, x=0.0):
    """A plate whose outline is given as (z, y), centred on `x`."""
    shape = plate(_counter_clockwise(outline), thickness, bevel, colour, edge_colour).turned(_X_TO_Z)
    return shape.moved((x, 0, 0))


def _along_z(rings, sides, centre):
    """Turns (radius, z, colour) rings about an axis along Z through `centre` (x, y)."""
    shape = lathe([ring[:2] for ring in rings], sides, [ring[2] for ring in rings]).turned(_Y_TO_Z)
    return shape.moved((centre[0], centre[1], 0))


def _screw(z, y, x_side, radius=0.0032):
    """A domed screw head on the side face at |x| = `x_side`, on both sides."""
    rings = [(radius, 0, _BRASS), (radius * 0.8, 0.0012, _BRIGHT_BRASS), (0, 0.0016, _BRIGHT_BRASS)]
    head = lathe([ring[:2] for ring in rings], 6, [ring[2] for ring in rings])
    right = head.turned(_Y_TO_X).moved((x_side, y, z))
    left = head.turned(_Y_TO_MINUS_X).moved((-x_side, y, z))
    return right + left


def _barrel():
    y = BORE_HEIGHT
    tube = _along_z(
        [
            (0.0000, 0.094, _STEEL),
            (0.0170, 0.094, _BRASS),
            (0.0170, 0.106, _BRIGHT_BRASS),
            (0.0148, 0.109, _STEEL),
            (0.0138, 0.198, _STEEL * 1.2),
            (0.0172, 0.201, _BRASS),
            (0.0176, 0.219, _BRIGHT_BRASS),
            (0.0158, MUZZLE[2], _WORN),
            (0.0092, MUZZLE[2], _WORN),
            (0.0082, 0.219, _SOOT),
            (0.0000, 0.212, _SOOT),
        ],
        14,
        (0, y),
    )
    rib = _side_plate([(0.103, y + 0.009), (0.201, y + 0.009), (0.201, y + 0.0175), (0.103, y + 0.0175)],
                      0.0075, 0.0022, _BLUED, _WORN)
    sight = _side_plate([(0.196, y + 0.014), (0.214, y + 0.014), (0.211, y + 0.033), (0.203, y + 0.033)],
                        0.0045, 0.0012, _BRASS, _BRIGHT_BRASS)
    web = _side_plate([(0.100, 0.064), (0.176, 0.066), (0.176, 0.080), (0.100, 0.080)], 0.0055, 0.0015, _STEEL,
                      _WORN)
    housing = _along_z(
        [
            (0.0000, 0.098, _STEEL),
            (0.0068, 0.098, _STEEL),
            (0.0068, 0.172, _STEEL * 1.2),
            (0.0052, 0.176, _WORN),
            (0.0076, 0.178, _WORN),
            (0.0076, 0.188, _WORN),
            (0.0000, 0.190, _WORN),
        ],
        6,
        (0, 0.066),
    )
    return tube + rib + sight + web + housing


def _frame():
    """Open above the bottom bar: the cylinder turns in the window between the recoil shield and the barrel."""
    outline = [
        (-0.018, 0.042),
        (0.020, 0.029),
        (0.100, 0.032),
        (0.119, 0.056),
        (0.117, 0.104),
        (0.095, 0.104),
        (0.095, 0.038),
        (0.031, 0.038),
        (0.031, 0.104),
        (0.027, 0.111),
        (0.010, 0.111),
        (-0.006, 0.094),
        (-0.020, 0.068),
    ]
    side = _side_plate(outline, 0.036, 0.0028, _BRASS, _BRIGHT_BRASS)
    strap = _side_plate([(0.027, 0.102), (0.099, 0.102), (0.099, 0.113), (0.027, 0.113)], 0.022, 0.004, _BRASS,
                        _BRIGHT_BRASS)
    # The rear sight: a notch cut in the top strap's end.
    notch = _side_plate([(0.012, 0.108), (0.028, 0.108), (0.028, 0.119), (0.024, 0.119), (0.022, 0.114),
                         (0.018, 0.114), (0.016, 0.119), (0.012, 0.119)], 0.010, 0.0015, _BLUED, _WORN)
    shield = _along_z([(0, 0.026, _STEEL), (0.030, 0.026, _STEEL), (0.031, 0.031, _WORN), (0, 0.031, _SOOT)], 12,
                      CYLINDER[:2])
    screws = _screw(0.004, 0.058, 0.018) + _screw(0.108, 0.046, 0.018) + _screw(0.060, 0.036, 0.018, 0.0026)
    return side + strap + notch + shield + screws


def _guard():
    path = np.array([(0.026, 0.034), (0.027, 0.016), (0.034, 0.004), (0.046, -0.003), (0.060, -0.003),
                     (0.074, 0.004), (0.084, 0.018), (0.088, 0.034)])
    middle = np.array((0.056, 0.026))
    outward = path - middle
    outward /= np.linalg.norm(outward, axis=1, keepdims=True)
    # A rounded section, drawn inside out from the outer edge.
    section = [(np.cos(a) * 0.0055, np.sin(a) * 0.0032 + 0.0032) for a in np.linspace(2 * np.pi, 0, 7)]
    points = np.array([[(x, y, z) for z, y in path + outward * out] for x, out in section])
    trigger = _side_plate(
        [(0.040, 0.034), (0.044, 0.024), (0.047, 0.015), (0.053, 0.007), (0.060, 0.005), (0.061, 0.010),
         (0.055, 0.016), (0.052, 0.026), (0.051, 0.034)],
        0.007,
        0.0022,
        _STEEL,
        _WORN,
    )
    return sheet(points[::-1], _BRIGHT_BRASS) + trigger


def _grip():
    """A bird's-head grip: a brass frame with an ivory panel screwed to each side."""
    outline = [
        (0.024, 0.036),
        (0.014, 0.010),
        (0.009, -0.018),
        (0.007, -0.044),
        (0.002, -0.060),
        (-0.012, -0.070),
        (-0.030, -0.071),
        (-0.044, -0.063),
        (-0.049, -0.047),
        (-0.045, -0.022),
        (-0.036, 0.008),
        (-0.027, 0.034),
        (-0.019, 0.056),
        (-0.004, 0.062),
    ]
    frame = _side_plate(outline, 0.024, 0.006, _BRASS, _BRIGHT_BRASS)
    panel_outline = [
        (0.012, 0.030),
        (0.004, 0.006),
        (0.000, -0.020),
        (-0.003, -0.044),
        (-0.010, -0.056),
        (-0.026, -0.060),
        (-0.037, -0.052),
        (-0.040, -0.036),
        (-0.034, -0.010),
        (-0.026, 0.016),
        (-0.018, 0.036),
        (-0.004, 0.042),
    ]
    panels = sum(
        (_side_plate(panel_outline, 0.008, 0.0035, _IVORY, _OLD_IVORY, x) for x in (-0.013, 0.013)),
        start=_screw(-0.018, -0.010, 0.017),
    )
    return frame + panels


def _cylinder():
    """Fluted between its six chambers, with their mouths dark in the front face and rounded ends."""
    samples = 4 * _CHAMBERS
    angles = np.linspace(0, 2 * np.pi, samples + 1)
    # How deep the flute is at each sample: none at a chamber, deepest half-way to the next.
    groove = np.array([0, 0, 1, 0] * _CHAMBERS + [0])
    rings = [  # radius, depth of the flutes, z, colour at a chamber, colour in a flute
        (0, 0, -0.031, _STEEL, _STEEL),
        (0.029, 0, -0.031, _STEEL, _STEEL),
        (0.033, 0, -0.027, _WORN, _WORN),
        (0.033, 0.0075, -0.006, _STEEL, _STEEL * 0.3),
        (0.033, 0.0075, 0.020, _STEEL, _STEEL * 0.3),
        (0.033, 0, 0.026, _WORN, _WORN),
        (0.030, 0, 0.031, _STEEL, _STEEL),
        (0, 0, 0.031, _STEEL, _STEEL),
    ]
    points, colours = [], []
    for radius, depth, z, chamber, flute in rings:
        radii = radius - depth * groove
        points.append(np.column_stack([-radii * np.sin(angles), radii * np.cos(angles), np.full(samples + 1, z)]))
        colours.append(np.where(groove[:, None] > 0.5, flute, chamber))
    body = sheet(np.array(points), np.array(colours))

    mouth = [(0.0072, 0, _WORN), (0.0058, 0.0004, _SOOT), (0, 0.0004, _SOOT)]
    for chamber in range(_CHAMBERS):
        angle = 2 * np.pi * chamber / _CHAMBERS
        centre = (-_CHAMBER_RING * np.sin(angle), _CHAMBER_RING * np.cos(angle))
        body += _along_z([(radius, 0.0312 + z, colour) for radius, z, colour in mouth], 6, centre)
    pin = _along_z([(0.0045, 0.0312, _WORN), (0.0030, 0.0330, _WORN), (0, 0.0335, _STEEL)], 8, (0, 0))
    return body + pin


def _hammer():
    outline = [
        (-0.006, -0.004),
        (0.010, -0.004),
        (0.014, 0.018),
        (0.011, 0.036),
        (0.004, 0.047),
        (-0.006, 0.054),
        (-0.019, 0.061),
        (-0.030, 0.061),
        (-0.031, 0.055),
        (-0.021, 0.050),
        (-0.012, 0.040),
        (-0.008, 0.018),
    ]
    body = _side_plate(outline, 0.010, 0.003, _BLUED, _WORN)
    # Grooves across the spur for the thumb.
    grooves = sum(
        (
            _side_plate([(z - 0.0016, y - 0.0012), (z + 0.0016, y - 0.0012), (z + 0.0016, y + 0.0016),
                         (z - 0.0016, y + 0.0016)], 0.011, 0.0005, _SOOT, _SOOT)
            for z, y in ((-0.026, 0.0605), (-0.019, 0.0600), (-0.012, 0.0560))
        ),
        start=_side_plate([(-0.006, -0.004), (0.002, -0.004), (0.002, 0.010), (-0.006, 0.010)], 0.013, 0.002,
                          _STEEL, _WORN),
    )
    return body + grooves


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
