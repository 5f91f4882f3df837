#!/usr/bin/env bash
# The long soak: random play of both plug-ins with every invariant checked after every frame,
# several seeds side by side (one per core), in the sanitizer build by default.
#
#   bash scripts/soak.sh [FIRST_SEED] [LAST_SEED] [FRAMES_PER_SEED] [PRESET]
#
# Defaults: seeds 1 to 10, 1,000,000 frames each (10^7 in all), preset linux-asan. A failing
# seed keeps its play as soak-out/soak-SEED.scn, which `gamesim run` replays to the failure.
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-10}
frames=${3:-1000000}
preset=${4:-linux-asan}

bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target gamesim Larderwick Supperwell >/dev/null
gamesim="build/$preset/gamesim"
mkdir -p soak-out

start=$(date +%s)
seq "$first" "$last" | xargs -P "$(nproc)" -I{} sh -c \
    "'$gamesim' soak --seed {} --frames $frames --out soak-out > soak-out/seed-{}.log 2>&1; echo \$? > soak-out/seed-{}.status"
end=$(date +%s)

failed=0
for seed in $(seq "$first" "$last"); do
    grep -h "^soak:\|invariant broken\|crashed\|ERROR: \|runtime error" "soak-out/seed-$seed.log" || true
    if [ "$(cat "soak-out/seed-$seed.status")" != 0 ]; then
        failed=$((failed + 1))
    fi
done
seeds=$((last - first + 1))
echo "soak: $seeds seeds x $frames frames ($preset) in $((end - start)) s: $failed failed"
[ "$failed" = 0 ]
