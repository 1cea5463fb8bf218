"""Tests art/compare.py on a small glTF binary made here: machine noise passes, a change a player could see fails.

    python3 art/compare_test.py
"""

import json
import struct
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

import compare  # noqa: E402

SIDE = 256


def encode(texels, kind, *options):
    """Encodes texels as a PNG or JPEG file."""
    height, width, _ = texels.shape
    return subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgb:-", *options, f"{kind}:-"],
                          input=texels.tobytes(), capture_output=True, check=True).stdout


def picture():
    """A smooth painted picture, like a baked texture."""
    y, x = np.mgrid[0:SIDE, 0:SIDE] / SIDE
    channels = [0.5 + 0.3 * np.sin(6 * x + 2 * y), 0.4 + 0.3 * np.cos(5 * y - x), 0.3 + 0.2 * x * y]
    return np.round(np.stack(channels, -1) * 255).astype(np.uint8)


def glb(encoded, positions, indices, name="Table"):
    """A mesh of one textured primitive in a node, written as a glTF binary, with the picture first so that its
    size moves the other views."""
    views, data = [], bytearray()
    for chunk in (encoded, positions.astype("<f4").tobytes(), indices.astype("<u2").tobytes()):
        views.append({"buffer": 0, "byteOffset": len(data), "byteLength": len(chunk)})
        data += chunk + bytes(-len(chunk) % 4)
    document = {
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}], "images": [{"bufferView": 0, "mimeType": "image/png"}],
        "accessors": [
            {"bufferView": 1, "componentType": 5126, "count": len(positions), "type": "VEC3",
             "min": positions.min(0).tolist(), "max": positions.max(0).tolist()},
            {"bufferView": 2, "componentType": 5123, "count": len(indices), "type": "SCALAR"},
        ],
        "bufferViews": views, "buffers": [{"byteLength": len(data)}],
    }
    text = json.dumps(document).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(data), b"BIN\0") + data
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


POSITIONS = np.array([[-0.72, 0.78, -0.72], [0.72, 0.78, -0.72], [0.72, 0.78, 0.72], [-0.72, 0.78, 0.72]])
INDICES = np.array([0, 1, 2, 0, 2, 3])


def changed(texels=None, positions=None, indices=None, kind="png", options=(), name="Table"):
    return glb(encode(picture() if texels is None else texels, kind, *options),
               POSITIONS if positions is None else positions, INDICES if indices is None else indices, name)


def scattered(*groups, seed=1):
    """The picture with texels here and there moved, as a processor's noise moves them: for each (count, levels),
    `count` texels by up to `levels`."""
    texels = picture().astype(np.int16)
    random = np.random.default_rng(seed)
    for count, levels in groups:
        rows, columns = random.integers(0, SIDE, count), random.integers(0, SIDE, count)
        texels[rows, columns] += random.choice([-levels, levels], (count, 3))
    return np.clip(texels, 0, 255).astype(np.uint8)


def patched(levels, side, channel=0):
    """The picture with a square of `side` texels moved by `levels` in one channel, as a changed colour moves it."""
    texels = picture().astype(np.int16)
    texels[100 : 100 + side, 60 : 60 + side, channel] += levels
    return np.clip(texels, 0, 255).astype(np.uint8)


def moved(vertex, by):
    positions = POSITIONS.copy()
    positions[vertex, 0] += by
    return positions


class CompareTest(unittest.TestCase):
    def test_noise_passes_and_a_visible_change_fails(self):
        committed = changed()
        cases = [
            ("the same file", committed, None),
            ("the same texels, encoded otherwise", changed(options=("-quality", "95")), None),
            ("noise: 400 texels 2 levels off, 100 by 12, 10 by 60",
             changed(scattered((400, 2), (100, 12), (10, 60))), None),
            ("positions rounded otherwise", changed(positions=moved(2, 3e-7)), None),
            ("a colour 3 levels redder on a square of 40 texels", changed(patched(3, 40)), "than 1 level off"),
            ("a colour 12 levels bluer on a square of 16", changed(patched(-12, 16, 2)), "than 8 levels off"),
            ("a stroke 40 levels greener on a square of 5", changed(patched(40, 5, 1)), "than 32 levels off"),
            ("a vertex 1 mm further", changed(positions=moved(1, 0.001)), "$.accessors[0].max"),
            ("a vertex 1 mm further within the bounds", changed(positions=moved(3, 0.001)), "accessor 0"),
            ("a triangle's corner", changed(indices=np.array([0, 1, 2, 0, 2, 1])), "accessor 1"),
            ("a renamed node", changed(name="Tables"), "$.nodes[0].name"),
            ("a smaller picture", changed(picture()[:32]), "texels became"),
        ]
        for case, remade, fault in cases:
            with self.subTest(case):
                if fault is None:
                    compare.compare_glb(committed, remade)
                else:
                    with self.assertRaisesRegex(compare.Mismatch, fault.replace("$", r"\$").replace("[", r"\[")):
                        compare.compare_glb(committed, remade)

    def test_jpeg_keeps_noise_within_the_limits(self):
        # The tavern's pictures are JPEG, which spreads a texel's change over its block.
        options = ("-quality", "93")
        committed = changed(kind="jpeg", options=options)
        compare.compare_glb(committed, changed(scattered((200, 2), (10, 12)), kind="jpeg", options=options))
        with self.assertRaises(compare.Mismatch):
            compare.compare_glb(committed, changed(patched(3, 40), kind="jpeg", options=options))

    def test_pictures_and_other_files(self):
        committed = encode(picture(), "png")
        compare.compare_files(committed, encode(scattered((400, 2)), "png"))
        for remade in encode(patched(12, 16), "png"), encode(picture(), "jpeg"):
            with self.assertRaises(compare.Mismatch):
                compare.compare_files(committed, remade)
        compare.compare_files(b"OggS sound", b"OggS sound")
        with self.assertRaises(compare.Mismatch):
            compare.compare_files(b"OggS sound", b"OggS Sound")


if __name__ == "__main__":
    unittest.main()
