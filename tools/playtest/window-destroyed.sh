#!/usr/bin/env bash
# window-destroyed.sh GAME: another program destroys the game's window, and the game leaves as on a close request.
# Exits 77 without Xvfb and xdotool.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Skipped: needs Xvfb and xdotool"; exit 77; }
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$scratch"/*.log
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
[[ -s $scratch/display ]] || fail "Xvfb gave no display"

# The libraries below SDL keep a few bytes to the end, which is no concern of this test.
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
    window=$(xdotool search --onlyvisible --name '^Quillmoor$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "no window"
sleep 1
xdotool windowclose "$window"
status=0
wait "$game_pid" || status=$?
((status == 0)) || fail "the game ended with status $status"
grep -q "The window was destroyed" "$scratch/game.log" || fail "the game did not say why it left"
cat "$scratch/game.log"
echo "The game left with status 0"
