"""Tells whether a remade asset is its committed file, up to the noise of the processor that made it.

    python3 art/compare.py COMMITTED REMADE

Exits with 0 when they match and 1, naming the first difference, when they do not. Of a glTF binary the
structure (nodes, meshes, materials, names, counts, indices and every other whole number) must be equal; a
float, in the JSON or in a vertex attribute, may move by POSITION_TOLERANCE; an embedded picture is decoded and
compared by its texels (see texels_match), as a PNG or JPEG file is. Any other file must be equal. docs/assets.md
says why, and what noise these limits were measured against.
"""

import json
import struct
import subprocess
import sys

import numpy as np

# A float may move this far: a tenth of a millimetre for a position, far below what a player could see and far
# above the rounding of a float32 within the room.
POSITION_TOLERANCE = 1e-4
# At most this many texels of a picture may be more than this many levels of 255 off, in any channel.
TEXEL_LIMITS = ((1, 1000), (8, 200), (32, 20))

_COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}
_TYPES = {5120: "<i1", 5121: "<u1", 5122: "<i2", 5123: "<u2", 5125: "<u4", 5126: "<f4"}


class Mismatch(Exception):
    pass


def read_glb(data):
    """Returns the JSON document and the binary chunk of a glTF binary."""
    magic, version, length = struct.unpack_from("<4sII", data)
    if magic != b"glTF" or version != 2 or length != len(data):
        raise Mismatch("not a glTF 2.0 binary of its stated length")
    document, binary, offset = None, b"", 12
    while offset < length:
        size, kind = struct.unpack_from("<I4s", data, offset)
        chunk = data[offset + 8 : offset + 8 + size]
        if kind == b"JSON":
            document = json.loads(chunk)
        elif kind == b"BIN\0":
            binary = chunk
        offset += 8 + size
    if document is None:
        raise Mismatch("no JSON chunk")
    return document, binary


def decode_picture(encoded):
    """Decodes a PNG or JPEG to an array of 8-bit texels, height x width x channels."""
    pam = subprocess.run(["convert", "-", "-depth", "8", "pam:-"], input=encoded, capture_output=True,
                         check=True).stdout
    end = pam.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in pam[:end].splitlines()[1:-1])
    shape = int(fields[b"HEIGHT"]), int(fields[b"WIDTH"]), int(fields[b"DEPTH"])
    return np.frombuffer(pam[end:], np.uint8).reshape(shape)


def texels_match(committed, remade):
    """None when two pictures are equal up to machine noise, else what differs.

    Noise leaves at most a few hundred texels off by more than a level, in specks and small smudges; a colour that
    a player could see changed moves the whole patch of texels that it covers, and a stroke moves a patch far.
    """
    if committed.shape != remade.shape:
        return f"{committed.shape[1]}x{committed.shape[0]}x{committed.shape[2]} texels became " \
               f"{remade.shape[1]}x{remade.shape[0]}x{remade.shape[2]}"
    off = np.abs(remade.astype(np.int16) - committed.astype(np.int16)).max(-1)
    for levels, most in TEXEL_LIMITS:
        count = np.count_nonzero(off > levels)
        if count > most:
            row, column = np.unravel_index(off.argmax(), off.shape)
            return f"{count} texels are more than {levels} level{'s' * (levels > 1)} off (at most {most}); " \
                   f"the texel at row {row}, column {column} by {off[row, column]}"
    return None


def _compare_json(committed, remade, path, skipped):
    if path in skipped:
        return
    if isinstance(committed, dict) and isinstance(remade, dict):
        if committed.keys() != remade.keys():
            raise Mismatch(f"{path}: keys {sorted(committed)} became {sorted(remade)}")
        for key in committed:
            _compare_json(committed[key], remade[key], f"{path}.{key}", skipped)
    elif isinstance(committed, list) and isinstance(remade, list):
        if len(committed) != len(remade):
            raise Mismatch(f"{path}: {len(committed)} entries became {len(remade)}")
        for index, (a, b) in enumerate(zip(committed, remade)):
            _compare_json(a, b, f"{path}[{index}]", skipped)
    elif isinstance(committed, float) and isinstance(remade, float):
        if abs(committed - remade) > POSITION_TOLERANCE:
            raise Mismatch(f"{path}: {committed} became {remade}")
    elif type(committed) is not type(remade) or committed != remade:
        raise Mismatch(f"{path}: {json.dumps(committed)} became {json.dumps(remade)}")


def _view_bytes(document, binary, index):
    view = document["bufferViews"][index]
    start = view.get("byteOffset", 0)
    return binary[start : start + view["byteLength"]]


def _accessor(document, binary, accessor):
    view = document["bufferViews"][accessor["bufferView"]]
    dtype = np.dtype(_TYPES[accessor["componentType"]])
    width = _COMPONENTS[accessor["type"]]
    stride = view.get("byteStride", dtype.itemsize * width)
    data = _view_bytes(document, binary, accessor["bufferView"])
    return np.ndarray((accessor["count"], width), dtype, data, accessor.get("byteOffset", 0), (stride, dtype.itemsize))


def compare_glb(committed_bytes, remade_bytes):
    """Raises Mismatch, naming the first difference, unless the two files match."""
    committed, committed_binary = read_glb(committed_bytes)
    remade, remade_binary = read_glb(remade_bytes)
    # Where the views lie follows from the size of each encoded picture, which noise changes; what they hold is
    # compared below.
    pictures = {image["bufferView"] for image in committed.get("images", []) if "bufferView" in image}
    skipped = {f"$.bufferViews[{index}].byteOffset" for index in range(len(committed.get("bufferViews", [])))}
    skipped |= {f"$.bufferViews[{index}].byteLength" for index in pictures} | {"$.buffers[0].byteLength"}
    _compare_json(committed, remade, "$", skipped)

    read = set()
    for index, accessor in enumerate(committed.get("accessors", [])):
        if "bufferView" not in accessor:
            continue
        read.add(accessor["bufferView"])
        a = _accessor(committed, committed_binary, accessor)
        b = _accessor(remade, remade_binary, remade["accessors"][index])
        name = f"accessor {index}"
        if a.dtype.kind == "f":
            off = np.abs(a.astype(np.float64) - b.astype(np.float64))
            if not (off <= POSITION_TOLERANCE).all():
                worst = np.where(np.isnan(off), np.inf, off).max(1).argmax()
                raise Mismatch(f"{name}: element {worst} moved from {a[worst].tolist()} to {b[worst].tolist()}")
        elif not np.array_equal(a, b):
            raise Mismatch(f"{name}: {np.count_nonzero((a != b).any(1))} of {len(a)} elements differ")
    for index, image in enumerate(committed.get("images", [])):
        if "bufferView" not in image:
            continue
        read.add(image["bufferView"])
        a = decode_picture(_view_bytes(committed, committed_binary, image["bufferView"]))
        b = decode_picture(_view_bytes(remade, remade_binary, remade["images"][index]["bufferView"]))
        problem = texels_match(a, b)
        if problem:
            raise Mismatch(f"image {index} ({image.get('name', 'unnamed')}): {problem}")
    for index in range(len(committed.get("bufferViews", []))):
        if index not in read and _view_bytes(committed, committed_binary, index) != _view_bytes(remade, remade_binary,
                                                                                                index):
            raise Mismatch(f"buffer view {index} differs")


def compare_files(committed, remade):
    """Raises Mismatch unless two glTF binaries, PNG or JPEG files match, or two other files are equal."""
    if committed[:4] == b"glTF":
        compare_glb(committed, remade)
    elif committed[:8] == b"\x89PNG\r\n\x1a\n" or committed[:3] == b"\xff\xd8\xff":
        if remade[:8] != committed[:8] and remade[:3] != committed[:3]:
            raise Mismatch("the picture is not of its committed kind")
        problem = texels_match(decode_picture(committed), decode_picture(remade))
        if problem:
            raise Mismatch(problem)
    elif committed != remade:
        raise Mismatch("the bytes differ")


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    committed, remade = (open(path, "rb").read() for path in arguments)
    try:
        compare_files(committed, remade)
    except Mismatch as mismatch:
        print(f"{arguments[1]}: {mismatch}", file=sys.stderr)
        return 1
    except (KeyError, IndexError, TypeError, ValueError, struct.error, subprocess.CalledProcessError) as error:
        print(f"{arguments[1]}: cannot be read as its committed file is ({error!r})", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
