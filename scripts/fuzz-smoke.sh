#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly over its seed corpus.
#   ./scripts/fuzz-smoke.sh            # 5 seconds per target
#   ./scripts/fuzz-smoke.sh 600        # a longer hunt: 10 minutes per target
# New inputs go to build/fuzz/corpus/<target>; fuzz/corpus/<target> (the seeds) is only read. A crash
# leaves its input as build/fuzz/crash-* and fails the run. Not part of the normal test run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNIGHTDESK_FUZZ=ON -DNIGHTDESK_BENCH=OFF >/dev/null
targets=()
for src in fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  echo "== $target (${seconds}s) =="
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="$build/" -print_final_stats=1 \
    "$build/corpus/$target" "fuzz/corpus/$target"
done
