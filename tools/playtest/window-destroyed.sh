#!/usr/bin/env bash
# window-destroyed.sh GAME: another program destroys the game's window, and the game leaves as on a close request.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Skipped: needs Xvfb and xdotool"; exit 77; }
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset 3>"$scratch/display" 2>/dev/null &
until [[ -s $scratch/display ]]; do sleep 0.1; done
# The libraries below SDL keep a few bytes to the end, which is no concern of this test.
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0
"$game" >"$scratch/log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Quillmoor$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "FAILED: no window"; cat "$scratch/log"; exit 1; }
sleep 1
xdotool windowclose "$window"
status=0
wait "$game_pid" || status=$?
cat "$scratch/log"
((status == 0)) || { echo "FAILED: the game ended with status $status"; exit 1; }
echo "The game left with status 0"
