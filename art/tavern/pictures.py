"""Paints that are drawings: the table top, the harbour, the sea chart, and things flat against a wall."""

import numpy as np

import paints
from brush import Surface, inside, mix, noise, pick, ramp, repeat, rgb, shade, to_segment, within


def compass_rose(x, y, radius, soft):
    """The masks of a sixteen-point star's pale and dark facets."""
    pale = dark = np.zeros_like(x)
    distance, bearing = np.hypot(x, y), np.arctan2(x, y)
    for period, offset, reach, waist in ((45, 22.5, 0.55, 0.11), (90, 45, 0.74, 0.15), (90, 0, 1, 0.18)):
        turn = np.radians((np.degrees(bearing) - offset + period / 2) % period - period / 2)
        along, across = distance * np.cos(turn), distance * np.sin(turn)
        point = np.clip(((radius * reach - along) * waist / reach - np.abs(across)) / soft + 0.5, 0, 1)
        side = np.clip(across / soft + 0.5, 0, 1)
        pale, dark = pale * (1 - point) + point * side, dark * (1 - point) + point * (1 - side)
    return pale, dark


def _scars(x, y, soft):
    """The masks of knife cuts, and of the stains of wet mugs and hot pipes."""
    random = np.random.default_rng(12)
    cuts, stains = np.zeros_like(x), np.zeros_like(x)
    for _ in range(70):
        start = random.uniform(-0.66, 0.66, 2)
        step = random.normal(0, 0.035, 2)
        taper = ramp(np.hypot(*(np.array([x, y]).T - start - step / 2).T), np.hypot(*step) * 0.6, 0)
        cuts = np.maximum(cuts, within(to_segment(x, y, start, start + step), 0.0014, soft) * taper
                          * random.uniform(0.3, 1))
    for left, top in ((0.36, -0.44), (-0.44, 0.36)):
        strokes = [((left + i * 0.013, top), (left + i * 0.014 + 0.003, top + 0.05)) for i in range(4)]
        for stroke in [*strokes, ((left - 0.01, top + 0.01), (left + 0.056, top + 0.04))]:
            cuts = np.maximum(cuts, within(to_segment(x, y, *stroke), 0.0014, soft))
    broken = ramp(noise(x * 22, y * 22, 5, 2), 0.25, 0.7)
    for cx, cy in ((0.4, 0.33), (0.435, 0.3), (-0.46, -0.27), (-0.3, 0.48), (0.22, -0.52), (-0.41, -0.31),
                   (0.55, -0.16)):
        ring = np.hypot(x - cx, y - cy) - 0.043
        stains = np.maximum(stains, within(ring, 0.003, 0.004) * broken + 0.18 * ramp(ring, 0.002, -0.002))
    for cx, cy in ((-0.55, 0.16), (0.27, 0.55), (-0.2, -0.56)):
        stains = np.maximum(stains, ramp(np.hypot(x - cx, (y - cy) * 1.5) + broken * 0.008, 0.028, 0.002))
    return cuts, stains


def table_top(t):
    x, y = t.position[..., 0], t.position[..., 2]
    radius, bearing = np.hypot(x, y), np.arctan2(x, y)
    # The planks run askew, so that no seat looks straight along or across them.
    along, across = x * 0.87 + y * 0.5, y * 0.87 - x * 0.5 + 0.09
    plank = np.floor(across / 0.18)
    bend = across.copy()
    knots = np.zeros_like(x)
    for ka, kb in ((0.42, 0.27), (-0.45, -0.1), (0.1, -0.44), (-0.2, 0.47)):
        near = np.hypot((along - ka) * 0.45, across - kb)
        bend -= (across - kb) * np.exp(-(near / 0.04) ** 2)
        knots += ramp(near, 0.016, 0.002) * (0.7 + 0.3 * np.sin(near * 900))
    figure = paints.grain((along + plank * 2.3) * 1.3, bend * 1.7, 4) * (0.88 + 0.24 * noise(along * 40, bend * 420, 9))
    colour = shade(mix(rgb("6c4a31"), rgb("84603f"), pick(plank, 5)), figure * (1 - 0.6 * knots))
    joint = repeat(across, 0.18)

    border = ramp(radius, 0.632, 0.634)
    arc = bearing * 0.68
    colour = mix(colour, shade(rgb("563824"), paints.grain(arc * 1.5 + np.floor(bearing * 4 / np.pi + 0.5),
                                                           radius * 1.8, 8)), border)
    joint = np.minimum(np.abs(radius - 0.633),
                       np.where(border > 0.5, repeat(bearing + np.pi / 8, np.pi / 4) * radius, joint))

    worn = 0.55 + 0.45 * ramp(noise(x * 16, y * 16, 14, 3), 0.25, 0.55)
    pale, dark = compass_rose(x, y, 0.3, t.pixel)
    band = within(radius - 0.236, 0.016, t.pixel) * (1 - np.minimum(pale + dark, 1))
    chequer = within(repeat(bearing, np.pi / 16) * radius, 0.0116, t.pixel)
    colour = mix(colour, shade(mix(rgb("2e4644"), rgb("846842"), chequer * within(radius - 0.236, 0.006, t.pixel)),
                               figure), band * worn)
    colour = mix(colour, shade(rgb("94744a"), 0.3 + 0.7 * figure), pale * worn)
    colour = mix(colour, shade(rgb("4a3020"), figure), dark * worn)

    cuts, stains = _scars(x, y, t.pixel)
    blotches = 0.66 + 0.68 * noise(x * 4.5, y * 4.5, 17, 4)
    colour = shade(colour, blotches * (1 - 0.55 * stains) * (1 - 0.65 * cuts)
                   * (1 - 0.78 * within(joint, 0.0014, t.pixel))
                   * (0.82 + 0.18 * ramp(joint, 0, 0.014)))
    colour = shade(colour, 1 + 0.9 * np.roll(cuts, (1, 1), (0, 1)) * (1 - cuts))

    stud = np.hypot(repeat(bearing, np.pi / 16) * radius, radius - 0.667)
    colour = shade(colour, 1 - 0.5 * ramp(stud, 0.012, 0.005) - 0.5 * within(radius - 0.699, 0.002, 0.003))
    brass = np.maximum.reduce([within(stud, 0.006, t.pixel), ramp(radius, 0.7, 0.702), within(radius, 0.013, t.pixel),
                               within(np.abs(radius - 0.236) - 0.017, 0.0012, t.pixel)
                               * (1 - np.minimum(pale + dark, 1))])
    colour = mix(colour, paints.BRASS(t).albedo * 0.9, brass)
    pool = 1.1 - 0.48 * ramp(radius, 0.2, 0.76)
    return Surface(shade(colour, pool), 0.0012 * ramp(joint, 0, 0.005) + 0.002 * ramp(stud, 0.007, 0))


def _ship(x, y, soft, sails):
    """The masks of a three-master's spars and hull, and of its sails; one unit long, afloat at y = 0."""
    hull = np.maximum(inside(x, y, [(-0.42, 0), (0.36, 0), (0.5, 0.13), (-0.48, 0.11)], soft),
                      inside(x, y, [(-0.48, 0.1), (-0.24, 0.1), (-0.26, 0.17), (-0.51, 0.2)], soft))
    spars, lines, canvas = [((0.45, 0.11), (0.72, 0.22))], [((0.72, 0.22), (0.26, 0.78)),
                                                            ((-0.5, 0.2), (-0.28, 0.68))], 0
    for mast, top in ((-0.28, 0.7), (0, 0.95), (0.26, 0.8)):
        spars.append(((mast, 0.1), (mast, top)))
        lines += [((mast + side, 0.11), (mast, top * 0.85))
                  for side in (-0.11, 0.11)] + [((mast, top * 0.9), (mast * 0.1 + 0.01, 0.6))]
        for level, half in ((0.45, 0.125), (0.67, 0.1), (0.86, 0.065)):
            high, low = top * level, top * (level - 0.19)
            spars.append(((mast - half, high), (mast + half, high)))
            if sails:
                sail = [(mast - half, low), (mast + half * 1.3, low), (mast + half, high), (mast - half, high)]
                canvas = np.maximum(canvas, inside(x, y, sail, soft))
    for segments, width in ((spars, 0.007), (lines, 0.0008)):
        for segment in segments:
            hull = np.maximum(hull, within(to_segment(x, y, *segment), width, soft))
    return hull, canvas


def harbour(moon=None, ship=None, shift=0.0, horizon=0.36):
    """The night outside a window. `moon` and `ship` are placed in metres from its lower left corner."""
    def paint(t):
        x, y, soft = t.u, t.v, t.pixel
        far = x + shift
        night = mix(rgb("4a9cb0"), rgb("123a5c"), ramp(y, horizon - 0.1, 1.35))
        night = night + shade(rgb("b0d8e8"), ramp(noise(far * 70, y * 70, 3), 0.965, 0.99) * ramp(y, 0.7, 1))
        from_moon = np.hypot(x - moon[0], y - moon[1]) if moon else np.full_like(x, 0.6)
        night = night + shade(rgb("8cd0e0"), np.exp(-from_moon * 5) * 1.1)
        night = mix(night, shade(rgb("e4f6f0"), 1.2 + 2.2 * noise(x * 22, y * 22, 2, 2)),
                    within(from_moon, 0.105, soft))
        cloud = noise(far * 2.2, y * 11, 6, 4)
        night = mix(night, shade(rgb("2c647c"), 0.6 + 4 * np.exp(-from_moon * 5)), ramp(cloud, 0.54, 0.68) * 0.75)
        night = mix(night, rgb("24586c"), ramp(y - horizon - 0.24 * noise(far * 1.8, y * 0, 9, 3), -0.03 + soft, -0.03))
        ripples = noise(far * 13, y * 95, 4, 2)
        glitter = ramp(ripples + 0.34 * np.exp(-((x - (moon or (-9,))[0]) / 0.16) ** 2), 0.68, 0.95)
        night = mix(night, mix(shade(rgb("1c5068"), 0.5 + ripples), rgb("c0ecf0"), glitter),
                    ramp(y, horizon + soft, horizon))

        house = np.floor(far / 0.13)
        roof = horizon + 0.05 + 0.17 * pick(house, 2) + (repeat(far, 0.13) - 0.03) * 0.8
        quay = (np.sin(house * 0.13 * 2.6 + 0.9) > 0.42) * ramp(y, horizon - 0.05, horizon - 0.04)
        night = mix(night, rgb("0e2c3e"), quay * ramp(y - roof, soft, 0))
        lit = (pick(np.floor(far / 0.0433) + 19 * np.floor(y / 0.06),
                    6) > 0.7) * (y < roof - 0.05) * (y > horizon) * quay
        night = mix(night, rgb("ffb858") * 1.6,
                    lit * within(repeat(far, 0.0433) - 0.0216, 0.007, soft)
                    * within(repeat(y, 0.06) - 0.03, 0.011, soft))
        if ship:
            night = mix(night, rgb("081c2a"), _ship((x - ship[0]) / 0.8, (y - ship[1]) / 0.8, soft / 0.8, False)[0])
            night = night + shade(rgb("ffb050"), 3 * np.exp(-np.hypot(x - ship[0] + 0.4, y - ship[1] - 0.19) * 90))
        return Surface(np.zeros(3), glow=shade(night, 0.65 + 0.5 * ramp(t.edge, 0, 0.12)))
    return paint


def sea_chart(t):
    land = noise(t.u * 4, t.v * 4, 31, 4)
    paper = mix(rgb("93a08a"), rgb("cdb27c"), ramp(land, 0.53, 0.54))
    pale, dark = compass_rose(t.u - 0.2, t.v - 0.2, 0.14, t.pixel)
    ink = np.maximum.reduce([within(land - 0.535, 0.005, 0.01), dark, within(t.edge - 0.03, 0.003, t.pixel),
                             0.3 * within(np.minimum(repeat(t.u, 0.16), repeat(t.v, 0.16)), 0.001, t.pixel)])
    paper = mix(mix(paper, rgb("a8402c"), pale), rgb("40301e"), ink * 0.85)
    return Surface(shade(paper, 0.4 + 0.3 * ramp(t.edge + 0.06 * land, 0.02, 0.14)))


def seascape(t):
    """An old oil of a ship under sail."""
    scale = t.size[1] * 0.75
    sky = mix(rgb("c89858"), rgb("3e5658"), ramp(t.fv + 0.7 * noise(t.u * 5, t.v * 10, 3, 3), 0.6, 1.3))
    hull, sails = _ship((t.u - t.size[0] * 0.47) / scale, t.v / scale - 0.26 - (t.fu - 0.5) * 0.12, t.pixel / scale,
                        True)
    picture = mix(mix(sky, rgb("261a14"), hull), rgb("e0cfa4"), sails * 0.9)
    waves = noise(t.u * 14, t.v * 45, 7, 2)
    return Surface(mix(picture, mix(rgb("1c3c40"), rgb("6c948c"), waves ** 3), ramp(t.fv - 0.07 * waves, 0.2, 0.18)))


def backcloth(t):
    """The puppet stage's painted night: stars over rows of waves."""
    colour = shade(mix(rgb("35666c"), rgb("182c44"), ramp(t.fv, 0.1, 0.8)), 0.8 + 0.4 * noise(t.u * 9, t.v * 3, 2, 3))
    row = np.floor(t.v / 0.26 + 0.5)
    star = np.sqrt(repeat(t.u + pick(row, 4), 0.36)) + np.sqrt(repeat(t.v, 0.26))
    colour = mix(colour, rgb("b89850"), within(star, 0.19, 0.04) * (t.v > 0.95))
    for index, code in enumerate(("2a5460", "3a6e74", "24485a")):
        crest = t.v - 0.85 + index * 0.23 + 0.09 * np.abs(np.sin(t.u * 10 + index * 1.9))
        colour = mix(mix(colour, rgb(code), ramp(crest, t.pixel, 0)), rgb("8ca8a0"), within(crest, 0.006, t.pixel))
    return Surface(colour)


def floor(t):
    """Boards, with a round rug under the table."""
    wood = paints.boards("6c4e36", 0.2, length=2.3)(t)
    x, z = t.position[..., 0], t.position[..., 2]
    radius, bearing = np.hypot(x, z) / 1.65, np.arctan2(x, z)
    wool = mix(rgb("5c2a24"), rgb("2c3a36"), within(radius - 0.85, 0.085, 0.008))
    diamonds = within(repeat(bearing, np.pi / 16) * 0.85 + np.abs(radius - 0.85) - 0.045, 0.008, 0.008)
    wool = mix(wool, rgb("705a3a"), np.maximum(diamonds, within(np.abs(radius - 0.85) - 0.095, 0.008, 0.008)))
    wool = shade(wool, (0.6 + 0.7 * noise(x * 4, z * 4, 3, 4)) * (0.8 + repeat(radius, 0.025) * 28))
    rug = within(radius, 1, 0.006)
    return Surface(mix(shade(wood.albedo, 0.5 + 0.5 * ramp(radius, 1, 1.025)), wool, rug), wood.height * (1 - rug))


def with_cords(paint, cords, code):
    """Draws cords, too fine to model, and their shadows on a wall. `cords(u, v, soft)` gives their mask."""
    def painted(t):
        surface = paint(t)
        shadow = cords(t.u + 0.012, t.v + 0.025, t.pixel * 3)
        surface.albedo = mix(shade(surface.albedo, 1 - 0.6 * shadow), rgb(code), cords(t.u, t.v, t.pixel))
        return surface
    return painted


def net(left, right, top, drop):
    """Cords for a fishing net slung in two swags."""
    def cords(u, v, soft):
        across = (u - left) / (right - left)
        swag = np.abs(np.sin(across * 2 * np.pi))
        down = (top - v - 0.16 * swag) / (drop * (0.45 + 0.25 * swag + 0.4 * across))
        a = u + 0.06 * noise(u * 4, v * 4, 3) + 0.03 * np.sin(across * 4 * np.pi) * down
        mesh = within(np.minimum(repeat(a + down * 0.7, 0.1), repeat(a - down * 0.7, 0.1)), 0.005, soft * 1.4)
        edges = within(np.abs(down - 0.5) - 0.5, 0.012, soft * 1.4)
        return np.maximum(mesh * (np.abs(down - 0.5) < 0.5), edges) * within(across - 0.5, 0.5, 0.005)
    return cords


def strings(hangers):
    """Cords for the slack strings under crossbars hung at (u, v)."""
    def cords(u, v, soft):
        mask = np.zeros_like(u)
        for index, (x, y) in enumerate(hangers):
            for offset in (-0.125, -0.04, 0.05, 0.125):
                length = 0.45 + 0.35 * pick(index * 7 + offset * 40, 3)
                curl = 0.02 * np.sin(v * 11 + offset * 50 + index) * ramp(y - v, 0.2, 0.8)
                mask = np.maximum(mask, within(u - x - offset + curl, 0.0016, soft) * (v < y) * (v > y - length))
        return mask
    return cords
