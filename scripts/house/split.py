#!/usr/bin/env python3
"""Splits a header and its source that hold many types into a file (pair) per type or family.

  scripts/house/split.py TABLE [--root ROOT]

The code moves verbatim: every top-level piece of the header's namespace (a class with the comment
above it, an enum, a using) and of the source (the member definitions of a type, its KESH_TYPE
block) goes to the file of the type it names. Helpers of the source's anonymous namespace go with
every file that uses them. Each new file keeps the includes of the old one that it uses (by the
name of the included file, or a word the table gives for it), and includes the new files whose
types it names; includers of the old header get the new headers whose types they name. The old
pair is removed. Run again once the old pair is gone (after a merge, say), it only rewrites the
includes of the old header that code written since still has.

A table:
  split game/world/events/SceneEvents            # the old pair, without its suffix
  into game/world/events/scene/                  # the folder of the new files
  comment The scene event kinds: ...             # the first line of each new header's comment
  provides engine/skeleton/WorldSkeleton.h WorldSkeleton SpineAssetData   # words for an include
  file AnimEvent AnimEvent RandomAnimEvent      # a new file and the types it holds
  file ActionEvent                              # a file named after its one type
  helpers SceneEventHelpers scene_event game/world/events/EventAbstract.h
                                                # source helpers that several new files use go to
                                                # this header, in this namespace, with these includes
"""

import pathlib
import re
import subprocess
import sys

FOLDERS = ["engine", "framework", "kits", "game", "app", "tests", "bench", "fuzz", "tools"]
SUFFIXES = {".h", ".cpp", ".inl", ".cc"}
STD_WORDS = {
    "<functional>": ["std::function"],
    "<string>": ["std::string"],
    "<vector>": ["std::vector"],
    "<memory>": ["std::unique_ptr", "std::shared_ptr", "std::make_unique", "std::make_shared"],
    "<map>": ["std::map"],
    "<unordered_map>": ["std::unordered_map"],
    "<set>": ["std::set"],
    "<optional>": ["std::optional"],
    "<algorithm>": ["std::max", "std::min", "std::find", "std::sort", "std::remove", "std::clamp", "std::any_of"],
    "<cmath>": ["std::abs", "std::sqrt", "std::floor", "std::round", "std::fabs", "std::pow"],
    "<utility>": ["std::move", "std::pair", "std::swap"],
    "<array>": ["std::array"],
    "<deque>": ["std::deque"],
    "<cstdint>": ["int64_t", "uint32_t", "uint8_t", "int32_t"],
}


def read_table(path):
    spec = {"files": [], "provides": {}}
    for raw in pathlib.Path(path).read_text().splitlines():
        line = raw.split("#", 1)[0].rstrip() if not raw.lstrip().startswith("comment") else raw.strip()
        if not line.strip():
            continue
        word, _, rest = line.strip().partition(" ")
        if word == "split":
            spec["old"] = rest.strip()
        elif word == "into":
            spec["into"] = rest.strip()
        elif word == "comment":
            spec["comment"] = rest.strip()
        elif word == "provides":
            parts = rest.split()
            spec["provides"][parts[0]] = parts[1:]
        elif word == "helpers":
            parts = rest.split()
            spec["helpers"] = (parts[0], parts[1])
            spec["helper_includes"] = parts[2:]
        elif word == "file":
            parts = rest.split()
            spec["files"].append((parts[0], parts[1:] or [parts[0]]))
        else:
            sys.exit("split: unknown table line: " + raw)
    return spec


def depth_change(line):
    # Braces in strings and comments of the moved code are balanced; a rough count serves.
    code = re.sub(r'"(\\.|[^"\\])*"', '""', line.split("//", 1)[0])
    code = re.sub(r"'(\\.|[^'\\])*'", "''", code)
    return code.count("{") - code.count("}")


def chunks(lines):
    """Top-level pieces: runs of lines at brace depth 0 split by blank lines."""
    out, cur, depth = [], [], 0
    for line in lines:
        if not line.strip() and depth == 0:
            if cur:
                out.append(cur)
                cur = []
            continue
        cur.append(line)
        depth += depth_change(line)
    if cur:
        out.append(cur)
    return out


def split_namespace(text):
    """Preamble (up to and with the namespace's opening line), body, tail after its closing line,
    and the namespace's name: the one that the last namespace-closing comment names."""
    lines = text.split("\n")
    end = max(i for i, l in enumerate(lines) if re.match(r"\}  // namespace kesh(::\w+)?$", l))
    name = lines[end].split("// namespace ")[1]
    start = next(i for i, l in enumerate(lines) if l == "namespace %s {" % name)
    return lines[: start + 1], lines[start + 1 : end], lines[end + 1 :], name


def preamble_blocks(preamble):
    """What the preamble holds besides its comment, includes and the namespace's opening line
    (forward declarations in a namespace of their own, say)."""
    body = [l for l in preamble[:-1] if not l.startswith("#") and not l.startswith("//")]
    return chunks(body)


def includes_of(preamble):
    return [l for l in preamble if l.startswith("#include")]


def words(text):
    return set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))


def type_of_header_chunk(chunk, owner):
    text = "\n".join(l for l in chunk if not l.lstrip().startswith("//"))
    m = re.search(r"^\s*(?:class|struct|enum class|enum|using)\s+([A-Za-z_][A-Za-z0-9_]*)", text, re.M)
    if not m or m.group(1) not in owner:
        sys.exit("split: header piece of no listed type:\n" + "\n".join(chunk))
    return m.group(1)


def type_of_source_chunk(chunk, owner):
    text = "\n".join(l for l in chunk if not l.lstrip().startswith("//"))
    m = re.search(r"\b([A-Za-z_][A-Za-z0-9_]*)::(?:~?[A-Za-z_][A-Za-z0-9_]*\s*\(|operator)", text)
    if not m or m.group(1) not in owner:
        sys.exit("split: source piece of no listed type:\n" + "\n".join(chunk))
    return m.group(1)


ROOT = pathlib.Path(".")
# Names every file of the tree shares, which tell nothing about what an include is for.
COMMON = {"kesh", "world", "std", "detail", "Keshgame", "KeshGame", "Tween", "operator"}


def declared_in(path, depth=0):
    """The types, functions and namespaces a header of the tree declares (with depth > 0, also
    those of the tree's headers it includes, that many levels down)."""
    f = ROOT / path
    if not f.exists():
        return []
    text = f.read_text()
    names = re.findall(r"^\s*(?:class|struct|enum class|enum|using|namespace)\s+([A-Za-z_][A-Za-z0-9_]*)", text, re.M)
    names += re.findall(r"^(?:inline\s+)?[A-Za-z_][A-Za-z0-9_:<>*& ]*\s+([A-Za-z_][A-Za-z0-9_]*)\(", text, re.M)
    names = [n for n in names if n not in COMMON]
    if depth > 0:
        for inner in re.findall(r'^#include "([^"]+)"', text, re.M):
            names += [pathlib.Path(inner).stem] + declared_in(inner, depth - 1)
    return names


def wanted_includes(includes, text, provides, skip):
    """The includes whose header declares a name the text uses; then, for names still unknown,
    those that bring it in through their own includes."""
    used = words(text)
    keep, rest, known = [], [], set(re.findall(r"^\s*(?:class|struct|enum class|enum)\s+(\w+)", text, re.M))
    for inc in includes:
        m = re.match(r'#include\s+([<"])([^">]+)[">]', inc)
        path = m.group(2)
        if path in skip:
            continue
        if m.group(1) == "<":
            key = "<" + path + ">"
            if any(w in text for w in STD_WORDS.get(key, [])) or key not in STD_WORDS:
                keep.append(inc)
            continue
        direct = set(provides.get(path, [pathlib.Path(path).stem]) + declared_in(path))
        if direct & used:
            keep.append(inc)
            known |= direct | set(declared_in(path, 3))
        else:
            rest.append((inc, path))
    for inc, path in rest:
        deep = set(declared_in(path, 3)) & (used - known)
        if deep:
            keep.append(inc)
            known |= set(declared_in(path, 3))
    return keep


def sort_includes(incs):
    system = sorted({i for i in incs if "<" in i})
    local = sorted({i for i in incs if "<" not in i}, key=lambda s: s.lower())
    return system, local


def code_files(root):
    out = subprocess.run(["git", "ls-files"] + FOLDERS, cwd=root, capture_output=True, text=True, check=True).stdout
    return [root / p for p in out.split() if pathlib.Path(p).suffix in SUFFIXES]

def rewrite_includers(root, old, new_headers, types_of, header_path, source_path):
    """Includers of the old header get the new headers whose types they name."""
    old_inc = '#include "%s.h"' % old
    for f in code_files(root):
        if f in (header_path, source_path) or not f.exists():
            continue
        text = f.read_text()
        if old_inc not in text:
            continue
        used = words(text)
        need = [new_headers[n] for n in new_headers if any(t in used for t in types_of[n])]
        lines = text.split("\n")
        at = lines.index(old_inc)
        lines[at : at + 1] = ['#include "%s"' % p for p in sorted(need, key=str.lower)]
        f.write_text("\n".join(lines))
        print("split: includes rewritten in", f.relative_to(root))


def main():
    args = sys.argv[1:]
    root = pathlib.Path(".")
    if "--root" in args:
        i = args.index("--root")
        root = pathlib.Path(args[i + 1])
        del args[i : i + 2]
    global ROOT
    ROOT = root
    spec = read_table(args[0])
    old = spec["old"]
    into = spec["into"].rstrip("/") + "/"
    owner = {}
    for name, types in spec["files"]:
        for t in types:
            owner[t] = name
    header_path, source_path = root / (old + ".h"), root / (old + ".cpp")
    new_headers = {name: into + name + ".h" for name, _ in spec["files"]}
    types_of = dict(spec["files"])
    if not header_path.exists():
        # Split before: only code written against the old header since then follows.
        rewrite_includers(root, old, new_headers, types_of, header_path, source_path)
        return
    h_pre, h_body, h_tail, h_ns = split_namespace(header_path.read_text())
    c_pre, c_body, c_tail, c_ns = split_namespace(source_path.read_text())
    h_extra = preamble_blocks(h_pre)
    # After the namespace a header may name an enum's values for content (KESH_ENUM_NAMES).
    header_tails = {}
    for ch in chunks(h_tail):
        m = re.match(r"KESH_ENUM_NAMES\((?:\w+::)*(\w+)", ch[0])
        if not m or m.group(1) not in owner:
            sys.exit("split: header code after the namespace of no listed type:\n" + "\n".join(ch))
        header_tails.setdefault(owner[m.group(1)], []).append(ch)
    h_incs = includes_of(h_pre)
    c_incs = [i for i in includes_of(c_pre) if old + ".h" not in i]

    # Header pieces by type.
    header_parts = {name: [] for name, _ in spec["files"]}
    for ch in chunks(h_body):
        header_parts[owner[type_of_header_chunk(ch, owner)]].append(ch)

    # Source: anonymous helpers, then member definitions.
    helpers, source_parts = [], {name: [] for name, _ in spec["files"]}
    body = c_body
    for ch in chunks(body):
        if ch[0].strip() == "namespace {":
            helpers.extend(c for c in chunks(ch[1:-1]))
            continue
        source_parts[owner[type_of_source_chunk(ch, owner)]].append(ch)
    helper_names = []
    for h in helpers:
        m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*\(", "\n".join(l for l in h if not l.lstrip().startswith("//")))
        helper_names.append(m.group(1) if m else None)

    # KESH_TYPE blocks after the namespace.
    type_blocks = {name: [] for name, _ in spec["files"]}
    tail_lines = [l for l in c_tail]
    tail_usings = []
    i = 0
    while i < len(tail_lines):
        line = tail_lines[i]
        m = re.match(r"KESH_TYPE\((?:[\w]+::)*(\w+)\)", line)
        if not m:
            if line.startswith("using namespace "):
                tail_usings.append(line)
            elif line.strip():
                sys.exit("split: source tail line of no type: " + line)
            i += 1
            continue
        block, depth = [], 0
        while True:
            block.append(tail_lines[i])
            depth += depth_change(tail_lines[i])
            i += 1
            if depth == 0:
                break
        type_blocks[owner[m.group(1)]].append(block)

    comment_first = spec.get("comment")
    old_comment = [l for l in h_pre if l.startswith("//")]

    def helpers_used(text):
        used = [h for h, n in zip(helpers, helper_names) if n and re.search(r"\b%s\s*\(" % n, text)]
        # A helper that another used helper calls comes along too.
        for h, n in zip(helpers, helper_names):
            if h not in used and n and any(re.search(r"\b%s\s*\(" % n, "\n".join(u)) for u in used):
                used.insert(0, h)
        return [h for h in helpers if h in used]

    source_text = {}
    for name, _ in spec["files"]:
        source_text[name] = "\n\n".join("\n".join(c) for c in source_parts[name]) + "\n" + "\n".join(
            "\n".join(b) for b in type_blocks[name])
    users = {id(h): [n for n in source_text if h in helpers_used(source_text[n])] for h in helpers}
    shared = [h for h in helpers if len(users[id(h)]) > 1]
    helper_header = None
    if shared:
        if "helpers" not in spec:
            sys.exit("split: helpers shared by several files need a 'helpers NAME NAMESPACE' line")
        hname, hns = spec["helpers"]
        helper_header = into + hname + ".h"
        text = "\n\n".join("\n".join(h) for h in shared)
        def inlined(h):
            first = next(i for i, l in enumerate(h) if not l.lstrip().startswith("//"))
            if not re.match(r"[A-Za-z_:<>]", h[first]) or h[first].startswith(("struct", "class", "constexpr", "const ")):
                sys.exit("split: a shared helper that is not a function:\n" + "\n".join(h))
            return "\n".join(h[:first] + ["inline " + h[first]] + h[first + 1 :])

        body = "\n\n".join(inlined(h) for h in shared)
        incs = wanted_includes(c_incs + h_incs, text, spec["provides"], set())
        incs += ['#include "%s"' % p for p in spec["helper_includes"]]
        system, local = sort_includes(incs)
        head = ["#pragma once", "// Helpers that the files of this folder share.", ""]
        if system:
            head += system + [""]
        if local:
            head += local + [""]
        head += ["namespace kesh::%s {" % hns, "", body, "", "}  // namespace kesh::%s" % hns, ""]
        (root / helper_header).parent.mkdir(parents=True, exist_ok=True)
        (root / helper_header).write_text("\n".join(head))
        subprocess.run(["clang-format", "-i", str(root / helper_header)], check=True)

    for name, types in spec["files"]:
        htext = "\n\n".join("\n".join(c) for c in header_parts[name])
        ctext = "\n\n".join("\n".join(c) for c in source_parts[name]) + "\n" + "\n".join("\n".join(b) for b in type_blocks[name])
        others = [n for n in new_headers if n != name and any(t in words(htext) for t in types_of[n])]
        extra = [b for b in h_extra if any(w in words(htext) for w in words("\n".join(b)) - {"namespace", "class", "struct", "kesh"})]
        incs = wanted_includes(h_incs, htext, spec["provides"], set())
        incs += ['#include "%s"' % new_headers[n] for n in others]
        system, local = sort_includes(incs)
        head = ["#pragma once"]
        if comment_first:
            head.append("// " + comment_first.replace("{name}", name))
        head.append("")
        if system:
            head += system + [""]
        if local:
            head += local + [""]
        for b in extra:
            head += b + [""]
        head += ["namespace %s {" % h_ns, "", htext, "", "}  // namespace %s" % h_ns, ""]
        for ch in header_tails.get(name, []):
            head += ch + [""]
        (root / new_headers[name]).parent.mkdir(parents=True, exist_ok=True)
        (root / new_headers[name]).write_text("\n".join(head))

        used_helpers = helpers_used(ctext)
        local_helpers = [h for h in used_helpers if h not in shared]
        shared_here = [h for h in used_helpers if h in shared]
        helper_text = "\n\n".join("\n".join(h) for h in local_helpers)
        all_text = ctext + "\n" + helper_text
        cother = [n for n in new_headers if n != name and n not in others and any(t in words(all_text) for t in types_of[n])]
        # The source's own includes, for what it or its header names (a type the header only
        # declares ahead is used in full here).
        cincs = wanted_includes(c_incs, all_text + "\n" + htext, spec["provides"], set())
        cincs += ['#include "%s"' % new_headers[n] for n in cother]
        if shared_here:
            cincs.append('#include "%s"' % helper_header)
        system, local = sort_includes(cincs)
        src = ['#include "%s"' % new_headers[name], ""]
        if system:
            src += system + [""]
        if local:
            src += local + [""]
        src += ["namespace %s {" % c_ns, ""]
        if shared_here:
            hns = spec["helpers"][1]
            src += ["using %s::%s;" % (hns, helper_names[helpers.index(h)]) for h in shared_here] + [""]
        if helper_text:
            src += ["namespace {", "", helper_text, "", "}  // namespace", ""]
        body_text = "\n\n".join("\n".join(c) for c in source_parts[name])
        if body_text:
            src += [body_text, ""]
        src += ["}  // namespace %s" % c_ns, ""]
        if type_blocks[name]:
            if tail_usings:
                src += tail_usings + [""]
            src += ["\n".join("\n".join(b) for b in type_blocks[name]), ""]
        (root / (into + name + ".cpp")).write_text("\n".join(src))

    rewrite_includers(root, old, new_headers, types_of, header_path, source_path)
    subprocess.run(["git", "rm", "-q", str(header_path.relative_to(root)), str(source_path.relative_to(root))], cwd=root, check=True)
    added = [new_headers[n] for n in new_headers] + [into + n + ".cpp" for n in new_headers]
    subprocess.run(["git", "add"] + added + ([helper_header] if helper_header else []), cwd=root, check=True)
    print("split: %s into %d files under %s" % (old, len(new_headers), into))
    if old_comment:
        print("split: the old header's comment was:\n" + "\n".join(old_comment))


if __name__ == "__main__":
    main()
