#!/usr/bin/env python3
"""Moves call sites of the tree onto the engine's current house rules.

Re-runnable and idempotent: run it on a tree that has code written against the older layout and it
rewrites only what still uses it; on a converted tree it changes nothing.

  scripts/house/convert.py [ROOT]     (default: the repository this script lives in)

What it rewrites, in every .h/.cpp/.inl under engine, framework, kits, game, app, tests, bench,
fuzz and tools:
  - includes of the engine's test and demo tooling, now in engine/testing;
  - uses of the engine's private internals (`Screen::Internal_SetSize(...)`, `go->Internal_SetActiveSelf(...)`,
    `behaviour->life.awoken`), which go through EngineAccess (engine/core/EngineAccess.h) now:
    `EngineAccess::SetSize<Screen>(...)`, `EngineAccess::SetActiveSelf(go, ...)`,
    `EngineAccess::Life(behaviour).awoken`; the file gets the include;
  - a file that includes engine/core/Component.h or Transform.h gets GameObject.h beside it, as
    those two no longer include it.
A use the patterns do not recognise (an object expression with casts or template arguments, a
braced argument such as `SetResolution<Application>({...})`, `x->children`) is left alone or fails
to compile: convert it by hand the same way (a braced argument names its type).
"""

import pathlib
import re
import sys

FOLDERS = ["engine", "framework", "kits", "game", "app", "tests", "bench", "fuzz", "tools"]
SUFFIXES = {".h", ".cpp", ".inl"}

# Headers that moved: old include path -> new one.
MOVED_HEADERS = {
    "engine/ui/ScriptRunner.h": "engine/testing/ScriptRunner.h",
    "engine/ui/CallCounter.h": "engine/testing/CallCounter.h",
    "engine/scene/SceneSequence.h": "engine/testing/SceneSequence.h",
}


def move_includes(text):
    for old, new in MOVED_HEADERS.items():
        text = text.replace(f'#include "{old}"', f'#include "{new}"')
    return text


# Static internals of engine classes: class -> names (functions; variables in VARIABLES).
STATIC_INTERNALS = {
    "LayoutRebuilder": ["Clear"],
    "Font": ["CloseAll"],
    "FileSystem": ["BeforeRename"],
    "SceneManager": ["Tick", "Busy", "Clear"],
    "Resources": ["Clear"],
    "Application": ["SetResolution", "SetFocus", "SetPause", "RaiseLowMemory", "SetPaths", "Reset", "ReachabilityOverride"],
    "RenderDevice": ["Open", "Close", "IsOpen"],
    "SortingGroup": ["Count"],
    "DrawList": ["RunSources"],
    "SortingLayers": ["Reload"],
    "Camera": ["All"],
    "Screen": ["SetSize"],
    "Input": ["BeginFrame", "Reset"],
    "Time": ["State", "BeginFrame", "Reset"],
    "Timers": ["Tick", "Clear"],
    "Scheduler": ["Tick", "Clear"],
    "Lifecycle": ["Free"],
    "SceneList": ["Clear"],
    "Transform": ["WorldRecomputes"],
}
VARIABLES = {"BeforeRename", "ReachabilityOverride"}

# Member internals of engine classes; no framework or game class has one of these names.
MEMBER_INTERNALS = [
    "Kill", "SetDestroyPending", "Handle", "Raw", "OnActiveChanged", "OnDestroy", "OnEnabledChanged", "Unlink",
    "MarkWorldDirty", "MarkRectDirty", "SetActiveInHierarchy", "RefreshActive", "Attach", "RemoveComponent",
    "MarkInactiveQuiet", "SetActiveSelf", "SetVisible", "ChangedSinceRebuild", "SetProgress", "Complete", "Refresh",
    "Finished", "Retain", "Release", "Users", "UnloadPending", "SetData",
]

# Private fields reached through an object pointer: field -> forwarder.
FIELDS = {"isTemplate": "TemplateFlag", "rootScene": "RootScene", "parentTransform": "ParentLink"}
LIFE_FIELDS = "awoken|started|enabledCalled|pendingStart|pendingSlot|updateSlot|lateSlot|fixedSlot|hooks|hooksKnown"

STATIC_CALL = re.compile(r"\b((?:kesh::)?)(" + "|".join(STATIC_INTERNALS) + r")::Internal_(\w+)\b")
# An object expression: a name, then members, calls without nested parentheses and subscripts.
OBJECT = r"\b\w+(?:\([^()]*\))?(?:(?:->|\.)\w+(?:\([^()]*\))?|\[[^\]]*\])*"
MEMBER_CALL = re.compile(r"(" + OBJECT + r")(->|\.)Internal_(" + "|".join(MEMBER_INTERNALS) + r")\((\s*\))?")
FIELD_USE = re.compile(r"(" + OBJECT + r")->(" + "|".join(FIELDS) + r")\b")
LIFE_USE = re.compile(r"(" + OBJECT + r")->life\.(" + LIFE_FIELDS + r")\b")
# The text before a name on its line when the name is being defined: only type words.
DEFINITION_PREFIX = re.compile(r"\s*(?:[\w:<>,]+[\s*&]+)+")
NOT_TYPES = {"return", "co_return", "else", "throw", "case", "do"}


def is_definition(text, start):
    line_start = text.rfind("\n", 0, start) + 1
    prefix = text[line_start:start]
    if not DEFINITION_PREFIX.fullmatch(prefix):
        return False
    words = re.findall(r"\w+", prefix)
    return bool(words) and words[-1] not in NOT_TYPES


def static_internals(text):
    def replace(m):
        ns, cls, name = m.group(1), m.group(2), m.group(3)
        if name not in STATIC_INTERNALS[cls] or is_definition(text, m.start()):
            return m.group(0)
        if name in VARIABLES:
            return f"{ns}EngineAccess::{name}<{ns}{cls}>()"
        return f"{ns}EngineAccess::{name}<{ns}{cls}>"

    return STATIC_CALL.sub(replace, text)


def member_internals(text):
    def replace(m):
        obj, arrow, name, empty = m.group(1), m.group(2), m.group(3), m.group(4)
        if obj in ("EngineAccess", "this") and arrow == ".":
            return m.group(0)
        target = obj if arrow == "->" else "&" + obj
        return f"EngineAccess::{name}({target})" if empty else f"EngineAccess::{name}({target}, "

    return MEMBER_CALL.sub(replace, text)


def field_internals(text):
    text = FIELD_USE.sub(lambda m: f"EngineAccess::{FIELDS[m.group(2)]}({m.group(1)})", text)
    return LIFE_USE.sub(lambda m: f"EngineAccess::Life({m.group(1)}).{m.group(2)}", text)


ACCESS_INCLUDE = '#include "engine/core/EngineAccess.h"'


def add_access_include(text):
    if "EngineAccess::" not in text or ACCESS_INCLUDE in text:
        return text
    # In the first block of the tree's own includes, at its sorted place.
    own = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
    if not own:
        return text
    for m in own:
        if m.group(0).rstrip("\n") > ACCESS_INCLUDE:
            at = m.start()
            break
        at = m.end()
        following = text[m.end():]
        if not following.startswith("#include \""):
            break
    return text[:at] + ACCESS_INCLUDE + "\n" + text[at:]


# Component.h and Transform.h no longer bring GameObject.h (they name it through Forward.h): a
# file that included one of them directly gets GameObject.h, which brings all three.
GAME_OBJECT_INCLUDE = '#include "engine/core/GameObject.h"'
OBJECT_MODEL = {"engine/core/Component.h", "engine/core/Transform.h", "engine/core/GameObject.h", "engine/core/Forward.h"}


def add_game_object_include(text, path):
    if path in OBJECT_MODEL or GAME_OBJECT_INCLUDE in text:
        return text
    m = re.search(r'^#include "engine/core/(?:Component|Transform)\.h"\n', text, re.M)
    if not m:
        return text
    return text[: m.start()] + text[m.start() :].replace(m.group(0), m.group(0) + GAME_OBJECT_INCLUDE + "\n", 1)


STEPS = [move_includes, static_internals, member_internals, field_internals, add_access_include]
SKIPPED = {"engine/core/EngineAccess.h", "engine/core/Object.h"}


def convert(root):
    changed = []
    for folder in FOLDERS:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file() or "build" in path.relative_to(root).parts[:1]:
                continue
            if str(path.relative_to(root)) in SKIPPED:
                continue
            text = path.read_text(encoding="utf-8")
            new = text
            for step in STEPS:
                new = step(new)
            new = add_game_object_include(new, str(path.relative_to(root)))
            if new != text:
                path.write_text(new, encoding="utf-8")
                changed.append(path.relative_to(root))
    return changed


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    changed = convert(root)
    for path in changed:
        print(f"converted {path}")



if __name__ == "__main__":
    main()
