#!/usr/bin/env python3
"""The lantern show of the boy's 1908 room: a magic lantern on the floor opens a window of slides
(the template UI/FlowShelf1), each slide button drawing one of the room's load covers over the
screen and the cover's own knob taking it away again; two more buttons hold the level strip up and
start a mini-game through the window's state machine, and one shows the keeper's logbook. A beam
spot marks the screen's middle and dark bands frame the room. Draws the pictures with cairo, writes the
template and the room's group "Flows" (appended at the end of Level1908B's children, replaced when
it is there). Run again after changing this file:
    /usr/bin/python3 scripts/make-flows.py
"""
import math
import os

import cairo

import room_groups
from ui_content import ROOT, action, at, image, node, status, status_trigger, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Flows")
PIC = "Images/Rooms/Flows/"

IRON = (0.18, 0.17, 0.2)
LAMP = (1.0, 0.82, 0.42)
SCREEN = (0.93, 0.9, 0.82)
DUSK = (0.08, 0.1, 0.22)
SEA = (0.12, 0.36, 0.52)


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def save(s, name):
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def rounded(c, x, y, w, h, r):
    c.new_sub_path()
    c.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    c.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    c.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    c.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    c.close_path()


def draw_lantern():
    """The opener: a box lantern with a brass lens throwing a beam."""
    s, c = surface(150, 150)
    c.move_to(90, 60)
    c.line_to(150, 30)
    c.line_to(150, 110)
    c.line_to(90, 86)
    c.close_path()
    c.set_source_rgba(*LAMP, 0.45)
    c.fill()
    rounded(c, 14, 44, 70, 70, 10)
    c.set_source_rgb(*IRON)
    c.fill()
    c.rectangle(34, 20, 30, 26)
    c.fill()
    c.arc(88, 73, 16, 0, 2 * math.pi)
    c.set_source_rgb(0.78, 0.6, 0.28)
    c.fill()
    c.arc(88, 73, 9, 0, 2 * math.pi)
    c.set_source_rgb(*LAMP)
    c.fill()
    for x in (24, 66):
        c.rectangle(x, 114, 8, 26)
        c.set_source_rgb(*IRON)
        c.fill()
    save(s, "Lantern")


def draw_screen():
    s, c = surface(1000, 560)
    rounded(c, 4, 4, 992, 552, 24)
    c.set_source_rgb(*IRON)
    c.fill()
    rounded(c, 40, 90, 920, 430, 12)
    c.set_source_rgb(*SCREEN)
    c.fill()
    save(s, "Screen")


def draw_slide(name, paint):
    s, c = surface(200, 140)
    rounded(c, 4, 4, 192, 132, 12)
    c.set_source_rgb(0.3, 0.28, 0.3)
    c.fill()
    c.rectangle(22, 20, 156, 100)
    c.clip()
    paint(c)
    save(s, name)


def paint_dusk(c):
    g = cairo.LinearGradient(0, 20, 0, 120)
    g.add_color_stop_rgb(0, *DUSK)
    g.add_color_stop_rgb(1, 0.45, 0.3, 0.45)
    c.set_source(g)
    c.paint()
    c.arc(130, 50, 12, 0, 2 * math.pi)
    c.set_source_rgb(0.95, 0.95, 0.85)
    c.fill()


def paint_train(c):
    c.set_source_rgb(0.85, 0.8, 0.65)
    c.paint()
    c.set_source_rgb(0.5, 0.2, 0.18)
    c.rectangle(40, 60, 90, 36)
    c.fill()
    c.set_source_rgb(*IRON)
    for x in (60, 110):
        c.arc(x, 100, 10, 0, 2 * math.pi)
        c.fill()


def wave_path(c, y, amp, width):
    c.move_to(0, y)
    for x in range(0, width + 1, 10):
        c.line_to(x, y + amp * math.sin(x / 18.0))


def paint_sea(c):
    c.set_source_rgb(0.7, 0.85, 0.95)
    c.paint()
    c.set_line_width(8)
    c.set_source_rgb(*SEA)
    for y in (60, 85, 110):
        wave_path(c, y, 6, 200)
        c.stroke()


def draw_cover(name, paint_fn, w=480, h=270):
    s, c = surface(w, h)
    paint_fn(c, w, h)
    save(s, name)


def cover_dusk(c, w, h):
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *DUSK)
    g.add_color_stop_rgb(1, 0.02, 0.02, 0.05)
    c.set_source(g)
    c.paint()


def cover_film(c, w, h):
    c.set_source_rgb(0.1, 0.09, 0.08)
    c.paint()
    c.set_source_rgb(0.85, 0.8, 0.65)
    for x in range(10, w, 40):
        c.rectangle(x, 10, 20, 16)
        c.rectangle(x, h - 26, 20, 16)
    c.fill()


def cover_sea(c, w, h):
    c.set_source_rgb(*SEA)
    c.paint()
    c.set_line_width(10)
    c.set_source_rgba(0.85, 0.95, 1.0, 0.6)
    for y in range(30, h, 45):
        wave_path(c, y, 8, w)
        c.stroke()


def draw_knob(name, colour):
    s, c = surface(90, 90)
    c.arc(45, 45, 40, 0, 2 * math.pi)
    c.set_source_rgb(*colour)
    c.fill()
    c.arc(45, 45, 18, 0, 2 * math.pi)
    c.set_source_rgb(*SCREEN)
    c.fill()
    save(s, name)


def draw_close():
    s, c = surface(72, 72)
    c.arc(36, 36, 32, 0, 2 * math.pi)
    c.set_source_rgb(*LAMP)
    c.fill()
    c.set_line_width(8)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_source_rgb(*IRON)
    for a, b in (((22, 22), (50, 50)), ((50, 22), (22, 50))):
        c.move_to(*a)
        c.line_to(*b)
    c.stroke()
    save(s, "Close")


def draw_spot():
    """The lamp's beam spot, drawn where the software cursor stands."""
    s, c = surface(40, 40)
    g = cairo.RadialGradient(20, 20, 2, 20, 20, 19)
    g.add_color_stop_rgba(0, *LAMP, 0.9)
    g.add_color_stop_rgba(1, *LAMP, 0)
    c.set_source(g)
    c.paint()
    save(s, "Spot")


def draw_border():
    """A plain dark tile stretched over the bands outside the room."""
    s, c = surface(8, 8)
    c.set_source_rgb(*IRON)
    c.paint()
    save(s, "Border")


def draw_art():
    draw_lantern()
    draw_screen()
    draw_slide("SlideDusk", paint_dusk)
    draw_slide("SlideTrain", paint_train)
    draw_slide("SlideSea", paint_sea)
    draw_cover("CoverDusk", cover_dusk)
    draw_cover("CoverFilm", cover_film)
    draw_cover("CoverSea", cover_sea)
    draw_knob("KnobDusk", (0.45, 0.3, 0.45))
    draw_knob("KnobFilm", (0.5, 0.2, 0.18))
    draw_knob("KnobSea", SEA)
    draw_close()
    draw_spot()
    draw_border()


# ---- the window -----------------------------------------------------------------------------------


def calls(*entries):
    out = []
    for target, kind, method, *arg in entries:
        call = {"target": {"ref": target}, "type": kind, "method": method}
        if arg:
            call["arg"] = arg[0]
        out.append(call)
    return {"type": "Button", "fields": {"onClick": out}}


COVER_TIME = 0.3


def cover(name, kind, oid, sprite, knob, knob_x, rect, group=True):
    """A full-screen cover with the knob that takes it away; hidden until its slide is pressed."""
    comps = [image([1, 1, 1, 1], sprite=PIC + sprite)]
    if group:
        comps.append({"type": "CanvasGroup", "id": oid + 1, "fields": {"alpha": 0}})
        comps.append({"type": kind, "id": oid, "fields": {"canvasGroup": {"ref": oid + 1}}})
    else:
        comps.append({"type": kind, "id": oid})
    return node(name, rect, comps, [
        node("Knob", at(knob_x, -200, 90, 90), [image([1, 1, 1, 1], raycast=True, sprite=PIC + knob),
                                               calls((oid, kind, "PlayCompleteLoad", COVER_TIME))]),
    ])


def slide(name, x, sprite, cover_id, kind, label):
    return node(name, at(x, 60, 200, 140), [
        image([1, 1, 1, 1], raycast=True, sprite=PIC + sprite),
        calls((cover_id, kind, "PlayOpenLoad", COVER_TIME)),
    ], [node("Label", at(0, -95, 200, 40), [text(label, 28)])])


def lever(name, x, sid, label, oid):
    return node(name, at(x, -140, 260, 70), [
        image(list(LAMP) + [1], raycast=True),
        {"type": "SetStatusForm", "id": oid, "fields": {"statusParam": [status(sid)]}},
        calls((oid, "SetStatusForm", "CallToAdd")),
    ], [node("Label", at(0, 0, 250, 60), [text(label, 28)])])


def logbook_button(x):
    """Shows the keeper's logbook: the button's view fires the events under "Peek" (and its
    child's), which wake the page whose survey opens at once and light the button's lamp."""
    view, peek, glow, page, lit = 50, 51, 52, 53, 54
    return node("Logbook", at(x, -140, 120, 70), [
        image(list(LAMP) + [1], raycast=True),
        {"type": "KeshViewEvent", "id": view},
        {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": view}, "type": "KeshViewEvent", "method": "EventOn", "objectArg": {"ref": peek}}]}},
    ], [
        node("Label", at(0, 0, 120, 60), [text("Logbook", 24)]),
        node("Lit", at(0, 45, 24, 24), [image([1, 1, 1, 1], sprite=PIC + "Spot")], active=False, oid=lit),
        {"name": "Peek", "components": [{"type": "ObjectEvent", "id": peek, "fields": {"go": {"ref": page}}}],
         "children": [{"name": "Glow", "components": [{"type": "ObjectEvent", "id": glow, "fields": {"go": {"ref": lit}}}]}]},
        {"id": page, "name": "Page", "active": False,
         "components": [{"type": "GameTool", "fields": {"surveyId": "S1908B-1"}}]},
    ])


def flow_shelf():
    """The lantern's window: a screen with three slides, each one's cover drawn over the whole
    screen by a different load cover (darkening, sliding in from the right, washing in), and two
    levers: one keeps the level strip from sinking, the other starts the typewriter game. A plate
    names the lamp's power, the one for the running kind of machine."""
    dusk, film, sea = 10, 20, 30
    root = node("FlowShelf1", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        {"type": "CanvasGroup", "id": 3},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
    ], [
        node("Screen", at(0, 80, 1000, 560), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Screen")], [
            node("Title", at(0, 230, 700, 60), [text("The lantern show", 40, color=list(SCREEN) + [1])]),
            slide("Dusk", -300, "SlideDusk", dusk, "FadeLoadEffect", "Dusk"),
            slide("Train", 0, "SlideTrain", film, "MoveLoadEffect", "Train"),
            slide("Sea", 300, "SlideSea", sea, "WaveLoadEffect", "Sea"),
            lever("Hold", -200, "1-1908B-flows1", "Hold the strip", 40),
            lever("Play", 200, "1-1908B-flows2", "Type a page", 41),
            logbook_button(400),
            # The lamp's power: the mains cable on a computer, the battery on a phone or tablet.
            node("Mains", at(-330, -195, 200, 36), [text("Mains lamp", 24), {"type": "PlatformActiveObjectMgr",
                                                                                "fields": {"platformType": "PC"}}]),
            node("Battery", at(330, -195, 200, 36), [text("Battery lamp", 24), {"type": "PlatformActiveObjectMgr",
                                                                                   "fields": {"platformType": "AndroidAndIos"}}]),
            node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                                calls((1, "GraphicFade", "CloseFade"))]),
        ]),
        # The beam spot: the software cursor puts it at the middle of the screen.
        node("Spot", at(0, 0, 40, 40), [image([1, 1, 1, 1], sprite=PIC + "Spot"),
                                       {"type": "CursorMgr", "fields": {"cursorT": {"ref": 55}}}], oid=55),
        cover("DuskCover", "FadeLoadEffect", dusk, "CoverDusk", "KnobDusk", -600, at(0, 0, 1920, 1080)),
        cover("FilmCover", "MoveLoadEffect", film, "CoverFilm", "KnobFilm", 0,
              {"anchorMin": [-1, 0.5], "anchorMax": [-1, 0.5], "pivot": [0, 0.5], "sizeDelta": [1920, 1080]}, group=False),
        cover("SeaCover", "WaveLoadEffect", sea, "CoverSea", "KnobSea", 600, at(0, 0, 1920, 1080)),
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            status_trigger("Trigger:flows1", "1-1908B-flows1", [action("Strip", "world.ScrollAction", {"canAutoDown": False})]),
            status_trigger("Trigger:flows2", "1-1908B-flows2", [
                action("Typewriter", "world.MiniGameAction", {"miniGameID": "C1_TW_Typewriter", "isUI": True})]),
        ]},
    ])
    root["active"] = False
    return {"root": root}


# ---- the room's group -----------------------------------------------------------------------------

FLOWS_ID = 79700
LANTERN_POSITION = [3.5, 3.1, 0]


# The room's view is 19.2 x 10.8 units; the frame's bands lie just outside it.
BORDERS = (("Top", [0, 8.1, 0]), ("Down", [0, -8.1, 0]), ("Right", [14.25, 0, 0]), ("Left", [-14.25, 0, 0]))


def border_frame(first_id):
    """Dark bands around the room, sized by the screen borders from the root canvas at start."""
    ids = {name: first_id + 1 + i for i, (name, _) in enumerate(BORDERS)}
    return {"name": "Frame", "transform": {}, "components": [
        {"type": "GameBorderCtrl", "fields": {name.lower(): {"ref": ids[name]} for name, _ in BORDERS}},
    ], "children": [
        {"name": name, "transform": {"position": pos}, "components": [
            {"type": "SpriteRenderer", "id": ids[name], "fields": {"sprite": PIC + "Border", "drawMode": "Sliced", "sortingOrder": 1}},
        ]} for name, pos in BORDERS
    ]}


def flows_group():
    lantern, shelf = FLOWS_ID, FLOWS_ID + 10
    return {"name": "Flows", "transform": {}, "children": [
        {"id": lantern, "name": "Lantern", "transform": {"position": LANTERN_POSITION}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": PIC + "Lantern", "sortingOrder": 40}},
            {"type": "BoxCollider2D", "fields": {"size": [1.5, 1.5]}},
        ]},
        {"name": "Opener", "components": [
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": lantern}], "onClickEvent": [
                {"target": {"ref": shelf}, "type": "GraphicFade", "method": "OpenFade"},
            ]}},
        ]},
        border_frame(FLOWS_ID + 20),
        {"name": "Windows", "rectTransform": {}, "components": [
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 25}},
            {"type": "GraphicRaycaster"},
        ], "children": [
            {"template": "UI/FlowShelf1", "id": shelf, "active": False},
        ]},
    ]}


def place_group():
    room_groups.place_group("LevelC1-S1-B.json", "Level1908B", flows_group(), last=True)


if __name__ == "__main__":
    draw_art()
    write("Resources/UI/FlowShelf1.json", flow_shelf())
    place_group()
