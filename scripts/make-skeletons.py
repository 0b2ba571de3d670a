#!/usr/bin/env python3
"""Writes the sample skeleton files under content/Resources/Skeletons/.

Skeletons are authored in pixels (100 to a world unit). The sample figure has no images: each
slot shows a plain coloured quad, which is enough to see it move. Run from anywhere:
    python3 scripts/make-skeletons.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Resources", "Skeletons")


def box(width, height, color, x=0.0, y=0.0):
    return {"x": x, "y": y, "width": width, "height": height, "color": color}


def swing(amplitude, phase=0.0, duration=1.0, steps=4):
    """Rotation keys of one sine swing over `duration`, ending where they began."""
    keys = []
    for i in range(steps + 1):
        t = duration * i / steps
        keys.append({"time": round(t, 4), "angle": round(amplitude * math.sin(2 * math.pi * i / steps + phase), 3)})
    return keys


def walker():
    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 90},
        {"name": "torso", "parent": "hip", "y": 10, "rotation": 90, "length": 70},
        {"name": "head", "parent": "torso", "x": 80},
        {"name": "armL", "parent": "torso", "x": 60, "rotation": 180, "length": 40},
        {"name": "armR", "parent": "torso", "x": 60, "rotation": 180, "length": 40},
        {"name": "forearmR", "parent": "armR", "x": 40},
        {"name": "legL", "parent": "hip", "rotation": -90, "length": 45},
        {"name": "legR", "parent": "hip", "rotation": -90, "length": 45},
        {"name": "shinL", "parent": "legL", "x": 45},
        {"name": "shinR", "parent": "legR", "x": 45},
    ]
    limbs = ["armL", "legL", "shinL", "torso", "head", "legR", "shinR", "armR", "forearmR"]
    slots = [{"name": b, "bone": b, "attachment": b} for b in limbs]
    day = {
        "torso": box(80, 40, "#3366CCFF", x=40),
        "head": box(40, 40, "#F2C79AFF", x=20),
        "armL": box(40, 14, "#2A52A3FF", x=20),
        "armR": box(40, 14, "#4A7FE0FF", x=20),
        "forearmR": box(36, 12, "#F2C79AFF", x=18),
        "legL": box(45, 18, "#444444FF", x=22),
        "legR": box(45, 18, "#666666FF", x=22),
        "shinL": box(45, 16, "#444444FF", x=22),
        "shinR": box(45, 16, "#666666FF", x=22),
    }
    night = dict(day, torso=box(80, 40, "#552266FF", x=40), armL=box(40, 14, "#441A55FF", x=20),
                 armR=box(40, 14, "#6A3388FF", x=20))
    skins = [
        {"name": "default", "attachments": {k: {k: v} for k, v in day.items()}},
        {"name": "night", "attachments": {k: {k: night[k]} for k in ("torso", "armL", "armR")}},
    ]
    walk = {
        "bones": {
            "legL": {"rotate": swing(25)},
            "legR": {"rotate": swing(25, math.pi)},
            "shinL": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}, {"time": 1, "angle": 0}]},
            "shinR": {"rotate": [{"time": 0, "angle": 30}, {"time": 0.5, "angle": 0}, {"time": 1, "angle": 30}]},
            "armL": {"rotate": swing(20, math.pi)},
            "armR": {"rotate": swing(20)},
            "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 6},
                                  {"time": 0.5, "x": 0, "y": 0}, {"time": 0.75, "x": 0, "y": 6}, {"time": 1, "x": 0, "y": 0}]},
        },
        "events": [{"time": 0, "name": "footstep", "int": 0}, {"time": 0.5, "name": "footstep", "int": 1}],
    }
    wave = {
        "bones": {
            "armR": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": -150}, {"time": 1.2, "angle": -150},
                                {"time": 1.5, "angle": 0}]},
            "forearmR": {"rotate": [{"time": 0.3, "angle": 0}, {"time": 0.55, "angle": 40}, {"time": 0.8, "angle": -20},
                                    {"time": 1.05, "angle": 40}, {"time": 1.2, "angle": 0}]},
        },
        "slots": {"head": {"color": [{"time": 0, "color": "#F2C79AFF"}, {"time": 0.6, "color": "#FF9A8AFF"},
                                     {"time": 1.5, "color": "#F2C79AFF"}]}},
        "events": [{"time": 0.3, "name": "hello"}],
    }
    idle = {"bones": {"torso": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 3}, {"time": 2, "angle": 0}]}}}
    return {
        "skeleton": {"name": "Walker"},
        "bones": bones,
        "slots": slots,
        "skins": skins,
        "events": {
            "footstep": {"audio": "Audios/footstep", "volume": 0.6},
            "hello": {"string": "hello"},
        },
        "animations": {"idle": idle, "walk": walk, "wave": wave},
        "mix": {"default": 0.2, "pairs": [{"from": "walk", "to": "wave", "duration": 0.3}]},
    }


def door():
    """A door in its frame, hinged on the left: "closed", "open" (swings open once) and "ajar" (loops)."""
    bones = [
        {"name": "root"},
        {"name": "frame", "parent": "root", "y": 115},
        {"name": "leaf", "parent": "root", "x": -60, "y": 115},
        {"name": "knob", "parent": "leaf", "x": 100},
    ]
    slots = [{"name": n, "bone": n, "attachment": n} for n in ("frame", "leaf", "knob")]
    skin = {
        "frame": {"frame": box(140, 240, "#2B1D14FF")},
        "leaf": {"leaf": box(120, 226, "#9C6B3FFF", x=60)},
        "knob": {"knob": box(14, 14, "#E8C547FF")},
    }
    shut = [{"time": 0, "x": 1, "y": 1}]
    swing_open = [{"time": 0, "x": 1, "y": 1}, {"time": 0.6, "x": 0.22, "y": 1.03}]
    ajar = [{"time": 0, "x": 0.22, "y": 1.03}, {"time": 1, "x": 0.3, "y": 1.03}, {"time": 2, "x": 0.22, "y": 1.03}]
    return {
        "skeleton": {"name": "Door"},
        "bones": bones,
        "slots": slots,
        "skins": [{"name": "default", "attachments": skin}],
        "events": {"latch": {}},
        "animations": {
            "closed": {"duration": 1, "bones": {"leaf": {"scale": shut}}},
            "open": {"bones": {"leaf": {"scale": swing_open}}, "events": [{"time": 0.55, "name": "latch"}]},
            "ajar": {"bones": {"leaf": {"scale": ajar}}},
        },
        "mix": {"default": 0.1},
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("Walker", walker), ("Door", door)):
        path = os.path.join(OUT, name + ".skeleton.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(make(), f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
