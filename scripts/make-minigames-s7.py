#!/usr/bin/env python3
"""Draws the pictures of the skill games of the bakery group and writes their templates: the darts
game (C1_DRT_Darts: the target of coloured fields, a dart and its shadow, the aiming mark, the
power bar with its handle and right-power marker, the throw button, the board's lamps and colour
chips, its entrance picture). Fields, darts and marks are told apart at a glance: fields are flat
colour sectors with dark rims, the darts bright brass with red fins, marks thin and white. The
files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-s7.py
"""
import math

from minigame_art import (BRASS, CREAM, SLATE, WOOD_DARK, button, label, panel, rounded, save, status_form, surface)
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
            c.set_source_rgb(*DRT_COLOURS[drt_field_colour(k, i)])
            c.fill_preserve()
            c.set_line_width(5)
            c.set_source_rgb(*WOOD_DARK)
            c.stroke()
    c.arc(cx, cy, DRT_CENTRE, 0, 2 * math.pi)
    c.set_source_rgb(*DRT_COLOURS[0])
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.arc(cx, cy, 463, 0, 2 * math.pi)
    c.set_line_width(4)
    c.stroke()
    return s


def drt_dart():
    """A dart pointing left: brass shaft, steel tip, red fins."""
    s, c = surface(200, 60)
    c.set_source_rgb(0.75, 0.78, 0.82)
    c.move_to(4, 30)
    c.line_to(40, 24)
    c.line_to(40, 36)
    c.close_path()
    c.fill()
    rounded(c, 38, 22, 110, 16, 6)
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(2)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.set_source_rgb(0.80, 0.18, 0.20)
    for sign in (-1, 1):
        c.move_to(140, 30)
        c.line_to(196, 30 + sign * 26)
        c.line_to(180, 30)
        c.close_path()
        c.fill()
    return s


def drt_shadow():
    s, c = surface(120, 24)
    c.save()
    c.translate(60, 12)
    c.scale(56, 10)
    c.arc(0, 0, 1, 0, 2 * math.pi)
    c.restore()
    c.set_source_rgba(0, 0, 0, 0.45)
    c.fill()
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
    c.set_source_rgb(*SLATE)
    c.fill()
    for t in range(0, 600):
        f = t / 600
        c.set_source_rgb(0.3 + 0.6 * f, 0.75 - 0.5 * f, 0.3)
        c.rectangle(22, 620 - t, 36, 1)
        c.fill()
    c.set_source_rgb(*CREAM)
    for t in range(0, 11):
        y = 620 - t * 60
        c.rectangle(8, y - 1, 12, 3)
        c.fill()
    return s


def drt_handle():
    s, c = surface(110, 24)
    rounded(c, 2, 2, 106, 20, 8)
    c.set_source_rgb(*CREAM)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def drt_marker():
    """The right-power marker: a bright arrow left of the track."""
    s, c = surface(60, 40)
    c.move_to(4, 4)
    c.line_to(56, 20)
    c.line_to(4, 36)
    c.close_path()
    c.set_source_rgb(0.35, 0.95, 0.45)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def drt_disc(size):
    """A white disc (tinted by the game: lamps)."""
    s, c = surface(size, size)
    c.arc(size / 2, size / 2, size / 2 - 4, 0, 2 * math.pi)
    c.set_source_rgb(1, 1, 1)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def drt_chip():
    """A white square chip (tinted by the game: the drawn colours)."""
    s, c = surface(80, 80)
    rounded(c, 4, 4, 72, 72, 12)
    c.set_source_rgb(1, 1, 1)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def drt_entrance():
    s, c = surface(200, 200)
    for r, colour in ((92, DRT_COLOURS[3]), (68, DRT_COLOURS[2]), (44, DRT_COLOURS[1]), (20, DRT_COLOURS[0])):
        c.arc(100, 100, r, 0, 2 * math.pi)
        c.set_source_rgb(*colour)
        c.fill_preserve()
        c.set_line_width(4)
        c.set_source_rgb(*WOOD_DARK)
        c.stroke()
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    c.move_to(104, 96)
    c.line_to(176, 24)
    c.stroke()
    c.set_source_rgb(0.80, 0.18, 0.20)
    c.move_to(176, 24)
    c.line_to(196, 30)
    c.line_to(170, 4)
    c.close_path()
    c.fill()
    return s


def drt_rosette():
    """The room's reaction to a solved darts game: a rosette with three lit lamps."""
    s, c = surface(140, 180)
    c.set_source_rgb(0.70, 0.16, 0.18)
    for dx in (-1, 1):
        c.move_to(70, 80)
        c.line_to(70 + dx * 44, 176)
        c.line_to(70 + dx * 14, 160)
        c.close_path()
        c.fill()
    c.arc(70, 66, 62, 0, 2 * math.pi)
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    for i in range(3):
        c.arc(40 + 30 * i, 66, 12, 0, 2 * math.pi)
        c.set_source_rgb(1, 235 / 255, 4 / 255)
        c.fill_preserve()
        c.set_line_width(3)
        c.set_source_rgb(*WOOD_DARK)
        c.stroke()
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


if __name__ == "__main__":
    main()
