// The body given by the ordinates of its upper and lower surface and its
// half-widths: zero-lift drag, the zero-lift angle and moment of the cambered
// mean line by thin-body integrals, and the normal force as a potential term
// at the nose and a viscous cross-flow term at the planform centroid.
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/body.hpp"

namespace veldor {
namespace {

// Potential normal-force factor (per radian, planform-area based) against
// B = 4 rmax^2 / Sp.
// chart-data: published
constexpr Chart1 fig_4_2_1_2_36A{"4.2.1.2-36A", "BODOPT",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4},
    {0, 0.72, 1.33, 1.83, 2.225, 2.575, 2.88, 3.125, 3.37}, {0, 2}};

// Viscous cross-flow factor against B. The ordinates at B = 2.5 and 3.5
// (3.626 and 3.9) stand above the trend of their neighbours; they are the
// chart's values and are kept as they are.
// chart-data: published
constexpr Chart1 fig_4_2_1_2_36B{"4.2.1.2-36B", "BODOPT",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4},
    {3.14, 3.14, 3.15, 3.19, 3.21, 3.626, 3.31, 3.9, 3.47}, {0, 2}};

// Angle of attack (degrees) below which the viscous cross-flow is absent:
// curves of the base width-to-depth ratio q against the base fineness fB.
// The q = 2 and q = 3 curves are a monotone cubic in ln q through the given
// curves q = 1, 4 and 100 at each fB.
// chart-data: interpolated
constexpr Chart2 fig_4_2_1_2_37{"4.2.1.2-37", "BODOPT",
    {1, 2, 3, 4, 100},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100},
    {{34.85, 31.2, 27.55, 23.9, 20.25, 16.6, 12.95, 11.25, 10.3, 9.75, 9.4, 0},
     {28.54, 22.63, 16.51, 13.67, 10.75, 8.7, 6.72, 5.68, 5.09, 4.75, 4.51, 0},
     {25.05, 18.39, 11.5, 9.1, 6.59, 5.25, 4.01, 3.27, 2.84, 2.6, 2.42, 0},
     {22.7, 16, 9.3, 7.2, 5, 3.95, 3, 2.4, 2.05, 1.85, 1.7, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {2, 2}, {2, 2}};

constexpr int kM = body::kStations;

}  // namespace

void BODOPT() {
  State& s = st();
  if (!body::body_defined(false)) return;
  Bdata& b = s.bdata;
  BigBlock& r = s.ibody;
  const Bodyi& in = s.bodyi;
  const int n = body::station_count();
  const auto nn = static_cast<std::size_t>(n);
  const Reals X(s.bodyi, bodyi::X, nn), S(s.bodyi, bodyi::S, nn);
  const Reals R(s.bodyi, bodyi::R, nn), P(s.bodyi, bodyi::P, nn);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float l = X[nn - 1];

  // Sizes.
  b.set(bdata::BODLEN, l);
  b.set(bdata::SBASE, S[nn - 1]);
  const MaxPoint sm = GETMAX(X, S);
  b.set(bdata::XSMAX, sm.xmax);
  b.set(bdata::SMAX, sm.ymax);
  b.set(bdata::SMAXB, sm.ymax);
  if (b.r(bdata::SBASE) <= 0.3f * sm.ymax) b.set(bdata::SBASE, 0.3f * sm.ymax);

  // Wetted area, then the zero-lift drag.
  float xe[kM], ye1[kM], ye2[kM], ye3[kM], dye[kM];
  EQSPCE(X, R, P, S, n, xe, ye1, ye2, ye3, kM, dye);
  b.set(bdata::SWETB, TRAPZ(Reals(ye2), Reals(xe), MutReals(), 1));
  const float mach = body::mach_now();
  body::zero_lift_drag(mach, mach, "BODOPT");

  // Mean line: its offset from the straight line joining the nose and base
  // mid-depths. A zero depth behind the nose stands as UNUSED, which keeps
  // the base width-to-depth ratio finite.
  const float zn = 0.5f * (in.r(bodyi::ZU) + in.r(bodyi::ZL));
  const float zb = 0.5f * (in.r(bodyi::ZU + nn - 1) + in.r(bodyi::ZL + nn - 1));
  const float slope = (zb - zn) / (X[nn - 1] - X[0]);
  float h[kM];
  for (std::size_t i = 0; i < nn; ++i) {
    h[i] = in.r(bodyi::ZU + i) - in.r(bodyi::ZL + i);
    if (h[i] == 0.0f && i != 0) h[i] = UNUSED;
    const float zc = in.r(bodyi::ZL + i) + 0.5f * h[i] - (slope * X[i] + zn);
    b.set(bdata::ZCB + i, zc);
    b.set(bdata::ZCOL + i, zc / l);
    b.set(bdata::XOL + i, X[i] / l);
  }

  // Zero-lift angle.
  float u[kM], z[kM], f1[kM], f2[kM];
  EQSPCE(X, Reals(b, bdata::XOL, nn), Reals(b, bdata::ZCOL, nn), S, n, xe, u, z, ye3,
         kM, dye);
  for (int j = 0; j < kM; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (j == 0 || j == kM - 1) {
      f1[k] = f2[k] = 0.0f;
      continue;
    }
    const float root = std::sqrt(u[k] - u[k] * u[k]);
    f1[k] = z[k] / ((1.0f - u[k]) * root);
    f2[k] = z[k] * (1.0f - 2.0f * u[k]) / root;
  }
  const float i1 = TRAPZ(Reals(f1, kM - 1), Reals(u, kM - 1), MutReals(), 1);
  b.set(bdata::ALBOFF, -i1 / PI * RAD);

  // Planform and zero-lift moment.
  float xr[kM], rr[kM], ur[kM];
  EQSPCE(X, R, Reals(b, bdata::XOL, nn), S, n, xr, rr, ur, ye3, kM, dye);
  const float sp = 2.0f * TRAPZ(Reals(rr), Reals(xr), MutReals(), 1);
  const float i2 = TRAPZ(Reals(f2), Reals(u), MutReals(), 1);
  b.set(bdata::CM0, 2.0f * i2 * (sp / sref) * (l / cbarr));
  if (!(sp > 0.0f))
    put(kListing, "(1H0,5X,A)",
        {fmt::A("***** THE BODY HALF-WIDTHS ARE ZERO, THE BODY NORMAL FORCE IS TAKEN AS ZERO *****")});

  // Nose: the station where the half-width first reaches 0.96 of its
  // largest value. A nose already that wide at the first station is blunt:
  // the station is the first one.
  const MaxPoint rm = GETMAX(X, R);
  const float rmax = rm.ymax;
  const float bpar = sp > 0.0f ? 4.0f * rmax * rmax / sp : 0.0f;
  const float r96 = 0.96f * rmax;
  std::size_t j96 = 0;
  while (j96 + 1 < static_cast<std::size_t>(rm.imax) && R[j96] < r96) ++j96;
  float x96 = X[0];
  if (j96 > 0)
    x96 = X[j96 - 1] + (r96 - R[j96 - 1]) * (X[j96] - X[j96 - 1]) / (R[j96] - R[j96 - 1]);
  const float y1 = TBFUNX(bpar, fig_4_2_1_2_36A).y;
  const float y2 = TBFUNX(bpar, fig_4_2_1_2_36B).y;

  // Base shape. A base of zero depth and some width is flat: it takes the
  // largest width-to-depth ratio of the chart.
  const float db = std::sqrt(4.0f * S[nn - 1] / PI);
  float q = 3.0f, fb = 10.0f;
  if (db != 0.0f) {
    fb = l / db;
    q = h[nn - 1] == UNUSED ? 100.0f : 2.0f * R[nn - 1] / h[nn - 1];
  }

  // Nose planform up to x96 and the exponent of its shape, which places the
  // potential centre of pressure. A nose of no planform area has it at x96.
  float xn[kM], rn[kM];
  const float ones[kM] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::size_t n0 = 0;
  for (std::size_t i = 0; i < nn; ++i) {
    n0 = i + 1;
    if (X[i] >= x96) {
      xn[i] = x96;
      rn[i] = r96;
      break;
    }
    xn[i] = X[i];
    rn[i] = R[i];
  }
  EQSPCE(Reals(xn, n0), Reals(rn, n0), Reals(ones), Reals(ones), static_cast<int>(n0), xe, ye1,
         ye2, ye3, kM, dye);
  const float sn = 2.0f * TRAPZ(Reals(ye1), Reals(xe), MutReals(), 1);
  float xcp = x96;
  if (sn > 0.0f) {
    const float kn = 2.0f * r96 * x96 / sn - 1.0f;
    xcp = x96 * 2.0f * kn / (2.0f * kn + 1.0f);
  }

  const float alphar = TLINEX(fig_4_2_1_2_37, q, fb);

  // Arms of the potential and viscous forces about the moment reference.
  const float hcg = s.syntss.r(syntss::XCG) / l;
  const float dp = hcg - xcp / l;
  float cum[kM];
  TRAPZ(Reals(rr), Reals(xr), MutReals(cum), 0);
  float m1 = 0.0f;
  for (int j = 0; j + 1 < kM; ++j) {
    const auto k = static_cast<std::size_t>(j);
    m1 += 2.0f * (cum[k + 1] - cum[k]) * 0.5f * (xr[k] + xr[k + 1]);
  }
  const float xc = sp > 0.0f ? m1 / sp / l : 0.0f;

  // Coefficients at every angle of attack.
  const float nalpha = s.flgtcd.r(flgtcd::NALPHA);
  b.set(bdata::RNALPH, nalpha);
  s.overly.seti(overly::NALPHI, round_count(nalpha));
  const auto na = static_cast<std::size_t>(angle_count());
  const float spr = sp / sref, lr = l / cbarr;
  const float alpha0 = b.r(bdata::ALBOFF), aliw = s.syntss.r(syntss::ALIW);
  for (std::size_t i = 0; i < na; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    const float bb = (alpha - alpha0) / RAD, sb = std::sin(bb), cb = std::cos(bb);
    const float cnp = y1 * sb * cb;
    float cnv = 0.0f;
    // The cross flow separates beyond alphaR on either side and its normal
    // force takes the sign of the angle.
    if (std::fabs(alpha) > alphar) {
      const float sv = std::sin((std::fabs(alpha) - alphar) / RAD);
      cnv = alpha < 0.0f ? -y2 * sv * sv : y2 * sv * sv;
    }
    b.set(bdata::CNPSP + i, cnp);
    b.set(bdata::CNVSP + i, cnv);
    const float cn = spr * (cnp + cnv);
    r.set(iom::CN + i, cn);
    const float cd = b.r(bdata::CD0B) + cn * sb;
    r.set(iom::CD + i, cd);
    const float cmp = lr * spr * cnp * dp, cmv = lr * spr * (hcg - xc) * cnv;
    b.set(bdata::CMPOT + i, cmp);
    b.set(bdata::CMVIS + i, cmv);
    r.set(iom::CM + i, cmv + cmp + b.r(bdata::CM0));
    const float cl = body::lift_from_normal(cn, cd, alpha);
    r.set(iom::CL + i, cl);
    r.set(iom::CA + i, body::axial_force(cd, cl, alpha));
    s.wingd.set(surf::ALOCAL + i, alpha + aliw);
    b.set(bdata::CNSIN + i, cn * sb);
  }

  // Slopes at the first angle, per degree.
  r.set(iom::CMA, y1 * dp * spr * lr / RAD);
  r.set(iom::CLA, y1 * sp / (sref * RAD));
}

}  // namespace veldor
