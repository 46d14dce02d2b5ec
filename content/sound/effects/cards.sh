# Handling cards. Flips and slides often sound several at once, so they are the quietest.

flip() {
    tick 0 -9 $(($2 * 2))
    swish 0 -3 0.15 "$2" $(($2 * 2))
    tick "$3" 0 $(($2 * 3 / 2))
    ring "$3" -10 0.13 $(($2 / 4))/$(($2 / 8))
    clip "$1" -23 8
}
flip card_flip_1 1100 0.105
flip card_flip_2 1300 0.09
flip card_flip_3 950 0.12

slide() {
    brush 0 0 "$3" "$2" 0.07
    swish 0.02 -6 "$3" $(($2 * 3 / 2)) $(($2 * 2 / 3))
    clip "$1" -27 5
}
slide card_slide_1 1500 0.24
slide card_slide_2 1900 0.2
slide card_slide_3 1250 0.27

tap() {
    tick 0 -2 $(($2 * 6))
    thump 0 0 0.22 "$2"
    clip "$1" -23 6
}
tap card_hit_1 250
tap card_hit_2 290
tap card_hit_3 220

deal() {
    run puff 0 "$3" -2 0.14 $(for step in 0 3 1 4 2 5 3 6; do echo $(($2 + step * 130)); done)
    run ring 12 "$3" -15 0.1 210 240 200 250 220 260 230 270
    brush 0 -12 0.7 "$2" 0.2
    clip "$1" -23 10
}
deal card_deal_1 1400 62
deal card_deal_2 1150 70

discard() {
    crinkle 0 0 0.3 "$2"
    swish 0.1 -6 0.36 "$2" $(($2 / 4))
    clip "$1" -22 12
}
discard card_discard_1 2100
discard card_discard_2 1700

sell() {
    swish 0 -6 0.2 900 1900
    run chime 110 85 -3 0.8 "${@:2}"
    clip "$1" -19 25
}
sell card_sell_1 $D6 $A5
sell card_sell_2 $E6 $B5

buy() {
    crinkle 0 -5 0.2 2400
    wood 0.02 -5 $D4
    run chime 100 80 -4 0.9 "${@:2}"
    clip "$1" -18 28
}
buy card_buy_1 $A5 $D6
buy card_buy_2 $B5 $E6

buy_new() {
    crinkle 0 -8 0.2 2400
    run pluck 40 65 -3 1.0 "${@:2:4}"
    run chime 320 100 -6 1.8 "${@:6}"
    clip "$1" -17 45
}
buy_new card_buy_new_1 $D4 $FS4 $A4 $D5 $FS5 $A5 $D6
buy_new card_buy_new_2 $A3 $E4 $A4 $B4 $E5 $A5 $E6

scroll() {
    crinkle 0 0 0.24 2600
    run chime 70 55 -6 0.8 "${@:2}"
    clip "$1" -19 28
}
scroll scroll_collect_1 $A5 $D6 $FS6
scroll scroll_collect_2 $B5 $E6 $A6
scroll scroll_collect_3 $FS5 $B5 $D6
