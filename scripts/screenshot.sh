#!/usr/bin/env bash
# Development aid: runs a command under a private Xvfb + openbox and saves a screenshot.
#   scripts/screenshot.sh OUT.png SECONDS COMMAND [ARGS...]
set -euo pipefail
out=$1; wait_s=$2; shift 2
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null & xpid=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 & wmpid=$!
sleep 0.5
"$@" >/dev/null 2>&1 & apppid=$!
sleep "$wait_s"
import -window root "$out"
kill "$apppid" "$wmpid" "$xpid" 2>/dev/null || true
