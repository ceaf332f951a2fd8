#!/usr/bin/env bash
# Regenerates the pinned pages that the tests compare line by line: each
# deck tests/data/<name>.inp is run through the program and the page whose
# title holds the deck's configuration (first line of tests/data/<name>.page)
# is written to tests/data/<name>_page.txt, from its new-page record to the
# "NDM PRINTED" note (or, on a page without one, to its last record before the
# next new page or the end of the case). The title may be any text of the
# page; a second line of the .page file names the deck of tests/data to run
# when it is not <name>.inp. A trailing '|' marks a line that ends in blanks.
# A pin only shows that nothing changed: run this after a deliberate change
# of a page, look at the difference, and commit it with the change.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build-pins" -DVELDOR_TESTS=OFF >/dev/null
cmake --build "$root/build-pins" -j "$(nproc 2>/dev/null || echo 4)" --target veldor >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for page in "$root"/tests/data/*.page; do
  name="$(basename "$page" .page)"
  title="$(sed -n 1p "$page")"
  deck="$(sed -n 2p "$page")"
  [ -n "$deck" ] || deck="$name"
  (cd "$work" && printf '%s\n' "$root/tests/data/$deck.inp" | "$root/build-pins/veldor" >/dev/null)
  awk -v title="$title" '
    /^1/ { if (found) { printf "%s", buf; exit } start = NR; buf = "" }
    found && /Return to main program/ { printf "%s", buf; exit }
    { buf = buf $0 "\n" }
    index($0, title) && start { found = 1 }
    found && /NDM PRINTED WHEN NO VELDOR METHODS EXIST/ { printf "%s", buf; exit }
  ' "$work/veldor.out" | sed 's/ $/ |/' > "$root/tests/data/${name}_page.txt"
  echo "pinned tests/data/${name}_page.txt"
done
