"""The colours that all flat art shares. src/scenes/kit/theme.h holds the same ones for text."""

INK = "#24130c"
WOOD = "#3d2417"
PINE = "#efc08a"
PARCHMENT = "#f3e3bd"
IVORY = "#fff6df"
BRASS = "#d9a441"
GOLD = "#ffd873"
BRONZE = "#8a5a1e"
TEAL = "#17807e"
RED = "#b5302a"
WHITE = "#ffffff"
BLACK = "#000000"


def brass(picture, top, bottom):
    """Polished brass, lit from above."""
    return picture.vertical(top, bottom, "#ffeaa6", "#e2b04d", "#b07a28", "#d6a244", "#7d4f1a")
