#!/usr/bin/env python3
"""Draws the pictures of the free-drag and ordering placement games with cairo (Debian:
python3-cairo), writes their templates and the group "Orders" of their areas in the boy's 1909
room. Pieces are raised and bright with a numeral, slots are sunk and dashed with a small number,
so the two are told apart at a glance. The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g4.py
"""
import json
import os

from minigame_art import BRASS, CREAM, WOOD, WOOD_DARK, label, rounded, save, status_form, surface, title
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


# ---- the room ----------------------------------------------------------------------------------

# The games of the group "Orders" in the boy's 1909 room: (id, world position of the area), a row
# along the top of the wall, clear of the group "Slides", the cabinet (-5.5, -2), the lamp
# (-2.5, 0.6) and the door (3, -2.4).
ORDERS = [("C1_GB21_Slots", (-7.0, 3.4))]
SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "LevelC1-S1-B.json")


def orders_area(n, game_id, pos):
    """The opener of one game (a small entrance), a glow shown once it is solved, and the trigger
    that plays the window's unlock motion and closes it."""
    area_id, glow_id = 64100 + 10 * n, 64101 + 10 * n
    area = {"id": area_id, "name": game_id.split("_")[1], "transform": {"position": [pos[0], pos[1], 0], "scale": [0.7, 0.7, 1]},
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
                {"type": "BoxCollider2D", "fields": {"size": [2.0, 2.0]}},
                {"type": "MiniGameArea", "fields": {"objectArea": {"ref": area_id}, "miniGameID": game_id}}]}
    glow = {"id": glow_id, "name": game_id.split("_")[1] + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1] - 1.0, 0], "scale": [1.6, 1.6, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Images/Demo/glow", "color": [0.5, 0.95, 0.6, 1],
                                                                 "sortingOrder": 5}}]}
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
    for n, (game_id, pos) in enumerate(ORDERS):
        pieces, state, trigger = orders_area(n, game_id, pos)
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
    orders_group()


if __name__ == "__main__":
    main()
