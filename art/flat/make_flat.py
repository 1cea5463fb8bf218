#!/usr/bin/python3
"""Remakes the flat art under assets/. Needs python3-fonttools, fonts-vollkorn, librsvg2-bin and imagemagick."""

import subprocess
import tempfile
from pathlib import Path

import cards
import icons
import logo
import particles
import theme
import tokens

ASSETS = Path(__file__).resolve().parents[2] / "assets"
INTRO_FRAMES = 20
INTRO_FRAME_CENTISECONDS = 5


def write_intro(target):
    with tempfile.TemporaryDirectory() as folder:
        frames = [f"{folder}/{i:02}.png" for i in range(INTRO_FRAMES)]
        for i, frame in enumerate(frames):
            drawing = logo.intro_frame((i + 1) / INTRO_FRAMES).text()
            subprocess.run(["rsvg-convert", "-o", frame], input=drawing.encode(), check=True)
        subprocess.run(["convert", "-delay", str(INTRO_FRAME_CENTISECONDS), "-loop", "1", *frames, "+dither", "-colors", "96", target], check=True)


def main():
    for module in (theme, cards, icons, tokens, particles, logo):
        for name, picture in module.pictures():
            file = ASSETS / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture.text())
    write_intro(ASSETS / "ui/intro.gif")


if __name__ == "__main__":
    main()
