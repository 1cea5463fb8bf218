"""A small SVG writer, limited to what the game's rasteriser reads: paths, shapes, transforms and gradients."""

import math


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, content=None, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
    return f"<{tag}{text}/>" if content is None else f"<{tag}{text}>{content}</{tag}>"


def shape(tag, fill, stroke=None, weight=3, **attributes):
    if stroke:
        attributes.update(stroke=stroke, stroke_width=weight, stroke_linejoin="round", stroke_linecap="round")
    return element(tag, fill=fill or "none", **attributes)


def path(d, fill, stroke=None, weight=3, **extra):
    return shape("path", fill, stroke, weight, d=d, **extra)


def line(d, stroke, weight=3, **extra):
    return path(d, None, stroke, weight, **extra)


def circle(x, y, r, fill, stroke=None, weight=3, **extra):
    return shape("circle", fill, stroke, weight, cx=x, cy=y, r=r, **extra)


def ellipse(x, y, rx, ry, fill, stroke=None, weight=3, **extra):
    return shape("ellipse", fill, stroke, weight, cx=x, cy=y, rx=rx, ry=ry, **extra)


def rect(x, y, w, h, radius, fill, stroke=None, weight=3, **extra):
    return shape("rect", fill, stroke, weight, x=x, y=y, width=w, height=h, rx=radius, **extra)


def outline(points):
    return "M" + " ".join(f"{number(float(x))},{number(float(y))}" for x, y in points) + "Z"


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5):
    return outline(polar(inner if i % 2 else outer, i * 180 / tips, x, y) for i in range(tips * 2))


def disc(x, y, r):
    """A circle as path data, for cutting holes."""
    return f"M{x - r:.2f},{y:.2f}a{r},{r} 0 1 0 {2 * r},0a{r},{r} 0 1 0 {-2 * r},0Z"


def place(*parts, x=0, y=0, scale=1, turn=0, flip=False):
    steps = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({-scale if flip else scale:g} {scale:g})"
    return element("g", "".join(parts), transform=steps)


def mirrored(*parts):
    """The parts, and their reflection in x = 0."""
    return "".join(parts) + place(*parts, flip=True)


def mix(colour, other, amount):
    channels = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighter(colour, amount):
    return mix(colour, "#fff3d6", amount)


def darker(colour, amount):
    return mix(colour, "#12080a", amount)


class Picture:
    """One SVG file. A gradient's stops are colours or (colour, opacity) pairs, evenly spaced."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.gradients, self.parts = [], []

    def add(self, *parts):
        self.parts += parts
        return self

    def linear(self, x1, y1, x2, y2, *stops):
        return self._gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def vertical(self, top, bottom, *stops):
        return self.linear(0, top, 0, bottom, *stops)

    def radial(self, x, y, r, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, r=r)

    def _gradient(self, tag, stops, **geometry):
        name = f"g{len(self.gradients)}"
        pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
        content = "".join(
            element("stop", offset=i / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
            for i, (colour, opacity) in enumerate(pairs)
        )
        self.gradients.append(element(tag, content, id=name, gradientUnits="userSpaceOnUse", **geometry))
        return f"url(#{name})"

    def text(self):
        definitions = [element("defs", "".join(self.gradients))] if self.gradients else []
        body = "\n" + "\n".join(definitions + self.parts) + "\n"
        return element("svg", body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height) + "\n"
