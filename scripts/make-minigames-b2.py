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

from minigame_art import (BRASS, CREAM, WOOD_DARK, label, panel, rounded, save, status_form, surface)
from ui_content import WHITE, at, image, node, text, write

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
    c.set_source_rgb(*BEAD_COLOURS[i])
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.arc(d * 0.36, d * 0.34, d * 0.12, 0, 2 * math.pi)
    c.set_source_rgba(1, 1, 1, 0.45)
    c.fill()
    label(c, str(i + 1), d / 2, d / 2 + 4, 70, WOOD_DARK)
    return s


def bead_ring():
    d = BEAD_DIAMETER + 40
    s, c = surface(d, d)
    c.arc(d / 2, d / 2, d / 2 - 6, 0, 2 * math.pi)
    c.set_line_width(8)
    c.set_source_rgb(1.0, 1.0, 0.85)
    c.stroke()
    return s


def bead_cord():
    w = BEAD_SPACING * 4 + 120
    s, c = surface(w, 24)
    rounded(c, 2, 6, w - 4, 12, 6)
    c.set_source_rgb(*BRASS)
    c.fill()
    return s


def bead_entrance():
    """A diary with a little bead chain across its clasp (120 px: 1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 30, 14, 140, 172, 14)
    c.set_source_rgb(0.45, 0.22, 0.30)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.rectangle(24, 92, 152, 12)
    c.set_source_rgb(*BRASS)
    c.fill()
    for k, colour in enumerate(BEAD_COLOURS):
        c.arc(44 + k * 28, 98, 13, 0, 2 * math.pi)
        c.set_source_rgb(*colour)
        c.fill_preserve()
        c.set_line_width(3)
        c.set_source_rgb(*WOOD_DARK)
        c.stroke()
    return s


def bead_opened():
    """The diary lying open: two cream pages over the closed diary's place."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    for x in (8, 102):
        rounded(c, x, 10, 90, 180, 10)
        c.set_source_rgb(*CREAM)
        c.fill_preserve()
        c.set_line_width(4)
        c.set_source_rgb(*WOOD_DARK)
        c.stroke()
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
    root = node("C1_BEAD_Chain", at(0, 0, BEAD_SIZE[0], BEAD_SIZE[1]), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/BEAD/Panel"),
        {"type": "bead.BeadChangeControl", "id": 1, "fields": {
            "beads": [{"ref": 100 + b} for b in range(n)], "switchAudioId": "demo_pop"}},
        status_form("C1_BEAD_Chain"),
    ], children=[
        node("Heading", at(0, 300, 1200, 60), [text("Put the beads in order, 1 to 5", 44, color=list(CREAM) + [1])]),
        node("Hint", at(0, 220, 1200, 50), [text("click a bead, then its neighbour: the two swap", 30,
                                                 color=[1, 0.85, 0.55, 1])]),
        node("Cord", at(0, -40, BEAD_SPACING * 4 + 120, 24), [image(WHITE, sprite="Images/MiniGames/BEAD/Cord")]),
        node("Beads", at(0, 0, BEAD_SIZE[0], BEAD_SIZE[1]), children=beads),
    ])
    write("Resources/Prefabs/MiniGame/C1_BEAD_Chain.json", {"root": root})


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
    c.set_source_rgb(0.86, 0.84, 0.76)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(0.55, 0.50, 0.42)
    c.stroke()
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
    s, c = surface(60, 60)
    c.arc(30, 30, 26, 0, 2 * math.pi)
    c.set_source_rgb(0.90, 0.20, 0.18)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(1, 1, 1)
    c.stroke()
    return s


def gb18_mark(value):
    s, c = surface(120, 60)
    rounded(c, 3, 3, 114, 54, 14)
    c.set_source_rgb(*BRASS)
    c.fill()
    label(c, value, 60, 30, 28, WOOD_DARK)
    return s


def gb18_segment():
    s, c = surface(8, 8)
    c.rectangle(0, 0, 8, 8)
    c.set_source_rgb(0.35, 0.85, 0.40)
    c.fill()
    return s


def gb18_entrance():
    """A small board of path tiles with a red token on its path (1.2 units in the room)."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    rounded(c, 8, 8, 184, 184, 14)
    c.set_source_rgb(0.86, 0.84, 0.76)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.set_source_rgb(*GB18_PATH)
    for x, y, w, h in ((30, 90, 80, 20), (90, 40, 20, 70), (90, 40, 80, 20), (150, 40, 20, 120)):
        c.rectangle(x, y, w, h)
        c.fill()
    c.arc(40, 100, 18, 0, 2 * math.pi)
    c.set_source_rgb(0.90, 0.20, 0.18)
    c.fill()
    return s


def gb18_solved():
    """A green check over the board's place in the room."""
    s, c = surface(ROOM_ICON, ROOM_ICON)
    c.scale(ROOM_ICON / 200, ROOM_ICON / 200)
    c.arc(100, 100, 90, 0, 2 * math.pi)
    c.set_source_rgb(0.30, 0.70, 0.35)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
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
    root = node("C1_GB18_Trail", at(0, 0, GB18_SIZE[0], GB18_SIZE[1]), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GB18/Panel"),
        {"type": "gb18.GridMgrGB18", "id": 1, "fields": {
            "hCount": rows, "vCount": cols, "lineRenderer": {"ref": 20}, "gridGG18": [{"ref": 300 + k} for k in range(rows * cols)],
            "startPoint": {"ref": 23}, "endPoint": {"ref": 24}, "data": {"ref": 2}}},
        {"type": "gb18.GB18Data", "id": 2, "fields": {"gridSize": [t, t], "originPoint": [left, top], "hCount": rows, "vCount": cols,
                                                        "manager": {"ref": 1}}},
        {"type": "BaseMiniGame"},
        status_form("C1_GB18_Trail"),
    ], children=[
        node("Heading", at(-110, 350, 900, 60), [text("Drag the token from Start to End", 44, color=list(CREAM) + [1])]),
        node("Hint", at(0, 290, 1200, 50), [text("it runs only along the dark paths; the one right way passes every bend", 28,
                                                 color=[1, 0.85, 0.55, 1])]),
        board,
    ])
    write("Resources/Prefabs/MiniGame/C1_GB18_Trail.json", {"root": root})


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


if __name__ == "__main__":
    main()
