#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing Night Desk need, and the Khronos glTF
# Validator (npm) that the tests check the models with; with --browser-tests also chromium and
# puppeteer-core (npm), which the browser build's tests drive.
# Idempotent: asks apt only for what is missing, and refreshes the package lists only then.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev libboost-dev libfmt-dev libcli11-dev
  libsdl2-dev libopenal-dev libopenal-data fonts-dejavu-core
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libstb-dev libtinygltf-dev libpng-dev
  libcairo2-dev fonttools
  emscripten binaryen nodejs
)
browser_tests=false
if [ "${1:-}" = --browser-tests ]; then
  browser_tests=true
  packages+=(chromium)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with some builds of node; Debian's own node needs its npm package (the validator comes from it).
if ! command -v npm >/dev/null 2>&1 && ! dpkg-query -W -f='${Status}' npm 2>/dev/null | grep -q "install ok installed"; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# From npm's registry, kept in the build folder: the Khronos glTF Validator, which the tests check every
# model of data/art/ with, and for the browser tests puppeteer-core, which drives chromium. They are asked
# for in one install, since npm takes out of the folder whatever an install does not name.
npm_folder="$(dirname "$0")/../build/npm"
npm_wanted=(gltf-validator@2.0.0-dev.3.10)
if $browser_tests; then npm_wanted+=(puppeteer-core@24.43.1); fi
for wanted in "${npm_wanted[@]}"; do
  name=${wanted%@*} version=${wanted##*@}
  if ! grep -qs "\"version\": \"$version\"" "$npm_folder/node_modules/$name/package.json"; then
    echo "Installing ${npm_wanted[*]} into build/npm"
    mkdir -p "$npm_folder"
    npm install --prefix "$npm_folder" --no-save --no-audit --no-fund --loglevel=error "${npm_wanted[@]}"
    break
  fi
done
