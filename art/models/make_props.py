#!/usr/bin/python3
"""Writes assets/models/props/. Needs numpy and rsvg-convert."""

from pathlib import Path

from props import revolver, tableware

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "models" / "props"
PROPS = {
    "revolver": revolver.build,
    "cup": tableware.cup,
    "die": tableware.die,
    "bottle": tableware.bottle,
    "pointer": tableware.pointer,
}

if __name__ == "__main__":
    for name, build in PROPS.items():
        build().write(OUTPUT / f"{name}.glb")
