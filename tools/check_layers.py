#!/usr/bin/env python3
"""Checks that includes point down the layers, and that libraries stay inside the host's source files."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
FRAMEWORK = 1
LEVELS = {"host": 0, "puzzles": 2, "services": 2, "app": 3}
LIBRARY = re.compile(r"SDL|GLES|AL/|sndfile|libav|libsw|box2d|bt[A-Z]|Bullet|recastnavigation|nlohmann|pugixml")


def level(path):
    return LEVELS.get(Path(path).parts[0], FRAMEWORK)


def faults(path):
    name = path.relative_to(SOURCE)
    for bracket, header in re.findall(r'^#include ([<"])(.+?)[>"]', path.read_text(), re.MULTILINE):
        if bracket == '"' and not (SOURCE / header).exists():
            yield f"{name}: {header} is not written from src/"
        elif bracket == '"' and level(header) > level(name):
            yield f"{name}: {header} belongs to a higher layer"
        elif bracket == "<" and LIBRARY.match(header) and (level(name) > 0 or path.suffix != ".cpp"):
            yield f"{name}: {header} belongs in the host's .cpp files"


found = [fault for path in sorted(SOURCE.rglob("*")) if path.suffix in (".h", ".cpp") for fault in faults(path)]
sys.exit("\n".join(found) or None)
