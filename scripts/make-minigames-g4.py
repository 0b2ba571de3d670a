#!/usr/bin/env python3
"""Draws the pictures of the free-drag and ordering placement games with cairo (Debian:
python3-cairo), writes their templates and the group "Orders" of their areas in the boy's 1909
room. Pieces are raised and bright with a numeral, slots are sunk and dashed with a small number,
so the two are told apart at a glance. The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g4.py
"""
import cairo

from minigame_art import (BRASS, CREAM, WOOD, WOOD_DARK, button, entrance_backdrop, fill_stroke, fill_stroke_dashed, fill_with,
                          inset, label, polygon, rounded, rounded_box, save, stroke_dashed, surface, title, write_game,
                          write_skeleton)
from room_groups import gather, opener, opener_group, place_group, solved_status, solved_trigger
from ui_content import WHITE, at, image, node, text

CLEAR = [1, 1, 1, 0]
COLOURS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80), (0.90, 0.65, 0.20),
           (0.30, 0.70, 0.70)]


def g4_block(n, w=90, h=90):
    """A raised block in its colour with its numeral on a cream disc."""
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 14)
    fill_stroke(c, COLOURS[n % len(COLOURS)], 5, CREAM)
    label(c, str(n + 1), w / 2, h / 2, 40, WOOD_DARK)
    return s


def g4_slot(n, w=100, h=100, colour=BRASS):
    """A sunk slot with a dashed rim and its small number."""
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 14)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 4, colour, [9, 7])
    label(c, str(n + 1), w / 2, h - 18, 18, BRASS)
    return s


# ---- GB21 slots --------------------------------------------------------------------------------

# The slots: 0 to 5 in the lower row of the shelf (any order), 6 to 10 in the upper one, filled
# from left to right once the lower row is full. Panel-local centres.
GB21_SLOTS = [(-375 + 150 * i, -20) for i in range(6)] + [(-300 + 150 * j, 170) for j in range(5)]
# The pieces in the tray, panel-local centres, with the slots each may fill (tried in order).
GB21_PIECES = [((-475 + 95 * k, -250), [k]) for k in range(11)]
GB21_PIECES[0] = (GB21_PIECES[0][0], [0, 1])
GB21_PIECES[1] = (GB21_PIECES[1][0], [1, 0])


def gb21_filled(n):
    """A slot's background once filled: the block set in, in a brass frame."""
    s, c = surface(100, 100)
    rounded(c, 2, 2, 96, 96, 14)
    fill_with(c, BRASS)
    rounded(c, 9, 9, 82, 82, 10)
    fill_with(c, COLOURS[n % len(COLOURS)])
    label(c, str(n + 1), 50, 50, 40, CREAM)
    return s


def gb21_shelf():
    s, c = surface(1000, 420)
    for y in (120, 310):
        rounded(c, 0, y, 1000, 22, 6)
        fill_with(c, WOOD)
    return s


def gb21_entrance():
    s, c = entrance_backdrop(WOOD)
    for i in range(3):
        for r in range(2):
            rounded(c, 22 + 54 * i, 40 + 66 * r, 48, 48, 8)
            fill_with(c, (COLOURS[(i + 3 * r) % 6] if r == 1 or i < 2 else (0.08, 0.07, 0.07)))
    return s


def gb21_template():
    """The shelf in a 1100 x 760 panel; with the panel at the screen's centre a panel-local point
    (x, y) is the design point (960 + x, 540 + y): slot 1 at (585, 520), slot 7 at (660, 710), the
    pieces at (485 + 95 k, 290)."""
    slots, bgs, pieces = [], [], []
    for n, (x, y) in enumerate(GB21_SLOTS):
        slots.append(node("Slot%d" % (n + 1), at(x, y, 100, 100), [image(WHITE, sprite="Images/MiniGames/GB21/Slot%d" % (n + 1))],
                          oid=30 + n))
        bgs.append(node("Filled%d" % (n + 1), at(x, y, 100, 100), [image(WHITE, sprite="Images/MiniGames/GB21/Filled%d" % (n + 1))],
                        active=False, oid=50 + n))
    for k, ((x, y), ids) in enumerate(GB21_PIECES):
        pieces.append(node("Piece%d" % (k + 1), at(x, y, 90, 90), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB21/Piece%d" % (k + 1)),
            {"type": "gb21.SlotPiece", "id": 70 + k, "fields": {"ids": ids, "autoFindCanvas": True,
                                                                 "minPos": {"ref": 11}, "maxPos": {"ref": 12}}}]))
    write_game("C1_GB21_Slots", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb21.SlotGame", "fields": {
            "slots": [{"ref": 30 + n} for n in range(len(GB21_SLOTS))],
            "backgrounds": [{"ref": 50 + n} for n in range(len(GB21_SLOTS))],
            "pieces": [{"ref": 70 + k} for k in range(len(GB21_PIECES))], "range": 120, "putAudioId": "demo_pop"}},
    ], children=[title("Fill the lower shelf, then the upper from the left"),
                 node("Shelf", at(0, 60, 1000, 420), [image(WHITE, sprite="Images/MiniGames/GB21/Shelf")]),
                 node("MinPos", at(-500, -330, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12),
                 node("Slots", at(0, 0, 1100, 760), children=slots), node("Filled", at(0, 0, 1100, 760), children=bgs),
                 node("Pieces", at(0, 0, 1100, 760), children=pieces)])


# ---- GG25 goal ---------------------------------------------------------------------------------

GG25_START = (-300, -150)
GG25_GOAL = (250, 60)


def gg25_bird():
    """The raised piece: a round bird with a wing, an eye and a beak."""
    s, c = surface(120, 120)
    c.arc(60, 64, 44, 0, 6.2832)
    fill_stroke(c, (0.90, 0.65, 0.20), 5, CREAM)
    c.arc(48, 74, 20, 0, 6.2832)
    fill_with(c, (0.80, 0.30, 0.25))
    c.arc(76, 52, 7, 0, 6.2832)
    fill_with(c, WOOD_DARK)
    polygon(c, [(100, 56), (118, 64), (100, 72)])
    fill_with(c, BRASS)
    return s


def gg25_nest():
    """The goal: a sunk nest in a dashed ring, with a cross at its exact centre."""
    s, c = surface(160, 160)
    c.arc(80, 80, 70, 0, 6.2832)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 5, BRASS, [10, 8])
    c.set_line_width(3)
    for a, b in (((70, 80), (90, 80)), ((80, 70), (80, 90))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    return s


def gg25_tree():
    s, c = surface(1000, 560)
    c.rectangle(600, 40, 60, 520)
    fill_with(c, WOOD)
    c.arc(630, 150, 170, 0, 6.2832)
    fill_with(c, (0.25, 0.45, 0.28))
    return s


def gg25_entrance():
    s, c = entrance_backdrop(WOOD)
    c.arc(130, 70, 40, 0, 6.2832)
    fill_with(c, (0.08, 0.07, 0.07))
    c.arc(70, 130, 36, 0, 6.2832)
    fill_with(c, (0.90, 0.65, 0.20))
    return s


def gg25_template():
    """The bird and its nest in a 1100 x 760 panel; with the panel at the screen's centre the bird
    starts at the design point (660, 390) and the nest's centre is at (1210, 600)."""
    bird = node("Bird", at(GG25_START[0], GG25_START[1], 120, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG25/Bird"),
        {"type": "gg25.GoalPiece", "id": 20, "fields": {"autoFindCanvas": True, "minPos": {"ref": 11}, "maxPos": {"ref": 12}}}])
    write_game("C1_GG25_Goal", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg25.GoalGame", "fields": {"piece": {"ref": 20}, "goalPos": list(GG25_GOAL), "tolerance": 10,
                                             "putAudioId": "demo_pop"}},
    ], children=[title("Bring the bird home to its nest"),
                 node("Tree", at(0, -30, 1000, 560), [image(WHITE, sprite="Images/MiniGames/GG25/Tree")]),
                 node("Nest", at(GG25_GOAL[0], GG25_GOAL[1], 160, 160), [image(WHITE, sprite="Images/MiniGames/GG25/Nest")]),
                 node("MinPos", at(-500, -320, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12), bird])


# ---- GB30 snap ---------------------------------------------------------------------------------

# The pieces' starting centres and their targets (piece i on target i), panel-local.
GB30_PIECES = [(-350, 150), (-350, 0), (-350, -150)]
GB30_TARGETS = [(320, -120), (100, 120), (320, 160)]
GB30_SHAPES = ["circle", "square", "triangle"]


def gb30_shape(c, shape, w):
    m = w / 2
    if shape == "circle":
        c.arc(m, m, m - 14, 0, 6.2832)
    elif shape == "square":
        rounded(c, 16, 16, w - 32, w - 32, 8)
    else:
        polygon(c, [(m, 12), (w - 12, w - 16), (12, w - 16)])


def gb30_piece(n):
    """A raised shape in its colour with its numeral."""
    s, c = surface(120, 120)
    gb30_shape(c, GB30_SHAPES[n], 120)
    fill_stroke(c, COLOURS[n], 5, CREAM)
    label(c, str(n + 1), 60, 66, 36, WOOD_DARK)
    return s


def gb30_target(n):
    """A sunk target: the dashed outline of its shape in its piece's colour, with the number."""
    s, c = surface(120, 120)
    gb30_shape(c, GB30_SHAPES[n], 120)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 4, COLOURS[n], [9, 7])
    label(c, str(n + 1), 60, 66, 22, BRASS)
    return s


def gb30_entrance():
    s, c = entrance_backdrop(WOOD)
    for n, (x, y) in enumerate([(20, 30), (90, 90), (40, 110)]):
        c.save()
        c.translate(x, y)
        gb30_shape(c, GB30_SHAPES[n], 80)
        fill_with(c, COLOURS[n])
        c.restore()
    return s


def gb30_template():
    """The shapes in a 1100 x 760 panel; with the panel at the screen's centre the pieces start at
    the design points (610, 690), (610, 540), (610, 390) and their targets are at (1280, 420),
    (1060, 660), (1280, 700). A piece let go within 60 of a target (on each axis) snaps onto it."""
    targets = [node("Target%d" % (n + 1), at(x, y, 120, 120), [image(WHITE, sprite="Images/MiniGames/GB30/Target%d" % (n + 1))],
                    oid=30 + n) for n, (x, y) in enumerate(GB30_TARGETS)]
    pieces = [node("Piece%d" % (n + 1), at(x, y, 120, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB30/Piece%d" % (n + 1)),
        {"type": "gb30.SnapPiece", "id": 50 + n, "fields": {"autoFindCanvas": True, "minPos": {"ref": 11}, "maxPos": {"ref": 12}}}])
        for n, (x, y) in enumerate(GB30_PIECES)]
    write_game("C1_GB30_Snap", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb30.SnapGame", "fields": {"pieces": [{"ref": 50 + n} for n in range(3)],
                                             "targets": [{"ref": 30 + n} for n in range(3)], "reach": 60, "tolerance": 40,
                                             "putAudioId": "demo_pop"}},
    ], children=[title("Each shape onto its outline"),
                 node("Board", at(210, 20, 520, 520), [image(WHITE, sprite="Images/MiniGames/GB30/Board")]),
                 node("MinPos", at(-500, -320, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12),
                 node("Targets", at(0, 0, 1100, 760), children=targets), node("Pieces", at(0, 0, 1100, 760), children=pieces)])


# ---- GG7 bookcase ------------------------------------------------------------------------------

GG7_SPACE = 60
# The books: (colour index, width units, height, set size); colours 0 orange, 1 blue, 2 green.
GG7_BOOKS = [(0, 1, 1, 3), (0, 1, 1, 3), (0, 1, 1, 3), (1, 2, 1, 2), (1, 2, 1, 2), (2, 1, 2, 2), (2, 1, 2, 2)]
GG7_COLOURS = [(0.90, 0.55, 0.20), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35)]
# The shelves: (panel-local y of the plank, width capacity, tall capacity, books left to right).
GG7_SHELVES = [(90, 5, 5, [0, 3, 5]), (-110, 5, 2, [6, 1, 4]), (-310, 5, 5, [2])]
GG7_NAMES = ["Orange", "Blue", "Green"]


def gg7_book(n):
    colour, w, h, _ = GG7_BOOKS[n]
    pw, ph = w * GG7_SPACE - 6, 110 if h == 1 else 140
    s, c = surface(pw, ph)
    rounded(c, 2, 2, pw - 4, ph - 4, 6)
    fill_stroke(c, GG7_COLOURS[colour], 3, WOOD_DARK)
    for y in (14, ph - 18):
        c.rectangle(6, y, pw - 12, 5)
        fill_with(c, CREAM)
    label(c, GG7_NAMES[colour][0], pw / 2, ph / 2, 26, CREAM)
    return s


def gg7_shelf(tall):
    """A shelf plank with its row behind it; a low row (tall capacity under its width) names the
    room it has for tall books."""
    s, c = surface(440, 170)
    c.rectangle(0, 0, 440, 150)
    fill_with(c, (0.08, 0.07, 0.07))
    rounded(c, 0, 150, 440, 20, 4)
    fill_with(c, WOOD)
    if tall:
        label(c, "tall: %d" % tall, 380, 30, 20, BRASS)
    return s


def gg7_entrance():
    s, c = entrance_backdrop(WOOD)
    for i, (colour, h) in enumerate([(0, 90), (1, 110), (2, 130), (0, 90)]):
        c.rectangle(30 + 36 * i, 170 - h, 30, h)
        fill_with(c, GG7_COLOURS[colour])
    return s


def gg7_template():
    """The bookcase in a 1100 x 760 panel: three shelves whose left ends are at panel-local
    (-300, 90), (-300, -110), (-300, -310), 60 a width unit. With the panel at the screen's centre
    a book at offset u of shelf s, w units wide, is centred on (660 + 60 u + 30 w, 540 + y_s + 55)
    (tall books + 70); a shelf takes a click at (1050, 540 + y_s + 55)."""
    shelves = []
    for s, (y, width, tall, order) in enumerate(GG7_SHELVES):
        books = []
        for b in order:
            colour, w, h, size = GG7_BOOKS[b]
            books.append(node("Book%d" % (b + 1), dict(at(0, 0, w * GG7_SPACE - 6, 110 if h == 1 else 140), pivot=[0, 0]), [
                image(WHITE, raycast=True, sprite="Images/MiniGames/GG7/Book%d" % (b + 1)),
                {"type": "gg7.Book", "id": 50 + b, "fields": {"width": w, "height": h, "colour": GG7_NAMES[colour], "setSize": size}}]))
        anchor = node("Anchor", at(-200, -85, 1, 1), oid=40 + s, children=books)
        shelves.append(node("Shelf%d" % (s + 1), at(-100, y + 85, 440, 170), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG7/Shelf%d" % (s + 1)),
            {"type": "gg7.Shelf", "id": 30 + s, "fields": {"width": width, "tallWidth": tall, "space": GG7_SPACE,
                                                           "putAnchor": {"ref": 40 + s}}}], children=[anchor]))
    write_game("C1_GG7_Bookcase", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg7.BookcaseGame", "fields": {
            "shelves": [{"ref": 30 + s} for s in range(len(GG7_SHELVES))], "books": [{"ref": 50 + b} for b in range(len(GG7_BOOKS))],
            "judgeDelay": 1, "liftAudioId": "demo_pop", "lowerAudioId": "demo_pop", "switchAudioId": "demo_latch"}},
    ], children=[title("One whole set of a colour to a shelf"), node("Shelves", at(0, 0, 1100, 760), children=shelves)])


# ---- GG27 stack -------------------------------------------------------------------------------

# The crates' heights (crate i belongs at rank i from the bottom) and their starting stack, bottom
# first; the stack stands on the base point, panel-local (0, -300).
GG27_HEIGHTS = [100, 160, 80, 120]
GG27_START = [2, 0, 3, 1]
GG27_BASE = -300
GG27_WIDTH = 240


def gg27_packed(order):
    """The centre y of every crate stacked edge to edge from the base in `order`."""
    ys, a = [0] * len(GG27_HEIGHTS), GG27_BASE
    for n in order:
        ys[n] = a + GG27_HEIGHTS[n] / 2
        a += GG27_HEIGHTS[n]
    return ys


def gg27_plinth():
    return rounded_box(340, 40, 0, 8, WOOD, 4, BRASS)


def gg27_entrance():
    s, c = entrance_backdrop(WOOD)
    y = 180
    for n, h in enumerate([40, 50, 30]):
        y -= h
        rounded(c, 50, y, 100, h - 4, 6)
        fill_with(c, COLOURS[n])
    return s


def gg27_template():
    """The stack in a 1100 x 760 panel: crates centred on panel-local x 0 (screen x 960), packed up
    from the base at local y -300 (screen 240). They start 3, 1, 4, 2 from the bottom: crate 3 at
    screen y 280, 1 at 370, 4 at 480, 2 at 620. A crate is dragged up and down between local y
    -340 and 260."""
    ys = gg27_packed(GG27_START)
    crates = []
    for n, h in enumerate(GG27_HEIGHTS):
        crates.append(node("Crate%d" % (n + 1), at(0, ys[n], GG27_WIDTH, h), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG27/Crate%d" % (n + 1)),
            {"type": "gg27.GG27Obj", "id": 50 + n, "fields": {
                "autoFindCanvas": True, "minPos": {"ref": 11}, "maxPos": {"ref": 12},
                "top": {"ref": 70 + n}, "bottom": {"ref": 80 + n}}}],
            children=[node("Top", at(0, h / 2, 1, 1), oid=70 + n), node("Bottom", at(0, -h / 2, 1, 1), oid=80 + n)]))
    # Drawn in the starting stack's order, bottom first.
    crates = [crates[n] for n in GG27_START]
    write_game("C1_GG27_Stack", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg27.GG27Mgr", "fields": {"fixedPoint": {"ref": 10}, "objs": [{"ref": 50 + n} for n in range(len(GG27_HEIGHTS))],
                                            "au_put": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[title("Crates 1 to 4 from the bottom"),
                 node("Plinth", at(0, GG27_BASE - 20, 340, 40), [image(WHITE, sprite="Images/MiniGames/GG27/Plinth")]),
                 node("Base", at(0, GG27_BASE, 1, 1), oid=10),
                 node("MinPos", at(0, -340, 1, 1), oid=11), node("MaxPos", at(0, 260, 1, 1), oid=12),
                 node("Stack", at(0, 0, 1100, 760), children=crates)])


# ---- GB24 row ----------------------------------------------------------------------------------

# The slots' panel-local x on the row at y -20 (screen y 520), and the lamp standing on each slot at
# the start (lamp i belongs on slot i).
GB24_SLOTS = [-400, -200, 0, 200, 400]
GB24_START = [3, 1, 4, 0, 2]
GB24_Y = -20


def gb24_glow():
    """The light a dragged lamp carries: a soft warm disc."""
    s, c = surface(190, 190)
    g = cairo.RadialGradient(95, 95, 10, 95, 95, 95)
    g.add_color_stop_rgba(0, 1.0, 0.86, 0.35, 0.8)
    g.add_color_stop_rgba(1, 1.0, 0.86, 0.35, 0.0)
    c.set_source(g)
    c.arc(95, 95, 95, 0, 6.2832)
    c.fill()
    return s


def gb24_veil():
    s, c = surface(1040, 240)
    rounded(c, 0, 0, 1040, 240, 20)
    fill_with(c, (0.02, 0.02, 0.04, 0.88))
    label(c, "dark - switch on the light below", 520, 120, 34, CREAM)
    return s


def gb24_entrance():
    s, c = entrance_backdrop(WOOD)
    for n in range(3):
        c.arc(50 + 50 * n, 100, 20, 0, 6.2832)
        fill_with(c, COLOURS[(2 - n) * 2 % 6])
    return s


def gb24_template():
    """The row in a 1100 x 760 panel: five slots at panel-local x -400 to 400 (screen x 560, 760,
    960, 1160, 1360) on y -20 (screen 520), lamps 3, 1, 4, 0, 2 (numbered from 1) on them at the
    start. Nothing moves until the switch at screen (960, 290) is clicked. A lamp is dragged left
    and right between local x -480 and 480."""
    slots = [node("Slot%d" % (n + 1), at(x, GB24_Y, 170, 170), [image(WHITE, sprite="Images/MiniGames/GB24/Slot%d" % (n + 1))])
             for n, x in enumerate(GB24_SLOTS)]
    clips, lamps = [], []
    for slot, n in enumerate(GB24_START):
        x = GB24_SLOTS[slot]
        clips.append(node("Glow%d" % (n + 1), at(x, GB24_Y, 190, 190), [image(WHITE, sprite="Images/MiniGames/GB24/Glow")],
                          oid=70 + n))
        lamps.append(node("Lamp%d" % (n + 1), at(x, GB24_Y, 150, 150), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB24/Lamp%d" % (n + 1)),
            {"type": "gb24.GB24Obj", "id": 50 + n, "fields": {"autoFindCanvas": True, "minPos": {"ref": 11},
                                                              "maxPos": {"ref": 12}, "bgClipT": {"ref": 70 + n}}}]))
    switch = node("Switch", at(0, -250, 260, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB24/Switch"),
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "type": "gb24.GB24Mgr", "method": "OnUseedLight"}]}}])
    write_game("C1_GB24_Row", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb24.GB24Mgr", "id": 1, "fields": {"xPos": GB24_SLOTS, "objs": [{"ref": 50 + n} for n in range(len(GB24_SLOTS))],
                                                     "lightOff": {"ref": 13}}},
        {"type": "BaseMiniGame"},
    ], children=[title("Lamps 1 to 5 from the left"),
                 node("MinPos", at(-480, GB24_Y, 1, 1), oid=11), node("MaxPos", at(480, GB24_Y, 1, 1), oid=12),
                 node("Slots", at(0, 0, 1100, 760), children=slots),
                 node("Row", at(0, 0, 1100, 760), children=clips + lamps),
                 node("Veil", at(0, GB24_Y, 1040, 240), [image(WHITE, sprite="Images/MiniGames/GB24/Veil")], oid=13),
                 switch])


# ---- GG29 clothes line ------------------------------------------------------------------------

# The slots' panel-local x on the line (at y 160; a hanging cloth's centre is at y 90), the clothes'
# places in the basket (y -220) with their slots, and the cloth each slot wants (by id, from 1).
GG29_SLOTS = [-300, -100, 100, 300]
GG29_CLOTHES = [(-375, 0), (-225, 0), (-75, 1), (75, 2), (225, 2), (375, 3)]
GG29_TARGETS = [2, 3, 4, 6]
GG29_PILE_Y, GG29_HANG_Y, GG29_LINE_Y = -220, 90, 160


def gg29_cloth(n, w=120, h=140):
    """A shirt in its colour with its number: arms out at the top, hung from the shoulders."""
    s, c = surface(w, h)
    sx, sy = w / 120, h / 140
    c.scale(sx, sy)
    polygon(c, [(35, 8), (85, 8), (116, 36), (98, 56), (90, 48), (90, 134), (30, 134), (30, 48), (22, 56), (4, 36)])
    fill_stroke(c, COLOURS[n % len(COLOURS)], 4, CREAM)
    label(c, str(n + 1), 60, 84, 40, WOOD_DARK)
    return s


def gg29_sign(slot, want):
    """The card at a peg: the slot's number and a small picture of the cloth it wants."""
    s, c = surface(110, 110)
    rounded(c, 3, 3, 104, 104, 12)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 3, BRASS, [8, 6])
    c.set_source_surface(gg29_cloth(want - 1, 60, 70), 25, 8)
    c.paint()
    label(c, "peg %d" % (slot + 1), 55, 94, 16, BRASS)
    return s


def gg29_line():
    s, c = surface(960, 60)
    for x in (10, 930):
        c.rectangle(x, 0, 20, 60)
        fill_with(c, WOOD)
    c.set_line_width(6)
    c.set_source_rgb(*CREAM)
    c.move_to(20, 30)
    c.line_to(940, 30)
    c.stroke()
    for x in GG29_SLOTS:
        c.rectangle(480 + x - 6, 18, 12, 24)
        fill_with(c, BRASS)
    return s


def gg29_basket():
    s, c = surface(980, 200)
    rounded(c, 0, 40, 980, 160, 24)
    fill_stroke(c, WOOD, 5, WOOD_DARK)
    return s


def gg29_skeleton(n):
    """Cloth n: "loop1" in the basket, "act1" up onto its slot, "loop2" hanging there, "act2" down."""
    px, slot = GG29_CLOTHES[n]
    dx, dy = GG29_SLOTS[slot] - px, GG29_HANG_Y - GG29_PILE_Y
    at_ = lambda t, x, y: {"time": t, "x": x, "y": y}
    return {"skeleton": {"name": "GG29Cloth%d" % (n + 1)}, "bones": [{"name": "root"}, {"name": "cloth", "parent": "root"}],
            "slots": [{"name": "cloth", "bone": "cloth", "attachment": "cloth"}],
            "skins": [{"name": "default", "attachments": {"cloth": {"cloth": {
                "x": 0, "y": 0, "width": 120, "height": 140, "path": "Images/MiniGames/GG29/Cloth%d" % (n + 1)}}}}],
            "animations": {
                "loop1": {"duration": 1, "bones": {"cloth": {"translate": [at_(0, 0, 0)]}}},
                "act1": {"duration": 0.5, "bones": {"cloth": {"translate": [at_(0, 0, 0), at_(0.3, dx * 0.6, dy + 30),
                                                                           at_(0.5, dx, dy)]}}},
                "loop2": {"duration": 1, "bones": {"cloth": {"translate": [at_(0, dx, dy)],
                                                             "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 3},
                                                                        {"time": 1, "angle": 0}]}}},
                "act2": {"duration": 0.4, "bones": {"cloth": {"translate": [at_(0, dx, dy), at_(0.4, 0, 0)]}}}}}


def gg29_entrance():
    s, c = entrance_backdrop(WOOD)
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.move_to(20, 50)
    c.line_to(180, 50)
    c.stroke()
    for k in range(2):
        c.set_source_surface(gg29_cloth(k + 1, 60, 70), 35 + 70 * k, 50)
        c.paint()
    return s


def gg29_template():
    """The line in a 1100 x 760 panel: four pegs at panel-local x -300, -100, 100, 300 (screen x
    660, 860, 1060, 1260), each with a card of the cloth it wants (2, 3, 4, 6); six clothes in the
    basket at screen (585 + 150 k, 320), k = 0 to 5, cloth k + 1 for peg 1, 1, 2, 3, 3, 4. A click
    on a cloth hangs it on its peg (screen y 630), taking down the one hanging there."""
    clothes = []
    for n, (x, slot) in enumerate(GG29_CLOTHES):
        clothes.append(node("Cloth%d" % (n + 1), at(x, GG29_PILE_Y, 120, 140), [
            image(CLEAR, raycast=True),
            {"type": "gg29.ClothObj", "fields": {"id": n + 1, "targetId": slot, "audioId": "demo_pop"}}],
            children=[node("Figure", at(0, 0, 120, 140), [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/GG29/Cloth%d" % (n + 1),
                                                       "startingAnimation": "loop1", "startingLoop": False}}])]))
    signs = [node("Card%d" % (k + 1), at(x, 230, 110, 110), [image(WHITE, sprite="Images/MiniGames/GG29/Card%d" % (k + 1))])
             for k, x in enumerate(GG29_SLOTS)]
    write_game("C1_GG29_Clothes", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gg29.GG29Mgr", "fields": {"targetIds": GG29_TARGETS}},
        {"type": "BaseMiniGame"},
    ], children=[title("Hang the shirt each card shows"),
                 node("Cards", at(0, 0, 1100, 760), children=signs),
                 node("Line", at(0, GG29_LINE_Y, 960, 60), [image(WHITE, sprite="Images/MiniGames/GG29/Line")]),
                 node("Basket", at(0, GG29_PILE_Y - 30, 980, 200), [image(WHITE, sprite="Images/MiniGames/GG29/Basket")]),
                 node("Clothes", at(0, 0, 1100, 760), children=clothes)])


# ---- GG30 drawing pens ------------------------------------------------------------------------

# A wider panel (1700 x 900): the picture on the left, the pen tray at panel-local x 700 (a pen let
# go at local x 635 or more is over the tray and goes back). The pens, top to bottom, and the
# points (kind, panel-local centre), in the order the game tries them.
GG30_KINDS = ["Tree", "House", "Rope", "Car", "Bridge"]
GG30_KIND_COLOURS = [(0.30, 0.62, 0.32), (0.80, 0.30, 0.25), (0.62, 0.45, 0.25), (0.25, 0.55, 0.80), (0.70, 0.45, 0.80)]
GG30_PENS = [(700, 270 - 150 * k) for k in range(5)]
GG30_POINTS = [(0, -600, 170), (0, -450, 220), (0, -300, 170), (1, -100, 120), (1, 150, 120), (2, -500, -150),
               (3, -150, -260), (4, 250, -200)]


def gg30_emblem(c, kind, x, y, r, colour):
    """The kind's emblem centred on (x, y) within radius r."""
    c.set_source_rgb(*colour)
    if kind == 0:
        polygon(c, [(x, y - r), (x + r * 0.8, y + r * 0.4), (x - r * 0.8, y + r * 0.4)])
        c.fill()
        c.rectangle(x - r * 0.15, y + r * 0.4, r * 0.3, r * 0.6)
        c.fill()
    elif kind == 1:
        polygon(c, [(x, y - r), (x + r, y - r * 0.1), (x - r, y - r * 0.1)])
        c.fill()
        c.rectangle(x - r * 0.7, y - r * 0.1, r * 1.4, r * 1.0)
        c.fill()
    elif kind == 2:
        c.set_line_width(r * 0.25)
        c.move_to(x - r, y - r * 0.3)
        c.curve_to(x - r * 0.3, y + r * 0.6, x + r * 0.3, y + r * 0.6, x + r, y - r * 0.3)
        c.stroke()
    elif kind == 3:
        rounded(c, x - r, y - r * 0.3, 2 * r, r * 0.7, r * 0.2)
        c.fill()
        rounded(c, x - r * 0.5, y - r * 0.75, r, r * 0.5, r * 0.15)
        c.fill()
        c.set_source_rgb(*WOOD_DARK)
        for dx in (-0.55, 0.55):
            c.arc(x + dx * r, y + r * 0.45, r * 0.25, 0, 6.2832)
            c.fill()
    else:
        c.set_line_width(r * 0.22)
        c.move_to(x - r, y + r * 0.2)
        c.curve_to(x - r * 0.4, y - r * 0.7, x + r * 0.4, y - r * 0.7, x + r, y + r * 0.2)
        c.stroke()
        for dx in (-0.6, 0, 0.6):
            c.move_to(x + dx * r, y - r * 0.3)
            c.line_to(x + dx * r, y + r * 0.5)
            c.stroke()


def gg30_pen(k):
    """A raised pen in its kind's colour, its emblem on the barrel."""
    s, c = surface(180, 90)
    rounded(c, 4, 20, 130, 50, 12)
    fill_stroke(c, GG30_KIND_COLOURS[k], 4, CREAM)
    polygon(c, [(134, 24), (176, 45), (134, 66)])
    fill_with(c, CREAM)
    c.arc(24, 45, 20, 0, 6.2832)
    c.fill()
    gg30_emblem(c, k, 24, 45, 15, GG30_KIND_COLOURS[k])
    label(c, GG30_KINDS[k], 80, 45, 22, CREAM)
    return s


def gg30_mark(k):
    """A point still to draw: a dashed ring in its kind's colour with a faint emblem."""
    s, c = surface(140, 140)
    c.arc(70, 70, 62, 0, 6.2832)
    fill_stroke_dashed(c, (0.97, 0.92, 0.80, 0.95), 5, GG30_KIND_COLOURS[k], [10, 7])
    gg30_emblem(c, k, 70, 70, 34, tuple(0.55 + 0.45 * v for v in GG30_KIND_COLOURS[k]))
    return s


def gg30_drawn(k):
    """A point once drawn: its emblem large and solid."""
    s, c = surface(140, 140)
    gg30_emblem(c, k, 70, 70, 58, GG30_KIND_COLOURS[k])
    return s


def gg30_flash():
    s, c = surface(160, 160)
    c.set_source_rgba(1.0, 0.95, 0.55, 0.9)
    for a in range(8):
        c.save()
        c.translate(80, 80)
        c.rotate(a * 0.7854)
        polygon(c, [(0, -76), (10, 0), (-10, 0)])
        c.fill()
        c.restore()
    return s


def gg30_bottle():
    s, c = surface(90, 140)
    rounded(c, 10, 40, 70, 96, 14)
    fill_with(c, GG30_KIND_COLOURS[1])
    c.rectangle(32, 8, 26, 36)
    fill_with(c, CREAM)
    return s


def gg30_skeleton(name, picture, w, h, anims):
    """A one-slot skeleton showing `picture`, hidden ("hide") until an animation of `anims` shows it."""
    hidden = {"color": [{"time": 0, "color": "ffffff00"}]}
    animations = {"hide": {"duration": 0.1, "slots": {"art": hidden}}}
    for anim, (duration, bone) in anims.items():
        animations[anim] = {"duration": duration, "slots": {"art": {"color": [{"time": 0, "color": "ffffffff"}]}},
                            "bones": {"art": bone}}
    return {"skeleton": {"name": name}, "bones": [{"name": "root"}, {"name": "art", "parent": "root"}],
            "slots": [{"name": "art", "bone": "art", "attachment": "art", "color": "ffffff00"}],
            "skins": [{"name": "default", "attachments": {"art": {"art": {
                "x": 0, "y": 0, "width": w, "height": h, "path": "Images/MiniGames/GG30/" + picture}}}}],
            "animations": animations}


def gg30_scribble(duration, r):
    keys = [{"time": duration * i / 8, "x": r * (1 if i % 2 else -1), "y": r * (0.5 if i % 4 < 2 else -0.5)} for i in range(9)]
    return {"translate": keys}


def gg30_skeletons():
    pour = {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": -100}, {"time": 3.4, "angle": -100},
                       {"time": 4.0, "angle": 0}]}
    pop = {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": 0.3, "x": 1.2, "y": 1.2}, {"time": 0.4, "x": 1, "y": 1}]}
    write_skeleton("GG30/TreePen", gg30_skeleton("GG30TreePen", "Pen1", 180, 90, {"act": (1.5, gg30_scribble(1.5, 40))}))
    write_skeleton("GG30/HouseBottle", gg30_skeleton("GG30HouseBottle", "Bottle", 90, 140, {"act": (4.0, pour)}))
    write_skeleton("GG30/HousePen", gg30_skeleton("GG30HousePen", "Pen2", 180, 90, {"act": (0.4, gg30_scribble(0.4, 30))}))
    write_skeleton("GG30/Flash", gg30_skeleton("GG30Flash", "Flash", 160, 160, {"act1": (0.4, pop)}))


def gg30_entrance():
    s, c = entrance_backdrop(WOOD)
    gg30_emblem(c, 0, 70, 80, 40, GG30_KIND_COLOURS[0])
    gg30_emblem(c, 1, 130, 120, 36, GG30_KIND_COLOURS[1])
    return s


def gg30_template():
    """The picture and the pens in a 1700 x 900 panel; with the panel at the screen's centre a
    panel-local point (x, y) is the screen point (960 + x, 540 + y): the pens lie in the tray at
    screen x 1660, y 810 (tree), 660 (house), 510 (rope), 360 (car), 210 (bridge); the marks are at
    (360, 710), (510, 760), (660, 710) trees, (860, 660), (1110, 660) houses, (460, 390) rope,
    (810, 280) car, (1210, 340) bridge."""
    points = []
    for n, (k, x, y) in enumerate(GG30_POINTS):
        kind = GG30_KINDS[k]
        if k == 0:  # the tree is there under a patch that fades once drawn over
            own, bg = "TreeDrawn", node("bg", at(0, 0, 140, 140), [image(WHITE, sprite="Images/MiniGames/GG30/TreeMark")])
        elif k == 1:  # the house fades in
            own, bg = "HouseMark", node("bg", at(0, 0, 140, 140), [image([1, 1, 1, 0], sprite="Images/MiniGames/GG30/HouseDrawn")])
        elif k == 2:  # the rope is shown
            own, bg = "RopeMark", node("bg", at(0, 0, 140, 140), [image(WHITE, sprite="Images/MiniGames/GG30/RopeDrawn")], active=False)
        else:  # the pen itself stays on the mark
            own, bg = kind + "Mark", None
        points.append(node("%s%d" % (kind, n + 1), at(x, y, 140, 140), [
            image(WHITE, sprite="Images/MiniGames/GG30/" + own),
            {"type": "gg30.GG30Point", "id": 30 + n, "fields": {"pointType": kind}}], children=[bg] if bg else None))
    pens = [node("%sPen" % GG30_KINDS[k], at(x, y, 180, 90), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG30/Pen%d" % (k + 1)),
        {"type": "gg30.GG30Obj", "id": 50 + k, "fields": {"autoFindCanvas": True, "minPos": {"ref": 11}, "maxPos": {"ref": 12},
                                                          "targetType": GG30_KINDS[k]}}]) for k, (x, y) in enumerate(GG30_PENS)]

    def skeleton(name, oid, asset, y=0):
        return node(name, at(0, y, 200, 200), [{"type": "SkeletonGraphic", "id": oid, "fields": {
            "skeletonDataAsset": "Images/MiniGames/GG30/" + asset, "startingAnimation": "hide", "startingLoop": False}}])
    roots = [node("TreePenRoot", at(0, 0, 1, 1), oid=60, children=[skeleton("TreePen", 61, "TreePen")]),
             node("HousePenRoot", at(0, 0, 1, 1), oid=62, children=[skeleton("Bottle", 63, "HouseBottle", 60),
                                                                   skeleton("HousePen", 64, "HousePen")]),
             node("FlashRoot", at(0, 0, 1, 1), oid=65, children=[skeleton("Flash", 66, "Flash")])]
    write_game("C1_GG30_Pens", 1700, 900, "Images/MiniGames/Common/Panel", [
        {"type": "gg30.GameGG30", "fields": {
            "points": [{"ref": 30 + n} for n in range(len(GG30_POINTS))], "pens": [{"ref": 50 + k} for k in range(5)],
            "housePenRoot": {"ref": 62}, "hPenSg": {"ref": 64}, "hBottleSg": {"ref": 63}, "treePenRoot": {"ref": 60},
            "tPenSg": {"ref": 61}, "flashSg": {"ref": 66}, "flashRoot": {"ref": 65}, "au_put": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[node("Title", at(0, 390, 1200, 60), [text("Draw every mark with the pen of its kind", 40, color=list(CREAM) + [1])]),
                 node("Picture", at(-150, -20, 1300, 780), [image(WHITE, sprite="Images/MiniGames/GG30/Picture")]),
                 node("Tray", at(700, -30, 240, 800), [image(WHITE, sprite="Images/MiniGames/GG30/Tray")]),
                 node("Points", at(0, 0, 1700, 900), children=points),
                 node("MinPos", at(-820, -420, 1, 1), oid=11), node("MaxPos", at(820, 400, 1, 1), oid=12),
                 node("Pens", at(0, 0, 1700, 900), children=pens), node("Roots", at(0, 0, 1700, 900), children=roots)])


# ---- GB6 poster wall, newspaper board, insect note -------------------------------------------

GB6_POSTERS = [-330, -110, 110, 330]


def gb6_poster(n):
    s, c = surface(200, 300)
    rounded(c, 4, 4, 192, 292, 10)
    fill_stroke(c, COLOURS[n], 5, CREAM)
    for k in range(4):
        c.rectangle(30, 190 + 18 * k, 140, 8)
        fill_with(c, (*CREAM, 0.7))
    label(c, str(n + 1), 100, 110, 72, CREAM)
    return s


def gb6_wall():
    s, c = surface(960, 380)
    c.rectangle(0, 0, 960, 380)
    fill_with(c, (0.55, 0.42, 0.33))
    c.set_source_rgb(0.45, 0.33, 0.25)
    for row in range(10):
        for col in range(9):
            rounded(c, (col * 110 + (row % 2) * 55) - 20, row * 38 + 3, 104, 32, 3)
            c.fill()
    label(c, "FIND THE KEY UNDER THE STEP", 480, 190, 40, CREAM)
    return s


def gb6_poster_skeleton(n):
    return {"skeleton": {"name": "GB6Poster%d" % (n + 1)}, "bones": [{"name": "root"}, {"name": "paper", "parent": "root"}],
            "slots": [{"name": "paper", "bone": "paper", "attachment": "paper"}],
            "skins": [{"name": "default", "attachments": {"paper": {"paper": {
                "x": 0, "y": 0, "width": 200, "height": 300, "path": "Images/MiniGames/GB6/Poster%d" % (n + 1)}}}}],
            "animations": {
                "idle": {"duration": 1, "slots": {"paper": {"color": [{"time": 0, "color": "ffffffff"}]}}},
                "fade": {"duration": 0.6, "slots": {"paper": {"color": [{"time": 0, "color": "ffffffff"},
                                                                     {"time": 0.6, "color": "ffffff00"}]}},
                         "bones": {"paper": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": -12}],
                                             "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 20, "y": -60}]}}}}}


def gb6_posters_template():
    """The wall in a 1100 x 760 panel: four posters 200 x 300 at panel-local x -330, -110, 110,
    330 (screen x 630, 850, 1070, 1290; y 540). A click on each peels it off."""
    posters = [node("Poster%d" % (n + 1), at(x, 0, 200, 300), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Images/MiniGames/GB6/Poster%d" % (n + 1),
                                               "startingAnimation": "idle", "startingLoop": False}},
        {"type": "gb6.CoverPoster", "id": 30 + n, "fields": {"animName": "fade", "audioId": "demo_pop"}}])
        for n, x in enumerate(GB6_POSTERS)]
    write_game("C1_GB6_Posters", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb6.CoverPosterWall", "fields": {"coverPoster": [{"ref": 30 + n} for n in range(len(GB6_POSTERS))]}},
    ], children=[title("Peel every poster off the wall"),
                 node("Wall", at(0, 0, 960, 380), [image(WHITE, sprite="Images/MiniGames/GB6/Wall")]),
                 node("Posters", at(0, 0, 1100, 760), children=posters)])


# The newspaper: 4 x 2 cells of 140 at panel-local (-180, 100), cells 1 and 6 forbidden (printed
# columns); the tray: 4 x 2 cells of 120 at (0, -240). Item i (X, Y on the newspaper) starts on
# tray cell i.
GB6_PAPER = (-180, 100, 4, 2, 140)
GB6_TRAY = (0, -240, 4, 2, 120)
GB6_FORBIDDEN = [1, 6]
GB6_ITEMS = [(0, 0), (2, 0), (3, 0), (0, 1), (1, 1), (3, 1)]
GB6_SHAPES = ["circle", "square", "triangle", "circle", "square", "triangle"]


def gb6_cell_centre(board, cell):
    x, y, cols, rows, pitch = board
    return (x + (cell % cols + 0.5) * pitch - pitch * cols / 2, y + pitch * rows / 2 - (cell // cols + 0.5) * pitch)


def gb6_paper():
    _, _, cols, rows, pitch = GB6_PAPER
    w, h = cols * pitch, rows * pitch
    s, c = surface(w + 20, h + 20)
    c.rectangle(0, 0, w + 20, h + 20)
    fill_with(c, (0.93, 0.91, 0.85))
    for cell in range(cols * rows):
        x, y = 10 + (cell % cols) * pitch, 10 + (cell // cols) * pitch
        if cell in GB6_FORBIDDEN:
            c.set_source_rgb(0.25, 0.25, 0.28)
            for k in range(6):
                c.rectangle(x + 14, y + 18 + k * 19, pitch - 28, 7)
                c.fill()
            continue
        item = [i for i, (ix, iy) in enumerate(GB6_ITEMS) if iy * cols + ix == cell][0]
        c.new_path()
        c.save()
        c.translate(x + 10, y + 10)
        gb30_shape(c, GB6_SHAPES[item], pitch - 20)
        c.restore()
        stroke_dashed(c, 4, COLOURS[item], [8, 6])
        label(c, str(item + 1), x + pitch / 2, y + pitch / 2 + 6, 22, WOOD_DARK)
    return s


def gb6_item(n):
    s, c = surface(110, 110)
    gb30_shape(c, GB6_SHAPES[n], 110)
    fill_stroke(c, COLOURS[n], 4, CREAM)
    label(c, str(n + 1), 55, 61, 32, WOOD_DARK)
    return s


def gb6_newspaper_template():
    """The newspaper and the tray in a 1100 x 760 panel; with the panel at the screen's centre the
    newspaper's cells are centred at screen x 570, 710, 850, 990 on y 710 (top row) and 570, with
    cells 2 and 7 (counted from 1) printed over; the tray's at x 780, 900, 1020, 1140 on y 360 and
    240. Items 1 to 6 start on tray cells 1 to 6."""
    items = []
    for n, (ix, iy) in enumerate(GB6_ITEMS):
        x, y = gb6_cell_centre(GB6_TRAY, n)
        items.append(node("Item%d" % (n + 1), at(x, y, 110, 110), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB6/Item%d" % (n + 1)),
            {"type": "gb6.NewsItem", "id": 50 + n, "fields": {"X": ix, "Y": iy, "autoFindCanvas": True,
                                                              "minPos": {"ref": 11}, "maxPos": {"ref": 12}}}]))

    def board(name, oid, spec, kinds, start):
        x, y, cols, rows, pitch = spec
        fields = {"columns": cols, "rows": rows, "pitch": [pitch, pitch], "typeList": kinds}
        if start:
            fields["startItems"] = [{"ref": 50 + n} for n in range(len(GB6_ITEMS))]
        picture = "Images/MiniGames/GB6/" + ("Paper" if name == "Paper" else "Tray")
        return node(name, at(x, y, cols * pitch + 20, rows * pitch + 20), [image(WHITE, sprite=picture),
                                                                            {"type": "gb6.NewsBoard", "id": oid, "fields": fields}])
    paper_kinds = ["Forbidden" if c in GB6_FORBIDDEN else "AirPort" for c in range(8)]
    write_game("C1_GB6_Newspaper", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb6.NewspaperGame", "fields": {"board": {"ref": 20}, "tray": {"ref": 21},
                                                 "items": [{"ref": 50 + n} for n in range(len(GB6_ITEMS))],
                                                 "putAudioId": "demo_pop", "wanted": 6}},
    ], children=[title("Each cut-out on its own place"),
                 board("Paper", 20, GB6_PAPER, paper_kinds, False), board("Tray", 21, GB6_TRAY, ["AirPort"] * 8, True),
                 node("MinPos", at(-520, -350, 1, 1), oid=11), node("MaxPos", at(520, 260, 1, 1), oid=12),
                 node("Items", at(0, 0, 1100, 760), children=items)])


# The insect note (1600 x 860): cards on the left page, places on the right, the middle at x 0.
# Places: a grid on the right page at x 200, 350, 500 and y 180, 20; cards on the left at x -550,
# -400, -250 and y 180, 20, -140. Page cards: (place, right), a wrong card first on page 1.
GB6_PLACE_AT = [(200, 180), (350, 180), (500, 180), (200, 20), (350, 20), (500, 20)]
GB6_CARD_AT = [(-550, 180), (-400, 180), (-250, 180), (-550, 20), (-400, 20), (-250, 20), (-550, -140)]
GB6_PAGES = [[(0, False), (0, True), (1, True), (2, True)], [(0, True), (1, True), (2, True), (3, True)],
             [(k, True) for k in range(6)]]
GB6_BUGS = [(0.35, 0.65, 0.35), (0.80, 0.30, 0.25), (0.25, 0.55, 0.80)]


def gb6_bug(c, cx, cy, r, colour):
    c.set_source_rgb(*colour)
    c.save()
    c.translate(cx, cy)
    c.scale(1, 1.35)
    c.arc(0, 0, r * 0.55, 0, 6.2832)
    c.restore()
    c.fill()
    c.arc(cx, cy - r * 0.85, r * 0.3, 0, 6.2832)
    c.fill()


def gb6_card(page, place, right):
    s, c = surface(120, 120)
    rounded(c, 3, 3, 114, 114, 12)
    fill_stroke(c, (0.80, 0.70, 0.52), 4, WOOD_DARK)
    gb6_bug(c, 60, 66, 44, GB6_BUGS[page] if right else (0.55, 0.55, 0.55))
    label(c, str(place + 1) if right else "?", 60, 70, 30, CREAM)
    return s


def gb6_legs():
    s, c = surface(120, 120)
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    for side in (-1, 1):
        for k in range(3):
            c.move_to(60 + side * 20, 50 + k * 20)
            c.line_to(60 + side * 52, 40 + k * 26)
    c.stroke()
    return s


def gb6_place(page, place):
    s, c = surface(130, 130)
    rounded(c, 3, 3, 124, 124, 12)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 4, GB6_BUGS[page], [9, 7])
    label(c, str(place + 1), 65, 65, 34, BRASS)
    return s


def gb6_note():
    s, c = surface(1560, 820)
    for x in (0, 790):
        rounded(c, x, 0, 770, 820, 20)
        fill_with(c, (0.95, 0.92, 0.84))
    c.rectangle(772, 0, 16, 820)
    fill_with(c, WOOD)
    return s


def gb6_turn_skeleton():
    sheet = {"x": 0, "y": 0, "width": 700, "height": 800, "path": "Images/MiniGames/GB6/Sheet"}
    return {"skeleton": {"name": "GB6Turn"}, "bones": [{"name": "root"}, {"name": "sheet", "parent": "root"}],
            "slots": [{"name": "sheet", "bone": "sheet", "attachment": "sheet", "color": "ffffff00"}],
            "skins": [{"name": "default", "attachments": {"sheet": {"sheet": sheet}}}],
            "animations": {
                "act-turn": {"duration": 0.6, "slots": {"sheet": {"color": [{"time": 0, "color": "ffffffff"},
                                                                         {"time": 0.6, "color": "ffffff00"}]}},
                             "bones": {"sheet": {"translate": [{"time": 0, "x": 380, "y": 0}, {"time": 0.6, "x": -380, "y": 0}],
                                                 "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.05, "y": 1},
                                                           {"time": 0.6, "x": 1, "y": 1}]}}},
                "loop-turn": {"duration": 0.5, "slots": {"sheet": {"color": [{"time": 0, "color": "ffffff00"}]}}}}}


def gb6_sheet():
    return rounded_box(700, 800, 0, 20, (0.88, 0.85, 0.76))


def gb6_insects_template():
    """The note in a 1600 x 860 panel; with the panel at the screen's centre the cards of a page lie
    at screen (410, 720), (560, 720), (710, 720), (410, 560), (560, 560), (710, 560), (410, 400) in
    card order and the places at (1160, 720), (1310, 720), (1460, 720), (1160, 560), (1310, 560),
    (1460, 560) in place order. Page 1: a wrong card (grey, for place 1), then the cards for places
    1 to 3; page 2: places 1 to 4; page 3: places 1 to 6. A done page's next-page button is at
    screen (1460, 220)."""
    pages, groups, cards, place_lists = [], [], [], []
    for p, deck in enumerate(GB6_PAGES):
        count = [3, 4, 6][p]
        places = [node("Place%d" % (k + 1), at(x, y, 130, 130), [
            image(WHITE, sprite="Images/MiniGames/GB6/Place%d_%d" % (p + 1, k + 1)),
            {"type": "gb6.NotePlace", "id": 100 * (p + 1) + k}]) for k, (x, y) in enumerate(GB6_PLACE_AT[:count])]
        place_lists.append([{"ref": 100 * (p + 1) + k} for k in range(count)])
        deck_nodes = []
        for i, (place, right) in enumerate(deck):
            x, y = GB6_CARD_AT[i]
            oid = 100 * (p + 1) + 50 + i
            cards.append({"ref": oid})
            deck_nodes.append(node("Card%d" % (i + 1), at(x, y, 120, 120), [
                image(WHITE, raycast=True, sprite="Images/MiniGames/GB6/Card%d_%d%s" % (p + 1, place + 1, "" if right else "x")),
                {"type": "gb6.NoteCard", "id": oid, "fields": {
                    "place": {"ref": 100 * (p + 1) + place}, "isCorrectItem": right, "parts": [{"ref": oid + 20}],
                    "middlePos": {"ref": 12}, "rightArea": {"ref": 13}, "autoFindCanvas": True,
                    "minPos": {"ref": 14}, "maxPos": {"ref": 15}}}],
                children=[node("Legs", at(0, 0, 120, 120), [dict(image(WHITE, sprite="Images/MiniGames/GB6/Legs"), id=oid + 20)],
                               active=False)]))
        children = [node("Places", at(0, 0, 1600, 860), children=places), node("Deck", at(0, 0, 1600, 860), children=deck_nodes)]
        if p < 2:
            children.append(node("Next", at(500, -320, 260, 120), [
                dict(image(WHITE, raycast=True, sprite="Images/MiniGames/GB6/Next"), id=16 + p),
                {"type": "gb6.NotePageButton", "fields": {"page": p, "game": {"ref": 1}}}], active=False))
        pages.append(node("Page%d" % (p + 1), at(0, 0, 1600, 860), [{"type": "KeshCanvasGroup", "id": 20 + p}],
                          children=children, active=p == 0, oid=25 + p))
        groups.append({"ref": 20 + p})
    turn = node("Turn", at(0, 0, 700, 800), [{"type": "SkeletonGraphic", "id": 18, "fields": {
        "skeletonDataAsset": "Images/MiniGames/GB6/Turn", "startingAnimation": "loop-turn", "startingLoop": False,
        "raycastTarget": False}}])
    write_game("C1_GB6_Insects", 1600, 860, "Images/MiniGames/Common/Panel", [
        {"type": "gb6.InsectNoteGame", "id": 1, "fields": {
            "canvasGroupList": groups, "levels": [{"ref": 25 + p} for p in range(3)], "turnPageAnim": {"ref": 18},
            "button1": {"ref": 16}, "button2": {"ref": 17}, "rightArea": {"ref": 13}, "audioId": "demo_pop",
            "firstPlaces": place_lists[0], "secondPlaces": place_lists[1], "lastPlaces": place_lists[2], "cards": cards}},
    ], children=[node("Note", at(0, -10, 1560, 820), [image(WHITE, sprite="Images/MiniGames/GB6/Note")]),
                 node("Title", at(-400, 360, 700, 60), [text("Each insect to its place", 36, color=list(WOOD_DARK) + [1])]),
                 node("Middle", at(0, 0, 1, 1), oid=12), node("MinPos", at(-760, -400, 1, 1), oid=14),
                 node("MaxPos", at(760, 380, 1, 1), oid=15)] + pages +
                [node("Right", at(0, 0, 1600, 860), oid=13), turn])


def gb6_entrance(kind):
    s, c = entrance_backdrop(WOOD)
    if kind == 0:
        for k in range(3):
            rounded(c, 30 + 48 * k, 50, 40, 100, 6)
            fill_with(c, COLOURS[k])
    elif kind == 1:
        c.rectangle(30, 40, 140, 120)
        fill_with(c, (0.93, 0.91, 0.85))
        for k in range(4):
            c.rectangle(45, 60 + 24 * k, 110, 8)
            fill_with(c, (0.25, 0.25, 0.28))
    else:
        gb6_bug(c, 100, 110, 70, GB6_BUGS[0])
    return s


def gb6():
    for n in range(len(GB6_POSTERS)):
        save(gb6_poster(n), "GB6/Poster%d" % (n + 1))
        write_skeleton("GB6/Poster%d" % (n + 1), gb6_poster_skeleton(n))
    save(gb6_wall(), "GB6/Wall")
    gb6_posters_template()
    save(gb6_paper(), "GB6/Paper")
    save(inset(GB6_TRAY[2] * GB6_TRAY[4] + 20, GB6_TRAY[3] * GB6_TRAY[4] + 20), "GB6/Tray")
    for n in range(len(GB6_ITEMS)):
        save(gb6_item(n), "GB6/Item%d" % (n + 1))
    gb6_newspaper_template()
    for p, deck in enumerate(GB6_PAGES):
        for place, right in deck:
            save(gb6_card(p, place, right), "GB6/Card%d_%d%s" % (p + 1, place + 1, "" if right else "x"))
        for k in range([3, 4, 6][p]):
            save(gb6_place(p, k), "GB6/Place%d_%d" % (p + 1, k + 1))
    save(gb6_legs(), "GB6/Legs")
    save(gb6_note(), "GB6/Note")
    save(gb6_sheet(), "GB6/Sheet")
    save(button("Next"), "GB6/Next")
    write_skeleton("GB6/Turn", gb6_turn_skeleton())
    gb6_insects_template()
    for k, game in enumerate(["C1_GB6_Posters", "C1_GB6_Newspaper", "C1_GB6_Insects"]):
        save(gb6_entrance(k), "Entrances/" + game)


# ---- the room ----------------------------------------------------------------------------------

# The games of the group "Orders" in the boy's 1909 room, a row of small entrances along the top
# of the wall from x -5 (screen 460) in steps of 1.4, above the window and clear of the group
# "Slides", the cabinet, the lamp, the door and the chapter's buttons in the top corners.
ORDERS = ["C1_GB21_Slots", "C1_GG25_Goal", "C1_GB30_Snap", "C1_GG7_Bookcase"]


def orders_at(n):
    return (-5.0 + 1.4 * n, 4.3)
SCENE = "LevelC1-S1-B.json"


def orders_area(n, game_id, pos, base=64100):
    """The opener of one game (a small entrance), a glow shown once it is solved, and the trigger
    that plays the window's unlock motion and closes it."""
    area_id, glow_id = base + 10 * n, base + 1 + 10 * n
    area = opener(area_id, game_id.split("_")[1], game_id, pos, 0.55)
    # In front of the entrance: the row has no room below it (the window) nor above.
    glow = {"id": glow_id, "name": game_id.split("_")[1] + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1], 0], "scale": [1.6, 1.6, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Demo/glow", "color": [0.5, 0.95, 0.6, 0.8],
                                                                 "sortingOrder": 7}}]}
    return [area, glow], {"sceneObject": {"ref": glow_id}, "gameStatusParam": solved_status(game_id)}, solved_trigger(game_id, 2)


def orders_group():
    """Writes the group "Orders" into the 1909 room of the boy's level (replacing an older one)."""
    openers = (orders_area(n, game_id, orders_at(n)) for n, game_id in enumerate(ORDERS))
    place_group(SCENE, "Level1909B", opener_group("Orders", *gather(openers)), last=True)


# The games of the group "Orders2" in the girl's 1910 room, two columns of entrances in column B
# of the wall (screen x 520 to 810): world x -3.6 and -2.3 (screen 600 and 730), rows from world y
# 2.8 (screen 820) down in steps of 1.4.
ORDERS2 = ["C1_GG27_Stack", "C1_GB24_Row", "C1_GG29_Clothes", "C1_GG30_Pens", "C1_GB6_Posters", "C1_GB6_Newspaper",
           "C1_GB6_Insects"]
GIRL_SCENE = "LevelC1-S1-G.json"


def orders2_at(n):
    return (-3.6 + 1.3 * (n % 2), 2.8 - 1.4 * (n // 2))


def orders2_group():
    """Writes the group "Orders2" at the end of the girl's 1910 room (replacing an older one)."""
    objects, states, triggers = [], [], []
    for n, game_id in enumerate(ORDERS2):
        pieces, state, trigger = orders_area(n, game_id, orders2_at(n), base=64600)
        pieces[0]["name"] = "_".join(game_id.split("_")[1:])
        pieces[1]["name"] = pieces[0]["name"] + "Done"
        pieces[1]["transform"]["scale"] = [1.2, 1.2, 1]
        objects += pieces
        states.append(state)
        triggers.append(trigger)
    place_group(GIRL_SCENE, "Level1910G", opener_group("Orders2", objects, states, triggers), last=True)


def main():
    for n in range(len(GB21_SLOTS)):
        save(g4_slot(n), "GB21/Slot%d" % (n + 1))
        save(gb21_filled(n), "GB21/Filled%d" % (n + 1))
    for k in range(len(GB21_PIECES)):
        save(g4_block(k), "GB21/Piece%d" % (k + 1))
    save(gb21_shelf(), "GB21/Shelf")
    save(gb21_entrance(), "Entrances/C1_GB21_Slots")
    gb21_template()
    save(gg25_bird(), "GG25/Bird")
    save(gg25_nest(), "GG25/Nest")
    save(gg25_tree(), "GG25/Tree")
    save(gg25_entrance(), "Entrances/C1_GG25_Goal")
    gg25_template()
    for n in range(3):
        save(gb30_piece(n), "GB30/Piece%d" % (n + 1))
        save(gb30_target(n), "GB30/Target%d" % (n + 1))
    save(inset(540, 540), "GB30/Board")
    save(gb30_entrance(), "Entrances/C1_GB30_Snap")
    gb30_template()
    for b in range(len(GG7_BOOKS)):
        save(gg7_book(b), "GG7/Book%d" % (b + 1))
    for s, (_, width, tall, _) in enumerate(GG7_SHELVES):
        save(gg7_shelf(tall if tall < width else 0), "GG7/Shelf%d" % (s + 1))
    save(gg7_entrance(), "Entrances/C1_GG7_Bookcase")
    gg7_template()
    for n, h in enumerate(GG27_HEIGHTS):
        save(g4_block(n, GG27_WIDTH, h), "GG27/Crate%d" % (n + 1))
    save(gg27_plinth(), "GG27/Plinth")
    save(gg27_entrance(), "Entrances/C1_GG27_Stack")
    gg27_template()
    for n in range(len(GB24_SLOTS)):
        save(g4_block(n, 150, 150), "GB24/Lamp%d" % (n + 1))
        save(g4_slot(n, 170, 170), "GB24/Slot%d" % (n + 1))
    save(gb24_glow(), "GB24/Glow")
    save(gb24_veil(), "GB24/Veil")
    save(button("Light"), "GB24/Switch")
    save(gb24_entrance(), "Entrances/C1_GB24_Row")
    gb24_template()
    for n in range(len(GG29_CLOTHES)):
        save(gg29_cloth(n), "GG29/Cloth%d" % (n + 1))
        write_skeleton("GG29/Cloth%d" % (n + 1), gg29_skeleton(n))
    for k, want in enumerate(GG29_TARGETS):
        save(gg29_sign(k, want), "GG29/Card%d" % (k + 1))
    save(gg29_line(), "GG29/Line")
    save(gg29_basket(), "GG29/Basket")
    save(gg29_entrance(), "Entrances/C1_GG29_Clothes")
    gg29_template()
    for k in range(5):
        save(gg30_pen(k), "GG30/Pen%d" % (k + 1))
        save(gg30_mark(k), "GG30/%sMark" % GG30_KINDS[k])
        if k < 3:
            save(gg30_drawn(k), "GG30/%sDrawn" % GG30_KINDS[k])
    save(gg30_flash(), "GG30/Flash")
    save(gg30_bottle(), "GG30/Bottle")
    save(inset(1300, 780), "GG30/Picture")
    save(inset(240, 800), "GG30/Tray")
    gg30_skeletons()
    save(gg30_entrance(), "Entrances/C1_GG30_Pens")
    gg30_template()
    gb6()
    orders_group()
    orders2_group()


if __name__ == "__main__":
    main()
