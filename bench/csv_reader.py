#!/usr/bin/env python3
"""Python's csv module reading the English Normal bank (the same text the
game deciphers), beside the game's own reader measured by bench_content."""
import csv
import io
import json
import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BANK = os.path.join(ROOT, "assets", "Lorvane", "Levels", "English", "Normal", "Level.csv")
RESULT = os.path.join(ROOT, "build", "release", "bench_content.json")


def main():
    if not os.path.exists(BANK):
        print("csv_reader: no English Normal bank, skipped")
        return 0
    with open(BANK, encoding="utf-8", newline="") as f:
        text = f.read()
    size = len(text.encode("utf-8"))

    def read():
        return list(csv.reader(io.StringIO(text)))

    read()
    runs, start = 0, time.perf_counter()
    while True:
        read()
        runs += 1
        elapsed = time.perf_counter() - start
        if elapsed >= 0.5 and runs >= 5:
            break
    mbps = size * runs / elapsed / 1e6
    print(f"Python csv module: {mbps:9.1f} MB/s ({size} bytes, {runs} runs)")
    if os.path.exists(RESULT):
        with open(RESULT) as f:
            game = json.load(f)
        ratio = game["parse_mb_per_s"] / mbps if mbps else 0
        print(f"game reader (model included): {game['parse_mb_per_s']:9.1f} MB/s = {ratio:.1f}x Python (goal: > 10x)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
