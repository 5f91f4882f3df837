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

# A source the build no longer compiles for some target leaves its notes file behind, and gcovr
# would count that copy's branches as never taken: only the objects the build knows are read.
(cd "$build" && ninja -t targets all | sed -n 's/\.o: .*$/.gcno/p' | sort) >"$report/objects"
(cd "$build" && find . -name '*.gcno' | sed 's|^\./||' | sort) |
    comm -13 "$report/objects" - | (cd "$build" && xargs -r rm -f)
rm "$report/objects"

# Only the plug-ins' own objects and the unit tests' are read: gamesim compiles the key names into
# its invariants and tests as well, and that copy is the tool's, not the plug-ins'. The unit tests
# link the frame's very objects, and compile only the plug-ins' text tables again. Branches that
# only exceptions take and those the compiler proved dead are left out: neither is a path the
# plug-ins' code chose.
report() {
    local name=$1
    local objects=("$build/CMakeFiles/script_frame.dir" "$build/store_snack_plugin"
                   "$build/dining_lodging_plugin" "$build/tests/unit")
    local filters=(--root . --filter 'store_snack_plugin/' --filter 'dining_lodging_plugin/'
                   --filter 'script_frame/' --exclude-throw-branches --exclude-unreachable-branches)
    gcovr "${filters[@]}" --txt "$report/$name.txt" --print-summary "${objects[@]}" \
        | tail -n 2 | sed "s/^/$name: /"
    gcovr "${filters[@]}" --branches --txt "$report/$name-branches.txt" \
        --json-pretty --json "$report/$name.json" "${objects[@]}" >/dev/null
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
echo "         $report/suite-branches.txt, $report/soak-branches.txt (branches),"
echo "         $report/suite.json, $report/soak.json (each branch's count, by line)"
