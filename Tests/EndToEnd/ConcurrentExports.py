#!/usr/bin/env python3
"""Runs the commandlet twice at once, again and again, with exports that are alike but not equal
written to the same paths, and checks that every JSON and CSV that remains parses whole.

    python3 Tests/EndToEnd/ConcurrentExports.py EDITOR PROJECT.uproject [--runs N]

EDITOR is the stand-in editor (build/release/Binaries/StandInEditor); a project of 100 000 records
comes from Tools/GenerateSyntheticProject.py. Prints one line per pair and a summary; exits 1 when
a file that remains does not parse or a temporary file is left behind."""

import argparse
import csv
import io
import json
import os
import shutil
import subprocess
import sys

EXPORTS = ["-NoFile", "-Json=Out/R.json", "-Csv=Out/R.csv", "-AllowCommandletRendering", "-unattended"]
PAIR = (["-MinSizeMB=0.01", "-MaxEntries=100"], ["-MaxEntries=1000"])


def parses(folder):
    problems = []
    try:
        with open(os.path.join(folder, "R.json"), "rb") as json_file:
            json.loads(json_file.read().decode("utf-8"))
    except (OSError, ValueError) as error:
        problems.append(f"JSON: {error}")
    try:
        with open(os.path.join(folder, "R.csv"), "rb") as csv_file:
            raw = csv_file.read()
        rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
        if not raw.endswith(b"\r\n") or any(len(row) != 7 for row in rows):
            problems.append("CSV: cut short")
    except (OSError, ValueError) as error:
        problems.append(f"CSV: {error}")
    leftovers = [name for name in os.listdir(folder) if name.endswith(".tmp")] if os.path.isdir(folder) else []
    if leftovers:
        problems.append(f"temporary files left: {leftovers}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("editor")
    parser.add_argument("project")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    out = os.path.join(os.path.dirname(os.path.abspath(args.project)), "Out")
    broken = 0
    for run in range(args.runs):
        shutil.rmtree(out, ignore_errors=True)
        processes = [
            subprocess.Popen([args.editor, args.project, "-run=KestraneQORIN", *EXPORTS, *options], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            for options in PAIR
        ]
        outputs = [process.communicate()[0].decode("utf-8", "replace") for process in processes]
        codes = [process.returncode for process in processes]
        problems = parses(out)
        broken += 1 if problems else 0
        moves = sum(output.count("Failed to save export") for output in outputs)
        print(f"pair {run + 1}: exit codes {codes}, failed saves {moves}: {'; '.join(problems) if problems else 'JSON and CSV parse'}")
    print(f"{broken} of {args.runs} pairs left a file that does not parse")
    return 1 if broken else 0


sys.exit(main())
