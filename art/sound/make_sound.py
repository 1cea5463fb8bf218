"""Makes everything under assets/audio. Needs NumPy, SciPy, flite, SoX, FluidSynth and the FluidR3 sound font.

    /usr/bin/python3 art/sound/make_sound.py [FOLDER...]     for example: sfx voice/captain
"""

import sys
from functools import partial
from multiprocessing import Pool
from pathlib import Path

sys.dont_write_bytecode = True

import ambience  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402
import voices  # noqa: E402
from cast import CAST  # noqa: E402
from dsp import write_ogg  # noqa: E402

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"

# What records each folder, and at which Vorbis quality.
FOLDERS = {
    "music": (music.record, 3),
    "ambience": (ambience.record, 1),
    "sfx": (effects.record, 5),
    **{f"voice/{character}": (partial(voices.record, character), 2) for character in CAST},
}


def make(folder):
    record, quality = FOLDERS[folder]
    for name, sound in record():
        write_ogg(AUDIO / folder / f"{name}.ogg", sound, quality)
    print(folder)


if __name__ == "__main__":
    with Pool(3) as pool:
        pool.map(make, sys.argv[1:] or FOLDERS, chunksize=1)
