#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

Packages=(cmake ninja-build g++ clang clang-format libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev python3)
Missing=()
for Package in "${Packages[@]}"; do
	if ! dpkg-query -W -f='${Status}' "$Package" 2>/dev/null | grep -q "install ok installed"; then
		Missing+=("$Package")
	fi
done
if [ "${#Missing[@]}" -gt 0 ]; then
	echo "Installing: ${Missing[*]}"
	Sudo=""
	if [ "$(id -u)" -ne 0 ]; then Sudo="sudo"; fi
	$Sudo apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $Sudo apt-get install -y -qq "${Missing[@]}"
fi
