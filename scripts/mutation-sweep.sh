#!/usr/bin/env bash
# The systematic mutation sweep: every mechanical mutant of the plug-ins' and the script frame's
# sources (operators swapped, integer constants moved by one, conditions negated, statements
# removed), each built into a scratch copy of the sources and held against the fast part of the
# test command. Prints each mutant's fate and the score: killed, survived, equivalent (the shipping
# plug-ins come out byte-identical, so no test could tell), stillborn (does not compile; not
# counted). Run by hand; all of them take hours, so a sample is the usual run.
#
#   bash scripts/mutation-sweep.sh [--sample N] [--seed S] [--only ID...]
#   bash scripts/mutation-sweep.sh --list
#
# The scratch copy is kept as MUTATION_SWEEP_DIR when that is set (to build once and sweep again
# faster); the work tree is never touched. The last run's mutants and fates are in its
# results.json.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--list" ]; then
    exec python3 scripts/mutation_sweep.py list
fi
bash scripts/install-deps.sh
scratch=${MUTATION_SWEEP_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/mutation-sweep.XXXXXX")}
python3 scripts/mutation_sweep.py run "$scratch" "$@"
echo "scratch copy: $scratch"
