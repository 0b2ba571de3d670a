#!/usr/bin/env python3
"""The type case of the boy's 1910 room: a case of letters on the wall left of the window opens a
window of type (UI/TextShelf1), whose arrow opens the print room (UI/TextShelf2). They hold the
game's text, language and layout pieces. Draws their pictures with cairo, writes the templates
and the room's group "Texts" (appended at the end of Level1910B's children, replaced when it is
there). Run again after changing this file:
    /usr/bin/python3 scripts/make-texts.py
"""
import math
import os

import cairo

from minigame_art import BRASS, CREAM, WOOD, WOOD_DARK, close_button, label, next_button, rounded, surface
import room_groups
from ui_content import ROOT, at, call, image, node, on_click, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Texts")
PIC = "Images/Rooms/Texts/"
INKED = list(CREAM) + [1]


def save(s, name):
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def draw_case():
    s, c = surface(140, 140)
    rounded(c, 6, 10, 128, 124, 12)
    c.set_source_rgb(*WOOD)
    c.fill_preserve()
    c.set_line_width(6)
    c.set_source_rgb(*BRASS)
    c.stroke()
    for i, letter in enumerate("AaBb"):
        x, y = 38 + (i % 2) * 64, 44 + (i // 2) * 56
        rounded(c, x - 24, y - 22, 48, 44, 6)
        c.set_source_rgb(*WOOD_DARK)
        c.fill()
        label(c, letter, x, y, 30, CREAM)
    save(s, "Case")


def draw_window():
    s, c = surface(1000, 560)
    rounded(c, 4, 4, 992, 552, 30)
    g = cairo.LinearGradient(0, 0, 0, 560)
    g.add_color_stop_rgb(0, 0.25, 0.27, 0.33)
    g.add_color_stop_rgb(1, 0.12, 0.13, 0.17)
    c.set_source(g)
    c.fill_preserve()
    c.set_line_width(8)
    c.set_source_rgb(*BRASS)
    c.stroke()
    save(s, "Window")


def draw_tile(letter):
    s, c = surface(90, 90)
    rounded(c, 4, 4, 82, 82, 10)
    c.set_source_rgb(0.78, 0.70, 0.55)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*WOOD_DARK)
    c.stroke()
    label(c, letter, 45, 45, 52, WOOD_DARK)
    save(s, "Tile" + letter)


def draw_dot():
    s, c = surface(24, 24)
    c.arc(12, 12, 9, 0, 2 * math.pi)
    c.set_source_rgb(0.85, 0.30, 0.25)
    c.fill()
    save(s, "Dot")


def draw_art():
    draw_case()
    draw_window()
    save(next_button(), "Next")
    save(close_button(), "Close")
    draw_tile("A")
    draw_tile("B")
    draw_dot()


# ---- the windows ----------------------------------------------------------------------------------


def fade():
    return [
        {"type": "Image", "fields": {"sprite": PIC + "Window", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
    ]


def close():
    return node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"), on_click(1, "GraphicFade", "CloseFade")])


def localized(key, size, oid=None):
    c = text("", size, color=INKED)
    if oid is not None:
        c["id"] = oid
    return [c, {"type": "LocalizationLabel", "fields": {"key": key}}]


def mesh_text(value, size, raycast=False):
    return {"type": "TextMeshLabelUI", "fields": {"text": value, "fontSize": size, "color": INKED, "alignment": "MiddleCenter",
                                                   "raycastTarget": raycast}}


def flag(name, x, language, oid):
    return node(name, at(x, 150, 160, 60), [
        image([0.30, 0.33, 0.42, 1], raycast=True),
        {"type": "LanguageItem", "id": oid, "fields": {"languageId": language, "label": {"ref": oid + 1}, "fontSize": 30,
                                                        "normalColor": INKED, "selectedColor": [1, 0.8, 0.3, 1]}},
        on_click(oid, "LanguageItem", "OnClick"),
    ], [node("Label", at(0, 0, 160, 60), [dict(text("", 30, color=INKED), id=oid + 1)])])


def tile(name, x, rest):
    return node(name, at(x, 120, 90, 90), [
        image([1, 1, 1, 1], raycast=True, sprite=PIC + "Tile" + name[-1]),
        {"type": "DragItem"},
        {"type": "UIDragItemForm", "fields": {"speed": 60, "emptyTrans": {"ref": rest}}},
    ])


def caption(name, y, value):
    """A caption strip: its line runs leftwards when it is wider than the strip."""
    line = text(value, 28, color=INKED)
    line["fields"]["horizontalOverflow"] = "Overflow"
    return node(name, at(200, y, 500, 44), [
        image([0.08, 0.08, 0.10, 1]),
        {"type": "RectMask2D"},
        {"type": "CaptionScroll", "fields": {"displayWidth": 500, "speed": -120, "captionRect": {"ref": y + 1000}}},
    ], [node("Line", at(0, 0, 500, 44), [line], oid=y + 1000)])


def faces():
    """A list of type faces in a scroll view: let go after a drag, the nearest face comes to the
    top and the labels take the list's size."""
    items = [node(name, at(0, 0, 200, 60), [image([0.30, 0.33, 0.42, 1], raycast=True), {"type": "Button"}],
                  [node("Label", at(0, 0, 200, 60), [text(name, 30, color=INKED)])])
             for name in ("Roman", "Italic", "Bold", "Gothic", "Script")]
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                               "sizeDelta": [0, 300]},
                   [{"type": "VerticalLayoutGroup", "fields": {"childAlignment": "UpperCenter", "childControlWidth": False,
                                                               "childControlHeight": False, "childForceExpandWidth": False,
                                                               "childForceExpandHeight": False}}], items, oid=61)
    viewport = node("Viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    [image([0.08, 0.08, 0.10, 1], raycast=True), {"type": "RectMask2D"}], [content], oid=60)
    return node("Faces", at(-300, -20, 220, 180), [
        {"type": "ScrollRect", "fields": {"content": {"ref": 61}, "viewport": {"ref": 60}, "horizontal": False, "vertical": True,
                                          "movementType": "Clamped", "inertia": False}},
        {"type": "UGUIScrollOnCenter", "fields": {"speed": 20, "fontSize": 36}},
    ], [viewport])


def shelf_one():
    """The type case: the title shakes when the window opens; two flags change the game's
    language; two letter tiles wait on their rests and are set in the line by dragging; a link to
    the press; two captions, the long one scrolling."""
    root = node("TextShelf1", at(0, 80, 1000, 560), fade(), [
        node("Title", at(0, 230, 700, 60), localized("text_case_title", 40) + [
            {"type": "UIAutoShakeOnActive", "fields": {"v": 1.2, "duration": 0.2, "time": 0.6}}]),
        flag("English", -380, "English", 10),
        flag("Chinese", -200, "Chinese", 20),
        node("RestA", at(90, 120, 90, 90), [image([0, 0, 0, 0.35])], oid=30),
        node("RestB", at(210, 120, 90, 90), [image([0, 0, 0, 0.35])], oid=31),
        node("Line", at(150, -30, 300, 120), [
            image([0.45, 0.40, 0.32, 1], raycast=True),
            {"type": "UIDragAreaForm", "fields": {"offset": [120, 0], "maxItemNum": 2}},
        ]),
        faces(),
        tile("TileA", 90, 30),
        tile("TileB", 210, 31),
        node("Link", at(-250, -190, 360, 50), [
            (mesh_text("<link=https://example.org/type-case>Read about type</link>", 30, raycast=True)),
            {"type": "LinkOpener"}]),
        caption("LongCaption", -150, "Hot metal type is set by hand, letter by letter, line by line, and locked in its chase"),
        caption("ShortCaption", -220, "Mind the gap"),
        close(),
        node("Next", at(440, -220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Next"), on_click(40, "GraphicFade", "OpenFade")]),
        {"template": "UI/TextShelf2", "id": 40, "active": False},
    ])
    root["active"] = False
    return {"root": root}


def pin(name, x, oid):
    return node(name, at(x, -200, 12, 12), [image(list(BRASS) + [1])], oid=oid)


def shelf_two():
    """The print room: a sign placed and a stamp inked by the language; a bubble that pops; a
    ring of letters with dots; lines of a poem shown two at a time; a note fitted into its box
    with a frame that follows it; a rule as long as the farther of two pins; the small print; a
    peek at the survey bag."""
    root = node("TextShelf2", at(0, 0, 1000, 560), fade(), [
        node("Title", at(0, 230, 700, 60), localized("text_print_title", 40)),
        node("Sign", at(0, 0, 100, 40), [image([0.55, 0.31, 0.26, 1]),
                                         {"type": "LanguagePosSize", "fields": {"data": [
                                             {"language": "English", "pos": [-360, 150], "size": [220, 60]},
                                             {"language": "Chinese", "pos": [-360, 90], "size": [140, 60]}]}}]),
        node("StampBody", at(-120, 130, 196, 56), [image(list(CREAM) + [1])],
             [node("Label", at(0, 0, 196, 56), [text("Inked", 28, color=list(WOOD_DARK) + [1])])]),
        node("Stamp", at(-120, 130, 200, 120), [
            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/HintBubble", "startingAnimation": "loop",
                                                   "startingLoop": True, "meshScale": 0.2, "raycastTarget": False}},
            {"type": "LanguageSkin", "fields": {"skins": [{"id": "English", "skin": "LeftUp"}, {"id": "Chinese", "skin": "RightUp"}]}},
        ]),
        node("Balloon", at(120, 130, 200, 120), [
            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/HintBubble", "startingAnimation": "loop",
                                                   "startingLoop": True, "meshScale": 0.2, "raycastTarget": False}},
        ], [node("Body", at(0, 0, 196, 56), [image(list(CREAM) + [1])],
                 [node("Label", at(0, 0, 196, 56), [text("Pop!", 28, color=list(WOOD_DARK) + [1])])])], active=False, oid=50),
        node("Pop", at(120, 40, 140, 50), [
            image([0.30, 0.33, 0.42, 1], raycast=True),
            {"type": "BubbleTipPlay", "id": 51, "fields": {"type": "RightBottom", "target": {"ref": 50}}},
            on_click(51, "BubbleTipPlay", "Open"),
        ], [node("Label", at(0, 0, 140, 50), [text("Pop", 28, color=INKED)])]),
        node("Ring", at(350, 80, 260, 60), [
            text("ROUND", 40, color=INKED),
            {"type": "CircleTextAndImage", "fields": {"radius": 120, "spaceCoff": 1, "bg": {"ref": 61}}},
        ], [node("Dot", at(0, 0, 24, 24), [image([1, 1, 1, 1], sprite=PIC + "Dot")], oid=61)]),
        node("Poem", at(-300, -60, 360, 150), [{"type": "DisplayTextMeshGraphic", "id": 70}], [
            node("Line1", at(0, 45, 360, 40), [mesh_text("Set the line", 28)]),
            node("Line2", at(0, 0, 360, 40), [mesh_text("lock the chase", 28)]),
            node("Line3", at(0, -45, 360, 40), [mesh_text("ink and press", 28)]),
        ]),
        node("More", at(-300, -170, 140, 50), [image([0.30, 0.33, 0.42, 1], raycast=True), on_click(70, "DisplayTextMeshGraphic", "SetIndex", 2)],
             [node("Label", at(0, 0, 140, 50), [text("More", 28, color=INKED)])]),
        node("Frame", at(60, -80, 100, 100), [
            image([0.08, 0.08, 0.10, 1]),
            {"type": "SizeDeltaGet", "fields": {"followRect": {"ref": 80}, "wightOffset": 20, "heightOffset": 20,
                                                "widthFollow": True, "heightFollow": True}},
        ]),
        node("Note", at(60, -80, 100, 40), [
            dict(mesh_text("A long note that will not keep to one line however it is set", 26), id=81),
            {"type": "ContentSizeFitter", "id": 82},
            {"type": "AutoFixSize", "id": 83, "fields": {"tmp": {"ref": 81}, "fitter": {"ref": 82}, "originWidth": 260, "maxWidth": 300,
                                               "maxHeight": 80}},
        ], oid=80),
        node("Fit", at(60, -170, 140, 50), [image([0.30, 0.33, 0.42, 1], raycast=True), on_click(83, "AutoFixSize", "FixSize")],
             [node("Label", at(0, 0, 140, 50), [text("Fit", 28, color=INKED)])]),
        pin("PinA", 220, 84), pin("PinB", 320, 85), pin("PinC", 420, 86),
        node("Rule", at(320, -230, 10, 8), [
            image(list(BRASS) + [1]),
            {"type": "SizeDeltaFollowMore", "fields": {"followRect": {"ref": 86}, "anFollowRect": {"ref": 85},
                                                       "moreAnotherFollowRect": {"ref": 84}, "widthFollow": True, "needBig": True}},
        ]),
        node("SmallPrint", at(330, -120, 260, 40), [
            text("the small print", 22, color=INKED),
            {"type": "TextSizeScaler"},
            {"type": "TextSymbolProcessing"},
        ]),
        node("Peek", at(330, 0, 160, 50), [
            image([0.30, 0.33, 0.42, 1], raycast=True),
            {"type": "SetStatusForm", "id": 91, "fields": {"statusParam": [{"type": "GameStatus", "id": "1-1910B-texts", "value": "1"}]}},
            on_click(91, "SetStatusForm", "CallToAdd"),
        ], [node("Label", at(0, 0, 160, 50), [text("Peek", 28, color=INKED)])], oid=90),
        close(),
    ])
    root["active"] = False
    return {"root": root}


# ---- the room's group -----------------------------------------------------------------------------

TEXTS_ID = 79900
# The survey bag right of the door (group "Survey").
SURVEY_BAG = 63500


def world_text(value, size, extra):
    return [{"type": "TextMeshLabel", "fields": {"text": value, "fontSize": size, "color": INKED, "sortingOrder": 7,
                                                 "horizontalAlignment": "Center", "enableWordWrapping": False,
                                                 "rectSize": [300, 40]}}] + extra


def texts_group():
    case, shelf1 = TEXTS_ID, TEXTS_ID + 10
    return {"name": "Texts", "transform": {}, "children": [
        {"id": case, "name": "Case", "transform": {"position": [-3.45, 3.1, 0]}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": PIC + "Case", "sortingOrder": 6}},
            {"type": "BoxCollider2D", "fields": {"size": [1.4, 1.4]}},
        ]},
        {"name": "Opener", "components": [
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": case}], "onClickEvent": [call(shelf1, "GraphicFade", "OpenFade")]}},
            {"type": "BubbleTipArea", "fields": {"objectArea": {"ref": case}, "id": "text_case_tip", "type": "RightBottom"}},
        ]},
        {"name": "Arch", "transform": {"position": [-3.45, 3.78, 0]}, "components": world_text("TYPE", 22, [
            {"type": "CircleTextMesh", "fields": {"radius": 120}}])},
        {"name": "Plate", "transform": {"position": [-3.45, 2.45, 0]}, "components": world_text("CASE", 20, [
            {"type": "CircleTextMeshAndImage", "fields": {"bg": {"ref": TEXTS_ID + 3}, "root": {"ref": TEXTS_ID + 4}}}]),
         "children": [
             {"id": TEXTS_ID + 3, "name": "Dot", "transform": {"position": [0, 0, 0], "scale": [0.4, 0.4, 1]},
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": PIC + "Dot", "sortingOrder": 7}}]},
             {"id": TEXTS_ID + 4, "name": "Root", "rectTransform": at(0, 0, 1, 1)},
         ]},
        {"name": "Windows", "rectTransform": {}, "components": [
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 25}},
            {"type": "GraphicRaycaster"},
        ], "children": [
            {"template": "UI/TextShelf1", "id": shelf1, "active": False},
        ]},
        {"id": TEXTS_ID + 5, "name": "PeekHint", "active": False, "components": [
            {"type": "SurveyHint", "fields": {"Target": {"ref": SURVEY_BAG}, "key": "text_survey_hint", "type": "LeftUp"}}]},
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            {"name": "Trigger:peek", "components": [
                {"type": "world.StatusTrigger", "fields": {"statusParams": [{"type": "GameStatus", "id": "1-1910B-texts", "value": "1"}]}}],
             "children": [
                 {"name": "Hint", "components": [{"type": "world.ActiveAction", "fields": {"activeSceneObjs": [
                     {"sceneObject": {"ref": TEXTS_ID + 5}, "isActive": True}]}}]},
                 {"name": "Survey", "components": [
                 {"type": "world.SurveyAction", "fields": {"surveyID": "S1910B-1", "isOpen": True}}]}]},
        ]},
    ]}


def place_group():
    room_groups.place_group("LevelC1-S1-B.json", "Level1910B", texts_group(), last=True)


if __name__ == "__main__":
    draw_art()
    write("Resources/UI/TextShelf1.json", shelf_one())
    write("Resources/UI/TextShelf2.json", shelf_two())
    place_group()
