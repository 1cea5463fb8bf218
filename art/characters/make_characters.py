"""Makes the six marionettes and their portraits.

    blender -b --factory-startup --python-exit-code 1 -t 1 -P art/characters/make_characters.py [-- ID...]

On more than one thread, Blender's decimation gives a carving slightly different triangles from run to
run, so the models would change each time they are made; on one it gives the same ones every time.
"""

import importlib
import sys
from pathlib import Path

import bpy

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "models")]
sys.dont_write_bytecode = True

from puppet import HEAD_COVERED, TRIANGLE_BUDGET, Puppet  # noqa: E402

ASSETS = HERE.parents[1] / "assets"
CAST = ("captain", "duchess", "jester", "magistrate", "cook", "seer")


def _one_thread():
    given = sys.argv[: sys.argv.index("--")] if "--" in sys.argv else sys.argv
    return any(flag in ("-t", "--threads") and value == "1" for flag, value in zip(given, given[1:]))


def main():
    if not _one_thread():
        raise SystemExit("make the characters with blender -t 1, so that their carvings come out the same each time")
    bpy.ops.wm.read_factory_settings(use_empty=True)
    chosen = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else CAST
    for name in chosen:
        puppet = Puppet(importlib.import_module("cast." + name))
        if puppet.triangles > TRIANGLE_BUDGET:
            raise ValueError(f"{name} has {puppet.triangles} triangles; the budget is {TRIANGLE_BUDGET}")
        if puppet.covered_head > HEAD_COVERED:
            share = f"{puppet.covered_head:.1%}"
            raise ValueError(f"{name}'s head mesh is {share} hair, cloth or metal, which the poison would tint")
        puppet.write_model(ASSETS / "models" / "characters" / f"{name}.glb")
        puppet.write_portrait(ASSETS / "ui" / "portraits" / f"{name}.png")
        print(f"{name}: {puppet.triangles} triangles")


main()
