#!/usr/bin/env python3
"""Draws the sample game's pictures with cairo (Debian: python3-cairo): the five rooms of the
sample chapter, their furniture, the props (as bubbles and as large pictures), the oil lamp, the
bag, the studio logo and the title menu's picture. One palette runs through all of them. The
pictures are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-sample-art.py
"""
import json
import math
import os
import random

import cairo

from minigame_art import ellipse, fill_stroke, fill_with, polygon, rounded, stroke_with, surface
from ui_content import ROOT as CONTENT

ROOT = os.path.join(CONTENT, "Resources", "Images")

# ---- the palette ------------------------------------------------------------------------------------

NIGHT = (0.09, 0.12, 0.19)
DUSK = (0.95, 0.58, 0.34)
CREAM = (0.96, 0.91, 0.80)
BRASS = (0.78, 0.60, 0.30)
RUST = (0.58, 0.30, 0.22)
WOOD = (0.45, 0.29, 0.17)
WOOD_DARK = (0.28, 0.17, 0.10)
STONE = (0.55, 0.53, 0.50)
TIN = (0.66, 0.70, 0.74)
AMBER = (0.90, 0.60, 0.16)
FLAME = (1.0, 0.83, 0.42)
SEA = (0.12, 0.26, 0.36)

# A year's light: the sky outside, the wall's tint, the strength of the window's light.
YEARS = {
    "1908": {"sky": [(0.05, 0.07, 0.16), (0.16, 0.22, 0.38)], "land": (0.07, 0.10, 0.14), "stars": True, "glow": 0.25},
    "1909": {"sky": [(0.40, 0.22, 0.30), DUSK], "land": (0.30, 0.20, 0.16), "stars": False, "glow": 0.45},
    "1910": {"sky": [(0.52, 0.74, 0.90), (0.86, 0.92, 0.88)], "land": (0.36, 0.55, 0.32), "stars": False, "glow": 0.6},
}


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(c, f):
    return tuple(max(0.0, min(1.0, x * f)) for x in c)


def save(s, relative, pixels_per_unit=None, pivot=None):
    path = os.path.join(ROOT, relative + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s.write_to_png(path)
    side = os.path.join(ROOT, relative + ".sprite.json")
    if pixels_per_unit or pivot:
        meta = {}
        if pixels_per_unit:
            meta["pixelsPerUnit"] = pixels_per_unit
        if pivot:
            meta["pivot"] = list(pivot)
        with open(side, "w", encoding="utf-8") as f:
            json.dump(meta, f)
            f.write("\n")
    elif os.path.exists(side):
        os.remove(side)


def vertical(ctx, y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for i, c in enumerate(stops):
        g.add_color_stop_rgba(i / max(1, len(stops) - 1), *c[:3], c[3] if len(c) > 3 else 1)
    return g


def glow(ctx, x, y, r, c, a):
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, *c, a)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()


# ---- the view outside a window ----------------------------------------------------------------------

def outside(ctx, x, y, w, h, year, seed):
    light = YEARS[year]
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source(vertical(ctx, y, y + h, light["sky"]))
    ctx.paint()
    rnd = random.Random(seed)
    if light["stars"]:
        for _ in range(40):
            ctx.set_source_rgba(1, 1, 0.9, rnd.uniform(0.4, 0.9))
            ctx.arc(x + rnd.uniform(0, w), y + rnd.uniform(0, h * 0.6), rnd.uniform(0.6, 1.4), 0, 2 * math.pi)
            ctx.fill()
        glow(ctx, x + w * 0.22, y + h * 0.22, h * 0.25, (0.95, 0.95, 0.85), 0.5)
        ctx.arc(x + w * 0.22, y + h * 0.22, h * 0.07, 0, 2 * math.pi)
        fill_with(ctx, (0.95, 0.94, 0.86))
    else:
        sun = (1.0, 0.86, 0.55) if year == "1909" else (1.0, 0.98, 0.85)
        glow(ctx, x + w * 0.3, y + h * 0.55, h * 0.5, sun, 0.7)
    # the sea and a far headland with the lighthouse
    sea_y = y + h * 0.68
    ctx.set_source(vertical(ctx, sea_y, y + h, [mix(SEA, light["sky"][1], 0.3), shade(SEA, 0.6)]))
    ctx.rectangle(x, sea_y, w, h)
    ctx.fill()
    ctx.set_source_rgb(*light["land"])
    ctx.move_to(x + w * 0.45, sea_y)
    ctx.curve_to(x + w * 0.6, sea_y - h * 0.18, x + w * 0.85, sea_y - h * 0.2, x + w, sea_y - h * 0.12)
    ctx.line_to(x + w, sea_y)
    ctx.close_path()
    ctx.fill()
    tx, ty = x + w * 0.8, sea_y - h * 0.17
    ctx.set_source_rgb(*mix(CREAM, light["land"], 0.3))
    polygon(ctx, [(tx - w * 0.025, ty), (tx - w * 0.015, ty - h * 0.28), (tx + w * 0.015, ty - h * 0.28), (tx + w * 0.025, ty)])
    ctx.fill()
    ctx.rectangle(tx - w * 0.02, ty - h * 0.34, w * 0.04, h * 0.06)
    fill_with(ctx, RUST)
    if light["stars"]:
        glow(ctx, tx, ty - h * 0.31, h * 0.2, FLAME, 0.8)
    # glints on the water
    ctx.set_source_rgba(1, 1, 1, 0.25)
    for i in range(8):
        gx = x + rnd.uniform(0, w)
        gy = sea_y + rnd.uniform(h * 0.04, h * 0.3)
        ctx.rectangle(gx, gy, rnd.uniform(6, 18), 1.5)
        ctx.fill()
    ctx.restore()


# ---- rooms ------------------------------------------------------------------------------------------

# Drawn on a 960 x 540 grid (50 to a unit), stored twice as large so that a room's picture maps
# one texel to one pixel of the 1920 x 1080 view: 19.2 x 10.8 units, the whole view.
ROOM_W, ROOM_H, ROOM_PPU = 960, 540, 50
ROOM_SCALE = 2


def to_px(wx, wy):
    return ROOM_W / 2 + wx * ROOM_PPU, ROOM_H / 2 - wy * ROOM_PPU


def window(ctx, cx, cy, w, h, year, seed, frame=WOOD):
    x, y = cx - w / 2, cy - h / 2
    # the recess throws a shadow, the frame catches the light
    ctx.set_source_rgba(0, 0, 0, 0.35)
    rounded(ctx, x - 14, y - 10, w + 28, h + 30, 8)
    ctx.fill()
    outside(ctx, x, y, w, h, year, seed)
    ctx.set_source_rgb(*frame)
    ctx.set_line_width(10)
    ctx.rectangle(x, y, w, h)
    ctx.stroke()
    ctx.set_line_width(6)
    ctx.move_to(cx, y)
    ctx.line_to(cx, y + h)
    ctx.move_to(x, cy)
    ctx.line_to(x + w, cy)
    ctx.stroke()
    ctx.rectangle(x - 16, y + h + 4, w + 32, 10)
    fill_with(ctx, shade(frame, 1.3))
    # panes reflect a little
    ctx.set_source_rgba(1, 1, 1, 0.08)
    ctx.move_to(x + 8, y + h - 8)
    ctx.line_to(x + w * 0.35, y + 8)
    ctx.line_to(x + w * 0.45, y + 8)
    ctx.line_to(x + 18, y + h - 8)
    ctx.fill()


def shelf(ctx, wx, wy, width):
    x, y = to_px(wx - width / 2, wy)
    w = width * ROOM_PPU
    ctx.rectangle(x + 4, y + 10, w, 10)
    fill_with(ctx, (0, 0, 0, 0.3))
    ctx.rectangle(x, y, w, 10)
    fill_with(ctx, WOOD)
    ctx.rectangle(x, y, w, 3)
    fill_with(ctx, shade(WOOD, 1.35))
    ctx.set_source_rgb(*WOOD_DARK)
    for bx in (x + 14, x + w - 22):
        polygon(ctx, [(bx, y + 10), (bx + 8, y + 10), (bx + 8, y + 34)])
        ctx.fill()


def room(name, year, wall, window_at, shelves=(), paper=False, frame=True):
    s, ctx = surface(ROOM_W * ROOM_SCALE, ROOM_H * ROOM_SCALE)
    ctx.scale(ROOM_SCALE, ROOM_SCALE)
    light = YEARS[year]
    # the back wall, the floor line at y = -1.8, the sides and the ceiling in perspective
    left, right = to_px(-7.4, 0)[0], to_px(7.4, 0)[0]
    top, floor = to_px(0, 4.9)[1], to_px(0, -1.8)[1]
    vx, vy = ROOM_W / 2, (top + floor) / 2
    ctx.set_source(vertical(ctx, top, floor, [shade(wall, 0.7), wall, shade(wall, 0.85)]))
    ctx.rectangle(left, top, right - left, floor - top)
    ctx.fill()
    if paper:  # a striped wallpaper with small flowers
        rnd = random.Random(name)
        for i, x in enumerate(range(int(left), int(right), 28)):
            ctx.rectangle(x, top, 14, floor - top)
            fill_with(ctx, (1, 1, 1, 0.06 if i % 2 else 0.0))
            for fy in range(int(top) + 20 + (i % 2) * 24, int(floor) - 40, 48):
                ctx.set_source_rgba(*shade(RUST, 1.3), 0.35)
                for k in range(4):
                    a = k * math.pi / 2 + rnd.uniform(0, 0.3)
                    ctx.arc(x + 21 + math.cos(a) * 3, fy + math.sin(a) * 3, 2.2, 0, 2 * math.pi)
                    ctx.fill()
    else:  # wainscot planks
        ctx.set_source_rgba(0, 0, 0, 0.08)
        ctx.set_line_width(2)
        for x in range(int(left), int(right), 36):
            ctx.move_to(x, top)
            ctx.line_to(x, floor)
            ctx.stroke()
    # a dado rail and a darker lower wall
    rail = to_px(0, -0.4)[1]
    ctx.rectangle(left, rail, right - left, floor - rail)
    fill_with(ctx, (*shade(wall, 0.6), 0.6))
    ctx.rectangle(left, rail - 5, right - left, 7)
    fill_with(ctx, shade(WOOD, 1.1))
    # the floor: planks that run to the vanishing point, lighter near the viewer
    ctx.set_source(vertical(ctx, floor, ROOM_H, [shade(WOOD, 0.7), shade(WOOD, 1.15)]))
    polygon(ctx, [(left, floor), (right, floor), (ROOM_W, ROOM_H), (0, ROOM_H)])
    ctx.fill()
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.set_line_width(1.5)
    for i in range(-14, 15):
        fx = vx + i * 34
        t = (ROOM_H - vy) / (floor - vy)
        ctx.move_to(vx + (fx - vx), floor)
        ctx.line_to(vx + (fx - vx) * t, ROOM_H)
        ctx.stroke()
    # the side walls and the ceiling, in shade
    for side in (-1, 1):
        edge = 0 if side < 0 else ROOM_W
        near = left if side < 0 else right
        ctx.set_source(vertical(ctx, 0, ROOM_H, [shade(wall, 0.45), shade(wall, 0.6)]))
        polygon(ctx, [(near, top), (edge, top - (ROOM_W / 2 - abs(near - vx)) * 0.9), (edge, ROOM_H + 60), (near, floor)])
        ctx.fill()
    ctx.set_source_rgb(*shade(wall, 0.35))
    polygon(ctx, [(left, top), (right, top), (ROOM_W, 0), (0, 0)])
    ctx.fill()
    # a ceiling beam
    ctx.rectangle(left - 20, top, right - left + 40, 16)
    fill_with(ctx, WOOD_DARK)
    # the skirting
    ctx.rectangle(left, floor - 10, right - left, 10)
    fill_with(ctx, WOOD_DARK)
    wx, wy, ww, wh = window_at
    cx, cy = to_px(wx, wy)
    window(ctx, cx, cy, ww * ROOM_PPU, wh * ROOM_PPU, year, name)
    # the window's light on the floor
    ctx.save()
    ctx.translate(cx, floor + 60)
    ctx.scale(2.6, 0.5)
    glow(ctx, 0, 0, ww * ROOM_PPU * 0.8, mix(light["sky"][1], (1, 1, 1), 0.3), light["glow"] * 0.5)
    ctx.restore()
    for sx, sy, sw in shelves:
        shelf(ctx, sx, sy, sw)
    # a picture frame for the year (a playroom keeps its walls clear for the games hung on them)
    if frame:
        fx, fy = to_px(-5.2 if window_at[0] >= 0 else 5.2, 3.2)
        ctx.rectangle(fx - 34, fy - 26, 68, 52)
        fill_with(ctx, BRASS)
        ctx.rectangle(fx - 28, fy - 20, 56, 40)
        fill_with(ctx, CREAM)
        ctx.set_source_rgb(*shade(wall, 0.6))
        ctx.move_to(fx - 28, fy + 20)
        ctx.line_to(fx - 8, fy - 4)
        ctx.line_to(fx + 6, fy + 8)
        ctx.line_to(fx + 16, fy - 2)
        ctx.line_to(fx + 28, fy + 20)
        ctx.fill()
    # shading: light falls from the window, the corners go dark
    glow(ctx, cx, cy, 380, mix(light["sky"][1], (1, 0.95, 0.85), 0.5), light["glow"] * 0.35)
    g = cairo.RadialGradient(ROOM_W / 2, ROOM_H * 0.45, ROOM_H * 0.35, ROOM_W / 2, ROOM_H * 0.45, ROOM_W * 0.62)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, *NIGHT, 0.65)
    ctx.set_source(g)
    ctx.paint()
    save_tiles(s, "Rooms/" + name)


# A room's picture is stored as 4 x 4 tiles, each a sprite of its own: the software renderer of
# headless runs cannot map one texture over a quad as large as the view.
TILES = 4


def save_tiles(s, relative):
    folder = os.path.join(ROOT, relative)
    os.makedirs(folder, exist_ok=True)
    tw, th = s.get_width() // TILES, s.get_height() // TILES
    for r in range(TILES):
        for c in range(TILES):
            tile, ctx = surface(tw, th)
            ctx.set_source_surface(s, -c * tw, -r * th)
            ctx.paint()
            save(tile, "%s/%d-%d" % (relative, r, c))  # 100 texels a unit, centred: the defaults


# ---- furniture (stand on the floor: pivot at the bottom middle) ------------------------------------

def hearth():
    w, h = 320, 260
    s, ctx = surface(w, h)
    rnd = random.Random(3)
    for row in range(9):
        for col in range(8):
            x = col * 40 + (20 if row % 2 else 0) - 20
            y = h - 30 - row * 26
            inner = 70 < x + 20 < 250 and y > 70
            if inner:
                continue
            ctx.set_source_rgb(*shade(STONE, rnd.uniform(0.8, 1.1)))
            rounded(ctx, x + 2, y + 2, 36, 22, 5)
            ctx.fill()
    ctx.rectangle(0, 0, w, 34)
    fill_with(ctx, shade(STONE, 0.6))
    ctx.rectangle(0, 0, w, 10)
    fill_with(ctx, shade(STONE, 1.15))
    # the fire place and its fire
    ctx.set_source_rgb(0.08, 0.05, 0.04)
    ctx.move_to(80, h)
    ctx.line_to(80, 110)
    ctx.curve_to(80, 70, 240, 70, 240, 110)
    ctx.line_to(240, h)
    ctx.fill()
    glow(ctx, 160, h - 30, 110, FLAME, 0.6)
    for i, (fx, fh) in enumerate(((130, 70), (160, 95), (190, 65))):
        ctx.set_source_rgba(*(AMBER if i != 1 else FLAME), 0.95)
        ctx.move_to(fx - 22, h - 22)
        ctx.curve_to(fx - 20, h - 22 - fh * 0.6, fx, h - 22 - fh * 0.8, fx, h - 22 - fh)
        ctx.curve_to(fx + 6, h - 22 - fh * 0.6, fx + 20, h - 40, fx + 22, h - 22)
        ctx.close_path()
        ctx.fill()
    ctx.rectangle(110, h - 24, 100, 12)
    fill_with(ctx, WOOD_DARK)
    # a clock on the mantel
    ctx.set_source_rgb(*BRASS)
    ctx.arc(250, -2 + 0, 0, 0, 0)
    save(s, "Rooms/Hearth", 100, (0.5, 0))


def cabinet():
    w, h = 260, 300
    s, ctx = surface(w, h)
    ctx.set_source(vertical(ctx, 0, h, [shade(WOOD, 1.2), shade(WOOD, 0.8)]))
    rounded(ctx, 10, 30, w - 20, h - 40, 6)
    ctx.fill()
    ctx.rectangle(0, 20, w, 18)
    fill_with(ctx, WOOD_DARK)
    ctx.rectangle(20, h - 12, 20, 12)
    ctx.rectangle(w - 40, h - 12, 20, 12)
    ctx.fill()
    # glass doors with plates behind, drawers below
    for x in (30, 135):
        ctx.rectangle(x, 55, 95, 120)
        fill_with(ctx, (0.75, 0.85, 0.88, 0.35))
        for py in (80, 130):
            ctx.arc(x + 47, py, 18, 0, 2 * math.pi)
            fill_with(ctx, CREAM)
            ctx.set_source_rgb(*shade(SEA, 1.5))
            ctx.set_line_width(3)
            ctx.arc(x + 47, py, 12, 0, 2 * math.pi)
            ctx.stroke()
        ctx.set_source_rgb(*WOOD_DARK)
        ctx.set_line_width(6)
        ctx.rectangle(x, 55, 95, 120)
        ctx.stroke()
    for y in (195, 240):
        ctx.rectangle(30, y, 200, 38)
        fill_with(ctx, shade(WOOD, 0.9))
        ctx.arc(130, y + 19, 5, 0, 2 * math.pi)
        fill_with(ctx, BRASS)
    save(s, "Rooms/Cabinet", 100, (0.5, 0))


def clock():
    w, h = 130, 330
    s, ctx = surface(w, h)
    ctx.set_source(vertical(ctx, 0, h, [shade(WOOD, 1.1), shade(WOOD, 0.75)]))
    ctx.move_to(15, 40)
    ctx.curve_to(15, 0, w - 15, 0, w - 15, 40)
    ctx.line_to(w - 15, 120)
    ctx.line_to(w - 30, 130)
    ctx.line_to(w - 30, h - 30)
    ctx.line_to(w - 10, h - 20)
    ctx.line_to(w - 10, h)
    ctx.line_to(10, h)
    ctx.line_to(10, h - 20)
    ctx.line_to(30, h - 30)
    ctx.line_to(30, 130)
    ctx.line_to(15, 120)
    ctx.close_path()
    ctx.fill()
    ctx.arc(w / 2, 65, 40, 0, 2 * math.pi)
    fill_with(ctx, CREAM)
    ctx.set_source_rgb(*BRASS)
    ctx.set_line_width(5)
    ctx.arc(w / 2, 65, 40, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_source_rgb(*WOOD_DARK)
    for k in range(12):
        a = k * math.pi / 6
        ctx.arc(w / 2 + math.cos(a) * 32, 65 + math.sin(a) * 32, 2.5, 0, 2 * math.pi)
        ctx.fill()
    ctx.set_line_width(3)
    ctx.move_to(w / 2, 65)
    ctx.line_to(w / 2, 40)
    ctx.move_to(w / 2, 65)
    ctx.line_to(w / 2 + 18, 72)
    ctx.stroke()
    ctx.rectangle(42, 145, w - 84, 130)
    fill_with(ctx, (0.75, 0.85, 0.88, 0.3))
    ctx.set_source_rgb(*BRASS)
    ctx.move_to(w / 2, 145)
    ctx.line_to(w / 2 + 8, 240)
    ctx.stroke()
    ctx.arc(w / 2 + 8, 248, 12, 0, 2 * math.pi)
    ctx.fill()
    save(s, "Rooms/Clock", 100, (0.5, 0))


def hatch():
    # a low cupboard door the keeper knocks on, 0.7 x 0.9 units
    w, h = 70, 90
    s, ctx = surface(w, h)
    ctx.set_source_rgb(*WOOD_DARK)
    ctx.move_to(0, h)
    ctx.line_to(0, 22)
    ctx.curve_to(0, -6, w, -6, w, 22)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.fill()
    ctx.set_source(vertical(ctx, 0, h, [shade(WOOD, 1.25), shade(WOOD, 0.85)]))
    ctx.move_to(6, h)
    ctx.line_to(6, 24)
    ctx.curve_to(6, 2, w - 6, 2, w - 6, 24)
    ctx.line_to(w - 6, h)
    ctx.close_path()
    ctx.fill()
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.set_line_width(1.5)
    for x in (22, 35, 48):
        ctx.move_to(x, 6)
        ctx.line_to(x, h)
        ctx.stroke()
    ctx.set_source_rgb(0.2, 0.2, 0.22)
    for y in (26, 70):
        ctx.rectangle(6, y, 26, 5)
    ctx.fill()
    ctx.arc(54, 52, 4, 0, 2 * math.pi)
    fill_with(ctx, BRASS)
    save(s, "Rooms/Hatch")


def rug():
    w, h = 500, 90
    s, ctx = surface(w, h)
    ellipse(ctx, w / 2, h / 2, w / 2 - 4, h / 2 - 4, 1)
    fill_with(ctx, shade(RUST, 0.8))
    for k, c in ((0.85, BRASS), (0.7, shade(RUST, 1.1)), (0.4, CREAM)):
        ellipse(ctx, w / 2, h / 2, (w / 2 - 4) * k, (h / 2 - 4) * k, 1)
        stroke_with(ctx, 3, (*c, 0.8))
    save(s, "Rooms/Rug")


# ---- props ------------------------------------------------------------------------------------------

def can(ctx, n):
    x0, x1, top, bottom = n * 0.28, n * 0.72, n * 0.2, n * 0.86
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgb(0, *shade(TIN, 0.6))
    g.add_color_stop_rgb(0.3, *shade(TIN, 1.3))
    g.add_color_stop_rgb(1, *shade(TIN, 0.55))
    ctx.set_source(g)
    ctx.rectangle(x0, top, x1 - x0, bottom - top)
    ctx.fill()
    ctx.save()
    ctx.translate((x0 + x1) / 2, bottom)
    ctx.scale(1, 0.28)
    ctx.arc(0, 0, (x1 - x0) / 2, 0, math.pi)
    ctx.restore()
    ctx.fill()
    ctx.rectangle(x0, top + (bottom - top) * 0.3, x1 - x0, (bottom - top) * 0.35)
    fill_with(ctx, RUST)
    ctx.set_source_rgb(*CREAM)
    ctx.set_line_width(n * 0.02)
    ctx.move_to(x0 + n * 0.06, top + (bottom - top) * 0.47)
    ctx.line_to(x1 - n * 0.06, top + (bottom - top) * 0.47)
    ctx.stroke()
    ellipse(ctx, (x0 + x1) / 2, top, 1, 0.28, (x1 - x0) / 2)
    fill_stroke(ctx, shade(TIN, 0.45), n * 0.025, shade(TIN, 1.3))


def flask(ctx, n):
    cx = n / 2
    ctx.rectangle(cx - n * 0.07, n * 0.08, n * 0.14, n * 0.12)
    fill_with(ctx, WOOD)
    body = lambda: (ctx.move_to(cx - n * 0.06, n * 0.2), ctx.line_to(cx - n * 0.06, n * 0.38),
                    ctx.curve_to(cx - n * 0.34, n * 0.46, cx - n * 0.34, n * 0.9, cx, n * 0.9),
                    ctx.curve_to(cx + n * 0.34, n * 0.9, cx + n * 0.34, n * 0.46, cx + n * 0.06, n * 0.38),
                    ctx.line_to(cx + n * 0.06, n * 0.2), ctx.close_path())
    body()
    fill_with(ctx, (0.78, 0.9, 0.92, 0.45))
    ctx.save()
    body()
    ctx.clip()
    ctx.set_source(vertical(ctx, n * 0.55, n * 0.9, [FLAME, AMBER, shade(AMBER, 0.7)]))
    ctx.rectangle(0, n * 0.55, n, n)
    ctx.fill()
    ctx.restore()
    body()
    stroke_with(ctx, n * 0.02, (1, 1, 1, 0.7))
    ctx.arc(cx - n * 0.12, n * 0.62, n * 0.04, 0, 2 * math.pi)
    fill_with(ctx, (1, 1, 1, 0.55))


def oil_can(ctx, n):
    # body, spout and handle of a tin oil can, with oil at the spout's tip
    ctx.set_source_rgb(*shade(TIN, 0.7))
    ctx.set_line_width(n * 0.05)
    ctx.move_to(n * 0.3, n * 0.45)
    ctx.curve_to(n * 0.1, n * 0.45, n * 0.1, n * 0.75, n * 0.3, n * 0.75)
    ctx.stroke()
    ctx.set_line_width(n * 0.045)
    ctx.move_to(n * 0.6, n * 0.45)
    ctx.line_to(n * 0.9, n * 0.14)
    ctx.stroke()
    g = cairo.LinearGradient(n * 0.28, 0, n * 0.72, 0)
    g.add_color_stop_rgb(0, *shade(RUST, 0.7))
    g.add_color_stop_rgb(0.35, *shade(RUST, 1.35))
    g.add_color_stop_rgb(1, *shade(RUST, 0.6))
    ctx.set_source(g)
    ctx.move_to(n * 0.28, n * 0.88)
    ctx.line_to(n * 0.28, n * 0.5)
    ctx.curve_to(n * 0.3, n * 0.36, n * 0.7, n * 0.36, n * 0.72, n * 0.5)
    ctx.line_to(n * 0.72, n * 0.88)
    ctx.close_path()
    ctx.fill()
    ctx.rectangle(n * 0.44, n * 0.32, n * 0.12, n * 0.08)
    fill_with(ctx, BRASS)
    ctx.arc(n * 0.91, n * 0.17, n * 0.035, 0, 2 * math.pi)
    fill_with(ctx, AMBER)


def bag(ctx, n):
    ctx.set_source_rgb(*shade(WOOD, 0.8))
    ctx.set_line_width(n * 0.06)
    ctx.arc(n / 2, n * 0.42, n * 0.22, math.pi, 2 * math.pi)
    ctx.stroke()
    ctx.set_source(vertical(ctx, n * 0.4, n * 0.9, [shade(WOOD, 1.3), shade(WOOD, 0.8)]))
    rounded(ctx, n * 0.14, n * 0.4, n * 0.72, n * 0.48, n * 0.08)
    ctx.fill()
    ctx.set_source_rgb(*shade(WOOD, 0.7))
    polygon(ctx, [(n * 0.14, n * 0.5), (n * 0.86, n * 0.5), (n * 0.8, n * 0.66), (n * 0.2, n * 0.66)])
    ctx.fill()
    ctx.set_source_rgb(*BRASS)
    rounded(ctx, n * 0.45, n * 0.6, n * 0.1, n * 0.1, n * 0.02)
    ctx.fill()


def prop_pictures():
    for name, draw in (("Can", can), ("Oil", flask), ("OilCan", oil_can)):
        for folder, prefix, n in (("PropItem", "Item_", 96), ("PopupProp", "Prop_", 320)):
            s, ctx = surface(n, n)
            # a soft shadow under the prop
            ctx.save()
            ctx.translate(n / 2, n * 0.9)
            ctx.scale(1, 0.2)
            glow(ctx, 0, 0, n * 0.35, (0, 0, 0), 0.35)
            ctx.restore()
            draw(ctx, n)
            save(s, folder + "/" + prefix + name)
    s, ctx = surface(96, 96)
    bag(ctx, 96)
    save(s, "Props/Bag")


def lamp():
    # a keeper's lantern on an iron post: 120 x 300, the light near the top
    w, h = 120, 300
    s, ctx = surface(w, h)
    iron = (0.18, 0.18, 0.21)
    ctx.rectangle(w / 2 - 5, 120, 10, h - 140)
    fill_with(ctx, iron)
    polygon(ctx, [(w / 2 - 30, h), (w / 2 - 14, h - 24), (w / 2 + 14, h - 24), (w / 2 + 30, h)])
    ctx.fill()
    # the lantern: roof, glass, base
    polygon(ctx, [(w / 2 - 36, 40), (w / 2, 8), (w / 2 + 36, 40)])
    ctx.fill()
    ctx.set_source_rgba(0.75, 0.82, 0.85, 0.55)
    polygon(ctx, [(w / 2 - 28, 40), (w / 2 + 28, 40), (w / 2 + 22, 108), (w / 2 - 22, 108)])
    ctx.fill()
    ctx.set_source_rgb(*iron)
    ctx.set_line_width(4)
    ctx.move_to(w / 2, 40)
    ctx.line_to(w / 2, 108)
    ctx.stroke()
    ctx.rectangle(w / 2 - 30, 106, 60, 14)
    ctx.fill()
    ctx.rectangle(w / 2 - 10, 86, 20, 20)
    fill_with(ctx, BRASS)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.move_to(w / 2 - 22, 46)
    ctx.line_to(w / 2 - 14, 46)
    ctx.line_to(w / 2 - 18, 100)
    ctx.line_to(w / 2 - 24, 100)
    ctx.fill()
    save(s, "Props/Lamp")


# ---- the logo and the menu picture ------------------------------------------------------------------

def lighthouse(ctx, x, base, height, lit):
    half = height * 0.09
    ctx.set_source_rgb(*CREAM)
    polygon(ctx, [(x - half, base), (x - half * 0.65, base - height), (x + half * 0.65, base - height), (x + half, base)])
    ctx.fill()
    ctx.set_source_rgb(*RUST)
    for k in (0.25, 0.6):
        y0, y1 = base - height * k, base - height * (k + 0.15)
        hw0, hw1 = half * (1 - 0.35 * k), half * (1 - 0.35 * (k + 0.15))
        polygon(ctx, [(x - hw0, y0), (x - hw1, y1), (x + hw1, y1), (x + hw0, y0)])
        ctx.fill()
    ctx.rectangle(x - half * 0.8, base - height - height * 0.05, half * 1.6, height * 0.05)
    fill_with(ctx, NIGHT)
    ctx.rectangle(x - half * 0.5, base - height - height * 0.15, half, height * 0.1)
    fill_with(ctx, (FLAME if lit else shade(FLAME, 0.5)))
    ctx.set_source_rgb(*RUST)
    polygon(ctx, [(x - half * 0.8, base - height - height * 0.15), (x, base - height - height * 0.26),
                  (x + half * 0.8, base - height - height * 0.15)])
    ctx.fill()
    if lit:
        ly = base - height - height * 0.1
        for side in (-1, 1):
            g = cairo.LinearGradient(x, ly, x + side * height * 1.6, ly)
            g.add_color_stop_rgba(0, *FLAME, 0.55)
            g.add_color_stop_rgba(1, *FLAME, 0)
            ctx.set_source(g)
            polygon(ctx, [(x, ly), (x + side * height * 1.6, ly - height * 0.25), (x + side * height * 1.6, ly + height * 0.2)])
            ctx.fill()
        glow(ctx, x, ly, height * 0.2, FLAME, 0.9)


def logo():
    n = 240
    s, ctx = surface(n, n)
    c = n / 2
    ctx.set_source(vertical(ctx, 20, n - 20, [NIGHT, (0.16, 0.22, 0.34)]))
    ctx.arc(c, c, n * 0.46, 0, 2 * math.pi)
    ctx.fill()
    ctx.save()
    ctx.arc(c, c, n * 0.44, 0, 2 * math.pi)
    ctx.clip()
    ctx.rectangle(0, n * 0.68, n, n)
    fill_with(ctx, SEA)
    ctx.set_source_rgb(0.07, 0.1, 0.14)
    ctx.move_to(n * 0.2, n * 0.7)
    ctx.curve_to(n * 0.35, n * 0.6, n * 0.65, n * 0.6, n * 0.8, n * 0.7)
    ctx.fill()
    lighthouse(ctx, c, n * 0.64, n * 0.34, True)
    ctx.restore()
    ctx.set_source_rgb(*BRASS)
    ctx.set_line_width(n * 0.035)
    ctx.arc(c, c, n * 0.46, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_line_width(n * 0.01)
    ctx.arc(c, c, n * 0.41, 0, 2 * math.pi)
    ctx.stroke()
    ctx.select_font_face("DejaVu Serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(n * 0.13)
    ext = ctx.text_extents("KESH")
    ctx.set_source_rgb(*CREAM)
    ctx.move_to(c - ext.width / 2 - ext.x_bearing, n * 0.86)
    ctx.show_text("KESH")
    save(s, "Sample/Logo")


def menu_picture():
    w, h = 960, 540
    s, ctx = surface(w * ROOM_SCALE, h * ROOM_SCALE)
    ctx.scale(ROOM_SCALE, ROOM_SCALE)
    ctx.set_source(vertical(ctx, 0, h * 0.7, [(0.05, 0.07, 0.15), (0.2, 0.2, 0.36), (0.62, 0.36, 0.36), DUSK]))
    ctx.paint()
    rnd = random.Random(7)
    for _ in range(90):
        ctx.set_source_rgba(1, 1, 0.9, rnd.uniform(0.3, 0.9))
        ctx.arc(rnd.uniform(0, w), rnd.uniform(0, h * 0.4), rnd.uniform(0.5, 1.3), 0, 2 * math.pi)
        ctx.fill()
    glow(ctx, w * 0.62, h * 0.68, h * 0.5, (1, 0.8, 0.5), 0.5)
    sea = h * 0.68
    ctx.set_source(vertical(ctx, sea, h, [(0.3, 0.3, 0.4), SEA, shade(SEA, 0.5)]))
    ctx.rectangle(0, sea, w, h)
    ctx.fill()
    ctx.set_source_rgba(1, 0.85, 0.6, 0.35)
    for i in range(24):
        y = sea + 6 + i * 7
        half = 120 - i * 4
        ctx.rectangle(w * 0.62 - half / 2 + rnd.uniform(-20, 20), y, half * rnd.uniform(0.3, 1), 2)
        ctx.fill()
    # far hills, then the cliff with the cottage and the lighthouse
    ctx.set_source_rgb(0.16, 0.14, 0.22)
    ctx.move_to(0, sea)
    for i in range(11):
        ctx.line_to(i * w / 10, sea - 18 - 14 * math.sin(i * 1.7))
    ctx.line_to(w, sea)
    ctx.close_path()
    ctx.fill()
    ctx.set_source_rgb(0.07, 0.08, 0.12)
    ctx.move_to(w * 0.55, h)
    ctx.curve_to(w * 0.62, h * 0.72, w * 0.7, h * 0.6, w * 0.8, h * 0.58)
    ctx.line_to(w, h * 0.56)
    ctx.line_to(w, h)
    ctx.close_path()
    ctx.fill()
    lighthouse(ctx, w * 0.86, h * 0.58, h * 0.36, True)
    cx, cy = w * 0.7, h * 0.62
    ctx.rectangle(cx - 40, cy - 36, 80, 40)
    fill_with(ctx, (0.12, 0.11, 0.14))
    ctx.set_source_rgb(*shade(RUST, 0.6))
    polygon(ctx, [(cx - 50, cy - 34), (cx, cy - 66), (cx + 50, cy - 34)])
    ctx.fill()
    ctx.set_source_rgb(*FLAME)
    ctx.rectangle(cx - 24, cy - 24, 14, 12)
    ctx.rectangle(cx + 10, cy - 24, 14, 12)
    ctx.fill()
    glow(ctx, cx, cy - 18, 50, FLAME, 0.3)
    save_tiles(s, "Sample/MenuPicture")  # the menu lays the tiles over the screen


def main():
    room("Room1908B", "1908", (0.27, 0.36, 0.42), (0.2, 2.5, 3.4, 2.4), shelves=((-6.2, 1.0, 2.0), (6.6, 1.78, 2.0)))
    room("Room1909B", "1909", (0.55, 0.42, 0.28), (-1.0, 2.4, 3.6, 2.4))
    room("Room1910B", "1910", (0.42, 0.52, 0.38), (0.0, 2.4, 4.2, 2.6))
    room("Room1908G", "1908", (0.46, 0.30, 0.34), (0.4, 2.4, 3.4, 2.4), paper=True)
    room("Room1909G", "1909", (0.60, 0.46, 0.40), (-0.2, 2.4, 3.8, 2.4), paper=True)
    room("Room1910G", "1910", (0.44, 0.47, 0.60), (0.0, 3.15, 2.6, 2.1), paper=True, frame=False)
    hearth()
    cabinet()
    clock()
    hatch()
    rug()
    prop_pictures()
    lamp()
    logo()
    menu_picture()


if __name__ == "__main__":
    main()
