#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: an optimised build, a build under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run, and the browser build
# (WebAssembly, Emscripten) with its logic suite under node and the page's scenarios in chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --browser-tests

# NIGHTDESK_JOBS caps the parallel jobs on a machine that others share.
jobs=${NIGHTDESK_JOBS:-$(nproc)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# run_suite DIR CMAKE-ARGS...; a WRAP of emcmake configures for the browser.
run_suite() {
  local dir=$1; shift
  # A folder configured earlier with another generator cannot be reused by Ninja.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  ${WRAP:-} cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

# The optimised build keeps assertions on; the sanitizer build is unoptimised with line tables only,
# which halves its compile time and still gives reports with file and line.
echo "== optimised build =="
run_suite build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNIGHTDESK_SANITIZE=OFF
echo "== sanitizer build (ASan + UBSan) =="
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DNIGHTDESK_SANITIZE=ON -DNIGHTDESK_BENCH=OFF
# The browser build keeps assertions on too; -O1 keeps its compile short and the suite quick under node.
echo "== browser build (WebAssembly under node) =="
WRAP=emcmake run_suite build/web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1
