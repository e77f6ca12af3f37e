#!/usr/bin/env bash
# Builds the browser version: build-web/sansu-zukai.html, one file that runs from file://.
# Needs Debian's emscripten and node (scripts/setup.sh web installs them).
#   scripts/build-web.sh
# Files in build-web/assets/ are inlined into the page as globalThis.SANSU_ASSETS.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds acorn there; its prebuilt library cache is used as it stands.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build-web/core -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/core
mkdir -p build-web/assets
node web/tools/bundle.mjs --page web/page --module build-web/core/sansu-core.js \
    --assets build-web/assets --out build-web/sansu-zukai.html
echo "build-web/sansu-zukai.html ($(stat -c %s build-web/sansu-zukai.html) bytes)"
