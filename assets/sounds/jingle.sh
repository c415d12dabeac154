# Bells that climb a D major chord, the bright twin of the tune's D minor.
. "$(dirname "$0")/studio.sh"

# bell NOTE START LENGTH
bell() {
    layer "$1" synth "$3" triangle "$1" gain -3 fade t 0.003 "$3" "$3" fade t 0 "$3" "$3" pad "$2"
    layer "$1-shine" synth "$3" square "$1" gain -18 lowpass 3500 fade t 0.003 0.3 0.29 pad "$2"
}

bell A4 0.00 0.5
bell D5 0.10 0.5
bell F#5 0.20 0.5
bell A5 0.30 1.0
bell D6 0.46 1.1
bell F#6 0.62 1.2
mix_down -4 reverb 45 50 100 0
