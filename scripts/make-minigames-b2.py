#!/usr/bin/env python3
"""Draws the pictures of the board puzzles of the beams group and writes their templates: the bead
chain lock (C1_BEAD_Chain: five numbered beads of distinct colours on a cord, the ring that marks
the selected bead, the lock's panel and its entrance picture). Beads are told apart by colour and
by a large number; the selection ring is thin and bright. The files are committed; run again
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
    """A diary with a little bead chain across its clasp."""
    s, c = surface(200, 200)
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
    """The diary lying open: two cream pages."""
    s, c = surface(200, 140)
    for x in (8, 102):
        rounded(c, x, 10, 90, 120, 10)
        c.set_source_rgb(*CREAM)
        c.fill_preserve()
        c.set_line_width(4)
        c.set_source_rgb(*WOOD_DARK)
        c.stroke()
        for k in range(4):
            c.rectangle(x + 14, 36 + k * 22, 62, 4)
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


def main():
    for b in range(len(BEAD_COLOURS)):
        save(bead_picture(b), "BEAD/Bead%d" % (b + 1))
    save(bead_ring(), "BEAD/Ring")
    save(bead_cord(), "BEAD/Cord")
    save(panel(BEAD_SIZE[0], BEAD_SIZE[1]), "BEAD/Panel")
    save(bead_entrance(), "Entrances/C1_BEAD_Chain")
    save(bead_opened(), "BEAD/Opened")
    bead_template()


if __name__ == "__main__":
    main()
