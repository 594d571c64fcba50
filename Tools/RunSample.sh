#!/usr/bin/env bash
# Builds what the sample needs and opens the sample project in the stand-in editor, which picks
# "Window/Kestrane QORIN/Run Full Optimization Report" as a user would. Extra arguments go to the
# editor, e.g. ./Tools/RunSample.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."

./Tools/Setup.sh
Jobs="${KQ_JOBS:-$(nproc)}"

# The build's own output goes to a log, shown only when the build fails.
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release -j "$Jobs" --target StandInEditor; } >build/RunSample.log 2>&1; then
	cat build/RunSample.log
	echo "RunSample: the build failed; its output is above and in build/RunSample.log" >&2
	exit 1
fi
exec ./build/release/Binaries/StandInEditor SampleProject/SampleProject.uproject "$@"
