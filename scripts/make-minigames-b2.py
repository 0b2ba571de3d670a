#!/usr/bin/env python3
"""Draws the pictures of the board puzzles of the beams group and writes their templates: the bead
chain lock (C1_BEAD_Chain: five numbered beads of distinct colours on a cord, the ring that marks
the selected bead, the lock's panel and its entrance picture) and the token trail (C1_GB18_Trail:
a path tile for each of the eleven tile types, the token, the start and end marks, the trail's
segment). Beads are told apart by colour and by a large number; the selection ring is thin and
bright; tiles are pale stone with dark paths, the token a bright red disc, the trail green. The files are committed; run again
after changing this file:
    /usr/bin/python3 scripts/make-minigames-b2.py
"""
import math

from minigame_art import (BRASS, CREAM, LAMP_ON, SLATE, WOOD_DARK, fill_stroke, fill_with, inset, label, panel, polygon,
                          round_disc, rounded, rounded_box, save, stroke_with, surface, write_game)
from ui_content import WHITE, at, image, node, text

BEAD_COLOURS = [(0.85, 0.30, 0.25), (0.95, 0.62, 0.20), (0.95, 0.85, 0.30), (0.35, 0.68, 0.38), (0.30, 0.52, 0.85)]
BEAD_SIZE = (1400, 800)
BEAD_SPACING = 200
BEAD_DIAMETER = 150
# The beads as laid out from the left: bead 2 (number 3) first; three swaps solve it.
BEAD_START = [2, 0, 1, 4, 3]
# The room's pictures, square.
ROOM_ICON = 120


def bead_picture(i):
    d = BEAD_DIAMETER
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 6, 0, 2 * math.pi)
    fill_stroke(c, BEAD_COLOURS[i], 6, WOOD_DARK)
    c.arc(d * 0.36, d * 0.34, d * 0.12, 0, 2 * math.pi)
    fill_with(c, (1, 1, 1, 0.45))
    label(c, str(i + 1), d / 2, d / 2 + 4, 70, WOOD_DARK)
    return s


def bead_ring():
    d = BEAD_DIAMETER + 40
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 6, 0, 2 * math.pi)
    stroke_with(c, 8, (1.0, 1.0, 0.85))
    return s


def bead_cord():
    w = BEAD_SPACING * 4 + 120
    s, c = surface(w, 24)
    rounded(c, 2, 6, w - 4, 12, 6)
    fill_with(c, BRASS)
    return s


def bead_entrance():
    """A diary with a little bead chain across its clasp (120 px: 1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 30, 14, 140, 172, 14)
    fill_stroke(c, (0.45, 0.22, 0.30), 5, WOOD_DARK)
    c.rectangle(24, 92, 152, 12)
    fill_with(c, BRASS)
    for k, colour in enumerate(BEAD_COLOURS):
        c.arc(44 + k * 28, 98, 13, 0, 2 * math.pi)
        fill_stroke(c, colour, 3, WOOD_DARK)
    return s


def bead_opened():
    """The diary lying open: two cream pages over the closed diary's place."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    for x in (8, 102):
        rounded(c, x, 10, 90, 180, 10)
        fill_stroke(c, CREAM, 4, WOOD_DARK)
        for k in range(6):
            c.rectangle(x + 14, 40 + k * 22, 62, 4)
            c.fill()
    return s


def bead_template():
    n = len(BEAD_START)
    place_of = {b: i for i, b in enumerate(BEAD_START)}

    def x_of(bead):
        return (place_of[bead] - (n - 1) / 2) * BEAD_SPACING

    def ref(bead):
        return {"ref": 100 + bead} if 0 <= bead < n else None

    beads = []
    for b in range(n):
        p = place_of[b]
        left = BEAD_START[p - 1] if p > 0 else -1
        right = BEAD_START[p + 1] if p + 1 < n else -1
        fields = {"outline": {"ref": 200 + b}}
        for key, other in (("leftBead", left), ("rightBead", right), ("trueRightBead", b + 1 if b + 1 < n else -1)):
            if ref(other):
                fields[key] = ref(other)
        beads.append(node("Bead%d" % (b + 1), at(x_of(b), -40, BEAD_DIAMETER, BEAD_DIAMETER), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/BEAD/Bead%d" % (b + 1)),
            dict({"type": "bead.Bead", "id": 100 + b, "fields": fields}),
        ], children=[
            node("Outline", at(0, 0, BEAD_DIAMETER + 40, BEAD_DIAMETER + 40),
                 [image(WHITE, sprite="Images/MiniGames/BEAD/Ring")], oid=200 + b, active=False),
        ]))
    write_game("C1_BEAD_Chain", BEAD_SIZE[0], BEAD_SIZE[1], "Images/MiniGames/BEAD/Panel", [
        {"type": "bead.BeadChangeControl", "id": 1, "fields": {
            "beads": [{"ref": 100 + b} for b in range(n)], "switchAudioId": "demo_pop"}},
    ], children=[
        node("Heading", at(0, 300, 1200, 60), [text("Put the beads in order, 1 to 5", 44, color=list(CREAM) + [1])]),
        node("Hint", at(0, 220, 1200, 50), [text("click a bead, then its neighbour: the two swap", 30,
                                                 color=[1, 0.85, 0.55, 1])]),
        node("Cord", at(0, -40, BEAD_SPACING * 4 + 120, 24), [image(WHITE, sprite="Images/MiniGames/BEAD/Cord")]),
        node("Beads", at(0, 0, BEAD_SIZE[0], BEAD_SIZE[1]), children=beads),
    ])


# The token trail: the tile types' open sides (up, right, down, left), 0 to 10.
GB18_TYPES = ["A1", "A2", "A3", "A4", "B1", "B2", "C1", "C2", "C3", "C4", "D1"]
GB18_DOORS = [".RD.", "UR..", "..DL", "U..L", ".R.L", "U.D.", ".RDL", "UR.L", "U.DL", "URD.", "URDL"]
# The board, row by row: 5 rows of 7 tiles (types by name); the route runs from (2, 0) to (2, 6).
GB18_BOARD = [
    "A1 B1 A1 B1 A3 A1 A3",
    "A1 B1 C3 A1 A4 B2 B2",
    "A3 B2 B2 A2 C1 A4 A2",
    "B2 B2 C4 B1 A4 A1 B2",
    "A2 C2 A4 B1 B1 B1 A4",
]
GB18_SIZE = (1300, 820)
GB18_TILE = 100
GB18_BOARD_Y = -40
GB18_SEGMENTS = 40
GB18_PATH = (0.30, 0.22, 0.16)


def gb18_tile(doors):
    t = GB18_TILE
    s, c = surface(t, t)
    c.rectangle(2, 2, t - 4, t - 4)
    fill_stroke(c, (0.86, 0.84, 0.76), 3, (0.55, 0.50, 0.42))
    half, band = t / 2, 26
    c.set_source_rgb(*GB18_PATH)
    for side, (x, y, w, h) in zip("URDL", ((half - band / 2, 0, band, half), (half, half - band / 2, half, band),
                                             (half - band / 2, half, band, half), (0, half - band / 2, half, band))):
        if side in doors:
            c.rectangle(x, y, w, h)
            c.fill()
    c.arc(half, half, band / 2, 0, 2 * math.pi)
    c.fill()
    return s


def gb18_token():
    return round_disc(60, 26, (0.90, 0.20, 0.18), 4, (1, 1, 1))


def gb18_mark(value):
    s, c = surface(120, 60)
    rounded(c, 3, 3, 114, 54, 14)
    fill_with(c, BRASS)
    label(c, value, 60, 30, 28, WOOD_DARK)
    return s


def gb18_segment():
    s, c = surface(8, 8)
    c.rectangle(0, 0, 8, 8)
    fill_with(c, (0.35, 0.85, 0.40))
    return s


def gb18_entrance():
    """A small board of path tiles with a red token on its path (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 8, 8, 184, 184, 14)
    fill_stroke(c, (0.86, 0.84, 0.76), 6, WOOD_DARK)
    c.set_source_rgb(*GB18_PATH)
    for x, y, w, h in ((30, 90, 80, 20), (90, 40, 20, 70), (90, 40, 80, 20), (150, 40, 20, 120)):
        c.rectangle(x, y, w, h)
        c.fill()
    c.arc(40, 100, 18, 0, 2 * math.pi)
    fill_with(c, (0.90, 0.20, 0.18))
    return s


def gb18_solved():
    """A green check over the board's place in the room."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    c.arc(100, 100, 90, 0, 2 * math.pi)
    fill_stroke(c, (0.30, 0.70, 0.35), 6, WOOD_DARK)
    c.set_line_width(22)
    c.set_line_cap(1)
    c.move_to(55, 105)
    c.line_to(88, 138)
    c.line_to(148, 68)
    c.set_source_rgb(1, 1, 1)
    c.stroke()
    return s


def gb18_template():
    rows, cols = len(GB18_BOARD), len(GB18_BOARD[0].split())
    t = GB18_TILE
    left, top = -cols * t / 2, rows * t / 2
    start, end = (left - 80, 0), (-left + 80, 0)
    tiles = []
    for r, line in enumerate(GB18_BOARD):
        for col, name in enumerate(line.split()):
            k = r * cols + col
            tiles.append(node("Tile%d-%d" % (r, col), at(left + t / 2 + t * col, top - t / 2 - t * r, t, t), [
                image(WHITE, sprite="Images/MiniGames/GB18/Tile" + name),
                {"type": "gb18.GridGB18", "id": 300 + k, "fields": {"gridType": GB18_TYPES.index(name), "wayPoint": {"ref": 400 + k}}},
            ], children=[node("Way", at(0, 0, 10, 10), oid=400 + k)]))
    segments = [node("Segment%d" % i, at(0, 0, 8, 8), [image(WHITE, oid=500 + i, sprite="Images/MiniGames/GB18/Segment")], active=False)
                for i in range(GB18_SEGMENTS)]
    board = node("Board", at(0, GB18_BOARD_Y, cols * t + 300, rows * t + 40), children=tiles + [
        node("Trail", at(0, 0, 100, 100), [{"type": "gb18.TrailLineGB18", "id": 20, "fields": {
            "segments": [{"ref": 500 + i} for i in range(GB18_SEGMENTS)], "width": 12}}], children=segments),
        node("Start", at(start[0], start[1] + 60, 120, 60), [image(WHITE, sprite="Images/MiniGames/GB18/Start")], oid=21),
        node("End", at(end[0], end[1] + 60, 120, 60), [image(WHITE, sprite="Images/MiniGames/GB18/End")], oid=22),
        node("StartPoint", at(start[0], start[1], 10, 10), oid=23),
        node("EndPoint", at(end[0], end[1], 10, 10), oid=24),
        node("MinPos", at(start[0], -top, 10, 10), oid=25),
        node("MaxPos", at(end[0], top, 10, 10), oid=26),
        node("Token", at(start[0], start[1], 60, 60), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB18/Token"),
            {"type": "gb18.DragGB18", "id": 30, "fields": {"dataMgr": {"ref": 2}, "minPos": {"ref": 25}, "maxPos": {"ref": 26},
                                                             "au_move": "demo_pop"}}]),
    ])
    write_game("C1_GB18_Trail", GB18_SIZE[0], GB18_SIZE[1], "Images/MiniGames/GB18/Panel", [
        {"type": "gb18.GridMgrGB18", "id": 1, "fields": {
            "hCount": rows, "vCount": cols, "lineRenderer": {"ref": 20}, "gridGG18": [{"ref": 300 + k} for k in range(rows * cols)],
            "startPoint": {"ref": 23}, "endPoint": {"ref": 24}, "data": {"ref": 2}}},
        {"type": "gb18.GB18Data", "id": 2, "fields": {"gridSize": [t, t], "originPoint": [left, top], "hCount": rows, "vCount": cols,
                                                        "manager": {"ref": 1}}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Heading", at(-110, 350, 900, 60), [text("Drag the token from Start to End", 44, color=list(CREAM) + [1])]),
        node("Hint", at(0, 290, 1200, 50), [text("it runs only along the dark paths; the one right way passes every bend", 28,
                                                 color=[1, 0.85, 0.55, 1])]),
        board,
    ])


# The one-stroke board: 6 columns of 4 rows, S the start, # blocked; one stroke covers the rest.
F0A_BOARD = ["S...#.", "##....", "...#..", "......"]
F0A_SIZE = (1100, 800)
F0A_CELL = 120
F0A_SPACE = 10
F0A_BOARD_Y = -40
F0A_NAMES = {"S": "full", "#": "disable", ".": "empty"}


def f0a_cell():
    return rounded_box(F0A_CELL, F0A_CELL, 3, 12, CREAM, 4, (0.55, 0.50, 0.42))


def f0a_light():
    s, c = surface(F0A_CELL, F0A_CELL)
    rounded(c, 10, 10, F0A_CELL - 20, F0A_CELL - 20, 10)
    fill_with(c, LAMP_ON)
    c.arc(F0A_CELL / 2, F0A_CELL / 2, 16, 0, 2 * math.pi)
    fill_with(c, (0.85, 0.45, 0.10))
    return s


def f0a_entrance():
    """A small board of cream squares with a lit stroke across it (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 8, 8, 184, 184, 14)
    fill_with(c, SLATE)
    for k in range(9):
        x, y = 22 + (k % 3) * 56, 22 + (k // 3) * 56
        rounded(c, x, y, 48, 48, 6)
        fill_with(c, (LAMP_ON if k in (0, 1, 2, 5, 8) else CREAM))
    c.set_line_width(10)
    c.set_source_rgb(1, 1, 1)
    c.move_to(46, 46)
    c.line_to(158, 46)
    c.line_to(158, 158)
    c.stroke()
    return s


def f0a_template():
    cols, rows = len(F0A_BOARD[0]), len(F0A_BOARD)
    pitch = F0A_CELL + F0A_SPACE
    w, h = cols * pitch - F0A_SPACE, rows * pitch - F0A_SPACE
    top_left = dict(at(-w / 2, h / 2, w, h), pivot=[0, 1])
    cell = node("CellTemplate", dict(at(0, 0, F0A_CELL, F0A_CELL), pivot=[0, 1]), [
        {"type": "f0a.StateF0A", "fields": {"child": {"ref": 12}, "bg": {"ref": 10}, "lightItem": {"ref": 11}, "itemType": "empty"}},
    ], children=[
        node("Bg", at(0, 0, F0A_CELL, F0A_CELL), [image(WHITE, sprite="Images/MiniGames/F0A/Cell")], oid=10),
        node("Light", at(0, 0, F0A_CELL, F0A_CELL), [image(WHITE, sprite="Images/MiniGames/F0A/Light")], oid=11, active=False),
        node("Point", at(0, 0, 10, 10), oid=12),
    ], active=False)
    board = node("Board", at(0, F0A_BOARD_Y, w + 40, h + 40), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/F0A/Board"),
        {"type": "f0a.DragAreaF0A", "id": 3, "fields": {"game": {"ref": 1}}},
    ], children=[
        node("Cells", top_left, [{"type": "f0a.ItemListF0A", "id": 4, "fields": {
            "hCount": cols, "vCount": rows, "size": [F0A_CELL, F0A_CELL], "space": [F0A_SPACE, F0A_SPACE],
            "cellTemplate": {"ref": 9}, "autoCreate": False}}]),
        node("Line", at(0, 0, w, h), [{"type": "f0a.PathLineF0A", "id": 5, "fields": {
            "thick": 14, "raycastTarget": False, "color": [1, 1, 1, 0.9]}}]),
    ])
    cell["id"] = 9
    levels = [{"itemTypes": [F0A_NAMES[ch] for row in F0A_BOARD for ch in row]}]
    write_game("C1_F0A_Stroke", F0A_SIZE[0], F0A_SIZE[1], "Images/MiniGames/F0A/Panel", [
        {"type": "f0a.GameF0A", "id": 1, "fields": {
            "cfgs": levels, "drawLine": {"ref": 5}, "itemList": {"ref": 4}, "dragArea": {"ref": 3}, "gameIndex": 0,
            "unlockWhenCovered": True}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Heading", at(-70, 330, 900, 60), [text("Light every square in one stroke", 44, color=list(CREAM) + [1])]),
        node("Hint", at(-40, 270, 960, 50), [text("drag from the lit square through its neighbours; go back to undo", 28,
                                                 color=[1, 0.85, 0.55, 1])]),
        cell,
        board,
    ])


# The light beam: 6 rows of 5 cells; the fixed pieces by cell (id, colour, arrow at start: 0
# down, 1 left, 2 up, 3 right) and the three mirrors on their start cells (id, slant).
GB26_CELL = 110
GB26_ROWS, GB26_COLS = 6, 5
GB26_SIZE = (1300, 880)
GB26_BOARD_AT = (-230, -50)
GB26_FIXED = [((3, 4), 1, "Red", 0), ((5, 3), 2, "Pink", 0), ((5, 1), 3, "Green", 0), ((3, 0), 5, "Yellow", 0),
              ((1, 3), 4, "Blue", 0), ((0, 1), 10, "None", 0)]
GB26_MIRRORS = [((2, 1), 6, 1), ((2, 4), 7, -1), ((4, 2), 8, 1)]
GB26_RGB = {"Red": (0.92, 0.26, 0.20), "Pink": (1.0, 0.50, 0.75), "Green": (0.30, 0.80, 0.35), "Blue": (0.30, 0.55, 1.0),
            "Yellow": (1.0, 0.88, 0.25), "None": (0.75, 0.75, 0.78)}


def gb26_board():
    w, h = GB26_COLS * GB26_CELL, GB26_ROWS * GB26_CELL
    s, c = surface(w + 20, h + 20)
    rounded(c, 2, 2, w + 16, h + 16, 14)
    fill_stroke(c, SLATE, 4, BRASS)
    c.set_source_rgba(1, 1, 1, 0.18)
    c.set_line_width(2)
    for k in range(GB26_COLS + 1):
        c.move_to(10 + k * GB26_CELL, 10)
        c.line_to(10 + k * GB26_CELL, 10 + h)
    for k in range(GB26_ROWS + 1):
        c.move_to(10, 10 + k * GB26_CELL)
        c.line_to(10 + w, 10 + k * GB26_CELL)
    c.stroke()
    return s


def gb26_piece(value, colour):
    d = 96
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 14, 0, 2 * math.pi)
    fill_stroke(c, colour, 5, WOOD_DARK)
    label(c, value, d / 2, d / 2 + 1, 30 if len(value) < 3 else 20, WOOD_DARK)
    return s


def gb26_arrow():
    """The arrow of a fixed piece pointing down: a white wedge at the lower edge."""
    d = 96
    s, c = surface(d, d)
    polygon(c, [(d / 2 - 14, d - 16), (d / 2 + 14, d - 16), (d / 2, d - 1)])
    fill_stroke(c, (1, 1, 1), 2, WOOD_DARK)
    return s


def gb26_mirror(slant):
    d = 96
    s, c = surface(d, d)
    c.save()
    c.translate(d / 2, d / 2)
    c.rotate(math.pi / 4 if slant > 0 else -math.pi / 4)
    rounded(c, -44, -9, 88, 18, 6)
    c.restore()
    g = cairo_gradient(d)
    c.set_source(g)
    c.fill_preserve()
    stroke_with(c, 3, WOOD_DARK)
    return s


def cairo_gradient(d):
    import cairo
    g = cairo.LinearGradient(0, 0, d, d)
    g.add_color_stop_rgb(0, 0.95, 0.97, 1.0)
    g.add_color_stop_rgb(1, 0.55, 0.65, 0.75)
    return g


def gb26_entrance():
    """A dark box with a red beam turned by a mirror into a lamp (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 8, 8, 184, 184, 14)
    fill_stroke(c, SLATE, 6, BRASS)
    c.set_line_width(10)
    c.set_source_rgb(*GB26_RGB["Red"])
    c.move_to(40, 150)
    c.line_to(140, 150)
    c.line_to(140, 50)
    c.stroke()
    c.arc(40, 150, 20, 0, 2 * math.pi)
    c.fill()
    c.arc(140, 50, 22, 0, 2 * math.pi)
    fill_with(c, LAMP_ON)
    return s


def gb26_template():
    w, h = GB26_COLS * GB26_CELL, GB26_ROWS * GB26_CELL
    left, top = -w / 2, h / 2

    def centre(cell):
        r, col = cell
        return left + (col + 0.5) * GB26_CELL, top - (r + 0.5) * GB26_CELL

    lines = []
    for k, name in enumerate(["Red", "Pink", "Green", "Blue", "Yellow"]):
        lines.append(node(name + "Line", at(0, 0, 100, 100), [{"type": "gb26.BeamLineGB26", "id": 40 + k, "fields": {
            "width": 12, "raycastTarget": False, "color": list(GB26_RGB[name]) + [1]}}]))
    pieces = []
    for k, (cell, pid, colour, direction) in enumerate(GB26_FIXED):
        x, y = centre(cell)
        name = "Goal" if pid == 10 else str(pid)
        pieces.append(node("Piece%d" % pid, at(x, y, 96, 96), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB26Beam/Piece%d" % pid),
            {"type": "gb26.GB26Obj", "id": 100 + k, "fields": {"dataMgr": {"ref": 2}, "mgr": {"ref": 1}, "id": pid, "colorType": colour,
                                                             "direction": direction, "au_click": "demo_pop"}},
        ], children=[node("Arrow", dict(at(0, 0, 96, 96), rotation=-90 * direction),
                          [image(WHITE, sprite="Images/MiniGames/GB26Beam/Arrow")])]))
    mirrors = []
    for k, (cell, mid, slant) in enumerate(GB26_MIRRORS):
        x, y = centre(cell)
        mirrors.append(node("Mirror%d" % mid, at(x, y, 96, 96), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB26Beam/Mirror" + ("A" if slant > 0 else "B")),
            {"type": "gb26.GB26DragObj", "id": 200 + k, "fields": {
                "dataMgr": {"ref": 2}, "mgr": {"ref": 1}, "id": mid, "colorType": "None", "dir": slant,
                "minPos": {"ref": 30}, "maxPos": {"ref": 31}, "au_put": "demo_pop"}},
        ], children=[
            node("Face", at(0, 0, 10, 10)),
            node("Tip", at(0, 64, 200, 36), [image([0, 0, 0, 0.7]), ], children=[
                node("Label", at(0, 0, 200, 36), [text("drag onto a free square", 20, color=list(CREAM) + [1])])], active=False),
        ]))
    half = GB26_CELL / 2
    board = node("Board", at(GB26_BOARD_AT[0], GB26_BOARD_AT[1], w, h), [
        image(WHITE, sprite="Images/MiniGames/GB26Beam/Board"),
    ], children=lines + pieces + mirrors + [
        node("MinPos", at(left + half, -top + half, 10, 10), oid=30),
        node("MaxPos", at(-left - half, top - half, 10, 10), oid=31),
    ])
    cream = list(CREAM) + [1]
    write_game("C1_GB26_Beam", GB26_SIZE[0], GB26_SIZE[1], "Images/MiniGames/GB26Beam/Panel", [
        {"type": "gb26.GB26Mgr", "id": 1, "fields": {
            "dataMgr": {"ref": 2}, "objs": [{"ref": 100 + k} for k in range(len(GB26_FIXED))],
            "dObjs": [{"ref": 200 + k} for k in range(len(GB26_MIRRORS))],
            "redLine": {"ref": 40}, "pinkLine": {"ref": 41}, "greenLine": {"ref": 42}, "blueLine": {"ref": 43}, "yellowLine": {"ref": 44}}},
        {"type": "gb26.GB26Data", "id": 2, "fields": {"gridSize": [GB26_CELL, GB26_CELL], "originPoint": [left, top],
                                                        "hCount": GB26_ROWS, "vCount": GB26_COLS}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Heading", at(-120, 395, 1000, 60), [text("Light the lamps in order: 1, 2, 3, 5, 4, then the goal", 36, color=cream)]),
        board,
        node("Help1", at(370, 120, 480, 44), [text("click a lamp to turn its arrow", 28, color=[1, 0.85, 0.55, 1])]),
        node("Help2", at(370, 60, 480, 44), [text("drag a mirror onto a free square", 28, color=[1, 0.85, 0.55, 1])]),
        node("Help3", at(370, 0, 480, 44), [text("no other lamp may be lit", 28, color=[1, 0.85, 0.55, 1])]),
    ])


# The door tiles: 5 rows of 5; each tile (type, quarter turns at the start, colour or None). The
# three coloured tiles are dragged to swap; red must stand on (2, 1), blue on (2, 2), green on
# (0, 3), each on the road from (4, 0).
GG19_CELL = 120
GG19_TILE = 102
GG19_SIZE = (1200, 860)
GG19_BOARD_AT = (-150, -30)
GG19_TYPES = ["One", "Two", "Three"]
GG19_BOARD = [
    [("Two", 1, None), ("Three", 0, None), ("One", 3, None), ("Three", 0, "Blue"), ("Two", 2, None)],
    [("One", 2, None), ("Two", 0, None), ("Two", 3, None), ("Three", 1, None), ("One", 1, None)],
    [("Three", 1, None), ("One", 0, "Green"), ("Two", 0, "Red"), ("Two", 1, None), ("Three", 0, None)],
    [("Two", 2, None), ("Three", 1, None), ("One", 1, None), ("Two", 0, None), ("One", 3, None)],
    [("Two", 3, None), ("Two", 2, None), ("Three", 0, None), ("One", 2, None), ("Two", 1, None)],
]
GG19_TARGETS = {"Red": (2, 1), "Blue": (2, 2), "Green": (0, 3)}
GG19_RGB = {"Red": (0.85, 0.35, 0.30), "Blue": (0.35, 0.55, 0.90), "Green": (0.35, 0.72, 0.40)}
GG19_DOORS = {"One": "U", "Two": "UR", "Three": "UD"}


def gg19_tile(kind, colour):
    t = GG19_TILE
    s, c = surface(t, t)
    rounded(c, 3, 3, t - 6, t - 6, 10)
    fill_stroke(c, (GG19_RGB[colour] if colour else (0.86, 0.84, 0.76)), 4, WOOD_DARK)
    half, band = t / 2, 30
    c.set_source_rgb(*GB18_PATH)
    rects = {"U": (half - band / 2, 0, band, half), "R": (half, half - band / 2, half, band), "D": (half - band / 2, half, band, half)}
    for side in GG19_DOORS[kind]:
        c.rectangle(*rects[side])
        c.fill()
    c.arc(half, half, band / 2 + 4, 0, 2 * math.pi)
    c.fill()
    return s


def gg19_board():
    n = len(GG19_BOARD)
    w = n * GG19_CELL
    s, c = surface(w + 20, w + 20)
    rounded(c, 2, 2, w + 16, w + 16, 14)
    fill_stroke(c, SLATE, 4, BRASS)
    marks = [(cell, GG19_RGB[name]) for name, cell in GG19_TARGETS.items()] + [((4, 0), BRASS)]
    for (r, col), rgb in marks:
        c.rectangle(10 + col * GG19_CELL + 1, 10 + r * GG19_CELL + 1, GG19_CELL - 2, GG19_CELL - 2)
        fill_with(c, rgb)
    return s


def gg19_entrance():
    """Four stone tiles with a dark road bending across them (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    for k in range(4):
        x, y = 12 + (k % 2) * 90, 12 + (k // 2) * 90
        rounded(c, x, y, 86, 86, 10)
        fill_with(c, (GG19_RGB["Red"] if k == 1 else (0.86, 0.84, 0.76)))
    c.set_source_rgb(*GB18_PATH)
    for x, y, w, h in ((12, 140, 100, 24), (88, 40, 24, 124), (88, 40, 100, 24)):
        c.rectangle(x, y, w, h)
        c.fill()
    return s


def gg19_template():
    n = len(GG19_BOARD)
    w = n * GG19_CELL
    left, top = -w / 2, w / 2
    tiles, refs, targets = [], [], []
    for r, row in enumerate(GG19_BOARD):
        for col, (kind, turns, colour) in enumerate(row):
            k = r * n + col
            x, y = left + (col + 0.5) * GG19_CELL, top - (r + 0.5) * GG19_CELL
            sprite = "Images/MiniGames/GG19/Tile" + kind + (colour or "")
            fields = {"manager": {"ref": 1}, "gridType": kind}
            comp = {"type": "gg19.GridGG19", "id": 100 + k, "fields": fields}
            if colour:
                comp = {"type": "gg19.GridDragGG19", "id": 100 + k, "fields": dict(fields, dataMgr={"ref": 2}, minPos={"ref": 30},
                                                                                         maxPos={"ref": 31})}
                want = GG19_TARGETS[colour]
                targets.append({"grid": {"ref": 100 + k}, "x": want[0], "y": want[1]})
            rotation = (360 - 90 * turns) % 360
            tiles.append(node("Tile%d-%d" % (r, col), at(x, y, GG19_TILE, GG19_TILE), [image([1, 1, 1, 0], raycast=True), comp], children=[
                node("Picture", dict(at(0, 0, GG19_TILE, GG19_TILE), rotation=rotation), [image(WHITE, sprite=sprite)])]))
            refs.append({"ref": 100 + k})
    half = GG19_CELL / 2
    board = node("Board", at(GG19_BOARD_AT[0], GG19_BOARD_AT[1], w, w), [image(WHITE, sprite="Images/MiniGames/GG19/Board")],
                 children=tiles + [
                     node("MinPos", at(left + half, -top + half, 10, 10), oid=30),
                     node("MaxPos", at(-left - half, top - half, 10, 10), oid=31),
                     node("Start", at(left - 70, top - 4.5 * GG19_CELL, 120, 50), [text("Start", 30, color=list(BRASS) + [1])]),
                 ])
    hint = [1, 0.85, 0.55, 1]
    write_game("C1_GG19_Road", GG19_SIZE[0], GG19_SIZE[1], "Images/MiniGames/GG19/Panel", [
        {"type": "gg19.GridMgrGG19", "id": 1, "fields": {"hCount": n, "vCount": n, "gridGG19": refs, "targets": targets,
                                                           "clickAudioId": "demo_pop"}},
        {"type": "gg19.GG19Data", "id": 2, "fields": {"gridSize": [GG19_CELL, GG19_CELL], "originPoint": [left, top], "hCount": n,
                                                        "vCount": n, "manager": {"ref": 1}}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Heading", at(-110, 385, 920, 60), [text("Open the road from Start to the coloured tiles", 36, color=list(CREAM) + [1])]),
        board,
        node("Help1", at(400, 120, 360, 44), [text("click a tile to turn it", 28, color=hint)]),
        node("Help2", at(400, 60, 360, 44), [text("drag a coloured tile", 28, color=hint)]),
        node("Help3", at(400, 16, 360, 44), [text("onto another to swap", 28, color=hint)]),
        node("Help4", at(400, -40, 360, 44), [text("each on its own frame", 28, color=hint)]),
    ])


# The link pieces: two rows of cells, red above and blue below, each from its origin at the left
# to its goals; fixed links join some neighbours and the six loose pieces (class 0 or 1, shown by
# their mark) bridge the gaps between cells of their own class. They start upright in the middle.
GG24_SIZE = (1300, 860)
GG24_BOARD_Y = -30
GG24_STEP = 130
GG24_CELLS = [
    # id, type, class, x, y
    ("ro", "Origin", 0, -480, 160), ("a1", "Cell", 0, -350, 160), ("a2", "Cell", 0, -220, 160), ("a3", "Cell", 1, -90, 160),
    ("a4", "Cell", 1, 40, 160), ("a5", "Cell", 0, 170, 160), ("a6", "Cell", 0, 300, 160), ("rg", "Goal", 0, 430, 160),
    ("rg2", "Goal", 0, 40, 290),
    ("bo", "Origin", 0, -480, -160), ("b1", "Cell", 1, -350, -160), ("b2", "Cell", 1, -220, -160), ("b3", "Cell", 0, -90, -160),
    ("b4", "Cell", 0, 40, -160), ("b5", "Cell", 1, 170, -160), ("b6", "Cell", 1, 300, -160), ("bg", "Goal", 0, 430, -160),
    ("bg2", "Goal", 0, -90, -290),
]
GG24_FIXED = [("ro", "a1"), ("a2", "a3"), ("a4", "a5"), ("a6", "rg"), ("a4", "rg2"),
              ("bo", "b1"), ("b2", "b3"), ("b4", "b5"), ("b6", "bg"), ("b3", "bg2")]
GG24_LOOSE = [0, 1, 0, 1, 0, 1]
GG24_TRAY_X = [-375, -225, -75, 75, 225, 375]
GG24_CLASS_RGB = [(0.97, 0.92, 0.80), (0.55, 0.75, 0.60)]


def gg24_cell(kind, cls, value=""):
    d = 64
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 4, 0, 2 * math.pi)
    if kind == "Cell":
        c.set_source_rgb(*GG24_CLASS_RGB[cls])
    elif kind == "Origin":
        c.set_source_rgb(*((0.82, 0.38, 0.34) if value == "R" else (0.51, 0.75, 0.87)))
    else:
        c.set_source_rgb(*LAMP_ON)
    c.fill_preserve()
    stroke_with(c, 5, WOOD_DARK)
    if value:
        label(c, value, d / 2, d / 2 + 1, 26, WOOD_DARK)
    return s


def gg24_bar():
    return rounded_box(GG24_STEP, 22, 1, 10, (1, 1, 1))


def gg24_mark(cls):
    s, c = surface(30, 30)
    if cls == 0:
        c.arc(15, 15, 11, 0, 2 * math.pi)
    else:
        c.rectangle(4, 4, 22, 22)
    fill_stroke(c, GG24_CLASS_RGB[cls], 3, WOOD_DARK)
    return s


def gg24_shadow():
    s, c = surface(GG24_STEP + 24, 40)
    rounded(c, 2, 2, GG24_STEP + 20, 36, 16)
    fill_with(c, (0, 0, 0, 0.35))
    return s


def gg24_entrance():
    """Two rows of nodes joined by red and blue links (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 8, 8, 184, 184, 14)
    fill_with(c, SLATE)
    for y, rgb in ((65, (0.82, 0.38, 0.34)), (135, (0.51, 0.75, 0.87))):
        c.set_line_width(12)
        c.set_source_rgb(*rgb)
        c.move_to(35, y)
        c.line_to(165, y)
        c.stroke()
        for x in (35, 100, 165):
            c.arc(x, y, 14, 0, 2 * math.pi)
            fill_with(c, CREAM)
    return s


def gg24_template():
    ids = {cell[0]: k for k, cell in enumerate(GG24_CELLS)}
    touching = {name: [] for name in ids}
    fixed = []
    for k, (a, b) in enumerate(GG24_FIXED):
        touching[a].append({"ref": 300 + k})
        touching[b].append({"ref": 300 + k})
        ax, ay = GG24_CELLS[ids[a]][3:5]
        bx, by = GG24_CELLS[ids[b]][3:5]
        length = math.hypot(bx - ax, by - ay)
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        fixed.append(node("Link-%s-%s" % (a, b), dict(at((ax + bx) / 2, (ay + by) / 2, length, 22), rotation=angle), [
            image(WHITE, oid=400 + k, sprite="Images/MiniGames/GG24/Bar"),
            {"type": "gg24.GG24Obj", "id": 300 + k, "fields": {"line": {"ref": 400 + k}, "cells": [{"ref": 100 + ids[a]}, {"ref": 100 + ids[b]}]}},
        ]))
    cells = []
    for k, (name, kind, cls, x, y) in enumerate(GG24_CELLS):
        sprite = {"Cell": "Cell%d" % cls, "Origin": "Origin" + ("R" if name == "ro" else "B"), "Goal": "Goal"}[kind]
        cells.append(node("Cell-" + name, at(x, y, 64, 64), [
            image(WHITE, sprite="Images/MiniGames/GG24/" + sprite),
            {"type": "gg24.GridCell", "id": 100 + k, "fields": {"type": kind, "id": name, "posType": cls, "lines": touching[name]}},
        ]))
    loose = []
    for k, cls in enumerate(GG24_LOOSE):
        loose.append(node("Piece%d" % (k + 1), dict(at(GG24_TRAY_X[k], 0, GG24_STEP + 24, 40), rotation=90), [
            image([1, 1, 1, 0], raycast=True),
            {"type": "gg24.GG24Drag", "id": 500 + k, "fields": {
                "line": {"ref": 600 + k}, "mgr": {"ref": 1}, "minPos": {"ref": 30}, "maxPos": {"ref": 31}, "maskBg": {"ref": 700 + k},
                "points": [{"ref": 800 + k}, {"ref": 900 + k}], "posType": cls}},
        ], children=[
            node("Shadow", at(0, 0, GG24_STEP + 24, 40), [image(WHITE, sprite="Images/MiniGames/GG24/Shadow")], oid=700 + k, active=False),
            node("Bar", at(0, 0, GG24_STEP, 22), [image(WHITE, oid=600 + k, sprite="Images/MiniGames/GG24/Bar")]),
            node("Mark", at(0, 0, 30, 30), [image(WHITE, sprite="Images/MiniGames/GG24/Mark%d" % cls)]),
            node("End0", at(-GG24_STEP / 2, 0, 10, 10), oid=800 + k),
            node("End1", at(GG24_STEP / 2, 0, 10, 10), oid=900 + k),
        ]))
    board = node("Board", at(0, GG24_BOARD_Y, 1160, 700), children=fixed + cells + loose + [
        node("MinPos", at(-520, -330, 10, 10), oid=30),
        node("MaxPos", at(520, 330, 10, 10), oid=31),
    ])
    write_game("C1_GG24_Links", GG24_SIZE[0], GG24_SIZE[1], "Images/MiniGames/GG24/Panel", [
        {"type": "gg24.GG24Mgr", "id": 1, "fields": {"redOriginCell": {"ref": 100 + ids["ro"]}, "blueOriginCell": {"ref": 100 + ids["bo"]},
                                                       "au_put": "demo_pop"}},
        {"type": "BaseMiniGame"},
    ], children=[
        node("Heading", at(-110, 385, 980, 60), [text("Join red R to its two goals, and blue B to its two", 36, color=list(CREAM) + [1])]),
        node("Hint", at(-110, 335, 980, 44), [text("drag a link across two free dots of its own mark", 28, color=[1, 0.85, 0.55, 1])]),
        board,
    ])


def main():
    for b in range(len(BEAD_COLOURS)):
        save(bead_picture(b), "BEAD/Bead%d" % (b + 1))
    save(bead_ring(), "BEAD/Ring")
    save(bead_cord(), "BEAD/Cord")
    save(panel(BEAD_SIZE[0], BEAD_SIZE[1]), "BEAD/Panel")
    save(bead_entrance(), "Entrances/C1_BEAD_Chain")
    save(bead_opened(), "BEAD/Opened")
    bead_template()
    for name, doors in zip(GB18_TYPES, GB18_DOORS):
        save(gb18_tile(doors), "GB18/Tile" + name)
    save(gb18_token(), "GB18/Token")
    save(gb18_mark("Start"), "GB18/Start")
    save(gb18_mark("End"), "GB18/End")
    save(gb18_segment(), "GB18/Segment")
    save(panel(GB18_SIZE[0], GB18_SIZE[1]), "GB18/Panel")
    save(gb18_entrance(), "Entrances/C1_GB18_Trail")
    save(gb18_solved(), "GB18/Solved")
    gb18_template()
    save(f0a_cell(), "F0A/Cell")
    save(f0a_light(), "F0A/Light")
    cols, rows = len(F0A_BOARD[0]), len(F0A_BOARD)
    save(inset(cols * (F0A_CELL + F0A_SPACE) + 30, rows * (F0A_CELL + F0A_SPACE) + 30), "F0A/Board")
    save(panel(F0A_SIZE[0], F0A_SIZE[1]), "F0A/Panel")
    save(f0a_entrance(), "Entrances/C1_F0A_Stroke")
    save(gb18_solved(), "F0A/Solved")
    f0a_template()
    save(gb26_board(), "GB26Beam/Board")
    for cell, pid, colour, direction in GB26_FIXED:
        save(gb26_piece("Goal" if pid == 10 else str(pid), GB26_RGB[colour] if pid != 10 else LAMP_ON), "GB26Beam/Piece%d" % pid)
    save(gb26_arrow(), "GB26Beam/Arrow")
    save(gb26_mirror(1), "GB26Beam/MirrorA")
    save(gb26_mirror(-1), "GB26Beam/MirrorB")
    save(panel(GB26_SIZE[0], GB26_SIZE[1]), "GB26Beam/Panel")
    save(gb26_entrance(), "Entrances/C1_GB26_Beam")
    save(gb18_solved(), "GB26Beam/Solved")
    gb26_template()
    for kind in GG19_TYPES:
        save(gg19_tile(kind, None), "GG19/Tile" + kind)
    for (kind, colour) in (("Two", "Red"), ("Three", "Blue"), ("One", "Green")):
        save(gg19_tile(kind, colour), "GG19/Tile" + kind + colour)
    save(gg19_board(), "GG19/Board")
    save(panel(GG19_SIZE[0], GG19_SIZE[1]), "GG19/Panel")
    save(gg19_entrance(), "Entrances/C1_GG19_Road")
    save(gb18_solved(), "GG19/Solved")
    gg19_template()
    for cls in (0, 1):
        save(gg24_cell("Cell", cls), "GG24/Cell%d" % cls)
        save(gg24_mark(cls), "GG24/Mark%d" % cls)
    save(gg24_cell("Origin", 0, "R"), "GG24/OriginR")
    save(gg24_cell("Origin", 0, "B"), "GG24/OriginB")
    save(gg24_cell("Goal", 0, "G"), "GG24/Goal")
    save(gg24_bar(), "GG24/Bar")
    save(gg24_shadow(), "GG24/Shadow")
    save(panel(GG24_SIZE[0], GG24_SIZE[1]), "GG24/Panel")
    save(gg24_entrance(), "Entrances/C1_GG24_Links")
    save(gb18_solved(), "GG24/Solved")
    gg24_template()


if __name__ == "__main__":
    main()
