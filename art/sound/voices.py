"""Every line of a character."""

from dataclasses import replace

import numpy as np

import throat
from cast import CARDS, CAST, COUNTS, FACES
from dsp import bandpass, dice, fade, highpass, master, resonate, room, samples, trim, unit
from speech import Mood, say

# The dialogue group's default volume adds 5 dB, and the peaks leave room for that.
LOUDNESS = -22
RAISED = -19.5
CEILING = -7

# The next word of a claim cuts the count off after half a second.
COUNT_SECONDS = 0.5

COUNT = Mood((0.5, 2, 2.5))
NAME = Mood((1.5, 1, -2))
SHOUT = Mood((3, 7, 6, 1), tempo=0.85)
QUESTION_TUNE = (0, 0, 1, 7)
MOODS = {
    "taunt": Mood((1.5, 0.5, 0, -1.5)),
    "dread": Mood((2.5, 2, 1, 0), tempo=0.95, quaver=0.55),
    "relief": Mood((3, 3, 1.5, -0.5), tempo=1.03),
    "three": Mood((2, 1, 1, -1)),
}


def perform(voice, line, mood, rng):
    pieces = []
    for phrase in map(str.strip, line.split("|")):
        if phrase in throat.CUES:
            pieces.append(throat.CUES[phrase](voice, rng))
        else:
            tune = QUESTION_TUNE if phrase.endswith("?") else mood.tune
            pieces.append(unit(say(voice, phrase, replace(mood, tune=tune))))
        pieces.append(np.zeros(samples(0.1 if phrase.endswith(",") else 0.2)))
    return np.concatenate(pieces[:-1])


def finish(voice, sound, loudness=LOUDNESS):
    """Adds the hollow of a wooden head, the top octave that the synthesiser lacks, and a little of the room."""
    sound = unit(highpass(sound, 75))
    hollow = resonate(sound, voice.wood, 9) + resonate(sound, voice.wood * 2.76, 12)
    presence = bandpass(sound, 2000, 6000, 1)
    sparkle = highpass(np.abs(bandpass(sound, 3500, 7000)), 7500, 4)
    sound = room(sound + 0.4 * hollow + 0.9 * presence + 0.8 * sparkle, 0.07, 0.25)
    return master(fade(trim(sound, -48)), loudness, CEILING)


def record(character):
    """Yields each file's name and sound."""
    voice, rng = CAST[character], dice(character)
    for number, word in enumerate(COUNTS, 1):
        spoken = say(voice, word, COUNT, COUNT_SECONDS - 0.02)
        yield f"count_{number}", fade(finish(voice, spoken)[:samples(COUNT_SECONDS)])
    for number, word in enumerate(FACES, 1):
        yield f"face_{number}", finish(voice, say(voice, word, NAME))
    for word in (*CARDS, "empty", "loaded"):
        yield word, finish(voice, say(voice, word, NAME))
    yield "ask", finish(voice, perform(voice, "Loaded? | Or empty.", NAME, rng))
    yield "liar", finish(voice, np.tanh(1.5 * unit(say(voice, "Liar!", SHOUT))), RAISED)
    yield "laugh", finish(voice, throat.laugh(voice, rng))
    yield "scream", finish(voice, throat.scream(voice, rng), RAISED)
    for kind, lines in voice.lines.items():
        for number, line in enumerate(lines, 1):
            yield f"{kind}_{number}", finish(voice, perform(voice, line, MOODS[kind], rng))
