#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build, and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

echo "== optimised build =="
run_suite build/release -DNIGHTDESK_SANITIZE=OFF
echo "== sanitizer build (ASan + UBSan) =="
run_suite build/sanitize -DNIGHTDESK_SANITIZE=ON -DNIGHTDESK_BENCH=OFF
