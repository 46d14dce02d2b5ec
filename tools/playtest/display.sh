# Sourced by the tests that run the game in a window: `fail`, and a display of its own under Xvfb for the game to open
# on, with the game's saves in the scratch folder and its sound going nowhere. Expects $scratch.

fail() {
    echo "FAILED: $*"
    cat "$scratch"/*.log
    exit 1
}

open_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    local xvfb=$!
    for _ in $(seq 100); do
        [[ -s $scratch/display ]] && break
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    [[ -s $scratch/display ]] || fail "Xvfb gave no display"

    # The libraries below SDL keep a few bytes to the end, which is no concern of these tests.
    export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
}
