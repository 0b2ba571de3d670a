#!/usr/bin/env python3
"""Draws the pictures of the lock, counter and toggle mini-games (GB20 key tune, ...) with cairo
and writes their skeletons and templates. Keys a player presses are bright and raised, with large
numbers; notes and marks are drawn apart from them. Run again after changing this file (the output
is committed):
    /usr/bin/python3 scripts/make-minigames-s4.py
"""
import json
import math
import os

from minigame_art import (BRASS, CREAM, IMAGES, SLATE, WOOD, WOOD_DARK, ellipse, fill_stroke, fill_with, label, polygon,
                          round_disc, rounded, rounded_box, save, stroke_with, surface, tile_entrance, title, write_game,
                          write_skeleton)
from ui_content import WHITE, at, image, node

CLEAR = [1, 1, 1, 0]


def s4_done():
    """The room's sign of a solved lock: a green shield with an open padlock shackle."""
    s, c = surface(100, 100)
    c.arc(50, 50, 44, 0, 2 * math.pi)
    fill_stroke(c, (0.20, 0.60, 0.30), 5, CREAM)
    rounded(c, 30, 46, 40, 30, 6)
    c.fill()
    c.set_line_width(7)
    c.arc(50, 40, 13, math.pi, 1.9 * math.pi)
    c.stroke()
    return s


# ---- GB20 key tune ---------------------------------------------------------------------------------

GB20_KEYS = 8
GB20_NOTE = (0.35, 0.30, 0.75)


def gb20_key(n):
    s, c = surface(90, 300)
    rounded(c, 4, 10, 82, 286, 12)
    fill_with(c, WOOD_DARK)
    rounded(c, 4, 4, 82, 282, 12)
    fill_stroke(c, CREAM, 4, BRASS)
    label(c, str(n), 45, 230, 50, WOOD_DARK)
    return s


def gb20_note():
    s, c = surface(70, 90)
    c.set_source_rgb(*GB20_NOTE)
    ellipse(c, 24, 70, 1.3, 1, 14)
    c.fill()
    c.rectangle(38, 8, 7, 64)
    c.fill()
    c.move_to(45, 8)
    c.curve_to(62, 18, 64, 30, 58, 44)
    c.curve_to(58, 32, 52, 26, 45, 24)
    c.fill()
    return s


def gb20_skeletons():
    key = {"skeleton": {"name": "GB20Key"}, "bones": [{"name": "root"}, {"name": "key", "parent": "root"}],
           "slots": [{"name": "key", "bone": "key", "attachment": "key"}],
           "skins": [{"name": "default", "attachments": {"key": {"key": {"width": 90, "height": 300,
                                                                          "path": "Images/MiniGames/GB20/Key1"}}}}]
           + [{"name": str(n), "attachments": {"key": {"key": {"width": 90, "height": 300,
                                                                 "path": "Images/MiniGames/GB20/Key%d" % n}}}}
              for n in range(1, GB20_KEYS + 1)],
           "animations": {"loop1": {"duration": 0.1, "bones": {"key": {"translate": [{"time": 0, "x": 0, "y": -14},
                                                                                   {"time": 0.1, "x": 0, "y": 0}]}}},
                          "loop2": {"duration": 0.1, "bones": {"key": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                                                   {"time": 0.1, "x": 0, "y": -14}]}}}}}
    write_skeleton("GB20/Key", key)
    note = {"skeleton": {"name": "GB20Note"}, "bones": [{"name": "root"}, {"name": "note", "parent": "root"}],
            "slots": [{"name": "note", "bone": "note", "attachment": "note", "color": [1, 1, 1, 0]}],
            "skins": [{"name": "default", "attachments": {"note": {"note": {"width": 70, "height": 90,
                                                                             "path": "Images/MiniGames/GB20/Note"}}}}],
            "animations": {"act2": {"duration": 0.6,
                                    "bones": {"note": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 10, "y": 90}],
                                                       "scale": [{"time": 0, "x": 0.6, "y": 0.6}, {"time": 0.2, "x": 1.1, "y": 1.1},
                                                                 {"time": 0.6, "x": 1, "y": 1}]}},
                                    "slots": {"note": {"color": [{"time": 0, "color": [1, 1, 1, 1]},
                                                                 {"time": 0.4, "color": [1, 1, 1, 1]},
                                                                 {"time": 0.6, "color": [1, 1, 1, 0]}]}}},
                           "emptyLoop": {"duration": 0.1, "slots": {"note": {"color": [{"time": 0, "color": [1, 1, 1, 0]}]}}}}}
    write_skeleton("GB20/Note", note)


def gb20_template():
    """The keys: eight in a row 80 below the panel's middle, 100 apart from x = -350; with the panel
    at the screen's centre (screen y upwards) key n is pressed at (510 + 100 n, 460). Each key's
    note pops above it."""
    game = 1
    keys = []
    for n in range(1, GB20_KEYS + 1):
        x = -350 + 100 * (n - 1)
        keys.append(node("Key%d" % n, at(x, -80, 90, 300), [
            image(CLEAR, raycast=True),
            {"type": "gb20.KeyGB20", "fields": {"game": {"ref": game}, "id": n, "target1": {"ref": 100 + n},
                                                "target2": {"ref": 200 + n}, "au_key": "room_chime"}}],
            children=[node("Figure", at(0, 0, 90, 300), [
                {"type": "SkeletonGraphic", "id": 100 + n, "fields": {"skeletonDataAsset": "Images/MiniGames/GB20/Key",
                                                                     "initialSkinName": str(n), "startingAnimation": "loop1"}}]),
                      node("Note", at(0, 200, 70, 90), [
                          {"type": "SkeletonGraphic", "id": 200 + n, "fields": {"skeletonDataAsset": "Images/MiniGames/GB20/Note",
                                                                               "startingAnimation": "emptyLoop"}}])]))
    write_game("C1_GB20_Keys", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb20.GameGB20", "id": game},
    ], children=[node("Keys", at(0, 0, 900, 760), children=keys), title("Play the lock's tune")])


def gb20_emblem(c):
    for i in range(4):
        rounded(c, 22 + 22 * i, 34, 18, 66, 4)
        fill_with(c, CREAM)
    c.arc(86, 30, 8, 0, 2 * math.pi)
    fill_with(c, GB20_NOTE)


def gb20():
    for n in range(1, GB20_KEYS + 1):
        save(gb20_key(n), "GB20/Key%d" % n)
    save(gb20_note(), "GB20/Note")
    gb20_skeletons()
    gb20_template()
    save(tile_entrance(gb20_emblem), "GB20/Entrance")
    save(s4_done(), "GB20/Done")


# ---- GG1 pencils in order, and the water --------------------------------------------------------

GG1_COLOURS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80), (0.85, 0.65, 0.25)]
# Pencil lengths by rank (1 the shortest) and the rank standing at each of the five places.
GG1_LENGTHS = [140, 200, 260, 320, 380]
GG1_RANK_AT = [3, 1, 5, 2, 4]
GG1_WATER = (0.35, 0.62, 0.90)


def gg1_pencil(rank):
    h = GG1_LENGTHS[rank - 1]
    s, c = surface(60, h)
    c.rectangle(8, 40, 44, h - 44)
    fill_with(c, GG1_COLOURS[rank - 1])
    polygon(c, [(8, 40), (30, 2), (52, 40)])
    fill_with(c, (0.93, 0.80, 0.60))
    polygon(c, [(22, 16), (30, 2), (38, 16)])
    fill_with(c, WOOD_DARK)
    rounded(c, 8, h - 20, 44, 18, 4)
    fill_with(c, BRASS)
    return s


def gg1_drop():
    s, c = surface(60, 80)
    c.move_to(30, 4)
    c.curve_to(44, 30, 54, 44, 54, 54)
    c.curve_to(54, 70, 42, 78, 30, 78)
    c.curve_to(18, 78, 6, 70, 6, 54)
    c.curve_to(6, 44, 16, 30, 30, 4)
    fill_stroke(c, GG1_WATER, 3, CREAM)
    return s


def gg1_skeleton():
    drop = {"skeleton": {"name": "GG1Water"}, "bones": [{"name": "root"}, {"name": "drop", "parent": "root"}],
            "slots": [{"name": "drop", "bone": "drop", "attachment": "drop", "color": [1, 1, 1, 0]}],
            "skins": [{"name": "default", "attachments": {"drop": {"drop": {"width": 60, "height": 80,
                                                                             "path": "Images/MiniGames/GG1/Drop"}}}}],
            "animations": {"act1": {"duration": 0.6,
                                    "bones": {"drop": {"translate": [{"time": 0, "x": 0, "y": 60}, {"time": 0.6, "x": 0, "y": -40}]}},
                                    "slots": {"drop": {"color": [{"time": 0, "color": [1, 1, 1, 1]}]}}},
                           "act2": {"duration": 0.4,
                                    "bones": {"drop": {"translate": [{"time": 0, "x": 0, "y": -40}],
                                                       "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.8, "y": 0.3}]}},
                                    "slots": {"drop": {"color": [{"time": 0, "color": [1, 1, 1, 1]},
                                                                 {"time": 0.4, "color": [1, 1, 1, 0]}]}}}}}
    write_skeleton("GG1/Water", drop)


def gg1_template():
    """The pencils stand on one line 300 below the panel's middle, 140 apart from x = -280, their
    lengths by rank GG1_RANK_AT; the order is from the shortest to the longest. With the panel at
    the screen's centre (screen y upwards) the place k is pressed at (680 + 140 k, 290). The water
    drops above them once the order is played."""
    game = 1
    pencils = []
    order = {}
    for k, rank in enumerate(GG1_RANK_AT):
        h = GG1_LENGTHS[rank - 1]
        oid = 10 + rank
        order[rank] = oid
        pencils.append(node("Pencil%d" % (k + 1), at(-280 + 140 * k, -300 + h / 2, 60, h), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG1/Pencil%d" % rank), {"type": "gg1.Pencil", "id": oid}]))
    water = node("Water", at(0, 170, 60, 80), [
        {"type": "SkeletonGraphic", "id": 30, "fields": {"skeletonDataAsset": "Images/MiniGames/GG1/Water"}},
        {"type": "gg1.WaterGame", "id": 31, "fields": {"target1": {"ref": 30}, "anims": ["act1", "act2"]}}])
    write_game("C1_GG1_Pencils", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg1.PencilGame", "id": game, "fields": {
            "pencils": [{"ref": order[r]} for r in range(1, 6)],
            "onUnlockAction": [{"target": {"ref": 31}, "type": "gg1.WaterGame", "method": "Loop"}]}},
    ], children=[water, node("Pencils", at(0, 0, 900, 760), children=pencils),
                 title("Click the pencils from the shortest to the longest")])


def gg1_emblem(c):
    for i, h in enumerate((40, 60, 80)):
        c.rectangle(30 + 26 * i, 104 - h, 16, h)
        fill_with(c, GG1_COLOURS[i])


def gg1():
    for rank in range(1, 6):
        save(gg1_pencil(rank), "GG1/Pencil%d" % rank)
    save(gg1_drop(), "GG1/Drop")
    gg1_skeleton()
    gg1_template()
    save(tile_entrance(gg1_emblem), "GG1/Entrance")
    save(s4_done(), "GG1/Done")


# ---- GG28 picture counters ---------------------------------------------------------------------

GG28_TARGETS = [2, 4, 1, 3]
GG28_X = [-330, -110, 110, 330]
GG28_COLOURS = [(0.55, 0.55, 0.55), (0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.85, 0.65, 0.25)]


def gg28_picture(value):
    """A counter's card for a value: the number large and as many round pips below it."""
    s, c = surface(160, 200)
    rounded(c, 4, 4, 152, 192, 14)
    fill_stroke(c, CREAM, 5, GG28_COLOURS[value])
    label(c, str(value), 80, 78, 90, GG28_COLOURS[value])
    for i in range(value):
        c.arc(80 + 36 * (i - (value - 1) / 2), 160, 12, 0, 2 * math.pi)
        fill_with(c, GG28_COLOURS[value])
    return s


def gg28_window():
    return rounded_box(180, 220, 2, 16, SLATE, 4, BRASS)


def gg28_template():
    """Four counters 40 below the panel's middle at GG28_X, each a masked window of two picture
    slots; with the panel at the screen's centre (screen y upwards) counter k is clicked at
    (960 + GG28_X[k], 500). Above each a small card shows the picture it is to show."""
    pic = "Images/MiniGames/GG28/Value%d"
    counters, clues = [], []
    for k, x in enumerate(GG28_X):
        a, b = 300 + 10 * k, 301 + 10 * k
        counters.append(node("Counter%d" % (k + 1), at(x, -40, 180, 220), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG28/Window"), {"type": "RectMask2D"},
            {"type": "gg28.Gg28Obj", "fields": {"targetValue": GG28_TARGETS[k], "xLeft": -200, "xRight": 200,
                                                "bgs": [{"ref": a}, {"ref": b}], "au_click": "room_chime"}}],
            children=[node("SlotA", at(0, 0, 160, 200), [image(WHITE, sprite=pic % 0, oid=a)]),
                      node("SlotB", at(0, 0, 160, 200), [image(CLEAR, sprite=pic % 0, oid=b)])]))
        clues.append(node("Clue%d" % (k + 1), at(x, 190, 80, 100), [image([1, 1, 1, 0.85], sprite=pic % GG28_TARGETS[k])]))
    write_game("C1_GG28_Counters", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg28.Gg28Mgr", "fields": {"bgs": [pic % v for v in range(5)]}},
        {"type": "BaseMiniGame"},
    ], children=[node("Clues", at(0, 0, 900, 760), children=clues), node("Counters", at(0, 0, 900, 760), children=counters),
                 title("Show the pictures of the small cards")])


def gg28_emblem(c):
    for i, v in enumerate((1, 2, 3)):
        rounded(c, 20 + 32 * i, 36, 26, 58, 5)
        fill_with(c, CREAM)
        label(c, str(v), 33 + 32 * i, 65, 24, GG28_COLOURS[v])


def gg28():
    for v in range(5):
        save(gg28_picture(v), "GG28/Value%d" % v)
    save(gg28_window(), "GG28/Window")
    gg28_template()
    save(tile_entrance(gg28_emblem), "GG28/Entrance")
    save(s4_done(), "GG28/Done")


# ---- GG26 switches ---------------------------------------------------------------------------------

GG26_TARGETS = [True, False, True, True, False]
GG26_X = [-320, -160, 0, 160, 320]
GG26_LAMP = (1.0, 0.86, 0.35)
GG26_DARK = [0.30, 0.32, 0.38, 1]


def gg26_plate():
    s, c = surface(120, 220)
    rounded(c, 4, 4, 112, 212, 14)
    fill_stroke(c, SLATE, 4, BRASS)
    rounded(c, 48, 90, 24, 110, 10)
    fill_with(c, (0.08, 0.08, 0.10))
    return s


def gg26_lamp():
    return round_disc(60, 26, (1, 1, 1))


def gg26_sign(on):
    s, c = surface(110, 60)
    rounded(c, 3, 3, 104, 54, 12)
    fill_with(c, (GG26_LAMP if on else (0.30, 0.32, 0.38)))
    label(c, "ON" if on else "OFF", 55, 30, 30, WOOD_DARK if on else CREAM)
    return s


def gg26_skeleton():
    """A UI skeleton draws one picture: the lever's knob and the lamp are both the white disc,
    tinted by their slots."""
    on, off = list(GG26_LAMP) + [1], GG26_DARK
    knob = [0.80, 0.30, 0.25, 1]
    def pose(y_from, y_to, colour_from, colour_to, seconds):
        return {"duration": seconds,
                "bones": {"lever": {"translate": [{"time": 0, "x": 0, "y": y_from}, {"time": seconds, "x": 0, "y": y_to}]}},
                "slots": {"lamp": {"color": [{"time": 0, "color": colour_from}, {"time": seconds, "color": colour_to}]},
                          "lever": {"color": [{"time": 0, "color": knob}]}}}
    disc = "Images/MiniGames/GG26/Lamp"
    doc = {"skeleton": {"name": "GG26Switch"},
           "bones": [{"name": "root"}, {"name": "lever", "parent": "root"}, {"name": "lamp", "parent": "root", "y": 70}],
           "slots": [{"name": "lever", "bone": "lever", "attachment": "lever", "color": knob},
                     {"name": "lamp", "bone": "lamp", "attachment": "lamp", "color": off}],
           "skins": [{"name": "default", "attachments": {
               "lever": {"lever": {"width": 46, "height": 46, "path": disc}},
               "lamp": {"lamp": {"width": 60, "height": 60, "path": disc}}}}],
           "animations": {"act1": pose(-75, -5, off, on, 0.3), "loop2": pose(-5, -5, on, on, 0.1),
                          "act2": pose(-5, -75, on, off, 0.3), "loop1": pose(-75, -75, off, off, 0.1)}}
    write_skeleton("GG26/Switch", doc)


def gg26_template():
    """Five switches 60 below the panel's middle at GG26_X; with the panel at the screen's centre
    (screen y upwards) switch k is pressed at (960 + GG26_X[k], 480). A sign above each says how it
    is to stand; all start off, the lever down and the lamp dark."""
    switches = []
    for k, x in enumerate(GG26_X):
        switches.append(node("Switch%d" % (k + 1), at(x, -60, 120, 220), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG26/Plate"),
            {"type": "gg26.Gg26Obj", "fields": {"targetValue": GG26_TARGETS[k]}}],
            children=[node("Figure", at(0, 0, 120, 220), [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/GG26/Switch",
                                                       "startingAnimation": "loop1", "raycastTarget": False}}])]))
        switches.append(node("Sign%d" % (k + 1), at(x, 130, 110, 60),
                             [image(WHITE, sprite="Images/MiniGames/GG26/" + ("SignOn" if GG26_TARGETS[k] else "SignOff"))]))
    write_game("C1_GG26_Switches", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg26.Gg26Mgr", "fields": {"au_click": "room_chime"}},
        {"type": "BaseMiniGame"},
    ], children=[node("Switches", at(0, 0, 900, 760), children=switches), title("Set each switch as its sign says")])


def gg26_emblem(c):
    for i, on in enumerate((True, False, True)):
        c.arc(33 + 32 * i, 64, 13, 0, 2 * math.pi)
        fill_with(c, (GG26_LAMP if on else (0.45, 0.47, 0.52)))


def gg26():
    save(gg26_plate(), "GG26/Plate")
    save(gg26_lamp(), "GG26/Lamp")
    save(gg26_sign(True), "GG26/SignOn")
    save(gg26_sign(False), "GG26/SignOff")
    gg26_skeleton()
    gg26_template()
    save(tile_entrance(gg26_emblem), "GG26/Entrance")
    save(s4_done(), "GG26/Done")


# ---- GG17 number knobs ---------------------------------------------------------------------------

GG17_ANSWERS = ["3", "12", "7", "9"]
GG17_X = [-300, -100, 100, 300]
GG17_INK = (0.16, 0.13, 0.11)


def gg17_digits():
    """The digit sprites of the knobs' labels: a sheet of two rows of 0 to 9 (cells 0 to 19; a
    label's digit d is cell 10 + d)."""
    s, c = surface(600, 160)
    for row in range(2):
        for d in range(10):
            label(c, str(d), 30 + 60 * d, 40 + 80 * row, 64, GG17_INK)
    s.write_to_png(os.path.join(IMAGES, "GG17", "Digits.png"))
    with open(os.path.join(IMAGES, "GG17", "Digits.sheet.json"), "w", encoding="utf-8") as f:
        json.dump({"pixelsPerUnit": 100, "grid": {"columns": 10, "rows": 2}}, f, indent=1)
        f.write("\n")


def gg17_knob():
    s, c = surface(170, 170)
    c.arc(85, 85, 80, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.arc(85, 85, 62, 0, 2 * math.pi)
    fill_with(c, CREAM)
    for i in range(12):
        a = 2 * math.pi * i / 12
        c.move_to(85 + 66 * math.cos(a), 85 + 66 * math.sin(a))
        c.line_to(85 + 76 * math.cos(a), 85 + 76 * math.sin(a))
    stroke_with(c, 4, WOOD_DARK)
    return s


def gg17_note():
    s, c = surface(520, 90)
    rounded(c, 3, 3, 514, 84, 10)
    fill_with(c, (0.95, 0.90, 0.70))
    for k, answer in enumerate(GG17_ANSWERS):
        label(c, answer, 65 + 130 * k, 45, 50, (0.55, 0.20, 0.15))
    return s


def gg17_template():
    """Four knobs 40 below the panel's middle at GG17_X; with the panel at the screen's centre
    (screen y upwards) knob k is clicked at (960 + GG17_X[k], 500). Each starts at 0; the note
    above them holds the numbers to set. The solve stops the knobs (OnClear)."""
    game = 1
    knobs, items = [], []
    for k, x in enumerate(GG17_X):
        kid, tid = 10 + k, 20 + k
        knobs.append(node("Knob%d" % (k + 1), at(x, -40, 170, 170), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG17/Knob"),
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": kid}, "type": "gg17.KnobGG17", "method": "Click"}]}},
            {"type": "gg17.KnobGG17", "id": kid, "fields": {"text": {"ref": tid}, "clickAudioId": "room_chime"}}],
            children=[node("Number", at(0, 0, 150, 100), [
                {"type": "TextMeshLabelUI", "id": tid, "fields": {"text": "<sprite=10>", "fontSize": 70, "alignment": "MiddleCenter",
                                                                  "spriteAsset": "Images/MiniGames/GG17/Digits", "raycastTarget": False}}])]))
        items.append({"numObj": {"ref": kid}, "correctValue": GG17_ANSWERS[k]})
    write_game("C1_GG17_Knobs", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg17.GameGG17", "id": game, "fields": {
            "items": items, "onUnlockAction": [{"target": {"ref": game}, "type": "gg17.GameGG17", "method": "OnClear"}]}},
    ], children=[node("Note", at(0, 170, 520, 90), [image(WHITE, sprite="Images/MiniGames/GG17/Note")]),
                 node("Knobs", at(0, 0, 900, 760), children=knobs), title("Set the knobs to the note")])


def gg17_emblem(c):
    c.arc(65, 65, 36, 0, 2 * math.pi)
    fill_with(c, BRASS)
    label(c, "12", 65, 65, 30, WOOD_DARK)


def gg17():
    os.makedirs(os.path.join(IMAGES, "GG17"), exist_ok=True)
    gg17_digits()
    save(gg17_knob(), "GG17/Knob")
    save(gg17_note(), "GG17/Note")
    gg17_template()
    save(tile_entrance(gg17_emblem), "GG17/Entrance")
    save(s4_done(), "GG17/Done")


# ---- GB29 number dials and the moon ---------------------------------------------------------------

GB29_TARGETS = [5, 11, 2]
GB29_MOON_TARGET = 1
GB29_X = [-250, 0, 250]
# The moon's place by value, along an arc over the dials.
GB29_MOON_AT = [[-300, 120], [-150, 175], [0, 195], [150, 175], [300, 120]]
GB29_NIGHT = (0.12, 0.16, 0.32)
GB29_MOON = (0.98, 0.93, 0.70)


def gb29_number(n):
    s, c = surface(140, 120)
    rounded(c, 3, 3, 134, 114, 14)
    fill_with(c, CREAM)
    label(c, str(n), 70, 60, 76, WOOD_DARK)
    return s


def gb29_dial():
    s, c = surface(180, 180)
    c.arc(90, 90, 86, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.arc(90, 90, 74, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    return s


def gb29_moon(phase):
    """The moon in phase 0 (new, a thin ring) to 4 (full)."""
    s, c = surface(100, 100)
    c.arc(50, 50, 44, 0, 2 * math.pi)
    fill_stroke(c, GB29_NIGHT, 3, GB29_MOON)
    if phase:
        c.save()
        c.arc(50, 50, 44, 0, 2 * math.pi)
        c.clip()
        c.rectangle(94 - 88 * phase / 4, 0, 100, 100)
        fill_with(c, GB29_MOON)
        c.restore()
    return s


def gb29_sky():
    s, c = surface(780, 200)
    rounded(c, 2, 2, 776, 196, 20)
    fill_with(c, GB29_NIGHT)
    for i in range(18):
        c.arc(30 + 41 * i, 25 + 45 * ((i * 7) % 4), 2.5, 0, 2 * math.pi)
        fill_with(c, (1, 1, 1))
    return s


def gb29_clue():
    s, c = surface(440, 90)
    rounded(c, 3, 3, 434, 84, 10)
    fill_with(c, (0.95, 0.90, 0.70))
    for k, n in enumerate(GB29_TARGETS):
        label(c, str(n), 60 + 100 * k, 45, 50, (0.55, 0.20, 0.15))
    m = gb29_moon(GB29_MOON_TARGET)
    c.set_source_surface(m, 0, 0)
    c.save()
    c.translate(340, 8)
    c.scale(0.74, 0.74)
    c.set_source_surface(m, 0, 0)
    c.paint()
    c.restore()
    return s


def gb29_template():
    """Three dials 140 below the panel's middle at GB29_X and the moon in the sky above them; with
    the panel at the screen's centre (screen y upwards) dial k is clicked at (960 + GB29_X[k], 400)
    and the moon of value v at (960 + x, 540 + y) of GB29_MOON_AT[v]. The dials start at 0, the moon
    at 3; the note asks for 5, 11, 2 and the moon of value 1."""
    game = 1
    num = "Images/MiniGames/GB29/Num%d"
    moon = "Images/MiniGames/GB29/Moon%d"
    dials, refs = [], []
    for k, x in enumerate(GB29_X):
        did, iid = 10 + k, 20 + k
        refs.append({"ref": did})
        dials.append(node("Dial%d" % (k + 1), at(x, -140, 180, 180), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB29/Dial"),
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": did}, "type": "gb29.GB29Obj", "method": "Click"}]}},
            {"type": "gb29.GB29Obj", "id": did, "fields": {"targetValue": GB29_TARGETS[k], "bg": {"ref": iid}, "au_click": "room_chime"}}],
            children=[node("Number", at(0, 0, 140, 120), [image(WHITE, sprite=num % 0, oid=iid)])]))
    start = GB29_MOON_AT[3]
    moon_node = node("Moon", at(start[0], start[1], 100, 100), [
        image(WHITE, raycast=True, sprite=moon % 3, oid=31),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 30}, "type": "gb29.GB29MoonObj", "method": "Click"}]}},
        {"type": "gb29.GB29MoonObj", "id": 30, "fields": {
            "targetValue": GB29_MOON_TARGET, "originValue": 3, "bg": {"ref": 31}, "posLst": GB29_MOON_AT,
            "sprites": [moon % v for v in range(5)], "au_click": "room_chime"}}])
    write_game("C1_GB29_Moon", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb29.GB29Mgr", "fields": {"moonObj": {"ref": 30}, "objs": refs, "numSps": [num % n for n in range(13)]}},
        {"type": "BaseMiniGame"},
    ], children=[node("Sky", at(0, 150, 780, 200), [image(WHITE, sprite="Images/MiniGames/GB29/Sky")]), moon_node,
                 node("Note", at(0, 0, 440, 90), [image(WHITE, sprite="Images/MiniGames/GB29/Note")]),
                 node("Dials", at(0, 0, 900, 760), children=dials), title("Dials and moon as the note shows")])


def gb29_emblem(c):
    c.arc(65, 60, 30, 0, 2 * math.pi)
    fill_with(c, GB29_MOON)
    c.arc(78, 52, 26, 0, 2 * math.pi)
    fill_with(c, SLATE)


def gb29():
    for n in range(13):
        save(gb29_number(n), "GB29/Num%d" % n)
    for v in range(5):
        save(gb29_moon(v), "GB29/Moon%d" % v)
    save(gb29_dial(), "GB29/Dial")
    save(gb29_sky(), "GB29/Sky")
    save(gb29_clue(), "GB29/Note")
    gb29_template()
    save(tile_entrance(gb29_emblem), "GB29/Entrance")
    save(s4_done(), "GB29/Done")


# ---- The three-dial clock lock ------------------------------------------------------------------

CLK_X = [-280, 0, 280]
CLK_CODES = [1, 3, 11]
CLK_RED = (0.80, 0.25, 0.20)


def clk_ring():
    """The fixed ring behind a dial: sixteen notches, the one at the right marked."""
    s, c = surface(260, 260)
    c.arc(130, 130, 126, 0, 2 * math.pi)
    fill_stroke(c, WOOD_DARK, 4, BRASS)
    for i in range(16):
        a = 2 * math.pi * i / 16
        inner = 106 if i % 4 else 100
        c.move_to(130 + inner * math.cos(a), 130 - inner * math.sin(a))
        c.line_to(130 + 122 * math.cos(a), 130 - 122 * math.sin(a))
        stroke_with(c, 5 if i == 0 else 3, (CLK_RED if i == 0 else CREAM))
    return s


def clk_dial(scale=1.0):
    """The turning dial: a cream face whose red hand points right at angle 0."""
    size = int(200 * scale)
    s, c = surface(size, size)
    c.scale(scale, scale)
    c.arc(100, 100, 96, 0, 2 * math.pi)
    fill_stroke(c, CREAM, 5, BRASS)
    polygon(c, [(100, 88), (186, 100), (100, 112)])
    fill_with(c, CLK_RED)
    c.arc(100, 100, 14, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    return s


def clk_note():
    """The clue: three small faces with the hands where the lock wants them."""
    s, c = surface(420, 140)
    rounded(c, 3, 3, 414, 134, 12)
    fill_with(c, (0.95, 0.90, 0.70))
    face = clk_dial(0.55)
    for k, code in enumerate(CLK_CODES):
        c.save()
        c.translate(70 + 140 * k, 70)
        c.rotate(-math.radians(22.5 * code))
        c.translate(-55, -55)
        c.set_source_surface(face, 0, 0)
        c.paint()
        c.restore()
    return s


def clk_template():
    """Three dials 40 below the panel's middle at CLK_X, each on its notched ring; with the panel at
    the screen's centre (screen y upwards) dial k turns about (960 + CLK_X[k], 500). A dial starts
    at angle 0 with code 16; the note above shows the hands of the codes 1, 3 and 11."""
    game = 1
    dials, refs = [], []
    for k, x in enumerate(CLK_X):
        did = 10 + k
        refs.append({"ref": did})
        dials.append(node("Ring%d" % (k + 1), at(x, -40, 260, 260), [image(WHITE, sprite="Images/MiniGames/CLK/Ring")], children=[
            node("Dial", at(0, 0, 200, 200), [
                image(WHITE, raycast=True, sprite="Images/MiniGames/CLK/Dial"),
                {"type": "clk.TestClockDragControl", "id": did, "fields": {
                    "clockControl": {"ref": game}, "code": 16, "CurAngle": 0, "autoFindCanvas": True}}])]))
    write_game("C1_CLK_ClockLock", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "clk.ClockControl", "id": game, "fields": {"clocks": refs, "moveAudioId": "room_chime"}},
    ], children=[node("Note", at(0, 195, 420, 140), [image(WHITE, sprite="Images/MiniGames/CLK/Note")]),
                 node("Dials", at(0, 0, 900, 760), children=dials), title("Turn the hands as the note shows")])


def clk_emblem(c):
    c.arc(65, 65, 36, 0, 2 * math.pi)
    fill_with(c, CREAM)
    polygon(c, [(65, 59), (95, 65), (65, 71)])
    fill_with(c, CLK_RED)


def clk():
    save(clk_ring(), "CLK/Ring")
    save(clk_dial(), "CLK/Dial")
    save(clk_note(), "CLK/Note")
    clk_template()
    save(tile_entrance(clk_emblem), "CLK/Entrance")
    save(s4_done(), "CLK/Done")


# ---- The box with four sliding code handles ---------------------------------------------------------

BOX_X = [-270, -90, 90, 270]
BOX_CODE = [1, 3, 2, 4]
BOX_UP, BOX_DOWN = 150, -230


def box_slot():
    """A handle's slot, 420 high: the five notches 0 (top) to 4 (bottom) 95 apart, numbered."""
    s, c = surface(130, 440)
    rounded(c, 50, 10, 30, 420, 12)
    fill_with(c, (0.08, 0.08, 0.10))
    for n in range(5):
        y = 30 + 95 * n
        c.move_to(84, y)
        c.line_to(100, y)
        stroke_with(c, 4, BRASS)
        label(c, str(n), 116, y, 22, CREAM)
    return s


def box_handle():
    s, c = surface(110, 56)
    rounded(c, 4, 4, 102, 48, 14)
    fill_stroke(c, (0.80, 0.30, 0.25), 4, CREAM)
    for i in range(3):
        c.move_to(34 + 20 * i, 16)
        c.line_to(34 + 20 * i, 40)
    c.set_line_width(3)
    c.stroke()
    return s


def box_note():
    s, c = surface(360, 80)
    rounded(c, 3, 3, 354, 74, 10)
    fill_with(c, (0.95, 0.90, 0.70))
    for k, n in enumerate(BOX_CODE):
        label(c, str(n), 60 + 80 * k, 40, 46, (0.55, 0.20, 0.15))
    return s


def box_template():
    """Four handles at BOX_X, each in a slot from y = BOX_UP (notch 0) down to BOX_DOWN (notch 4),
    95 a notch; with the panel at the screen's centre (screen y upwards) handle k is grabbed at
    (960 + BOX_X[k], 690) and its notch n lies at y = 690 - 95 n. The note asks for 1, 3, 2, 4."""
    game = 1
    slots, refs = [], []
    for k, x in enumerate(BOX_X):
        hid, up, down = 10 + k, 20 + k, 30 + k
        refs.append({"ref": hid})
        slots.append(node("Slot%d" % (k + 1), at(x, -40, 130, 440), [image(WHITE, sprite="Images/MiniGames/BOX/Slot")], children=[
            node("Up", at(0, BOX_UP + 40, 10, 10), oid=up), node("Down", at(0, BOX_DOWN + 40, 10, 10), oid=down),
            node("Handle", at(0, BOX_UP + 40, 110, 56), [
                image(WHITE, raycast=True, sprite="Images/MiniGames/BOX/Handle"),
                {"type": "box.BoxGameHandle", "id": hid, "fields": {
                    "upPos": {"ref": up}, "downPos": {"ref": down}, "boxGame": {"ref": game}, "autoFindCanvas": True}}])]))
    write_game("C1_BOX_CodeBox", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "box.BoxGame", "id": game, "fields": {"handles": refs, "moveAudioId": "room_chime"}},
    ], children=[node("Note", at(0, 240, 360, 80), [image(WHITE, sprite="Images/MiniGames/BOX/Note")]),
                 node("Slots", at(0, 0, 900, 760), children=slots), title("Slide the handles to the code")])


def box_emblem(c):
    for i, y in enumerate((40, 80, 60, 90)):
        c.rectangle(26 + 22 * i, 28, 8, 76)
        fill_with(c, (0.08, 0.08, 0.10))
        rounded(c, 20 + 22 * i, y - 7, 20, 14, 4)
        fill_with(c, (0.80, 0.30, 0.25))


def box():
    save(box_slot(), "BOX/Slot")
    save(box_handle(), "BOX/Handle")
    save(box_note(), "BOX/Note")
    box_template()
    save(tile_entrance(box_emblem), "BOX/Entrance")
    save(s4_done(), "BOX/Done")


# ---- Potion mixing from three bottles ---------------------------------------------------------------

MIX_COLOURS = [("Yellow", (0.95, 0.80, 0.20)), ("Blue", (0.25, 0.50, 0.90)), ("Red", (0.85, 0.25, 0.25))]
MIX_GOAL = [2, 1, 3]
MIX_X = [-330, -160, 10]
MIX_BAND_Y = [-95, -55, -15, 25, 65]  # bands 1 (bottom) to 5 (top), bone y in the bottle
# An emptied dose.
MIX_EMPTY = [0.30, 0.32, 0.36, 1]


def mix_bottle():
    """The empty bottle: a glass outline with a neck and a cork."""
    s, c = surface(140, 300)
    rounded(c, 14, 60, 112, 232, 22)
    stroke_with(c, 5, CREAM)
    c.rectangle(50, 16, 40, 46)
    c.stroke()
    rounded(c, 46, 4, 48, 22, 6)
    fill_with(c, WOOD)
    return s


def mix_band():
    """A dose: a white band, tinted by its bottle's colour (or grey once emptied)."""
    s, c = surface(100, 38)
    rounded(c, 0, 1, 100, 36, 8)
    fill_with(c, (1, 1, 1))
    return s


def mix_flask():
    s, c = surface(200, 240)
    c.arc(100, 150, 84, 0, 2 * math.pi)
    stroke_with(c, 6, CREAM)
    c.rectangle(76, 8, 48, 62)
    c.stroke()
    return s


def mix_liquid():
    return round_disc(150, 70, (1, 1, 1))


def mix_note():
    """The clue: three small bottles with the doses to leave in each."""
    s, c = surface(420, 110)
    rounded(c, 3, 3, 414, 104, 12)
    fill_with(c, (0.95, 0.90, 0.70))
    for k, (_, colour) in enumerate(MIX_COLOURS):
        x = 40 + 130 * k
        rounded(c, x, 14, 46, 84, 8)
        fill_with(c, (0.30, 0.32, 0.36))
        for d in range(MIX_GOAL[k]):
            c.rectangle(x + 5, 82 - 16 * d, 36, 12)
            fill_with(c, colour)
        label(c, "x%d" % MIX_GOAL[k], x + 76, 56, 30, (0.55, 0.20, 0.15))
    return s


def mix_skeletons():
    """A UI skeleton draws one picture, so each draws white shapes tinted by its slots: a bottle's
    five doses, a piece's emptied dose and the potion's liquid. The glass over them is a plain image."""
    band_path = "Images/MiniGames/MIX/Band"
    for name, colour in MIX_COLOURS:
        full = list(colour) + [1]
        clear = list(colour) + [0]
        bones = [{"name": "root"}, {"name": "bottle", "parent": "root"}]
        bones += [{"name": "band%d" % (i + 1), "parent": "bottle", "y": y} for i, y in enumerate(MIX_BAND_Y)]
        slots = [{"name": "band%d" % (i + 1), "bone": "band%d" % (i + 1), "attachment": "band", "color": full} for i in range(5)]
        attachments = {"band%d" % (i + 1): {"band": {"width": 100, "height": 38, "path": band_path}} for i in range(5)}
        def still(levels):
            return {"duration": 0.1, "slots": {"band%d" % (i + 1): {"color": [{"time": 0, "color": full if i < levels else clear}]}
                                               for i in range(5)}}
        animations = {"loop%d" % (6 - n): still(n) for n in range(1, 6)}
        animations["loop6"] = still(0)
        bounce = {"bottle": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.08, "y": 0.94}, {"time": 0.5, "x": 1, "y": 1}]}}
        for step in range(1, 6):
            # The pour: the doses shake, and (for the bottle's own first pour) its top dose empties.
            animations["act%d" % step] = {"duration": 0.5, "bones": bounce,
                                          "slots": {"band5": {"color": [{"time": 0, "color": full}, {"time": 0.3, "color": MIX_EMPTY}]}}}
        doc = {"skeleton": {"name": "MIXBottle" + name}, "bones": bones, "slots": slots,
               "skins": [{"name": "default", "attachments": attachments}], "animations": animations}
        write_skeleton("MIX/Bottle" + name, doc)
    empty = MIX_EMPTY[:3]
    appear = {"duration": 0.3, "slots": {"cover": {"color": [{"time": 0, "color": empty + [0]}, {"time": 0.3, "color": empty + [1]}]}}}
    cover = {"skeleton": {"name": "MIXCover"}, "bones": [{"name": "root"}],
             "slots": [{"name": "cover", "bone": "root", "attachment": "cover", "color": empty + [0]}],
             "skins": [{"name": "default", "attachments": {"cover": {"cover": {"width": 100, "height": 38, "path": band_path}}}}],
             "animations": dict({"act%d" % n: appear for n in range(1, 6)},
                                hidden={"duration": 0.1, "slots": {"cover": {"color": [{"time": 0, "color": empty + [0]}]}}})}
    write_skeleton("MIX/Cover", cover)
    mixed = [0.55, 0.35, 0.60, 1]
    gold = [1.0, 0.85, 0.30, 1]
    murk = [0.35, 0.32, 0.28, 1]
    def potion(colour_from, colour_to, seconds, wobble=False):
        a = {"duration": seconds, "slots": {"liquid": {"color": [{"time": 0, "color": colour_from}, {"time": seconds, "color": colour_to}]}}}
        if wobble:
            a["bones"] = {"liquid": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": seconds / 2, "x": 1.12, "y": 0.9},
                                               {"time": seconds, "x": 1, "y": 1}]}}
        return a
    flask = {"skeleton": {"name": "MIXPotion"},
             "bones": [{"name": "root"}, {"name": "liquid", "parent": "root", "y": -30}],
             "slots": [{"name": "liquid", "bone": "liquid", "attachment": "liquid", "color": mixed}],
             "skins": [{"name": "default", "attachments": {
                 "liquid": {"liquid": {"width": 150, "height": 150, "path": "Images/MiniGames/MIX/Liquid"}}}}],
             "animations": {"act": potion(mixed, mixed, 0.4, True), "act2": potion(mixed, gold, 0.6, True),
                            "act3": potion(mixed, murk, 0.6, True), "loop": potion(mixed, mixed, 0.1),
                            "loop2": potion(gold, gold, 0.1), "loop3": potion(murk, murk, 0.1)}}
    write_skeleton("MIX/Potion", flask)


def mix_template():
    """Three bottles 20 below the panel's middle at MIX_X and the potion at x = 250; with the panel
    at the screen's centre (screen y upwards) bottle k is clicked at (960 + MIX_X[k], 520). Each
    bottle holds five doses; the note asks to leave 2 yellow, 1 blue and 3 red (pour 3, 4 and 2).
    The pieces of a bottle are the emptied doses, shown from the top as it empties."""
    game, potion = 1, 2
    bottles = []
    for k, (name, _) in enumerate(MIX_COLOURS):
        bid = 10 + 10 * k
        pieces, refs = [], []
        # Piece 2 covers dose 4, piece 1 dose 3, piece 0 dose 2, piece 3 dose 1.
        for p, band in enumerate((2, 3, 4, 1)):
            pid = bid + 1 + p
            refs.append({"ref": pid})
            pieces.append(node("Piece%d" % p, at(0, MIX_BAND_Y[band - 1], 100, 38), [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/MIX/Cover", "startingAnimation": "hidden",
                                                       "raycastTarget": False}},
                # Each piece is an area heard on its own object, where no click reaches it.
                {"type": "mix.ClickSpinePlayBottle", "id": pid, "fields": {"objectArea": {"ref": 200 + pid}, "buttelId": name}}],
                active=False, oid=200 + pid))
        bottles.append(node("Bottle" + name, at(MIX_X[k], -20, 140, 300), [
            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/MIX/Bottle" + name, "startingAnimation": "loop1",
                                                   "raycastTarget": True}},
            {"type": "mix.ClickSpinePlayBottle", "id": bid, "fields": {
                "objectArea": {"ref": 100 + k}, "isUI": True, "potionDataManager": {"ref": game}, "Potion": {"ref": potion},
                "clickSpinePlayBottles": refs, "delayTime": 0.5, "buttelId": name}}],
            children=pieces + [node("Glass", at(0, 0, 140, 300), [image(WHITE, sprite="Images/MiniGames/MIX/Bottle")])], oid=100 + k))
    flask = node("Potion", at(250, -40, 200, 240), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/MIX/Potion", "startingAnimation": "loop",
                                               "raycastTarget": False}},
        {"type": "mix.ClickSpinePlayPotion", "id": potion, "fields": {"objectArea": {"ref": 103}, "isUI": True,
                                                                      "postionDataManager": {"ref": game}}}],
        children=[node("Flask", at(0, 0, 200, 240), [image(WHITE, sprite="Images/MiniGames/MIX/Flask")])], oid=103)
    write_game("C1_MIX_Potions", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mix.PotionDataManager", "id": game},
    ], children=[node("Note", at(0, 220, 420, 110), [image(WHITE, sprite="Images/MiniGames/MIX/Note")]),
                 node("Bottles", at(0, 0, 900, 760), children=bottles + [flask]),
                 title("Pour to leave the note's doses")])


def mix_emblem(c):
    for i, (_, colour) in enumerate(MIX_COLOURS):
        rounded(c, 24 + 30 * i, 40, 22, 56, 6)
        fill_with(c, colour)


def mix():
    save(mix_bottle(), "MIX/Bottle")
    save(mix_band(), "MIX/Band")
    save(mix_flask(), "MIX/Flask")
    save(mix_liquid(), "MIX/Liquid")
    save(mix_note(), "MIX/Note")
    mix_skeletons()
    mix_template()
    save(tile_entrance(mix_emblem), "MIX/Entrance")
    save(s4_done(), "MIX/Done")


def main():
    gb20()
    gg1()
    gg28()
    gg26()
    gg17()
    gb29()
    clk()
    box()
    mix()


if __name__ == "__main__":
    main()
