#!/usr/bin/env bash
# measure.sh [BUILD_FOLDER]: prints how light the game is, each figure beside its goal. It takes a few minutes and
# wants a quiet machine. Without a folder it builds the release preset first.
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C

build=${1:-build/release}
if (($# == 0)); then
    cmake --preset release >/dev/null
    cmake --build --preset release --target quillmoor quillmoor-bench quillmoor-playtest >/dev/null
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
# The windows open on a display of their own, of the size on which the game chooses 1280x720 as the bare window does.
# The player's saves are left alone, and sound is mixed but goes nowhere.
Xvfb -displayfd 3 -screen 0 1422x800x24 -noreset 3>"$scratch/display" 2>/dev/null &
until [[ -s $scratch/display ]]; do sleep 0.1; done
display=:$(<"$scratch/display")
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null

calc() { awk "BEGIN { printf \"%.4g\", $1 }"; }
median() { sort -g | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

# report NAME VALUE '<='|'>=' GOAL [DETAIL]
report() {
    local verdict=MISSED
    [[ $(calc "($2 $3 $4)") == 1 ]] && verdict=ok
    printf '%-44s %9.4g  %s %-5s %-7s %s\n' "$1" "$2" "$3" "$4" "$verdict" "${5:-}"
}

# bench FILTER [OPTIONS]; then figure BENCHMARK FIELD is the median over its repetitions.
bench() { "$build/quillmoor-bench" --benchmark_format=json --benchmark_filter="$1" "${@:2}" >"$scratch/bench" 2>/dev/null || true; }
figure() {
    awk -F '[ ":,/]+' -v name="$1" -v field="$2" \
        '$2 == "name" { wanted = $3 == name && !/_(mean|median|stddev|cv)"/ } wanted && $2 == field { print $3 + 0 }' \
        "$scratch/bench" | median
}

frames() {
    bench 'Frame$|Update$' --benchmark_repetitions=5 --benchmark_min_time=0.1 --benchmark_enable_random_interleaving
    local reference time
    reference=$(figure ReferenceFrame real_time)
    for name in StageFrame MapFrame; do
        time=$(figure $name real_time)
        report "$name / ReferenceFrame" "$(calc "$time / $reference")" '<=' 1.25 \
            "$time / $reference ms; in CPU time $(calc "$(figure $name cpuMs) / $(figure ReferenceFrame cpuMs)")"
        report "$name draw calls" "$(figure $name drawCalls)" '<=' 20
        report "$name allocations" "$(figure $name allocations)" '<=' 0
    done
    time=$(figure StageUpdate real_time)
    report "StageUpdate, % of ReferenceFrame" "$(calc "100 * $time / $reference")" '<=' 1 "$time ms"
    report "StageUpdate allocations" "$(figure StageUpdate allocations)" '<=' 0
}

scene_changes() {
    bench manual_time --benchmark_repetitions=5 --benchmark_min_time=0
    for name in $("$build/quillmoor-bench" --benchmark_list_tests --benchmark_filter=manual_time | cut -d/ -f1); do
        report "$name, ms" "$(figure "$name" real_time)" '<=' 50
    done
}

# run_window PROGRAM [ARGUMENTS]: prints its seconds and its peak MiB.
run_window() {
    local start=$EPOCHREALTIME
    DISPLAY=$display /usr/bin/time -o "$scratch/peak" -f %M "$build/$1" "${@:2}" >/dev/null 2>&1
    echo "$(calc "$EPOCHREALTIME - $start") $(calc "$(<"$scratch/peak") / 1024")"
}

start_up_and_memory() {
    for _ in {1..9}; do
        run_window quillmoor-bare-window >>"$scratch/bare"
        run_window quillmoor-tour-window menu >>"$scratch/menu"
    done
    local bare game
    bare=$(cut -d' ' -f1 "$scratch/bare" | median)
    game=$(cut -d' ' -f1 "$scratch/menu" | median)
    report "Menu on screen / bare window" "$(calc "$game / $bare")" '<=' 2 "$game / $bare s"
    bare=$(cut -d' ' -f2 "$scratch/bare" | median)
    game=$(run_window quillmoor-tour-window chapters | cut -d' ' -f2)
    report "Peak memory in all chapters / bare window" "$(calc "$game / $bare")" '<=' 1.6 "$game / $bare MiB"
}

memory_growth() {
    bench MemoryOver200Stages
    local early late
    early=$(figure MemoryOver200Stages MiBTo100)
    late=$(figure MemoryOver200Stages MiBTo200)
    report "Memory in stages 151-200 / in 51-100" "$(calc "$late / $early")" '<=' 1.02 "$late / $early MiB"
}

minimized() {
    local seconds=10 game before
    DISPLAY=$display "$build/quillmoor" >/dev/null 2>&1 &
    game=$!
    ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
    DISPLAY=$display xdotool search --sync --onlyvisible --name Quillmoor sleep 2 windowunmap --sync sleep 2
    before=$(ticks)
    sleep $seconds
    report "Minimized, % of a core" "$(calc "100 * ($(ticks) - $before) / $(getconf CLK_TCK) / $seconds")" '<=' 2
    kill $game
}

playtester() {
    local summary
    summary=$(taskset -c 0 "$build/quillmoor-playtest" --seed 1 --runs 3 2>/dev/null | tail -n 1) || true
    seconds() { sed -E "s/.*\"$1Seconds\":([0-9.]+).*/\1/" <<<"$summary"; }
    report "Playtester on one core, times real time" "$(calc "$(seconds game) / $(seconds wall)")" '>=' 300
}

frames
scene_changes
start_up_and_memory
memory_growth
minimized
playtester
