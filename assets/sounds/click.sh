# A soft, low click, like a well-damped switch.
. "$(dirname "$0")/studio.sh"

layer body synth 0.06 sine 640/380 gain -3 fade t 0 0.06 0.06 fade t 0 0.06 0.06
layer snap synth 0.012 whitenoise gain -10 bandpass 2200 1.5q fade t 0 0.012 0.012
mix_down -6
