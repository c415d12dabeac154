# What the scripts in this folder share. They source it; it is not run by itself.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    echo "==> $*"
}

fail() {
    echo "$*" >&2
    exit 1
}

# present KIND NAME
present() {
    case $1 in
        program) command -v "$2" ;;
        library) pkg-config --exists "$2" ;;
        file) test -e "$2" ;;
    esac >/dev/null 2>&1
}

# install_packages PURPOSE...: installs what scripts/packages lists for these and is not there.
install_packages() {
    local package purpose kind name missing=() details=
    while read -r package purpose kind name; do
        if [[ " $* " == *" $purpose "* && $package != \#* ]] && ! present "$kind" "$name"; then
            missing+=("$package")
            details+=$'\n'"  the $kind $name (Debian's $package)"
        fi
    done <"$root/scripts/packages"
    ((${#missing[@]} > 0)) || return 0

    present program apt-get || fail "Please install these and try again:$details"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        present program sudo || fail "Please run this as root: apt-get install ${missing[*]}"
        as_root=(sudo "${as_root[@]}")
    fi
    say "Installing ${missing[*]}"
    # One unreachable package source should not stop us if the others have what we need.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER CMAKE_OPTION...
build() {
    say "Building in $1"
    cmake -S "$root" -B "$1" --log-level=WARNING "${@:2}"
    cmake --build "$1" --parallel "$(nproc)"
}
