#!/usr/bin/env python3
"""Splits callgrind's count of instructions (Ir) between the parts of the emulated game.

Reads callgrind output files and prints, per file, the instructions of each plug-in's own code
(its library's functions, with what they call outside the game: the C and C++ libraries), of
the host operations the plug-ins call (the native-call protocol and the Windows functions of the
game, their handlers left out), of the native handlers (Native_*, with what they call) and of
the rest (the frame loop: frames, fibre switches, waits, the screen diff), and how many native
calls and argument pushes each plug-in made. perf-report.sh runs it on N and 2N frames and
prints the difference, per frame.

    perf_report.py GAMESIM_PATH PLUGIN_LIBRARY... -- CALLGRIND_FILE...
prints one JSON object per file.
"""
import json
import re
import sys

HOST_OPERATIONS = {"nativeInit", "nativePush64", "nativeCall", "GetTickCount",
                   "GetAsyncKeyState", "GetPrivateProfileIntA", "WritePrivateProfileStringA"}


def read(path):
    """Self cost per (object, function), and the call arcs (caller object, caller function,
    callee object, callee function, count, inclusive cost)."""
    names = {}  # (kind, id) -> name

    def name(kind, text):
        m = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not m:
            return text
        key = (kind, m.group(1))
        if m.group(2) is not None:
            names[key] = m.group(2)
        return names.get(key, "?")

    self_cost = {}
    arcs = []
    total = 0
    ob = fn = None
    cob = cfn = None
    pending_calls = None
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            head = line[0]
            if head.isdigit() or head in "+-*":
                cost = int(line.split()[-1])
                if pending_calls is not None:
                    arcs.append((ob, fn, cob if cob is not None else ob, cfn, pending_calls,
                                 cost))
                    pending_calls = None
                    cob = cfn = None
                else:
                    self_cost[(ob, fn)] = self_cost.get((ob, fn), 0) + cost
                continue
            if line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
                continue
            key, _, value = line.partition("=")
            if key == "ob":
                ob = name("ob", value)
            elif key == "fn":
                fn = name("fn", value)
            elif key == "cob":
                cob = name("ob", value)
            elif key == "cfn":
                cfn = name("fn", value)
            elif key == "calls":
                pending_calls = int(value.split()[0])
    return total, self_cost, arcs


def split(path, gamesim, plugins):
    total, self_cost, arcs = read(path)
    game_objects = {gamesim}
    plugin_of = {p: p.rsplit("/", 1)[-1].rsplit(".", 1)[0] for p in plugins}
    own = {name: 0 for name in plugin_of.values()}
    calls = {name: 0 for name in plugin_of.values()}
    pushes = {name: 0 for name in plugin_of.values()}
    host = 0
    handlers = 0
    for (ob, fn), cost in self_cost.items():
        if ob in plugin_of:
            own[plugin_of[ob]] += cost
    for ob, fn, cob, cfn, count, cost in arcs:
        if cfn is not None and cfn.startswith("Native_"):
            handlers += cost
        if ob not in plugin_of:
            continue
        plugin = plugin_of[ob]
        if cob in game_objects:
            if cfn in HOST_OPERATIONS:
                host += cost
            if cfn == "nativeInit":
                calls[plugin] += count
            elif cfn == "nativePush64":
                pushes[plugin] += count
        elif cob not in plugin_of:
            own[plugin] += cost  # the C and C++ libraries, on the plug-in's behalf
    host -= handlers  # nativeCall's inclusive cost holds the handlers it ran
    frame_loop = total - sum(own.values()) - host - handlers
    return {"total": total, "own": own, "calls": calls, "pushes": pushes, "host": host,
            "handlers": handlers, "frame_loop": frame_loop}


def main(argv):
    cut = argv.index("--")
    gamesim, plugins, files = argv[1], argv[2:cut], argv[cut + 1:]
    for path in files:
        print(json.dumps(split(path, gamesim, plugins)))


if __name__ == "__main__":
    main(sys.argv)
