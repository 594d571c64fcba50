#!/usr/bin/env bash
# Checks that every C++ file in the repository is formatted as .clang-format says; names each one
# that is not. Runs first in CI: it takes seconds and needs no build. With --fix it formats them.
# One clang-format run over every file: starting it once per file cost a hundred times as much.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
	./Tools/Setup.sh
fi

Fix=0
if [ "${1:-}" = "--fix" ]; then Fix=1; fi

mapfile -d '' Files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${#Files[@]}" -eq 0 ]; then
	exit 0
fi

# A file that differs gets one "<file>:<line>:<column>: error: code should be clang-formatted"
# line; anything else clang-format says is a failure of its own and is shown as it is.
Status=0
Output="$(clang-format --dry-run -Werror --ferror-limit=1 "${Files[@]}" 2>&1 >/dev/null)" || Status=$?
mapfile -t Unformatted < <(printf '%s\n' "$Output" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p')

if [ "$Status" -ne 0 ] && [ "${#Unformatted[@]}" -eq 0 ]; then
	printf '%s\n' "$Output" >&2
	exit "$Status"
fi
if [ "${#Unformatted[@]}" -eq 0 ]; then
	exit 0
fi
if [ "$Fix" = "1" ]; then
	clang-format -i "${Unformatted[@]}"
	printf 'Formatted: %s\n' "${Unformatted[@]}"
	exit 0
fi
printf 'Not formatted as .clang-format says (./Tools/CheckFormat.sh --fix formats them):\n' >&2
printf '  %s\n' "${Unformatted[@]}" >&2
exit 1
