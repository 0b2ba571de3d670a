#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them (all, or those named: scripts/bench.sh FrameLoopBench).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for b in "$build"/bin/bench_*; do names+=("$(basename "$b" | sed 's/^bench_//')"); done
fi
for n in "${names[@]}"; do
  echo "== $n"
  "$build/bin/bench_$n" --benchmark_min_time=0.2
done
