#!/usr/bin/env bash
# Runs the start-up benchmark under a private Xvfb + openbox.
#   bench/startup.sh [BUILD_DIR]    (default: build)
set -euo pipefail
build=${1:-build}
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null & xpid=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 & wmpid=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
status=0
"$build/bench/bench_startup" || status=$?
kill "$wmpid" "$xpid" 2>/dev/null || true
exit $status
