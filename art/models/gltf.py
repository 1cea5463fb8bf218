"""A small writer of binary glTF 2.0, which leaves every node's axes exactly as they are given.

    document = Document()
    nodes = rig.add_nodes(document)
    paint = document.add_material("Paint", texture=document.add_texture(png_bytes))
    mesh = document.add_mesh("BodyMesh", [Primitive(positions, triangles, paint, normals, uvs)])
    document.add_node("BodyMesh", mesh=mesh, skin=rig.add_skin(document, nodes))
    document.write(path)
"""

import json
import struct
from dataclasses import dataclass
from pathlib import Path
from typing import Optional

import numpy as np

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER = 34962
_INDEX_BUFFER = 34963
_UNLIT = "KHR_materials_unlit"


@dataclass
class Primitive:
    """Counter-clockwise triangles of one material, with a row per vertex in each attribute."""

    positions: np.ndarray
    triangles: np.ndarray
    material: Optional[int] = None
    normals: Optional[np.ndarray] = None
    uvs: Optional[np.ndarray] = None  # v runs down the picture
    colours: Optional[np.ndarray] = None  # linear RGB or RGBA
    joints: Optional[np.ndarray] = None  # four indices into the skin
    weights: Optional[np.ndarray] = None  # four, summing to one


@dataclass
class Channel:
    """Linear keys of one node's "translation", "rotation" (x, y, z, w) or "scale"."""

    node: int
    path: str
    times: np.ndarray
    values: np.ndarray


def quaternion(rotation):
    """The unit quaternion (x, y, z, w), w >= 0, of a 3x3 rotation matrix."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = rotation
    products = np.array(
        [
            (1 + xx - yy - zz, xy + yx, xz + zx, zy - yz),
            (xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx),
            (xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy),
            (zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz),
        ]
    )
    best = products[np.argmax(np.diag(products))]
    return best / np.copysign(np.linalg.norm(best), best[3])


def _transform_fields(matrix):
    matrix = np.asarray(matrix, float)
    scale = np.linalg.norm(matrix[:3, :3], axis=0)
    fields = (
        ("translation", matrix[:3, 3], (0, 0, 0)),
        ("rotation", quaternion(matrix[:3, :3] / scale), (0, 0, 0, 1)),
        ("scale", scale, (1, 1, 1)),
    )
    return {key: np.round(value, 7).tolist() for key, value, default in fields if not np.allclose(value, default)}


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


class Document:
    """One .glb file in the making. Each `add_` method returns the index of what it added."""

    def __init__(self):
        self._json = {"asset": {"version": "2.0", "generator": "Quibbet"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._known_accessors = {}

    def add_node(self, name, parent=None, matrix=np.eye(4), mesh=None, skin=None):
        """Adds a node with the 4x4 local transform `matrix`, under `parent` or at the scene's root."""
        links = {key: value for key, value in (("mesh", mesh), ("skin", skin)) if value is not None}
        index = self._append("nodes", {"name": name, **_transform_fields(matrix), **links})
        if parent is None:
            self._json["scenes"][0]["nodes"].append(index)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def add_skin(self, joint_nodes, inverse_bind_matrices):
        columns = np.array([np.transpose(matrix).ravel() for matrix in inverse_bind_matrices])
        return self._append("skins", {"joints": list(joint_nodes), "inverseBindMatrices": self._accessor(columns)})

    def add_texture(self, encoded):
        """Embeds the bytes of a PNG or JPEG file."""
        mime_type = "image/png" if encoded.startswith(b"\x89PNG") else "image/jpeg"
        image = self._append("images", {"bufferView": self._view(encoded), "mimeType": mime_type})
        return self._append("textures", {"source": image})

    def add_material(
        self,
        name,
        colour=(1, 1, 1, 1),
        texture=None,
        roughness=0.8,
        unlit=False,
        alpha_mode="OPAQUE",
        double_sided=False,
    ):
        surface = {"baseColorFactor": list(colour), "metallicFactor": 0, "roughnessFactor": roughness}
        if texture is not None:
            surface["baseColorTexture"] = {"index": texture}
        material = {"name": name, "pbrMetallicRoughness": surface, "alphaMode": alpha_mode, "doubleSided": double_sided}
        if unlit:
            material["extensions"] = {_UNLIT: {}}
            self._json["extensionsUsed"] = [_UNLIT]
        return self._append("materials", material)

    def add_mesh(self, name, primitives):
        return self._append("meshes", {"name": name, "primitives": [self._primitive(each) for each in primitives]})

    def add_animation(self, name, channels):
        animation = {"name": name, "samplers": [], "channels": []}
        for index, channel in enumerate(channels):
            times, values = self._accessor(channel.times, bounds=True), self._accessor(channel.values)
            animation["samplers"].append({"input": times, "output": values})
            animation["channels"].append({"sampler": index, "target": {"node": channel.node, "path": channel.path}})
        return self._append("animations", animation)

    def write(self, path):
        buffers = {"buffers": [{"byteLength": len(self._binary)}]} if self._binary else {}
        body = _chunk(b"JSON", json.dumps({**self._json, **buffers}, separators=(",", ":")).encode(), b" ")
        if self._binary:
            body += _chunk(b"BIN\0", bytes(self._binary), b"\0")
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body)

    def _primitive(self, primitive):
        attributes = {"POSITION": self._accessor(primitive.positions, target=_VERTEX_BUFFER, bounds=True)}
        for name, values, dtype in (
            ("NORMAL", primitive.normals, "float32"),
            ("TEXCOORD_0", primitive.uvs, "float32"),
            ("COLOR_0", primitive.colours, "float32"),
            ("JOINTS_0", primitive.joints, "uint8"),
            ("WEIGHTS_0", primitive.weights, "float32"),
        ):
            if values is not None:
                attributes[name] = self._accessor(values, dtype, _VERTEX_BUFFER)
        index_type = "uint16" if len(primitive.positions) < 0xFFFF else "uint32"
        indices = self._accessor(np.ravel(primitive.triangles), index_type, _INDEX_BUFFER)
        material = {} if primitive.material is None else {"material": primitive.material}
        return {"attributes": attributes, "indices": indices, **material}

    def _accessor(self, values, dtype="float32", target=None, bounds=False):
        """Stores an array, once however often it is asked for: clips share many of their keys."""
        rows = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        key = (rows.tobytes(), rows.shape, dtype, target, bounds)
        if key not in self._known_accessors:
            accessor = {
                "bufferView": self._view(rows.tobytes(), target),
                "componentType": _COMPONENT_TYPES[dtype],
                "count": len(rows),
                "type": _ELEMENT_TYPES[rows.shape[1]],
            }
            if bounds:
                accessor.update(min=rows.min(axis=0).tolist(), max=rows.max(axis=0).tolist())
            self._known_accessors[key] = self._append("accessors", accessor)
        return self._known_accessors[key]

    def _view(self, data, target=None):
        self._binary += b"\0" * (-len(self._binary) % 4)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        self._binary += data
        return self._append("bufferViews", view)

    def _append(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1
