#!/usr/bin/env bash
# Runs the start-up benchmark under a private Xvfb + openbox.
#   bench/startup.sh [BUILD_DIR [SCREEN [ZOOM [ARGUMENTS...]]]]
#   (default: build 1280x1024 1 --scale=1); ZOOM is the factor the program will choose or is given
#   bench/startup.sh build 1920x1080 2.25            the fit on a projector
#   bench/startup.sh build 1920x1080 1 --scale=1     the same screen at the design's size
set -euo pipefail
build=${1:-build}
screen=${2:-1280x1024}
zoom=${3:-1}
shift $(($# < 3 ? $# : 3))
[ $# -gt 0 ] || [ "$zoom" != 1 ] || set -- --scale=1
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" 2>/dev/null & xpid=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 & wmpid=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
status=0
"$build/bench/bench_startup" "$build/src/sansu-zukai" "$zoom" "$@" || status=$?
kill "$wmpid" "$xpid" 2>/dev/null || true
exit $status
