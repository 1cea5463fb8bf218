"""The playing cards: four painted puppets and a back. Figures are drawn around the middle of the head."""

from lettering import letters
from palette import *
from svg import *

WIDTH, HEIGHT = 256, 372
SPADE = "M0,-100C22,-62 88,-30 88,22C88,66 40,78 12,50Q16,82 36,98H-36Q-16,82 -12,50C-40,78 -88,66 -88,22C-88,-30 -22,-62 0,-100Z"


def eye(x, y, iris, lid=None, r=13):
    """A glass eye that glances to the side, with a painted lid."""
    parts = [circle(0, 0, r, WHITE, INK, 2.5), circle(2.5, 1.5, r * 0.6, iris), circle(2.5, 1.5, r * 0.32, INK), circle(5, 0, 2, WHITE)]
    if lid:
        parts.append(path(f"M{-r},-2A{r},{r} 0 0 1 {r},-2Z", lid, INK, 3))
    return place(*parts, x=x, y=y)


def head(p, paint=PINE):
    wood = p.radial(-14, -18, 88, lighter(paint, 0.5), paint, mix(paint, "#8a4a22", 0.55))
    return "".join([
        rect(-14, 48, 28, 40, 6, mix(paint, "#8a4a22", 0.5), INK),
        mirrored(circle(50, 4, 10, paint, INK)),
        path("M-50,-14C-50,-74 50,-74 50,-14C52,36 30,64 0,64C-30,64 -52,36 -50,-14Z", wood, INK, 3.5),
        line("M-30,-40Q0,-48 30,-40M-18,-33Q0,-37 16,-33", BRONZE, 1.2, opacity=0.45),
        mirrored(circle(32, 19, 11, "#e5533f", opacity=0.7)),
    ])


def jaw(top):
    """The slits of a hinged jaw."""
    return mirrored(line(f"M18,{top}V59", INK, 2.5))


def coat(p, colour):
    cloth = p.vertical(70, 160, lighter(colour, 0.1), darker(colour, 0.35))
    return path("M-100,158C-104,104 -74,80 -24,76H24C74,80 104,104 100,158Z", cloth, INK, 3.5)


def gem(x, y, r, colour):
    return circle(x, y, r, colour, INK, 2) + circle(x - r / 3, y - r / 3, r / 3.5, WHITE, opacity=0.85)


def king(p):
    beard = "#f4efe6"
    ermine = path("M0,112C-30,130 -74,126 -92,108C-78,84 -50,76 -24,74H24C50,76 78,84 92,108C74,126 30,130 0,112Z", IVORY, INK)
    spots = "".join(path(f"M{x},{y}q5,9 0,12q-5,-3 0,-12Z", INK) for x, y in ((52, 86), (72, 98), (48, 106)))
    return "".join([
        coat(p, "#27407c"), rect(-13, 110, 26, 48, 0, BRASS, INK, 2.5), ermine, mirrored(spots), gem(0, 138, 11, RED),
        mirrored(path("M44,-36C72,-30 74,0 66,14C76,30 62,46 46,40Z", beard, INK)),
        head(p),
        path("M-50,16C-58,60 -34,92 0,112C34,92 58,60 50,16C42,34 26,36 0,32C-26,36 -42,34 -50,16Z", beard, INK),
        mirrored(line("M38,50Q36,68 28,78M7,74Q8,86 4,94", "#b9ab98", 2), line("M18,44V92", INK, 2.5)),
        rect(-18, 38, 36, 18, 3, "#5a1414", INK, 2.5), rect(-13, 49, 26, 7, 1, WHITE),
        mirrored(path("M0,26C14,18 30,34 48,22C46,46 14,50 0,36Z", WHITE, INK)),
        eye(-21, -7, "#2f7fc1", PINE), eye(21, -7, "#2f7fc1"),
        path("M-40,-26Q-22,-30 -6,-18L-8,-12Q-24,-21 -42,-17Z", beard, INK, 2.5),
        path("M6,-22Q22,-40 42,-26L40,-19Q24,-30 9,-16Z", beard, INK, 2.5),
        ellipse(0, 15, 12, 11, "#e88a66", INK), circle(-4, 11, 3, WHITE, opacity=0.6),
        path("M-44,-50C-50,-108 50,-108 44,-50Z", "#6d1420", INK),
        path("M-50,-42L-60,-96L-28,-70L0,-112L28,-70L60,-96L50,-42Z", brass(p, -112, -20), INK, 3.5),
        rect(-54, -52, 108, 16, 7, GOLD, INK), mirrored(gem(60, -98, 7, IVORY), gem(32, -44, 5, TEAL)),
        gem(0, -114, 8, IVORY), gem(0, -72, 9, RED), gem(0, -44, 5, RED),
    ])


def queen(p):
    hair = "#2c1a30"
    fan = [polar(98 if i % 2 else 86, a, 0, 84) for i, a in enumerate(range(-96, 97, 12))]
    pleats = "".join(line(f"M0,100L{x:.1f},{y:.1f}", "#cdb9a0", 1.5) for x, y in fan[1::2])
    curls = "".join(circle(x, y, 17, hair, INK) + line(f"M{x - 7},{y}a7,7 0 1 1 7,7", "#7b5a86", 2) for x, y in ((54, 10), (56, -16), (45, -42)))
    pearls = "".join(circle(*polar(30, a, 0, 74), 5, IVORY, INK, 1.8) for a in range(108, 253, 18))
    return "".join([
        path(outline([(0, 120)] + fan), IVORY, INK), pleats, coat(p, "#0f7f78"),
        mirrored(ellipse(76, 120, 28, 32, "#16a096", INK), line("M70,91Q58,120 70,149M84,91Q94,120 84,149", GOLD, 3)),
        path("M-42,79Q-38,122 0,132Q38,122 42,79Q0,70 -42,79Z", "#f8d9b8", INK), line("M-42,82Q-38,124 0,134Q38,124 42,82", GOLD, 4),
        ellipse(0, -48, 48, 38, hair, INK), mirrored(curls), place(head(p, "#f8d9b8"), scale=0.94), pearls, gem(0, 116, 8, RED),
        mirrored(path("M0,-46C10,-28 34,-30 48,-10C56,-50 24,-66 0,-62Z", hair, INK), gem(50, 34, 6, GOLD)),
        eye(-20, -4, "#2c9a55", "#a24bb8"), eye(20, -4, "#2c9a55", "#a24bb8"),
        mirrored(line("M32,-6l8,-6M30,-11l6,-7", INK, 2.5), line("M9,-22Q20,-30 31,-23", INK, 2.5), line("M15,37V56", INK, 2.2)),
        line("M1,4Q8,20 -3,21", INK, 2.5), circle(-27, 31, 2.4, INK),
        path("M-16,36Q-7,26 0,31Q7,26 16,35Q9,47 0,47Q-9,47 -16,36Z", "#d01f3c", INK, 2.2), line("M-15,36Q0,40 15,35", INK, 2),
        path("M-32,-64L-42,-98L-18,-84L0,-114L18,-84L42,-98L32,-64Q0,-72 -32,-64Z", brass(p, -114, -44), INK),
        mirrored(gem(42, -100, 5.5, IVORY)), gem(0, -116, 6.5, IVORY), gem(0, -83, 7, TEAL),
    ])


def ace(p):
    """A duellist whose head is the spade itself."""
    lacquer = p.radial(-26, -26, 130, "#5b8fe0", "#2a4fa3", "#16275e")
    ruff = "".join(circle(x, 92 - x * x / 260, 14, IVORY, INK, 2.5) for x in (-54, 54, -36, 36, -18, 18, 0))
    return "".join([
        coat(p, "#23346e"), path("M-72,93L-52,83L44,158H10Z", RED, INK), path(star(56, 124, 16, 7), GOLD, INK, 2),
        place(path(SPADE, lacquer, INK, 4), place(line(SPADE[: SPADE.index("Q")], GOLD, 3), scale=0.88), place(line(SPADE[: SPADE.index("Q")], GOLD, 3), scale=0.88, flip=True), y=-16),
        ruff, path(star(0, -66, 13, 5, 4), GOLD),
        path("M0,-26C20,-44 52,-34 62,-20C58,10 22,16 0,-2C-22,16 -58,10 -62,-20C-52,-34 -20,-44 0,-26Z", IVORY, INK),
        eye(27, -13, "#c9741a"), line("M-41,-11Q-27,-22 -13,-10", INK, 4.5), line("M14,-30Q28,-38 42,-28", INK, 3),
        path("M-26,20Q0,28 30,15Q22,42 0,41Q-18,40 -26,20Z", WHITE, INK, 2.5), line("M-10,24V38M3,24V40M16,21V35", INK, 1.5),
        mirrored(path("M0,10C14,4 28,20 46,6C42,26 14,24 0,17Z", GOLD, INK, 2), line("M13,46V66", GOLD, 1.8)),
        path("M0,-14L9,9Q0,14 -9,9Z", PINE, INK, 2.5),
    ])


def bell(x, y):
    return gem(x, y, 9, GOLD) + line(f"M{x},{y + 3}v5", INK, 2)


def jester_head(p):
    horn = "M4,-46C14,-96 78,-98 88,-30C74,-54 58,-52 50,-26Z"
    figure = [
        path("M-26,-46C-32,-96 -4,-124 34,-112C14,-104 20,-76 26,-46Z", GOLD, INK, 3.5), bell(38, -112),
        head(p, "#fbeedb"),
        path(horn, "#7b2fa0", INK, 3.5), place(path(horn, RED, INK, 3.5), flip=True), mirrored(bell(88, -24)),
        path("M-52,-26Q0,-50 52,-26L50,-42Q0,-66 -50,-42Z", IVORY, INK),
        *(path(f"M{x},{-53 + x * x / 230:.1f}l6,7l-6,7l-6,-7Z", RED) for x in range(-36, 37, 18)),
        mirrored(path("M21,-33L30,-8L21,20L12,-8Z", "#2f7fc1")), eye(-21, -8, "#c9741a"), eye(21, -8, "#2c9a55"),
        jaw(44), path("M-37,20Q0,38 37,20Q30,52 0,52Q-30,52 -37,20Z", WHITE, "#c41e2f", 5),
        line("M-31,31Q0,48 31,31M-18,29V45M-6,32V49M6,32V49M18,29V45", INK, 1.5), gem(0, 13, 10, "#e0262f"),
    ]
    return place(*figure, turn=-6)


def joker(p):
    points = [(-72, 108, RED), (72, 108, GOLD), (-38, 134, GOLD), (38, 134, RED), (0, 142, IVORY)]
    collar = "".join(path(f"M{x / 3 - 24:.0f},74L{x},{y}L{x / 3 + 24:.0f},74Z", colour, INK) + bell(x, y) for x, y, colour in points)
    return coat(p, "#7b2fa0") + jester_head(p) + collar


FACES = {"king": ("K", "#ab4638", king), "queen": ("Q", "#B50DA1", queen), "ace": ("A", "#ED8824", ace), "joker": ("J", "#12928c", joker)}


def stock(p):
    return rect(1.5, 1.5, WIDTH - 3, HEIGHT - 3, 20, p.vertical(0, HEIGHT, IVORY, PARCHMENT), "#6b4a2a", 2)


def rays(x, y, colour):
    """A sunburst that ends at the edge of the card's field."""

    def edge(degrees):
        dx, dy = polar(1, degrees)
        reach = min((114 + (128 - x) * (1 if dx > 0 else -1)) / max(abs(dx), 1e-6), (172 + (186 - y) * (1 if dy > 0 else -1)) / max(abs(dy), 1e-6))
        return x + dx * reach, y + dy * reach

    return "".join(path(outline([(x, y)] + [edge(a + d) for d in range(0, 11, 2)]), colour, opacity=0.14) for a in range(-5, 355, 20))


def face(p, name):
    letter, colour, figure = FACES[name]
    ink = darker(colour, 0.12)
    strings = line("M112,14L52,304M206,14L212,304M160,14L134,120", IVORY, 1.2, opacity=0.7)
    index = path("M6,26Q6,6 26,6H102V72Q102,106 68,106H6Z", IVORY) + line("M102,14V72Q102,106 68,106H14", INK, 3)
    index += path(letters(letter, 53, 78 if letter in "QJ" else 85, 92 if letter in "QJ" else 100), ink)
    twin = circle(213, 43, 23, IVORY, INK, 2.5) + path(star(213, 44, 18, 8) if name == "joker" else letters(letter, 213, 54, 36), ink)
    return "".join([
        stock(p), rect(13, 13, 230, 346, 8, p.radial(132, 190, 220, lighter(colour, 0.4), colour, darker(colour, 0.3))),
        rays(132, 196, IVORY), strings, place(figure(p), x=130, y=203, scale=0.98), rect(13, 13, 230, 346, 8, None, INK, 3), index, twin,
    ])


def theatre_mask(fill, stroke):
    """Half a grin and a wink: the game's mark."""
    return "".join([
        path("M-38,-36Q0,-24 38,-36C46,8 28,44 0,48C-28,44 -46,8 -38,-36Z", fill, stroke),
        path("M6,-6Q16,-22 29,-10Q18,-1 6,-6Z", stroke), line("M-28,-9Q-17,-17 -7,-7", stroke, 4),
        path("M-21,15Q2,24 25,9Q18,34 0,34Q-15,33 -21,15Z", stroke),
    ])


def back(p):
    lattice = [
        path(f"M{x},{y - 17}l12,17l-12,17l-12,-17Z", "#25586a", BRASS, 1) + circle(x, y, 2, GOLD)
        for row, y in enumerate(range(46, 330, 20))
        for x in range(44 + 14 * (row % 2), 214, 28)
    ]
    return "".join([
        stock(p), rect(13, 13, 230, 346, 9, p.radial(128, 186, 220, "#1a4252", "#0d2230"), INK, 2), *lattice, rect(22, 22, 212, 328, 5, None, BRASS, 3),
        path(star(128, 186, 88, 66, 16), brass(p, 98, 290), INK, 2), circle(128, 186, 60, "#7c1f1f", INK, 3), circle(128, 186, 54, None, GOLD, 1.5),
        place(theatre_mask(IVORY, INK), x=128, y=182, scale=0.92),
    ])


def card(p, name):
    return back(p) if name == "back" else face(p, name)


def pictures():
    names = [*FACES, "back"]
    atlas = Picture(WIDTH * len(names), HEIGHT)
    for cell, name in enumerate(names):
        atlas.add(place(card(atlas, name), x=cell * WIDTH))
        single = Picture(WIDTH, HEIGHT)
        yield f"ui/card_{name}", single.add(card(single, name))
    yield "textures/cards", atlas
