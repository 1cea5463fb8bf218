"""Soft textures for particles and contact shadows."""

import random

from palette import *
from svg import *


def blot(p, x, y, r, colour, strength=1):
    return circle(x, y, r, p.radial(x, y, r, *((colour, strength * a) for a in (1, 0.8, 0.45, 0.18, 0.05, 0))))


def glow(p):
    return blot(p, 64, 64, 63, WHITE)


def shadow(p):
    return blot(p, 64, 64, 63, BLACK)


def smoke(p):
    draw = random.Random(3)
    return "".join(blot(p, *polar(draw.uniform(8, 28), a, 64, 64), draw.uniform(24, 35), WHITE, 0.42) for a in range(0, 720, 50))


def spark(p):
    return blot(p, 64, 64, 40, WHITE, 0.8) + path(star(64, 64, 62, 9, 4), WHITE)


def flash(p):
    draw = random.Random(5)
    tongues = outline(polar(draw.uniform(16, 23) if i % 2 else draw.uniform(42, 63), i * 20, 64, 64) for i in range(18))
    return blot(p, 64, 64, 63, "#ff9a30", 0.9) + path(tongues, p.radial(64, 64, 63, WHITE, "#fff0b0", "#ffb340", ("#ff6a1a", 0.2)))


def splinter(p):
    return path(outline([(6, 70), (44, 55), (92, 53), (122, 60), (88, 64), (104, 72), (48, 74)]), WHITE)


def drop(p):
    return circle(64, 64, 56, p.radial(50, 46, 72, WHITE, "#d8d8d8", "#8c8c8c"))


def pictures():
    for draw in (glow, shadow, smoke, spark, flash, splinter, drop):
        picture = Picture(128, 128)
        yield f"textures/{draw.__name__}", picture.add(draw(picture))
