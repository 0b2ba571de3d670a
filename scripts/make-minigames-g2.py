#!/usr/bin/env python3
"""Draws the grid games' pictures with cairo (Debian: python3-cairo) and writes their templates:
the GB11 code puzzle (three code wheels in brass frames, the hint card), the wheel lock (three
wheels and three tick sliders), the GB11 light board (shaped pieces, their marked cells and two
lamps), each game's entrance and the badge its solved game shows in the room, and the room
groups that hold the entrances ("Grids" in the girl's 1909, "Grids2" in her 1910); and the survey
bag of the boy's 1910 room (its close-up, skeletons and the room's group "Survey").
The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g2.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, LAMP_OFF, LAMP_ON, SLATE, TILE_COLOURS, WOOD, WOOD_DARK, dashed_rule, fill_stroke,
                          fill_with, label, polygon, rounded, rounded_box, save, stroke_with, surface, title, write_game,
                          write_skeleton)
from room_groups import (find_node, opener, opener_group, place_group, put_group, read_scene, solved_status, solved_trigger,
                         write_scene)
from ui_content import WHITE, at, image, node, text, write

CODE_GAME = "C1_GB11_Code"
CODE_ANSWER = [3, 1, 2]
WHEEL_W, WHEEL_H = 160, 200
WHEEL_XS = [-200, 0, 200]
WHEEL_Y = -40


def wheel_frame():
    """A sunk slot with a brass rim and a reading line: the wheel shows one digit through it."""
    s, c = surface(WHEEL_W, WHEEL_H)
    rounded(c, 4, 4, WHEEL_W - 8, WHEEL_H - 8, 18)
    fill_stroke(c, SLATE, 8, BRASS)
    c.set_line_width(3)
    for y in (30, WHEEL_H - 30):
        c.move_to(18, y)
        c.line_to(WHEEL_W - 18, y)
    c.stroke()
    # A small arrow under the slot: a click turns the wheel on.
    polygon(c, [(WHEEL_W / 2 - 12, WHEEL_H - 18), (WHEEL_W / 2 + 12, WHEEL_H - 18), (WHEEL_W / 2, WHEEL_H - 8)])
    c.fill()
    return s


def hint_card(answer=CODE_ANSWER):
    s, c = surface(300, 90)
    rounded(c, 4, 4, 292, 82, 14)
    fill_stroke(c, CREAM, 4, WOOD_DARK)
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
    fill_stroke(c, WOOD, 6, BRASS)
    for i in range(3):
        rounded(c, 38 + i * 44, 106, 36, 54, 8)
        fill_with(c, SLATE)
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
    fill_stroke(c, WOOD, 6, BRASS)
    for i, d in enumerate(answer):
        rounded(c, 38 + i * 44, 112, 36, 54, 8)
        fill_with(c, SLATE)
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
    write_game(CODE_GAME, 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "gb11.GameCodeManagerGB11", "fields": {"codes": [{"ref": 60 + i} for i in range(3)],
                                                         "answer": CODE_ANSWER}},
    ], children=[title("Turn the wheels to the code"),
                 node("Hint", at(0, 180, 300, 90), [image(WHITE, sprite="Images/MiniGames/GB11/Hint")]),
                 node("Wheels", at(0, 0, 900, 760), children=[wheel(i) for i in range(3)])])


LOCK_GAME = "C1_LK_WheelLock"
LOCK_CODE = [2, 0, 5]
LOCK_STARTS = [0, 7, 3]
LOCK_WHEEL_Y = 60
SLIDER_YS = [-150, -220, -290]


def slider_track():
    s, c = surface(500, 40)
    rounded(c, 2, 10, 496, 20, 10)
    fill_stroke(c, (0.10, 0.09, 0.10), 3, BRASS)
    for k in range(11):
        x = 20 + k * 46
        c.move_to(x, 12)
        c.line_to(x, 28)
    c.stroke()
    return s


def slider_knob():
    return rounded_box(40, 60, 4, 10, BRASS, 3, WOOD_DARK)


def entrance_lock():
    """A tall lock with three wheels and three tick bars."""
    s, c = surface(200, 200)
    rounded(c, 16, 10, 168, 180, 22)
    fill_stroke(c, SLATE, 6, BRASS)
    for i in range(3):
        rounded(c, 36 + i * 46, 28, 38, 58, 8)
        fill_with(c, WOOD)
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
    write_game(LOCK_GAME, 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "lk.LockGame", "fields": {"codes": [{"ref": 70 + i} for i in range(3)], "code": LOCK_CODE,
                                           "sliders": [{"ref": 80 + n} for n in range(3)], "audioId": "room_latch"}},
    ], children=[title("Open the lock"),
                 node("Hint", at(0, 212, 300, 90), [image(WHITE, sprite="Images/MiniGames/LK/Hint")]),
                 node("Wheels", at(0, 0, 900, 760),
                      children=[wheel(i, y=LOCK_WHEEL_Y, start=LOCK_STARTS[i], oid=70 + i) for i in range(3)]),
                 node("Sliders", at(0, 0, 900, 760), children=[slider(n) for n in range(3)])])


# ---- the grid boards ----------------------------------------------------------------------------

CELL = 100
PIECE_COLOURS = TILE_COLOURS


def cells_box(footprint):
    """The footprint's bounding box in cells (the anchor (0, 0) always in it): min col, min row, cols, rows."""
    cols = [c for c, _ in footprint] + [0]
    rows = [r for _, r in footprint] + [0]
    return min(cols), min(rows), max(cols) - min(cols) + 1, max(rows) - min(rows) + 1


def board_picture(cols, rows, walls=(), marks=(), path=(), cell=CELL):
    """A sunk board of square cells: free cells light, walls dark and hatched, `path` cells tinted;
    `marks` are (footprint, anchor, colour) outlines of where pieces belong."""
    CELL = cell  # noqa: N806 (the board's own cell size)
    w, h = cols * CELL, rows * CELL
    s, c = surface(w, h)
    c.rectangle(0, 0, w, h)
    fill_with(c, SLATE)
    for r in range(rows):
        for k in range(cols):
            x, y = k * CELL, r * CELL
            if (k, r) in walls:
                c.rectangle(x + 3, y + 3, CELL - 6, CELL - 6)
                fill_with(c, (0.07, 0.06, 0.06))
                c.set_source_rgb(*WOOD)
                c.set_line_width(max(2, CELL // 16))
                for d in range(-CELL, CELL, max(8, CELL // 4)):
                    c.move_to(x + 3 + max(d, 0), y + 3 + max(-d, 0))
                    c.line_to(x + min(CELL - 3, CELL - 3 + d), y + min(CELL - 3, CELL - 3 - d))
                c.stroke()
            else:
                c.rectangle(x + 3, y + 3, CELL - 6, CELL - 6)
                fill_with(c, ((0.93, 0.80, 0.52) if (k, r) in path else CREAM))
    for footprint, (ac, ar), colour in marks:
        c.set_source_rgb(*colour)
        c.set_line_width(8)
        c.set_dash([14, 8])
        for dc, dr in footprint:
            c.rectangle((ac + dc) * CELL + 12, (ar + dr) * CELL + 12, CELL - 24, CELL - 24)
        c.stroke()
        c.set_dash([])
    return s


def piece_picture(footprint, colour, cell=CELL):
    """A piece: one raised block per footprint cell, joined where the cells touch."""
    CELL = cell  # noqa: N806
    mc, mr, cols, rows = cells_box(footprint)
    s, c = surface(cols * CELL, rows * CELL)
    for dc, dr in footprint:
        x, y = (dc - mc) * CELL, (dr - mr) * CELL
        e = max(2, CELL // 25)
        c.rectangle(x + e, y + e, CELL - 2 * e, CELL - 2 * e)
        fill_with(c, colour)
        c.set_source_rgb(*[v * 0.6 for v in colour])
        c.set_line_width(max(2, CELL // 20))
        c.rectangle(x + 1.5 * e, y + 1.5 * e, CELL - 3 * e, CELL - 3 * e)
        c.stroke()
    for a in footprint:
        for b in footprint:
            g, m = CELL // 10, CELL // 7
            if (a[0] + 1, a[1]) == b:  # a bridge over the gap between two cells side by side
                c.rectangle((b[0] - mc) * CELL - g, (a[1] - mr) * CELL + m, 2 * g, CELL - 2 * m)
                fill_with(c, colour)
            if (a[0], a[1] + 1) == b:
                c.rectangle((a[0] - mc) * CELL + m, (b[1] - mr) * CELL - g, CELL - 2 * m, 2 * g)
                fill_with(c, colour)
    return s


def piece_rect(footprint, x, y, cell=CELL):
    """The piece's rectangle with its pivot on the anchor cell's centre, which stands at (x, y)."""
    CELL = cell  # noqa: N806
    mc, mr, cols, rows = cells_box(footprint)
    w, h = cols * CELL, rows * CELL
    pivot = [((0 - mc) * CELL + CELL / 2) / w, 1 - ((0 - mr) * CELL + CELL / 2) / h]
    return dict(at(x, y, w, h), pivot=pivot)


def board_node(name, x, y, cols, rows, picture, oid, types=None, cell=CELL):
    """A board whose top left corner stands at (x, y) of its parent's centre."""
    rect = dict(at(x, y, cols * cell, rows * cell), pivot=[0, 1])
    return node(name, rect, [
        image(WHITE, sprite=picture),
        {"type": "gridkit.GridBoard", "id": oid, "fields": {"hCount": cols, "vCount": rows, "size": [cell, cell],
                                                             "typeList": types or []}},
    ])


# ---- GB11 light board ------------------------------------------------------------------------------

LIGHT_GAME = "C1_GB11_Lights"
# The board's top left corner in the panel (900 wide ... the panel is 1300 x 800), 5 x 5 cells:
# with the panel at the screen's centre cell (c, r) has its centre at the design point
# (460 + 100 c, 740 - 100 r). Its walls are the game's own: (3, 0) and (2, 4).
LIGHT_BOARD = (-550, 250, 5, 5)
LIGHT_WALLS = [(3, 0), (2, 4)]
LIGHT_CENTER_X = 50  # design x 1010: pieces let go at or right of it go back
# (name, footprint, start anchor in the panel, right anchor cell, colour, light)
LIGHT_PIECES = [
    ("Bar", [(0, 0), (0, 1), (0, 2)], (190, 100), (0, 1), PIECE_COLOURS[0], 0),
    ("Hook", [(0, 0), (1, 0), (1, 1)], (340, 100), (3, 3), PIECE_COLOURS[1], 0),
    ("Stone", [(0, 0)], (390, -160), (4, 0), PIECE_COLOURS[2], 1),
]
LIGHT_LAMPS = [(480, 250), (580, 250)]


def lamp(on):
    s, c = surface(90, 90)
    c.arc(45, 45, 38, 0, 2 * math.pi)
    if on:
        g = cairo.RadialGradient(45, 40, 4, 45, 45, 40)
        g.add_color_stop_rgb(0, 1, 1, 0.85)
        g.add_color_stop_rgb(1, *LAMP_ON)
        c.set_source(g)
    else:
        c.set_source_rgb(*LAMP_OFF)
    c.fill_preserve()
    stroke_with(c, 6, BRASS)
    return s


def lamp_tag(colours):
    """The small card under a lamp: a swatch of each piece it waits for."""
    s, c = surface(90, 30)
    rounded(c, 2, 2, 86, 26, 8)
    fill_with(c, CREAM)
    wide = 80 / len(colours)
    for i, colour in enumerate(colours):
        c.rectangle(5 + i * wide + 3, 7, wide - 6, 16)
        fill_with(c, colour)
    return s


def divider():
    return dashed_rule(12, 700, 4, BRASS, [20, 14])


def entrance_lights():
    """A small board with a lamp above it."""
    s, c = surface(200, 200)
    rounded(c, 20, 70, 160, 120, 12)
    fill_with(c, SLATE)
    for r in range(3):
        for k in range(4):
            c.rectangle(30 + k * 36, 80 + r * 34, 32, 30)
            fill_with(c, (CREAM if (k, r) != (2, 1) else WOOD_DARK))
    c.rectangle(30, 80, 32, 64)
    fill_with(c, PIECE_COLOURS[0])
    c.arc(100, 38, 26, 0, 2 * math.pi)
    fill_stroke(c, LAMP_ON, 5, BRASS)
    return s


def lit_badge():
    s, c = surface(200, 200)
    c.arc(100, 100, 80, 0, 2 * math.pi)
    fill_stroke(c, LAMP_ON, 12, BRASS)
    c.set_line_width(10)
    for k in range(8):
        a = k * math.pi / 4
        c.move_to(100 + 86 * math.cos(a), 100 + 86 * math.sin(a))
        c.line_to(100 + 98 * math.cos(a), 100 + 98 * math.sin(a))
    c.stroke()
    return s


def light_template():
    """The light board: a 5 x 5 board at the left, the pieces right of the dashed divide, two lamps
    at the top right: the first waits for the red bar and the blue hook, the second for the green
    stone. The dashed outlines on the board show where each piece belongs."""
    bx, by, cols, rows = LIGHT_BOARD
    pieces, lamps = [], []
    for k, (name, footprint, (x, y), right, colour, _) in enumerate(LIGHT_PIECES):
        pieces.append(node(name, piece_rect(footprint, x, y), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB11/" + name),
            {"type": "gb11.ItemGB11", "id": 110 + k, "fields": {"board": {"ref": 100}, "posList": [list(p) for p in footprint],
                                                                 "rightPos": [list(right)]}},
        ]))
    for n, (x, y) in enumerate(LIGHT_LAMPS):
        links = [k for k, p in enumerate(LIGHT_PIECES) if p[5] == n]
        lamps.append(node("Lamp%d" % (n + 1), at(x, y, 90, 90), [
            image(WHITE, sprite="Images/MiniGames/GB11/LampOff"),
            {"type": "gb11.LightGB11", "id": 130 + n, "fields": {"bg": {"ref": 135 + n},
                                                                  "linkItems": [{"ref": 110 + k} for k in links]}},
        ], children=[node("Glow", at(0, 0, 90, 90), [dict(image([0, 0, 0, 0], sprite="Images/MiniGames/GB11/LampOn"),
                                                             id=135 + n)]),
                     node("Tag", at(0, -62, 90, 30), [image(WHITE, sprite="Images/MiniGames/GB11/Tag%d" % (n + 1))])]))
    write_game(LIGHT_GAME, 1300, 800, "Images/MiniGames/Common/Panel", [
        {"type": "gb11.GameManagerGB11", "fields": {"board": {"ref": 100}, "center": {"ref": 140},
                                                     "lightList": [{"ref": 130 + n} for n in range(len(LIGHT_LAMPS))],
                                                     "moveAudioId": "room_latch"}},
    ], children=[title("Light both lamps"),
                 board_node("Board", bx, by, cols, rows, "Images/MiniGames/GB11/Board", 100),
                 node("Divide", at(LIGHT_CENTER_X, -40, 12, 560), [image(WHITE, sprite="Images/MiniGames/GB11/Divide")],
                      oid=140),
                 node("Lamps", at(0, 0, 1300, 800), children=lamps),
                 node("Pieces", at(0, 0, 1300, 800), children=pieces)])


def light_art():
    marks = [(p[1], p[3], p[4]) for p in LIGHT_PIECES]
    save(board_picture(LIGHT_BOARD[2], LIGHT_BOARD[3], LIGHT_WALLS, marks), "GB11/Board")
    for name, footprint, _, _, colour, _ in LIGHT_PIECES:
        save(piece_picture(footprint, colour), "GB11/" + name)
    save(lamp(False), "GB11/LampOff")
    save(lamp(True), "GB11/LampOn")
    for n in range(len(LIGHT_LAMPS)):
        save(lamp_tag([p[4] for p in LIGHT_PIECES if p[5] == n]), "GB11/Tag%d" % (n + 1))
    save(divider(), "GB11/Divide")
    save(entrance_lights(), "Entrances/" + LIGHT_GAME)
    save(lit_badge(), "Rooms/%s_Solved" % LIGHT_GAME)


# ---- the tray games ----------------------------------------------------------------------------


def rot_cw(footprint, turns=1):
    """The footprint turned a quarter clockwise on screen `turns` times (rows grow downwards)."""
    for _ in range(turns % 4):
        footprint = [(-r, c) for c, r in footprint]
    return footprint


def tray_button(kind):
    """A round brass button: "next" and "last" arrows, or a quarter-turn arrow."""
    s, c = surface(80, 80)
    c.arc(40, 40, 34, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 4, WOOD_DARK)
    c.set_source_rgb(*WOOD_DARK)
    if kind == "turnright":
        c.set_line_width(7)
        c.arc_negative(40, 40, 18, -math.pi / 2, 0)
        c.stroke()
        polygon(c, [(68, 40), (48, 40), (58, 54)])
        c.fill()
        return s
    if kind == "turn":
        c.set_line_width(7)
        c.arc(40, 40, 18, -math.pi / 2, math.pi)
        c.stroke()
        polygon(c, [(12, 40), (32, 40), (22, 54)])
        c.fill()
        return s
    points = {"next": [(28, 20), (58, 40), (28, 60)], "last": [(52, 20), (22, 40), (52, 60)],
              "up": [(20, 52), (40, 22), (60, 52)], "down": [(20, 28), (40, 58), (60, 28)]}[kind]
    c.move_to(*points[0])
    for pt in points[1:]:
        c.line_to(*pt)
    c.close_path()
    c.fill()
    return s


def tray_frame(w, h):
    return rounded_box(w, h, 3, 16, (0.12, 0.10, 0.09), 5, BRASS)


def button_node(name, x, y, picture, oid):
    return node(name, at(x, y, 80, 80), [image(WHITE, raycast=True, sprite=picture), {"type": "Button", "id": oid}])


def tray_node(x, y, w, h, content_at, buttons, vertical=False, cell=300, in_view=1, folder="GB12", first_oid=200, pieces=()):
    """The tray: a frame, its content (the pieces, `cell` apart from `content_at`) and its buttons
    ((name, x, y, kind) in the panel). Returns the tray node and the button nodes."""
    content = node("Content", at(0, 0, 10, 10), oid=first_oid + 1, children=list(pieces))
    view = node("View", at(content_at[0], content_at[1], 10, 10), children=[content])
    fields = {"content": {"ref": first_oid + 1}, "cellWidth": cell, "cellHeight": cell, "vertical": vertical,
              "inView": in_view, "hideOutOfView": True}
    nodes = []
    for k, (name, bx, by, kind) in enumerate(buttons):
        oid = first_oid + 10 + k
        fields[{"next": "buttonNext", "last": "buttonLast", "turn": "buttonRotate", "turnright": "buttonRotateRight",
                "down": "buttonNext", "up": "buttonLast"}[kind]] = {"ref": oid}
        nodes.append(button_node(name, bx, by, "Images/MiniGames/%s/Button_%s" % (folder, kind), oid))
    tray = node("Tray", at(x, y, w, h), [image(WHITE, sprite="Images/MiniGames/%s/Tray" % folder),
                                          {"type": "gridkit.GridTray", "id": first_oid, "fields": fields}],
                children=[view])
    return tray, nodes


# ---- GB12 covering puzzle ---------------------------------------------------------------------------

COVER_GAME = "C1_GB12_Cover"
COVER_CELL = 40
COVER_SIZE = 15
# The board's top left corner in the panel (1400 x 820): cell (c, r) has its centre at the design
# point (830 + 40 c, 780 - 40 r). The tray at the left shows one piece with its anchor cell at
# (370, 700); its buttons below it: last (390, 340), turn (490, 340), next (590, 340).
COVER_BOARD = (-150, 260)
COVER_CENTER_X = -250  # design x 710: a piece let go left of it goes back into the tray
COVER_LINES = (3, 7, 11)


def cover_path():
    cells = [(3, r) for r in range(8)] + [(c, 7) for c in range(4, 8)] + [(7, r) for r in range(8, 15)]
    cells += [(c, 7) for c in range(11, 15)] + [(11, r) for r in range(7)]
    return cells


# (name, footprint when placed, quarter turns it needs in the tray, anchor cell on the path, colour)
COVER_PIECES = [
    ("Post", [(0, 0), (0, 1), (0, 2), (0, 3)], 1, (3, 0), PIECE_COLOURS[0]),
    ("Corner", [(0, 0), (0, 1), (0, 2), (0, 3), (1, 3), (2, 3), (3, 3), (4, 3)], 0, (3, 4), PIECE_COLOURS[1]),
    ("Rail", [(0, r) for r in range(7)], 1, (7, 8), PIECE_COLOURS[2]),
    ("Hook", [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 4), (2, 4), (3, 4)], 1, (11, 3), PIECE_COLOURS[3]),
    ("Stub", [(0, 0), (0, 1), (0, 2)], 0, (11, 0), PIECE_COLOURS[0]),
]


def cover_walls():
    return [(c, r) for r in range(COVER_SIZE) for c in range(COVER_SIZE) if c not in COVER_LINES and r not in COVER_LINES]


def cover_template():
    """The covering puzzle: the walled 15 x 15 board at the right with the path tinted, the tray of
    five pieces at the left (one in view), its last, turn and next buttons below it."""
    pieces = []
    for k, (name, footprint, turns, _, _) in enumerate(COVER_PIECES):
        authored = rot_cw(footprint, -turns)
        pieces.append(node(name, piece_rect(authored, 0, 0, COVER_CELL), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB12/" + name),
            {"type": "gridkit.GridPiece", "id": 230 + k, "fields": {
                "board": {"ref": 100}, "posList": [list(p) for p in authored], "dragParent": {"ref": 150}}},
        ]))
    tray, buttons = tray_node(-470, 40, 300, 300, (-120, 120),
                              [("Last", -570, -200, "last"), ("Turn", -470, -200, "turn"), ("Next", -370, -200, "next")],
                              pieces=pieces)
    bx, by = COVER_BOARD
    write_game(COVER_GAME, 1400, 820, "Images/MiniGames/Common/Panel", [
        {"type": "gb12.PuzzleGame", "fields": {"board": {"ref": 100}, "tray": {"ref": 200}, "centerPos": {"ref": 140},
                                                "putAudioId": "room_latch"}},
    ], children=[title("Cover the lit path"),
                 board_node("Board", bx, by, COVER_SIZE, COVER_SIZE, "Images/MiniGames/GB12/Board", 100, cell=COVER_CELL),
                 node("Divide", at(COVER_CENTER_X, -60, 12, 620), [image(WHITE, sprite="Images/MiniGames/GB11/Divide")], oid=140),
                 tray] + buttons + [node("Placed", at(0, 0, 1400, 820), oid=150)])


def entrance_cover():
    """A walled board with a tinted cross of paths."""
    s, c = surface(200, 200)
    rounded(c, 16, 16, 168, 168, 14)
    fill_with(c, (0.07, 0.06, 0.06))
    c.set_source_rgb(0.93, 0.80, 0.52)
    for k in (50, 100, 150):
        c.rectangle(k - 9, 24, 18, 152)
        c.rectangle(24, k - 9, 152, 18)
    c.fill()
    c.rectangle(41, 24, 18, 90)
    fill_with(c, PIECE_COLOURS[1])
    return s


def cover_art():
    save(board_picture(COVER_SIZE, COVER_SIZE, set(cover_walls()), path=set(cover_path()), cell=COVER_CELL), "GB12/Board")
    for name, footprint, turns, _, colour in COVER_PIECES:
        save(piece_picture(rot_cw(footprint, -turns), colour, COVER_CELL), "GB12/" + name)
    for kind in ("next", "last", "turn"):
        save(tray_button(kind), "GB12/Button_" + kind)
    save(tray_frame(300, 300), "GB12/Tray")
    save(entrance_cover(), "Entrances/" + COVER_GAME)
    save(open_badge(PIECE_COLOURS[1]), "Rooms/%s_Solved" % COVER_GAME)


def open_badge(colour):
    """A solved board's badge: a ring with a tick."""
    s, c = surface(200, 200)
    c.arc(100, 100, 80, 0, 2 * math.pi)
    fill_stroke(c, colour, 12, BRASS)
    c.set_line_width(22)
    c.set_source_rgb(*CREAM)
    c.move_to(58, 104)
    c.line_to(88, 134)
    c.line_to(144, 70)
    c.stroke()
    return s


# ---- GG16 shapes on a grid --------------------------------------------------------------------------

SHAPES_GAME = "C1_GG16_Shapes"
SHAPES_CELL = 90
SHAPES_SIZE = 6
# The board's top left corner in the panel (1300 x 800): cell (c, r) has its centre at the design
# point (905 + 90 c, 745 - 90 r); its own walls (0, 3) and (0, 4). The column tray at the left shows
# one piece with its anchor cell at (450, 620); its buttons below it: up (410, 340), turn
# (510, 340), down (610, 340). A piece let go left of x 760 goes back into the tray.
SHAPES_BOARD = (-100, 250)
SHAPES_CENTER_X = -200
SHAPES_WALLS = [(0, 3), (0, 4)]
# (name, footprint when placed, quarter turns it needs in the tray, its key cell, colour)
SHAPES_PIECES = [
    ("Tee", [(0, 0), (1, 0), (2, 0), (1, 1)], 0, (1, 0), PIECE_COLOURS[0]),
    ("Ell", [(0, 0), (0, 1), (0, 2), (1, 2)], 1, (4, 0), PIECE_COLOURS[1]),
    ("Zed", [(0, 0), (1, 0), (1, 1), (2, 1)], 1, (2, 3), PIECE_COLOURS[2]),
]


def shapes_template():
    """Shapes on a grid: the 6 x 6 board at the right with each shape's outline, the column tray of
    three shapes at the left, its up, turn and down buttons below it. The key points stand on the
    outlines' anchor cells."""
    pieces, keys = [], []
    bx, by = SHAPES_BOARD
    for k, (name, footprint, turns, (kc, kr), _) in enumerate(SHAPES_PIECES):
        authored = rot_cw(footprint, -turns)
        pieces.append(node(name, piece_rect(authored, 0, 0, SHAPES_CELL), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG16/" + name),
            {"type": "gridkit.GridPiece", "fields": {
                "board": {"ref": 100}, "posList": [list(p) for p in authored], "dragParent": {"ref": 150}}},
        ], oid=330 + k))
        keys.append(node("Key" + name, at(bx + SHAPES_CELL * kc + SHAPES_CELL / 2, by - SHAPES_CELL * kr - SHAPES_CELL / 2, 10, 10),
                         oid=340 + k))
    tray, buttons = tray_node(-450, 20, 300, 300, (-60, 60),
                              [("Up", -550, -200, "up"), ("Turn", -450, -200, "turn"), ("Down", -350, -200, "down")],
                              vertical=True, folder="GG16", pieces=pieces)
    write_game(SHAPES_GAME, 1300, 800, "Images/MiniGames/Common/Panel", [
        {"type": "gg16.GameGG16", "fields": {"board": {"ref": 100}, "tray": {"ref": 200}, "centerPos": {"ref": 140},
                                              "putAudioId": "room_latch",
                                              "dragRects": [{"ref": 330 + k} for k in range(len(SHAPES_PIECES))],
                                              "keyPoints": [{"ref": 340 + k} for k in range(len(SHAPES_PIECES))]}},
    ], children=[title("Fit each shape on its outline"),
                 board_node("Board", bx, by, SHAPES_SIZE, SHAPES_SIZE, "Images/MiniGames/GG16/Board", 100, cell=SHAPES_CELL),
                 node("Keys", at(0, 0, 1300, 800), children=keys),
                 node("Divide", at(SHAPES_CENTER_X, -60, 12, 620), [image(WHITE, sprite="Images/MiniGames/GB11/Divide")], oid=140),
                 tray] + buttons + [node("Placed", at(0, 0, 1300, 800), oid=150)])


def entrance_shapes():
    """A board with a tee half on it."""
    s, c = surface(200, 200)
    rounded(c, 20, 20, 160, 160, 14)
    fill_with(c, SLATE)
    for r in range(4):
        for k in range(4):
            c.rectangle(30 + k * 36, 30 + r * 36, 32, 32)
            fill_with(c, (CREAM if (k, r) not in ((0, 2), (0, 3)) else WOOD_DARK))
    c.set_source_rgb(*PIECE_COLOURS[0])
    for k, r in ((1, 0), (2, 0), (3, 0), (2, 1)):
        c.rectangle(30 + k * 36, 30 + r * 36, 32, 32)
    c.fill()
    return s


def shapes_art():
    marks = [(p[1], p[3], p[4]) for p in SHAPES_PIECES]
    save(board_picture(SHAPES_SIZE, SHAPES_SIZE, SHAPES_WALLS, marks, cell=SHAPES_CELL), "GG16/Board")
    for name, footprint, turns, _, colour in SHAPES_PIECES:
        save(piece_picture(rot_cw(footprint, -turns), colour, SHAPES_CELL), "GG16/" + name)
    for kind in ("up", "down", "turn"):
        save(tray_button(kind), "GG16/Button_" + kind)
    save(tray_frame(300, 300), "GG16/Tray")
    save(entrance_shapes(), "Entrances/" + SHAPES_GAME)
    save(open_badge(PIECE_COLOURS[0]), "Rooms/%s_Solved" % SHAPES_GAME)


# ---- GB27 pieces onto their targets -----------------------------------------------------------------

TARGETS_GAME = "C1_GB27_Targets"
# The board's top left corner in the panel (1300 x 800), 5 x 4 cells of 100: cell (c, r) has its
# centre at the design point (760 + 100 c, 750 - 100 r). The tray below it shows two pieces side by
# side with their anchor cells at (760, 230) and (1020, 230); turn-left (480, 230) turns the first,
# turn-right (1440, 230) the second; last (580, 230) and next (1340, 230) page. A piece let go below
# the line at design y 380 goes back into the tray.
TARGETS_BOARD = (-250, 260, 5, 4)
TARGETS_CENTER_Y = -160
TARGETS_TRAY_Y = -310
# (name, footprint when placed, quarter turns it needs in the tray, its key cell, colour)
TARGETS_PIECES = [
    ("Plank", [(0, 0), (1, 0)], 0, (0, 3), PIECE_COLOURS[0]),
    ("Post", [(0, 0), (1, 0)], 1, (2, 0), PIECE_COLOURS[1]),
    ("Step", [(0, 0), (1, 0), (1, -1)], 0, (3, 3), PIECE_COLOURS[2]),
    ("Knob", [(0, 0)], 0, (2, 2), PIECE_COLOURS[3]),
]


def targets_template():
    """Pieces onto their targets: the 5 x 4 board with each piece's outline, the tray of four
    below it (two in view, a turn button at each end, last and next beside them)."""
    bx, by, cols, rows = TARGETS_BOARD
    pieces, keys = [], []
    for k, (name, footprint, turns, (kc, kr), _) in enumerate(TARGETS_PIECES):
        authored = rot_cw(footprint, -turns)
        pieces.append(node(name, piece_rect(authored, 0, 0), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB27/" + name),
            {"type": "gridkit.GridPiece", "fields": {
                "board": {"ref": 100}, "posList": [list(p) for p in authored], "dragParent": {"ref": 150}}},
        ], oid=430 + k))
        keys.append(node("Key" + name, at(bx + CELL * kc + CELL / 2, by - CELL * kr - CELL / 2, 10, 10), oid=440 + k))
    tray, buttons = tray_node(0, TARGETS_TRAY_Y, 620, 200, (-200, 0),
                              [("TurnLeft", -480, TARGETS_TRAY_Y, "turn"), ("Last", -380, TARGETS_TRAY_Y, "last"),
                               ("Next", 380, TARGETS_TRAY_Y, "next"), ("TurnRight", 480, TARGETS_TRAY_Y, "turnright")],
                              cell=260, in_view=2, folder="GB27", pieces=pieces)
    write_game(TARGETS_GAME, 1300, 800, "Images/MiniGames/Common/Panel", [
        {"type": "gb27.GB27Mgr", "fields": {"board": {"ref": 100}, "tray": {"ref": 200}, "centerPos": {"ref": 140},
                                             "putAudioId": "room_latch",
                                             "targets": [{"ref": 430 + k} for k in range(len(TARGETS_PIECES))],
                                             "keyPoints": [{"ref": 440 + k} for k in range(len(TARGETS_PIECES))]}},
    ], children=[title("Set each piece on its outline"),
                 board_node("Board", bx, by, cols, rows, "Images/MiniGames/GB27/Board", 100),
                 node("Keys", at(0, 0, 1300, 800), children=keys),
                 node("Line", at(0, TARGETS_CENTER_Y, 1100, 12), [image(WHITE, sprite="Images/MiniGames/GB27/Line")], oid=140),
                 tray] + buttons + [node("Placed", at(0, 0, 1300, 800), oid=150)])


def line_across():
    return dashed_rule(1100, 12, 4, BRASS, [20, 14])


def entrance_targets():
    """A small board with a plank above its outline."""
    s, c = surface(200, 200)
    rounded(c, 20, 60, 160, 120, 12)
    fill_with(c, SLATE)
    for r in range(3):
        for k in range(4):
            c.rectangle(30 + k * 36, 70 + r * 36, 32, 32)
            fill_with(c, CREAM)
    c.set_source_rgb(*PIECE_COLOURS[2])
    c.set_line_width(4)
    c.set_dash([8, 5])
    c.rectangle(68, 108, 68, 32)
    c.stroke()
    c.set_dash([])
    c.rectangle(60, 18, 76, 34)
    c.fill()
    return s


def targets_art():
    bx, by, cols, rows = TARGETS_BOARD
    marks = [(p[1], p[3], p[4]) for p in TARGETS_PIECES]
    save(board_picture(cols, rows, (), marks), "GB27/Board")
    for name, footprint, turns, _, colour in TARGETS_PIECES:
        save(piece_picture(rot_cw(footprint, -turns), colour), "GB27/" + name)
    for kind in ("next", "last", "turn", "turnright"):
        save(tray_button(kind), "GB27/Button_" + kind)
    save(tray_frame(620, 200), "GB27/Tray")
    save(line_across(), "GB27/Line")
    save(entrance_targets(), "Entrances/" + TARGETS_GAME)
    save(open_badge(PIECE_COLOURS[2]), "Rooms/%s_Solved" % TARGETS_GAME)


# ---- GG21 pieces into boxes -------------------------------------------------------------------------

BOXES_GAME = "C1_GG21_Boxes"
BOXES_CELL = 36
BOXES_COLS, BOXES_ROWS = 19, 16
# The board's top left corner in the panel (1500 x 880): cell (c, r) has its centre at the design
# point (778 + 36 c, 782 - 36 r). The walls (the game's own) make three boxes: the left one
# (columns 0 to 5), the middle one (7 to 11) and the right one (13 to 18); each piece belongs in
# the box of its colour. Pieces let go outside the board lie tilted where they were let go.
BOXES_BOARD = (-200, 260)
BOXES_SPANS = [(0, 6), (7, 12), (13, 19)]  # each box's columns, its first and one past its last
BOXES_TINTS = [(0.96, 0.80, 0.76), (0.78, 0.86, 0.96), (0.80, 0.92, 0.78)]
BOXES_NAMES = ["Red", "Blue", "Green"]


def boxes_walls():
    cells = [(x, y) for x in (6, 12) for y in range(16)]
    cells += [(x, y) for y in (0, 5, 11, 15) for x in range(0, 6)]
    cells += [(x, y) for y in (0, 9, 15) for x in range(13, 19)]
    cells += [(x, y) for y in (5, 11) for x in range(7, 12)] + [(x, y) for x in (7, 11) for y in range(8, 11)]
    return cells + [(8, 10), (10, 10), (18, 14)]


# (footprint, box, start): the start is ("cell", c, r) on the board or ("at", x, y) in the panel,
# and a piece that must move names its cell in the box of its colour as a fourth entry.
BOXES_PIECES = [
    ([(0, 0), (1, 0)], 0, ("cell", 1, 2)),
    ([(0, 0)], 0, ("cell", 4, 1)),
    ([(0, 0), (0, 1)], 0, ("cell", 3, 3)),
    ([(0, 0), (1, 0), (2, 0)], 0, ("cell", 0, 7)),
    ([(0, 0), (1, 0), (1, 1)], 0, ("cell", 3, 8)),
    ([(0, 0)], 0, ("cell", 1, 13)),
    ([(0, 0), (1, 0)], 0, ("cell", 3, 13)),
    ([(0, 0), (0, 1)], 0, ("cell", 5, 6)),
    ([(0, 0), (1, 0), (0, 1)], 0, ("at", -600, 150), (1, 9)),
    ([(0, 0), (1, 0)], 1, ("cell", 8, 1)),
    ([(0, 0)], 1, ("cell", 10, 3)),
    ([(0, 0), (1, 0), (2, 0)], 1, ("cell", 8, 6)),
    ([(0, 0)], 1, ("cell", 9, 9)),
    ([(0, 0), (0, 1)], 1, ("cell", 7, 13)),
    ([(0, 0), (1, 0)], 1, ("cell", 9, 14)),
    ([(0, 0)], 1, ("cell", 11, 12)),
    ([(0, 0), (1, 0)], 1, ("cell", 15, 3), (8, 3)),
    ([(0, 0), (0, 1), (0, 2)], 1, ("at", -450, 150), (7, 0)),
    ([(0, 0), (1, 0), (2, 0)], 2, ("cell", 13, 1)),
    ([(0, 0)], 2, ("cell", 17, 2)),
    ([(0, 0), (0, 1)], 2, ("cell", 14, 5)),
    ([(0, 0), (1, 0)], 2, ("cell", 16, 7)),
    ([(0, 0), (1, 0), (1, 1)], 2, ("cell", 13, 11)),
    ([(0, 0)], 2, ("cell", 17, 12)),
    ([(0, 0), (1, 0)], 2, ("cell", 15, 13)),
    ([(0, 0)], 2, ("cell", 2, 4), (16, 10)),
    ([(0, 0), (1, 0)], 2, ("at", -600, -150), (17, 4)),
]


def boxes_shape(footprint):
    return "".join("%d%d" % (c, r) for c, r in footprint)


def boxes_cell_at(c, r):
    bx, by = BOXES_BOARD
    return bx + BOXES_CELL * c + BOXES_CELL / 2, by - BOXES_CELL * r - BOXES_CELL / 2


def boxes_board():
    """The walled board, each box's free cells tinted with its pieces' colour."""
    cell = BOXES_CELL
    s, c = surface(BOXES_COLS * cell, BOXES_ROWS * cell)
    c.rectangle(0, 0, BOXES_COLS * cell, BOXES_ROWS * cell)
    fill_with(c, SLATE)
    walls = set(boxes_walls())
    for r in range(BOXES_ROWS):
        for k in range(BOXES_COLS):
            x, y = k * cell, r * cell
            if (k, r) in walls:
                c.rectangle(x + 1, y + 1, cell - 2, cell - 2)
                fill_with(c, WOOD_DARK)
                c.set_source_rgb(*WOOD)
                c.set_line_width(3)
                c.move_to(x + 4, y + cell - 4)
                c.line_to(x + cell - 4, y + 4)
                c.stroke()
                continue
            box = next(n for n, (a, b) in enumerate(BOXES_SPANS) if a <= k < b)
            c.rectangle(x + 2, y + 2, cell - 4, cell - 4)
            fill_with(c, BOXES_TINTS[box])
    return s


def boxes_backdrop():
    w, h = BOXES_COLS * BOXES_CELL + 40, BOXES_ROWS * BOXES_CELL + 40
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 16)
    stroke_with(c, 8, LAMP_ON)
    return s


def boxes_template():
    """Pieces into boxes: the 19 x 16 board at the right, walled into three boxes, the pieces of
    the three colours on it and beside it at the left; each piece's box is the board's part of its
    colour."""
    bx, by = BOXES_BOARD
    w, h = BOXES_COLS * BOXES_CELL, BOXES_ROWS * BOXES_CELL
    corners = [node("Area0", at(bx, by - h, 4, 4), oid=160), node("Area1", at(bx + w, by, 4, 4), oid=161)]
    for n, (a, b) in enumerate(BOXES_SPANS):
        corners.append(node("Box%dMin" % n, at(bx + BOXES_CELL * a, by - h, 4, 4), oid=150 + 2 * n))
        corners.append(node("Box%dMax" % n, at(bx + BOXES_CELL * b, by, 4, 4), oid=151 + 2 * n))
    pieces = []
    for k, entry in enumerate(BOXES_PIECES):
        footprint, box, start = entry[:3]
        x, y = boxes_cell_at(start[1], start[2]) if start[0] == "cell" else start[1:]
        pieces.append(node("Piece%d" % (k + 1), piece_rect(footprint, x, y, BOXES_CELL), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG21/%s%s" % (BOXES_NAMES[box], boxes_shape(footprint))),
            {"type": "gg21.DragGG21", "fields": {
                "board": {"ref": 100}, "posList": [list(p) for p in footprint], "instance": {"ref": 90},
                "minTarget": {"ref": 150 + 2 * box}, "maxTarget": {"ref": 151 + 2 * box}, "au_put": "room_latch"}},
        ]))
    write_game(BOXES_GAME, 1500, 880, "Images/MiniGames/Common/Panel", [
        {"type": "gg21.GameGG21", "id": 90, "fields": {"board": {"ref": 100}, "data": {"ref": 91}, "bg": {"ref": 95}}},
        {"type": "gg21.GG21Data", "id": 91, "fields": {"minSidePoint": {"ref": 160}, "maxSidePoint": {"ref": 161}}},
        {"type": "BaseMiniGame"},
    ], children=[node("Title", at(-120, 370, 800, 60), [text("Every piece into the box of its colour", 36,
                                                             color=list(CREAM) + [1])]),
                 node("Backdrop", at(bx + w / 2, by - h / 2, w + 40, h + 40),
                      [dict(image([1, 1, 1, 0], sprite="Images/MiniGames/GG21/Backdrop"), id=95)]),
                 board_node("Board", bx, by, BOXES_COLS, BOXES_ROWS, "Images/MiniGames/GG21/Board", 100, cell=BOXES_CELL),
                 node("Corners", at(0, 0, 1500, 880), children=corners),
                 node("Pieces", at(0, 0, 1500, 880), children=pieces)])


def entrance_boxes():
    """Three boxes side by side, a piece tilted above them."""
    s, c = surface(200, 200)
    rounded(c, 14, 70, 172, 110, 12)
    fill_with(c, SLATE)
    for n in range(3):
        c.rectangle(24 + n * 54, 82, 44, 86)
        fill_with(c, BOXES_TINTS[n])
        c.rectangle(32 + n * 54, 130, 28, 30)
        fill_with(c, PIECE_COLOURS[[0, 1, 2][n]])
    c.save()
    c.translate(100, 40)
    c.rotate(-math.pi / 6)
    c.rectangle(-34, -14, 68, 28)
    fill_with(c, PIECE_COLOURS[1])
    c.restore()
    return s


def boxes_art():
    save(boxes_board(), "GG21/Board")
    save(boxes_backdrop(), "GG21/Backdrop")
    for footprint, box, *_ in BOXES_PIECES:
        save(piece_picture(footprint, PIECE_COLOURS[box], BOXES_CELL), "GG21/%s%s" % (BOXES_NAMES[box], boxes_shape(footprint)))
    save(entrance_boxes(), "Entrances/" + BOXES_GAME)
    save(open_badge(PIECE_COLOURS[1]), "Rooms/%s_Solved" % BOXES_GAME)


# ---- GB17 pieces on a board -------------------------------------------------------------------------

PLAN_GAME = "C1_GB17_Board"
# The board's top left corner in the panel (1300 x 800), 6 x 5 cells of 100: cell (c, r) has its
# centre at the design point (860 + 100 c, 740 - 100 r); walls at (2, 2) and (5, 0). The pieces lie
# left of the dashed line at design x 760: a piece let go left of it goes back to its start, as does
# one the board refuses while it stood on no cell.
PLAN_BOARD = (-150, 250, 6, 5)
PLAN_WALLS = [(2, 2), (5, 0)]
PLAN_SIDE_X = -200
# (name, footprint, start anchor in the panel, key cell, colour). The arch's anchor cell is its
# opening, which it does not cover: the stone goes in under it once the arch stands.
PLAN_PIECES = [
    ("Arch", [(-1, 0), (-1, -1), (0, -1), (1, -1), (1, 0)], (-420, 60), (3, 4), PIECE_COLOURS[3]),
    ("Stone", [(0, 0)], (-300, -60), (3, 4), PIECE_COLOURS[2]),
    ("Ell", [(0, 0), (0, 1), (1, 1)], (-520, -60), (0, 2), PIECE_COLOURS[1]),
    ("Bar", [(0, 0), (1, 0), (2, 0)], (-520, -300), (0, 0), PIECE_COLOURS[0]),
]


def plan_template():
    """Pieces on a board: the 6 x 5 board at the right with each piece's dashed outline, the
    pieces left of the dashed line; the key points stand on the outlines' anchor cells."""
    bx, by, cols, rows = PLAN_BOARD
    pieces, keys = [], []
    for k, (name, footprint, (x, y), (kc, kr), _) in enumerate(PLAN_PIECES):
        pieces.append(node(name, piece_rect(footprint, x, y), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB17/" + name),
            {"type": "gb17.DragGB17", "fields": {"board": {"ref": 100}, "posList": [list(p) for p in footprint]}},
        ], oid=530 + k))
        keys.append(node("Key" + name, at(bx + CELL * kc + CELL / 2, by - CELL * kr - CELL / 2, 10, 10), oid=540 + k))
    types = [1 if (k, r) in PLAN_WALLS else 0 for r in range(rows) for k in range(cols)]
    write_game(PLAN_GAME, 1300, 800, "Images/MiniGames/Common/Panel", [
        {"type": "gb17.GameGB17", "fields": {"board": {"ref": 100}, "data": {"ref": 91}, "leftSidePoint": {"ref": 140},
                                              "putAudioId": "room_latch"}},
        {"type": "gb17.GB17Data", "id": 91, "fields": {"objs": [{"ref": 530 + k} for k in range(len(PLAN_PIECES))],
                                                        "keyPoints": [{"ref": 540 + k} for k in range(len(PLAN_PIECES))]}},
        {"type": "BaseMiniGame"},
    ], children=[title("Set each piece on its outline"),
                 board_node("Board", bx, by, cols, rows, "Images/MiniGames/GB17/Board", 100, types=types),
                 node("Keys", at(0, 0, 1300, 800), children=keys),
                 node("Side", at(PLAN_SIDE_X, -40, 12, 620), [image(WHITE, sprite="Images/MiniGames/GB11/Divide")], oid=140),
                 node("Pieces", at(0, 0, 1300, 800), children=pieces)])


def entrance_plan():
    """A small board with an arch over a stone."""
    s, c = surface(200, 200)
    rounded(c, 20, 40, 160, 140, 12)
    fill_with(c, SLATE)
    for r in range(3):
        for k in range(4):
            c.rectangle(30 + k * 36, 56 + r * 38, 32, 34)
            fill_with(c, CREAM)
    c.set_source_rgb(*PIECE_COLOURS[3])
    for k, r in ((1, 2), (1, 1), (2, 1), (3, 1), (3, 2)):
        c.rectangle(30 + k * 36, 56 + r * 38, 32, 34)
    c.fill()
    c.arc(30 + 2 * 36 + 16, 56 + 2 * 38 + 17, 13, 0, 2 * math.pi)
    fill_with(c, PIECE_COLOURS[2])
    return s


def plan_art():
    bx, by, cols, rows = PLAN_BOARD
    marks = [(p[1], p[3], p[4]) for p in PLAN_PIECES]
    save(board_picture(cols, rows, PLAN_WALLS, marks), "GB17/Board")
    for name, footprint, _, _, colour in PLAN_PIECES:
        save(piece_picture(footprint, colour), "GB17/" + name)
    save(entrance_plan(), "Entrances/" + PLAN_GAME)
    save(open_badge(PIECE_COLOURS[3]), "Rooms/%s_Solved" % PLAN_GAME)


# ---- the room ------------------------------------------------------------------------------------

ROOM_SCENE = "LevelC1-S1-G.json"
# The group's entrances stand in a row on the wall between the window and the picture (room units,
# 100 screen pixels each); each solved game shows a badge on its entrance's corner.
GRID_ROW_Y = 1.8
GRID_ROW_X0 = 2.7
GRID_STEP = 1.5
GRID_GAMES = [CODE_GAME, LOCK_GAME]


def room_entrance(k, game_id, oid, x=None, y=GRID_ROW_Y, prefix="Grids"):
    x = GRID_ROW_X0 + GRID_STEP * k if x is None else x
    return [opener(oid, "%sEntrance%d" % (prefix, k + 1), game_id, (x, y), 0.6, size=(2, 2)), {
        "id": oid + 1, "name": "%sSolved%d" % (prefix, k + 1), "active": False,
        "transform": {"position": [x + 0.45, y + 0.45, 0], "scale": [0.3, 0.3, 1]},
        "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Rooms/%s_Solved" % game_id,
                                                             "sortingOrder": 7}}]}]


def grids_group(name="Grids", games=GRID_GAMES, first_id=7960, places=None):
    """The room group of entrances: each opens its game, shows its badge once solved, and its
    trigger plays the unlock motion and closes the window 2 s on."""
    children, shown, triggers = [], [], []
    for k, game_id in enumerate(games):
        oid = first_id + 2 * k
        if places:
            children += room_entrance(k, game_id, oid, places[k][0], places[k][1], prefix=name)
        else:
            children += room_entrance(k, game_id, oid)
        shown.append({"sceneObject": {"ref": oid + 1}, "gameStatusParam": solved_status(game_id)})
        triggers.append(solved_trigger(game_id, 2))
    return opener_group(name, children, shown, triggers, name + "Views", name + "Machine")


# The girl's 1910 playroom: one column of entrances at its left (screen x 230 to 520), from the top
# down, in room units (screen x = 960 + 100 x, y = 540 + 100 y).
GRIDS2_GAMES = [LIGHT_GAME, COVER_GAME, SHAPES_GAME, TARGETS_GAME]
GRIDS2_X = -5.85
GRIDS2_YS = [3.0, 1.6, 0.2, -1.2, -2.6]
# "Grids3": a row of two below the left columns (screen y 760 to 880).
GRIDS3_GAMES = [BOXES_GAME, PLAN_GAME]
GRIDS3_PLACES = [(-5.85, -2.8), (-3.6, -2.8)]


def place_in_room():
    """Puts the group "Grids" into the girl's 1909 and "Grids2" and "Grids3" into her 1910, each
    where it stands or after the room's other children."""
    scene = read_scene(ROOM_SCENE)
    put_group(find_node(scene["objects"], "Level1909G"), grids_group())
    places = [(GRIDS2_X, y) for y in GRIDS2_YS]
    put_group(find_node(scene["objects"], "Level1910G"), grids_group("Grids2", GRIDS2_GAMES, 62000, places))
    put_group(find_node(scene["objects"], "Level1910G"), grids_group("Grids3", GRIDS3_GAMES, 62100, GRIDS3_PLACES))
    write_scene(ROOM_SCENE, scene)


# ---- the survey bag (boy's 1910 room) -------------------------------------------------------------

BAG_SURVEY = "S1910B-1"
BAG_STATUS = "1-1910B-bag"
BAG_CODE = [4, 1, 7, 2]
BAG_CLICK_STARTS = [0, 5]
BAG_W, BAG_H = 1000, 720
BAG_WHEEL_W, BAG_WHEEL_H = 120, 150
BAG_WHEEL_XS = [-240, -80, 80, 240]
BAG_WHEEL_Y = 60
BAG_POCKET_XS = [-300, 300]
BAG_POCKET_Y = -170
BAG_POCKET_W, BAG_POCKET_H = 300, 220
LEATHER = (0.45, 0.26, 0.15)
LEATHER_DARK = (0.28, 0.15, 0.08)
BAG_IMG = "Images/MiniGames/SurveyBag/"


def bag_stitch(c, x, y, w, h, r):
    c.save()
    c.set_dash([10, 8])
    c.set_line_width(3)
    c.set_source_rgb(*CREAM)
    rounded(c, x, y, w, h, r)
    c.stroke()
    c.restore()


def bag_body():
    """The open bag seen from the front: the handle at the top, the brass code plate across the
    middle, and under the flaps of its two pockets the halves of the code (left, right)."""
    s, c = surface(BAG_W, BAG_H)
    c.set_line_width(22)
    c.set_source_rgb(*LEATHER_DARK)
    c.arc(500, 90, 150, math.pi, 2 * math.pi)
    c.stroke()
    rounded(c, 10, 80, BAG_W - 20, BAG_H - 90, 60)
    fill_stroke(c, LEATHER, 8, LEATHER_DARK)
    bag_stitch(c, 30, 100, BAG_W - 60, BAG_H - 130, 48)
    # The code plate behind the wheels.
    rounded(c, 150, 200, 700, 200, 24)
    fill_stroke(c, BRASS, 5, WOOD_DARK)
    # The pockets' insides with the halves of the code, and the middle part's recess.
    halves = ["  ".join(str(d) for d in BAG_CODE[:2]), "  ".join(str(d) for d in BAG_CODE[2:])]
    for k, px in enumerate(BAG_POCKET_XS):
        x, y = 500 + px - BAG_POCKET_W / 2, 360 - BAG_POCKET_Y - BAG_POCKET_H / 2
        rounded(c, x, y, BAG_POCKET_W, BAG_POCKET_H, 20)
        fill_with(c, LEATHER_DARK)
        rounded(c, x + 40, y + 40, BAG_POCKET_W - 80, BAG_POCKET_H - 80, 12)
        fill_with(c, CREAM)
        label(c, halves[k], 500 + px, 360 - BAG_POCKET_Y, 64, WOOD_DARK)
    rounded(c, 420, 360 - BAG_POCKET_Y - 110, 160, 220, 20)
    fill_with(c, LEATHER_DARK)
    return s


def bag_flap():
    """A pocket's flap, hinged at its top edge, with a brass stud."""
    s, c = surface(BAG_POCKET_W, BAG_POCKET_H)
    rounded(c, 4, 4, BAG_POCKET_W - 8, BAG_POCKET_H - 8, 24)
    fill_stroke(c, (0.55, 0.33, 0.19), 6, LEATHER_DARK)
    bag_stitch(c, 18, 18, BAG_POCKET_W - 36, BAG_POCKET_H - 36, 16)
    c.arc(BAG_POCKET_W / 2, BAG_POCKET_H - 50, 18, 0, 2 * math.pi)
    fill_with(c, BRASS)
    return s


def bag_tag():
    """The middle part: a brass tag with a compass rose that lifts and drops."""
    s, c = surface(140, 180)
    rounded(c, 6, 6, 128, 168, 20)
    fill_stroke(c, BRASS, 5, WOOD_DARK)
    c.set_source_rgb(*WOOD_DARK)
    for a in range(4):
        t = a * math.pi / 2
        polygon(c, [(70 + 50 * math.cos(t), 95 + 50 * math.sin(t)),
                    (70 + 12 * math.cos(t + math.pi / 2), 95 + 12 * math.sin(t + math.pi / 2)),
                    (70 + 12 * math.cos(t - math.pi / 2), 95 + 12 * math.sin(t - math.pi / 2))])
        c.fill()
    c.arc(70, 22, 9, 0, 2 * math.pi)
    c.fill()
    return s


def bag_wheel_frame(drag):
    """A wheel's slot: a click wheel has an arrow below, a drag wheel arrows above and below."""
    s, c = surface(BAG_WHEEL_W, BAG_WHEEL_H)
    rounded(c, 4, 4, BAG_WHEEL_W - 8, BAG_WHEEL_H - 8, 14)
    fill_stroke(c, SLATE, 6, (TILE_COLOURS[1] if drag else BRASS))
    mid = BAG_WHEEL_W / 2
    polygon(c, [(mid - 12, BAG_WHEEL_H - 20), (mid + 12, BAG_WHEEL_H - 20), (mid, BAG_WHEEL_H - 9)])
    c.fill()
    if drag:
        polygon(c, [(mid - 12, 20), (mid + 12, 20), (mid, 9)])
        c.fill()
    return s


def bag_clasp():
    s, c = surface(140, 70)
    rounded(c, 4, 4, 132, 62, 28)
    fill_stroke(c, BRASS, 4, WOOD_DARK)
    c.arc(70, 35, 12, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    return s


def bag_in_room(opened):
    """The bag hanging on the wall (140 x 130), and its badge once the clasp opened: a lit lamp."""
    if opened:
        s, c = surface(100, 100)
        c.arc(50, 50, 44, 0, 2 * math.pi)
        fill_with(c, (*LAMP_ON, 0.45))
        c.arc(50, 50, 28, 0, 2 * math.pi)
        fill_stroke(c, LAMP_ON, 4, BRASS)
        label(c, "4172", 50, 50, 18, WOOD_DARK)
        return s
    s, c = surface(140, 130)
    c.set_line_width(8)
    c.set_source_rgb(*LEATHER_DARK)
    c.arc(70, 30, 26, math.pi, 2 * math.pi)
    c.stroke()
    rounded(c, 6, 28, 128, 96, 16)
    fill_stroke(c, LEATHER, 4, LEATHER_DARK)
    for x in (14, 74):
        rounded(c, x, 78, 52, 40, 8)
        fill_with(c, (0.55, 0.33, 0.19))
    rounded(c, 40, 42, 60, 26, 6)
    fill_with(c, BRASS)
    return s


def bag_pockets_skeleton():
    """The pockets' skeleton: the bag bone (shaken) and a flap bone at the top edge of each pocket;
    a flap opens by folding up over its hinge. Every pocket move keys both flaps, so a move leaves
    the other pocket as the state machine has it."""
    hinge_y = BAG_POCKET_Y + BAG_POCKET_H / 2
    folded, flat = -0.3, 1.0

    def flaps(left, right, duration):
        def keys(a, b):
            return {"scale": [{"time": 0, "x": 1, "y": a}, {"time": duration, "x": 1, "y": b}]}
        return {"duration": duration, "bones": {"leftFlap": keys(*left), "rightFlap": keys(*right)}}

    def wiggle(angle, duration):
        return {"duration": duration, "bones": {"bag": {"rotate": [
            {"time": 0, "angle": 0}, {"time": duration / 4, "angle": angle}, {"time": 3 * duration / 4, "angle": -angle},
            {"time": duration, "angle": 0}]}}}

    closed = (flat, flat)
    anims = {
        "left-open": flaps((flat, folded), closed, 0.4),
        "left-close": flaps((folded, flat), closed, 0.4),
        "right-open": flaps(closed, (flat, folded), 0.4),
        "right-close": flaps(closed, (folded, flat), 0.4),
        "shake": wiggle(3, 0.5),
        "latch": wiggle(1.5, 0.3),
    }
    flap = lambda: {"flap": {"x": 0, "y": -BAG_POCKET_H / 2, "width": BAG_POCKET_W, "height": BAG_POCKET_H,
                             "path": BAG_IMG + "Flap"}}
    return {"skeleton": {"name": "SurveyBagPockets"},
            "bones": [{"name": "root"}, {"name": "bag", "parent": "root"},
                      {"name": "leftFlap", "parent": "bag", "x": BAG_POCKET_XS[0], "y": hinge_y},
                      {"name": "rightFlap", "parent": "bag", "x": BAG_POCKET_XS[1], "y": hinge_y}],
            "slots": [{"name": "leftFlap", "bone": "leftFlap", "attachment": "flap"},
                      {"name": "rightFlap", "bone": "rightFlap", "attachment": "flap"}],
            "skins": [{"name": "default", "attachments": {"leftFlap": flap(), "rightFlap": flap()}}],
            "animations": anims}


def bag_middle_skeleton():
    """The middle part: a tag resting down or up (two loops), the moves between them, its shake
    and its hop when the clasp is pressed."""
    up = 70

    def hold(y):
        return {"duration": 1, "bones": {"tag": {"translate": [{"time": 0, "x": 0, "y": y}, {"time": 1, "x": 0, "y": y}]}}}

    def move(a, b):
        return {"duration": 0.4, "bones": {"tag": {"translate": [{"time": 0, "x": 0, "y": a}, {"time": 0.4, "x": 0, "y": b}]}}}

    anims = {
        "mid-down": hold(0), "mid-up": hold(up), "mid-lift": move(0, up), "mid-drop": move(up, 0),
        "mid-shake": {"duration": 0.5, "bones": {"tag": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.15, "angle": 8},
                                                                    {"time": 0.35, "angle": -8}, {"time": 0.5, "angle": 0}]}}},
        "mid-hop": {"duration": 0.3, "bones": {"tag": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.15, "x": 0, "y": 20},
                                                                     {"time": 0.3, "x": 0, "y": 0}]}}},
    }
    return {"skeleton": {"name": "SurveyBagMiddle"}, "bones": [{"name": "root"}, {"name": "tag", "parent": "root"}],
            "slots": [{"name": "tag", "bone": "tag", "attachment": "tag"}],
            "skins": [{"name": "default", "attachments": {"tag": {"tag": {"x": 0, "y": 0, "width": 140, "height": 180,
                                                                          "path": BAG_IMG + "Tag"}}}}],
            "animations": anims}


def bag_button(name, rect, target, type_name, method, picture=None, oid=None):
    return node(name, rect, [image(WHITE if picture else [1, 1, 1, 0], raycast=True, sprite=picture),
                             {"type": "Button", "fields": {"onClick": [{"target": {"ref": target}, "type": type_name,
                                                                        "method": method}]}}], oid=oid)


def bag_digits(oid, component):
    digits = [node("Digit%d" % d, at(0, -BAG_WHEEL_H * d, BAG_WHEEL_W, BAG_WHEEL_H), [text(str(d), 96, color=list(CREAM) + [1])])
              for d in range(10)]
    return node("Digits", at(0, 0, BAG_WHEEL_W, BAG_WHEEL_H), [dict(component, id=oid)], children=digits)


def bag_click_wheel(i, bag):
    oid = 8210 + i
    content = bag_digits(oid, {"type": "mgview.WrapCode", "fields": {
        "itemSize": BAG_WHEEL_H, "code": BAG_CLICK_STARTS[i], "clickAudioId": "room_latch"}})
    view = node("View", at(0, 0, BAG_WHEEL_W, BAG_WHEEL_H), [{"type": "KeshWrapView", "fields": {"clipSize": [BAG_WHEEL_W, BAG_WHEEL_H]}}],
                children=[content])
    return node("ClickWheel%d" % (i + 1), at(BAG_WHEEL_XS[i], BAG_WHEEL_Y, BAG_WHEEL_W, BAG_WHEEL_H), [
        image(WHITE, raycast=True, sprite=BAG_IMG + "ClickWheel"), {"type": "RectMask2D"},
        {"type": "mgview.WrapCodeButton", "fields": {"wheel": {"ref": oid}}}], children=[view])


def bag_drag_wheel(k, bag):
    """Drag wheel k: the frame takes the drag and moves the view; the reading line stays in the frame's middle."""
    oid, view_id, line_id = 8220 + k, 8230 + k, 8240 + k
    content = bag_digits(oid, {"type": "surveybag.SurveyPackContent", "fields": {
        "itemSize": BAG_WHEEL_H, "CenterPos": {"ref": line_id}, "control": {"ref": bag}}})
    view = node("View", at(0, 0, BAG_WHEEL_W, BAG_WHEEL_H), [
        {"type": "KeshWrapView", "id": view_id, "fields": {"clipSize": [BAG_WHEEL_W, BAG_WHEEL_H]}}], children=[content])
    return node("DragWheel%d" % (k + 1), at(BAG_WHEEL_XS[2 + k], BAG_WHEEL_Y, BAG_WHEEL_W, BAG_WHEEL_H), [
        image(WHITE, raycast=True, sprite=BAG_IMG + "DragWheel"), {"type": "RectMask2D"},
        {"type": "surveybag.SurveyPackDragArea", "fields": {"movement": "Vertical", "autoFindCanvas": True, "wrapView": {"ref": view_id},
                                                            "content": {"ref": oid}}}],
        children=[view, node("Line", at(0, 0, 10, 10), oid=line_id)])


def bag_template():
    """The bag's close-up, centred on the screen (local x, y up; screen = (960 + x, 540 + y)): four
    wheels 120 x 150 on the plate at y = 60 and x = -240, -80 (click wheels, starting on 0 and 5)
    and 80, 240 (drag wheels: dragging up by 150 shows the next digit); the pockets at x = -300 and
    300, y = -170, with the middle part between them; the handle at y = 300 shakes the bag and the
    clasp at y = 190 rattles it. The code 4 1 7 2 is written inside the two pockets."""
    bag, anim = 8201, 8202
    pockets_id, middle_id = 8203, 8204
    am = "surveybag.SurveyBagAnimManager"
    pockets = node("Pockets", at(0, 0, BAG_W, BAG_H), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": BAG_IMG + "Pockets", "raycastTarget": False}}], oid=pockets_id)
    middle = node("Middle", at(0, BAG_POCKET_Y, 140, 180), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": BAG_IMG + "Middle", "startingAnimation": "mid-down",
                                               "startingLoop": True, "raycastTarget": False}}], oid=middle_id)
    buttons = [
        bag_button("LeftPocket", at(BAG_POCKET_XS[0], BAG_POCKET_Y, BAG_POCKET_W, BAG_POCKET_H), anim, am, "ClickLeftBag"),
        bag_button("RightPocket", at(BAG_POCKET_XS[1], BAG_POCKET_Y, BAG_POCKET_W, BAG_POCKET_H), anim, am, "ClickRightBag"),
        bag_button("MiddlePart", at(0, BAG_POCKET_Y, 140, 180), anim, am, "ClickMidBag"),
        bag_button("Handle", at(0, 300, 300, 70), anim, am, "ClickShake"),
        bag_button("Clasp", at(0, 190, 140, 70), anim, am, "ClickLock", picture=BAG_IMG + "Clasp"),
    ]
    root = node(BAG_SURVEY, at(0, 0, BAG_W, BAG_H), [
        image(WHITE, raycast=True, sprite=BAG_IMG + "Bag"),
        {"type": "surveybag.SurveyBagPack", "id": bag, "fields": {
            "codes": [{"ref": 8210 + i} for i in range(2)], "packs": [{"ref": 8220 + k} for k in range(2)], "code": BAG_CODE}},
        {"type": am, "id": anim, "fields": {
            "target1": {"ref": pockets_id}, "target2": {"ref": middle_id}, "shakeAnims": ["shake", "latch"],
            "shakeAnim2": "mid-shake", "loopAnim2": ["mid-hop"], "closeAnim": ["left-close", "right-close"],
            "openAnim": ["left-open", "right-open"], "loops2": ["mid-down", "mid-up"], "act2": ["mid-lift", "mid-drop"]}},
        {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "GameStatus", "id": BAG_STATUS, "value": "1"}]}},
    ], children=[pockets, middle] + buttons + [bag_click_wheel(i, bag) for i in range(2)] + [bag_drag_wheel(k, bag) for k in range(2)])
    write("Resources/Prefabs/Survey/%s.json" % BAG_SURVEY, {"root": root})


BAG_ROOM_SCENE = "LevelC1-S1-B.json"


def survey_group():
    """The group "Survey" of the boy's 1910 room: the bag on the wall right of the door (screen
    about (1065, 555)) opens its close-up; a lamp beside it (screen (1240, 545)) lights once the
    clasp's code is found."""
    bag_id, lamp_id = 63500, 63502
    status = {"type": "GameStatus", "id": BAG_STATUS, "value": "1"}
    return {"name": "Survey", "transform": {}, "children": [
        {"id": bag_id, "name": "SurveyBag", "transform": {"position": [1.05, -0.15, 0]},
         "components": [
             {"type": "SpriteRenderer", "fields": {"sprite": BAG_IMG + "RoomBag", "sortingOrder": 6}},
             {"type": "BoxCollider2D", "fields": {"size": [1.4, 1.3]}},
             {"type": "SurveyArea", "fields": {"objectArea": {"ref": bag_id}, "surveyID": BAG_SURVEY}}]},
        {"id": lamp_id, "name": "SurveyBagLamp", "active": False, "transform": {"position": [2.8, -0.05, 0]},
         "components": [{"type": "SpriteRenderer", "fields": {"sprite": BAG_IMG + "RoomLamp", "sortingOrder": 6}}]},
        {"name": "SurveyViews", "components": [{"type": "ListenStateSceneObjectActive", "fields": {
            "gradualDuration": 0.8, "stateList": [{"sceneObject": {"ref": lamp_id}, "gameStatusParam": status}]}}]}]}


def survey_bag():
    save(bag_body(), "SurveyBag/Bag")
    save(bag_flap(), "SurveyBag/Flap")
    save(bag_tag(), "SurveyBag/Tag")
    save(bag_wheel_frame(False), "SurveyBag/ClickWheel")
    save(bag_wheel_frame(True), "SurveyBag/DragWheel")
    save(bag_clasp(), "SurveyBag/Clasp")
    save(bag_in_room(False), "SurveyBag/RoomBag")
    save(bag_in_room(True), "SurveyBag/RoomLamp")
    write_skeleton("SurveyBag/Pockets", bag_pockets_skeleton())
    write_skeleton("SurveyBag/Middle", bag_middle_skeleton())
    bag_template()
    place_group(BAG_ROOM_SCENE, "Level1910B", survey_group())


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
    light_art()
    light_template()
    cover_art()
    cover_template()
    shapes_art()
    shapes_template()
    targets_art()
    targets_template()
    boxes_art()
    boxes_template()
    plan_art()
    plan_template()
    place_in_room()
    survey_bag()


if __name__ == "__main__":
    main()
