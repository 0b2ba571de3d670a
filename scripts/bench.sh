#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each with repetitions; every figure is the median of
# the repetitions and each program prints its ratios against the baseline it measures in the same
# run.
#   scripts/bench.sh [--reps N] [--doc] [Name ...]
# --reps N: repetitions (default 5). --doc: also rewrites docs/performance.md from this run.
# With no names, runs every benchmark program and the window measures (Xvfb); "window" among the
# names runs the window measures alone.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=5
doc=0
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --reps) reps="$2"; shift 2 ;;
    --doc) doc=1; shift ;;
    *) names+=("$1"); shift ;;
  esac
done
bash scripts/install-deps.sh
# KESH_BENCH_BUILD: the build folder (build/bench); KESH_BENCH_JOBS: compile jobs (all cores).
build=${KESH_BENCH_BUILD:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESH_BUILD_TESTS=OFF >/dev/null
# Named programs build alone (with the game when the window measures run); no names build all.
targets=()
for n in "${names[@]+"${names[@]}"}"; do
  if [ "$n" = window ]; then targets+=(kesh); else targets+=("bench_$n"); fi
done
cmake --build "$build" --parallel "${KESH_BENCH_JOBS:-$(nproc)}" ${targets[@]+--target "${targets[@]}"}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
whole=0
window=0
if [ ${#names[@]} -eq 0 ]; then
  whole=1
  for b in "$build"/bin/bench_*; do names+=("$(basename "$b" | sed 's/^bench_//')"); done
fi
kept_names=()
for n in "${names[@]}"; do
  if [ "$n" = window ]; then window=1; else kept_names+=("$n"); fi
done
names=("${kept_names[@]+"${kept_names[@]}"}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for n in "${names[@]+"${names[@]}"}"; do
  echo "== $n"
  # Repetitions of the benchmarks in one program run interleaved in random order, so a busy
  # spell of the machine spreads over a figure and its baseline instead of landing on one.
  "$build/bin/bench_$n" --benchmark_min_time=0.2 --benchmark_repetitions="$reps" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' | tee "$out/$n.txt"
done
# Window runs under Xvfb at 1280x720 (OpenGL through Mesa on the CPU). The game logs, at the end of
# a window run, each scene's median CPU time a frame: its own thread's, the part of it spent in
# drawing calls (the driver's), and all threads' (the driver's workers included). Runs are paced
# to 60 frames a second, which does not touch CPU time. Each figure is the median over the runs.
window_measure() {
  command -v xvfb-run >/dev/null || { echo "no xvfb-run: window measure skipped"; return; }
  local plain="$out/content-nobloom" runs=$reps
  cp -r content "$plain"
  sed -i 's/"bloomIntensity": *[0-9.]*/"bloomIntensity": 0/' "$plain/Scenes/RenderDemo.json"
  # window_run TAG CONTENT FRAMES [SCENE]: one run's frame lines, each prefixed with TAG.
  window_run() {
    local tag=$1 content=$2 frames=$3 scene=${4:-}
    xvfb-run -a -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 "$build/bin/kesh" --content "$content" \
      ${scene:+--scene "$scene"} --frames "$frames" --window 1280x720 --data-dir "$(mktemp -d -p "$out")" 2>&1 |
      grep "render: frame CPU in" | sed "s/^/$tag /" || true
  }
  local lines="$out/window-lines.txt"
  : >"$lines"
  for r in $(seq 1 "$runs"); do
    # With and without bloom in turn, so that a busy spell falls on both.
    window_run "bloom$r" content 600 RenderDemo >>"$lines"
    window_run "plain$r" "$plain" 600 RenderDemo >>"$lines"
    window_run "start$r" content 900 GameStart >>"$lines"
  done
  for r in $(seq 1 "$(( runs < 3 ? runs : 3 ))"); do window_run "tour$r" content 3300 >>"$lines"; done
  echo "load while measuring: $(uptime | sed 's/.*load average/load average/')"
  python3 - "$lines" "$runs" <<'PY'
import re, statistics, sys
lines, runs = sys.argv[1], sys.argv[2]
pat = re.compile(r"^(\D+)(\d+) .*render: frame CPU in (\S+): (\d+) frames, median ms: game thread ([\d.]+), own ([\d.]+), "
                 r"drawing calls ([\d.]+), all threads ([\d.]+)")
fig = {}  # (kind, scene) -> list of (thread, own, driver, all) per run
for line in open(lines):
    m = pat.match(line)
    if not m or int(m.group(4)) < 30:
        continue
    fig.setdefault((m.group(1), m.group(3)), []).append(tuple(float(m.group(i)) for i in range(5, 9)))
def cell(values):
    return f"{statistics.median(values):.2f} ms ({min(values):.2f} to {max(values):.2f})"
bloom, plain = fig.get(("bloom", "RenderDemo"), []), fig.get(("plain", "RenderDemo"), [])
if bloom and plain:
    for name, k in (("all threads", 3), ("game thread", 0)):
        b = [v[k] for v in bloom]
        p = [v[k] for v in plain]
        print(f"RenderDemo window 1280x720, CPU a frame, {name}: with bloom {cell(b)}, without {cell(p)}, "
              f"ratio {statistics.median(b) / statistics.median(p):.2f} ({len(b)} runs of 600 frames)")
else:
    print("RenderDemo window: no frame figures (no display?)")
print("own share of the game's thread a frame (drawing calls taken out), median of the runs (spread), in a window 1280x720:")
for (kind, scene), v in sorted(fig.items()):
    if kind not in ("start", "tour"):
        continue
    own = [x[1] for x in v]
    mark = "" if statistics.median(own) <= 2.0 else "   over 2 ms"
    print(f"  {'start' if kind == 'start' else 'tour '} {scene:<24} {cell(own)}  game thread {statistics.median([x[0] for x in v]):.2f} ms"
          f"  all threads {statistics.median([x[3] for x in v]):.2f} ms  {len(v)} runs{mark}")
PY
}
# Part of a whole-suite run, or asked for by name.
if [ "$whole" -eq 1 ] || [ "$window" -eq 1 ]; then
  echo "== window"
  window_measure | tee "$out/window.txt"
else
  echo "window measure: run with no names, or with \"window\"" >"$out/window.txt"
fi

[ "$doc" -eq 1 ] || exit 0

# The medians and the ratio lines of each program measured, one section each. A whole run writes
# the document anew (the build section is kept); a run of some programs replaces their sections
# (and the window section when it measured one) and keeps the others as they were.
sections="$out/sections.md"
{
  for n in "${names[@]+"${names[@]}"}"; do
    echo "## $n"
    echo
    src="bench/$n.cpp"
    if [ -f "$src" ]; then
      # The program's opening comment says what it measures and against what.
      awk '/^\/\//{sub(/^\/\/ ?/, ""); print; next} {exit}' "$src"
      echo
    fi
    echo '```'
    awk '/_(mean|stddev)[ \/]/ {next}
         /^BM_/ {seen=1; print; next}
         seen && NF > 0 && !/^-+$/ {print}' "$out/$n.txt"
    echo '```'
    echo
  done
  if [ "$whole" -eq 1 ] || [ "$window" -eq 1 ]; then
    echo "## Frames in a window"
    echo
    echo "Window runs under Xvfb at 1280x720 (OpenGL through Mesa on the CPU), measured by CPU time a frame"
    echo "as the game logs it at the end of a window run: the render demo with its bloom against a copy of"
    echo "the content with the bloom off (all threads, the driver's workers included, and the game's thread"
    echo "alone), and the own share of the game's thread (its time in drawing calls taken out) in each"
    echo "scene of the game's start and of the sample tour. Medians over the runs, the spread in brackets."
    echo
    echo '```'
    cat "$out/window.txt"
    echo '```'
    echo
  fi
} >"$sections"
measured="${names[*]+${names[*]}}"
if [ "$whole" -eq 1 ] || [ "$window" -eq 1 ]; then measured="${measured:+$measured, }window"; fi
head_text="Generated by \`scripts/bench.sh --doc\` ($(nproc) cores, Release build, ${reps} repetitions); the sections
of programs measured on $(date -u +%Y-%m-%d) at load average $(uptime | sed 's/.*load average: //'): $measured."
python3 - docs/performance.md "$sections" "$whole" "$head_text" <<'PY'
import re, sys
doc_path, sections_path, whole, head_text = sys.argv[1], sys.argv[2], sys.argv[3] == "1", sys.argv[4]
def split(text):
    parts, current, title = [], [], None
    for line in text.splitlines(keepends=True):
        if line.startswith("## "):
            parts.append((title, "".join(current)))
            title, current = line[3:].strip(), [line]
        else:
            current.append(line)
    parts.append((title, "".join(current)))
    return parts
try:
    old = split(open(doc_path).read())
except FileNotFoundError:
    old = [(None, "")]
new = [p for p in split(open(sections_path).read()) if p[0]]
fresh = {t: body for t, body in new}
intro = ("# Performance\n\n" + head_text + "\nEvery figure is the median of the repetitions (its spread, the coefficient of\n"
         "variation, on the _cv line beside it); every ratio is against a baseline measured in the same run\n"
         "of the same program. Baselines that measure different work say so in the program's heading below.\n\n")
out, done = [intro], set()
# Sections the document had under an older title.
renamed = {"Render demo in a window": "Frames in a window"}
for title, body in old[1:]:
    if renamed.get(title) in fresh:
        continue
    if title in fresh:
        out.append(fresh[title]); done.add(title)
    elif whole and title != "Build and test time":
        continue
    else:
        out.append(body if body.endswith("\n\n") else body + "\n")
# Sections new to the document go before the build section.
extra = [fresh[t] for t, _ in new if t not in done]
at = next((i for i, b in enumerate(out) if b.startswith("## Build and test time")), len(out))
out[at:at] = extra
open(doc_path, "w").write("".join(out).rstrip("\n") + "\n")
PY
echo "wrote docs/performance.md"
