#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset, build/fuzz) and runs one of them.
#   bash scripts/fuzz.sh profile|scenario [SECONDS]    (default 30)
# The corpus grows in build/fuzz/corpus/TARGET, seeded from tests/fuzz/corpus/TARGET (and, for
# the scenario parser, every scenario of the repository). A crash, hang, leak or sanitizer
# report stops the run with a non-zero status and leaves the input in build/fuzz/findings/TARGET;
# replay it with ./build/fuzz/TARGET_fuzz FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
seconds=${2:-30}
case "$target" in
profile) seeds=(tests/fuzz/corpus/profile) ;;
scenario) seeds=(tests/fuzz/corpus/scenario tests/scenarios scenarios) ;;
*)
    echo "usage: $0 profile|scenario [SECONDS]" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${target}_fuzz"

# The profile target writes its game folder's file thousands of times a second: on a memory
# file system, when there is one, that costs no disk writes (several times the runs).
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$corpus" "$findings"
echo "=== fuzzing $target for $seconds s"
# -timeout: an input taking 10 s is a hang; -rss_limit_mb: a run growing past 2 GB is a fault.
./build/fuzz/"${target}_fuzz" "$corpus" "${seeds[@]}" \
    -dict=tests/fuzz/"$target".dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings"/ -print_final_stats=1
