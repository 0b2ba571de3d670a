#!/usr/bin/env python3
"""Writes the small PNG images of the render demo (content/Resources/Images/Demo) from code."""
import math
import os

import png_pixels
from ui_content import ROOT as CONTENT

OUT = os.path.join(CONTENT, "Resources", "Images", "Demo")


def write_png(name, width, height, pixel):
    png_pixels.write_png(os.path.join(OUT, name), width, height, pixel)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def sky(x, y):  # y from the top
    return mix((40, 60, 130, 255), (250, 170, 120, 255), y / 53)


def hill(x, y):
    top = 20 + 14 * math.cos((x - 64) / 40)
    if y < 64 - top:
        return (0, 0, 0, 0)
    return mix((70, 150, 80, 255), (40, 100, 60, 255), (y - (64 - top)) / max(1, top))


def house(x, y):
    if y < 24:  # roof: a triangle
        half = y * 32 / 24
        return (170, 60, 50, 255) if abs(x - 31.5) <= half else (0, 0, 0, 0)
    if 26 <= x <= 38 and 32 <= y <= 44:
        return (255, 230, 140, 255)  # window
    if 10 <= x <= 20 and y >= 40:
        return (110, 70, 40, 255)  # door
    return (220, 200, 170, 255) if 4 <= x <= 59 else (0, 0, 0, 0)


def tree(x, y):
    if y >= 44:
        return (100, 70, 40, 255) if 13 <= x <= 18 else (0, 0, 0, 0)
    d = math.hypot(x - 15.5, y - 22)
    return (50, 120, 60, 255) if d <= 15 else (0, 0, 0, 0)


def icons(x, y):  # two 32 x 32 cells: a coin and a star
    cx, cy = (x % 32) - 15.5, y - 15.5
    if x < 32:
        d = math.hypot(cx, cy)
        return (240, 190, 40, 255) if d <= 13 else (0, 0, 0, 0)
    ang = math.atan2(cy, cx)
    radius = 14 * (0.55 + 0.45 * math.cos(5 * (ang + math.pi / 2)))
    return (255, 240, 120, 255) if math.hypot(cx, cy) <= radius else (0, 0, 0, 0)


def panel(x, y):  # 24 x 24, a rounded 8-pixel frame around a translucent middle
    if min(x, y, 23 - x, 23 - y) < 2:
        return (250, 235, 200, 255)
    if min(x, y, 23 - x, 23 - y) < 8:
        return (120, 80, 50, 235)
    return (40, 30, 30, 170)


def glow(x, y):
    d = math.hypot(x - 15.5, y - 15.5) / 16
    return (255, 255, 255, max(0, 255 * (1 - d)))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write_png("sky.png", 96, 54, sky)
    write_png("hill.png", 128, 64, hill)
    write_png("house.png", 64, 64, house)
    write_png("tree.png", 32, 64, tree)
    write_png("icons.png", 64, 32, icons)
    write_png("glow.png", 32, 32, glow)
    write_png("panel.png", 24, 24, panel)
