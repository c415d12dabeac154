# A crack, a thump in the chest, and rubble that rolls away.
. "$(dirname "$0")/studio.sh"

layer crack synth 0.25 whitenoise gain -10 lowpass 4500 fade p 0 0.25 0.25 fade t 0 0.25 0.25
layer thump synth 0.5 sine 130/34 gain -4 fade t 0 0.5 0.48
layer roar synth 1.1 pinknoise gain -3 lowpass 1100 fade t 0 1.1 1.05 fade t 0 1.1 1.05
layer rubble synth 1.2 brownnoise gain -6 lowpass 420 tremolo 17 55 fade t 0.04 1.2 1.1
mix_down -3 overdrive 9 0
