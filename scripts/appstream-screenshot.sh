#!/usr/bin/env bash
# Makes the software-centre screenshot (data/screenshots/main-window.png) from the real program:
# under a private Xvfb + openbox it sets 20 sectors, presses "スタート", then "もとの円", and saves the
# screen once the circle is back beside the finished row.
#   scripts/appstream-screenshot.sh [OUT.png] [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-data/screenshots/main-window.png}
program=${2:-build/src/sansu-zukai}

fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo" 2>/dev/null & xpid=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
pids=($xpid)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
openbox --sm-disable >/dev/null 2>&1 & pids+=($!)

# Polls a condition for up to 60 s.
until_true() {
    for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
    echo "timed out: $*" >&2; exit 1
}
black_at() { [ "$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#000000" ]; }
coloured_at() { ! black_at "$@"; }
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id'; }
main_window_active() {
    local id
    id=$(xdotool search --onlyvisible --name '^算数「図解」　byR\.Hollin$' 2>/dev/null | head -1)
    [ -n "$id" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
}

until_true managed
"$program" >/dev/null 2>&1 & pids+=($!)
# The main window's board: the circle's lower left at (60, 330), the buttons at the top left.
until_true main_window_active
until_true coloured_at 60 330
xdotool key --delay 30 --repeat 17 Right
xdotool mousemove 52 61 click 1   # スタート
xdotool mousemove 52 101 click 1  # もとの円, handled once the move has ended
until_true black_at 60 330
until_true coloured_at 60 330
import -window root "$out"
echo "$out"
