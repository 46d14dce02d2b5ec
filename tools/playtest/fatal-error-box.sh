#!/usr/bin/env bash
# fatal-error-box.sh GAME BAKED: a game whose content is broken tells the player so in a box of its own, titled with
# the game's name, and ends with status 1 once the box is closed. Exits 77 without Xvfb, xdotool and xprop.
set -euo pipefail
game=$(realpath "$1") baked=$(realpath "$2")
for tool in Xvfb xdotool xprop; do
    command -v $tool >/dev/null || { echo "Skipped: needs Xvfb, xdotool and xprop"; exit 77; }
done
# Beside the game, so that the game can be linked in rather than copied.
scratch=$(mktemp -d -p "$(dirname "$game")")
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

source "$(dirname "$0")/display.sh"

# An installed game, as it finds its files beside it, with a key that no menu knows.
mkdir -p "$scratch/bin" "$scratch/share/quillmoor"
ln "$game" "$scratch/bin/quillmoor" 2>/dev/null || cp "$game" "$scratch/bin/quillmoor"
cp -r "$(dirname "$0")/../../content" "$scratch/share/quillmoor/content"
ln -s "$baked" "$scratch/share/quillmoor/baked"
echo "mood: gloomy" >>"$scratch/share/quillmoor/content/scenes/menu.yaml"

open_display
"$scratch/bin/quillmoor" >"$scratch/game.log" 2>&1 &
game_pid=$!

# A dialog window with the game's name. Its name is in UTF-8 alone, which xdotool's search by name does not read.
find_box() {
    local window
    for window in $(xdotool search --onlyvisible --class '' 2>/dev/null); do
        xprop -id "$window" _NET_WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null | tr '\n' ' ' |
            grep -q '_NET_WM_NAME(UTF8_STRING) = "Quillmoor" .*_NET_WM_WINDOW_TYPE_DIALOG' && echo "$window" && return
    done
}
box=
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended without a word to the player"
    box=$(find_box) && [[ -n $box ]] && break
    sleep 0.1
done
[[ -n $box ]] || fail "no box"
grep -q "menu.yaml.*mood" "$scratch/game.log" || fail "the box came before the message on the error stream"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game did not wait for the box to be closed"
xdotool key --window "$box" Return
status=0
wait "$game_pid" || status=$?
((status == 1)) || fail "the game ended with status $status"
cat "$scratch/game.log"
echo "The game showed its error and left with status 1"
