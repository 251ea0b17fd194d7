#!/usr/bin/env bash
# Builds the lesson and runs every test, headless: once in the normal build,
# then again built with AddressSanitizer and UndefinedBehaviorSanitizer, with
# every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

bash scripts/setup.sh
ctest --test-dir "${VELM_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"

VELM_BUILD_DIR=build-sanitize VELM_CMAKE_ARGS="-DVELM_SANITIZE=ON -DVELM_BENCH=OFF -DCMAKE_CXX_FLAGS=-Werror" \
    bash scripts/setup.sh
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
