#!/usr/bin/env bash
# What the tests reach of the plug-ins and the script frame, in lines and branches: the test
# command's Linux suite, then the soak's three seeds of the test command alone, so that what
# random play never reaches shows beside what the scenarios reach. Run by hand (the suite takes
# longer unoptimised and counted than in the plain build).
#
#   bash scripts/coverage.sh [FRAMES]
#
# FRAMES is the soak's length per seed (default 100000, as in the test command). The reports are
# printed and kept in build/coverage/report/ (suite.txt, soak.txt, and a branch table each).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-100000}

bash scripts/install-deps.sh
if ! command -v gcovr >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends gcovr >/dev/null
fi

cmake --preset coverage >/dev/null
cmake --build --preset coverage
build=build/coverage
report=$build/report
mkdir -p "$report"

# Branches that only exceptions take (the standard library's throws) and those the compiler
# proved dead are left out: neither is a path the plug-ins' code chose.
report() {
    local name=$1
    local filters=(--root . --filter 'store_snack_plugin/' --filter 'dining_lodging_plugin/'
                   --filter 'script_frame/' --exclude-throw-branches --exclude-unreachable-branches)
    gcovr "${filters[@]}" --object-directory "$build" --txt "$report/$name.txt" --print-summary \
        | tail -n 2 | sed "s/^/$name: /"
    gcovr "${filters[@]}" --object-directory "$build" --branches --txt "$report/$name-branches.txt" \
        >/dev/null
}

clear_counters() {
    find "$build" -name '*.gcda' -delete
}

clear_counters
# The suite's own failures are reported, but the figures are still worth reading.
ctest --preset coverage || echo "coverage: some tests failed; the figures below still stand"
report suite

clear_counters
out=$(mktemp -d)
for seed in 1 2 3; do
    "$build/gamesim" soak --seed "$seed" --frames "$frames" --out "$out" >/dev/null
done
rm -rf "$out"
report soak

echo "reports: $report/suite.txt, $report/soak.txt (lines; missed lines listed),"
echo "         $report/suite-branches.txt, $report/soak-branches.txt (branches)"
