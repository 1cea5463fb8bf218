"""Plays written notes through FluidSynth, one instrument at a time, and mixes them.

Notes are written `D5:3`: a pitch, or several joined by `+`, or `r` for a rest, and a length in eighth notes.
A trailing `.` plays the note short. Bars end with `|`, and their lengths are checked.
"""

import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from dsp import RATE, at_loudness, dice, highpass, mix, pan, room

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TICKS_A_SECOND = 1000
RELEASE_SECONDS = 3

# General MIDI programs.
CELESTA, MUSIC_BOX, MARIMBA, ACCORDION, GUITAR, BASS, FIDDLE, CELLO = 8, 10, 12, 21, 24, 32, 40, 42
TREMOLO, PIZZICATO, HARP, TIMPANI, STRINGS, TROMBONE, TUBA, BRASS = 44, 45, 46, 47, 49, 57, 58, 61
BASSOON, CLARINET, WHISTLE, WOOD_BLOCK = 70, 71, 73, 115


@dataclass(frozen=True)
class Part:
    program: int
    level: float  # decibels, against the other parts
    position: float  # -1 left, 1 right
    notes: str
    first_bar: int = 0


@dataclass(frozen=True)
class Piece:
    tempo: float  # quarter notes a minute
    eighths: int  # to the bar
    parts: tuple

    @property
    def bar_seconds(self):
        return self.eighths * 30 / self.tempo

    @property
    def seconds(self):
        return self.bar_seconds * max(part.first_bar + len(bars(part.notes)) for part in self.parts)


def bars(notes):
    return [bar.split() for bar in notes.split("|") if bar.strip()]


def key(pitch):
    return 12 * (int(pitch[-1]) + 1) + STEPS[pitch[0]] + pitch.count("#") - pitch.count("b")


def perform(piece, part):
    """Yields (seconds, MIDI message), leaning on each bar's first beat and never quite in time."""
    rng, eighth = dice(part.notes), 30 / piece.tempo
    for number, bar in enumerate(bars(part.notes), part.first_bar):
        at = 0
        for note in bar:
            pitches, written = note.split(":")
            length = float(written.rstrip("."))
            start = number * piece.bar_seconds + at * eighth + rng.uniform(0, 0.012)
            held = length * eighth * (0.45 if written.endswith(".") else 0.94)
            force = (90 if at == 0 else 80 if at % 2 == 0 else 73) + int(rng.integers(-5, 6))
            for pitch in pitches.split("+") if pitches != "r" else ():
                yield start, bytes((0x90, key(pitch), force))
                yield start + held, bytes((0x80, key(pitch), 0))
            at += length
        if at != piece.eighths:
            raise ValueError(f"the bar {' '.join(bar)} has {at} eighths")


def midi_file(program, events):
    events = sorted(events)
    ending = (events[-1][0] + RELEASE_SECONDS, b"\xff\x2f\x00")
    track, now = b"\0" + bytes((0xC0, program)), 0
    for seconds, message in (*events, ending):
        wait = round(seconds * TICKS_A_SECOND) - now
        track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F)) + message
        now += wait
    # Without a tempo message a quarter note lasts half a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2, b"MTrk", len(track)) + track


def play_part(piece, part):
    with tempfile.TemporaryDirectory() as folder:
        notes, sound = Path(folder, "part.mid"), Path(folder, "part.raw")
        notes.write_bytes(midi_file(part.program, perform(piece, part)))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, notes], check=True)
        mono = np.fromfile(sound, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
    return pan(at_loudness(mono, part.level), part.position)


def play(piece, wet=0.3, echo_seconds=1.4):
    return room(highpass(mix(*((0, play_part(piece, part)) for part in piece.parts)), 35), wet, echo_seconds)
