#!/usr/bin/env bash
# Builds and installs the program alone, as a packager would; then builds
# the lesson and runs every test, headless: once in the normal build, then
# again built with AddressSanitizer and UndefinedBehaviorSanitizer, with
# every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_check.sh
for preset in default sanitize; do
    bash scripts/setup.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
