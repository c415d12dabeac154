# The dry tick of a key.
. "$(dirname "$0")/studio.sh"

layer tick synth 0.03 whitenoise gain -3 bandpass 3800 2q fade t 0 0.03 0.03 fade t 0 0.03 0.03
layer ping synth 0.045 sine 1760 gain -14 fade t 0 0.045 0.045 fade t 0 0.045 0.045
layer thud synth 0.03 sine 260 gain -14 fade t 0 0.03 0.03
mix_down -7
