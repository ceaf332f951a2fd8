#!/usr/bin/env python3
"""Ordinates of the local-flow charts of the hypersonic control (HYPROP, sets
A to F) and of the transverse-jet control (TRANJT), written as
src/controls/hypersonic_charts.hpp.

Perfect-gas oblique shock (gamma 1.4) at the deflection alpha: pressure,
temperature, Mach number and unit Reynolds number ratios (viscosity as T^0.76)
and the dynamic-pressure ratio p2 M2^2 / (p1 M1^2).

HYPROP: each curve is the shock curve of its Mach number times a factor
linear in the angle that puts it through the given first and last values
(set A: computed, its whole pressure chart and its three-point Mach chart
kept as given; sets B to F, which depart from the perfect gas: interpolated
the same way). The interior angle breakpoints are 2, 4, ... 18 degrees.

TRANJT: 63230, 63231, 63232: the given curve kept, the others the shock
values. 63233: the given Mach 30 curve kept, the others the shock curve times
the ratio of the given to the shock value at Mach 30 (interpolated).
6.3.2-40 and the five 6.3.2-35 sheets: every local-Mach row the given Mach-20
row (interpolated: nothing else given). 6.3.2-43: the rows M* 1.5 and 1.75
between the given M* 1 and 2 rows, log-linear in the isentropic total-to-static
pressure ratio of the jet, which the given rows follow (25.6 against 24.7).

Run:  python3 scripts/charts/hypersonic_flow_charts.py > src/controls/hypersonic_charts.hpp
"""
import math

G = 1.4


def wave_angle(m, d):
    if d <= 0:
        return math.asin(1 / m)
    mu = math.asin(1 / m)

    def turn(b):
        return math.atan(2 / math.tan(b) * (m * m * math.sin(b) ** 2 - 1) / (m * m * (G + math.cos(2 * b)) + 2))
    lo, hi = mu, math.pi / 2
    best, fb = lo, -1.0
    for i in range(1, 4000):
        b = lo + (hi - lo) * i / 4000
        v = turn(b)
        if v > fb:
            fb, best = v, b
    a, c = mu, best
    for _ in range(80):
        mid = (a + c) / 2
        if turn(mid) < d:
            a = mid
        else:
            c = mid
    return (a + c) / 2


def shock(m, alpha_deg):
    d = math.radians(max(alpha_deg, 0.0))
    b = wave_angle(m, d)
    mn = m * math.sin(b)
    p = (2 * G * mn * mn - (G - 1)) / (G + 1)
    rho = (G + 1) * mn * mn / ((G - 1) * mn * mn + 2)
    t = p / rho
    mn2 = math.sqrt((1 + 0.5 * (G - 1) * mn * mn) / (G * mn * mn - 0.5 * (G - 1)))
    m2 = mn2 / math.sin(b - d) if d > 0 else m
    r = rho * (m2 / m) * math.sqrt(t) * t ** (-0.76)
    q = p * m2 * m2 / (m * m)
    return {"P": p, "T": t, "ML": m2, "R": r, "Q": q}


def fmt(v):
    s = "%.4g" % v
    if "e" in s:
        s = "%.6g" % v
    if "." not in s and "e" not in s:
        return s
    return s + "f"


def chart(name, fig, routine, x1, x2, rows, note, ends2="{0, 0}"):
    out = ["// " + note, "inline constexpr Chart2 %s{" % name, '    "%s", "%s",' % (fig, routine),
           "    {" + ", ".join(fmt(v) for v in x1) + "},", "    {" + ", ".join(fmt(v) for v in x2) + "},", "    {"]
    for i, row in enumerate(rows):
        out.append("     {" + ", ".join(fmt(v) for v in row) + "}" + ("," if i + 1 < len(rows) else "},"))
    out.append("    {0, 0}, %s};" % ends2)
    return "\n".join(out)


def through_ends(m, key, angles, first, last):
    s0, sn = shock(m, angles[0])[key], shock(m, angles[-1])[key]
    f0, fn = first / s0, last / sn
    row = []
    for j, a in enumerate(angles):
        if j == 0:
            row.append(first)
        elif j == len(angles) - 1:
            row.append(last)
        else:
            u = (a - angles[0]) / (angles[-1] - angles[0])
            row.append(shock(m, a)[key] * (f0 + (fn - f0) * u))
    return row


SETS = {
    "A": {"P": ("6.3.1-31    ", [7, 5], None, None),
          "T": ("63137A      ", [7, 5], (-0.0116, 20.0), [(1.01, 2.89), (1.01, 2.13)]),
          "ML": ("63143A      ", [7, 5], None, None),
          "R": ("63149A      ", [7, 5], (0.0479, 20.1), [(1.02, 1.83), (1.01, 1.75)])},
    "B": {"P": ("63131B      ", [10, 7, 5], (0.0273, 20.1), [(1.16, 21.2), (1.16, 11.8), (1.16, 6.93)]),
          "T": ("63137B      ", [10, 7, 5], (-0.028, 20.0), [(0.998, 4.31), (0.998, 2.82), (0.996, 2.1)]),
          "ML": ("63143B      ", [10, 7, 5], (5.7e-07, 20.1), [(10.0, 4.17), (7.02, 3.69), (5.05, 2.95)]),
          "R": ("63149B      ", [10, 7, 5], (0.0221, 20.1), [(0.998, 1.71), (0.998, 1.82), (0.993, 1.76)])},
    "C": {"P": ("63131C      ", [15, 10], (-0.0309, 19.9), [(1.4, 41.4), (1.39, 20.7)]),
          "T": ("63137C      ", [15, 10], (-0.00997, 20.1), [(1.13, 7.29), (1.11, 4.24)]),
          "ML": ("63143C      ", [15, 10], (0.0501, 20.0), [(15.0, 5.38), (10.0, 4.64)]),
          "R": ("63149C      ", [15, 10], (0.0835, 20.1), [(1.02, 1.51), (1.02, 1.76)])},
    "D": {"P": ("63131D      ", [30, 20, 15], (0.0972, 20.0), [(0.864, 136.0), (0.561, 68.7), (0.594, 40.9)]),
          "T": ("63137D      ", [30, 20, 15], (0.0, 20.0), [(1.0, 14.1), (1.0, 10.16), (1.0, 7.35)]),
          "ML": ("63143D      ", [30, 20, 15], (0.0397, 20.0), [(30.0, 7.96), (20.0, 6.02), (14.9, 5.23)]),
          "R": ("63149D      ", [30, 20, 15], (0.0763, 19.9), [(1.01, 1.64), (1.01, 1.46), (1.01, 1.5)])},
    "E": {"P": ("63131E      ", [30, 20], (0.00668, 20.1), [(1.58, 138.0), (1.58, 74.8)]),
          "T": ("63137E      ", [30, 20], (0.128, 20.0), [(1.04, 15.8), (1.02, 11.6)]),
          "ML": ("63143E      ", [30, 20], (0.000137, 20.0), [(32.0, 7.6), (20.2, 5.76)]),
          "R": ("63149E      ", [30, 20], (0.0232, 20.1), [(1.0, 1.41), (1.0, 1.18)])},
    "F": {"P": ("63131F      ", [30, 20], (0.0, 20.0), [(1.0, 138.0), (1.0, 73.0)]),
          "T": ("63137F      ", [30, 20], (0.0366, 20.2), [(1.05, 14.6), (1.09, 11.4)]),
          "ML": ("63143F      ", [30, 20], (-0.0155, 19.8), [(29.9, 7.84), (19.9, 5.79)]),
          "R": ("63149F      ", [30, 20], (0.0213, 20.0), [(1.0, 1.56), (1.0, 1.23)])},
}
A_P = ([0.0239, 2.04, 4.15, 6.08, 8.05, 10.2, 12.1, 14.1, 16.2, 18.1, 20.1],
       [[1.06, 1.47, 2.03, 2.66, 3.47, 4.49, 5.63, 6.99, 8.47, 10.1, 11.8],
        [1.06, 1.33, 1.69, 2.14, 2.59, 3.14, 3.75, 4.48, 5.28, 6.15, 7.04]])
A_ML = ([0.0463, 9.91, 20.0], [[7.04, 5.29, 3.56], [5.08, 4.04, 2.98]])


def hyprop():
    out = []
    for set_, charts in SETS.items():
        for key in ("P", "T", "ML", "R"):
            fig, machs, ends, vals = charts[key]
            name = "hyp_%s_%s" % (key.lower(), set_.lower())
            if ends is None:
                x2, rows = A_P if key == "P" else A_ML
                note = "chart-data: published"
            else:
                x2 = [ends[0]] + [2.0 * k for k in range(1, 10)] + [ends[1]]
                rows = [through_ends(m, key, x2, v[0], v[1]) for m, v in zip(machs, vals)]
                note = ("chart-data: computed (oblique shock)" if set_ == "A"
                        else "chart-data: interpolated")
            out.append(chart(name, fig, "HYPROP", machs, x2, rows, note))
    return out


def tranjt():
    out = []
    a30 = [0.0907, 2.06, 4.04, 4.04, 5.98, 8, 10, 12.1, 14, 16, 18]
    g30 = [1.41, 4.45, 9.83, 9.83, 18.7, 32.1, 47.7, 67.1, 89.4, 116, 148]
    ms = [30, 20, 15, 10, 7, 5]
    rows = [g30] + [[shock(m, a)["P"] for a in a30] for m in ms[1:]]
    out.append(chart("fig_63230", "63230", "TRANJT", ms, a30, rows, "chart-data: computed (oblique shock)",
                     "{0, 1}"))
    a31 = [0.0184, 1.99, 4.02, 5.99, 7.94, 9.93, 11.9, 13.9, 16, 17.9, 19.9]
    g31 = [1.01, 1.87, 2.85, 3.69, 4.2, 4.55, 4.75, 4.82, 4.81, 4.77, 4.63]
    ms31 = [20, 15, 10, 7, 5]
    rows = [g31] + [[shock(m, a)["Q"] for a in a31] for m in ms31[1:]]
    out.append(chart("fig_63231", "63231", "TRANJT", ms31, a31, rows, "chart-data: computed (oblique shock)"))
    a32 = [0.00264, 2.04, 4, 6.02, 8.03, 10, 12, 14, 16, 18, 20]
    g32 = [30, 24.1, 19.1, 14.9, 11.9, 9.76, 8.28, 7.15, 6.15, 5.5, 4.84]
    rows = [g32] + [[shock(m, a)["ML"] for a in a32] for m in ms[1:]]
    out.append(chart("fig_63232", "63232", "TRANJT", ms, a32, rows, "chart-data: computed (oblique shock)"))
    a33 = [-0.0475, 1.96, 2.91, 3.45, 4.02, 5.35, 6.06, 6.28, 8.06, 10.1, 12, 14, 16, 18, 20]
    g33 = [1.01, 1.8, 1.96, 1.98, 1.97, 1.87, 1.77, 1.72, 1.47, 1.2, 1.01, 0.84, 0.71, 0.61, 0.53]
    ratio = [g / shock(30, a)["R"] for g, a in zip(g33, a33)]
    rows = [g33] + [[shock(m, a)["R"] * k for a, k in zip(a33, ratio)] for m in ms[1:]]
    out.append(chart("fig_63233", "63233", "TRANJT", ms, a33, rows, "chart-data: interpolated"))
    cf40 = [4.0e-5, 1.0e-4, 2.0e-4, 4.0e-4, 0.002, 0.006, 0.01, 0.02, 0.04, 0.1]
    g40 = [3.08, 2.92, 2.78, 2.62, 2.21, 1.92, 1.8, 1.65, 1.49, 1.28]
    out.append(chart("fig_6_3_2_40", "6.3.2-40", "TRANJT", [20, 15, 10, 6, 4, 2], cf40, [g40] * 6,
                     "chart-data: interpolated"))
    msr = [1, 1.5, 1.75, 2]
    ml43 = [2, 4, 6, 8, 10, 12]
    r1 = [7.5, 11.4, 15.3, 18.9, 22.6, 26.3]
    r2 = [192, 282, 376, 477, 573, 650]

    def total_ratio(ms_):  # isentropic p0/p of the jet at velocity ratio M*
        me2 = 2 / ((G + 1) / ms_ ** 2 - (G - 1))
        return (1 + 0.5 * (G - 1) * me2) ** (G / (G - 1))
    rows = []
    for ms_ in msr:
        u = (math.log(total_ratio(ms_)) - math.log(total_ratio(1))) / (math.log(total_ratio(2)) - math.log(total_ratio(1)))
        rows.append([a if ms_ == 1 else b if ms_ == 2 else math.exp(math.log(a) + (math.log(b) - math.log(a)) * u)
                     for a, b in zip(r1, r2)])
    out.append(chart("fig_6_3_2_43", "6.3.2-43", "TRANJT", msr, ml43, rows, "chart-data: interpolated"))
    cfab = [0.004, 0.01, 0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.4, 0.8, 1, 2, 6]
    cfc = [0.0004, 0.001, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04, 0.06, 0.1, 0.2, 0.4, 0.8]
    cfd = [0.0004, 0.001, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04, 0.06, 0.1, 0.4, 0.8]
    cfe = [0.0004, 0.001, 0.002, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04, 0.1, 0.2, 0.8]
    sheets = [("fig_6_3_2_35A", "6.3.2-35A", [20, 10, 4], cfab,
               [3.4, 3.3, 3.19, 2.94, 2.67, 2.45, 2.3, 1.98, 1.74, 1.56, 1.5, 1.36, 1.21]),
              ("fig_6_3_2_35B", "6.3 2-35B", [20, 10, 6, 4, 2], cfab,
               [4.1, 4.01, 3.68, 3.05, 2.69, 2.47, 2.32, 2, 1.75, 1.56, 1.5, 1.32, 1.2]),
              ("fig_6_3_2_35C", "6.3.2-35C", [20, 15, 10, 6, 4, 2], cfc,
               [5.68, 5.61, 5.32, 5.12, 4.93, 4.72, 3.8, 3, 2.67, 2.32, 2, 1.77, 1.59]),
              ("fig_6_3_2_35D", "6.3.2-35D", [20, 15, 10, 6, 4, 2], cfd,
               [7.55, 7.4, 6.6, 6.1, 5.6, 5.2, 3.89, 3.12, 2.75, 2.4, 1.77, 1.57]),
              ("fig_6_3_2_35E", "6.3.2-35E", [20, 15, 10, 6, 4], cfe,
               [10, 9.52, 8.8, 7.45, 6.39, 5.6, 5.1, 3.88, 3.02, 2.37, 1.99, 1.5])]
    for name, fig, mls, cf, row in sheets:
        out.append(chart(name, fig, "TRANJT", mls, cf, [row] * len(mls), "chart-data: interpolated"))
    return out


if __name__ == "__main__":
    print("""// Local-flow charts of the hypersonic control (HYPROP: sets A to F of the
// static pressure, static temperature, Mach number and unit Reynolds number
// ratios ahead of the control, by free-stream Mach number and angle of
// attack) and the charts of the transverse-jet control (TRANJT). Written by
// scripts/charts/hypersonic_flow_charts.py, which says how each was supplied.
#pragma once

#include "lookup/chart.hpp"

namespace veldor::hypchart {
""")
    for c in hyprop():
        print(c)
        print()
    for c in tranjt():
        print(c)
        print()
    print("}  // namespace veldor::hypchart")
