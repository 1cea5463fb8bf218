"""Panels and controls. Those that stretch keep their detail inside the borders that kit/theme.h names."""

import random

from palette import *
from svg import *

BUTTON_FACES = {"primary": "#e9a62f", "secondary": "#5b3620", "danger": RED, "chosen": TEAL}


def rivet(picture, x, y, r=4):
    shine = picture.radial(x - r / 3, y - r / 3, r * 1.5, "#fff3c4", BRASS, "#5e3a12")
    return circle(x, y + 1, r + 0.5, BLACK, opacity=0.45) + circle(x, y, r, shine)


def soft_shadow(x, y, w, h, radius, reach):
    return "".join(rect(x - i, y - i + reach / 3, w + 2 * i, h + 2 * i, radius + i, BLACK, opacity=0.07) for i in range(reach))


def grain(x, y, w, h, count, strength):
    """Long, wavering fibres. They run sideways, so stretching does not show."""
    draw = random.Random(count)
    fibres = []
    for _ in range(count):
        start, end = sorted(draw.uniform(-0.3, 1.3) for _ in range(2))
        left, length = x + w * max(start, 0), w * (min(end, 1) - max(start, 0))
        if length > 12:
            sway = draw.uniform(-3, 3)
            d = f"M{left:.1f},{y + draw.uniform(3, h - 3):.1f}q{length / 4:.1f},{sway:.1f} {length / 2:.1f},0t{length / 2:.1f},0"
            colour = draw.choice([BLACK, BLACK, "#c98d55"])
            fibres.append(line(d, colour, draw.uniform(0.5, 1.6), opacity=draw.uniform(0.3, 1) * strength))
    return "".join(fibres)


def corners(picture, inset):
    """A brass bracket with a rivet on each corner."""
    bracket = path("M0,10Q0,0 10,0H36Q37,9 28,9Q24,9 23,13Q22,22 13,23Q9,24 9,28Q9,37 0,36Z", brass(picture, -6, 44), INK, 1.5)
    bracket += rivet(picture, 12, 12, 3.6)
    right, bottom = picture.width - inset, picture.height - inset
    spots = [(inset, inset), (right, inset), (right, bottom), (inset, bottom)]
    return "".join(place(bracket, x=x, y=y, turn=90 * i) for i, (x, y) in enumerate(spots))


def panel_wood():
    p = Picture(512, 384)
    return p.add(
        soft_shadow(9, 8, 494, 366, 12, 8),
        rect(8, 8, 496, 368, 12, p.vertical(8, 376, "#47291a", "#331d12", "#26150d"), INK, 2),
        grain(16, 16, 480, 352, 190, 0.16),
        rect(17, 17, 478, 350, 5, None, BLACK, 6, opacity=0.3),
        rect(12, 12, 488, 360, 9, None, brass(p, 0, 420), 3.5),
        corners(p, 7),
    )


def panel_parchment():
    p = Picture(512, 384)
    ageing = [rect(20 + i, 20 + i, 472 - 2 * i, 344 - 2 * i, 4, None, "#9a6428", 2 * i, opacity=0.035) for i in range(1, 12, 2)]
    return p.add(
        soft_shadow(9, 8, 494, 366, 12, 8),
        rect(8, 8, 496, 368, 12, p.vertical(8, 376, "#5a3520", "#2c180e"), INK, 2),
        rect(20, 20, 472, 344, 4, p.radial(256, 170, 330, "#faeecd", PARCHMENT, "#e2c792")),
        grain(24, 24, 464, 336, 70, 0.03),
        *ageing,
        rect(19, 19, 474, 346, 4, None, brass(p, 0, 420), 2.5),
        corners(p, 7),
    )


def panel_dark():
    p = Picture(64, 64)
    return p.add(rect(1, 1, 62, 62, 12, "#160c08", opacity=0.82), rect(1.5, 1.5, 61, 61, 12, None, BRASS, 1.5, opacity=0.6))


def button(colour):
    p = Picture(240, 72)
    face = p.vertical(8, 62, lighter(colour, 0.26), colour, darker(colour, 0.3))
    return p.add(
        rect(1, 5, 238, 67, 17, BLACK, opacity=0.4),
        rect(2, 2, 236, 65, 16, brass(p, 2, 67), INK, 2),
        rect(7, 7, 226, 55, 11, face, darker(colour, 0.7), 1.5),
        grain(16, 9, 208, 51, 26, 0.1),
        line("M11,20Q11,10.5 20,10.5H220Q229,10.5 229,20", IVORY, 1.5, opacity=0.35),
    )


def round_button(colour):
    p = Picture(128, 128)
    return p.add(
        circle(64, 67, 61, BLACK, opacity=0.4),
        circle(64, 63, 60, brass(p, 3, 123), INK, 3),
        circle(64, 63, 52, p.radial(56, 38, 84, lighter(colour, 0.24), colour, darker(colour, 0.5)), darker(colour, 0.7), 2.5),
        line("M24,42A45,45 0 0 1 104,42", IVORY, 2.5, opacity=0.28),
    )


def halo(size, radius):
    """Marks the control that the keys would press."""
    rings = [(11, 0.12), (8, 0.2), (5, 0.45), (2.5, 1)]
    side = size - 12
    return Picture(size, size).add(*(rect(6, 6, side, side, radius, None, IVORY if a == 1 else GOLD, w, opacity=a) for w, a in rings))


def key_cap():
    p = Picture(40, 36)
    return p.add(rect(1, 1, 38, 34, 7, "#a98d5c", INK, 2), rect(3, 2.5, 34, 27, 5, p.vertical(2, 30, IVORY, "#e6d0a0")))


def well(width, height, radius, floor):
    """A recess with a brass lip."""
    p = Picture(width, height)
    return p.add(
        rect(1.5, 1.5, width - 3, height - 3, radius, p.vertical(0, height, darker(floor, 0.35), floor, floor, floor), INK, 3),
        rect(2, 2, width - 4, height - 4, radius, None, brass(p, 0, height), 2),
    )


def slider_fill():
    p = Picture(48, 20)
    return p.add(rect(3, 3, 42, 14, 7, p.vertical(3, 17, "#ffe596", "#e9a62f", "#b06f1a")))


def knob():
    p = Picture(48, 48)
    return p.add(circle(24, 26, 22, BLACK, opacity=0.4), circle(24, 23, 20, brass(p, 3, 43), INK, 2), circle(24, 23, 12, None, BRONZE, 1.5), rivet(p, 24, 23, 7))


def toggle(on):
    p = well(96, 48, 22, "#1fa39a" if on else "#2a1810")
    x = 72 if on else 24
    return p.add(circle(x, 24, 17, brass(p, 6, 42) if on else "#8d7a62", INK, 2))


def name_plate():
    p = Picture(200, 56)
    plate = "M14,3H186Q187,13 197,14V42Q187,43 186,53H14Q13,43 3,42V14Q13,13 14,3Z"
    return p.add(
        path(plate, p.vertical(3, 53, "#40251a", "#1e100a"), INK, 5),
        grain(20, 6, 160, 44, 20, 0.14),
        line(plate, brass(p, 0, 60), 2.5),
        rivet(p, 12, 28, 2.8),
        rivet(p, 188, 28, 2.8),
    )


def ribbon(colour):
    p = Picture(400, 80)
    tail = path("M-150,20H-197L-180,47L-197,75H-132V60Z", darker(colour, 0.3), INK, 2.5)
    tail += path("M-160,62L-132,75V60Z", darker(colour, 0.65), INK, 2)
    band = rect(-160, 4, 320, 59, 3, p.vertical(4, 63, lighter(colour, 0.14), colour, darker(colour, 0.3)), INK, 2.5)
    return p.add(place(mirrored(tail), band, line("M-157,10H157M-157,57H157", GOLD, 1.5, opacity=0.85), x=200))


def divider():
    half = path("M14,6.5L160,8L14,9.5Z", BRASS) + circle(16, 8, 2.6, BRASS)
    return Picture(320, 16).add(place(mirrored(half), path("M0,1L8,8L0,15L-8,8Z", BRASS), x=160))


def vignette():
    p = Picture(256, 256)
    return p.add(rect(0, 0, 256, 256, 0, p.radial(128, 128, 182, *((BLACK, a) for a in (0, 0, 0, 0.06, 0.24, 0.55, 0.85)))))


def shade():
    """Darkens the left of a scene, under a column of controls."""
    p = Picture(256, 8)
    return p.add(rect(0, 0, 256, 8, 0, p.linear(0, 0, 256, 0, *(("#0c0604", a) for a in (0.9, 0.84, 0.68, 0.36, 0.1, 0)))))


def spinner():
    """A ship's wheel."""
    p = Picture(128, 128)
    spoke = path("M-3,0V-46Q-8,-54 -4,-60Q0,-64 4,-60Q8,-54 3,-46V0Z", BRASS, INK, 2)
    rim = circle(0, 0, 37, None, INK, 14) + circle(0, 0, 37, None, "#9a6030", 10) + circle(0, 0, 37, None, GOLD, 1.5)
    return p.add(place(*(place(spoke, turn=a) for a in range(0, 360, 45)), rim, circle(0, 0, 12, BRASS, INK, 2), rivet(p, 0, 0, 5), x=64, y=64))


def pictures():
    for name, colour in BUTTON_FACES.items():
        for suffix, face in (("", colour), ("_hover", lighter(colour, 0.2))):
            yield f"ui/button_{name}{suffix}", button(face)
            yield f"ui/round_{name}{suffix}", round_button(face)
    for draw in (panel_wood, panel_parchment, panel_dark, key_cap, slider_fill, knob, name_plate, divider, vignette, shade, spinner):
        yield f"ui/{draw.__name__}", draw()
    yield "ui/focus", halo(72, 18)
    yield "ui/focus_round", halo(96, 42)
    yield "ui/slider_track", well(48, 20, 8, "#2a1810")
    yield "ui/input_field", well(96, 64, 10, "#20120c")
    yield "ui/toggle_off", toggle(False)
    yield "ui/toggle_on", toggle(True)
    yield "ui/ribbon", ribbon("#a32a26")
    yield "ui/ribbon_teal", ribbon("#146e6e")
    yield "ui/pill", Picture(24, 24).add(rect(0, 0, 24, 24, 10, WHITE))
    yield "ui/disc", Picture(128, 128).add(circle(64, 64, 63, WHITE))
