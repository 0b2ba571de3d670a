#!/usr/bin/env python3
"""Moves files of the tree and rewrites every include of them.

Re-runnable and idempotent: a move whose file is already in its new place only rewrites the
includes that still name the old path, so the same table can be run again over a tree that
gained code written against the old layout (after a merge, say).

  scripts/house/move.py TABLE [TABLE ...] [--root ROOT]

A table has one move a line, "old/path.h new/path.h" (paths from the root), or a folder move
"old/dir/ new/dir/" for every file below it; "#" starts a comment. Includes are rewritten in every
.h/.cpp/.inl/.cc under the code folders, and plain path mentions in CMakeLists.txt files.
"""

import pathlib
import re
import subprocess
import sys

FOLDERS = ["engine", "framework", "kits", "game", "app", "tests", "bench", "fuzz", "tools"]
SUFFIXES = {".h", ".cpp", ".inl", ".cc"}


def read_table(path):
    moves = []
    for line in pathlib.Path(path).read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        old, new = line.split()
        moves.append((old, new))
    return moves


def expand(root, moves):
    """Folder moves become one move per file below the folder (on either side)."""
    files = []
    for old, new in moves:
        if not old.endswith("/"):
            files.append((old, new))
            continue
        seen = set()
        for base, target in ((root / old, old), (root / new, new)):
            if not base.is_dir():
                continue
            for f in sorted(base.rglob("*")):
                if f.is_file():
                    rel = f.relative_to(base).as_posix()
                    if rel not in seen:
                        seen.add(rel)
                        files.append((old + rel, new + rel))
    return files


def git_move(root, old, new):
    src, dst = root / old, root / new
    if not src.exists() or dst.exists():
        return False
    dst.parent.mkdir(parents=True, exist_ok=True)
    tracked = subprocess.run(["git", "ls-files", "--error-unmatch", old], cwd=root,
                             capture_output=True).returncode == 0
    if tracked:
        subprocess.run(["git", "mv", old, new], cwd=root, check=True)
    else:
        src.rename(dst)
    return True


def rewrite(root, files):
    include = {old: new for old, new in files if pathlib.PurePosixPath(old).suffix in SUFFIXES}
    if not include:
        return 0
    pattern = re.compile(r'(#\s*include\s*")(' + "|".join(re.escape(o) for o in include) + r')(")')
    cmake = re.compile("|".join(re.escape(o) for o, _ in files))
    changed = 0
    for folder in FOLDERS + ["."]:
        base = root / folder
        if not base.is_dir():
            continue
        paths = base.rglob("*") if folder != "." else base.glob("CMakeLists.txt")
        for f in paths:
            if not f.is_file() or "build" in f.relative_to(root).parts[:1]:
                continue
            if f.suffix in SUFFIXES:
                text = f.read_text()
                out = pattern.sub(lambda m: m.group(1) + include[m.group(2)] + m.group(3), text)
            elif f.name == "CMakeLists.txt":
                text = f.read_text()
                mapping = dict(files)
                out = cmake.sub(lambda m: mapping[m.group(0)], text)
            else:
                continue
            if out != text:
                f.write_text(out)
                changed += 1
    return changed


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[2]
    tables = []
    i = 0
    while i < len(argv):
        if argv[i] == "--root":
            root = pathlib.Path(argv[i + 1]).resolve()
            i += 2
            continue
        tables.append(argv[i])
        i += 1
    if not tables:
        print(__doc__)
        return 2
    moves = []
    for t in tables:
        moves += read_table(t)
    files = expand(root, moves)
    moved = sum(git_move(root, old, new) for old, new in files)
    changed = rewrite(root, files)
    print(f"move: {moved} files moved, {changed} files rewritten")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
