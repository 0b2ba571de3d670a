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

from minigame_art import BRASS, CREAM, IMAGES, SLATE, WOOD_DARK, label, rounded, save, status_form, surface, title
from ui_content import WHITE, at, image, node, write

CLEAR = [1, 1, 1, 0]


def s4_skeleton(relative, document):
    path = os.path.join(IMAGES, relative + ".skeleton.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


def s4_entrance(draw):
    """A room's entrance (130 pixels, 1.3 world units): a slate tile in a brass rim with the game's
    emblem drawn by `draw(ctx)`."""
    s, c = surface(130, 130)
    rounded(c, 4, 8, 122, 118, 18)
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    rounded(c, 4, 4, 122, 118, 18)
    c.set_source_rgb(*SLATE)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*BRASS)
    c.stroke()
    draw(c)
    return s


def s4_done():
    """The room's sign of a solved lock: a green shield with an open padlock shackle."""
    s, c = surface(100, 100)
    c.arc(50, 50, 44, 0, 2 * math.pi)
    c.set_source_rgb(0.20, 0.60, 0.30)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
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
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    rounded(c, 4, 4, 82, 282, 12)
    c.set_source_rgb(*CREAM)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*BRASS)
    c.stroke()
    label(c, str(n), 45, 230, 50, WOOD_DARK)
    return s


def gb20_note():
    s, c = surface(70, 90)
    c.set_source_rgb(*GB20_NOTE)
    c.save()
    c.translate(24, 70)
    c.scale(1.3, 1)
    c.arc(0, 0, 14, 0, 2 * math.pi)
    c.restore()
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
    s4_skeleton("GB20/Key", key)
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
    s4_skeleton("GB20/Note", note)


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
    root = node("C1_GB20_Keys", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb20.GameGB20", "id": game},
        status_form("C1_GB20_Keys"),
    ], children=[node("Keys", at(0, 0, 900, 760), children=keys), title("Play the lock's tune")])
    write("Resources/Prefabs/MiniGame/C1_GB20_Keys.json", {"root": root})


def gb20_emblem(c):
    for i in range(4):
        rounded(c, 22 + 22 * i, 34, 18, 66, 4)
        c.set_source_rgb(*CREAM)
        c.fill()
    c.set_source_rgb(*GB20_NOTE)
    c.arc(86, 30, 8, 0, 2 * math.pi)
    c.fill()


def gb20():
    for n in range(1, GB20_KEYS + 1):
        save(gb20_key(n), "GB20/Key%d" % n)
    save(gb20_note(), "GB20/Note")
    gb20_skeletons()
    gb20_template()
    save(s4_entrance(gb20_emblem), "GB20/Entrance")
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
    c.set_source_rgb(*GG1_COLOURS[rank - 1])
    c.fill()
    c.move_to(8, 40)
    c.line_to(30, 2)
    c.line_to(52, 40)
    c.close_path()
    c.set_source_rgb(0.93, 0.80, 0.60)
    c.fill()
    c.move_to(22, 16)
    c.line_to(30, 2)
    c.line_to(38, 16)
    c.close_path()
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    rounded(c, 8, h - 20, 44, 18, 4)
    c.set_source_rgb(*BRASS)
    c.fill()
    return s


def gg1_drop():
    s, c = surface(60, 80)
    c.move_to(30, 4)
    c.curve_to(44, 30, 54, 44, 54, 54)
    c.curve_to(54, 70, 42, 78, 30, 78)
    c.curve_to(18, 78, 6, 70, 6, 54)
    c.curve_to(6, 44, 16, 30, 30, 4)
    c.set_source_rgb(*GG1_WATER)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*CREAM)
    c.stroke()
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
    s4_skeleton("GG1/Water", drop)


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
    root = node("C1_GG1_Pencils", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gg1.PencilGame", "id": game, "fields": {
            "pencils": [{"ref": order[r]} for r in range(1, 6)],
            "onUnlockAction": [{"target": {"ref": 31}, "type": "gg1.WaterGame", "method": "Loop"}]}},
        status_form("C1_GG1_Pencils"),
    ], children=[water, node("Pencils", at(0, 0, 900, 760), children=pencils),
                 title("Click the pencils from the shortest to the longest")])
    write("Resources/Prefabs/MiniGame/C1_GG1_Pencils.json", {"root": root})


def gg1_emblem(c):
    for i, h in enumerate((40, 60, 80)):
        c.rectangle(30 + 26 * i, 104 - h, 16, h)
        c.set_source_rgb(*GG1_COLOURS[i])
        c.fill()


def gg1():
    for rank in range(1, 6):
        save(gg1_pencil(rank), "GG1/Pencil%d" % rank)
    save(gg1_drop(), "GG1/Drop")
    gg1_skeleton()
    gg1_template()
    save(s4_entrance(gg1_emblem), "GG1/Entrance")
    save(s4_done(), "GG1/Done")


def main():
    gb20()
    gg1()


if __name__ == "__main__":
    main()
