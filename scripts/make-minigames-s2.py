#!/usr/bin/env python3
"""Writes the television's skeletons (the screen, the hidden programmes, the power lamp) and its
pictures (the cabinet, a knob, the power button), and the rooms' pop-ups (the flying diary, the
radio's bubble, the two-speaker dialogue, the smoke) with their figure skeleton and the room
pictures that open them; the coin switch (the coin, the girl), the butterfly ending and the
three-part collection with their room groups (placed in the chapter scenes). The skeletons show
plain coloured quads: the
normal programme a slow blue, another channel grey snow, each hidden programme a colour of its
own, so a screenshot tells the channel at a glance. The files are committed; run again after
changing this file:
    /usr/bin/python3 scripts/make-minigames-s2.py
"""
import json
import math
import os

import cairo

from minigame_art import (BRASS, CREAM, WOOD, WOOD_DARK, ellipse, fill_stroke, fill_with, panel, polygon, round_disc, rounded,
                          rounded_box, save, status_form, stroke_with, surface, write_game)
from room_groups import place_group
from ui_content import ROOT, WHITE, at, full, image, node, on_click, text, write

SKELETONS = os.path.join(ROOT, "Resources", "Skeletons")
SCREEN_W, SCREEN_H = 300, 220


def quad(name, width, height, color):
    """A skeleton of one white quad; its slot's colour (keyed by the animations) paints it."""
    return {"name": name, "bones": [{"name": "root"}],
            "slots": [{"name": name, "bone": "root", "attachment": name, "color": color}],
            "skins": [{"name": "default", "attachments": {name: {name: {"x": 0, "y": 0, "width": width, "height": height,
                                                                       "color": "#FFFFFFFF"}}}}]}


def colours(slot, keys, events=None, duration=None):
    anim = {"slots": {slot: {"color": [{"time": t, "color": c} for t, c in keys]}}}
    if events:
        anim["events"] = [{"time": t, "name": n} for t, n in events]
    if duration:
        anim["duration"] = duration
    return anim


def screen():
    s = quad("screen", SCREEN_W, SCREEN_H, "#000000FF")
    names = ["bgm52", "bgm53", "cap1", "cap1off", "cap2", "cap2off"]
    s["events"] = {n: {} for n in names}
    s["animations"] = {
        "loop52": colours("screen", [(0, "#2F5FA8FF"), (1, "#4A80D0FF"), (2, "#2F5FA8FF")],
                          [(0, "bgm52"), (0.2, "cap1"), (0.9, "cap1off"), (1.0, "cap2"), (1.8, "cap2off")]),
        "loop53": colours("screen", [(0, "#3A8A6AFF"), (1, "#56B08CFF"), (2, "#3A8A6AFF")],
                          [(0, "bgm53"), (0.2, "cap1"), (0.9, "cap1off"), (1.0, "cap2"), (1.8, "cap2off")]),
        "act-change": colours("screen", [(0, "#FFFFFFFF"), (0.3, "#808080FF")]),
        "loop-other": colours("screen", [(0, "#8A8A8AFF"), (0.1, "#C8C8C8FF"), (0.2, "#8A8A8AFF")]),
        "hide": colours("screen", [(0, "#00000000")], duration=0.1),
        "act-open": colours("screen", [(0, "#000000FF"), (0.5, "#FFFFFFFF")]),
        "act-close": colours("screen", [(0, "#FFFFFFFF"), (0.4, "#000000FF")]),
        "loop-close": colours("screen", [(0, "#000000FF"), (1, "#000000FF")]),
    }
    return s


def programmes():
    s = quad("show", SCREEN_W, SCREEN_H, "#00000000")
    sounds = ["Chapter4/1962G/G62_侦探", "Chapter4/1962G/G62_宇宙背景音", "Chapter4/1962G/G62_狮子打呼声",
              "Chapter4/1962G/G62_老鼠说话", "Chapter4/1962G/G62_老鼠说话2", "Chapter4/1962G/G62_诡异的背景音"]
    s["events"] = {n: {} for n in sounds}
    looks = [("lop1", "#D04A3AFF", "#F07A5AFF", [sounds[0]]), ("lop2", "#E0B040FF", "#F8D870FF", [sounds[1]]),
             ("lop3", "#8A4AC8FF", "#B07AE8FF", [sounds[2]]), ("lop4", "#3AB0C0FF", "#70D8E8FF", [sounds[3], sounds[4]]),
             ("lop5", "#C83A8AFF", "#E870B0FF", [sounds[5]])]
    s["animations"] = {"hide": colours("show", [(0, "#00000000")], duration=0.1)}
    for name, a, b, events in looks:
        s["animations"][name] = colours("show", [(0, a), (0.75, b), (1.5, a)],
                                        [(0.1 + 0.5 * i, e) for i, e in enumerate(events)])
    return s


def power():
    s = quad("lamp", 24, 24, "#40D060FF")
    s["animations"] = {"loop1": colours("lamp", [(0, "#40D060FF"), (1, "#40D060FF")]),
                       "loop2": colours("lamp", [(0, "#D04040FF"), (1, "#D04040FF")])}
    return s


def cabinet():
    """The set: a wooden cabinet with a dark bezel round the screen and a control strip at the right."""
    s, c = surface(520, 300)
    rounded(c, 4, 4, 512, 292, 26)
    fill_with(c, WOOD)
    rounded(c, 24, 24, SCREEN_W + 32, SCREEN_H + 32, 30)
    fill_with(c, WOOD_DARK)
    return s


def knob():
    """A knob: a brass disc with a dark pointer line running up from the centre."""
    s, c = surface(64, 64)
    c.arc(32, 32, 29, 0, 2 * math.pi)
    fill_stroke(c, BRASS, 3, WOOD_DARK)
    c.set_line_width(6)
    c.move_to(32, 32)
    c.line_to(32, 6)
    c.stroke()
    return s


def power_button():
    """The power button: a dark square key."""
    return rounded_box(64, 40, 2, 8, (0.15, 0.15, 0.17))


TV = "C1_TV53G_Television"
TV52 = "C1_TV52G_Television"
# The template's layout: the screen left of the middle, the knobs and the power key at the right.
TV_SCREEN = (-80, 10)
TV_KNOBS = ((170, 70), (170, -30))
TV_POWER = (170, -110)


def click_to(target, method):
    return {"type": "Button", "fields": {"onClick": [{"target": {"ref": target}, "type": "tv53g.Tv53G", "method": method}]}}


def skeleton_graphic(asset, start, loop, oid):
    return {"type": "SkeletonGraphic", "id": oid, "fields": {"skeletonDataAsset": "Skeletons/" + asset,
            "startingAnimation": start, "startingLoop": loop, "raycastTarget": False}}


def tv_template(name, year):
    """The television of one year: Tv53G on the root over the cabinet, its skeletons, captions and controls."""
    caption_colour = list(CREAM[:3]) + [0]
    root = node(name, at(0, 0, 520, 300), [
        image(WHITE, raycast=True, sprite="Images/MiniGames/TV53G/Cabinet"),
        {"type": "tv53g.Tv53G", "id": 10, "fields": {
            "tvT": {"ref": 20}, "eggT": {"ref": 21}, "blackT": {"ref": 22},
            "redT": {"ref": 30}, "red02T": {"ref": 31}, "tv_loop": "loop%d" % year, "au_click": "demo_pop",
            "year": year, "au": {"ref": 12}, "tui": {"ref": 23}, "tui2": {"ref": 24}, "foundForm": {"ref": 11},
            "tvEvents": [{"eventName": "cap1", "doType": "t1In"}, {"eventName": "cap1off", "doType": "t1Out"},
                         {"eventName": "cap2", "doType": "t2In"}, {"eventName": "cap2off", "doType": "t2Out"}]}},
        dict(status_form(name), id=11),
        {"type": "AudioSource", "id": 12},
    ], [
        node("Screen", at(TV_SCREEN[0], TV_SCREEN[1], SCREEN_W, SCREEN_H), [skeleton_graphic("Tv53GScreen", "loop%d" % year, True, 20)]),
        node("Programme", at(TV_SCREEN[0], TV_SCREEN[1], SCREEN_W, SCREEN_H), [skeleton_graphic("Tv53GProgrammes", "hide", False, 21)]),
        node("Caption", at(TV_SCREEN[0], TV_SCREEN[1] + 80, SCREEN_W, 40), [text("Tonight", 28, color=caption_colour, oid=23)]),
        node("Caption2", at(TV_SCREEN[0], TV_SCREEN[1] - 80, SCREEN_W, 40), [text("Stay tuned", 28, color=caption_colour, oid=24)]),
        node("Knob", at(TV_KNOBS[0][0], TV_KNOBS[0][1], 64, 64), [image(WHITE, raycast=True, sprite="Images/MiniGames/TV53G/Knob"),
                                                              click_to(10, "ClickRed")], oid=30),
        node("Knob2", at(TV_KNOBS[1][0], TV_KNOBS[1][1], 64, 64), [image(WHITE, raycast=True, sprite="Images/MiniGames/TV53G/Knob"),
                                                               click_to(10, "ClickRed02")], oid=31),
        node("Power", at(TV_POWER[0], TV_POWER[1], 64, 40), [image(WHITE, raycast=True, sprite="Images/MiniGames/TV53G/Power"),
                                                          click_to(10, "ClickBlack")], children=[
            node("Lamp", at(50, 0, 24, 24), [skeleton_graphic("Tv53GPower", "loop1", True, 22)])]),
    ])
    write("Resources/Prefabs/MiniGame/%s.json" % name, {"root": root})


def entrance(lit=(0.29, 0.50, 0.82)):
    """The room's television: a small wooden set with a lit screen (blue, or the colour given) and two brass knobs."""
    s, c = surface(200, 130)
    rounded(c, 4, 4, 192, 122, 14)
    fill_with(c, WOOD)
    rounded(c, 16, 16, 118, 98, 12)
    fill_with(c, lit)
    for y in (42, 88):
        c.arc(165, y, 13, 0, 2 * math.pi)
        fill_with(c, BRASS)
    return s


POP_FIGURE = "PopupFigure"


def pop_figure():
    """The pop-ups' figure: one quad whose colour tells the animation: talking figures pulse warm,
    the empty pose is faint, hide is clear; the smoke rises grey and sinks."""
    s = quad("figure", 60, 60, "#00000000")
    s["animations"] = {
        "act1": colours("figure", [(0, "#F0C070FF"), (0.4, "#F8E0A0FF")]),
        "loop1": colours("figure", [(0, "#C8A060FF"), (1, "#D8B070FF"), (2, "#C8A060FF")]),
        "loop2": colours("figure", [(0, "#F8E0A0FF"), (0.5, "#F0C070FF"), (1, "#F8E0A0FF")]),
        "act2": colours("figure", [(0, "#F0C070FF"), (0.4, "#80704080")]),
        "act": colours("figure", [(0, "#70B0E0FF"), (0.3, "#A0D0F0FF")]),
        "loop": colours("figure", [(0, "#A0D0F0FF"), (0.5, "#70B0E0FF"), (1, "#A0D0F0FF")]),
        "empty": colours("figure", [(0, "#A0A0A040"), (1, "#A0A0A040")]),
        "hide": colours("figure", [(0, "#00000000")], duration=0.1),
        "smoke-up": colours("figure", [(0, "#60606000"), (0.6, "#B0B0B0E0")]),
        "smoke-down": colours("figure", [(0, "#B0B0B0E0"), (0.6, "#60606000")]),
    }
    return s


def figure(oid, size=120):
    return node("Figure", at(0, 0, size, size), [skeleton_graphic(POP_FIGURE, "hide", False, oid)])


def diary_book():
    """The flying diary: a brown cover with a brass clasp."""
    s, c = surface(120, 150)
    rounded(c, 4, 4, 112, 142, 10)
    fill_with(c, (0.45, 0.26, 0.16))
    c.rectangle(86, 60, 30, 30)
    fill_with(c, BRASS)
    return s


def bubble(w, h):
    """A cream speech bubble."""
    return rounded_box(w, h, 3, 18, CREAM, 3, WOOD_DARK)


def room_radio():
    """The room's radio: a wooden box with a round speaker and a dial."""
    s, c = surface(150, 110)
    rounded(c, 4, 4, 142, 102, 14)
    fill_with(c, WOOD)
    c.arc(52, 56, 30, 0, 2 * math.pi)
    fill_with(c, CREAM)
    c.rectangle(98, 30, 30, 50)
    fill_with(c, BRASS)
    return s


def room_speaker():
    """The dialogue's speaker in the room: a round figure in a blue coat."""
    s, c = surface(110, 150)
    c.arc(55, 36, 28, 0, 2 * math.pi)
    fill_with(c, (0.93, 0.80, 0.66))
    rounded(c, 15, 68, 80, 78, 20)
    fill_with(c, (0.26, 0.42, 0.66))
    return s


def room_stove():
    """The smoking stove: a dark iron stove with a glowing door."""
    s, c = surface(130, 150)
    rounded(c, 10, 40, 110, 106, 12)
    fill_with(c, (0.18, 0.18, 0.2))
    c.rectangle(50, 4, 28, 40)
    c.fill()
    rounded(c, 35, 80, 60, 44, 8)
    fill_with(c, (0.95, 0.55, 0.20))
    return s


def popup_templates():
    """The four pop-ups, each a full-screen root that lets every click through but its own buttons."""
    diary = node("Diary1908B", full(), [
        {"type": "popups.Diary1908BPop", "fields": {"diary": {"ref": 2}, "target": {"ref": 3}}},
        {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "GameStatus", "id": DIARY_STATUS, "value": "1"}]}},
    ], [
        node("Diary", at(0, 0, 120, 150), [image(WHITE, sprite="Images/MiniGames/Popups/Diary")], active=False, oid=2),
        node("Target", at(-840, 400, 10, 10), oid=3),
    ])
    write("Resources/UI/Diary1908B.json", {"root": diary})

    radio = node("Radio1929G", full(), [
        {"type": "popups.Radio1929GPop", "fields": {"bg": {"ref": 2}, "diaTMP": {"ref": 4}, "newsT": {"ref": 5},
                                                   "audioId": "demo_pop"}},
    ], [
        node("Bubble", at(0, 0, 420, 150), [image(WHITE, sprite="Images/MiniGames/Popups/Bubble")], active=False, oid=2, children=[
            node("Text", at(40, 0, 300, 120), [text("", 24, oid=4)]),
            node("News", at(-170, 0, 70, 70), [skeleton_graphic(POP_FIGURE, "hide", False, 5)]),
        ]),
    ])
    write("Resources/UI/Radio1929G.json", {"root": radio})

    # The dialogue stands in a narrow column at the top right of the screen: the two bubbles one
    # over the other (each button steps the dialogue on), the two speakers side by side below.
    dialog = node("Dialog1929B", full(), [
        {"type": "popups.Dialog1929BPop", "id": 10, "fields": {
            "bg": {"ref": 2}, "d1": {"ref": 3}, "d2": {"ref": 4}, "btn1": {"ref": 5}, "btn2": {"ref": 6},
            "t1": {"ref": 7}, "t2": {"ref": 8}, "audioId": "demo_pop", "homeLevel": DIALOG_HOME}},
    ], [
        node("Dialogue", at(DIALOG_AT[0], DIALOG_AT[1], 230, 330), oid=2, children=[
            node("Speaker1", at(-60, -120, 70, 70), [skeleton_graphic(POP_FIGURE, "empty", True, 3)]),
            node("Speaker2", at(60, -120, 70, 70), [skeleton_graphic(POP_FIGURE, "empty", True, 4)]),
            node("Bubble1", at(0, 105, 220, 100), [image(WHITE, raycast=True, sprite="Images/MiniGames/Popups/BubbleSmall"),
                                                   on_click(10, "popups.Dialog1929BPop", "OnClick")], active=False, oid=5,
                 children=[node("Text", at(0, 0, 190, 80), [text("", 20, oid=7)])]),
            node("Bubble2", at(0, -5, 220, 100), [image(WHITE, raycast=True, sprite="Images/MiniGames/Popups/BubbleSmall"),
                                                  on_click(10, "popups.Dialog1929BPop", "OnClick")], active=False, oid=6,
                 children=[node("Text", at(0, 0, 190, 80), [text("", 20, oid=8)])]),
        ]),
    ])
    write("Resources/UI/Dialog1929B.json", {"root": dialog})

    smoke = node("Smoke64B", full(), [{"type": "popups.Smoke64BPop"}], [
        node("Smoke", full(), [{"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/PopupSmoke",
                                                                      "startingAnimation": "hide", "raycastTarget": False}}]),
    ], active=False)
    write("Resources/UI/Smoke64B.json", {"root": smoke})


def smoke_skeleton():
    """The smoke: a screen-wide grey veil that rises (act1) and sinks (act2)."""
    s = quad("smoke", 1920, 1080, "#00000000")
    s["animations"] = {
        "act1": colours("smoke", [(0, "#50505000"), (0.8, "#A0A0A0C0")]),
        "act2": colours("smoke", [(0, "#A0A0A0C0"), (0.8, "#50505000")]),
        "hide": colours("smoke", [(0, "#00000000")], duration=0.1),
    }
    return s


def part_piece():
    """A tool of the tool box: brass while it lies there, a white flash as it is picked up, then
    faint (taken). The ninth starts hidden and is uncovered first."""
    s = quad("piece", 36, 36, "#00000000")
    s["animations"] = {"idle": colours("piece", [(0, "#C89A4CFF"), (1, "#C89A4CFF")]),
                       "hidden": colours("piece", [(0, "#5A3A2AFF"), (1, "#5A3A2AFF")]),
                       "act_9": colours("piece", [(0, "#5A3A2AFF"), (0.3, "#C89A4CFF")]),
                       "loop1b_9": colours("piece", [(0, "#D8AA5CFF"), (0.5, "#C89A4CFF"), (1, "#D8AA5CFF")])}
    for i in range(1, 10):
        s["animations"]["act_%d" % i if i < 9 else "act2_9"] = colours("piece", [(0, "#FFFFFFFF"), (0.3, "#C89A4C80")])
        s["animations"]["loop2_%d" % i] = colours("piece", [(0, "#C89A4C30"), (1, "#C89A4C30")])
    return s


PHONE = "C1_SG4_Phone"
# The dial's centre in the template, the holes' radius, and where the finger stop stands.
PHONE_DIAL = (-200, -20)
PHONE_RING = 190
PHONE_STOP_ANGLE = 300


def phone_hole_angle(digit):
    """Hole 1 lies just past the finger stop, counter-clockwise; each next digit 30 degrees on, 0 last."""
    return (PHONE_STOP_ANGLE + 30 * (digit if digit else 10)) % 360


def phone_dial():
    """The dial: a cream disc with a brass rim and a dark plate in the middle."""
    s, c = surface(520, 520)
    c.arc(260, 260, 255, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.arc(260, 260, 240, 0, 2 * math.pi)
    fill_with(c, CREAM)
    c.arc(260, 260, 110, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    return s


def phone_hole():
    return round_disc(80, 36, (0.25, 0.22, 0.2))


def phone_ring():
    s, c = surface(84, 84)
    c.arc(42, 42, 38, 0, 2 * math.pi)
    stroke_with(c, 6, (0.85, 0.2, 0.15))
    return s


def phone_stop():
    return rounded_box(40, 40, 4, 8, (0.55, 0.56, 0.6))


def room_phone():
    """The room's telephone: a black body with a cream dial."""
    s, c = surface(100, 100)
    rounded(c, 6, 30, 88, 66, 14)
    fill_with(c, (0.1, 0.1, 0.12))
    rounded(c, 4, 8, 92, 24, 10)
    c.fill()
    c.arc(50, 64, 24, 0, 2 * math.pi)
    fill_with(c, CREAM)
    return s


def phone_template():
    """The telephone: the dial at the left (its holes turn with it; the centre, the finger stop and
    the reading point stay), the number above the speech fields at the right."""
    dx, dy = PHONE_DIAL
    holes = []
    for digit in range(10):
        a = math.radians(phone_hole_angle(digit))
        holes.append(node("Hole%d" % digit, at(PHONE_RING * math.cos(a), PHONE_RING * math.sin(a), 80, 80),
                          [image(WHITE, sprite="Images/MiniGames/SG4/Hole")],
                          [node("Digit", at(0, 0, 60, 60), [text(str(digit), 30, color=list(CREAM) + [1])])], oid=40 + digit))
    sa = math.radians(PHONE_STOP_ANGLE)
    stop = (dx + PHONE_RING * math.cos(sa), dy + PHONE_RING * math.sin(sa))
    speech_colour = [0.95, 0.9, 0.8, 0]
    write_game(PHONE, 1100, 640, "Images/MiniGames/SG4/Panel", [
        {"type": "sg4.PhoneSG4Data", "fields": {
            "keys": PHONE_NUMBER, "keys02": PHONE_NUMBER2, "keys03": [9, 9, 9, 9, 9, 9],
            "targetSP": {"type": "GameStatus", "id": PHONE_STATUS, "value": "1"},
            "targetSP02": {"type": "GameStatus", "id": PHONE_STATUS, "value": "2"},
            "targetSP03": {"type": "GameStatus", "id": PHONE_STATUS, "value": "3"},
            "phaseSP01": {"type": "GameStatus", "id": PHONE_STATUS, "value": "0"},
            "phaseSP02": {"type": "GameStatus", "id": PHONE_STATUS, "value": "1"},
            "phaseSP03": {"type": "GameStatus", "id": PHONE_STATUS, "value": "9"},
            "psgMgr": {"ref": 11}, "numGp": {"ref": 30}, "numUi": {"ref": 31}}},
        {"type": "sg4.PhoneSG4", "id": 11, "fields": {
            "datas": [{"id": "SG4_Call1_%d" % i, "tag": (i - 1) % 2} for i in range(1, 5)],
            "datas02": [{"id": "SG4_Call2_%d" % i, "tag": (i - 1) % 2} for i in range(1, 3)],
            "targetSP": {"type": "MiniGame", "id": PHONE, "value": "1"},
            "targetSP02": {"type": "MiniGame", "id": PHONE, "value": "2"},
            "targetSP03": {"type": "MiniGame", "id": PHONE, "value": "3"},
            "dt": {"ref": 32}, "dt2": {"ref": 33}, "newsBg": {"ref": 34}, "newsBg2": {"ref": 35}, "au_hangUp": "demo_pop"}},
    ], [
        node("Centre", at(dx, dy, 10, 10), oid=20),
        node("Dial", at(dx, dy, 520, 520), [
            image(WHITE, raycast=True, sprite="Images/MiniGames/SG4/Dial"),
            {"type": "sg4.PhoneSG4Drag", "fields": {
                "aroundAnchor": {"ref": 20}, "numTs": [{"ref": 40 + d} for d in range(10)],
                "boardT": {"ref": 21}, "targetT": {"ref": 22}, "redT": {"ref": 23}, "au_tele": "demo_pop"}},
        ], holes + [node("Red", at(0, 0, 84, 84), [image(WHITE, sprite="Images/MiniGames/SG4/Ring")], oid=23)]),
        node("Stop", at(stop[0], stop[1], 40, 40), [image(WHITE, sprite="Images/MiniGames/SG4/Stop")], oid=21),
        node("Read", at(stop[0], stop[1], 10, 10), oid=22),
        node("Number", at(300, 230, 420, 70), [{"type": "CanvasGroup", "id": 30, "fields": {"alpha": 0}}],
             [node("Text", at(0, 0, 420, 70), [text("", 48, oid=31)])]),
        node("Speech1", at(300, 90, 440, 120), [dict(image(speech_colour), id=34)],
             [node("Text", at(0, 0, 420, 110), [text("", 24, oid=32)])]),
        node("Speech2", at(300, -80, 440, 120), [dict(image(speech_colour), id=35)],
             [node("Text", at(0, 0, 420, 110), [text("", 24, oid=33)])]),
    ])


PHONE_STATUS = "1-1908G-phone"
PHONE_NUMBER = [1, 2, 1, 2, 1, 2]
PHONE_NUMBER2 = [2, 2, 2, 1, 1, 1]


# ---- the coin switch, the butterfly ending and the three-part collection ----------------------
# The coin hangs on the boy's 1909 wall above the cabinet (screen 430, 280 from the top left); the
# girl falls in at the same place of her room. The butterfly's cocoon and the three parts stand in
# the girl's 1910, low in the middle. Ids 96000 and up are the groups' own.
COIN_STATUS = "1-1909B-coin"
PARTS_STATUS = "1-1910G-parts"
COIN_AT = (430, 280)
ENDING_AT = (1170, 760)
PARTS_X, PARTS_Y = 1280, (695, 745, 795)
NOTE_AT = (1355, 720)
TEXT_AT = (1320, 858)


def world_at(x, y):
    """The world point of a screen point (from the top left) of the chapter camera."""
    return [round((x - 960) / 100.0, 3), round((540 - y) / 100.0, 3), 0]


def ui_at(x, y, w, h):
    return at(x - 960, 540 - y, w, h)


def coin_skeleton():
    """The coin: it flashes gold as it is taken, spins on bright and fades as it hands over."""
    s = quad("coin", 110, 110, "#00000000")
    s["animations"] = {
        "hide": colours("coin", [(0, "#00000000")], duration=0.1),
        "act-GetCoin": colours("coin", [(0, "#C8A04080"), (0.5, "#F8D860FF"), (0.9, "#FFF0A0FF")]),
        "act-GetCoin2": colours("coin", [(0, "#FFF0A0FF"), (1.0, "#F8D860FF"), (2.0, "#F8D86000")]),
    }
    return s


def girl_skeleton():
    """The girl as she falls in: faint to rose over 0.833 s, then a slow breath."""
    s = quad("girl", 80, 150, "#00000000")
    s["animations"] = {
        "hide": colours("girl", [(0, "#00000000")], duration=0.1),
        "act-girlDown": colours("girl", [(0, "#E0809020"), (0.833, "#E07090FF")]),
        "loop-girl": colours("girl", [(0, "#E07090FF"), (1, "#F090A8FF"), (2, "#E07090FF")]),
    }
    return s


def butterfly_skeleton():
    """The butterfly: a still brown cocoon colour, then 5.6 s of wing colours."""
    s = quad("butterfly", 110, 90, "#00000000")
    keys = [(0, "#4060C0FF")]
    for i in range(1, 12):
        keys.append((i * 0.5, "#F0A030FF" if i % 2 else "#4060C0FF"))
    s["animations"] = {"idle": colours("butterfly", [(0, "#8A6A40FF"), (1, "#8A6A40FF")]),
                       "act": colours("butterfly", keys)}
    return s


def coin_spot():
    """The coin on its nail on the wall."""
    s, c = surface(100, 100)
    c.arc(50, 54, 36, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.arc(50, 54, 26, 0, 2 * math.pi)
    fill_with(c, (0.95, 0.80, 0.40))
    c.rectangle(47, 4, 6, 16)
    fill_with(c, WOOD_DARK)
    return s


def cocoon():
    """The cocoon hanging from a twig."""
    s, c = surface(90, 120)
    c.rectangle(10, 8, 70, 6)
    fill_with(c, WOOD)
    ellipse(c, 45, 66, 22, 44, 1)
    fill_with(c, (0.62, 0.52, 0.36))
    return s


def parts_hook():
    """The ring the third part hangs on."""
    s, c = surface(60, 60)
    c.arc(30, 30, 24, 0, 2 * math.pi)
    stroke_with(c, 5, (0.85, 0.30, 0.25))
    return s


def parts_note():
    """The folded note beside the parts."""
    s, c = surface(60, 60)
    rounded(c, 6, 10, 48, 40, 4)
    fill_with(c, CREAM)
    for y in (20, 30, 40):
        c.rectangle(14, y, 32, 3)
        fill_with(c, (0.5, 0.45, 0.4))
    return s


def world_node(name, point, components, oid=None, active=True, children=None, scale=None):
    n = {"name": name, "transform": {"position": world_at(*point)}}
    if scale:
        n["transform"]["scale"] = scale
    if oid is not None:
        n = dict({"id": oid}, **n)
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(path, order=6, color=None):
    c = {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order}}
    if color:
        c["fields"]["color"] = color
    return c


def collider(w, h):
    return {"type": "BoxCollider2D", "fields": {"size": [w, h]}}


def clicks(oid, target, type_name, method):
    return {"type": "ClickObjectArea", "fields": {"objectArea": {"ref": oid},
                                                  "onClickEvent": [{"target": {"ref": target}, "type": type_name, "method": method}]}}


def glow(name, point, oid, color, scale=2):
    return world_node(name, point, [sprite("Images/Demo/glow", 5, color)], oid=oid, active=False, scale=[scale, scale, 1])


def shown_by(entries):
    """A status view: each (object id, status id, value, negation value or None)."""
    state = []
    for oid, sid, value, negation in entries:
        e = {"sceneObject": {"ref": oid}, "gameStatusParam": {"type": "GameStatus", "id": sid, "value": value}}
        if negation is not None:
            e["negationGameStatusParam"] = {"type": "GameStatus", "id": sid, "value": negation}
        state.append(e)
    return {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive",
                                             "fields": {"gradualDuration": 0.5, "stateList": state}}]}


def coin_group():
    """The boy's 1909: the coin on the wall; taken, it hands the story to the girl. The coin's
    sequence (with the girl, hidden) is a UI object that leaves the room when the coin is taken."""
    spot = world_node("CoinSpot", COIN_AT, [sprite("Images/MiniGames/Coin/CoinSpot"), collider(1.0, 1.0),
                                            clicks(96001, 96011, "coin.CoinGet09B", "GetCoin")], oid=96001)
    get = node("CoinGet", ui_at(COIN_AT[0], COIN_AT[1], 160, 200), [
        {"type": "coin.CoinGet09B", "id": 96011, "fields": {
            "_coinSg": {"ref": 96021}, "_endParm": {"type": "GameStatus", "id": COIN_STATUS, "value": "1"}}},
    ], [
        node("Girl", at(0, 0, 80, 150), [{"type": "SkeletonGraphic", "id": 96021, "fields": {
            "skeletonDataAsset": "Skeletons/CoinGirl", "startingAnimation": "hide", "raycastTarget": False}}], active=False),
    ], oid=96010)
    # Taken once, the coin is gone from the wall for good.
    return {"name": "Coin", "transform": {}, "children": [spot, get, shown_by([(96001, COIN_STATUS, "0", "1")])]}


def ending_group():
    """The girl's 1910: the cocoon, there once the girl has fallen in; a click shows the butterfly."""
    cocoon_spot = world_node("Cocoon", ENDING_AT, [sprite("Images/MiniGames/Ending/Cocoon"), collider(0.9, 1.2),
                                                   clicks(96101, 96111, "butterfly.ButterflyEndingCtrl", "Show")], oid=96101)
    ctrl = world_node("Butterfly", (ENDING_AT[0], ENDING_AT[1] - 20),
                      [{"type": "butterfly.ButterflyEndingCtrl", "id": 96111, "fields": {"audioId": "demo_pop"}}])
    return {"name": "Ending", "transform": {}, "children": [cocoon_spot, ctrl, shown_by([(96101, COIN_STATUS, "1", None)])]}


def parts_group():
    """The girl's 1910: three parts in a column, each taken by its click (the third by its ring);
    all taken, the column glows. The note beside them fades a line in; a click on the line fades it out."""
    parts = []
    for i, y in enumerate(PARTS_Y):
        comps = [{"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/PartPiece", "animationName": "idle",
                                                       "loop": True, "meshScale": 0.01}},
                 {"type": "SkeletonMeshRenderer", "fields": {"sortingOrder": 7}}]
        if i < 2:
            comps += [collider(0.45, 0.45), clicks(96210 + i, 96201, "sg27.SG27_4", "ClickP%d" % (i + 1))]
        parts.append(world_node("Part%d" % (i + 1), (PARTS_X, y), comps, oid=96210 + i))
    ring = world_node("Ring3", (PARTS_X, PARTS_Y[2]), [sprite("Images/MiniGames/Parts3/Ring", 8), collider(0.5, 0.5),
                                                       clicks(96213, 96201, "sg27.SG27_4", "ClickP3")], oid=96213)
    box = world_node("Parts", (PARTS_X, PARTS_Y[1]), [
        {"type": "sg27.SG27_4", "id": 96201, "fields": {"btn03": {"ref": 96213}, "target1": {"ref": 96210},
                                                       "target2": {"ref": 96211}, "target3": {"ref": 96212}}},
        {"type": "SetStatusForm", "fields": {"statusParam": [{"type": "GameStatus", "id": PARTS_STATUS, "value": "1"}]}},
    ])
    note = world_node("Note", NOTE_AT, [sprite("Images/MiniGames/Parts3/Note"), collider(0.6, 0.6),
                                        clicks(96240, 96251, "sg27.SG27_5", "Open")], oid=96240)
    line = node("Line", ui_at(TEXT_AT[0], TEXT_AT[1], 136, 36), [
        {"type": "CanvasGroup", "id": 96252, "fields": {"alpha": 0}},
        image([0.97, 0.92, 0.80, 0.9], raycast=True),
        {"type": "sg27.SG27_5", "id": 96251, "fields": {"textGP": {"ref": 96252}}},
        on_click(96251, "sg27.SG27_5", "Close"),
    ], [node("Text", full(), [text("Three make one", 15)])])
    canvas = {"name": "NoteCanvas", "rectTransform": {}, "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 18}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}},
        {"type": "GraphicRaycaster"}], "children": [line]}
    done = glow("PartsDone", (PARTS_X, PARTS_Y[1]), 96230, [0.7, 0.9, 1.0, 1], scale=2)
    return {"name": "Parts3", "transform": {}, "children": parts + [ring, box, done, note, canvas,
                                                                       shown_by([(96230, PARTS_STATUS, "1", None)])]}


def write_skeletons(makers):
    """Writes each (name, make) pair's skeleton, make(), under Resources/Skeletons."""
    for name, make in makers:
        with open(os.path.join(SKELETONS, name + ".skeleton.json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, indent=1, ensure_ascii=False)


def coin_and_ending():
    write_skeletons((("Coin09B", coin_skeleton), ("CoinGirl", girl_skeleton), ("ButterflyEnding", butterfly_skeleton)))
    save(coin_spot(), "Coin/CoinSpot")
    save(cocoon(), "Ending/Cocoon")
    save(parts_hook(), "Parts3/Ring")
    save(parts_note(), "Parts3/Note")
    coin = node("Coin09B", ui_at(COIN_AT[0], COIN_AT[1], 110, 110), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Coin09B", "startingAnimation": "hide",
                                               "raycastTarget": False}}])
    write("Resources/UI/Coin09B.json", {"root": coin})
    # Made at scale 0: the ending shows once its first step has run.
    ending = {"name": "ButterflyEnding", "transform": {"scale": [0, 0, 1]}, "children": [
        {"name": "Wings", "transform": {}, "components": [
            {"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/ButterflyEnding", "animationName": "idle",
                                                 "loop": True, "meshScale": 0.01}},
            {"type": "SkeletonMeshRenderer", "fields": {"sortingOrder": 9}}]}]}
    write("Resources/Prefabs/ButterflyEnding.json", {"root": ending})
    place_group("LevelC1-S1-B.json", "Level1909B", coin_group())
    place_group("LevelC1-S1-G.json", "Level1910G", ending_group())
    place_group("LevelC1-S1-G.json", "Level1910G", parts_group())


# The diary pop-up's status (the room lights its shelf) and where the dialogue stands.
DIARY_STATUS = "1-1908B-30"
DIALOG_HOME = "Level1908G"
DIALOG_AT = (625, 225)


# ---- the rooms' small scene scripts ----

SCN = "Scripts/"
SPIDER_STATUS = "1-1908B-12"
POSTCARD_STATUS = "1-1908G-4"
TOY_STATUS = "1-1909G-toy"
PICK_STATUS = "1-1909G-pick"


def scn_toys():
    """The 1909 floor toys' skeleton: one quad, a colour per animation. The wind-up toy flashes as
    it is wound (act) and rocks in place (loop); the snow globe is blue, turning white while it
    snows (the fall keys the same slot on its own track); the ball flashes as it is picked up; the
    album's pages are three colours."""
    s = quad("toy", 56, 56, "#00000000")
    s["animations"] = {
        "idle": colours("toy", [(0, "#C86A3AFF"), (1, "#C86A3AFF")]),
        "act": colours("toy", [(0, "#FFE08AFF"), (0.3, "#C86A3AFF")]),
        "loop": colours("toy", [(0, "#C86A3AFF"), (0.5, "#E08A4AFF"), (1, "#C86A3AFF")]),
        "globe": colours("toy", [(0, "#5A8AC8FF"), (1, "#5A8AC8FF")]),
        "act_snow": colours("toy", [(0, "#5A8AC8FF"), (0.3, "#C8DCF0FF")]),
        "act_no_snow": colours("toy", [(0, "#C8DCF0FF"), (0.3, "#5A8AC8FF")]),
        "loop_no_snow": colours("toy", [(0, "#5A8AC8FF"), (1, "#5A8AC8FF")]),
        "loop_snow": colours("toy", [(0, "#6A9AD8FF"), (1, "#5A8AC8FF")]),
        "loop_snow_fall": colours("toy", [(0, "#FFFFFFFF"), (0.25, "#DCE8F8FF"), (0.5, "#FFFFFFFF")]),
        "ball": colours("toy", [(0, "#D84A4AFF"), (1, "#D84A4AFF")]),
        "pick": colours("toy", [(0, "#FFFFFFFF"), (0.3, "#D84A4A00")]),
        "book": colours("toy", [(0, "#7A4A2AFF"), (1, "#7A4A2AFF")]),
        "page1": colours("toy", [(0, "#F0E0B0FF"), (0.3, "#B07A4AFF")]),
        "page2": colours("toy", [(0, "#B0D0A0FF"), (0.3, "#6A8A4AFF")]),
        "page3": colours("toy", [(0, "#B0C0E0FF"), (0.3, "#5A6A9AFF")]),
    }
    return s


def scn_hour_sign():
    """The clock's hour sign: a skin per hour ("1" to "12"), each the picture of its number; it
    fades out and in as the hour changes."""
    skins = [{"name": "default", "attachments": {"sign": {"sign": {"width": 44, "height": 44, "path": "Images/MiniGames/Scripts/Hour12"}}}}]
    for h in range(1, 13):
        skins.append({"name": str(h), "attachments": {"sign": {"sign": {"width": 44, "height": 44,
                                                                        "path": "Images/MiniGames/Scripts/Hour%d" % h}}}})
    return {"name": "sign", "bones": [{"name": "root"}],
            "slots": [{"name": "sign", "bone": "root", "attachment": "sign", "color": "#FFFFFFFF"}],
            "skins": skins,
            "animations": {"loop": colours("sign", [(0, "#FFFFFFFF"), (1, "#FFFFFFFF")]),
                           "act_out": colours("sign", [(0, "#FFFFFFFF"), (0.2, "#FFFFFF00")]),
                           "act_enter": colours("sign", [(0, "#FFFFFF00"), (0.2, "#FFFFFFFF")])}}


def scn_hour(h):
    s, c = surface(44, 44)
    rounded(c, 2, 2, 40, 40, 8)
    fill_stroke(c, CREAM, 2, WOOD_DARK)
    c.select_font_face("DejaVu Sans", 0, 1)
    c.set_font_size(22)
    label = str(h)
    ext = c.text_extents(label)
    c.move_to(22 - ext.width / 2 - ext.x_bearing, 22 - ext.height / 2 - ext.y_bearing)
    c.show_text(label)
    return s


def scn_spider():
    s, c = surface(60, 60)
    c.set_source_rgb(0.12, 0.10, 0.10)
    c.set_line_width(3)
    for side in (-1, 1):
        for k in range(4):
            y = 22 + k * 6
            c.move_to(30, y)
            c.curve_to(30 + side * 14, y - 10, 30 + side * 22, y - 4, 30 + side * 27, y + 8)
            c.stroke()
    c.arc(30, 24, 9, 0, 2 * math.pi)
    c.fill()
    c.arc(30, 38, 12, 0, 2 * math.pi)
    c.fill()
    c.set_source_rgb(0.85, 0.25, 0.20)
    c.arc(26, 22, 2, 0, 2 * math.pi)
    c.arc(34, 22, 2, 0, 2 * math.pi)
    c.fill()
    return s


def scn_web():
    s, c = surface(160, 160)
    c.set_source_rgba(0.92, 0.92, 0.96, 0.85)
    c.set_line_width(1.6)
    for k in range(8):
        a = k * math.pi / 4
        c.move_to(80, 80)
        c.line_to(80 + 76 * math.cos(a), 80 + 76 * math.sin(a))
        c.stroke()
    for r in (18, 34, 50, 66):
        for k in range(8):
            a0, a1 = k * math.pi / 4, (k + 1) * math.pi / 4
            c.move_to(80 + r * math.cos(a0), 80 + r * math.sin(a0))
            c.line_to(80 + r * math.cos(a1), 80 + r * math.sin(a1))
        c.stroke()
    return s


def scn_shadow():
    s, c = surface(60, 20)
    ellipse(c, 30, 10, 26, 7, 1)
    fill_with(c, (0, 0, 0, 0.35))
    return s


def scn_card(open_side):
    """The postcard, 200 x 140: its picture (a lighthouse by the sea) or its written back."""
    s, c = surface(200, 140)
    rounded(c, 3, 3, 194, 134, 6)
    fill_stroke(c, CREAM, 3, WOOD)
    if not open_side:
        c.rectangle(14, 14, 172, 70)
        fill_with(c, (0.45, 0.62, 0.85))
        c.rectangle(14, 84, 172, 42)
        fill_with(c, (0.20, 0.34, 0.56))
        c.rectangle(120, 40, 16, 50)
        fill_with(c, (0.95, 0.95, 0.95))
        c.rectangle(120, 54, 16, 10)
        fill_with(c, (0.80, 0.20, 0.20))
    else:
        c.set_source_rgb(0.35, 0.30, 0.45)
        c.set_line_width(2)
        for k in range(5):
            c.move_to(16, 30 + k * 20)
            c.line_to(110, 30 + k * 20)
        c.move_to(100, 12)
        c.line_to(100, 128)
        c.stroke()
        c.rectangle(150, 14, 34, 40)
        fill_with(c, (0.85, 0.35, 0.30))
    return s


def scn_arrow(colour):
    s, c = surface(40, 40)
    c.arc(20, 20, 18, 0, 2 * math.pi)
    fill_with(c, colour)
    c.set_source_rgb(1, 1, 1)
    polygon(c, [(12, 14), (28, 20), (12, 26)])
    c.fill()
    return s


def scn_clock_face():
    s, c = surface(90, 90)
    c.arc(45, 45, 42, 0, 2 * math.pi)
    fill_stroke(c, CREAM, 4, WOOD)
    for k in range(12):
        a = k * math.pi / 6
        c.move_to(45 + 32 * math.cos(a), 45 + 32 * math.sin(a))
        c.line_to(45 + 37 * math.cos(a), 45 + 37 * math.sin(a))
    c.set_line_width(2)
    c.stroke()
    return s


def scn_hand(length, width, colour):
    """A clock hand from the picture's centre upwards, so it turns about its centre."""
    s, c = surface(90, 90)
    c.set_source_rgb(*colour)
    c.set_line_width(width)
    c.set_line_cap(1)
    c.move_to(45, 45)
    c.line_to(45, 45 - length)
    c.stroke()
    c.arc(45, 45, 4, 0, 2 * math.pi)
    c.fill()
    return s


def scn_knob(label, colour):
    s, c = surface(40, 40)
    c.arc(20, 20, 18, 0, 2 * math.pi)
    fill_with(c, colour)
    c.set_source_rgb(1, 1, 1)
    c.select_font_face("DejaVu Sans", 0, 1)
    c.set_font_size(18)
    ext = c.text_extents(label)
    c.move_to(20 - ext.width / 2 - ext.x_bearing, 20 - ext.height / 2 - ext.y_bearing)
    c.show_text(label)
    return s


def scn_glow(colour):
    s, c = surface(80, 80)
    g = cairo.RadialGradient(40, 40, 4, 40, 40, 38)
    g.add_color_stop_rgba(0, colour[0], colour[1], colour[2], 0.9)
    g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0)
    c.set_source(g)
    c.arc(40, 40, 38, 0, 2 * math.pi)
    c.fill()
    return s


def scn_art():
    write_skeletons((("ScnToys", scn_toys), ("ScnHourSign", scn_hour_sign)))
    for h in range(1, 13):
        save(scn_hour(h), SCN + "Hour%d" % h)
    save(scn_spider(), SCN + "Spider")
    save(scn_web(), SCN + "Web")
    save(scn_shadow(), SCN + "Shadow")
    save(scn_card(False), SCN + "CardFront")
    save(scn_card(True), SCN + "CardBack")
    save(scn_arrow((0.29, 0.50, 0.82)), SCN + "TurnOpen")
    save(scn_arrow((0.70, 0.35, 0.30)), SCN + "TurnClose")
    save(scn_clock_face(), SCN + "ClockFace")
    save(scn_hand(24, 5, WOOD_DARK), SCN + "HourHand")
    save(scn_hand(34, 3, (0.55, 0.15, 0.15)), SCN + "MinuteHand")
    save(scn_knob("H", WOOD), SCN + "HourKnob")
    save(scn_knob("M", (0.55, 0.15, 0.15)), SCN + "MinuteKnob")
    save(scn_glow((1.0, 0.85, 0.4)), SCN + "Glow")


# The scripts' room objects. World units are 100 screen pixels, (0, 0) at the screen's centre.
SCN_IMG = "Images/MiniGames/" + SCN


def scn_sprite(oid, name, x, y, picture, order=6, active=True, collider=None, extra=None, children=None, scale=None):
    o = {"id": oid, "name": name, "transform": {"position": [x, y, 0]},
         "components": [{"type": "SpriteRenderer", "id": oid + 1, "fields": {"sprite": SCN_IMG + picture, "sortingOrder": order}}]}
    if scale:
        o["transform"]["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    if collider:
        o["components"].append({"type": "BoxCollider2D", "fields": {"size": list(collider)}})
    o["components"] += extra or []
    if children:
        o["children"] = children
    return o


def scn_skeleton(oid, name, x, y, asset, start, collider, extra=None):
    return {"id": oid, "name": name, "transform": {"position": [x, y, 0]}, "components": [
        {"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/" + asset, "animationName": start, "loop": True,
                                             "meshScale": 0.01}},
        {"type": "SkeletonMeshRenderer", "fields": {"sortingOrder": 7}},
        {"type": "BoxCollider2D", "fields": {"size": list(collider)}}] + (extra or [])}


def scn_click(area, target, type_name, method):
    return {"type": "ClickObjectArea", "fields": {"objectArea": {"ref": area},
                                                  "onClickEvent": [{"target": {"ref": target}, "type": type_name, "method": method}]}}


def scn_status(sid, value):
    return {"type": "GameStatus", "id": sid, "value": str(value)}


def scn_views(entries):
    return {"name": "Views", "components": [{"type": "ListenStateSceneObjectActive", "fields": {"gradualDuration": 0.5, "stateList": [
        {"sceneObject": {"ref": ref}, "gameStatusParam": scn_status(sid, value)} for ref, sid, value in entries]}}]}


def spider_group():
    """The boy's 1908, group "Scripts" on the wall left of the window (screen 520-770 x 140-360):
    the spider hangs at (600, 220) above its shadow; dragged it stays inside the wall patch and
    runs back when let go, and the web it spins then shows at (695, 285). A click on it at rest
    lights it."""
    return {"name": "Scripts", "transform": {}, "children": [
        scn_sprite(86100, "Spider", -3.6, 3.2, "Spider", order=8, collider=(0.6, 0.6), extra=[
            {"type": "scn.SpiderDrag08B", "fields": {"dragType": "Any", "target": {"ref": 86102},
                                                     "minPos": {"ref": 86104}, "maxPos": {"ref": 86105}}}]),
        scn_sprite(86102, "Shadow", -3.6, 3.2, "Shadow", order=7),
        {"id": 86104, "name": "SpiderMin", "transform": {"position": [-4.1, 2.1, 0]}},
        {"id": 86105, "name": "SpiderMax", "transform": {"position": [-2.2, 3.8, 0]}},
        scn_sprite(86110, "Web", -2.65, 2.55, "Web", order=5, active=False, scale=0.8),
        scn_sprite(86112, "SpiderGlow", -3.6, 3.2, "Glow", order=5, active=False),
        # The web once the spider has been back at its place (and clicked since); the glow while clicked.
        {"name": "Views", "components": [{"type": "scn.StatusValueView", "fields": {"statusId": SPIDER_STATUS, "entries": [
            {"sceneObject": {"ref": 86110}, "values": [2, 5]}, {"sceneObject": {"ref": 86112}, "values": [5]}]}}]},
    ]}


def postcard_group():
    """The girl's 1908, group "Postcard" right of the television (screen 1450-1700 x 130-380): the
    card at (1575, 230), its picture side first; the blue button below it turns it over, the red
    one back. The side shown follows its status when the room opens."""
    return {"name": "Postcard", "transform": {}, "children": [
        {"id": 86200, "name": "Card", "transform": {"position": [6.15, 3.1, 0]}, "components": [
            {"type": "scn.PostCardSG", "id": 86201, "fields": {"bgOpen": {"ref": 86202}, "bgClose": {"ref": 86204},
                                                               "openArea": {"ref": 86206}, "closeArea": {"ref": 86208}}}],
         "children": [
            scn_sprite(86202, "Back", 0, 0, "CardBack", active=False),
            scn_sprite(86204, "Front", 0, 0, "CardFront"),
            scn_sprite(86206, "OpenButton", 0, -1.15, "TurnOpen", order=8, collider=(0.45, 0.45),
                       extra=[scn_click(86206, 86201, "scn.PostCardSG", "Open")]),
            scn_sprite(86208, "CloseButton", 0, -1.15, "TurnClose", order=8, active=False, collider=(0.45, 0.45),
                       extra=[scn_click(86208, 86201, "scn.PostCardSG", "Close")]),
         ]},
    ]}


def floor_group():
    """The girl's 1909, group "Scripts2" on the floor strip at the left (screen 230-700 x 790-900),
    at screen y 845 from the left: the wind-up toy (x 262; its third counted click lights it), the
    snow globe (330), the ball to pick up (405; gone for good), the album (480), the clock (560)
    with its hour and minute knobs (620, above and below) and its hour sign (672)."""
    y = -3.05
    return {"name": "Scripts2", "transform": {}, "children": [
        scn_skeleton(86300, "Toy", -6.98, y, "ScnToys", "idle", (0.6, 0.6), [
            {"type": "scn.SpineCounterClick", "id": 86301, "fields": {"target": {"ref": 86300},
                                                                      "statusParam": scn_status(TOY_STATUS, 1)}},
            scn_click(86300, 86301, "scn.SpineCounterClick", "OnClick")]),
        scn_sprite(86302, "ToyDone", -6.98, y, "Glow", order=5, active=False),
        scn_skeleton(86310, "Globe", -6.3, y, "ScnToys", "globe", (0.6, 0.6), [
            {"type": "scn.SnowTrackPlay", "id": 86311, "fields": {"target": {"ref": 86310}, "au_click": "demo_pop"}},
            scn_click(86310, 86311, "scn.SnowTrackPlay", "OnClick")]),
        scn_skeleton(86320, "Ball", -5.55, y, "ScnToys", "ball", (0.6, 0.6), [
            {"type": "scn.PickupObjSetStatus", "fields": {"target": {"ref": 86320}, "param": scn_status(PICK_STATUS, 1),
                                                          "isAnim": True, "anim_act": "pick", "au_pick": "demo_pop"}}]),
        scn_skeleton(86330, "Album", -4.8, y, "ScnToys", "book", (0.6, 0.6), [
            {"type": "scn.VintageSG2", "id": 86331, "fields": {"target": {"ref": 86330}, "acts": ["page1", "page2", "page3"],
                                                               "au_play": "demo_pop"}},
            scn_click(86330, 86331, "scn.VintageSG2", "OnClick")]),
        scn_sprite(86340, "Clock", -4.0, y, "ClockFace", order=6),
        scn_sprite(86342, "HourHand", -4.0, y, "HourHand", order=8, extra=[
            {"type": "scn.HourClick", "id": 86344, "fields": {"target": {"ref": 86350}, "clickAudioId": "demo_pop"}}]),
        scn_sprite(86346, "MinuteHand", -4.0, y, "MinuteHand", order=7, extra=[
            {"type": "scn.MinuteClick", "id": 86348, "fields": {"clickAudioId": "demo_pop"}}]),
        scn_sprite(86352, "HourKnob", -3.4, y + 0.25, "HourKnob", collider=(0.4, 0.4),
                   extra=[scn_click(86352, 86344, "scn.HourClick", "OnClick")]),
        scn_sprite(86354, "MinuteKnob", -3.4, y - 0.25, "MinuteKnob", collider=(0.4, 0.4),
                   extra=[scn_click(86354, 86348, "scn.MinuteClick", "OnClick")]),
        {"id": 86350, "name": "Sign", "transform": {"position": [-2.88, y, 0]}, "components": [
            {"type": "WorldSkeleton", "fields": {"skeletonDataAsset": "Skeletons/ScnHourSign", "animationName": "loop",
                                                 "loop": True, "initialSkinName": "12", "meshScale": 0.01}},
            {"type": "SkeletonMeshRenderer", "fields": {"sortingOrder": 7}}]},
        scn_views([(86302, TOY_STATUS, 1)]),
    ]}


def scn_rooms():
    place_group("LevelC1-S1-B.json", "Level1908B", spider_group())
    place_group("LevelC1-S1-G.json", "Level1908G", postcard_group())
    place_group("LevelC1-S1-G.json", "Level1909G", floor_group())


def main():
    write_skeletons((("Tv53GScreen", screen), ("Tv53GProgrammes", programmes), ("Tv53GPower", power)))
    save(cabinet(), "TV53G/Cabinet")
    save(knob(), "TV53G/Knob")
    save(power_button(), "TV53G/Power")
    save(entrance(), "Entrances/" + TV)
    tv_template(TV, 53)
    save(entrance((0.23, 0.54, 0.42)), "Entrances/" + TV52)
    tv_template(TV52, 52)
    write_skeletons(((POP_FIGURE, pop_figure), ("PopupSmoke", smoke_skeleton), ("PartPiece", part_piece)))
    save(diary_book(), "Popups/Diary")
    save(bubble(420, 150), "Popups/Bubble")
    save(bubble(220, 100), "Popups/BubbleSmall")
    save(room_radio(), "Popups/Radio")
    save(room_speaker(), "Popups/Speaker")
    save(room_stove(), "Popups/Stove")
    popup_templates()
    save(panel(1100, 640), "SG4/Panel")
    save(phone_dial(), "SG4/Dial")
    save(phone_hole(), "SG4/Hole")
    save(phone_ring(), "SG4/Ring")
    save(phone_stop(), "SG4/Stop")
    save(room_phone(), "Entrances/" + PHONE)
    phone_template()
    scn_art()
    scn_rooms()
    coin_and_ending()


if __name__ == "__main__":
    main()
