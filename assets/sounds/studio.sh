# Sourced by each sound's script, whose one argument is the WAV file to write.
set -eu
result=$1
layers=$(mktemp -d)
trap 'rm -r "$layers"' EXIT

# layer NAME EFFECT...: one voice of the sound, made from nothing by sox effects.
layer() {
    name=$1
    shift
    sox -R -r 44100 -c 1 -n -b 32 -e floating-point "$layers/$name.wav" "$@"
}

# mix_down PEAK_DB EFFECT...: mixes the layers, and fades both ends so that neither pops.
mix_down() {
    peak=$1
    shift
    sox -R -D -m "$layers"/*.wav -b 16 -e signed-integer "$result" "$@" \
        highpass 25 fade t 0.001 -0 0.01 gain -n "$peak"
}
