"""Words as outlines, since the game's rasteriser draws no text."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"


@cache
def _font():
    return TTFont(FONT)


def _glyph(letter):
    return _font().getGlyphSet()[_font().getBestCmap()[ord(letter)]]


def width(text, size):
    return sum(_glyph(letter).width for letter in text) * size / _font()["head"].unitsPerEm


def letters(text, x, baseline, size):
    """Path data of the text, centred on x."""
    scale = size / _font()["head"].unitsPerEm
    pen = SVGPathPen(_font().getGlyphSet(), ntos=lambda value: f"{value:.1f}")
    x -= width(text, size) / 2
    for letter in text:
        _glyph(letter).draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += width(letter, size)
    return pen.getCommands()
