"""Furniture and clutter. Each stands on, or hangs from, the builder's current origin and faces +z."""

import numpy as np

import paints
from geometry import circle
from paints import BEAM, BRASS, IRON, OAK, PINE

CANDLELIGHT = (1.0, 0.56, 0.24)
MOONLIGHT = (0.22, 0.66, 1.0)
HALO = (1.0, 0.52, 0.16)
SEAT_HEIGHT = 0.48

BOTTLE_SHAPES = (
    [(0.042, 0), (0.044, 0.17), (0.016, 0.23), (0.016, 0.32)],
    [(0.05, 0), (0.074, 0.06), (0.06, 0.13), (0.018, 0.17), (0.018, 0.25)],
    [(0.036, 0), (0.04, 0.15), (0.015, 0.28), (0.015, 0.36)],
    [(0.052, 0), (0.058, 0.16), (0.018, 0.19), (0.02, 0.25)],
)
DRINKS = ("3c9a54", "d88a24", "2c9a9c", "a83428", "8a9a34", "c06a1c")


def stool(b, detail=1.0, segments=10):
    b.disc(0.19, SEAT_HEIGHT, paints.boards("70492c", 0.13), segments, detail=detail * 1.3)
    b.lathe([(0.18, 0.42), (0.205, 0.44), (0.205, 0.468), (0.19, SEAT_HEIGHT)], BEAM, segments, detail=detail)
    for yaw in (45, 135, 225, 315):
        with b.at(yaw=yaw):
            b.tube([(0, 0, 0.2), (0, 0.43, 0.125)], [0.02, 0.028], OAK, 5, detail=detail)
            b.tube([(0, 0.17, 0.17), (0.17, 0.17, 0)], 0.013, OAK, 3, detail=detail)


def barrel(b, radius=0.3, height=0.85):
    end = radius * 0.82
    belly = [(end, 0), (radius * 0.96, height * 0.25), (radius, height / 2), (radius * 0.96, height * 0.75),
             (end, height)]
    b.lathe(belly, paints.staves, 12, solid=True)
    b.lathe([(end, height), (end - 0.025, height), (end - 0.025, height - 0.03)], OAK, 12)
    b.disc(end - 0.02, height - 0.03, paints.cask_head, 12)


def cask(b, radius=0.3, length=0.7):
    """A tapped barrel on its side; the origin is the middle of its back."""
    with b.at(pitch=90):
        barrel(b, radius, length)
    low = -radius * 0.45
    b.tube([(0, low, length - 0.03), (0, low, length + 0.06), (0, low - 0.06, length + 0.08)], 0.015, BRASS)


def crate(b, size):
    half = size / 2
    b.box(-half, half, 0, size, -half, half, paints.boards("94724a", size / 4))
    for yaw in (0, 90, 270):
        with b.at(yaw=yaw):
            for y in (0, size - 0.07):
                b.box(-half, half, y, y + 0.07, half, half + 0.02, OAK)
            b.strut((0.04 - half, 0.06), (half - 0.04, size - 0.06), 0.07, half, half + 0.015, OAK)


def sack(b):
    b.lathe([(0.17, 0), (0.24, 0.12), (0.21, 0.36), (0.05, 0.52), (0.1, 0.6)], paints.cloth("9c8660"))


def bottle(b, kind):
    label = (None, "d8c498", "c8b080")[kind % 3]
    b.lathe(BOTTLE_SHAPES[kind % 4], paints.glass(DRINKS[kind * 5 // 3 % 6], label), 6, detail=1.4)


def jug(b):
    b.lathe([(0.055, 0), (0.09, 0.1), (0.075, 0.18), (0.03, 0.23), (0.036, 0.27)], paints.glazed("bca680", "5c3420"), 7)
    b.tube([(0.03, 0.24, 0), (0.11, 0.23, 0), (0.085, 0.13, 0)], 0.011, paints.plain("5c3420"), 3)


def tankard(b):
    b.lathe([(0.054, 0), (0.044, 0.14), (0.0, 0.12)], paints.PEWTER, 7)
    b.tube([(0.04, 0.12, 0), (0.095, 0.11, 0), (0.09, 0.05, 0), (0.045, 0.03, 0)], 0.009, paints.PEWTER, 3)


def shelf(b, width, seed):
    """A stocked shelf from x = 0."""
    b.box(0, width, -0.04, 0, 0, 0.24, OAK)
    random = np.random.default_rng(seed)
    x = 0.1
    while x < width - 0.07:
        kind = int(random.integers(28))
        with b.at(x, 0, random.uniform(0.09, 0.16), yaw=random.uniform(-20, 20), scale=random.uniform(0.9, 1.1)):
            jug(b) if kind > 25 else bottle(b, kind)
        x += random.uniform(0.14, 0.22)


def candle(b, height=0.14, watts=5.0):
    """Unless `watts` is 0, it lights its surroundings; candles in a group share one light."""
    b.lathe([(0.03, 0), (0.021, 0.02), (0.02, height), (0, height - 0.004)], paints.wax, 5)
    with b.at(y=height):
        b.lathe([(0.002, 0), (0.013, 0.022), (0, 0.07)], paints.FLAME, 4, emissive=True)
        if watts:
            b.light((0, 0.08, 0.03), CANDLELIGHT, watts, 0.03)
            b.halo((0, 0.03, 0.03), 0.16, HALO, 0.45)


def candle_cluster(b, watts=7.0):
    b.lathe([(0.08, 0), (0.11, 0.015), (0, 0.01)], BRASS)
    candle(b, 0.19, watts)
    for x, height in ((-0.055, 0.11), (0.055, 0.07)):
        with b.at(x, 0, 0.025):
            candle(b, height, 0)


def sconce(b, watts=9.0):
    b.cutout([(0, -0.2), (0.045, -0.1), (0, 0.04), (-0.045, -0.1)], 0, 0.012, BRASS)
    b.tube([(0, -0.1, 0), (0, -0.13, 0.12), (0, -0.08, 0.2), (0, 0, 0.2)], 0.01, BRASS, 3)
    with b.at(z=0.2):
        b.lathe([(0.01, -0.025), (0.06, 0), (0, 0)], BRASS, 6)
        candle(b, 0.13, watts)


def lantern(b, chain, watts):
    """The origin is the flame."""
    b.lathe([(0.055, -0.1), (0.08, 0), (0.06, 0.1)], paints.LAMP_GLASS, 6, emissive=True)
    b.lathe([(0, -0.135), (0.075, -0.13), (0.06, -0.095)], IRON, 6)
    b.lathe([(0.09, 0.095), (0.035, 0.16), (0.01, 0.21)], IRON, 6)
    for x, z in circle(1, 6):
        b.tube([(x * r, y, z * r) for r, y in ((0.06, -0.1), (0.086, 0), (0.065, 0.1))], 0.005, IRON, 3, emissive=True)
    b.tube([(0, 0.2, 0), (0, chain, 0)], 0.008, IRON, 3)
    b.light((0, 0, 0), CANDLELIGHT, watts, 0.07)
    b.halo((0, 0, 0.1), 0.3, HALO, 0.42)


def crossbar(b, roll, code):
    """A marionette's control, hung by its loop and painted in its puppet's colour."""
    with b.at(roll=roll):
        b.strut((-0.135, -0.24), (0.135, -0.02), 0.034, 0.03, 0.048, PINE)
        b.strut((-0.135, -0.02), (0.135, -0.24), 0.034, 0.048, 0.064, paints.timber(code))
        b.tube([(0, -0.13, 0.068), (0, 0.01, 0.068)], 0.005, paints.rope, 3)


def ships_wheel(b):
    b.hoop(0.33, 0.035, OAK, 16)
    for roll in range(10, 190, 45):
        with b.at(roll=roll):
            b.tube([(x, 0, 0) for x in (-0.5, -0.45, -0.37, 0.37, 0.45, 0.5)], [0.01, 0.024, 0.014, 0.014, 0.024, 0.01],
                   OAK)
    with b.at(pitch=90):
        b.lathe([(0.08, -0.03), (0.07, 0.04), (0, 0.06)], BRASS)


def rope_coil(b):
    """Hangs from a peg at the origin."""
    b.tube([(0, 0, 0), (0, 0.02, 0.13)], 0.016, OAK)
    for turn in range(3):
        loop = [(x * (0.12 + turn * 0.022) * (1 - 0.3 * y), (y - 1) * (0.22 + turn * 0.035) + 0.03, 0.03 + turn * 0.02)
                for x, y in circle(1, 10)]
        b.tube([*loop, loop[0]], 0.016, paints.rope, 3)


def oar(b):
    b.tube([(0, 0, 0), (0, 1.5, 0)], 0.022, PINE, 5)
    b.cutout([(-0.025, 1.45), (0.025, 1.45), (0.08, 1.7), (0.07, 2.1), (-0.07, 2.1), (-0.08, 1.7)], -0.01, 0.015,
             paints.glazed("b48c5a", "9c3c2c"))


def framed(b, width, height, paint, frame=OAK):
    x, y = width / 2, height / 2
    b.panel(-x, x, -y, y, 0.02, paint, detail=1.4)
    for side in (-1, 1):
        b.box(-x - 0.05, x + 0.05, side * y, side * (y + 0.05), 0, 0.045, frame)
        b.box(side * x, side * (x + 0.05), -y, y, 0, 0.045, frame)


def pan(b, radius):
    b.tube([(0, 0, 0.03), (0, -0.22, 0.03)], 0.011, IRON, 3)
    with b.at(0, -0.2 - radius, 0.01, pitch=90):
        b.lathe([(radius, 0), (radius * 0.85, 0.05), (0, 0.052)], paints.COPPER, 10)


def fish(b):
    b.tube([(0, 0, 0), (0, -0.08, 0)], 0.004, paints.rope, 3)
    b.polygon([(0, -0.46), (0.04, -0.39), (0.05, -0.28), (0.012, -0.13), (0.05, -0.05), (0, -0.08), (-0.05, -0.05),
               (-0.012, -0.13), (-0.045, -0.28), (-0.035, -0.39)], 0, paints.glazed("b0a484", "6c6450"))


def stove(b, ceiling):
    b.lathe([(0.3, 0.14), (0.26, 0.22), (0.35, 0.42), (0.35, 0.78), (0.27, 0.98), (0.35, 1.02), (0.35, 1.06),
             (0, 1.065)], IRON, 10)
    for x, z in ((-0.22, 0.16), (0.22, 0.16), (0, -0.25)):
        b.tube([(x * 1.25, 0, z * 1.25), (x, 0.18, z)], [0.025, 0.045], IRON)
    with b.at(z=-0.14):
        b.lathe([(0.085, 1.05), (0.085, 1.7), (0.1, 1.71), (0.1, 1.76), (0.085, 1.77), (0.085, ceiling)], IRON)
    b.box(-0.21, 0.21, 0.46, 0.88, 0.2, 0.36, IRON)
    b.panel(-0.17, 0.17, 0.5, 0.84, 0.363, paints.embers, emissive=True, detail=1.6)
    for x in (-0.1, -0.033, 0.033, 0.1):
        b.panel(x - 0.008, x + 0.008, 0.5, 0.84, 0.372, IRON, emissive=True)
    b.light((0, 0.62, 0.62), (1.0, 0.3, 0.07), 30, 0.12)
    b.halo((0, 0.66, 0.45), 0.48, (1.0, 0.25, 0.04), 0.32)
    with b.at(0.08, 1.065, 0.13):
        b.lathe([(0.1, 0), (0.125, 0.06), (0.08, 0.15), (0, 0.19)], paints.COPPER)
        b.tube([(0.1, 0.05, 0), (0.17, 0.09, 0), (0.2, 0.17, 0)], [0.024, 0.016, 0.01], paints.COPPER)
        b.tube([(-0.08, 0.14, 0), (-0.07, 0.26, 0), (0.06, 0.26, 0), (0.08, 0.14, 0)], 0.008, IRON, 3)


def firewood(b):
    for x, y in ((-0.15, 0.07), (0, 0.07), (0.15, 0.07), (-0.075, 0.2), (0.075, 0.2), (0, 0.33)):
        with b.at(x, y, 0, pitch=90):
            b.lathe([(0.075, 0), (0.075, 0.42 + x * 0.2)], BEAM, 6)
            b.disc(0.075, 0.42 + x * 0.2, PINE, 6)


def curtain(b, side, width, height, paint):
    """Hangs at x = 0, spreads towards `side`, and is gathered by a cord."""
    across = np.linspace(0, 1, 13)[::side]
    rows = [[(side * a * width * spread, y * height, 0.045 * np.cos(a * 12 * np.pi) + 0.02 * np.sin(a * 9))
             for a in across]
            for y, spread in ((0, 0.55), (0.3, 0.48), (0.42, 0.36), (0.55, 0.6), (0.75, 0.88), (1, 1))]
    b.grid(rows, paint)
    y = height * 0.42
    b.tube([(0, y + 0.06, 0.06), (side * width * 0.2, y, 0.085), (side * width * 0.4, y - 0.02, 0.03)], 0.016, BRASS)


def anchor(b):
    """The origin is its crown."""
    rusty = paints.metal("8c8478", "94603c", 0.3)
    b.tube([(0, 0, 0), (0, 0.8, 0)], [0.035, 0.024], rusty, 5)
    b.tube([(0.32 * np.sin(a), 0.3 - 0.3 * np.cos(a), 0) for a in np.linspace(-1.3, 1.3, 7)], 0.03, rusty)
    b.box(-0.22, 0.22, 0.66, 0.72, -0.03, 0.04, OAK)
    for side in (-1, 1):
        with b.at(side * 0.31, 0.22, roll=side * -15):
            b.cutout([(-0.07, -0.03), (0.07, -0.03), (0, 0.14)], 0, 0.035, rusty)
    with b.at(y=0.85):
        b.hoop(0.06, 0.013, rusty, 8, 3)
