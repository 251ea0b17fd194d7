#!/usr/bin/env bash
# Builds the lesson and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${VELM_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
