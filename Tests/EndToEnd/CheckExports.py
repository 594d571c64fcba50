#!/usr/bin/env python3
"""Reads a full report and its JSON and CSV exports with Python's own parsers and checks that they
agree: the JSON's figures are the report's, its first rows are the report's rows, and the CSV holds
the JSON's texture rows. Further arguments are paths that must come back unchanged among the rows,
and --junit=PATH a JUnit file that must parse and hold one case per budget of the JSON.
Prints what disagrees and exits 1, or exits 0."""

import csv
import io
import json
import re
import sys
import xml.etree.ElementTree as ElementTree


def fail(message):
    print(message)
    sys.exit(1)


def expect(actual, expected, what):
    if actual != expected:
        fail(f"{what}: {actual!r} != {expected!r}")


def report_figures(lines):
    def after(prefix, pattern=r"(-?\d+)"):
        for line in lines:
            if line.startswith(prefix):
                return re.match(pattern, line[len(prefix):]).group(1)
        fail(f"the report has no line {prefix!r}")

    start = lines.index("Largest textures (actionable):") + 1
    rows = []
    for line in lines[start:]:
        if not line:
            break
        match = re.fullmatch(r"  (\d+\.\d\d) MB \| (\d+)x(\d+) \| (\d+) \| (.*?)( \[REC: enable streaming or reduce size\])?", line)
        if not match:
            fail(f"not a texture row: {line!r}")
        rows.append((match.group(1), int(match.group(2)), int(match.group(3)), match.group(5), match.group(6) is None))
    estimated = lines[lines.index("--- Texture Audit ---") + 1] == "Figures estimated from asset registry tags; no texture was loaded."
    without_tags = next((line for line in lines if line.startswith("Textures without usable tags: ")), None)
    without_tags_match = without_tags and re.fullmatch(r"Textures without usable tags: (\d+) \(not in the figures above\)", without_tags)
    if without_tags and not (without_tags_match and estimated and int(without_tags_match.group(1)) > 0):
        fail(f"not a line of figures from tags: {without_tags!r}")
    virtual = next((line for line in lines if line.startswith("Virtual textures: ")), None)
    virtual_match = virtual and re.fullmatch(
        r"Virtual textures: (\d+) \((\d+\.\d\d) MB at full residency; they use the virtual texture pool, not the memory above\)", virtual)
    if virtual and not virtual_match:
        fail(f"not a virtual texture line: {virtual!r}")
    return {
        "source": "registry" if estimated else "loaded",
        "withoutTags": int(without_tags_match.group(1)) if without_tags_match else 0,
        "virtual": (int(virtual_match.group(1)), virtual_match.group(2)) if virtual_match else (0, "0.00"),
        "scanned": int(after("Total textures scanned: ")),
        "totalMB": after("Total texture memory (estimated): ", r"(\d+\.\d\d) MB"),
        "atThreshold": int(after("Textures >= ", r"\d+\.\d\d MB: (\d+)")),
        "nonStreamingNonUI": int(after("Non-streaming (non-UI) textures: ")),
        "materials": int(after("Materials scanned: ")),
        "expensive": int(after("Potentially complex / expensive: ")),
        "rows": rows,
    }


def main():
    junit_paths = [arg[len("--junit="):] for arg in sys.argv[1:] if arg.startswith("--junit=")]
    report_path, json_path, csv_path, *expected_paths = [arg for arg in sys.argv[1:] if not arg.startswith("--junit=")]
    with open(report_path, encoding="utf-8", newline="") as report_file:
        report = report_figures(report_file.read().split("\n"))
    with open(json_path, "rb") as json_file:
        raw = json_file.read()
    if raw.startswith(b"\xef\xbb\xbf") or not raw.endswith(b"}\n"):
        fail("the JSON starts with a byte-order mark or does not end with a line feed")
    data = json.loads(raw.decode("utf-8"))
    with open(csv_path, "rb") as csv_file:
        raw_csv = csv_file.read()
    if raw_csv.startswith(b"\xef\xbb\xbf") or not raw_csv.endswith(b"\r\n"):
        fail("the CSV has a byte-order mark or does not end its last line with CRLF")
    table = list(csv.reader(io.StringIO(raw_csv.decode("utf-8"), newline="")))

    expect(sorted(data.keys()), sorted(["version", "project", "time", "engineVersion", "rhi", "source", "settings", "textures", "materials", "budgets"]), "JSON keys")
    expect(data["version"], 2, "version")
    if not re.fullmatch(r"\d+\.\d+\.\d+-\d+(\+.+)?", data["engineVersion"]):
        fail(f"engineVersion: {data['engineVersion']!r}")
    # Loaded figures need a renderer; figures from tags may come with one or without.
    if not data["rhi"] or data["source"] not in ("loaded", "registry") or (data["rhi"] == "none" and data["source"] == "loaded"):
        fail(f"textures loaded without a renderer named: rhi {data['rhi']!r}, source {data['source']!r}")
    if not re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", data["time"]):
        fail(f"time: {data['time']!r}")
    textures = data["textures"]
    expect(textures["source"], report["source"], "textures.source against the report's line")
    expect(textures["withoutTags"], report["withoutTags"], "textures.withoutTags against the report's line")
    if textures["source"] == "loaded":
        expect(textures["withoutTags"], 0, "records without usable tags when every texture loads")
    else:
        expect(textures["loadFailures"], 0, "load failures when no texture loads")
    expect(textures["scanned"], report["scanned"], "textures.scanned")
    expect(f"{textures['totalBytes'] / 1048576:.2f}", report["totalMB"], "textures.totalBytes in MB")
    expect(textures["atThreshold"], report["atThreshold"], "textures.atThreshold")
    expect(textures["nonStreamingNonUI"], report["nonStreamingNonUI"], "textures.nonStreamingNonUI")
    for section in (textures, data["materials"]):
        if not (isinstance(section["loadFailures"], int) and section["loadFailures"] >= 0):
            fail(f"loadFailures: {section['loadFailures']!r}")
    for budget in data["budgets"]:
        if budget["name"].endswith("MB"):
            expect(budget["value"], budget["valueBytes"] / 1048576, f"{budget['name']} value in MB")
        elif not (isinstance(budget["value"], int) and isinstance(budget["budget"], int)):
            fail(f"a count budget's figures are integers: {budget!r}")
    expect(len(textures["rows"]), textures["atThreshold"], "one texture row per texture at the threshold")
    expect(data["materials"]["scanned"], report["materials"], "materials.scanned")
    expect(data["materials"]["expensive"], report["expensive"], "materials.expensive")
    expect(len(data["materials"]["rows"]), report["materials"], "one material row per material scanned")
    expect(sum(row["expensive"] for row in data["materials"]["rows"]), report["expensive"], "expensive material rows")

    listed = [(f"{row['bytes'] / 1048576:.2f}", row["sizeX"], row["sizeY"], row["path"], row["streaming"]) for row in textures["rows"][: len(report["rows"])]]
    expect(listed, [(mb, x, y, path, streaming) for mb, x, y, path, streaming in report["rows"]], "the report's rows lead the JSON's")
    for row in textures["rows"]:
        if not (row["pixelFormat"].startswith("PF_") and row["lodGroup"].startswith("TEXTUREGROUP_")):
            fail(f"engine identifiers expected: {row!r}")

    for row in textures["rows"] + textures["virtual"]["rows"]:
        expect(row["estimated"], textures["source"] == "registry", f"estimated on a row of {textures['source']} figures")

    reasons = {"NeverStream", "UIGroup", "NoMipmaps", "NonPowerOfTwo", "TooFewMips", "NoStreamingManager", "Unknown"}
    for row in textures["rows"]:
        if row["streaming"] == ("notStreamingReason" in row) or row.get("notStreamingReason", "NeverStream") not in reasons:
            fail(f"a reason on exactly the rows that do not stream: {row!r}")
    virtual = textures["virtual"]
    expect((virtual["count"], f"{virtual['fullResidencyBytes'] / 1048576:.2f}"), report["virtual"], "textures.virtual against the report's line")
    expect(len(virtual["rows"]), virtual["count"], "one virtual row per virtual texture")
    expect(sum(row["bytes"] for row in virtual["rows"]), virtual["fullResidencyBytes"], "virtual rows' bytes")
    for row in virtual["rows"]:
        expect(sorted(row.keys()), sorted(["path", "bytes", "sizeX", "sizeY", "pixelFormat", "lodGroup", "estimated", "streaming", "lodBias"]), "a virtual row: a streaming texture row plus lodBias")
        expect(row["streaming"], True, "a virtual texture streams")

    expect(table[0], ["Path", "Bytes", "SizeX", "SizeY", "PixelFormat", "LODGroup", "Streaming", "NotStreamingReason", "Virtual"], "CSV header")
    as_text = [
        [row["path"], str(row["bytes"]), str(row["sizeX"]), str(row["sizeY"]), row["pixelFormat"], row["lodGroup"], "true" if row["streaming"] else "false",
         row.get("notStreamingReason", ""), virtual_flag]
        for rows, virtual_flag in ((textures["rows"], "false"), (virtual["rows"], "true"))
        for row in rows
    ]
    expect(table[1:], as_text, "CSV rows: the texture rows, then the virtual ones")

    texture_paths = {row["path"] for row in textures["rows"]}
    material_paths = {row["path"] for row in data["materials"]["rows"]}
    for path in expected_paths:
        if path not in texture_paths and path not in material_paths:
            fail(f"missing or changed path: {path!r}")
    for junit_path in junit_paths:
        suites = ElementTree.parse(junit_path).getroot()
        expect([suite.get("name") for suite in suites.iter("testsuite")], ["KestraneQORIN"], "JUnit suites")
        cases = [case.get("name") for case in suites.iter("testcase")]
        expect(cases, ["Report"] + [budget["name"] for budget in data["budgets"]], "JUnit cases")
        failed = [case.get("name") for case in suites.iter("testcase") if case.find("failure") is not None]
        expect(failed, [budget["name"] for budget in data["budgets"] if budget["exceeded"]], "JUnit failures")
    print(f"ok: {len(textures['rows'])} texture rows, {len(data['materials']['rows'])} material rows")


main()
