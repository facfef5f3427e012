"""The notes of the background tune: forty bars of swing in C.

A line of music is a string of eighth notes, eight to the bar: a note's name starts it, "-" holds it
and "." is a rest. A bar has one chord, or two that share it evenly, and four bass notes.
"""

from collections import namedtuple

Bar = namedtuple("Bar", "chords bass melody answer", defaults=[". . . . . . . ."])

# Close voicings that sit under the melody and move by small steps; the bass supplies the roots.
CHORDS = {
    "C6": "G3 A3 C4 E4",
    "C7": "G3 Bb3 C4 E4",
    "D7": "F#3 A3 C4 E4",
    "Dm7": "A3 C4 D4 F4",
    "F6": "A3 C4 D4 F4",
    "F9": "A3 C4 Eb4 G4",
    "Fm6": "Ab3 C4 D4 F4",
    "F#dim": "A3 C4 Eb4 F#4",
    "G7": "G3 B3 D4 F4",
    "A7": "G3 A3 C#4 E4",
    "Am7": "G3 A3 C4 E4",
}

HOOK = [
    Bar("C6",       "C2 E2 G2 G#2",  "G4 A4 C5 E5 - C5 E5 -"),
    Bar("Am7",      "A2 G2 E2 C2",   "G5 - E5 C5 - - . .",      ". . . . . E4 G4 E4"),
    Bar("F6",       "F2 A2 C3 A2",   "A4 C5 D5 F5 - D5 F5 -"),
    Bar("G7",       "G2 B2 D3 B2",   "A5 - G5 D5 - - . .",      ". . . . . G4 B4 G4"),
    Bar("C6 C7",    "C3 G2 C2 E2",   "E5 E5 . E5 G5 - E5 -"),
    Bar("F6 F#dim", "F2 A2 F#2 A2",  "A5 A5 . F5 Eb5 - C5 -"),
]

VERSE = HOOK + [
    Bar("C6 A7",    "G2 E2 A2 C#2",  "E5 - G5 - E5 - C#5 D5"),
    Bar("D7 G7",    "D2 F#2 G2 B1",  "- - - - . . . .",         ". . A4 F#4 G4 F4 D4 -"),
]

CLOSING_VERSE = HOOK + [
    Bar("C6 G7",    "G2 E2 G2 B1",   "E5 G5 A5 G5 - E5 D5 C5"),
    Bar("C6 C7",    "C2 G2 C2 E2",   "- - - - . . . .",         ". . E4 G4 Bb4 A4 G4 -"),
]

BRIDGE = [
    Bar("F6",       "F2 A2 C3 A2",   "F5 - - - - E5 F5 A5"),
    Bar("F6 Fm6",   "F2 C2 F2 Ab2",  "- - F5 - D5 - - .",       ". . . . . . Ab4 -"),
    Bar("C6",       "G2 E2 C2 E2",   "E5 - - - - D5 E5 G5"),
    Bar("Am7",      "A2 G2 E2 C2",   "- - E5 - C5 - - .",       ". . . . . E4 G4 A4"),
    Bar("D7",       "D2 F#2 A2 C3",  "D5 - - - - C#5 D5 F#5"),
    Bar("D7",       "D3 C3 A2 F#2",  "- - A5 - F#5 - D5 -"),
    Bar("G7",       "G2 F2 D2 B1",   "G5 G5 . G5 F5 - D5 -"),
    Bar("G7",       "G2 F2 E2 D2",   "G5 - - - . . . .",        ". . . . B4 G4 F4 D4"),
]

SOLO = [
    Bar("F9",       "F2 A2 C3 D3",   "C5 C5 A4 C5 - . . .",     ". . . . . F5 G5 A5"),
    Bar("F9",       "Eb3 D3 C3 A2",  "Eb5 D5 C5 A4 - . . .",    ". . . . . A5 G5 F5"),
    Bar("C6",       "C2 E2 G2 G#2",  "G4 G4 E4 G4 - . . .",     "E5 - . . . C5 E5 G5"),
    Bar("A7",       "A2 G2 E2 C#2",  "C#5 B4 A4 E4 - . . .",    ". . . . . A5 G5 E5"),
    Bar("Dm7",      "D2 E2 F2 A2",   "D4 F4 A4 C5 - A4 D5 -",   "F5 - . . . . . ."),
    Bar("G7",       "G2 F2 D2 B1",   "B4 D5 B4 G4 - F4 G4 -"),
    Bar("C6 A7",    "C2 E2 A2 C#2",  "E4 G4 C5 - C#5 - A4 -",   ". . E5 - E5 - C#5 -"),
    Bar("Dm7 G7",   "D2 F2 G2 B1",   "D5 C5 A4 G4 - - . .",     "F5 E5 D5 B4 - - . ."),
]
