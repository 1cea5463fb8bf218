"""Puts a character's pieces together on the rig, paints them and writes the model."""

import tempfile
from pathlib import Path

import numpy as np

import body
from face import HEADWEAR
import gltf
import rig
from kit import atlas, baking, picture
from kit.canvas import CLOTH, HAIR, METAL
from kit.maths import vec

TRIANGLE_BUDGET = 5000
HEAD_COVERED = 0.01  # the share of the head mesh's texels that may be hair, cloth or metal: a gilt tooth or dot
PORTRAIT_SIZE = 192
_HEAD_SCALE = np.diag([1.12, 1.04, 1.04])  # swells a face 11.2 in half-width to the rig's envelope
_STUMPS = ("NeckStumpMesh", "WristStumpMesh")
# What the head wears hangs under the head's mesh, so that whatever hides or shows the head takes it too.
_WITHIN = {HEADWEAR: "HeadMesh"}


def _assign(pieces, node, joint=None):
    for piece in pieces:
        piece.node, piece.joint = piece.node or node, piece.joint or joint
    return pieces


def _skin_weights(piece, positions):
    shares = piece.joint(positions) if callable(piece.joint) else {piece.joint: 1}
    joints, weights = np.zeros((2, len(positions), 4))
    for slot, (name, share) in enumerate(shares.items()):
        joints[:, slot], weights[:, slot] = rig.JOINT_INDEX[name], share
    weights = np.maximum(weights, 0)
    return np.where(weights > 0, joints, 0), weights


def _primitive(pieces, material):
    rows = []
    for piece in pieces:
        positions, normals, uvs = (values.reshape(-1, values.shape[-1]) for values in piece.corners())
        rows.append(np.column_stack([positions / 100, normals, uvs, *_skin_weights(piece, positions)]))
    vertices, indices = np.unique(np.round(np.concatenate(rows), 6), axis=0, return_inverse=True)
    positions, normals, uvs, joints, weights = np.split(vertices, (3, 6, 8, 12), axis=1)
    return gltf.Primitive(positions, indices.reshape(-1, 3), material, normals, uvs, joints=joints, weights=weights)


class Puppet:
    """Built from a module of the cast, which gives an `OUTFIT`, a `head()` and the torso's `trimmings()`."""

    def __init__(self, character):
        outfit = character.OUTFIT
        head = [piece.placed(vec(rig.HEAD_CENTRE) * 100, matrix=_HEAD_SCALE) for piece in character.head()]
        bust = _assign(head + [body.neck(outfit)], "HeadMesh", "Head") + _assign(
            [body.trunk(outfit), *character.trimmings()], "TorsoMesh", body.spine_weights
        )
        arm, hand, leg = body.left_arm(outfit), body.left_hand(outfit), body.left_leg(outfit)
        for piece in arm + hand:
            piece.upright = False
        lap = [body.skirt(outfit)] if outfit.skirt else []

        # Parts that move far from one another must not carry each other's shadows.
        groups = [
            bust,
            _assign(arm, "BodyMesh"),
            _assign(leg + lap, "BodyMesh"),
            hand,
            _assign([body.neck_stump()], _STUMPS[0]),
            _assign([body.wrist_stump()], _STUMPS[1]),
        ]
        right_side = _assign(body.opposite(arm + hand + leg), "BodyMesh")
        _assign(hand, "HandMesh")

        self.pieces = [piece for group in groups for piece in group] + right_side
        self.triangles = sum(len(piece.faces) for piece in self.pieces)
        atlas.lay_out([piece for piece in self.pieces if not piece.original])
        self.atlas, finishes = baking.bake(groups)
        # The poison tints the whole head mesh, so what is painted as hair, cloth or metal belongs in the headwear.
        head = [finishes[piece.original or piece] for piece in self.pieces if piece.node == "HeadMesh"]
        self.covered_head = np.isin(np.concatenate(head), (CLOTH, METAL, HAIR)).mean()

    def write_model(self, path):
        document = gltf.Document()
        skin = rig.add_skin(document, rig.add_nodes(document))
        with tempfile.TemporaryDirectory() as folder:
            jpeg = Path(folder) / "atlas.jpg"
            picture.save(self.atlas, jpeg)
            texture = document.add_texture(jpeg.read_bytes())
        paint = document.add_material("Paint", texture=texture)
        glass = document.add_material("Glass", texture=texture, roughness=0.2)
        added = {}
        for node in sorted({piece.node for piece in self.pieces}, key=lambda node: (node in _WITHIN, node)):
            pieces = [piece for piece in self.pieces if piece.node == node]
            mesh = document.add_mesh(node, [_primitive(pieces, glass if node == "EyesMesh" else paint)])
            added[node] = document.add_node(node, added.get(_WITHIN.get(node)), mesh=mesh, skin=skin)
        document.write(path)

    def write_portrait(self, path):
        corners = zip(*(piece.corners() for piece in self.pieces if piece.node not in _STUMPS))
        positions, normals, uvs = (np.concatenate(values) for values in corners)
        span = positions[..., 1].max() - 103
        picture.save(
            picture.draw(positions, normals, uvs, self.atlas, (0, 105 + span / 2, 2), span, PORTRAIT_SIZE, -14, 2), path
        )
