"""Helpers of the art scripts that put a group of objects into a room of a chapter's scene: reading
and writing the scene, finding a room, putting the group in it, and the pieces a mini-game's opener
is made of (its clickable entrance, the state that shows it solved, the trigger run once it is)."""
import json
import os

from ui_content import ROOT, write


def read_scene(name):
    with open(os.path.join(ROOT, "Scenes", name), encoding="utf-8") as f:
        return json.load(f)


def write_scene(name, scene):
    write(os.path.join("Scenes", name), scene)


def find_node(nodes, name):
    """The first object of that name among `nodes` and their children, depth first."""
    for n in nodes:
        if n.get("name") == name:
            return n
        found = find_node(n.get("children", []), name)
        if found:
            return found
    return None


def put_group(room, group, last=False):
    """Puts `group` among the room's children in place of an earlier one of its name (or, with
    `last`, drops that one and puts the group after the others); a new group goes last."""
    kids = room.setdefault("children", [])
    if last:
        room["children"] = [c for c in kids if c.get("name") != group["name"]] + [group]
        return
    for i, c in enumerate(kids):
        if c.get("name") == group["name"]:
            kids[i] = group
            return
    kids.append(group)


def place_group(scene_name, room_name, group, last=False):
    """Reads the scene, puts `group` into its room `room_name` and writes the scene back."""
    scene = read_scene(scene_name)
    put_group(find_node(scene["objects"], room_name), group, last)
    write_scene(scene_name, scene)


def solved_status(game_id):
    return {"type": "MiniGame", "id": game_id, "value": "1"}


def opener(oid, name, game_id, pos, scale=None, size=(2.0, 2.0)):
    """A game's entrance in the room: its picture, a click on which opens the game."""
    transform = {"position": [pos[0], pos[1], 0]}
    if scale is not None:
        transform["scale"] = [scale, scale, 1]
    return {"id": oid, "name": name, "transform": transform, "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Images/MiniGames/Entrances/" + game_id, "sortingOrder": 6}},
        {"type": "BoxCollider2D", "fields": {"size": list(size)}},
        {"type": "MiniGameArea", "fields": {"objectArea": {"ref": oid}, "miniGameID": game_id}},
    ]}


def solved_trigger(game_id, delay):
    """Once the game is solved: the window's unlock motion, then the window closes `delay` s on."""
    return {"name": "Trigger:MiniGame-%s-1" % game_id,
            "components": [{"type": "world.StatusTrigger", "fields": {"statusParams": [solved_status(game_id)]}}],
            "children": [
                {"name": "UnlockMotion", "components": [{"type": "world.MiniGameUnlockMotionAction", "fields": {"propItemId": ""}}]},
                {"name": "CloseWindow", "components": [{"type": "world.WindowAction",
                                                        "fields": {"screenName": "MiniGame", "delayTime": delay}}]}]}


def state_views(name, states, duration=0.8):
    """The object that shows each state's scene object while its status holds."""
    return {"name": name, "components": [{"type": "ListenStateSceneObjectActive",
                                          "fields": {"gradualDuration": duration, "stateList": states}}]}


def state_machine(name, triggers):
    return {"name": name, "components": [{"type": "world.DefaultStateMachine"}], "children": triggers}


def gather(openers):
    """The objects, states and triggers of openers given as (objects, state, trigger) each."""
    objects, states, triggers = [], [], []
    for pieces, state, trigger in openers:
        objects += pieces
        states.append(state)
        triggers.append(trigger)
    return objects, states, triggers


def opener_group(name, objects, states, triggers, views_name="Views", machine_name="StateMachine"):
    """A room group: its objects, then the views of its states and the machine of its triggers."""
    return {"name": name, "transform": {}, "children": objects + [state_views(views_name, states),
                                                                  state_machine(machine_name, triggers)]}
