"""Bakes the light that reaches each chart, coarsely, and smooths it within the chart."""

import bpy
import numpy as np
from mathutils import Vector

import atlas

SIDE = 768
BOUNCE = (0.3, 0.24, 0.19, 1)  # one mean colour stands in for every paint when light bounces
PASSES = (("DIRECT", 1.0, 0.9), ("INDIRECT", 0.25, 3.0))  # with its share of the samples, and its blur in texels
BURIED_WITHIN = 0.5


def _to_blender(points):
    return np.asarray(points)[..., [0, 2, 1]] * (1, -1, 1)


def _add_room(charts, rects, image):
    vertices, triangles = atlas.merge([chart.vertices for chart in charts], [chart.triangles for chart in charts])
    # Charts that only cast shadows are mapped off the image.
    uvs = np.concatenate([rects[c].uvs(c, SIDE) if c in rects else np.full_like(c.uvs, -1) for c in charts])
    mesh = bpy.data.meshes.new("Room")
    mesh.from_pydata(_to_blender(vertices).tolist(), [], triangles.tolist())
    mesh.uv_layers.new().data.foreach_set("uv", uvs[triangles].ravel())
    mesh.polygons.foreach_set("use_smooth", [True] * len(triangles))

    material = bpy.data.materials.new("Room")
    material.use_nodes = True
    nodes = material.node_tree.nodes
    diffuse = nodes.new("ShaderNodeBsdfDiffuse")
    diffuse.inputs["Color"].default_value = BOUNCE
    material.node_tree.links.new(diffuse.outputs[0], nodes["Material Output"].inputs[0])
    nodes.active = nodes.new("ShaderNodeTexImage")
    nodes.active.image = image
    mesh.materials.append(material)

    room = bpy.data.objects.new("Room", mesh)
    bpy.context.collection.objects.link(room)
    room.select_set(True)
    bpy.context.view_layer.objects.active = room


def _add_light(light):
    data = bpy.data.lights.new("Light", "POINT" if light.target is None else "SPOT")
    data.color, data.energy, data.shadow_soft_size = light.colour, light.watts, light.radius
    node = bpy.data.objects.new("Light", data)
    node.location = _to_blender(light.position)
    if light.target is not None:
        data.spot_size, data.spot_blend = np.radians(light.cone), light.softness
        node.rotation_euler = Vector(_to_blender(light.target - light.position)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.collection.objects.link(node)


def _exposed(chart, rect, solids):
    """0 for texels inside a solid, whose darkness must not spread to their neighbours."""
    normals = chart.sample(chart.normals, rect.width, rect.height).reshape(-1, 3)
    points = chart.sample(chart.points, rect.width, rect.height).reshape(-1, 3) + normals * 0.004
    mask = np.ones(len(points))
    for index, (point, normal) in enumerate(zip(points.tolist(), normals.tolist())):
        wall = solids.ray_cast(point, normal, BURIED_WITHIN)[1]
        if wall is not None and wall.dot(Vector(normal)) > 0:
            mask[index] = 0
    return mask.reshape(rect.height, rect.width)


def _kernel(count, sigma, wraps):
    distance = np.abs(np.subtract.outer(np.arange(count), np.arange(count)))
    if wraps:
        distance = np.minimum(distance, count - distance)
    # The faint wide tail fills texels that have no valid neighbour nearby.
    return np.exp(-0.5 * (distance / sigma) ** 2) + 1e-5 * np.exp(-distance / 2)


def _smooth(light, valid, sigma, wraps):
    rows, columns = _kernel(light.shape[0], sigma, False), _kernel(light.shape[1], sigma, wraps)
    weight = np.maximum(rows @ valid @ columns, 1e-30)
    return np.stack([rows @ (light[..., channel] * valid) @ columns / weight for channel in range(3)], -1)


def _bake_pass(image, name, samples):
    """Texels that no triangle covers come back negative."""
    pixels = np.full(SIDE * SIDE * 4, -1, np.float32)
    image.pixels.foreach_set(pixels)
    bpy.context.scene.cycles.samples = samples
    bpy.ops.object.bake(type="DIFFUSE", pass_filter={name}, margin=0, use_clear=False)
    image.pixels.foreach_get(pixels)
    return pixels.reshape(SIDE, SIDE, 4)[..., :3]


def bake(builder, weights, samples):
    """Returns a small image of the incoming light for each chart of `weights` that takes light."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.max_bounces, scene.cycles.sample_clamp_indirect = 2, 3

    rects = atlas.pack({chart: weight for chart, weight in weights.items() if not chart.emissive}, SIDE, 1, 4)
    image = bpy.data.images.new("Light", SIDE, SIDE, float_buffer=True)
    _add_room([chart for chart in builder.charts if not chart.emissive], rects, image)
    for light in builder.lights:
        _add_light(light)

    passes = [(_bake_pass(image, name, int(samples * share)), sigma) for name, share, sigma in PASSES]
    solids = atlas.ray_tree([chart for chart in builder.charts if chart.solid])
    maps = {}
    for chart, rect in rects.items():
        valid = (rect.of(passes[0][0])[..., 0] >= 0) * _exposed(chart, rect, solids)
        maps[chart] = sum(_smooth(rect.of(pixels), valid, sigma, chart.closed) for pixels, sigma in passes)
    return maps
