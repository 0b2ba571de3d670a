#!/usr/bin/env python3
"""Draws the pictures of the click, story and construction mini-games (GB13 rings, ...) with cairo
and writes their skeletons and templates. Pieces a player clicks or drags are bright and raised;
fixed marks (the dial's pointer, targets) are brass outlines; labels are large. Run again after
changing this file (the output is committed):
    /usr/bin/python3 scripts/make-minigames-g5.py
"""
import json
import math
import os

import cairo

from minigame_art import (BRASS, CREAM, IMAGES, LAMP_ON, SLATE, TILE_COLOURS, WOOD_DARK, inset, label, rounded, save,
                          status_form, surface, title)
from ui_content import WHITE, at, image, node, text, write

CLEAR = [1, 1, 1, 0]


def write_skeleton(relative, document):
    path = os.path.join(IMAGES, relative + ".skeleton.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)
        f.write("\n")


def click_area(target_ref, type_name, method, oid=None):
    c = {"type": "gb13.ClickGB13" if type_name.startswith("gb13.") else type_name,
         "fields": {"onClick": [{"target": {"ref": target_ref}, "type": type_name, "method": method}]}}
    if oid is not None:
        c["id"] = oid
    return c


def entrance(draw):
    """A room's entrance picture (130 pixels, 1.3 world units): a raised brass-rimmed tile with
    the game's own emblem drawn by `draw(ctx)` in its 130 x 130 box."""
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


def done_mark():
    """The room's sign of a solved game: a green disc with a cream tick."""
    s, c = surface(100, 100)
    c.arc(50, 50, 44, 0, 2 * math.pi)
    c.set_source_rgb(0.20, 0.60, 0.30)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    c.set_line_width(10)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.move_to(28, 52)
    c.line_to(44, 68)
    c.line_to(72, 34)
    c.stroke()
    return s


# ---- GB13 rings ------------------------------------------------------------------------------------


def gb13_ring(size, band, colour, numbers_size):
    """A ring with eight numbered notches; number p sits p steps counter-clockwise from the top, so
    that after p clockwise steps it stands under the dial's pointer."""
    s, c = surface(size, size)
    r = size / 2
    c.arc(r, r, r - 4, 0, 2 * math.pi)
    c.arc_negative(r, r, r - band, 2 * math.pi, 0)
    c.set_source_rgb(*colour)
    c.fill()
    c.arc(r, r, r - 4, 0, 2 * math.pi)
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    mid = r - band / 2
    for p in range(8):
        a = math.radians(-45 * p)
        x, y = r + mid * math.sin(a), r - mid * math.cos(a)
        label(c, str(p), x, y, numbers_size, CREAM)
    return s


def gb13_pointer():
    s, c = surface(60, 50)
    c.move_to(6, 4)
    c.line_to(54, 4)
    c.line_to(30, 46)
    c.close_path()
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def gb13_picture():
    """The picture behind the dial: a dusk sky over hills, a pale spot where the sun stands."""
    w, h = 820, 600
    s, c = surface(w, h)
    rounded(c, 0, 0, w, h, 24)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, 0.25, 0.35, 0.60)
    g.add_color_stop_rgb(0.7, 0.85, 0.55, 0.40)
    g.add_color_stop_rgb(1, 0.30, 0.40, 0.25)
    c.set_source(g)
    c.fill()
    c.move_to(0, h * 0.8)
    c.curve_to(w * 0.3, h * 0.65, w * 0.6, h * 0.9, w, h * 0.72)
    c.line_to(w, h)
    c.line_to(0, h)
    c.close_path()
    c.set_source_rgb(0.22, 0.32, 0.20)
    c.fill()
    return s


def gb13_sun():
    s, c = surface(90, 90)
    glow = cairo.RadialGradient(45, 45, 8, 45, 45, 44)
    glow.add_color_stop_rgba(0, *LAMP_ON, 1)
    glow.add_color_stop_rgba(1, *LAMP_ON, 0)
    c.set_source(glow)
    c.arc(45, 45, 44, 0, 2 * math.pi)
    c.fill()
    c.arc(45, 45, 22, 0, 2 * math.pi)
    c.set_source_rgb(*LAMP_ON)
    c.fill()
    return s


def gb13_plate(value):
    """The cover's plate: blank when closed, the position in large figures, green "open" for 0."""
    s, c = surface(160, 160)
    rounded(c, 6, 6, 148, 148, 20)
    c.set_source_rgb(*((0.20, 0.55, 0.30) if value == "0" else SLATE))
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*BRASS)
    c.stroke()
    if value == "closed":
        label(c, "?", 80, 80, 80, (0.55, 0.55, 0.60))
    elif value == "0":
        label(c, "OPEN", 80, 80, 40, CREAM)
    else:
        label(c, value, 80, 80, 90, CREAM)
    return s


def gb13_ant():
    s, c = surface(140, 100)
    c.set_source_rgb(0.15, 0.10, 0.08)
    for cx, r in ((30, 18), (68, 22), (110, 26)):
        c.arc(cx, 55, r, 0, 2 * math.pi)
        c.fill()
    c.set_line_width(5)
    for x in (50, 68, 86):
        c.move_to(x, 60)
        c.line_to(x - 12, 96)
        c.move_to(x, 60)
        c.line_to(x + 12, 96)
    c.move_to(24, 40)
    c.line_to(8, 8)
    c.stroke()
    c.arc(30, 50, 5, 0, 2 * math.pi)
    c.set_source_rgb(*CREAM)
    c.fill()
    return s


def gb13_emblem(c):
    for r, colour in ((46, TILE_COLOURS[1]), (26, TILE_COLOURS[0])):
        c.arc(65, 65, r, 0, 2 * math.pi)
        c.set_source_rgb(*colour)
        c.fill_preserve()
        c.set_line_width(4)
        c.set_source_rgb(*CREAM)
        c.stroke()
    c.move_to(55, 8)
    c.line_to(75, 8)
    c.line_to(65, 24)
    c.close_path()
    c.set_source_rgb(*BRASS)
    c.fill()


def gb13_cover_skeleton():
    plate = lambda v: {"plate": {"x": 0, "y": 0, "width": 160, "height": 160, "path": "Images/MiniGames/GB13/Plate" + v}}
    skins = [{"name": "default", "attachments": {"plate": plate("Closed")}}]
    for v in ["0"] + [str(i) for i in range(1, 9)]:
        skins.append({"name": v, "attachments": {"plate": plate(v)}})
    return {"skeleton": {"name": "GB13Cover"}, "bones": [{"name": "root"}],
            "slots": [{"name": "plate", "bone": "root", "attachment": "plate"}], "skins": skins,
            "animations": {"loop": {"duration": 1}}}


def gb13_ant_skeleton():
    def rotate(keys):
        return {"bones": {"body": {"rotate": [{"time": t, "angle": a} for t, a in keys]}}}

    def hop(height, duration):
        return {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": duration / 2, "x": 0, "y": height},
                                                 {"time": duration, "x": 0, "y": 0}]}}}

    anims = {
        "act0": dict(hop(10, 0.4), duration=0.4),
        "act1": dict(rotate([(0, 0), (0.25, 12), (0.5, 0)]), duration=0.5),
        "act2": dict(hop(40, 0.5), duration=0.5),
        "act3": dict(rotate([(0, 0), (0.25, -20), (0.5, 0)]), duration=0.5),
        "loop": {"duration": 0.5},
    }
    return {"skeleton": {"name": "GB13Ant"}, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
            "skins": [{"name": "default", "attachments": {"body": {"body": {"x": 0, "y": 0, "width": 140, "height": 100,
                                                                            "path": "Images/MiniGames/GB13/Ant"}}}}],
            "animations": anims}


def gb13_template():
    """The rings: the dial's centre 60 left of and 30 below the panel's middle, the big ring 440 wide
    with its band beyond a radius of 120, the small ring 240 wide on top; with the panel at the
    screen's centre (screen y upwards) a click at (1070, 510) turns the big ring and one at (900, 510)
    the small one. The cover's plate stands at (1260, 690), the ant at (1260, 360), and the picture
    can be dragged from (620, 750)."""
    game = 1
    picture = node("Picture", at(0, -20, 820, 600), [
        image(CLEAR, raycast=True, oid=10, sprite="Images/MiniGames/GB13/Picture"),
        {"type": "gb13.BgDragGB13", "fields": {"goRoot": {"ref": 11}, "minPos": [-40, -50], "maxPos": [40, 10]}}],
        oid=11, children=[node("SunPoint", at(-300, 200, 10, 10), oid=12)])
    big = node("BigRing", dict(at(0, 0, 440, 440), rotation=90), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB13/BigRing"), click_area(game, "gb13.GameGB13", "OnBigClick")],
        oid=13)
    small = node("SmallRing", dict(at(0, 0, 240, 240), rotation=-90), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB13/SmallRing"), click_area(game, "gb13.GameGB13", "OnSmallClick")],
        oid=14)
    dial = node("Dial", at(-60, -30, 440, 440), children=[
        big, small, node("Pointer", at(0, 235, 60, 50), [image(WHITE, sprite="Images/MiniGames/GB13/Pointer")])])
    cover = node("Cover", at(300, 150, 160, 160), [
        {"type": "SkeletonGraphic", "id": 15, "fields": {"skeletonDataAsset": "Images/MiniGames/GB13/Cover",
                                                        "startingAnimation": "loop", "startingLoop": True}}])
    ant = node("Ant", at(300, -180, 140, 100), [
        {"type": "SkeletonGraphic", "id": 16, "fields": {"skeletonDataAsset": "Images/MiniGames/GB13/Ant"}},
        {"type": "gb13.AntMgrGB13", "fields": {"clickArea": {"ref": 17}, "target": {"ref": 16}, "act0": "act0",
                                                "act": ["act1", "act2", "act3"], "emptyLoop": "loop"}}],
               oid=18, children=[node("ClickArea", at(0, 0, 160, 120), [image(CLEAR, raycast=True),
                                                                          click_area(19, "gb13.AntMgrGB13", "OnClick")],
                                      oid=17)])
    # The ant's manager is the Ant object's second component.
    ant["components"][1]["id"] = 19
    sun = node("SunTag", at(0, 0, 90, 90), [image(WHITE, sprite="Images/MiniGames/GB13/Sun")], oid=20)
    root = node("C1_GB13_Rings", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb13.GameGB13", "id": game, "fields": {
            "bigTargetPos": 3, "smallTargetPos": 6, "bigRing": {"ref": 13}, "smallRing": {"ref": 14},
            "sunTag": {"ref": 20}, "sunPoint": {"ref": 12}, "bg": {"ref": 10}, "coverT": {"ref": 15},
            "audioId": "room_latch"}},
        status_form("C1_GB13_Rings"),
    ], children=[picture, sun, dial, cover, ant,
                 node("Hint", at(300, 40, 240, 50), [text("big 3, small 6", 30, color=list(CREAM) + [1])]),
                 title("Turn the rings into place")])
    write("Resources/Prefabs/MiniGame/C1_GB13_Rings.json", {"root": root})


def gb13():
    save(gb13_ring(440, 110, TILE_COLOURS[1], 40), "GB13/BigRing")
    save(gb13_ring(240, 80, TILE_COLOURS[0], 34), "GB13/SmallRing")
    save(gb13_pointer(), "GB13/Pointer")
    save(gb13_picture(), "GB13/Picture")
    save(gb13_sun(), "GB13/Sun")
    save(gb13_ant(), "GB13/Ant")
    save(gb13_plate("closed"), "GB13/PlateClosed")
    for v in ["0"] + [str(i) for i in range(1, 9)]:
        save(gb13_plate(v), "GB13/Plate" + v)
    save(entrance(gb13_emblem), "GB13/Entrance")
    save(done_mark(), "GB13/Done")
    write_skeleton("GB13/Cover", gb13_cover_skeleton())
    write_skeleton("GB13/Ant", gb13_ant_skeleton())
    gb13_template()


def main():
    gb13()


if __name__ == "__main__":
    main()
