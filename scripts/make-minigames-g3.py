#!/usr/bin/env python3
"""Draws the pictures of the slot, sliding and swap placement games with cairo (Debian:
python3-cairo) and writes their templates. Pieces are raised and bright with a numeral, places
are sunk and dashed with a small number, so the two are told apart at a glance. The files are
committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g3.py
"""
import cairo

from minigame_art import (BRASS, CREAM, WOOD, WOOD_DARK, entrance_backdrop, fill_stroke, fill_stroke_dashed, fill_with, inset,
                          label, polygon, rounded, rounded_box, save, stroke_with, surface, title, write_game)
from room_groups import gather, opener, opener_group, place_group, solved_status, solved_trigger
from ui_content import WHITE, at, image, node

BOTTLE_COLOURS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80), (0.90, 0.65, 0.20),
                  (0.30, 0.70, 0.70)]


# ---- GG8 bottles -------------------------------------------------------------------------------

GG8_COLS, GG8_ROWS = 3, 2
GG8_PITCH = (180, 240)
GG8_ORDER = [2, 0, 1, 5, 3, 4]


def gg8_bottle(n):
    """A raised bottle: neck, shoulders, a coloured body and its numeral on a cream label."""
    s, c = surface(120, 200)
    colour = BOTTLE_COLOURS[n]
    rounded(c, 46, 6, 28, 50, 6)
    fill_with(c, WOOD_DARK)
    rounded(c, 14, 44, 92, 150, 24)
    fill_stroke(c, colour, 5, CREAM)
    rounded(c, 28, 92, 64, 64, 10)
    fill_with(c, CREAM)
    label(c, str(n + 1), 60, 124, 46, WOOD_DARK)
    return s


def gg8_place(n):
    """A sunk place with a dashed rim in its bottle's colour and the place's number."""
    s, c = surface(160, 220)
    rounded(c, 6, 6, 148, 208, 20)
    fill_stroke_dashed(c, (0.08, 0.07, 0.07), 5, BOTTLE_COLOURS[n], [10, 8])
    label(c, str(n + 1), 80, 196, 20, BRASS)
    return s


def gg8_entrance():
    s, c = entrance_backdrop(WOOD)
    for i in range(3):
        x = 30 + i * 52
        rounded(c, x, 60, 36, 110, 12)
        fill_with(c, BOTTLE_COLOURS[(i + 1) % 3])
        rounded(c, x + 11, 34, 14, 30, 4)
        fill_with(c, CREAM)
    return s


def gg8_template():
    """The bottles: a 3 x 2 grid of places 180 wide and 240 high, the grid 540 x 480 and 20 below
    the panel's middle; with the panel at the screen's centre the place of column c, row r (from
    the top) is the design point (780 + 180 c, 640 - 240 r)."""
    places, bottles = [], []
    for p in range(GG8_COLS * GG8_ROWS):
        r, col = divmod(p, GG8_COLS)
        places.append(node("Place%d" % (p + 1), at(-180 + 180 * col, 100 - 240 * r, 160, 220),
                           [image(WHITE, sprite="Images/MiniGames/GG8/Place%d" % (p + 1))], oid=30 + p))
    for n in range(GG8_COLS * GG8_ROWS):
        bottles.append(node("Bottle%d" % (n + 1), at(0, 0, 120, 200),
                            [image(WHITE, raycast=True, sprite="Images/MiniGames/GG8/Bottle%d" % (n + 1)),
                             {"type": "gg8.Bottle", "id": 50 + n, "fields": {"autoFindCanvas": True}}]))
    grid = node("Grid", at(0, -20, 540, 480), [image(WHITE, sprite="Images/MiniGames/GG8/Board")], oid=13)
    write_game("C1_GG8_Bottles", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": GG8_ROWS, "cols": GG8_COLS, "cellSize": list(GG8_PITCH),
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "gg8.BottleGame", "fields": {
            "places": [{"ref": 30 + p} for p in range(6)], "bottles": [{"ref": 50 + n} for n in range(6)],
            "order": GG8_ORDER, "springStrength": 15, "switchAudioId": "demo_pop"}},
    ], children=[title("Each bottle on its own place"), grid, node("Places", at(0, 0, 900, 760), children=places),
                 node("Bottles", at(0, 0, 900, 760), children=bottles)])


# ---- GB8 jigsaw --------------------------------------------------------------------------------

GB8_CELL = 100
# The pieces: number, first column, row, width in cells (the anchor is the left cell).
GB8_PIECES = [(1, 0, 0, 2), (2, 2, 0, 2), (3, 4, 0, 1), (4, 5, 0, 2), (5, 0, 1, 1), (6, 1, 1, 2), (7, 3, 1, 2),
              (8, 5, 1, 2)]
# Which piece lies loose at each of the eight places below the board.
GB8_LOOSE = [6, 3, 8, 1, 5, 2, 7, 4]
GB8_LOOSE_AT = [(-330, -130), (-110, -130), (110, -130), (330, -130), (-330, -260), (-110, -260), (110, -260),
                (330, -260)]


def gb8_picture(c):
    """The whole picture, 700 x 200: sky, sea, a lighthouse and a sun."""
    g = cairo.LinearGradient(0, 0, 0, 200)
    g.add_color_stop_rgb(0, 0.95, 0.62, 0.42)
    g.add_color_stop_rgb(1, 0.55, 0.38, 0.55)
    c.rectangle(0, 0, 700, 120)
    c.set_source(g)
    c.fill()
    c.rectangle(0, 120, 700, 80)
    fill_with(c, (0.18, 0.32, 0.48))
    c.arc(160, 100, 50, 0, 2 * 3.14159)
    fill_with(c, (1.0, 0.86, 0.35))
    c.move_to(380, 200)
    c.curve_to(420, 130, 560, 120, 700, 150)
    c.line_to(700, 200)
    c.close_path()
    fill_with(c, (0.30, 0.25, 0.22))
    c.rectangle(540, 40, 40, 110)
    fill_with(c, CREAM)
    c.rectangle(540, 70, 40, 18)
    fill_with(c, (0.75, 0.22, 0.20))
    c.rectangle(532, 24, 56, 20)
    fill_with(c, (1.0, 0.86, 0.35))


def gb8_piece(number, col, row, width):
    """A raised piece: its part of the picture in a cream rim and its number in a corner."""
    w, h = width * GB8_CELL, GB8_CELL
    s, c = surface(w, h)
    rounded(c, 3, 3, w - 6, h - 6, 10)
    c.save()
    c.clip()
    c.translate(-col * GB8_CELL, -row * GB8_CELL)
    gb8_picture(c)
    c.restore()
    rounded(c, 3, 3, w - 6, h - 6, 10)
    stroke_with(c, 5, CREAM)
    c.arc(24, 24, 16, 0, 2 * 3.14159)
    fill_with(c, WOOD_DARK)
    label(c, str(number), 24, 24, 20, CREAM)
    return s


def gb8_board():
    """The sunk board: each piece's outline dashed, with its number on its anchor cell."""
    s, c = surface(7 * GB8_CELL, 2 * GB8_CELL)
    c.rectangle(0, 0, 7 * GB8_CELL, 2 * GB8_CELL)
    fill_with(c, (0.08, 0.07, 0.07))
    c.set_dash([10, 8])
    c.set_line_width(4)
    for number, col, row, width in GB8_PIECES:
        rounded(c, col * GB8_CELL + 6, row * GB8_CELL + 6, width * GB8_CELL - 12, GB8_CELL - 12, 10)
        c.set_source_rgb(0.55, 0.50, 0.45)
        c.stroke()
        label(c, str(number), col * GB8_CELL + 50, row * GB8_CELL + 50, 34, BRASS)
    c.set_dash([])
    return s


def gb8_entrance():
    s, c = entrance_backdrop(WOOD)
    c.save()
    c.translate(20, 50)
    c.scale(160 / 700, 100 / 200)
    gb8_picture(c)
    c.restore()
    c.set_source_rgb(*CREAM)
    c.set_line_width(3)
    for x in (60, 100, 140):
        c.move_to(x, 50)
        c.line_to(x, 150)
    c.move_to(20, 100)
    c.line_to(180, 100)
    c.stroke()
    return s


def gb8_template():
    """The jigsaw: a board of 7 x 2 cells of 100, 130 above the panel's middle; with the panel at the
    screen's centre cell (column c, row r from the top) is centred on the design point
    (660 + 100 c, 720 - 100 r). The loose pieces lie below it, centred on (960 + x, 540 + y) of
    GB8_LOOSE_AT."""
    numbers = [0] * 14
    pieces = []
    for slot, number in enumerate(GB8_LOOSE):
        _, col, row, width = GB8_PIECES[number - 1]
        numbers[row * 7 + col] = number
        x, y = GB8_LOOSE_AT[slot]
        anchor = node("Anchor", at(-50 * (width - 1), 0, 10, 10), oid=80 + number)
        pieces.append(node("Piece%d" % number, at(x, y, width * GB8_CELL, GB8_CELL),
                           [image(WHITE, raycast=True, sprite="Images/MiniGames/GB8/Piece%d" % number),
                            {"type": "gb8.PuzzlePiece", "id": 60 + number, "fields": {
                                "number": number, "footprint": [[i, 0] for i in range(width)],
                                "checkAnchor": {"ref": 80 + number}, "autoFindCanvas": True}}],
                           children=[anchor]))
    pieces.sort(key=lambda n: n["name"])
    board = node("Board", at(0, 130, 700, 200), [image(WHITE, sprite="Images/MiniGames/GB8/Board")], oid=13)
    write_game("C1_GB8_Jigsaw", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": 2, "cols": 7, "cellSize": [GB8_CELL, GB8_CELL],
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "gb8.PuzzleGame", "fields": {
            "areaIndex": numbers, "pieces": [{"ref": 60 + n} for n in range(1, 9)], "seed": 8, "moveAudioId": "demo_pop"}},
    ], children=[title("Put the picture together"), board, node("Pieces", at(0, 0, 900, 760), children=pieces)])


# ---- GB23 key ---------------------------------------------------------------------------------

GB23_CELL = 64
GB23_COLS, GB23_ROWS = 11, 7
# Walls besides the three the game itself puts in the last column (rows 0, 5 and 6).
GB23_WALLS = [(0, 0), (0, 6), (4, 0), (7, 6)]
GB23_FORCED = [(10, 0), (10, 5), (10, 6)]
# The pieces: name, owner cell, offsets (column, row) of the covered cells; the key first.
GB23_PIECES = [("Key", (2, 3), [(0, 0), (-1, 0)]), ("A", (5, 2), [(0, 0), (0, 1)]), ("B", (8, 3), [(0, 0), (0, 1), (0, 2)]),
               ("C", (2, 5), [(0, 0), (1, 0)]), ("D", (6, 1), [(0, 0), (1, 0), (2, 0)])]
# The board's centre in the panel, and the lane's points in the board's own space (row 3 is y 0).
GB23_BOARD_AT = (-150, -20)
GB23_EXIT, GB23_GOAL, GB23_LANE_END = (310, 0), (560, 0), (600, 0)


def gb23_extent(offsets):
    cols = [c for c, _ in offsets]
    rows = [r for _, r in offsets]
    return min(cols), max(cols), min(rows), max(rows)


def gb23_piece(offsets, key):
    """A raised block over its cells; the key is brass with a bow and bit, the others wood."""
    c0, c1, r0, r1 = gb23_extent(offsets)
    w, h = (c1 - c0 + 1) * GB23_CELL, (r1 - r0 + 1) * GB23_CELL
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 12)
    fill_stroke(c, ((0.86, 0.68, 0.32) if key else (0.55, 0.36, 0.22)), 4, (CREAM if key else WOOD_DARK))
    if key:
        c.arc(30, h / 2, 16, 0, 2 * 3.14159)
        stroke_with(c, 6, WOOD_DARK)
        c.rectangle(46, h / 2 - 4, w - 70, 8)
        c.rectangle(w - 36, h / 2, 8, 16)
        c.fill()
    else:
        for i in range(1, max(w, h) // GB23_CELL):
            c.set_source_rgb(*WOOD_DARK)
            c.set_line_width(2)
            if w > h:
                c.move_to(i * GB23_CELL, 14)
                c.line_to(i * GB23_CELL, h - 14)
            else:
                c.move_to(14, i * GB23_CELL)
                c.line_to(w - 14, i * GB23_CELL)
            c.stroke()
    return s


def gb23_board():
    """The sunk board with its walls, and the exit lane out of its right side to the goal."""
    w, h = GB23_COLS * GB23_CELL, GB23_ROWS * GB23_CELL
    lane = 268
    s, c = surface(w + lane, h)
    c.rectangle(0, 0, w, h)
    fill_with(c, (0.08, 0.07, 0.07))
    c.set_line_width(1)
    c.set_source_rgb(0.25, 0.22, 0.20)
    for i in range(1, GB23_COLS):
        c.move_to(i * GB23_CELL, 0)
        c.line_to(i * GB23_CELL, h)
    for i in range(1, GB23_ROWS):
        c.move_to(0, i * GB23_CELL)
        c.line_to(w, i * GB23_CELL)
    c.stroke()
    for col, row in GB23_WALLS + GB23_FORCED:
        c.rectangle(col * GB23_CELL + 2, row * GB23_CELL + 2, GB23_CELL - 4, GB23_CELL - 4)
        fill_with(c, (0.40, 0.42, 0.48))
    y = 3 * GB23_CELL
    c.rectangle(w, y, lane, GB23_CELL)
    fill_with(c, (0.12, 0.11, 0.10))
    c.set_dash([10, 8])
    c.set_line_width(4)
    gx = w / 2 + GB23_GOAL[0] - GB23_CELL / 2  # the key rests with its right cell on the goal
    rounded(c, gx - 62, y + 4, 124, GB23_CELL - 8, 10)
    c.set_source_rgb(*BRASS)
    c.stroke()
    c.set_dash([])
    label(c, "EXIT", gx, y - 14, 20, BRASS)
    return s


def gb23_entrance():
    s, c = entrance_backdrop((0.08, 0.07, 0.07))
    rounded(c, 30, 84, 110, 34, 8)
    fill_with(c, (0.86, 0.68, 0.32))
    rounded(c, 120, 30, 34, 60, 8)
    fill_with(c, (0.55, 0.36, 0.22))
    rounded(c, 70, 130, 90, 34, 8)
    c.fill()
    return s


def gb23_template():
    """The key puzzle: 11 x 7 cells of 64 in a 704 x 448 board centred at (-150, -20) of a 1100 wide
    panel; with the panel at the screen's centre cell (column c, row r from the top) is centred on
    the design point (490 + 64 c, 712 - 64 r), and the goal of the exit lane on (1370, 520)."""
    bx, by = GB23_BOARD_AT
    pieces = []
    for i, (name, (oc, orow), offsets) in enumerate(GB23_PIECES):
        c0, c1, r0, r1 = gb23_extent(offsets)
        w, h = (c1 - c0 + 1) * GB23_CELL, (r1 - r0 + 1) * GB23_CELL
        # The piece's centre from the owner cell's centre, in the panel's up-positive frame.
        dx = (c0 + c1) / 2 * GB23_CELL
        dy = -(r0 + r1) / 2 * GB23_CELL
        cell_x = bx - GB23_COLS * GB23_CELL / 2 + GB23_CELL / 2 + oc * GB23_CELL
        cell_y = by + GB23_ROWS * GB23_CELL / 2 - GB23_CELL / 2 - orow * GB23_CELL
        key = i == 0
        pieces.append(node(name, at(cell_x + dx, cell_y + dy, w, h), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GB23/" + name),
            {"type": "gb23.SlidePiece", "id": 60 + i, "fields": {
                "isKey": key, "posList": [list(o) for o in offsets], "checkAnchor": {"ref": 70 + i},
                "au_move": "demo_pop", "autoFindCanvas": True}}],
            children=[node("Anchor", at(-dx, -dy, 8, 8), oid=70 + i)]))
    w, h = GB23_COLS * GB23_CELL, GB23_ROWS * GB23_CELL
    lane_points = [node(name, at(x, y, 8, 8), oid=oid) for name, (x, y), oid in
                   [("Exit", GB23_EXIT, 16), ("Goal", GB23_GOAL, 17), ("LaneEnd", GB23_LANE_END, 18), ("LaneStart", (0, 0), 19)]]
    board = node("Board", at(bx, by, w, h), oid=13, children=[
        node("Picture", at(134, 0, w + 268, h), [image(WHITE, sprite="Images/MiniGames/GB23/Board")])] + lane_points)
    walls = [0] * (GB23_COLS * GB23_ROWS)
    for col, row in GB23_WALLS:
        walls[row * GB23_COLS + col] = 1
    write_game("C1_GB23_Key", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": GB23_ROWS, "cols": GB23_COLS, "cellSize": [GB23_CELL, GB23_CELL],
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "gb23.KeyGame", "fields": {
            "typeList": walls, "pieces": [{"ref": 60 + i} for i in range(len(GB23_PIECES))],
            "goal": {"ref": 17}, "exitPoint": {"ref": 16}, "minSidePos": {"ref": 19}, "maxSidePos": {"ref": 18}}},
    ], children=[title("Slide the key out to the exit"), board, node("Pieces", at(0, 0, 1100, 760), children=pieces)])


# ---- GG13 snakes ------------------------------------------------------------------------------

GG13_CELL = 72
GG13_COLS, GG13_ROWS = 9, 6
GG13_BOARD_AT = (0, -20)
# The pieces: name, snake or not, owner cell, offsets (column, row) of the covered cells.
GG13_PIECES = [("Snake1", True, (4, 4), [(0, 0), (1, 0)]), ("Snake2", True, (6, 1), [(0, 0), (1, 0), (2, 0)]),
               ("Stone1", False, (3, 3), [(0, 0), (0, 1)]), ("Stone2", False, (5, 0), [(0, 0), (0, 1)]),
               ("Stone3", False, (6, 5), [(0, 0), (1, 0)])]
SNAKE_GREEN = (0.35, 0.65, 0.30)


def gg13_piece(offsets, snake):
    """A snake (green, scaled, with eyes at its owner end) or a grey stone block."""
    w = (max(c for c, _ in offsets) + 1) * GG13_CELL
    h = (max(r for _, r in offsets) + 1) * GG13_CELL
    s, c = surface(w, h)
    rounded(c, 6, 6, w - 12, h - 12, min(w, h) / 2 - 6 if snake else 12)
    fill_stroke(c, (SNAKE_GREEN if snake else (0.50, 0.50, 0.52)), 4, ((0.15, 0.30, 0.12) if snake else (0.25, 0.25, 0.28)))
    if snake:
        for x in range(GG13_CELL, w - 24, 28):
            c.arc(x, h / 2, 6, 0, 2 * 3.14159)
            fill_with(c, (0.55, 0.80, 0.35))
        for dy in (-12, 12):
            c.arc(26, h / 2 + dy, 7, 0, 2 * 3.14159)
            fill_with(c, CREAM)
            c.arc(24, h / 2 + dy, 3, 0, 2 * 3.14159)
            fill_with(c, (0, 0, 0))
    return s


def gg13_board():
    """The board: the bag's three columns as an open sack at the left, the rest sunk cells."""
    w, h = GG13_COLS * GG13_CELL, GG13_ROWS * GG13_CELL
    s, c = surface(w, h)
    c.rectangle(0, 0, w, h)
    fill_with(c, (0.08, 0.07, 0.07))
    bag = 3 * GG13_CELL
    rounded(c, 6, 6, bag - 12, h - 12, 30)
    fill_stroke_dashed(c, (0.62, 0.48, 0.30), 4, CREAM, [10, 8])
    label(c, "BAG", bag / 2, h / 2, 40, WOOD_DARK)
    c.set_line_width(1)
    c.set_source_rgb(0.25, 0.22, 0.20)
    for i in range(4, GG13_COLS):
        c.move_to(i * GG13_CELL, 0)
        c.line_to(i * GG13_CELL, h)
    for i in range(1, GG13_ROWS):
        c.move_to(bag, i * GG13_CELL)
        c.line_to(w, i * GG13_CELL)
    c.stroke()
    return s


def gg13_entrance():
    s, c = entrance_backdrop((0.62, 0.48, 0.30))
    rounded(c, 30, 80, 140, 40, 20)
    fill_with(c, SNAKE_GREEN)
    c.arc(50, 100, 6, 0, 2 * 3.14159)
    fill_with(c, CREAM)
    return s


def gg13_template():
    """The snakes: 9 x 6 cells of 72 in a 648 x 432 board 20 below the panel's middle; with the
    panel at the screen's centre cell (column c, row r from the top) is centred on the design point
    (672 + 72 c, 700 - 72 r). Each piece's pivot is its owner cell's centre; each lies in a holder of
    its own that slides away when the snake is caught."""
    bx, by = GG13_BOARD_AT
    holders = []
    for i, (name, snake, (oc, orow), offsets) in enumerate(GG13_PIECES):
        cols = max(c for c, _ in offsets) + 1
        rows = max(r for _, r in offsets) + 1
        x = bx - GG13_COLS * GG13_CELL / 2 + GG13_CELL / 2 + oc * GG13_CELL
        y = by + GG13_ROWS * GG13_CELL / 2 - GG13_CELL / 2 - orow * GG13_CELL
        rect = at(x, y, cols * GG13_CELL, rows * GG13_CELL)
        rect["pivot"] = [0.5 / cols, 1 - 0.5 / rows]
        piece = node(name, rect, [
            image(WHITE, raycast=True, sprite="Images/MiniGames/GG13/" + name),
            {"type": "gg13.Snake", "id": 60 + i, "fields": {"isSnake": snake, "posList": [list(o) for o in offsets],
                                                             "autoFindCanvas": True}}])
        holders.append(node(name + "Holder", at(0, 0, 10, 10), children=[piece]))
    w, h = GG13_COLS * GG13_CELL, GG13_ROWS * GG13_CELL
    board = node("Board", at(bx, by, w, h), [image(WHITE, oid=14, sprite="Images/MiniGames/GG13/Board"),
                                            {"type": "mgview.ResultFlash", "id": 15, "fields": {"image": {"ref": 14}}}], oid=13)
    write_game("C1_GG13_Snakes", 900, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": GG13_ROWS, "cols": GG13_COLS, "cellSize": [GG13_CELL, GG13_CELL],
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "gg13.SnakeGame", "fields": {
            "typeList": [0] * (GG13_COLS * GG13_ROWS), "snakeList": [{"ref": 60 + i} for i in range(len(GG13_PIECES))],
            "bag": {"ref": 15}, "moveAudioId": "demo_pop", "inBagAudioId": "room_chime"}},
    ], children=[title("Drive both snakes into the bag"), board, node("Pieces", at(0, 0, 900, 760), children=holders)])


# ---- pencil packing ---------------------------------------------------------------------------

PEN_CELL = 90
PEN_COLS, PEN_ROWS = 4, 3
PEN_BOARD_AT = (-300, 30)
# The pencils: length in cells, colour, tray place (panel local).
PEN_PIECES = [(4, (0.80, 0.30, 0.25), (300, 200)), (3, (0.25, 0.55, 0.80), (300, 60)), (3, (0.35, 0.65, 0.35), (300, -80)),
              (2, (0.90, 0.65, 0.20), (300, -220))]
PEN_BORDER = 60


def pen_piece(length, colour):
    """A pencil lying right to left: a pink eraser in a brass band, the painted body, the sharpened tip."""
    w, h = length * PEN_CELL, PEN_CELL
    s, c = surface(w, h)
    top, bottom = 18, h - 18
    rounded(c, 6, top, 24, bottom - top, 6)
    fill_with(c, (0.95, 0.60, 0.65))
    c.rectangle(26, top, 16, bottom - top)
    fill_with(c, BRASS)
    c.rectangle(42, top, w - 42 - 56, bottom - top)
    fill_with(c, colour)
    c.set_source_rgb(1, 1, 1)
    c.set_line_width(3)
    c.move_to(42, h / 2)
    c.line_to(w - 56, h / 2)
    c.stroke()
    polygon(c, [(w - 56, top), (w - 6, h / 2), (w - 56, bottom)])
    fill_with(c, (0.93, 0.80, 0.60))
    polygon(c, [(w - 22, h / 2 - 7), (w - 6, h / 2), (w - 22, h / 2 + 7)])
    fill_with(c, WOOD_DARK)
    for i in range(length):
        c.arc(i * PEN_CELL + PEN_CELL / 2, h / 2, 4, 0, 2 * 3.14159)
        fill_with(c, CREAM)
    return s


def pen_upright(length, colour):
    """The same pencil a quarter turn on, tip up."""
    flat = pen_piece(length, colour)
    s, c = surface(PEN_CELL, length * PEN_CELL)
    c.translate(0, length * PEN_CELL)
    c.rotate(-3.14159265 / 2)
    c.set_source_surface(flat, 0, 0)
    c.paint()
    return s


def pen_board():
    s, c = surface(PEN_COLS * PEN_CELL, PEN_ROWS * PEN_CELL)
    c.rectangle(0, 0, PEN_COLS * PEN_CELL, PEN_ROWS * PEN_CELL)
    fill_with(c, (0.08, 0.07, 0.07))
    c.set_dash([8, 6])
    c.set_line_width(3)
    c.set_source_rgb(0.55, 0.50, 0.45)
    for col in range(PEN_COLS):
        for row in range(PEN_ROWS):
            rounded(c, col * PEN_CELL + 6, row * PEN_CELL + 6, PEN_CELL - 12, PEN_CELL - 12, 10)
            c.stroke()
    return s


def pen_grid_line():
    s, c = surface(PEN_COLS * PEN_CELL, PEN_ROWS * PEN_CELL)
    c.set_line_width(3)
    c.set_source_rgb(*BRASS)
    for i in range(PEN_COLS + 1):
        c.move_to(i * PEN_CELL, 0)
        c.line_to(i * PEN_CELL, PEN_ROWS * PEN_CELL)
    for i in range(PEN_ROWS + 1):
        c.move_to(0, i * PEN_CELL)
        c.line_to(PEN_COLS * PEN_CELL, i * PEN_CELL)
    c.stroke()
    return s


def pen_light():
    return rounded_box(PEN_CELL, PEN_CELL, 4, 12, (1.0, 0.86, 0.35))


def pen_entrance():
    s, c = entrance_backdrop(WOOD)
    for i, (_, colour, _) in enumerate(PEN_PIECES[:3]):
        y = 50 + i * 40
        c.rectangle(30, y, 120, 24)
        fill_with(c, colour)
        polygon(c, [(150, y), (176, y + 12), (150, y + 24)])
        fill_with(c, (0.93, 0.80, 0.60))
    return s


def pen_template():
    """The pencils: a 4 x 3 board of 90 cells centred at (-300, 30) of a 1100 wide panel, the tray's
    places at x 300; with the panel at the screen's centre cell (column c, row r from the top) is
    centred on (525 + 90 c, 660 - 90 r) and the pencils lie centred on (1260, 740), (1260, 600),
    (1260, 460) and (1260, 320). A pencil dropped with its centre left of x 60 goes to the board."""
    bx, by = PEN_BOARD_AT
    w, h = PEN_COLS * PEN_CELL, PEN_ROWS * PEN_CELL
    lights = []
    for row in range(PEN_ROWS):
        for col in range(PEN_COLS):
            lights.append(node("Light%d%d" % (row, col), at(-w / 2 + PEN_CELL / 2 + col * PEN_CELL, h / 2 - PEN_CELL / 2 - row * PEN_CELL,
                                                              PEN_CELL, PEN_CELL),
                               [image([1, 1, 1, 0], oid=90 + row * PEN_COLS + col, sprite="Images/MiniGames/Pencil/Light")]))
    board = node("Board", at(bx, by, w, h), [image(WHITE, sprite="Images/MiniGames/Pencil/Board")], oid=13,
                 children=lights + [node("GridLine", at(0, 0, w, h), [image(WHITE, sprite="Images/MiniGames/Pencil/GridLine")],
                                         oid=14)])
    places, pens = [], []
    for i, (length, _, (x, y)) in enumerate(PEN_PIECES):
        places.append(node("Place%d" % (i + 1), at(x, y, 10, 10), oid=40 + i))
        points = [node("Point%d" % (k + 1), at((k - (length - 1) / 2) * PEN_CELL, 0, 8, 8), oid=200 + 10 * i + k)
                  for k in range(length)]
        pens.append(node("Pencil%d" % (i + 1), at(x, y, length * PEN_CELL, PEN_CELL), [
            image(WHITE, raycast=True, oid=50 + i, sprite="Images/MiniGames/Pencil/Pencil%d" % (i + 1)),
            {"type": "pencil.PencilPiece", "id": 60 + i, "fields": {
                "points": [{"ref": 200 + 10 * i + k} for k in range(length)], "image": {"ref": 50 + i},
                "flatSprite": "Images/MiniGames/Pencil/Pencil%d" % (i + 1), "uprightSprite": "Images/MiniGames/Pencil/Pencil%dUp" % (i + 1),
                "autoFindCanvas": True}}], children=points))
    tray = node("Tray", at(300, -10, 420, 600), [image([0.08, 0.07, 0.07, 0.5])])
    write_game("C1_Pencil_Packing", 1100, 760, "Images/MiniGames/Common/Panel", [
        {"type": "mgview.GridView", "fields": {"rows": PEN_ROWS, "cols": PEN_COLS, "cellSize": [PEN_CELL, PEN_CELL],
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "pencil.PencilGame", "fields": {
            "pieces": [{"ref": 60 + i} for i in range(len(PEN_PIECES))], "trayPlaces": [{"ref": 40 + i} for i in range(len(PEN_PIECES))],
            "trayBorder": PEN_BORDER, "boardBorder": PEN_BORDER, "gridLine": {"ref": 14},
            "lights": [{"ref": 90 + i} for i in range(PEN_COLS * PEN_ROWS)], "litColor": [1, 1, 1, 0.45],
            "darkColor": [1, 1, 1, 0], "downAudioId": "demo_pop"}},
    ], children=[title("Pack the pencils; a click turns one"), tray, board, node("Places", at(0, 0, 1100, 760), children=places),
                 node("Pencils", at(0, 0, 1100, 760), children=pens)])


# ---- the room ----------------------------------------------------------------------------------

# The games of the group "Slides" in the boy's 1909 room: (id, world position of the area). The
# room's own pieces are the cabinet (-5.5, -2), the lamp (-2.5, 0.6) and the door (3, -2.4).
SLIDES = [("C1_GG8_Bottles", (6.4, -1.4)), ("C1_GB8_Jigsaw", (6.4, 1.4)), ("C1_GB23_Key", (8.5, 0.0)), ("C1_GG13_Snakes", (0.6, -1.5)), ("C1_Pencil_Packing", (-2.6, -1.6))]
SCENE = "LevelC1-S1-B.json"


def slides_area(n, game_id, pos):
    """The opener of one game, a glow shown once it is solved, and the trigger that plays the
    window's unlock motion and closes it."""
    area_id, glow_id = 7600 + 10 * n, 7601 + 10 * n
    area = opener(area_id, game_id.split("_")[1], game_id, pos)
    glow = {"id": glow_id, "name": game_id.split("_")[1] + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1] + 1.5, 0], "scale": [3, 3, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Demo/glow", "color": [0.5, 0.95, 0.6, 1],
                                                                 "sortingOrder": 5}}]}
    return [area, glow], {"sceneObject": {"ref": glow_id}, "gameStatusParam": solved_status(game_id)}, solved_trigger(game_id, 2)


def slides_group():
    """Writes the group "Slides" into the 1909 room of the boy's level (replacing an older one)."""
    openers = (slides_area(n, game_id, pos) for n, (game_id, pos) in enumerate(SLIDES))
    place_group(SCENE, "Level1909B", opener_group("Slides", *gather(openers)), last=True)


def main():
    for n in range(6):
        save(gg8_bottle(n), "GG8/Bottle%d" % (n + 1))
        save(gg8_place(n), "GG8/Place%d" % (n + 1))
    save(inset(560, 500), "GG8/Board")
    save(gg8_entrance(), "Entrances/C1_GG8_Bottles")
    gg8_template()
    for number, col, row, width in GB8_PIECES:
        save(gb8_piece(number, col, row, width), "GB8/Piece%d" % number)
    save(gb8_board(), "GB8/Board")
    save(gb8_entrance(), "Entrances/C1_GB8_Jigsaw")
    gb8_template()
    for i, (name, _, offsets) in enumerate(GB23_PIECES):
        save(gb23_piece(offsets, i == 0), "GB23/" + name)
    save(gb23_board(), "GB23/Board")
    save(gb23_entrance(), "Entrances/C1_GB23_Key")
    gb23_template()
    for name, snake, _, offsets in GG13_PIECES:
        save(gg13_piece(offsets, snake), "GG13/" + name)
    save(gg13_board(), "GG13/Board")
    save(gg13_entrance(), "Entrances/C1_GG13_Snakes")
    gg13_template()
    for i, (length, colour, _) in enumerate(PEN_PIECES):
        save(pen_piece(length, colour), "Pencil/Pencil%d" % (i + 1))
        save(pen_upright(length, colour), "Pencil/Pencil%dUp" % (i + 1))
    save(pen_board(), "Pencil/Board")
    save(pen_grid_line(), "Pencil/GridLine")
    save(pen_light(), "Pencil/Light")
    save(pen_entrance(), "Entrances/C1_Pencil_Packing")
    pen_template()
    slides_group()


if __name__ == "__main__":
    main()
