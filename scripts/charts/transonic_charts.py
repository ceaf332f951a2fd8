#!/usr/bin/env python3
"""Ordinates of the transonic charts that are not all published, as C++
initialisers (python3 scripts/charts/transonic_charts.py [figure]). Each form is the
one listed in docs/charts.md; the given values are kept exactly.

Figures: 53A 53B 54A 54B 26A 26C 29L 29R 24 26
"""
import math
import sys


def rows(values, fmt="%.4g"):
    return "{" + ", ".join((fmt % (v if abs(v) > 1e-12 else 0.0)) for v in values) + "}"


def table(grid, indent="     "):
    return "{" + (",\n" + indent).join(rows(r) for r in grid) + "}"


# 4.1.3.2-53A: force-break Mach number at zero sweep, transonic similarity
# 1 - K tau^(2/3) x / (1 + x), x = A tau^(1/3), K set by the given 0.787 at
# 14 per cent and A = 8.
def fig_53a():
    tcs = [0, 2, 4, 6, 8, 10, 12, 14]
    aspects = [0, 1, 2, 3, 4, 6, 8]
    t = 0.14
    x = 8 * t ** (1 / 3)
    k = 0.213 / (t ** (2 / 3) * x / (1 + x))

    def m(a, tc):
        tau = tc / 100
        x = a * tau ** (1 / 3)
        return 1 - k * tau ** (2 / 3) * x / (1 + x)

    return [[m(a, tc) for tc in tcs] for a in aspects]


# 4.1.3.2-53B: force-break Mach number with half-chord sweep: 1 - (1 - M0)
# cos^n, n = M0 / (2 (1 - M0)), which rises at small sweep as M0 / sqrt(cos)
# and reaches 1 at 90 degrees.
def fig_53b():
    sweeps = [0, 0.17453, 0.34907, 0.5236, 0.69813, 1.0472, 1.22173, 1.5708]
    m0s = [0.799, 0.85, 0.9, 0.95, 1.0]

    def m(m0, s):
        if m0 >= 1:
            return 1.0
        n = m0 / (2 * (1 - m0))
        return 1 - (1 - m0) * max(0.0, math.cos(s)) ** n

    return [[m(m0, s) for s in sweeps] for m0 in m0s]


# 4.1.3.2-54A: the one given value 1.09 everywhere.
def fig_54a():
    return [[1.09] * 7 for _ in range(6)]


def fig_54c(tc):
    xs = [0, 2, 4, 6, 8, 16]
    ys = [-0.04, 0.01, 0.075, 0.13, 0.15, 0.15]
    for i in range(1, len(xs)):
        if tc <= xs[i]:
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (tc - xs[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


# 4.1.3.2-54B: half the loss of 4.1.3.2-54C at the same thickness, less a
# low-aspect-ratio gain 0.12 / A fading linearly to nothing at 14 per cent
# (the given -0.14 at A = 1 and zero thickness).
def fig_54b():
    tcs = [0, 4, 6, 8, 10, 12, 14]
    aspects = [1, 2, 3, 4, 6, 8]
    return [[0.5 * fig_54c(tc) - 0.12 / a * (1 - tc / 14) for tc in tcs] for a in aspects]


def smooth_mach(m):
    """0 at Mach 0.6, 1 from Mach 1.2, a cubic step between."""
    if m <= 0.6:
        return 0.0
    if m >= 1.2:
        return 1.0
    s = (m - 0.6) / 0.6
    return s * s * (3 - 2 * s)


# 4.1.3.4-26A: Mach increment of the low-aspect-ratio maximum lift, 0 at the
# Mach 0.6 base, falling to -0.3 sqrt(X / 3) by Mach 1.2.
def fig_26a():
    machs = [0.6, 0.7, 0.8, 0.9, 0.95, 1, 1.05, 1.1, 1.15, 1.2, 1.4]
    xs = [0.8, 1, 1.2, 1.6, 2, 2.4, 3]
    return [[-0.3 * smooth_mach(m) * math.sqrt(x / 3) for x in xs] for m in machs]


# 4.1.3.4-26C: Mach increment of the angle of maximum lift, degrees, 0 at the
# Mach 0.6 base, falling to -8 sqrt(X / 5) by Mach 1.2.
def fig_26c():
    machs = [0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2, 1.4]
    xs = [0, 0.4, 0.8, 1, 1.2, 1.6, 2, 2.4, 3, 5]
    return [[-8 * smooth_mach(m) * math.sqrt(x / 5) for x in xs] for m in machs]


# 4.1.5.1-29L/-29R: wave drag over tau^(5/3) in transonic similarity: the
# sonic value 1.6 of a biconvex section, falling on the subsonic side as
# (1 - X / 1.475)^2 to the critical point and on the supersonic side towards
# the linear-theory 16 / (3 X); times the aspect-ratio relief P2 / (1 + P2).
def relief(p2):
    return p2 / (1 + p2)


def fig_29l():
    xs = [0, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.475]
    p2s = [0, 0.5, 1, 1.5, 2, 3, 4]
    return [[1.6 * (1 - x / 1.475) ** 2 * relief(p) for x in xs] for p in p2s]


def fig_29r():
    xs = [0, 0.4, 0.8, 1.2, 1.4]
    p2s = [0, 0.5, 1, 1.5, 2, 3, 4]
    return [[16 / 3 / math.sqrt(x * x + (10 / 3) ** 2) * relief(p) for x in xs] for p in p2s]


# 4.2.3.1-24: transonic base drag on the base area: the subsonic value (the
# curve) scaled by the rise of the base pressure of a blunt base.
def fig_24():
    machs = [0.75, 0.85, 0.9, 0.95, 1, 1.015, 1.03, 1.05, 1.075, 1.125, 1.15, 1.2, 1.3]
    base = [0.12, 0.13, 0.15, 0.19, 0.26, 0.28, 0.30, 0.32, 0.34, 0.36, 0.37, 0.38, 0.38]
    curves = [0.011, 0.067, 0.122]
    return [[c * b / base[0] for b in base] for c in curves]


# 4.2.3.1-26: body wave drag on the frontal area: the slender-body minimum
# (Sears-Haack) value (9 pi^2 / 8) / f^2 times a transonic rise to it, full
# from Mach 1.05 on: the chart's parabola beyond its last curve (1.2) goes
# through the last three curves and so holds the full value.
def fig_26():
    machs = [1, 1.025, 1.05, 1.1, 1.2]
    rise = [0.3, 0.7, 1.0, 1.0, 1.0]
    fs = [6, 7, 8, 10, 12, 14, 16, 18, 20, 24, 26]
    return [[9 * math.pi ** 2 / 8 / f ** 2 * t for f in fs] for t in rise]


FIGURES = {
    "53A": fig_53a, "53B": fig_53b, "54A": fig_54a, "54B": fig_54b,
    "26A": fig_26a, "26C": fig_26c,
    "29L": fig_29l, "29R": fig_29r, "24": fig_24, "26": fig_26,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or FIGURES:
        print("// " + name)
        print(table(FIGURES[name]()))
