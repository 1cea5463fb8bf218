"""Small coloured things: dice faces, level emblems, the turn marker, the revolver's cylinder and the cursor."""

from cards import SPADE, theatre_mask
from palette import *
from svg import *

CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1)]
PIPS = {1: [(0, 0)], 2: CORNERS[:2], 3: CORNERS[:2] + [(0, 0)], 4: CORNERS, 5: CORNERS + [(0, 0)], 6: CORNERS + [(-1, 0), (1, 0)]}


def die_face(p, value):
    """Centred on the origin, 90 units wide."""
    pips = [circle(x * 22, y * 22 - 2, 13 if value == 1 else 8.5, RED if value == 1 else INK) for x, y in PIPS[value]]
    return rect(-45, -45, 90, 90, 18, "#bfa272", INK, 3.5) + rect(-42, -43, 84, 81, 15, p.vertical(-43, 38, WHITE, IVORY, "#ecd9ae")) + "".join(pips)


def die(value):
    p = Picture(96, 96)
    return p.add(place(die_face(p, value), x=48, y=48))


def emblem(level):
    """Each level has its own device, and a richer setting than the one before."""
    p = Picture(128, 128)
    metal = ["#a9835a", "#c47a3c", "#c47a3c", "#c3ccd4", "#c3ccd4", "#f0bd4a", "#f0bd4a"][level]
    enamel = ["#4d7fa8", "#3f7d45", TEAL, "#27407c", "#6f2a8f", "#9c1f24", "#1c1620"][level]
    mask = theatre_mask(IVORY, INK)
    device = [
        ellipse(0, -21, 15, 5, None, GOLD, 4) + path("M0,26C-34,4 -20,-20 0,-5C20,-20 34,4 0,26Z", IVORY, INK, 2.5),
        place(path(SPADE, IVORY, INK, 10), scale=0.27),
        place(die_face(p, 5), scale=0.46, turn=16),
        "".join(place(rect(-12, -40, 24, 36, 3, IVORY, INK, 2.5), path("M0,-31l6,9l-6,9l-6,-9Z", RED), y=22, turn=a) for a in (-26, 0, 26)),
        place(mask, scale=0.56, y=-2),
        mirrored(path("M8,-14Q24,-16 24,-34Q34,-14 18,-4Z", GOLD, INK, 2)) + place(theatre_mask("#dfe6ec", INK), scale=0.52, y=2),
        place(theatre_mask(GOLD, INK), scale=0.56),
    ][level]
    shine = p.vertical(-56, 56, lighter(metal, 0.6), metal, darker(metal, 0.45))
    parts = [mirrored(path("M6,20L16,59L26,48L40,52L28,14Z", RED, INK, 2.5))] if level >= 2 else []
    parts.append(path(star(0, 0, 48 + 1.6 * level, 43, 6 + 2 * level), shine, INK, 2.5) if level else "")
    parts += [circle(0, 0, 43, shine, INK, 2.5), circle(0, 0, 35, p.radial(-8, -14, 56, lighter(enamel, 0.2), darker(enamel, 0.3)), INK, 2), device]
    if level == 6:
        parts.append(path("M-22,-34L-28,-58L-12,-47L0,-63L12,-47L28,-58L22,-34Q0,-40 -22,-34Z", GOLD, INK, 2.5))
    return p.add(place(*parts, x=64, y=66))


def turn_marker():
    p = Picture(64, 64)
    return p.add(path("M32,60L5,14L20,17L32,4L44,17L59,14Z", brass(p, 0, 76), INK, 3.5), path("M32,19L40,30L32,44L24,30Z", RED, INK, 2))


def chamber(full):
    p = Picture(48, 48)
    if not full:
        return p.add(circle(24, 24, 20, "#0d0b0c", "#8b929b", 3.5))
    return p.add(circle(24, 24, 21, brass(p, 3, 50), INK, 3), circle(24, 24, 14, None, BRONZE, 1.5), circle(24, 24, 6.5, "#c9683a", INK, 2))


def cylinder():
    """Its six chambers lie 36 units from the centre, the first straight up."""
    p = Picture(128, 128)
    flutes = "".join("{}{:.1f},{:.1f}A13,13 0 0 0 {:.1f},{:.1f}".format("A61,61 0 0 1 " if a > 30 else "M", *polar(61, a - 10, 64, 64), *polar(61, a + 10, 64, 64)) for a in range(30, 390, 60))
    body = flutes + "A61,61 0 0 1 {:.1f},{:.1f}Z".format(*polar(61, 20, 64, 64))
    bores = [circle(*polar(36, a, 64, 64), 15, "#0d0b0c", "#a9b1ba", 1.5) for a in range(0, 360, 60)]
    return p.add(path(body, p.linear(20, 6, 108, 122, "#aab2bb", "#5c636d", "#2f333b"), INK, 3), *bores, path(star(64, 64, 13, 8, 6), BRASS, INK, 2))


def cursor():
    """Its tip is at (2, 2)."""
    p = Picture(32, 32)
    return p.add(path("M2,2L26,16L17,18.5L22,28L17.5,30L12.5,21L5.5,28Z", p.linear(2, 2, 22, 28, IVORY, GOLD, "#b07a28"), INK, 2))


def pictures():
    yield from ((f"ui/die_{value}", die(value)) for value in PIPS)
    yield from ((f"ui/emblem_{level}", emblem(level)) for level in range(7))
    yield "ui/chamber_full", chamber(True)
    yield "ui/chamber_empty", chamber(False)
    yield from ((f"ui/{draw.__name__}", draw()) for draw in (turn_marker, cylinder, cursor))
