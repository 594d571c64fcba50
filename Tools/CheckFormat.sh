#!/usr/bin/env bash
# Checks that every C++ file in the repository is formatted as .clang-format says; names each one
# that is not. Runs first in CI: it takes seconds and needs no build. With --fix it formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
	./Tools/Setup.sh
fi

Fix=0
if [ "${1:-}" = "--fix" ]; then Fix=1; fi

Unformatted=()
while IFS= read -r -d '' File; do
	if ! clang-format --dry-run -Werror "$File" >/dev/null 2>&1; then
		Unformatted+=("$File")
	fi
done < <(git ls-files -z -- '*.cpp' '*.h')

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
