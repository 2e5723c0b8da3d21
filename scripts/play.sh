#!/usr/bin/env bash
# Installs what is missing, builds the game, puts `nightdesk` on the PATH and starts it. Arguments go to
# the nightdesk command.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if [ -f build/release/CMakeCache.txt ] && ! grep -q "^CMAKE_GENERATOR:INTERNAL=Ninja$" build/release/CMakeCache.txt; then
  rm -rf build/release
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
cmake --build build/release -j "$(nproc)" --target nightdesk

# The README's `nightdesk ...` commands run from any folder through a link in ~/.local/bin, the user's
# own program folder, which Debian's ~/.profile puts on the PATH of each login once it exists. No sudo:
# nothing outside the home folder changes, and a program of that name that is not our link stays.
bin="$HOME/.local/bin"
link="$bin/nightdesk"
mkdir -p "$bin"
if [ -e "$link" ] && [ ! -L "$link" ]; then
  echo "play.sh: $link is not a link made by this script, so it is left alone; run ./build/release/nightdesk instead" >&2
else
  ln -sfn "$PWD/build/release/nightdesk" "$link"
  case ":$PATH:" in
    *":$bin:"*) ;;
    *) echo "play.sh: nightdesk is linked in $bin, which is not on this shell's PATH yet: log in again (Debian's ~/.profile adds it), or run  export PATH=\"$bin:\$PATH\"" ;;
  esac
fi
exec ./build/release/nightdesk "$@"
