#!/usr/bin/env python3
"""Mechanical mutants of the plug-ins' sources, and the sweep that plays the tests against each.

Nobody chooses these faults: every place in the plug-ins' code where one of the operators below
applies gives one mutant. A mutant is a one-token (or one-statement) change to one line:

  rel    a relational operator swapped:  <  <=  >  >=  ==  !=
  arith  a binary + or - swapped, and += / -= swapped
  const  an integer literal moved by one, up and down
  neg    an if or while condition negated
  del    a statement that calls or assigns removed

Each mutant is built into a scratch copy of the sources. One whose shipping plug-ins come out
byte-identical (stripped) to the unchanged ones cannot be told apart by any test: it counts as
equivalent. One that does not compile is stillborn and not counted. Every other one runs the
fast part of the test command; a failing test kills it, else it survived.

  mutation_sweep.py list [--files ...]            prints every mutant, one a line
  mutation_sweep.py run SCRATCH [--sample N] [--seed S] [--only ID ...]
"""

import argparse
import hashlib
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
FOLDERS = ["store_snack_plugin", "dining_lodging_plugin", "script_frame"]

# The fast part of the test command: every Linux test but the soaks, benchmarks, the sandbox's
# browser tests and the long runs, which take minutes and add nothing a mutant needs.
SLOW_TESTS = r"^(soak/|gamesim/soak|bench/|sandbox/|gamesim/million_line|gamesim/child_dies)"

TOKEN = re.compile(
    r"""(?P<str>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')
      | (?P<comment>//.*)
      | (?P<num>\b(?:0[xX][0-9a-fA-F]+|\d+)(?:[uU]?[lL]{0,2}|[lL]{1,2}[uU]?)\b(?!\.))
      | (?P<float>\b\d+\.\d*(?:[eE][-+]?\d+)?[fF]?|\.\d+[fF]?)
      | (?P<ident>[A-Za-z_]\w*)
      | (?P<op><<=|>>=|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||\+=|-=|\*=|/=|::|[-+*/%<>=!&|^~?:;,.(){}\[\]])
      | (?P<space>\s+)""",
    re.X,
)

REL_SWAP = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
ARITH_SWAP = {"+": "-", "-": "+", "+=": "-=", "-=": "+="}


def tokens(line):
    """The line's tokens as (kind, text, start); None where the line holds what the scanner
    does not follow (block comments, raw strings), so that such a line gives no mutant."""
    out, pos = [], 0
    while pos < len(line):
        m = TOKEN.match(line, pos)
        if not m:
            return None
        kind = m.lastgroup
        if kind == "comment":
            break
        if kind != "space":
            out.append((kind, m.group(), m.start()))
        pos = m.end()
    return out


def template_angles(toks):
    """Indices of < and > that open or close a template's arguments (std::array<int, 6>,
    static_cast<int>(...)), which are no comparisons."""
    skip = set()
    for i, (kind, text, _) in enumerate(toks):
        if text != "<" or i == 0 or toks[i - 1][0] != "ident":
            continue
        depth, j = 0, i
        while j < len(toks):
            t = toks[j][1]
            if t == "<":
                depth += 1
            elif t == ">":
                depth -= 1
                if depth == 0:
                    break
            elif t in (";", "{", "&&", "||") or (t == ")" and depth == 1 and j == i + 1):
                j = len(toks)
                break
            j += 1
        if j < len(toks) and j + 1 < len(toks) and toks[j + 1][1] in ("(", "{", "::", ">", ",", ")") \
                or j + 1 < len(toks) and toks[j + 1][0] == "ident":
            skip.update((i, j))
    return skip


def binary_position(toks, i):
    """Whether the operator at i stands between two operands."""
    if i == 0 or i + 1 >= len(toks):
        return False
    before, after = toks[i - 1], toks[i + 1]
    left = before[0] in ("ident", "num", "float") or before[1] in (")", "]")
    right = after[0] in ("ident", "num", "float", "str") or after[1] in ("(", "!", "-")
    return left and right and before[1] not in ("return", "case")


def condition_span(line, toks):
    """The parentheses of an if or while that opens and closes on this line: (open, close)."""
    for i, (kind, text, start) in enumerate(toks):
        if kind == "ident" and text in ("if", "while") and i + 1 < len(toks) and toks[i + 1][1] == "(":
            depth = 0
            for kind2, text2, start2 in toks[i + 1:]:
                if text2 == "(":
                    depth += 1
                elif text2 == ")":
                    depth -= 1
                    if depth == 0:
                        return toks[i + 1][2], start2
            return None
    return None


STATEMENT = re.compile(r"^\s*[A-Za-z_][\w:]*(?:(?:\.|->)\w+|\[[^\]]*\])*\s*(?:\(|=[^=]|\+=|-=|\+\+|--|\|=|&=)")
DECLARATION = re.compile(r"^\s*(?:const\s+|static\s+|auto\b|unsigned\b|int\b|bool\b|float\b|double\b|char\b|"
                         r"std::|uint\w*\b|int\w*_t\b|DWORD\b|[A-Z]\w*\s+[a-z]\w*\s*[=;({\[])")


def mutants_of_line(path, number, line):
    stripped = line.strip()
    if not stripped or stripped.startswith(("#", "//", "/*", "*")):
        return []
    toks = tokens(line)
    if toks is None:
        return []
    found = []

    def replace(start, old, new, kind):
        found.append({
            "file": path, "line": number, "kind": kind,
            "text": line[:start] + new + line[start + len(old):],
            "what": f"{old} -> {new}",
        })

    angles = template_angles(toks)
    for i, (kind, text, start) in enumerate(toks):
        if kind == "op" and text in REL_SWAP and i not in angles and binary_position(toks, i):
            replace(start, text, REL_SWAP[text], "rel")
        elif kind == "op" and text in ("+=", "-="):
            replace(start, text, ARITH_SWAP[text], "arith")
        elif kind == "op" and text in ("+", "-") and binary_position(toks, i):
            replace(start, text, ARITH_SWAP[text], "arith")
        elif kind == "num":
            # Array sizes and template arguments give stillborn or equivalent mutants; they are
            # built and counted as such like any other.
            digits = re.match(r"(0[xX][0-9a-fA-F]+|\d+)", text).group(1)
            suffix = text[len(digits):]
            value = int(digits, 16) if digits.lower().startswith("0x") else int(digits)
            for step in (1, -1):
                moved = value + step
                if moved < 0:
                    continue
                new = (hex(moved) if digits.lower().startswith("0x") else str(moved)) + suffix
                replace(start, text, new, "const")
    span = condition_span(line, toks)
    if span:
        open_, close = span
        inner = line[open_ + 1:close]
        found.append({
            "file": path, "line": number, "kind": "neg",
            "text": line[:open_ + 1] + "!(" + inner + ")" + line[close:],
            "what": f"({inner}) -> (!({inner}))",
        })
    if (stripped.endswith(";") and STATEMENT.match(line) and not DECLARATION.match(line)
            and stripped.count("(") == stripped.count(")") and not stripped.startswith("return")):
        indent = line[:len(line) - len(line.lstrip())]
        found.append({
            "file": path, "line": number, "kind": "del",
            "text": indent + ";\n", "what": f"removed: {stripped}",
        })
    return found


def source_files(folders):
    files = []
    for folder in folders:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith((".cpp", ".h")):
                files.append(os.path.join(folder, name))
    return files


def all_mutants(folders):
    result = []
    for path in source_files(folders):
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            lines = f.readlines()
        in_block = False
        for number, line in enumerate(lines, 1):
            if in_block:
                in_block = "*/" not in line
                continue
            if line.lstrip().startswith("/*"):
                in_block = "*/" not in line
                continue
            for m in mutants_of_line(path, number, line):
                if not m["text"].endswith("\n"):
                    m["text"] += "\n"
                result.append(m)
    for index, m in enumerate(result):
        m["id"] = f"{m['file']}:{m['line']}:{m['kind']}:{index}"
    return result


def run(cmd, cwd, timeout=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=timeout)


def stripped_digest(paths):
    digest = hashlib.sha256()
    for path in paths:
        with tempfile.NamedTemporaryFile() as out:
            subprocess.run(["objcopy", "--strip-all", "--remove-section=.note.gnu.build-id",
                            path, out.name], check=True)
            with open(out.name, "rb") as f:
                digest.update(f.read())
    return digest.hexdigest()


def sweep(args):
    scratch = os.path.abspath(args.scratch)
    src = os.path.join(scratch, "src")
    build = os.path.join(src, "build", "linux")
    if not os.path.isdir(src):
        os.makedirs(src)
        subprocess.run(f"cd '{ROOT}' && {{ git ls-files -z; git ls-files -z --others --exclude-standard; }} "
                       f"| tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C '{src}'",
                       shell=True, check=True)
    print("building the unchanged sources", flush=True)
    if run(["cmake", "--preset", "linux"], src).returncode != 0:
        sys.exit("mutation-sweep: configure failed")
    made = run(["cmake", "--build", "--preset", "linux"], src)
    if made.returncode != 0:
        sys.exit("mutation-sweep: the unchanged sources do not build\n" + made.stdout[-3000:])
    plugins = [os.path.join(build, "Larderwick.so"), os.path.join(build, "Supperwell.so")]
    unchanged = stripped_digest(plugins)
    ctest = ["ctest", "--preset", "linux", "-E", SLOW_TESTS, "--stop-on-failure", "--timeout", "120"]
    started = time.time()
    base = run(ctest, src)
    if base.returncode != 0:
        sys.exit("mutation-sweep: the unchanged sources fail the fast tests\n" + base.stdout[-3000:])
    print(f"fast tests on the unchanged sources: {time.time() - started:.0f} s", flush=True)

    mutants = all_mutants(FOLDERS)
    if args.only:
        mutants = [m for m in mutants if m["id"] in args.only]
    elif args.sample and args.sample < len(mutants):
        mutants = random.Random(args.seed).sample(mutants, args.sample)
        mutants.sort(key=lambda m: int(m["id"].rsplit(":", 1)[1]))
    results = []
    for n, m in enumerate(mutants, 1):
        path = os.path.join(src, m["file"])
        with open(path, encoding="utf-8") as f:
            original = f.readlines()
        changed = list(original)
        changed[m["line"] - 1] = m["text"]
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(changed)
        try:
            made = run(["cmake", "--build", "--preset", "linux"], src)
            if made.returncode != 0:
                verdict = "stillborn"
            elif stripped_digest(plugins) == unchanged:
                verdict = "equivalent"
            else:
                try:
                    tested = run(ctest, src, timeout=1800)
                    verdict = "killed" if tested.returncode != 0 else "survived"
                    if verdict == "killed":
                        failed = re.findall(r"\d+ - (\S+) \(", tested.stdout)
                        m["killed_by"] = failed[0] if failed else "?"
                except subprocess.TimeoutExpired:
                    verdict = "killed"
                    m["killed_by"] = "timeout"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(original)
        m["verdict"] = verdict
        results.append(m)
        print(f"[{n}/{len(mutants)}] {verdict:10} {m['file']}:{m['line']} {m['kind']} {m['what']}"
              + (f"  ({m['killed_by']})" if "killed_by" in m else ""), flush=True)
    # Build the unchanged sources again, so the scratch tree is left as found.
    run(["cmake", "--build", "--preset", "linux"], src)

    counts = {v: sum(1 for r in results if r["verdict"] == v)
              for v in ("killed", "survived", "equivalent", "stillborn")}
    scored = counts["killed"] + counts["survived"]
    print()
    print(f"mutants: {len(results)} ({counts['stillborn']} stillborn, not counted)")
    print(f"killed {counts['killed']}, survived {counts['survived']}, equivalent {counts['equivalent']}")
    if scored:
        print(f"score: {100.0 * counts['killed'] / scored:.1f} % of non-equivalent mutants killed")
    survivors = [r for r in results if r["verdict"] == "survived"]
    if survivors:
        print("survivors:")
        for r in survivors:
            print(f"  {r['file']}:{r['line']} {r['kind']} {r['what']}")
    with open(os.path.join(scratch, "results.json"), "w", encoding="utf-8") as f:
        json.dump(results, f, indent=1)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    listing = sub.add_parser("list")
    listing.add_argument("--files", nargs="*", default=FOLDERS)
    running = sub.add_parser("run")
    running.add_argument("scratch")
    running.add_argument("--sample", type=int, default=0)
    running.add_argument("--seed", type=int, default=1)
    running.add_argument("--only", nargs="*")
    args = parser.parse_args()
    if args.command == "list":
        for m in all_mutants(args.files):
            print(f"{m['id']}\t{m['what']}")
        return 0
    return sweep(args)


if __name__ == "__main__":
    sys.exit(main())
