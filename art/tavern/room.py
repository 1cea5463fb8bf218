"""The tavern's plan: the table in the middle, and a composed wall for each seat to look at.

A wall is built in its own frame: x to the right of someone facing it, z out into the room. Its middle lies
behind the opposite player's head, so it stays dark and plain; the lights and the clutter go to either side.
"""

import numpy as np

import paints
import pictures
import props
from geometry import Builder, rotation, sag
from paints import BEAM, BRASS, IRON, OAK
from props import CANDLELIGHT, MOONLIGHT

NEAR_WALL = 3.2  # from the table's centre to the north, south and west walls
BAR_WALL = 5.2
CEILING = 3.0
DADO = 1.0
TABLE_HEIGHT, TABLE_RADIUS = 0.78, 0.72
SEAT_DISTANCE = 0.98
BULB_HEIGHT = 2.05
COATS = ("4a6c9c", "b0608c", "d0a038", "a83828", "d8ccb0", "7c58a0")
LAMPLIGHT = (1.0, 0.77, 0.5)


def bay(b, x0, x1, upper=paints.plaster, top=DADO, detail=1.0):
    """The wall between two posts: wainscot, rail and, unless `upper` is None, plaster."""
    b.panel(x0, x1, 0, top, 0, paints.WAINSCOT, detail=0.85 * detail)
    b.box(x0, x1, top - 0.04, top + 0.03, -0.02, 0.045, OAK)
    b.box(x0, x1, 0, 0.13, -0.02, 0.03, BEAM, detail=0.7)
    if upper:
        b.panel(x0, x1, top, CEILING, 0, upper, detail=detail)


def framing(b, posts, braces=()):
    """Posts under a wall plate; a brace is (its post, the side it leans to)."""
    for x in posts:
        b.box(x - 0.09, x + 0.09, 0, CEILING, -0.2, 0.11, BEAM, detail=0.9)
    for x0, x1 in zip(posts, posts[1:]):
        b.box(x0, x1, 2.56, 2.74, -0.05, 0.09, BEAM, detail=0.7)
    for x, side in braces:
        b.strut((x, 2.08), (x + side * 0.55, 2.63), 0.11, -0.02, 0.07, BEAM, detail=0.8)


def window(b, x0, x1, view, columns, watts, top=2.25):
    """A bay that is all window, with the moonlight it lets in."""
    sill, middle = 0.95, (x0 + x1) / 2
    bay(b, x0, x1, None, sill - 0.05)
    b.panel(x0, x1, top, CEILING, 0, paints.plaster, detail=0.7)
    b.panel(x0, x1, sill, top, -0.19, view, emissive=True, detail=1.7)
    b.box(x0, x1, sill - 0.06, sill, -0.2, 0.18, paints.timber("8c7860"))
    b.box(x0, x1, top - 0.02, top + 0.12, -0.2, 0.08, BEAM)
    sash = paints.timber("4c5c58")
    for x in np.linspace(x0 + 0.1, x1 - 0.1, columns + 1):
        b.box(x - 0.016, x + 0.016, sill, top, -0.16, -0.11, sash)
    for y in np.linspace(sill + 0.012, top - 0.03, 4):
        b.box(x0, x1, y - 0.012, y + 0.012, -0.155, -0.12, sash)
    b.light((middle + 1.2, 4.4, -3.6), MOONLIGHT, 4200, 0.06, target=(middle, 1.6, 0), cone=34, softness=0.1)
    b.light((middle, 1.7, 0.4), MOONLIGHT, watts, 0.3)


def puppet_stage(b):
    """The booth the puppets play in by day, with the gallery's stool before it."""
    velvet = paints.cloth("8e2428", "c89c48")
    b.panel(-1.0, 1.0, 0, 2.4, 0.13, pictures.backcloth, detail=1.1)
    for side in (-1, 1):
        with b.at(side * 0.98, 0.02, 0.26):
            props.curtain(b, -side, 0.66, 2.25, velvet)
        b.box(side * 0.96, side * 1.07, 0, 2.3, 0, 0.38, paints.timber("35605e", 1.6))
        with b.at(side * 1.015, 1.5, 0.38):
            props.sconce(b, 9)
    across = np.linspace(-1, 1, 21)
    b.grid([[(x, 2.3 - drop * (0.2 + 0.13 * abs(np.sin(x * 2.5 * np.pi))), 0.34 + bulge) for x in across]
            for drop, bulge in ((1, 0), (0.5, 0.04), (0, 0))], velvet)
    b.box(-1.1, 1.1, 2.28, 2.4, 0, 0.44, paints.timber("35605e", 1.6))
    b.box(-1.1, 1.1, 2.3, 2.325, 0.44, 0.455, BRASS)
    b.light((0.2, 2.5, 2.2), LAMPLIGHT, 70, 0.2, target=(0, 0.7, 0.6), cone=66)
    b.light((0, 2.65, 1.35), LAMPLIGHT, 330, 0.12, target=(0, 0, 1.0), cone=46)
    with b.at(z=0.85):
        props.stool(b, 1.2)
        b.place("Gallery")
        b.camera("GalleryCamera", (0, 1.2, 2.8), (0, 0.88, 0))


def north_wall(b):
    """Seat 0's view, and the menu's: the puppet stage and the harbour."""
    bay(b, -3.2, -0.85, detail=0.3)
    bay(b, -0.85, 0.85)
    window(b, 0.85, 2.75, pictures.harbour(moon=(1.25, 0.98), ship=(0.85, 0.24)), 4, 20)
    for x in (1.25, 1.85, 2.4):
        b.shaft((x - 0.24, 2.0, -0.05), (x + 0.24, 2.2, -0.05), (-0.65, -1.7, 1.7), (0.3, 0.7, 0.9), 0.08)
    bay(b, 2.75, 5.2, detail=0.8)
    framing(b, (-3.2, -0.85, 0.85, 2.75, 5.2), ((-0.85, 1), (0.85, -1), (2.75, 1)))
    with b.at(-2.03):
        puppet_stage(b)
    with b.at(0, 1.66):
        props.framed(b, 1.05, 0.7, pictures.sea_chart, BEAM)
    b.box(-0.7, 0.7, 0.4, 0.46, 0.05, 0.42, OAK)
    for x in (-0.55, 0.55):
        b.box(x - 0.03, x + 0.03, 0, 0.4, 0.08, 0.38, OAK)
    for x, kind in ((1.12, 2), (1.27, 1)):
        with b.at(x, 0.95, 0.06):
            props.bottle(b, kind)
    with b.at(2.55, 0, 0.55):
        props.barrel(b)
        with b.at(y=0.82):
            props.candle_cluster(b)
    with b.at(1.85, 0, 0.45, yaw=-12):
        props.crate(b, 0.5)
    with b.at(3.1, 1.85):
        props.rope_coil(b)
    for x, roll in ((3.45, -3), (3.75, 4)):
        with b.at(x, 0, 0.35, pitch=-8, roll=roll):
            props.oar(b)


def counter(b, x0, x1):
    b.box(x0, x1, 0, 0.98, 0.8, 1.2, paints.boards("6c4a30", 0.16, upright=True, coat="2c5254"))
    b.box(x0 - 0.07, x1 + 0.07, 0.98, 1.05, 0.72, 1.3, paints.timber("94643c"))
    for y0, y1 in ((0, 0.14), (0.84, 0.98)):
        b.box(x0, x1, y0, y1, 1.2, 1.225, BEAM)
    for x in np.linspace(x0 + 0.04, x1 - 0.04, 6):
        b.box(x - 0.05, x + 0.05, 0, 0.98, 1.2, 1.245, OAK)
    b.tube([(x0, 0.2, 1.31), (x1, 0.2, 1.31)], 0.018, BRASS, 5)
    for x, prop in ((-2.3, props.jug), (-1.45, props.tankard), (-0.6, props.tankard), (1.15, props.tankard),
                    (1.35, props.jug)):
        with b.at(x, 1.05, 1.05, yaw=x * 25):
            prop(b)
    with b.at(1.75, 1.05, 1.05):
        props.candle_cluster(b)


def east_wall(b):
    """Seat 3's view, and the lobby's: the bar."""
    backboard = paints.boards("54402e", 0.2, upright=True)
    for x0, x1, upper in ((-3.2, -2.6, paints.plaster), (-2.6, -0.8, backboard), (-0.8, 0.8, paints.plaster),
                          (0.8, 2.2, backboard), (2.2, 3.2, paints.plaster)):
        bay(b, x0, x1, upper, detail=0.9)
    framing(b, (-3.2, -2.6, -0.8, 0.8, 2.2, 3.2), ((-0.8, 1), (0.8, -1)))
    for seed, y in enumerate((1.2, 1.65, 2.1)):
        for x, width in ((-2.51, 1.62), (0.89, 1.22)):
            with b.at(x, y):
                props.shelf(b, width, seed + int(width * 10))
    with b.at(0, 1.78, 0.09):
        props.ships_wheel(b)
    counter(b, -2.6, 2.0)
    for x in (-1.7, 1.5):
        with b.at(x, 2.24, 0.95):
            props.lantern(b, CEILING - 2.24, 38)
    for x in (2.5, 2.86):
        b.box(x - 0.04, x + 0.04, 0, 0.2, 0.1, 1.1, BEAM)
    for y, radius, length in ((0.52, 0.4, 1.15), (1.24, 0.33, 1.0), (1.81, 0.25, 0.8)):
        with b.at(2.68, y, 0.05):
            props.cask(b, radius, length)
    with b.at(-2.85, 0, 1.45):
        props.sack(b)
    for x in (-1.4, 0.3):
        b.light((x, 2.65, 2.7), LAMPLIGHT, 230, 0.2, target=(x, 0, 1.9), cone=62)
    for index in range(4):
        with b.at(-0.55 + (index - 1.5) * 0.85, 0, 1.62):
            props.stool(b)
            b.place(f"Lobby{index}")
    b.camera("LobbyCamera", (0.27, 1.38, 5.55), (0.27, 1.02, 1.62))


def door(b):
    b.box(-0.48, 0.48, 0, 2.05, 0, 0.05, paints.plain("202020"))
    b.panel(-0.48, 0.48, 0.02, 2.05, 0.055, paints.boards("86684a", 0.16, upright=True, coat="70342a"), detail=1.2)
    for side in (-1, 1):
        b.box(side * 0.48, side * 0.58, 0, 2.05, 0, 0.1, BEAM)
    b.box(-0.64, 0.64, 2.05, 2.19, 0, 0.12, BEAM)
    for y in (0.35, 1.08, 1.9):
        b.cutout([(-0.3, y), (-0.22, y - 0.04), (0.48, y - 0.03), (0.48, y + 0.03), (-0.22, y + 0.04)], 0.055, 0.066,
                 IRON)
    with b.at(-0.37, 0.95, 0.075):
        b.hoop(0.05, 0.01, BRASS, 8, 3)
    with b.at(0, 1.5, 0.07):
        porthole(b, 0.24, 0.4)


def porthole(b, radius, shift):
    with b.at(pitch=90):
        b.disc(radius, 0, pictures.harbour(shift=shift, horizon=radius * 0.6), 20, emissive=True, detail=1.5)
    b.hoop(radius, 0.035, paints.COPPER, 20, detail=1.3)
    b.light((0, 0.1, 0.55), MOONLIGHT, 16, 0.2)


def south_wall(b):
    """Seat 2's view: the stove and the street door."""
    bay(b, -5.2, -3.9, detail=0.7)
    window(b, -3.9, -2.7, pictures.harbour(shift=2.1), 2, 18)
    b.panel(-2.7, -0.85, 0, CEILING, 0, paints.bricks)
    bay(b, -0.85, 0.85)
    bay(b, 0.85, 3.2)
    framing(b, (-5.2, -3.9, -2.7, -0.85, 0.85, 3.2), ((-0.85, 1), (0.85, -1), (3.2, -1)))
    b.box(-2.45, -1.1, 0, 0.05, 0, 1.1, paints.bricks)
    with b.at(-1.7, 0.05, 0.52, yaw=18):
        props.stove(b, CEILING)
    b.light((-1.7, 0.9, 0.1), (1.0, 0.34, 0.1), 9, 0.06)
    with b.at(-2.42, 0.05, 0.15):
        props.firewood(b)
    b.box(-2.6, -1.95, 1.92, 1.98, 0, 0.03, OAK)
    for x, radius in ((-2.45, 0.14), (-2.13, 0.11)):
        with b.at(x, 1.95):
            props.pan(b, radius)
    with b.at(-1.22, 1.55):
        props.sconce(b, 11)
    line = sag((-2.7, 2.5, 0.45), (-0.85, 2.5, 0.12), 0.16, 8)
    b.tube([(-2.7, 2.52, 0.1), *line[1:]], 0.007, paints.rope, 3)
    for index in (2, 3, 6, 7):
        with b.at(*line[index], yaw=index * 5, scale=0.85):
            props.fish(b)
    with b.at(0, 1.62):
        props.framed(b, 0.9, 0.6, pictures.seascape, paints.timber("8c6c30"))
    with b.at(1.65):
        door(b)
    with b.at(2.65, 1.62, 0.07, roll=20):
        b.hoop(0.24, 0.06, paints.stripes("c8bca0", "a83828", 4), 14, 5)
    with b.at(2.7, 0, 0.45):
        props.barrel(b)
        with b.at(y=0.82):
            props.candle_cluster(b)
    with b.at(0.3, 0, 0.35, yaw=5):
        props.crate(b, 0.5)
    with b.at(-0.35, 0, 0.35, roll=6):
        props.sack(b)


def west_wall(b):
    """Seat 1's view: the pegs the puppets came down from, and the fishing gear."""
    pegs = [(-2.8 + index * 0.335, 2.02) for index in range(6)]
    hangers = [(x + 3.2, y - DADO - 0.13) for x, y in pegs]
    bay(b, -3.2, -0.85, pictures.with_cords(paints.boards("5c4c40", 0.2, coat="34504e"), pictures.strings(hangers),
                                            "d8c8a0"), detail=1.2)
    bay(b, -0.85, 0.85)
    bay(b, 0.85, 3.2, pictures.with_cords(paints.boards("54463a", 0.2), pictures.net(0.1, 2.3, 1.52, 1.0), "c0a878"),
        detail=1.2)
    framing(b, (-3.2, -0.85, 0.85, 3.2), ((-0.85, 1), (0.85, -1)))
    b.box(-3.05, -0.95, 1.98, 2.1, 0, 0.025, OAK)
    for index, (x, y) in enumerate(pegs):
        b.tube([(x, y, 0), (x, y + 0.025, 0.12)], [0.012, 0.02], BRASS)
        with b.at(x, y):
            props.crossbar(b, (4, -6, 2, 7, -3, -7)[index], COATS[index])
    b.box(-2.75, -1.15, 0.78, 0.85, 0.05, 0.6, OAK)
    b.box(-2.68, -1.22, 0.66, 0.78, 0.08, 0.55, BEAM)
    for x in (-2.63, -1.27):
        b.box(x - 0.04, x + 0.04, 0, 0.66, 0.46, 0.54, OAK)
    with b.at(-1.75, 0.85, 0.42):
        props.candle_cluster(b, 20)
    for x, code in ((-2.15, "a83828"), (-2.3, "2c7c80"), (-1.4, "d0a038")):
        with b.at(x, 0.85, 0.4 + x % 0.1):
            b.lathe([(0.045, 0), (0.058, 0.11), (0, 0.1)], paints.glazed("a89878", code), 7)
            b.tube([(0, 0.08, 0), (0.04, 0.26, 0)], 0.007, paints.PINE, 3)
    with b.at(-2.0, 0, 0.35):
        props.crate(b, 0.45)
    with b.at(1.25, 0.03, 0.27, pitch=-12, roll=-4):
        props.anchor(b)
    with b.at(1.65, 1.5, 0.03):
        porthole(b, 0.3, 2.2)
    for x, y, code in ((1.15, 2.1, "2c9a9c"), (2.1, 1.95, "3c9a54"), (2.5, 1.6, "c06a1c"), (2.75, 2.05, "2c9a9c")):
        with b.at(x, y, 0.08):
            b.ball(0.075, paints.glass(code), 8)
    for x, z in ((-0.4, 0.36), (2.02, 0.35)):
        with b.at(x, 0, z):
            props.barrel(b)
    with b.at(2.02, 0.82, 0.35):
        props.candle_cluster(b, 9)
    with b.at(0.25, 0, 0.28, yaw=40):
        props.sack(b)
    with b.at(0.85, 1.85, 0.11, scale=0.8):
        props.rope_coil(b)


def floor_and_ceiling(b):
    b.mesh = "Floor"
    with b.at(pitch=-90):
        b.panel(-NEAR_WALL, BAR_WALL, -NEAR_WALL, NEAR_WALL, 0, pictures.floor)
    b.mesh = "Ceiling"
    with b.at(y=CEILING, pitch=90):
        b.panel(-NEAR_WALL, BAR_WALL, -NEAR_WALL, NEAR_WALL, 0, paints.boards("54402e", 0.26), detail=0.25)
    for x in (-2.2, -1.1, 0, 1.1, 2.75, 4.25):
        b.box(x - 0.09, x + 0.09, 2.74, CEILING + 0.01, -NEAR_WALL, NEAR_WALL, BEAM, detail=0.35)


def table(b):
    b.mesh = "Table"
    top, radius = TABLE_HEIGHT, TABLE_RADIUS
    b.disc(radius, top, pictures.table_top, 64)
    b.mesh = "Centre"
    b.lathe([(radius, top - 0.03), (radius + 0.006, top - 0.012), (radius, top)], paints.metal("a87838", "7c5630", 0.5),
            64, detail=3)
    b.lathe([(radius - 0.04, top - 0.07), (radius - 0.004, top - 0.06), (radius - 0.004, top - 0.025)], OAK, 32,
            detail=0.8)
    b.lathe([(0.17, 0.1), (0.1, 0.2), (0.16, 0.38), (0.08, 0.56), (0.2, 0.72)], OAK, 10, detail=0.5)
    for yaw in (45, 135, 225, 315):
        with b.at(yaw=yaw):
            b.tube([(0, 0.2, 0.08), (0, 0.16, 0.28), (0, 0.02, 0.48)], [0.07, 0.055, 0.04], OAK, 5, detail=0.5)


def lamp(b):
    with b.at(y=BULB_HEIGHT):
        globe = [(0.035, -0.07), (0.066, -0.045), (0.078, -0.005), (0.068, 0.04), (0.04, 0.1)]
        b.lathe(globe, paints.LAMP_GLASS, 12, emissive=True)
        b.lathe([(0, -0.105), (0.014, -0.088), (0.04, -0.078), (0.042, -0.064)], paints.luminous("a86420", "583010", 1),
                emissive=True)
        for yaw in range(15, 360, 60):
            with b.at(yaw=yaw):
                b.tube([(radius + 0.006, y, 0) for radius, y in globe], 0.003, IRON, 3, emissive=True)
        shade = [(0.27, 0.03), (0.265, 0.05), (0.17, 0.125), (0.06, 0.165), (0.05, 0.24), (0.015, 0.27)]
        b.lathe(shade, paints.metal("2c5c54", "243c38", 0.7), 16)
        b.lathe([(0.03, 0.14), (0.16, 0.11), (0.268, 0.03)], paints.luminous("ffc070", "b06420", 1.6), 16,
                emissive=True)
        with b.at(y=0.033, pitch=90):
            b.hoop(0.272, 0.009, BRASS, 16, 3)
        for link in range(5):
            with b.at(y=0.3 + link * 0.09, yaw=90 * link + 30):
                b.tube([(0, -0.058, 0), (0.022, 0, 0), (0, 0.058, 0), (-0.022, 0, 0), (0, -0.058, 0)], 0.007, IRON, 3)
        b.halo((0, -0.02, 0.09), 0.24, props.HALO, 0.4, facing=(-0.45, 1.5, 2.6))
        b.light((0, -0.02, 0), LAMPLIGHT, 112, 0.07, target=(0, -1, 0), cone=120)
        b.light((0, -0.02, 0), CANDLELIGHT, 17, 0.07)
        b.light((0.25, 0.45, 0.3), CANDLELIGHT, 5, 0.1)


def seats_and_views(b):
    for seat in range(4):
        with b.at(yaw=90 * seat):
            with b.at(z=SEAT_DISTANCE, yaw=180):
                props.stool(b, 1.1, 16)
                b.place(f"Seat{seat}")
            b.camera(f"Winner{seat}", (0, 1.42, -0.6), (0, 1.31, SEAT_DISTANCE))
            # High in the corner between two seats and well back from them, so that the two near puppets sit
            # inside the picture and clear of its corners, and the table shows between them; just under the
            # beams, which a higher eye would see edge-on at the top of a narrow window.
            b.camera(f"Spectator{seat}", (1.7, 2.72, 1.7), (0, 0.8, 0))
    b.camera("MenuCamera", (-0.42, 1.55, 2.75), (-0.58, 1.27, 0))
    b.camera("WaitingCamera", (-1.8, 2.15, 1.8), (0, 1.36, 0))


def player_eyes():
    """Where a seated player's camera is, for each seat."""
    return [rotation(90 * seat) @ (0, 1.42, 1.31) for seat in range(4)]


def build():
    b = Builder()
    for b.mesh, wall, yaw, distance in (("North", north_wall, 0, NEAR_WALL), ("East", east_wall, -90, BAR_WALL),
                                        ("South", south_wall, 180, NEAR_WALL), ("West", west_wall, 90, NEAR_WALL)):
        with b.at(yaw=yaw), b.at(z=-distance):
            wall(b)
    floor_and_ceiling(b)
    table(b)
    lamp(b)
    seats_and_views(b)
    return b
