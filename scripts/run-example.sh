#!/usr/bin/env bash
# Builds the program and runs one example deck in a fresh folder run/ of the
# source tree. Works from any folder: a relative deck path is taken from the
# current folder, or else from the source tree (examples/...).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deck="${1:-examples/wing-body-tail.inp}"
case "$deck" in
  /*) ;;
  *) if [ -f "$PWD/$deck" ]; then deck="$PWD/$deck"; else deck="$root/$deck"; fi ;;
esac
[ -f "$deck" ] || { echo "no such deck: ${1:-examples/wing-body-tail.inp}" >&2; exit 1; }
cmake -S "$root" -B "$root/build-example" -DVELDOR_TESTS=OFF >/dev/null
cmake --build "$root/build-example" -j "$(nproc 2>/dev/null || echo 4)" --target veldor >/dev/null
rm -rf "$root/run"
mkdir -p "$root/run"
cd "$root/run"
status=0
printf '%s\n' "$deck" | "$root/build-example/veldor" || status=$?
if [ "$status" -eq 0 ]; then
  echo "listing: $root/run/veldor.out"
else
  echo "the run failed (status $status); listing: $root/run/veldor.out" >&2
fi
exit "$status"
