#!/usr/bin/env bash
# Builds the program and runs one example deck in a fresh folder run/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deck="${1:-examples/wing-body-tail.inp}"
case "$deck" in /*) ;; *) deck="$PWD/$deck" ;; esac
[ -f "$deck" ] || { echo "no such deck: $deck" >&2; exit 1; }
cmake -S "$root" -B "$root/build-example" -DVELDOR_TESTS=OFF >/dev/null
cmake --build "$root/build-example" -j "$(nproc 2>/dev/null || echo 4)" --target veldor >/dev/null
rm -rf "$root/run"
mkdir -p "$root/run"
cd "$root/run"
status=0
printf '%s\n' "$deck" | "$root/build-example/veldor" || status=$?
echo "listing: $root/run/veldor.out"
exit "$status"
