#!/usr/bin/env python3
"""Synthesises the game's sounds and writes them as Ogg Vorbis into assets/Sounds.

Standard library only: every sound is rendered here sample by sample as
22050 Hz mono, written as a WAV into a temporary folder and encoded by sox.
The random source is seeded, so a run remakes the same sounds.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
MUSIC_RATE = 16000
TWO_PI = 2 * math.pi
NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def freq(note):
    """'A4' -> 440.0; 'C#5' -> 554.37."""
    name, octave = note[:-1], int(note[-1])
    midi = 12 * (octave + 1) + NOTE_INDEX[name]
    return 440.0 * 2 ** ((midi - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(track, at_seconds, sound, gain=1.0, wrap=False):
    """Mixes sound into track; with wrap, what runs past the end comes in at the start (seamless loops)."""
    start = int(at_seconds * RATE)
    n = len(track)
    for i, s in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        track[j] += s * gain


def envelope(i, attack, decay_tau, length, release=0.01):
    """Quick attack, exponential decay, a fade over the last release seconds so nothing clicks."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    fade = min(1.0, (length - i) / (release * RATE))
    return a * math.exp(-t / decay_tau) * fade


def tone(frequency, seconds, partials, attack=0.01, decay_tau=0.5, vibrato=0.0, sustain=0.0, release=0.06):
    """Additive tone: partials is [(harmonic, amplitude)]. sustain keeps a floor under the decay."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = frequency * (1 + vibrato * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.25))
        phase += TWO_PI * f / RATE
        v = sum(a * math.sin(h * phase) for h, a in partials)
        env = envelope(i, attack, decay_tau, n, min(release, 0.01))
        if sustain:
            env = max(env, sustain * min(1.0, t / attack if attack else 1.0) * min(1.0, (n - i) / (release * RATE)))
        out.append(v * env)
    return out


def noise_burst(seconds, decay_tau, rng, highpass=1):
    """White noise, brightened by first differences (each one a gentle high-pass)."""
    n = int(seconds * RATE)
    raw = [rng.uniform(-1, 1) for _ in range(n + highpass)]
    for _ in range(highpass):
        raw = [raw[i + 1] - raw[i] for i in range(len(raw) - 1)]
    return [raw[i] * 0.5 * envelope(i, 0.001, decay_tau, n) for i in range(n)]


def falling_sine(start_hz, end_hz, fall_tau, seconds, attack, decay_tau):
    """A sine whose pitch falls exponentially from start_hz to end_hz: drums and pops."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = end_hz + (start_hz - end_hz) * math.exp(-i / RATE / fall_tau)
        phase += TWO_PI * f / RATE
        out.append(math.sin(phase) * envelope(i, attack, decay_tau, n))
    return out


def kick():
    return falling_sine(130, 45, 0.03, 0.3, 0.002, 0.12)


def snare(rng):
    body = tone(190, 0.12, [(1, 1.0)], attack=0.001, decay_tau=0.04)
    rattle = noise_burst(0.18, 0.05, rng, highpass=1)
    return [body[i] * 0.5 + rattle[i] if i < len(body) else rattle[i] for i in range(len(rattle))]


# Instruments of the music.
LEAD = [(1, 1.0), (2, 0.25), (3, 0.3), (5, 0.12)]   # a soft, square-ish lead
BASS = [(1, 1.0), (2, 0.35), (3, 0.11)]            # round bass with a little bite
KEYS = [(1, 1.0), (2, 0.45), (4, 0.12)]            # bell-like electric piano stabs
BELL = [(1, 1.0), (2.76, 0.35), (5.4, 0.12)]       # glockenspiel partials
BRASS = [(h, 1.0 / h) for h in range(1, 9)]         # saw-like brass
TROMBONE = [(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.15)]

CHORDS = {
    "C": ["C3", ["E4", "G4", "C5"]],
    "G": ["G2", ["D4", "G4", "B4"]],
    "Am": ["A2", ["E4", "A4", "C5"]],
    "F": ["F2", ["F4", "A4", "C5"]],
    "Em": ["E2", ["E4", "G4", "B4"]],
}
PROGRESSION = ["C", "G", "Am", "F", "C", "G", "Am", "F", "F", "G", "Em", "Am", "F", "G", "C", "G"]

# The tune, bar by bar: (note or None for a rest, beats).
MELODY = [
    [("E5", 1), ("G5", .5), ("E5", .5), ("C5", 1), ("D5", .5), ("E5", .5)],
    [("D5", 1), ("B4", .5), ("D5", .5), ("G5", 2)],
    [("C5", 1), ("E5", .5), ("A5", .5), ("G5", 1), ("E5", 1)],
    [("F5", .5), ("E5", .5), ("D5", .5), ("C5", .5), ("D5", 2)],
    [("E5", 1), ("G5", .5), ("E5", .5), ("C6", 1), ("B5", .5), ("A5", .5)],
    [("G5", 1), ("D5", .5), ("G5", .5), ("B5", 2)],
    [("A5", .5), ("G5", .5), ("E5", .5), ("C5", .5), ("E5", 1), ("G5", 1)],
    [("F5", 1), ("A5", 1), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5)],
    [("A5", 1), ("C6", 1), ("A5", .5), ("G5", .5), ("F5", 1)],
    [("G5", 1), ("B5", 1), ("D6", 2)],
    [("B5", .5), ("A5", .5), ("G5", .5), ("E5", .5), ("G5", 1), ("B5", 1)],
    [("A5", 3), (None, 1)],
    [("A5", .5), ("A5", .5), ("G5", .5), ("F5", .5), ("A5", 1), ("C6", 1)],
    [("B5", 1), ("G5", .5), ("A5", .5), ("B5", 1), ("D6", 1)],
    [("C6", 1), ("G5", 1), ("E5", 1), ("G5", 1)],
    [("G5", 2), ("F5", 1), ("D5", 1)],
]


def bgm(rng):
    """16 bars at 120 beats a minute: 32 s that loop without a seam."""
    beat = 0.5
    bar = 4 * beat
    track = silence(len(PROGRESSION) * bar)
    for b, name in enumerate(PROGRESSION):
        root, triad = CHORDS[name]
        t0 = b * bar
        # Bass: root, root, octave, root on the eighths of each half bar.
        for k, step in enumerate([0, 0, 12, 0, 0, 0, 12, 7]):
            f = freq(root) * 2 ** (step / 12)
            add(track, t0 + k * beat / 2, tone(f, 0.24, BASS, attack=0.005, decay_tau=0.12), 0.32, wrap=True)
        # Keys on the off-beats.
        for k in range(4):
            for note in triad:
                add(track, t0 + k * beat + beat / 2, tone(freq(note), 0.2, KEYS, attack=0.004, decay_tau=0.07),
                    0.06, wrap=True)
        # Drums: kick on 1 and 3, snare on 2 and 4, soft hats on the eighths.
        for k in range(4):
            at = t0 + k * beat
            if k % 2 == 0:
                add(track, at, kick(), 0.55, wrap=True)
            else:
                add(track, at, snare(rng), 0.22, wrap=True)
            for half in (0, 0.5):
                open_hat = k == 3 and half == 0.5
                hat = noise_burst(0.12 if open_hat else 0.04, 0.05 if open_hat else 0.012, rng, highpass=2)
                add(track, at + half * beat, hat, 0.05 if half else 0.035, wrap=True)
        # Lead.
        at = t0
        for note, beats in MELODY[b]:
            if note:
                seconds = beats * beat
                lead = tone(freq(note), seconds + 0.12, LEAD, attack=0.012, decay_tau=0.6 + seconds,
                            vibrato=0.004, sustain=0.35)
                add(track, at, lead, 0.2, wrap=True)
            at += beats * beat
    return track


def button():
    """A soft pop: a short sine that falls in pitch."""
    return falling_sine(1220, 520, 0.012, 0.11, 0.0015, 0.022)


def bag_open(rng):
    """Swish of air, then a rising glockenspiel sparkle with a few glints."""
    track = silence(1.1)
    swish = noise_burst(0.25, 0.08, rng, highpass=1)
    swell = [s * min(1.0, i / (0.06 * RATE)) for i, s in enumerate(swish)]
    add(track, 0, swell, 0.35)
    for k, note in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        add(track, 0.05 + k * 0.05, tone(freq(note), 0.6, BELL, attack=0.002, decay_tau=0.18), 0.22)
    for _ in range(7):
        f = rng.uniform(3000, 5200)
        add(track, rng.uniform(0.25, 0.6), tone(f, 0.15, [(1, 1.0)], attack=0.001, decay_tau=0.03), 0.08)
    return track


def win():
    """Three rising brass notes into a held major chord."""
    track = silence(1.9)
    for k, note in enumerate(["G4", "C5", "E5"]):
        add(track, k * 0.13, tone(freq(note), 0.16, BRASS, attack=0.01, decay_tau=0.3), 0.16)
    for note in ["C4", "G4", "C5", "E5", "G5"]:
        add(track, 0.39, tone(freq(note), 1.45, BRASS, attack=0.02, decay_tau=0.9, vibrato=0.006, sustain=0.3,
                                       release=0.4), 0.1)
    for k, note in enumerate(["G6", "C7", "E7"]):
        add(track, 0.42 + k * 0.06, tone(freq(note), 0.7, BELL, attack=0.002, decay_tau=0.25), 0.07)
    return track


def lost():
    """A falling 'wah, wah, wah, waaah' on a muted trombone."""
    track = silence(2.1)
    notes = [("G4", 0.0, 0.32), ("F#4", 0.36, 0.32), ("F4", 0.72, 0.32), ("E4", 1.08, 0.95)]
    for k, (note, at, seconds) in enumerate(notes):
        last = k == len(notes) - 1
        n = int(seconds * RATE)
        sound, phase = [], 0.0
        for i in range(n):
            t = i / RATE
            f = freq(note) * (1 - (0.03 * t if last else 0)) * (1 + (0.012 * math.sin(TWO_PI * 6 * t) if last else 0))
            phase += TWO_PI * f / RATE
            # The mute opens and closes: brightness follows a slow swell.
            bright = 0.5 + 0.5 * math.sin(math.pi * min(1.0, t / seconds))
            v = sum(a * (bright ** (h - 1)) * math.sin(h * phase) for h, a in TROMBONE)
            sound.append(v * envelope(i, 0.03, 2.0 if last else 0.5, n, release=0.35 if last else 0.03))
        add(track, at, sound, 0.22)
    return track


def finish(samples, peak=0.89):
    """Soft-clips, then scales so the loudest sample sits at peak."""
    shaped = [math.tanh(1.2 * s) for s in samples]
    top = max(abs(s) for s in shaped) or 1.0
    return [s * peak / top for s in shaped]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def inputs(wav, loops, rate):
    """A loop is resampled as three rounds of itself, so the filter sees the loop's own ends, not silence."""
    return [wav] * 3 if loops and rate != RATE else [wav]


def resampling(frames, loops, rate):
    """sox effects to store at rate; of a loop's three rounds the middle one is kept, sample exact."""
    if rate == RATE:
        return []
    effects = ["rate", "-v", str(rate)]
    if loops:
        kept = frames * rate // RATE
        effects += ["trim", f"{kept}s", f"{kept}s"]
    return effects


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, "assets", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    rng = random.Random(2026)
    # name: (make, Vorbis quality, stored rate, loops). The music is stored at
    # MUSIC_RATE: at the same quality its tune keeps what it had at RATE, and
    # the bits of the hats' top octave above 7.5 kHz are saved.
    sounds = {
        "BGM2": (lambda: bgm(rng), 2, MUSIC_RATE, True),
        "Button": (button, 3, RATE, False),
        "FDBtn": (lambda: bag_open(rng), 3, RATE, False),
        "Win": (win, 3, RATE, False),
        "Lost": (lost, 3, RATE, False),
    }
    only = set(sys.argv[1:])
    with tempfile.TemporaryDirectory() as tmp:
        for name, (make, quality, rate, loops) in sounds.items():
            if only and name not in only:
                continue
            wav = os.path.join(tmp, name + ".wav")
            samples = finish(make())
            write_wav(wav, samples)
            ogg = os.path.join(out_dir, name + ".ogg")
            subprocess.run(["sox", "-R", *inputs(wav, loops, rate), "-C", str(quality), ogg,
                            *resampling(len(samples), loops, rate)], check=True)  # -R: repeatable output
            print(f"{ogg}: {os.path.getsize(ogg)} bytes")


if __name__ == "__main__":
    main()
