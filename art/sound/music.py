"""The score. Everything grows from one waltz in D minor."""

import band
from band import Part, Piece
from dsp import fade, loop, master, trim, unit

# Each chord's bass note, its other bass note, and the notes strummed above them.
CHORDS = {
    "Dm": ("D2", "A1", "F3+A3+D4"), "Gm": ("G2", "D2", "G3+Bb3+D4"), "Bb": ("Bb1", "F2", "F3+Bb3+D4"),
    "E7": ("E2", "B1", "E3+G#3+D4"), "A7": ("A1", "E2", "G3+A3+C#4"), "D7": ("F#2", "D2", "F#3+A3+C4"),
    "Eb": ("Eb2", "Bb1", "G3+Bb3+Eb4"), "F": ("F2", "C2", "F3+A3+C4"), "C": ("C2", "G2", "E3+G3+C4"),
    "D": ("D2", "A1", "F#3+A3+D4"), "G": ("G2", "D2", "G3+B3+D4"),
}


def accompany(chords, pattern):
    """A bar of `pattern` for each chord. {bass} takes the other note when a chord is held for a second bar."""
    written, held = [], None
    for name in chords.split():
        root, other, strum = CHORDS[name]
        low, middle, high = strum.split("+")
        written.append(pattern.format(bass=other if name == held else root, root=root, other=other, strum=strum,
                                      low=low, middle=middle, high=high))
        held = None if name == held else name
    return " | ".join(written) + " | "


def octave(notes, shift):
    """The same single notes, some octaves higher or lower."""
    def moved(note):
        pitch, colon, length = note.partition(":")
        return f"{pitch[:-1]}{int(pitch[-1]) + shift}:{length}" if colon and pitch != "r" else note

    return " ".join(map(moved, notes.split()))


VAMP_CHORDS = "Dm Dm Bb A7 "
VAMP = "r:6 | r:2 D3:1. E3:1. F3:2. | Bb2:2. r:2 G#2:2 | A2:2. r:4 |"
VERSE_CHORDS = "Dm Dm Gm Dm Dm Bb E7 A7 Dm D7 Gm Eb Dm A7 Dm Dm "
VERSE = """
    A4:2. D5:3 E5:1 | F5:2. E5:1 F5:1 D5:2. | Bb4:2. D5:3 C#5:1 | D5:2. A4:2. r:2 |
    A4:1 G#4:1 A4:2. F5:2. | F5:3 E5:1 D5:2. | B4:2. D5:2. G#4:2 | A4:4 r:1 G#4:1 |
    A4:2. D5:3 E5:1 | F#5:2. A5:2. C5:2 | Bb4:2. D5:1 G5:1 Bb5:2. | G5:3 Eb5:1 Bb4:2. |
    A4:2. F5:3 D5:1 | E5:2. C#5:1 Bb4:1 A4:2. | D5:4 A4:2. | D4:2. r:4 |"""
VERSE_ANSWER = """
    F3:6 | A3:4 F3:2 | G3:4 Bb3:2 | A3:2. r:1 F3:1 E3:1 D3:1 | F3:6 | D3:4 F3:2 | E3:6 | C#3:2. E3:2. G3:2. |
    F3:6 | D3:4 F#3:2 | G3:6 | Bb3:4 G3:2 | F3:4 A3:2 | G3:4 E3:2 | F3:4 r:2 | r:2 A2:2. C#3:2. |"""
CHORUS_CHORDS = "F F C C Dm Dm A7 A7 Bb Bb F Dm Gm E7 A7 A7 "
CHORUS = """
    C5:2 F5:2. F5:1 G5:1 | A5:3 G5:1 F5:2 | G5:2 E5:2 C5:2 | G4:4 C5:1 C#5:1 |
    D5:2 F5:2. F5:1 G5:1 | A5:3 F5:1 D5:2 | E5:2 C#5:2 E5:2 | A4:4 r:2 |
    Bb4:2 D5:2 F5:2 | Bb5:3 A5:1 G5:2 | A5:2 F5:2 C5:2 | D5:3 E5:1 F5:2 |
    G5:2 D5:2 Bb4:2 | G#4:2 B4:2 D5:2 | C#5:2 E5:1 G5:1 Bb5:2 | A5:2. r:3 G#4:1 |"""
WALTZ_CHORDS = VAMP_CHORDS + VERSE_CHORDS + CHORUS_CHORDS + VERSE_CHORDS
OOM, PAH_PAH = "{bass}:3 r:3", "r:2 {strum}:2. {strum}:2."

MENU = Piece(148, 6, (
    Part(band.BASS, -3, 0, accompany(WALTZ_CHORDS, OOM)),
    Part(band.GUITAR, -7, -0.4, accompany(WALTZ_CHORDS, PAH_PAH)),
    Part(band.BASSOON, -3, 0.3, VAMP),
    Part(band.CLARINET, 0, 0.15, octave(VERSE, -1), first_bar=4),
    Part(band.PIZZICATO, -7, 0.4, VERSE, first_bar=4),
    Part(band.FIDDLE, -1, 0.25, CHORUS, first_bar=20),
    Part(band.ACCORDION, -5, -0.25, octave(CHORUS, -1), first_bar=20),
    Part(band.TUBA, -9, 0.1, accompany(CHORUS_CHORDS, "{bass}:3. r:3"), first_bar=20),
    Part(band.ACCORDION, -1, -0.2, VERSE, first_bar=36),
    Part(band.BASSOON, -6, 0.35, VERSE_ANSWER, first_bar=36),
    Part(band.MARIMBA, -11, 0.5, accompany(VERSE_CHORDS, "r:2 {middle}:1 {high}:1 {low}:2"), first_bar=36),
    Part(band.WOOD_BLOCK, -20, -0.6, "r:2 G4:2 G4:2 | r:2 G4:1 G4:1 C4:2 |" * 16, first_bar=20),
))

# Low, sparse and even, so that it keeps out of the way of the voices.
MATCH_CHORDS = "Dm Dm Dm Dm Bb Bb A7 A7 Dm Dm Gm Gm Eb Eb A7 A7 " * 2
MATCH = Piece(88, 8, (
    Part(band.BASS, 0, 0, accompany(MATCH_CHORDS, "{root}:2 r:1 {root}:1. r:2 {other}:2.")),
    Part(band.STRINGS, -7, -0.3, accompany(MATCH_CHORDS, "{low}+{middle}:8")),
    Part(band.PIZZICATO, -6, 0.45, accompany(MATCH_CHORDS, "r:2 {middle}:2 r:1 {high}:1 {low}:2")),
    Part(band.TIMPANI, -7, 0, "D2:1 D2:7 | r:8 | r:8 | r:8 | r:8 | r:8 | A2:1 A2:7 | r:6 A2:2 |" * 4),
    Part(band.WOOD_BLOCK, -20, -0.6, "r:2 G4:4 D4:2 |" * 32),
    Part(band.CLARINET, -3, 0.2, """
        r:4 A3:2. D4:2 | F4:3 E4:1 D4:2. r:2 | r:4 D4:2. F4:1 E4:1 | C#4:2. A3:4 r:2 | r:8 | r:8 |
        r:4 A3:1 G#3:1 A3:2. | F4:4 E4:1 D4:1 r:2 | Bb3:2. D4:4 C#4:2 | D4:4 r:4 | r:2 G4:3 Eb4:1 Bb3:2 | G3:6 r:2 |
        A3:2. Bb3:2. A3:2. G3:2. | E3:6 r:2 |""", first_bar=2),
    Part(band.CELESTA, -7, -0.4, """
        A5:2 D6:3 E6:1 F6:2 | E6:1 F6:1 D6:6 | r:8 | r:4 A5:1 G#5:1 A5:2 | F6:3 E6:1 D6:4 | r:8 |
        E6:2 C#6:1 Bb5:1 A5:4 | r:8 |""", first_bar=16),
    Part(band.CELLO, -4, 0.25,
         "D3:6 E3:2 | F3:6 A3:2 | Bb3:6 A3:2 | G3:8 | G3:6 Bb3:2 | Eb3:8 | E3:6 G3:2 | C#3:6 r:2 |", first_bar=24),
    Part(band.TREMOLO, -15, -0.5, "D5:8 | D5:8 | Eb5:8 | Eb5:8 | E5:8 | E5:6 r:2 |", first_bar=26),
))

VICTORY_CHORDS = "A7 D D G D G D E7 A7 D G A7"
VICTORY = """
    A4:1 B4:1 C#5:1 D5:1 E5:1 G5:1 | A4:2. D5:3 E5:1 | F#5:2. E5:1 F#5:1 D5:2. | B4:2. D5:2. G5:2. | F#5:4 A5:2. |
    B5:3 A5:1 G5:2. | A5:2. F#5:2. D5:2. | E5:2. G#5:2. B5:2. | A5:4 G5:2 | F#5:2. A5:2. D6:2. | B5:3 G5:1 E5:2. |
    A5:2. B5:2. C#6:2. | D6:6 |"""
WINNER = Piece(190, 6, (
    Part(band.ACCORDION, -1, -0.2, octave(VICTORY, -1)),
    Part(band.FIDDLE, -2, 0.3, VICTORY),
    Part(band.WHISTLE, -7, 0, VICTORY),
    Part(band.TUBA, -4, 0, accompany(VICTORY_CHORDS, "{bass}:3. r:3") + "D2:6"),
    Part(band.GUITAR, -6, -0.5, accompany(VICTORY_CHORDS, PAH_PAH) + "D3+A3+D4+F#4:6"),
    Part(band.BRASS, -6, 0.4, accompany("A7 D G A7", "{strum}:3 r:1 {strum}:2.") + "F#3+A3+D4+F#4:6", first_bar=8),
    Part(band.TIMPANI, -6, 0, "A2:1 A2:1 A2:1 A2:1 A2:1 A2:1 | D2:6 |" + "r:6 |" * 9 + "A2:2 A2:2 A2:2 | D2:6"),
))

STINGS = {
    "intro": Piece(160, 6, (
        Part(band.ACCORDION, 0, 0, "A4:1. D5:2 E5:1 F5:1. C#5:1 | F4+A4+D5:4 r:2"),
        Part(band.PIZZICATO, -2, 0, "D3:2 A3:2 A2:2 | D2+D3:6"),
        Part(band.CELESTA, -6, 0, "r:6 | D6:0.5 F6:0.5 A6:0.5 D7:4.5"),
    )),
    "liar": Piece(150, 6, (
        Part(band.TROMBONE, -2, 0, "D2+A2+Eb3:3. r:3"),
        Part(band.TIMPANI, 0, 0, "D2:6"),
        Part(band.TREMOLO, -8, 0, "r:1 D5+Eb5+A5:5"),
    )),
    "high_bid": Piece(170, 8, (
        Part(band.PIZZICATO, 0, 0, "D3:1 F3:1 G#3:1 B3:1 D4+G#4:4"),
        Part(band.TREMOLO, -6, 0, "r:4 D5+G#5:4"),
    )),
    "death": Piece(100, 8, (
        Part(band.TROMBONE, 0, 0, "F3+A3:1 E3+G#3:1 D3+F3:5 r:1"),
        Part(band.STRINGS, -2, 0, "D2+A2+D3:8"),
    )),
    "last_bullet": Piece(120, 8, (
        Part(band.STRINGS, -3, 0, "D2+D3:8 | D2+D3:8 | D2+Eb3:8 | D2+E3:8"),
        Part(band.TREMOLO, -2, 0, "A4:8 | A4+Bb4:8 | Bb4+B4+E5:8 | C#5+D5+G#5:8"),
    )),
}


def sting(name):
    """A short mono flourish for an effect."""
    return unit(band.play(STINGS[name]).mean(axis=1))


def record():
    yield "menu", master(loop(band.play(MENU), MENU.seconds), -18)
    yield "match", master(loop(band.play(MATCH, 0.45, 2.0), MATCH.seconds), -25)
    yield "winner", master(fade(trim(band.play(WINNER)), 0.002, 0.3), -16)
