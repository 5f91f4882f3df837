"""Reads the version resource of a built .asi back with pefile (Debian's python3-pefile) and
fails unless it carries the project's version as File and Product version, in the fixed part
and in the strings, with the plug-in's name, a description, the authors as the company and the
licence's copyright line.

Usage: python3 check_version.py MODULE NAME VERSION"""
import sys

import pefile


def main():
    module, name, version = sys.argv[1:4]
    pe = pefile.PE(module)
    problems = []
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        print(f"{module}: no version resource")
        return 1
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [int(part) for part in version.split(".")] + [0]
    wanted_ms = (numbers[0] << 16) | numbers[1]
    wanted_ls = (numbers[2] << 16) | numbers[3]
    for what in ("File", "Product"):
        ms = getattr(fixed, what + "VersionMS")
        ls = getattr(fixed, what + "VersionLS")
        if (ms, ls) != (wanted_ms, wanted_ls):
            problems.append(f"fixed {what} version {ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                for key, value in table.entries.items():
                    strings[key.decode()] = value.decode()
    wanted = {"FileVersion": version, "ProductVersion": version, "ProductName": name,
              "OriginalFilename": name + ".asi",
              "CompanyName": "the Larderwick and Supperwell authors",
              "LegalCopyright": "Copyright (c) 2026 the Larderwick and Supperwell authors, MIT License"}
    for key, value in wanted.items():
        if strings.get(key) != value:
            problems.append(f"{key} is {strings.get(key)!r}, wanted {value!r}")
    if not strings.get("FileDescription"):
        problems.append("no FileDescription")
    if problems:
        print(f"{module}:\n  " + "\n  ".join(problems))
        return 1
    print(f"{module}: {name} {version}, \"{strings['FileDescription']}\"")
    return 0


if __name__ == "__main__":
    sys.exit(main())
