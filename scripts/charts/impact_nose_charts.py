#!/usr/bin/env python3
"""Ordinates of the impact-theory nose charts 4.2.1.1-24 (CNA) and
4.2.2.1-27 (XCP) of the hypersonic body.

Newtonian impact with Cp_max 2 on a tangent ogive of fineness f = BLN / d,
capped by a sphere of diameter DS tangent to the ogive (DS / d from 0 to 0.8),
the length BLN measured from the cap's tip to the base:
  CNa = (2 / A_b) Int cos^2(delta) dA      (per radian, on the base area)
  x_cp / BLN = Int x dN / (BLN Int dN),    dN ~ r sin(delta) cos(delta) dx.
The given values of the sharp curve are kept; below fineness 2, where they
depart from the quadrature, the blunted curves take the ratio of the given to
the computed sharp value.

Run:  python3 scripts/charts/impact_nose_charts.py  and paste the rows into
src/supersonic/hypersonic_body.cpp.
"""
import math

N = 4000


def shape(f, b):
    """Stations (x, r, tan delta) of the capped ogive, base radius 1."""
    R, L = 1.0, 2.0 * f
    rn = b * R
    if rn == 0.0:
        rho = (R * R + L * L) / (2 * R)
        xs = [L * i / N for i in range(N + 1)]
        pts = []
        for x in xs:
            u = L - x
            r = math.sqrt(max(rho * rho - u * u, 0.0)) + R - rho
            t = u / math.sqrt(rho * rho - u * u)
            pts.append((x, max(r, 0.0), t))
        return pts
    # Ogive of radius rho, tangent to the base cylinder at x = L (centre at
    # (L, R - rho)); sphere centre on the axis at xc with (L - xc)^2 +
    # (rho - R)^2 = (rho - rn)^2; tip at xc - rn = 0.
    def length(rho):
        return math.sqrt((rho - rn) ** 2 - (rho - R) ** 2) + rn
    lo, hi = R, 1e6
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if length(mid) < L:
            lo = mid
        else:
            hi = mid
    rho = 0.5 * (lo + hi)
    xc = L - math.sqrt((rho - rn) ** 2 - (rho - R) ** 2)
    # Tangency: on the line from the ogive centre (L, R - rho) through the
    # sphere centre (xc, 0), at distance rho from the ogive centre.
    dx, dy = xc - L, 0 - (R - rho)
    dl = math.hypot(dx, dy)
    xt = L + dx / dl * rho
    pts = []
    for i in range(N + 1):
        x = L * i / N
        if x <= xt:
            u = x - (xc - rn)
            r = math.sqrt(max(rn * rn - (xc - x) ** 2, 0.0))
            t = (xc - x) / r if r > 0 else 1e9
        else:
            u = L - x
            r = math.sqrt(max(rho * rho - u * u, 0.0)) + R - rho
            t = u / math.sqrt(rho * rho - u * u)
        pts.append((x, r, t))
    return pts


def nose(f, b):
    pts = shape(f, b)
    # Integrate on r for CNa (dA = 2 pi r dr) and on x for the centre.
    cna, nn, mm = 0.0, 0.0, 0.0
    for (x0, r0, t0), (x1, r1, t1) in zip(pts, pts[1:]):
        c0, c1 = 1 / (1 + t0 * t0), 1 / (1 + t1 * t1)
        cna += 0.5 * (c0 * r0 + c1 * r1) * (r1 - r0) * 2 * math.pi
        n0 = r0 * t0 * c0
        n1 = r1 * t1 * c1
        nn += 0.5 * (n0 + n1) * (x1 - x0)
        mm += 0.5 * (n0 * x0 + n1 * x1) * (x1 - x0)
    return 2 * cna / math.pi, mm / nn / (2 * f)


CNA_F = [1, 1.5, 2, 3, 4, 5, 6, 7]
CNA_GIVEN = [1.6, 1.766, 1.85, 1.93, 1.96, 1.976, 1.987, 1.99]
XCP_F = [1, 2, 3, 4, 5, 6, 7, 8, 9]
XCP_GIVEN = [0.496, 0.47, 0.468, 0.468, 0.467]
BS = [0.1 * k for k in range(9)]


def table(fs, given, which):
    rows = []
    for i, f in enumerate(fs):
        sharp = nose(f, 0.0)[which]
        row = []
        for b in BS:
            v = nose(f, b)[which]
            if f < 2 and i < len(given):
                v *= given[i] / sharp
            if b == 0 and i < len(given):
                v = given[i]
            row.append(v)
        rows.append(row)
    return rows


if __name__ == "__main__":
    for name, fs, given, w in (("CNA", CNA_F, CNA_GIVEN, 0), ("XCP", XCP_F, XCP_GIVEN, 1)):
        print(name)
        for f, row in zip(fs, table(fs, given, w)):
            print("       {" + ", ".join("%.4g" % v for v in row) + "},  // f_N", f)
        print("  sharp check:", ["%.4f" % nose(f, 0)[w] for f in fs], "given", given)
