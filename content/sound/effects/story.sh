# The big moments of the story.

thump 0 0 1.4 120
puff 0 -4 0.9 420
swell 0 -7 1.5 233/155 7
swell 0 -8 1.5 247/160 5
swish 0.05 -13 1.2 1500 250
clip intoxic_hit -13 60

thump 0 0 0.7 140
puff 0 -7 0.5 520
swell 0 -9 0.9 294/233 8
swell 0 -11 0.9 311/240 6
clip intoxic_weak -16 45

# Thunder as a stagehand makes it, with a shaken sheet.
crinkle 0 0 0.35 2300
puff 0 -2 0.5 1300
hum 0 -9 0.3 300/90 38
thump 0.03 -2 0.9 125
noise 0.05 -3 1.5 pink lowpass 330 tremolo 11 60 fade h 0.06 fade h 0 1.5 1.5
clip lightning -15 50

# Two tines, a little apart, that beat against each other.
tick 0 -12 2400
ring 0 0 4 $D5
ring 0 -4 4 $((D5 + 4))
ring 0 -17 0.8 3680
swell 0.1 -12 2 $A5 6
swell 0.3 -16 2 $D6 7
swell 0 -11 2.2 $D4 3
clip resonator -16 60

# A bed of breath and far voices. It is long and even, because the scene that plays it raises its pitch.
breath() { noise 0 "$1" 24 pink bandpass "$2" 3q tremolo "$3" 90 tremolo "$4" 65; }
voice() { layer 0 "$1" channels 2 synth 24 sine "$2" sine $(($2 + 1)) remix 1v0.6,2v0.3 tremolo "$3" 50; }
breath -2 620 0.37 3.1
breath -2 1150 0.53 4.3
breath -4 1900 0.29 5.2
breath -8 3100 0.71 6.1
voice -11 $D3 0.13
voice -12 $A3 0.19
voice -13 $D4 0.23
voice -16 $E4 0.31
voice -18 $A4 0.17
clip whispers -19 75 fade h 1.5 24 3
