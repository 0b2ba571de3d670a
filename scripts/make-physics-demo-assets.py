#!/usr/bin/env python3
"""Writes the physics demo's pictures (content/Resources/Images/PhysicsDemo) and its impact sound
(content/Resources/Audios/Demo) from code. The Ogg Vorbis chime beside it comes from
make-demo-ogg.cpp (see its first lines)."""
import math
import os
import struct
import wave

from png_pixels import write_png
from ui_content import ROOT as CONTENT

ROOT = os.path.join(CONTENT, "Resources")


def crate(x, y):
    edge = x < 6 or y < 6 or x > 57 or y > 57
    plank = abs(x - y) < 4 or abs(x + y - 63) < 4
    return (120, 70, 30, 255) if edge or plank else (205, 140, 70, 255)


def ball(x, y):
    d = math.hypot(x - 31.5, y - 31.5)
    if d > 31.5:
        return (0, 0, 0, 0)
    shade = 1 - 0.4 * d / 31.5
    return (60 * shade, 140 * shade, 230 * shade, 255)


def floor(x, y):
    return (90, 95, 100, 255) if y < 4 else (140, 145, 150, 255) if (x // 16 + y // 8) % 2 else (125, 130, 135, 255)


def thud(path, seconds=0.25, rate=22050):
    """A falling tone with a fast decay, 16-bit mono."""
    frames = bytearray()
    for i in range(int(seconds * rate)):
        t = i / rate
        freq = 180 - 300 * t
        value = math.sin(2 * math.pi * freq * t) * math.exp(-t * 18) * 0.8
        frames += struct.pack("<h", int(value * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    images = os.path.join(ROOT, "Images", "PhysicsDemo")
    audios = os.path.join(ROOT, "Audios", "Demo")
    os.makedirs(images, exist_ok=True)
    os.makedirs(audios, exist_ok=True)
    write_png(os.path.join(images, "crate.png"), 64, 64, crate)
    write_png(os.path.join(images, "ball.png"), 64, 64, ball)
    write_png(os.path.join(images, "floor.png"), 256, 16, floor)
    # 64 pixels per unit: the crate and the ball are one unit wide, the floor four by a quarter.
    for name in ("crate", "ball", "floor"):
        with open(os.path.join(images, name + ".sprite.json"), "w") as f:
            f.write('{"pixelsPerUnit": 64}\n')
    thud(os.path.join(audios, "Thud.wav"))


if __name__ == "__main__":
    main()
