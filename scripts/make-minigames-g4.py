#!/usr/bin/env python3
"""Draws the pictures of the free-drag and ordering placement games with cairo (Debian:
python3-cairo), writes their templates and the group "Orders" of their areas in the boy's 1909
room. Pieces are raised and bright with a numeral, slots are sunk and dashed with a small number,
so the two are told apart at a glance. The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g4.py
"""
import json
import os

from minigame_art import BRASS, CREAM, WOOD, WOOD_DARK, inset, label, rounded, save, status_form, surface, title
from ui_content import WHITE, at, image, node, write

COLOURS = [(0.80, 0.30, 0.25), (0.25, 0.55, 0.80), (0.35, 0.65, 0.35), (0.70, 0.45, 0.80), (0.90, 0.65, 0.20),
           (0.30, 0.70, 0.70)]


def g4_block(n, w=90, h=90):
    """A raised block in its colour with its numeral on a cream disc."""
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 14)
    c.set_source_rgb(*COLOURS[n % len(COLOURS)])
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    label(c, str(n + 1), w / 2, h / 2, 40, WOOD_DARK)
    return s


def g4_slot(n, w=100, h=100, colour=BRASS):
    """A sunk slot with a dashed rim and its small number."""
    s, c = surface(w, h)
    rounded(c, 4, 4, w - 8, h - 8, 14)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill_preserve()
    c.set_dash([9, 7])
    c.set_line_width(4)
    c.set_source_rgb(*colour)
    c.stroke()
    c.set_dash([])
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
    c.set_source_rgb(*BRASS)
    c.fill()
    rounded(c, 9, 9, 82, 82, 10)
    c.set_source_rgb(*COLOURS[n % len(COLOURS)])
    c.fill()
    label(c, str(n + 1), 50, 50, 40, CREAM)
    return s


def gb21_shelf():
    s, c = surface(1000, 420)
    for y in (120, 310):
        rounded(c, 0, y, 1000, 22, 6)
        c.set_source_rgb(*WOOD)
        c.fill()
    return s


def gb21_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*WOOD)
    c.fill()
    for i in range(3):
        for r in range(2):
            rounded(c, 22 + 54 * i, 40 + 66 * r, 48, 48, 8)
            c.set_source_rgb(*(COLOURS[(i + 3 * r) % 6] if r == 1 or i < 2 else (0.08, 0.07, 0.07)))
            c.fill()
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
    root = node("C1_GB21_Slots", at(0, 0, 1100, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb21.SlotGame", "fields": {
            "slots": [{"ref": 30 + n} for n in range(len(GB21_SLOTS))],
            "backgrounds": [{"ref": 50 + n} for n in range(len(GB21_SLOTS))],
            "pieces": [{"ref": 70 + k} for k in range(len(GB21_PIECES))], "range": 120, "putAudioId": "demo_pop"}},
        status_form("C1_GB21_Slots"),
    ], children=[title("Fill the lower shelf, then the upper from the left"),
                 node("Shelf", at(0, 60, 1000, 420), [image(WHITE, sprite="Images/MiniGames/GB21/Shelf")]),
                 node("MinPos", at(-500, -330, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12),
                 node("Slots", at(0, 0, 1100, 760), children=slots), node("Filled", at(0, 0, 1100, 760), children=bgs),
                 node("Pieces", at(0, 0, 1100, 760), children=pieces)])
    write("Resources/Prefabs/MiniGame/C1_GB21_Slots.json", {"root": root})


# ---- GG25 goal ---------------------------------------------------------------------------------

GG25_START = (-300, -150)
GG25_GOAL = (250, 60)


def gg25_bird():
    """The raised piece: a round bird with a wing, an eye and a beak."""
    s, c = surface(120, 120)
    c.arc(60, 64, 44, 0, 6.2832)
    c.set_source_rgb(0.90, 0.65, 0.20)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    c.arc(48, 74, 20, 0, 6.2832)
    c.set_source_rgb(0.80, 0.30, 0.25)
    c.fill()
    c.arc(76, 52, 7, 0, 6.2832)
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    c.move_to(100, 56)
    c.line_to(118, 64)
    c.line_to(100, 72)
    c.close_path()
    c.set_source_rgb(*BRASS)
    c.fill()
    return s


def gg25_nest():
    """The goal: a sunk nest in a dashed ring, with a cross at its exact centre."""
    s, c = surface(160, 160)
    c.arc(80, 80, 70, 0, 6.2832)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill_preserve()
    c.set_dash([10, 8])
    c.set_line_width(5)
    c.set_source_rgb(*BRASS)
    c.stroke()
    c.set_dash([])
    c.set_line_width(3)
    for a, b in (((70, 80), (90, 80)), ((80, 70), (80, 90))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    return s


def gg25_tree():
    s, c = surface(1000, 560)
    c.rectangle(600, 40, 60, 520)
    c.set_source_rgb(*WOOD)
    c.fill()
    c.arc(630, 150, 170, 0, 6.2832)
    c.set_source_rgb(0.25, 0.45, 0.28)
    c.fill()
    return s


def gg25_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*WOOD)
    c.fill()
    c.arc(130, 70, 40, 0, 6.2832)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill()
    c.arc(70, 130, 36, 0, 6.2832)
    c.set_source_rgb(0.90, 0.65, 0.20)
    c.fill()
    return s


def gg25_template():
    """The bird and its nest in a 1100 x 760 panel; with the panel at the screen's centre the bird
    starts at the design point (660, 390) and the nest's centre is at (1210, 600)."""
    bird = node("Bird", at(GG25_START[0], GG25_START[1], 120, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/GG25/Bird"),
        {"type": "gg25.GoalPiece", "id": 20, "fields": {"autoFindCanvas": True, "minPos": {"ref": 11}, "maxPos": {"ref": 12}}}])
    root = node("C1_GG25_Goal", at(0, 0, 1100, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gg25.GoalGame", "fields": {"piece": {"ref": 20}, "goalPos": list(GG25_GOAL), "tolerance": 10,
                                             "putAudioId": "demo_pop"}},
        status_form("C1_GG25_Goal"),
    ], children=[title("Bring the bird home to its nest"),
                 node("Tree", at(0, -30, 1000, 560), [image(WHITE, sprite="Images/MiniGames/GG25/Tree")]),
                 node("Nest", at(GG25_GOAL[0], GG25_GOAL[1], 160, 160), [image(WHITE, sprite="Images/MiniGames/GG25/Nest")]),
                 node("MinPos", at(-500, -320, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12), bird])
    write("Resources/Prefabs/MiniGame/C1_GG25_Goal.json", {"root": root})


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
        c.move_to(m, 12)
        c.line_to(w - 12, w - 16)
        c.line_to(12, w - 16)
        c.close_path()


def gb30_piece(n):
    """A raised shape in its colour with its numeral."""
    s, c = surface(120, 120)
    gb30_shape(c, GB30_SHAPES[n], 120)
    c.set_source_rgb(*COLOURS[n])
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    label(c, str(n + 1), 60, 66, 36, WOOD_DARK)
    return s


def gb30_target(n):
    """A sunk target: the dashed outline of its shape in its piece's colour, with the number."""
    s, c = surface(120, 120)
    gb30_shape(c, GB30_SHAPES[n], 120)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill_preserve()
    c.set_dash([9, 7])
    c.set_line_width(4)
    c.set_source_rgb(*COLOURS[n])
    c.stroke()
    c.set_dash([])
    label(c, str(n + 1), 60, 66, 22, BRASS)
    return s


def gb30_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*WOOD)
    c.fill()
    for n, (x, y) in enumerate([(20, 30), (90, 90), (40, 110)]):
        c.save()
        c.translate(x, y)
        gb30_shape(c, GB30_SHAPES[n], 80)
        c.set_source_rgb(*COLOURS[n])
        c.fill()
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
    root = node("C1_GB30_Snap", at(0, 0, 1100, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gb30.SnapGame", "fields": {"pieces": [{"ref": 50 + n} for n in range(3)],
                                             "targets": [{"ref": 30 + n} for n in range(3)], "reach": 60, "tolerance": 40,
                                             "putAudioId": "demo_pop"}},
        status_form("C1_GB30_Snap"),
    ], children=[title("Each shape onto its outline"),
                 node("Board", at(210, 20, 520, 520), [image(WHITE, sprite="Images/MiniGames/GB30/Board")]),
                 node("MinPos", at(-500, -320, 1, 1), oid=11), node("MaxPos", at(500, 280, 1, 1), oid=12),
                 node("Targets", at(0, 0, 1100, 760), children=targets), node("Pieces", at(0, 0, 1100, 760), children=pieces)])
    write("Resources/Prefabs/MiniGame/C1_GB30_Snap.json", {"root": root})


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
    c.set_source_rgb(*GG7_COLOURS[colour])
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    for y in (14, ph - 18):
        c.rectangle(6, y, pw - 12, 5)
        c.set_source_rgb(*CREAM)
        c.fill()
    label(c, GG7_NAMES[colour][0], pw / 2, ph / 2, 26, CREAM)
    return s


def gg7_shelf(tall):
    """A shelf plank with its row behind it; a low row (tall capacity under its width) names the
    room it has for tall books."""
    s, c = surface(440, 170)
    c.rectangle(0, 0, 440, 150)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill()
    rounded(c, 0, 150, 440, 20, 4)
    c.set_source_rgb(*WOOD)
    c.fill()
    if tall:
        label(c, "tall: %d" % tall, 380, 30, 20, BRASS)
    return s


def gg7_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*WOOD)
    c.fill()
    for i, (colour, h) in enumerate([(0, 90), (1, 110), (2, 130), (0, 90)]):
        c.rectangle(30 + 36 * i, 170 - h, 30, h)
        c.set_source_rgb(*GG7_COLOURS[colour])
        c.fill()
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
    root = node("C1_GG7_Bookcase", at(0, 0, 1100, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "gg7.BookcaseGame", "fields": {
            "shelves": [{"ref": 30 + s} for s in range(len(GG7_SHELVES))], "books": [{"ref": 50 + b} for b in range(len(GG7_BOOKS))],
            "judgeDelay": 1, "liftAudioId": "demo_pop", "lowerAudioId": "demo_pop", "switchAudioId": "demo_latch"}},
        status_form("C1_GG7_Bookcase"),
    ], children=[title("One whole set of a colour to a shelf"), node("Shelves", at(0, 0, 1100, 760), children=shelves)])
    write("Resources/Prefabs/MiniGame/C1_GG7_Bookcase.json", {"root": root})


# ---- the room ----------------------------------------------------------------------------------

# The games of the group "Orders" in the boy's 1909 room, a row of small entrances along the top
# of the wall from x -5 (screen 460) in steps of 1.4, above the window and clear of the group
# "Slides", the cabinet, the lamp, the door and the chapter's buttons in the top corners.
ORDERS = ["C1_GB21_Slots", "C1_GG25_Goal", "C1_GB30_Snap", "C1_GG7_Bookcase"]


def orders_at(n):
    return (-5.0 + 1.4 * n, 4.3)
SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "LevelC1-S1-B.json")


def orders_area(n, game_id, pos):
    """The opener of one game (a small entrance), a glow shown once it is solved, and the trigger
    that plays the window's unlock motion and closes it."""
    area_id, glow_id = 64100 + 10 * n, 64101 + 10 * n
    area = {"id": area_id, "name": game_id.split("_")[1], "transform": {"position": [pos[0], pos[1], 0], "scale": [0.55, 0.55, 1]},
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
                {"type": "BoxCollider2D", "fields": {"size": [2.0, 2.0]}},
                {"type": "MiniGameArea", "fields": {"objectArea": {"ref": area_id}, "miniGameID": game_id}}]}
    # In front of the entrance: the row has no room below it (the window) nor above.
    glow = {"id": glow_id, "name": game_id.split("_")[1] + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1], 0], "scale": [1.6, 1.6, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Demo/glow", "color": [0.5, 0.95, 0.6, 0.8],
                                                                 "sortingOrder": 7}}]}
    status = {"type": "MiniGame", "id": game_id, "value": "1"}
    trigger = {"name": "Trigger:MiniGame-%s-1" % game_id,
               "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status]}}],
               "children": [
                   {"name": "UnlockMotion", "components": [{"type": "world.MiniGameUnlockMotionAction", "fields": {"propItemId": ""}}]},
                   {"name": "CloseWindow", "components": [{"type": "world.WindowAction", "fields": {"screenName": "MiniGame",
                                                                                                    "delayTime": 2}}]}]}
    return [area, glow], {"sceneObject": {"ref": glow_id}, "gameStatusParam": status}, trigger


def orders_group():
    """Writes the group "Orders" into the 1909 room of the boy's level (replacing an older one)."""
    with open(SCENE, encoding="utf-8") as f:
        scene = json.load(f)

    def find(n, name):
        if n.get("name") == name:
            return n
        for child in n.get("children", []):
            found = find(child, name)
            if found:
                return found
        return None

    room = next(r for r in (find(o, "Level1909B") for o in scene["objects"]) if r)
    objects, states, triggers = [], [], []
    for n, game_id in enumerate(ORDERS):
        pieces, state, trigger = orders_area(n, game_id, orders_at(n))
        objects += pieces
        states.append(state)
        triggers.append(trigger)
    group = {"name": "Orders", "transform": {}, "children": objects + [
        {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive",
                                          "fields": {"gradualDuration": 0.8, "stateList": states}}]},
        {"name": "StateMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": triggers}]}
    room["children"] = [c for c in room["children"] if c.get("name") != "Orders"] + [group]
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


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
    orders_group()


if __name__ == "__main__":
    main()
