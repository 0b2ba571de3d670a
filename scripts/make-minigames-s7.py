#!/usr/bin/env python3
"""Draws the pictures of the skill games of the bakery group and writes their templates: the cake
baking (C1_GB10_Cake: the item buttons, the bowl and its layers, the oven and its knobs, the cake,
its cream and the fruits) and the darts
game (C1_DRT_Darts: the target of coloured fields, a dart and its shadow, the aiming mark, the
power bar with its handle and right-power marker, the throw button, the board's lamps and colour
chips, its entrance picture). Fields, darts and marks are told apart at a glance: fields are flat
colour sectors with dark rims, the darts bright brass with red fins, marks thin and white. The
files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-s7.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, SLATE, WOOD_DARK, button, ellipse, fill_stroke, fill_with, label, panel, polygon,
                          round_disc, rounded, rounded_box, save, status_form, surface, write_game)
from ui_content import WHITE, at, image, node, text, write

# The four field colours (red, green, yellow, blue), as the game tints its board chips.
DRT_COLOURS = [(214 / 255, 109 / 255, 72 / 255), (164 / 255, 184 / 255, 138 / 255), (249 / 255, 221 / 255, 126 / 255),
               (191 / 255, 218 / 255, 206 / 255)]
DRT_CENTRE = 87
DRT_RINGS = [(87, 203, 4), (203, 333, 6), (333, 465, 10)]  # inner radius, outer radius, fields


def drt_field_colour(ring, index):
    return (index + ring) % 4


def drt_field_places():
    """Ring k (1..3), field i: its place in the target (centre origin, y up) and colour index."""
    places = []
    for k, (inner, outer, n) in enumerate(DRT_RINGS, start=1):
        mid = (inner + outer) / 2
        for i in range(n):
            a = 2 * math.pi * i / n
            places.append((k, i, round(mid * math.cos(a), 1), round(mid * math.sin(a), 1), drt_field_colour(k, i)))
    return places


def drt_target():
    size = 930
    s, c = surface(size, size)
    cx = cy = size / 2
    for k, (inner, outer, n) in reversed(list(enumerate(DRT_RINGS, start=1))):
        for i in range(n):
            a = 2 * math.pi * i / n
            half = math.pi / n
            # Cairo's y runs down: a field at angle a (y up) is drawn at -a.
            c.new_path()
            c.arc_negative(cx, cy, outer, -a + half, -a - half)
            c.arc(cx, cy, inner, -a - half, -a + half)
            c.close_path()
            fill_stroke(c, DRT_COLOURS[drt_field_colour(k, i)], 5, WOOD_DARK)
    c.arc(cx, cy, DRT_CENTRE, 0, 2 * math.pi)
    fill_stroke(c, DRT_COLOURS[0], 5, WOOD_DARK)
    c.arc(cx, cy, 463, 0, 2 * math.pi)
    c.set_line_width(4)
    c.stroke()
    return s


def drt_dart():
    """A dart pointing left: brass shaft, steel tip, red fins."""
    s, c = surface(200, 60)
    c.set_source_rgb(0.75, 0.78, 0.82)
    polygon(c, [(4, 30), (40, 24), (40, 36)])
    c.fill()
    rounded(c, 38, 22, 110, 16, 6)
    fill_stroke(c, BRASS, 2, WOOD_DARK)
    c.set_source_rgb(0.80, 0.18, 0.20)
    for sign in (-1, 1):
        polygon(c, [(140, 30), (196, 30 + sign * 26), (180, 30)])
        c.fill()
    return s


def drt_shadow():
    s, c = surface(120, 24)
    ellipse(c, 60, 12, 56, 10, 1)
    fill_with(c, (0, 0, 0, 0.45))
    return s


def drt_sight():
    s, c = surface(56, 56)
    c.set_line_width(4)
    c.set_source_rgb(1, 1, 1)
    c.arc(28, 28, 18, 0, 2 * math.pi)
    c.stroke()
    for x0, y0, x1, y1 in ((28, 2, 28, 16), (28, 40, 28, 54), (2, 28, 16, 28), (40, 28, 54, 28)):
        c.move_to(x0, y0)
        c.line_to(x1, y1)
    c.stroke()
    return s


def drt_bar():
    """The power track: dark, graded from green (low) to red (high), with ticks every 10."""
    s, c = surface(80, 640)
    rounded(c, 4, 4, 72, 632, 14)
    fill_with(c, SLATE)
    for t in range(0, 600):
        f = t / 600
        c.rectangle(22, 620 - t, 36, 1)
        fill_with(c, (0.3 + 0.6 * f, 0.75 - 0.5 * f, 0.3))
    c.set_source_rgb(*CREAM)
    for t in range(0, 11):
        y = 620 - t * 60
        c.rectangle(8, y - 1, 12, 3)
        c.fill()
    return s


def drt_handle():
    return rounded_box(110, 24, 2, 8, CREAM, 3, WOOD_DARK)


def drt_marker():
    """The right-power marker: a bright arrow left of the track."""
    s, c = surface(60, 40)
    polygon(c, [(4, 4), (56, 20), (4, 36)])
    fill_stroke(c, (0.35, 0.95, 0.45), 3, WOOD_DARK)
    return s


def drt_disc(size):
    """A white disc (tinted by the game: lamps)."""
    return round_disc(size, size / 2 - 4, (1, 1, 1), 4, WOOD_DARK)


def drt_chip():
    """A white square chip (tinted by the game: the drawn colours)."""
    return rounded_box(80, 80, 4, 12, (1, 1, 1), 4, WOOD_DARK)


def drt_entrance():
    s, c = surface(200, 200)
    for r, colour in ((92, DRT_COLOURS[3]), (68, DRT_COLOURS[2]), (44, DRT_COLOURS[1]), (20, DRT_COLOURS[0])):
        c.arc(100, 100, r, 0, 2 * math.pi)
        fill_stroke(c, colour, 4, WOOD_DARK)
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    c.move_to(104, 96)
    c.line_to(176, 24)
    c.stroke()
    c.set_source_rgb(0.80, 0.18, 0.20)
    polygon(c, [(176, 24), (196, 30), (170, 4)])
    c.fill()
    return s


def drt_rosette():
    """The room's reaction to a solved darts game: a rosette with three lit lamps."""
    s, c = surface(140, 180)
    c.set_source_rgb(0.70, 0.16, 0.18)
    for dx in (-1, 1):
        polygon(c, [(70, 80), (70 + dx * 44, 176), (70 + dx * 14, 160)])
        c.fill()
    c.arc(70, 66, 62, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 5, WOOD_DARK)
    for i in range(3):
        c.arc(40 + 30 * i, 66, 12, 0, 2 * math.pi)
        fill_stroke(c, (1, 235 / 255, 4 / 255), 3, WOOD_DARK)
    return s


# ---- the darts template ----------------------------------------------------------------------------

# Everything below sits in one frame, the board: the game's root is 2000 x 1250 at scale 0.8, centred
# on the screen, so a board point (x, y) is the design point (960 + 0.8 x, 540 + 0.8 y).
DRT_TARGET = (-420, -40)
DRT_HAND_X = 300
DRT_READY_Y = -40
DRT_RACK = [(DRT_HAND_X, DRT_READY_Y), (560, -380), (560, -480)]
DRT_UP, DRT_DOWN = 425, -505
DRT_BAR_X, DRT_BAR_UP, DRT_BAR_DOWN = 820, 300, -300
DRT_INK = list(WOOD_DARK) + [1]
DRT_CREAM = list(CREAM) + [1]


def drt_dart_holder(i):
    base = 100 + 20 * i
    x, y = DRT_RACK[i]
    left = DRT_TARGET[0] - 465 - DRT_HAND_X  # power 100: the target's left edge
    right = DRT_TARGET[0] + 465 - DRT_HAND_X  # power 0: its right edge
    # The dart's pivot is its tip, so the tip lands on the scored point.
    dart = node("Dart", dict(at(0, 0, 200, 60), pivot=[0.02, 0.5]), [
        image(WHITE, raycast=True, oid=base + 1, sprite="Images/MiniGames/DRT/Dart"),
        {"type": "TweenBezier", "id": base + 2, "enabled": False,
         "fields": {"duration": 0.5, "start": [0, 0, 0], "middle1": [-220, 200, 0], "middle2": [-520, 170, 0], "end": [0, 0, 0]}},
        {"type": "drt.Dart", "id": base + 3, "fields": {
            "dartTargetPanel": {"ref": 40}, "holder": {"ref": base}, "image": {"ref": base + 1},
            "dartTweenBezier": {"ref": base + 2}, "endPos": {"ref": base + 4}, "endPos1": {"ref": base + 5},
            "endPos2": {"ref": base + 6}, "DefaultPos": {"ref": base + 7}, "downPos": {"ref": 31}, "upPos": {"ref": 32},
            "shadow": {"ref": base + 8}}},
    ])
    return [
        node("DartHolder%d" % i, at(x, y, 200, 60), oid=base, children=[
            node("Shadow", at(0, -70, 120, 24), [image(WHITE, sprite="Images/MiniGames/DRT/Shadow")], oid=base + 8, active=False),
            dart,
            node("End", at(0, 0, 10, 10), oid=base + 4),
            node("End1", at(left, 0, 10, 10), oid=base + 5),
            node("End2", at(right, 0, 10, 10), oid=base + 6),
        ]),
        node("Rack%d" % i, at(x, y, 10, 10), oid=base + 7),
    ]


def drt_template():
    fields = [node("Centre", at(0, 0, 120, 80), [text("0", 52, color=DRT_INK, oid=11),
                                                 {"type": "drt.DartTarget", "id": 10,
                                                  "fields": {"pointText": {"ref": 11}, "targetColor": "red"}}])]
    rings = {1: [], 2: [], 3: []}
    for k, i, x, y, colour in drt_field_places():
        oid = 200 + 40 * k + 2 * i
        fields.append(node("R%d_%d" % (k, i), at(x, y, 100, 70), [
            text("0", 44, color=DRT_INK, oid=oid + 1),
            {"type": "drt.DartTarget", "id": oid,
             "fields": {"pointText": {"ref": oid + 1}, "targetColor": ["red", "green", "yellow", "blue"][colour]}}]))
        rings[k].append({"ref": oid})
    target = node("Target", at(DRT_TARGET[0], DRT_TARGET[1], 930, 930), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/DRT/Target"),
        {"type": "drt.DartTargetPanel", "id": 40, "fields": {
            "game": {"ref": 1}, "board": {"ref": 30}, "Line": {"ref": 33}, "frontSight": {"ref": 34},
            "Darts": [{"ref": 100 + 20 * i + 3} for i in range(3)], "ReadyPos": {"ref": 35}}},
    ], oid=41, children=fields)
    holders = []
    for i in range(3):
        holders += drt_dart_holder(i)
    bar = node("Power", at(DRT_BAR_X, 0, 80, 640), [
        image(WHITE, sprite="Images/MiniGames/DRT/Bar"),
        {"type": "drt.PowerSlider", "id": 50, "fields": {
            "handle": {"ref": 51}, "correctPower": {"ref": 52}, "upPos": {"ref": 53}, "downPos": {"ref": 54}, "duration": 1}},
    ], children=[
        node("Up", at(0, DRT_BAR_UP, 10, 10), oid=53),
        node("Down", at(0, DRT_BAR_DOWN, 10, 10), oid=54),
        node("Marker", at(-70, 0, 60, 40), [image(WHITE, sprite="Images/MiniGames/DRT/Marker")], oid=52, active=False),
        node("Handle", at(0, DRT_BAR_DOWN, 110, 24), [image(WHITE, sprite="Images/MiniGames/DRT/Handle")], oid=51),
        node("Label", at(0, 360, 200, 50), [text("Power", 36, color=DRT_CREAM)]),
    ])
    throw = node("Throw", at(DRT_BAR_X, -460, 260, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/DRT/Throw"),
        {"type": "drt.DartThrowButton", "fields": {"game": {"ref": 1}}}])
    score = node("Score", at(0, 540, 1900, 140), [{"type": "drt.DartGamePanel", "id": 60, "fields": {
        "grade1": {"ref": 63}, "grade2": {"ref": 62}, "grade3": {"ref": 61}, "targetgrade": {"ref": 64},
        "doubleColor": {"ref": 65}, "halveColor": {"ref": 66}, "lights": [{"ref": 67}, {"ref": 68}, {"ref": 69}]}}],
        children=[
            node("TotalLabel", at(-820, 0, 200, 60), [text("Total", 40, color=DRT_CREAM)]),
            node("Hundreds", at(-680, 0, 60, 80), [text("0", 60, color=DRT_CREAM, oid=61)]),
            node("Tens", at(-630, 0, 60, 80), [text("0", 60, color=DRT_CREAM, oid=62)]),
            node("Units", at(-580, 0, 60, 80), [text("0", 60, color=DRT_CREAM, oid=63)]),
            node("TargetLabel", at(-370, 0, 240, 60), [text("Target", 40, color=DRT_CREAM)]),
            node("TargetSum", at(-220, 0, 100, 80), [text("60", 60, color=DRT_CREAM, oid=64)]),
            node("DoubleLabel", at(0, 0, 140, 60), [text("x2", 44, color=DRT_CREAM)]),
            node("Double", at(100, 0, 80, 80), [image(WHITE, oid=65, sprite="Images/MiniGames/DRT/Chip")]),
            node("HalveLabel", at(240, 0, 140, 60), [text("1/2", 44, color=DRT_CREAM)]),
            node("Halve", at(340, 0, 80, 80), [image(WHITE, oid=66, sprite="Images/MiniGames/DRT/Chip")]),
            node("RoundsLabel", at(560, 0, 200, 60), [text("Rounds", 40, color=DRT_CREAM)]),
        ] + [node("Lamp%d" % (i + 1), at(700 + 90 * i, 0, 70, 70),
                  [image([0.5, 0.5, 0.5, 1], oid=67 + i, sprite="Images/MiniGames/DRT/Lamp")]) for i in range(3)])
    board = node("Board", at(0, 0, 2000, 1250), oid=30, children=[
        target,
        node("Up", at(DRT_HAND_X, DRT_UP, 10, 10), oid=32),
        node("Down", at(DRT_HAND_X, DRT_DOWN, 10, 10), oid=31),
        node("Ready", at(DRT_HAND_X, DRT_READY_Y, 10, 10), oid=35),
        node("Line", at(DRT_TARGET[0] + 120, DRT_READY_Y, 1300, 4), [image([1, 1, 1, 0.6])], oid=33),
        node("Sight", at(0, 0, 56, 56), [image(WHITE, sprite="Images/MiniGames/DRT/Sight")], oid=34, active=False),
    ] + holders + [bar, throw, score])
    root = node("C1_DRT_Darts", at(0, 0, 2000, 1250), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/DRT/Panel"),
        {"type": "drt.DartsGameController", "id": 1, "fields": {
            "seed": 61, "targetRange": 3, "center": {"ref": 10}, "round1": rings[1], "round2": rings[2], "round3": rings[3],
            "targetArea": {"ref": 41}, "powerSlider": {"ref": 50}, "dartTargetPanel": {"ref": 40}, "dartGamePanel": {"ref": 60}}},
        status_form("C1_DRT_Darts"),
    ], children=[board], scale=[0.8, 0.8, 1])
    write("Resources/Prefabs/MiniGame/C1_DRT_Darts.json", {"root": root})


# ---- the cake baking (C1_GB10_Cake) -----------------------------------------------------------------

GB10_ITEMS = [("Eggbeater", "tool"), ("Sieve", "tool"), ("Cocoa", "powder"), ("Salt", "powder"), ("Milk", "liquid"),
              ("Aloe", "liquid"), ("Sugar", "powder"), ("Oil", "liquid"), ("Flour", "powder"), ("Pepper", "powder"),
              ("Egg", "egg")]
GB10_TINTS = {"Cocoa": (0.42, 0.26, 0.16), "Salt": (0.90, 0.92, 0.95), "Sugar": (0.98, 0.96, 0.88), "Pepper": (0.30, 0.28, 0.26),
              "Flour": (1.0, 1.0, 0.98), "Milk": (0.97, 0.96, 0.92), "Aloe": (0.45, 0.75, 0.35), "Oil": (0.98, 0.84, 0.35)}
GB10_FRUITS = [(0.85, 0.15, 0.20), (0.30, 0.35, 0.75), (0.55, 0.75, 0.25), (0.95, 0.55, 0.15)]


def gb10_eggbeater(c, cx, cy, scale=1.0):
    c.set_line_width(5 * scale)
    c.set_source_rgb(0.75, 0.78, 0.82)
    for dx in (-14, 0, 14):
        ellipse(c, cx + dx * scale, cy + 10 * scale, 1, 2.2, 12 * scale)
        c.stroke()
    rounded(c, cx - 8 * scale, cy - 62 * scale, 16 * scale, 40 * scale, 6 * scale)
    fill_with(c, (0.70, 0.20, 0.22))


def gb10_item(name, kind):
    s, c = surface(130, 150)
    rounded(c, 4, 4, 122, 142, 18)
    fill_stroke(c, CREAM, 4, WOOD_DARK)
    tint = GB10_TINTS.get(name, BRASS)
    if kind == "tool" and name == "Eggbeater":
        gb10_eggbeater(c, 65, 64, 0.9)
    elif kind == "tool":
        c.arc(65, 60, 34, 0, math.pi)
        fill_with(c, (0.75, 0.78, 0.82))
        c.set_source_rgb(*WOOD_DARK)
        c.set_line_width(2)
        for x in range(38, 94, 8):
            c.move_to(x, 62)
            c.line_to(x, 88)
        c.stroke()
        c.rectangle(18, 56, 94, 6)
        c.fill()
    elif kind == "powder":
        rounded(c, 38, 24, 54, 72, 10)
        fill_with(c, (0.80, 0.72, 0.55))
        c.arc(65, 64, 18, 0, 2 * math.pi)
        fill_stroke(c, tint, 2, WOOD_DARK)
    elif kind == "liquid":
        polygon(c, [(48, 24), (82, 24), (86, 96), (44, 96)])
        fill_with(c, (0.85, 0.92, 0.95))
        c.rectangle(46, 52, 38, 42)
        fill_with(c, tint)
    else:
        ellipse(c, 65, 62, 1, 1.3, 26)
        fill_stroke(c, (0.96, 0.90, 0.78), 3, WOOD_DARK)
    label(c, name, 65, 124, 20, WOOD_DARK)
    return s


def gb10_bowl():
    s, c = surface(520, 320)
    c.move_to(20, 80)
    c.curve_to(40, 330, 480, 330, 500, 80)
    c.close_path()
    fill_stroke(c, (0.55, 0.68, 0.80), 6, WOOD_DARK)
    ellipse(c, 260, 80, 240, 36, 1)
    fill_with(c, (0.35, 0.45, 0.55))
    return s


def gb10_blob(w, h, rgb):
    s, c = surface(w, h)
    ellipse(c, w / 2, h / 2, w / 2 - 4, h / 2 - 4, 1)
    fill_with(c, rgb)
    return s


def gb10_tool(kind):
    s, c = surface(160, 280)
    if kind == "eggbeater":
        gb10_eggbeater(c, 80, 170, 1.8)
    else:
        c.arc(80, 200, 70, 0, math.pi)
        fill_with(c, (0.75, 0.78, 0.82))
        c.rectangle(0, 194, 160, 10)
        fill_with(c, WOOD_DARK)
    return s


def gb10_oven():
    s, c = surface(640, 420)
    rounded(c, 6, 6, 628, 408, 30)
    fill_stroke(c, (0.30, 0.32, 0.36), 6, WOOD_DARK)
    rounded(c, 60, 150, 520, 230, 20)
    fill_with(c, (0.12, 0.10, 0.10))
    rounded(c, 60, 26, 520, 100, 14)
    fill_with(c, (0.05, 0.12, 0.08))
    return s


def gb10_knob():
    return round_disc(160, 72, BRASS, 5, WOOD_DARK)


def gb10_pointer():
    s, c = surface(120, 24)
    rounded(c, 60, 4, 58, 16, 8)
    fill_with(c, WOOD_DARK)
    return s


def gb10_cake(top):
    s, c = surface(560, 560)
    c.arc(280, 280, 268, 0, 2 * math.pi)
    fill_stroke(c, (0.86, 0.66, 0.40), 8, WOOD_DARK)
    if top:
        c.arc(280, 280, 230, 0, 2 * math.pi)
        fill_with(c, (0.99, 0.96, 0.92))
        c.set_line_width(3)
        c.set_source_rgb(0.85, 0.78, 0.70)
        c.set_dash([8, 8])
        c.arc(280, 280, 190, 0, 2 * math.pi)
        c.stroke()
    return s


def gb10_cream():
    s, c = surface(560, 560)
    for r in range(240, 60, -45):
        c.arc(280, 280, r, 0, 2 * math.pi)
        fill_stroke(c, (1, 1, 1, 0.9), 4, (0.88, 0.82, 0.76))
    return s


def gb10_fruit(rgb):
    s, c = surface(80, 80)
    c.arc(40, 42, 30, 0, 2 * math.pi)
    fill_stroke(c, rgb, 4, WOOD_DARK)
    c.set_source_rgb(0.25, 0.55, 0.20)
    polygon(c, [(40, 14), (54, 4), (46, 18)])
    c.fill()
    return s


def gb10_entrance():
    s, c = surface(200, 200)
    c.rectangle(30, 90, 140, 80)
    fill_stroke(c, (0.86, 0.66, 0.40), 5, WOOD_DARK)
    c.rectangle(30, 76, 140, 20)
    fill_with(c, (0.99, 0.96, 0.92))
    for i, rgb in enumerate(GB10_FRUITS):
        c.arc(52 + 32 * i, 70, 12, 0, 2 * math.pi)
        fill_with(c, rgb)
    return s


def gb10_served():
    """The room's reaction to a baked cake: the cake topped with fruits and three lit candles."""
    s = gb10_entrance()
    c = cairo.Context(s)
    for i in range(3):
        x = 70 + 30 * i
        c.rectangle(x - 5, 30, 10, 36)
        fill_with(c, (0.95, 0.95, 0.98))
        c.move_to(x, 8)
        c.curve_to(x + 10, 20, x + 6, 30, x, 30)
        c.curve_to(x - 6, 30, x - 10, 20, x, 8)
        fill_with(c, (1.0, 0.70, 0.15))
    return s


GB10_SIZE = (1600, 1000)
GB10_BUTTON_Y = -360
GB10_KNOBS = [([0, 10, 20, 30, 40], 2, "x 10"), ([0, 3, 6, 9, 12], 3, "x 3"), ([0, 5, 10, 15, 20], 2, "x 5"),
              ([0, 1, 2, 3, 4], 4, "x 1")]
GB10_KNOB_X = [-450, -150, 150, 450]
GB10_KNOB_Y = -250
GB10_CAKE = (0, 90)
GB10_POINT_R = 190
GB10_THROW = (560, -380)


def gb10_stage(name, oid, children, active):
    return node(name, at(0, 0, GB10_SIZE[0], GB10_SIZE[1]), oid=oid, active=active, children=children)


def gb10_heading(value):
    return node("Heading", at(0, 440, 1400, 60), [text(value, 44, color=DRT_CREAM)])


def gb10_template():
    # Each stage has a cover of its own over its pieces, shown while an action runs.
    def cover(oid):
        return node("Cover", at(0, 0, GB10_SIZE[0], GB10_SIZE[1]), [image([1, 1, 1, 0], raycast=True)], oid=oid, active=False)
    # Stage one: the bowl and eleven item buttons.
    buttons = []
    for i, (name, _) in enumerate(GB10_ITEMS):
        buttons.append(node("Item%d" % i, at(-700 + 140 * i, GB10_BUTTON_Y, 130, 150), [
            image(WHITE, raycast=True, oid=101 + 2 * i, sprite="Images/MiniGames/GB10/Item%d" % i),
            {"type": "gb10.SelectionGG10", "id": 100 + 2 * i, "fields": {"index": i, "game": {"ref": 1}, "image": {"ref": 101 + 2 * i}}}]))
    bowl = node("Bowl", at(0, 20, 520, 320), [image(WHITE, sprite="Images/MiniGames/GB10/Bowl")], children=[
        node("Liquid", at(0, 30, 430, 110), [image(WHITE, oid=131, sprite="Images/MiniGames/GB10/Layer")], active=False, oid=130),
        node("Powder", at(-90, 70, 180, 70), [image([0.80, 0.70, 0.55, 1], sprite="Images/MiniGames/GB10/Layer")], active=False, oid=132),
        node("Flour", at(90, 70, 200, 80), [image(WHITE, sprite="Images/MiniGames/GB10/Layer")], active=False, oid=133),
        node("EggbeaterIn", at(-150, 170, 160, 280), [image(WHITE, sprite="Images/MiniGames/GB10/Eggbeater")], active=False, oid=134),
        node("SieveIn", at(0, 150, 160, 280), [image(WHITE, sprite="Images/MiniGames/GB10/Sieve")], active=False, oid=135),
    ])
    egg_in_hand = node("EggInHand", at(420, 60, 130, 150), [image(WHITE, sprite="Images/MiniGames/GB10/Item10")], active=False, oid=136)
    stage1 = gb10_stage("Batter", 90, [
        gb10_heading("Mix the batter"),
        node("Recipe", at(0, 375, 1400, 50), [text("milk, sugar and oil; flour through the sieve; an egg beaten in", 32,
                                                   color=[1, 0.85, 0.55, 1])]),
        bowl, egg_in_hand] + buttons + [cover(9)], True)
    # Stage two: the oven and four knobs.
    knobs = []
    for k, (values, mark, hint) in enumerate(GB10_KNOBS):
        base = 200 + 4 * k
        knobs.append(node("Knob%d" % k, at(GB10_KNOB_X[k], GB10_KNOB_Y, 160, 160), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB10/Knob"),
            {"type": "gb10.KnobGG10", "id": base, "fields": {"gameTwo": {"ref": 220}, "icon": {"ref": base + 1},
                                                           "values": values, "correctMark": mark}}],
            children=[node("Icon", at(0, 0, 120, 24), [image(WHITE, sprite="Images/MiniGames/GB10/Pointer")], oid=base + 1,
                           scale=None),
                      node("Hint", at(0, -110, 160, 40), [text(hint, 30, color=DRT_CREAM)])]))
        knobs[-1]["children"][0]["rectTransform"]["rotation"] = 90
    digits = []
    for row, (label_text, y, base) in enumerate((("Temp", 274, 230), ("Time", 274, 233))):
        x0 = -220 if row == 0 else 120
        digits.append(node(label_text + "Label", at(x0 - 40, y, 120, 50), [text(label_text, 32, color=[0.5, 1, 0.6, 1])]))
        for d in range(3):
            digits.append(node("%s%d" % (label_text, d), at(x0 + 50 + 50 * d, y, 50, 70),
                               [text("0", 56, color=[0.5, 1, 0.6, 1], oid=base + d)]))
    stage2 = gb10_stage("Oven", 91, [
        gb10_heading("Set the oven"),
        node("Recipe", at(0, 375, 1400, 50), [text("180 degrees for 40 minutes", 32, color=[1, 0.85, 0.55, 1])]),
        node("Oven", at(0, 140, 640, 420), [image(WHITE, sprite="Images/MiniGames/GB10/Oven")]),
    ] + digits + knobs + [
        node("Tip", at(0, -400, 900, 60), [text("Not right yet: turn the knobs", 36, color=[1, 0.8, 0.5, 1]),
                                           {"type": "CanvasGroup", "id": 240, "fields": {"alpha": 0}}]),
        node("OvenCtrl", at(0, 0, 10, 10), [{"type": "gb10.GameGG10Two", "id": 220, "fields": {
            "statusCtrl": {"ref": 3}, "_cover": {"ref": 10}, "tipGroup": {"ref": 240},
            "num_a1": {"ref": 230}, "num_a2": {"ref": 231}, "num_a3": {"ref": 232},
            "num_b1": {"ref": 233}, "num_b2": {"ref": 234}, "num_b3": {"ref": 235},
            "knobList": [{"ref": 200 + 4 * k} for k in range(4)], "ovenSeconds": 1}}]),
        cover(10),
    ], False)
    # Stage three: the cream.
    stage3 = gb10_stage("Cream", 92, [
        gb10_heading("Spread the cream"),
        node("Sponge", at(0, 60, 560, 560), [image(WHITE, sprite="Images/MiniGames/GB10/Sponge")]),
        node("CreamLayer", at(0, 60, 560, 560), [image(WHITE, sprite="Images/MiniGames/GB10/Cream"),
                                                 {"type": "CanvasGroup", "id": 250, "fields": {"alpha": 0}}]),
        node("CreamButton", at(0, -360, 260, 120), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB10/CreamButton"),
            {"type": "CanvasGroup", "id": 251},
            {"type": "gb10.GameGG10Three", "fields": {"statusCtrl": {"ref": 3}, "_cover": {"ref": 11}, "creamGroup": {"ref": 250},
                                                      "creamBtnGroup": {"ref": 251}}}]),
        cover(11),
    ], False)
    # Stage four: the turning cake, its ten points and the fruit in hand.
    points, fruits = [], []
    for i in range(10):
        a = 2 * math.pi * i / 10
        points.append(node("Point%d" % i, at(round(GB10_POINT_R * math.sin(a), 1), round(-GB10_POINT_R * math.cos(a), 1), 10, 10),
                           oid=300 + i))
    for i in range(10):
        fruits.append(node("Fruit%d" % i, at(0, 0, 80, 80),
                           [image(WHITE, sprite="Images/MiniGames/GB10/Fruit%d" % (i % 4))], oid=320 + i, active=False))
    cake = node("Cake", at(GB10_CAKE[0], GB10_CAKE[1], 560, 560), [
        image(WHITE, sprite="Images/MiniGames/GB10/CakeTop"),
        {"type": "gb10.GameGG10Cake", "id": 340, "fields": {
            "checkPoint": {"ref": 341}, "pointList": [{"ref": 300 + i} for i in range(10)],
            "fruitList": [{"ref": 320 + i} for i in range(10)], "speed": 30}}], children=points)
    stage4 = gb10_stage("Fruits", 93, [
        gb10_heading("Throw ten fruits onto the turning cake"),
        cake,
        node("CheckPoint", at(GB10_CAKE[0], GB10_CAKE[1] - GB10_POINT_R, 10, 10), oid=341),
        node("Hand", at(0, -380, 80, 80), [image(WHITE, sprite="Images/MiniGames/GB10/Fruit0")], oid=342),
        node("Throw", at(GB10_THROW[0], GB10_THROW[1], 260, 120), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB10/Throw"),
            {"type": "gb10.GameGG10Four", "fields": {"game": {"ref": 1}, "gameCake": {"ref": 340}, "_cover": {"ref": 12},
                                                     "fruitObj": {"ref": 342}, "_fruitCount": 10, "flySeconds": 0.4}}]),
        node("Spare", at(0, 0, 10, 10), children=fruits),
        cover(12),
    ], False)
    forms = node("Forms", at(0, 0, 10, 10), children=[
        node("Baking", at(0, 0, 10, 10), [{"type": "SetStatusForm", "id": 5, "fields": {"statusParam": [
            {"type": "GameStatus", "id": "1-GB10-baking", "value": "1"}]}}]),
        node("Cream", at(0, 0, 10, 10), [{"type": "SetStatusForm", "id": 6, "fields": {"statusParam": [
            {"type": "GameStatus", "id": "1-GB10-cream", "value": "1"}]}}]),
        node("Fruit", at(0, 0, 10, 10), [{"type": "SetStatusForm", "id": 7, "fields": {"statusParam": [
            {"type": "GameStatus", "id": "1-GB10-fruit", "value": "1"}]}}]),
    ])
    write_game("C1_GB10_Cake", GB10_SIZE[0], GB10_SIZE[1], "Images/MiniGames/GB10/Panel", [
        {"type": "gb10.GameGG10", "id": 1, "fields": {
            "selections": [{"ref": 100 + 2 * i} for i in range(len(GB10_ITEMS))], "statusCtrl": {"ref": 3}, "_cover": {"ref": 9},
            "eggbeaterIn": {"ref": 134}, "sieveIn": {"ref": 135}, "eggInHand": {"ref": 136}, "liquid": {"ref": 131},
            "powder": {"ref": 132}, "flour": {"ref": 133}, "bakeSeconds": 5.6}},
        {"type": "gb10.GameGG10StatusCtrl", "id": 3, "fields": {
            "status": {"ref": 5}, "status2": {"ref": 6}, "status3": {"ref": 7},
            "stages": [{"ref": 90}, {"ref": 91}, {"ref": 92}, {"ref": 93}]}},
    ], children=[stage1, stage2, stage3, stage4, forms])


# ---- the dart flight (C1_GB2_Flight) ------------------------------------------------------------------

GB2_SIZE = (1600, 1000)
GB2_BOARD = (-550, 0, 260, 700)
GB2_SWIPED = (450, 200)
GB2_HELD = (450, -200)


def gb2_board():
    s, c = surface(GB2_BOARD[2], GB2_BOARD[3])
    rounded(c, 4, 4, GB2_BOARD[2] - 8, GB2_BOARD[3] - 8, 20)
    fill_stroke(c, (0.72, 0.55, 0.36), 8, WOOD_DARK)
    for cy in (150, 550):
        for r, colour in ((110, DRT_COLOURS[3]), (75, DRT_COLOURS[2]), (40, DRT_COLOURS[0])):
            c.arc(130, cy, r, 0, 2 * math.pi)
            fill_stroke(c, colour, 4, WOOD_DARK)
    return s


def gb2_star():
    s, c = surface(48, 48)
    for i in range(10):
        r = 22 if i % 2 == 0 else 9
        a = -math.pi / 2 + i * math.pi / 5
        (c.move_to if i == 0 else c.line_to)(24 + r * math.cos(a), 24 + r * math.sin(a))
    c.close_path()
    fill_stroke(c, (1.0, 0.90, 0.30), 2, WOOD_DARK)
    return s


def gb2_entrance():
    """A cork board with a dart's dotted curve and a star at its end."""
    s, c = surface(200, 200)
    rounded(c, 6, 20, 70, 170, 12)
    fill_stroke(c, (0.72, 0.55, 0.36), 4, WOOD_DARK)
    c.set_source_rgb(*CREAM)
    for i in range(9):
        t = i / 8
        x = (1 - t) ** 3 * 190 + 3 * (1 - t) ** 2 * t * 150 + 3 * (1 - t) * t * t * 80 + t ** 3 * 42
        y = (1 - t) ** 3 * 150 + 3 * (1 - t) ** 2 * t * 20 + 3 * (1 - t) * t * t * 20 + t ** 3 * 100
        c.arc(x, y, 5, 0, 2 * math.pi)
        c.fill()
    c.set_source_surface(gb2_star(), 18, 76)
    c.paint()
    return s


def gb2_template():
    bx, by, bw, bh = GB2_BOARD

    def curve(x, y, lift):
        return [[x, y, 0], [x - 300, y + lift, 0], [bx + 300, y + lift, 0], [bx, y, 0]]

    swiped = node("Swiped", at(GB2_SWIPED[0], GB2_SWIPED[1], 160, 48), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB2/Dart"),
        {"type": "gb2.Darts", "id": 20, "fields": {
            "targetPos": {"ref": 10}, "devide": {"ref": 21}, "timeDelta": 40, "timeDeltaClamp": [15, 60],
            "left": {"ref": 22}, "right": {"ref": 23}, "star": {"ref": 24}, "controlPoints": curve(GB2_SWIPED[0], GB2_SWIPED[1], 220)}}])
    held = node("Held", at(GB2_HELD[0], GB2_HELD[1], 160, 48), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB2/Dart"),
        {"type": "gb2.DartsController", "id": 30, "fields": {
            "left": {"ref": 32}, "right": {"ref": 33}, "star": {"ref": 34}, "line": {"ref": 35}, "xMoveSpd": 0.5,
            "controlPoints": curve(GB2_HELD[0], GB2_HELD[1], 200)}}])
    write_game("C1_GB2_Flight", GB2_SIZE[0], GB2_SIZE[1], "Images/MiniGames/GB2/Panel", [
        {"type": "gb2.DartsBoard", "id": 1, "fields": {"board": {"ref": 10}, "swiped": {"ref": 20}, "held": {"ref": 30}}},
    ], children=[
        node("Heading", at(0, 440, 1400, 60), [text("Throw both darts onto the board", 44, color=DRT_CREAM)]),
        node("SwipeHint", at(450, 300, 600, 50), [text("swipe this dart quickly to the left", 30, color=[1, 0.85, 0.55, 1])]),
        node("HoldHint", at(450, -100, 600, 50), [text("hold, aim with the swinging star, drag and let go", 30,
                                                      color=[1, 0.85, 0.55, 1])]),
        node("Board", at(bx, by, bw, bh), [image(WHITE, sprite="Images/MiniGames/GB2/Board")], oid=10),
        node("Devide", at(250, 0, 10, 10), oid=21),
        node("Left", at(bx - 100, 0, 10, 10), oid=22),
        node("Right", at(bx, 0, 10, 10), oid=23),
        node("SwipedStar", at(bx, GB2_SWIPED[1], 48, 48), [image(WHITE, sprite="Images/MiniGames/GB2/Star")], oid=24),
        node("HeldLeft", at(bx - 70, 0, 10, 10), oid=32),
        node("HeldRight", at(bx + 70, 0, 10, 10), oid=33),
        node("HeldStar", at(bx, GB2_HELD[1], 48, 48), [image(WHITE, sprite="Images/MiniGames/GB2/Star")], oid=34),
        node("Dot", at(0, 0, 18, 18), [image(WHITE, sprite="Images/MiniGames/GB2/Dot")], oid=35, active=False),
        swiped,
        held,
    ])


def main():
    save(drt_target(), "DRT/Target")
    save(drt_dart(), "DRT/Dart")
    save(drt_shadow(), "DRT/Shadow")
    save(drt_sight(), "DRT/Sight")
    save(drt_bar(), "DRT/Bar")
    save(drt_handle(), "DRT/Handle")
    save(drt_marker(), "DRT/Marker")
    save(drt_disc(70), "DRT/Lamp")
    save(drt_chip(), "DRT/Chip")
    save(button("Throw"), "DRT/Throw")
    save(panel(2000, 1250), "DRT/Panel")
    save(drt_entrance(), "Entrances/C1_DRT_Darts")
    save(drt_rosette(), "DRT/Rosette")
    drt_template()
    for i, (name, kind) in enumerate(GB10_ITEMS):
        save(gb10_item(name, kind), "GB10/Item%d" % i)
    save(gb10_bowl(), "GB10/Bowl")
    save(gb10_blob(200, 80, (1, 1, 1)), "GB10/Layer")
    save(gb10_tool("eggbeater"), "GB10/Eggbeater")
    save(gb10_tool("sieve"), "GB10/Sieve")
    save(gb10_oven(), "GB10/Oven")
    save(gb10_knob(), "GB10/Knob")
    save(gb10_pointer(), "GB10/Pointer")
    save(gb10_cake(False), "GB10/Sponge")
    save(gb10_cake(True), "GB10/CakeTop")
    save(gb10_cream(), "GB10/Cream")
    for i, rgb in enumerate(GB10_FRUITS):
        save(gb10_fruit(rgb), "GB10/Fruit%d" % i)
    save(button("Cream"), "GB10/CreamButton")
    save(button("Throw"), "GB10/Throw")
    save(panel(1600, 1000), "GB10/Panel")
    save(gb10_entrance(), "Entrances/C1_GB10_Cake")
    save(gb10_served(), "GB10/Served")
    gb10_template()
    save(drt_dart(), "GB2/Dart")
    save(gb2_board(), "GB2/Board")
    save(gb2_star(), "GB2/Star")
    save(drt_disc(18), "GB2/Dot")
    save(panel(GB2_SIZE[0], GB2_SIZE[1]), "GB2/Panel")
    save(gb2_entrance(), "Entrances/C1_GB2_Flight")
    gb2_template()


if __name__ == "__main__":
    main()
