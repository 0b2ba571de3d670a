#!/usr/bin/env python3
"""Draws the pictures of the third set of board games with cairo (Debian: python3-cairo) and
writes their templates: the colour bars (eight numbered bars in sunk lanes with the middle band
marked, twelve up and down buttons naming the bars they move), the tokens on links (a board of
links, numbered sunk nodes, raised tokens showing their target numbers), the turning tiles (four
overlapping tiles with their knobs, two marks and their rings, a letter skeleton of plain quads),
the weed trap (the board's cells with its edge cells ringed, leafy weeds of one and two cells,
the tray, the egg that wakes the insect, an insect skeleton of plain quads) and the room group. Pieces are raised and bright,
places and goals are sunk and dashed. The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-b3.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, SLATE, WOOD_DARK, ellipse, entrance_backdrop, fill_stroke, fill_stroke_dashed, fill_with,
                          inset, label, polygon, rounded, rounded_box, save, stroke_with, surface, tick_badge, title, write_game,
                          write_skeleton)
from room_groups import gather, opener, opener_group, place_group, solved_status, solved_trigger
from ui_content import WHITE, at, image, node

BAR_COLOURS = [(0.85, 0.25, 0.22), (0.95, 0.55, 0.15), (0.95, 0.82, 0.20), (0.40, 0.72, 0.30),
               (0.20, 0.65, 0.70), (0.25, 0.42, 0.85), (0.55, 0.35, 0.80), (0.85, 0.40, 0.65)]
GREY = (0.45, 0.45, 0.48)


# ---- colour bars ---------------------------------------------------------------------------------

GG22_GROUPS = [(3, 4), (0, 5), (1, 6), (4, 7), (0, 3, 6), (1, 2, 5)]
GG22_LEVELS = [40, -30, -100, -170, -240]
GG22_START = [3, 1, 2, 1, 0, 1, 3, 3]


def gg22_bar(n, colour):
    """A raised bar with its number; `colour` None draws the grey shadow copy."""
    s, c = surface(60, 120)
    rounded(c, 3, 3, 54, 114, 12)
    fill_stroke(c, (colour or GREY), 4, (CREAM if colour else (0.30, 0.30, 0.32)))
    if colour:
        label(c, str(n), 30, 60, 34, WOOD_DARK)
    return s


def gg22_lane():
    """A sunk lane 420 high; the middle band (the goal height) is dashed brass."""
    s, c = surface(76, 420)
    rounded(c, 2, 2, 72, 416, 14)
    fill_with(c, (0.08, 0.07, 0.07))
    rounded(c, 4, 140, 68, 140, 10)
    c.set_source_rgba(*BRASS, 0.25)
    c.fill_preserve()
    c.set_dash([8, 6])
    stroke_with(c, 3, BRASS)
    return s


def gg22_button(up, bars, pressed):
    """A button face: an arrow and the numbers of the bars it moves."""
    s, c = surface(100, 64)
    rounded(c, 3, 3 + (4 if pressed else 0), 94, 56, 14)
    fill_stroke(c, ((0.60, 0.46, 0.22) if pressed else BRASS), 3, WOOD_DARK)
    y0 = 7 if pressed else 3
    if up:
        c.move_to(12, y0 + 40)
        c.line_to(24, y0 + 16)
        c.line_to(36, y0 + 40)
    else:
        c.move_to(12, y0 + 16)
        c.line_to(24, y0 + 40)
        c.line_to(36, y0 + 16)
    c.close_path()
    fill_with(c, WOOD_DARK)
    label(c, " ".join(str(b + 1) for b in bars), 66, y0 + 28, 20, WOOD_DARK)
    return s


def gg22_plate():
    return rounded_box(100, 64, 1, 15, SLATE)


def gg22_entrance():
    s, c = entrance_backdrop(SLATE)
    for i, h in enumerate(GG22_START):
        rounded(c, 18 + i * 21, 40 + h * 24, 16, 60, 5)
        fill_with(c, BAR_COLOURS[i])
    c.rectangle(14, 98, 172, 4)
    fill_with(c, BRASS)
    return s


def gg22_template():
    """The colour bars. The track sits 150 above the panel's middle, bar i at x = -315 + 90 i and
    its height h at track y GG22_LEVELS[h]; the middle band is height 2. Button g (0..5) stands at
    x = -300 + 120 g, its up face at y = -230 and its down face at y = -310. With the panel at the
    screen's centre button g's up face is the design point (660 + 120 g, 310), its down face
    (660 + 120 g, 230)."""
    lanes, grays, bars, knobs = [], [], [], []
    for i in range(8):
        x = -315 + 90 * i
        y = GG22_LEVELS[GG22_START[i]]
        lanes.append(node("Lane%d" % (i + 1), at(x, -100, 76, 420), [image(WHITE, sprite="Images/MiniGames/GG22/Lane")]))
        grays.append(node("Gray%d" % (i + 1), at(x + 6, y, 60, 120), [image(WHITE, sprite="Images/MiniGames/GG22/Gray")],
                          oid=120 + i))
        bars.append(node("Bar%d" % (i + 1), at(x, y, 60, 120),
                         [image(WHITE, sprite="Images/MiniGames/GG22/Bar%d" % (i + 1))], oid=110 + i))
    for g, group in enumerate(GG22_GROUPS):
        for up in (True, False):
            name = "Knob%d%s" % (g + 1, "Up" if up else "Down")
            face = "Images/MiniGames/GG22/%s%d" % ("Up" if up else "Down", g + 1)
            knobs.append(node(name, at(-300 + 120 * g, -230 if up else -310, 100, 64), [
                image(WHITE, raycast=True, sprite="Images/MiniGames/GG22/Plate"),
                {"type": "gg22.KnobGG22", "fields": {"manager": {"ref": 101}, "group": g, "isUp": up}},
            ], children=[node("Face", at(0, 0, 100, 64), [image(WHITE, sprite=face)]),
                         node("Pressed", at(0, 0, 100, 64), [image(WHITE, sprite=face + "Pressed")])]))
    track = node("Track", at(0, 150, 760, 440), children=[
        node("Lanes", at(0, 0, 760, 440), children=lanes),
        node("Grays", at(0, 0, 760, 440), children=grays),
        node("Bars", at(0, 0, 760, 440), children=bars),
    ])
    write_game("C1_GG22_ColorBars", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg22.ColorMgrGG22", "id": 101, "fields": {
            "colors": [{"ref": 110 + i} for i in range(8)], "grays": [{"ref": 120 + i} for i in range(8)],
            "startHeights": GG22_START, "levelY": GG22_LEVELS, "topPos": 50, "bottomPos": -250, "moveSeconds": 0.2,
            "clickAudioId": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[title("Every bar on the band"), track, node("Knobs", at(0, 0, 900, 760), children=knobs)])


def gg22_art():
    for i, colour in enumerate(BAR_COLOURS):
        save(gg22_bar(i + 1, colour), "GG22/Bar%d" % (i + 1))
    save(gg22_bar(0, None), "GG22/Gray")
    save(gg22_lane(), "GG22/Lane")
    save(gg22_plate(), "GG22/Plate")
    for g, group in enumerate(GG22_GROUPS):
        for up in (True, False):
            name = "GG22/%s%d" % ("Up" if up else "Down", g + 1)
            save(gg22_button(up, group, False), name)
            save(gg22_button(up, group, True), name + "Pressed")
    save(gg22_entrance(), "Entrances/C1_GG22_ColorBars")
    save(tick_badge((0.22, 0.62, 0.30), 6, 12), "GG22/Solved")
    gg22_template()


# ---- tokens on links -----------------------------------------------------------------------------

# Node i: (x, y) on the panel, value i + 1, links in the order they are tried.
GB28_NODES = [((-220, 150), [1, 3]), ((0, 150), [0, 2, 4]), ((220, 150), [1, 5]), ((-220, -30), [0, 4]),
              ((0, -30), [1, 3, 5, 6]), ((220, -30), [2, 4]), ((0, -210), [4])]
# Tokens: start node and target value.
GB28_TOKENS = [(0, 3), (2, 1), (6, 5)]
GB28_COLOURS = [(0.85, 0.30, 0.25), (0.25, 0.55, 0.85), (0.35, 0.68, 0.35)]


def gb28_board():
    """The links between the nodes, drawn on a sunk board 700 x 560 centred at (0, -30)."""
    s = inset(700, 560)
    c = cairo.Context(s)
    c.set_line_width(18)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgb(*BRASS)
    for i, ((x, y), links) in enumerate(GB28_NODES):
        for j in links:
            if j < i:
                continue
            (x2, y2) = GB28_NODES[j][0]
            c.move_to(350 + x, 280 - (y + 30))
            c.line_to(350 + x2, 280 - (y2 + 30))
    c.stroke()
    return s


def gb28_node(value):
    """A sunk node: a dark well with a dashed rim and its value at the upper left."""
    s, c = surface(130, 130)
    c.arc(65, 65, 58, 0, 2 * math.pi)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 4, CREAM, [9, 6])
    c.arc(28, 28, 20, 0, 2 * math.pi)
    fill_with(c, CREAM)
    label(c, str(value), 28, 28, 24, WOOD_DARK)
    return s


def gb28_token(target, colour):
    """A raised token showing the value it must reach."""
    s, c = surface(90, 90)
    c.arc(45, 49, 40, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    c.arc(45, 45, 40, 0, 2 * math.pi)
    fill_stroke(c, colour, 4, CREAM)
    label(c, str(target), 45, 45, 44, CREAM)
    return s


def gb28_entrance():
    s, c = entrance_backdrop(SLATE)
    pts = [(50, 50), (100, 50), (150, 50), (50, 100), (100, 100), (150, 100), (100, 150)]
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    for i, (_, links) in enumerate(GB28_NODES):
        for j in links:
            c.move_to(*pts[i])
            c.line_to(*pts[j])
    c.stroke()
    for k, (node_index, _) in enumerate(GB28_TOKENS):
        c.arc(*pts[node_index], 16, 0, 2 * math.pi)
        fill_with(c, GB28_COLOURS[k])
    return s


def gb28_template():
    """Tokens on links. Node i stands at GB28_NODES[i] on the panel (value i + 1); with the panel
    at the screen's centre node i is the design point (960 + x, 540 + y): 0 (740, 690), 1 (960,
    690), 2 (1180, 690), 3 (740, 510), 4 (960, 510), 5 (1180, 510), 6 (960, 330). The tokens start
    on nodes 0, 2 and 6 with targets 3, 1 and 5."""
    starts = {n for n, _ in GB28_TOKENS}
    grids = []
    for i, ((x, y), links) in enumerate(GB28_NODES):
        grids.append(node("Node%d" % (i + 1), at(x, y, 130, 130), [
            image(WHITE, sprite="Images/MiniGames/GB28/Node%d" % (i + 1)),
            {"type": "gb28.GB28Grid", "id": 210 + i, "fields": {"value": i + 1, "linkIds": links, "empty": i not in starts}},
        ]))
    tokens = []
    for k, (n, target) in enumerate(GB28_TOKENS):
        (x, y) = GB28_NODES[n][0]
        tokens.append(node("Token%d" % (k + 1), at(x, y, 90, 90), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB28/Token%d" % (k + 1)),
            {"type": "gb28.GB28Obj", "fields": {"targetValue": target, "manager": {"ref": 201}}},
        ]))
    write_game("C1_GB28_Tokens", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb28.GB28Mgr", "id": 201, "fields": {
            "grids": [{"ref": 210 + i} for i in range(len(GB28_NODES))], "reach": 60, "moveSeconds": 0.3,
            "openSeconds": 0.5, "au_click": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[title("Each token onto its number"),
                 node("Board", at(0, -30, 700, 560), [image(WHITE, sprite="Images/MiniGames/GB28/Board")]),
                 node("Nodes", at(0, 0, 900, 760), children=grids),
                 node("Tokens", at(0, 0, 900, 760), children=tokens)])


def gb28_art():
    save(gb28_board(), "GB28/Board")
    for i in range(len(GB28_NODES)):
        save(gb28_node(i + 1), "GB28/Node%d" % (i + 1))
    for k, (_, target) in enumerate(GB28_TOKENS):
        save(gb28_token(target, GB28_COLOURS[k]), "GB28/Token%d" % (k + 1))
    save(gb28_entrance(), "Entrances/C1_GB28_Tokens")
    gb28_template()


# ---- turning tiles -------------------------------------------------------------------------------

# The field's 3 x 3 cells are 120 apart around the board's centre; each tile covers 2 x 2 of them.
GG20_TILES = [(-60, 60), (60, 60), (-60, -60), (60, -60)]
GG20_TILE_COLOURS = [(0.55, 0.36, 0.22), (0.36, 0.45, 0.30), (0.32, 0.38, 0.52), (0.52, 0.32, 0.40)]
GG20_YELLOW, GG20_RED = (-120, 120), (-120, 0)
GG20_YELLOW_GOAL, GG20_RED_GOAL = (120, -120), (120, 0)
YELLOW = (0.98, 0.82, 0.20)
RED = (0.88, 0.22, 0.20)


def gg20_tile(colour):
    """A raised square tile with a notch at its top left, so its turns show."""
    s, c = surface(240, 240)
    rounded(c, 6, 6, 228, 228, 20)
    fill_stroke(c, (*colour, 0.92), 6, CREAM)
    polygon(c, [(14, 14), (64, 14), (14, 64)])
    fill_with(c, CREAM)
    return s


def gg20_knob():
    """The tile's turning knob: a disc with a counter-clockwise arrow."""
    s, c = surface(80, 80)
    c.arc(40, 40, 36, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    c.set_line_width(6)
    c.arc_negative(40, 40, 20, math.pi * 1.9, math.pi * 0.6)
    c.stroke()
    ax, ay = 40 + 20 * math.cos(math.pi * 0.6), 40 + 20 * math.sin(math.pi * 0.6)
    polygon(c, [(ax - 10, ay - 4), (ax + 6, ay - 10), (ax + 2, ay + 8)])
    c.fill()
    return s


def gg20_mark(colour):
    s, c = surface(64, 64)
    c.arc(32, 34, 28, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    c.arc(32, 32, 28, 0, 2 * math.pi)
    fill_stroke(c, colour, 4, CREAM)
    return s


def gg20_goal(colour):
    """A goal: a dashed ring in the mark's colour."""
    s, c = surface(96, 96)
    c.arc(48, 48, 42, 0, 2 * math.pi)
    c.set_source_rgba(*colour, 0.25)
    c.fill_preserve()
    c.set_dash([10, 6])
    stroke_with(c, 6, colour)
    return s


def gg20_entrance():
    s, c = entrance_backdrop(SLATE)
    for i, (x, y) in enumerate(GG20_TILES):
        rounded(c, 100 + x * 0.5 - 40, 100 - y * 0.5 - 40, 80, 80, 10)
        fill_with(c, (*GG20_TILE_COLOURS[i], 0.9))
    for (x, y), colour in ((GG20_YELLOW, YELLOW), (GG20_RED, RED)):
        c.arc(100 + x * 0.5, 100 - y * 0.5, 14, 0, 2 * math.pi)
        fill_with(c, colour)
    return s


def gg20_letter_skeleton():
    """The letter: folded under a red seal; step 1 unfolds it, steps 2 to 5 each write a line."""
    lines = ["line%d" % k for k in range(1, 5)]
    bones = [{"name": "root"}, {"name": "paper", "parent": "root"}, {"name": "seal", "parent": "root", "y": 20}]
    bones += [{"name": n, "parent": "root", "x": -75, "y": 80 - 40 * k} for k, n in enumerate(lines)]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ["paper", "seal"] + lines]
    skin = {"paper": {"paper": {"x": 0, "y": 0, "width": 200, "height": 280, "color": "#F7EBCCFF"}},
            "seal": {"seal": {"x": 0, "y": 0, "width": 44, "height": 44, "color": "#B8302CFF"}}}
    for n in lines:
        skin[n] = {n: {"x": 75, "y": 0, "width": 150, "height": 12, "color": "#3A2A1EFF"}}

    def pose(paper, seal, shown, grow=None, duration=0.4):
        """Keys for every bone: the paper's height, the seal's size, the lines shown; `grow` is the
        line that writes itself over `duration`."""
        out = {"paper": {"scale": [{"time": 0, "x": 1, "y": paper[0]}] +
                                  ([{"time": duration, "x": 1, "y": paper[1]}] if paper[1] != paper[0] else [])},
               "seal": {"scale": [{"time": 0, "x": seal[0], "y": seal[0]}] +
                                 ([{"time": duration, "x": seal[1], "y": seal[1]}] if seal[1] != seal[0] else [])}}
        for k, n in enumerate(lines):
            if k == grow:
                out[n] = {"scale": [{"time": 0, "x": 0, "y": 1}, {"time": duration, "x": 1, "y": 1}]}
            else:
                v = 1 if k < shown else 0
                out[n] = {"scale": [{"time": 0, "x": v, "y": 1}]}
        return {"duration": duration, "bones": out}

    folded, flat = (0.35, 0.35), (1, 1)
    animations = {"idle": pose(folded, (1, 1), 0), "act1": pose((0.35, 1), (1, 0), 0, duration=0.5),
                  "loop2": pose(flat, (0, 0), 0)}
    for k in range(1, 5):
        animations["act%d" % (k + 1)] = pose(flat, (0, 0), k - 1, grow=k - 1)
        animations["loop%d" % (k + 2)] = pose(flat, (0, 0), k)
    return {"skeleton": {"name": "GG20Letter"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": skin}], "animations": animations}


def gg20_template():
    """Turning tiles. The board sits at (-140, -30) on the panel; its tile t is centred at
    GG20_TILES[t] on the board, so with the panel at the screen's centre the knobs are the design
    points (760, 570), (880, 570), (760, 450) and (880, 450). The letter stands at (300, -30), the
    design point (1260, 510)."""
    tiles = []
    for t, (x, y) in enumerate(GG20_TILES):
        tiles.append(node("Tile%d" % (t + 1), at(x, y, 240, 240),
                          [image(WHITE, sprite="Images/MiniGames/GG20/Tile%d" % (t + 1))],
                          children=[node("Knob", at(0, 0, 80, 80), [
                              image(WHITE, raycast=True, sprite="Images/MiniGames/GG20/Knob"),
                              {"type": "gg20.GG20Obj", "fields": {"manager": {"ref": 301}}}])]))
    field = [
        node("GoalYellow", at(*GG20_YELLOW_GOAL, 96, 96), [image(WHITE, sprite="Images/MiniGames/GG20/GoalYellow")], oid=320),
        node("GoalRed", at(*GG20_RED_GOAL, 96, 96), [image(WHITE, sprite="Images/MiniGames/GG20/GoalRed")], oid=321),
        node("MarkYellow", at(*GG20_YELLOW, 64, 64), [image(WHITE, sprite="Images/MiniGames/GG20/MarkYellow")], oid=322),
        node("MarkRed", at(*GG20_RED, 64, 64), [image(WHITE, sprite="Images/MiniGames/GG20/MarkRed")], oid=323),
    ]
    board = node("Board", at(-140, -30, 440, 440), [image(WHITE, sprite="Images/MiniGames/GG20/Board")], children=[
        node("Tiles", at(0, 0, 440, 440), children=tiles),
        node("Field", at(0, 0, 440, 440), children=field),
    ])
    letter = node("Letter", at(300, -30, 220, 320), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG20/LetterBack"),
        {"type": "gg20.GG20LetterCtrl", "fields": {
            "letterT": {"ref": 331}, "au_pick": "demo_pop",
            "endParam": {"type": "GameStatus", "id": "1-1909G-letter", "value": "1"}}},
    ], children=[node("Skeleton", at(0, 0, 200, 280), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/GG20/Letter", "startingAnimation": "idle",
                                               "raycastTarget": False}}], oid=331)])
    write_game("C1_GG20_TurnTiles", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg20.GG20Mgr", "id": 301, "fields": {
            "targetLst": [{"ref": 322}, {"ref": 323}], "goalRed": {"ref": 321}, "goalYellow": {"ref": 320},
            "reach": 130, "tolerance": 60, "turnSeconds": 0.2, "au_click": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[title("Each mark onto its ring"), board, letter])


def gg20_letter_back():
    return rounded_box(220, 320, 2, 16, (0.10, 0.09, 0.10), 3, BRASS)


def gg20_letter_read():
    """The read letter as the room shows it: an open sheet with four lines."""
    s, c = surface(200, 260)
    rounded(c, 4, 4, 192, 252, 10)
    fill_with(c, (0.97, 0.92, 0.80))
    c.set_source_rgb(0.23, 0.16, 0.12)
    for k in range(4):
        c.rectangle(30, 60 + 40 * k, 140, 12)
    c.fill()
    return s


def gg20_art():
    for t, colour in enumerate(GG20_TILE_COLOURS):
        save(gg20_tile(colour), "GG20/Tile%d" % (t + 1))
    save(gg20_knob(), "GG20/Knob")
    save(gg20_mark(YELLOW), "GG20/MarkYellow")
    save(gg20_mark(RED), "GG20/MarkRed")
    save(gg20_goal(YELLOW), "GG20/GoalYellow")
    save(gg20_goal(RED), "GG20/GoalRed")
    save(inset(440, 440), "GG20/Board")
    save(gg20_letter_back(), "GG20/LetterBack")
    save(gg20_letter_read(), "GG20/LetterRead")
    save(gg20_entrance(), "Entrances/C1_GG20_TurnTiles")
    write_skeleton("GG20/Letter", gg20_letter_skeleton())
    gg20_template()


# ---- weed trap -----------------------------------------------------------------------------------

GB25_PITCH, GB25_CELL, GB25_Y0 = 76, 70, 38
GB25_HOLES = {(5, 0), (5, 2), (5, 4), (5, 6), (0, 1), (0, 3), (0, 5)}
GB25_INSECT = (2, 3)
# Weeds: (name, panel position, shape steps (row, column), anchor offset in the picture).
GB25_WEEDS = [("PairA", (230, 120), [(0, 0), (1, 0)], (0, 38)), ("PairB", (330, 120), [(0, 0), (1, 0)], (0, 38)),
              ("SingleA", (230, -60), [(0, 0)], (0, 0)), ("SingleB", (330, -60), [(0, 0)], (0, 0))]
LEAF = (0.30, 0.62, 0.28)


def gb25_centre(r, k):
    """A cell's centre on the board (its rectangle's middle is (0, 0))."""
    return -231 + GB25_PITCH * k, 171 - GB25_PITCH * r + (GB25_Y0 if k % 2 else 0)


def gb25_cell():
    """A free cell: a sunk round well."""
    s, c = surface(GB25_CELL, GB25_CELL)
    c.arc(35, 35, 32, 0, 2 * math.pi)
    fill_stroke(c, (0.62, 0.52, 0.36), 3, WOOD_DARK)
    return s


def gb25_edge_cell():
    """An edge cell: the way out, ringed in cream."""
    s = gb25_cell()
    c = cairo.Context(s)
    c.arc(35, 35, 27, 0, 2 * math.pi)
    c.set_dash([6, 5])
    stroke_with(c, 3, CREAM)
    return s


def gb25_weed(cells):
    """A raised clump of leaves over `cells` cells stacked one above the other."""
    h = GB25_CELL + GB25_PITCH * (cells - 1)
    s, c = surface(GB25_CELL, h)
    if cells > 1:
        c.rectangle(22, 35, 26, GB25_PITCH * (cells - 1))
        fill_with(c, WOOD_DARK)
    for i in range(cells):
        cy = 35 + GB25_PITCH * i
        c.arc(35, cy, 31, 0, 2 * math.pi)
        fill_stroke(c, LEAF, 4, (0.12, 0.30, 0.10))
        for a in range(5):
            ang = a * 2 * math.pi / 5
            c.move_to(35, cy)
            c.line_to(35 + 22 * math.cos(ang), cy + 22 * math.sin(ang))
        c.set_line_width(3)
        c.stroke()
    return s


def gb25_mark():
    s, c = surface(GB25_CELL, GB25_CELL)
    c.arc(35, 35, 30, 0, 2 * math.pi)
    fill_with(c, (1, 1, 1))
    return s


def gb25_egg():
    s, c = surface(160, 100)
    rounded(c, 3, 3, 154, 94, 20)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    ellipse(c, 44, 50, 1, 1.3, 24)
    fill_with(c, CREAM)
    label(c, "Wake", 108, 50, 26, WOOD_DARK)
    return s


def gb25_insect_skeleton():
    """The insect of plain quads: a body, a head and two pairs of legs; it sleeps (still), idles
    (breathes), wakes (a jump) and walks (its legs swing)."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "head", "parent": "body", "y": 30},
             {"name": "legL", "parent": "body", "x": -18}, {"name": "legR", "parent": "body", "x": 18}]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("legL", "legR", "body", "head")]
    skin = {"body": {"body": {"x": 0, "y": 0, "width": 34, "height": 46, "color": "#6B3A8CFF"}},
            "head": {"head": {"x": 0, "y": 0, "width": 26, "height": 20, "color": "#3B1E52FF"}},
            "legL": {"legL": {"x": 0, "y": 0, "width": 8, "height": 44, "color": "#2A1538FF"}},
            "legR": {"legR": {"x": 0, "y": 0, "width": 8, "height": 44, "color": "#2A1538FF"}}}
    still = [{"time": 0, "angle": 0}]
    return {"skeleton": {"name": "GB25Insect"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": skin}],
            "animations": {
                "loop_idle": {"duration": 1.2, "bones": {
                    "body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.05, "y": 0.96},
                                       {"time": 1.2, "x": 1, "y": 1}]},
                    "legL": {"rotate": still}, "legR": {"rotate": still}}},
                "loop_wake": {"duration": 0.6, "bones": {
                    "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 0, "y": 14},
                                           {"time": 0.6, "x": 0, "y": 0}]},
                    "legL": {"rotate": still}, "legR": {"rotate": still}}},
                "loop_walk": {"duration": 0.3, "bones": {
                    "legL": {"rotate": [{"time": 0, "angle": 25}, {"time": 0.15, "angle": -25}, {"time": 0.3, "angle": 25}]},
                    "legR": {"rotate": [{"time": 0, "angle": -25}, {"time": 0.15, "angle": 25}, {"time": 0.3, "angle": -25}]}}},
                "sleep": {"duration": 1, "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 0.8}]},
                                                   "legL": {"rotate": still}, "legR": {"rotate": still}}},
            }}


def gb25_entrance():
    s, c = entrance_backdrop(SLATE)
    for k in range(5):
        for r in range(4):
            c.arc(40 + 30 * k, 50 + 30 * r + (15 if k % 2 else 0), 12, 0, 2 * math.pi)
            fill_with(c, (LEAF if (k, r) in ((1, 1), (3, 1), (2, 0)) else (0.62, 0.52, 0.36)))
    c.arc(100, 95, 10, 0, 2 * math.pi)
    fill_with(c, (0.42, 0.23, 0.55))
    return s


def gb25_template():
    """The weed trap. The board sits at (-134, 24) on the panel, its cell (r, k) at gb25_centre(r, k)
    on the board; with the panel at the screen's centre a cell is the design point (826 + x,
    564 + y): the insect's (2, 3) at (823, 621), (1, 2) at (747, 659), (1, 4) at (899, 659), (1, 3)
    at (823, 697), (3, 3) at (823, 545). The tray: the pairs' top cells at (1190, 698) and (1290,
    698), the single weeds at (1190, 480) and (1290, 480); the egg at (1260, 290)."""
    cells = []
    edge = {(r, k) for k in (0, 6) for r in range(5)} | {(0, 2), (0, 4), (4, 2), (4, 4)} | \
           {(r, k) for k in (1, 3, 5) for r in (1, 5)}
    for r in range(6):
        for k in range(7):
            if (r, k) in GB25_HOLES:
                continue
            x, y = gb25_centre(r, k)
            cells.append(node("Cell%d_%d" % (r, k), at(x, y, GB25_CELL, GB25_CELL),
                              [image(WHITE, sprite="Images/MiniGames/GB25/%s" % ("Edge" if (r, k) in edge else "Cell"))]))
    marks = [node("Mark%d" % (i + 1), at(0, 0, GB25_CELL, GB25_CELL),
                  [image([0, 0, 0, 0], oid=420 + i, sprite="Images/MiniGames/GB25/Mark")]) for i in range(4)]
    ix, iy = gb25_centre(*GB25_INSECT)
    insect = node("Insect", at(ix, iy, 64, 64), [
        {"type": "SkeletonGraphic", "id": 431, "fields": {"skeletonDataAsset": "Images/MiniGames/GB25/Insect",
                                                         "startingAnimation": "sleep", "raycastTarget": False}},
        {"type": "gb25.InsectObj", "id": 430, "fields": {
            "gridCoord": list(GB25_INSECT), "rect": {"ref": 432}, "insectGraphic": {"ref": 431}, "insectSg": {"ref": 432},
            "eggSp": {"type": "GameStatus", "id": "1-1909G-egg", "value": "0"},
            "toxicSapSp": {"type": "GameStatus", "id": "1-1909G-sap", "value": "1"}, "au_move": "demo_pop"}},
    ], oid=432)
    board = node("Board", at(-134, 24, 532, 412), [{"type": "gb25.GB25Data", "id": 401, "fields": {
        "gridSize": [GB25_CELL, GB25_CELL], "originPoint": [-266, 206], "space": [GB25_PITCH - GB25_CELL] * 2,
        "y0": GB25_Y0, "seed": 25}}], children=[node("Cells", at(0, 0, 532, 412), children=cells),
                                                node("Marks", at(0, 0, 532, 412), children=marks), insect])
    weeds = []
    for name, (x, y), shape, (ax, ay) in GB25_WEEDS:
        h = GB25_CELL + GB25_PITCH * (len(shape) - 1)
        weeds.append(node(name, at(x, y, GB25_CELL, h), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB25/Weed%d" % len(shape)),
            {"type": "gb25.WeedObj", "fields": {"anchor": {"ref": 450 + len(weeds)}, "posList": [list(v) for v in shape],
                                                "au_put": "demo_pop"}},
        ], children=[node("Anchor", at(ax, ay, 10, 10), oid=450 + len(weeds))]))
    egg = node("Egg", at(300, -250, 160, 100), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB25/Egg"),
        {"type": "SetStatusForm", "id": 441, "fields": {"statusParam": [{"type": "GameStatus", "id": "1-1909G-egg", "value": "1"}]}},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 441}, "type": "SetStatusForm", "method": "CallToAdd"},
                                                   {"target": {"ref": 430}, "type": "gb25.InsectObj", "method": "EggUsed"}]}},
    ])
    write_game("C1_GB25_WeedTrap", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb25.GB25Mgr", "fields": {"dataMgr": {"ref": 401}, "insectObj": {"ref": 430},
                                            "markBgs": [{"ref": 420 + i} for i in range(4)]}},
        {"type": "BaseMiniGame"},
    ], children=[title("Wall the insect in"), node("BoardBack", at(-134, 24, 572, 452),
                                                    [image(WHITE, sprite="Images/MiniGames/GB25/Board")]),
                 board, node("Tray", at(280, 30, 220, 420), [image(WHITE, sprite="Images/MiniGames/GB25/Tray")]),
                 egg, node("G", at(0, 0, 900, 760), children=weeds)])


def gb25_tray():
    """The tray: a sunk, dashed box."""
    s, c = surface(220, 420)
    rounded(c, 4, 4, 212, 412, 18)
    c.set_source_rgb(0.10, 0.09, 0.10)
    c.fill_preserve()
    c.set_dash([10, 8])
    stroke_with(c, 4, (0.55, 0.50, 0.45))
    return s


def gb25_art():
    save(gb25_cell(), "GB25/Cell")
    save(gb25_edge_cell(), "GB25/Edge")
    save(gb25_weed(1), "GB25/Weed1")
    save(gb25_weed(2), "GB25/Weed2")
    save(gb25_mark(), "GB25/Mark")
    save(gb25_egg(), "GB25/Egg")
    save(inset(572, 452), "GB25/Board")
    save(gb25_tray(), "GB25/Tray")
    save(gb25_entrance(), "Entrances/C1_GB25_WeedTrap")
    write_skeleton("GB25/Insect", gb25_insect_skeleton())
    gb25_template()


# ---- the room ------------------------------------------------------------------------------------

SCENE = "LevelC1-S1-G.json"

# The games of the group "Boards" on the left half of the girl's 1909, clear of the door (x -2.9
# to -1.1) and the coin and diary at the top left: (id, object name, world position, first id).
ROOM_GAMES = [
    ("C1_GG22_ColorBars", "ColorBars", (-6.3, 0.9), 68100),
    ("C1_GB28_Tokens", "Tokens", (-4.1, 0.9), 68110),
    ("C1_GG20_TurnTiles", "TurnTiles", (-6.3, -1.4), 68120),
    ("C1_GB25_WeedTrap", "WeedTrap", (-4.1, -1.4), 68130),
]


def room_game(game_id, name, pos, oid):
    """A game's opener (its entrance picture, clickable) and the badge on its corner that shows it
    solved."""
    done = {"id": oid + 1, "name": name + "Done", "active": False,
            "transform": {"position": [pos[0] + 0.7, pos[1] - 0.7, 0]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/GG22/Solved", "sortingOrder": 7}}]}
    view = {"sceneObject": {"ref": oid + 1}, "gameStatusParam": solved_status(game_id)}
    return [opener(oid, name, game_id, pos), done], view, solved_trigger(game_id, 3)


def room_group():
    """Writes the group "Boards" into the room Level1909G (replacing an earlier one)."""
    objects, views, triggers = gather(room_game(*game) for game in ROOM_GAMES)
    # The letter of the turning tiles, read to its end, lies on their opener's corner.
    objects.append({"id": 68190, "name": "LetterRead", "active": False,
                    "transform": {"position": [-5.5, -0.75, 0], "scale": [0.35, 0.35, 1]},
                    "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/GG20/LetterRead",
                                                                         "sortingOrder": 7}}]})
    views.append({"sceneObject": {"ref": 68190}, "gameStatusParam": {"type": "GameStatus", "id": "1-1909G-letter", "value": "1"}})
    place_group(SCENE, "Level1909G", opener_group("Boards", objects, views, triggers))


def main():
    gg22_art()
    gb28_art()
    gg20_art()
    gb25_art()
    room_group()


if __name__ == "__main__":
    main()
