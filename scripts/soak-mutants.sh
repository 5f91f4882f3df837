#!/usr/bin/env bash
# Holds the soak to what it claims: each fault of tests/mutants/ (a small patch to the plug-ins)
# is put into a scratch copy of the sources, the plug-ins are built again, and the soak plays
# the README's three seeds against them. Prints, per fault and seed, the frame at which an
# invariant caught it; "not exercised" when the play showed exactly what the unchanged plug-ins
# show (timeline and final state: the seed never reaches the fault, and no check could); else
# "missed". Exits 0 when every fault is caught by every seed that shows it and by one seed at
# least. Run by hand; it takes a while (one build of gamesim, then the plug-ins once per fault,
# 3 x FRAMES frames of soak per fault).
#
#   bash scripts/soak-mutants.sh [FRAMES] [PATCH...]
#
# FRAMES defaults to 100000; with no PATCH, every tests/mutants/*.patch. The work tree is never
# touched: the copy is made from its files (uncommitted changes included) in a temporary folder,
# kept as SOAK_MUTANTS_DIR when that is set (to build once and try again faster).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-100000}
shift || true
patches=("$@")
if [ ${#patches[@]} -eq 0 ]; then
    patches=(tests/mutants/*.patch)
fi
seeds="1 2 3"

scratch=${SOAK_MUTANTS_DIR:-$(mktemp -d /tmp/soak-mutants.XXXXXX)}
mkdir -p "$scratch/src"
# The sources as they stand, without any build or output folder.
{ git ls-files -z; git ls-files -z --others --exclude-standard; } |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$scratch/src"
src="$scratch/src"
log="$scratch/log"
mkdir -p "$log"

build() {
    (cd "$src" && cmake --build --preset linux --target "$@" > "$log/build.txt" 2>&1)
}
(cd "$src" && cmake --preset linux > "$log/configure.txt" 2>&1)
build gamesim Larderwick Supperwell

# One soak; prints the frame of the first broken invariant, "held" or "crashed". The play is
# kept in out/NAME/soak-SEED.scn.
soak() {
    local name=$1 seed=$2 out
    out=$("$src/build/linux/gamesim" soak --seed "$seed" --frames "$frames" --keep \
        --out "$scratch/out/$name" 2>&1 || true)
    printf '%s\n' "$out" > "$log/$name-seed-$seed.txt"
    if grep -q "every invariant held" <<< "$out"; then
        echo held
    elif grep -q "invariant broken at frame" <<< "$out"; then
        sed -n 's/.*invariant broken at frame \([0-9]*\): .*/\1/p' <<< "$out" | head -1
    else
        echo crashed
    fi
}

# What a player could see of a kept play (the timeline of everything the game showed, and the
# state at its end) with the plug-ins of a folder.
seen() {
    local scenario=$1 plugins=$2
    "$src/build/linux/gamesim" run "$scenario" --plugins "$plugins" --state "$log/state.json" \
        2>&1 | cat - "$log/state.json" | md5sum
}

# A play the fault held through: "not exercised" when the faulty plug-ins showed exactly what
# the unchanged ones show (no check could have told them apart), else "missed".
held() {
    local name=$1 seed=$2 scenario="$scratch/out/$1/soak-$2.scn"
    if [ "$(seen "$scenario" "$src/build/linux")" = "$(seen "$scenario" "$scratch/unchanged")" ]; then
        echo "not exercised"
    else
        echo missed
    fi
}

mkdir -p "$scratch/unchanged"
cp "$src/build/linux/Larderwick.so" "$src/build/linux/Supperwell.so" "$scratch/unchanged/"

# The unchanged plug-ins must hold every invariant, or a catch below would mean nothing.
for seed in $seeds; do
    result=$(soak unchanged "$seed")
    if [ "$result" != held ]; then
        echo "soak-mutants: the unchanged plug-ins fail seed $seed ($result); see $log" >&2
        exit 1
    fi
done

printf '| fault | seed 1 | seed 2 | seed 3 | caught by |\n|---|---|---|---|---|\n'
missed=0   # faults a seed played and no invariant caught
unplayed=0 # faults no seed caught (each seed missed it or never played it)
for patch in "${patches[@]}"; do
    name=$(basename "$patch" .patch)
    patch -s -p1 -d "$src" < "$patch"
    if ! build Larderwick Supperwell; then
        patch -s -R -p1 -d "$src" < "$patch"
        printf '| %s | does not build | | | |\n' "$name"
        missed=$((missed + 1))
        continue
    fi
    row="| $name |"
    caught=0
    unexercised=0
    first=""
    for seed in $seeds; do
        result=$(soak "$name" "$seed")
        case $result in
        held)
            result=$(held "$name" "$seed")
            row="$row $result |"
            if [ "$result" = "not exercised" ]; then
                unexercised=$((unexercised + 1))
            fi
            ;;
        crashed) row="$row crashed |"; caught=$((caught + 1)) ;;
        *)
            row="$row frame $result |"
            caught=$((caught + 1))
            if [ -z "$first" ]; then
                first=$(sed -n 's/.*invariant broken at frame [0-9]*: //p' \
                    "$log/$name-seed-$seed.txt" | head -1 | tr -s '\t' ' ')
            fi
            ;;
        esac
    done
    printf '%s %s |\n' "$row" "${first:-}"
    if [ $((caught + unexercised)) -lt 3 ]; then
        missed=$((missed + 1))
    fi
    if [ "$caught" = 0 ]; then
        unplayed=$((unplayed + 1))
    fi
    patch -s -R -p1 -d "$src" < "$patch"
done
build Larderwick Supperwell
echo
echo "soak-mutants: ${#patches[@]} faults; $missed played by a seed without being caught;" \
    "$unplayed caught by no seed of $frames frames"
if [ -z "${SOAK_MUTANTS_DIR:-}" ]; then
    rm -rf "$scratch"
fi
[ "$missed" = 0 ] && [ "$unplayed" = 0 ]
