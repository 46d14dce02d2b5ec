# Each kind of creature attacking, being hit and falling.

syllable 0 0 0.14 400/560 a
swish 0.02 -7 0.16 800 2000
clip woodland_attack -20 12

thump 0 -3 0.2 200
syllable 0.01 0 0.17 680/440 i
clip woodland_hit -19 12

syllable 0 0 0.18 560/500 o
syllable 0.19 -1 0.45 470/270 u
thump 0.5 -4 0.3 150
crinkle 0.5 -9 0.3 1700
clip woodland_killed -18 28

hum 0 -3 0.17 130/240 34
clank 0.11 0 0.22 430
clip scrap_attack -20 12

clank 0 0 0.4 520
thump 0 -5 0.16 220
clip scrap_hit -19 14

hum 0 -4 0.55 260/55 19
clank 0.02 0 0.35 480
clank 0.22 -4 0.25 590
clank 0.37 -7 0.22 410
clank 0.47 -11 0.3 660
clip scrap_killed -18 20

bubble 0 0 150
bubble 0.07 -2 220
swish 0.03 -6 0.2 500 1500
clip slime_attack -19 12

puff 0 -3 0.22 800
ring 0 0 0.25 480/70
bubble 0.08 -5 260
clip slime_hit -19 12

puff 0 -4 0.5 600
run ring 0 95 -1 0.2 330/1900 270/1500 220/1200 170/900 130/600
brush 0.2 -14 0.55 2400 0.1
clip slime_killed -18 22

hum 0 -3 0.18 240/420 48
chime 0.1 0 0.4 $E6
clip glass_attack -22 16

clank 0 0 0.45 1250
wood 0 -7 $A4
clip glass_hit -22 18

bubble 0 -2 300
crinkle 0.02 -1 0.4 3600
run ring 30 52 -6 0.45 $B6 $FS6 $D7 $E6 $A6 $D6
clip glass_killed -21 30

hum 0 -2 0.26 62/105 17
thump 0.15 0 0.4 130
clank 0.15 -4 0.4 210
clip heavy_attack -17 18

clank 0 0 0.7 235
thump 0 -2 0.3 140
clip heavy_hit -17 20

hum 0 -4 0.9 150/36 11
clank 0 -2 0.6 250
thump 0.36 0 0.8 115
clank 0.36 -2 0.9 170
clank 0.62 -10 0.4 330
clip heavy_killed -16 30

syllable 0 0 0.1 250/330 e
syllable 0.11 0 0.2 350/270 a
swish 0.08 -7 0.2 700 2100
clip scientist_attack -19 16 tremolo 36 45

thump 0 -4 0.2 190
syllable 0.01 0 0.22 470/300 a
crinkle 0.03 -10 0.2 1900
clip scientist_hit -18 16 tremolo 41 45

syllable 0 0 0.15 440/400 a
syllable 0.16 -1 0.15 390/340 a
syllable 0.32 -1 0.6 340/160 o
run puff 350 90 -9 0.2 1400 1200 1000 800
thump 0.85 -2 0.4 140
clip scientist_killed -17 30 tremolo 30 40
