#!/usr/bin/env python3
"""Paints the cities, flags and backdrops into assets/. The same code always gives the same files."""

import argparse
import importlib
import pkgutil
from pathlib import Path

import places
from kit.gallery import PICTURES

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ASSETS, help="the folder to write to, in place of assets/")
    out = parser.parse_args().out

    for module in pkgutil.iter_modules(places.__path__):
        importlib.import_module(f"places.{module.name}")
    for path, render in PICTURES.items():
        target = out / f"{path}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(render().encode())
    print(f"Painted {len(PICTURES)} pictures into {out}")


if __name__ == "__main__":
    main()
