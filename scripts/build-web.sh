#!/usr/bin/env bash
# Builds the browser version: build-web/sansu-zukai.html, one file that runs from file://.
# Needs Debian's emscripten, node and the desktop build's Qt (scripts/setup.sh web installs them).
#   scripts/build-web.sh
# The pictures (drawn by the desktop's own picture code, sansu-webassets) and the page's documents
# (web/documents: the Japanese made CP932 as the desktop's are, each translation kept UTF-8) come
# from the desktop build, which therefore runs first; they are inlined into the page as globalThis.SANSU_ASSETS, as is the
# module's WebAssembly (the page compiles it from those bytes). The page's modules are bundled with
# esbuild from web/package-lock.json (installed into web/node_modules when the lock file is newer).
# Beside the page: a web app manifest and a service worker, used when it is served over HTTP.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds acorn there; its prebuilt library cache is used as it stands.
export NODE_PATH=/usr/share/nodejs
cmake --preset default >/dev/null
cmake --build --preset default --target web-assets web-documents sansu-design-json sansu-translations >/dev/null
# Every document as the desktop build made it: the Japanese CP932, each translation UTF-8, all
# with CR LF and within the viewers' size limit.
documents=()
for doc in web/documents/*.txt; do
    documents+=(--document "build/web-documents/$(basename "$doc")")
done
pictures=()
for picture in title title-4x paper button-up button-down icon; do
    pictures+=(--asset "build/web-assets/$picture.png")
done
# With CI=true a warning fails the build, as in the desktop build's presets.
configure=(emcmake cmake -S web -B build-web/core -G Ninja -DCMAKE_BUILD_TYPE=Release "-DSANSU_WERROR=${CI:-OFF}")
"${configure[@]}" >/dev/null 2>&1 || "${configure[@]}"
cmake --build build-web/core
[ web/node_modules/.package-lock.json -nt web/package-lock.json ] \
    || (cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/tools/bundle.mjs --page web/page --module build-web/core/sansu-core.js \
    --asset build-web/core/sansu-core.wasm "${pictures[@]}" "${documents[@]}" --out build-web/sansu-zukai.html
version=$(sha256sum build-web/sansu-zukai.html | cut -c1-16)
sed "s/@VERSION@/$version/" web/offline/sw.js > build-web/sw.js
# The design table as the page receives it, in each language (design.json Japanese, design.<tag>.json
# each other and the lengthened test language), from which the browser tests derive their windows.
build/tests/model/sansu-design-json build-web
cp web/offline/manifest.webmanifest build/web-assets/icon-192.png build/web-assets/icon-512.png build-web/
echo "build-web/sansu-zukai.html ($(stat -c %s build-web/sansu-zukai.html) bytes)"
