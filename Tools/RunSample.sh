#!/usr/bin/env bash
# Builds what the sample needs and opens the sample project in the stand-in editor, which picks
# "Window/Kestrane QORIN/Run Full Optimization Report" as a user would. Extra arguments go to the
# editor, e.g. ./Tools/RunSample.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."

./Tools/Setup.sh
Jobs="${KQ_JOBS:-$(nproc)}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$Jobs" --target StandInEditor >/dev/null
exec ./build/release/Binaries/StandInEditor SampleProject/SampleProject.uproject "$@"
