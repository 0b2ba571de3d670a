#!/usr/bin/env python3
"""Writes the achievements' content: the table "Config/achievement", the achievement window, the
banner pop-up "UI/AchievementPop", the badge skeleton and the sample room's lamp that unlocks the
first achievement; and the play-tracking sample scene "PlayTrackingDemo". Flat colour panels and
text, drawn by the engine, and a picture per badge (cairo, Debian: python3-cairo): a coloured disk
with its emblem once unlocked, a dark disk with a padlock while locked. Run again after changing
this file:
    /usr/bin/python3 scripts/make-achievement-screens.py
"""
import math
import os

import cairo

from minigame_art import ellipse, fill_stroke, fill_with, polygon, stroke_with, surface
from ui_content import BRASS, CLEAR, INK, MOSS, NIGHT, PAPER, ROOT, WHITE, Ids, at, call, full, image, node, text, write


# The sample's achievements: id, name, text while locked, text once unlocked. The game's own rules
# unlock "2" to "4" (props picked up) and "14" to "20" (sets of rule keys); the sample room's lamp
# unlocks "1".
ACHIEVEMENTS = [
    ("1", "Keeper of the Light", "Something in the lighthouse is waiting to be lit.", "You lit the lighthouse lamp."),
    ("2", "Pockets", "Pick up ten things.", "Ten things picked up."),
    ("3", "Magpie", "Pick up fifty things.", "Fifty things picked up."),
    ("4", "Hoarder", "Pick up a hundred things.", "A hundred things picked up."),
    ("5", "First Letter", "A letter waits to be read.", "You read the first letter."),
    ("6", "Tide Tables", "Learn when the sea comes in.", "You know the tides by heart."),
    ("7", "Fair Weather", "Watch the storm pass.", "The storm has passed."),
    ("8", "Harbour Master", "Bring every boat home.", "Every boat is home."),
    ("14", "Pumpkin Patch", "Four pumpkins hide in four years.", "You found every pumpkin."),
    ("15", "Lemonade", "Lemons grow where you least expect them.", "You found every lemon."),
    ("18", "Broomsticks", "A witch passes three times.", "You saw the witch each time."),
    ("19", "Wrapped Up", "Four gifts are left for someone.", "Every gift was found."),
    ("20", "Static", "The televisions flicker.", "You tuned every television."),
]
PER_PAGE = 5


def localised(name, rect, size, color, oid, align="MiddleCenter"):
    return node(name, rect, [text("", size, color, align), {"type": "LocalizationLabel", "id": oid}])


def keyed(value, size, color, key, align="MiddleCenter"):
    """A text that shows its key's text in the current language (`value` until the tables load)."""
    return [text(value, size, color, align), {"type": "LocalizationLabel", "fields": {"key": key}}]


def button(name, caption, rect, calls, color=MOSS, size=34, oid=None):
    return node(name, rect, [image(color, True), {"type": "Button", "fields": {"onClick": calls}}],
                [node("Label", full(), [text(caption, size, WHITE)])], oid=oid)


def write_text(relative, body):
    path = os.path.join(ROOT, relative)
    with open(path, "w", encoding="utf-8") as f:
        f.write(body)


# ---- the table ----------------------------------------------------------------------------------

def table():
    rows = ["id,title,lockDesc,unlockDesc,type,nameDesc", "#编号,名称,未解锁说明,已解锁说明,类型,备注"]
    for aid, name, _, _ in ACHIEVEMENTS:
        rows.append("%s,Achv_%s_Title,Achv_%s_Lock,Achv_%s_Unlock,1,%s" % (aid, aid, aid, aid, name))
    # The sample game's own two, unlocked by its content actions (their texts are in the tables).
    rows.append("A001,Ach_A001_title,Ach_A001_lock,Ach_A001_unlock,1,the lighthouse lamp lit")
    rows.append("A002,Ach_A002_title,Ach_A002_lock,Ach_A002_unlock,2,the first chapter finished")
    return "\n".join(rows) + "\n"


def localisation_rows():
    """The rows the localisation tables need, printed for pasting once (the tables are shared)."""
    lines = []
    for aid, name, lock, unlock in ACHIEVEMENTS:
        lines += ["Achv_%s_Title,%s,achievement" % (aid, name), "Achv_%s_Lock,%s,achievement" % (aid, lock),
                  "Achv_%s_Unlock,%s,achievement" % (aid, unlock)]
    return lines


# ---- the badge skeleton --------------------------------------------------------------------------

# The badges shown, in order: the sample's achievements, then the game's own two.
BADGES = [aid for aid, _, _, _ in ACHIEVEMENTS] + ["A001", "A002"]
BADGE_SIZE = 150


def badge_skeleton():
    quad = {"width": BADGE_SIZE, "height": BADGE_SIZE}
    skins = [{"name": "default", "attachments": {"disk": {
        "locked": dict(quad, color=[0.36, 0.39, 0.44, 1]),
        "unlocked": dict(quad, color=[0.85, 0.64, 0.26, 1]),
    }}}]
    # One skin per badge: its own picture once unlocked, the padlock before.
    for aid in BADGES:
        skins.append({"name": aid, "attachments": {"disk": {
            "locked": dict(quad, path="Images/Achievements/Locked"),
            "unlocked": dict(quad, path="Images/Achievements/" + aid),
        }}})
    return {
        "bones": [{"name": "root"}],
        "slots": [{"name": "disk", "bone": "root", "attachment": "locked"}],
        "skins": skins,
        "animations": {
            "loop0": {"duration": 1, "slots": {"disk": {"attachment": [{"time": 0, "name": "locked"}]}}},
            "loop2": {"duration": 1.2,
                      "slots": {"disk": {"attachment": [{"time": 0, "name": "unlocked"}]}},
                      "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 1.06, "y": 1.06},
                                                   {"time": 1.2, "x": 1, "y": 1}]}}},
            "act": {"duration": 0.3, "bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.15, "x": 0.9, "y": 0.9},
                                                                   {"time": 0.3, "x": 1, "y": 1}]}}},
            "loop": {"duration": 1},
        },
    }


# ---- the badge pictures --------------------------------------------------------------------------

CREAM = (0.98, 0.94, 0.84)
RIM = (0.80, 0.62, 0.30)


def _disk(c, fill):
    r = BADGE_SIZE / 2
    c.arc(r, r, r - 5, 0, 2 * math.pi)
    fill_stroke(c, fill, 8, RIM)


def _stroke(c, width=7):
    c.set_source_rgb(*CREAM)
    c.set_line_width(width)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.stroke()


def _fill(c):
    fill_with(c, CREAM)


def emblem_light(c):  # a lamp's glow with rays
    c.arc(75, 75, 20, 0, 2 * math.pi)
    _fill(c)
    for i in range(8):
        a = i * math.pi / 4
        c.move_to(75 + 30 * math.cos(a), 75 + 30 * math.sin(a))
        c.line_to(75 + 46 * math.cos(a), 75 + 46 * math.sin(a))
    _stroke(c, 6)


def emblem_pouch(c, knots=1):
    c.move_to(45, 60)
    c.curve_to(35, 120, 115, 120, 105, 60)
    c.close_path()
    _fill(c)
    for k in range(knots):
        c.arc(75, 50 - 12 * k, 8, 0, 2 * math.pi)
        _fill(c)


def emblem_boxes(c):  # a stack of boxes
    for x, y in ((40, 80), (78, 80), (59, 45)):
        c.rectangle(x, y, 32, 30)
    _fill(c)


def emblem_letter(c):
    c.rectangle(38, 50, 74, 52)
    c.move_to(38, 50)
    c.line_to(75, 80)
    c.line_to(112, 50)
    _stroke(c, 6)


def emblem_waves(c):
    for y in (55, 75, 95):
        c.move_to(35, y)
        for i in range(4):
            c.curve_to(35 + 20 * i + 5, y - 10, 35 + 20 * i + 15, y + 10, 35 + 20 * (i + 1), y)
    _stroke(c, 6)


def emblem_cloud(c):
    for x, y, r in ((58, 82, 18), (78, 70, 22), (98, 84, 16)):
        c.arc(x, y, r, 0, 2 * math.pi)
        _fill(c)
    c.rectangle(46, 84, 58, 16)
    _fill(c)


def emblem_anchor(c):
    c.arc(75, 42, 9, 0, 2 * math.pi)
    c.move_to(75, 51)
    c.line_to(75, 112)
    c.move_to(55, 66)
    c.line_to(95, 66)
    c.move_to(45, 92)
    c.curve_to(50, 115, 100, 115, 105, 92)
    _stroke(c, 7)


def emblem_round_fruit(c, colour_stem, rx, ry):
    ellipse(c, 75, 80, rx, ry, 1)
    _fill(c)
    c.move_to(75, 60)
    c.line_to(80, 40)
    stroke_with(c, 7, colour_stem)


def emblem_broom(c):
    c.move_to(50, 40)
    c.line_to(90, 90)
    _stroke(c, 7)
    polygon(c, [(82, 82), (112, 96), (96, 116)])
    _fill(c)


def emblem_gift(c):
    c.rectangle(45, 60, 60, 50)
    _fill(c)
    c.rectangle(70, 60, 10, 50)
    c.rectangle(45, 78, 60, 10)
    fill_with(c, (0.70, 0.20, 0.25))
    c.arc(66, 52, 9, 0, 2 * math.pi)
    c.arc(84, 52, 9, 0, 2 * math.pi)
    _fill(c)


def emblem_set(c):  # a television and its aerial
    c.rectangle(40, 60, 70, 48)
    _stroke(c, 6)
    c.move_to(62, 58)
    c.line_to(50, 36)
    c.move_to(88, 58)
    c.line_to(100, 36)
    _stroke(c, 5)


def emblem_flame(c):
    c.move_to(75, 35)
    c.curve_to(100, 70, 100, 110, 75, 112)
    c.curve_to(50, 110, 50, 70, 75, 35)
    _fill(c)


def emblem_book(c):
    polygon(c, [(75, 55), (40, 48), (40, 102), (75, 110), (110, 102), (110, 48)])
    c.move_to(75, 55)
    c.line_to(75, 110)
    _stroke(c, 6)


# Each badge's field colour and emblem.
PICTURES = {
    "1": ((0.20, 0.30, 0.55), emblem_light),
    "2": ((0.45, 0.32, 0.20), lambda c: emblem_pouch(c, 1)),
    "3": ((0.25, 0.25, 0.30), lambda c: emblem_pouch(c, 2)),
    "4": ((0.40, 0.20, 0.35), emblem_boxes),
    "5": ((0.55, 0.25, 0.22), emblem_letter),
    "6": ((0.15, 0.40, 0.50), emblem_waves),
    "7": ((0.35, 0.55, 0.75), emblem_cloud),
    "8": ((0.12, 0.22, 0.40), emblem_anchor),
    "14": ((0.20, 0.40, 0.22), lambda c: emblem_round_fruit(c, (0.25, 0.45, 0.20), 34, 26)),
    "15": ((0.55, 0.50, 0.15), lambda c: emblem_round_fruit(c, (0.30, 0.50, 0.20), 30, 22)),
    "18": ((0.30, 0.22, 0.45), emblem_broom),
    "19": ((0.20, 0.45, 0.40), emblem_gift),
    "20": ((0.30, 0.30, 0.35), emblem_set),
    "A001": ((0.60, 0.35, 0.12), emblem_flame),
    "A002": ((0.25, 0.35, 0.30), emblem_book),
}


def badge_picture(aid):
    s, c = surface(BADGE_SIZE, BADGE_SIZE)
    fill, emblem = PICTURES[aid]
    _disk(c, fill)
    emblem(c)
    return s


def locked_picture():
    s, c = surface(BADGE_SIZE, BADGE_SIZE)
    _disk(c, (0.20, 0.22, 0.26))
    c.arc(75, 68, 18, math.pi, 2 * math.pi)
    stroke_with(c, 8, (0.55, 0.58, 0.62))
    c.rectangle(49, 68, 52, 40)
    c.fill()
    return s


def write_pictures():
    folder = os.path.join(ROOT, "Resources", "Images", "Achievements")
    os.makedirs(folder, exist_ok=True)
    for aid in BADGES:
        badge_picture(aid).write_to_png(os.path.join(folder, aid + ".png"))
    locked_picture().write_to_png(os.path.join(folder, "Locked.png"))


# ---- the window ---------------------------------------------------------------------------------

def badge(ids, index, wall):
    item, name_label, anim = ids.next(), ids.next(), ids.next()
    x = (index - (PER_PAGE - 1) / 2) * 250
    comps = [image(CLEAR, True), {"type": "Button", "fields": {"onClick": [call(item, "AchievementItem", "OpenDetailPanel")]}},
             {"type": "AchievementItem", "id": item, "fields": {"anim": {"ref": anim}, "nameLabel": {"ref": name_label}}}]
    children = [
        node("anim", at(0, 20, 150, 150), [{"type": "SkeletonGraphic", "id": anim, "fields": {
            "skeletonDataAsset": "Skeletons/AchievementBadge", "startingAnimation": "loop0", "startingLoop": True}}]),
        localised("Name", at(0, -115, 245, 80), 22, PAPER, name_label),
    ]
    return item, node("Badge%d" % (index + 1), at(x, 0, 220, 240), comps, children)


def achievement_window():
    ids = Ids()
    window, wall, panel = ids.next(), ids.next(), ids.next()
    left, center, right = ids.next(), ids.next(), ids.next()
    pages = []
    refs = {}
    for page_name, key in (("Page1", "g_items"), ("Page2", "g_items_2")):
        page = ids.next()
        items = []
        kids = []
        for i in range(PER_PAGE):
            item, child = badge(ids, i, wall)
            items.append({"ref": item})
            kids.append(child)
        refs[key] = items
        refs["gt" if key == "g_items" else "gt_2"] = {"ref": page}
        pages.append(node(page_name, at(0, 40, 1300, 260), children=kids, oid=page))
    prev_btn, next_btn = ids.next(), ids.next()
    shade, shade_image = ids.next(), ids.next()
    detail, detail_group, detail_label = ids.next(), ids.next(), ids.next()
    wall_fields = dict(refs, groupLenth=PER_PAGE, leftAnchor={"ref": left}, centerAnchor={"ref": center},
                       rightAnchor={"ref": right}, leftBtn={"ref": prev_btn}, rightBtn={"ref": next_btn},
                       darkBg={"ref": shade_image}, darkBgAlpha=0.5, detailT={"ref": detail},
                       detailGroup={"ref": detail_group}, detailLabel={"ref": detail_label},
                       _datas=[{"id": aid, "skin": aid} for aid in BADGES])
    wall_node = node("Wall", full(), [{"type": "AchievementGroupCtrl", "id": wall, "fields": wall_fields}], [
        node("LeftAnchor", at(-1600, 40, 10, 10), oid=left),
        node("CenterAnchor", at(0, 40, 10, 10), oid=center),
        node("RightAnchor", at(1600, 40, 10, 10), oid=right),
        *pages,
        button("Previous", "<", at(-560, -250, 120, 90), [call(wall, "AchievementGroupCtrl", "OnClickUpate", -1)], BRASS, 44,
               oid=prev_btn),
        button("Next", ">", at(560, -250, 120, 90), [call(wall, "AchievementGroupCtrl", "OnClickUpate", 1)], BRASS, 44,
               oid=next_btn),
        node("Shade", full(), [image([0, 0, 0, 0], True, shade_image),
                               {"type": "Button", "fields": {"onClick": [call(wall, "AchievementGroupCtrl", "CloseDetail")]}}],
             active=False, oid=shade),
        node("Detail", at(0, 40, 900, 260), [image(PAPER, True), {"type": "CanvasGroup", "id": detail_group, "fields": {"alpha": 0}},
                                             {"type": "Button", "fields": {"onClick": [call(wall, "AchievementGroupCtrl", "CloseDetail")]}}],
             [localised("Text", at(0, 0, 820, 200), 34, INK, detail_label)], oid=detail, scale=[0, 0, 1]),
    ])
    content = node("Panel", at(0, 0, 1500, 820), [image(NIGHT)], [
        node("Heading", at(0, 330, 1000, 90), keyed("Achievements", 56, PAPER, "menu_achievements")),
        wall_node,
        button("Back", "Back", at(0, -350, 280, 80), [call(window, "UI_AchievementWindow", "ClickBack")]),
    ], oid=panel)
    root = node("Achievement", full(), [{"type": "UI_AchievementWindow", "id": window, "fields": {
        "_achvCtrl": {"ref": wall}, "child": {"ref": panel}}}], [content], active=False)
    return {"root": root}


# ---- the banner ---------------------------------------------------------------------------------

def achievement_pop():
    ids = Ids()
    bar, wobble, label = ids.next(), ids.next(), ids.next()
    banner = node("Bar", at(0, -100, 760, 140, (0.5, 1)), [{"type": "AchievementBar", "id": bar, "fields": {
        "child": {"ref": wobble}, "_label": {"ref": label}}}], [
        node("Wobble", full(), [image(BRASS)], [
            node("Badge", at(-300, 0, 100, 100), [image([0.85, 0.64, 0.26, 1])]),
            node("Caption", at(60, 41, 560, 44), keyed("Achievement unlocked", 26, NIGHT, "achievement_unlocked", "MiddleLeft")),
            localised("Label", at(60, -27, 560, 60), 40, WHITE, label, "MiddleLeft"),
        ], oid=wobble),
    ], oid=ids.next())
    root = node("AchievementPop", full(), [{"type": "AchievementPop", "fields": {"_bar": {"ref": bar}, "audioId": "demo_pop"}}],
                [banner])
    return {"root": root}


# ---- the sample room's lamp ---------------------------------------------------------------------

def lighthouse_lamp():
    ids = Ids()
    form = ids.next()
    status = {"type": "GameStatus", "id": "1-1908B-3", "value": "1"}
    lamp = node("Lamp", at(620, 150, 220, 110), [
        image([0.95, 0.78, 0.36, 1], True),
        {"type": "SetStatusForm", "id": form, "fields": {"statusParam": [status]}},
        {"type": "Button", "fields": {"onClick": [call(form, "SetStatusForm", "CallToAdd")]}},
    ], [node("Label", full(), keyed("Light the lamp", 28, NIGHT, "lamp_light"))], oid=100)
    machine = {"name": "StateMachine", "components": [{"type": "world.DefaultStateMachine"}], "children": [
        {"name": "Trigger:-1-1908B-3-1为True",
         "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status]}}],
         "children": [{"name": "UnlockKeeper", "components": [{"type": "world.AchievementUnlockAction", "fields": {"id": "1"}}]},
                      # The lit lamp's hint goes with it.
                      {"name": "HideNote", "components": [{"type": "world.ActiveAction", "fields": {
                          "activeSceneObjs": [{"sceneObject": {"ref": 100}, "isActive": False}]}}]}]},
    ]}
    root = node("LighthouseLamp", {}, [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}},
        {"type": "GraphicRaycaster"},
    ], [lamp, machine])
    return {"root": root}


# ---- the play-tracking sample ------------------------------------------------------------------

def play_tracking_demo():
    ids = Ids()
    demo, puzzle, ending = ids.next(), ids.next(), ids.next()
    panel = [image([0.2, 0.24, 0.3, 1])]
    canvas = node("PlayTrackingCanvas", {}, [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}},
        {"type": "GraphicRaycaster"},
    ], [
        node("Backdrop", full(), [image(NIGHT)]),
        node("Title", at(0, 420, 1600, 90), [text("Play tracking: a puzzle stay and the end of the game", 44, PAPER)]),
        button("Open", "Open the puzzle", at(-500, 250, 420, 90), [call(demo, "demo.PlayTrackingDemo", "OpenPuzzle")]),
        button("Close", "Leave it unsolved", at(0, 250, 420, 90), [call(demo, "demo.PlayTrackingDemo", "ClosePuzzle")], BRASS),
        button("End", "Reach the end", at(500, 250, 420, 90), [call(demo, "demo.PlayTrackingDemo", "ReachTheEnd")]),
        node("Puzzle", at(-300, -120, 700, 400), panel + [{"type": "MiniGameTrackPoint", "fields": {
            "statusParam": {"type": "MiniGame", "id": "Demo_Lens_Puzzle", "value": "1"}}}],
             [node("Label", full(), [text("A stand-in puzzle (Demo_Lens_Puzzle)", 36, PAPER)])], active=False, oid=puzzle),
        node("Ending", at(450, -120, 600, 400), panel + [{"type": "PopupPlayEndTrack", "fields": {"chapterName": "C1-S1"}}],
             [node("Label", full(), [text("The end", 48, PAPER)])], active=False, oid=ending),
    ])
    root = {"name": "PlayTrackingDemo", "components": [
        {"type": "demo.PlayTrackingDemo", "fields": {"puzzle": {"ref": puzzle}, "ending": {"ref": ending}}},
        {"type": "TrackPointLauncher"}, {"type": "TimeTrackDriver"}], "id": demo}
    camera = {"name": "Camera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 5.4, "backgroundColor": NIGHT}}]}
    return {"objects": [root, camera, canvas]}


if __name__ == "__main__":
    write_text("Resources/Config/achievement.csv", table())
    write("Resources/Skeletons/AchievementBadge.skeleton.json", badge_skeleton())
    write_pictures()
    write("Resources/Windows/Achievement.json", achievement_window())
    write("Resources/UI/AchievementPop.json", achievement_pop())
    write("Resources/Prefabs/Achievements/LighthouseLamp.json", lighthouse_lamp())
    write("Scenes/PlayTrackingDemo.json", play_tracking_demo())
    if os.environ.get("PRINT_TEXTS"):
        print("\n".join(localisation_rows()))
