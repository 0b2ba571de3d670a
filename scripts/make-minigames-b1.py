#!/usr/bin/env python3
"""Draws the pictures of the first set of board rule games with cairo (Debian: python3-cairo) and
writes their templates: the sliding crab (a sandy 8 x 8 beach with grey rocks and the exit cell
ringed and arrowed, a raised red crab, blue crabs, four arrow buttons) and the room group
"Boards2". Pieces are raised and bright, places and goals are sunk and dashed. The files are
committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-b1.py
"""
import json
import math
import os

import cairo

from minigame_art import BRASS, CREAM, SLATE, WOOD_DARK, rounded, save, status_form, surface, title
from ui_content import WHITE, at, image, node, write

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
    c.set_source_rgb(*ROCK)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(0.22, 0.22, 0.25)
    c.stroke()


def gg18_board():
    """The beach 560 x 560: sand cells in a checker, rocks, and the exit ringed with an arrow out."""
    n, k = 8, GG18_CELL
    s, c = surface(n * k, n * k)
    for r in range(n):
        for col in range(n):
            c.rectangle(col * k, r * k, k, k)
            c.set_source_rgb(*(SAND if (r + col) % 2 == 0 else SAND_DARK))
            c.fill()
    for r, col in GG18_ROCKS:
        gg18_rock(c, col * k + k / 2, r * k + k / 2, k * 0.40)
    r, col = GG18_EXIT
    cx, cy = col * k + k / 2, r * k + k / 2
    c.arc(cx, cy, k * 0.42, 0, 2 * math.pi)
    c.set_source_rgba(0.20, 0.55, 0.30, 0.35)
    c.fill_preserve()
    c.set_dash([8, 5])
    c.set_line_width(4)
    c.set_source_rgb(0.12, 0.42, 0.20)
    c.stroke()
    c.set_dash([])
    c.move_to(cx - 14, cy - 10)
    c.line_to(cx + 6, cy - 10)
    c.line_to(cx + 6, cy - 20)
    c.line_to(cx + 22, cy)
    c.line_to(cx + 6, cy + 20)
    c.line_to(cx + 6, cy + 10)
    c.line_to(cx - 14, cy + 10)
    c.close_path()
    c.set_source_rgb(0.12, 0.42, 0.20)
    c.fill()
    c.rectangle(2, 2, n * k - 4, n * k - 4)
    c.set_line_width(4)
    c.set_source_rgb(*BRASS)
    c.stroke()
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
        c.set_source_rgb(*colour)
        c.fill_preserve()
        c.set_line_width(2.5)
        c.set_source_rgb(*CREAM)
        c.stroke()
    c.save()
    c.translate(32, 38)
    c.scale(1, 0.72)
    c.arc(0, 0, 20, 0, 2 * math.pi)
    c.restore()
    c.set_source_rgb(*colour)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*CREAM)
    c.stroke()
    for side in (-1, 1):
        c.arc(32 + side * 7, 28, 3.5, 0, 2 * math.pi)
        c.set_source_rgb(1, 1, 1)
        c.fill()
        c.arc(32 + side * 7, 28, 1.8, 0, 2 * math.pi)
        c.set_source_rgb(0, 0, 0)
        c.fill()
    return s


def gg18_arrow(d):
    """A raised brass button with an arrow pointing along d (row, column)."""
    s, c = surface(76, 76)
    rounded(c, 3, 3, 70, 70, 14)
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    angle = math.atan2(d[0], d[1])
    c.translate(38, 38)
    c.rotate(angle)
    c.move_to(22, 0)
    c.line_to(-6, -20)
    c.line_to(-6, -8)
    c.line_to(-20, -8)
    c.line_to(-20, 8)
    c.line_to(-6, 8)
    c.line_to(-6, 20)
    c.close_path()
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    return s


def gg18_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*SLATE)
    c.fill()
    rounded(c, 20, 20, 160, 160, 10)
    c.set_source_rgb(*SAND)
    c.fill()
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
    root = node("C1_GG18_Crab", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gg18.GG18Data", "id": data_id, "fields": {"gridSize": [GG18_CELL, GG18_CELL],
                                                           "originPoint": list(GG18_ORIGIN)}},
        {"type": "BaseMiniGame"},
        status_form("C1_GG18_Crab"),
    ], children=[title("Walk the red crab out"),
                 node("Beach", at(-90, -40, 560, 560), [image(WHITE, sprite="Images/MiniGames/GG18/Beach")]),
                 node("Crabs", at(0, 0, 900, 760), children=blues + [red]),
                 node("Arrows", at(0, 0, 900, 760), children=arrows)])
    write("Resources/Prefabs/MiniGame/C1_GG18_Crab.json", {"root": root})


def gg18_art():
    save(gg18_board(), "GG18/Beach")
    save(gg18_crab(CRAB_RED), "GG18/RedCrab")
    save(gg18_crab(CRAB_BLUE), "GG18/BlueCrab")
    for name, d, _ in GG18_ARROWS:
        save(gg18_arrow(d), "GG18/Arrow" + name)
    save(gg18_entrance(), "Entrances/C1_GG18_Crab")
    gg18_template()


# ---- the room ------------------------------------------------------------------------------------

SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "LevelC1-S1-G.json")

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
    opener = {"id": oid, "name": name, "transform": {"position": [pos[0], pos[1], 0], "scale": [ROOM_SCALE, ROOM_SCALE, 1]},
              "components": [
                  {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
                  {"type": "BoxCollider2D", "fields": {"size": [2.0, 2.0]}},
                  {"type": "MiniGameArea", "fields": {"objectArea": {"ref": oid}, "miniGameID": game_id}},
              ]}
    done = {"id": oid + 1, "name": name + "Done", "active": False,
            "transform": {"position": [pos[0] + 0.45, pos[1] - 0.45, 0], "scale": [ROOM_SCALE, ROOM_SCALE, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/GG22/Solved", "sortingOrder": 7}}]}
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
    """Writes the group "Boards2" into the room Level1909G (replacing an earlier one)."""
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    objects, views, triggers = [], [], []
    for game in ROOM_GAMES:
        pieces, view, trigger = room_game(*game)
        objects += pieces
        views.append(view)
        triggers.append(trigger)
    group = {"name": "Boards2", "transform": {}, "children": objects + [
        {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive",
                                          "fields": {"gradualDuration": 0.8, "stateList": views}}]},
        {"name": "StateMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": triggers},
    ]}
    room = next(c for c in scene["objects"][0]["children"] if c.get("name") == "Level1909G")
    kids = room.setdefault("children", [])
    for i, child in enumerate(kids):
        if child.get("name") == "Boards2":
            kids[i] = group
            break
    else:
        kids.append(group)
    with open(SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    gg18_art()
    room_group()


if __name__ == "__main__":
    main()
