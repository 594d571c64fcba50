#!/usr/bin/env bash
# Lists the stand-in engine's functions that nothing in the plugin or the stand-in editor's launch
# path reaches; a stand-in function nothing calls should not exist. Prints one demangled name a
# line and exits 1 when there is any.
#
# How: the debug preset's tree already has each function in a section of its own and FORCEINLINE as
# plain inline (KQ_FUNCTION_SECTIONS); on top of it one file is compiled that includes every public
# header of the stand-in with every inline function emitted (-fkeep-inline-functions) and
# instantiates the class templates the plugin uses (Tools/UncalledStandIn/TemplateInstances.cpp).
# The stand-in editor's objects, the plugin's, every stand-in module's and that file's are linked
# into one program with --gc-sections: what the linker throws away is what main (the launch path,
# which loads the plugin) and the static registrations (modules, classes, automation tests) never
# reach. Virtual functions count as reached whenever their class's vtable is; a template the plugin
# uses is checked only as far as TemplateInstances.cpp instantiates it.
#
# Usage: Tools/FindUncalledStandIn.sh [build folder, default build/debug]
# A folder with no build yet is configured as the debug preset is; the stand-in editor and the
# plugin are built there (nothing to do after a full build, as in Tools/RunTests.sh).
set -euo pipefail

Root="$(cd "$(dirname "$0")/.." && pwd)"
Build="$(realpath -m "${1:-$Root/build/debug}")"
Out="$Build/UncalledStandIn"

if [ ! -f "$Build/CMakeCache.txt" ]; then
	cmake -S "$Root" -B "$Build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DKQ_FUNCTION_SECTIONS=ON >/dev/null
elif ! grep -q '^KQ_FUNCTION_SECTIONS:BOOL=ON$' "$Build/CMakeCache.txt"; then
	echo "$Build is not built with a section per function: configure it with -DKQ_FUNCTION_SECTIONS=ON (the debug preset is)" >&2
	exit 2
fi
cmake --build "$Build" -j "${KQ_JOBS:-4}" --target StandInEditor KestraneQORIN >/dev/null

mkdir -p "$Out"
{
	(cd "$Root/StandInEngine/Source" && find Runtime Editor StandIn -path '*/Public/*.h' | sort) |
		sed 's|^[^/]*/[^/]*/Public/\(.*\)$|#include "\1"|'
	echo "#include \"$Root/Tools/UncalledStandIn/TemplateInstances.cpp\""
} >"$Out/EveryHeader.cpp"
# It compiles with the stand-in editor's flags, and sees every module.
python3 - "$Build/compile_commands.json" "$Out/EveryHeader.cpp" "$Out/EveryHeader.o" "$Root"/StandInEngine/Source/*/*/Public <<'PY'
import json, shlex, subprocess, sys
Commands, Source, Output = sys.argv[1:4]
Entry = next(E for E in json.load(open(Commands)) if E["file"].endswith("Programs/StandInEditor/Private/Main.cpp"))
Kept, Skip = [], False
for Argument in shlex.split(Entry["command"]):
	if Skip:
		Skip = False
	elif Argument in ("-o", "-MF", "-MT", "-MQ"):
		Skip = True
	elif Argument not in ("-c", "-MD", "-MMD") and not Argument.endswith("Main.cpp"):
		Kept.append(Argument)
subprocess.run(Kept + ["-I" + Folder for Folder in sys.argv[4:]] + ["-fkeep-inline-functions", "-c", Source, "-o", Output], check=True, cwd=Entry["directory"])
PY

# The seams tests steer the engine with (namespace StandIn, and the classes of Public/StandIn/ headers)
# and what Tools/UncalledStandIn/Kept.txt keeps knowingly are roots too: what they call stays.
# The objects the build's compile commands name (a folder may still hold those of deleted sources):
# the stand-in editor's and its loader's, the plugin's, every stand-in module's; not the header tool's.
mapfile -t Objects < <(
	python3 - "$Build/compile_commands.json" <<'PY'
import json, os, shlex, sys
for Entry in json.load(open(sys.argv[1])):
	Arguments = shlex.split(Entry["command"])
	Object = os.path.join(Entry["directory"], Arguments[Arguments.index("-o") + 1])
	if ("/StandInEngine/Source/" in Object and "/Programs/HeaderTool/" not in Object) or "/CMakeFiles/KestraneQORIN.dir/" in Object:
		print(Object)
PY
	echo "$Out/EveryHeader.o"
)
nm --defined-only "${Objects[@]}" 2>/dev/null | awk '$2 ~ /[TtWw]/ { print $3 }' | sort -u >"$Out/Defined.txt"
grep -Ev '^(#|$)' "$Root/Tools/UncalledStandIn/Kept.txt" >"$Out/Kept.regex"
echo '^(StandIn::|FFailingPlatformFile::|FScopedFailingPlatformFile::|FExtensionBase::)' >>"$Out/Kept.regex"
c++filt <"$Out/Defined.txt" | paste "$Out/Defined.txt" - | cut -f2 | grep -Enf "$Out/Kept.regex" | cut -d: -f1 |
	sed 's/$/p/' | sed -n -f - "$Out/Defined.txt" | sed 's/^/-Wl,--undefined=/' >"$Out/Roots.rsp"
# The standard library's inline functions emitted there reach internals its shared library does not
# export, and each module library defines the engine's module marker; the program never runs.
g++ -o "$Out/Reach" "@$Out/Roots.rsp" "${Objects[@]}" -pthread -ldl \
	-Wl,--gc-sections -Wl,--print-gc-sections -Wl,--unresolved-symbols=ignore-all -Wl,--allow-multiple-definition 2>"$Out/Removed.txt"

# A section is also reported when it was one of several copies of an inline function, so a function
# counts as uncalled only when the program holds no copy. Of those, the stand-in engine's own:
# not the standard library's, not the plugin's, not the seams tests steer the engine with (namespace
# StandIn).
nm --defined-only "$Out/Reach" | awk '{ print $3 }' | sort -u >"$Out/Kept.txt"
Uncalled="$(sed -n "s/.*removing unused section '\.text\.\([^'[]*\).*/\1/p" "$Out/Removed.txt" | sort -u |
	comm -23 - "$Out/Kept.txt" | c++filt |
	grep -Ev '(^|[ (<])(std|__gnu_cxx|__cxxabiv1|__pstl)::|^__|^operator (new|delete)(\[\])?\((unsigned long|void\*), void\*\)$' |
	grep -Ev 'KestraneQORIN|(^|[ (<])StandIn::|^\(anonymous namespace\)::' || true)"
if [ -n "$Uncalled" ]; then
	printf '%s\n' "$Uncalled"
	exit 1
fi
echo "Every stand-in function is reached from the plugin or the stand-in editor."
