"""Combines each chart's sharp paint with its smooth light into the colours that the game shows."""

import tempfile
from pathlib import Path

import bpy
import numpy as np

from brush import shade
from geometry import unit

AMBIENT = np.array([0.022, 0.075, 0.11])  # keeps the shadows teal
HAZE = np.array([0.0006, 0.002, 0.003])
EXPOSURE = 1.25
VIEWPOINT = np.array([0, 1.45, 0])  # highlights are painted as seen from the table
JPEG_QUALITY = 93


class Texels:
    """What a paint knows about each texel: u, v and edge in metres, fu and fv as fractions of the chart."""

    def __init__(self, chart, width, height):
        self.seed, self.size = chart.seed, chart.size
        self.steps = chart.size / (width, height)
        self.pixel = float(self.steps.max())
        self.fu, self.fv = np.meshgrid(*((np.arange(count, dtype=np.float32) + 0.5) / count
                                         for count in (width, height)))
        self.u, self.v = self.fu * chart.size[0], self.fv * chart.size[1]
        self.edge = np.minimum(np.minimum(self.u, chart.size[0] - self.u), np.minimum(self.v, chart.size[1] - self.v))
        self.position = chart.sample(chart.points, width, height)
        self.normal = unit(chart.sample(chart.normals, width, height))
        self.view = unit(VIEWPOINT - self.position)
        self.facing = (self.normal * self.view).sum(-1)


def _enlarge(image, width, height):
    for axis, count in ((1, width), (0, height)):
        last = image.shape[axis] - 1
        at = np.clip((np.arange(count) + 0.5) / count * (last + 1) - 0.5, 0, last)
        low = np.minimum(at.astype(int), last - 1)
        blend = np.expand_dims(at - low, (1 - axis, 2))
        image = image.take(low, axis) * (1 - blend) + image.take(low + 1, axis) * blend
    return image


def _key_direction(chart, lights, width, height):
    """Where most of the light comes from, ignoring shadows."""
    points = chart.sample(chart.points, 24, 24)
    total = 0
    for light in lights:
        if light.target is None:
            offset = light.position - points
            total = total + offset * light.watts / (np.linalg.norm(offset, axis=-1, keepdims=True) + 0.05) ** 3
    return unit(_enlarge(unit(total), width, height))


def _radiance(chart, width, height, light_map, lights):
    t = Texels(chart, width, height)
    surface = chart.paint(t)
    if light_map is None:
        return np.broadcast_to(surface.albedo * AMBIENT + surface.glow, (height, width, 3))
    light = _enlarge(light_map, width, height)
    key = _key_direction(chart, lights, width, height)
    if surface.height is not None:
        slope_v, slope_u = np.gradient(surface.height, *t.steps[::-1])
        slope = shade(chart.sample(chart.tangents, width, height),
                      slope_u) + shade(chart.sample(chart.bitangents, width, height), slope_v)
        light = shade(light, np.clip(1 - 1.6 * (slope * key).sum(-1), 0.4, 1.8))
    radiance = surface.albedo * (light + AMBIENT) + surface.glow
    if np.any(surface.gloss):
        glint = np.maximum((t.normal * unit(key + t.view)).sum(-1), 0) ** 36
        radiance = radiance + shade(light * (0.3 + surface.albedo), glint * surface.gloss)
    return radiance


def _tone_map(radiance):
    exposed = np.maximum(radiance, 0) * EXPOSURE + HAZE
    linear = 1 - np.exp(-exposed)
    return np.where(linear < 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def paint_atlas(rects, side, margin, light_maps, lights):
    """Returns a JPEG whose top row is v = 0. Margins repeat each chart's edge, for filtering."""
    pixels = np.full((side, side, 4), (0.12, 0.1, 0.09, 1), np.float32)
    for chart, rect in rects.items():
        colour = _tone_map(_radiance(chart, rect.width, rect.height, light_maps.get(chart), lights))
        rect.of(pixels, margin)[..., :3] = np.pad(colour, ((margin, margin), (margin, margin), (0, 0)), "edge")
    image = bpy.data.images.new("Atlas", side, side)
    image.pixels.foreach_set(pixels[::-1].ravel())
    scene = bpy.context.scene
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    scene.render.image_settings.file_format, scene.render.image_settings.quality = "JPEG", JPEG_QUALITY
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "atlas.jpg"
        image.save_render(str(path), scene=scene)
        return path.read_bytes()
