#!/usr/bin/env python3
"""Pictures of the side-scrolling platformer level (LevelGB31) and its entrance in the girl's room:
the runner, the friend waiting at the end, ground blocks, the trap box, the death pit, hearts, the
two dialogue bars, the sky, the thorns, the two plants and the bubble, the jaws, the moving
platform, the wheel and its cabins, the cloud, the on-screen buttons and the room's picture. Written under Images/MiniGames/GB31 with a
pixels-per-unit file beside each, so world sizes read at 64 pixels a unit."""
import json
import math
import os

import cairo

from minigame_art import (BRASS, CREAM, IMAGES, SLATE, WOOD, WOOD_DARK, fill_stroke, fill_with, label, polygon, rounded, save,
                          surface)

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
    fill_with(c, (0.98, 0.85, 0.72))
    c.arc(38, 26, 28, math.pi, 2 * math.pi)
    fill_with(c, hair)
    c.arc(52, 36, 4, 0, 2 * math.pi)
    fill_with(c, (0.1, 0.1, 0.1))
    return s


def crouching(body, hair):
    """The runner crouching: the standing figure's canvas, the figure folded into its lower 1.7
    units (so the picture keeps the standing one's feet)."""
    w, h = 77, 190
    s, c = surface(w, h)
    top = h - 109
    c.set_source_rgb(*body)
    rounded(c, 8, top + 44, 61, 44, 14)
    c.fill()
    c.set_source_rgb(0.25, 0.25, 0.35)
    rounded(c, 6, h - 24, 65, 22, 8)
    c.fill()
    c.arc(44, top + 24, 24, 0, 2 * math.pi)
    fill_with(c, (0.98, 0.85, 0.72))
    c.arc(44, top + 18, 24, math.pi, 2 * math.pi)
    fill_with(c, hair)
    c.arc(56, top + 26, 4, 0, 2 * math.pi)
    fill_with(c, (0.1, 0.1, 0.1))
    return s


def ground(w_units):
    """A ground block, 3 units deep: grass over earth."""
    w, h = w_units * PPU, 3 * PPU
    s, c = surface(w, h)
    c.rectangle(0, 12, w, h - 12)
    fill_with(c, EARTH)
    c.rectangle(0, 0, w, 16)
    fill_with(c, GRASS)
    return s


def trap():
    """A trap box: a dark crate with red spikes on top, 2 x 1 units."""
    w, h = 2 * PPU, PPU
    s, c = surface(w, h)
    c.rectangle(0, 24, w, h - 24)
    fill_with(c, SLATE)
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
    c.rectangle(0, 10, w, h - 10)
    fill_with(c, (0.15, 0.30, 0.60))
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
    fill_with(c, DANGER)
    return s


def bar(words):
    s, c = surface(420, 110)
    rounded(c, 4, 4, 412, 102, 24)
    fill_stroke(c, CREAM, 5, WOOD)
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
    c.rectangle(8, 0, 8, 192)
    fill_with(c, WOOD)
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
    fill_with(c, WOOD)
    c.rectangle(20, 20, 160, 160)
    fill_with(c, SKY)
    c.rectangle(20, 140, 160, 40)
    fill_with(c, GRASS)
    c.arc(70, 100, 14, 0, 2 * math.pi)
    fill_with(c, (0.98, 0.85, 0.72))
    c.rectangle(60, 114, 20, 26)
    fill_with(c, (0.25, 0.45, 0.85))
    label(c, "Run", 130, 60, 34, WOOD_DARK)
    return s


def thorns():
    """A thorn bush, 1.6 x 0.8 units: a green mound with dark spikes."""
    w, h = int(1.6 * PPU), int(0.8 * PPU)
    s, c = surface(w, h)
    c.arc(w / 2, h, w / 2 - 2, math.pi, 2 * math.pi)
    fill_with(c, (0.20, 0.40, 0.18))
    c.set_source_rgb(0.10, 0.12, 0.10)
    for i in range(7):
        x = 8 + i * (w - 16) / 6
        c.move_to(x - 5, h - 14)
        c.line_to(x, 2 if i % 2 else 10)
        c.line_to(x + 5, h - 14)
    c.fill()
    return s


def plant(head, mouth_open, bubble=False):
    """A potted plant enemy, 1.2 x 1.4 units: a pot, a stem and a head; open jaws when attacking."""
    w, h = int(1.2 * PPU), int(1.4 * PPU)
    s, c = surface(w, h)
    c.set_source_rgb(0.62, 0.33, 0.20)
    c.move_to(10, h - 28)
    c.line_to(w - 10, h - 28)
    c.line_to(w - 18, h)
    c.line_to(18, h)
    c.fill()
    c.rectangle(w / 2 - 4, 36, 8, h - 64)
    fill_with(c, (0.25, 0.55, 0.22))
    c.arc(w / 2, 26, 24, 0, 2 * math.pi)
    fill_with(c, head)
    c.set_source_rgb(0.15, 0.05, 0.05)
    if mouth_open:
        c.move_to(4, 20)
        c.line_to(w / 2, 30)
        c.line_to(4, 40)
        c.fill()
    else:
        c.set_line_width(3)
        c.move_to(8, 28)
        c.line_to(w / 2, 30)
        c.stroke()
    if bubble:
        c.arc(8, 14, 6, 0, 2 * math.pi)
        fill_with(c, (0.70, 0.95, 0.40))
    return s


def bubble():
    """The spitter's acid bubble, 0.6 units across."""
    d = int(0.6 * PPU)
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 2, 0, 2 * math.pi)
    fill_with(c, (0.55, 0.90, 0.25, 0.85))
    c.arc(d / 2 - 5, d / 2 - 5, 4, 0, 2 * math.pi)
    fill_with(c, (1, 1, 1))
    return s


def jaw(upper):
    """One jaw of the biting trap, 1.6 x 1.6 units: an iron block with teeth on its biting side."""
    w = h = int(1.6 * PPU)
    s, c = surface(w, h)
    c.set_source_rgb(*SLATE)
    if upper:
        c.rectangle(0, 0, w, h - 24)
    else:
        c.rectangle(0, 24, w, h - 24)
    c.fill()
    c.set_source_rgb(0.90, 0.90, 0.85)
    for i in range(5):
        x = i * w / 5
        if upper:
            c.move_to(x, h - 24)
            c.line_to(x + w / 10, h)
            c.line_to(x + w / 5, h - 24)
        else:
            c.move_to(x, 24)
            c.line_to(x + w / 10, 0)
            c.line_to(x + w / 5, 24)
    c.fill()
    return s


def platform():
    """The moving platform, 3 x 0.5 units: planks with arrows both ways."""
    w, h = 3 * PPU, PPU // 2
    s, c = surface(w, h)
    rounded(c, 1, 1, w - 2, h - 2, 8)
    fill_with(c, BRASS)
    c.set_source_rgb(*WOOD_DARK)
    for x, d in [(30, -1), (w - 30, 1)]:
        c.move_to(x, 6)
        c.line_to(x + d * 14, h / 2)
        c.line_to(x, h - 6)
    c.fill()
    return s


def wheel():
    """The turning wheel, 6.4 units across: a rim and four spokes."""
    d = int(6.4 * PPU)
    s, c = surface(d, d)
    c.set_source_rgb(*WOOD)
    c.set_line_width(10)
    c.arc(d / 2, d / 2, d / 2 - 12, 0, 2 * math.pi)
    c.stroke()
    c.set_line_width(6)
    for a in range(4):
        t = a * math.pi / 4
        c.move_to(d / 2 - math.cos(t) * (d / 2 - 12), d / 2 - math.sin(t) * (d / 2 - 12))
        c.line_to(d / 2 + math.cos(t) * (d / 2 - 12), d / 2 + math.sin(t) * (d / 2 - 12))
        c.stroke()
    c.arc(d / 2, d / 2, 14, 0, 2 * math.pi)
    fill_with(c, BRASS)
    return s


def cabin():
    """A cabin of the wheel, 1.8 x 1.6 units: a hook, an open basket and its floor."""
    w, h = int(1.8 * PPU), int(1.6 * PPU)
    s, c = surface(w, h)
    c.set_source_rgb(*WOOD_DARK)
    c.set_line_width(4)
    c.move_to(w / 2, 0)
    c.line_to(8, h * 0.55)
    c.move_to(w / 2, 0)
    c.line_to(w - 8, h * 0.55)
    c.stroke()
    c.rectangle(4, h * 0.55, w - 8, h * 0.45 - 4)
    fill_with(c, (0.80, 0.25, 0.25))
    c.rectangle(0, h - 10, w, 10)
    fill_with(c, WOOD_DARK)
    return s


def cloud():
    """A dark cloud, 3 x 1.5 units, with a small lightning bolt."""
    w, h = 3 * PPU, int(1.5 * PPU)
    s, c = surface(w, h)
    c.set_source_rgb(0.35, 0.37, 0.45)
    for x, y, r in [(50, 55, 34), (96, 42, 42), (144, 58, 32)]:
        c.arc(x, y, r, 0, 2 * math.pi)
        c.fill()
    c.set_source_rgb(1.0, 0.85, 0.25)
    polygon(c, [(100, 70), (88, 90), (98, 90), (90, h), (110, 82), (100, 82)])
    c.fill()
    return s


def button(kind):
    """An on-screen button, 160 x 160 pixels: a round pad with its sign."""
    d = 160
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 4, 0, 2 * math.pi)
    fill_stroke(c, (1, 1, 1, 0.75), 5, WOOD_DARK)
    m = d / 2
    if kind in ("Left", "Right"):
        k = -1 if kind == "Left" else 1
        c.move_to(m - k * 26, m - 36)
        c.line_to(m + k * 30, m)
        c.line_to(m - k * 26, m + 36)
        c.fill()
    elif kind == "Jump":
        c.move_to(m - 36, m + 24)
        c.line_to(m, m - 32)
        c.line_to(m + 36, m + 24)
        c.fill()
    else:
        c.move_to(m - 36, m - 24)
        c.line_to(m, m + 32)
        c.line_to(m + 36, m - 24)
        c.fill()
    return s


def main():
    keep(figure((0.25, 0.45, 0.85), (0.35, 0.20, 0.10)), "GB31/Runner")
    keep(figure((0.85, 0.45, 0.65), (0.95, 0.80, 0.30)), "GB31/Friend")
    keep(crouching((0.25, 0.45, 0.85), (0.35, 0.20, 0.10)), "GB31/RunnerCrouch")
    keep(ground(10), "GB31/Ground")
    keep(trap(), "GB31/Trap")
    keep(pit(), "GB31/Pit")
    keep(heart(), "GB31/Heart")
    keep(bar("You came!"), "GB31/Bar1")
    keep(bar("Let's go home."), "GB31/Bar2")
    keep(sky(), "GB31/Sky", PPU // 4)
    keep(flag(), "GB31/Flag")
    keep(thorns(), "GB31/Thorns")
    keep(plant((0.30, 0.65, 0.25), False), "GB31/BiterIdle")
    keep(plant((0.30, 0.65, 0.25), True), "GB31/BiterBite")
    keep(plant((0.55, 0.35, 0.70), False), "GB31/SpitterIdle")
    keep(plant((0.55, 0.35, 0.70), True, True), "GB31/SpitterSpit")
    keep(plant((0.40, 0.30, 0.55), False), "GB31/SpitterWatch")
    keep(bubble(), "GB31/Bubble")
    keep(jaw(True), "GB31/JawUpper")
    keep(jaw(False), "GB31/JawLower")
    keep(platform(), "GB31/Platform")
    keep(wheel(), "GB31/Wheel")
    keep(cabin(), "GB31/Cabin")
    keep(cloud(), "GB31/Cloud")
    for kind in ("Left", "Right", "Jump", "Crouch"):
        save(button(kind), "GB31/Button" + kind)
    save(entrance(), "Entrances/C1_GB31_Run")


if __name__ == "__main__":
    main()
