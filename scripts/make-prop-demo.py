#!/usr/bin/env python3
"""Writes the prop bar's content: the bar template "UI/UI_PropItemForm", the bubble template, the
prop-get window "Windows/PopupProp" and the bubble behind a prop (the props' pictures come from
make-sample-art.py); run again after changing this file:
    python3 scripts/make-prop-demo.py
"""
import math
import os

from png_pixels import encode
from ui_content import ROOT as CONTENT, write

ROOT = os.path.join(CONTENT, "Resources")



# ---- a tiny rasteriser ------------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]

    def blend(self, x, y, c, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = c[3] * cover
        r, g, b, da = self.px[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a
        self.px[y][x] = (mix(c[0], r), mix(c[1], g), mix(c[2], b), out_a)

    # Shapes take a test of the point (in pixels, y down) and are sampled 4 x 4 per pixel.
    def fill(self, inside, c, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
                if hits:
                    self.blend(x, y, c, hits / 16)

    def ellipse(self, cx, cy, rx, ry, c):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, c, (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1))

    def rect(self, x0, y0, x1, y1, c):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, c, (x0 - 1, y0 - 1, x1 + 1, y1 + 1))

    def polygon(self, points, c):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.fill(inside, c, (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))

    def png(self, path):
        raw = b""
        for row in self.px:
            raw += b"\0" + bytes(int(round(max(0, min(1, v)) * 255)) for p in row for v in p)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(encode(self.w, self.h, raw))


# ---- the props, drawn on a unit square scaled to the picture -----------------------------------------

def bubble(c, s):
    c.ellipse(0.5 * s, 0.5 * s, 0.48 * s, 0.48 * s, (0.95, 0.97, 1, 0.85))
    c.ellipse(0.5 * s, 0.5 * s, 0.44 * s, 0.44 * s, (0.84, 0.9, 0.98, 0.9))
    c.ellipse(0.34 * s, 0.3 * s, 0.1 * s, 0.07 * s, (1, 1, 1, 0.8))


def pictures():
    # The props' own pictures, the bag and the lamp come from make-sample-art.py.
    c = Canvas(128, 128)
    bubble(c, 128)
    c.png(os.path.join(ROOT, "Images", "Props", "Bubble.png"))


# ---- templates ------------------------------------------------------------------------------------

def rect(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h], "pivot": list(pivot)}


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(value, size, colour=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(colour), "alignment": "MiddleCenter",
                                       "raycastTarget": False}}


def image(sprite=None, colour=(1, 1, 1, 1), raycast=False):
    fields = {"color": list(colour), "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


# The bar rides 460 above the level strip's panel; its button sits 65 in, the bubbles step 126.
BUBBLE = 60
STEP = BUBBLE * 2.1
BAR_X, BUTTON_X = 40, 65
STRIP_SHOWN_Y, OFFSET_Y = -160, 460


def bar_template():
    return {"root": {
        "name": "UI_PropItemForm",
        "rectTransform": rect(BAR_X, STRIP_SHOWN_Y + OFFSET_Y, 860, 130, (0, 0), (0, 0)),
        "components": [
            {"type": "CanvasGroup", "id": 2},
            {"type": "ImageReaderController", "fields": {"key": "PropItem"}},
            {"type": "UI_PropItemManager", "fields": {"bbar": {"ref": 3}, "propItemPfb": "Prefabs/Props/PropBubble",
                                                       "parent": {"ref": 4}, "offsetY": OFFSET_Y, "viewGroup": {"ref": 2}}},
        ],
        "children": [
            # The bar's first child holds the bubbles.
            {"id": 4, "name": "Bar", "rectTransform": rect(0, 0, 0, 100, (0, 0.5)) | {"anchorMax": [1, 0.5]},
             "components": [{"type": "CanvasGroup", "id": 5, "fields": {"alpha": 0, "interactable": False, "blocksRaycasts": False}},
                            image(None, (0.1, 0.12, 0.18, 0.55))],
             "children": [{"name": "Bubbles", "rectTransform": rect(BUTTON_X, 0, 0, 0, (0, 0.5))}]},
            {"name": "Button", "rectTransform": rect(BUTTON_X, 0, 110, 110, (0, 0.5)),
             "components": [image(None, (1, 1, 1, 0), True),
                            {"type": "BubbleBar", "id": 3, "fields": {"bubleGroup": {"ref": 5}}},
                            {"type": "Button", "fields": {"onClick": [{"target": {"ref": 3}, "type": "BubbleBar", "method": "OnClick"}]}}],
             "children": [
                 {"name": "Ring", "active": False, "rectTransform": rect(0, 0, 110, 110), "components": [image("Images/Props/Bubble")]},
                 {"name": "Bag", "active": False, "rectTransform": rect(0, 0, 72, 72), "components": [image("Images/Props/Bag")]},
             ]},
        ],
    }}


def bubble_template():
    return {"root": {
        "name": "PropBubble",
        "active": False,
        "rectTransform": rect(0, 0, BUBBLE, BUBBLE),
        "components": [{"type": "PropItem", "fields": {"image": {"ref": 4}, "label": {"ref": 7}, "propItemDrag": {"ref": 3}}}],
        "children": [
            {"name": "Drag", "rectTransform": rect(0, 0, 100, 100),
             "components": [image("Images/Props/Bubble", (1, 1, 1, 1), True),
                            {"type": "PropItemDrag", "id": 3, "fields": {"area": {"ref": 5}, "itemText": {"ref": 7}, "bgGroup": {"ref": 6},
                                                                          "maxDragDistance": 50}}],
             "children": [
                 {"id": 4, "name": "Picture", "rectTransform": rect(0, 0, 80, 80),
                  "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": False}}]},
                 {"id": 5, "name": "Area", "layer": 8, "rectTransform": rect(0, 0, 80, 80),
                  "components": [{"type": "BoxCollider2D", "fields": {"size": [80, 80], "isTrigger": True}}]},
                 {"name": "Name", "rectTransform": rect(0, 90, 260, 56),
                  "components": [{"type": "CanvasGroup", "id": 6, "fields": {"alpha": 0}}, image(None, (0.1, 0.1, 0.14, 0.8))],
                  "children": [{"id": 7, "name": "Label", "rectTransform": full(), "components": [text("", 30)]}]},
             ]},
        ],
    }}


def window_template():
    # The picture's first landing place is the bar's first slot with the strip shown, seen from the
    # centre of the screen; each bubble already in the bar moves it one step on.
    bar_y = STRIP_SHOWN_Y + OFFSET_Y + 65
    first = [BAR_X + BUTTON_X + STEP - 960, bar_y - 540]
    return {"root": {
        "name": "PopupProp",
        "active": False,
        "rectTransform": full(),
        "components": [
            {"type": "UI_PropItemShowWindow", "id": 2,
             "fields": {"child": {"ref": 10}, "modalAlpha": 0.55, "showEffect": {"ref": 3}, "closeEffect": {"ref": 3},
                        "showImg": {"ref": 12}, "IteamObj": {"ref": 11}, "label": {"ref": 14}, "endPos": {"ref": 15},
                        "offset": round(STEP, 2), "canvasGroup": {"ref": 13}}},
            {"type": "ImmediateMotion", "id": 3},
            {"type": "ImageReaderController", "fields": {"key": "PopupProp"}},
        ],
        "children": [
            {"id": 10, "name": "Panel", "rectTransform": rect(0, 0, 10, 10),
             "children": [
                 {"id": 11, "name": "Item", "rectTransform": rect(0, 40, 360, 360),
                  "components": [image("Images/Props/Bubble", (1, 1, 1, 0.9))],
                  "children": [{"id": 12, "name": "Picture", "rectTransform": rect(0, 0, 320, 320),
                                "components": [image(None, (1, 1, 1, 1))]}]},
                 {"id": 13, "name": "Name", "rectTransform": rect(0, -200, 600, 80),
                  "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}}],
                  "children": [{"id": 14, "name": "Label", "rectTransform": full(), "components": [text("", 44)]}]},
                 {"id": 15, "name": "End", "rectTransform": rect(round(first[0], 2), first[1], 10, 10)},
             ]},
        ],
    }}


if __name__ == "__main__":
    pictures()
    write("Resources/UI/UI_PropItemForm.json", bar_template())
    write("Resources/Prefabs/Props/PropBubble.json", bubble_template())
    write("Resources/Windows/PopupProp.json", window_template())
