#!/usr/bin/env python3
"""Draws the pictures of the desk games (the typewriter game and the violin game) with cairo and
writes their templates. The paper is light and the ink dark; the bubble's pieces are white tabs
with a dark rim, the pen a brass nib, the tip cloud a pale cloud. On the violin the notes are
bright filled discs (a hold note a disc with a tail), the goals hollow rings of the note's colour
and the hold goal an open bar, the strings lettered A, D, E, G, so each part reads at a glance.
The files are committed; run again after changing this file:
    /usr/bin/python3 scripts/make-minigames-s6.py
"""
import math

from minigame_art import (BRASS, CREAM, WOOD, WOOD_DARK, button, ellipse, fill_stroke, fill_with, label, panel, polygon,
                          round_disc, rounded, rounded_box, save, status_form, stroke_with, surface, write_game)
from ui_content import CLEAR, INK, WHITE, at, image, node, text, write

TW = "C1_TW_Typewriter"
PAPER_W, PAPER_H = 1400, 800


def paper():
    """The letter paper on the desk: cream with faint ruled lines, a wooden rim."""
    s, c = surface(PAPER_W, PAPER_H)
    rounded(c, 4, 4, PAPER_W - 8, PAPER_H - 8, 28)
    fill_with(c, WOOD)
    rounded(c, 40, 40, PAPER_W - 80, PAPER_H - 80, 12)
    fill_with(c, (0.97, 0.94, 0.86))
    c.set_line_width(2)
    c.set_source_rgba(0.45, 0.55, 0.75, 0.35)
    for y in range(200, PAPER_H - 80, 110):
        c.move_to(80, y)
        c.line_to(PAPER_W - 80, y)
        c.stroke()
    return s


def piece():
    """A bubble piece: a white tab with a dark rim (its word is drawn on it by the game)."""
    return rounded_box(170, 70, 3, 24, (1, 1, 1), 4, WOOD_DARK)


def pen():
    """The pen: a brass nib whose point is the picture's centre, the barrel up and right."""
    s, c = surface(96, 96)
    polygon(c, [(48, 48), (62, 22), (92, 4), (74, 34)])
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    c.move_to(48, 48)
    c.line_to(70, 26)
    c.stroke()
    return s


def cloud():
    """The tip cloud: a pale cloud with a soft rim."""
    s, c = surface(760, 170)
    for cx, cy, r in ((110, 100, 60), (230, 75, 55), (380, 70, 62), (530, 77, 55), (650, 100, 60), (380, 110, 55)):
        c.arc(cx, cy, r, 0, 2 * math.pi)
        c.new_sub_path()
    rounded(c, 60, 65, 640, 90, 40)
    fill_with(c, (0.92, 0.95, 1.0))
    return s


def entrance():
    """The desk's typewriter: dark body, cream keys, a sheet of paper."""
    s, c = surface(200, 200)
    c.rectangle(50, 20, 100, 70)
    fill_with(c, CREAM)
    c.set_source_rgb(*INK[:3])
    c.set_line_width(3)
    for y in (40, 55, 70):
        c.move_to(62, y)
        c.line_to(138, y)
        c.stroke()
    rounded(c, 14, 80, 172, 100, 18)
    fill_with(c, (0.18, 0.18, 0.2))
    for row in range(3):
        for k in range(6 - row):
            c.arc(44 + row * 12 + k * 24, 110 + row * 22, 8, 0, 2 * math.pi)
            fill_with(c, CREAM)
    return s


# ---- the typewriter template --------------------------------------------------------------------
# Each block: its localisation ids and its text line (local y); the gaps: the candidate words in
# choice order (0 is right) and the order their pieces stand in, left to right.
TW_BLOCKS = [
    {"ids": ["mg_tw_b1_0", "mg_tw_b1_1"], "y": 170, "theEnd": False, "autoEnd": True,
     "gaps": [{"words": ["ticks", "sings", "sleeps"], "order": [1, 0, 2]}]},
    {"ids": ["mg_tw_b2_0", "mg_tw_b2_1", "mg_tw_b2_2"], "y": 60, "theEnd": True, "autoEnd": False,
     "gaps": [{"words": ["first", "purple", "loud"], "order": [1, 2, 0]}]},
]
TW_TEXT_W, TW_TEXT_H, TW_FONT = 1200, 70, 40
# The pieces stand above the gap's start, 180 apart; a candidate word sits on the gap.
TW_PIECE_X, TW_PIECE_Y, TW_PIECE_STEP = 70, 100, 180
TW_WORD_X, TW_WORD_Y = 100, 6


def tmp_label(value, size, colour, align, oid=None, raycast=False):
    c = {"type": "TextMeshLabelUI", "fields": {"text": value, "fontSize": size, "color": colour, "alignment": align,
                                                "enableWordWrapping": True, "raycastTarget": raycast}}
    if oid is not None:
        c["id"] = oid
    return c


def typewriter_template():
    manager_id, game_id, pen_id, pen_go, start_go, cloud_id, tip_id, cloud_go = 10, 11, 12, 13, 14, 15, 16, 17
    paper_children, block_refs, ctr_refs = [], [], []
    for b, block in enumerate(TW_BLOCKS):
        base = 100 * (b + 1)
        ctr, target, game, text_id = base + 1, base + 2, base + 3, base + 4
        block_refs.append({"ref": game})
        ctr_refs.append({"ref": ctr})
        paper_children.append(node("Target%d" % (b + 1), at(0, block["y"], TW_TEXT_W, TW_TEXT_H), [
            tmp_label("", TW_FONT, [0, 0, 0, 0], "MiddleLeft", oid=target),
            {"type": "tw.WritingGamePenPosCtr", "id": ctr,
             "fields": {"diaIds": block["ids"], "targetText": {"ref": target}, "theEnd": block["theEnd"]}}]))
        bubbles = []
        for g, gap in enumerate(block["gaps"]):
            gbase = base + 10 * (g + 1)
            bubble_id, words = gbase, []
            for k, word in enumerate(gap["words"]):
                words.append(node("Word%d" % k, at(TW_WORD_X, TW_WORD_Y, 170, 56), [
                    tmp_label(word, TW_FONT, [0, 0, 0, 0], "MiddleLeft", oid=gbase + 1 + k, raycast=True),
                    {"type": "tw.WritingGameButton"}], active=False))
            pieces, piece_refs, label_refs = [], [], []
            for slot, k in enumerate(gap["order"]):
                pid, lid = gbase + 5 + slot, 1000 + gbase + slot
                piece_refs.append({"ref": pid})
                label_refs.append({"ref": lid})
                pieces.append(node("Piece%d" % slot, at(TW_PIECE_X + TW_PIECE_STEP * slot, TW_PIECE_Y, 170, 70), [
                    image(CLEAR, raycast=True, oid=pid, sprite="Images/MiniGames/TW/Piece"),
                    {"type": "tw.WritingGameButton", "fields": {"onClick": [
                        {"target": {"ref": bubble_id}, "type": "tw.WritingGameBubble", "method": "ClickChoise", "arg": k}]}}],
                    children=[node("Label", at(0, 0, 160, 60), [dict(text(gap["words"][k], 34, color=[0, 0, 0, 0]), id=lid)])]))
            paper_children.append(node("Words%d%d" % (b + 1, g + 1), at(0, 0, 10, 10), children=words))
            paper_children.append(node("Bubble%d%d" % (b + 1, g + 1), at(0, 0, 10, 10), [
                {"type": "tw.WritingGameBubble", "id": bubble_id, "fields": {
                    "choise": [{"ref": gbase + 1 + k} for k in range(len(gap["words"]))], "skeleton": piece_refs,
                    "buttonText": label_refs, "writingGame": {"ref": game}, "time": 0.7}}], children=pieces, active=False))
            bubbles.append({"ref": bubble_id})
        block["fields"] = {"penPosCtr": {"ref": ctr}, "myText": {"ref": text_id}, "bubbles": bubbles,
                           "dataManager": {"ref": manager_id}, "pen": {"ref": pen_id}, "autoEnd": block["autoEnd"]}
        block["game"], block["text"] = game, text_id
    texts = []
    for b, block in enumerate(TW_BLOCKS):
        fields = dict(block["fields"])
        if b + 1 < len(TW_BLOCKS):
            fields["next"] = {"ref": TW_BLOCKS[b + 1]["game"]}
        texts.append(node("Text%d" % (b + 1), at(0, block["y"], TW_TEXT_W, TW_TEXT_H), [
            tmp_label("", TW_FONT, INK, "MiddleLeft", oid=block["text"]),
            {"type": "tw.WritingGame", "id": block["game"], "fields": fields}]))
    pen_node = node("Pen", at(0, 0, 96, 96), [
        image(WHITE, oid=pen_go, sprite="Images/MiniGames/TW/Pen"),
        {"type": "tw.WritingGamePen", "id": pen_id, "fields": {
            "PosCtr": ctr_refs, "dataManager": {"ref": manager_id}, "startButton": {"ref": start_go}}}])
    start = node("Start", at(0, -250, 260, 120), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/TW/Start"),
        {"type": "tw.WritingGameButton", "fields": {"onClick": [
            {"target": {"ref": TW_BLOCKS[0]["game"]}, "type": "tw.WritingGame", "method": "ClickStart"}]}}],
        oid=start_go, active=False)
    tip = node("TipCloud", at(0, -120, 760, 170), [image([1, 1, 1, 0], oid=cloud_id, sprite="Images/MiniGames/TW/Cloud")],
               children=[node("Tip", at(0, 0, 680, 90), [dict(text("A red word is wrong: click it to choose again", 32,
                                                                    color=[0, 0, 0, 0]), id=tip_id)])],
               oid=cloud_go, active=False)
    game = node("Game", at(0, 0, 10, 10), [
        {"type": "BaseMiniGame", "id": game_id, "fields": {"useUnlockMotion": False}}, status_form(TW)])
    root = node(TW, at(0, 0, PAPER_W, PAPER_H), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/TW/Paper"),
        {"type": "tw.WritingGameDataManager", "id": manager_id, "fields": {
            "writingGames": block_refs, "tipCloud": {"ref": cloud_id}, "tipText": {"ref": tip_id},
            "pen": {"ref": pen_go}, "game": {"ref": game_id},
            "writingTimeDataLst": [{"languageId": "English", "charsPerSecond": 0.03},
                                   {"languageId": "Chinese", "charsPerSecond": 0.08}]}},
    ], children=[game, node("Title", at(0, 330, 800, 60), [text("Finish the letter", 40)])] + texts + paper_children
        + [pen_node, start, tip])
    write("Resources/Prefabs/MiniGame/%s.json" % TW, {"root": root})


# ---- the violin --------------------------------------------------------------------------------------
GG2 = "C1_GG2_Violin"
GG2_COLOURS = [(0.92, 0.33, 0.30), (0.30, 0.62, 0.92), (0.98, 0.78, 0.25), (0.40, 0.80, 0.45), (0.78, 0.45, 0.90)]


def gg2_note(colour, hold=False):
    """A note: a filled disc with a cream rim; a hold note carries a cream bar across it."""
    s, c = surface(100, 100)
    c.arc(50, 50, 40, 0, 2 * math.pi)
    fill_stroke(c, colour, 6, CREAM)
    if hold:
        rounded(c, 18, 42, 64, 16, 8)
        c.fill()
    return s


def gg2_ring(colour):
    """A tap goal: a hollow ring of the note's colour."""
    s, c = surface(120, 120)
    c.arc(60, 60, 50, 0, 2 * math.pi)
    stroke_with(c, 10, colour)
    c.arc(60, 60, 36, 0, 2 * math.pi)
    stroke_with(c, 2, CREAM)
    return s


def gg2_bar(fill=False):
    """The hold goal: an open bar between the press and release marks; its fill grows with the hold."""
    s, c = surface(440, 90)
    rounded(c, 3, 3, 434, 84, 40)
    if fill:
        fill_with(c, (0.98, 0.85, 0.45, 0.8))
        return s
    stroke_with(c, 6, CREAM)
    for x in (44, 396):
        c.move_to(x, 12)
        c.line_to(x, 78)
        c.stroke()
    return s


def gg2_track():
    """A track: a dark groove with a fine string line along it."""
    s, c = surface(2300, 190)
    rounded(c, 0, 10, 2300, 170, 40)
    fill_with(c, (0.12, 0.09, 0.08))
    c.set_line_width(3)
    c.set_source_rgb(0.75, 0.68, 0.55)
    c.move_to(20, 95)
    c.line_to(2280, 95)
    c.stroke()
    return s


def gg2_string(name):
    s, c = surface(160, 70)
    rounded(c, 3, 3, 154, 64, 30)
    fill_with(c, (1, 1, 1))
    label(c, name, 80, 35, 40, WOOD_DARK)
    return s


def gg2_knob():
    return round_disc(60, 26, BRASS)


def gg2_entrance():
    """The violin on the wall: a body, a neck and four strings."""
    s, c = surface(200, 200)
    ellipse(c, 100, 120, 1, 1.3, 48)
    fill_with(c, (0.62, 0.32, 0.14))
    c.rectangle(92, 10, 16, 80)
    fill_with(c, WOOD_DARK)
    c.set_line_width(2)
    c.set_source_rgb(*CREAM)
    for x in (95, 99, 103, 107):
        c.move_to(x, 12)
        c.line_to(x, 180)
        c.stroke()
    return s


# The charts: (track, sprite, type, speed, interval[, switch position]); 650 units a second takes
# a note from -1130 to the tap goal (820) in 3 s.
GG2_CHARTS = {
    "ndA": [(0, 0, 0, 650, 0.5), (1, 1, 0, 650, 1.0)],
    "ndD": [(0, 1, 1, 650, 0.5), (1, 3, 0, 650, 1.0)],
    "ndE": [(0, 2, 0, 650, 0.5, 0), (0, 4, 0, 650, 1.0)],
    "ndG": [(1, 0, 0, 650, 0.5), (0, 3, 0, 650, 0.6), (1, 4, 0, 650, 0.6)],
}
GG2_SCALE = 0.8
GG2_AUDIO = ["demo_pop", "demo_tune", "demo_tune_b", "demo_pop", "demo_tune", "demo_latch", "room_chime"]


def gg2_note_data(entry):
    d = {"track": entry[0], "spriteIndex": entry[1], "type": entry[2], "speed": entry[3], "interval": entry[4]}
    if len(entry) > 5:
        d.update({"changeTrack": True, "trackChangePosIndex": entry[5]})
    return d


def violin_template():
    """The tracks' space is scaled by 0.8 about a point 60 below the panel's centre: with the panel
    at the screen's centre, track 0 runs at the design y 575.5 and track 1 at 323.8, and a note at
    x stands at 960 + 0.8 x (the tap goal at 1616)."""
    manager, pegbox, head_g, head_top, head_down = 10, 11, 12, 13, 14
    heights = [119.4, -195.3]
    tracks, goals = [], []
    for t, y in enumerate(heights):
        pad = {"type": "gg2.TrackPad", "fields": {
            "onPress": [{"target": {"ref": manager}, "type": "gg2.ViolineGameNoteManager", "method": "PointDown", "arg": t}],
            "onRelease": [{"target": {"ref": manager}, "type": "gg2.ViolineGameNoteManager", "method": "PointUp", "arg": t}]}}
        tracks.append(node("Track%d" % t, at(0, y, 2300, 190), [image(WHITE, raycast=True, sprite="Images/MiniGames/GG2/Track"), pad]))
        g = 100 + 10 * t
        mask_rect = {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 84],
                     "pivot": [0, 0.5]}
        goals.append(node("Goal%d" % t, at(820, y, 10, 10), [
            {"type": "CanvasGroup", "id": g + 1, "fields": {"blocksRaycasts": False}},
            {"type": "gg2.GoalGG2", "id": g, "fields": {
                "singleBg": {"ref": g + 3}, "maskRect": {"ref": g + 6}, "singleG": {"ref": g + 2}, "longG": {"ref": g + 4},
                "cg": {"ref": g + 1}, "goalSp": ["Images/MiniGames/GG2/Goal%d" % i for i in range(5)]}}], children=[
            node("Single", at(0, 0, 120, 120), [{"type": "CanvasGroup", "id": g + 2}],
                 children=[node("Ring", at(0, 0, 120, 120), [image(WHITE, oid=g + 3, sprite="Images/MiniGames/GG2/Goal0")])]),
            node("Long", at(0, -1000, 440, 90), [{"type": "CanvasGroup", "id": g + 4, "fields": {"alpha": 0}},
                                                 image(WHITE, sprite="Images/MiniGames/GG2/HoldBar")],
                 children=[{"name": "Fill", "id": g + 6, "rectTransform": mask_rect,
                            "components": [image(WHITE, sprite="Images/MiniGames/GG2/HoldFill")]}])]))
    skins = ["Images/MiniGames/GG2/Note%d" % i for i in range(5)] + ["Images/MiniGames/GG2/NoteDefault"]
    note = node("Note", at(-1130, heights[0], 100, 100), [{"type": "gg2.NoteGG2", "id": 30, "fields": {
        "skins": skins, "holdSkin": "Images/MiniGames/GG2/NoteHold"}}],
                children=[node("Skin", at(0, 0, 100, 100), [image(WHITE, sprite=skins[0])])], active=False)
    board = node("Board", at(0, -60, 10, 10), children=tracks + goals + [note], scale=[GG2_SCALE, GG2_SCALE, 1])
    strings = []
    for i, name in enumerate("ADEG"):
        strings.append(node("String" + name, at(-270 + 180 * i, 0, 160, 70),
                            [image([0.45, 0.42, 0.4, 1], oid=40 + i, sprite="Images/MiniGames/GG2/String" + name)]))
    lines = [node("Line%s" % ("" if i == 0 else "2"), at(0, -50 - 12 * i, 760, 6), [image([0.45, 0.42, 0.4, 1], oid=44 + i)])
             for i in range(2)]
    head = node("Head", at(-470, 0, 120, 120), [{"type": "CanvasGroup", "id": head_g, "fields": {"alpha": 0}}], children=[
        node("HeadTop", at(0, 30, 60, 60), [image(WHITE, sprite="Images/MiniGames/GG2/Knob")], oid=head_top),
        node("HeadDown", at(0, -30, 60, 60), [image(WHITE, sprite="Images/MiniGames/GG2/Knob")], oid=head_down)])
    peg = node("PegBox", at(0, 280, 1000, 140), [{"type": "gg2.ViolineGamePegBoxCtr", "id": pegbox, "fields": {
        "strings": [{"ref": 40 + i} for i in range(4)], "lines": [{"ref": 44}, {"ref": 45}], "headG": {"ref": head_g},
        "head_topT": {"ref": head_top}, "head_downT": {"ref": head_down}}}], children=[head] + strings + lines)
    fields = {"violineGamePegBoxCtr": {"ref": pegbox}, "noteTemplate": {"ref": 30}, "goals": [{"ref": 100}, {"ref": 110}],
              "noteAudioIds": GG2_AUDIO}
    for key, chart in GG2_CHARTS.items():
        fields[key] = [gg2_note_data(e) for e in chart]
    write_game(GG2, 1800, 820, "Images/MiniGames/GG2/Panel", [
        {"type": "gg2.ViolineGameNoteManager", "id": manager, "fields": fields},
    ], children=[node("Title", at(0, 375, 900, 50), [text("Play each string in time", 36, color=list(CREAM) + [1])]), peg, board])


def main():
    save(paper(), "TW/Paper")
    save(piece(), "TW/Piece")
    save(pen(), "TW/Pen")
    save(cloud(), "TW/Cloud")
    save(button("Start"), "TW/Start")
    save(entrance(), "Entrances/%s" % TW)
    typewriter_template()
    save(panel(1800, 820), "GG2/Panel")
    for i, colour in enumerate(GG2_COLOURS):
        save(gg2_note(colour), "GG2/Note%d" % i)
        save(gg2_ring(colour), "GG2/Goal%d" % i)
    save(gg2_note((0.7, 0.7, 0.7)), "GG2/NoteDefault")
    save(gg2_note((0.98, 0.62, 0.25), hold=True), "GG2/NoteHold")
    save(gg2_bar(), "GG2/HoldBar")
    save(gg2_bar(True), "GG2/HoldFill")
    save(gg2_track(), "GG2/Track")
    for name in "ADEG":
        save(gg2_string(name), "GG2/String" + name)
    save(gg2_knob(), "GG2/Knob")
    save(gg2_entrance(), "Entrances/%s" % GG2)
    violin_template()


if __name__ == "__main__":
    main()
