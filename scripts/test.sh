#!/usr/bin/env bash
# Builds and runs every test: the Linux build, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzz target, and the Windows build under Wine
# when its preset exists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Builds are shared between runs through ccache: a fresh clone in another folder hits the same
# cache, since paths are taken relative to the clone and the working folder is left out of the
# hash. Only the first run on a machine compiles everything.
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi

for preset in linux linux-asan; do
    echo "=== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

# The fuzz targets, half a minute each, side by side (each runs on one core): any crash, hang,
# leak or sanitizer report fails the run.
bash scripts/fuzz.sh profile scenario 30

if grep -q '"name": "windows"' CMakePresets.json; then
    echo "=== windows"
    cmake --preset windows >/dev/null
    cmake --build --preset windows
    ctest --preset windows
fi
