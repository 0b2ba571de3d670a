#!/usr/bin/env python3
"""Draws the grid games' pictures with cairo (Debian: python3-cairo) and writes their templates:
the GB11 code puzzle (three code wheels in brass frames, the hint card) and the wheel lock (three
wheels and three tick sliders), each game's entrance and the badge its solved lock shows in the
room, and the room group "Grids" that holds the entrances.
The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g2.py
"""
import json
import math
import os

from minigame_art import BRASS, CREAM, SLATE, WOOD, WOOD_DARK, label, rounded, save, status_form, surface, title
from ui_content import ROOT, WHITE, at, image, node, text, write

CODE_GAME = "C1_GB11_Code"
CODE_ANSWER = [3, 1, 2]
WHEEL_W, WHEEL_H = 160, 200
WHEEL_XS = [-200, 0, 200]
WHEEL_Y = -40


def wheel_frame():
    """A sunk slot with a brass rim and a reading line: the wheel shows one digit through it."""
    s, c = surface(WHEEL_W, WHEEL_H)
    rounded(c, 4, 4, WHEEL_W - 8, WHEEL_H - 8, 18)
    c.set_source_rgb(*SLATE)
    c.fill_preserve()
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    c.stroke()
    c.set_line_width(3)
    for y in (30, WHEEL_H - 30):
        c.move_to(18, y)
        c.line_to(WHEEL_W - 18, y)
    c.stroke()
    # A small arrow under the slot: a click turns the wheel on.
    c.move_to(WHEEL_W / 2 - 12, WHEEL_H - 18)
    c.line_to(WHEEL_W / 2 + 12, WHEEL_H - 18)
    c.line_to(WHEEL_W / 2, WHEEL_H - 8)
    c.close_path()
    c.fill()
    return s


def hint_card(answer=CODE_ANSWER):
    s, c = surface(300, 90)
    rounded(c, 4, 4, 292, 82, 14)
    c.set_source_rgb(*CREAM)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    label(c, "  ".join(str(d) for d in answer), 150, 45, 48, WOOD_DARK)
    return s


def entrance_code():
    """A small brass lock with three digit windows."""
    s, c = surface(200, 200)
    c.set_line_width(16)
    c.set_source_rgb(*BRASS)
    c.arc(100, 78, 46, math.pi, 2 * math.pi)
    c.stroke()
    rounded(c, 20, 78, 160, 110, 20)
    c.set_source_rgb(*WOOD)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*BRASS)
    c.stroke()
    for i in range(3):
        rounded(c, 38 + i * 44, 106, 36, 54, 8)
        c.set_source_rgb(*SLATE)
        c.fill()
        label(c, "?", 56 + i * 44, 133, 30, CREAM)
    return s


def open_lock(answer=CODE_ANSWER):
    """The room's answer to a solved lock: it hangs open, its shackle up and aside, its code shown."""
    s, c = surface(200, 200)
    c.set_line_width(16)
    c.set_source_rgb(*BRASS)
    c.arc(70, 60, 46, math.pi, 2 * math.pi)
    c.stroke()
    rounded(c, 20, 90, 160, 100, 20)
    c.set_source_rgb(*WOOD)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*BRASS)
    c.stroke()
    for i, d in enumerate(answer):
        rounded(c, 38 + i * 44, 112, 36, 54, 8)
        c.set_source_rgb(*SLATE)
        c.fill()
        label(c, str(d), 56 + i * 44, 139, 30, CREAM)
    return s


def wheel(i, x=None, y=WHEEL_Y, start=0, oid=None):
    """Wheel i: the frame takes the click (its WrapCodeButton turns the wheel), the mask shows one digit,
    the view (KeshWrapView) moves and the wheel (WrapCode) lays out the ten digits under it."""
    digits = [node("Digit%d" % d, at(0, -WHEEL_H * d, WHEEL_W, WHEEL_H), [text(str(d), 120, color=list(CREAM) + [1])])
              for d in range(10)]
    oid = 60 + i if oid is None else oid
    content = node("Digits", at(0, 0, WHEEL_W, WHEEL_H), [
        {"type": "mgview.WrapCode", "id": oid, "fields": {"itemSize": WHEEL_H, "code": start, "clickAudioId": "room_latch"}},
    ], children=digits)
    view = node("View", at(0, 0, WHEEL_W, WHEEL_H), [{"type": "KeshWrapView", "fields": {"clipSize": [WHEEL_W, WHEEL_H]}}],
                children=[content])
    frame = node("Wheel%d" % (i + 1), at(WHEEL_XS[i] if x is None else x, y, WHEEL_W, WHEEL_H), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB11/Wheel"),
        {"type": "RectMask2D"},
        {"type": "mgview.WrapCodeButton", "fields": {"wheel": {"ref": oid}}},
    ], children=[view])
    return frame


def code_template():
    """The code puzzle: three wheels of 160 x 200 at x = -200, 0, 200, 40 below the panel's middle;
    with the panel at the screen's centre wheel i is clicked at the design point (760 + 200 i, 500).
    The hint card above them shows the answer."""
    root = node(CODE_GAME, at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb11.GameCodeManagerGB11", "fields": {"codes": [{"ref": 60 + i} for i in range(3)],
                                                         "answer": CODE_ANSWER}},
        status_form(CODE_GAME),
    ], children=[title("Turn the wheels to the code"),
                 node("Hint", at(0, 180, 300, 90), [image(WHITE, sprite="Images/MiniGames/GB11/Hint")]),
                 node("Wheels", at(0, 0, 900, 760), children=[wheel(i) for i in range(3)])])
    write("Resources/Prefabs/MiniGame/%s.json" % CODE_GAME, {"root": root})


LOCK_GAME = "C1_LK_WheelLock"
LOCK_CODE = [2, 0, 5]
LOCK_STARTS = [0, 7, 3]
LOCK_WHEEL_Y = 60
SLIDER_YS = [-150, -220, -290]


def slider_track():
    s, c = surface(500, 40)
    rounded(c, 2, 10, 496, 20, 10)
    c.set_source_rgb(0.10, 0.09, 0.10)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*BRASS)
    c.stroke()
    for k in range(11):
        x = 20 + k * 46
        c.move_to(x, 12)
        c.line_to(x, 28)
    c.stroke()
    return s


def slider_knob():
    s, c = surface(40, 60)
    rounded(c, 4, 4, 32, 52, 10)
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def entrance_lock():
    """A tall lock with three wheels and three tick bars."""
    s, c = surface(200, 200)
    rounded(c, 16, 10, 168, 180, 22)
    c.set_source_rgb(*SLATE)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*BRASS)
    c.stroke()
    for i in range(3):
        rounded(c, 36 + i * 46, 28, 38, 58, 8)
        c.set_source_rgb(*WOOD)
        c.fill()
        label(c, "#", 55 + i * 46, 57, 28, CREAM)
    c.set_source_rgb(*BRASS)
    for k in range(3):
        rounded(c, 36, 108 + k * 24, 128, 10, 5)
        c.fill()
        c.arc(60 + 36 * k, 113 + k * 24, 9, 0, 2 * math.pi)
        c.fill()
    return s


def slider(n):
    """Tick slider n: its track takes the press, the knob follows the finger along it."""
    knob = node("Knob", at(0, 0, 40, 60), [image(WHITE, sprite="Images/MiniGames/LK/Knob")], oid=85 + n)
    area = node("KnobArea", at(0, 0, 460, 40), children=[knob])
    return node("Slider%d" % (n + 1), at(0, SLIDER_YS[n], 500, 40), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/LK/Track"),
        {"type": "Slider", "id": 80 + n, "fields": {"handleRect": {"ref": 85 + n}}},
    ], children=[area])


def lock_template():
    """The wheel lock: three wheels of 160 x 200 at x = -200, 0, 200, 60 above the panel's middle
    (wheel i is clicked at the design point (760 + 200 i, 600)), starting on 0, 7, 3; the card
    shows the code. Below them three tick sliders 500 wide at y = -150, -220, -290 (design
    y 390, 320, 250), which only click."""
    root = node(LOCK_GAME, at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "lk.LockGame", "fields": {"codes": [{"ref": 70 + i} for i in range(3)], "code": LOCK_CODE,
                                           "sliders": [{"ref": 80 + n} for n in range(3)], "audioId": "room_latch"}},
        status_form(LOCK_GAME),
    ], children=[title("Open the lock"),
                 node("Hint", at(0, 212, 300, 90), [image(WHITE, sprite="Images/MiniGames/LK/Hint")]),
                 node("Wheels", at(0, 0, 900, 760),
                      children=[wheel(i, y=LOCK_WHEEL_Y, start=LOCK_STARTS[i], oid=70 + i) for i in range(3)]),
                 node("Sliders", at(0, 0, 900, 760), children=[slider(n) for n in range(3)])])
    write("Resources/Prefabs/MiniGame/%s.json" % LOCK_GAME, {"root": root})


# ---- the room ------------------------------------------------------------------------------------

ROOM_SCENE = os.path.join(ROOT, "Scenes", "LevelC1-S1-G.json")
# The group's entrances stand in a row on the wall between the window and the picture (room units,
# 100 screen pixels each); each solved game shows a badge on its entrance's corner.
GRID_ROW_Y = 1.8
GRID_ROW_X0 = 2.7
GRID_STEP = 1.5
GRID_GAMES = [CODE_GAME, LOCK_GAME]


def room_entrance(k, game_id, oid):
    x = GRID_ROW_X0 + GRID_STEP * k
    return [{
        "id": oid, "name": "GridsEntrance%d" % (k + 1), "transform": {"position": [x, GRID_ROW_Y, 0], "scale": [0.6, 0.6, 1]},
        "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
            {"type": "BoxCollider2D", "fields": {"size": [2, 2]}},
            {"type": "MiniGameArea", "fields": {"objectArea": {"ref": oid}, "miniGameID": game_id}},
        ]}, {
        "id": oid + 1, "name": "GridsSolved%d" % (k + 1), "active": False,
        "transform": {"position": [x + 0.45, GRID_ROW_Y + 0.45, 0], "scale": [0.3, 0.3, 1]},
        "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Rooms/%s_Solved" % game_id,
                                                             "sortingOrder": 7}}]}]


def status(game_id):
    return {"type": "MiniGame", "id": game_id, "value": "1"}


def grids_group():
    children, shown, triggers = [], [], []
    for k, game_id in enumerate(GRID_GAMES):
        oid = 7960 + 2 * k
        children += room_entrance(k, game_id, oid)
        shown.append({"sceneObject": {"ref": oid + 1}, "gameStatusParam": status(game_id)})
        triggers.append({"name": "Trigger:MiniGame-%s-1" % game_id,
                         "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status(game_id)]}}],
                         "children": [
                             {"name": "UnlockMotion", "components": [{"type": "world.MiniGameUnlockMotionAction",
                                                                      "fields": {"propItemId": ""}}]},
                             {"name": "CloseWindow", "components": [{"type": "world.WindowAction",
                                                                     "fields": {"screenName": "MiniGame", "delayTime": 2}}]}]})
    children.append({"name": "GridsViews", "components": [{"type": "ListenStateSceneObjectActive",
                                                           "fields": {"gradualDuration": 0.8, "stateList": shown}}]})
    children.append({"name": "GridsMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": triggers})
    return {"name": "Grids", "transform": {}, "children": children}


def find_node(nodes, name):
    for n in nodes:
        if n.get("name") == name:
            return n
        found = find_node(n.get("children", []), name)
        if found:
            return found
    return None


def place_in_room():
    """Puts the group "Grids" into the girl's 1909 (after its other groups), replacing an old one."""
    with open(ROOM_SCENE, encoding="utf-8") as f:
        scene = json.load(f)
    room = find_node(scene["objects"], "Level1909G")
    kids = [c for c in room["children"] if c.get("name") != "Grids"]
    kids.append(grids_group())
    room["children"] = kids
    with open(ROOM_SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    save(wheel_frame(), "GB11/Wheel")
    save(hint_card(), "GB11/Hint")
    save(entrance_code(), "Entrances/" + CODE_GAME)
    save(open_lock(), "Rooms/%s_Solved" % CODE_GAME)
    code_template()
    save(hint_card(LOCK_CODE), "LK/Hint")
    save(slider_track(), "LK/Track")
    save(slider_knob(), "LK/Knob")
    save(entrance_lock(), "Entrances/" + LOCK_GAME)
    save(open_lock(LOCK_CODE), "Rooms/%s_Solved" % LOCK_GAME)
    lock_template()
    place_in_room()


if __name__ == "__main__":
    main()
