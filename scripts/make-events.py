#!/usr/bin/env python3
"""The event shelf of the boy's 1909 room: a pendulum toy right of the pot (world x 3.85 to 5.35,
y 1.05 to 2.55; screen x 1345 to 1495, y 285 to 435) swings when clicked and rings a bell, whose
chime opens the shelf (a window template under UI/) of scene events, controllers and the views
they drive. Draws the pictures with cairo, writes the template and the room's group "Events"
(appended at the end of Level1909B's children, replaced when it is there). Run again after
changing this file:
    /usr/bin/python3 scripts/make-events.py
"""
import math
import os

from minigame_art import BRASS, CREAM, WOOD_DARK, close_button, label, panel, rounded, surface
import room_groups
from ui_content import ROOT, at, call, image, node, text, write

IMAGES = os.path.join(ROOT, "Resources", "Images", "Rooms", "Events")
PIC = "Images/Rooms/Events/"
STATUS = "1-1909B-events"


def save(s, name):
    os.makedirs(IMAGES, exist_ok=True)
    s.write_to_png(os.path.join(IMAGES, name + ".png"))


def disc(name, size, colour, rim=WOOD_DARK):
    s, c = surface(size, size)
    c.arc(size / 2, size / 2, size / 2 - 3, 0, 2 * math.pi)
    c.set_source_rgb(*colour)
    c.fill_preserve()
    c.set_line_width(4)
    c.set_source_rgb(*rim)
    c.stroke()
    save(s, name)


def card(name, colour, letter):
    s, c = surface(100, 100)
    rounded(c, 4, 4, 92, 92, 12)
    c.set_source_rgb(*colour)
    c.fill()
    label(c, letter, 50, 50, 54, CREAM)
    save(s, name)


def picture(name, sky, sun):
    s, c = surface(60, 75)
    c.rectangle(0, 0, 60, 75)
    c.set_source_rgb(*BRASS)
    c.fill()
    c.rectangle(6, 6, 48, 63)
    c.set_source_rgb(*sky)
    c.fill()
    c.arc(30, 30, 11, 0, 2 * math.pi)
    c.set_source_rgb(*sun)
    c.fill()
    save(s, name)


def star():
    s, c = surface(40, 40)
    for k in range(10):
        r = 18 if k % 2 == 0 else 8
        a = -math.pi / 2 + k * math.pi / 5
        (c.move_to if k == 0 else c.line_to)(20 + r * math.cos(a), 20 + r * math.sin(a))
    c.close_path()
    c.set_source_rgb(1.0, 0.85, 0.3)
    c.fill()
    save(s, "Star")


def bell():
    s, c = surface(40, 60)
    c.move_to(6, 52)
    c.curve_to(8, 6, 32, 6, 34, 52)
    c.close_path()
    c.set_source_rgb(0.95, 0.75, 0.25)
    c.fill()
    save(s, "Bell")


def bar(name, w, h, colour):
    s, c = surface(w, h)
    rounded(c, 0, 0, w, h, min(w, h) / 2)
    c.set_source_rgb(*colour)
    c.fill()
    save(s, name)


def boat():
    s, c = surface(120, 80)
    c.move_to(5, 45)
    c.line_to(115, 45)
    c.line_to(95, 75)
    c.line_to(25, 75)
    c.close_path()
    c.set_source_rgb(0.75, 0.30, 0.22)
    c.fill()
    c.move_to(60, 5)
    c.line_to(60, 42)
    c.line_to(95, 42)
    c.close_path()
    c.set_source_rgb(*CREAM)
    c.fill()
    save(s, "Boat")


def vane():
    s, c = surface(100, 100)
    c.set_source_rgb(*CREAM)
    c.move_to(50, 6)
    c.line_to(62, 50)
    c.line_to(38, 50)
    c.close_path()
    c.fill()
    c.set_source_rgb(0.35, 0.55, 0.85)
    c.move_to(50, 94)
    c.line_to(62, 50)
    c.line_to(38, 50)
    c.close_path()
    c.fill()
    save(s, "Vane")


def draw_art():
    save(panel(1000, 560), "Shelf")
    save(panel(700, 360), "NotePanel")
    save(close_button(), "Close")
    disc("Bob", 40, (0.80, 0.25, 0.20))
    disc("Pivot", 16, BRASS)
    disc("Tassel", 20, (0.35, 0.55, 0.85))
    disc("Ring", 60, (1.0, 0.9, 0.5), rim=(1.0, 0.8, 0.3))
    disc("Moon", 90, (0.90, 0.92, 0.98))
    disc("Sun", 90, (1.0, 0.62, 0.18))
    disc("Bulb", 100, (1.0, 0.86, 0.35))
    disc("Knob", 40, CREAM)
    star()
    bell()
    picture("NightPicture", (0.12, 0.15, 0.30), (0.90, 0.92, 0.98))
    picture("DayPicture", (0.55, 0.75, 0.95), (1.0, 0.75, 0.2))
    card("CardA", (0.75, 0.30, 0.25), "A")
    card("CardB", (0.30, 0.60, 0.35), "B")
    card("CardC", (0.30, 0.45, 0.80), "C")
    bar("Rope", 12, 200, (0.85, 0.80, 0.65))
    bar("Ribbon", 12, 60, (0.85, 0.25, 0.35))
    bar("Track", 400, 30, (0.30, 0.27, 0.25))
    boat()
    vane()
    from minigame_art import button as labelled
    for name, word in (("Shuffle", "Shuffle"), ("Lamp", "Lamp"), ("Lift", "Lift"), ("Show", "Show"), ("Note", "Note"), ("Back", "Back")):
        save(labelled(word), name)


# ---- the shelf ------------------------------------------------------------------------------------

def status(value="1"):
    return {"type": "GameStatus", "id": STATUS, "value": value}


def pressable(name, x, y, sprite, button_id, components=None):
    return node(name, at(x, y, 180, 84), [
        image([1, 1, 1, 1], raycast=True, sprite=PIC + sprite),
        {"type": "Button", "id": button_id},
    ] + (components or []))


def shelf():
    """The event shelf. Shuffle puts card A at the end of its row (and fires the kinds that keep
    data only: sprites with keys, an item id, a code-set handler). Lamp turns the bulb's press
    effects off, one flipped, one set. The knob dragged along the track moves its slider by the
    drag's own length, and the boat with it; Lift steps a drag slider half way and turns the vane.
    The doll waves when pressed, and its wave's event plays a tune. Show sets the shelf's status: its machine fades the moon in (a fade every time) and the sun
    (a fade the first time only), and the room's picture across the pot turns to day. Note opens
    the shelf's note window by its screen name."""
    root = node("EventShelf1", at(-200, 80, 1000, 560), [
        {"type": "Image", "fields": {"sprite": PIC + "Shelf", "color": [1, 1, 1, 1], "raycastTarget": True}},
        {"type": "CanvasGroup", "id": 3},
        {"type": "Canvas", "id": 4},
        {"type": "GraphicRaycaster"},
        {"type": "GraphicFade", "id": 1, "fields": {"openTime": 0.3, "closeTime": 0.3, "isRaycast": True, "group": {"ref": 3}}},
        {"type": "ButtonEventController", "fields": {"events": [
            {"button": {"ref": 11}, "eventInfo": {"ref": 101}},
            {"button": {"ref": 12}, "eventInfo": {"ref": 111}},
            {"button": {"ref": 13}, "eventInfo": {"ref": 141}}]}},
        {"type": "SliderEventController", "fields": {"events": [{"slider": {"ref": 40}, "eventInfo": {"ref": 121}}]}},
        {"type": "MultiSliderController", "fields": {"events": [{"slider": {"ref": 50}, "eventInfo": {"ref": 131}}]}},
    ], [
        node("Title", at(0, 230, 700, 60), [text("The event shelf", 40, color=list(CREAM) + [1])]),
        node("Cards", at(-250, 120, 360, 110), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childForceExpandWidth": False,
                                                         "childForceExpandHeight": False}},
        ], [node("A", at(0, 0, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "CardA")], oid=21),
            node("B", at(0, 0, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "CardB")]),
            node("C", at(0, 0, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "CardC")])]),
        pressable("Shuffle", -250, 10, "Shuffle", 11),
        node("ShuffleActs", at(0, 0, 10, 10), [
            {"type": "TransIndexEvent", "id": 101, "fields": {"type": "last", "trans": {"ref": 21}}},
            {"type": "ChangeSpriteEvent", "fields": {"datas": [{"sprite": PIC + "CardA", "str": "a"},
                                                               {"sprite": PIC + "CardB", "str": "b"}]}},
            {"type": "ItemChangeEvent", "fields": {"itemID": 3}},
            {"type": "HandlerEvent"},
        ]),
        node("Bulb", at(200, 120, 100, 100), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Bulb"),
            {"type": "TouchScaleEffect", "id": 31, "fields": {"fade_Time": 0.2, "enterScale": 1.1, "clickScale": 1.2}},
            {"type": "UIClickScale", "id": 32},
        ]),
        # The doll waves when pressed; its wave's "hello" event plays a tune.
        node("Doll", at(330, 90, 110, 150), [
            image([1, 1, 1, 0], raycast=True),
            {"type": "Button", "id": 13},
        ], [node("Figure", at(0, -60, 110, 150), [
            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Walker", "startingAnimation": "idle",
                                                   "startingLoop": True, "meshScale": 0.5, "raycastTarget": False}},
            {"type": "AnimSwitchEvent", "id": 141, "fields": {"animNames": ["idle", "wave"], "loop": False}},
            {"type": "EventAudioPlay", "fields": {"eventAudios": [{"spineEventName": "hello", "audioId": "demo_tune_b"}]}},
        ])]),
        pressable("Lamp", 200, 10, "Lamp", 12),
        node("LampActs", at(0, 0, 10, 10), [
            {"type": "ComponentEvent", "id": 111, "fields": {"component": {"ref": 31}}},
            {"type": "ComponentControllEvent", "fields": {"component": {"ref": 32}, "isEnable": False}},
        ]),
        # The knob's drag moves the slider by its own length: 200 screen units along the track are half.
        # Drag deltas come in world units (a hundred screen units each), so the track is 4 x 0.3
        # of its own units, drawn a hundred times larger.
        node("Track", at(-250, -110, 4, 0.3), [
            image([1, 1, 1, 1], sprite=PIC + "Track"),
            {"type": "SliderPoint", "id": 40, "fields": {"value": 0, "interactable": False}},
        ], scale=[100, 100, 1]),
        node("Knob", at(-250, -160, 60, 60), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Knob"),
            {"type": "DragDelta", "fields": {"isDetla": False, "renderCanvas": {"ref": 4},
                                             "onDragDelta": [call(40, "SliderPoint", "AddRight", dynamic=True)]}},
        ]),
        node("Boat", at(-400, -220, 120, 80), [image([1, 1, 1, 1], sprite=PIC + "Boat")], oid=41),
        node("BoatActs", at(0, 0, 10, 10), [
            {"type": "PosSliderEvent", "id": 121, "fields": {"trans": {"ref": 41}, "startV": [-400, -220, 0], "endV": [0, -220, 0]}},
        ]),
        node("Lift", at(120, -110, 180, 84), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Lift"),
            {"type": "Button", "fields": {"onClick": [call(50, "DragSlider", "ChangeValueAdd", 0.5)]}},
        ]),
        node("Rail", at(0, 0, 10, 10), [{"type": "DragSlider", "id": 50, "fields": {"dirType": "Forward"}}]),
        node("Vane", at(300, -110, 100, 100), [image([1, 1, 1, 1], sprite=PIC + "Vane")], oid=51),
        node("VaneActs", at(0, 0, 10, 10), [
            {"type": "RotateSliderEvent", "id": 131, "fields": {"trans": {"ref": 51}, "startV": [0, 0, 0], "endV": [0, 0, -180]}},
        ]),
        node("Show", at(120, -210, 180, 84), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Show"),
            {"type": "SetStatusForm", "id": 61, "fields": {"statusParam": [status()]}},
            {"type": "Button", "fields": {"onClick": [call(61, "SetStatusForm", "CallToAdd")]}},
        ]),
        node("Note", at(-45, -210, 150, 84), [
            image([1, 1, 1, 1], raycast=True, sprite=PIC + "Note"),
            {"type": "Button", "fields": {"onClick": [call(62, "WindowOpenEvent", "EventOn")]}},
            {"type": "WindowOpenEvent", "id": 62, "fields": {"windowName": "Tips"}},
        ]),
        node("Moon", at(330, -210, 90, 90), [image([1, 1, 1, 1], sprite=PIC + "Moon"), {"type": "ObjectActive"}],
             active=False, oid=70),
        node("Sun", at(430, -210, 90, 90), [image([1, 1, 1, 1], sprite=PIC + "Sun"), {"type": "ObjectStatusSave"}],
             active=False, oid=71),
        # A rope from the peg to the ribbon's end, its lower half drawn over by a ribbon.
        node("Peg", at(420, 180, 20, 20), [image(list(BRASS) + [1])], oid=80),
        node("RopeEnd", at(420, 20, 20, 20), [image(list(BRASS) + [1])], oid=81),
        node("Rope", at(0, 0, 10, 10), [
            {"type": "GraphicLine", "id": 82, "fields": {"sprite": PIC + "Rope", "color": [1, 1, 1, 1], "raycastTarget": False,
                                                        "begin": {"ref": 80}, "end": {"ref": 81}, "width": 12}},
        ]),
        node("Ribbon", at(0, 0, 10, 10), [
            {"type": "GraphicLineFollow", "fields": {"sprite": PIC + "Ribbon", "color": [1, 1, 1, 1], "raycastTarget": False,
                                                    "graphicLine": {"ref": 82}, "lockType": "LockBottom", "bottomRate": 0.5,
                                                    "isWidthDependheight": True}},
        ]),
        node("Close", at(440, 220, 72, 72), [image([1, 1, 1, 1], raycast=True, sprite=PIC + "Close"),
                                            {"type": "Button", "fields": {"onClick": [call(1, "GraphicFade", "CloseFade")]}}]),
        {"name": "Machine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
            {"name": "Trigger:events", "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status()]}}],
             "children": [
                 {"name": "MoonUp", "components": [{"type": "world.FadeActiveAction", "fields": {
                     "duration": 0.5, "activeSceneObjs": [{"sceneObject": {"ref": 70}, "isActive": True}]}}]},
                 {"name": "SunUp", "components": [{"type": "world.ActiveAction", "fields": {
                     "activeSceneObjs": [{"sceneObject": {"ref": 71}, "isActive": True, "useTween": True}]}}]},
             ]},
        ]},
    ])
    root["active"] = False
    return {"root": root}


def note_window():
    """The shelf's note, a window of the screen manager (the Tips screen): it says where the
    shelf's status shows in the room and closes by its button."""
    root = node("Tips", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, [
        {"type": "KeshWindowEvent", "id": 1, "fields": {"child": {"ref": 2}, "modalAlpha": 0.5}},
    ], [
        node("Panel", at(0, 0, 700, 360), [image([1, 1, 1, 1], sprite=PIC + "Note" + "Panel")], [
            node("Heading", at(0, 110, 600, 70), [text("A note from the shelf", 44, color=list(CREAM) + [1])]),
            node("Body", at(0, 10, 600, 100), [text("Show turns the picture by the pendulum to day.", 30,
                                                    color=list(CREAM) + [1])]),
            node("Back", at(0, -120, 180, 84), [
                image([1, 1, 1, 1], raycast=True, sprite=PIC + "Back"),
                {"type": "Button", "fields": {"onClick": [call(1, "KeshScreen", "CloseScreen")]}},
            ]),
        ], oid=2),
    ])
    root["active"] = False
    return {"root": root}


# ---- the room's group -----------------------------------------------------------------------------

EVENTS_ID = 79800


def sprite(name, pos, pic, oid=None, scale=None, components=None):
    o = {"name": name, "transform": {"position": pos}, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": PIC + pic, "sortingOrder": 5}}] + (components or [])}
    if scale:
        o["transform"]["localScale"] = scale
    if oid is not None:
        o["id"] = oid
    return o


def events_group():
    """The pendulum hangs from a pivot over the pot's right; a click pushes the bob, which swings
    against the bell. The bell's contact rings its chime, and the chime's listener shows the ring
    at its start, opens the shelf a tenth of a second in and hides the ring at its end. The
    ribbon stays where it hangs until the bob swings far enough from it, then trails the bob.
    The picture left of the pendulum turns from night to day when the shelf's status is set, and the
    star over it lights when the shelf's note closes. The small walker under the pendulum turns its
    torso red when clicked, and back at the next click."""
    i = EVENTS_ID
    bob, bell_id, push, ring, shelf, tassel, follow, chime = i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7
    return {"name": "Events", "transform": {}, "children": [
        sprite("Picture", [4.1, 1.8, 0], "NightPicture", components=[
            {"type": "StatusListenSpriteGradual", "fields": {"newSprite": PIC + "DayPicture", "gameStatus": status()}}]),
        sprite("Pivot", [4.8, 2.45, 0], "Pivot"),
        sprite("Bob", [4.8, 1.6, 0], "Bob", oid=bob, components=[
            {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
            {"type": "Rigidbody2D", "fields": {"mass": 1, "angularDrag": 0.5}},
            {"type": "HingeJoint2D", "fields": {"anchor": [0, 0.85]}},
            {"type": "AddForceEvent", "id": push, "fields": {"force": [2.5, 0]}},
            {"type": "JointFollow", "id": follow, "fields": {"relaTrans": {"ref": tassel}, "offset": [0, -0.3], "type": "AllStatic",
                                                          "withScale": False}},
            {"type": "JointChange", "fields": {"enableFollowCheck": True, "follow": {"ref": follow}, "followDis": 0.34}},
        ]),
        sprite("Tassel", [4.8, 1.3, 0], "Tassel", oid=tassel),
        sprite("Bell", [5.25, 1.7, 0], "Bell", oid=bell_id, components=[
            {"type": "BoxCollider2D", "fields": {"size": [0.16, 0.3]}},
            {"type": "ColliderEventPoint", "fields": {"enters": [{"trans": {"ref": bob}, "events": {"ref": chime}}]}},
            {"type": "AudioSource", "id": i + 8, "fields": {"clip": "Audios/Demo/Chime", "playOnAwake": False}},
            {"type": "AudioEventListener", "fields": {
                "eventTime": 0.1,
                "onPlayStart": [call(i + 9, "ObjectControllEvent", "EventOn")],
                "onPlayOnTime": [call(shelf, "GraphicFade", "OpenFade")],
                "onPlayEnd": [call(i + 10, "ObjectControllEvent", "EventOn")]}},
            {"type": "StatusListenSpriteChange", "fields": {"newSprite": PIC + "Ring", "gameStatus": status()}},
        ]),
        {"name": "Chime", "components": [
            {"type": "ActionEvent", "id": chime, "fields": {"action": [call(i + 8, "AudioSource", "Play")]}}]},
        {"name": "RingOn", "components": [{"type": "ObjectControllEvent", "id": i + 9, "fields": {"go": {"ref": ring}, "active": True}}]},
        {"name": "RingOff", "components": [{"type": "ObjectControllEvent", "id": i + 10, "fields": {"go": {"ref": ring}, "active": False}}]},
        sprite("Ring", [5.25, 1.7, 0], "Ring", oid=ring, scale=[1.2, 1.2, 1]) | {"active": False},
        sprite("Star", [4.1, 2.4, 0], "Star", oid=i + 11) | {"active": False},
        {"name": "NoteClosed", "components": [
            {"type": "DoEventWhenWindowClosing", "fields": {"screenName": "Tips", "_closingEvent": [call(i + 12, "ObjectControllEvent", "EventOn")]}},
            {"type": "ObjectControllEvent", "id": i + 12, "fields": {"go": {"ref": i + 11}, "active": True}},
        ]},
        # A small walker under the pendulum; a click turns its torso red and back.
        {"id": i + 13, "name": "Walker", "transform": {"position": [4.3, 0.45, 0]}, "components": [
            {"type": "WorldSkeleton", "id": i + 14, "fields": {"skeletonDataAsset": "Skeletons/Walker", "animationName": "idle",
                                                             "loop": True, "meshScale": 0.0045}},
            {"type": "BoxCollider2D", "fields": {"size": [0.5, 0.9], "offset": [0, 0.45]}},
            {"type": "ColorSwitchEvent", "id": i + 15, "fields": {"skeleton": {"ref": i + 14}, "slotName": "torso",
                                                                "onColor": [0.9, 0.2, 0.2, 1]}},
        ]},
        {"name": "WalkerClick", "components": [
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": i + 13}], "onClickEvent": [
                call(i + 15, "ColorSwitchEvent", "EventOn")]}},
        ]},
        {"name": "Opener", "components": [
            {"type": "ClickObjectAreas", "fields": {"objectAreas": [{"ref": bob}], "onClickEvent": [
                call(push, "AddForceEvent", "EventOn")]}},
        ]},
        {"name": "Windows", "rectTransform": {}, "components": [
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 25}},
            {"type": "GraphicRaycaster"},
        ], "children": [
            {"template": "UI/EventShelf1", "id": shelf, "active": False},
        ]},
    ]}


def place_group():
    room_groups.place_group("LevelC1-S1-B.json", "Level1909B", events_group(), last=True)


if __name__ == "__main__":
    draw_art()
    write("Resources/UI/EventShelf1.json", shelf())
    write("Resources/Windows/Tips.json", note_window())
    place_group()
