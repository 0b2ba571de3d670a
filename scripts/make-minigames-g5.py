#!/usr/bin/env python3
"""Draws the pictures of the click, story and construction mini-games (GB13 rings, ...) with cairo
and writes their skeletons and templates. Pieces a player clicks or drags are bright and raised;
fixed marks (the dial's pointer, targets) are brass outlines; labels are large. Run again after
changing this file (the output is committed):
    /usr/bin/python3 scripts/make-minigames-g5.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, LAMP_ON, SLATE, TILE_COLOURS, WOOD_DARK, ellipse, fill_stroke, fill_with, inset, label,
                          polygon, rounded, rounded_box, save, stroke_with, surface, tick_badge, tile_entrance, title,
                          write_game, write_skeleton)
from ui_content import WHITE, at, image, node, text

CLEAR = [1, 1, 1, 0]


def click_area(target_ref, type_name, method, oid=None):
    c = {"type": type_name.split(".")[0] + ".Click" + type_name.split(".")[0].upper(),
         "fields": {"onClick": [{"target": {"ref": target_ref}, "type": type_name, "method": method}]}}
    if oid is not None:
        c["id"] = oid
    return c


# ---- GB13 rings ------------------------------------------------------------------------------------


def gb13_ring(size, band, colour, numbers_size):
    """A ring with eight numbered notches; number p sits p steps counter-clockwise from the top, so
    that after p clockwise steps it stands under the dial's pointer."""
    s, c = surface(size, size)
    r = size / 2
    c.arc(r, r, r - 4, 0, 2 * math.pi)
    c.arc_negative(r, r, r - band, 2 * math.pi, 0)
    fill_with(c, colour)
    c.arc(r, r, r - 4, 0, 2 * math.pi)
    stroke_with(c, 5, CREAM)
    mid = r - band / 2
    for p in range(8):
        a = math.radians(-45 * p)
        x, y = r + mid * math.sin(a), r - mid * math.cos(a)
        label(c, str(p), x, y, numbers_size, CREAM)
    return s


def gb13_pointer():
    s, c = surface(60, 50)
    polygon(c, [(6, 4), (54, 4), (30, 46)])
    fill_stroke(c, BRASS, 3, WOOD_DARK)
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
    fill_with(c, (0.22, 0.32, 0.20))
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
    fill_with(c, LAMP_ON)
    return s


def gb13_plate(value):
    """The cover's plate: blank when closed, the position in large figures, green "open" for 0."""
    s, c = surface(160, 160)
    rounded(c, 6, 6, 148, 148, 20)
    fill_stroke(c, ((0.20, 0.55, 0.30) if value == "0" else SLATE), 6, BRASS)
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
    fill_with(c, CREAM)
    return s


def gb13_emblem(c):
    for r, colour in ((46, TILE_COLOURS[1]), (26, TILE_COLOURS[0])):
        c.arc(65, 65, r, 0, 2 * math.pi)
        fill_stroke(c, colour, 4, CREAM)
    polygon(c, [(55, 8), (75, 8), (65, 24)])
    fill_with(c, BRASS)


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
    write_game("C1_GB13_Rings", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb13.GameGB13", "id": game, "fields": {
            "bigTargetPos": 3, "smallTargetPos": 6, "bigRing": {"ref": 13}, "smallRing": {"ref": 14},
            "sunTag": {"ref": 20}, "sunPoint": {"ref": 12}, "bg": {"ref": 10}, "coverT": {"ref": 15},
            "audioId": "room_latch"}},
    ], children=[picture, sun, dial, cover, ant,
                 node("Hint", at(300, 40, 240, 50), [text("big 3, small 6", 30, color=list(CREAM) + [1])]),
                 title("Turn the rings into place")])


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
    save(tile_entrance(gb13_emblem), "GB13/Entrance")
    save(tick_badge(), "GB13/Done")
    write_skeleton("GB13/Cover", gb13_cover_skeleton())
    write_skeleton("GB13/Ant", gb13_ant_skeleton())
    gb13_template()


# ---- GB14 flowers ----------------------------------------------------------------------------------

GB14_CORRECT = [1, 1, 1, 0, 0, 1, 1]
PETAL = (0.95, 0.55, 0.70)


def gb14_flower(open_):
    s, c = surface(100, 120)
    c.set_source_rgb(0.25, 0.50, 0.25)
    c.set_line_width(8)
    c.move_to(50, 118)
    c.line_to(50, 60)
    c.stroke()
    if open_:
        for k in range(6):
            a = k * math.pi / 3
            c.arc(50 + 24 * math.cos(a), 48 + 24 * math.sin(a), 17, 0, 2 * math.pi)
            fill_with(c, PETAL)
        c.arc(50, 48, 14, 0, 2 * math.pi)
        fill_with(c, LAMP_ON)
    else:
        c.move_to(50, 18)
        c.curve_to(78, 40, 70, 70, 50, 72)
        c.curve_to(30, 70, 22, 40, 50, 18)
        fill_stroke(c, (0.55, 0.30, 0.45), 3, CREAM)
    return s


def gb14_goal(open_):
    """The sign under a flower of how it should end: a brass ring round an open or a closed flower."""
    s, c = surface(56, 56)
    c.arc(28, 28, 25, 0, 2 * math.pi)
    fill_stroke(c, SLATE, 3, BRASS)
    if open_:
        for k in range(6):
            a = k * math.pi / 3
            c.arc(28 + 10 * math.cos(a), 28 + 10 * math.sin(a), 6, 0, 2 * math.pi)
            c.fill()
    else:
        c.move_to(28, 10)
        c.curve_to(40, 20, 38, 40, 28, 44)
        c.curve_to(18, 40, 16, 20, 28, 10)
        c.fill()
    return s


def gb14_tree():
    s, c = surface(700, 300)
    c.set_source_rgb(0.35, 0.22, 0.12)
    c.set_line_width(26)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.move_to(350, 300)
    c.line_to(350, 120)
    c.move_to(350, 170)
    c.curve_to(250, 120, 150, 140, 40, 110)
    c.move_to(350, 150)
    c.curve_to(450, 100, 560, 120, 660, 90)
    c.stroke()
    for x, y, r in ((120, 80, 70), (260, 60, 80), (440, 50, 85), (590, 70, 70)):
        c.arc(x, y, r, 0, 2 * math.pi)
        fill_with(c, (0.25, 0.45, 0.22, 0.9))
    return s


def gb14_bell():
    s, c = surface(90, 100)
    c.move_to(45, 10)
    c.curve_to(75, 14, 70, 60, 84, 80)
    c.line_to(6, 80)
    c.curve_to(20, 60, 15, 14, 45, 10)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    c.arc(45, 88, 9, 0, 2 * math.pi)
    c.fill()
    return s


def gb14_flower_skeleton():
    flower = lambda name: {"x": 0, "y": 0, "width": 100, "height": 120, "path": "Images/MiniGames/GB14/" + name}
    def swap(a, b, d):
        return {"duration": d, "slots": {"flower": {"attachment": [{"time": 0, "name": a}, {"time": d / 2, "name": b}]}},
                "bones": {"stem": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": d / 2, "x": 1.15, "y": 1.15},
                                             {"time": d, "x": 1, "y": 1}]}}}
    return {"skeleton": {"name": "GB14Flower"}, "bones": [{"name": "root"}, {"name": "stem", "parent": "root"}],
            "slots": [{"name": "flower", "bone": "stem", "attachment": "bud"}],
            "skins": [{"name": "default", "attachments": {"flower": {"bud": flower("Bud"), "open": flower("Bloom")}}}],
            "animations": {"act1": swap("bud", "open", 0.4), "act2": swap("open", "bud", 0.4),
                           "loop1": {"duration": 1, "slots": {"flower": {"attachment": [{"time": 0, "name": "bud"}]}}},
                           "loop2": {"duration": 1, "slots": {"flower": {"attachment": [{"time": 0, "name": "open"}]}}}}}


def gb14_tree_skeleton():
    """The tree: "act1" shakes it when its bell rings."""
    return {"skeleton": {"name": "GB14Tree"}, "bones": [{"name": "root"}, {"name": "trunk", "parent": "root"}],
            "slots": [{"name": "tree", "bone": "trunk", "attachment": "tree"}],
            "skins": [{"name": "default", "attachments": {
                "tree": {"tree": {"x": 0, "y": 0, "width": 700, "height": 300, "path": "Images/MiniGames/GB14/Tree"}}}}],
            "animations": {"act1": {"duration": 0.6, "bones": {"trunk": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.15, "angle": 2}, {"time": 0.3, "angle": -2}, {"time": 0.45, "angle": 1},
                {"time": 0.6, "angle": 0}]}}}, "loop": {"duration": 1}}}


def gb14_template():
    """The flowers: seven in a row 60 below the panel's middle, 110 apart from x = -330; with the
    panel at the screen's centre (screen y upwards) flower n is clicked at (520 + 110 n, 480). Under
    each a sign shows how it should end. The tree's bell is clicked at (1260, 720)."""
    game = 1
    flowers = []
    for i in range(7):
        n = i + 1
        flowers.append(node("Flower%d" % n, at(-330 + 110 * i, -60, 100, 130), [
            image(CLEAR, raycast=True),
            {"type": "gb14.FlowerGB14", "fields": {"game": {"ref": game}, "target": {"ref": 30 + n}, "id": n,
                                                    "correctValue": GB14_CORRECT[i], "openAudioId": "room_latch",
                                                    "closeAudioId": "room_latch"}}],
            children=[node("Figure", at(0, 0, 100, 120), [
                {"type": "SkeletonGraphic", "id": 30 + n, "fields": {"skeletonDataAsset": "Images/MiniGames/GB14/Flower",
                                                                    "startingAnimation": "loop1", "startingLoop": True}}]),
                node("Goal", at(0, -100, 56, 56), [image(WHITE, sprite="Images/MiniGames/GB14/Goal%s" %
                                                         ("Open" if GB14_CORRECT[i] else "Closed"))])]))
    tree = node("Tree", at(0, 150, 700, 300), [
        {"type": "SkeletonGraphic", "id": 20, "fields": {"skeletonDataAsset": "Images/MiniGames/GB14/Tree",
                                                        "startingAnimation": "loop", "startingLoop": True}}],
        children=[node("BellArea", at(300, 30, 90, 100), [image(WHITE, raycast=True, sprite="Images/MiniGames/GB14/Bell"),
                                                           click_area(game, "gb14.GameGB14", "OnBellClick")])])
    write_game("C1_GB14_Flowers", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb14.GameGB14", "id": game, "fields": {"target": {"ref": 20}, "bellAudioId": "room_chime"}},
    ], children=[tree, node("Flowers", at(0, 0, 900, 760), children=flowers), title("Open the flowers as the signs say")])


def gb14_emblem(c):
    c.set_source_rgb(*PETAL)
    for k in range(6):
        a = k * math.pi / 3
        c.arc(65 + 22 * math.cos(a), 62 + 22 * math.sin(a), 16, 0, 2 * math.pi)
        c.fill()
    c.arc(65, 62, 13, 0, 2 * math.pi)
    fill_with(c, LAMP_ON)


def gb14():
    save(gb14_flower(False), "GB14/Bud")
    save(gb14_flower(True), "GB14/Bloom")
    save(gb14_goal(True), "GB14/GoalOpen")
    save(gb14_goal(False), "GB14/GoalClosed")
    save(gb14_tree(), "GB14/Tree")
    save(gb14_bell(), "GB14/Bell")
    save(tile_entrance(gb14_emblem), "GB14/Entrance")
    save(tick_badge(), "GB14/Done")
    write_skeleton("GB14/Flower", gb14_flower_skeleton())
    write_skeleton("GB14/Tree", gb14_tree_skeleton())
    gb14_template()


# ---- GB15 bells ------------------------------------------------------------------------------------

GB15_BELLS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80), (0.85, 0.65, 0.25)]


def gb15_bell(n):
    s, c = surface(110, 130)
    c.move_to(55, 12)
    c.curve_to(92, 16, 86, 80, 104, 104)
    c.line_to(6, 104)
    c.curve_to(24, 80, 18, 16, 55, 12)
    fill_stroke(c, GB15_BELLS[n - 1], 4, CREAM)
    c.arc(55, 114, 11, 0, 2 * math.pi)
    fill_with(c, BRASS)
    label(c, str(n), 55, 66, 46, CREAM)
    return s


def gb15_clock():
    s, c = surface(220, 220)
    c.arc(110, 110, 104, 0, 2 * math.pi)
    fill_stroke(c, CREAM, 8, BRASS)
    for h in range(12):
        a = h * math.pi / 6
        c.arc(110 + 86 * math.sin(a), 110 - 86 * math.cos(a), 5, 0, 2 * math.pi)
        fill_with(c, WOOD_DARK)
    return s


def gb15_hand():
    return rounded_box(16, 90, 2, 6, WOOD_DARK)


def gb15_hand_bell():
    """The bell prop: a small hand bell on a brass disc; a click uses it."""
    s, c = surface(100, 100)
    c.arc(50, 50, 46, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 4, WOOD_DARK)
    c.move_to(50, 22)
    c.curve_to(70, 24, 66, 60, 76, 70)
    c.line_to(24, 70)
    c.curve_to(34, 60, 30, 24, 50, 22)
    fill_with(c, CREAM)
    c.arc(50, 76, 6, 0, 2 * math.pi)
    c.fill()
    return s


def gb15_bell_skeleton():
    bell = lambda n: {"bell": {"bell": {"x": 0, "y": -55, "width": 110, "height": 130, "path": "Images/MiniGames/GB15/Bell%d" % n}}}
    skins = [{"name": "default", "attachments": bell(1)}] + [{"name": str(n), "attachments": bell(n)} for n in range(1, 6)]
    return {"skeleton": {"name": "GB15Bell"}, "bones": [{"name": "root"}, {"name": "bell", "parent": "root", "y": 55}],
            "slots": [{"name": "bell", "bone": "bell", "attachment": "bell"}], "skins": skins,
            "animations": {"act1": {"duration": 0.5, "bones": {"bell": {"rotate": [
                {"time": 0, "angle": 0}, {"time": 0.12, "angle": 18}, {"time": 0.25, "angle": -18}, {"time": 0.38, "angle": 8},
                {"time": 0.5, "angle": 0}]}}}, "loop1": {"duration": 1}}}


def gb15_clock_skeleton():
    return {"skeleton": {"name": "GB15Clock"}, "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
            "slots": [{"name": "face", "bone": "root", "attachment": "face"}, {"name": "hand", "bone": "hand", "attachment": "hand"}],
            "skins": [{"name": "default", "attachments": {
                "face": {"face": {"x": 0, "y": 0, "width": 220, "height": 220, "path": "Images/MiniGames/GB15/Clock"}},
                "hand": {"hand": {"x": 0, "y": 35, "width": 16, "height": 90, "path": "Images/MiniGames/GB15/Hand"}}}}],
            "animations": {"act1": {"duration": 0.6, "bones": {"hand": {"rotate": [{"time": 0, "angle": 0},
                                                                                    {"time": 0.6, "angle": -360}]}}},
                           "loop": {"duration": 1}}}


def gb15_template():
    """The bells: five in a row 80 below the panel's middle, 140 apart from x = -280; with the panel
    at the screen's centre (screen y upwards) bell n is clicked at (540 + 140 n, 460). The clock is
    at (960, 690), the bell prop at (1290, 710); the tip, hidden until it is due, at (960, 300)."""
    game = 1
    bells = []
    for i in range(5):
        n = i + 1
        bells.append(node("Bell%d" % n, at(-280 + 140 * i, -80, 110, 140), [
            image(CLEAR, raycast=True),
            {"type": "gb15.BellGB15", "fields": {"game": {"ref": game}, "target": {"ref": 30 + n}, "id": n}}],
            children=[node("Figure", at(0, 0, 110, 130), [
                {"type": "SkeletonGraphic", "id": 30 + n, "fields": {"skeletonDataAsset": "Images/MiniGames/GB15/Bell",
                                                                    "initialSkinName": str(n), "startingAnimation": "loop1",
                                                                    "startingLoop": True}}])]))
    clock = node("Clock", at(0, 150, 220, 220), [
        image(CLEAR, raycast=True), click_area(game, "gb15.GameGB15", "OnClockClick")],
        children=[node("Figure", at(0, 0, 220, 220), [
            {"type": "SkeletonGraphic", "id": 20, "fields": {"skeletonDataAsset": "Images/MiniGames/GB15/Clock",
                                                            "startingAnimation": "loop", "startingLoop": True}}])])
    prop = node("BellProp", at(330, 170, 100, 100), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB15/HandBell"), click_area(game, "gb15.GameGB15", "BellUsed")])
    tip = node("Tip", at(0, -240, 560, 80), [{"type": "CanvasGroup", "id": 21, "fields": {"alpha": 0}},
                                             image(WHITE, sprite="Images/MiniGames/GB15/TipPlate")],
               children=[node("Label", at(0, 0, 540, 70), [text("4 - 2 - 1 - 3 - 5", 44, color=list(CREAM) + [1])])])
    write_game("C1_GB15_Bells", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb15.GameGB15", "id": game, "fields": {"target": {"ref": 20}, "clickAudioId": "room_chime",
                                                          "tipG": {"ref": 21}}},
    ], children=[clock, prop, node("Bells", at(0, 0, 900, 760), children=bells), tip, title("Ring the bells in the clock's tune")])


def gb15_emblem(c):
    for i, x in enumerate((40, 65, 90)):
        c.move_to(x, 40)
        c.curve_to(x + 14, 42, x + 12, 74, x + 18, 84)
        c.line_to(x - 18, 84)
        c.curve_to(x - 12, 74, x - 14, 42, x, 40)
        fill_with(c, GB15_BELLS[i])


def gb15():
    for n in range(1, 6):
        save(gb15_bell(n), "GB15/Bell%d" % n)
    save(gb15_clock(), "GB15/Clock")
    save(gb15_hand(), "GB15/Hand")
    save(gb15_hand_bell(), "GB15/HandBell")
    save(inset(560, 80), "GB15/TipPlate")
    save(tile_entrance(gb15_emblem), "GB15/Entrance")
    save(tick_badge(), "GB15/Done")
    write_skeleton("GB15/Bell", gb15_bell_skeleton())
    write_skeleton("GB15/Clock", gb15_clock_skeleton())
    gb15_template()


# ---- GB19 feather, scissors and swab -----------------------------------------------------------------

WING = (0.55, 0.45, 0.85)
SLIME = (0.55, 0.80, 0.30)


def gb19_bird():
    s, c = surface(260, 200)
    c.arc(120, 110, 70, 0, 2 * math.pi)
    fill_with(c, (0.55, 0.40, 0.30))
    c.arc(190, 70, 38, 0, 2 * math.pi)
    c.fill()
    polygon(c, [(224, 64), (256, 76), (222, 84)])
    fill_with(c, BRASS)
    c.arc(198, 62, 6, 0, 2 * math.pi)
    fill_with(c, CREAM)
    return s


def gb19_feather():
    s, c = surface(80, 140)
    c.move_to(40, 6)
    c.curve_to(74, 40, 66, 100, 40, 134)
    c.curve_to(14, 100, 6, 40, 40, 6)
    fill_stroke(c, CREAM, 3, BRASS)
    c.move_to(40, 20)
    c.line_to(40, 138)
    c.stroke()
    return s


def gb19_butterfly(kind):
    s, c = surface(200, 160)
    for sx in (-1, 1):
        c.save()
        c.translate(100, 80)
        c.scale(sx, 1)
        c.move_to(0, 0)
        c.curve_to(40, -90, 100, -60, 80, 0)
        c.curve_to(100, 50, 40, 80, 0, 10)
        c.restore()
        fill_stroke(c, WING, 4, CREAM)
    rounded(c, 92, 30, 16, 100, 8)
    fill_with(c, WOOD_DARK)
    if kind == "slime":
        for x, y, r in ((60, 60, 14), (140, 70, 12), (80, 110, 10)):
            c.arc(x, y, r, 0, 2 * math.pi)
            fill_with(c, SLIME)
    if kind == "feather":
        c.move_to(100, 20)
        c.curve_to(120, 40, 118, 90, 100, 120)
        c.curve_to(82, 90, 80, 40, 100, 20)
        fill_with(c, CREAM)
    return s


def gb19_mucus():
    s, c = surface(160, 100)
    c.move_to(10, 80)
    c.curve_to(20, 20, 60, 10, 80, 40)
    c.curve_to(100, 10, 150, 20, 150, 80)
    c.close_path()
    fill_stroke(c, SLIME, 4, (0.25, 0.45, 0.15))
    return s


def gb19_scissors():
    s, c = surface(140, 140)
    c.set_line_width(10)
    c.set_source_rgb(0.75, 0.78, 0.82)
    c.move_to(50, 80)
    c.line_to(95, 8)
    c.move_to(90, 80)
    c.line_to(45, 8)
    c.stroke()
    for x in (42, 98):
        c.arc(x, 104, 22, 0, 2 * math.pi)
        stroke_with(c, 9, TILE_COLOURS[0])
    return s


def gb19_swab():
    s, c = surface(60, 170)
    rounded(c, 25, 30, 10, 110, 5)
    fill_with(c, CREAM)
    for y in (22, 148):
        ellipse(c, 30, y, 1, 1.4, 16)
        fill_stroke(c, (1, 1, 1), 2, BRASS)
    return s


def gb19_prop(draw, name):
    """A prop button: a brass disc with the prop's picture and its name under it."""
    s, c = surface(110, 110)
    c.arc(55, 48, 44, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 4, WOOD_DARK)
    draw(c)
    label(c, name, 55, 102, 15, CREAM)
    return s


def gb19_prop_feather(c):
    c.move_to(55, 16)
    c.curve_to(72, 34, 70, 66, 55, 82)
    c.curve_to(40, 66, 38, 34, 55, 16)
    fill_with(c, CREAM)


def gb19_prop_jar(c):
    rounded(c, 35, 24, 40, 52, 8)
    fill_with(c, SLIME)
    rounded(c, 32, 18, 46, 10, 4)
    fill_with(c, WOOD_DARK)


def gb19_skeletons():
    def one(name, slot, w, h, path, anims, skins=None, y=0):
        attach = lambda p: {slot: {slot: {"x": 0, "y": y, "width": w, "height": h, "path": p}}}
        all_skins = [{"name": "default", "attachments": attach(path)}]
        for skin, p in (skins or {}).items():
            all_skins.append({"name": skin, "attachments": attach(p)})
        return {"skeleton": {"name": name}, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
                "slots": [{"name": slot, "bone": "body", "attachment": slot}], "skins": all_skins, "animations": anims}

    def wiggle(d, angle):
        return {"duration": d, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": angle},
                                                           {"time": d, "angle": 0}]}}}

    def squash(d, sx, sy):
        return {"duration": d, "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": d / 2, "x": sx, "y": sy},
                                                          {"time": d, "x": 1, "y": 1}]}}}

    img = "Images/MiniGames/GB19/"
    write_skeleton("GB19/Feather", one("GB19Feather", "feather", 80, 140, img + "Feather", {
        "act0": wiggle(0.3, 12), "act1": wiggle(0.4, -30), "loop2": wiggle(0.5, 4)}))
    write_skeleton("GB19/Butterfly", one("GB19Butterfly", "wings", 200, 160, img + "Butterfly", {
        "act0": squash(0.5, 0.6, 1), "act1": squash(0.3, 1.1, 0.9), "act2": squash(0.6, 0.4, 1.1),
        "loop1": squash(1.0, 0.9, 1), "loop2": squash(0.8, 0.5, 1)},
        skins={"胶": img + "ButterflySlime", "羽": img + "ButterflyFeather"}))
    write_skeleton("GB19/Swab", one("GB19Swab", "swab", 60, 170, img + "Swab", {
        "act0": wiggle(0.3, 10), "act1": wiggle(0.4, -15), "loop2": wiggle(0.4, 5), "act2": squash(0.4, 1.2, 0.8)}))
    write_skeleton("GB19/Mucus", one("GB19Mucus", "mucus", 160, 100, img + "Mucus", {
        "act0": squash(0.3, 1.1, 0.9), "act1": squash(0.4, 0.7, 0.6)}))


def gb19_template():
    """The story: the bird with its feather up left, the butterfly up right, the mucus below it, the
    scissors and the swab at the bottom left and the two props at the bottom middle. With the panel
    at the screen's centre (screen y upwards): the feather prop is clicked at (1000, 250) and the
    mucus prop at (1120, 250); the scissors lie at (660, 350) and cut when dropped at (800, 640);
    the swab lies at (840, 350), takes the mucus when dropped at (1190, 320) and reaches the
    butterfly when dropped at (1190, 590); the freed feather lies at (800, 640) and frees the
    butterfly when dropped at (1190, 660)."""
    game, feather, scissors, swab = 1, 40, 41, 42
    tools = dict(game={"ref": game}, minPos={"ref": 50}, maxPos={"ref": 51})
    bird = node("Bird", at(-230, 130, 260, 200), [image(WHITE, sprite="Images/MiniGames/GB19/Bird")])
    feather_node = node("Feather", at(-160, 100, 80, 140), [
        image(CLEAR, raycast=True),
        {"type": "gb19.FeatherGB19", "id": feather, "fields": dict(tools, target01={"ref": 60}, featherT={"ref": 61},
                                                                    flyT={"ref": 62}, au_fly_act="room_chime")}],
        children=[node("Figure", at(0, 0, 80, 140), [
            {"type": "SkeletonGraphic", "id": 61, "fields": {"skeletonDataAsset": "Images/MiniGames/GB19/Feather"}}])])
    feather_click = node("FeatherClick", at(-160, 100, 90, 150), [
        image(CLEAR, raycast=True), click_area(feather, "gb19.FeatherGB19", "OnFeatherTouch")], oid=63)
    butterfly = node("Butterfly", at(230, 120, 200, 160), [
        image(CLEAR, raycast=True), click_area(feather, "gb19.FeatherGB19", "OnButterflyTouch")], oid=60,
        children=[node("Figure", at(0, 0, 200, 160), [
            {"type": "SkeletonGraphic", "id": 62, "fields": {"skeletonDataAsset": "Images/MiniGames/GB19/Butterfly",
                                                            "startingAnimation": "loop1", "startingLoop": True}}])])
    mucus = node("Mucus", at(230, -150, 160, 100), [
        image(CLEAR, raycast=True), click_area(swab, "gb19.SwabGB19", "OnMucusTouch")], oid=64,
        children=[node("Figure", at(0, 0, 160, 100), [
            {"type": "SkeletonGraphic", "id": 65, "fields": {"skeletonDataAsset": "Images/MiniGames/GB19/Mucus"}}])])
    scissors_node = node("Scissors", at(-300, -190, 140, 140), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB19/Scissors"),
        {"type": "gb19.ScissorsGB19", "id": scissors, "fields": dict(tools, checkPoint={"ref": 66}, featherGB19={"ref": feather},
                                                                      target01={"ref": 63}, featherClick={"ref": 63})}],
        children=[node("Tip", at(0, 50, 10, 10), oid=66)])
    swab_node = node("Swab", at(-120, -190, 60, 170), [
        image(CLEAR, raycast=True),
        {"type": "gb19.SwabGB19", "id": swab, "fields": dict(tools, checkPoint={"ref": 67}, featherGB19={"ref": feather},
                                                              target01={"ref": 64}, target02={"ref": 60}, budT={"ref": 68},
                                                              mucusT={"ref": 65})}],
        children=[node("Figure", at(0, 0, 60, 170), [
            {"type": "SkeletonGraphic", "id": 68, "fields": {"skeletonDataAsset": "Images/MiniGames/GB19/Swab"}}]),
                  node("Tip", at(0, 70, 10, 10), oid=67)])
    props = node("Props", at(0, 0, 900, 760), children=[
        node("FeatherProp", at(40, -290, 110, 110), [image(WHITE, raycast=True, sprite="Images/MiniGames/GB19/PropFeather"),
                                                     click_area(scissors, "gb19.ScissorsGB19", "OnFeatherUsed")]),
        node("MucusProp", at(160, -290, 110, 110), [image(WHITE, raycast=True, sprite="Images/MiniGames/GB19/PropJar"),
                                                    click_area(swab, "gb19.SwabGB19", "OnMucousUsed")])])
    write_game("C1_GB19_Butterfly", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb19.GameGB19", "id": game},
    ], children=[node("MinPos", at(-410, -340, 4, 4), oid=50), node("MaxPos", at(410, 330, 4, 4), oid=51), bird, butterfly,
                 mucus, props, node("Story", at(0, 0, 900, 760), children=[feather_node, feather_click, swab_node, scissors_node]),
                 title("Free the butterfly")])


def gb19_emblem(c):
    c.save()
    c.translate(-35, -15)
    c.scale(1.0, 1.0)
    for sx in (-1, 1):
        c.save()
        c.translate(100, 80)
        c.scale(sx * 0.5, 0.5)
        c.move_to(0, 0)
        c.curve_to(40, -90, 100, -60, 80, 0)
        c.curve_to(100, 50, 40, 80, 0, 10)
        c.restore()
        fill_with(c, WING)
    c.restore()


def gb19():
    save(gb19_bird(), "GB19/Bird")
    save(gb19_feather(), "GB19/Feather")
    save(gb19_butterfly("plain"), "GB19/Butterfly")
    save(gb19_butterfly("slime"), "GB19/ButterflySlime")
    save(gb19_butterfly("feather"), "GB19/ButterflyFeather")
    save(gb19_mucus(), "GB19/Mucus")
    save(gb19_scissors(), "GB19/Scissors")
    save(gb19_swab(), "GB19/Swab")
    save(gb19_prop(gb19_prop_feather, "feather"), "GB19/PropFeather")
    save(gb19_prop(gb19_prop_jar, "mucus"), "GB19/PropJar")
    save(tile_entrance(gb19_emblem), "GB19/Entrance")
    save(tick_badge(), "GB19/Done")
    gb19_skeletons()
    gb19_template()


# ---- GG12 block building ----------------------------------------------------------------------------

GG12_R_OUT, GG12_R_IN = 260, 130


def gg12_area():
    """The building area: a disc of R_out with the inner circle dashed and the house's plan in
    faint outlines (the two base blocks, the top over the left one, the window over the right)."""
    size = 2 * GG12_R_OUT
    s, c = surface(size, size)
    r = GG12_R_OUT
    c.arc(r, r, r - 3, 0, 2 * math.pi)
    fill_stroke(c, (0.18, 0.22, 0.16), 5, BRASS)
    c.set_dash([10, 8])
    c.set_line_width(3)
    c.arc(r, r, GG12_R_IN, 0, 2 * math.pi)
    c.set_source_rgba(*CREAM, 0.5)
    c.stroke()
    for x, y in ((-100, 0), (0, 0), (-100, -100), (0, -100)):
        c.rectangle(r + x + 4, r + y + 4, 92, 92)
        c.stroke()
    c.set_dash([])
    return s


def gg12_block(colour, text_value):
    s, c = surface(100, 100)
    rounded(c, 3, 6, 94, 92, 10)
    fill_with(c, WOOD_DARK)
    rounded(c, 3, 2, 94, 92, 10)
    fill_stroke(c, colour, 3, CREAM)
    label(c, text_value, 50, 48, 26, CREAM)
    return s


def gg12_window():
    s, c = surface(100, 100)
    rounded(c, 3, 2, 94, 94, 10)
    fill_with(c, TILE_COLOURS[3])
    c.rectangle(25, 22, 50, 50)
    fill_with(c, LAMP_ON)
    c.set_line_width(4)
    c.set_source_rgb(*WOOD_DARK)
    c.move_to(50, 22)
    c.line_to(50, 72)
    c.move_to(25, 47)
    c.line_to(75, 47)
    c.stroke()
    return s


def gg12_peg():
    s, c = surface(100, 100)
    rounded(c, 30, 10, 40, 80, 14)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    label(c, "peg", 50, 50, 18, WOOD_DARK)
    return s


def gg12_vine():
    s, c = surface(120, 100)
    c.set_line_width(8)
    c.set_source_rgb(0.25, 0.55, 0.25)
    c.move_to(10, 90)
    c.curve_to(40, 10, 80, 90, 110, 10)
    c.stroke()
    for x, y in ((30, 50), (60, 55), (90, 40)):
        c.arc(x, y, 12, 0, 2 * math.pi)
        fill_with(c, (0.35, 0.70, 0.30))
    return s


def gg12_drill():
    s, c = surface(100, 100)
    rounded(c, 10, 10, 60, 40, 10)
    fill_with(c, TILE_COLOURS[0])
    rounded(c, 20, 45, 22, 40, 6)
    c.fill()
    polygon(c, [(70, 24), (96, 30), (70, 36)])
    fill_with(c, (0.75, 0.78, 0.82))
    return s


def gg12_place():
    """A drill place: a brass ring with a cross, where the drill goes."""
    s, c = surface(44, 44)
    c.arc(22, 22, 18, 0, 2 * math.pi)
    stroke_with(c, 4, BRASS)
    c.move_to(10, 22)
    c.line_to(34, 22)
    c.move_to(22, 10)
    c.line_to(22, 34)
    c.stroke()
    return s


def gg12_skeletons():
    def spin(d):
        return {"duration": d, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": 20},
                                                           {"time": d, "angle": 0}]}}}

    def one(name, w, h, path, anims):
        return {"skeleton": {"name": name}, "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
                "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
                "skins": [{"name": "default", "attachments": {"body": {"body": {"x": 0, "y": 0, "width": w, "height": h,
                                                                                "path": path}}}}],
                "animations": anims}

    write_skeleton("GG12/Drill", one("GG12Drill", 100, 100, "Images/MiniGames/GG12/Drill",
                                     {"act": spin(0.4), "loop": {"duration": 0.5}}))
    write_skeleton("GG12/Vine", one("GG12Vine", 120, 100, "Images/MiniGames/GG12/Vine", {
        "act": {"duration": 0.6, "bones": {"body": {"scale": [{"time": 0, "x": 0.6, "y": 0.6}, {"time": 0.6, "x": 1.3, "y": 1.3}]}}},
        "loop": {"duration": 1}}))


def gg12_template():
    """The blocks: the building area's centre 20 below the panel's middle, R_out 260 and R_in 130;
    with the panel at the screen's centre (screen y upwards) a point (x, y) of the area is the screen
    point (960 + x, 520 + y). The left base lies at (600, 670) and goes to (910, 470); the right base
    at (600, 520) goes beside it at (1010, 470); the drill at (600, 370) drills the place at
    (910, 520); then the top at (1320, 670) goes to (910, 570), the peg at (1320, 520) onto the
    hidden window at (1010, 570), and the vine at (1320, 370) into the area at (960, 660)."""
    game, a, b, c_, h, link, vine, tool = 1, 10, 11, 12, 13, 14, 15, 16

    def handles(base):
        return [node("Left", at(-100, 0, 4, 4), oid=base), node("Right", at(100, 0, 4, 4), oid=base + 1),
                node("Up", at(0, 100, 4, 4), oid=base + 2), node("Down", at(0, -100, 4, 4), oid=base + 3)]

    def handle_fields(base):
        return {"leftHandle": {"ref": base}, "rightHandle": {"ref": base + 1}, "upHandle": {"ref": base + 2},
                "downHandle": {"ref": base + 3}}

    def block(name, oid, x, y, sprite, kind="gg12.Block", extra=None, active=True):
        base = 100 + 10 * (oid - 10)
        fields = dict({"gameManager": {"ref": game}}, **handle_fields(base))
        fields.update(extra or {})
        return node(name, at(x, y, 100, 100), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG12/" + sprite),
            {"type": "BoxCollider2D", "fields": {"size": [100, 100]}},
            {"type": kind, "id": oid, "fields": fields}], children=handles(base), active=active)

    pieces = [
        block("BaseLeft", a, -360, 150, "BaseLeft", extra={"rightTarget": {"ref": b}}),
        block("BaseRight", b, -360, 0, "BaseRight", extra={"leftTarget": {"ref": a}}),
        block("Top", c_, 360, 150, "Top"),
        block("Window", h, 50, 50, "Window", active=False),
        block("Peg", link, 360, 0, "Peg", kind="gg12.LinkBlock", extra={"holes": [{"ref": h}], "holesBlock": [{"ref": b}]}),
        block("Vine", vine, 360, -150, "VineIcon", kind="gg12.BlockVine", extra={"vineTarget": {"ref": 20}, "anim": {"ref": 21}}),
    ]
    pieces[5]["children"].append(node("Figure", at(0, 0, 120, 100), [
        {"type": "SkeletonGraphic", "id": 21, "fields": {"skeletonDataAsset": "Images/MiniGames/GG12/Vine",
                                                        "startingAnimation": "loop", "startingLoop": True}}]))
    drill = node("Drill", at(-360, -150, 100, 100), [
        image(CLEAR, raycast=True),
        {"type": "gg12.BlockTool", "id": tool, "fields": {"gameManager": {"ref": game}, "cover": {"ref": 22},
                                                           "downtargets": [{"ref": a}], "upTargets": [{"ref": c_}],
                                                           "holes": [{"ref": 23}], "anim": {"ref": 24}}}],
        children=[node("Figure", at(0, 0, 100, 100), [
            {"type": "SkeletonGraphic", "id": 24, "fields": {"skeletonDataAsset": "Images/MiniGames/GG12/Drill",
                                                            "startingAnimation": "loop"}}])])
    area = node("Area", at(0, -20, 2 * GG12_R_OUT, 2 * GG12_R_OUT), [image(WHITE, sprite="Images/MiniGames/GG12/Area")], oid=2,
                children=[node("Edge", at(GG12_R_OUT, 0, 4, 4), oid=3), node("Edge2", at(GG12_R_IN, 0, 4, 4), oid=4),
                          node("VineSpot", at(0, 140, 120, 100), oid=20),
                          node("DrillPlace", at(-50, 0, 44, 44), [image(WHITE, sprite="Images/MiniGames/GG12/Place")], oid=23)]
                + pieces + [drill])
    cover = node("Cover", at(0, 0, 900, 760), [image(CLEAR, raycast=True)], oid=22, active=False)
    write_game("C1_GG12_Blocks", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg12.BuildBlockGame", "id": game, "fields": {
            "center": {"ref": 2}, "edge": {"ref": 3}, "edge2": {"ref": 4},
            "blocks": [{"ref": a}, {"ref": b}, {"ref": c_}, {"ref": h}],
            "combineAudioId": "room_latch", "makeHoleAudioId": "room_door"}},
    ], children=[area, cover, title("Build the house, then plant the vine")])


def gg12_emblem(c):
    for x, y, colour in ((25, 65, TILE_COLOURS[0]), (65, 65, TILE_COLOURS[1]), (25, 25, TILE_COLOURS[2])):
        rounded(c, x, y, 38, 38, 6)
        fill_with(c, colour)


def gg12():
    save(gg12_area(), "GG12/Area")
    save(gg12_block(TILE_COLOURS[0], "base"), "GG12/BaseLeft")
    save(gg12_block(TILE_COLOURS[1], "base"), "GG12/BaseRight")
    save(gg12_block(TILE_COLOURS[2], "top"), "GG12/Top")
    save(gg12_window(), "GG12/Window")
    save(gg12_peg(), "GG12/Peg")
    save(gg12_vine(), "GG12/Vine")
    save(surface(100, 100)[0], "GG12/VineIcon")
    save(gg12_drill(), "GG12/Drill")
    save(gg12_place(), "GG12/Place")
    save(tile_entrance(gg12_emblem), "GG12/Entrance")
    save(tick_badge(), "GG12/Done")
    gg12_skeletons()
    gg12_template()


def main():
    gb13()
    gb14()
    gb15()
    gb19()
    gg12()


if __name__ == "__main__":
    main()
