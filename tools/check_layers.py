#!/usr/bin/env python3
"""Holds every include of the project's own headers to the layers of the tree.

Each folder may include its own headers and those of the folders listed for it below; an
include of any other folder runs upward or sideways (a front end into another, the core into a
writer) and fails the check, with the file, the line and the include named. Tests and the helpers
only tests are built with (*_test.cpp, *_fuzzer.cpp, *_testing.h, *_cases.h, */testing/*) may
also include the shared test helpers in testing/.

    python3 tools/check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

GENERATORS = {"valuables", "items", "arms", "spells"}
# What each folder may include besides itself.
ALLOWED = {
    "dice": set(),
    "text": set(),
    "spells": {"dice", "text"},
    "items": {"dice", "text", "spells"},
    "valuables": {"dice", "text"},
    "arms": {"dice", "text"},
    "platform": set(),
    "core": {"dice", "text", "platform"} | GENERATORS,
    "output": {"core", "text", "dice"},
    "cli": {"core", "output", "platform", "text", "dice"},
    "gui": {"core", "output", "text", "dice"},
    "web": {"core", "output", "text", "dice"},
    "bench": {"core", "output", "gui", "text", "dice", "platform"},
    "testing": {"core", "dice", "text"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def folder_of(path):
    return path.parts[0]


def is_test(path):
    """A test, or a helper that only tests are built with."""
    stem = path.name.split(".")[0]
    return (stem.endswith(("_test", "_fuzzer", "_testing", "_cases", "_test_main"))
            or "testing" in path.parts[1:-1])


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if not path.name.endswith((".h", ".cpp", ".h.in")) or relative.parts[0] == "build":
            continue
        folder = folder_of(relative)
        if folder not in ALLOWED:
            problems.append(f"{relative}: folder {folder}/ has no place in the layers")
            continue
        allowed = ALLOWED[folder] | {folder}
        if is_test(relative):
            allowed = allowed | {"testing"}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in allowed:
                problems.append(f"{relative}:{number}: {folder}/ includes {match.group(1)}/: "
                                f"{line.strip()}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
