#!/usr/bin/python3
"""Draws assets/art/ again: all of it, or the modules named on the command line."""

import importlib
import sys
from pathlib import Path

if __name__ == "__main__":
    for name in sys.argv[1:] or sorted(file.stem for file in Path(__file__).parent.glob("*.py")):
        module = importlib.import_module(name)
        if hasattr(module, "draw"):
            module.draw()
