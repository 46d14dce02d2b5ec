# The blips that speech is made of: four for each speaker. dialogue/voices/ sets their pace and range of pitch.

# speaker NAME LEVEL VARIANT...: calls the function NAME with the words of each variant.
speaker() {
    local count=0 variant
    for variant in "${@:3}"; do
        "$1" $variant
        count=$((count + 1))
        clip "$1_$count" "$2" 4
    done
}

# Light and eager, with a lift at the end.
wren() { syllable 0 0 0.075 440/500 "$1"; }
speaker wren -23 a e i o

# Breathy and sure of itself, like a low whistle.
archer() {
    syllable 0 0 0.07 330/300 "$1"
    swell 0 -5 0.07 660/600 1
    puff 0 -14 0.1 2200
}
speaker archer -23 e u a i

# A round, bustling snuffle.
shopkeeper() {
    puff 0 -9 0.08 1300
    syllable 0.008 0 0.085 205/265 "$1"
    ring 0 -6 0.16 410/620
}
speaker shopkeeper -22 o u e a

# Slow, low and furry.
doc() { syllable 0 0 0.125 128/112 "$1"; }
speaker doc -22 o u a e

# A nasal croak.
scientist() {
    syllable 0 0 0.075 290/380 "$1"
    syllable 0 -5 0.075 327/420 "$1"
    hum 0 -9 0.07 145/190 55
}
speaker scientist -23 a e i o

# A tin toy.
scrap_small() {
    clank 0 0 0.2 "$1"
    hum 0 -2 0.08 $(($1 / 2)) 70
}
speaker scrap_small -23 620 700 780 660

# A voice from inside a drum.
scrap_big() {
    hum 0 0 0.11 "$1" 45
    clank 0 -3 0.2 $(($1 * 5 / 2))
}
speaker scrap_big -22 82 92 76 98

slime() {
    bubble 0 0 "$1"
    syllable 0 -7 0.09 150/115 u
}
speaker slime -22 190 230 165 260
