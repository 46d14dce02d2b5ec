#!/bin/bash
# Bakes one source under content/sound into clips: a tune (.abc), a spoken line (.txt) or sox recipes (.sh).
#
#   sound.sh SOURCE OUTPUT_ROOT RECEIPT SOUND_FONT
#
# The clips go into the folder of OUTPUT_ROOT that is named like the source's, and RECEIPT lists them. The same source
# always gives the same bytes. When QUILLMOOR_BAKE_CACHE names a folder, results are kept there by a hash of their inputs.
set -euo pipefail
export LC_ALL=C

source=$1 outputRoot=$2 receipt=$3 soundFont=$4
folder=$(basename "$(dirname "$source")")
name=$(basename "${source%.*}")
instruments=$(dirname "$source")/../instruments.sh

readonly RATE=44100
readonly MUSIC_LEVEL=-23     # dB, over the whole tune
readonly NARRATION_LEVEL=-15 # dB, over the loudest twentieth of a second, like the level of a recipe's clip
readonly CEILING=-2          # dB; no peak goes above it
readonly CLIP_CREST=14       # dB from a clip's level to its peak at most, which keeps short taps soft

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clips=$work/clips
mkdir "$clips"

# -R fixes the seed of sox's noise, and -D keeps dither out of the silences.
sox() { command sox -R -D -V1 --single-threaded "$@"; }

# measure FILE FIGURE [EFFECT...]: one figure of sox's statistics.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | awk -v figure="$2" 'index($0, figure) == 1 { print $4 }'
}

# gain_to FILE LEVEL PEAK FIGURE [EFFECT...]: the gain that brings a figure to LEVEL, with no peak above PEAK.
gain_to() {
    awk -v level="$2" -v now="$(measure "$1" "${@:4}")" -v peak="$(measure "$1" "Pk lev")" -v ceiling="$3" \
        'BEGIN { print (level - now < ceiling - peak ? level - now : ceiling - peak) }'
}

layers=()

# layer START GAIN EFFECT...: adds a sound to the clip being made, START seconds in and peaking at GAIN dB.
layer() {
    local file=$work/layer${#layers[@]}.sox
    sox -r $RATE -c 1 -n "$file" "${@:3}" norm "$2" gain -18 pad "$1"
    layers+=(-v 1 "$file")
}

# clip NAME LEVEL ROOM [EFFECT...]: mixes the layers so far into a clip. ROOM is the reverberance, from 0 to 100.
clip() {
    local mix=$work/mix.sox combine=()
    ((${#layers[@]} > 3)) && combine=(-m)
    sox "${combine[@]}" "${layers[@]}" "$mix" "${@:4}" highpass 45 lowpass 9000 pad 0 2 channels 2 \
        reverb "$3" 60 $((20 + $3)) 80 6 $(($3 / 12 - 10)) norm -6 \
        reverse silence 1 1s -58d fade t 0.015 reverse fade t 0.001
    local peak=$(($2 + CLIP_CREST < CEILING ? $2 + CLIP_CREST : CEILING))
    sox "$mix" -b 16 "$clips/$1.wav" gain "$(gain_to "$mix" "$2" $peak "RMS Pk" pad 0.1 0.3)"
    layers=()
}

bake_recipes() {
    . "$instruments"
    . "$source"
}

bake_line() {
    flite -voice rms --setf duration_stretch=1.03 -t "$(<"$source")" -o "$work/speech.wav"
    sox "$work/speech.wav" "$work/speech.sox" gain -9 rate $RATE silence 1 1s -56d
    layers=(-v 1 "$work/speech.sox")
    clip "$name" $NARRATION_LEVEL 25 bass +2 180 equalizer 3200 1q +2 compand 0.005,0.1 6:-70,-70,-30,-26,0,-14
}

# The tune's length in samples: up to the end of the last bar in which a note starts.
loop_length() {
    mftext "$1" | awk -v rate=$RATE -F '[=, /]+' '
        /^Header/ { quarter = $NF }
        /Tempo/ { microseconds = $NF }
        /Time signature/ && !bar { bar = quarter * 4 * $5 / $6 }
        /Note on/ && $2 > last { last = $2 }
        END { printf "%.0f", (int(last / bar) + 1) * bar / quarter * microseconds / 1e6 * rate }'
}

bake_tune() {
    # abc2midi carries on after a bar of the wrong length, which would put the voices out of step.
    if grep -EH --label="$source" 'Error|Warning' <<<"$(abc2midi "$source" -o "$work/tune.mid")" >&2; then
        exit 1
    fi
    fluidsynth -niq -o synth.dynamic-sample-loading=1 -r $RATE -R 0 -C 0 -g 0.3 -O float -F "$work/dry.wav" \
        "$soundFont" "$work/tune.mid"

    local length loop=$work/loop.sox
    length=$(loop_length "$work/tune.mid")
    sox "$work/dry.wav" "$work/wet.sox" pad 0 8 trim 0 $((length + 8 * RATE))s highpass 40 reverb 62 55 85 90 18 -5
    # What rings on after the last bar sounds over the first, as it would if the players went round again.
    sox "$work/wet.sox" "$work/tail.sox" trim "${length}s" fade h 0 -0 3
    sox -m -v 1 "$work/wet.sox" -v 1 "$work/tail.sox" "$loop" trim 0 "${length}s"
    # The filters weight the level as the ear does.
    sox "$loop" -C 4 --comment "" "$clips/$name.ogg" \
        gain "$(gain_to "$loop" $MUSIC_LEVEL $CEILING "RMS lev" highpass 60 treble +4 1500)"
}

case $source in
*.abc) bake=bake_tune inputs=("$source") ;;
*.txt) bake=bake_line inputs=("$source") ;;
*) bake=bake_recipes inputs=("$source" "$instruments") ;;
esac

if [[ -n ${QUILLMOOR_BAKE_CACHE:-} ]]; then
    hash=$({ echo "$name $soundFont"; cat "$0" "${inputs[@]}"; } | sha256sum)
    cached=$QUILLMOOR_BAKE_CACHE/sound/${hash%% *}
    mkdir -p "$QUILLMOOR_BAKE_CACHE/sound"
    # Builds that want the same clips wait for the first of them.
    exec {lock}>"$cached.lock"
    flock "$lock"
    if [[ ! -d $cached ]]; then
        $bake
        cp -rT "$clips" "$cached.part"
        mv "$cached.part" "$cached"
    fi
    clips=$cached
else
    $bake
fi

mkdir -p "$outputRoot/$folder" "$(dirname "$receipt")"
if [[ -f $receipt ]]; then
    (cd "$outputRoot/$folder" && xargs rm -f) <"$receipt"
fi
cp "$clips"/* "$outputRoot/$folder"
ls "$clips" >"$receipt"
