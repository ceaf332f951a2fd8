#!/usr/bin/env bash
# Writes docs/input.md, the input reference, from the program's own tables
# (tools/input_doc). Run it after changing a name table, the unit conversion
# or the control cards; the test InputReference.MatchesTheTables says when.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build-tools" -DVELDOR_TOOLS=ON -DVELDOR_TESTS=OFF >/dev/null
cmake --build "$root/build-tools" -j "$(nproc 2>/dev/null || echo 4)" --target veldor_input_doc >/dev/null
"$root/build-tools/veldor_input_doc" > "$root/docs/input.md"
echo "written: $root/docs/input.md"
