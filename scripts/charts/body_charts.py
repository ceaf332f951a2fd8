#!/usr/bin/env python3
"""Ordinates of the supersonic body charts built from slender-body theory.

4.2.3.1-28 (conical nose, boattail or flare): wave drag over (d_max / 2L)^2 of
a cone frustum from d_min to d_max over the length L, first variable
(d_min/d_max)^2 = k^2, second 2L / (beta d_max) = x: the slender-cone surface
pressure delta^2 (2 ln(2 / (beta delta)) - 1) with delta = (1 - k) d_max / (2L),
acting on the annulus 1 - k^2 of the largest section.

4.2.3.1-27 (ogival shapes): the slender-body wave drag of the parabolic
ogive, -1/2 of the double integral of f''(a) f''(b) ln|a - b| for
f = (2x - x^2)^2, a constant (4.6667), times the same frustum factor
(1 - k)^2 (1 - k^2).

4.2.2.1-25A (flare centre of pressure term): slender-body load of a conical
flare, proportional to r dr/dx, whose centroid lies (1 + 2 rho)/(3 (1 + rho))
of the flare length aft of its start (rho = d_B / d_A); in the moment form of
the body method this is -(1 - u)^2 (u + 2) / (3 tan theta) with u = d_A / d_B.

Run:  python3 scripts/charts/body_charts.py  and paste the rows into
src/supersonic/body.cpp.
"""
import math

C_OG = 4.6667

def fig28():
    x1 = [0, 0.05, 0.15, 0.3, 0.4, 0.5, 0.6, 0.75, 0.85, 1]
    x2 = [1, 2, 3, 4, 5, 6, 8, 10, 15, 20]
    rows = []
    for x in x2:
        row = []
        for q in x1:
            k = math.sqrt(q)
            if k >= 1:
                row.append(0.0)
                continue
            row.append((1 - k) ** 2 * (1 - k * k) * (2 * math.log(2 * x / (1 - k)) - 1))
        rows.append(row)
    return rows

def fig27():
    x1 = [0, 0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.7, 0.8, 0.9, 1]
    x2 = [1, 2, 3, 4, 5, 6, 8, 10, 16, 20]
    rows = []
    for x in x2:
        row = []
        for q in x1:
            k = math.sqrt(q)
            row.append((1 - k) ** 2 * (1 - k * k) * C_OG)
        rows.append(row)
    return rows

def fig25a():
    ang = list(range(5, 95, 5))
    u = [0.1 * i for i in range(11)]
    rows = []
    for uu in u:
        row = []
        for a in ang:
            cot = 0.0 if a == 90 else 1 / math.tan(math.radians(a))
            row.append(-(1 - uu) ** 2 * (uu + 2) * cot / 3)
        rows.append(row)
    return rows

def show(name, rows):
    print(name)
    for r in rows:
        print("     {" + ", ".join("%.4g" % v for v in r) + "},")

if __name__ == "__main__":
    show("4.2.3.1-28 (rows of the second variable)", fig28())
    show("4.2.3.1-27 (rows of the second variable)", fig27())
    show("4.2.2.1-25A (rows of d_A/d_B)", fig25a())
