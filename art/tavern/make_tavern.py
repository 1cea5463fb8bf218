"""Makes assets/models/tavern.glb.

    blender -b --factory-startup -P art/tavern/make_tavern.py [-- --samples N --output FILE]
"""

import argparse
import sys
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import atlas
import glb
import lighting
import room
import texturing
from geometry import Chart

# Each texture's side and margin in texels, and the mesh nodes that share it.
TEXTURES = {
    "Table": (1024, 2, ("Table",)),
    "Room": (2048, 2, ("Centre", "North", "South", "West", "Ceiling")),
    "Bar": (1024, 2, ("East",)),
    "Floor": (1024, 2, ("Floor",)),
}


def add_glows(document, glows):
    charts = [Chart(points, None, "Glow", 0) for points, _, _ in glows]
    colours = np.array([(*colour, alpha) for _, colour, alphas in glows for alpha in alphas.ravel()])
    vertices, triangles = atlas.merge([chart.vertices for chart in charts],
                                      [chart.triangles[chart.face_normals().any(1)] for chart in charts])
    document.mesh("Glow", document.glow_material(), triangles, POSITION=vertices, COLOR_0=colours)


def make(output, samples):
    builder = room.build()
    cameras = [position for name, (position, _) in builder.markers.items()
               if "Camera" in name or name.startswith("Spectator")]
    eyes = np.array(room.player_eyes() + cameras)
    tree = atlas.ray_tree(builder.charts)
    fronts = {chart: atlas.front_triangles(chart, eyes) for chart in builder.charts}
    weights = {chart: atlas.importance(chart, eyes, tree) for chart in builder.charts if len(fronts[chart])}
    light_maps = lighting.bake(builder, weights, samples)

    document = glb.Document()
    for name, (side, margin, meshes) in TEXTURES.items():
        rects = atlas.pack({chart: weight for chart, weight in weights.items() if chart.mesh in meshes}, side, margin,
                           4)
        material = document.baked_material(name, texturing.paint_atlas(rects, side, margin, light_maps, builder.lights))
        for mesh in meshes:
            charts = [chart for chart in rects if chart.mesh == mesh]
            vertices, triangles = atlas.merge([chart.vertices for chart in charts], [fronts[chart] for chart in charts])
            uvs = np.concatenate([rects[chart].uvs(chart, side) for chart in charts])
            document.mesh(mesh, material, triangles, POSITION=vertices, TEXCOORD_0=uvs)
    add_glows(document, builder.glows)
    for name, (position, basis) in sorted(builder.markers.items()):
        document.marker(name, position, basis)
    document.write(output)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--samples", type=int, default=256, help="light samples a texel; 64 is enough for a draft")
    parser.add_argument("--output", type=Path, default=HERE.parents[1] / "assets/models/tavern.glb")
    arguments = parser.parse_args(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
    make(arguments.output, arguments.samples)
