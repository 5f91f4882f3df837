#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset, build/fuzz) and runs them.
#   bash scripts/fuzz.sh TARGET... [SECONDS]    TARGET: profile or scenario; SECONDS default 30
# Several targets run side by side, each for SECONDS on a core of its own, each printing its
# output once it ends. The corpus grows in build/fuzz/corpus/TARGET, seeded from
# tests/fuzz/corpus/TARGET (and, for the scenario parser, every scenario of the repository). A
# crash, hang, leak or sanitizer report stops that run with a non-zero status and leaves the input
# in build/fuzz/findings/TARGET; replay it with ./build/fuzz/TARGET_fuzz FILE.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
seconds=30
for argument in "$@"; do
    case "$argument" in
    profile | scenario) targets+=("$argument") ;;
    *[!0-9]* | '')
        echo "usage: $0 profile|scenario... [SECONDS]" >&2
        exit 2
        ;;
    *) seconds=$argument ;;
    esac
done
if ((${#targets[@]} == 0)); then
    echo "usage: $0 profile|scenario... [SECONDS]" >&2
    exit 2
fi

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"

# The profile target writes its game folder's file thousands of times a second: on a memory
# file system, when there is one, that costs no disk writes (several times the runs).
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

fuzz() {
    local target=$1 seeds
    case "$target" in
    profile) seeds=(tests/fuzz/corpus/profile) ;;
    scenario) seeds=(tests/fuzz/corpus/scenario tests/scenarios scenarios) ;;
    esac
    local corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    echo "=== fuzzing $target for $seconds s"
    # -timeout: an input taking 10 s is a hang; -rss_limit_mb: a run growing past 2 GB is a fault.
    ./build/fuzz/"${target}_fuzz" "$corpus" "${seeds[@]}" \
        -dict=tests/fuzz/"$target".dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings"/ -print_final_stats=1
}

if ((${#targets[@]} == 1)); then
    fuzz "${targets[0]}"
    exit
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for target in "${targets[@]}"; do
    fuzz "$target" >"$logs/$target" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    status=0
    wait "${pids[$i]}" || status=$?
    cat "$logs/${targets[$i]}"
    if ((status != 0)); then
        echo "=== fuzzing ${targets[$i]} failed with status $status" >&2
        failed=1
    fi
done
exit "$failed"
