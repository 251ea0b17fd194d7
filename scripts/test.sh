#!/usr/bin/env bash
# Builds the lesson and runs every test, headless: once in the normal build,
# then again built with AddressSanitizer and UndefinedBehaviorSanitizer, with
# every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in default sanitize; do
    bash scripts/setup.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
