#!/usr/bin/env python3
"""Field registration that names each member once.

Rewrites `t.Field("x", &C::x)` in KESH_TYPE bodies into `KESH_FIELDS(C, x, ...)`, merging
neighbouring statements of the same class (and earlier KESH_FIELDS lists) into one list.
A field whose saved key differs from its member name keeps the string form: saved files rely
on the key. Running it again changes nothing; run it after merging branches that add fields.

    scripts/house/fields.py [--check] [paths...]   (default: the source folders of the tree)

--check lists the files it would change and exits 1 when there are any.
Changed files are passed through clang-format when it is installed.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["engine", "framework", "game", "kits", "app", "tests", "tools", "bench", "fuzz"]
SUFFIXES = (".cpp", ".h", ".hpp", ".cc")

IDENT = r"[A-Za-z_][A-Za-z_0-9]*"
CLASS = r"[A-Za-z_:0-9<>]+"
FIELD_ARGS = re.compile(r'\s*"(' + IDENT + r')"\s*,\s*&\s*(' + CLASS + r")::(" + IDENT + r")\s*")
# A statement starts at `t.Field(` or `KESH_FIELDS(` after a line start, `{`, `;` or `}`.
START = re.compile(r"(?:(?<=[{;}])|^)([ \t]*)(t\s*\.\s*Field\s*\(|KESH_FIELDS\s*\()", re.M)


def skip_balanced(text, i):
    """`text[i]` is '('; returns the index after its matching ')', or -1."""
    depth, quote = 0, None
    while i < len(text):
        c = text[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return -1


def parse_statement(text, pos):
    """Parses a registration statement at `pos`: returns (items, end) or None.

    Items are ("fields", class, [members]) for convertible fields and ("raw", calls) for anything
    else (a renamed field, a method); `end` is just past the closing ';'."""
    items = []
    if text.startswith("KESH_FIELDS", pos):
        open_at = text.index("(", pos)
        close = skip_balanced(text, open_at)
        if close < 0:
            return None
        args = [a.strip() for a in text[open_at + 1 : close - 1].split(",")]
        if len(args) < 2 or not re.fullmatch(CLASS, args[0]) or not all(re.fullmatch(IDENT, a) for a in args[1:]):
            return None
        items.append(("fields", args[0], args[1:]))
        i = close
    else:
        i = re.compile(r"t\s*").match(text, pos).end()
    call_re = re.compile(r"\s*\.\s*(" + IDENT + r")\s*(?=\()")
    while True:
        call = call_re.match(text, i)
        if not call:
            break
        close = skip_balanced(text, call.end())
        if close < 0:
            return None
        name, args = call.group(1), text[call.end() + 1 : close - 1]
        f = FIELD_ARGS.fullmatch(args) if name == "Field" else None
        if f and f.group(1) == f.group(3):
            if items and items[-1][0] == "fields" and items[-1][1] == f.group(2):
                items[-1] = ("fields", f.group(2), items[-1][2] + [f.group(1)])
            else:
                items.append(("fields", f.group(2), [f.group(1)]))
        elif items and items[-1][0] == "raw":
            items[-1] = ("raw", items[-1][1] + text[call.start() : close].strip())
        else:
            items.append(("raw", text[call.start() : close].strip()))
        i = close
    end = re.compile(r"\s*;").match(text, i)
    if not end or not items:
        return None
    return items, end.end()


def render(items, indent):
    parts = []
    for item in items:
        if item[0] == "fields":
            parts.append("KESH_FIELDS(" + item[1] + ", " + ", ".join(item[2]) + ");")
        else:
            parts.append("t" + item[1] + ";")
    return ("\n" + indent).join(parts)


def squeeze(s):
    return re.sub(r"\s+", "", s)


def convert(text):
    """The text with every run of registration statements rewritten."""
    runs = []  # [start, end, indent, items]
    pos = 0
    while True:
        m = START.search(text, pos)
        if not m:
            break
        parsed = parse_statement(text, m.start(2))
        if not parsed:
            pos = m.end()
            continue
        items, end = parsed
        gap = text[runs[-1][1] : m.start()] if runs else None
        # Statements join one run when only white space without a blank line separates them.
        if gap is not None and gap.strip() == "" and gap.count("\n") <= 1:
            last = runs[-1]
            if last[3][-1][0] == "fields" and items[0][0] == "fields" and last[3][-1][1] == items[0][1]:
                last[3][-1] = ("fields", items[0][1], last[3][-1][2] + items[0][2])
                items = items[1:]
            last[3].extend(items)
            last[1] = end
        else:
            runs.append([m.start(), end, m.group(1), list(items)])
        pos = end
    out, at, changed, line = [], 0, [], 1
    for start, end, indent, items in runs:
        rendered = indent + render(items, indent)
        out.append(text[at:start])
        line += text[at:start].count("\n")
        # Unchanged apart from line breaks (clang-format's wrapping): keep it as it stands.
        if squeeze(rendered) == squeeze(text[start:end]):
            rendered = text[start:end]
        else:
            changed.append((line, line + rendered.count("\n")))
        out.append(rendered)
        line += rendered.count("\n")
        at = end
    out.append(text[at:])
    return "".join(out), changed


def files(paths):
    for p in paths:
        if os.path.isfile(p):
            yield p
            continue
        for dirpath, dirnames, filenames in os.walk(p):
            dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
            for f in sorted(filenames):
                if f.endswith(SUFFIXES):
                    yield os.path.join(dirpath, f)


def reformat(path, lines):
    """Wraps the rewritten lines (only those) the way clang-format does, when it is installed."""
    if not shutil.which("clang-format"):
        return
    spans = [f"--lines={a}:{b}" for a, b in lines]
    style = "--style=file:" + os.path.join(ROOT, ".clang-format")
    subprocess.run(["clang-format", "-i", style] + spans + [path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args()
    paths = args.paths or [os.path.join(ROOT, f) for f in FOLDERS if os.path.isdir(os.path.join(ROOT, f))]
    changed = []
    for path in files(paths):
        if path.endswith(os.path.join("core", "TypeRegistry.h")):
            continue  # the macro's own definition and documentation
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if "Field" not in text:
            continue
        new, lines = convert(text)
        if new != text:
            changed.append(path)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
                reformat(path, lines)
    if args.check:
        for path in changed:
            print(os.path.relpath(path, ROOT))
        return 1 if changed else 0
    print(f"fields: {len(changed)} file(s) converted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
