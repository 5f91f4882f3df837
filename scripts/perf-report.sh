#!/usr/bin/env bash
# Instructions per frame of the emulated game, counted by callgrind: an idle game with both
# plug-ins, the same with the shop menu and with the inventory menu open, and the ProtocolFloor
# test plug-in (the same native calls and pushes as the idle frame, bare). Each case is played
# for N and for 2N frames and the difference divided by N, so loading and start-up cancel out.
# The instructions are split into each plug-in's own code (with the C and C++ library code it
# calls), the host operations it calls (the native-call protocol, GetTickCount,
# GetAsyncKeyState), the native handlers, and the rest: the frame loop. Last, each plug-in's
# own instructions per native call and argument push.
#
#   bash scripts/perf-report.sh [N] [BUILD_DIR]     (N 2000, BUILD_DIR build/linux)
#
# Installs valgrind and python3 if they are missing (Debian, as root). Needs the linux build.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-2000}
build=$(realpath "${2:-build/linux}")

missing=()
command -v valgrind >/dev/null || missing+=(valgrind)
command -v python3 >/dev/null || missing+=(python3)
if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
for file in gamesim Larderwick.so Supperwell.so ProtocolFloor.so; do
    [[ -e $build/$file ]] || { echo "no $build/$file: build the linux preset first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# case name, plug-ins, set-up commands (\n-separated), run last
cases=(
    "idle|Larderwick Supperwell|"
    "shop menu|Larderwick Supperwell|at store 1\nrun 30 frames\ntap E\nrun 30 frames"
    "inventory menu|Larderwick Supperwell|run 30 frames\ntap N\nrun 30 frames"
    "protocol floor|ProtocolFloor|"
)

# The largest output file of a run is the game's: gamesim plays in a child process.
profile() { # case-file-stem frames scenario
    valgrind --tool=callgrind --callgrind-out-file="$work/$1.$2.%p" \
        "$build/gamesim" run "$3" --quiet --plugins "$build" >/dev/null 2>&1
    ls -S "$work/$1.$2".* | head -1
}

results=()
for i in "${!cases[@]}"; do
    IFS='|' read -r name plugins setup <<<"${cases[$i]}"
    files=()
    for n in "$frames" $((2 * frames)); do
        scenario="$work/case$i.$n.scn"
        {
            for p in $plugins; do echo "plugin $p"; done
            printf '%b\n' "$setup"
            echo "run $n frames"
        } >"$scenario"
        files+=("$(profile "case$i" "$n" "$scenario")")
    done
    libraries=()
    for p in $plugins; do libraries+=("$build/$p.so"); done
    results+=("$name|$(python3 scripts/perf_report.py "$build/gamesim" "${libraries[@]}" -- "${files[@]}" | tr '\n' '|')")
done

python3 - "$frames" "${results[@]}" <<'PYTHON'
import json, sys
frames = int(sys.argv[1])
rows = []
for result in sys.argv[2:]:
    name, first, second, _ = result.split("|")
    a, b = json.loads(first), json.loads(second)
    per = lambda key, sub=None: ((b[key][sub] - a[key][sub]) if sub else (b[key] - a[key])) / frames
    rows.append((name, a, b, per))

print(f"Instructions per frame (callgrind; frames {frames} to {2 * frames} of each case)\n")
print(f"{'case':<16}{'total':>9}{'Larderwick':>12}{'Supperwell':>12}{'Floor':>9}"
      f"{'host ops':>10}{'handlers':>10}{'frame loop':>12}")
idle = None
for name, a, b, per in rows:
    own = {p: per("own", p) for p in a["own"]}
    total = per("total")
    if name == "idle":
        idle = total
    print(f"{name:<16}{total:>9.0f}{own.get('Larderwick', 0):>12.0f}"
          f"{own.get('Supperwell', 0):>12.0f}{own.get('ProtocolFloor', 0):>9.0f}"
          f"{per('host'):>10.0f}{per('handlers'):>10.0f}{per('frame_loop'):>12.0f}")

print("\nOwn instructions per native call and argument push")
for name, a, b, per in rows:
    for plugin in a["own"]:
        calls, pushes = per("calls", plugin), per("pushes", plugin)
        if calls + pushes > 0:
            print(f"  {name:<16}{plugin:<14}{per('own', plugin) / (calls + pushes):6.2f}"
                  f"   ({calls:.0f} calls, {pushes:.0f} pushes a frame)")
floor = [per("total") for name, a, b, per in rows if name == "protocol floor"]
if idle and floor:
    print(f"\nIdle frame against the protocol floor run with the game's handlers: "
          f"{idle / floor[0]:.2f}x (the timed floor, with handlers that do nothing, is "
          f"perf_suite's)")
PYTHON
