#!/usr/bin/env python3
"""Draws the pictures and writes the templates of the animation-driven mini-games (s5): the potion
pouring game (numbered bottles, measuring glasses, the flask, the goal lamps) and the insects in the holes (holes
empty or with a beetle, the caterpillar's green segments) and the cake (bright good fruits, dark spotted poisonous ones) the two-page book (its leaf, pages
and buttons) and the pot of five ingredients (each ingredient's token, also its picture in the bag;
the marks that light). Pieces are bright and
raised, glasses are outlined and see-through, lamps are dark until lit; every number is drawn large.
The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-s5.py
"""
import math
import os

import cairo

from minigame_art import (BRASS, CREAM, LAMP_OFF, LAMP_ON, SLATE, WOOD, WOOD_DARK, button, dashed_rule, ellipse,
                          entrance_backdrop, fill_stroke, fill_with, inset, label, panel, polygon, round_disc, rounded,
                          rounded_box, save, skeleton_keys, stroke_with, surface, write_game)
from room_groups import opener, place_group, solved_status, solved_trigger, state_machine, state_views
from ui_content import ROOT, WHITE, at, image, node, text, write

# ---- potion pouring ------------------------------------------------------------------------------

GG14 = "C1_GG14_Potions"
GG14_POTIONS = [2, 3, 4, 5, 6, 7, 8]
# The liquid of potion n is entry n - 1 (potion 1 is not on the shelf).
GG14_COLOURS = [(0.7, 0.7, 0.7), (0.85, 0.25, 0.25), (0.25, 0.55, 0.90), (0.55, 0.55, 0.30), (0.30, 0.75, 0.35),
                (0.95, 0.60, 0.15), (0.50, 0.40, 0.30), (0.75, 0.35, 0.80)]
GG14_MIXED = (0.45, 0.30, 0.60)
# Capacities of the three glasses and where they stand (x of the centre; the bottoms line up).
GG14_GLASSES = [(10, -300), (7, -80), (3, 120)]
GG14_UNIT = 24  # pixels of liquid per unit
GG14_BOTTOM = -300
# Potion number of each lamp, by lamp index.
GG14_LAMPS = [3, 5, 6, 2, 8]


def gg14_bottle(n):
    s, c = surface(100, 150)
    r, g, b = GG14_COLOURS[n - 1]
    rounded(c, 38, 6, 24, 30, 6)
    fill_with(c, BRASS)
    rounded(c, 10, 34, 80, 110, 24)
    fill_stroke(c, (r, g, b), 5, CREAM)
    c.arc(50, 92, 26, 0, 2 * math.pi)
    fill_with(c, CREAM)
    label(c, str(n), 50, 92, 38, WOOD_DARK)
    return s


def gg14_glass(w, h):
    """A see-through measuring glass: a pale rim and tick marks, hollow inside."""
    return rounded_box(w, h, 4, 14, (0.85, 0.92, 1.0, 0.18), 6, (0.85, 0.92, 1.0))


def gg14_liquid():
    return rounded_box(64, 64, 0, 10, (1, 1, 1))


def gg14_flask():
    s, c = surface(220, 340)
    c.move_to(80, 8)
    c.line_to(140, 8)
    c.line_to(140, 90)
    c.line_to(210, 220)
    c.curve_to(230, 320, 190, 332, 110, 332)
    c.curve_to(30, 332, -10, 320, 10, 220)
    c.line_to(80, 90)
    c.close_path()
    fill_stroke(c, (0.85, 0.92, 1.0, 0.15), 7, BRASS)
    return s


def gg14_lamp(on):
    return round_disc(90, 40, LAMP_ON if on else LAMP_OFF, 5, CREAM if on else SLATE)


def gg14_shelf(w, h):
    s, c = surface(w, h)
    rounded(c, 0, h - 30, w, 26, 8)
    fill_stroke(c, WOOD, 3, WOOD_DARK)
    return s


def gg14_cover(w, h):
    return rounded_box(w, h, 0, 18, (0.05, 0.05, 0.08, 0.55))


def gg14_entrance():
    s, c = entrance_backdrop(SLATE)
    for i, (x, h) in enumerate(((40, 120), (100, 90), (160, 60))):
        rounded(c, x - 22, 180 - h, 44, h, 8)
        fill_with(c, GG14_COLOURS[[1, 4, 7][i]])
    return s


def gg14_room_brew():
    """The room's reaction: a round flask of the mixed brew with a glow and rising bubbles."""
    s, c = surface(140, 160)
    glow = cairo.RadialGradient(70, 100, 10, 70, 100, 70)
    glow.add_color_stop_rgba(0, *GG14_MIXED, 0.8)
    glow.add_color_stop_rgba(1, *GG14_MIXED, 0)
    c.set_source(glow)
    c.arc(70, 100, 70, 0, 2 * math.pi)
    c.fill()
    rounded(c, 56, 20, 28, 44, 6)
    fill_with(c, BRASS)
    c.arc(70, 104, 44, 0, 2 * math.pi)
    fill_stroke(c, GG14_MIXED, 5, CREAM)
    for x, y, r in ((60, 12, 6), (82, 4, 4), (70, -2, 3)):
        c.arc(x, y + 8, r, 0, 2 * math.pi)
        fill_with(c, (*CREAM, 0.9))
    return s


def gg14_rect_bottom(x, y, w, h):
    return {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def gg14_template():
    """The potion game on a 1400 x 820 panel at the screen's centre: the shelf of potions 2 to 8 at
    y = 200 (potion n at x = -600 + 120 (n - 2)), the three glasses on the table with their bottoms
    at y = -300 (centres x = -300, -80, 120; 24 pixels a unit), the flask at x = 420 and the five
    lamps at the top right, each labelled with its potion. A screen point is (960 + x, 540 + y)."""
    potions = []
    for i, n in enumerate(GG14_POTIONS):
        potions.append(node("Potion%d" % n, at(-600 + 120 * i, 200, 100, 150),
                            [image(WHITE, raycast=True, sprite="Images/MiniGames/GG14/Potion%d" % n),
                             {"type": "gg14.Potion", "id": 40 + i, "fields": {"game": {"ref": 1}, "index": n}}]))
    glasses = []
    for i, (cap, x) in enumerate(GG14_GLASSES):
        h = cap * GG14_UNIT + 20
        glasses.append(node("Glass%d" % cap, at(x, GG14_BOTTOM + h / 2, 150, h), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG14/Glass%d" % cap),
            {"type": "gg14.Container", "id": 50 + i, "fields": {
                "game": {"ref": 1}, "maxCount": cap, "water": {"ref": 60 + i}, "fullHeight": cap * GG14_UNIT,
                "text": {"ref": 70 + i}}}], children=[
            node("Water", gg14_rect_bottom(0, 10, 126, 0),
                 [image(WHITE, oid=60 + i, sprite="Images/MiniGames/GG14/Liquid")]),
            node("Label", at(0, h / 2 + 30, 160, 50), [text("0/%d" % cap, 34, color=list(CREAM) + [1], oid=70 + i)]),
        ]))
    lamps = []
    for i, n in enumerate(GG14_LAMPS):
        lamps.append(node("Lamp%d" % i, at(230 + 95 * i, 220, 90, 90),
                          [image(WHITE, sprite="Images/MiniGames/GG14/LampOff")],
                          children=[node("Lit", at(0, 0, 90, 90), [image(WHITE, sprite="Images/MiniGames/GG14/LampOn")],
                                         oid=80 + i),
                                    node("Potion", at(0, -70, 90, 40), [text(str(n), 30, color=list(CREAM) + [1])])]))
    flask = node("Flask", at(460, -130, 220, 340), [image(WHITE, sprite="Images/MiniGames/GG14/Flask"),
                                                   {"type": "gg14.Flask", "id": 90, "fields": {
                                                       "water": {"ref": 91}, "fullHeight": 200, "maxCount": 29,
                                                       "mixedColor": list(GG14_MIXED) + [1]}}],
                 children=[node("Water", gg14_rect_bottom(0, 14, 120, 0),
                                [image(WHITE, oid=91, sprite="Images/MiniGames/GG14/Liquid")])])
    empty = node("Empty", at(-560, -330, 200, 92), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG14/EmptyButton"),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "gg14.PotionGame",
                                                   "method": "CleanPotion"}]}}])
    write_game(GG14, 1400, 820, "Images/MiniGames/GG14/Panel", [
        {"type": "gg14.PotionGame", "id": 1, "fields": {
            "potions": [{"ref": 40 + i} for i in range(len(GG14_POTIONS))],
            "containers": [{"ref": 50 + i} for i in range(len(GG14_GLASSES))],
            "goalPanel": {"ref": 2}, "flask": {"ref": 90}, "cover": {"ref": 3}, "coverDown": {"ref": 4},
            "medicineColors": [list(col) + [1] for col in GG14_COLOURS]}},
        {"type": "gg14.GoalPanel", "id": 2, "fields": {"goals": [{"ref": 80 + i} for i in range(len(GG14_LAMPS))]}},
    ], children=[
        node("Title", at(-240, 340, 860, 60), [text("Measure each potion's amount into the flask", 36,
                                                    color=list(CREAM) + [1])]),
        node("Shelf", at(-240, 160, 860, 240), [image(WHITE, sprite="Images/MiniGames/GG14/Shelf")]),
        node("Potions", at(0, 0, 1400, 820), children=potions),
        node("CoverDown", at(-240, 200, 860, 200), [image(WHITE, raycast=True, sprite="Images/MiniGames/GG14/Cover")],
             oid=4),
        node("Glasses", at(0, 0, 1400, 820), children=glasses),
        node("Lamps", at(0, 0, 1400, 820), children=lamps),
        flask, empty,
        node("Cover", at(0, 0, 1400, 820), [image([1, 1, 1, 0], raycast=True)], oid=3),
    ])


def gg14_art():
    save(panel(1400, 820), "GG14/Panel")
    for n in GG14_POTIONS:
        save(gg14_bottle(n), "GG14/Potion%d" % n)
    for cap, _ in GG14_GLASSES:
        save(gg14_glass(150, cap * GG14_UNIT + 20), "GG14/Glass%d" % cap)
    save(gg14_liquid(), "GG14/Liquid")
    save(gg14_flask(), "GG14/Flask")
    save(gg14_lamp(True), "GG14/LampOn")
    save(gg14_lamp(False), "GG14/LampOff")
    save(gg14_shelf(860, 240), "GG14/Shelf")
    save(gg14_cover(860, 200), "GG14/Cover")
    save(button("Empty"), "GG14/EmptyButton")
    save(gg14_entrance(), "Entrances/%s" % GG14)
    save(gg14_room_brew(), "GG14/RoomBrew")


# ---- insects in the holes ------------------------------------------------------------------------

GG9 = "C1_GG9_Insects"
GG9_GREEN = (0.35, 0.75, 0.25)
GG9_BEETLE = (0.55, 0.25, 0.60)


def gg9_hole(out):
    """A hole in the ground; with `out` a beetle sits on its rim."""
    s, c = surface(170, 170)
    ellipse(c, 85, 100, 1, 0.6, 72)
    fill_stroke(c, (0.10, 0.07, 0.05), 6, WOOD)
    if out:
        ellipse(c, 85, 78, 1, 1.25, 36)
        fill_stroke(c, GG9_BEETLE, 4, CREAM)
        c.move_to(85, 36)
        c.line_to(85, 122)
        c.stroke()
        for x in (72, 98):
            c.arc(x, 40, 6, 0, 2 * math.pi)
            fill_with(c, CREAM)
    return s


def gg9_segment():
    return round_disc(48, 21, GG9_GREEN, 3, (0.15, 0.40, 0.10))


def gg9_head():
    s, c = surface(64, 64)
    c.arc(32, 34, 28, 0, 2 * math.pi)
    fill_stroke(c, GG9_GREEN, 3, (0.15, 0.40, 0.10))
    for x in (22, 42):
        c.arc(x, 28, 7, 0, 2 * math.pi)
        fill_with(c, (1, 1, 1))
        c.arc(x + 2, 28, 3, 0, 2 * math.pi)
        fill_with(c, (0, 0, 0))
    return s


def gg9_entrance():
    s, c = entrance_backdrop((0.30, 0.22, 0.14))
    for i in range(4):
        c.arc(40 + 36 * i, 120 - 10 * math.sin(i), 18, 0, 2 * math.pi)
        fill_with(c, GG9_GREEN)
    c.arc(166, 100, 22, 0, 2 * math.pi)
    c.fill()
    return s


def gg9_room_butterfly():
    """The room's reaction: the grown caterpillar as a butterfly on the wall."""
    s, c = surface(160, 120)
    for sx in (-1, 1):
        c.save()
        c.translate(80, 60)
        c.scale(sx, 1)
        c.move_to(0, 0)
        c.curve_to(30, -60, 80, -50, 70, 0)
        c.curve_to(80, 40, 30, 55, 0, 0)
        c.restore()
        fill_stroke(c, GG9_GREEN, 3, CREAM)
    rounded(c, 74, 24, 12, 72, 6)
    fill_with(c, WOOD_DARK)
    return s


def gg9_template():
    """The insect board on a 1100 x 800 panel at the screen's centre: nine holes in a 3 x 3 grid,
    hole (r, c) numbered 3 r + c + 1 at the design point (720 + 240 c, 710 - 210 r), each next to
    the holes up, right, down and left. The caterpillar starts in hole 5; its segments and head
    cover that hole, so a click there is a click on the caterpillar."""
    insects = []
    for r in range(3):
        for col in range(3):
            hole = 3 * r + col + 1
            nxt = []
            if r > 0: nxt.append(hole - 3)
            if col < 2: nxt.append(hole + 1)
            if r < 2: nxt.append(hole + 3)
            if col > 0: nxt.append(hole - 1)
            insects.append(node("Hole%d" % hole, at(-240 + 240 * col, 210 - 210 * r, 170, 170), [
                image(WHITE, raycast=True, oid=120 + hole, sprite="Images/MiniGames/GG9/HoleIn"),
                {"type": "gg9.Insect", "id": 100 + hole, "fields": {
                    "game": {"ref": 1}, "holeIndex": hole, "nextInsercts": [{"ref": 100 + n} for n in nxt],
                    "image": {"ref": 120 + hole}, "outSprite": "Images/MiniGames/GG9/HoleOut",
                    "inSprite": "Images/MiniGames/GG9/HoleIn"}}]))
    segments = [node("Segment%d" % i, at(-60 + 30 * i, 0, 48, 48),
                     [image(WHITE, raycast=True, sprite="Images/MiniGames/GG9/Segment")], oid=140 + i) for i in range(5)]
    caterpillar = node("Caterpillar", at(420, -210, 200, 80), [
        {"type": "gg9.Caterpillar", "id": 2, "fields": {"game": {"ref": 1}, "segments": [{"ref": 140 + i} for i in range(5)],
                                                          "body": {"ref": 150}}}],
        children=segments + [node("Head", at(100, 0, 64, 64), [image(WHITE, raycast=True, sprite="Images/MiniGames/GG9/Head")],
                                  oid=150, children=[node("Area", at(-100, 0, 240, 130), [image([1, 1, 1, 0], raycast=True)])])])
    board = node("Board", at(0, -40, 1000, 640), [image(WHITE, sprite="Images/MiniGames/GG9/Board")],
                 children=insects + [caterpillar])
    write_game(GG9, 1100, 800, "Images/MiniGames/GG9/Panel", [
        {"type": "gg9.InsectGame", "id": 1, "fields": {
            "inserts": [{"ref": 101 + i} for i in range(9)], "caterpillar": {"ref": 2}, "cover": {"ref": 3}, "startHole": 5}},
    ], children=[
        node("Title", at(0, 340, 900, 60), [text("Grow the caterpillar to five", 36,
                                                 color=list(CREAM) + [1])]),
        board,
        node("Cover", at(0, 0, 1100, 800), [image([1, 1, 1, 0], raycast=True)], oid=3),
    ])


def gg9_art():
    save(panel(1100, 800), "GG9/Panel")
    save(inset(1000, 640), "GG9/Board")
    save(gg9_hole(False), "GG9/HoleIn")
    save(gg9_hole(True), "GG9/HoleOut")
    save(gg9_segment(), "GG9/Segment")
    save(gg9_head(), "GG9/Head")
    save(gg9_entrance(), "Entrances/%s" % GG9)
    save(gg9_room_butterfly(), "GG9/RoomButterfly")


# ---- cake and poisonous fruits -------------------------------------------------------------------

GG11 = "C1_GG11_Cake"
GG11_SPOTS = [(120, 120), (-120, 120), (-120, -120), (120, -120)]
GG11_FRUIT_COLOURS = [(0.90, 0.20, 0.25), (0.95, 0.65, 0.15), (0.95, 0.85, 0.25), (0.55, 0.30, 0.70)]
# Poison i lies under the good fruit of spot i (None: in the open, at the cake's centre).
GG11_POISONS = [0, 2, None]


def gg11_cake():
    """The cake from above: cream icing on a sponge rim, with a cherry mark that shows its turn."""
    s, c = surface(600, 600)
    c.arc(300, 300, 290, 0, 2 * math.pi)
    fill_with(c, (0.75, 0.52, 0.30))
    c.arc(300, 300, 262, 0, 2 * math.pi)
    fill_with(c, (0.98, 0.93, 0.85))
    for i in range(24):
        a = 2 * math.pi * i / 24
        c.arc(300 + 276 * math.cos(a), 300 + 276 * math.sin(a), 12, 0, 2 * math.pi)
        fill_with(c, (0.95, 0.80, 0.85))
    c.arc(300, 44, 16, 0, 2 * math.pi)
    fill_with(c, (0.85, 0.10, 0.15))
    return s


def gg11_fruit(colour):
    """A good fruit: round, bright, a leaf on top."""
    s, c = surface(110, 110)
    c.arc(55, 60, 44, 0, 2 * math.pi)
    fill_stroke(c, colour, 4, CREAM)
    c.save()
    c.translate(66, 16)
    c.rotate(0.6)
    c.scale(1, 0.5)
    c.arc(0, 0, 14, 0, 2 * math.pi)
    c.restore()
    fill_with(c, (0.30, 0.65, 0.25))
    return s


def gg11_poison():
    """A poisonous fruit: dark, spotted, a skull-white cross."""
    s, c = surface(90, 90)
    c.arc(45, 45, 38, 0, 2 * math.pi)
    fill_stroke(c, (0.20, 0.35, 0.12), 4, (0.65, 0.90, 0.20))
    c.set_line_width(8)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgb(0.95, 0.95, 0.90)
    for a, b in (((30, 30), (60, 60)), ((60, 30), (30, 60))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    return s


def gg11_entrance():
    s, c = entrance_backdrop(SLATE)
    c.arc(100, 110, 70, 0, 2 * math.pi)
    fill_with(c, (0.98, 0.93, 0.85))
    for (x, y), col in zip(((80, 90), (125, 100), (95, 135)), GG11_FRUIT_COLOURS):
        c.arc(x, y, 14, 0, 2 * math.pi)
        fill_with(c, col)
    return s


def gg11_room_plate():
    """The room's reaction: a clean slice of cake on a plate."""
    s, c = surface(160, 110)
    ellipse(c, 80, 80, 1, 0.35, 74)
    fill_with(c, (0.95, 0.95, 0.97))
    polygon(c, [(40, 76), (120, 76), (110, 20)])
    fill_stroke(c, (0.98, 0.90, 0.80), 3, (0.75, 0.52, 0.30))
    c.arc(100, 22, 9, 0, 2 * math.pi)
    fill_with(c, (0.85, 0.10, 0.15))
    return s


def gg11_template():
    """The cake on a 1000 x 800 panel at the screen's centre: the cake, 600 across, centred at the
    design point (960, 500); unturned, good fruit i sits at (960, 500) + GG11_SPOTS[i] (top right,
    top left, bottom left, bottom right), poisons 0 and 1 lie under the fruits of spots 0 and 2 and
    poison 2 sits in the open at the centre. A fruit lifts 130 up. A drag across the cake's 600
    pixels turns it once around."""
    spots = []
    for i, (x, y) in enumerate(GG11_SPOTS):
        kids = []
        for p, under in enumerate(GG11_POISONS):
            if under == i:
                kids.append(node("Poison%d" % p, at(0, 0, 90, 90), [
                    image(WHITE, raycast=True, sprite="Images/MiniGames/GG11/Poison"),
                    {"type": "gg11.PoisonousFruit", "id": 60 + p, "fields": {"game": {"ref": 1}, "parent": {"ref": 5}}}]))
        kids.append(node("Fruit", at(0, 0, 110, 110), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG11/Fruit%d" % i),
            {"type": "gg11.Fruit", "id": 50 + i, "fields": {"game": {"ref": 1}}}]))
        spots.append(node("Spot%d" % i, at(x, y, 110, 110), children=kids))
    centre = [node("Poison%d" % p, at(0, 0, 90, 90), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG11/Poison"),
        {"type": "gg11.PoisonousFruit", "id": 60 + p, "fields": {"game": {"ref": 1}, "parent": {"ref": 5}}}])
        for p, under in enumerate(GG11_POISONS) if under is None]
    # The drag area lies under the cake and does not turn; the fruits above it take their own clicks.
    drag = node("DragArea", at(0, -40, 600, 600), [
        image([1, 1, 1, 0], raycast=True), {"type": "gg11.CakeDrag", "fields": {"game": {"ref": 1}, "speed": 1}}])
    cake = node("Cake", at(0, -40, 600, 600), [image(WHITE, sprite="Images/MiniGames/GG11/Cake")], oid=4,
                children=centre + spots)
    write_game(GG11, 1000, 800, "Images/MiniGames/GG11/Panel", [
        {"type": "gg11.CakeGame", "id": 1, "fields": {
            "cake": {"ref": 4}, "obj1": {"ref": 6}, "obj2": {"ref": 7},
            "fruits": [{"ref": 50 + i} for i in range(len(GG11_SPOTS))],
            "poisonousFruit": [{"ref": 60 + p} for p in range(len(GG11_POISONS))]}},
    ], children=[
        node("Title", at(0, 330, 900, 60), [text("Take away the poisonous fruits", 36, color=list(CREAM) + [1])]),
        node("LiftFrom", at(-460, 0, 10, 10), oid=6),
        node("LiftTo", at(-460, 130, 10, 10), oid=7),
        drag, cake,
        node("Taken", at(0, 0, 10, 10), oid=5),
    ])


def gg11_art():
    save(panel(1000, 800), "GG11/Panel")
    save(gg11_cake(), "GG11/Cake")
    for i, col in enumerate(GG11_FRUIT_COLOURS):
        save(gg11_fruit(col), "GG11/Fruit%d" % i)
    save(gg11_poison(), "GG11/Poison")
    save(gg11_entrance(), "Entrances/%s" % GG11)
    save(gg11_room_plate(), "GG11/RoomPlate")


# ---- two-page book viewer ------------------------------------------------------------------------

GB26 = "C1_GB26_Book"
PAPER_RGB = (0.95, 0.91, 0.83)
INK_RGB = (0.16, 0.13, 0.11)


def open_book(cover, spine):
    """An open book: its cover behind two cream pages and the spine."""
    s, c = surface(1000, 600)
    rounded(c, 0, 0, 1000, 600, 24)
    fill_with(c, cover)
    for x in (30, 500):
        rounded(c, x, 24, 470, 552, 10)
        fill_with(c, PAPER_RGB)
    c.rectangle(494, 20, 12, 560)
    fill_with(c, spine)
    return s


def gb26_leaf():
    """The turning leaf: a page with a soft shade at the spine."""
    s, c = surface(470, 552)
    rounded(c, 0, 0, 470, 552, 10)
    g = cairo.LinearGradient(0, 0, 470, 0)
    g.add_color_stop_rgb(0, 0.80, 0.76, 0.68)
    g.add_color_stop_rgb(0.15, *PAPER_RGB)
    g.add_color_stop_rgb(1, *PAPER_RGB)
    c.set_source(g)
    c.fill()
    return s


def gb26_map():
    """The second page's drawing: a path between two houses."""
    s, c = surface(360, 300)
    c.set_line_width(6)
    c.set_source_rgb(*INK_RGB)
    for x, y in ((50, 230), (290, 70)):
        c.rectangle(x - 30, y - 20, 60, 50)
        c.stroke()
        c.move_to(x - 38, y - 20)
        c.line_to(x, y - 55)
        c.line_to(x + 38, y - 20)
        c.stroke()
    c.set_dash([14, 10])
    c.move_to(80, 240)
    c.curve_to(180, 260, 160, 100, 260, 90)
    c.stroke()
    c.set_dash([])
    c.set_source_rgb(0.75, 0.15, 0.15)
    c.move_to(250, 120)
    c.line_to(280, 150)
    c.move_to(280, 120)
    c.line_to(250, 150)
    c.stroke()
    return s


def gb26_entrance():
    s, c = surface(200, 200)
    rounded(c, 20, 30, 160, 140, 14)
    fill_with(c, (0.42, 0.16, 0.14))
    rounded(c, 30, 40, 68, 120, 6)
    rounded(c, 102, 40, 68, 120, 6)
    fill_with(c, PAPER_RGB)
    c.set_source_rgb(*INK_RGB)
    c.set_line_width(4)
    for y in (64, 84, 104, 124):
        for x in (40, 112):
            c.move_to(x, y)
            c.line_to(x + 48, y)
    c.stroke()
    return s


def gb26_room_bookmark():
    """The room's reaction: a red ribbon bookmark hung by the book once it has been read."""
    s, c = surface(60, 160)
    polygon(c, [(10, 0), (50, 0), (50, 150), (30, 126), (10, 150)])
    fill_stroke(c, (0.80, 0.15, 0.20), 3, CREAM)
    return s


def gb26_template():
    """The book on a 1200 x 800 panel at the screen's centre: the open book, 1000 x 600, 10 above
    the middle; below it the Back button at the design point (580, 195), Close at (960, 195) and
    Next at (1340, 195). Next turns the leaf to the second page (0.6 s), Back turns it back, Close
    shuts the book and closes the window (0.5 s)."""
    ink = list(INK_RGB) + [1]

    def button_node(name, x, label_text, method):
        return node(name, at(x, -345, 220, 90), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB26/%sButton" % label_text),
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "viewers.BookViewer", "method": method}]}}])

    page1 = node("Page1", at(0, 0, 1000, 600), [{"type": "CanvasGroup", "id": 10}], children=[
        node("Left", at(-250, 0, 420, 500), [text("The first night in the new house. The garden is full of "
                                                  "holes, and something green lives in them.", 32, color=ink)]),
        node("Right", at(250, 0, 420, 500), [text("Grandmother keeps her potions on the mantel. She says "
                                                  "the path on the next page leads to her friend.", 32, color=ink)]),
    ])
    page2 = node("Page2", at(0, 0, 1000, 600), [{"type": "CanvasGroup", "id": 11}], children=[
        node("Left", at(-250, 0, 420, 500), [text("The way to the house across the field, drawn from memory.", 32,
                                                  color=ink)]),
        node("Map", at(250, 0, 360, 300), [image(WHITE, sprite="Images/MiniGames/GB26/Map")]),
    ])
    leaf = node("Leaf", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0],
                         "sizeDelta": [470, 552]}, [image(WHITE, sprite="Images/MiniGames/GB26/Leaf")], oid=13)
    book = node("Book", at(0, 10, 1000, 600), [image(WHITE, sprite="Images/MiniGames/GB26/Book")], oid=12,
                children=[leaf, page1, page2])
    root = node(GB26, at(0, 0, 1200, 800), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB26/Panel"),
        {"type": "viewers.BookViewer", "id": 1, "fields": {
            "pg": {"ref": 10}, "pg2": {"ref": 11}, "bookT": {"ref": 12}, "leaf": {"ref": 13},
            "leftBtn": {"ref": 20}, "rightBtn": {"ref": 21}}},
    ], children=[
        book,
        dict(button_node("Back", -380, "Back", "OnClickLeft"), id=20),
        button_node("Close", 0, "Close", "CloseDiary"),
        dict(button_node("Next", 380, "Next", "OnClickRight"), id=21),
    ])
    write("Resources/Prefabs/MiniGame/%s.json" % GB26, {"root": root})


def gb26_art():
    save(panel(1200, 800), "GB26/Panel")
    save(open_book((0.42, 0.16, 0.14), (0.30, 0.10, 0.09)), "GB26/Book")
    save(gb26_leaf(), "GB26/Leaf")
    save(gb26_map(), "GB26/Map")
    for name in ("Back", "Close", "Next"):
        save(button(name), "GB26/%sButton" % name)
    save(gb26_entrance(), "Entrances/%s" % GB26)
    save(gb26_room_bookmark(), "GB26/RoomBookmark")


# ---- the room's diary ----------------------------------------------------------------------------

DIARY = "C1_DIARY_Viewer"
DIARY_LEATHER = (0.16, 0.34, 0.26)
DIARY_BEADS = [(0.85, 0.25, 0.25), (0.95, 0.65, 0.15), (0.95, 0.90, 0.30), (0.30, 0.70, 0.35), (0.30, 0.50, 0.90)]


def diary_cover():
    """The shut diary: green leather, a brass clasp across its right edge strung with the five
    beads of its lock."""
    s, c = surface(500, 600)
    rounded(c, 10, 10, 480, 580, 22)
    fill_stroke(c, DIARY_LEATHER, 8, (0.08, 0.20, 0.14))
    c.rectangle(30, 10, 14, 580)
    fill_with(c, (0.08, 0.20, 0.14))
    rounded(c, 330, 250, 170, 100, 14)
    fill_with(c, BRASS)
    for i, colour in enumerate(DIARY_BEADS):
        c.arc(110 + 60 * i, 300, 24, 0, 2 * math.pi)
        fill_stroke(c, colour, 3, WOOD_DARK)
    c.arc(440, 300, 12, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    label(c, "DIARY", 250, 130, 54, BRASS)
    return s


def diary_entrance():
    """The room's diary: shut, its bead clasp drawn large."""
    s, c = surface(200, 200)
    rounded(c, 40, 20, 120, 160, 12)
    fill_stroke(c, DIARY_LEATHER, 5, (0.08, 0.20, 0.14))
    rounded(c, 120, 84, 60, 32, 6)
    fill_with(c, BRASS)
    for i, colour in enumerate(DIARY_BEADS):
        c.arc(62 + 22 * i, 100, 9, 0, 2 * math.pi)
        fill_with(c, colour)
    return s


def diary_anim(duration, alpha, bones=None):
    """An animation of the cover: its alpha keyed every time, so that none keeps a stale pose, and
    its bone's motions ({kind: points})."""
    a = {"duration": duration, "slots": {"cover": {"color": skeleton_keys("alpha", alpha)}}}
    if bones:
        a["bones"] = {"cover": {kind: skeleton_keys(kind, points) for kind, points in bones.items()}}
    return a


def diary_skeleton():
    """The diary's skeleton: its shut cover (a skeleton in the window draws one picture). Motions:
    idle (a slow bob), lock (the clasp holds: a shake), open (the cover lifts away), openLoop,
    nextPage and backPage (the cover stays away while the leaf turns), mapLoop, close (it comes
    back)."""
    gone = [(0, 0)]
    animations = {
        "idle": diary_anim(2.0, [(0, 1)], {"translate": [(0, 0, 0), (1.0, 0, 4), (2.0, 0, 0)], "scale": [(0, 1, 1)]}),
        "lock": diary_anim(0.6, [(0, 1)], {"rotate": [(0, 0), (0.1, -5), (0.25, 5), (0.4, -3), (0.6, 0)], "scale": [(0, 1, 1)]}),
        "open": diary_anim(0.6, [(0, 1), (0.4, 0)], {"scale": [(0, 1, 1), (0.6, 1.3, 1.3)]}),
        "openLoop": diary_anim(1.0, gone),
        "nextPage": diary_anim(0.6, gone),
        "mapLoop": diary_anim(1.0, gone),
        "backPage": diary_anim(0.6, gone),
        "close": diary_anim(0.5, [(0, 0), (0.5, 1)], {"scale": [(0, 1.3, 1.3), (0.5, 1, 1)]}),
    }
    document = {
        "skeleton": {"name": "Diary"},
        "bones": [{"name": "root"}, {"name": "cover", "parent": "root"}],
        "slots": [{"name": "cover", "bone": "cover", "attachment": "cover", "color": "#FFFFFFFF"}],
        "skins": [{"name": "default", "attachments": {
            "cover": {"cover": {"path": "Images/MiniGames/DIARY/Cover", "x": 0, "y": 0, "width": 500, "height": 600}}}}],
        "animations": animations,
        "mix": {"default": 0.0},
    }
    write("Resources/Skeletons/DIARY/Diary.skeleton.json", document)


def diary_template():
    """The diary on a 1200 x 800 panel at the screen's centre: the shut diary, 500 x 600, 10 above
    the middle (its cover is the click area); open, it is 1000 x 600. Below it Back at the design
    point (580, 195), Close at (960, 195) and Next at (1340, 195); the panel's background closes
    the open diary too. The clasp gives once the bead chain lock is solved."""
    ink = list(INK_RGB) + [1]

    def button_node(name, x, method, oid):
        return node(name, at(x, -345, 220, 90), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/DIARY/%sButton" % name),
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "viewers.DiaryGameControl", "method": method}]}}],
            oid=oid)

    page1 = node("Page1", at(0, 0, 1000, 600), [{"type": "CanvasGroup", "id": 10}], children=[
        node("Left", at(-250, 0, 420, 500), [text("The clock in the hall stopped at ten past ten, the night the "
                                                  "beads were strung on the clasp.", 32, color=ink)]),
        node("Right", at(250, 0, 420, 500), [text("Whoever reads this: the way to the workshop is on the next "
                                                  "page.", 32, color=ink)]),
    ])
    page2 = node("Page2", at(0, 0, 1000, 600), [{"type": "CanvasGroup", "id": 11}], children=[
        node("Left", at(-250, 0, 420, 500), [text("From the stopped clock, across the yard to the workshop.", 32,
                                                  color=ink)]),
        node("Map", at(250, 0, 360, 300), [image(WHITE, sprite="Images/MiniGames/DIARY/Map")], oid=42),
    ])
    block = node("Block", at(0, 0, 1000, 600), [image([1, 1, 1, 0], raycast=True)])
    leaf = node("Leaf", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0],
                         "sizeDelta": [470, 552]}, [image(WHITE, sprite="Images/MiniGames/DIARY/Leaf")], oid=13)
    spread = node("Spread", at(0, 0, 1000, 600), [image(WHITE, sprite="Images/MiniGames/DIARY/Book"),
                                                  {"type": "CanvasGroup", "id": 12, "fields": {"alpha": 0}}], children=[leaf])
    shut = node("Shut", at(0, 0, 500, 600), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/DIARY/Diary", "raycastTarget": False}}], oid=43)
    cover = node("Cover", at(0, 0, 500, 600), [
        image([1, 1, 1, 0], raycast=True),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "viewers.DiaryGameControl",
                                                   "method": "OnClickCover"}]}}], oid=41)
    diary = node("Diary", at(0, 10, 1000, 600), [
        {"type": "ClickSpineDairyGMArea", "id": 3, "fields": {
            "beadChangeControl": {"ref": 2}, "target1": {"ref": 43}, "idleName": "idle", "clickOpenName": "open",
            "loopOpenName": "openLoop", "clickLockName": "lock", "clickNextPage": "nextPage", "loopMapPage": "mapLoop",
            "clickBackToFirstPage": "backPage", "CloseName": "close"}},
    ], oid=40, children=[block, spread, page1, page2, shut, cover])
    background = node("Background", at(0, 0, 1200, 800), [
        image([1, 1, 1, 0], raycast=True),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "viewers.DiaryGameControl",
                                                   "method": "CloseDiary"}]}}], oid=30,
        children=[button_node("Close", 0, "CloseDiary", None)])
    root = node(DIARY, at(0, 0, 1200, 800), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/DIARY/Panel"),
        {"type": "viewers.DiaryGameControl", "id": 1, "fields": {
            "diaryGM": {"ref": 3}, "mapGetArea": {"ref": 42}, "pageGroup": {"ref": 10}, "pageGroup2": {"ref": 11},
            "leftBtn": {"ref": 20}, "rightBtn": {"ref": 21}, "bgClose": {"ref": 30}, "cover": {"ref": 41},
            "spread": {"ref": 12}, "leaf": {"ref": 13}}},
        {"type": "viewers.DiaryClasp", "id": 2, "fields": {
            "openStatus": {"type": "MiniGame", "id": "C1_BEAD_Chain", "value": "1"}}},
    ], children=[
        node("Title", at(-40, 345, 900, 60), [text("The diary: the beads in order open its clasp", 34,
                                                  color=list(CREAM) + [1])]),
        background,
        diary,
        button_node("Back", -380, "OnClickLeft", 20),
        button_node("Next", 380, "OnClickRight", 21),
    ])
    write("Resources/Prefabs/MiniGame/%s.json" % DIARY, {"root": root})


def diary_art():
    save(panel(1200, 800), "DIARY/Panel")
    save(diary_cover(), "DIARY/Cover")
    save(open_book(DIARY_LEATHER, (0.08, 0.20, 0.14)), "DIARY/Book")
    save(gb26_leaf(), "DIARY/Leaf")
    save(gb26_map(), "DIARY/Map")
    for name in ("Back", "Close", "Next"):
        save(button(name), "DIARY/%sButton" % name)
    save(diary_entrance(), "Entrances/%s" % DIARY)
    diary_skeleton()


def diary_room_group():
    """The boy's 1910 room, group "Diary": the shut diary on the wall between the window and the
    clock, at the design point (1290, 780); it opens the diary viewer, whose clasp gives once the bead chain lock of
    the "Beams" group is solved."""
    return {"name": "Diary", "children": [
        opener(73500, "Diary", DIARY, (3.3, 2.4), 0.7, size=(2, 2)),
    ]}


# ---- five ingredients from the bag ---------------------------------------------------------------

GG15 = "C1_GG15_Brew"
# The ingredients by the game's table order: prop item id, mark label, colour.
GG15_ITEMS = [("Item_FireWeed", "Herbs", (0.85, 0.35, 0.20)), ("Item_Honey", "Honey", (0.95, 0.70, 0.15)),
              ("Item_InsertPowder", "Powder", (0.75, 0.75, 0.80)), ("Item_Snow", "Snow", (0.70, 0.90, 1.0)),
              ("Item_LuckyPotion", "Luck", (0.45, 0.85, 0.45))]


def gg15_item(index, size):
    """An ingredient's picture (also its picture in the bag): a rounded token in its colour with its
    initial."""
    _, name, colour = GG15_ITEMS[index]
    s, c = surface(size, size)
    r = size / 2 - 4
    c.arc(size / 2, size / 2, r, 0, 2 * math.pi)
    fill_stroke(c, colour, max(3, size / 24), WOOD_DARK)
    label(c, name[0], size / 2, size / 2, size * 0.5, WOOD_DARK)
    return s


def gg15_pot():
    s, c = surface(360, 300)
    rounded(c, 20, 60, 320, 230, 60)
    fill_stroke(c, (0.18, 0.18, 0.20), 8, BRASS)
    ellipse(c, 180, 70, 1, 0.25, 150)
    fill_with(c, (0.35, 0.55, 0.30))
    return s


def gg15_spoon():
    s, c = surface(60, 220)
    rounded(c, 24, 0, 12, 170, 6)
    fill_with(c, WOOD)
    ellipse(c, 30, 190, 1, 1.3, 22)
    c.fill()
    return s


def gg15_mark(on):
    return round_disc(120, 54, LAMP_ON if on else LAMP_OFF, 5, CREAM if on else SLATE)


def gg15_template():
    """The pot on a 1000 x 800 panel at the screen's centre: the pot, 360 x 300, centred at the
    design point (960, 460), is where a prop from the bag is dropped (its use area, 420 x 360).
    Herbs and powder rest on the rim; honey, snow water and the lucky potion drop in while their
    motion plays. The five marks below, labelled, light as each ingredient goes in."""
    names = ["Herbs", "Honey", "Powder", "SnowWater", "LuckyPotion"]
    rests = [(-150, 60), (0, 40), (150, 60), (0, 40), (0, 40)]
    ingredients = [node(names[i], at(x, y, 96, 96), [image(WHITE, sprite="Images/PropItem/%s" % GG15_ITEMS[i][0])], oid=20 + i)
                   for i, (x, y) in enumerate(rests)]
    marks = []
    for i, (_, label_text, _) in enumerate(GG15_ITEMS):
        marks.append(node("Mark%d" % i, at(-320 + 160 * i, -300, 110, 110), [image(WHITE, sprite="Images/MiniGames/GG15/MarkOff")],
                          children=[node("Lit", at(0, 0, 110, 110), [image(WHITE, sprite="Images/MiniGames/GG15/MarkOn")], oid=30 + i),
                                    node("Name", at(0, 0, 150, 50), [text(label_text, 28, color=list(WOOD_DARK) + [1])])]))
    pot = node("Pot", at(0, -80, 360, 300), [image(WHITE, sprite="Images/MiniGames/GG15/Pot")],
               children=[node("Spoon", at(80, 60, 60, 220), [image(WHITE, sprite="Images/MiniGames/GG15/Spoon")], oid=40)])
    area = node("PotArea", at(0, -80, 420, 360), [
        {"type": "BoxCollider2D", "fields": {"size": [420, 360]}},
        {"type": "PropItemUseArea", "fields": {"isUI": True, "isAutoHide": False,
                                               "propItemIds": [item for item, _, _ in GG15_ITEMS]}}])
    area["tag"] = "PropItemUseArea"
    write_game(GG15, 1000, 800, "Images/MiniGames/GG15/Panel", [
        {"type": "gg15.BrewGame", "id": 1, "fields": dict(
            {n: {"ref": 20 + i} for i, n in enumerate(names)}, marks=[{"ref": 30 + i} for i in range(5)], spoon={"ref": 40})},
    ], children=[
        node("Title", at(-40, 330, 820, 60), [text("Five ingredients from the bag into the pot", 34,
                                                 color=list(CREAM) + [1])]),
        pot, node("Ingredients", at(0, -80, 360, 300), children=ingredients), area,
        node("Marks", at(0, 0, 1000, 800), children=marks),
    ])


def gg15_art():
    save(panel(1000, 800), "GG15/Panel")
    save(gg15_pot(), "GG15/Pot")
    save(gg15_spoon(), "GG15/Spoon")
    save(gg15_mark(True), "GG15/MarkOn")
    save(gg15_mark(False), "GG15/MarkOff")
    for i, (item, _, _) in enumerate(GG15_ITEMS):
        # The bag and the room's spots show the prop by its id.
        save(gg15_item(i, 96), "../PropItem/%s" % item)
        # The prop-get window's large picture.
        save(gg15_item(i, 320), "../PopupProp/Prop_%s" % item[len("Item_"):])
    save(gg15_entrance(), "Entrances/%s" % GG15)
    save(gg15_room_steam(), "GG15/RoomSteam")


def gg15_entrance():
    """The room's pot: black iron on three legs, green brew showing at its rim."""
    s, c = surface(200, 200)
    c.set_source_rgb(0.18, 0.18, 0.20)
    for x in (60, 100, 140):
        c.rectangle(x - 6, 150, 12, 40)
    c.fill()
    rounded(c, 30, 70, 140, 100, 36)
    c.fill_preserve()
    stroke_with(c, 5, BRASS)
    ellipse(c, 100, 76, 1, 0.25, 62)
    fill_with(c, (0.35, 0.55, 0.30))
    return s


def gg15_room_steam():
    """The room's reaction: three curls of steam over the pot once the brew is done."""
    s, c = surface(160, 160)
    c.set_line_width(10)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgba(0.85, 0.95, 0.85, 0.9)
    for x in (40, 80, 120):
        c.move_to(x, 150)
        c.curve_to(x - 25, 110, x + 25, 70, x, 20)
        c.stroke()
    return s


def gg15_spot(oid, index, x, y):
    """An ingredient lying in the room: its prop's picture, picked up by a click."""
    item = GG15_ITEMS[index][0]
    return {"id": oid, "name": item, "transform": {"position": [x, y, 0], "scale": [1.1, 1.1, 1]}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Images/PropItem/%s" % item, "sortingOrder": 6}},
        {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}},
        {"type": "PropItemGetArea", "fields": {"objectArea": {"ref": oid}, "propItemId": item}}]}


def gg15_room_groups():
    """The boy's rooms, group "Brew" in each: fireweed and honey lie in 1908 (on the wall right of
    the shelf, at the design points (500, 660) and (600, 660)); in 1909 the powder, the snow water and the lucky
    potion lie right of the lamp ((1120, 860), (1240, 860), (1360, 860)) beside the pot at
    (1240, 700), which opens the brewing game; steam rises over it once the brew is done and the
    window closes 3 s later."""
    first = {"name": "Brew", "children": [gg15_spot(73600, 0, -4.6, 1.2), gg15_spot(73601, 1, -3.6, 1.2)]}
    pot = opener(73610, "Pot", GG15, (2.8, 1.6), 0.8, size=(2, 2))
    steam = {"id": 73611, "name": "Steam", "active": False, "transform": {"position": [2.8, 2.7, 0], "scale": [0.8, 0.8, 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/GG15/RoomSteam", "sortingOrder": 7}}]}
    views = state_views("Views", [{"sceneObject": {"ref": 73611}, "gameStatusParam": solved_status(GG15)}])
    machine = state_machine("StateMachine", [solved_trigger(GG15, 3)])
    second = {"name": "Brew", "children": [gg15_spot(73602, 2, 1.6, 3.2), gg15_spot(73603, 3, 2.8, 3.2),
                                           gg15_spot(73604, 4, 4.0, 3.2), pot, steam, views, machine]}
    return first, second


# ---- magnet crane --------------------------------------------------------------------------------

GG23 = "C1_GG23_Crane"


def gg23_knob(direction):
    """A round knob with an arrow: 0 up, 1 right, 2 down, 3 left."""
    s, c = surface(120, 120)
    c.arc(60, 60, 54, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 5, WOOD_DARK)
    c.save()
    c.translate(60, 60)
    c.rotate(direction * math.pi / 2)
    polygon(c, [(0, -34), (26, 8), (10, 8), (10, 30), (-10, 30), (-10, 8), (-26, 8)])
    c.restore()
    fill_with(c, WOOD_DARK)
    return s


def gg23_magnet():
    s, c = surface(140, 40)
    rounded(c, 0, 0, 140, 40, 8)
    fill_with(c, (0.75, 0.15, 0.15))
    for x in (0, 110):
        c.rectangle(x, 20, 30, 20)
        fill_with(c, (0.85, 0.85, 0.88))
    return s


def gg23_box():
    s, c = surface(80, 80)
    rounded(c, 2, 2, 76, 76, 6)
    fill_stroke(c, (0.55, 0.60, 0.65), 4, SLATE)
    c.move_to(10, 10)
    c.line_to(70, 70)
    c.move_to(70, 10)
    c.line_to(10, 70)
    c.stroke()
    return s


def gg23_line(w):
    return dashed_rule(w, 12, 5, LAMP_ON, [18, 12])


def gg23_entrance():
    s, c = entrance_backdrop(SLATE)
    c.set_line_width(6)
    c.set_source_rgb(*CREAM)
    c.move_to(100, 20)
    c.line_to(100, 90)
    c.stroke()
    rounded(c, 64, 90, 72, 22, 5)
    fill_with(c, (0.75, 0.15, 0.15))
    rounded(c, 76, 124, 48, 48, 4)
    fill_with(c, (0.55, 0.60, 0.65))
    return s


def gg23_room_crate():
    """The room's reaction: the lifted crate, open, on the floor."""
    s, c = surface(140, 110)
    rounded(c, 10, 30, 120, 76, 6)
    fill_stroke(c, (0.55, 0.60, 0.65), 4, SLATE)
    polygon(c, [(10, 30), (40, 4), (140, 4), (130, 30)])
    fill_with(c, (0.70, 0.74, 0.78))
    c.arc(70, 60, 14, 0, 2 * math.pi)
    fill_with(c, LAMP_ON)
    return s


def gg23_bottom(x, y, w, h):
    return {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def gg23_template():
    """The crane on a 1100 x 880 panel at the screen's centre. Its field, 700 x 700, has its floor
    at the design y 160 and heights are counted from it: the box (80 across) rests on the floor
    below the magnet, which it hangs from on a 60 rope; the line is at 480. The knobs sit at the
    right: up (1330, 640), right (1430, 540), down (1330, 440), left (1230, 540). The magnet moves
    between heights 120 and 640 and x -300 to 300 of the field (the screen's x 660 to 1260)."""
    field = node("Field", at(-150, -30, 700, 700), [image(WHITE, sprite="Images/MiniGames/GG23/Field")], children=[
        node("Floor", gg23_bottom(0, -20, 700, 40), [{"type": "BoxCollider2D", "fields": {"size": [700, 40]}}]),
        node("Line", gg23_bottom(0, 480, 680, 12), [image(WHITE, sprite="Images/MiniGames/GG23/Line")]),
        node("Min", gg23_bottom(-300, 120, 4, 4), oid=30),
        node("Max", gg23_bottom(300, 640, 4, 4), oid=31),
        node("Box", gg23_bottom(0, 40, 80, 80), [
            image(WHITE, sprite="Images/MiniGames/GG23/Box"),
            {"type": "Rigidbody2D", "id": 21, "fields": {"gravityScale": 80, "freezeRotation": True}},
            {"type": "BoxCollider2D", "fields": {"size": [80, 80]}},
            {"type": "DistanceJoint2D", "fields": {"connectedBody": {"ref": 11}, "anchor": [0, 40], "connectedAnchor": [0, -20],
                                                   "autoConfigureConnectedAnchor": False, "distance": 60,
                                                   "autoConfigureDistance": False, "maxDistanceOnly": True}}], oid=20),
        node("Magnet", gg23_bottom(0, 150, 140, 40), [
            image(WHITE, sprite="Images/MiniGames/GG23/Magnet"),
            {"type": "Rigidbody2D", "id": 11, "fields": {"bodyType": "Kinematic"}},
            {"type": "BoxCollider2D", "fields": {"size": [140, 40]}}], oid=10),
    ])
    knobs = []
    for i, (x, y) in enumerate(((370, 100), (470, 0), (370, -100), (270, 0))):
        knobs.append(node("Knob%d" % i, at(x, y, 120, 120), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG23/Knob%d" % i),
            {"type": "gg23.Knob", "fields": {"mgr": {"ref": 1}, "id": i}}]))
    write_game(GG23, 1100, 880, "Images/MiniGames/GG23/Panel", [
        {"type": "gg23.CraneMgr", "id": 1, "fields": {
            "magnetBody": {"ref": 11}, "box": {"ref": 20}, "jointRoot": {"ref": 10}, "minPos": {"ref": 30}, "maxPos": {"ref": 31}}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Title", at(0, 385, 900, 50), [text("Lift the box above the line", 34, color=list(CREAM) + [1])]),
        field, node("Knobs", at(0, 0, 1100, 800), children=knobs),
    ])


def gg23_art():
    save(panel(1100, 880), "GG23/Panel")
    save(inset(700, 700), "GG23/Field")
    for i in range(4):
        save(gg23_knob(i), "GG23/Knob%d" % i)
    save(gg23_magnet(), "GG23/Magnet")
    save(gg23_box(), "GG23/Box")
    save(gg23_line(680), "GG23/Line")
    save(gg23_entrance(), "Entrances/%s" % GG23)
    save(gg23_room_crate(), "GG23/RoomCrate")


# ---- the room's toys (group "Core") ------------------------------------------------------------

CORE = "Images/Rooms/Core/"


def core_boat():
    """A toy sailing boat."""
    s, c = surface(120, 120)
    polygon(c, [(10, 80), (110, 80), (92, 108), (28, 108)])
    fill_with(c, (0.70, 0.25, 0.20))
    c.rectangle(57, 14, 6, 66)
    fill_with(c, WOOD_DARK)
    polygon(c, [(66, 18), (66, 74), (104, 74)])
    fill_with(c, CREAM)
    return s


def core_pinwheel():
    """A pinwheel's four vanes, turned a quarter by a click."""
    s, c = surface(120, 120)
    colours = [(0.85, 0.25, 0.25), (0.25, 0.55, 0.85), (0.95, 0.75, 0.20), (0.30, 0.70, 0.35)]
    for i, colour in enumerate(colours):
        c.save()
        c.translate(60, 60)
        c.rotate(i * math.pi / 2)
        polygon(c, [(0, 0), (0, -54), (36, -20)])
        fill_with(c, colour)
        c.restore()
    c.arc(60, 60, 8, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    return s


def core_balloon():
    """A white balloon on a string (it blows up red)."""
    s, c = surface(100, 140)
    ellipse(c, 50, 50, 1, 1.2, 38)
    fill_with(c, (1, 1, 1))
    c.set_line_width(3)
    c.move_to(50, 96)
    c.curve_to(40, 110, 60, 124, 50, 138)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    return s


def core_sign(word, colour):
    s, c = surface(140, 80)
    rounded(c, 4, 4, 132, 72, 10)
    fill_stroke(c, colour, 4, WOOD_DARK)
    label(c, word, 70, 40, 30, CREAM)
    return s


def core_art():
    for name, picture in (("Boat", core_boat()), ("Pinwheel", core_pinwheel()), ("Balloon", core_balloon()),
                          ("SignOpen", core_sign("OPEN", (0.25, 0.55, 0.30))),
                          ("SignShut", core_sign("SHUT", (0.65, 0.20, 0.18)))):
        path = os.path.join(ROOT, "Resources", CORE + name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        picture.write_to_png(path)


def core_toy(oid, name, x, y, picture, events, event_components):
    """A toy on the floor: a click fires the events of its "Acts" child through the MultiEvent of its
    "Events" child (a click fires every event on the object it names, so they live apart)."""
    return {"id": oid, "name": name, "transform": {"position": [x, y, 0]}, "components": [
        {"type": "SpriteRenderer", "id": oid + 1, "fields": {"sprite": CORE + picture, "sortingOrder": 6}},
        {"type": "BoxCollider2D", "fields": {"size": [1.1, 1.1]}},
        {"type": "ClickArea", "id": oid + 2},
        {"type": "ClickEventController", "fields": {"events": [{"type": "Click", "area": {"ref": oid + 2},
                                                                "eventInfo": {"ref": oid + 3}}]}}],
        "children": [{"name": "Events", "components": [{"type": "MultiEvent", "id": oid + 3, "fields": {
            "events": [{"ref": e} for e in events]}}]}, {"name": "Acts", "components": event_components}]}


def core_room_group():
    """The boy's 1908 room, group "Core": toys on the floor right of the rug, at the design points
    (1360, 240), (1500, 240), (1640, 240) and (1780, 240). A click slides the boat 0.8 to the right
    over 0.5 s, turns the pinwheel a quarter, blows the balloon up to 1.5 times its size as it turns
    red, and turns the sign from SHUT to OPEN, drawn above the balloon."""
    boat = core_toy(73700, "Boat", 4.0, -3.0, "Boat", [73710], [
        {"type": "PosMoveEvent", "id": 73710, "fields": {"trans": {"ref": 73700}, "initPos": [4.0, -3.0, 0],
                                                         "tarPos": [4.8, -3.0, 0], "totalTime": 0.5}}])
    pinwheel = core_toy(73720, "Pinwheel", 5.4, -3.0, "Pinwheel", [73730], [
        {"type": "RotateMoveEvent", "id": 73730, "fields": {"trans": {"ref": 73720}, "initPos": [0, 0, 0],
                                                            "tarPos": [0, 0, -90], "totalTime": 0.5}}])
    balloon = core_toy(73740, "Balloon", 6.8, -3.0, "Balloon", [73750, 73751], [
        {"type": "ScaleMoveEvent", "id": 73750, "fields": {"trans": {"ref": 73740}, "initPos": [1, 1, 1],
                                                           "tarPos": [1.5, 1.5, 1], "totalTime": 0.5}},
        {"type": "ColorMoveEvent", "id": 73751, "fields": {"trans": {"ref": 73740}, "tarColor": [1, 0.3, 0.3, 1],
                                                           "totalTime": 0.5}}])
    sign = core_toy(73760, "Sign", 8.2, -3.0, "SignShut", [73770, 73771], [
        {"type": "SpriteChangeEvent", "id": 73770, "fields": {"render": {"ref": 73761}, "correctIndex": 1, "sprites": [
            {"sprite": CORE + "SignShut", "str": "shut"}, {"sprite": CORE + "SignOpen", "str": "open"}]}},
        {"type": "LayerChangeEvent", "id": 73771, "fields": {"sprite": {"ref": 73761}, "layerName": "Default", "layerOrder": 9}}])
    return {"name": "Core", "children": [boat, pinwheel, balloon, sign]}


def main():
    gg14_art()
    gg14_template()
    gg9_art()
    gg9_template()
    gg11_art()
    gg11_template()
    gb26_art()
    gb26_template()
    diary_art()
    diary_template()
    place_group("LevelC1-S1-B.json", "Level1910B", diary_room_group())
    gg15_art()
    gg15_template()
    first, second = gg15_room_groups()
    place_group("LevelC1-S1-B.json", "Level1908B", first)
    place_group("LevelC1-S1-B.json", "Level1909B", second)
    core_art()
    place_group("LevelC1-S1-B.json", "Level1908B", core_room_group())
    gg23_art()
    gg23_template()


if __name__ == "__main__":
    main()
