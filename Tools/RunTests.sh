#!/usr/bin/env bash
# Builds everything from nothing and runs the whole test suite twice: the debug build (GCC), with
# the check that the stand-in holds no function nothing calls, then the sanitizer build (Clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) with the bounded fuzzers; in between it builds
# the release preset that the main command uses. KQ_SKIP_SANITIZE=1 skips the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

./Tools/Setup.sh
# Formatting first: it takes seconds and needs no build.
./Tools/CheckFormat.sh
Jobs="${KQ_JOBS:-$(nproc)}"

cmake --preset debug
cmake --build --preset debug -j "$Jobs"
ctest --preset debug -j "$Jobs"
# The debug tree has a section per function, so finding stand-in functions nothing calls is one
# more compile and one link over its objects.
./Tools/FindUncalledStandIn.sh build/debug

# The release build is what the main command (RunSample.sh) builds, and the optimiser warns
# where the debug build does not.
cmake --preset release
cmake --build --preset release -j "$Jobs"

# The plugin's objects as the engine's Windows build types text (TCHAR a 16-bit wchar_t); build only.
cmake --preset windows-tchar
cmake --build --preset windows-tchar -j "$Jobs"

if [ "${KQ_SKIP_SANITIZE:-0}" != "1" ]; then
	cmake --preset sanitize
	cmake --build --preset sanitize -j "$Jobs"
	ctest --preset sanitize -j "$Jobs"
fi
