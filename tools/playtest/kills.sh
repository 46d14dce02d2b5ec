#!/usr/bin/env bash
# kills.sh [KILLS [BUILD_FOLDER]]: kills the playtester KILLS times around its saves, half of them on a step of a save
# and half at a random moment, and checks each time that the stored run and settings are whole, the earlier ones or
# the later ones, and that the game continues from them. Then it plays on a full and on a read-only folder, where
# each save must fail with a warning and leave the earlier record. Needs strace and unshare, and exits 77 where they
# are not allowed; takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C

kills=${1:-200}
build=${2:-build/release}
# KILLS_SEED repeats an earlier batch's choice of calls and delays.
RANDOM=${KILLS_SEED:-$$}
echo "KILLS_SEED=${KILLS_SEED:-$$}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Some containers allow neither tracing nor a mount of one's own; there is nothing to be learnt there.
mkdir "$scratch/probe"
if ! strace -qq -o /dev/null true >/dev/null 2>&1 ||
    ! unshare -rm sh -c 'mount -t tmpfs -o size=64k tmpfs "$1"' sh "$scratch/probe" >/dev/null 2>&1; then
    echo "Skipped: strace or unshare with a mount is not allowed here"
    exit 77
fi

prefs=$scratch/prefs
files=(slot_0 sett)
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# play SEED [OPTIONS]: a run of the monkey on the stored run, whose report and warnings go to $scratch/out.
play() {
    "$build/quillmoor-playtest" --prefs "$prefs" --player monkey --seed "$1" --warnings "${@:2}" >"$scratch/out" 2>&1
}

# continues SEED: the game takes up the stored run and plays a game minute of it without fault.
continues() {
    play "$1" --continue --minutes 1 || true
    grep -q '"continued":1,"errors":0,"stuck":0' "$scratch/out" || fail "seed $1 did not continue: $(tail -n 3 "$scratch/out")"
}

keep_records() { for file in "${files[@]}"; do cp "$prefs/$file" "$scratch/$file.old"; done; }

# Each record is the one kept before, or another that is whole, which $replaced counts.
declare -A replaced
compare_records() {
    for file in "${files[@]}"; do
        if [[ ! -f $prefs/$file ]]; then
            fail "$1: $file is gone"
        elif ! cmp -s "$prefs/$file" "$scratch/$file.old"; then
            jq -es 'length == 1 and (.[0] | type == "object")' "$prefs/$file" >/dev/null 2>&1 ||
                fail "$1: $file is not whole"
            replaced[$file]=$((${replaced[$file]:-0} + 1))
        fi
    done
}

# The steps of a save: the lock on the folder, the draft's opening, writing, sync, closing and renaming, and the
# folder's sync; reading a record counts too. The kill comes on entering the n-th call of one kind.
calls=(openat flock write fsync close rename)
watch=(-e "trace=$(IFS=,; echo "${calls[*]}")" -P "$prefs")
for file in "${files[@]}"; do watch+=(-P "$prefs/$file" -P "$prefs/.$file.tmp"); done
declare -A most
count_calls() {
    strace -f -qq -o "$scratch/calls" "${watch[@]}" \
        "$build/quillmoor-playtest" --prefs "$prefs" --player monkey --seed 0 --continue --minutes 60 >/dev/null 2>&1 ||
        true
    for call in "${calls[@]}"; do
        most[$call]=$(grep -cE "^[0-9]+ +$call\(" "$scratch/calls" || true)
        ((most[$call] > 0)) || fail "no $call was seen"
    done
}

mkdir -p "$prefs"
play 0 --minutes 1 || fail "the first run: $(tail -n 3 "$scratch/out")"
count_calls
echo "An hour of game time takes, of each call: $(for call in "${calls[@]}"; do printf '%s %s; ' "$call" "${most[$call]}"; done)"

# Each run could play for hours, so that it is always killed; a run that ends by itself is not counted.
killed=0
declare -A ways
for ((attempt = 1; killed < kills && attempt <= 2 * kills; attempt++)); do
    keep_records
    status=0
    command=("$build/quillmoor-playtest" --prefs "$prefs" --player monkey --seed "$attempt" --continue --minutes 600)
    # The shell's own word on the kill is not wanted either.
    if ((attempt % 2)); then
        way="on a step of a save"
        call=${calls[RANDOM % ${#calls[@]}]}
        nth=$((RANDOM % (most[$call] / 2 + 1) + 1))
        { strace -f -qq -o /dev/null "${watch[@]}" -e "inject=$call:signal=KILL:when=$nth" \
            "${command[@]}" || status=$?; } >/dev/null 2>&1
        how="on $call number $nth"
    else
        way="at a random moment"
        delay=$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 1 + 3 * r / 32768 }')
        { timeout --foreground -s KILL "$delay" "${command[@]}" || status=$?; } >/dev/null 2>&1
        how="after $delay s"
    fi
    if ((status == 128 + 9)); then
        killed=$((killed + 1))
        ways[$way]=$((${ways[$way]:-0} + 1))
    fi
    compare_records "run $attempt, killed $how"
    continues "$attempt"
done
((killed == kills)) || fail "only $killed runs were killed"
echo "$killed kills in $((attempt - 1)) runs: ${ways[on a step of a save]:-0} on a step of a save and" \
    "${ways[at a random moment]:-0} at a random moment. Replaced: slot_0 ${replaced[slot_0]:-0} times," \
    "sett ${replaced[sett]:-0} times"

# play_on_mount full|read-only: plays on a copy of the records in a folder of that kind.
play_on_mount() {
    local mounted=$scratch/$1
    mkdir -p "$mounted"
    # The mount lives in a namespace of its own, which is undone when the game ends, whatever happens.
    # shellcheck disable=SC2016 # The inner script takes its own arguments.
    unshare -rm bash -c '
        set -e
        mount -t tmpfs -o size=256k tmpfs "$1"
        cp "$2"/slot_0 "$2"/sett "$1"
        case $3 in
        full) cat /dev/zero >"$1/filling" 2>/dev/null || true ;;
        read-only) mount -o remount,ro "$1" ;;
        esac
        "$4/quillmoor-playtest" --prefs "$1" --player monkey --seed 1 --warnings --continue --minutes 5 || true
        for file in slot_0 sett; do cmp -s "$1/$file" "$2/$file" || echo "CHANGED: $file"; done
    ' bash "$mounted" "$prefs" "$1" "$build" >"$scratch/out" 2>&1 || true
    grep -q '"continued":1,"errors":0,"stuck":0' "$scratch/out" || fail "on a $1 folder: $(tail -n 3 "$scratch/out")"
    ! grep CHANGED "$scratch/out" || fail "on a $1 folder, a record changed"
    for record in "The run could not be saved" "The settings could not be saved"; do
        grep -q "$record" "$scratch/out" || fail "on a $1 folder, no warning: $record"
    done
    echo "On a $1 folder, $(grep -c 'could not be saved' "$scratch/out") saves failed with a warning:" \
        "$(grep -m 1 'could not be saved' "$scratch/out")"
}
play_on_mount full
play_on_mount read-only

((failures == 0)) && echo "Every record was whole, and the game went on" || exit 1
