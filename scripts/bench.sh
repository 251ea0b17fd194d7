#!/usr/bin/env bash
# Builds the lesson and runs its benchmarks, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
echo "cores: $(nproc)"
"build/bench/velm_turn_bench" "$@"
for i in 1 2 3; do "build/bench/velm_startup_bench"; done
