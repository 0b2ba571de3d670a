#!/usr/bin/env python3
"""The magnifying glass of the girl's 1910 room (group "Lenses"), on the floor at the right. A
click turns the lens on: a small camera looking at the toys beside it through the motion-blur
filters, a focus blur and a fish-eye that fade in, the glass's rim glowing. A second click shows
the lens's depth view with a white flash of the room; a third turns it all off again. Draws the
pictures with cairo and writes the rim's material and the room's group (appended at the end of
Level1910G's children, replaced when it is there). Run again after changing this file:
    /usr/bin/python3 scripts/make-lenses.py
"""
import json
import math
import os

import cairo

import room_groups
from ui_content import ROOT, action, call, status

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Lenses")
PIC = "Images/Rooms/Lenses/"
LENS_ID = 58300

BRASS = (0.80, 0.62, 0.30)
BRASS_DARK = (0.45, 0.32, 0.14)
WOOD = (0.36, 0.22, 0.12)

# The glass's spot on screen (design pixels, y down) and the lens's square inside its ring.
SPOT = (1545, 690, 150, 150)
RING_CENTRE = (95, 55)  # in the picture
RING_RADIUS = 50
LENS_SIDE = 90


def draw_glass(name, rim):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 150, 150)
    c = cairo.Context(s)
    cx, cy = RING_CENTRE
    # The handle towards the lower left.
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(18)
    c.set_source_rgb(*WOOD)
    c.move_to(cx - 40, cy + 40)
    c.line_to(14, 136)
    c.stroke()
    c.set_line_width(10)
    c.set_source_rgb(*BRASS_DARK)
    c.move_to(cx - 36, cy + 36)
    c.line_to(cx - 48, cy + 48)
    c.stroke()
    # The glass and its rim.
    c.arc(cx, cy, RING_RADIUS - 4, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - 15, cy - 15, 5, cx, cy, RING_RADIUS)
    g.add_color_stop_rgba(0, 0.92, 0.97, 1.0, 0.9)
    g.add_color_stop_rgba(1, 0.55, 0.72, 0.85, 0.9)
    c.set_source(g)
    c.fill()
    c.set_line_width(9)
    c.set_source_rgb(*rim)
    c.arc(cx, cy, RING_RADIUS - 4, 0, 2 * math.pi)
    c.stroke()
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def draw_art():
    draw_glass("Glass", BRASS)
    draw_glass("GlassDepth", (0.35, 0.55, 0.75))
    draw_glass("GlassOff", (0.70, 0.25, 0.22))


def write_rim():
    with open(os.path.join(IMAGES, "LensRim.mat.json"), "w", encoding="utf-8") as f:
        json.dump({"shader": "Sprites/Outline", "floats": {"_Outline": 1, "_OutlineSize": 0},
                   "colors": {"_OutlineColor": [1, 0.9, 0.55, 1]}}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def world(x, y):
    """A design point (y down) on the play plane of the room's camera (100 pixels a unit)."""
    return [round((x - 960) / 100, 3), round((540 - y) / 100, 3)]


def shown(pairs):
    return {"activeSceneObjs": [{"sceneObject": {"ref": ref}, "isActive": on} for ref, on in pairs]}


def lenses_group():
    glass, depth_glass, off_glass = LENS_ID, LENS_ID + 1, LENS_ID + 2
    cam_obj, cam, mirror = LENS_ID + 10, LENS_ID + 11, LENS_ID + 18
    focus, fish, depth_view = LENS_ID + 15, LENS_ID + 16, LENS_ID + 17
    flash, rim, rim_off = LENS_ID + 21, LENS_ID + 25, LENS_ID + 26
    x, y, w, h = SPOT
    at = world(x + w / 2, y + h / 2)
    # The lens: a square of the ring's centre, in the viewport's units (from the lower left).
    lx, ly = x + RING_CENTRE[0] - LENS_SIDE / 2, y + RING_CENTRE[1] + LENS_SIDE / 2
    rect = [round(lx / 1920, 5), round((1080 - ly) / 1080, 5), round(LENS_SIDE / 1920, 5), round(LENS_SIDE / 1080, 5)]

    def glass_obj(oid, name, picture, active):
        o = {"id": oid, "name": name, "transform": {"position": at + [0]}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": PIC + picture, "material": PIC + "LensRim", "sortingOrder": 6}},
            {"type": "BoxCollider2D", "fields": {"size": [1.5, 1.5]}},
        ]}
        if not active:
            o["active"] = False
        return o

    def opener(name, area, sid, calls):
        form = area + 30
        return {"name": name, "components": [
            {"type": "SetStatusForm", "id": form, "fields": {"statusParam": [status(sid)]}},
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": area}],
                                                    "onClickEvent": [call(form, "SetStatusForm", "CallToAdd")] + calls}},
        ]}

    def trigger(sid, actions):
        return {"name": "Trigger:" + sid, "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status(sid)]}}],
                "children": actions}

    return {"name": "Lenses", "transform": {}, "children": [
        glass_obj(glass, "Glass", "Glass", True),
        glass_obj(depth_glass, "GlassDepth", "GlassDepth", False),
        glass_obj(off_glass, "GlassOff", "GlassOff", False),
        # Looks at the toys at its left, a third nearer.
        {"id": cam_obj, "name": "LensCamera", "transform": {"position": world(1470, 760) + [-10]}, "components": [
            {"type": "Camera", "id": cam, "enabled": False,
             "fields": {"orthographicSize": 0.35, "rect": rect, "depth": 5,
                        "backgroundColor": [0.2, 0.16, 0.12, 1]}},
            {"type": "MotionBlurFilter", "id": LENS_ID + 12, "fields": {"size": 3, "BlurSize": 0.5}},
            {"type": "MotionBlurFilter2", "id": LENS_ID + 13, "fields": {"m_blurAmount": 0.3}},
            {"type": "MotionBlurFilter3", "id": LENS_ID + 14, "fields": {"size": 3}},
            {"type": "FocusBlurFilter", "id": focus, "enabled": False, "fields": {"size": 1}},
            {"type": "FishEyeFilter", "id": fish, "enabled": False, "fields": {"distortion": 0.5}},
            {"type": "DepthTextureTest", "id": depth_view, "enabled": False},
            {"type": "MirrorEffectController", "id": mirror, "fields": {"focus": {"ref": focus}, "fishEye": {"ref": fish}}},
        ]},
        {"name": "Flash", "components": [
            {"type": "Volume", "fields": {"isGlobal": True, "bloomIntensity": 0, "bloomThreshold": 0.8}},
            {"type": "GlobalPostProcessing", "id": flash},
        ]},
        {"name": "Rim", "components": [
            {"type": "ShaderFloatMoveEvent", "id": rim,
             "fields": {"material": [PIC + "LensRim"], "valueName": "_OutlineSize", "from": 0, "to": 4, "totalTime": 0.5}},
        ]},
        {"name": "RimOff", "components": [
            {"type": "ShaderFloatMoveEvent", "id": rim_off,
             "fields": {"material": [PIC + "LensRim"], "valueName": "_OutlineSize", "from": 4, "to": 0, "totalTime": 0.3}},
        ]},
        opener("OpenLens", glass, "1-1910G-lens1", [call(mirror, "MirrorEffectController", "OpneEffect", 0.5),
                                                    call(rim, "ShaderFloatMoveEvent", "EventOn")]),
        opener("DepthLens", depth_glass, "1-1910G-lens2", [call(flash, "GlobalPostProcessing", "StartNormalToWhiteFlash", "1910G")]),
        opener("CloseLens", off_glass, "1-1910G-lens3", [call(mirror, "MirrorEffectController", "CloseEffect", 0.4),
                                                         call(flash, "GlobalPostProcessing", "StartWhiteToNormalFlash", "1910G"),
                                                         call(rim_off, "ShaderFloatMoveEvent", "EventOn")]),
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            trigger("1-1910G-lens1", [
                action("LensOn", "world.ScriptAction", {"targetBehaviour": {"ref": cam}, "isActive": True}),
                action("Glasses", "world.ActiveAction", shown([(glass, False), (depth_glass, True)])),
            ]),
            trigger("1-1910G-lens2", [
                action("DepthOn", "world.ScriptAction", {"targetBehaviour": {"ref": depth_view}, "isActive": True}),
                action("Glasses", "world.ActiveAction", shown([(depth_glass, False), (off_glass, True)])),
            ]),
            trigger("1-1910G-lens3", [
                action("DepthOff", "world.ScriptAction", {"targetBehaviour": {"ref": depth_view}, "isActive": False}),
                action("LensOff", "world.ScriptAction", {"targetBehaviour": {"ref": cam}, "isActive": False}),
                action("Glasses", "world.ActiveAction", shown([(off_glass, False), (glass, True)])),
            ]),
        ]},
    ]}


def place_group():
    room_groups.place_group("LevelC1-S1-G.json", "Level1910G", lenses_group(), last=True)


if __name__ == "__main__":
    draw_art()
    write_rim()
    place_group()
