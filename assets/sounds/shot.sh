# A short, round zap. It is heard all the time, so it has no hard edge.
. "$(dirname "$0")/studio.sh"

layer zap synth 0.18 triangle 1500/190 fade t 0 0.18 0.17 gain -3
layer buzz synth 0.14 sawtooth 760/120 gain -12 lowpass 2400 fade t 0 0.14 0.13
layer puff synth 0.04 whitenoise gain -14 bandpass 3000 1q fade t 0 0.04 0.04
mix_down -2
