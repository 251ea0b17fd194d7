#!/usr/bin/env bash
# Builds the lesson and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/app/velm
