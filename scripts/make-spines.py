#!/usr/bin/env python3
"""The spring boxes of the girl's 1908 room: a jack-in-the-box on the floor right of the door opens
two shelves of smaller boxes, each worked by one of the room's skeleton players. Writes the spring
box skeleton, the shelf pictures, the window templates UI/SpineShelf1 and UI/SpineShelf2 and the
room's group "Spines" (appended at the end of Level1908G's children, replaced when it is there).
Run again after changing this file:
    /usr/bin/python3 scripts/make-spines.py
"""
import json
import math
import os

from minigame_art import BRASS, CREAM, WOOD_DARK, button, close_button, label, next_button, panel, rounded, surface
import room_groups
from ui_content import ROOT, at, call, image, node, on_click, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Spines")
SKELETONS = os.path.join(ROOT, "Resources", "Skeletons")
PIC = "Images/Rooms/Spines/"
BOX = "Skeletons/SpringBox"
CREAM4 = list(CREAM) + [1]


# ---- the spring box skeleton -----------------------------------------------------------------------

def quad(w, h, colour, x=0.0, y=0.0):
    return {"x": x, "y": y, "width": w, "height": h, "color": colour}


def spring_box():
    """A box with a lid hinged at its left, a jack on a spring inside and a key at its side. The
    click pops the jack (its "pop" event half way), the second click puts it back."""
    bones = [
        {"name": "root"},
        {"name": "box", "parent": "root"},
        {"name": "lid", "parent": "box", "x": -70, "y": 120},
        {"name": "jack", "parent": "box", "y": 10},
        {"name": "head", "parent": "jack", "y": 60},
        {"name": "key", "parent": "box", "x": 82, "y": 60},
    ]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("jack", "head", "box", "lid", "key")]
    default = {
        "jack": {"jack": quad(22, 60, "#BDC3C7FF", y=30)},
        "head": {"head": quad(56, 56, "#F5CBA7FF", y=28)},
        "box": {"box": quad(140, 120, "#C0392BFF", y=60)},
        "lid": {"lid": quad(150, 16, "#7D3C98FF", x=75)},
        "key": {"key": quad(26, 40, "#D4AC0DFF", x=13)},
    }
    bright = {"box": {"box": quad(140, 120, "#F1C40FFF", y=60)}, "lid": {"lid": quad(150, 16, "#1ABC9CFF", x=75)}}

    def keys(kind, *points):
        if kind == "rotate":
            return [{"time": t, "angle": a} for t, a in points]
        return [{"time": t, "x": x, "y": y} for t, x, y in points]

    up, open_lid = 100, 110
    anims = {
        "idle": {"bones": {"key": {"rotate": keys("rotate", (0, 0), (0.5, 20), (1, 0))}}},
        "click": {"bones": {"lid": {"rotate": keys("rotate", (0, 0), (0.2, open_lid))},
                            "jack": {"translate": keys("translate", (0, 0, 0), (0.15, 0, 0), (0.35, 0, up))}},
                  "events": [{"time": 0.2, "name": "pop"}]},
        "loop": {"bones": {"lid": {"rotate": keys("rotate", (0, open_lid))},
                           "jack": {"translate": keys("translate", (0, 0, up))},
                           "head": {"rotate": keys("rotate", (0, 0), (0.25, 15), (0.75, -15), (1, 0))}}},
        "click2": {"bones": {"lid": {"rotate": keys("rotate", (0, open_lid), (0.2, open_lid), (0.4, 0))},
                             "jack": {"translate": keys("translate", (0, 0, up), (0.25, 0, 0))}}},
        "loop2": {"bones": {"box": {"rotate": keys("rotate", (0, 0), (0.25, 3), (0.75, -3), (1, 0))}}},
        "press": {"bones": {"box": {"scale": keys("scale", (0, 1, 1), (0.3, 1.1, 0.8))}}},
        "release": {"bones": {"box": {"scale": keys("scale", (0, 1.1, 0.8), (0.3, 1, 1))}}},
        "spin": {"bones": {"lid": {"rotate": keys("rotate", (0, open_lid))},
                           "jack": {"translate": keys("translate", (0, 0, up))},
                           "head": {"rotate": keys("rotate", (0, 0), (0.25, 90), (0.5, 180), (0.75, 270), (1, 360))}}},
    }
    return {"skeleton": {"name": "SpringBox"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": default}, {"name": "bright", "attachments": bright}],
            "events": {"pop": {"string": "pop"}}, "animations": anims, "mix": {"default": 0}}


# ---- pictures --------------------------------------------------------------------------------------

def save(s, name):
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def draw_star():
    s, c = surface(64, 64)
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = -math.pi / 2 + i * math.pi / 5
        (c.move_to if i == 0 else c.line_to)(32 + r * math.cos(a), 34 + r * math.sin(a))
    c.close_path()
    c.set_source_rgb(1.0, 0.85, 0.25)
    c.fill()
    save(s, "Star")


def draw_round(name, colour, mark):
    s, c = surface(64, 64)
    c.arc(32, 32, 28, 0, 2 * math.pi)
    c.set_source_rgb(*colour)
    c.fill()
    label(c, mark, 32, 32, 34, CREAM)
    save(s, name)


def draw_confetti():
    s, c = surface(160, 100)
    colours = [(0.9, 0.3, 0.3), (0.3, 0.7, 0.9), (1.0, 0.85, 0.25), (0.4, 0.8, 0.4)]
    for i in range(18):
        c.set_source_rgb(*colours[i % 4])
        x, y = 12 + (i * 37) % 136, 10 + (i * 23) % 80
        rounded(c, x, y, 10, 6, 2)
        c.fill()
    save(s, "Confetti")


def draw_art():
    save(panel(1000, 560), "Shelf")
    save(close_button(), "Close")
    save(next_button(), "Next")
    draw_star()
    draw_confetti()
    for name, value in (("Play", "Play"), ("Keep", "Keep"), ("Spin", "Spin"), ("Lucky", "Lucky"), ("Medal", "Medal")):
        save(button(value), "Button" + name)
    draw_round("Open", (0.30, 0.65, 0.35), "+")
    draw_round("Shut", (0.80, 0.30, 0.25), "-")
    draw_round("Hint", (0.25, 0.45, 0.80), "?")
    draw_round("Crank", (0.55, 0.45, 0.30), "@")


# ---- templates -------------------------------------------------------------------------------------


def graphic(anim="idle", raycast=False, scale=0.6):
    fields = {"skeletonDataAsset": BOX, "meshScale": scale, "raycastTarget": raycast, "color": [1, 1, 1, 1]}
    if anim:
        fields.update(startingAnimation=anim, startingLoop=True)
    return {"type": "SkeletonGraphic", "fields": fields}


def box_rect(x, y=0):
    # The skeleton's origin (the box's floor) sits at the rectangle's pivot.
    return dict(at(x, y, 100, 110), pivot=[0.5, 0])


def star(name, x, oid):
    return node(name, at(x, -130, 64, 64), [image([1, 1, 1, 1], sprite=PIC + "Star")], active=False, oid=oid)


def toggler(name, go, oid):
    """An object whose one event shows (or hides again) `go`."""
    return node(name, at(0, 0, 10, 10), [{"type": "ObjectEvent", "id": oid, "fields": {"go": {"ref": go}}}])


def point(kind, anim="", event=""):
    return {"type": "UISpineEventPoint", "fields": {"type": kind, "animName": anim, "eventName": event}}


def frame(name, title, comps, children, y, close_id=1):
    root = node(name, at(0, y, 1000, 560), [
        {"type": "Image", "fields": {"sprite": PIC + "Shelf", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": close_id, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
    ] + comps, [node("Title", at(0, 230, 700, 60), [text(title, 40, color=CREAM4)])] + children + [
        node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                            on_click(close_id, "GraphicFade", "CloseFade")])])
    root["active"] = False
    return {"root": root}


START, COMPLETE = 0, 3


def cycle(name, kind, x, oid, first, second, extra=None):
    """A box stepping round two states, each shown by its own button under it."""
    fields = {"objectAreas": [{"ref": first}, {"ref": second}], "animClickName": ["click", "click2"],
              "animLoopName": ["loop", "loop2"]}
    fields.update(extra or {})
    return node(name, box_rect(x), [graphic(None), {"type": kind, "fields": fields}], [
        node("Open", at(-30, -95, 56, 56), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Open")], oid=first),
        node("Shut", at(30, -95, 56, 56), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Shut")], oid=second),
    ], oid=oid)


def shelf_one():
    """The spring boxes: a remembered one-shot box with a little box riding on its news, a two-step
    box, a box with a crank of its own, and two boxes stepping round their states (one kept in the
    save, one not)."""
    comps = [{"type": "UISpineEventController", "fields": {"events": [
        {"point": {"ref": 31}, "eventInfo": {"ref": 91}},
        {"point": {"ref": 41}, "eventInfo": {"ref": 92}},
    ]}}]
    once = {"type": "ClickSpinePlayAreaS", "id": 21, "fields": {
        "objectArea": {"ref": 20}, "isUI": True, "animClickName": "click", "animLoopName": "loop",
        "OnPlayEndEvent": [call(90, "ObjectEvent", "EventOn")]}}
    bee = [graphic(None, scale=0.4), {"type": "ClickSpinePlayBee", "fields": {
        "animClickName": "spin", "animLoopName": "idle", "clickSpinePlayAreaS": {"ref": 21}}}, dict(point(START, "spin"), id=31)]
    steps = {"type": "ClickSpinePlayAreaM", "fields": {
        "objectArea": {"ref": 40}, "isUI": True, "animClickName": "click", "animLoopName": "loop",
        "animClickName2": "click2", "animLoopName2": "loop2"}}
    crank = {"type": "ClickSpinePlayAreaAdd", "fields": {
        "objectArea": {"ref": 50}, "objectAreas": [{"ref": 51}], "isUI": True, "animClickName": "click", "animLoopName": "loop",
        "OnPlayStartEvent": [call(93, "ObjectEvent", "EventOn")]}}
    children = [
        node("Once", box_rect(-400), [graphic(raycast=True), once], oid=20),
        node("Rider", box_rect(-290), bee, oid=30),
        node("Steps", box_rect(-160), [graphic(raycast=True), steps, dict(point(START, "loop2"), id=41)], oid=40),
        node("Crank", box_rect(0), [graphic(raycast=True), crank],
             [node("Handle", at(80, 40, 56, 56), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Crank")], oid=51)], oid=50),
        cycle("Kept", "ClickSpinePlayMSingleArea", 190, 60, 61, 62),
        cycle("Loose", "ClickSpineMSingleNotSaveArea", 360, 70, 71, 72),
        star("OnceStar", -400, 80), star("RiderStar", -290, 81), star("StepsStar", -160, 82), star("CrankStar", 0, 83),
        toggler("OnceShows", 80, 90), toggler("RiderShows", 81, 91), toggler("StepsShows", 82, 92), toggler("CrankShows", 83, 93),
        node("Next", at(440, -220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Next"),
                                            on_click(100, "GraphicFade", "OpenFade")]),
        {"template": "UI/SpineShelf2", "id": 100, "active": False},
    ]
    return frame("SpineShelf1", "The spring boxes", comps, children, 40)


def shelf_two():
    """The players: a box squeezed while held, boxes played by buttons (once then looped, a one-shot
    kept in the save, a spin on a track of its own, a pick of two), a box looped by a timer, a box
    turned by a slider, a hint and a medal."""
    comps = [
        {"type": "UISpineEventController", "fields": {"events": [
            {"point": {"ref": 31}, "eventInfo": {"ref": 91}},
            {"point": {"ref": 41}, "eventInfo": {"ref": 92}},
            {"point": {"ref": 51}, "eventInfo": {"ref": 93}},
            {"point": {"ref": 52}, "eventInfo": {"ref": 93}},
            {"point": {"ref": 61}, "eventInfo": {"ref": 94}},
        ]}},
        {"type": "AnimTimeEventController", "fields": {"events": [{"deltaTime": 0.5, "eventInfo": {"ref": 65}}]}},
        {"type": "SliderEventController", "fields": {"events": [{"slider": {"ref": 75}, "eventInfo": {"ref": 79}}]}},
    ]
    squeeze = {"type": "PointerSpinePlayArea", "fields": {
        "objectArea": {"ref": 10}, "isUI": True, "act": "press", "loop2": "loop2", "act2": "release", "loop": "idle"}}
    children = [
        node("Squeeze", box_rect(-400, 40), [graphic(raycast=True), squeeze], oid=10),
        node("Player", box_rect(-260, 40), [graphic()], oid=20),
        node("PlayButton", at(-260, -40, 104, 48), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "ButtonPlay"),
            {"type": "PlaySpine", "id": 22, "fields": {"target": {"ref": 20}, "act": "click", "loop": "loop",
                                                       "au_act": "demo_tune_b", "auDelay": 0.2}},
            on_click(22, "PlaySpine", "Play")]),
        node("Keeper", box_rect(-120, 40), [
            graphic(),
            {"type": "SetStatusPlaySpine", "id": 32, "fields": {"animClickName": "click", "animLoopName": "loop"}},
            dict(point(START, "loop"), id=31)], oid=30),
        node("KeepButton", at(-120, -40, 104, 48), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "ButtonKeep"),
                                                    on_click(32, "SetStatusPlaySpine", "OnSetStatusPlayAnim")]),
        node("Spinner", box_rect(20, 40), [
            graphic(),
            {"type": "AnimTrackPlayCtrl", "id": 42, "fields": {"animName": "spin", "track": 1, "clearTrackOnEnd": True}},
            dict(point(COMPLETE, "spin"), id=41)], oid=40),
        node("SpinButton", at(20, -40, 104, 48), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "ButtonSpin"),
                                                  on_click(42, "AnimTrackPlayCtrl", "Play")]),
        node("Lucky", box_rect(160, 40), [graphic(), dict(point(START, "click"), id=51), dict(point(START, "click2"), id=52)], oid=50),
        node("LuckyPick", at(0, 0, 10, 10), [{"type": "RandomAnimEvent", "id": 55, "fields": {
            "spineData": {"trans": {"ref": 50}}, "animNames": ["click", "click2"]}}]),
        node("LuckyButton", at(160, -40, 104, 48), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "ButtonLucky"),
                                                    on_click(55, "RandomAnimEvent", "EventOn")]),
        node("Ticker", box_rect(300, 40), [graphic(), dict(point(START, "loop"), id=61)], oid=60),
        node("TickerPlays", at(0, 0, 10, 10), [{"type": "AnimEvent", "id": 65, "fields": {
            "spineData": {"trans": {"ref": 60}}, "animName": "loop", "loop": True, "isPlayReset": False}}]),
        node("Dial", box_rect(-260, -200), [graphic(None)], oid=70),
        node("DialTurns", at(0, 0, 10, 10), [{"type": "AnimSliderEvent", "id": 79, "fields": {
            "spineData": {"trans": {"ref": 70}}, "animName": "spin"}}]),
        node("Knob", at(120, -170, 300, 36), [
            {"type": "Image", "fields": {"color": [0.35, 0.33, 0.3, 1], "raycastTarget": True}},
            {"type": "Slider", "id": 75, "fields": {"fillRect": {"ref": 76}, "handleRect": {"ref": 77}, "value": 0}},
        ], [
            node("FillArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, None, [
                node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                     [{"type": "Image", "fields": {"color": list(BRASS) + [1], "raycastTarget": False}}], oid=76)]),
            node("HandleArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, None, [
                node("Handle", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [36, 20]},
                     [{"type": "Image", "fields": {"color": CREAM4, "raycastTarget": True}}], oid=77)]),
        ]),
        node("Hint", at(330, -170, 64, 64), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Hint"),
            {"type": "HintArea02", "fields": {"objectArea": {"ref": 80}, "isUI": True, "key": "hint_1908G_spines", "type": "LeftUp",
                                              "autoClose": True, "delta": 0.5}}], oid=80),
        node("Medal", at(-380, -200, 104, 48), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "ButtonMedal"),
            {"type": "ClickToGetAchievement", "id": 85, "fields": {"tagId": "08g_springbox"}},
            on_click(85, "ClickToGetAchievement", "SetTag")]),
        star("KeeperStar", -120, 81), star("SpinnerStar", 20, 82), star("LuckyStar", 160, 83), star("TickerStar", 300, 84),
        toggler("KeeperShows", 81, 91), toggler("SpinnerShows", 82, 92), toggler("LuckyShows", 83, 93), toggler("TickerShows", 84, 94),
    ]
    for c in children:
        if c.get("name", "").endswith("Star"):
            c["rectTransform"]["anchoredPosition"][1] = -100
    return frame("SpineShelf2", "The players", comps, children, -40)


# ---- the room's group ------------------------------------------------------------------------------

SPINES_ID = 79800


def spines_group():
    box, skel, shelf1, doll, doll_skel = SPINES_ID, SPINES_ID + 1, SPINES_ID + 10, SPINES_ID + 20, SPINES_ID + 21
    point, skin, confetti = SPINES_ID + 2, SPINES_ID + 30, SPINES_ID + 31
    return {"name": "Spines", "transform": {}, "children": [
        {"id": box, "name": "SpringBox", "transform": {"position": [4.5, -1.9, 0]}, "components": [
            {"type": "WorldSkeleton", "id": skel, "fields": {"skeletonDataAsset": BOX, "animationName": "idle", "loop": True,
                                                             "meshScale": 0.008}},
            {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.0], "offset": [0, 0.5]}},
            {"type": "SetStatusForm", "id": SPINES_ID + 3, "fields": {"statusParam": [
                {"type": "GameStatus", "id": "1-1908G-spines", "value": "1"}]}},
            {"type": "ClickSpinePlayAreaAdd", "fields": {
                "objectArea": {"ref": box}, "objectAreas": [{"ref": SPINES_ID + 5}], "animClickName": "click", "animLoopName": "idle",
                "statusForm": {"ref": SPINES_ID + 3}, "OnPlayStartEvent": [call(shelf1, "GraphicFade", "OpenFade")]}},
            {"type": "SpineEventPoint", "id": point, "fields": {"type": 4, "eventName": "pop"}},
            {"type": "NeedHighLight"},
        ], "children": [
            {"id": SPINES_ID + 5, "name": "Key", "transform": {"localPosition": [0.75, 0.48, 0]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [0.3, 0.4]}}]},
        ]},
        {"id": doll, "name": "Doll", "transform": {"position": [3.6, -1.9, 0]}, "components": [
            {"type": "WorldSkeleton", "id": doll_skel, "fields": {"skeletonDataAsset": "Skeletons/Walker", "animationName": "idle",
                                                                  "loop": True, "meshScale": 0.003}}]},
        {"name": "Pop", "components": [
            {"type": "SpineEventController", "fields": {"events": [{"point": {"ref": point}, "eventInfo": {"ref": skin}}]}},
            {"type": "SpineSkinEvent", "id": skin, "fields": {"skeleton": {"ref": skel}, "skeletonSkinName": "bright"}},
            {"type": "ObjectEvent", "fields": {"go": {"ref": confetti}}},
        ]},
        {"name": "Windows", "rectTransform": {}, "components": [
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 25}},
            {"type": "GraphicRaycaster"},
        ], "children": [
            node("Confetti", at(450, -40, 160, 100), [image([1, 1, 1, 1], sprite=PIC + "Confetti")], active=False, oid=confetti),
            {"template": "UI/SpineShelf1", "id": shelf1, "active": False},
        ]},
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            {"name": "Trigger:spines", "components": [
                {"type": "world.StatusTrigger", "fields": {"statusParams": [{"type": "GameStatus", "id": "1-1908G-spines", "value": "1"}]}}],
             # Disabled, the action hides the doll when it runs and not on every frame before.
             "children": [{"name": "DollHides", "components": [{"type": "world.AlphaAction", "enabled": False,
                                                                   "fields": {"worldSkeleton": {"ref": doll_skel}}}]}]},
        ]},
    ]}


def place_group():
    room_groups.place_group("LevelC1-S1-G.json", "Level1908G", spines_group(), last=True)


if __name__ == "__main__":
    os.makedirs(SKELETONS, exist_ok=True)
    with open(os.path.join(SKELETONS, "SpringBox.skeleton.json"), "w", encoding="utf-8") as f:
        json.dump(spring_box(), f, indent=1)
        f.write("\n")
    draw_art()
    write("Resources/UI/SpineShelf1.json", shelf_one())
    write("Resources/UI/SpineShelf2.json", shelf_two())
    place_group()
