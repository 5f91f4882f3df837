#!/bin/sh
# gamesim killed while a scenario plays must take the scenario's game process with it: starts
# gamesim on a scenario that runs for a long time, waits for the process the scenario plays in,
# kills gamesim alone with SIGKILL, at once, and waits, for a bounded number of checks, for every
# process with the game folder on its command line to be gone.
#
# Usage: child_dies_with_parent.sh GAMEDIR COMMAND...
#   COMMAND is gamesim with its arguments (gamesim.exe under Wine too); --dir GAMEDIR is added.
#   The scenario's process is found by GAMEDIR on its command line, which the forked child on
#   Linux and the child process of gamesim.exe both carry; GAMEDIR must be unique to the test.
set -u
dir=$1
shift
checks=300 # of 0.1 s each: a bound for a loaded machine, not a figure of speed

# The state letter of a process (R, S, Z, ...), empty when there is no such process. A process
# killed but not yet reaped by whoever adopted it is a zombie, Z: it no longer runs.
state() {
    sed -n 's/^.*) \([A-Za-z]\) .*$/\1/p' "/proc/$1/stat" 2>/dev/null
}

# The processes other than $1 and this script with the game folder on their command line.
players() {
    for cmdline in /proc/[0-9]*/cmdline; do
        pid=${cmdline#/proc/}
        pid=${pid%/cmdline}
        if [ "$pid" != "$1" ] && [ "$pid" != "$$" ] && tr '\0' '\n' <"$cmdline" 2>/dev/null | grep -qxF -- "$dir"; then
            echo "$pid"
        fi
    done
}

"$@" --dir "$dir" &
parent=$!

child=
i=0
while [ -z "$child" ]; do
    if [ "$i" -ge "$checks" ]; then
        echo "gamesim (pid $parent) started no process to play in"
        kill -KILL "$parent" 2>/dev/null
        exit 1
    fi
    child=$(players "$parent" | head -n 1)
    i=$((i + 1))
    [ -n "$child" ] || sleep 0.1
done
echo "gamesim pid $parent plays in pid $child"

kill -KILL "$parent"
wait "$parent" 2>/dev/null

# Every process with the game folder on its command line must go, not only the one seen first:
# under Wine the first one seen can be a step of making the process rather than the process
# itself. One left playing (or left suspended) would also hold the test's output open.
i=0
while :; do
    left=
    for pid in $(players "$parent"); do
        s=$(state "$pid")
        if [ -n "$s" ] && [ "$s" != Z ] && [ "$s" != X ]; then
            left="$left $pid"
        fi
    done
    if [ -z "$left" ]; then
        echo "the scenario's process is gone with gamesim"
        exit 0
    fi
    if [ "$i" -ge "$checks" ]; then
        echo "the scenario's process (pids$left) still plays after gamesim was killed"
        for pid in $left; do
            kill -KILL "$pid" 2>/dev/null
        done
        exit 1
    fi
    i=$((i + 1))
    sleep 0.1
done
