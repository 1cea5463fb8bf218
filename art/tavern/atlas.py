"""Decides which triangles are worth keeping and how many texels each chart gets."""

from dataclasses import dataclass

import numpy as np
from mathutils.bvhtree import BVHTree

CAMERA_SLACK = 0.4  # how far a camera may stray from its marker without seeing a hole
HIDDEN_SHARE = 0.2  # the texel density of a chart that no camera sees directly


@dataclass
class Rect:
    """A chart's place in an image. Tall charts lie on their side, which packs tighter."""
    x: int
    y: int
    width: int
    height: int

    def of(self, image, margin=0):
        """The chart's texels, as a view into the image."""
        short, long = sorted((self.width, self.height))
        texels = image[self.y - margin:self.y + short + margin, self.x - margin:self.x + long + margin]
        return texels.swapaxes(0, 1) if self.height > self.width else texels

    def uvs(self, chart, size):
        texels = chart.uvs * (self.width, self.height)
        return ((texels[:, ::-1] if self.height > self.width else texels) + (self.x, self.y)) / size


def merge(vertices, triangles):
    """Joins per-chart vertex and triangle arrays into one mesh."""
    starts = np.cumsum([0] + [len(part) for part in vertices])
    return np.concatenate(vertices), np.concatenate([part + start for part, start in zip(triangles, starts)])


def ray_tree(charts):
    vertices, triangles = merge([chart.vertices for chart in charts], [chart.triangles for chart in charts])
    return BVHTree.FromPolygons(vertices.tolist(), triangles.tolist())


def front_triangles(chart, eyes):
    """The triangles that face some camera."""
    normals = chart.face_normals()
    areas = np.linalg.norm(normals, axis=1)
    heights = normals @ eyes.T - (normals * chart.vertices[chart.triangles[:, 0]]).sum(1, keepdims=True)
    return chart.triangles[(heights.max(1) > -CAMERA_SLACK * areas) & (areas > 1e-7)]


def importance(chart, eyes, tree):
    """A chart's relative texel density: higher the closer a camera that sees it."""
    points = chart.sample(chart.points, 4, 4).reshape(-1, 3)
    normals = chart.sample(chart.normals, 4, 4).reshape(-1, 3)
    nearest = np.inf
    for point, normal in zip(points + normals * 0.01, normals):
        for offset in eyes - point:
            distance = np.linalg.norm(offset)
            if distance < nearest and offset @ normal > 0 and tree.ray_cast(point, offset, distance)[0] is None:
                nearest = distance
    return chart.detail * (HIDDEN_SHARE if nearest == np.inf else np.clip(2.5 / nearest, 0.6, 1.5) ** 0.5)


def _fit(sizes, side, margin):
    """Puts each chart, tallest first, in the lowest free space that holds it. None if some chart finds no room."""
    rects, spaces = {}, [(side, side, 0, 0)]
    for chart, size in sorted(sizes.items(), key=lambda item: -min(item[1])):
        short, long = sorted(length + 2 * margin for length in size)
        space = min((space for space in spaces if space[0] >= short and space[1] >= long), default=None)
        if space is None:
            return None
        height, width, x, y = space
        rects[chart] = Rect(x + margin, y + margin, *size)
        spaces.remove(space)
        spaces += [(short, width - long, x + long, y), (height - short, width, x, y + short)]
    return rects


def pack(weights, side, margin, least):
    """Gives each chart a Rect in a square image, at the highest density that fits and at `least` texels a side."""
    low, high, best = 1.0, 2000.0, None
    for _ in range(14):
        density = (low + high) / 2
        sizes = {chart: np.clip(chart.size * weight * density, least, side - 2 * margin).astype(int).tolist()
                 for chart, weight in weights.items()}
        rects = _fit(sizes, side, margin)
        low, high, best = (density, high, rects) if rects else (low, density, best)
    print(f"{len(weights)} charts in {side} x {side}: {low:.0f} texels a metre")
    return best
