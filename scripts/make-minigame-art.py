#!/usr/bin/env python3
"""Draws the sample mini-games' pictures with cairo (Debian: python3-cairo) and writes their
templates: the null game (one button), the lights game (lit and dark lamps, its board), the tiles game (four numbered tiles,
the tray's places and the board's sockets), the null game's button, the game panel and its close
button, an entrance picture per sample game and the reward prop. Pieces are raised and bright,
places are sunk and dashed, so the two are told apart at a glance. The files are committed; run
again after changing this file:
    /usr/bin/python3 scripts/make-minigame-art.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, LAMP_OFF, LAMP_ON, SLATE, TILE_COLOURS, WOOD, WOOD_DARK, button, close_button,
                          entrance_backdrop, fill_stroke, fill_stroke_dashed, fill_with, inset, label, panel, rounded, save,
                          surface, title, write_game)
from ui_content import WHITE, at, image, node


def lamp(on):
    s, c = surface(160, 160)
    rounded(c, 6, 6, 148, 148, 22)
    fill_with(c, SLATE)
    if on:
        glow = cairo.RadialGradient(80, 80, 10, 80, 80, 76)
        glow.add_color_stop_rgba(0, *LAMP_ON, 1)
        glow.add_color_stop_rgba(1, *LAMP_ON, 0)
        c.set_source(glow)
        c.arc(80, 80, 76, 0, 2 * math.pi)
        c.fill()
    c.arc(80, 80, 44, 0, 2 * math.pi)
    fill_stroke(c, (LAMP_ON if on else LAMP_OFF), 6, (CREAM if on else (0.40, 0.42, 0.48)))
    return s


def tile(n):
    """A raised tile: bright face, dark edge, a large numeral."""
    s, c = surface(120, 120)
    rounded(c, 8, 12, 104, 104, 16)
    fill_with(c, WOOD_DARK)
    rounded(c, 8, 4, 104, 104, 16)
    fill_stroke(c, TILE_COLOURS[n - 1], 4, CREAM)
    label(c, str(n), 60, 56, 64, CREAM)
    return s


def socket(number=None):
    """A sunk place: dark, dashed rim; a board socket carries a small position number."""
    s, c = surface(136, 136)
    rounded(c, 6, 6, 124, 124, 18)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 4, (BRASS if number else (0.55, 0.50, 0.45)), [10, 8])
    if number:
        label(c, str(number), 24, 24, 18, BRASS)
    return s


def entrance_lights():
    s, c = entrance_backdrop(SLATE)
    for i in range(9):
        on = i in (0, 2, 4, 6, 8)
        c.arc(46 + (i % 3) * 54, 46 + (i // 3) * 54, 18, 0, 2 * math.pi)
        fill_with(c, (LAMP_ON if on else LAMP_OFF))
    return s


def entrance_tiles():
    s, c = entrance_backdrop(WOOD)
    for i in range(4):
        x, y = 22 + (i % 2) * 84, 22 + (i // 2) * 84
        rounded(c, x, y, 72, 72, 12)
        fill_with(c, TILE_COLOURS[i])
        label(c, str(i + 1), x + 36, y + 36, 40, CREAM)
    return s


def reward():
    """The reward prop: a brass lens on a ribbon."""
    s, c = surface(200, 200)
    c.set_line_width(10)
    c.set_source_rgb(0.70, 0.20, 0.22)
    c.move_to(100, 18)
    c.curve_to(40, 40, 40, 80, 100, 70)
    c.stroke()
    c.arc(100, 120, 62, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.arc(100, 120, 46, 0, 2 * math.pi)
    g = cairo.RadialGradient(84, 104, 4, 100, 120, 46)
    g.add_color_stop_rgb(0, 0.92, 0.97, 1.0)
    g.add_color_stop_rgb(1, 0.45, 0.62, 0.78)
    c.set_source(g)
    c.fill()
    return s


# ---- templates -----------------------------------------------------------------------------------


def lights_template():
    """The lights game: a 3 x 3 board of 160 pixel lamps, 20 apart, centred 30 below the panel's
    middle; with the panel at the screen's centre the lamp of row r, column c sits at the design
    point (780 + 180 c, 690 - 180 r)."""
    lamps = []
    for i in range(9):
        r, col = divmod(i, 3)
        lamps.append(node("Lamp%d%d" % (r, col), at(-180 + 180 * col, 180 - 180 * r, 160, 160),
                          [image(WHITE, oid=20 + i, sprite="Images/MiniGames/XS1/Dark")]))
    board = node("Board", at(0, -30, 560, 560),
                 [image(WHITE, oid=11, sprite="Images/MiniGames/XS1/Board"), {"type": "mgview.ResultFlash", "id": 12,
                                                                               "fields": {"image": {"ref": 11}}}],
                 children=[node("Cells", at(0, 0, 520, 520), oid=13, children=lamps)])
    write_game("Sample_XS1_Lights", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": 3, "cols": 3, "cellSize": [160, 160], "spacing": [20, 20],
                                                "area": {"ref": 13}}},
        {"type": "xs1.LightsGame", "fields": {
            "seed": 61, "presses": 4, "lights": [{"ref": 20 + i} for i in range(9)],
            "litSprite": "Images/MiniGames/XS1/Lit", "darkSprite": "Images/MiniGames/XS1/Dark", "flash": {"ref": 12}}},
    ], children=[title("Light every lamp"), board])


def tiles_template():
    """The tiles game: the tray's four places in a row 200 below the panel's middle and the board's
    four sockets 80 above it, both at x = -240, -80, 80, 240; with the panel at the screen's centre
    tray place i is the design point (720 + 160 i, 340) and socket i (720 + 160 i, 620)."""
    xs = [-240, -80, 80, 240]
    places, tiles = [], []
    for i, x in enumerate(xs):
        places.append(node("Tray%d" % (i + 1), at(x, -200, 136, 136),
                           [image(WHITE, sprite="Images/MiniGames/XS2/TraySlot"), {"type": "mgview.SlotView", "id": 30 + i}]))
    for i, x in enumerate(xs):
        places.append(node("Socket%d" % (i + 1), at(x, 80, 136, 136),
                           [image(WHITE, sprite="Images/MiniGames/XS2/Socket%d" % (i + 1)),
                            {"type": "mgview.SlotView", "id": 34 + i}]))
    for n in range(1, 5):
        tiles.append(node("Tile%d" % n, at(0, 0, 120, 120),
                          [image(WHITE, raycast=True, sprite="Images/MiniGames/XS2/Tile%d" % n),
                           {"type": "mgview.PieceDrag", "id": 40 + n, "fields": {"id": str(n), "autoFindCanvas": True}}]))
    board = node("Board", at(0, 80, 700, 180), [image(WHITE, oid=14, sprite="Images/MiniGames/XS2/Board"),
                                               {"type": "mgview.ResultFlash", "id": 15, "fields": {"image": {"ref": 14}}}])
    write_game("Sample_XS2_Tiles", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "xs2.TilesGame", "fields": {
            "seed": 61, "tiles": [{"ref": 40 + n} for n in range(1, 5)], "places": [{"ref": 30 + i} for i in range(8)],
            "flash": {"ref": 15}}},
    ], children=[title("Tiles 1 to 4, left to right"), board, node("Places", at(0, 0, 900, 760), children=places),
                 node("Tiles", at(0, 0, 900, 760), children=tiles)])


def null_template():
    """The null game: one button in the screen's centre; a click solves it."""
    write_game("Tpl_Null_Game", 260, 120, "Images/MiniGames/Template/NullButton", [
        {"type": "tpl.NullGame"},
    ])


def main():
    save(panel(900, 760), "Common/Panel")
    save(close_button(), "Common/Close")
    save(reward(), "Common/Reward")
    save(button("Solve"), "Template/NullButton")
    save(lamp(True), "XS1/Lit")
    save(lamp(False), "XS1/Dark")
    save(inset(560, 560), "XS1/Board")
    for n in range(1, 5):
        save(tile(n), "XS2/Tile%d" % n)
        save(socket(n), "XS2/Socket%d" % n)
    save(socket(), "XS2/TraySlot")
    save(inset(700, 180), "XS2/Board")
    save(entrance_lights(), "Entrances/Sample_XS1_Lights")
    save(entrance_tiles(), "Entrances/Sample_XS2_Tiles")
    null_template()
    lights_template()
    tiles_template()


if __name__ == "__main__":
    main()
