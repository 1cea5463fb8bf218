"""Writes unlit meshes and marker nodes as a glTF binary. The tavern is modelled in glTF's own axes."""

import json
import struct

import numpy as np
from mathutils import Matrix

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
LINEAR, TRILINEAR, CLAMP = 9729, 9987, 33071
UNLIT = "KHR_materials_unlit"


class Document:
    def __init__(self):
        self._data = bytearray()
        self._json = {"asset": {"version": "2.0"}, "extensionsUsed": [UNLIT], "scene": 0,
                      "samplers": [{"magFilter": LINEAR, "minFilter": TRILINEAR, "wrapS": CLAMP, "wrapT": CLAMP}]}

    def _add(self, kind, **entry):
        self._json.setdefault(kind, []).append(entry)
        return len(self._json[kind]) - 1

    def _view(self, data, **fields):
        view = self._add("bufferViews", buffer=0, byteOffset=len(self._data), byteLength=len(data), **fields)
        self._data += data + bytes(-len(data) % 4)
        return view

    def _attribute(self, values):
        values = values.astype("<f4")
        return self._add("accessors", bufferView=self._view(values.tobytes(), target=VERTEX_BUFFER),
                         componentType=FLOAT,
                         count=len(values), type=f"VEC{values.shape[1]}", min=values.min(0).tolist(),
                         max=values.max(0).tolist())

    def baked_material(self, name, jpeg):
        image = self._add("images", name=name, mimeType="image/jpeg", bufferView=self._view(jpeg))
        texture = self._add("textures", source=image, sampler=0)
        return self._add("materials", name=name, extensions={UNLIT: {}},
                         pbrMetallicRoughness={"baseColorTexture": {"index": texture}, "metallicFactor": 0})

    def glow_material(self):
        return self._add("materials", name="Glow", extensions={UNLIT: {}}, alphaMode="BLEND", doubleSided=True,
                         pbrMetallicRoughness={"metallicFactor": 0})

    def mesh(self, name, material, triangles, **attributes):
        """Vertices that no triangle uses are left out."""
        used, indices = np.unique(triangles.ravel(), return_inverse=True)
        view = self._view(indices.astype("<u2").tobytes(), target=INDEX_BUFFER)
        primitive = {"material": material, "attributes": {key: self._attribute(values[used])
                                                          for key, values in attributes.items()},
                     "indices": self._add("accessors", bufferView=view, componentType=UNSIGNED_SHORT,
                                          count=len(indices), type="SCALAR")}
        self._add("nodes", name=name, mesh=self._add("meshes", name=name, primitives=[primitive]))
        print(f"{name}: {len(triangles)} triangles")

    def marker(self, name, position, basis):
        w, x, y, z = Matrix(basis.tolist()).to_quaternion()
        self._add("nodes", name=name, translation=position.round(5).tolist(), rotation=[x, y, z, w])

    def write(self, path):
        whole = {**self._json, "scenes": [{"nodes": list(range(len(self._json["nodes"])))}],
                 "buffers": [{"byteLength": len(self._data)}]}
        text = json.dumps(whole, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data),
                                                                              b"BIN") + self._data
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
