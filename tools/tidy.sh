#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game and its tools, on the dev build's compile commands.
# Arguments go to run-clang-tidy, such as a narrower file pattern. It takes a while: the analyzer is thorough.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
run-clang-tidy-19 -p build/dev -quiet -j "$(nproc)" "${@:-^$PWD/(src|tools)/}"
