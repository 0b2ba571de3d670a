#!/usr/bin/env python3
"""Splits a header and its source that hold many types into a file (pair) per type or family.

  scripts/house/split.py TABLE [--root ROOT]

The code moves verbatim: every top-level piece of the header's namespaces (a class with the comment
above it, an enum, a using, a free function, the types a macro makes) and of the source (the member
definitions of a type, a free function, its KESH_TYPE block) goes to the file of the type it names,
in the namespace it stood in. A declaration ahead (`class X;`) goes to each file that names X
without holding it, and that file's source includes X's header. Section dividers (`// ----`) go. Helpers of the source's anonymous namespace go with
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
  sources                                       # only the source splits: each file's header is
                                                # there already, the old header stays

A static the statics table (tests/statics/Statics.txt) lists under the old header is listed under
the new header that holds it.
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
    "<cmath>": ["std::abs", "std::sqrt", "std::floor", "std::round", "std::fabs", "std::pow", "std::nearbyint", "std::ceil",
                "std::lround", "std::fmod", "std::sin", "std::cos", "std::atan2", "std::exp", "std::log", "std::isnan"],
    "<cctype>": ["std::tolower", "std::toupper", "std::isspace", "std::isdigit", "std::isalpha", "std::isalnum", "std::isxdigit"],
    "<cstdio>": ["snprintf", "printf", "sscanf", "std::FILE", "fopen"],
    "<cstdlib>": ["std::strtol", "std::strtod", "std::atoi", "std::getenv", "std::abort"],
    "<cstring>": ["std::memcpy", "std::strlen", "std::memset", "std::strcmp"],
    "<string_view>": ["std::string_view"],
    "<chrono>": ["std::chrono"],
    "<ctime>": ["std::time", "std::localtime", "std::tm", "time_t", "std::strftime", "std::mktime"],
    "<initializer_list>": ["std::initializer_list"],
    "<sstream>": ["std::ostringstream", "std::istringstream", "std::stringstream"],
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
        elif word == "sources":
            spec["sources_only"] = True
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


def code_words(text):
    """The words of the code, its comments left out."""
    return words("\n".join(l.split("//", 1)[0] for l in text.split("\n")))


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
    names += re.findall(r"^#define\s+(\w+)", text, re.M)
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


NS_OPEN = re.compile(r"namespace (kesh(?:::\w+)*) \{$")


def namespace_blocks(text):
    """The file cut at its top-level namespaces (each closed by a comment naming it): the preamble
    up to and with the first one's opening line, the (name, body) of each, the lines between them
    and the tail after the last."""
    lines = text.split("\n")
    blocks, i = [], 0
    while i < len(lines):
        m = NS_OPEN.match(lines[i])
        end = None
        if m:
            close = "}  // namespace " + m.group(1)
            end = next((j for j in range(i + 1, len(lines)) if lines[j] == close), None)
        if end is not None:
            blocks.append((i, end, m.group(1)))
            i = end + 1
        else:
            i += 1
    if not blocks:
        sys.exit("split: no namespace closed by its comment")
    between = []
    for a, b in zip(blocks, blocks[1:]):
        between += lines[a[1] + 1 : b[0]]
    if any(l.strip() for l in between):
        sys.exit("split: code between namespaces:\n" + "\n".join(between))
    return lines[: blocks[0][0] + 1], [(n, lines[s + 1 : e]) for s, e, n in blocks], lines[blocks[-1][1] + 1 :]


def is_comment(line):
    return line.lstrip().startswith("//")


def code_lines(chunk):
    return [l for l in chunk if l.strip() and not is_comment(l)]


def first_code(chunk):
    lines = [l for l in code_lines(chunk) if not l.lstrip().startswith("template")]
    return lines[0] if lines else ""


def is_divider(line):
    return re.match(r"\s*// ----", line) is not None


def definitions(chunk):
    """A chunk cut after each top-level definition or declaration (a macro's chunk stays whole)."""
    if any(l.startswith("#define") for l in chunk):
        return [chunk]
    out, cur, depth = [], [], 0
    for line in chunk:
        cur.append(line)
        depth += depth_change(line)
        code = line.split("//", 1)[0].rstrip()
        if depth == 0 and not is_comment(line) and code.endswith(("}", "};", ";")):
            out.append(cur)
            cur = []
    if cur:
        out.append(cur)
    return out


def regroup(defs, key):
    """Consecutive definitions of one owner back into one chunk, as they stood."""
    out = []
    for d in defs:
        k = key(d)
        if out and out[-1][0] == k and k[0] != "helpers":
            out[-1][1].extend(d)
        else:
            out.append((k, list(d)))
    return out


def pieces(lines):
    """The top-level chunks with section dividers dropped and a lone comment joined to the piece
    after it."""
    out, pending = [], []
    for ch in chunks(lines):
        ch = [l for l in ch if not is_divider(l)]
        if not ch:
            continue
        if all(is_comment(l) for l in ch):
            pending += ch + [""]
            continue
        out.append(pending + ch)
        pending = []
    if pending:
        sys.exit("split: a comment before nothing:\n" + "\n".join(pending))
    return out


def named_in(first, owner):
    """The listed type or function a piece's first line is about: a type's member, a free
    function, a macro that makes a type."""
    cands = []
    m = re.search(r"\b(\w+)(?:<[^()]*>)?::(?:~?\w+\s*\(|operator)", first)
    if m:
        cands.append(m.group(1))
    m = re.match(r"\s*[A-Z_0-9]+\((\w+)", first)
    if m:
        cands.append(m.group(1))
    m = re.search(r"\b(\w+)\s*\(", first)
    if m:
        cands.append(m.group(1))
    return next((c for c in cands if c in owner), None)


def header_piece(chunk, owner):
    """('fwd', name) for a declaration ahead, else ('type', the listed type or function)."""
    first = first_code(chunk)
    m = re.match(r"\s*(?:class|struct)\s+(\w+)\s*;", first)
    if m and len([l for l in code_lines(chunk) if not l.lstrip().startswith("template")]) == 1:
        return "fwd", m.group(1)
    m = re.match(r"\s*(?:class|struct|enum class|enum|using|union)\s+(\w+)", first)
    if m and m.group(1) in owner:
        return "type", m.group(1)
    if first.startswith("#define"):
        made = [t for t in re.findall(r"^[A-Z_0-9]+\((\w+)", "\n".join(chunk), re.M) if t in owner]
        if made:
            return "type", made[0]
    name = named_in(first, owner)
    if name:
        return "type", name
    return "type", type_of_header_chunk(chunk, owner)


def source_piece(chunk, owner):
    """('helpers', None), ('using', namespace) or ('type', the listed type or function)."""
    first = first_code(chunk).strip()
    if first == "namespace {":
        return "helpers", None
    m = re.match(r"using namespace ([\w:]+);$", first)
    if m and len(code_lines(chunk)) == 1:
        return "using", m.group(1)
    name = named_in(first_code(chunk), owner)
    if name:
        return "type", name
    return "type", type_of_source_chunk(chunk, owner)


def declares_namespace(path, ns, depth=2):
    """Whether a header of the tree (or one it includes, that many levels down) opens `ns`."""
    f = ROOT / path
    if not f.exists():
        return False
    text = f.read_text()
    if re.search(r"^\s*namespace [\w:]*\b%s \{" % re.escape(ns.split("::")[-1]), text, re.M):
        return True
    return depth > 0 and any(declares_namespace(p, ns, depth - 1) for p in re.findall(r'^#include "([^"]+)"', text, re.M))


def include_paths(incs):
    return [m.group(1) for m in (re.match(r'#include "([^"]+)"', i) for i in incs) if m]


def block_lines(name, body):
    return ["namespace %s {" % name, ""] + body + ["}  // namespace %s" % name, ""]


STATICS = "tests/statics/Statics.txt"


def restate_statics(root, old, headers):
    """A static the statics table lists under the old header is listed under the new one that holds it."""
    table = root / STATICS
    if not table.exists():
        return
    lines = table.read_text().split("\n")
    for i, line in enumerate(lines):
        parts = line.split(None, 2)
        if len(parts) < 2 or parts[0] != old + ".h":
            continue
        holder = [h for h in headers if re.search(r"\bstatic\b[^;()]*\b%s\b" % re.escape(parts[1]), (root / h).read_text())]
        if not holder:
            sys.exit("split: no new header holds the listed static " + parts[1])
        lines[i] = line.replace(parts[0], holder[0], 1)
        print("split: statics table line moved to", holder[0])
    table.write_text("\n".join(lines))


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
    sources_only = spec.get("sources_only", False)
    owner = {}
    for name, types in spec["files"]:
        for t in types:
            owner[t] = name
    names = [name for name, _ in spec["files"]]
    header_path, source_path = root / (old + ".h"), root / (old + ".cpp")
    new_headers = {name: into + name + ".h" for name in names}
    types_of = dict(spec["files"])
    if sources_only:
        missing = [h for h in new_headers.values() if not (root / h).exists()]
        if missing:
            sys.exit("split: a source-only split needs the headers: " + " ".join(missing))
    elif not header_path.exists():
        # Split before: only code written against the old header since then follows.
        rewrite_includers(root, old, new_headers, types_of, header_path, source_path)
        return

    c_pre, c_blocks, c_tail = namespace_blocks(source_path.read_text())
    c_incs = [i for i in includes_of(c_pre) if old + ".h" not in i]
    if sources_only:
        h_pre, h_blocks, h_tail = [], [], []
    else:
        h_pre, h_blocks, h_tail = namespace_blocks(header_path.read_text())
    h_extra = preamble_blocks(h_pre) if h_pre else []
    h_incs = includes_of(h_pre)

    # After the namespace a header may name an enum's values for content (KESH_ENUM_NAMES).
    header_tails = {}
    for ch in chunks(h_tail):
        m = re.match(r"KESH_ENUM_NAMES\(([\w:]+)", ch[0])
        # The enum's own name, or the type it is declared in.
        held = [n for n in reversed(m.group(1).split("::")) if n in owner] if m else []
        if not held:
            sys.exit("split: header code after the namespace of no listed type:\n" + "\n".join(ch))
        header_tails.setdefault(owner[held[0]], []).append(ch)

    # Header pieces by file and namespace; a declaration ahead goes to each file that names the
    # type without holding it.
    def header_key(d):
        kind, what = header_piece(d, owner)
        return (kind, what) if kind == "fwd" else (kind, owner[what])

    h_pieces = [[k + (part,) for ch in pieces(body) for k, part in regroup(definitions(ch), header_key)] for _, body in h_blocks]
    header_parts = {name: [[] for _ in h_blocks] for name in names}
    ahead = []
    for b, block in enumerate(h_pieces):
        for kind, what, ch in block:
            if kind == "fwd":
                ahead.append(what)
            else:
                header_parts[what][b].append(ch)

    def own_header_text(name):
        return "\n".join("\n".join(ch) for block in header_parts[name] for ch in block)

    declared_ahead = {name: {w for w in ahead if owner.get(w) != name and w in words(own_header_text(name))} for name in names}
    header_chunks = {name: [[] for _ in h_blocks] for name in names}
    for b, block in enumerate(h_pieces):
        for kind, what, ch in block:
            for name in names:
                if (kind == "type" and what == name) or (kind == "fwd" and what in declared_ahead[name]):
                    header_chunks[name][b].append(ch)

    # Source: anonymous helpers (with the namespace they sit in), usings, member definitions.
    helpers, helper_block = [], []
    usings = []
    source_parts = {name: [[] for _ in c_blocks] for name in names}

    def source_key(d):
        kind, what = source_piece(d, owner)
        return (kind, owner[what]) if kind == "type" else (kind, what)

    for b, (_, body) in enumerate(c_blocks):
        for ch in pieces(body):
            kind, what = source_piece(ch, owner)
            if kind == "helpers":
                at = next(i for i, l in enumerate(ch) if l.strip() == "namespace {")
                for h in (d for inner in pieces(ch[at + 1 : -1]) for d in definitions(inner)):
                    helpers.append(h)
                    helper_block.append(b)
            elif kind == "using":
                usings.append((b, ch, what))
            else:
                for (_, file), part in regroup(definitions(ch), source_key):
                    source_parts[file][b].append(part)
    helper_names = []
    for h in helpers:
        m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*\(", "\n".join(l for l in h if not is_comment(l)))
        helper_names.append(m.group(1) if m else None)

    # KESH_TYPE blocks after the namespace.
    type_blocks = {name: [] for name in names}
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

    def body_of(name):
        return "\n\n".join("\n".join(c) for block in source_parts[name] for c in block)

    source_text = {}
    for name in names:
        source_text[name] = body_of(name) + "\n" + "\n".join("\n".join(b) for b in type_blocks[name])
    users = {id(h): [n for n in source_text if h in helpers_used(source_text[n])] for h in helpers}
    for h in helpers:
        if not users[id(h)]:
            sys.exit("split: a helper that no file uses:\n" + "\n".join(h))
    shared = [h for h in helpers if len(users[id(h)]) > 1]
    helper_header = None
    if shared:
        if "helpers" not in spec:
            sys.exit("split: helpers shared by several files need a 'helpers NAME NAMESPACE' line")
        hname, hns = spec["helpers"]
        helper_header = into + hname + ".h"
        text = "\n\n".join("\n".join(h) for h in shared)
        def inlined(h):
            first = next(i for i, l in enumerate(h) if not is_comment(l) and not l.startswith("template"))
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

    written = []
    for name, types in spec["files"]:
        if sources_only:
            htext = (root / new_headers[name]).read_text()
            others = []
            own_incs = include_paths(includes_of(htext.split("\n")))
        else:
            htext = "\n\n".join("\n".join(c) for block in header_chunks[name] for c in block)
            own_text = own_header_text(name)
            others = [n for n in new_headers if n != name and any(t in code_words(own_text) and t not in declared_ahead[name] for t in types_of[n])]
            extra = [b for b in h_extra if any(w in words(htext) for w in words("\n".join(b)) - {"namespace", "class", "struct", "kesh"})]
            incs = wanted_includes(h_incs, htext, spec["provides"], set())
            incs += ['#include "%s"' % new_headers[n] for n in others]
            own_incs = include_paths(incs)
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
            for (ns, _), block in zip(h_blocks, header_chunks[name]):
                if block:
                    head += block_lines(ns, ["\n\n".join("\n".join(c) for c in block), ""])
            for ch in header_tails.get(name, []):
                head += ch + [""]
            (root / new_headers[name]).parent.mkdir(parents=True, exist_ok=True)
            (root / new_headers[name]).write_text("\n".join(head))
            written.append(new_headers[name])

        ctext = source_text[name]
        if not ctext.strip() and not sources_only:
            continue  # a type whose header says it all
        used_helpers = helpers_used(ctext)
        local_helpers = [h for h in used_helpers if h not in shared]
        shared_here = [h for h in used_helpers if h in shared]
        helper_text = "\n\n".join("\n".join(h) for h in local_helpers)
        all_text = ctext + "\n" + helper_text
        cother = [n for n in new_headers if n != name and n not in others and any(t in code_words(all_text) or (not sources_only and t in declared_ahead[name]) for t in types_of[n])]
        # The source's own includes, for what it or its header names (a type the header only
        # declares ahead is used in full here).
        cincs = wanted_includes(c_incs, all_text + "\n" + htext, spec["provides"], {new_headers[name]})
        cincs += ['#include "%s"' % new_headers[n] for n in cother]
        if shared_here:
            cincs.append('#include "%s"' % helper_header)
        system, local = sort_includes(cincs)
        src = ['#include "%s"' % new_headers[name], ""]
        if system:
            src += system + [""]
        if local:
            src += local + [""]
        reach = include_paths(cincs) + own_incs + [new_headers[name]]
        # A namespace the file has code in; a shared helper is named in its own one, else in the
        # first of them.
        local_in = lambda b: [h for h in local_helpers if helper_block[helpers.index(h)] == b]
        filled = [b for b in range(len(c_blocks)) if source_parts[name][b] or local_in(b)]
        using_in = {}
        for h in shared_here:
            hb = helper_block[helpers.index(h)]
            using_in.setdefault(hb if hb in filled or not filled else filled[0], []).append(h)
        blocks = []
        for b, (ns, _) in enumerate(c_blocks):
            if b not in filled and b not in using_in:
                continue
            lines = []
            for ub, ch, what in usings:
                if ub == b and any(declares_namespace(p, what) for p in reach):
                    lines += ch + [""]
            if b in using_in:
                hns = spec["helpers"][1]
                lines += ["using %s::%s;" % (hns, helper_names[helpers.index(h)]) for h in using_in[b]] + [""]
            mine = local_in(b)
            if mine:
                lines += ["namespace {", "", "\n\n".join("\n".join(h) for h in mine), "", "}  // namespace", ""]
            body_text = "\n\n".join("\n".join(c) for c in source_parts[name][b])
            if body_text:
                lines += [body_text, ""]
            blocks.append((ns, lines))
        for ns, lines in blocks:
            src += block_lines(ns, lines)
        if type_blocks[name]:
            # The namespaces of the file's code and of its types.
            opened = [ns for ns, _ in blocks] + [h_blocks[b][0] for b in range(len(h_blocks)) if header_chunks[name][b]]
            if sources_only:
                opened += [m.group(1) for m in map(NS_OPEN.match, htext.split("\n")) if m]
            keep = [u for u in tail_usings if any((o + "::").startswith(u.split()[2].rstrip(";") + "::") for o in opened)]
            if keep:
                src += keep + [""]
            src += ["\n".join("\n".join(b) for b in type_blocks[name]), ""]
        (root / (into + name + ".cpp")).write_text("\n".join(src))
        written.append(into + name + ".cpp")

    if not sources_only:
        rewrite_includers(root, old, new_headers, types_of, header_path, source_path)
        restate_statics(root, old, [new_headers[n] for n in names])
    gone = [p for p in ([source_path] if sources_only else [header_path, source_path]) if str(p.relative_to(root)) not in written]
    if gone:
        subprocess.run(["git", "rm", "-q"] + [str(p.relative_to(root)) for p in gone], cwd=root, check=True)
    subprocess.run(["git", "add"] + written + ([helper_header] if helper_header else []), cwd=root, check=True)
    print("split: %s into %d files under %s" % (old, len(names), into))
    if old_comment:
        print("split: the old header's comment was:\n" + "\n".join(old_comment))


if __name__ == "__main__":
    main()
