#!/usr/bin/env python3
"""The developers' panel of the chapter scenes (UI/GameDebugPanel): a column of cheat buttons at
the left, the frame-rate and memory labels at the top, the safe-margin strips along the screen's
edges and the prop helper. It shows only with the debug setting on (KeshSetting.showDebugger):
otherwise it hides itself when it wakes. Writes the template and puts it, with the debug menu
(UI/InGameDebugUI), at the end of each chapter scene's canvas when it is not there yet. Run again
after changing this file:
    /usr/bin/python3 scripts/make-debug-panel.py
"""
import json
import os

from ui_content import MOSS, NIGHT, ROOT, at, full, node, text, write

SCENES = ["LevelC1-S1-B", "LevelC1-S1-G"]
GREEN = [0, 1, 0, 1]

# Button label and handler of the panel, top to bottom.
PANEL_BUTTONS = [
    ("FrameRate", "GameDebugPanel", "OnShowFrameRate"),
    ("Memory", "GameDebugPanel", "OnShowMemo"),
    ("Frame30", "GameDebugPanel", "OnSetFrame30"),
    ("Frame60", "GameDebugPanel", "OnSetFrame60"),
    ("FrameDefault", "GameDebugPanel", "OnSetFrameDefault"),
    ("NextYear", "GameDebugPanel", "OnNextYear"),
    ("LastYear", "GameDebugPanel", "OnLastYear"),
    ("AllYears", "GameDebugPanel", "OnYearBtnClick"),
    ("Props", "PropGainTest", "AutoAddProp"),
    ("Hide", "GameDebugPanel", "CloseDebugColor"),
]


def panel():
    group, frame_debug, props = 3, 4, 6
    frame_label, memo_label = 41, 42
    buttons = []
    for name, kind, method in PANEL_BUTTONS:
        target = props if kind == "PropGainTest" else 2
        buttons.append(node(name, at(0, 0, 240, 46), [
            {"type": "Image", "fields": {"color": MOSS, "raycastTarget": True}},
            {"type": "Button", "fields": {"onClick": [{"target": {"ref": target}, "type": kind, "method": method}]}},
        ], [node("Label", full(), [text(name, 24, color=[1, 1, 1, 1])])]))
    root = node("GameDebugPanel", full(), [
        {"type": "CanvasGroup", "id": group},
        {"type": "GameDebugPanel", "id": 2, "fields": {"debugGroup": {"ref": group}, "_frameDebug": {"ref": frame_debug}}},
        {"type": "FrameRateDebug", "id": frame_debug, "fields": {"frameLabel": {"ref": frame_label}, "memoLabel": {"ref": memo_label}}},
        {"type": "PropGainTest", "id": props, "fields": {"count": 2}},
    ], [
        node("SafeMargins", full(), [{"type": "GUIBoxTest", "fields": {"wp": 0.02, "hp": 0.03}}]),
        node("Buttons", at(170, 60, 280, 620, anchor=(0, 0.5)), [
            {"type": "Image", "fields": {"color": NIGHT[:3] + [0.85], "raycastTarget": True}},
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "MiddleCenter", "childControlWidth": False,
                                                       "childControlHeight": False, "childForceExpandWidth": False,
                                                       "childForceExpandHeight": False}},
        ], buttons),
        # Where the overlay draws its figures: from x 900 and from x 300, 10 down from the top.
        node("FrameLabel", at(900, -10, 600, 40, anchor=(0, 1)) | {"pivot": [0, 1]},
             [text("", 26, color=GREEN, align="UpperLeft", oid=frame_label)], active=False),
        node("MemoLabel", at(300, -10, 500, 120, anchor=(0, 1)) | {"pivot": [0, 1]},
             [text("", 26, color=GREEN, align="UpperLeft", oid=memo_label)], active=False),
    ])
    return {"root": root}


def place(scene_name):
    path = os.path.join(ROOT, "Scenes", scene_name + ".json")
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    canvas = next((c for r in scene["objects"] for c in r.get("children", []) if c.get("name") == "ChapterCanvas"), None)
    if canvas is None:
        raise SystemExit(scene_name + " has no ChapterCanvas")
    there = {c.get("template") for c in canvas["children"]}
    for template in ("UI/InGameDebugUI", "UI/GameDebugPanel"):
        if template not in there:
            canvas["children"].append({"template": template})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("Resources/UI/GameDebugPanel.json", panel())
    for name in SCENES:
        place(name)
