#!/usr/bin/env bash
# Rebuilds the game's art from its scripts: every art/*.py through Blender, headless, into data/art/, and
# every art/sound/*.py through sox and espeak-ng into data/sound/. The built files are committed, so
# playing and testing never need Blender or sox; run this after changing a script under art/ (a test
# fails until the assets match their scripts again).
#   scripts/art.sh                  every asset and every sound
#   scripts/art.sh varnok ...       only the scripts named (art/varnok.py, ...)
#   scripts/art.sh sound/night ...  only the sound scripts named (art/sound/night.py, ...)
set -euo pipefail
cd "$(dirname "$0")/.."

# Blender 3.4 from Debian, with numpy for its glTF exporter; sox (Ogg Vorbis through its base formats)
# and espeak-ng for the sounds and the voice lines.
packages=(blender python3-numpy sox libsox-fmt-base espeak-ng)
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
  scripts=(art/*.py art/sound/*.py)
fi

mkdir -p data/art data/sound
for script in "${scripts[@]}"; do
  [ -f "$script" ] || { echo "no such art script: $script" >&2; exit 2; }
  echo "== $script"
  log=$(mktemp)
  # A sound script is plain Python around sox; a model's runs inside Blender.
  run=(blender -b -noaudio --factory-startup --python-exit-code 1 --python "$script")
  if [[ $script == art/sound/* ]]; then run=(python3 "$script"); fi
  if ! "${run[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "art script failed: $script" >&2
    exit 1
  fi
  rm -f "$log"
done
