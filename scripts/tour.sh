#!/usr/bin/env bash
# Builds the Linux flavour and plays the built-in tour of both plug-ins in the emulated game.
# Pictures go to tour-out/ (or the folder given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux
./build/linux/gamesim tour --out "${1:-tour-out}"
