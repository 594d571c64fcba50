#!/usr/bin/env bash
# Builds what the sample needs and opens the sample project in the stand-in editor, which picks
# "Window/Kestrane QORIN/Run Full Optimization Report" as a user would. Extra arguments go to the
# editor, e.g. ./Tools/RunSample.sh --list
set -euo pipefail
# Where the user stands, so the report's path at the end works from there.
Here="$PWD"
cd "$(dirname "$0")/.."

./Tools/Setup.sh
Jobs="${KQ_JOBS:-$(nproc)}"

# The build's progress is shown as it goes (a first build takes minutes), and kept in a log.
mkdir -p build
echo "RunSample: building the stand-in editor and the plugin (release; a first build takes a few minutes, later ones seconds; output also in build/RunSample.log)"
: >build/RunSample.log
{ cmake --preset release && cmake --build --preset release -j "$Jobs" --target StandInEditor; } >build/RunSample.log 2>&1 &
Build=$!
Shown=0
Quiet=0
while kill -0 "$Build" 2>/dev/null; do
	sleep 1
	Lines=$(wc -l <build/RunSample.log)
	if ((Lines > Shown)); then
		sed -n "$((Shown + 1)),${Lines}p" build/RunSample.log
		Shown=$Lines
		Quiet=0
	elif ((++Quiet >= 5)); then
		echo "RunSample: still building (${SECONDS} s)"
		Quiet=0
	fi
done
if ! wait "$Build"; then
	sed -n "$((Shown + 1)),\$p" build/RunSample.log
	echo "RunSample: the build failed; its output is above and in build/RunSample.log" >&2
	exit 1
fi
sed -n "$((Shown + 1)),\$p" build/RunSample.log
echo "RunSample: built; opening SampleProject"

# The editor names the report relative to its binaries folder, as the engine does; say where it is
# from where the user stands.
Binaries=build/release/Binaries
Status=0
./"$Binaries"/StandInEditor SampleProject/SampleProject.uproject "$@" | tee build/RunSample.run.log || Status=$?
Saved=$(sed -n 's/^LogKestraneQORIN: Report saved to: //p' build/RunSample.run.log | tail -n 1)
if [[ -n "$Saved" ]]; then
	# Relative when it is below where the user stands, else in full.
	Report=$(python3 -c 'import os, sys; Full = os.path.normpath(os.path.join(sys.argv[1], sys.argv[2])); Rel = os.path.relpath(Full, sys.argv[3]); print(Full if Rel.startswith("..") else Rel)' "$PWD/$Binaries" "$Saved" "$Here")
	echo "RunSample: the report is $Report"
fi
exit "$Status"
