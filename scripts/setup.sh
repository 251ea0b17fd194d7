#!/usr/bin/env bash
# Installs the Debian packages the lesson needs, and configures and builds
# it with a preset of CMakePresets.json: "default" (build/) unless another
# is named. For the preset "run", the program alone, only what building and
# running it takes; for the others the tests' and benchmarks' tools too.
# Installs nothing that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libx11-dev libxcb1-dev
    fontconfig fonts-liberation2 fonts-comic-neue
)
# The tests' sound server is the pulseaudio daemon, which would take the
# place of a desktop's PipeWire: the program itself needs only the sound
# client library that Qt Multimedia brings.
if [ "$preset" != run ]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev libxcb-xtest0-dev
        xvfb xauth
        pulseaudio pulseaudio-utils
    )
fi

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

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
