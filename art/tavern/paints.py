"""The room's materials. A paint maps a chart's texels (see texturing.Texels) to a Surface."""

import numpy as np

from brush import Surface, mix, noise, pick, ramp, repeat, rgb, shade, within


def grain(along, across, seed):
    """Wood's figure, as a brightness about 1."""
    rings = noise(along * 1.1, across * 11, seed, 2) * 9
    fibre = noise(along * 5, across * 95, seed + 3, 2)
    return 0.66 + 0.42 * fibre + 0.3 * noise(along * 1.5, across * 9, seed + 5) - 0.2 * ramp(repeat(rings, 1), 0.2, 0)


def timber(code, wear=0.7):
    """One piece of wood, its edges rubbed pale."""
    def paint(t):
        figure = grain(t.u, t.v, t.seed)
        rubbed = ramp(t.edge, 0.008 + t.pixel, 0) * (0.3 + noise(t.u * 14, t.v * 14, t.seed))
        crack = ramp(noise(t.u * 1.3, t.v * 48, t.seed + 9), 0.86, 0.95)
        return Surface(shade(rgb(code), figure * (1 + wear * rubbed) * (1 - 0.6 * crack) * (0.85 + 0.3 * pick(t.seed))))
    return paint


def boards(code, width, upright=False, length=50.0, coat=None):
    """Nailed boards, bare or under a flaking coat of paint."""
    def paint(t):
        along, across = (t.v, t.u) if upright else (t.u, t.v)
        row = np.floor(across / width)
        along = along + (0.1 + 0.8 * pick(row, t.seed)) * length
        board = row + 31 * np.floor(along / length)
        figure = grain(along + board * 3.7, across, t.seed)
        joint = np.minimum(repeat(across, width), repeat(along, length))
        colour = shade(rgb(code), figure)
        if coat:
            flaked = noise(along * 5 + board, across * 26, t.seed, 3) + 0.16 * ramp(joint, 0.02, 0)
            colour = mix(shade(rgb(coat), 0.4 + 0.6 * figure), colour, ramp(flaked, 0.69, 0.75))
        nails = within(np.hypot(repeat(along, length) - 0.05, repeat(across, width) - width / 4), 0.006, t.pixel)
        dirt = 0.72 + 0.5 * noise(t.u * 1.7, t.v * 1.7, t.seed + 2, 2)
        gaps = np.maximum(within(joint, 0.004, t.pixel * 1.4), nails)
        return Surface(shade(colour, (0.72 + 0.5 * pick(board, t.seed + 1)) * dirt * (1 - 0.8 * gaps)),
                       0.004 * ramp(joint, 0, 0.016))
    return paint


def bricks(t):
    row = np.floor(t.v / 0.105)
    along = t.u + row * 0.135 + 0.06 * pick(row)
    rough = noise(t.u * 30, t.v * 30, 4, 2)
    face = ramp(np.minimum(repeat(t.v, 0.105), repeat(along, 0.27)) - 0.008 * rough, 0, 0.011)
    clay = mix(rgb("6a4234"), rgb("9c6a4c"), pick(along / 0.27 + row * 17, 3))
    return Surface(shade(mix(rgb("4a423a"), clay, face), 0.7 + 0.55 * rough), face * 0.007 + rough * 0.003)


def plaster(t):
    """Smoke-stained limewash, fallen from the brick in places."""
    x, y = t.position[..., 0] + t.position[..., 2], t.position[..., 1]
    trowel = noise(x * 7, y * 9, 2, 3)
    stain = 0.2 + 0.7 * noise(x * 1.6, y * 1.4, 5, 4) + 0.3 * noise(x * 11, y * 0.9, 8, 2) + 0.35 * trowel
    patch = noise(x * 1.2, y * 1.7, 11, 4)
    crack = within(noise(x * 1.5, y * 1.1, 21, 4) - 0.5, 0.003, 0.006) * ramp(patch, 0.5, 0.62)
    lime = shade(rgb("8e826e"), stain * (1 - 0.5 * crack) * (0.7 + 0.3 * ramp(t.edge, 0, 0.3))
                 * (1 - 0.4 * ramp(y, 2.1, 3)))
    bare, wall = ramp(patch, 0.655, 0.67), bricks(t)
    return Surface(mix(lime, wall.albedo * 0.85, bare), (1 - bare) * (0.016 + trowel * 0.016) + bare * wall.height)


def metal(code, tarnish, gloss):
    def paint(t):
        x, y, z = np.moveaxis(t.position, -1, 0)
        spots = noise((x + z * 0.6) * 24, (y + z) * 24, 3, 3)
        colour = mix(rgb(code), rgb(tarnish), ramp(spots, 0.35, 0.9))
        return Surface(colour, gloss=gloss * (1.3 - spots))
    return paint


def plain(code, gloss=0.0):
    return lambda t: Surface(shade(rgb(code), 0.8 + 0.4 * noise(t.u * 22, t.v * 22, t.seed, 2)), gloss=gloss)


def glazed(code, band):
    """Stoneware, dipped to the shoulder."""
    def paint(t):
        dipped = ramp(t.fv + 0.08 * noise(t.u * 40, t.v, t.seed), 0.6, 0.64)
        return Surface(mix(plain(code)(t).albedo, rgb(band), dipped), gloss=0.45)
    return paint


def glass(code, label=None):
    """A bottle: the drink inside catches the light, and a paper label faces the room."""
    def paint(t):
        core = ramp(t.facing, 0.45, 1) * (0.25 + 0.75 * ramp(t.fv, 0.55, 0.1))
        colour, glow = shade(rgb(code), 0.25 + 0.4 * core), shade(rgb(code), core * 0.3)
        paper = within(t.fu - 0.5, 0.17, 0.02) * within(t.fv - 0.29, 0.13, 0.02) * (label is not None)
        writing = within(t.fu - 0.5, 0.09, 0.02) * within(t.fv - 0.29, 0.035, 0.03)
        colour = mix(colour, shade(rgb(label or code), 0.8 - 0.6 * writing), paper)
        cork = ramp(t.fv, 0.91, 0.93)
        return Surface(mix(colour, rgb("8c4a30"), cork), gloss=1 - paper, glow=shade(glow, (1 - paper) * (1 - cork)))
    return paint


def staves(t):
    """The side of a barrel, with its hoops."""
    wood = boards("87603c", 0.11, upright=True)(t)
    middle = np.abs(t.fv - 0.5)
    hoops = np.maximum(within(middle - 0.43, 0.035, 0.012), within(middle - 0.2, 0.028, 0.012))
    return Surface(mix(wood.albedo, IRON(t).albedo, hoops), wood.height * (1 - hoops) + hoops * 0.007,
                   gloss=hoops * 0.3)


def cask_head(t):
    """Boards with a cooper's brand."""
    wood = boards("947048", 0.12)(t)
    x, y = t.fu - 0.5, t.fv - 0.56
    crosses = within(repeat(x, 0.17) * 1.5 - np.abs(y), 0.02, 0.02) * within(y, 0.09, 0.02) * within(x, 0.25, 0.02)
    wood.albedo = shade(wood.albedo, 1 - 0.75 * crosses * ramp(noise(t.u * 40, t.v * 40), 0.05, 0.4))
    return wood


def rope(t):
    lay = repeat(t.u / 0.04 + t.fv * 2, 1) * 2
    return Surface(shade(rgb("b0925e"), 0.5 + 0.6 * lay))


def cloth(code, fringe=None):
    def paint(t):
        colour = shade(rgb(code), 0.7 + 0.5 * noise(t.u * 9, t.v * 3, t.seed, 3))
        if fringe:
            hem = np.maximum(within(t.v, 0.05, t.pixel) * (0.5 + repeat(t.u, 0.024) * 40),
                             within(t.v - 0.09, 0.008, t.pixel))
            colour = mix(colour, rgb(fringe), hem)
        return Surface(colour)
    return paint


def stripes(first, second, count):
    return lambda t: Surface(mix(plain(first)(t).albedo, plain(second)(t).albedo,
                                 within(repeat(t.fu * count, 1), 0.25, 0.03)))


def luminous(core, rim, strength):
    """A flame, or the glass around one."""
    def paint(t):
        heart = ramp(np.abs(t.fv - 0.45), 0.5, 0.05)
        return Surface(np.zeros(3), glow=mix(rgb(rim), rgb(core) * strength, heart ** 2))
    return paint


def embers(t):
    coals = noise(t.u * 34, t.v * 40, 3, 2)
    tongues = ramp(noise(t.u * 24, t.v * 6, 6, 2) - t.fv * 0.8, -0.12, 0.4) * ramp(np.abs(t.fu - 0.5), 0.62, 0.15)
    fire = shade(rgb("ff4a10"), 0.06 + 2.2 * tongues) + shade(rgb("ffc850"), 3 * tongues ** 3)
    return Surface(np.zeros(3), glow=shade(fire, 1 - 0.96 * ramp(t.fv, 0.34, 0.2) * ramp(coals, 0.36, 0.55)))


def wax(t):
    return Surface(shade(rgb("e6d2a4"), 0.8 + 0.2 * noise(t.u * 120, t.v * 14, t.seed)),
                   glow=shade(rgb("ffa850"), 0.1 + 0.7 * t.fv ** 3))


BEAM = timber("5a402c", 0.9)
OAK = timber("7c5434")
PINE = timber("b48c5a", 0.4)
WAINSCOT = boards("7c6044", 0.17, upright=True, coat="35605e")
IRON = metal("403e3c", "3a2c24", 0.3)
BRASS = metal("b88440", "7c5630", 0.7)
COPPER = metal("b8683c", "5c4430", 0.8)
PEWTER = metal("8c9094", "54565a", 0.7)
FLAME = luminous("ffe2a0", "ff8a28", 7)
LAMP_GLASS = luminous("ffd088", "e88428", 5)
