"""The logo, whose letters hang from a puppeteer's bar, the application icon and the intro's frames."""

import math

import cards
from lettering import letters, width
from palette import *
from svg import *
from theme import rivet

NAME = "Quibbet"
SIZES = [190, 138, 138, 138, 138, 138, 138]
TILTS = [-5, 3, -3, 3, -3, 4, -4]
DROPS = [6, 2, -2, 3, -1, 3, -2]


def hanging_name(p, lift=lambda index: 0):
    """The logo on a 640 by 260 sheet. `lift` raises each letter by its string."""
    x = 320 - sum(width(letter, size) + 2 for letter, size in zip(NAME, SIZES)) / 2
    gilding = p.vertical(-120, 16, "#fffbe0", "#ffe08a", "#f0ae35", "#b9691a")
    strings, edges, faces, pegs = [], [], [], []
    for i, (letter, size) in enumerate(zip(NAME, SIZES)):
        middle, baseline = x + width(letter, size) / 2, 196 + DROPS[i] - lift(i)
        x += width(letter, size) + 2
        glyph = letters(letter, 0, 0, size)
        peg = 320 + (middle - 320) * 0.8
        knot = (middle - 20, baseline - 85) if letter == "b" else (middle, baseline - (120 if i == 0 else 55))
        strings.append(line(f"M{peg:.1f},24L{knot[0]:.1f},{knot[1]:.1f}", PARCHMENT, 1.6, opacity=0.8))
        pegs.append(rivet(p, peg, 22, 4))
        pose = dict(x=middle, y=baseline, turn=TILTS[i] + lift(i) / 5)
        edges.append(place(place(path(glyph, INK, INK, 15), y=7), path(glyph, INK, INK, 15), place(path(glyph, "#8c2a1c", "#8c2a1c", 6), y=5), **pose))
        faces.append(place(path(glyph, "#fff0b8", "#fff0b8", 2.5), path(glyph, gilding), **pose))
    bar = rect(84, 12, 472, 20, 10, p.vertical(12, 32, "#b0713a", "#5a3018"), INK, 3.5)
    return "".join([*strings, bar, *pegs, *edges, *faces])


def logo():
    p = Picture(640, 260)
    return p.add(hanging_name(p))


def application_icon():
    p = Picture(256, 256)
    return p.add(
        rect(6, 6, 244, 244, 52, brass(p, 6, 250), INK, 5),
        rect(16, 16, 224, 224, 43, p.radial(128, 120, 160, "#35b5aa", TEAL, "#0b3338"), INK, 3),
        place(cards.jester_head(p), x=128, y=149, scale=1.0),
    )


def intro_frame(progress):
    """The letters drop on their strings one after another, and settle."""

    def lift(index):
        time = max(0.0, progress * 1.5 - index * 0.05)
        return 70 * math.exp(-5.5 * time) * math.cos(11 * time) * (1 - progress)

    p = Picture(800, 360)
    p.add(rect(0, 0, 800, 360, 0, BLACK), place(hanging_name(p, lift), x=80, y=44))
    return p.add(rect(0, 0, 800, 360, 0, BLACK, opacity=max(0.0, 1 - progress * 4)))


def pictures():
    yield "ui/logo", logo()
    yield "ui/app_icon", application_icon()
