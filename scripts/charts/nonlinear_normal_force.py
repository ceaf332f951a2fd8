#!/usr/bin/env python3
"""Ordinates of chart 4.1.3.3-60B from two-dimensional shock-expansion theory.

The chart gives beta tan(a) against the non-linear normal-force coefficient
CN'' of a surface with a supersonic, attached leading-edge shock, where
CN = (4/beta) sin a cos a + CN'' sin^2 a. Here CN is the exact
shock-expansion normal force of a flat plate at angle a (oblique shock below,
Prandtl-Meyer expansion above, gamma 1.4). For each beta curve and each
abscissa CN'' = 0.2 k the angle with that CN'' is found by bisection. Beyond
the largest attached-shock angle the curve is continued as a straight line with
its last slope, so that every curve rises strictly (the lookup inverts it).

Run:  python3 scripts/charts/nonlinear_normal_force.py
and paste the printed rows into the 4.1.3.3-60B table of src/supersonic/wing.cpp.
"""
import math

G = 1.4
BETAS = [1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 20]
XS = [0.2 * k for k in range(13)]


def pm(m):
    a = math.sqrt((G + 1) / (G - 1))
    b = math.sqrt(m * m - 1)
    return a * math.atan(b / a) - math.atan(b)


def pm_inv(nu):
    lo, hi = 1.0, 200.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if pm(mid) < nu:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def deflection(m, s):
    """Flow deflection of an oblique shock of wave angle s."""
    t = 2 / math.tan(s) * (m * m * math.sin(s) ** 2 - 1) / (m * m * (G + math.cos(2 * s)) + 2)
    return math.atan(t)


def max_deflection(m):
    mu = math.asin(1 / m)
    best = (0.0, mu)
    n = 4000
    for i in range(1, n):
        s = mu + (math.pi / 2 - mu) * i / n
        d = deflection(m, s)
        if d > best[0]:
            best = (d, s)
    return best


def shock_pressure(m, theta):
    mu = math.asin(1 / m)
    dmax, smax = max_deflection(m)
    if theta > dmax:
        return None
    lo, hi = mu, smax
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if deflection(m, mid) < theta:
            lo = mid
        else:
            hi = mid
    s = 0.5 * (lo + hi)
    mn2 = (m * math.sin(s)) ** 2
    return 1 + 2 * G / (G + 1) * (mn2 - 1)


def expansion_pressure(m, theta):
    nu = pm(m) + theta
    numax = math.pi / 2 * (math.sqrt((G + 1) / (G - 1)) - 1)
    if nu >= numax:
        return 0.0
    m2 = pm_inv(nu)
    return ((1 + 0.5 * (G - 1) * m * m) / (1 + 0.5 * (G - 1) * m2 * m2)) ** (G / (G - 1))


def cn2(m, a):
    beta = math.sqrt(m * m - 1)
    pl = shock_pressure(m, a)
    if pl is None:
        return None
    pu = expansion_pressure(m, a)
    cn = (pl - pu) / (0.5 * G * m * m)
    return (cn - 4 / beta * math.sin(a) * math.cos(a)) / math.sin(a) ** 2


def curve(beta):
    m = math.sqrt(1 + beta * beta)
    dmax, _ = max_deflection(m)
    amax = dmax * (1 - 1e-9)
    ys = [0.0]
    pts = []
    for x in XS[1:]:
        if cn2(m, amax) < x:
            ys.append(None)
            continue
        lo, hi = 1e-6, amax
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if cn2(m, mid) < x:
                lo = mid
            else:
                hi = mid
        ys.append(beta * math.tan(0.5 * (lo + hi)))
    # Continue past the attached range with the last slope.
    for k in range(len(ys)):
        if ys[k] is None:
            if k >= 2 and ys[k - 1] is not None and ys[k - 2] is not None:
                slope = ys[k - 1] - ys[k - 2]
            else:
                xe = cn2(m, amax)
                ye = beta * math.tan(amax)
                slope = ye / max(xe, 1e-6) * 0.2
                if k >= 1 and ys[k - 1] is not None:
                    slope = max(slope, (ye - ys[k - 1]) / max(xe - XS[k - 1], 1e-6) * 0.2)
            ys[k] = ys[k - 1] + max(slope, 1e-3)
    return ys


if __name__ == "__main__":
    for b in BETAS:
        ys = curve(b)
        print("     {" + ", ".join("%.4g" % y for y in ys) + "},  // beta %g" % b)
