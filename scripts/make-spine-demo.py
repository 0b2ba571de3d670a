#!/usr/bin/env python3
"""Writes content/Scenes/SpineDemo.json: a walker run by a component state machine (a lazy idle
state and a walking state that hand over to each other through state-changing triggers), and a
waver whose skeleton trigger waves, then turns itself off and idles."""
import json
import os

from ui_content import ROOT as CONTENT

ROOT = os.path.join(CONTENT, "Scenes", "SpineDemo.json")


def skeleton(name, oid, x, skin="", extra=None):
    fields = {"skeletonDataAsset": "Skeletons/Walker", "animationName": "idle", "loop": True, "meshScale": 0.02}
    if skin:
        fields["initialSkinName"] = skin
    return {
        "id": oid, "name": name, "transform": {"position": [x, -2, 0]},
        "components": [
            {"type": "WorldSkeleton", "id": oid + 1, "fields": fields},
            {"type": "SkeletonMeshRenderer", "fields": {"sortingOrder": 10}},
        ] + (extra or []),
    }


def change_state(oid, machine, index):
    return {"type": "ChangeStateTrigger", "id": oid,
            "fields": {"stateMachine": {"ref": machine}, "newIndex": index, "turnOnDelay": 0.75}}


walker = skeleton("Walker", 10, -3, extra=[{"type": "KeshStateMachine", "id": 12, "fields": {
    "totalStates": [{"ref": 21}, {"ref": 31}], "firstStateIndex": 0}}])
walker["children"] = [
    {"name": "Idle", "components": [
        {"type": "SimpleState", "id": 21, "fields": {"actions": [{"ref": 22}, {"ref": 23}]}},
        {"type": "Integration.StateMachine.Actions.LazyAnimAction", "id": 22, "fields": {
            "skAnim": {"ref": 11}, "idleAnims": ["idle"], "lazyAnims": ["wave"],
            "randomTimeMin": 0.5, "randomTimeMax": 1}},
        {"type": "Integration.StateMachine.TriggerAction", "id": 23, "fields": {
            "triggers": [{"ref": 24}, {"ref": 52}], "offTriggersWhenExit": True}},
        change_state(24, 12, 1),
    ]},
    {"name": "Walk", "components": [
        {"type": "SimpleState", "id": 31, "fields": {"actions": [{"ref": 32}, {"ref": 33}]}},
        {"type": "Integration.StateMachine.AnimAction", "id": 32, "fields": {"skAnim": {"ref": 11}, "idleAnim": "walk"}},
        {"type": "Integration.StateMachine.TriggerAction", "id": 33, "fields": {
            "triggers": [{"ref": 34}], "offTriggersWhenExit": True}},
        change_state(34, 12, 0),
    ]},
]

waver = skeleton("Waver", 50, 2, skin="night", extra=[
    {"type": "SKAnimTrigger", "id": 52, "fields": {
        "skAnim": {"ref": 51}, "turnOn": "wave", "turnOnImmediately": True, "autoTurnOff": True,
        "turnOff": "idle", "turnOffLoop": True}},
])

scene = {"objects": [{
    "name": "SpineDemo", "transform": {"position": [0, 0, 0]},
    "children": [
        {"name": "SpineCamera", "transform": {"position": [0, 0, -10]}, "components": [
            {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 5.4, "depth": -1,
                                          "backgroundColor": [0.93, 0.9, 0.82, 1]}}]},
        walker,
        waver,
    ],
}]}

with open(ROOT, "w") as f:
    json.dump(scene, f, indent=2)
    f.write("\n")
