"""Shared pieces of the content generators that write UI documents: the palette, rectangle and node
builders and the JSON writer (one-space indent, as the content's other files)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

INK = [0.16, 0.13, 0.11, 1]
PAPER = [0.95, 0.91, 0.83, 1]
NIGHT = [0.11, 0.15, 0.2, 1]
BRASS = [0.72, 0.56, 0.3, 1]
MOSS = [0.33, 0.45, 0.34, 1]
RUST = [0.55, 0.31, 0.26, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]


class Ids:
    """Hands out a document's object ids, from 101 up."""
    def __init__(self):
        self.n = 100

    def next(self):
        self.n += 1
        return self.n


def full(rect=None):
    r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    if rect:
        r.update(rect)
    return r


def at(x, y, w, h, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def node(name, rect, components=None, children=None, active=True, oid=None, scale=None):
    n = {"name": name, "rectTransform": rect if scale is None else dict(rect, scale=scale)}
    if oid is not None:
        n["id"] = oid
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, raycast=False, oid=None, sprite=None):
    c = {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}
    if sprite:
        c["fields"]["sprite"] = sprite
    if oid is not None:
        c["id"] = oid
    return c


def text(value, size, color=INK, align="MiddleCenter", oid=None):
    c = {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}}
    if oid is not None:
        c["id"] = oid
    return c


def call(target, kind, method, arg=None, dynamic=False):
    """One call of an event list: `method` of the component `kind` on the object `target` (with
    `dynamic`, the event's own argument is passed instead of `arg`)."""
    c = {"target": {"ref": target}, "type": kind, "method": method}
    if arg is not None:
        c["arg"] = arg
    if dynamic:
        c["dynamic"] = True
    return c


def on_click(target, kind, method, arg=None):
    """A Button component making that one call."""
    return {"type": "Button", "fields": {"onClick": [call(target, kind, method, arg)]}}


def write(relative, document):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def status(sid, value="1"):
    """A game status and the value a trigger waits for or a form sets."""
    return {"type": "GameStatus", "id": sid, "value": value}


def status_trigger(name, sid, actions):
    """A state machine's trigger on one status, running the actions under it."""
    return {"name": name, "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [status(sid)]}}],
            "children": actions}


def action(name, kind, fields=None):
    """An object holding one scene action of `kind`."""
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return {"name": name, "components": [c]}
