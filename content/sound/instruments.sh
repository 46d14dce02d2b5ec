# The instruments that the recipes in effects/ and voices/ play. `layer` and `clip` come from tools/bake/sound.sh.
# Every instrument starts with START (seconds) and GAIN (dB); lengths are in seconds and pitches in hertz.

# Pitched effects keep to the pentatonic scale on D, which sits well with the tunes.
D3=147 A3=220 B3=247 D4=294 E4=330 FS4=370 A4=440 B4=494 D5=587 E5=659 FS5=740 A5=880 B5=988
D6=1175 E6=1319 FS6=1480 A6=1760 B6=1976 D7=2349

# noise START GAIN LENGTH COLOUR EFFECT...: each call takes a later stretch of the noise, so no two are alike.
noiseTaken=0
noise() {
    noiseTaken=$((noiseTaken + 1))
    layer "$1" "$2" synth "$4noise" gain -12 trim "$((noiseTaken * 311))s" "$3" "${@:5}"
}

# decay LENGTH: sets `full` and `decay` for a sound that has fallen by 60 dB after LENGTH. sox's own fade falls by 100.
decay() {
    printf -v full %.0f "${1}e3"
    full=$((full * RATE / 600))s
    decay=(fade l 0 "$full" "$full")
}

# tick START GAIN PITCH: the edge of a card.
tick() { puff "$1" "$2" 0.06 "$3"; }

# puff START GAIN LENGTH PITCH: a breath of noise that dies away.
puff() {
    decay "$3"
    noise "$1" "$2" "$full" pink bandpass "$4" 0.9q fade h 0.003 "${decay[@]}"
}

# brush START GAIN LENGTH PITCH ATTACK: paper drawn over cloth.
brush() { noise "$1" "$2" "$3" pink bandpass "$4" 0.7q fade h "$5" fade h 0 "$3" "$3"; }

# swish START GAIN LENGTH FROM TO: a band of noise that glides.
swish() {
    noise "$1" "$2" "$3" white lowpass $((($4 + $5) / 6)) synth "$3" sine fmod "$4/$5" fade h "$3" fade h 0 "$3" "$3"
}

# crinkle START GAIN LENGTH PITCH: sparse grains, like crumpling.
crinkle() {
    noise "$1" "$2" "$3" white lowpass 110 norm -1 compand 0,0.002 -60,-100,-14,-42,0,0 \
        synth "$3" whitenoise fmod gain -6 bandpass "$4" 0.8q fade q 0.01 fade q 0 "$3" "$3"
}

# ring START GAIN LENGTH PITCH: one partial that dies away. PITCH may glide, as FROM/TO.
ring() {
    decay "$3"
    layer "$1" "$2" synth "$full" sine "$4" fade h 0.004 "${decay[@]}"
}

# thump START GAIN LENGTH PITCH: a padded blow, with enough of an overtone to be heard on a phone.
thump() {
    ring "$1" "$2" "$3" "$4/$(($4 / 5))"
    ring "$1" $(($2 - 7)) 0.2 "$(($4 * 23 / 10))/$4"
}

# wood START GAIN PITCH: a knock on a wooden bar.
wood() {
    ring "$1" "$2" 0.28 "$3"
    ring "$1" $(($2 - 11)) 0.1 $(($3 * 27 / 10))
    tick "$1" $(($2 - 12)) $(($3 * 2))
}

# chime START GAIN LENGTH PITCH: a small bell.
chime() {
    ring "$1" "$2" "$3" "$4"
    ring "$1" $(($2 - 13)) "$3" $(($4 * 2 + 3))
    ring "$1" $(($2 - 20)) 0.3 $(($4 * 4))
}

# clank START GAIN LENGTH PITCH: a tin can.
clank() {
    decay "$3"
    layer "$1" "$2" channels 4 synth "$full" sine "$4" sine $(($4 * 159 / 100)) sine $(($4 * 214 / 100)) \
        sine $(($4 * 292 / 100)) remix 1v0.4,2v0.28,3v0.2,4v0.1 fade h 0.003 "${decay[@]}"
    tick "$1" $(($2 - 7)) $(($4 * 3))
}

# pluck START GAIN LENGTH PITCH: a gut string.
pluck() { layer "$1" "$2" synth "$3" pluck "$4" gain -6 lowpass $(($4 * 3)) fade h 0.003 fade h 0 "$3" "$3"; }

# bubble START GAIN PITCH
bubble() { ring "$1" "$2" 0.17 "$3/$(($3 * 12))"; }

# hum START GAIN LENGTH PITCH FLUTTER: a muffled electric buzz. PITCH may glide (linearly: sox cannot lower a
# sawtooth otherwise).
hum() {
    layer "$1" "$2" synth "$3" sawtooth "${4/\//:}" gain -9 lowpass 1300 highpass 160 tremolo "$5" 70 \
        fade h 0.008 fade h 0 "$3" "$3"
}

# swell START GAIN LENGTH PITCH FLUTTER: a pure tone that comes and goes.
swell() { layer "$1" "$2" synth "$3" sine "$4" tremolo "$5" 35 fade q "$3" fade h 0 "$3" "$3"; }

# syllable START GAIN LENGTH PITCH VOWEL: a sung a, e, i, o or u. PITCH may glide.
declare -A FORMANTS=([a]="800 1250" [e]="520 1900" [i]="340 2300" [o]="480 850" [u]="340 720")
syllable() {
    local formants=(${FORMANTS[$5]})
    layer "$1" "$2" synth "$3" sawtooth "${4/\//:}" gain -30 lowpass -1 500 equalizer "${formants[0]}" 3q +14 \
        equalizer "${formants[1]}" 4q +13 lowpass 2600 fade h 0.02 fade q 0 "$3" "$3"
}

# run INSTRUMENT START STEP GAIN LENGTH PITCH...: one note after another, STEP apart. START and STEP are in milliseconds.
run() {
    local at=$2 pitch
    for pitch in "${@:6}"; do
        "$1" "$(printf '%d.%03d' $((at / 1000)) $((at % 1000)))" "$4" "$5" "$pitch"
        at=$((at + $3))
    done
}
