#!/usr/bin/env python3
"""Draws the forest game's pictures (GB9: the walk, the tree's quiz and the slingshot) with cairo,
writes a skeleton for each actor (one picture on a bone, its animations by name) and the game's
template. The landscape scrolls in three layers; the pair, the tree, the bubbles, the cloud, the
plant, the monster and the obstacles are skeletons; the quiz is text. The files are committed; run
again after changing this file:
    /usr/bin/python3 scripts/make-minigames-s3.py
"""
import math

import cairo

from minigame_art import (BRASS, CREAM, WOOD, WOOD_DARK, ellipse, entrance_backdrop, fill_stroke, fill_with, label, polygon,
                          rounded, save, skeleton_keys, stroke_with, surface, write_game)
from ui_content import CLEAR, INK, WHITE, at, image, node, text, write

GAME = "C1_GB9_Forest"
PIC = "Images/MiniGames/GB9/"
SKEL = "Skeletons/GB9/"

LEAF = (0.27, 0.52, 0.27)
LEAF_DARK = (0.16, 0.34, 0.18)
BARK = (0.42, 0.28, 0.17)
SKY_TOP = (0.55, 0.78, 0.95)
SKY_LOW = (0.86, 0.93, 0.96)
MONSTER = (0.46, 0.28, 0.58)


# ---- pictures ------------------------------------------------------------------------------------


def sky():
    s, c = surface(1560, 860)
    g = cairo.LinearGradient(0, 0, 0, 860)
    g.add_color_stop_rgb(0, *SKY_TOP)
    g.add_color_stop_rgb(1, *SKY_LOW)
    c.set_source(g)
    c.paint()
    c.arc(1320, 130, 60, 0, 2 * math.pi)
    fill_with(c, (1.0, 0.90, 0.55))
    return s


def hills(w, h, colour, bumps, seed):
    """A strip of rounded hills (or bushes) along its bottom."""
    s, c = surface(w, h)
    c.set_source_rgb(*colour)
    c.move_to(0, h)
    step = w / bumps
    for i in range(bumps + 1):
        top = h * (0.25 + 0.35 * ((i * seed) % 7) / 7)
        c.curve_to(i * step - step * 0.6, top, i * step - step * 0.4, top, i * step, h * 0.55)
    c.line_to(w, h)
    c.close_path()
    c.fill()
    return s


def grass(w, h):
    s, c = surface(w, h)
    c.rectangle(0, h * 0.4, w, h * 0.6)
    fill_with(c, LEAF)
    c.set_source_rgb(*LEAF_DARK)
    c.set_line_width(4)
    for x in range(0, w, 22):
        c.move_to(x, h * 0.45)
        c.line_to(x + 8, h * 0.1 + (x * 7 % 30))
        c.stroke()
    return s


def person(w, h, shirt, hair, skirt=False):
    s, c = surface(w, h)
    cx = w / 2
    c.set_source_rgb(0.25, 0.20, 0.18)
    c.rectangle(cx - 22, h * 0.70, 16, h * 0.28)
    c.rectangle(cx + 6, h * 0.70, 16, h * 0.28)
    c.fill()
    rounded(c, cx - 34, h * 0.36, 68, h * 0.40, 16)
    fill_with(c, shirt)
    if skirt:
        polygon(c, [(cx - 40, h * 0.78), (cx + 40, h * 0.78), (cx + 26, h * 0.56), (cx - 26, h * 0.56)])
        c.fill()
    c.arc(cx, h * 0.22, 30, 0, 2 * math.pi)
    fill_with(c, (0.96, 0.80, 0.64))
    c.arc(cx, h * 0.18, 31, math.pi, 2 * math.pi)
    fill_with(c, hair)
    for dx in (-10, 10):
        c.arc(cx + dx, h * 0.23, 3.5, 0, 2 * math.pi)
        fill_with(c, INK[:3])
    return s


def tree():
    s, c = surface(360, 520)
    c.set_source_rgb(*BARK)
    polygon(c, [(140, 520), (220, 520), (205, 230), (155, 230)])
    c.fill()
    for x, y, r in ((180, 150, 120), (90, 210, 80), (270, 210, 80), (180, 60, 70)):
        c.arc(x, y, r, 0, 2 * math.pi)
        fill_with(c, LEAF)
    # The face on the trunk: eyes and a mouth.
    for dx in (-14, 14):
        c.arc(180 + dx, 320, 7, 0, 2 * math.pi)
        fill_with(c, CREAM)
    c.set_line_width(5)
    c.set_source_rgb(*WOOD_DARK)
    c.arc(180, 350, 16, 0.2 * math.pi, 0.8 * math.pi)
    c.stroke()
    return s


def bubble(w, h, words=None):
    """A speech bubble: cream with an ink rim and a tail at the bottom left."""
    s, c = surface(w, h)
    rounded(c, 6, 6, w - 12, h - 36, 30)
    c.move_to(60, h - 32)
    c.line_to(44, h - 4)
    c.line_to(96, h - 32)
    fill_stroke(c, CREAM, 4, INK[:3])
    if words:
        label(c, words, w / 2, (h - 30) / 2, 30, INK[:3])
    return s


def cloud():
    s, c = surface(300, 140)
    for x, y, r in ((90, 85, 50), (150, 60, 60), (215, 85, 48), (150, 95, 45)):
        c.arc(x, y, r, 0, 2 * math.pi)
    fill_with(c, (1, 1, 1))
    return s


def plant():
    s, c = surface(120, 180)
    c.rectangle(56, 60, 8, 120)
    fill_with(c, LEAF_DARK)
    for i in range(6):
        a = i * math.pi / 3
        c.arc(60 + 22 * math.cos(a), 50 + 22 * math.sin(a), 16, 0, 2 * math.pi)
        fill_with(c, (0.92, 0.45, 0.55))
    c.arc(60, 50, 14, 0, 2 * math.pi)
    fill_with(c, (1.0, 0.85, 0.3))
    return s


def monster():
    s, c = surface(220, 260)
    c.move_to(20, 250)
    c.curve_to(0, 80, 60, 20, 110, 20)
    c.curve_to(160, 20, 220, 80, 200, 250)
    c.close_path()
    fill_with(c, MONSTER)
    for x in (75, 145):
        c.arc(x, 95, 20, 0, 2 * math.pi)
        fill_with(c, (1, 1, 0.85))
        c.arc(x, 100, 8, 0, 2 * math.pi)
        fill_with(c, INK[:3])
    c.set_source_rgb(1, 1, 1)
    c.move_to(70, 160)
    for i in range(5):
        c.line_to(80 + i * 16, 185)
        c.line_to(88 + i * 16, 160)
    c.close_path()
    c.fill()
    return s


def fork():
    s, c = surface(160, 240)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_width(22)
    c.set_source_rgb(*WOOD)
    c.move_to(80, 230)
    c.line_to(80, 130)
    c.line_to(30, 30)
    c.move_to(80, 130)
    c.line_to(130, 30)
    c.stroke()
    return s


def disc(size, colour, rim=None):
    s, c = surface(size, size)
    c.arc(size / 2, size / 2, size / 2 - 3, 0, 2 * math.pi)
    c.set_source_rgb(*colour)
    c.fill_preserve()
    if rim:
        stroke_with(c, 4, rim)
    return s


def band():
    s, c = surface(16, 16)
    c.set_source_rgb(0.45, 0.16, 0.12)
    c.paint()
    return s


def rock():
    s, c = surface(110, 110)
    c.move_to(8, 105)
    c.curve_to(0, 40, 40, 6, 60, 8)
    c.curve_to(90, 10, 110, 50, 102, 105)
    c.close_path()
    fill_with(c, (0.50, 0.50, 0.52))
    return s


def stump():
    s, c = surface(110, 140)
    c.rectangle(15, 30, 80, 110)
    fill_with(c, BARK)
    ellipse(c, 55, 30, 40, 14, 1)
    fill_with(c, (0.80, 0.65, 0.45))
    return s


def entrance():
    """The room's opener: a small tree with a slingshot and a monster's eyes behind it."""
    s, c = entrance_backdrop(LEAF_DARK)
    c.arc(100, 80, 56, 0, 2 * math.pi)
    fill_with(c, LEAF)
    c.rectangle(90, 110, 20, 70)
    fill_with(c, BARK)
    for x in (150, 170):
        c.arc(x, 150, 7, 0, 2 * math.pi)
        fill_with(c, (1, 1, 0.6))
    label(c, "?", 100, 78, 60, CREAM)
    return s


# ---- skeletons -----------------------------------------------------------------------------------


def anim(duration, translate=None, scale=None, rotate=None, alpha=None):
    bones = {}
    for kind, points in (("translate", translate), ("scale", scale), ("rotate", rotate)):
        if points:
            bones.setdefault("body", {})[kind] = skeleton_keys(kind, points)
    a = {"duration": duration}
    if bones:
        a["bones"] = bones
    if alpha:
        a["slots"] = {"body": {"color": skeleton_keys("alpha", alpha)}}
    return a


def actor(name, picture, w, h, animations, shown=True, pivot_y=0.0):
    """One picture on a bone called "body"; hidden actors start clear and show by their animations."""
    document = {
        "skeleton": {"name": name},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "body",
                   "color": "#FFFFFFFF" if shown else "#FFFFFF00"}],
        "skins": [{"name": "default", "attachments": {"body": {"body": {
            "path": PIC + picture, "x": 0, "y": pivot_y, "width": w, "height": h}}}}],
        "animations": animations,
        "mix": {"default": 0.0},
    }
    write("Resources/" + SKEL + name + ".skeleton.json", document)


def pair_animations(girl):
    a = {
        "up": anim(0.5, translate=[(0, 0, -60), (0.5, 0, 0)], alpha=[(0, 0), (0.3, 1)]),
        "down": anim(0.4, translate=[(0, 0, 0), (0.4, 0, -60)], alpha=[(0, 1), (0.4, 0)]),
        "loopAttack": anim(0.8, rotate=[(0, -6), (0.4, -9), (0.8, -6)], alpha=[(0, 1)]),
        "loopIdle": anim(1.2, scale=[(0, 1, 1), (0.6, 1, 1.03), (1.2, 1, 1)], alpha=[(0, 1)]),
        "loopTalk": anim(0.6, rotate=[(0, 0), (0.3, 3), (0.6, 0)], alpha=[(0, 1)]),
        "loopWalk": anim(0.5, translate=[(0, 0, 0), (0.25, 0, 8), (0.5, 0, 0)], rotate=[(0, -3), (0.25, 3), (0.5, -3)],
                         alpha=[(0, 1)]),
        "hide": anim(0.5, alpha=[(0, 0)]),
    }
    if girl:
        a["attack"] = anim(0.4, rotate=[(0, -9), (0.15, 12), (0.4, 0)], alpha=[(0, 1)])
    return a


def bubble_animations():
    return {
        "DownShow": anim(0.4, scale=[(0, 0.2, 0.2), (0.4, 1, 1)], alpha=[(0, 0), (0.2, 1)]),
        "UpHide": anim(0.3, scale=[(0, 1, 1), (0.3, 0.2, 0.2)], alpha=[(0, 1), (0.3, 0)]),
        "Loop": anim(1.0, alpha=[(0, 1)]),
        "Hide": anim(0.1, alpha=[(0, 0)]),
    }


def show_animations(drop):
    """Cloud, plant and obstacles: down (drops in), up (lifts out), loop, hide."""
    return {
        "down": anim(0.6, translate=[(0, 0, drop), (0.6, 0, 0)], alpha=[(0, 0), (0.2, 1)]),
        "up": anim(0.4, translate=[(0, 0, 0), (0.4, 0, drop)], alpha=[(0, 1), (0.4, 0)]),
        "loop": anim(2.0, translate=[(0, 0, 0), (1.0, 0, 4), (2.0, 0, 0)], alpha=[(0, 1)]),
        "hide": anim(0.1, alpha=[(0, 0)]),
    }


def skeletons():
    actor("Boy", "Boy", 120, 220, pair_animations(False))
    actor("Girl", "Girl", 110, 210, pair_animations(True))
    actor("Tree", "Tree", 360, 520, {
        "talk": anim(1.0, rotate=[(0, 0), (0.25, 2), (0.5, -2), (1.0, 0)]),
        "idle": anim(2.0, scale=[(0, 1, 1), (1, 1.01, 1.01), (2, 1, 1)]),
    })
    actor("PairBubble", "PairBubble", 300, 120, bubble_animations(), shown=False)
    actor("TreeBubble", "TreeBubble", 700, 220, bubble_animations(), shown=False)
    actor("QuestionBubble", "QuestionBubble", 760, 440, bubble_animations(), shown=False)
    actor("Cloud", "Cloud", 300, 140, show_animations(120), shown=False)
    actor("Plant", "Plant", 120, 180, show_animations(-120), shown=False)
    actor("Rock", "Rock", 110, 110, show_animations(300), shown=False)
    actor("Stump", "Stump", 110, 140, show_animations(300), shown=False)
    actor("Monster", "Monster", 220, 260, {
        "appear": anim(0.6, translate=[(0, 500, 0), (0.6, 0, 0)], alpha=[(0, 1)]),
        "loop": anim(1.0, scale=[(0, 1, 1), (0.5, 1.04, 0.97), (1.0, 1, 1)], alpha=[(0, 1)]),
        "hit": anim(0.5, rotate=[(0, 0), (0.1, -12), (0.3, 8), (0.5, 0)], alpha=[(0, 1), (0.1, 0.4), (0.2, 1)]),
        "hit2": anim(0.6, rotate=[(0, 0), (0.1, -18), (0.3, 12), (0.6, 0)], alpha=[(0, 1), (0.1, 0.3), (0.2, 1)]),
        "run": anim(0.8, translate=[(0, 0, 0), (0.8, 700, 40)], alpha=[(0, 1), (0.8, 0)]),
        "hide": anim(0.1, alpha=[(0, 0)]),
    }, shown=False)


# ---- template ------------------------------------------------------------------------------------

QUESTIONS = [
    ("What grows from an acorn?", ["A pine", "An oak", "A fern"], 1),
    ("Who sleeps through the winter?", ["The bear", "The fox", "The owl"], 0),
    ("Where does the woodpecker knock?", ["On stones", "On the river", "On tree trunks"], 2),
]


def skeleton(name, oid=None):
    c = {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": SKEL + name, "raycastTarget": False}}
    if oid is not None:
        c["id"] = oid
    return c


def marker(name, x, y, oid):
    return node(name, at(x, y, 10, 10), oid=oid)


def landscape():
    """The sky and three layers moving left by 800, 1200 and 1600 over the whole walk; the tree
    stands on the bush layer and walks in during the first stage, the plant on the grass layer."""
    far = node("Far", at(400, 60, 2400, 480), [image(WHITE, sprite=PIC + "Far")], oid=101)
    bush = node("Bush", at(600, -180, 2800, 340), [image(WHITE, sprite=PIC + "Bush")], oid=102, children=[
        node("Tree", at(-50, 160, 360, 520), [skeleton("Tree")], oid=110)])
    grass_layer = node("Grass", at(800, -370, 3200, 160), [image(WHITE, sprite=PIC + "Grass")], oid=103, children=[
        node("Plant", at(150, 40, 120, 180), [skeleton("Plant")], oid=105)])
    cloud_node = node("Cloud", at(-200, 330, 300, 140), [skeleton("Cloud")], oid=104)
    pairs = node("LayerMarks", at(0, 0, 10, 10), children=[
        marker("Far0", 0, 0, 120), marker("Far1", 800, 0, 121),
        marker("Bush0", 0, 0, 122), marker("Bush1", 1200, 0, 123),
        marker("Grass0", 0, 0, 124), marker("Grass1", 1600, 0, 125)])
    return [far, cloud_node, bush, grass_layer, pairs]


def obstacles():
    def obstacle(name, picture, x, y, oid, w, h):
        return node(name, at(x, y, w, h), [skeleton(picture), {"type": "BoxCollider2D", "fields": {"size": [w - 20, h - 10]}}],
                    oid=oid)
    level1 = node("Level1", at(0, 0, 10, 10), oid=131, active=False, children=[
        obstacle("Rock1", "Rock", 60, -300, 132, 110, 110), obstacle("Stump1", "Stump", 260, -290, 133, 110, 140)])
    level2 = node("Level2", at(0, 0, 10, 10), oid=134, active=False, children=[
        obstacle("Stump2", "Stump", -20, -290, 135, 110, 140), obstacle("Rock2", "Rock", 170, -300, 136, 110, 110),
        obstacle("Stump3", "Stump", 330, -290, 137, 110, 140)])
    return node("Obstacles", at(0, 0, 1560, 860), [{"type": "gb9.BallGameLevelGB9", "id": 130, "fields": {
        "level1": {"ref": 131}, "level2": {"ref": 134}, "level1Objs": [{"ref": 132}, {"ref": 133}],
        "level2Objs": [{"ref": 135}, {"ref": 136}, {"ref": 137}],
        "downShow": "down", "up": "up", "loop": "loop", "hide": "hide"}}], children=[level1, level2])


def monster_node():
    return node("Monster", at(520, -200, 220, 260), [
        {"type": "BoxCollider2D", "id": 141, "fields": {"size": [240, 300]}},
        {"type": "gb9.MonsterControlGB9", "id": 140, "fields": {
            "mons": {"ref": 142}, "_collider": {"ref": 141}, "appear": "appear", "hit": "hit", "hit2": "hit2", "run": "run",
            "loop": "loop", "hide": "hide", "Hp": 3}}], children=[node("Body", at(0, 0, 220, 260), [skeleton("Monster")], oid=142)])


def pair():
    return node("Pair", at(0, 0, 10, 10), [{"type": "gb9.CharacterControlGB9", "id": 150, "fields": {
        "boy": {"ref": 151}, "girl": {"ref": 152},
        "bAnims": ["up", "down", "loopAttack", "loopIdle", "loopTalk", "loopWalk", "hide"],
        "gAnims": ["up", "down", "loopAttack", "loopIdle", "loopTalk", "loopWalk", "attack", "hide"]}}], children=[
        node("Boy", at(-560, -230, 120, 220), [skeleton("Boy")], oid=151),
        node("Girl", at(-430, -235, 110, 210), [skeleton("Girl")], oid=152)])


def slingshot():
    """The shooting group: the slingshot slides up from below to y = -230 at x = -280; its centre
    (where the ball rests and the handle is pulled from) is 60 above, the design point (680, 370).
    The pull radius is 160, the shot 8 x the pull, the gravity scale 100."""
    dots = [node("Dot%d" % i, at(0, 0, 18, 18), [image(WHITE, sprite=PIC + "Dot")], oid=200 + i) for i in range(10)]
    centre = node("Centre", at(0, 60, 10, 10), oid=170, children=[
        node("BandBack", at(0, 0, 10, 10), oid=171, children=[
            node("Band", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [14, 200],
                          "pivot": [0.5, 0], "rotation": 180}, [image(WHITE, sprite=PIC + "Band")], oid=172)]),
        node("Ball", at(0, 0, 44, 44), [image(WHITE, sprite=PIC + "Ball"), {"type": "gb9.BallGB9", "id": 173, "fields": {
            "gravityPos": {"ref": 175}}}]),
        node("Gravity", at(0, 0, 10, 10), children=[marker("GravityPos", 0, 100, 175)]),
        node("Handle", at(0, 0, 90, 90), [image(WHITE, raycast=True, sprite=PIC + "Pouch"), {"type": "gb9.BallDragAreaGB9", "id": 176,
                                                                                          "fields": {
            "autoFindCanvas": True, "linkLine": {"ref": 172}, "linkFrontCharacter": {"ref": 177}, "linkBackCharacter": {"ref": 171},
            "range": {"ref": 178}, "force": 8, "ball": {"ref": 173}}}]),
        node("BandFront", at(0, 0, 10, 10), oid=177),
        marker("Range", 0, -160, 178)])
    group = node("Slingshot", at(-280, -700, 200, 300), oid=161, active=False, children=[
        node("Fork", at(0, -40, 160, 240), [image(WHITE, sprite=PIC + "Fork")]), centre,
        node("Cover", at(0, 0, 420, 520), [image(CLEAR, raycast=True)], oid=179)])
    shooting = node("Shooting", at(0, 0, 1560, 860), [
        {"type": "gb9.BallGameGB9", "id": 160, "fields": {
            "resetArea": {"ref": 180}, "onDragArea": {"ref": 181}, "aimLine": {"ref": 190}, "ball": {"ref": 173}, "area": {"ref": 176},
            "ballLevel": {"ref": 130}, "gameGroup": {"ref": 161}, "targetPos": {"ref": 162}, "monsterControl": {"ref": 140},
            "_cover": {"ref": 179}, "lowPostion": {"ref": 163}}},
        {"type": "gb9.BallGameAimLineGB9", "id": 190, "fields": {
            "linePoint": [{"ref": 200 + i} for i in range(10)], "startingPoint": {"ref": 170}, "game": {"ref": 160}, "time": 0.1}}],
        children=[group, marker("SlingTarget", -280, -230, 162), marker("LowLine", 0, -480, 163),
                  node("Dots", at(0, 0, 10, 10), active=False, children=dots)])
    return node("ShootBack", at(0, 0, 1560, 860), oid=180, children=[shooting])


def dialogs():
    """The bubbles and the quiz. The quiz's centre is 150 above the panel's middle; its answers
    are at the design points (960, 740), (960, 650) and (960, 560)."""
    questions = []
    records = []
    oid = 300
    for qi, (question, answers, right) in enumerate(QUESTIONS):
        ids = list(range(oid, oid + 4))
        kids = [node("Question", at(0, 140, 720, 70), [text(question, 36, oid=ids[0])], active=False)]
        for ai, answer in enumerate(answers):
            t = text(answer, 34, oid=ids[ai + 1])
            t["fields"]["raycastTarget"] = True
            kids.append(node("Answer%d" % (ai + 1), at(0, 50 - 90 * ai, 600, 76), [t, {"type": "gb9.ChoiseButtonGB9", "fields": {
                "IsTrueAnswer": ai == right, "sceneCtr": {"ref": 400}}}], active=False))
        questions.append(node("Question%d" % (qi + 1), at(0, 0, 760, 440), children=kids))
        records.append({"questionText1": {"ref": ids[0]}, "answer1_1": {"ref": ids[1]}, "answer1_2": {"ref": ids[2]},
                        "answer1_3": {"ref": ids[3]}})
        oid += 4
    quiz = node("Quiz", at(0, 150, 760, 440), [{"type": "gb9.QuestionManagerGB9", "id": 350, "fields": {
        "questionTexts": records, "cover": {"ref": 351}}}],
        children=questions + [node("QuizCover", at(0, 0, 780, 460), [image(CLEAR, raycast=True)], oid=351)])
    lines = [
        node("Line1", at(0, 265, 640, 150), [text("Good day, travellers! Few walk this deep into my wood.", 34, oid=361)],
             active=False),
        node("Line2", at(0, 265, 640, 150), [text("Answer my riddle, and I shall let you pass.", 34, oid=362)], active=False),
    ]
    bubbles = [
        node("PairBubble", at(-470, 40, 300, 120), [skeleton("PairBubble")], oid=371, active=False),
        node("TreeBubble", at(0, 250, 700, 220), [skeleton("TreeBubble")], oid=372, active=False),
        node("QuestionBubble", at(0, 150, 760, 440), [skeleton("QuestionBubble")], oid=373, active=False),
    ]
    return node("Dialogs", at(0, 0, 1560, 860), [{"type": "gb9.DialogControlGB9", "id": 370, "fields": {
        "tree": {"ref": 110}, "dialog1": {"ref": 371}, "dialog2": {"ref": 372}, "dialog3": {"ref": 373}, "talk": "talk",
        "idle": "idle", "names": ["DownShow", "UpHide", "Loop", "Hide"], "diaText1": {"ref": 361}, "diaText2": {"ref": 362},
        "questionManager": {"ref": 350}, "rule": {"ref": 374}}}],
        children=bubbles + lines + [quiz, marker("Rule", -14, -4, 374)])


def template():
    view = node("View", at(0, 0, 1560, 860), [image(WHITE, sprite=PIC + "Sky"), {"type": "RectMask2D"}], children=(
        landscape() + [obstacles(), monster_node(), pair(), slingshot(), dialogs(),
                       node("ShootUp", at(0, 0, 1560, 860), oid=181)]))
    scene = node("Scene", at(0, 0, 10, 10), [
        {"type": "gb9.SceneControlGB9", "id": 400, "fields": {
            "game": {"ref": 410}, "bgControl": {"ref": 420}, "characterControl": {"ref": 150}, "dialogControl": {"ref": 370}}},
        {"type": "gb9.BgControlGB9", "id": 420, "fields": {
            "cloud": {"ref": 104}, "bush": {"ref": 102}, "grass": {"ref": 103}, "plant": {"ref": 105}, "bg": {"ref": 101},
            "cloudAnims": ["down", "up", "loop", "hide"], "plantAnims": ["down", "up", "loop", "hide"],
            "bgPos": [{"ref": 120}, {"ref": 121}], "bushPos": [{"ref": 122}, {"ref": 123}],
            "grassPos": [{"ref": 124}, {"ref": 125}], "rateOfProGress": [0.25, 0.5, 0.75, 1.0], "TotalTime": 10}}])
    write_game(GAME, 1600, 900, "Images/MiniGames/Common/Panel", [
        {"type": "gb9.GameGB9", "id": 410, "fields": {"sceneController": {"ref": 400}, "ballGame": {"ref": 160}}},
    ], children=[view, scene])


def main():
    save(sky(), "GB9/Sky")
    save(hills(2400, 480, (0.56, 0.70, 0.62), 9, 3), "GB9/Far")
    save(hills(2800, 340, LEAF_DARK, 14, 5), "GB9/Bush")
    save(grass(3200, 160), "GB9/Grass")
    save(person(120, 220, (0.25, 0.45, 0.75), (0.35, 0.22, 0.12)), "GB9/Boy")
    save(person(110, 210, (0.85, 0.35, 0.40), (0.55, 0.30, 0.10), skirt=True), "GB9/Girl")
    save(tree(), "GB9/Tree")
    save(bubble(300, 120, "Hello, tree!"), "GB9/PairBubble")
    save(bubble(700, 220), "GB9/TreeBubble")
    save(bubble(760, 440), "GB9/QuestionBubble")
    save(cloud(), "GB9/Cloud")
    save(plant(), "GB9/Plant")
    save(monster(), "GB9/Monster")
    save(rock(), "GB9/Rock")
    save(stump(), "GB9/Stump")
    save(fork(), "GB9/Fork")
    save(disc(90, (0.55, 0.30, 0.18), WOOD_DARK), "GB9/Pouch")
    save(disc(44, (0.75, 0.75, 0.78), (0.3, 0.3, 0.32)), "GB9/Ball")
    save(disc(18, BRASS), "GB9/Dot")
    save(band(), "GB9/Band")
    save(entrance(), "Entrances/" + GAME)
    skeletons()
    template()


if __name__ == "__main__":
    main()
