#!/usr/bin/env python3
"""Prints build-time figures of a build folder: the 20 slowest compiles, precompiled headers and
links from ninja's log, the time per target, and (when the build ran clang with -ftime-trace)
the 20 headers that cost the most across the tree.

  scripts/build-times.py [build-folder] [--top N]

Ninja's times are wall times of each step, so on a loaded machine they run high; compare them
with each other, not across machines. For the header table, build with clang's time traces:

  CC=clang CXX=clang++ cmake -S . -B build/trace -G Ninja -DCMAKE_BUILD_TYPE=Debug \\
    -DKESH_PCH=OFF -DKESH_UNITY=OFF -DCMAKE_CXX_FLAGS=-ftime-trace
  cmake --build build/trace --parallel 8 && scripts/build-times.py build/trace
"""

import argparse
import collections
import json
import os
import sys


def read_ninja_log(path):
    """The last run of every output: {output: milliseconds}."""
    steps = {}
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            steps[output] = end - start
    return steps


def kind(output):
    name = os.path.basename(output)
    if name.endswith((".gch", ".pch")):
        return "pch"
    if name.endswith(".o"):
        return "compile"
    if name.endswith((".so", ".a")) or ".so." in name or "/bin/" in "/" + output:
        return "link"
    return "other"


def target_of(output):
    parts = output.split("/")
    for part in parts:
        if part.endswith(".dir"):
            return part[: -len(".dir")]
    return os.path.basename(output)


def print_top(title, rows, top):
    print(f"\n{title}")
    for ms, name in sorted(rows, reverse=True)[:top]:
        print(f"  {ms / 1000:8.1f} s  {name}")


def header_costs(build):
    """Inclusive parse time of every header over all time traces: {header: [microseconds, files]}."""
    costs = collections.defaultdict(lambda: [0, 0])
    for root, _, files in os.walk(build):
        for name in files:
            if not name.endswith(".json") or ".o." not in name and not name.endswith(".cpp.json"):
                continue
            try:
                with open(os.path.join(root, name), encoding="utf-8") as trace:
                    events = json.load(trace).get("traceEvents", [])
            except (OSError, ValueError, AttributeError):
                continue
            seen = set()
            for event in events:
                if event.get("name") != "Source":
                    continue
                header = event.get("args", {}).get("detail", "")
                costs[header][0] += event.get("dur", 0)
                if header not in seen:
                    seen.add(header)
                    costs[header][1] += 1
    return costs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build/debug")
    parser.add_argument("--top", type=int, default=20)
    args = parser.parse_args()

    log = os.path.join(args.build, ".ninja_log")
    if not os.path.exists(log):
        sys.exit(f"build-times: no ninja log in {args.build}")
    steps = read_ninja_log(log)
    by_kind = collections.defaultdict(list)
    per_target = collections.defaultdict(lambda: [0, 0])
    for output, ms in steps.items():
        k = kind(output)
        by_kind[k].append((ms, output))
        if k in ("compile", "pch"):
            entry = per_target[target_of(output)]
            entry[0] += ms
            entry[1] += 1

    total = {k: sum(ms for ms, _ in rows) for k, rows in by_kind.items()}
    print(f"{args.build}: {len(steps)} steps; summed step times (minutes): "
          + ", ".join(f"{k} {total[k] / 60000:.1f} ({len(by_kind[k])})" for k in sorted(total)))
    print_top(f"Slowest {args.top} compiles", by_kind["compile"], args.top)
    print_top(f"Slowest {args.top} precompiled headers", by_kind["pch"], args.top)
    print_top(f"Slowest {args.top} links", by_kind["link"], args.top)
    print(f"\nCompile time per target (top {args.top})")
    for name, (ms, files) in sorted(per_target.items(), key=lambda item: -item[1][0])[: args.top]:
        print(f"  {ms / 60000:8.1f} min  {files:4d} files  {name}")

    costs = header_costs(args.build)
    if costs:
        print(f"\nHeaviest {args.top} headers (parse time summed over every file that includes them)")
        rows = sorted(costs.items(), key=lambda item: -item[1][0])[: args.top]
        for header, (us, files) in rows:
            print(f"  {us / 1e6:8.1f} s  {files:4d} files  {header}")


if __name__ == "__main__":
    main()
