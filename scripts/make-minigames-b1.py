#!/usr/bin/env python3
"""Draws the pictures of the first set of board rule games with cairo (Debian: python3-cairo) and
writes their templates: the sliding crab (a sandy 8 x 8 beach with grey rocks and the exit cell
ringed and arrowed, a raised red crab, blue crabs, four arrow buttons) and the room group
"Boards2". Pieces are raised and bright, places and goals are sunk and dashed. The files are
committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-b1.py
"""
import math
import random

import cairo

from minigame_art import (BRASS, CREAM, SLATE, WOOD, WOOD_DARK, ellipse, entrance_backdrop, fill_stroke, fill_stroke_dashed,
                          fill_with, label, polygon, rounded, save, stroke_with, surface, title, write_game)
from room_groups import gather, opener, opener_group, place_group, solved_status, solved_trigger
from ui_content import WHITE, at, image, node, text

# ---- sliding crab --------------------------------------------------------------------------------

GG18_ROCKS = [(0, 3), (2, 1), (2, 7), (3, 6), (4, 4), (5, 1), (6, 1), (6, 5), (7, 3)]
GG18_EXIT = (4, 3)
GG18_CELL = 70
# Cell (0, 0) in the panel's space; the board is centred at (-90, -40).
GG18_ORIGIN = (-335, 205)
GG18_RED = (0, 7)
# Blue crabs: start cell, first hop, whether it hops by itself once at the start (else with each
# red slide).
GG18_BLUES = [((2, 0), (1, 0), True), ((5, 6), (0, 1), False)]
# Arrow buttons: name, direction (row, column), position on the panel.
GG18_ARROWS = [("Left", (0, -1), (250, -30)), ("Right", (0, 1), (410, -30)), ("Up", (-1, 0), (330, 60)),
               ("Down", (1, 0), (330, -120))]
SAND = (0.86, 0.76, 0.52)
SAND_DARK = (0.74, 0.63, 0.40)
ROCK = (0.42, 0.42, 0.45)
CRAB_RED = (0.86, 0.24, 0.20)
CRAB_BLUE = (0.22, 0.46, 0.86)


def gg18_rock(c, cx, cy, r):
    c.move_to(cx - r, cy + r * 0.5)
    c.curve_to(cx - r, cy - r * 0.6, cx - r * 0.3, cy - r, cx + r * 0.2, cy - r * 0.9)
    c.curve_to(cx + r, cy - r * 0.7, cx + r, cy + r * 0.2, cx + r * 0.8, cy + r * 0.6)
    c.close_path()
    fill_stroke(c, ROCK, 3, (0.22, 0.22, 0.25))


def gg18_board():
    """The beach 560 x 560: sand cells in a checker, rocks, and the exit ringed with an arrow out."""
    n, k = 8, GG18_CELL
    s, c = surface(n * k, n * k)
    for r in range(n):
        for col in range(n):
            c.rectangle(col * k, r * k, k, k)
            fill_with(c, (SAND if (r + col) % 2 == 0 else SAND_DARK))
    for r, col in GG18_ROCKS:
        gg18_rock(c, col * k + k / 2, r * k + k / 2, k * 0.40)
    r, col = GG18_EXIT
    cx, cy = col * k + k / 2, r * k + k / 2
    c.arc(cx, cy, k * 0.42, 0, 2 * math.pi)
    fill_stroke_dashed(c, (0.20, 0.55, 0.30, 0.35), 4, (0.12, 0.42, 0.20), [8, 5])
    polygon(c, [(cx - 14, cy - 10), (cx + 6, cy - 10), (cx + 6, cy - 20), (cx + 22, cy), (cx + 6, cy + 20), (cx + 6, cy + 10),
                (cx - 14, cy + 10)])
    fill_with(c, (0.12, 0.42, 0.20))
    c.rectangle(2, 2, n * k - 4, n * k - 4)
    stroke_with(c, 4, BRASS)
    return s


def gg18_crab(colour, size=64):
    """A crab seen from above: body, two claws, legs and eyes."""
    s, c = surface(size, size)
    m = size / 64
    c.scale(m, m)
    c.set_line_width(4)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgb(*WOOD_DARK)
    for side in (-1, 1):
        for i in range(3):
            c.move_to(32 + side * 14, 36 + i * 6)
            c.line_to(32 + side * 28, 40 + i * 8)
    c.stroke()
    for side in (-1, 1):
        c.arc(32 + side * 20, 16, 8, 0, 2 * math.pi)
        fill_stroke(c, colour, 2.5, CREAM)
    ellipse(c, 32, 38, 1, 0.72, 20)
    fill_stroke(c, colour, 3, CREAM)
    for side in (-1, 1):
        c.arc(32 + side * 7, 28, 3.5, 0, 2 * math.pi)
        fill_with(c, (1, 1, 1))
        c.arc(32 + side * 7, 28, 1.8, 0, 2 * math.pi)
        fill_with(c, (0, 0, 0))
    return s


def gg18_arrow(d):
    """A raised brass button with an arrow pointing along d (row, column)."""
    s, c = surface(76, 76)
    rounded(c, 3, 3, 70, 70, 14)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    angle = math.atan2(d[0], d[1])
    c.translate(38, 38)
    c.rotate(angle)
    polygon(c, [(22, 0), (-6, -20), (-6, -8), (-20, -8), (-20, 8), (-6, 8), (-6, 20)])
    fill_with(c, WOOD_DARK)
    return s


def gg18_entrance():
    s, c = entrance_backdrop(SLATE)
    rounded(c, 20, 20, 160, 160, 10)
    fill_with(c, SAND)
    for r, col in GG18_ROCKS:
        gg18_rock(c, 20 + col * 20 + 10, 20 + r * 20 + 10, 8)
    crab = gg18_crab(CRAB_RED, 64)
    c.set_source_surface(crab, 68, 60)
    c.paint()
    return s


def gg18_cell(rc):
    return (GG18_ORIGIN[0] + rc[1] * GG18_CELL, GG18_ORIGIN[1] - rc[0] * GG18_CELL)


def gg18_template():
    """The sliding crab. Cell (r, c) is anchored at (-335 + 70 c, 205 - 70 r) on the panel; with the
    panel at the screen's centre that is the design point (625 + 70 c, 745 - 70 r). The arrows stand
    at left (1210, 510), right (1370, 510), up (1290, 600) and down (1290, 420)."""
    red_id, data_id = 301, 300
    blues = []
    for k, (start, d, on_start) in enumerate(GG18_BLUES):
        x, y = gg18_cell(start)
        blues.append(node("BlueCrab%d" % (k + 1), at(x, y, 64, 64), [
            image(WHITE, sprite="Images/MiniGames/GG18/BlueCrab"),
            {"type": "gg18.BlueCrabGG18", "id": 310 + k, "fields": {
                "originGridCoord": list(start), "direction": list(d), "moveOnStart": on_start, "startDelay": 0.5,
                "hopSeconds": 0.6, "moveAudioId": "demo_pop", "dataMgr": {"ref": data_id}, "redCrab": {"ref": red_id}}},
        ]))
    arrows = []
    for k, (name, d, (x, y)) in enumerate(GG18_ARROWS):
        arrows.append(node("Arrow" + name, at(x, y, 76, 76), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG18/Arrow" + name),
            {"type": "gg18.ArrowGG18", "fields": {"crab": {"ref": red_id}, "direction": list(d)}},
        ], oid=320 + k))
    x, y = gg18_cell(GG18_RED)
    red = node("RedCrab", at(x, y, 64, 64), [
        image(WHITE, sprite="Images/MiniGames/GG18/RedCrab"),
        {"type": "gg18.RedCrabGG18", "id": red_id, "fields": {
            "originGridCoord": list(GG18_RED), "leftBtn": {"ref": 320}, "rightBtn": {"ref": 321}, "upBtn": {"ref": 322},
            "downBtn": {"ref": 323}, "hoppers": [{"ref": 310 + k} for k, b in enumerate(GG18_BLUES) if not b[2]],
            "moveAudioId": "demo_pop", "au_out": "demo_pop", "speed": 280, "exitWalk": 140, "exitSeconds": 0.4,
            "outSeconds": 0.6, "dataMgr": {"ref": data_id}}},
    ])
    write_game("C1_GG18_Crab", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg18.GG18Data", "id": data_id, "fields": {"gridSize": [GG18_CELL, GG18_CELL],
                                                           "originPoint": list(GG18_ORIGIN)}},
        {"type": "BaseMiniGame"},
    ], children=[title("Walk the red crab out"),
                 node("Beach", at(-90, -40, 560, 560), [image(WHITE, sprite="Images/MiniGames/GG18/Beach")]),
                 node("Crabs", at(0, 0, 900, 760), children=blues + [red]),
                 node("Arrows", at(0, 0, 900, 760), children=arrows)])


def gg18_art():
    save(gg18_board(), "GG18/Beach")
    save(gg18_crab(CRAB_RED), "GG18/RedCrab")
    save(gg18_crab(CRAB_BLUE), "GG18/BlueCrab")
    for name, d, _ in GG18_ARROWS:
        save(gg18_arrow(d), "GG18/Arrow" + name)
    save(gg18_entrance(), "Entrances/C1_GG18_Crab")
    gg18_template()


# ---- fishing hook --------------------------------------------------------------------------------

GB16_CELL, GB16_SPACE = 100, 10
GB16_STEP = GB16_CELL + GB16_SPACE
# Cell (0, 0) in the panel's space; the pond is centred at (-110, -40).
GB16_ORIGIN = (-330, 180)
GB16_HOOK = (0, 2)
GB16_ADD = {(1, 0): 1, (1, 3): 1, (1, 4): -1, (2, 2): -1, (2, 4): 1, (3, 0): 1, (3, 1): 2, (3, 3): 2, (4, 0): 1,
            (4, 2): 3, (4, 4): 1}
# Walls as (cell, side) with the side "L", "R", "U" or "D".
GB16_WALLS = [((1, 1), "D"), ((1, 3), "D"), ((3, 0), "R"), ((3, 3), "R"), ((2, 1), "D"), ((2, 3), "D")]
# The pieces: kind, cell, seconds of the take.
GB16_PIECES = [("Bait", c, 1.0) for c in [(1, 0), (1, 3), (2, 4), (3, 0), (3, 1), (3, 3), (4, 0), (4, 2), (4, 4)]] + \
              [("SmallFish", (1, 4), 1.5), ("SmallFish", (2, 2), 1.5), ("BigFish", (4, 1), 1.0),
               ("Octopus", (4, 3), 1.0)]
# Arrow buttons around the hook: name, direction (row, column), offset from the hook.
GB16_ARROWS = [("Left", (0, -1), (-72, 0)), ("Right", (0, 1), (72, 0)), ("Up", (-1, 0), (0, 72)),
               ("Down", (1, 0), (0, -72))]
WATER_TOP = (0.55, 0.78, 0.90)
WATER_DEEP = (0.10, 0.28, 0.48)
WALL = (0.62, 0.30, 0.12)


def gb16_board():
    """The pond 560 x 560: the surface row light, the water darker below, walls as dark logs on the
    cell sides, each cell's bait change in its corner."""
    k, sp, m = GB16_CELL, GB16_SPACE, 5
    size = 5 * GB16_STEP + 10
    s, c = surface(size, size)
    rounded(c, 0, 0, size, size, 16)
    fill_with(c, WOOD_DARK)
    for r in range(5):
        for col in range(5):
            x, y = m + col * GB16_STEP + sp / 2, m + r * GB16_STEP + sp / 2
            t = r / 4
            colour = WATER_TOP if r == 0 else tuple(a + (b - a) * t for a, b in zip((0.30, 0.55, 0.75), WATER_DEEP))
            rounded(c, x, y, k, k, 10)
            fill_with(c, colour)
            v = GB16_ADD.get((r, col), 0)
            if v:
                label(c, "%+d" % v, x + k - 20, y + 16, 20, CREAM if r else WOOD_DARK)
    label(c, "surface", m + 2.5 * GB16_STEP, m + 86, 18, WOOD_DARK)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    for (r, col), side in GB16_WALLS:
        x0, y0 = m + col * GB16_STEP, m + r * GB16_STEP
        x1, y1 = x0 + GB16_STEP, y0 + GB16_STEP
        seg = {"L": (x0, y0, x0, y1), "R": (x1, y0, x1, y1), "U": (x0, y0, x1, y0), "D": (x0, y1, x1, y1)}[side]
        c.move_to(seg[0], seg[1])
        c.line_to(seg[2], seg[3])
        c.set_line_width(16)
        c.set_source_rgb(*WALL)
        c.stroke_preserve()
        stroke_with(c, 7, BRASS)
    return s


def gb16_fish(body, size, fin=None):
    s, c = surface(size, size)
    h = size / 2
    c.save()
    c.translate(h, h)
    c.scale(1, 0.55)
    c.arc(-size * 0.06, 0, size * 0.34, 0, 2 * math.pi)
    c.restore()
    fill_stroke(c, body, 3, CREAM)
    polygon(c, [(size * 0.76, h), (size * 0.96, h - size * 0.18), (size * 0.96, h + size * 0.18)])
    fill_with(c, (fin or body))
    c.arc(size * 0.26, h - size * 0.05, size * 0.05, 0, 2 * math.pi)
    fill_with(c, (1, 1, 1))
    c.arc(size * 0.26, h - size * 0.05, size * 0.025, 0, 2 * math.pi)
    fill_with(c, (0, 0, 0))
    return s


def gb16_octopus(size=96):
    s, c = surface(size, size)
    colour = (0.62, 0.30, 0.70)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(size * 0.08)
    c.set_source_rgb(*colour)
    for i in range(6):
        x = size * (0.22 + i * 0.112)
        c.move_to(x, size * 0.5)
        c.curve_to(x - 8, size * 0.7, x + 8, size * 0.8, x, size * 0.92)
    c.stroke()
    c.arc(size / 2, size * 0.40, size * 0.30, 0, 2 * math.pi)
    fill_stroke(c, colour, 3, CREAM)
    for side in (-1, 1):
        c.arc(size / 2 + side * size * 0.11, size * 0.38, size * 0.06, 0, 2 * math.pi)
        fill_with(c, (1, 1, 1))
        c.arc(size / 2 + side * size * 0.11, size * 0.38, size * 0.03, 0, 2 * math.pi)
        fill_with(c, (0, 0, 0))
    return s


def gb16_bait(size=64):
    """A pink worm curled on a small float."""
    s, c = surface(size, size)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(size * 0.16)
    c.set_source_rgb(0.92, 0.48, 0.60)
    c.move_to(size * 0.18, size * 0.62)
    c.curve_to(size * 0.30, size * 0.20, size * 0.62, size * 0.20, size * 0.56, size * 0.52)
    c.curve_to(size * 0.52, size * 0.78, size * 0.82, size * 0.78, size * 0.84, size * 0.46)
    c.stroke()
    c.arc(size * 0.84, size * 0.46, size * 0.05, 0, 2 * math.pi)
    fill_with(c, (0, 0, 0))
    return s


def gb16_hook(size=80):
    """A silver hook on its line, raised on a red float ring so it stands out on the water."""
    s, c = surface(size, size)
    c.arc(size / 2, size / 2, size * 0.46, 0, 2 * math.pi)
    fill_with(c, (0.86, 0.20, 0.18, 0.85))
    c.arc(size / 2, size / 2, size * 0.34, 0, 2 * math.pi)
    fill_with(c, (0.95, 0.95, 0.97))
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(size * 0.07)
    c.set_source_rgb(0.35, 0.38, 0.44)
    c.move_to(size * 0.5, size * 0.16)
    c.line_to(size * 0.5, size * 0.62)
    c.arc_negative(size * 0.40, size * 0.62, size * 0.10, 0, math.pi * 0.9)
    c.stroke()
    return s


def gb16_gauge(n):
    """The bait gauge showing n baits."""
    s, c = surface(200, 90)
    rounded(c, 3, 3, 194, 84, 14)
    fill_stroke(c, SLATE, 3, BRASS)
    for i in range(n):
        worm = gb16_bait(56)
        c.set_source_surface(worm, 12 + i * 60, 17)
        c.paint()
    return s


def gb16_entrance():
    s, c = entrance_backdrop(SLATE)
    rounded(c, 20, 20, 160, 160, 10)
    g = cairo.LinearGradient(0, 20, 0, 180)
    g.add_color_stop_rgb(0, *WATER_TOP)
    g.add_color_stop_rgb(1, *WATER_DEEP)
    c.set_source(g)
    c.fill()
    fish = gb16_fish((0.20, 0.62, 0.55), 90, (0.95, 0.70, 0.20))
    c.set_source_surface(fish, 80, 95)
    c.paint()
    hook = gb16_hook(70)
    c.set_source_surface(hook, 30, 30)
    c.paint()
    return s


def gb16_cell(rc):
    return (GB16_ORIGIN[0] + rc[1] * GB16_STEP, GB16_ORIGIN[1] - rc[0] * GB16_STEP)


def gb16_template():
    """The fishing hook. Cell (r, c) is anchored at (-330 + 110 c, 180 - 110 r) on the panel; with the
    panel at the screen's centre that is the screen point (630 + 110 c, 720 - 110 r). The arrows ride
    72 units left, right, above and below the hook."""
    data_id, game_id, hook_id, text_id = 400, 401, 402, 403
    pieces = []
    sprites = {"Bait": "Bait", "SmallFish": "SmallFish", "BigFish": "BigFish", "Octopus": "Octopus"}
    sizes = {"Bait": 64, "SmallFish": 64, "BigFish": 96, "Octopus": 96}
    for k, (kind, cell, seconds) in enumerate(GB16_PIECES):
        x, y = gb16_cell(cell)
        pieces.append(node("%s%d" % (kind, k + 1), at(x, y, sizes[kind], sizes[kind]), [
            image(WHITE, sprite="Images/MiniGames/GB16/" + sprites[kind]),
            {"type": "gb16.PieceGB16", "id": 410 + k, "fields": {
                "kind": kind, "Coord": list(cell), "animSeconds": seconds, "dataMgr": {"ref": data_id}}},
        ]))
    arrows = []
    for k, (name, d, (x, y)) in enumerate(GB16_ARROWS):
        arrows.append(node("Arrow" + name, at(x, y, 52, 52), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB16/Arrow" + name),
            {"type": "gb16.ArrowGB16", "fields": {"hook": {"ref": hook_id}, "direction": list(d)}},
        ], oid=430 + k))
    gauge = [node("Gauge%d" % n, at(300, 70, 200, 90), [
        dict(image([1, 1, 1, 1 if n == 3 else 0], sprite="Images/MiniGames/GB16/Gauge%d" % n), id=440 + n)])
        for n in (1, 2, 3)]
    x, y = gb16_cell(GB16_HOOK)
    hook = node("Hook", at(x, y, 80, 80), [
        image(WHITE, sprite="Images/MiniGames/GB16/Hook"),
        {"type": "gb16.FishhookGB16", "id": hook_id, "fields": {
            "originGridCoord": list(GB16_HOOK), "btnRoot": {"ref": 450}, "leftBtn": {"ref": 430},
            "rightBtn": {"ref": 431}, "upBtn": {"ref": 432}, "downBtn": {"ref": 433}, "baitBg": {"ref": 441},
            "baitBg2": {"ref": 442}, "baitBg3": {"ref": 443}, "pieces": [{"ref": 410 + k} for k in range(len(GB16_PIECES))],
            "game": {"ref": game_id}, "dataMgr": {"ref": data_id}, "au_move": "demo_pop", "speed": 480,
            "addBaitSeconds": 1.3, "eatSeconds": 1.0}},
    ])
    write_game("C1_GB16_Fishing", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb16.GB16Data", "id": data_id, "fields": {"gridSize": [GB16_CELL, GB16_CELL],
                                                           "originPoint": list(GB16_ORIGIN),
                                                           "space": [GB16_SPACE, GB16_SPACE]}},
        {"type": "gb16.GameGB16", "id": game_id, "fields": {"baitText": {"ref": text_id}}},
    ], children=[title("Catch both, then back up"),
                 node("Pond", at(-110, -40, 560, 560), [image(WHITE, sprite="Images/MiniGames/GB16/Pond")]),
                 node("BaitsLabel", at(300, 150, 220, 40), [text("Baits", 30, color=list(CREAM) + [1])]),
                 *gauge,
                 node("BaitCount", at(300, -20, 200, 70), [text("5", 56, color=list(CREAM) + [1], oid=text_id)]),
                 node("Pieces", at(0, 0, 900, 760), children=pieces + [hook]),
                 node("Arrows", at(x, y, 10, 10), oid=450, children=arrows)])


def gb16_art():
    save(gb16_board(), "GB16/Pond")
    save(gb16_bait(), "GB16/Bait")
    save(gb16_fish((0.95, 0.55, 0.20), 64), "GB16/SmallFish")
    save(gb16_fish((0.20, 0.62, 0.55), 96, (0.95, 0.70, 0.20)), "GB16/BigFish")
    save(gb16_octopus(), "GB16/Octopus")
    save(gb16_hook(), "GB16/Hook")
    for n in (1, 2, 3):
        save(gb16_gauge(n), "GB16/Gauge%d" % n)
    for name, d, _ in GB16_ARROWS:
        save(gg18_arrow(d), "GB16/Arrow" + name)
    save(gb16_entrance(), "Entrances/C1_GB16_Fishing")
    gb16_template()


# ---- reversi -------------------------------------------------------------------------------------

GB5_CELL = 90
# The centre of cell (column 0, row 0) in the panel's space; the board is centred at (-110, -30).
GB5_ORIGIN = (-335, 195)
GB5_START = {(2, 2): "White", (3, 3): "White", (3, 2): "Black", (2, 3): "Black"}
FELT = (0.16, 0.44, 0.28)
FELT_DARK = (0.10, 0.32, 0.20)


def gb5_board():
    """The 6 x 6 board 560 x 560: green felt cells with dark lines in a wooden rim."""
    k, m = GB5_CELL, 10
    size = 6 * k + 2 * m
    s, c = surface(size, size)
    rounded(c, 0, 0, size, size, 14)
    fill_with(c, WOOD_DARK)
    for r in range(6):
        for col in range(6):
            c.rectangle(m + col * k, m + r * k, k, k)
            fill_with(c, (FELT if (r + col) % 2 == 0 else FELT_DARK))
    c.set_line_width(2)
    c.set_source_rgb(0.05, 0.16, 0.10)
    for i in range(7):
        c.move_to(m + i * k, m)
        c.line_to(m + i * k, m + 6 * k)
        c.move_to(m, m + i * k)
        c.line_to(m + 6 * k, m + i * k)
    c.stroke()
    return s


def gb5_piece(light, size=76):
    """A raised disc: white for the player, black for the computer, each with a rim that shows on
    the felt."""
    s, c = surface(size, size)
    h = size / 2
    c.arc(h + 2, h + 3, h - 5, 0, 2 * math.pi)
    fill_with(c, (0, 0, 0, 0.35))
    c.arc(h, h, h - 5, 0, 2 * math.pi)
    g = cairo.RadialGradient(h - 10, h - 12, 4, h, h, h)
    if light:
        g.add_color_stop_rgb(0, 1, 1, 1)
        g.add_color_stop_rgb(1, 0.78, 0.78, 0.74)
    else:
        g.add_color_stop_rgb(0, 0.42, 0.42, 0.46)
        g.add_color_stop_rgb(1, 0.06, 0.06, 0.08)
    c.set_source(g)
    c.fill_preserve()
    stroke_with(c, 3, ((0.45, 0.45, 0.42) if light else BRASS))
    return s


def gb5_entrance():
    s, c = entrance_backdrop(SLATE)
    rounded(c, 24, 24, 152, 152, 8)
    fill_with(c, FELT)
    for (col, r), light in (((0, 0), True), ((1, 1), True), ((1, 0), False), ((0, 1), False)):
        piece = gb5_piece(light, 70)
        c.set_source_surface(piece, 30 + col * 70, 30 + r * 70)
        c.paint()
    return s


def gb5_cell(col, row):
    return (GB5_ORIGIN[0] + col * GB5_CELL, GB5_ORIGIN[1] - row * GB5_CELL)


def gb5_template():
    """Reversi. Cell (column c, row r) has its centre at (-335 + 90 c, 195 - 90 r) on the panel; with
    the panel at the screen's centre that is the screen point (625 + 90 c, 735 - 90 r)."""
    game_id, tip_id, label_id, end_id, board_id = 500, 501, 502, 503, 504
    cells = []
    for row in range(6):
        for col in range(6):
            x, y = gb5_cell(col, row)
            oid = 520 + (row * 6 + col) * 3
            cells.append(node("Cell%d%d" % (col, row), at(x - GB5_ORIGIN[0] - 225, y - GB5_ORIGIN[1] + 225, 88, 88), [
                image([1, 1, 1, 0], raycast=True),
                {"type": "gb5.ChessArea", "id": oid, "fields": {
                    "cell": [col, row], "aType": GB5_START.get((col, row), "Empty"), "white": {"ref": oid + 1},
                    "black": {"ref": oid + 2}, "game": {"ref": game_id}}},
            ], children=[
                node("White", at(0, 0, 76, 76), [image(WHITE, sprite="Images/MiniGames/GB5/White")], active=False,
                     oid=oid + 1),
                node("Black", at(0, 0, 76, 76), [image(WHITE, sprite="Images/MiniGames/GB5/Black")], active=False,
                     oid=oid + 2),
            ]))
    cream = list(CREAM) + [1]
    tip = node("Tip", at(318, -60, 220, 200), [
        image([0.10, 0.09, 0.10, 0.9]), {"type": "CanvasGroup", "id": tip_id, "fields": {"alpha": 0}},
    ], children=[node("Text", at(0, 0, 200, 180), [text("", 28, color=cream), {"type": "LocalizationLabel",
                                                                                 "id": label_id}])])
    end = node("EndTip", at(318, -250, 220, 100), [
        image([0.20, 0.42, 0.22, 1]), {"type": "CanvasGroup", "id": end_id, "fields": {"alpha": 0}},
    ], children=[node("Text", at(0, 0, 200, 90), [text("Solved!", 40, color=cream)])], active=False)
    legend = [
        node("YouPiece", at(250, 200, 50, 50), [image(WHITE, sprite="Images/MiniGames/GB5/White")]),
        node("You", at(370, 200, 170, 50), [text("You", 30, color=cream, align="MiddleLeft")]),
        node("ComputerPiece", at(250, 140, 50, 50), [image(WHITE, sprite="Images/MiniGames/GB5/Black")]),
        node("Computer", at(370, 140, 170, 50), [text("Computer", 30, color=cream, align="MiddleLeft")]),
    ]
    write_game("C1_GB5_Reversi", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb5.ChessGameInstance", "id": game_id, "fields": {
            "areas": [{"ref": 520 + k * 3} for k in range(36)], "tipEffect": {"ref": 505},
            "resetAnim": {"ref": board_id}, "endTipGroup": {"ref": end_id}, "chessAudioId": "demo_pop",
            "aiSeconds": 1, "replaySeconds": 1, "resetSeconds": 0.8}},
        {"type": "gb5.ChessTipManager", "id": 505, "fields": {"tipGroup": {"ref": tip_id}, "label": {"ref": label_id}}},
    ], children=[title("More white pieces than black"),
                 node("Board", at(-110, -30, 560, 560), [image(WHITE, sprite="Images/MiniGames/GB5/Board")],
                      children=cells, oid=board_id),
                 *legend, tip, end])


def gb5_art():
    save(gb5_board(), "GB5/Board")
    save(gb5_piece(True), "GB5/White")
    save(gb5_piece(False), "GB5/Black")
    save(gb5_entrance(), "Entrances/C1_GB5_Reversi")
    gb5_template()


# ---- kid and wolves ------------------------------------------------------------------------------

# Nodes: (row, column) -> (position, links); the links are the buttons' directions.
GB22_NODES = {
    (0, 0): ((-865, 389), [2, 4]), (0, 1): ((-645, 474), [2, 4, 6]), (0, 2): ((-407, 384), [4, 6]),
    (1, 0): ((-923, 165), [0, 4]), (1, 1): ((-617, 142), [0, 2, 4]), (1, 2): ((-341, 185), [0, 4, 6]),
    (1, 4): ((18, 265), [4, 5]), (2, 0): ((-868, -57), [0, 2, 4]), (2, 1): ((-618, -86), [0, 2, 6]),
    (2, 2): ((-348, -123), [0, 2, 4, 6]), (2, 3): ((-150, 53), [1, 4, 6]), (2, 4): ((143, 50), [0, 2, 4]),
    (2, 5): ((385, 45), [2, 4, 5, 6]), (2, 6): ((642, 45), [2, 5, 6]), (2, 7): ((861, 131), []),
    (3, 0): ((-864, -281), [0, 2]), (3, 1): ((-648, -454), [2, 6]), (3, 2): ((-411, -370), [0, 6]),
    (3, 3): ((-129, -205), [0, 4]), (3, 4): ((164, -182), [0, 1, 2, 5]), (3, 5): ((423, -268), [0, 1, 5, 6]),
    (4, 3): ((-121, -438), [0, 1, 2]), (4, 4): ((198, -458), [1, 6]),
}
GB22_STEPS = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]
GB22_KID, GB22_WOLVES = (2, 0), [(3, 4), (4, 4)]
GB22_SLOTS = ["Up", "Up2", "Right", "Right2", "Down", "Down2", "Left", "Left2"]
GB22_W, GB22_H = 1920, 1040
GRASS = (0.42, 0.62, 0.30)
GRASS_DARK = (0.34, 0.52, 0.24)
PATH = (0.86, 0.76, 0.52)


def gb22_px(pos):
    return GB22_W / 2 + pos[0], GB22_H / 2 - pos[1]


def gb22_board():
    """The map 1900 x 1040: grass, the paths as sandy tracks, the nodes as stones, the marked node
    (2, 3) with a flag and the exit (2, 7) as a gate."""
    s, c = surface(GB22_W, GB22_H)
    rounded(c, 0, 0, GB22_W, GB22_H, 28)
    fill_with(c, WOOD_DARK)
    rounded(c, 10, 10, GB22_W - 20, GB22_H - 20, 22)
    fill_with(c, GRASS)
    tufts = random.Random(22)
    for i in range(60):
        x, y = tufts.uniform(40, GB22_W - 40), tufts.uniform(40, GB22_H - 40)
        c.arc(x, y, 18 + (i % 4) * 6, 0, 2 * math.pi)
        fill_with(c, GRASS_DARK)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, colour in ((40, (0.55, 0.45, 0.28)), (30, PATH)):
        for node, (pos, links) in GB22_NODES.items():
            for d in links:
                step = GB22_STEPS[d]
                other = (node[0] + step[0], node[1] + step[1])
                c.move_to(*gb22_px(pos))
                c.line_to(*gb22_px(GB22_NODES[other][0]))
        stroke_with(c, width, colour)
    for node, (pos, _) in GB22_NODES.items():
        x, y = gb22_px(pos)
        c.arc(x, y, 34, 0, 2 * math.pi)
        fill_stroke(c, (0.70, 0.68, 0.62), 4, (0.40, 0.38, 0.34))
    # The mark: a red flag on its stone.
    x, y = gb22_px(GB22_NODES[(2, 3)][0])
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    c.move_to(x + 22, y + 10)
    c.line_to(x + 22, y - 60)
    c.stroke()
    polygon(c, [(x + 22, y - 60), (x + 62, y - 48), (x + 22, y - 36)])
    fill_with(c, (0.86, 0.22, 0.18))
    # The exit: a wooden gate.
    x, y = gb22_px(GB22_NODES[(2, 7)][0])
    rounded(c, x - 50, y - 70, 100, 110, 10)
    fill_stroke(c, WOOD, 5, BRASS)
    label(c, "EXIT", x, y - 15, 28, CREAM)
    return s


def gb22_kid(size=120):
    """The kid facing right: a round head with hair, a red coat."""
    s, c = surface(size, size)
    m = size / 120
    c.scale(m, m)
    c.set_line_width(4)
    rounded(c, 38, 56, 44, 50, 14)
    c.set_source_rgb(0.84, 0.22, 0.20)
    c.fill_preserve()
    c.set_source_rgb(*CREAM)
    c.stroke()
    c.arc(60, 40, 24, 0, 2 * math.pi)
    c.set_source_rgb(0.98, 0.84, 0.70)
    c.fill_preserve()
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.arc(56, 32, 24, math.pi * 1.05, math.pi * 1.95)
    fill_with(c, (0.45, 0.26, 0.12))
    c.arc(70, 40, 3.5, 0, 2 * math.pi)
    fill_with(c, (0, 0, 0))
    return s


def gb22_wolf(size=130):
    """A grey wolf facing left: long snout, pointed ears, tail."""
    s, c = surface(size, size)
    m = size / 130
    c.scale(m, m)
    grey, dark = (0.52, 0.54, 0.58), (0.22, 0.23, 0.26)
    ellipse(c, 74, 78, 1, 0.6, 36)
    fill_stroke(c, grey, 4, dark)
    c.move_to(108, 70)
    c.curve_to(126, 56, 124, 40, 118, 34)
    stroke_with(c, 10, grey)
    polygon(c, [(52, 36), (14, 56), (48, 66)])
    fill_with(c, grey)
    c.arc(50, 50, 18, 0, 2 * math.pi)
    c.fill()
    for ex in (44, 58):
        polygon(c, [(ex - 6, 36), (ex, 18), (ex + 6, 36)])
        fill_with(c, dark)
    c.arc(42, 46, 3.5, 0, 2 * math.pi)
    fill_with(c, (1, 0.85, 0.2))
    c.arc(15, 56, 4, 0, 2 * math.pi)
    fill_with(c, (0, 0, 0))
    for lx in (54, 70, 86, 98):
        c.move_to(lx, 96)
        c.line_to(lx, 112)
    stroke_with(c, 6, dark)
    return s


def gb22_foot(size=40):
    """A footprint mark pointing up."""
    s, c = surface(size, size)
    c.set_source_rgba(0.30, 0.20, 0.10, 0.7)
    ellipse(c, size / 2, size * 0.62, 1, 1.3, size * 0.20)
    c.fill()
    for dx in (-0.22, 0, 0.22):
        c.arc(size / 2 + dx * size, size * 0.22, size * 0.08, 0, 2 * math.pi)
        c.fill()
    return s


def gb22_arrow(size=90):
    """A raised yellow button with an arrow pointing up (the buttons are turned in the template)."""
    s, c = surface(size, size)
    h = size / 2
    c.arc(h, h, h - 4, 0, 2 * math.pi)
    fill_stroke(c, (0.98, 0.80, 0.25), 4, WOOD_DARK)
    polygon(c, [(h, 14), (h + 24, h), (h + 9, h), (h + 9, size - 16), (h - 9, size - 16), (h - 9, h), (h - 24, h)])
    fill_with(c, WOOD_DARK)
    return s


def gb22_entrance():
    s, c = entrance_backdrop(SLATE)
    rounded(c, 20, 20, 160, 160, 10)
    fill_with(c, GRASS)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(14)
    c.set_source_rgb(*PATH)
    c.move_to(30, 150)
    c.line_to(100, 100)
    c.line_to(170, 60)
    c.stroke()
    wolf = gb22_wolf(80)
    c.set_source_surface(wolf, 100, 20)
    c.paint()
    kid = gb22_kid(80)
    c.set_source_surface(kid, 20, 90)
    c.paint()
    return s


def gb22_template():
    """Kid and wolves. A node at the anchored position (x, y) of the map is at the screen point
    (960 + x, 540 + y); a button at the slot's offset (dx, dy) from the kid's node is at
    (960 + x + dx, 540 + y + dy)."""
    mgr_id, tip_id, root_id = 600, 601, 602
    pieces = []
    for k, (name, cell, is_wolf) in enumerate([("Kid", GB22_KID, False)] +
                                              [("Wolf%d" % (i + 1), w, True) for i, w in enumerate(GB22_WOLVES)]):
        oid = 610 + k * 3
        pos = GB22_NODES[cell][0]
        picture = "Wolf" if is_wolf else "Kid"
        pieces.append(node(name, at(pos[0], pos[1], 120, 120), [
            {"type": "gb22.PieceGB22", "id": oid, "fields": {
                "gridCoord": list(cell), "wolf": is_wolf, "body": {"ref": oid + 2}, "footGo": {"ref": oid + 1},
                "audioId": "demo_pop", "speed": 240}},
        ], children=[
            node("Foot", at(0, 0, 40, 40), [image(WHITE, sprite="Images/MiniGames/GB22/Foot")], active=False,
                 oid=oid + 1),
            node("Body", at(0, 10, 130 if is_wolf else 120, 130 if is_wolf else 120),
                 [image(WHITE, sprite="Images/MiniGames/GB22/" + picture)], oid=oid + 2),
        ]))
    buttons = []
    for slot, name in enumerate(GB22_SLOTS):
        buttons.append(node("Button" + name, at(0, 0, 90, 90), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB22/Arrow"),
            {"type": "gb22.ButtonGB22", "fields": {"mgr": {"ref": mgr_id}, "slot": slot}},
        ], oid=630 + slot))
    cream = list(CREAM) + [1]
    tip = node("Caught", at(560, 380, 640, 90), [
        image([0.45, 0.10, 0.08, 0.92]), {"type": "CanvasGroup", "id": tip_id, "fields": {"alpha": 0}},
    ], children=[node("Text", at(0, 0, 620, 80), [text("Caught! Back to the start", 40, color=cream)])])
    write_game("C1_GB22_Wolves", GB22_W, GB22_H, "Images/MiniGames/GB22/Map", [
        {"type": "gb22.GB22Mgr", "id": mgr_id, "fields": {
            "kid": {"ref": 610}, "wolf": {"ref": 613}, "wolf2": {"ref": 616},
            "buttons": [{"ref": 630 + k} for k in range(8)], "tipGroup": {"ref": tip_id}, "btnRoot": {"ref": root_id},
            "catchAudioId": "demo_pop", "caughtSeconds": 1.5}},
        {"type": "BaseMiniGame"},
    ], children=[node("Title", at(560, 470, 760, 60), [text("Walk the kid out past the wolves", 38, color=cream)]),
                 node("Pieces", at(0, 0, GB22_W, GB22_H), children=pieces),
                 node("Buttons", at(0, 0, 10, 10), oid=root_id, children=buttons),
                 tip])


def gb22_art():
    save(gb22_board(), "GB22/Map")
    save(gb22_kid(), "GB22/Kid")
    save(gb22_wolf(), "GB22/Wolf")
    save(gb22_foot(), "GB22/Foot")
    save(gb22_arrow(), "GB22/Arrow")
    save(gb22_entrance(), "Entrances/C1_GB22_Wolves")
    gb22_template()


# ---- the room ------------------------------------------------------------------------------------

SCENE = "LevelC1-S1-G.json"

# The group "Boards2" on the left half of the girl's 1909: a row of small openers on the wall above
# the group "Boards", right of the coin and the diary and left of the window: (id, object name,
# world position, first id).
ROOM_SCALE = 0.6
ROOM_GAMES = [
    ("C1_GG18_Crab", "Crab", (-6.3, 3.1), 68200),
]


def room_game(game_id, name, pos, oid):
    """A game's small opener (its entrance picture, clickable) and the badge on its corner that
    shows it solved."""
    done = {"id": oid + 1, "name": name + "Done", "active": False,
            "transform": {"position": [pos[0] + 0.45, pos[1] - 0.45, 0], "scale": [ROOM_SCALE, ROOM_SCALE, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/GG22/Solved", "sortingOrder": 7}}]}
    view = {"sceneObject": {"ref": oid + 1}, "gameStatusParam": solved_status(game_id)}
    return [opener(oid, name, game_id, pos, ROOM_SCALE), done], view, solved_trigger(game_id, 3)


def room_group(room_name, group_name, games):
    """Writes a group of openers into a room of the girl's chapter (replacing an earlier one of its
    name, else appended after the room's other children)."""
    place_group(SCENE, room_name, opener_group(group_name, *gather(room_game(*game) for game in games)))


# The group "Boards3" in the girl's 1910, below the window: the openers stacked one above the
# other at screen x 955, from y 500 down (screen pixels from the top).
ROOM_GAMES_1910 = [
    ("C1_GB16_Fishing", "Fishing", (-0.05, 0.4), 66600),
    ("C1_GB5_Reversi", "Reversi", (-0.05, -1.1), 66610),
    ("C1_GB22_Wolves", "Wolves", (-0.05, -2.6), 66620),
]


def main():
    gg18_art()
    gb16_art()
    gb5_art()
    gb22_art()
    room_group("Level1909G", "Boards2", ROOM_GAMES)
    room_group("Level1910G", "Boards3", ROOM_GAMES_1910)


if __name__ == "__main__":
    main()
