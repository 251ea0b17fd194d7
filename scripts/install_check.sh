#!/usr/bin/env bash
# Builds the program as a packager would, with nothing of the tests' (the
# preset "run", which builds the program's target alone), installs it into
# a prefix of its own and checks that exactly its files arrive there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build-run --prefix "$prefix" >/dev/null
diff -u - <(cd "$prefix" && find . -type f | LC_ALL=C sort) <<'FILES'
./bin/velm
./share/applications/velm.desktop
./share/icons/hicolor/16x16/apps/velm.png
./share/icons/hicolor/32x32/apps/velm.png
./share/velm/click.wav
./share/velm/rotate.wav
./share/velm/spring.wav
FILES
echo "install: the program, its three cues, the desktop entry and its two icons are in place"
