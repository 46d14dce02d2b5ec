#!/usr/bin/env bash
# window-destroyed.sh GAME: another program destroys the game's window, and the game leaves as on a close request.
# Exits 77 without Xvfb and xdotool.
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Skipped: needs Xvfb and xdotool"; exit 77; }
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

source "$(dirname "$0")/display.sh"
open_display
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
