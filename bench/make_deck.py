#!/usr/bin/env python3
r"""Writes a large deck of full-configuration cases for timing the program.

Each case has a body, a wing, a horizontal tail and a vertical fin with their
section cards, one Mach number (two in about a third of the cases) at one
altitude, nine angles of attack, and a BUILD card, so it prints the whole
build-up of pages. The geometry varies from case to case (seeded, so the deck
is the same on every machine). The deck is generated, never kept in git:

    python3 bench/make_deck.py 600 > build/deck600.inp
    mkdir -p run && cd run
    printf '%s\n' ../build/deck600.inp | /usr/bin/time -v ../build/veldor

Usage: make_deck.py [CASES] [SEED] > deck.inp
"""
import random
import sys


def num(v):
    """A namelist number: at most four decimals, always with a point."""
    s = f"{v:.4f}".rstrip("0")
    return s + "0" if s.endswith(".") else s


def card_lines(name, pairs):
    """A namelist group wrapped to cards of at most 72 columns."""
    lines, cur = [], f" ${name} "
    for k, (key, vals) in enumerate(pairs):
        text = key + "=" + ",".join(num(v) for v in vals)
        text += "$" if k == len(pairs) - 1 else ","
        # Long value lists are split after a comma.
        for piece in text.replace(",", ",\x00").split("\x00"):
            if piece and len(cur) + len(piece) > 72:
                lines.append(cur.rstrip())
                cur = "   "
            cur += piece
    lines.append(cur.rstrip())
    return lines


def case(rng, k):
    nmach = 2 if rng.random() < 1.0 / 3.0 else 1
    machs = sorted(rng.sample((0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6), nmach))
    alt = rng.choice((0.0, 2000.0, 5000.0, 10000.0, 15000.0))  # one altitude for every Mach number
    length = rng.uniform(20.0, 34.0)
    rmax = rng.uniform(1.5, 2.3)
    xs = [length * f for f in (0.0, 0.04, 0.1, 0.19, 0.29, 0.42, 0.58, 0.75, 0.9, 1.0)]
    rs = [rmax * f for f in (0.0, 0.42, 0.68, 0.89, 1.0, 1.0, 0.84, 0.58, 0.37, 0.21)]
    b2 = rng.uniform(12.0, 19.0)          # wing semispan
    cr = rng.uniform(4.8, 7.0)
    ct = cr * rng.uniform(0.45, 0.8)
    h2 = b2 * rng.uniform(0.32, 0.42)     # tail semispan
    hcr = cr * rng.uniform(0.5, 0.65)
    v2 = h2 * rng.uniform(0.8, 1.0)       # fin height
    vcr = hcr * rng.uniform(1.0, 1.3)
    xw = length * rng.uniform(0.24, 0.32)
    xh = length * rng.uniform(0.84, 0.9)
    out = [f"CASEID GENERATED FULL CONFIGURATION {k + 1:4d}"]
    out += card_lines("FLTCON", [("NMACH", [nmach]), ("MACH", machs), ("NALPHA", [9.0]),
                                 ("ALSCHD", [-4.0, -2.0, 0.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0]),
                                 ("NALT", [nmach]), ("ALT", [alt] * nmach), ("LOOP", [1.0])])
    out += card_lines("OPTINS", [("SREF", [2.0 * b2 * (cr + ct) / 2.0]), ("CBARR", [(cr + ct) / 2.0]),
                                 ("BLREF", [2.0 * b2])])
    out += card_lines("SYNTHS", [("XCG", [xw + 0.3 * cr]), ("ZCG", [0.0]), ("XW", [xw]),
                                 ("ZW", [-rmax * rng.uniform(0.3, 0.7)]), ("ALIW", [rng.uniform(0.0, 2.5)]),
                                 ("XH", [xh]), ("ZH", [rmax * rng.uniform(0.1, 0.4)]),
                                 ("ALIH", [rng.uniform(-2.0, 0.0)]), ("XV", [xh - 0.8]),
                                 ("ZV", [rmax * rng.uniform(0.3, 0.6)])])
    out += card_lines("BODY", [("NX", [10.0]), ("X", xs), ("R", rs)])
    out += card_lines("WGPLNF", [("CHRDTP", [ct]), ("SSPNE", [b2 - rmax]), ("SSPN", [b2]), ("CHRDR", [cr]),
                                 ("SAVSI", [rng.uniform(0.0, 6.0)]), ("CHSTAT", [0.25]),
                                 ("TWISTA", [rng.uniform(-3.0, 0.0)]), ("DHDADI", [rng.uniform(0.0, 6.0)]),
                                 ("TYPE", [1.0])])
    out += card_lines("WGSCHR", [("TOVC", [rng.uniform(0.1, 0.16)]), ("XOVC", [0.3]), ("DELTAY", [3.7]),
                                 ("CLI", [0.3]), ("ALPHAI", [2.0]), ("CLALPA", [0.105, 0.108]),
                                 ("CLMAX", [1.45, 1.40]), ("CM0", [-0.05]), ("CLMAXL", [1.45])])
    out += card_lines("HTPLNF", [("CHRDTP", [hcr * 0.6]), ("SSPNE", [h2 - 0.6]), ("SSPN", [h2]),
                                 ("CHRDR", [hcr]), ("SAVSI", [rng.uniform(4.0, 12.0)]), ("CHSTAT", [0.25]),
                                 ("TWISTA", [0.0]), ("TYPE", [1.0])])
    out += card_lines("HTSCHR", [("TOVC", [0.09]), ("XOVC", [0.3]), ("DELTAY", [2.2]),
                                 ("CLALPA", [0.100, 0.102]), ("CLMAX", [1.0, 1.0]), ("CLMAXL", [1.0])])
    out += card_lines("VTPLNF", [("CHRDTP", [vcr * 0.45]), ("SSPNE", [v2 - 0.4]), ("SSPN", [v2]),
                                 ("CHRDR", [vcr]), ("SAVSI", [rng.uniform(20.0, 40.0)]), ("CHSTAT", [0.25]),
                                 ("TYPE", [1.0])])
    out += card_lines("VTSCHR", [("TOVC", [0.1]), ("XOVC", [0.3]), ("DELTAY", [2.5]),
                                 ("CLALPA", [0.095, 0.097])])
    out += ["BUILD", "NEXT CASE"]
    return out, nmach


def main():
    cases = int(sys.argv[1]) if len(sys.argv) > 1 else 600
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 29)
    conditions = 0
    for k in range(cases):
        lines, nmach = case(rng, k)
        conditions += nmach
        sys.stdout.write("\n".join(lines) + "\n")
    sys.stderr.write(f"{cases} cases, {conditions} flight conditions\n")


if __name__ == "__main__":
    main()
