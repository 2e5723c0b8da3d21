#!/usr/bin/env bash
# Rebuilds the game's art from its scripts: every art/*.py through Blender, headless, into data/art/.
# The built files are committed, so playing and testing never need Blender; run this after changing a
# script under art/ (a test fails until the assets match their scripts again).
#   scripts/art.sh             every asset
#   scripts/art.sh varnok ...  only the scripts named (art/varnok.py, ...)
set -euo pipefail
cd "$(dirname "$0")/.."

# Blender 3.4 from Debian, with numpy for its glTF exporter.
packages=(blender python3-numpy)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts=()
if [ $# -gt 0 ]; then
  for name in "$@"; do scripts+=("art/${name%.py}.py"); done
else
  scripts=(art/*.py)
fi

mkdir -p data/art
for script in "${scripts[@]}"; do
  [ -f "$script" ] || { echo "no such art script: $script" >&2; exit 2; }
  echo "== $script"
  log=$(mktemp)
  if ! blender -b -noaudio --factory-startup --python-exit-code 1 --python "$script" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "art script failed: $script" >&2
    exit 1
  fi
  rm -f "$log"
done
