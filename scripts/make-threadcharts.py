#!/usr/bin/env python3
"""Converts public thread colour tables (CSV: code,name,red,green,blue with a header line) into
the viewer's thread chart format (.tch: code,name,,,red,green,blue per line, UTF-8 with a
byte-order mark).

usage: scripts/make-threadcharts.py SOURCE_DIR data/threadcharts
"""
import csv
import sys
from pathlib import Path

# Source table -> chart name (the file name the colour panel lists).
CHARTS = {
    "Pec.csv": "Brother PEC",
    "Jef.csv": "Janome JEF",
    "Sew.csv": "Janome SEW",
    "Hus.csv": "Husqvarna HUS",
    "Shv.csv": "Husqvarna SHV",
}


def field(text):
    if any(c in text for c in ',"'):
        return '"' + text.replace('"', '""') + '"'
    return text


def main(source, target):
    target.mkdir(parents=True, exist_ok=True)
    for csv_name, chart in CHARTS.items():
        with open(source / csv_name, newline="", encoding="utf-8") as f:
            rows = list(csv.DictReader(f))
        lines = []
        for row in rows:
            rgb = [int(row[k]) for k in ("red", "green", "blue")]
            if any(not 0 <= v <= 255 for v in rgb):
                raise SystemExit(f"{csv_name}: colour out of range in {row}")
            lines.append(",".join([field(row["code"]), field(row["name"]), "", ""] + [str(v) for v in rgb]))
        (target / f"{chart}.tch").write_bytes(("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8"))
        print(f"{chart}.tch: {len(lines)} threads")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
