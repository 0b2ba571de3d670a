#!/usr/bin/env python3
"""Writes the television's skeletons (the screen, the hidden programmes, the power lamp) and its
pictures (the cabinet, a knob, the power button). The skeletons show plain coloured quads: the
normal programme a slow blue, another channel grey snow, each hidden programme a colour of its
own, so a screenshot tells the channel at a glance. The files are committed; run again after
changing this file:
    /usr/bin/python3 scripts/make-minigames-s2.py
"""
import json
import math
import os

from minigame_art import BRASS, CREAM, WOOD, WOOD_DARK, rounded, save, status_form, surface
from ui_content import CLEAR, WHITE, at, image, node, text, write

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKELETONS = os.path.join(ROOT, "content", "Resources", "Skeletons")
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
    c.set_source_rgb(*WOOD)
    c.fill()
    rounded(c, 24, 24, SCREEN_W + 32, SCREEN_H + 32, 30)
    c.set_source_rgb(*WOOD_DARK)
    c.fill()
    return s


def knob():
    """A knob: a brass disc with a dark pointer line running up from the centre."""
    s, c = surface(64, 64)
    c.arc(32, 32, 29, 0, 2 * math.pi)
    c.set_source_rgb(*BRASS)
    c.fill_preserve()
    c.set_line_width(3)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    c.set_line_width(6)
    c.move_to(32, 32)
    c.line_to(32, 6)
    c.stroke()
    return s


def power_button():
    """The power button: a dark square key."""
    s, c = surface(64, 40)
    rounded(c, 2, 2, 60, 36, 8)
    c.set_source_rgb(0.15, 0.15, 0.17)
    c.fill()
    return s


TV = "C1_TV53G_Television"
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


def entrance():
    """The room's television: a small wooden set with a lit blue screen and two brass knobs."""
    s, c = surface(200, 130)
    rounded(c, 4, 4, 192, 122, 14)
    c.set_source_rgb(*WOOD)
    c.fill()
    rounded(c, 16, 16, 118, 98, 12)
    c.set_source_rgb(0.29, 0.50, 0.82)
    c.fill()
    for y in (42, 88):
        c.arc(165, y, 13, 0, 2 * math.pi)
        c.set_source_rgb(*BRASS)
        c.fill()
    return s


def main():
    for name, make in (("Tv53GScreen", screen), ("Tv53GProgrammes", programmes), ("Tv53GPower", power)):
        with open(os.path.join(SKELETONS, name + ".skeleton.json"), "w", encoding="utf-8") as f:
            json.dump(make(), f, indent=1, ensure_ascii=False)
    save(cabinet(), "TV53G/Cabinet")
    save(knob(), "TV53G/Knob")
    save(power_button(), "TV53G/Power")
    save(entrance(), "Entrances/" + TV)
    tv_template(TV, 53)


if __name__ == "__main__":
    main()
