"""One-colour icons on a 64-unit square. They are white, so that the game can tint them."""

from lettering import letters
from palette import WHITE
from svg import *


def solid(d):
    return path(d, WHITE, fill_rule="evenodd")


def stroke(d, weight=6):
    return line(d, WHITE, weight)


def arrow(turn):
    return place(path("M-10,-19L16,0L-10,19Z", WHITE, WHITE, 6), x=32, y=32, turn=turn)


def gear():
    teeth = [polar(r, a + d, 32, 32) for a in range(0, 360, 45) for r, d in ((20, -15), (28, -9), (28, 9), (20, 15))]
    return solid(outline(teeth) + disc(32, 32, 9))


MIC = rect(23, 5, 18, 33, 9, WHITE) + stroke("M15,29Q15,46 32,46Q49,46 49,29M32,46V57M22,58H42", 4.5)
SPEAKER = path("M7,25H17L31,12V52L17,39H7Z", WHITE, WHITE, 3)
DIE = "M-12,-20H12Q20,-20 20,-12V12Q20,20 12,20H-12Q-20,20 -20,12V-12Q-20,-20 -12,-20Z"
CARD = "M-12,-23H12Q16,-23 16,-19V19Q16,23 12,23H-12Q-16,23 -16,19V-19Q-16,-23 -12,-23Z"
PIP = "M0,-12L9,0L0,12L-9,0Z"

ICONS = {
    "right": arrow(0),
    "down": arrow(90),
    "left": arrow(180),
    "up": arrow(270),
    "check": stroke("M11,34L26,49L54,16", 10),
    "close": stroke("M15,15L49,49M49,15L15,49", 10),
    "pause": rect(15, 11, 12, 42, 3, WHITE) + rect(37, 11, 12, 42, 3, WHITE),
    "chat": solid("M16,9H48Q59,9 59,20V34Q59,45 48,45H30L15,58V45Q5,44 5,34V20Q5,9 16,9Z" + "".join(disc(x, 27, 4) for x in (19, 32, 45))),
    "eye": solid("M2,32Q16,12 32,12Q48,12 62,32Q48,52 32,52Q16,52 2,32Z" + disc(32, 32, 14)) + circle(32, 32, 8, WHITE),
    "revolver": solid("M62,17V25H40V32H35Q35,43 25,42Q21,42 20,39L17,55Q8,58 2,53Q4,36 13,26L14,21L8,15L12,12L19,17L21,15H40V17H55L58,13H60V17Z"
                      "M24,32Q22,39 27,39Q32,39 32,32H29L28,36L26,32ZM24,20V22H36V20ZM24,25V27H36V25Z"),
    "skull": solid("M32,5C50,5 57,17 56,30Q56,40 47,44V55Q47,58 44,58H40V50H36V58H28V50H24V58H20Q17,58 17,55V44Q8,40 8,30C7,17 14,5 32,5Z"
                   + disc(21.5, 30, 7) + disc(42.5, 30, 7) + "M32,36L36,44H28Z"),
    "poison": rect(25, 2, 14, 7, 2, WHITE) + solid("M23,11H41V15H39V22Q52,28 52,42Q52,61 32,61Q12,61 12,42Q12,28 25,22V15H23Z"
                                                   "M32,30Q43,30 43,40Q43,45 38,47V53H26V47Q21,45 21,40Q21,30 32,30Z") + circle(27.5, 40, 3, WHITE) + circle(36.5, 40, 3, WHITE),
    "cards": place(stroke("M0,-21H-11Q-14,-21 -14,-18V18Q-14,21 -11,21H-6", 4), x=22, y=33, turn=-16) + place(solid(CARD + PIP), x=39, y=32, turn=12),
    "dice": place(solid(DIE + "".join(disc(x, y, 4) for x, y in ((-10, -10), (10, -10), (0, 0), (-10, 10), (10, 10)))), x=32, y=32, turn=14, scale=1.16),
    "throw": place(solid(CARD + PIP), x=40, y=27, turn=28, scale=0.88) + stroke("M14,32L6,44M18,47L11,57M31,53L27,59", 4),
    "liar": rect(2, 24, 8, 28, 2, WHITE) + solid("M13,27Q20,24 24,15Q27,9 31,12Q34,15 31,22H58Q62,22 62,26Q62,30 58,30H39V32Q45,32 45,35.5Q45,39 38,39V40.5Q43,41 43,44"
                                                 "Q43,47 36,47V48.5Q40,49 40,51.5Q40,55 35,55H24Q18,54 13,50Z"),
    "mic_on": MIC,
    "mic_off": MIC + line("M9,7L55,57", "#e0463c", 7),
    "speaker_on": SPEAKER + stroke("M40,23Q46,32 40,41M48,14Q62,32 48,50", 5),
    "speaker_off": SPEAKER + stroke("M42,24L58,40M58,24L42,40", 5),
    "lock": stroke("M20,28V20Q20,7 32,7Q44,7 44,20V28") + solid("M15,27H49Q53,27 53,31V55Q53,59 49,59H15Q11,59 11,55V31Q11,27 15,27ZM29,43A6,6 0 1 1 35,43L36,52H28Z"),
    "gear": gear(),
    "help": path(letters("?", 32, 56, 70), WHITE, WHITE, 1.5),
    "pencil": place(solid("M-7,-18H7V16H-7ZM-7,19H7L0,32ZM-7,-21V-27Q-7,-31 -3,-31H3Q7,-31 7,-27V-21Z"), x=32, y=32, turn=45),
    "ad": solid("M11,12H53Q60,12 60,19V45Q60,52 53,52H11Q4,52 4,45V19Q4,12 11,12ZM25,21V43L44,32Z"),
    "mask": place(solid("M-38,-36Q0,-24 38,-36C46,8 28,44 0,48C-28,44 -46,8 -38,-36ZM6,-4Q16,-22 30,-10Q20,2 6,-4ZM-6,-4Q-16,-22 -30,-10Q-20,2 -6,-4Z"
                        "M-22,14Q0,24 22,14Q16,35 0,35Q-16,35 -22,14Z"), x=32, y=29, scale=0.64),
    "refresh": stroke("M52,37A21,21 0 1 1 45,16", 7) + path("M55,8V27H36Z", WHITE, WHITE, 2),
    "door": stroke("M32,9H12V55H32M26,32H54M44,21L55,32L44,43"),
    "people": circle(24, 20, 11, WHITE) + solid("M4,55Q4,34 24,34Q44,34 44,55Z") + circle(46, 22, 8, WHITE) + solid("M41,34Q61,31 61,52H49Q48,41 41,34Z"),
    "heart": path("M32,57C10,41 5,31 5,22C5,7 26,3 32,18C38,3 59,7 59,22C59,31 54,41 32,57Z", WHITE),
    "note": solid("M21,13L55,5V45H50V19L26,25V52H21Z") + ellipse(16.5, 52, 9.5, 7.5, WHITE) + ellipse(45.5, 45, 9.5, 7.5, WHITE),
    "star": path(star(32, 34, 27, 12), WHITE, WHITE, 3),
    "copy": stroke("M12,42V8H40", 5) + rect(21, 17, 33, 41, 5, WHITE),
}


def pictures():
    for name, drawing in ICONS.items():
        yield f"ui/icon_{name}", Picture(64, 64).add(drawing)
