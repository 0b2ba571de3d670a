#!/usr/bin/env python3
"""Draws the pictures of the third set of board games with cairo (Debian: python3-cairo) and
writes their templates: the colour bars (eight numbered bars in sunk lanes with the middle band
marked, twelve up and down buttons naming the bars they move), the tokens on links (a board of
links, numbered sunk nodes, raised tokens showing their target numbers) and the room group. Pieces are raised and bright,
places and goals are sunk and dashed. The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-b3.py
"""
import json
import math
import os

import cairo

from minigame_art import BRASS, CREAM, SLATE, WOOD_DARK, inset, label, rounded, save, status_form, surface, title
from ui_content import WHITE, at, image, node, write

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
    c.set_source_rgb(*(colour or GREY))
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*(CREAM if colour else (0.30, 0.30, 0.32)))
    c.stroke()
    if colour:
        label(c, str(n), 30, 60, 34, WOOD_DARK)
    return s


def gg22_lane():
    """A sunk lane 420 high; the middle band (the goal height) is dashed brass."""
    s, c = surface(76, 420)
    rounded(c, 2, 2, 72, 416, 14)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill()
    rounded(c, 4, 140, 68, 140, 10)
    c.set_source_rgba(*BRASS, 0.25)
    c.fill_preserve()
    c.set_dash([8, 6])
    c.set_line_width(3)
    c.set_source_rgb(*BRASS)
    c.stroke()
    return s


def gg22_button(up, bars, pressed):
    """A button face: an arrow and the numbers of the bars it moves."""
    s, c = surface(100, 64)
    rounded(c, 3, 3 + (4 if pressed else 0), 94, 56, 14)
    c.set_source_rgb(*((0.60, 0.46, 0.22) if pressed else BRASS))
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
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
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    label(c, " ".join(str(b + 1) for b in bars), 66, y0 + 28, 20, WOOD_DARK)
    return s


def gg22_plate():
    s, c = surface(100, 64)
    rounded(c, 1, 1, 98, 62, 15)
    c.set_source_rgb(*SLATE)
    c.fill()
    return s


def gg22_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*SLATE)
    c.fill()
    for i, h in enumerate(GG22_START):
        rounded(c, 18 + i * 21, 40 + h * 24, 16, 60, 5)
        c.set_source_rgb(*BAR_COLOURS[i])
        c.fill()
    c.set_source_rgb(*BRASS)
    c.rectangle(14, 98, 172, 4)
    c.fill()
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
    root = node("C1_GG22_ColorBars", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gg22.ColorMgrGG22", "id": 101, "fields": {
            "colors": [{"ref": 110 + i} for i in range(8)], "grays": [{"ref": 120 + i} for i in range(8)],
            "startHeights": GG22_START, "levelY": GG22_LEVELS, "topPos": 50, "bottomPos": -250, "moveSeconds": 0.2,
            "clickAudioId": "demo_pop"}},
        {"type": "BaseMiniGame"},
        status_form("C1_GG22_ColorBars"),
    ], children=[title("Every bar on the band"), track, node("Knobs", at(0, 0, 900, 760), children=knobs)])
    write("Resources/Prefabs/MiniGame/C1_GG22_ColorBars.json", {"root": root})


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
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill_preserve()
    c.set_dash([9, 6])
    c.set_line_width(4)
    c.set_source_rgb(*CREAM)
    c.stroke()
    c.set_dash([])
    c.arc(28, 28, 20, 0, 2 * math.pi)
    c.set_source_rgb(*CREAM)
    c.fill()
    label(c, str(value), 28, 28, 24, WOOD_DARK)
    return s


def gb28_token(target, colour):
    """A raised token showing the value it must reach."""
    s, c = surface(90, 90)
    c.arc(45, 49, 40, 0, 2 * math.pi)
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    c.arc(45, 45, 40, 0, 2 * math.pi)
    c.set_source_rgb(*colour)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*CREAM)
    c.stroke()
    label(c, str(target), 45, 45, 44, CREAM)
    return s


def gb28_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*SLATE)
    c.fill()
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
        c.set_source_rgb(*GB28_COLOURS[k])
        c.fill()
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
    root = node("C1_GB28_Tokens", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb28.GB28Mgr", "id": 201, "fields": {
            "grids": [{"ref": 210 + i} for i in range(len(GB28_NODES))], "reach": 60, "moveSeconds": 0.3,
            "openSeconds": 0.5, "au_click": "demo_pop"}},
        {"type": "BaseMiniGame"},
        status_form("C1_GB28_Tokens"),
    ], children=[title("Each token onto its number"),
                 node("Board", at(0, -30, 700, 560), [image(WHITE, sprite="Images/MiniGames/GB28/Board")]),
                 node("Nodes", at(0, 0, 900, 760), children=grids),
                 node("Tokens", at(0, 0, 900, 760), children=tokens)])
    write("Resources/Prefabs/MiniGame/C1_GB28_Tokens.json", {"root": root})


def gb28_art():
    save(gb28_board(), "GB28/Board")
    for i in range(len(GB28_NODES)):
        save(gb28_node(i + 1), "GB28/Node%d" % (i + 1))
    for k, (_, target) in enumerate(GB28_TOKENS):
        save(gb28_token(target, GB28_COLOURS[k]), "GB28/Token%d" % (k + 1))
    save(gb28_entrance(), "Entrances/C1_GB28_Tokens")
    gb28_template()


# ---- the room ------------------------------------------------------------------------------------

SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "LevelC1-S1-G.json")

# The games of the group "Boards" on the left half of the girl's 1909, clear of the door (x -2.9
# to -1.1) and the coin and diary at the top left: (id, object name, world position, first id).
ROOM_GAMES = [
    ("C1_GG22_ColorBars", "ColorBars", (-6.3, 0.9), 68100),
    ("C1_GB28_Tokens", "Tokens", (-4.1, 0.9), 68110),
]


def room_game(game_id, name, pos, oid):
    """A game's opener (its entrance picture, clickable) and the glow that shows it solved."""
    opener = {"id": oid, "name": name, "transform": {"position": [pos[0], pos[1], 0]}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
        {"type": "BoxCollider2D", "fields": {"size": [2.0, 2.0]}},
        {"type": "MiniGameArea", "fields": {"objectArea": {"ref": oid}, "miniGameID": game_id}},
    ]}
    done = {"id": oid + 1, "name": name + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1], 0], "scale": [3.2, 3.2, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Demo/glow", "color": [0.5, 1, 0.6, 1],
                                                                 "sortingOrder": 5}}]}
    view = {"sceneObject": {"ref": oid + 1}, "gameStatusParam": {"type": "MiniGame", "id": game_id, "value": "1"}}
    trigger = {"name": "Trigger:MiniGame-%s-1" % game_id,
               "components": [{"type": "world.StatusTrigger", "fields": {
                   "statusParams": [{"type": "MiniGame", "id": game_id, "value": "1"}]}}],
               "children": [
                   {"name": "UnlockMotion", "components": [{"type": "world.MiniGameUnlockMotionAction",
                                                            "fields": {"propItemId": ""}}]},
                   {"name": "CloseWindow", "components": [{"type": "world.WindowAction",
                                                           "fields": {"screenName": "MiniGame", "delayTime": 3}}]},
               ]}
    return [opener, done], view, trigger


def room_group():
    """Writes the group "Boards" into the room Level1909G (replacing an earlier one)."""
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    objects, views, triggers = [], [], []
    for game in ROOM_GAMES:
        pieces, view, trigger = room_game(*game)
        objects += pieces
        views.append(view)
        triggers.append(trigger)
    group = {"name": "Boards", "transform": {}, "children": objects + [
        {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive",
                                          "fields": {"gradualDuration": 0.8, "stateList": views}}]},
        {"name": "StateMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": triggers},
    ]}
    room = next(c for c in scene["objects"][0]["children"] if c.get("name") == "Level1909G")
    kids = room.setdefault("children", [])
    for i, child in enumerate(kids):
        if child.get("name") == "Boards":
            kids[i] = group
            break
    else:
        kids.append(group)
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    gg22_art()
    gb28_art()
    room_group()


if __name__ == "__main__":
    main()
