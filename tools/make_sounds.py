#!/usr/bin/env python3
"""Synthesises every sound of the sample game as a mono 16-bit WAV file.

A sound is a list of samples. Each has its own random seed, taken from its name,
so a run always writes the same files and changing one sound leaves the rest alone.
"""

import argparse
import math
import random
import struct
import wave
from pathlib import Path

RATE = 16000
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre lists its partials: (multiple of the pitch, level, how fast it dies away).
MUSIC_BOX = [(1, 1, 1), (2, 0.25, 1.6), (4, 0.12, 3), (5.4, 0.04, 6)]
HARP = [(1, 1, 1), (2, 0.45, 1.5), (3, 0.2, 2.2), (4, 0.08, 3)]
BELL = [(0.5, 0.4, 0.7), (1, 1, 1), (1.2, 0.5, 1.3), (1.5, 0.25, 1.6), (2, 0.5, 2), (2.7, 0.2, 3)]
WOOD = [(1, 1, 1), (2.3, 0.5, 1.7), (3.9, 0.25, 2.6)]
METAL = [(1, 1, 1), (1.59, 0.6, 1.2), (2.76, 0.45, 1.6), (4.1, 0.25, 2.2)]
GLASS = [(1, 1, 1), (2.32, 0.3, 2)]

# Levels of the harmonics of a held note.
FLUTE = [1, 0.2, 0.08]
REED = [1, 0.5, 0.4, 0.18, 0.12, 0.05]
HORN = [1, 0.9, 0.7, 0.55, 0.35, 0.22, 0.12, 0.06]

# The two lowest resonances of each vowel, in hertz.
VOWELS = [(730, 1100), (530, 1840), (330, 2200), (520, 880), (350, 900)]


# Building blocks

def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return (index / RATE for index in range(count(seconds)))


def pitch(note):
    """The frequency of a note written like "A4" or "F#3"."""
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def fade(sound, attack, release):
    rise, fall, last = count(attack), count(release), len(sound) - 1
    return [sample * min(1, index / rise, (last - index) / fall)
            for index, sample in enumerate(sound)]


def mix(*parts, loop=None):
    """Adds up (start in seconds, level, sound) parts.

    With `loop`, the result lasts that many seconds, and whatever rings past the
    end comes round to the beginning, which leaves no seam.
    """
    length = count(loop) if loop else max(count(start) + len(sound) for start, _, sound in parts)
    result = [0.0] * length
    for start, level, sound in parts:
        for index, sample in enumerate(sound, count(start)):
            result[index % length] += level * sample
    return result


def echo(loop, delay, level):
    """Gives a loop the sound of a large space."""
    repeats = [(delay * n, level ** n, loop) for n in range(4)]
    return mix(*repeats, loop=len(loop) / RATE)


def pulse(loop, cycles, depth):
    """Makes a loop swell and sink a whole number of times."""
    step = TAU * cycles / len(loop)
    return [sample * (1 - depth * (1 + math.cos(step * index)) / 2)
            for index, sample in enumerate(loop)]


def low_pass(loop, cutoff):
    rate = 1 - math.exp(-TAU * cutoff / RATE)
    value, result = 0.0, []
    # Running through the tail first makes the end lead smoothly into the beginning.
    for sample in loop[-count(0.1):] + loop:
        value += rate * (sample - value)
        result.append(value)
    return result[-len(loop):]


def noise(seconds, low, high):
    """A band of noise that loops."""
    white = [random.uniform(-1, 1) for _ in times(seconds)]
    dull = low_pass(low_pass(white, high), high)
    return scaled([a - b for a, b in zip(dull, low_pass(dull, low))], 1)


def strike(frequency, seconds, timbre):
    partials = [(TAU * frequency * multiple, level, 5 * decay / seconds)
                for multiple, level, decay in timbre if frequency * multiple < RATE / 2]
    sound = [sum(level * math.exp(-decay * t) * math.sin(speed * t)
                 for speed, level, decay in partials) for t in times(seconds)]
    return scaled(fade(sound, 0.002, seconds / 5), 1)


def tone(frequency, seconds, harmonics, glide=1, vibrato=0):
    """A steady note that ends at `glide` times its starting pitch."""
    phase, sound = 0.0, []
    for t in times(seconds):
        bend = glide ** (t / seconds) + vibrato * math.sin(TAU * 5 * t)
        phase += TAU * frequency * bend / RATE
        sound.append(sum(level * math.sin(n * phase) for n, level in enumerate(harmonics, 1)))
    return scaled(sound, 1)


# Music

def music_box(frequency, seconds):
    return strike(frequency, seconds + 1.4, MUSIC_BOX)


def harp(frequency, seconds):
    return strike(frequency, seconds + 1.1, HARP)


def flute(frequency, seconds):
    return fade(tone(frequency, seconds + 0.1, FLUTE, vibrato=0.004), 0.08, 0.25)


def concertina(frequency, seconds):
    return fade(tone(frequency, seconds, REED, vibrato=0.002), 0.03, 0.12)


def tune(beat, lead, melody, chords):
    """Plays a melody over broken chords, one chord to a bar and one note to a beat.

    A melody note lasts one beat, or as many as follow its colon.
    """
    parts, now = [], 0.0
    for word in melody.replace("|", " ").split():
        note, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        parts.append((now, 0.7, lead(pitch(note), seconds)))
        now += seconds

    now = 0.0
    for chord in chords.split("|"):
        notes = [pitch(note) for note in chord.split()]
        parts.append((now, 0.14, flute(notes[0], len(notes) * beat)))
        for frequency in notes:
            parts.append((now, 0.4, harp(frequency, beat)))
            now += beat
    return echo(mix(*parts, loop=now), beat * 0.75, 0.22)


def title_music():
    return tune(0.625, music_box,
                "F#5 A5 D6 | C#6:2 A5 | B5 A5:0.5 G5:0.5 F#5 | A5:3 |"
                "G5 B5 G5 | F#5:1.5 E5:0.5 D5 | E5 G5 F#5 | E5:2 C#5",
                "D3 A3 F#4 | F#3 A3 C#4 | G3 B3 D4 | D3 A3 F#4 |"
                "E3 B3 G4 | B2 F#3 D4 | E3 G3 B3 | A2 E3 A3")


def quay_music():
    return tune(0.4, concertina,
                "G4 B4:0.5 C5:0.5 D5 B4 | E5:1.5 D5:0.5 C5 E5 | D5 B4 G4 B4 | A4:3 D4 |"
                "G4 B4:0.5 C5:0.5 D5 G5 | E5:1.5 D5:0.5 C5 E5 | D5 C5 A4 F#4 | G4:3 D4",
                "G2 D3 B3 D3 | C3 G3 E4 G3 | G2 D3 B3 D3 | D3 A3 F#4 A3 |"
                "G2 D3 B3 D3 | C3 G3 E4 G3 | D3 A3 F#4 A3 | G2 D3 B3 D3")


def tower_music():
    return tune(0.5, flute,
                "E5:3 A5 | G5:2 E5:2 | F5:2 E5 C5 | D5:4 |"
                "C5:2 E5 A5 | A5:2 G5 F5 | E5:2 D5:2 | B4:4",
                "A2 E3 A3 C4 | C3 G3 C4 E4 | F2 C3 A3 C4 | G2 D3 G3 B3 |"
                "A2 E3 A3 C4 | D3 A3 D4 F4 | C3 G3 C4 E4 | E3 G3 B3 E4")


# Effects

def jingle(notes, timbre, step=0.11, ring=0.9):
    return mix(*[(index * step, 1, strike(pitch(note), ring, timbre))
                 for index, note in enumerate(notes.split())])


def rustle(seconds, low, high):
    return fade(noise(seconds, low, high), seconds * 0.35, seconds * 0.6)


def knock(frequency, seconds=0.12, timbre=WOOD):
    contact = fade(noise(0.025, frequency, 4000), 0.001, 0.023)
    return mix((0, 1, strike(frequency, seconds, timbre)), (0, 0.45, contact))


def ratchet(frequency, clicks, step, timbre=METAL, loop=None):
    return mix(*[(index * step, random.uniform(0.6, 1),
                  knock(frequency * random.uniform(0.95, 1.05), 0.05, timbre))
                 for index in range(clicks)], loop=loop)


def creak(seconds, frequency):
    """Wood that sticks and slips: a run of tiny knocks, fastest in the middle."""
    parts, now = [], 0.0
    while now < seconds:
        arc = math.sin(math.pi * now / seconds)
        parts.append((now, 0.2 + arc, strike(frequency * (1 + 0.3 * arc), 0.02, WOOD)))
        now += random.uniform(0.9, 1.1) / (35 + 70 * arc)
    return scaled(mix(*parts), 1)


def latch(frequency):
    return mix((0, 0.6, knock(frequency * 1.5, 0.06, METAL)),
               (0.09, 1, knock(frequency, 0.2, METAL)))


def thud():
    return mix((0, 1, knock(85, 0.4)), (0, 0.6, fade(noise(0.2, 60, 500), 0.002, 0.19)))


def footstep(frequency):
    return mix((0, 1, knock(frequency, 0.1)), (0.02, 0.35, rustle(0.12, 400, 2000)))


def door():
    return mix((0, 0.6, latch(600)), (0.2, 0.5, creak(0.6, 420)), (0.85, 0.9, thud()))


def chest():
    return mix((0, 0.7, latch(850)), (0.2, 0.5, creak(0.45, 300)), (0.68, 0.8, knock(140, 0.25)))


def page(brightness):
    return mix((0, 0.6, rustle(0.22, 700, brightness)), (0.17, 1, rustle(0.14, 1200, brightness)))


def ferry_horn():
    def blast(seconds):
        chord = mix((0, 1, tone(110, seconds, HORN)), (0, 0.7, tone(165.6, seconds, HORN)))
        return fade(chord, 0.12, 0.35)
    return mix((0, 1, blast(0.8)), (0.95, 1, blast(1.7)), (1.4, 0.2, blast(1.7)))


def scrape(low, high, bumps):
    return pulse(noise(1, low, high), bumps, 0.45)


def drip(frequency):
    return fade(tone(frequency, 0.07, [1], glide=1.9), 0.003, 0.06)


def solved(mechanism, notes, timbre):
    """The puzzle's own mechanism gives way, and a few notes answer."""
    return mix((0, 1, scaled(mechanism, 1)), (0.25, 0.7, jingle(notes, timbre)))


def babble(frequency, syllable, syllables):
    """Wordless speech: random vowels on a pitch that sinks towards the end."""
    parts, now = [], 0.0
    for index in range(syllables):
        voice = frequency * random.uniform(0.9, 1.2) * (1 - 0.12 * index / syllables)
        vowel = random.choice(VOWELS)
        harmonics = [sum(1 / (1 + ((n * voice - peak) / 130) ** 2) for peak in vowel) / n ** 0.6
                     for n in range(1, int(3000 / voice))]
        harmonics[0] += 0.4
        seconds = syllable * random.uniform(0.7, 1.4)
        sound = tone(voice, seconds, harmonics, glide=random.uniform(0.88, 1.1))
        parts.append((now, random.uniform(0.7, 1), fade(sound, 0.02, seconds / 2)))
        now += seconds + random.choice([0, 0.01, 0.02, 0.08])
    return mix(*parts)


# Ambience

def sea():
    surf = mix((0, 1, pulse(noise(10, 80, 700), 2, 0.75)),
               (0.9, 0.35, pulse(noise(10, 900, 3000), 2, 0.95)), loop=10)
    return pulse(surf, 3, 0.25)


def room():
    ticks = [(0.25 + second, 1, knock(760 if second % 2 else 950, 0.07)) for second in range(4)]
    return echo(mix((0, 0.12, noise(4, 40, 220)), *ticks, loop=4), 0.045, 0.25)


def cellar():
    drips = [(start, random.uniform(0.4, 1), drip(random.uniform(650, 1300)))
             for start in (0.4, 1.9, 2.3, 4.1, 5.6, 6.9)]
    return echo(mix((0, 0.2, noise(8, 30, 160)), *drips, loop=8), 0.19, 0.38)


# What to write: file name, then (peak level, recipe). A name that ends in _loop has no seam.

SOUNDS = {
    "music/title_loop": (0.6, title_music),
    "music/quay_loop": (0.45, quay_music),
    "music/tower_loop": (0.42, tower_music),
    "ambience/sea_loop": (0.35, sea),
    "ambience/room_loop": (0.2, room),
    "ambience/cellar_loop": (0.25, cellar),
    "effects/footstep_1": (0.35, lambda: footstep(130)),
    "effects/footstep_2": (0.35, lambda: footstep(150)),
    "effects/footstep_3": (0.35, lambda: footstep(115)),
    "effects/click": (0.4, lambda: knock(1100, 0.05)),
    "effects/pick_up": (0.5, lambda: jingle("A5 D6", HARP, 0.07, 0.4)),
    "effects/door": (0.65, door),
    "effects/chest": (0.65, chest),
    "effects/page": (0.35, lambda: page(4500)),
    "effects/chime": (0.55, lambda: jingle("D5 A5 D6 F#6", MUSIC_BOX, 0.09, 1.2)),
    "effects/bell": (0.7, lambda: jingle("E5 E5", BELL, 0.45, 2.2)),
    "effects/ferry_horn": (0.75, ferry_horn),
    "effects/creak": (0.45, lambda: creak(0.8, 380)),
    "effects/slide_loop": (0.35, lambda: scrape(150, 1100, 7)),
    "effects/thud": (0.75, thud),
    "voices/wren_1": (0.45, lambda: babble(310, 0.1, 7)),
    "voices/wren_2": (0.45, lambda: babble(310, 0.1, 13)),
    "voices/marit_1": (0.45, lambda: babble(210, 0.12, 6)),
    "voices/marit_2": (0.45, lambda: babble(210, 0.12, 11)),
    "voices/tobias_1": (0.5, lambda: babble(112, 0.17, 5)),
    "voices/tobias_2": (0.5, lambda: babble(112, 0.17, 9)),
}

PUZZLE_SOUNDS = {
    "towers": {
        "pick": (0.4, lambda: mix((0, 1, knock(520)), (0.02, 0.4, rustle(0.16, 500, 1800)))),
        "put": (0.55, lambda: mix((0, 1, knock(300)), (0.08, 0.4, knock(330)))),
        "solved": (0.65, lambda: solved(ratchet(420, 3, 0.07, WOOD), "G4 B4 D5 G5", WOOD)),
    },
    "wheels": {
        "pick": (0.4, lambda: knock(880, 0.2, METAL)),
        "put": (0.55, lambda: latch(390)),
        "turn_loop": (0.35, lambda: mix((0, 0.6, scrape(60, 300, 2)),
                                        (0, 1, ratchet(520, 8, 0.125, loop=1)), loop=1)),
    },
    "tag_nine": {
        "pick": (0.4, lambda: knock(900, 0.06)),
        "put": (0.5, lambda: mix((0, 0.4, rustle(0.1, 600, 2500)), (0.08, 1, knock(620, 0.08)))),
        "solved": (0.65, lambda: solved(latch(900), "C5 E5 G5 E5 C6", MUSIC_BOX)),
    },
    "pipes": {
        "pick": (0.4, lambda: knock(620, 0.3, METAL)),
        "put": (0.55, lambda: knock(260, 0.4, METAL)),
        "rotate": (0.45, lambda: mix((0, 0.6, creak(0.2, 950)), (0.2, 1, knock(340, 0.15, METAL)))),
        "solved": (0.65, lambda: solved(mix(*[(n * 0.08, 1, drip(220 + 35 * n)) for n in range(9)]),
                                        "F4 A4 C5 F5", GLASS)),
    },
    "electric_box": {
        "pick": (0.4, lambda: knock(1600, 0.08, GLASS)),
        "put": (0.5, lambda: latch(1150)),
        "solved": (0.65, lambda: solved(fade(tone(60, 0.7, HORN, glide=3), 0.05, 0.4),
                                        "E5 G#5 B5 E6", GLASS)),
        "circuit_loop": (0.2, lambda: mix((0, 1, tone(100, 1, REED)),
                                          (0, 0.15, pulse(noise(1, 2000, 5000), 100, 1)))),
    },
    "safe": {
        "rotate": (0.4, lambda: ratchet(1500, 4, 0.045)),
        "solved": (0.7, lambda: solved(mix((0, 1, latch(280)), (0.15, 1, thud())),
                                       "D4 A4 D5 F#5", BELL)),
    },
    "code_locker": {
        "reel": (0.4, lambda: ratchet(1050, 2, 0.05)),
        "open": (0.6, lambda: mix((0, 1, latch(480)), (0.25, 0.45, creak(0.5, 800)))),
    },
    "alarm": {
        "click": (0.4, lambda: knock(1900, 0.04, METAL)),
        "key_place": (0.5, lambda: mix((0, 1, latch(1300)), (0.25, 0.6, ratchet(1700, 5, 0.06)))),
        "solved": (0.55, lambda: jingle("A6 F#6 " * 9, BELL, 0.055, 0.5)),
    },
    "wood_balls": {
        "balls_loop": (0.4, lambda: mix((0, 1, scrape(120, 600, 9)),
                                        (0, 0.5, ratchet(700, 5, 0.19, WOOD, loop=1)), loop=1)),
        "cart_loop": (0.4, lambda: mix((0, 1, scrape(60, 350, 4)), (0.3, 0.2, creak(0.25, 700)),
                                       (0, 0.6, ratchet(210, 4, 0.25, WOOD, loop=1)), loop=1)),
        "solved": (0.65, lambda: solved(ratchet(330, 5, 0.06, WOOD), "A4 C#5 E5 A5", HARP)),
        "light": (0.45, lambda: jingle("E6 B6", GLASS, 0.05, 0.6)),
    },
    "sliding_blocks": {
        "move_loop": (0.4, lambda: scrape(70, 600, 11)),
        "door": (0.7, lambda: mix((0, 0.6, creak(0.8, 220)), (0.8, 1, thud()))),
        "solved": (0.65, lambda: solved(thud(), "C4 G4 C5 E5 G5", HARP)),
    },
    "riddle": {
        "page": (0.35, lambda: page(2600)),
    },
}


def all_sounds():
    yield from SOUNDS.items()
    for puzzle, sounds in PUZZLE_SOUNDS.items():
        for name, entry in sounds.items():
            yield f"puzzles/{puzzle}/{name}", entry


def write_wav(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(s * 32767) for s in sound)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, help="default: sample/audio",
                        default=Path(__file__).resolve().parent.parent / "sample" / "audio")
    folder = parser.parse_args().folder
    for name, (peak, recipe) in all_sounds():
        random.seed(name)
        write_wav(folder / f"{name}.wav", scaled(recipe(), peak))


if __name__ == "__main__":
    main()
