#!/usr/bin/env bash
# fuzz.sh run|settings [SECONDS [libFuzzer options]]: fuzzes continuing from a saved run, or loading the settings.
# What it learns, and any record that fails, goes to build/fuzz/findings. To replay a record, give its path to
# build/fuzz/quillmoor-fuzz-run or -settings.
set -euo pipefail
cd "$(dirname "$0")/../.."

target=${1:?run or settings}
findings=build/fuzz/findings/$target
cmake --preset fuzz
cmake --build --preset fuzz
mkdir -p "$findings"
# From the build folder, where libFuzzer's workers leave their logs.
source=$PWD
cd build/fuzz
exec "./quillmoor-fuzz-$target" -max_total_time="${2:-600}" -max_len=2048 -print_final_stats=1 \
    -dict="$source/tools/fuzz/records.dict" -artifact_prefix="findings/$target-" "${@:3}" "findings/$target" \
    "$source/tools/fuzz/corpus/$target"
