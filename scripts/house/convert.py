#!/usr/bin/env python3
"""Moves call sites of the tree onto the engine's current house rules.

Re-runnable and idempotent: run it on a tree that has code written against the older layout and it
rewrites only what still uses it; on a converted tree it changes nothing.

  scripts/house/convert.py [ROOT]     (default: the repository this script lives in)

What it rewrites, in every .h/.cpp/.inl under engine, framework, kits, game, app, tests, bench,
fuzz and tools:
  - includes of the engine's test and demo tooling, now in engine/testing;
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


STEPS = [move_includes]
SKIPPED = set()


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
