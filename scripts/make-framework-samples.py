#!/usr/bin/env python3
"""Writes the framework samples' content from code: the sample application's scene
(content/Scenes/FrameworkSamples.json: menu, credits, save slots and the options window), its hub
for a run of its own (FrameworkSamplesHub.json: the root object of Main with a tour of that one
scene), the slot item template, the tween bench and ship grid scene (SampleBench.json) and their
pictures (content/Resources/Images/Samples)."""
import copy
import json
import os

from png_pixels import write_png
from ui_content import ROOT as CONTENT, write

RES = os.path.join(CONTENT, "Resources")

_ids = [1000]


def new_id():
    _ids[0] += 1
    return _ids[0]


# ---- pictures --------------------------------------------------------------------------------------


def ship(x, y):
    # A small arrow-shaped ship pointing up, with a window.
    cx = abs(x - 31.5)
    if y < 8 or y > 58:
        return (0, 0, 0, 0)
    half = (y - 8) * 0.45
    if cx > half:
        return (0, 0, 0, 0)
    if (x - 31.5) ** 2 + (y - 36) ** 2 < 36:
        return (150, 220, 255, 255)
    if y > 50 and cx > half - 6:
        return (230, 90, 60, 255)
    return (235, 235, 245, 255)


def cell(x, y):
    edge = x < 3 or y < 3 or x > 60 or y > 60
    return (255, 255, 255, 255) if edge else (255, 255, 255, 70)


# ---- UI building blocks ------------------------------------------------------------------------------


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, rt, components=None, children=None, active=True, oid=None):
    o = {"name": name, "rectTransform": rt, "components": components or [], "children": children or []}
    if not active:
        o["active"] = False
    if oid is not None:
        o["id"] = oid
    return o


def label(name, text, rt, size=36, color=(1, 1, 1, 1), align="MiddleCenter", cid=None):
    c = {"type": "Text", "fields": {"text": text, "fontSize": size, "color": list(color), "alignment": align, "raycastTarget": False}}
    if cid is not None:
        c["id"] = cid
    return node(name, rt, [c])


def image(color, raycast=False):
    return {"type": "Image", "fields": {"color": list(color), "raycastTarget": raycast}}


def button(name, text, rt, target, type_name, method, color=(0.3, 0.45, 0.6, 1), children=None):
    click = [{"target": {"ref": target}, "type": type_name, "method": method}] if method else []
    kids = [label("Label", text, rect(stretch=True), 34)] + (children or [])
    return node(name, rt, [image(color, True), {"type": "Button", "fields": {"onClick": click}}], kids)


def slider(name, pos, sid):
    fill, handle = new_id(), new_id()
    return node(
        name,
        rect(pos=pos, size=(520, 36)),
        [image((0.25, 0.28, 0.32, 1), True), {"type": "Slider", "id": sid, "fields": {"fillRect": {"ref": fill}, "handleRect": {"ref": handle}}}],
        [
            node("FillArea", rect(stretch=True), [], [node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}, [image((0.9, 0.6, 0.25, 1))], oid=fill)]),
            node("HandleArea", rect(stretch=True), [], [node("Handle", {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [36, 24]}, [image((1, 1, 1, 1), True)], oid=handle)]),
        ],
    )


def page(name, type_name, cid, fields, bg, children):
    comp = {"type": type_name, "id": cid, "fields": fields}
    return node(name, rect(stretch=True), [image(bg, True), comp], children, active=False, oid=new_id())


# ---- the sample application ----------------------------------------------------------------------------


def menu():
    cid, version = new_id(), new_id()
    t = "ExampleMenuView"
    items = [("Slots", "Save slots", "ClickSlot"), ("Options", "Options", "ClickOption"), ("Credits", "Credits", "ClickCredit"), ("Exit", "Exit", "ClickExit")]
    buttons = [button(n, text, rect(pos=(0, 140 - 130 * i), size=(460, 100)), cid, t, m) for i, (n, text, m) in enumerate(items)]
    return page(
        "Menu", t, cid, {"versionLabel": {"ref": version}}, (0.12, 0.16, 0.26, 1),
        [label("Title", "Kesh Framework Samples", rect(anchor=(0.5, 1), pos=(0, -150), size=(1400, 120)), 72, (1, 0.92, 0.6, 1))]
        + buttons
        + [label("Version", "", rect(anchor=(1, 0), pos=(-140, 60), size=(240, 60)), 32, (0.8, 0.85, 0.95, 1), cid=version)],
    )


def credit():
    cid, text = new_id(), new_id()
    t = "ExampleCreditView"
    return page(
        "Credit", t, cid, {"versionLabel": {"ref": text}}, (0.18, 0.12, 0.22, 1),
        [label("Text", "", rect(pos=(0, 80), size=(1400, 400)), 44, (1, 1, 1, 1), cid=text),
         button("Back", "Back", rect(pos=(0, -300), size=(360, 100)), cid, t, "ClickBack")],
    )


def save_slot():
    cid, parent, input_id, text_id = new_id(), new_id(), new_id(), new_id()
    shown, placeholder = new_id(), new_id()
    t = "ExampleSaveSlot"
    slots = node(
        "Slots", rect(pos=(-260, 20), size=(1240, 680)),
        [{"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "childForceExpandHeight": False, "childForceExpandWidth": True}}],
        oid=parent,
    )
    input_field = node(
        "Input", rect(anchor=(1, 0.5), pos=(-240, 200), size=(400, 90)),
        [image((1, 1, 1, 1), True), {"type": "InputField", "id": input_id, "fields": {"textComponent": {"ref": shown}, "placeholder": {"ref": placeholder}, "characterLimit": 24}}],
        [label("Placeholder", "Test value...", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, 0]}, 32, (0.55, 0.55, 0.55, 1), "MiddleLeft", cid=placeholder),
         label("Text", "", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, 0]}, 32, (0.1, 0.1, 0.1, 1), "MiddleLeft", cid=shown)],
    )
    return page(
        "SaveSlot", t, cid,
        {"slotItem": "Prefabs/Samples/SlotItem", "slotParent": {"ref": parent}, "inputField": {"ref": input_id}, "textField": {"ref": text_id}},
        (0.14, 0.2, 0.18, 1),
        [label("Title", "Save slots", rect(anchor=(0.5, 1), pos=(0, -70), size=(1200, 90)), 56, (1, 0.92, 0.6, 1)),
         slots, input_field,
         button("SaveTest", "Keep value", rect(anchor=(1, 0.5), pos=(-240, 80), size=(400, 90)), cid, t, "ClickSave"),
         label("TestText", "", rect(anchor=(1, 0.5), pos=(-240, -30), size=(400, 80)), 30, cid=text_id),
         button("Back", "Back", rect(anchor=(1, 0), pos=(-240, 100), size=(360, 100)), cid, t, "ClickBack")],
    )


def slot_item():
    cid = 1
    ids = {k: new_id() for k in ("save", "load", "delete", "icon", "info")}
    t = "ExampleSaveSlotItem"
    fields = {"saveBtn": {"ref": ids["save"]}, "loadBtn": {"ref": ids["load"]}, "deleteBtn": {"ref": ids["delete"]},
              "iconImg": {"ref": ids["icon"]}, "infoText": {"ref": ids["info"]}}

    def action(name, text, x, key, color):
        b = button(name, text, rect(anchor=(1, 0.5), pos=(x, 0), size=(170, 90)), cid, t, None, color)
        b["components"][1]["id"] = key
        return b

    root = node(
        "SlotItem", rect(size=(1240, 150)),
        [image((0.22, 0.3, 0.28, 1)), {"type": "LayoutElement", "fields": {"preferredHeight": 150}}, {"type": t, "id": cid, "fields": fields}],
        [node("Icon", rect(anchor=(0, 0.5), pos=(110, 0), size=(192, 108)), [{"type": "RawImage", "id": ids["icon"], "fields": {"color": [1, 1, 1, 1], "raycastTarget": False}}]),
         label("Info", "空空如也", rect(anchor=(0, 0.5), pos=(560, 0), size=(640, 100)), 34, align="MiddleLeft", cid=ids["info"]),
         action("Save", "Save", -470, ids["save"], (0.3, 0.5, 0.35, 1)),
         action("Load", "Load", -290, ids["load"], (0.3, 0.45, 0.6, 1)),
         action("Delete", "Delete", -110, ids["delete"], (0.6, 0.3, 0.3, 1))],
    )
    return {"root": root}


def option():
    cid, panel, music, sound, lang = new_id(), new_id(), new_id(), new_id(), new_id()
    t = "ExampleOptionWindow"
    fields = {"child": {"ref": panel}, "modalAlpha": 0.5, "musicSlider": {"ref": music}, "audioSlider": {"ref": sound}, "languageText": {"ref": lang}}
    dark = (0.15, 0.12, 0.1, 1)
    panel_node = node(
        "Panel", rect(size=(1000, 700)), [image((0.96, 0.93, 0.84, 1), True), {"type": "CanvasGroup"}],
        [label("Title", "Options", rect(anchor=(0.5, 1), pos=(0, -70), size=(800, 80)), 52, dark),
         label("MusicLabel", "Music", rect(pos=(-320, 150), size=(220, 60)), 36, dark, "MiddleLeft"),
         slider("Music", (110, 150), music),
         label("SoundLabel", "Sound", rect(pos=(-320, 40), size=(220, 60)), 36, dark, "MiddleLeft"),
         slider("Sound", (110, 40), sound),
         button("Language", "", rect(pos=(0, -90), size=(460, 100)), cid, t, "OnClickLanguage", (0.45, 0.35, 0.6, 1),
                [label("Name", "", rect(stretch=True), 36, cid=lang)]),
         button("Done", "Done", rect(pos=(0, -240), size=(340, 100)), cid, t, "ClickDone")],
        oid=panel,
    )
    # The language button's own label stays empty: the language name is shown above it.
    panel_node["children"][5]["children"] = panel_node["children"][5]["children"][1:]
    return node("Option", rect(stretch=True), [{"type": t, "id": cid, "fields": fields}], [panel_node], active=False, oid=new_id())


def samples_scene():
    menu_node, credit_node, slot_node, option_node = menu(), credit(), save_slot(), option()
    views = [("Menu", menu_node), ("Credit", credit_node), ("SaveSlot", slot_node)]
    scene_layer, window_layer = new_id(), new_id()
    canvas = node(
        "SamplesCanvas", {},
        [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 30}},
         {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
         {"type": "GraphicRaycaster"},
         {"type": "ScreenHost", "fields": {
             "sceneLayer": {"ref": scene_layer}, "windowLayer": {"ref": window_layer}, "darkPrefab": "Prefabs/Screens/DarkModal",
             "sceneReferenceCfgs": [{"screenName": n, "referenceItem": {"ref": o["components"][1]["id"]}} for n, o in views],
             "windowReferenceCfgs": [{"screenName": "Option", "referenceItem": {"ref": option_node["components"][0]["id"]}}]}},
         {"type": "demo.ScreensDemo", "fields": {"firstView": "Menu"}}],
        [node("SceneLayer", rect(stretch=True), [], [o for _, o in views], oid=scene_layer),
         node("WindowLayer", rect(stretch=True), [], [option_node], oid=window_layer)],
        oid=new_id(),
    )
    return {"objects": [canvas]}


def hub_scene():
    with open(os.path.join(CONTENT, "Scenes", "Main.json")) as f:
        main = json.load(f)
    hub = copy.deepcopy(main)
    components = []
    for c in hub["objects"][0]["components"]:
        if c["type"] == "SceneSequence":
            continue
        if c["type"] == "demo.DemoTour":
            c["fields"] = {"scenes": ["FrameworkSamples"], "secondsEach": 1, "loop": False}
        components.append(c)
    hub["objects"][0]["components"] = components
    hub["objects"][0]["name"] = "FrameworkSamplesHub"
    return hub


# ---- tween bench and ship grid ---------------------------------------------------------------------------


def world(name, pos, components=None, children=None, oid=None, scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": components or [], "children": children or []}
    if scale:
        o["transform"]["scale"] = list(scale)
    if oid is not None:
        o["id"] = oid
    return o


def sprite(path, order=1, color=(1, 1, 1, 1), cid=None):
    c = {"type": "SpriteRenderer", "fields": {"sprite": path, "sortingOrder": order, "color": list(color)}}
    if cid is not None:
        c["id"] = cid
    return c


def bench_scene():
    ship_id, render_id, ship3_id, bench_id = new_id(), new_id(), new_id(), new_id()
    names = ["start", "custom", "shake pos", "shake rot", "shake scale", "punch pos", "punch rot", "punch scale", "bezier", "bezier local"]
    fields = ["startButton", "customButton", "shakeButton_pos", "shakeButton_rot", "shakeButton_scale", "punchButton_pos", "punchButton_rot",
              "punchButton_scale", "bezierButton_position", "bezierButton_localPosition"]
    button_ids = [new_id() for _ in names]
    buttons = []
    def bench_button_rect(i):
        return rect(anchor=(0, 1), pos=(130, -60 - 78 * i), size=(220, 66))

    for i, (n, bid) in enumerate(zip(names, button_ids)):
        b = button(n.title().replace(" ", ""), n, bench_button_rect(i), bench_id, "TweenTest", None)
        b["components"][1]["id"] = bid
        b["children"][0]["components"][0]["fields"]["fontSize"] = 28
        buttons.append(b)

    def path(prefix, origin):
        ids = {k: new_id() for k in ("target", "start", "m1", "m2", "end")}
        anchors = [("Start", (0, 0, 0), "start"), ("Middle1", (1, 2.5, 0), "m1"), ("Middle2", (2.5, -2.5, 0), "m2"), ("End", (3.5, 0, 0), "end")]
        kids = [world(n, p, [sprite("Images/Samples/cell", 0, (1, 1, 1, 0.5))], oid=ids[k], scale=(0.25, 0.25, 1)) for n, p, k in anchors]
        kids.append(world("Target", (0, 0, 0), [sprite("Images/Samples/ship", 3, (0.6, 1, 0.7, 1))], oid=ids["target"], scale=(0.6, 0.6, 1)))
        param = {"target": {"ref": ids["target"]}, "startAnchor": {"ref": ids["start"]}, "middle1Anchor": {"ref": ids["m1"]},
                 "middle2Anchor": {"ref": ids["m2"]}, "endAnchor": {"ref": ids["end"]}, "duration": 1.5, "easeMethod": "easeInOutSine"}
        return world(prefix, origin, [], kids), param

    # The rich-tag test: a 3D text whose tags the button turns into markup.
    rich_id, rich_text_id = new_id(), new_id()
    rich = world("RichTag", (0.5, -4.3, 0), [
        {"type": "TextMeshLabel", "id": rich_text_id, "fields": {"text": "rich tag test", "fontSize": 30, "sortingOrder": 5,
                                                                "horizontalAlignment": "Center", "verticalAlignment": "Middle", "rectSize": [600, 60]}},
        {"type": "ExampleRichTag", "id": rich_id, "fields": {"textMesh": {"ref": rich_text_id}, "text": "<gold>Gold</gold> from a rich tag"}}])
    rich_button = button("RichTag", "rich tag", bench_button_rect(len(names)), rich_id, "ExampleRichTag", "Test")
    rich_button["children"][0]["components"][0]["fields"]["fontSize"] = 28
    buttons.append(rich_button)

    world_path, world_param = path("BezierWorld", (-2, 2.5, 0))
    local_path, local_param = path("BezierLocal", (-2, -1.2, 0))
    bench_fields = {f: {"ref": b} for f, b in zip(fields, button_ids)}
    bench_fields.update({
        "spaceship": {"ref": ship_id}, "spaceRender": {"ref": render_id}, "easeType": "easeOutBack", "fromPos": [-5, -3.5, 0], "toPos": [-3, -1.5, 0],
        "spaceship3": {"ref": ship3_id},
        "shakePosPara": {"strength": [0.6, 0.6, 0], "duration": 1, "vibrato": 10, "randomness": 90},
        "shakeRotPara": {"strength": [0, 0, 40], "duration": 1, "vibrato": 10, "randomness": 90},
        "shakeScalePara": {"strength": [0.4, 0.4, 0], "duration": 1, "vibrato": 10, "randomness": 90},
        "punchPosParam": {"direction": [0, 0.8, 0], "duration": 1, "vibrato": 10, "elasticity": 1},
        "punchRotParam": {"direction": [0, 0, 45], "duration": 1, "vibrato": 10, "elasticity": 1},
        "punchScaleParam": {"direction": [0.5, 0.5, 0], "duration": 1, "vibrato": 10, "elasticity": 1},
        "bezierPosParam": world_param, "bezierLocalPosParam": local_param,
    })

    # The ship grid: 4 x 3 cells of 1.2 units on the right, two forbidden cells, two pieces.
    list_id, example_id, cell_id = new_id(), new_id(), new_id()
    types = ["AirPort", "AirPort", "Forbidden", "AirPort", "AirPort", "Forbidden", "AirPort", "AirPort", "AirPort", "AirPort", "AirPort", "Forbidden"]
    label_id = new_id()
    # A cell's index covers the square right of and below its position: the picture and the
    # anchor a piece snaps to sit at the square's centre.
    frame_id = new_id()
    cell_template = {"root": world("Cell", (0, 0, 0), [
        {"type": "DragAreaSample", "fields": {"textMesh": {"ref": label_id}, "putAnchor": {"ref": frame_id}}}],
        [world("Frame", (0.6, -0.6, 0), [sprite("Images/Samples/cell", 1, (0.6, 0.8, 1, 1))], oid=frame_id, scale=(1.15, 1.15, 1)),
         world("Label", (0.6, -0.98, 0), [{"type": "TextMeshLabel", "id": label_id, "fields": {"text": "", "fontSize": 22, "sortingOrder": 2, "horizontalAlignment": "Center",
                                                                                "verticalAlignment": "Middle", "rectSize": [120, 40]}}])])}

    def piece(name, pos, color):
        return world(name, pos, [sprite("Images/Samples/ship", 4, color), {"type": "BoxCollider2D", "fields": {"size": [0.9, 0.9]}},
                                 {"type": "ShipItemExample", "fields": {"example": {"ref": example_id}}}], scale=(1, 1, 1))

    grid = world("ShipGrid", (3, 2.6, 0), [
        {"type": "ShipInstaceList", "id": list_id, "fields": {"hCount": 4, "vCount": 3, "size": [1.2, 1.2], "space": [0, 0],
                                                           "cellTemplate": "Prefabs/Samples/Cell", "typeList": types}}])
    example = world("ShipExample", (0, 0, 0), [{"type": "InstanceExample", "id": example_id, "fields": {"shipInstanceList": {"ref": list_id}}}])

    root = world("SampleBench", (0, 0, 0), [{"type": "TweenTest", "id": bench_id, "fields": bench_fields}], [
        dict(world("BenchCamera", (0, 0, -10), [{"type": "Camera", "fields": {"orthographicSize": 5.4, "depth": 2, "backgroundColor": [0.1, 0.12, 0.2, 1]}},
                                           {"type": "Physics2DRaycaster"}]), tag="MainCamera"),
        world("Spaceship", (-5, -3.5, 0), [sprite("Images/Samples/ship", 3)], oid=ship_id),
        world("SpaceSprite", (-5, 3.6, 0), [sprite("Images/Samples/ship", 3, cid=render_id)]),
        world("Spaceship3", (-5, 0.5, 0), [sprite("Images/Samples/ship", 3, (1, 0.8, 0.5, 1))], oid=ship3_id),
        world_path, local_path, grid, example, rich,
        piece("ShipA", (4.2, -3, 0), (0.7, 0.9, 1, 1)),
        piece("ShipB", (6.6, -3, 0), (1, 0.75, 0.6, 1)),
    ])
    canvas = node("BenchCanvas", {}, [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 30}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}],
        buttons + [label("Hint", "Tween bench; drag the ships onto the grid", rect(anchor=(0.5, 0), pos=(200, 40), size=(1200, 60)), 30, (1, 1, 1, 0.9))])
    return {"objects": [root, canvas]}, cell_template


def main():
    images = os.path.join(RES, "Images", "Samples")
    os.makedirs(images, exist_ok=True)
    write_png(os.path.join(images, "ship.png"), 64, 64, ship)
    write_png(os.path.join(images, "cell.png"), 64, 64, cell)
    for name in ("ship", "cell"):
        with open(os.path.join(images, name + ".sprite.json"), "w") as f:
            f.write('{"pixelsPerUnit": 64}\n')
    write("Resources/Prefabs/Samples/SlotItem.json", slot_item())
    write("Scenes/FrameworkSamples.json", samples_scene())
    write("Scenes/FrameworkSamplesHub.json", hub_scene())
    bench, cell_template = bench_scene()
    write("Resources/Prefabs/Samples/Cell.json", cell_template)
    write("Scenes/SampleBench.json", bench)


if __name__ == "__main__":
    main()
