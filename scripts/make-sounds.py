#!/usr/bin/env python3
"""Writes the sample game's short room sounds (16-bit mono WAV) from plain sine partials.

Run from the repository root: python3 scripts/make-sounds.py
The files land in content/Resources/Audios/Game/; AudioSystemSetting names them by audio id.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join("content", "Resources", "Audios", "Game")


def tone(seconds, partials, decay, attack=0.004, noise=0.0, seed=7):
    """Sum of (frequency, amplitude) partials under an exponential decay."""
    frames = int(seconds * RATE)
    state = seed
    samples = []
    for i in range(frames):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t * decay)
        value = sum(a * math.sin(2 * math.pi * f * t) for f, a in partials)
        if noise:
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            value += noise * (state / 0x3FFFFFFF - 1.0)
        samples.append(max(-1.0, min(1.0, value * env)))
    return samples


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 30000)) for s in samples))


SOUNDS = {
    # A wooden door swinging: a low body with a little rasp.
    "Door": tone(0.45, [(92, 0.55), (138, 0.25), (211, 0.1)], decay=7, attack=0.02, noise=0.08),
    # The latch: a short bright click.
    "Latch": tone(0.09, [(1800, 0.4), (2650, 0.25)], decay=60, attack=0.001, noise=0.15),
    # A lamp coming on: a soft bell.
    "Chime": tone(0.9, [(880, 0.4), (1320, 0.2), (1760, 0.1)], decay=4.5),
    # The chapter's close: a falling pair of notes.
    "Close": tone(0.35, [(660, 0.45), (990, 0.15)], decay=6) + tone(0.6, [(440, 0.45), (660, 0.15)], decay=5),
}

if __name__ == "__main__":
    for sound_name, sound in SOUNDS.items():
        write(sound_name, sound)
    print("wrote", ", ".join(sorted(SOUNDS)), "to", OUT)
