#!/usr/bin/env python3
"""Pictures of the side-scrolling platformer level (LevelGB31) and its entrance in the girl's room:
the runner, the friend waiting at the end, ground blocks, the trap box, the death pit, hearts, the
two dialogue bars, the sky and the room's picture. Written under Images/MiniGames/GB31 with a
pixels-per-unit file beside each, so world sizes read at 64 pixels a unit."""
import json
import math
import os

import cairo

from minigame_art import BRASS, CREAM, IMAGES, SLATE, WOOD, WOOD_DARK, label, rounded, save, surface

PPU = 64
SKY = (0.55, 0.78, 0.95)
GRASS = (0.30, 0.62, 0.25)
EARTH = (0.50, 0.33, 0.18)
DANGER = (0.85, 0.20, 0.18)


def keep(s, relative, ppu=PPU):
    save(s, relative)
    with open(os.path.join(IMAGES, relative + ".sprite.json"), "w") as f:
        json.dump({"pixelsPerUnit": ppu}, f)


def figure(body, hair):
    """A standing character, 1.2 x 2.96 units: head, body and legs, facing right (nose on the right)."""
    w, h = 77, 190
    s, c = surface(w, h)
    c.set_source_rgb(*body)
    rounded(c, 10, 62, 57, 80, 14)
    c.fill()
    c.set_source_rgb(0.25, 0.25, 0.35)
    c.rectangle(16, 138, 18, 50)
    c.rectangle(43, 138, 18, 50)
    c.fill()
    c.arc(38, 34, 28, 0, 2 * math.pi)
    c.set_source_rgb(0.98, 0.85, 0.72)
    c.fill()
    c.arc(38, 26, 28, math.pi, 2 * math.pi)
    c.set_source_rgb(*hair)
    c.fill()
    c.arc(52, 36, 4, 0, 2 * math.pi)
    c.set_source_rgb(0.1, 0.1, 0.1)
    c.fill()
    return s


def ground(w_units):
    w, h = w_units * PPU, PPU
    s, c = surface(w, h)
    c.set_source_rgb(*EARTH)
    c.rectangle(0, 12, w, h - 12)
    c.fill()
    c.set_source_rgb(*GRASS)
    c.rectangle(0, 0, w, 16)
    c.fill()
    return s


def trap():
    """A trap box: a dark crate with red spikes on top, 2 x 1 units."""
    w, h = 2 * PPU, PPU
    s, c = surface(w, h)
    c.set_source_rgb(*SLATE)
    c.rectangle(0, 24, w, h - 24)
    c.fill()
    c.set_source_rgb(*DANGER)
    for i in range(8):
        x = i * w / 8
        c.move_to(x, 26)
        c.line_to(x + w / 16, 0)
        c.line_to(x + w / 8, 26)
    c.fill()
    return s


def pit():
    """The death pit's water, 4 x 1 units, with a wave line."""
    w, h = 4 * PPU, PPU
    s, c = surface(w, h)
    c.set_source_rgb(0.15, 0.30, 0.60)
    c.rectangle(0, 10, w, h - 10)
    c.fill()
    c.set_source_rgb(0.85, 0.92, 1.0)
    c.set_line_width(4)
    for i in range(8):
        c.arc(i * 32 + 16, 16, 14, math.pi, 2 * math.pi)
        c.stroke()
    return s


def heart():
    s, c = surface(48, 48)
    c.move_to(24, 44)
    c.curve_to(-10, 20, 10, -6, 24, 12)
    c.curve_to(38, -6, 58, 20, 24, 44)
    c.set_source_rgb(*DANGER)
    c.fill()
    return s


def bar(words):
    s, c = surface(420, 110)
    rounded(c, 4, 4, 412, 102, 24)
    c.set_source_rgb(*CREAM)
    c.fill_preserve()
    c.set_source_rgb(*WOOD)
    c.set_line_width(5)
    c.stroke()
    label(c, words, 210, 55, 40, WOOD_DARK)
    return s


def sky():
    w, h = 40 * PPU // 4, 12 * PPU // 4
    s, c = surface(w, h)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *SKY)
    g.add_color_stop_rgb(1, 0.90, 0.95, 1.0)
    c.set_source(g)
    c.paint()
    c.set_source_rgb(1, 1, 1)
    for x, y in [(80, 60), (300, 40), (520, 80), (760, 50), (940, 70)]:
        for dx, r in [(-22, 20), (0, 28), (24, 20)]:
            c.arc(x + dx, y, r, 0, 2 * math.pi)
            c.fill()
    return s


def flag():
    s, c = surface(64, 192)
    c.set_source_rgb(*WOOD)
    c.rectangle(8, 0, 8, 192)
    c.fill()
    c.set_source_rgb(*BRASS)
    c.move_to(16, 8)
    c.line_to(62, 30)
    c.line_to(16, 52)
    c.fill()
    return s


def entrance():
    """The room's picture: a framed little landscape with a runner and the word Run."""
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 20)
    c.set_source_rgb(*WOOD)
    c.fill()
    c.rectangle(20, 20, 160, 160)
    c.set_source_rgb(*SKY)
    c.fill()
    c.rectangle(20, 140, 160, 40)
    c.set_source_rgb(*GRASS)
    c.fill()
    c.arc(70, 100, 14, 0, 2 * math.pi)
    c.set_source_rgb(0.98, 0.85, 0.72)
    c.fill()
    c.rectangle(60, 114, 20, 26)
    c.set_source_rgb(0.25, 0.45, 0.85)
    c.fill()
    label(c, "Run", 130, 60, 34, WOOD_DARK)
    return s


def main():
    keep(figure((0.25, 0.45, 0.85), (0.35, 0.20, 0.10)), "GB31/Runner")
    keep(figure((0.85, 0.45, 0.65), (0.95, 0.80, 0.30)), "GB31/Friend")
    keep(ground(10), "GB31/Ground")
    keep(trap(), "GB31/Trap")
    keep(pit(), "GB31/Pit")
    keep(heart(), "GB31/Heart")
    keep(bar("You came!"), "GB31/Bar1")
    keep(bar("Let's go home."), "GB31/Bar2")
    keep(sky(), "GB31/Sky", PPU // 4)
    keep(flag(), "GB31/Flag")
    save(entrance(), "Entrances/C1_GB31_Run")


if __name__ == "__main__":
    main()
