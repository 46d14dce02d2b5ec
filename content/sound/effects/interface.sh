# Buttons, boxes and the turning of the page between scenes.

wood 0 0 $E5
clip click -22 6

wood 0 0 $A4
wood 0.06 -3 $D5
clip click_2 -22 8

swish 0 -6 0.18 700 1700
bubble 0.07 0 $E4
pluck 0.1 -5 0.4 $A4
clip popup -20 18

swish 0 -3 0.2 1600 600
wood 0.13 0 $D4
clip close -21 14

run pluck 0 80 0 0.6 $A4 $D5
chime 0.08 -11 0.8 $D6
clip accept -19 25

swish 0 0 0.55 450 1700
crinkle 0.12 -8 0.4 2200
thump 0.42 -12 0.2 170
clip transition_enter -24 18

crinkle 0 -7 0.3 2400
swish 0 0 0.6 1700 500
clip transition_exit -25 18

run pluck 0 75 -3 1.6 $D3 $A3 $D4 $FS4 $A4 $D5
run chime 520 170 -5 2.8 $E5 $A5 $D6
swell 0.2 -14 2.2 $D4 5
swell 0.2 -16 2.2 $A4 4
clip new_chapter -16 60
