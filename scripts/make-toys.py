#!/usr/bin/env python3
"""The toy windows of the girl's 1909 room: a walking doll on the floor at the right opens a shelf
of toys (a window template under UI/), each toy driving a piece of the room's logic. Draws their
pictures with cairo, writes the templates and the room's group "Toys" (appended at the end of
Level1909G's children, replaced when it is there). Run again after changing this file:
    /usr/bin/python3 scripts/make-toys.py
"""
import math
import os

import cairo

from minigame_art import BRASS, CREAM, ellipse, fill_stroke, fill_with, next_button, polygon, rounded, stroke_with, surface
from room_groups import place_group
from ui_content import ROOT, action, at, image, node, on_click, status, status_trigger, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Toys")
PIC = "Images/Rooms/Toys/"

WOOD = (0.40, 0.26, 0.16)
WOOD_DARK = (0.22, 0.13, 0.08)


def save(s, name):
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def draw_shelf():
    s, c = surface(1000, 560)
    rounded(c, 4, 4, 992, 552, 30)
    g = cairo.LinearGradient(0, 0, 0, 560)
    g.add_color_stop_rgb(0, *WOOD)
    g.add_color_stop_rgb(1, *WOOD_DARK)
    c.set_source(g)
    c.fill_preserve()
    stroke_with(c, 8, BRASS)
    for y in (300, 500):
        c.rectangle(40, y, 920, 14)
        fill_with(c, BRASS)
    save(s, "Shelf")


def draw_close():
    s, c = surface(72, 72)
    c.arc(36, 36, 32, 0, 2 * math.pi)
    fill_with(c, BRASS)
    c.set_line_width(8)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgb(*WOOD_DARK)
    for a, b in (((22, 22), (50, 50)), ((50, 22), (22, 50))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    save(s, "Close")


def draw_bell():
    s, c = surface(160, 160)
    c.move_to(30, 120)
    c.curve_to(40, 40, 120, 40, 130, 120)
    c.close_path()
    fill_with(c, (0.95, 0.75, 0.25))
    c.arc(80, 130, 14, 0, 2 * math.pi)
    fill_with(c, (0.55, 0.35, 0.12))
    c.arc(80, 36, 10, 0, 2 * math.pi)
    c.fill()
    save(s, "Bell")


def star_path(c, cx, cy, r1, r2, points=5):
    for i in range(points * 2):
        r = r1 if i % 2 == 0 else r2
        a = -math.pi / 2 + i * math.pi / points
        (c.move_to if i == 0 else c.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    c.close_path()


def draw_star():
    s, c = surface(160, 160)
    star_path(c, 80, 84, 70, 30)
    fill_stroke(c, (0.98, 0.85, 0.30), 5, (0.60, 0.40, 0.10))
    save(s, "Star")


def draw_moon():
    s, c = surface(120, 120)
    c.arc(60, 60, 50, 0, 2 * math.pi)
    fill_with(c, (0.90, 0.92, 0.98))
    c.set_operator(cairo.OPERATOR_CLEAR)
    c.arc(84, 46, 44, 0, 2 * math.pi)
    c.fill()
    save(s, "Moon")


def draw_sun():
    s, c = surface(120, 120)
    c.set_source_rgb(1.0, 0.62, 0.18)
    c.set_line_width(8)
    for i in range(8):
        a = i * math.pi / 4
        c.move_to(60 + 34 * math.cos(a), 60 + 34 * math.sin(a))
        c.line_to(60 + 56 * math.cos(a), 60 + 56 * math.sin(a))
    c.stroke()
    c.arc(60, 60, 30, 0, 2 * math.pi)
    c.fill()
    save(s, "Sun")


def draw_heart():
    s, c = surface(100, 100)
    c.move_to(50, 88)
    c.curve_to(0, 55, 10, 8, 50, 30)
    c.curve_to(90, 8, 100, 55, 50, 88)
    fill_with(c, (0.90, 0.25, 0.35))
    save(s, "Heart")


def draw_bow():
    s, c = surface(100, 100)
    c.set_source_rgb(0.35, 0.55, 0.90)
    for sign in (-1, 1):
        polygon(c, [(50, 50), (50 + sign * 45, 20), (50 + sign * 45, 80)])
        c.fill()
    c.arc(50, 50, 12, 0, 2 * math.pi)
    c.fill()
    save(s, "Bow")


def draw_train():
    s, c = surface(120, 80)
    rounded(c, 10, 10, 100, 46, 8)
    fill_with(c, (0.80, 0.25, 0.20))
    c.set_source_rgb(0.15, 0.15, 0.18)
    for x in (32, 88):
        c.arc(x, 62, 13, 0, 2 * math.pi)
        c.fill()
    save(s, "Train")


def draw_wheel():
    s, c = surface(100, 100)
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    c.arc(50, 50, 40, 0, 2 * math.pi)
    c.stroke()
    for i in range(3):
        a = i * math.pi / 3
        c.move_to(50 + 40 * math.cos(a), 50 + 40 * math.sin(a))
        c.line_to(50 - 40 * math.cos(a), 50 - 40 * math.sin(a))
    c.stroke()
    c.arc(50, 14, 8, 0, 2 * math.pi)
    fill_with(c, (0.85, 0.20, 0.20))
    save(s, "Wheel")


def draw_balloon():
    s, c = surface(80, 110)
    ellipse(c, 40, 42, 1, 1.2, 32)
    fill_with(c, (0.40, 0.75, 0.45))
    c.set_line_width(2)
    c.set_source_rgb(*CREAM)
    c.move_to(40, 82)
    c.line_to(40, 108)
    c.stroke()
    save(s, "Balloon")


def draw_bead(name, colour):
    s, c = surface(80, 80)
    c.arc(40, 40, 34, 0, 2 * math.pi)
    fill_with(c, colour)
    c.arc(40, 40, 8, 0, 2 * math.pi)
    fill_with(c, WOOD_DARK)
    save(s, name)


def draw_block(name, colour, letter):
    s, c = surface(90, 90)
    rounded(c, 4, 4, 82, 82, 10)
    fill_with(c, colour)
    c.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(50)
    e = c.text_extents(letter)
    c.move_to(45 - e.width / 2 - e.x_bearing, 45 - e.height / 2 - e.y_bearing)
    c.set_source_rgb(*CREAM)
    c.show_text(letter)
    save(s, name)


def draw_kite():
    s, c = surface(90, 90)
    polygon(c, [(45, 4), (84, 45), (45, 86), (6, 45)])
    fill_with(c, (0.95, 0.55, 0.20))
    save(s, "Kite")


def draw_art():
    draw_bead("BeadRed", (0.85, 0.25, 0.2))
    draw_bead("BeadGreen", (0.3, 0.7, 0.35))
    draw_bead("BeadBlue", (0.25, 0.45, 0.85))
    draw_block("BlockTop", (0.55, 0.35, 0.6), "A")
    draw_block("BlockBottom", (0.35, 0.5, 0.55), "B")
    draw_kite()
    draw_heart()
    draw_bow()
    draw_train()
    draw_wheel()
    draw_balloon()
    draw_shelf()
    draw_close()
    save(next_button(WOOD_DARK), "Next")
    draw_bell()
    draw_star()
    draw_moon()
    draw_sun()


# ---- the shelves ----------------------------------------------------------------------------------


def shelf_one():
    """The first shelf: the bell and the star, each a status the shelf's own state machine answers
    with scene actions (the coin's next scenes, the next year, the music, a
    prop, music, a picture shown, a stop in the sequence)."""
    root = node("ToyShelf1", at(0, 80, 1000, 560), [
        {"type": "Image", "id": 2, "fields": {"sprite": PIC + "Shelf", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
    ], [
        node("Title", at(0, 230, 700, 60), [text("The toy shelf", 40, color=list(CREAM) + [1])]),
        node("Bell", at(-250, 80, 160, 160), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Bell"),
            {"type": "SetStatusForm", "id": 11, "fields": {"statusParam": [status("1-1909G-toys1")]}},
            on_click(11, "SetStatusForm", "CallToAdd"),
            {"type": "UIClickScale"},
            {"type": "UIPlaySound", "fields": {"audioId": "demo_tune_b"}},
        ], oid=10),
        node("Star", at(250, 80, 160, 160), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Star"),
            {"type": "SetStatusForm", "id": 21, "fields": {"statusParam": [status("1-1909G-toys2")]}},
            on_click(21, "SetStatusForm", "CallToAdd"),
            {"type": "TouchScaleEffect", "id": 22, "fields": {"fade_Time": 0.2, "enterScale": 1.1, "clickScale": 1.3}},
        ], oid=20),
        node("Moon", at(150, -140, 120, 120), [image([1, 1, 1, 1], sprite=PIC + "Moon")], active=False, oid=30),
        node("Sun", at(350, -140, 120, 120), [image([1, 1, 1, 1], sprite=PIC + "Sun")], active=False, oid=31),
        node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                            on_click(1, "GraphicFade", "CloseFade")]),
        node("Next", at(440, -220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Next"),
                                            on_click(40, "GraphicFade", "OpenFade")]),
        {"template": "UI/ToyShelf2", "id": 40, "active": False},
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            status_trigger("Trigger:toys1", "1-1909G-toys1", [
                action("Coin", "world.LevelAction", {"nextSceneName": "C1-S1-B", "nextChapterName": "C6-S1-G"}),
                action("Year", "world.YearAction", {"unlockYear": False, "unlockNextYear": True}),
                action("Music", "world.StopBgmAction"),
                action("StarStill", "world.ScriptAction", {"targetBehaviour": {"ref": 22}, "isActive": False}),
            ]),
            status_trigger("Trigger:toys2", "1-1909G-toys2", [
                action("Prop", "world.PropItemAction", {"propItemId": "P001", "addPropItem": True}),
                action("Music", "world.AudioPlayAction", {"audioId": "demo_tune"}),
                action("MoonUp", "world.ActiveAction", {"activeSceneObjs": [{"sceneObject": {"ref": 30}, "isActive": True}]}),
                action("Wait", "world.HintAction", {"test": "the sequence stops here"}),
                action("SunUp", "world.ActiveAction", {"activeSceneObjs": [{"sceneObject": {"ref": 31}, "isActive": True}]}),
            ]),
        ]},
    ])
    root["active"] = False
    return {"root": root}


def doll(name, x, oid, switch_id):
    return node(name, at(x, 40, 120, 150), [
        {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Walker", "startingAnimation": "idle",
                                               "startingLoop": True, "meshScale": 0.5, "raycastTarget": False}},
        {"type": "AnimSwitchEvent", "id": switch_id, "fields": {"animNames": ["idle", "wave"], "correctAnimIndex": 1, "loop": True}},
    ], oid=oid)


def toggle(name, x, oid, check_id):
    return node(name, at(x, -60, 64, 64), [
        {"type": "Image", "fields": {"color": list(CREAM) + [1], "raycastTarget": True}},
        {"type": "Toggle", "id": oid, "fields": {"isOn": False, "graphic": {"ref": check_id}}},
    ], [node("Check", at(0, 0, 40, 40), [{"type": "Image", "id": check_id, "fields": {"color": [0.2, 0.6, 0.35, 1], "raycastTarget": False}}])])


def shelf_two():
    """The second shelf, the music box: three dolls, each waving while its switch is on. Two of
    them waving together show the heart, turned on its side (every switch of a group on), and the bow (enough of them
    on); the third one waving too is one too many and sends all three back to rest. The crank's
    slider drives the train along its track, the wheel round and the balloon up."""
    root = node("ToyShelf2", at(0, 0, 1000, 560), [
        {"type": "Image", "fields": {"sprite": PIC + "Shelf", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
        {"type": "ToggleEventController", "fields": {"events": [
            {"toggle": {"ref": t}, "eventInfo": {"ref": e}, "offEventInfo": {"ref": e}} for t, e in ((41, 11), (42, 21), (43, 31))]}},
        {"type": "MultiSwitchController", "fields": {"events": [
            {"switchs": [{"ref": 11}, {"ref": 21}], "eventInfo": {"ref": 51}}]}},
        {"type": "SurplusMultiSwitchController", "fields": {"surplusEvents": [
            {"switchs": [{"ref": 11}, {"ref": 21}], "surplusSwitchs": [{"ref": 31}], "maxOnNum": 2, "eventInfo": {"ref": 61}}]}},
        {"type": "SliderEventController", "fields": {"events": [{"slider": {"ref": 70}, "eventInfo": {"ref": 81}}]}},
    ], [
        node("Title", at(0, 230, 700, 60), [text("The music box", 40, color=list(CREAM) + [1])]),
        doll("DollA", -300, 10, 11),
        doll("DollB", -120, 20, 21),
        doll("DollC", 60, 30, 31),
        toggle("SwitchA", -300, 41, 44),
        toggle("SwitchB", -120, 42, 45),
        toggle("SwitchC", 60, 43, 46),
        node("Heart", at(260, 100, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "Heart")], active=False, oid=50),
        node("Bow", at(390, 100, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "Bow")], active=False, oid=60),
        node("Acts", at(0, 0, 10, 10), [
            {"type": "ObjectEvent", "id": 51, "fields": {"go": {"ref": 50}}},
            {"type": "RotationChangeEvent", "fields": {"go": {"ref": 50}, "rotate": [0, 0, 90]}},
        ]),
        node("SurplusActs", at(0, 0, 10, 10), [
            {"type": "ObjectEvent", "id": 61, "fields": {"go": {"ref": 60}}},
        ]),
        node("Crank", at(-100, -120, 500, 40), [
            {"type": "Image", "fields": {"color": [0.35, 0.33, 0.3, 1], "raycastTarget": True}},
            {"type": "Slider", "id": 70, "fields": {"fillRect": {"ref": 71}, "handleRect": {"ref": 72}, "value": 0}},
            {"type": "UIPointDownSound", "fields": {"audioId": "demo_tune"}},
        ], [
            node("FillArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, None, [
                node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                     [{"type": "Image", "fields": {"color": list(BRASS) + [1], "raycastTarget": False}}], oid=71)]),
            node("HandleArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, None, [
                node("Handle", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [40, 24]},
                     [{"type": "Image", "fields": {"color": list(CREAM) + [1], "raycastTarget": True}}], oid=72)]),
        ]),
        node("Train", at(-350, -200, 120, 80), [image([1, 1, 1, 1], sprite=PIC + "Train")], oid=90),
        node("Wheel", at(280, -170, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "Wheel")], oid=91),
        node("Balloon", at(410, -170, 80, 110), [image([1, 1, 1, 1], sprite=PIC + "Balloon")], oid=92),
        node("Ride", at(0, 0, 10, 10), [
            {"type": "PosSliderEvent", "id": 81, "fields": {"trans": {"ref": 90}, "startV": [-350, -200, 0], "endV": [150, -200, 0]}},
            {"type": "RotateSliderEvent", "fields": {"trans": {"ref": 91}, "startV": [0, 0, 0], "endV": [0, 0, -90]}},
            {"type": "ScaleSliderEvent", "fields": {"trans": {"ref": 92}, "startV": [1, 1, 1], "endV": [1.5, 1.5, 1]}},
        ]),
        node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                            on_click(1, "GraphicFade", "CloseFade")]),
        node("Next", at(440, -220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Next"),
                                            on_click(100, "GraphicFade", "OpenFade")]),
        {"template": "UI/ToyShelf3", "id": 100, "active": False},
    ])
    root["active"] = False
    return {"root": root}


def bead(name, sprite, grid, size):
    return node(name, at(0, 0, size, size), [
        image([1, 1, 1, 1], raycast=True, sprite=PIC + sprite),
        {"type": "GridDragItem", "fields": {"grider": {"ref": grid}}},
    ])


def shelf_three():
    """The third shelf, the bead drawer: beads on a string and blocks in a stack, each put in
    another place along its row or column by a drag; a kite on a string pulled about, the
    string's knot keeping to its middle."""
    root = node("ToyShelf3", at(0, 0, 1000, 560), [
        {"type": "Image", "fields": {"sprite": PIC + "Shelf", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
    ], [
        node("Title", at(0, 230, 700, 60), [text("The bead drawer", 40, color=list(CREAM) + [1])]),
        node("Beads", at(-150, 100, 300, 100), [
            {"type": "HorizontalGridTweener", "id": 11, "fields": {"spacing": 20, "padding": [10, 10, 0, 0]}},
        ], [bead("Red", "BeadRed", 11, 80), bead("Green", "BeadGreen", 11, 80), bead("Blue", "BeadBlue", 11, 80)], oid=10),
        node("Blocks", at(300, 20, 100, 260), [
            {"type": "VerticalGridTweener", "id": 21, "fields": {"spacing": 10, "padding": [0, 0, 10, 10]}},
        ], [bead("Top", "BlockTop", 21, 90), bead("Bottom", "BlockBottom", 21, 90)], oid=20),
        node("Peg", at(-400, -150, 30, 30), [image(list(BRASS) + [1])], oid=30),
        node("Rope", at(0, 0, 10, 10), [
            {"type": "GraphicLine", "fields": {"color": list(CREAM) + [1], "raycastTarget": False, "begin": {"ref": 30},
                                               "end": {"ref": 32}, "middle": [{"ref": 31}], "lerpSpeed": 60, "width": 6}},
        ]),
        node("Knot", at(-325, -150, 24, 24), [image([0.85, 0.25, 0.2, 1])], oid=31),
        node("Kite", at(-250, -150, 90, 90), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Kite"),
            {"type": "DragItem"},
        ], oid=32),
        node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                            on_click(1, "GraphicFade", "CloseFade")]),
    ])
    root["active"] = False
    return {"root": root}


# ---- the room's group -----------------------------------------------------------------------------

TOYS_ID = 79700


def toys_group():
    walker, skel, shelf1 = TOYS_ID, TOYS_ID + 1, TOYS_ID + 10
    return {"name": "Toys", "transform": {}, "children": [
        {"id": walker, "name": "Walker", "transform": {"position": [4.9, -3.4, 0]}, "components": [
            {"type": "WorldSkeleton", "id": skel, "fields": {"skeletonDataAsset": "Skeletons/Walker", "animationName": "idle",
                                                             "loop": True, "meshScale": 0.006}},
            {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.2], "offset": [0, 0.5]}},
        ]},
        {"name": "Opener", "components": [
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": walker}], "onClickEvent": [
                {"target": {"ref": skel}, "type": "WorldSkeleton", "method": "SetAnimationName", "arg": "wave"},
                {"target": {"ref": shelf1}, "type": "GraphicFade", "method": "OpenFade"},
            ]}},
        ]},
        {"name": "Windows", "rectTransform": {}, "components": [
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 25}},
            {"type": "GraphicRaycaster"},
        ], "children": [
            {"template": "UI/ToyShelf1", "id": shelf1, "active": False},
        ]},
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            {"name": "Trigger:hello", "components": [
                {"type": "world.SpineEventTrigger", "fields": {"target": {"ref": skel}, "spineEventName": "hello"}}],
             "children": [action("NightSkin", "world.SpineChangeSkinAction", {"target": {"ref": walker}, "skinName": "night"})]},
        ]},
    ]}


if __name__ == "__main__":
    draw_art()
    write("Resources/UI/ToyShelf1.json", shelf_one())
    write("Resources/UI/ToyShelf2.json", shelf_two())
    write("Resources/UI/ToyShelf3.json", shelf_three())
    place_group("LevelC1-S1-G.json", "Level1909G", toys_group(), last=True)
