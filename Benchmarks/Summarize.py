#!/usr/bin/env python3
r"""Turns KestraneQORINBenchmarks JSON files into the README's table: each suite against its floors
at 100 000 records, and how each grows from 100 000 to 1 000 000 records.

    for N in 100000 1000000; do
        ./build/release/Benchmarks/KestraneQORINBenchmarks --benchmark_filter="/$N(/|\$)" \
            --benchmark_repetitions=3 --benchmark_out=bench-$N.json --benchmark_out_format=json
    done
    python3 Benchmarks/Summarize.py bench-*.json

Each figure is the lowest CPU time of the repetitions: other work on the machine only ever adds
time, so the lowest is the one least disturbed.
"""

import json
import sys

SMALL = 100000
LARGE = 1000000


def LoadBest(Paths):
	Best = {}
	for Path in Paths:
		with open(Path, encoding="utf-8") as File:
			Data = json.load(File)
		for Run in Data["benchmarks"]:
			if Run.get("run_type") != "iteration" or Run.get("error_occurred"):
				continue
			Name = Run["run_name"]
			Best[Name] = min(Best.get(Name, float("inf")), Run["cpu_time"])
	return Best


def Main(Arguments):
	if not Arguments:
		print(__doc__.strip())
		return 2
	Best = LoadBest(Arguments)

	def Time(Name, Count, Percent=None):
		Key = f"{Name}/{Count}" + (f"/{Percent}" if Percent is not None else "")
		return Best.get(Key)

	def Growth(Name, Percent=None):
		Small, Large = Time(Name, SMALL, Percent), Time(Name, LARGE, Percent)
		return f"{Large / Small:.1f}x" if Small and Large else "-"

	Rows = []
	Scan = Time("BM_FloorScan", SMALL)
	Rows.append(("BM_FloorScan", None, Scan, "1.0x scan floor", Growth("BM_FloorScan")))
	for Percent in (50, 100):
		RowsFloor = Time("BM_FloorRows", SMALL, Percent)
		Rows.append(("BM_FloorRows", Percent, RowsFloor, "1.0x rows floor", Growth("BM_FloorRows", Percent)))
	for Percent in (50, 100):
		Calls = Time("BM_FloorEngineCalls", SMALL, Percent)
		Rows.append(("BM_FloorEngineCalls", Percent, Calls, "1.0x engine-calls floor", Growth("BM_FloorEngineCalls", Percent)))
	for Name in ("BM_TextureAudit", "BM_TextureAuditAllRows", "BM_FullReport", "BM_FullReportAllRows"):
		for Percent in (50, 100):
			Value = Time(Name, SMALL, Percent)
			RowsFloor = Time("BM_FloorRows", SMALL, Percent)
			if Value is None or Scan is None:
				continue
			Ratio = f"{Value / Scan:.1f}x scan floor"
			Calls = Time("BM_FloorEngineCalls", SMALL, Percent)
			if Name == "BM_TextureAudit" and Calls:
				Ratio += f"; {Value / Calls:.2f}x engine-calls floor"
			if "AllRows" in Name and RowsFloor:
				Ratio += f"; {Value / (3 * RowsFloor + Scan):.2f}x (3 rows floor + scan floor)"
			Rows.append((Name, Percent, Value, Ratio, Growth(Name, Percent)))
	Material = Time("BM_MaterialAudit", SMALL)
	if Material is not None and Scan is not None:
		Rows.append(("BM_MaterialAudit", None, Material, f"{Material / Scan:.1f}x scan floor", Growth("BM_MaterialAudit")))

	print(f"| Suite | % at threshold | CPU ms at {SMALL:,} | Against the floors at {SMALL:,} | Growth {SMALL:,} to {LARGE:,} |")
	print("|---|---|---|---|---|")
	for Name, Percent, Value, Ratio, Grows in Rows:
		Shown = f"{Value:.1f}" if Value is not None else "-"
		print(f"| `{Name}` | {Percent if Percent is not None else '-'} | {Shown} | {Ratio} | {Grows} |")
	return 0


if __name__ == "__main__":
	sys.exit(Main(sys.argv[1:]))
