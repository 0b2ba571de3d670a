#!/usr/bin/env python3
"""Draws the pictures of the slot, sliding and swap placement games with cairo (Debian:
python3-cairo) and writes their templates. Pieces are raised and bright with a numeral, places
are sunk and dashed with a small number, so the two are told apart at a glance. The files are
committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-g3.py
"""
import json
import os

import cairo

from minigame_art import BRASS, CREAM, WOOD, WOOD_DARK, inset, label, rounded, save, status_form, surface, title
from ui_content import WHITE, at, image, node, write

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
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    rounded(c, 14, 44, 92, 150, 24)
    c.set_source_rgb(*colour)
    c.fill_preserve()
    c.set_line_width(5)
    c.set_source_rgb(*CREAM)
    c.stroke()
    rounded(c, 28, 92, 64, 64, 10)
    c.set_source_rgb(*CREAM)
    c.fill()
    label(c, str(n + 1), 60, 124, 46, WOOD_DARK)
    return s


def gg8_place(n):
    """A sunk place with a dashed rim in its bottle's colour and the place's number."""
    s, c = surface(160, 220)
    rounded(c, 6, 6, 148, 208, 20)
    c.set_source_rgb(0.08, 0.07, 0.07)
    c.fill_preserve()
    c.set_dash([10, 8])
    c.set_line_width(5)
    c.set_source_rgb(*BOTTLE_COLOURS[n])
    c.stroke()
    c.set_dash([])
    label(c, str(n + 1), 80, 196, 20, BRASS)
    return s


def gg8_entrance():
    s, c = surface(200, 200)
    rounded(c, 6, 6, 188, 188, 24)
    c.set_source_rgb(*WOOD)
    c.fill()
    for i in range(3):
        x = 30 + i * 52
        rounded(c, x, 60, 36, 110, 12)
        c.set_source_rgb(*BOTTLE_COLOURS[(i + 1) % 3])
        c.fill()
        rounded(c, x + 11, 34, 14, 30, 4)
        c.set_source_rgb(*CREAM)
        c.fill()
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
    root = node("C1_GG8_Bottles", at(0, 0, 900, 760), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/Common/Panel"),
        {"type": "mgview.GridView", "fields": {"rows": GG8_ROWS, "cols": GG8_COLS, "cellSize": list(GG8_PITCH),
                                                "spacing": [0, 0], "area": {"ref": 13}}},
        {"type": "gg8.BottleGame", "fields": {
            "places": [{"ref": 30 + p} for p in range(6)], "bottles": [{"ref": 50 + n} for n in range(6)],
            "order": GG8_ORDER, "springStrength": 15, "switchAudioId": "demo_pop"}},
        status_form("C1_GG8_Bottles"),
    ], children=[title("Each bottle on its own place"), grid, node("Places", at(0, 0, 900, 760), children=places),
                 node("Bottles", at(0, 0, 900, 760), children=bottles)])
    write("Resources/Prefabs/MiniGame/C1_GG8_Bottles.json", {"root": root})


# ---- the room ----------------------------------------------------------------------------------

# The games of the group "Slides" in the boy's 1909 room: (id, world position of the area). The
# room's own pieces are the cabinet (-5.5, -2), the lamp (-2.5, 0.6) and the door (3, -2.4).
SLIDES = [("C1_GG8_Bottles", (6.6, -1.2))]
SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", "LevelC1-S1-B.json")


def slides_area(n, game_id, pos):
    """The opener of one game, a glow shown once it is solved, and the trigger that plays the
    window's unlock motion and closes it."""
    area_id, glow_id = 7600 + 10 * n, 7601 + 10 * n
    area = {"id": area_id, "name": game_id.split("_")[1], "transform": {"position": [pos[0], pos[1], 0]},
            "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
                {"type": "BoxCollider2D", "fields": {"size": [2.0, 2.0]}},
                {"type": "MiniGameArea", "fields": {"objectArea": {"ref": area_id}, "miniGameID": game_id}}]}
    glow = {"id": glow_id, "name": game_id.split("_")[1] + "Done", "active": False,
            "transform": {"position": [pos[0], pos[1] + 1.5, 0], "scale": [3, 3, 1]},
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


def slides_group():
    """Writes the group "Slides" into the 1909 room of the boy's level (replacing an older one)."""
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
    for n, (game_id, pos) in enumerate(SLIDES):
        pieces, state, trigger = slides_area(n, game_id, pos)
        objects += pieces
        states.append(state)
        triggers.append(trigger)
    group = {"name": "Slides", "transform": {}, "children": objects + [
        {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive",
                                          "fields": {"gradualDuration": 0.8, "stateList": states}}]},
        {"name": "StateMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": triggers}]}
    room["children"] = [c for c in room["children"] if c.get("name") != "Slides"] + [group]
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")


def main():
    for n in range(6):
        save(gg8_bottle(n), "GG8/Bottle%d" % (n + 1))
        save(gg8_place(n), "GG8/Place%d" % (n + 1))
    save(inset(560, 500), "GG8/Board")
    save(gg8_entrance(), "Entrances/C1_GG8_Bottles")
    gg8_template()
    slides_group()


if __name__ == "__main__":
    main()
