"""Draws a finished puppet under light like the tavern's, and saves pictures."""

import bpy
import numpy as np

from .maths import ramp, rotation, unit, vec
from .raster import bleed, interpolate, rasterise

_OVERSAMPLING = 3


def draw(positions, normals, uvs, atlas, centre, span, size, turn=0, tilt=6):
    """An RGBA square that shows `span` centimetres about `centre`, from triangles' corners."""
    view, side = rotation(x=-tilt, y=turn), size * _OVERSAMPLING
    positions, normals = (positions - vec(centre)) @ view, normals @ view
    screen = (positions[..., :2] / (1 - positions[..., 2:] / 200) * (1, -1) / span + 0.5) * side
    front = np.cross(screen[:, 1] - screen[:, 0], screen[:, 2] - screen[:, 0]) < 0
    owner, weights = rasterise(screen[front], side, positions[front][..., 2])
    covered = owner >= 0
    n = unit(interpolate(normals[front], owner[covered], weights[covered]))
    texel = (interpolate(uvs[front], owner[covered], weights[covered]) * len(atlas)).astype(int)

    key = np.maximum(n @ unit((-0.3, 0.6, 0.75)), 0)[:, None] * vec((0.62, 0.55, 0.44))
    rim = (ramp(n[:, 2], 0.55, 0) * ramp(n[:, 0], -0.2, 0.7))[:, None] * vec((0.05, 0.12, 0.17))
    image = np.zeros((side, side, 4), np.float32)
    image[covered, :3] = np.clip(atlas[texel[:, 1], texel[:, 0]] * (key + vec((0.52, 0.52, 0.55))) + rim, 0, 1)
    image[covered, 3] = 1
    image = image.reshape(size, _OVERSAMPLING, size, _OVERSAMPLING, 4).mean((1, 3))
    image[..., :3] = bleed(image[..., :3] / np.maximum(image[..., 3:], 1e-6), image[..., 3] > 0, 2)
    return image


def save(image, path):
    """Writes RGB as JPEG and RGBA as PNG."""
    height, width, channels = image.shape
    pixels = np.ones((height, width, 4), np.float32)
    pixels[..., :channels] = image[::-1]
    stored = bpy.data.images.new("picture", width, height, alpha=channels == 4)
    stored.pixels.foreach_set(pixels.ravel())

    scene = bpy.context.scene
    scene.view_settings.view_transform, scene.render.dither_intensity = "Standard", 0
    settings = scene.render.image_settings
    settings.file_format, settings.color_mode = ("PNG", "RGBA") if channels == 4 else ("JPEG", "RGB")
    settings.quality, settings.compression = 92, 100
    stored.save_render(str(path))
    bpy.data.images.remove(stored)
