# shellcheck shell=bash
# The Debian packages behind ./play and ./check, which both source this file.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libsdl2-dev libsdl2-mixer-dev
    libpugixml-dev zlib1g-dev libpng-dev libstb-dev libfmt-dev picojson-dev libbox2d-dev
    python3 python3-pil python3-numpy lame xfonts-shinonome
)

CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless
    clang-format clang-tidy black python3-pyflakes
    xvfb xauth xdotool tiled
)

step() {
    printf '\n== %s\n' "$*"
}

# Installs those of the named packages that are not there yet.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here. Install these packages as root, then try again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
