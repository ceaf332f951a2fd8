#!/usr/bin/env bash
# Regenerates every pinned page of tests/data, the pages the tests compare
# line by line: the deck pages named by the tests/data/<name>.page files
# (first line a text of the page's title, second line the deck to run when it
# is not <name>.inp; the page runs from its new-page record to the
# "NDM PRINTED" note, or on a page without one to its last record before the
# next new page or the end of the case) and the pages that tests/pins.hpp
# produces. It builds the program and the pin tool (tests/pins/pin_pages.cpp)
# and runs the tool. A trailing '|' marks a line that ends in blanks.
# A pin only shows that nothing changed: run this after a deliberate change
# of a page, look at the difference (git diff tests/data), check the changed
# values against their independent checks, and commit them with the change.
# No test ever writes a pin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build-pins" >/dev/null
cmake --build "$root/build-pins" -j "$(nproc 2>/dev/null || echo 4)" --target veldor veldor_pins >/dev/null
"$root/build-pins/veldor_pins"
