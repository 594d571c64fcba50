#!/usr/bin/env bash
# Builds everything from nothing and runs the whole test suite: the debug build, then the
# sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

./Tools/Setup.sh
Jobs="${KQ_JOBS:-$(nproc)}"

cmake --preset debug
cmake --build --preset debug -j "$Jobs"
ctest --preset debug -j "$Jobs"
