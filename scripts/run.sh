#!/usr/bin/env bash
# Builds the program alone and opens the lesson's window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
exec build-run/app/velm
