#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the nightdesk command.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if [ -f build/release/CMakeCache.txt ] && ! grep -q "^CMAKE_GENERATOR:INTERNAL=Ninja$" build/release/CMakeCache.txt; then
  rm -rf build/release
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
cmake --build build/release -j "$(nproc)" --target nightdesk
exec ./build/release/nightdesk "$@"
