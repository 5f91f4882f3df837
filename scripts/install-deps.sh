#!/usr/bin/env bash
# Installs what building, touring and testing need on a Debian machine (run as root).
# Does nothing when everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    libboost-context-dev libcairo2-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64 zip
    python3-pefile e2fsprogs
    fonts-dejavu-core fonts-wqy-microhei
    clang libclang-rt-dev
    libboost-dev chromium
)
# The sandbox's browser tests run on node; a machine that has node already (from elsewhere than
# Debian) keeps it, since Debian's npm would want Debian's nodejs in its place.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Playwright's library from npm, at the version the lock file names; it downloads no browser and
# drives Debian's chromium.
sandbox_tests="$(dirname "$0")/../tests/gamesim/sandbox"
if ! cmp -s "$sandbox_tests/package-lock.json" "$sandbox_tests/node_modules/installed-lock.json"; then
    echo "installing the sandbox tests' npm packages"
    (cd "$sandbox_tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
        cp package-lock.json node_modules/installed-lock.json)
fi
