#!/usr/bin/env python3
"""Fails when a folder of src/ includes a header of a folder above it in the layering.

Each folder may include its own headers and those of the folders listed before it; folders on the
same rung (the module folders) may not include one another. The order is that of src/README.md.
"""
import pathlib
import re
import sys

LAYERS = [
    ["core"],
    ["content", "platform"],
    ["language"],
    ["speech", "tones"],
    ["widgets"],
    ["shell"],
    ["pinyin", "characters", "lessons"],
    ["update"],
    ["app", "plugins"],
]
RUNG = {folder: rung for rung, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.M)


def main(src: pathlib.Path) -> int:
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in RUNG:
            problems.append(f"{path}: the folder {folder} has no place in the layering")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included == folder or included not in RUNG:
                continue
            if RUNG[included] >= RUNG[folder]:
                problems.append(f"{path.relative_to(src)} includes {included}/, which is not below {folder}/")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
