#!/usr/bin/env python3
"""Writes content/Scenes/UiDemo.json: a canvas with a scroll view of 50 items in a vertical
layout behind a mask, a button with a click counter, a toggle group, a slider, an input field
and a masked image. Run from the repository root."""

import json
import os

next_id = [1]


def new_id():
    next_id[0] += 1
    return next_id[0]


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": list(pivot)}


def obj(name, rt, components=(), children=(), oid=None):
    return {"id": oid or new_id(), "name": name, "rectTransform": rt, "components": list(components),
            "children": list(children)}


def comp(type_name, fields=None, cid=None):
    c = {"type": type_name, "fields": fields or {}}
    if cid:
        c["id"] = cid
    return c


def image(color, raycast=True, cid=None):
    return comp("Image", {"color": color, "raycastTarget": raycast}, cid)


def label(text, size=32, color="#202020", align="MiddleCenter", cid=None):
    return comp("Text", {"text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}, cid)


STRETCH = dict(anchor_min=(0, 0), anchor_max=(1, 1), size=(0, 0))


def scroll_view():
    content_id, viewport_id = new_id(), new_id()
    items = []
    for i in range(50):
        shade = "#8FB8DE" if i % 2 == 0 else "#C9DDF0"
        items.append(obj("Item%02d" % (i + 1), rect(size=(0, 60)),
                         [image(shade), comp("LayoutElement", {"preferredHeight": 60})],
                         [obj("Label", rect(**STRETCH), [label("Item %d" % (i + 1), 28)])]))
    content = obj("Content", rect(anchor_min=(0, 1), anchor_max=(1, 1), size=(0, 0), pivot=(0.5, 1)),
                  [comp("VerticalLayoutGroup", {"padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                                                "spacing": 8, "childForceExpandHeight": False}),
                   comp("ContentSizeFitter", {"verticalFit": "PreferredSize"})], items, oid=content_id)
    viewport = obj("Viewport", rect(**STRETCH), [image("#30343C"), comp("Mask", {"showMaskGraphic": True})],
                   [content], oid=viewport_id)
    # The frame around the viewport shows where the mask cuts the list.
    return obj("ScrollFrame", rect(pos=(-560, -20), size=(540, 840)), [image("#E0A040", raycast=False)], [
        obj("ScrollView", rect(size=(500, 800)),
            [comp("ScrollRect", {"content": {"ref": content_id}, "viewport": {"ref": viewport_id}, "horizontal": False,
                                 "movementType": "Clamped", "scrollSensitivity": 50, "inertia": True})],
            [viewport])])


def button():
    count_label = new_id()
    counter = new_id()
    return [
        obj("Button", rect(pos=(60, 330), size=(320, 100)),
            [image("#3C78D8"), comp("Button", {"onClick": [{"target": {"ref": counter}, "type": "CallCounter", "method": "Count"}]})],
            [obj("Label", rect(**STRETCH), [label("Press me", 36, "#FFFFFF")])]),
        obj("ClickCount", rect(pos=(380, 330), size=(240, 100)),
            [label("Clicks: 0", 40, "#F0F0F0", cid=count_label),
             comp("CallCounter", {"label": {"ref": count_label}, "format": "Clicks: {0}"}, cid=counter)]),
    ]


def toggles():
    group = new_id()
    children = []
    for i in range(3):
        check = new_id()
        children.append(obj("Toggle%d" % (i + 1), rect(pos=(-180 + 180 * i, 0), size=(120, 120)),
                            [image("#F0F0F0"), comp("Toggle", {"isOn": i == 0, "group": {"ref": group}, "graphic": {"ref": check}})],
                            [obj("Check", rect(size=(70, 70)), [image("#2E9E5B", raycast=False, cid=check)])]))
    return obj("Toggles", rect(pos=(220, 140), size=(560, 140)), [comp("ToggleGroup", {"allowSwitchOff": False}, cid=group)], children)


def slider():
    fill, handle = new_id(), new_id()
    return obj("Slider", rect(pos=(300, -80), size=(600, 40)),
               [image("#505860"), comp("Slider", {"fillRect": {"ref": fill}, "handleRect": {"ref": handle},
                                                   "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 0})],
               [obj("FillArea", rect(**STRETCH), [], [obj("Fill", rect(anchor_min=(0, 0), anchor_max=(0, 1), size=(0, 0)), [image("#E06040", raycast=False)], oid=fill)]),
                obj("HandleArea", rect(**STRETCH), [], [obj("Handle", rect(anchor_min=(0, 0), anchor_max=(0, 1), size=(40, 30)), [image("#FFFFFF")], oid=handle)])])


def input_field():
    text, placeholder = new_id(), new_id()
    return obj("Input", rect(pos=(300, -240), size=(600, 90)),
               [image("#FFFFFF"), comp("InputField", {"textComponent": {"ref": text}, "placeholder": {"ref": placeholder}, "characterLimit": 24})],
               [obj("Placeholder", rect(anchor_min=(0, 0), anchor_max=(1, 1), size=(-30, 0)), [label("Type here...", 36, "#909090", "MiddleLeft", cid=placeholder)]),
                obj("Text", rect(anchor_min=(0, 0), anchor_max=(1, 1), size=(-30, 0)), [label("", 36, "#101010", "MiddleLeft", cid=text)])])


def masked_image():
    # A large striped picture seen through a small window.
    stripes = [obj("Stripe%d" % i, rect(pos=(0, -200 + 50 * i), size=(600, 25)), [image("#D04080" if i % 2 else "#4080D0", raycast=False)])
               for i in range(9)]
    return obj("MaskWindow", rect(pos=(720, -80), size=(240, 240)), [image("#202020", raycast=False), comp("RectMask2D")], stripes)


def main():
    canvas = obj("UiDemoCanvas", rect(),
                 [comp("Canvas", {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}),
                  comp("CanvasScaler", {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}),
                  comp("GraphicRaycaster")],
                 [obj("Backdrop", rect(pos=(320, 40), size=(1060, 960)), [image([0.07, 0.08, 0.1, 0.9], raycast=False)]),
                  scroll_view(), *button(), toggles(), slider(), input_field(), masked_image(),
                  obj("Title", rect(pos=(300, 470), size=(900, 80)),
                      [comp("TextMeshLabelUI", {"text": "<b>UI</b> layer <color=#FFD040>demo</color>", "fontSize": 52,
                                                "alignment": "MiddleCenter", "raycastTarget": False})])],
                 oid=1)
    doc = {"objects": [canvas]}
    path = os.path.join("content", "Scenes", "UiDemo.json")
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
