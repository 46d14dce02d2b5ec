# What cards do: blows, remedies, poison and locks.

thump 0 0 0.32 170
puff 0 -2 0.18 900
tick 0 -8 2000
clip punch -16 12

swish 0 0 0.17 1000 3400
crinkle 0.08 -3 0.15 2800
thump 0.09 -6 0.2 230
clip slash -17 14

swish 0 -9 0.13 350 900
thump 0.07 0 0.5 135
wood 0.07 -2 $A3
puff 0.07 -4 0.3 650
clip bash -15 18

pluck 0 -2 0.2 $A3
swish 0.01 -4 0.17 2600 1100
wood 0.14 0 $FS4
clip shot -17 14

# The arrow lands half a second after it is loosed.
pluck 0 0 0.4 $D3
tick 0 -6 1500
swish 0.02 -6 0.5 2600 900
wood 0.49 -2 $B3
hum 0.5 -13 0.25 150 26
clip bow_shot -16 25

run pluck 0 70 -2 0.9 $D4 $FS4 $A4 $D5
swell 0.1 -9 0.8 $A5 7
chime 0.28 -8 1.3 $FS5
clip heal -18 42

brush 0 -6 0.16 1100 0.04
wood 0.06 -2 $A3
wood 0.15 0 $D4
clank 0.15 -8 0.9 $D5
clip armor -17 25

bubble 0 -3 $A4
bubble 0.07 -4 $D5
bubble 0.15 -3 $B4
bubble 0.21 -5 $FS5
swish 0.05 -12 0.55 1400 4200
run chime 280 90 -7 1.1 $B5 $E6
clip detox -18 40

toxin() {
    bubble 0 0 $(($2 * 5 / 4))
    bubble 0.09 -2 "$2"
    bubble 0.2 -1 $(($2 * 9 / 8))
    bubble 0.29 -4 $(($2 * 3 / 4))
    brush 0.03 -12 0.55 3000 0.1
}
toxin toxin 210
clip toxin -18 22

sting() {
    thump 0 0 0.4 150
    toxin "$1" "$2"
    swell 0 -7 0.6 $(($2 * 2))/$(($2 * 4 / 3)) 11
    clip "$1" -17 25
}
sting toxicity_damage_1 180
sting toxicity_damage_2 155

hum 0 -2 0.26 260/110 42
crinkle 0 0 0.26 2900
ring 0 -7 0.25 1500/250
clip zap -19 18

clank 0 -6 0.12 900
wood 0.1 -2 $E4
clank 0.1 -3 0.25 620
run chime 230 90 -5 1.2 $A5 $D6
clip unlock -18 32

run clank 0 65 -2 0.14 520 610 490 580
wood 0 -3 200
wood 0.13 -5 185
clip rattle -21 12
