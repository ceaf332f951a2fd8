// The body of revolution: slender-body potential normal force with the
// apparent-mass factor of the equivalent spheroid, plus the viscous
// cross-flow of the region behind x0; and the method for bodies of elliptic
// cross-section, which rebuilds the per-angle coefficients from the same
// cross-flow drag.
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/body.hpp"

namespace veldor {
namespace {

// Apparent-mass factor k2 - k1 against the fineness ratio.
// chart-data: published
constexpr Chart1 fig_4_2_1_1_20{"4.2.1.1-20", "BODYRT",
    {4, 5, 6, 8, 10, 12, 14, 16, 18, 20},
    {0.77, 0.825, 0.865, 0.91, 0.94, 0.955, 0.965, 0.97, 0.973, 0.975}, {2, 1}};

// Cross-flow drag coefficient of a circular cylinder against the cross-flow
// Mach number.
// chart-data: published
constexpr Chart1 fig_4_2_1_2_35B{"4.2.1.2-35B", "BODYRT",
    {0, 0.2, 0.3, 0.36, 0.4, 0.5, 0.6, 0.7, 0.77, 0.8, 0.86, 0.9, 0.98, 1},
    {1.2, 1.2, 1.21, 1.23, 1.27, 1.36, 1.5, 1.67, 1.75, 1.77, 1.8, 1.8, 1.8, 1.79}, {0, 0}};

// Cross-flow proportionality factor against the fineness ratio.
// chart-data: published
constexpr Chart1 fig_4_2_1_2_35A{"4.2.1.2-35A", "BODYRT",
    {2, 4, 8, 12, 16, 20, 24, 28},
    {0.56, 0.6, 0.66, 0.71, 0.74, 0.76, 0.775, 0.79}, {2, 2}};

constexpr int kM = body::kStations;

bool flag(const Word& w) { return w.logical(); }

}  // namespace

// Cross-flow drag of an elliptic section over that of a circle, for the
// ratio e of its axes. Both forms take the difference of two terms that grow
// without bound as e nears 1; they are evaluated in double precision, which
// keeps the ratio smooth through e = 1 where single precision does not.
float crossflow_ratio(float ef) {
  if (ef == 1.0f) return 1.0f;
  const double e = ef;
  if (e < 1.0) {
    const double l = 1.0 / e, il2 = 1.0 / (l * l), w = 1.0 - il2;
    return static_cast<float>(
        1.5 * std::sqrt(l) * (1.0 / w - il2 * std::log(l * (1.0 + std::sqrt(w))) / std::pow(w, 1.5)));
  }
  const double l2m1 = e * e - 1.0;
  return static_cast<float>(1.5 * std::sqrt(1.0 / e) *
                            (e * e * std::atan(std::sqrt(l2m1)) / std::pow(l2m1, 1.5) - 1.0 / l2m1));
}

void BODYRT() {
  State& s = st();
  if (!body::body_defined(false)) return;
  Bdata& b = s.bdata;
  BigBlock& r = s.ibody;
  const int n = body::station_count();
  const auto nn = static_cast<std::size_t>(n);
  const Reals X(s.bodyi, bodyi::X, nn), S(s.bodyi, bodyi::S, nn);
  const Reals R(s.bodyi, bodyi::R, nn), P(s.bodyi, bodyi::P, nn);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float xcg = b.r(bdata::XCG);
  const float l = X[nn - 1];
  const bool trans = flag(s.flolog[flolog::LTRANS]);

  b.set(bdata::BODLEN, l);
  b.set(bdata::SBASE, S[nn - 1]);
  b.set(bdata::RNALPH, s.flgtcd.r(flgtcd::NALPHA));
  b.set(bdata::BLEN, l);
  b.set(bdata::SLEND, TBFUNX(l, X, S, 0, 0, "COMPUTE SLNOSE", "BODYRT").y);
  const MaxPoint sm = GETMAX(X, S);
  b.set(bdata::XSMAX, sm.xmax);
  b.set(bdata::SMAX, sm.ymax);
  b.set(bdata::SMAXB, sm.ymax);
  if (b.r(bdata::SBASE) <= 0.3f * sm.ymax) b.set(bdata::SBASE, 0.3f * sm.ymax);

  // x1: the station of the steepest area decrease, or the base when the area
  // never decreases.
  bool decreases = false;
  for (std::size_t j = 1; j < nn; ++j) decreases = decreases || S[j] < S[j - 1];
  float x1 = l;
  if (decreases) {
    for (std::size_t k = 0; k < nn; ++k)
      b.set(bdata::DSDX + k, -TBFUNX(X[k], X, S, 2, 1, "FIND DSDX", "BODYRT").dydx);
    x1 = GETMAX(X, Reals(b, bdata::DSDX, nn)).xmax;
  }

  // x0 and the area there. Behind the base, x0 is the base and the area the
  // base area; a base of no area leaves the largest area as the reference of
  // the fineness ratio.
  float x0 = 0.378f * l + 0.527f * x1;
  b.set(bdata::X0, x0);
  float s0 = 0.0f, aref = sm.ymax;
  if (x0 > l) {
    s0 = TBFUNX(l, X, S, 0, 0, "FIND SLNOSE AT LNOSE", "BODYRT").y;
    b.set(bdata::SLEND, s0);
    if (s0 > 0.0f) aref = s0;
    x0 = l;
  } else {
    s0 = TBFUNX(x0, X, S, 0, 0, "FIND S0 AT X0", "BODYRT").y;
    b.set(bdata::S0, s0);
  }
  const float k21 = TBFUNX(l / std::sqrt(4.0f * aref / PI), fig_4_2_1_1_20).y;
  b.set(bdata::K2MK1, k21);
  const float cla = 2.0f * k21 * s0 / (sref * RAD);
  r.set(iom::CLA, cla);

  // Wetted area.
  float xe[kM], ye[kM], dye[kM];
  EQSPC1(X, P, n, xe, ye, kM, dye);
  b.set(bdata::SWETB, TRAPZ(Reals(ye), Reals(xe), MutReals(), 1));

  // The table from the nose with the first station at or behind x0 moved to
  // (x0, S0).
  std::size_t ix = nn - 1;
  for (std::size_t k = 0; k < nn; ++k) {
    if (X[k] >= x0) {
      ix = k;
      break;
    }
  }
  float xs[kM], ss[kM];
  for (std::size_t k = 0; k < nn; ++k) {
    xs[k] = X[k];
    ss[k] = S[k];
  }
  xs[ix] = x0;
  ss[ix] = s0;

  // Nose moment: x dS/dx over the nose up to the last change of area. A nose
  // of constant area from the first station has all its potential lift at
  // the first station, which adds no moment about the nose.
  std::size_t n1 = 0;
  for (std::size_t j = 1; j <= ix; ++j)
    if (ss[j] != ss[j - 1]) n1 = j + 1;
  float moment = 0.0f;
  if (n1 > 0) {
    float se[kM], xds[kM];
    EQSPC1(Reals(xs, n1), Reals(ss, n1), static_cast<int>(n1), xe, se, kM, dye);
    for (int j = 0; j < kM; ++j) xds[j] = xe[j] * dye[j];
    moment = TRAPZ(Reals(xds), Reals(xe), MutReals(), 1);
  }
  const float cma = cla * xcg / cbarr - moment * 2.0f * k21 / (RAD * sref * cbarr);
  r.set(iom::CMA, cma);

  // Planform behind x0, from the moved station to the base. When x0 lies
  // inside the last interval, moving the base station would leave no
  // planform at all: the region is then that interval's part behind x0.
  std::size_t na = nn - ix;
  float xa[kM], ra[kM], xrr[kM];
  for (std::size_t k = 0; k < na; ++k) {
    xa[k] = xs[ix + k];
    ra[k] = R[ix + k];
  }
  if (na == 1 && ix > 0 && x0 < l) {
    const float w = (x0 - X[ix - 1]) / (X[ix] - X[ix - 1]);
    xa[0] = x0;
    ra[0] = R[ix - 1] + w * (R[ix] - R[ix - 1]);
    xa[1] = l;
    ra[1] = R[ix];
    na = 2;
  }
  EQSPC1(Reals(xa, na), Reals(ra, na), static_cast<int>(na), xe, ye, kM, dye);
  b.set(bdata::RAFT, TRAPZ(Reals(ye), Reals(xe), MutReals(), 1));
  for (int j = 0; j < kM; ++j) xrr[j] = xe[j] * ye[j];
  const float mr = TRAPZ(Reals(xrr), Reals(xe), MutReals(), 1);

  const float mach = body::mach_now();
  body::zero_lift_drag(mach, trans ? 0.6f : mach, "BODYRT");
  if (trans) return;

  // Coefficients at every angle of attack. The normal force is resolved
  // into lift and drag as for the body given by section data.
  s.overly.seti(overly::NALPHI, round_count(b.r(bdata::RNALPH)));
  const auto nal = static_cast<std::size_t>(angle_count());
  const float eta = TBFUNX(b.r(bdata::FINE), fig_4_2_1_2_35A).y;
  b.set(bdata::ETA, eta);
  const float raft = b.r(bdata::RAFT);
  for (std::size_t i = 0; i < nal; ++i) {
    const float a = b.r(bdata::ALPHAB + i);
    const float ar = a / RAD, sa = std::sin(ar), ca = std::cos(ar);
    const float g = a < 0.0f ? -1.0f : 1.0f;
    const float cnp = cla * a;
    b.set(bdata::CNPOTR + i, cnp);
    const float cdc = TBFUNX(std::fabs(sa) * mach, fig_4_2_1_2_35B).y;
    b.set(bdata::CDCF + i, cdc);
    const float cnv = 2.0f * sa * sa * eta * cdc * raft / sref * g;
    b.set(bdata::CNVISR + i, cnv);
    r.set(iom::CM + i, cma * a - 2.0f * sa * sa * cdc * eta * (mr - xcg * raft) /
                                     (sref * cbarr) * g);
    b.set(bdata::CNSIN + i, cnp * sa + cnv * sa);
    const float cd = b.r(bdata::CD0) + b.r(bdata::CNSIN + i);
    r.set(iom::CD + i, cd);
    const float cl = body::lift_from_normal(cnp + cnv, cd, s.flgtcd.r(flgtcd::ALSCHD + i));
    r.set(iom::CL + i, cl);
    r.set(iom::CN + i, cl == NOTAPL ? cnp + cnv : cl * ca + cd * sa);
    r.set(iom::CA + i, body::axial_force(cd, cl, a));
  }
}

void BODYJM() {
  State& s = st();
  if (!body::body_defined(false)) return;
  Bdata& b = s.bdata;
  BigBlock& r = s.ibody;
  const int n = body::station_count();
  const auto nn = static_cast<std::size_t>(n);
  const Reals X(s.bodyi, bodyi::X, nn), S(s.bodyi, bodyi::S, nn);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float xcg = b.r(bdata::XCG);
  const float l = X[nn - 1];

  float xreq[kM];
  for (std::size_t i = 0; i < nn; ++i) {
    b.set(bdata::REQ + i, std::sqrt(S[i] / PI));
    xreq[i] = X[i] * b.r(bdata::REQ + i);
  }
  const Reals req(b, bdata::REQ, nn);
  b.set(bdata::VOLB, TRAPZ(req, X, MutReals(), -1));
  const float sp = 2.0f * TRAPZ(req, X, MutReals(), 1);
  b.set(bdata::SPLAN, sp);
  b.set(bdata::XCENTR, sp > 0.0f ? 2.0f * TRAPZ(Reals(xreq, nn), X, MutReals(), 1) / sp : 0.0f);

  float rm = (b.r(bdata::VOLB) - b.r(bdata::SBASE) * (l - xcg)) / (cbarr * sref);
  const float sv = sp * (xcg - b.r(bdata::XCENTR)) / (cbarr * sref);
  float p = b.r(bdata::SBASE);
  if (!(s.bodyi.r(bodyi::ELLIP) > UNUSED)) s.bodyi.set(bodyi::ELLIP, 1.0f);
  const float ellip = s.bodyi.r(bodyi::ELLIP);
  if (ellip == 1.0f) {
    rm = RAD * r.r(iom::CMA) / 2.0f;
    p = RAD * sref * r.r(iom::CLA) / 2.0f;
  }
  const float w = 1.0f / ellip;
  const float y = crossflow_ratio(ellip);

  const auto nal = static_cast<std::size_t>(angle_count());
  const float eta = b.r(bdata::ETA), cd0 = b.r(bdata::CD0);
  for (std::size_t i = 0; i < nal; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float sa = std::sin(alpha), ca = std::cos(alpha);
    const float k = std::sin(2.0f * alpha) * std::cos(0.5f * alpha);
    const float v = std::fabs(sa) * sa * b.r(bdata::CDCF + i) * eta * y;
    const float cn = (sp * v + p * k * w) / sref;
    const float ax = cd0 * ca * ca;
    r.set(iom::CN + i, cn);
    r.set(iom::CM + i, sv * v + rm * k * w);
    r.set(iom::CA + i, ax);
    r.set(iom::CL + i, cn * ca - ax * sa);
    r.set(iom::CD + i, cn * sa + ax * ca);
    b.set(bdata::JCNP + i, p * k * w / sref);
    b.set(bdata::JCNV + i, sp * v / sref);
    b.set(bdata::JCMP + i, rm * k * w);
    b.set(bdata::JCMV + i, sv * v);
  }
}

}  // namespace veldor
