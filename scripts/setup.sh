#!/usr/bin/env bash
# Installs the Debian packages the lesson needs to build, run and test, and
# configures and builds it with a preset of CMakePresets.json: "default"
# (build/) unless another is named. Installs nothing that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libx11-dev libxcb1-dev libxcb-xtest0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fontconfig fonts-liberation2 fonts-comic-neue
    xvfb xauth
    pulseaudio pulseaudio-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset=${1:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
