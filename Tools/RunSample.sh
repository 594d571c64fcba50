#!/usr/bin/env bash
# Builds what the sample needs and runs the full report on the sample project, as a user picking
# "Run Full Optimization Report" in the Level Editor would.
set -euo pipefail
cd "$(dirname "$0")/.."

./Tools/Setup.sh
Jobs="${KQ_JOBS:-$(nproc)}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$Jobs" --target KestraneQORINTests >/dev/null
./build/release/Tests/KestraneQORINTests --gtest_filter='BottleneckReport.WritesTheTenLines*' --gtest_brief=1
