#!/usr/bin/env bash
# Installs whatever Debian packages are missing, builds, and then starts the program (run),
# writes the browser version (web) or runs every test (test).
#   bash scripts/setup.sh run     start 算数図解
#   bash scripts/setup.sh web     write build-web/sansu-zukai.html, the program in one web page
#   bash scripts/setup.sh test    build and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

# What the program needs to build and run.
# The fonts of the four languages: IPA Gothic for Japanese, Noto Sans CJK SC and KR for Chinese and
# Korean (English is set in DejaVu Sans, which fontconfig brings).
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libxcb-randr0-dev qt6-translations-l10n fonts-ipafont-gothic
    fonts-noto-cjk)
if [ "$mode" = test ]; then
    # A real X server and window manager, screenshots, a private CUPS with a PDF queue,
    # PDF rendering, clang's fuzzer and sanitizer runtimes, the format check, a real Shift-JIS
    # file with its UTF-8 twin (Python's codec tests), the desktop entry's check; the Debian
    # package's tools (cpack's dependency list from dpkg-shlibdeps and file, lintian, appstreamcli);
    # the private session and accessibility buses with a reader of what screen readers see; the
    # other Japanese fonts the package accepts, for the texts' fit in each.
    packages+=(xvfb openbox xdotool x11-utils imagemagick wmctrl poppler-utils
        cups cups-client printer-driver-cups-pdf clang libclang-rt-14-dev clang-format
        libpython3.11-testsuite desktop-file-utils
        dpkg-dev file lintian appstream dbus at-spi2-core python3-gi gir1.2-atspi-2.0
        fonts-droid-fallback)
    # The browser version and its tests in headless Chromium (playwright-core from npm), in
    # WebKitGTK through its WebDriver and in Firefox ESR (puppeteer-core from npm, over WebDriver
    # BiDi; neither npm package downloads a browser).
    packages+=(emscripten chromium webkit2gtk-driver firefox-esr)
    command -v npm >/dev/null || packages+=(npm)
fi
# The build adds the desktop entry's and the software listing's translations with gettext's msgfmt.
packages+=(gettext)
if [ "$mode" = web ]; then
    # The page's pictures and documents come from the desktop build, so it needs Qt too; its
    # bundler comes from npm.
    packages+=(emscripten)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = web ]; then
    exec scripts/build-web.sh
fi

cmake --preset default >/dev/null

case "$mode" in
run)
    # Only the program and the documents it reads; the tests are built by the test mode.
    cmake --build --preset default --target sansu-zukai documents
    exec build/src/sansu-zukai
    ;;
test)
    cmake --build --preset default
    scripts/check-format.sh
    # The page's lint and type check and the browser tests' (with their packages' types), with the
    # tools pinned in web/package-lock.json.
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    (cd web && npm ci --no-audit --no-fund --loglevel=error && npm run --silent check)
    ctest --preset default
    # The browser version, in headless Chromium, WebKit and Firefox.
    scripts/build-web.sh
    (cd tests/web && npm test)
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake --preset asan >/dev/null
    cmake --build --preset asan
    ctest --preset asan
    ;;
*)
    echo "usage: bash scripts/setup.sh run|web|test" >&2
    exit 2
    ;;
esac
