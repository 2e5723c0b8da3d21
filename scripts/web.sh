#!/usr/bin/env bash
# Installs what is missing, builds the game's page (WebAssembly, optimised, in build/page) and serves it
# on 127.0.0.1, printing its address: open it in Chrome 112+, Firefox 121+ or Safari 18.2+.
#   ./scripts/web.sh [--port N]     (8080 when not given)
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --port)
      if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]{1,5}$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt 65535 ]; then
        echo "web.sh: --port takes a port number from 1 to 65535" >&2
        exit 2
      fi
      port=$2
      shift 2
      ;;
    *)
      echo "web.sh: unknown option $1 (usage: scripts/web.sh [--port N])" >&2
      exit 2
      ;;
  esac
done

./scripts/install-deps.sh
# Emscripten's optimiser reads JavaScript with the acorn that Debian keeps in its node folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ -f build/page/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/page/CMakeCache.txt; then
  rm -rf build/page
fi
emcmake cmake -S . -B build/page -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
cmake --build build/page -j "$(nproc)" --target nightdesk_page
exec node scripts/page-server.js build/page/page "$port"
