// Subsonic and transonic asymmetric controls (LATFLP): roll and yaw of flap,
// plug and slot-deflector spoilers, of a plain trailing-edge flap used as
// aileron and of the differentially deflected horizontal stabilizer; and the
// transonic rescaling of the device results computed at Mach 0.6 (TRNYRL).
#include <algorithm>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/flap_charts.hpp"
#include "controls/lateral_control_charts.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace fla = powr::fla;
namespace lcc = lateral_control_charts;

namespace {

constexpr std::string_view kRoutine = "LATFLP";
// Passed as both end rules wherever a flap chart shared with LIFTFP is read here, in place of the
// pairs that the charts in this namespace carry themselves.
constexpr Ends kHold{0, 0};

// Roll factor of the differentially deflected stabilizer against the body
// width at the tail over the tail span.
// chart-data: published
constexpr Chart1 fig_6_2_1_2_22{"6.2.1.2-22", "LATFLP", {0.165, 0.2, 0.25, 0.3, 0.35, 0.4},
                                {0.83, 0.818, 0.779, 0.738, 0.68, 0.615}, {2, 2}};
// Spoiler angle theta against the hinge-line sweep (degrees).
// chart-data: published
constexpr Chart1 fig_6_2_1_1_26A{"6.2.1.1-26A", "LATFLP",
    {0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20, 25, 30, 35, 40, 45},
    {0, 9, 13, 16, 18.5, 20.6, 22.4, 23.7, 25, 27.3, 29, 30.4, 31.2, 31.6}, {0, 0}};
// Section rolling effectiveness of a spoiler against its height, one curve
// per chordwise position.
// chart-data: interpolated
constexpr Chart2 fig_6_1_1_1_51B{"6.1.1.1-51B", "LATFLP", {0.5, 0.6, 0.7, 0.8},
    {0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.14, 0.16, 0.18, 0.19},
    {{0.012, 0.046, 0.068, 0.086, 0.102, 0.116, 0.126, 0.143, 0.158, 0.167, 0.17},
     {0.0347, 0.0617, 0.0803, 0.0963, 0.1100, 0.1227, 0.1320, 0.1487, 0.1637, 0.1743, 0.1787},
     {0.0573, 0.0773, 0.0927, 0.1067, 0.1180, 0.1293, 0.1380, 0.1543, 0.1693, 0.1817, 0.1873},
     {0.08, 0.093, 0.105, 0.117, 0.126, 0.136, 0.144, 0.16, 0.175, 0.189, 0.196}},
    {0, 0}, {0, 0}};
// Deflector factor of the spoiler-slot-deflector against DELTAS / DELTAD.
// chart-data: published
constexpr Chart1 fig_6_2_1_1_26B{"6.2.1.1-26B", "LATFLP", {0.68, 0.77, 1, 1.17, 1.5, 2, 2.5, 3, 3.5, 4},
                                 {0.7, 1, 1.36, 1.5, 1.65, 1.73, 1.72, 1.64, 1.5, 1.33}, {0, 0}};
// Spoiler yawing moment, swept planforms: the span chart in four bands of
// the spoiler span, then the aspect-ratio, taper and sweep charts.
// chart-data: published
constexpr Chart2 fig_11A0{"6.2.2.1-11A0", "LATFLP", {0.4, 0.6, 0.8, 1}, {0, 0.1, 0.2, 0.3, 0.4},
                          {{0, 0.55, 1, 1.35, 1.5}, {0, 0.79, 1.45, 2, 2.5}, {0, 1, 2, 2.8, 3.55},
                           {0, 1.6, 3, 4.25, 5.3}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_11A1{"6.2.2.1-11A1", "LATFLP", {0.6, 0.8, 1}, {0.4, 0.5, 0.6},
                          {{2.5, 2.75, 2.8}, {3.55, 4.2, 4.4}, {5.3, 6, 6.55}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_11A2{"6.2.2.1-11A2", "LATFLP", {0.8, 1}, {0.6, 0.7, 0.8},
                          {{4.4, 4.5, 4.3}, {6.55, 6.86, 7}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_11A3{"6.2.2.1-11A3", "LATFLP", {0.8, 0.9, 1}, {7, 6.8, 6.28}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_11B{"6.2.2.1-11B", "LATFLP", {2, 4, 6}, {0, 7}, {{0, 2.85}, {0, 3.5}, {0, 3.75}},
                         {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_11C{"6.2.2.1-11C", "LATFLP", {0, 0.4, 0.6, 1}, {0, 5},
                         {{0, 7.45}, {0, 8.6}, {0, 10}, {0, 16.5}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_11D{"6.2.2.1-11D", "LATFLP", {20, 45, 60}, {0, 8},
                         {{0, 0.153}, {0, 0.172}, {0, 0.193}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_11E{"6.2.2.1-11E", "LATFLP", {0, 0.1}, {0, 0.15}, {0, 1}};
// Spoiler yawing moment, unswept planforms.
// chart-data: published
constexpr Chart2 fig_10A{"6.2.2.1-10A", "LATFLP", {0.4, 0.6, 0.8, 0.9, 1}, {0, 0.3, 0.5, 0.7, 0.9, 1},
                         {{0, 0.2, 0.24, 0.32, 0.44, 0.49}, {0, 0.5, 0.8, 1.2, 1.53, 1.7},
                          {0, 0.91, 1.45, 2, 2.42, 2.68}, {0, 1.38, 2.1, 2.75, 3.3, 3.55},
                          {0, 1.68, 2.6, 3.5, 4.2, 4.4}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_10B{"6.2.2.1-10B", "LATFLP", {2, 3, 6, 10}, {0, 1, 2, 3, 4, 5},
                         {{0, 0.5, 1, 1.35, 1.65, 1.85}, {0, 0.7, 1.35, 1.85, 2.23, 2.48},
                          {0, 0.98, 1.75, 2.45, 3.05, 3.44}, {0, 1, 1.95, 2.95, 3.9, 4.88}},
                         {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_10C{"6.2.2.1-10C", "LATFLP", {0.4, 1}, {0, 5}, {{0, 5.05}, {0, 8.4}}, {0, 0}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_10D{"6.2.2.1-10D", "LATFLP", {0.5, 0.6, 0.7, 0.8}, {0, 5},
                         {{0, 0.31}, {0, 0.268}, {0, 0.2}, {0, 0.146}}, {0, 0}, {0, 1}};
// Mach factor of the slot-deflector's yawing moment against M cos(quarter-chord sweep).
// chart-data: published
constexpr Chart1 fig_6_2_2_1_12{"6.2.2.1-12", "LATFLP",
    {0.175, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.15, 1.25},
    {2.3, 2.33, 2.34, 2.32, 2.29, 2.22, 2.09, 1.81, 1.53, 1.38, 1.37, 1.49}, {0, 0}};

// The nine-element array is indexed without a range check, so k must stay below 9. LATFLP and
// TRNYRL cap their deflection count at 9 for this reason.
float aflap(Arr<lay::Flapin, 9> a, int k) { return st().flapin.r(a + k); }

// The wing quantities every wing control uses.
struct WingControl {
  // Root chord, semispan and edge tangents give the local chord as chrdr + sspn * (tante - tanle)
  // * eta. With 10, 20, 0.5 and 0.1, the chord at eta 0.5 is 10 - 4 = 6.
  float sspn = 0, chrdr = 0, tanle = 0, tante = 0;
  // beta, kappa, lb and bak depend on one another and on cla_sec, so LATFLP fills them in a fixed
  // order. A change of Mach number means rebuilding the whole set.
  float aspect = 0, taper = 0, beta = 0, kappa = 0, lb = 0, bak = 0;
  // F turns a coefficient on the wing's own area and span into one on the reference values. It is
  // 1 when sref equals the wing area and blref equals twice the semispan.
  float cla_sec = 0, F = 0, mach = 0;
};

// C' of the aileron chart at span station eta.
float roll_param(const WingControl& w, float sweep, float eta) {
  // The sweep is an argument because the callers differ: ailerons pass the
  // compressibility-corrected quarter-chord sweep w.lb, while spoilers pass the sweep of their
  // hinge line.
  return TLIN4X(lcc::fig_6_2_1_1_23, sweep, eta, w.bak, w.taper, kRoutine);
}

// One span segment [ea, eb] of a plain trailing-edge control whose chord
// starts at cfa and falls by q per unit eta: the rolling moment per
// deflection and its strip sums.
struct Segment {
  // An entry that was skipped stays at zero, which looks like a real result of zero roll; ok[k]
  // tells the two apart and has to be tested before roll, sl or sr is used.
  float roll[9] = {};
  float sl[9] = {}, sr[9] = {};
  float c1 = 0, c5 = 0;  // C' at the first and last station
  bool ok[9] = {};
};
// Five stations bound four equal strips. Section effectiveness is averaged over the two ends of a
// strip and weighted by the rise of C' across it. Left and right sides are summed apart because
// their deflections may differ.
Segment segment(const WingControl& w, float ea, float eb, float cfa, float q, float rr, int n) {
  State& s = st();
  Segment g;
  const float tovc = device::or_zero(s.wingi.r(surfi::TOVC));
  float eta[5], r[5], cp[5], a[5];
  for (int j = 0; j < 5; ++j) {
    // For a segment from 0.6 to 0.9 the stations fall at 0.6, 0.675, 0.75, 0.825 and 0.9.
    eta[j] = ea + static_cast<float>(j) * (eb - ea) / 4.0f;
    const float cf = cfa - q * (eta[j] - ea);
    const float c = w.chrdr + w.sspn * (w.tante - w.tanle) * eta[j];
    r[j] = cf / c;
    cp[j] = roll_param(w, w.lb, eta[j]);
    // This product depends on chord ratio, thickness and rr but not on deflection, so it is looked
    // up once per station, outside the deflection loop.
    a[j] = TLINEX(flapchart::fig_6_1_1_1_39A, kHold, kHold, tovc, r[j], kRoutine) *
           TLINEX(flapchart::fig_6_1_1_1_39B, kHold, kHold, rr, r[j], kRoutine);
  }
  g.c1 = cp[0];
  g.c5 = cp[4];
  float dc[4];
  // The four increments add up to (c5 - c1) * kappa / beta, the value that aileron records as
  // DC1K.
  for (int m = 0; m < 4; ++m) dc[m] = (cp[m + 1] - cp[m]) * w.kappa / w.beta;
  for (int k = 0; k < n; ++k) {
    // One unusable side drops the deflection entirely, since the roll needs both.
    const float dl = aflap(flapin::DELTAL, k), dr = aflap(flapin::DELTAR, k);
    if (!device::usable(dl) || !device::usable(dr)) continue;
    float kl[5], kr[5];
    for (int j = 0; j < 5; ++j) {
      // The chart is entered with the size of the deflection; its sign comes back through dl and
      // dr when the roll is formed.
      kl[j] = TLINEX(flapchart::fig_6_1_1_1_40, kHold, kHold, r[j], std::fabs(dl), kRoutine);
      kr[j] = TLINEX(flapchart::fig_6_1_1_1_40, kHold, kHold, r[j], std::fabs(dr), kRoutine);
    }
    float sl = 0, sr = 0;
    for (int m = 0; m < 4; ++m) {
      // The chart product is per radian and cla_sec per degree, hence the division by RAD. A
      // product of 3.15 at both ends with cla_sec 0.11 gives 3.15 / 0.11 / 57.3, about 0.5.
      const float al = std::fabs(0.5f * (a[m] * kl[m] + a[m + 1] * kl[m + 1]) / w.cla_sec) / RAD;
      const float ar = std::fabs(0.5f * (a[m] * kr[m] + a[m + 1] * kr[m + 1]) / w.cla_sec) / RAD;
      sl += al * dc[m];
      sr += ar * dc[m];
    }
    g.sl[k] = sl;
    g.sr[k] = sr;
    // Equal deflections of the same sign give equal sums and cancel to zero. With 10 and -10
    // degrees the two sides add, giving 10 * sl * F / 57.3; RAD turns the deflection into radians.
    g.roll[k] = 0.5f * (dl * sl - dr * sr) / RAD * w.F;
    // A NaN or infinity from a lookup or a division ends here as an unset flag, so it does not
    // reach the result tables.
    g.ok[k] = std::isfinite(g.roll[k]);
  }
  return g;
}

// The wing CL at angle i, or CLA times the angle where it is missing.
float wing_cl(int i) {
  const State& s = st();
  const float cl = s.iwing.r(iom::CL + i);
  // The absolute value makes the test reject the UNUSED marker with either sign. The substitute is
  // linear in the angle: a slope of 0.08 at 4 degrees gives 0.32.
  if (std::fabs(cl) != UNUSED && device::usable(cl)) return cl;
  return s.iwing.r(iom::CLA) * s.flgtcd.r(flgtcd::ALSCHD + i);
}

// Yawing-moment factor of a control segment reaching the tip from eta_a.
float yaw_factor(const WingControl& w, float ea) {
  // The inboard station is enough to place the control because its outboard end is taken to be the
  // tip. The result still has to be multiplied by the roll and by the wing CL.
  return TLIN3X(lcc::fig_6_2_2_1_9, w.aspect, ea, w.taper, kRoutine);
}

// Stores roll per deflection in CLROLL and yaw per angle and deflection in CNTAB. Yaw is roll
// times a span factor times wing CL, so it varies with angle of attack while the roll does not.
void aileron(const WingControl& w, float ei, float eo, int n) {
  State& s = st();
  Powr& p = s.powr;
  const Flapin& fl = s.flapin;
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  // eo > ei must hold before the chord slope is formed, because that slope divides by their
  // difference.
  if (!device::usable(chrdfi) || !device::usable(chrdfo) || !(eo > ei)) return;
  const float re = s.flgtcd.r(flgtcd::RNNUB + (device::mach_index() - 1)) * s.wingd.r(surf::MACEXP);
  // The Reynolds number is taken on the chord MACEXP and must be positive for the logarithm below.
  // The Mach index counts from one, hence the subtraction.
  if (!device::usable(re) || !(re > 0.0f)) return;
  const float rr = TLINEX(flapchart::fig_4_1_1_2_8A, kHold, kHold, std::log10(re),
                          device::or_zero(fl.r(flapin::PHETE)), kRoutine);
  // The chord slope is per unit of eta: chords of 3 and 2 between 0.6 and 0.8 give 5, so the chord
  // at 0.7 is 2.5.
  const Segment ctl = segment(w, ei, eo, chrdfi, (chrdfi - chrdfo) / (eo - ei), rr, n);
  // These records, like SL and SR below, describe the real span from ei to eo, even when the
  // stored roll comes from the two extended segments further down.
  p.set(fla::C1I, ctl.c1);
  p.set(fla::C1O, ctl.c5);
  p.set(fla::DC1, ctl.c5 - ctl.c1);
  p.set(fla::DC1K, (ctl.c5 - ctl.c1) * w.kappa / w.beta);
  for (int k = 0; k < n; ++k) {
    if (!ctl.ok[k]) continue;
    p.set(fla::SL + k, ctl.sl[k]);
    p.set(fla::SR + k, ctl.sr[k]);
  }
  const int na = device::angles();
  // Deflection runs fastest with stride n, so with n = 4 angle 2 and deflection 1 share slot 9.
  // TRNYRL walks the same n * angles slots as one flat list, so both must keep this layout.
  auto store_cn = [&](int i, int k, float cn) {
    if (std::isfinite(cn)) s.ibody.set(dev::CNTAB + (i * n + k), cn);
  };
  // Ending at 98 percent of the semispan counts as reaching the tip. The segment still ends at the
  // real eo, so 0.985 is not stretched to 1, and the divisions by 1 - eo below are kept away from
  // zero.
  if (eo >= 0.98f) {
    const float kn = yaw_factor(w, ei);
    p.set(fla::KN, kn);
    for (int k = 0; k < n; ++k) {
      if (!ctl.ok[k]) continue;
      s.iht.set(dev::CLROLL + k, ctl.roll[k]);
      for (int i = 0; i < na; ++i) store_cn(i, k, ctl.roll[k] * kn * wing_cl(i));
    }
    return;
  }
  // A control ending inboard of the tip: the difference of two controls
  // reaching the tip, the chord extended linearly to it.
  if (!(ei < 1.0f)) return;
  // With semispan 20, span stations 8 and 14 and chords 3 and 2.4, the chord extended to the tip
  // is 3 - 12 * 0.6 / 6 = 1.8.
  const float cft = chrdfi - (w.sspn - spanfi) * (chrdfi - chrdfo) / (spanfo - spanfi);
  // Both segments lie on the one straight chord line. In the numbers above the slopes are 1.2 /
  // 0.6 and 0.6 / 0.3, both 2 per unit eta, so subtracting them leaves just the span between ei
  // and eo.
  const Segment s1 = segment(w, ei, 1.0f, chrdfi, (chrdfi - cft) / (1.0f - ei), rr, n);
  const Segment s2 = segment(w, eo, 1.0f, chrdfo, (chrdfo - cft) / (1.0f - eo), rr, n);
  const float kn1 = yaw_factor(w, ei), kn2 = yaw_factor(w, eo);
  // KN has one slot, which here keeps the factor of the outer segment.
  p.set(fla::KN, kn2);
  for (int k = 0; k < n; ++k) {
    if (!s1.ok[k] || !s2.ok[k]) continue;
    s.iht.set(dev::CLROLL + k, s1.roll[k] - s2.roll[k]);
    for (int i = 0; i < na; ++i) {
      const float cl = wing_cl(i);
      // The two segments have different yaw factors, so each roll is multiplied by its own before
      // subtracting; applying one factor to the stored net roll would give another answer.
      store_cn(i, k, s1.roll[k] * kn1 * cl - s2.roll[k] * kn2 * cl);
    }
  }
}

// Serves types 1 to 3. Roll uses span stations shifted outboard to where the spoiler's effect
// meets the trailing edge, whereas yaw uses the unshifted ei and eo. The two are stored
// independently, so one can be present without the other.
void spoilers(const WingControl& w, int stype, float ei, float eo, int n) {
  State& s = st();
  Powr& p = s.powr;
  const CView<lay::Surf> g = s.wingd.view();
  const float xh = device::or_zero(s.flapin.r(flapin::XSPRME));
  const float lam = w.taper, A = w.aspect;
  // Moves the sweep from the quarter chord to the hinge line at chord fraction xh. With A = 6,
  // taper 0.5, xh 0.7 and a tangent of 0.5, it is 0.5 - 0.667 * 0.45 * 0.333 = 0.4, or 21.8
  // degrees.
  const float tan_h = g.angle(surf::SWC4I).tan() - (4.0f / A) * (xh - 0.25f) * (1.0f - lam) / (1.0f + lam);
  const float lh = std::atan(tan_h) * RAD;
  p.set(fla::HSWP, lh);
  const float theta = INTERX(fig_6_2_1_1_26A, lh, kRoutine);
  p.set(fla::THETA, theta);
  // Root chord over semispan is 4 / (A * (1 + lam)), so gg is the root distance from hinge to
  // trailing edge in semispans. The same wing gives 1.2 / 9 = 0.133.
  const float gg = 4.0f * (1.0f - xh) / (A * (1.0f + lam));
  const float te = g.angle(surf::SWTEI).rad(), th = theta / RAD;
  // Outboard travel, per unit of chord behind the hinge, of a line at angle theta until it meets
  // the swept trailing edge. With an unswept trailing edge this reduces to tan(theta).
  const float ss = std::cos(te) * std::sin(th) / std::cos(th + te);
  // The bracket scales the root distance to the local chord. At eta 0.5 with taper 0.5, theta 25
  // degrees and an unswept trailing edge, the shift is 0.75 * 0.133 * 0.466, about 0.047.
  const float dei = (1.0f - ei * (1.0f - lam)) * gg * ss, deo = (1.0f - eo * (1.0f - lam)) * gg * ss;
  p.set(fla::SHI, dei);
  p.set(fla::SHO, deo);
  const float ei2 = ei + dei, eo2 = eo + deo;
  p.set(fla::ETAI, ei2);
  p.set(fla::ETAO, eo2);
  const float ci = roll_param(w, lh, ei2), co = roll_param(w, lh, eo2);
  p.set(fla::CPI, ci);
  p.set(fla::CPO, co);
  // Span, sweep and Mach effects are the same for the whole set of deflections, so P is found once
  // and the loop varies just the section effectiveness.
  const float P = (co - ci) * w.kappa / w.beta;
  p.set(fla::DC1K, P);
  for (int k = 0; k < n; ++k) {
    const float xs = aflap(flapin::XSOC, k), hs = s.flapin.r(flapin::HSOC + k);
    if (!device::usable(xs) || !device::usable(hs)) continue;
    float roll = 0.5f * P * TLINEX(fig_6_1_1_1_51B, xs, hs, kRoutine) * w.F;
    // Type 3 multiplies in a deflector factor read at DELTAS / DELTAD, so a zero DELTAD is skipped
    // before the division. Values of 0.08 and 0.04 give a ratio of 2 and a factor of 1.73.
    if (stype == 3) {
      const float dd = aflap(flapin::DELTAD, k), ds = aflap(flapin::DELTAS, k);
      if (!device::usable(dd) || dd == 0.0f || !device::usable(ds)) continue;
      const float f = INTERX(fig_6_2_1_1_26B, ds / dd, kRoutine);
      p.set(fla::F26B + k, f);
      roll *= f;
    }
    if (std::isfinite(roll)) s.iht.set(dev::CLROLL + k, roll);
  }

  // Yawing moment.
  const float de = eo - ei;
  const float le_deg = g.angle(surf::SWLEI).deg(), te_deg = g.angle(surf::SWTEI).deg();
  float cn_per[9] = {};
  bool cn_ok[9] = {};
  // The branch depends on how far the two edge sweeps differ, not on the sweep itself: edges at 30
  // and 22 degrees take the first chain, edges at 30 and 28 the second.
  if (std::fabs(le_deg - te_deg) > 4.0f) {
    // The bands meet without a jump at their limits: at eo = 1 both tables give 5.3 for a span of
    // 0.4 and 6.55 for 0.6. Keep those shared points equal when editing the tables.
    float y1;
    if (de <= 0.4f)
      y1 = TLINEX(fig_11A0, eo, de, kRoutine);
    else if (de <= 0.6f)
      y1 = TLINEX(fig_11A1, eo, de, kRoutine);
    else if (de <= 0.8f)
      y1 = TLINEX(fig_11A2, eo, de, kRoutine);
    else
      y1 = INTERX(fig_11A3, de, kRoutine);
    // Each chart's output is the input of the next, so the order is fixed. With A = 4, taper 0.6
    // and 45 degrees of sweep, y1 = 4 becomes 2, then 4, then 0.086; type 1 adds a last step to
    // 0.129.
    const float y2 = TLINEX(fig_11B, A, y1, kRoutine);
    const float y3 = TLINEX(fig_11C, lam, y2, kRoutine);
    const float y4 = TLINEX(fig_11D, le_deg, y3, kRoutine);
    const float y5 = stype == 1 ? INTERX(fig_11E, y4, kRoutine) : y4;
    for (int k = 0; k < n; ++k) {
      cn_per[k] = y5 * w.F;
      cn_ok[k] = true;
    }
  } else {
    // This chain ends in a chart that depends on the chordwise position XSOC, so its last step is
    // repeated per deflection and a missing position drops that deflection's yaw.
    const float z1 = TLINEX(fig_10A, eo, de, kRoutine);
    const float z2 = TLINEX(fig_10B, A, z1, kRoutine);
    const float z3 = TLINEX(fig_10C, lam, z2, kRoutine);
    for (int k = 0; k < n; ++k) {
      const float xs = aflap(flapin::XSOC, k);
      if (!device::usable(xs)) continue;
      cn_per[k] = TLINEX(fig_10D, xs, z3, kRoutine) * w.F;
      cn_ok[k] = true;
    }
  }
  // The chart is entered with the Mach component normal to the quarter-chord line: 60 degrees at
  // Mach 0.6 gives 0.3 and a factor of 2.33. The other types use 1, which changes nothing.
  const float f12 = stype == 3 ? INTERX(fig_6_2_2_1_12, g.angle(surf::SWC4I).cos() * w.mach, kRoutine) : 1.0f;
  // DELTAS brings in the deflection, because cn_per is yaw per unit of it. CNYAW has no angle
  // index: spoiler yaw does not depend on wing CL as aileron yaw does.
  for (int k = 0; k < n; ++k) {
    const float ds = aflap(flapin::DELTAS, k);
    if (!cn_ok[k] || !device::usable(ds)) continue;
    const float cn = cn_per[k] * ds * f12;
    if (std::isfinite(cn)) s.iht.set(dev::CNYAW + k, cn);
  }
}

// The spanwise centre of the tail's span loads (root first, at 0, 0.383,
// 0.707 and 0.924 of the span): each load with its station's quadrature
// weights. An elliptic load gives 0.4246, near 4 / (3 pi).
float load_centre(const float (&g)[4]) {
  // A ratio of two weighted sums, so the scale of the loads cancels and their shape alone matters.
  // The result is a fraction of the exposed semispan, which is why callers multiply it by sspne.
  return (0.041f * g[0] + 0.344f * g[1] + 0.503f * g[2] + 0.352f * g[3]) /
         (0.5f * g[0] + 0.924f * g[1] + 0.707f * g[2] + 0.383f * g[3]);
}
// Stops at the first unusable load and leaves the rest of g unset, so g may be read only after a
// true result.
bool tail_loads(float (&g)[4]) {
  const State& s = st();
  for (int l = 0; l < 4; ++l) {
    g[l] = s.supdw.r(supdw::tcd::LOADH + l);
    if (!device::usable(g[l])) return false;
  }
  return true;
}

// The differentially deflected stabilizer (STYPE 5): rolling moment per
// angle and deflection.
void stabilizer(float mach06_sweep, int n) {
  State& s = st();
  // At a transonic condition every term is taken at Mach 0.6, the tail span
  // load too (it is solved again at the condition's Mach number afterwards).
  if (device::flag(flolog::LTRANS)) GDELTA_STAB(mach06_sweep);
  float g[4];
  if (!tail_loads(g)) return;
  const float ybar = load_centre(g);
  const float sspn = s.hti.r(surfi::SSPN), sspne = s.hti.r(surfi::SSPNE);
  const float clah = s.iht.r(iom::CLA), blref = s.option.r(option::BLREF);
  const float A = s.wingd.r(surf::ARTHEO);
  if (!device::usable(sspn) || !(sspn > 0.0f) || !device::usable(sspne) || !(sspne > 0.0f) ||
      !device::usable(clah) || !device::usable(blref) || !(blref > 0.0f) || !device::usable(A))
    return;
  // Distance from the centreline to the exposed root, held at zero if the exposed semispan exceeds
  // the full one. Semispans of 5 and 4 give 1, a ratio of 0.2 and K = 0.818.
  const float r = std::max(sspn - sspne, 0.0f);
  const float K = INTERX(fig_6_2_1_2_22, r / sspn, kRoutine);
  // Measured from the centreline: 4 * 0.4246 + 1, about 2.70, for the same tail under an elliptic
  // load.
  const float ycp = sspne * ybar + r;
  const float f5 = K * ycp * clah / blref;
  const bool body = device::flag(flolog::LBODY);
  for (int i = 0; i < device::angles(); ++i) {
    const float deoda = s.idwash.r(idwash::DEODA + i);
    if (!device::usable(deoda)) continue;
    const float gam = s.wbhcal.r(wbhcal::GAMT + i), iv = s.wbhcal.r(wbhcal::IVT + i);
    // The body vortex term; no interference factor at the tail, no term.
    float vortex = 0.0f;
    // Without both values the term is zero if there is no body or if iv is exactly zero. Otherwise
    // the angle is skipped, so that no result is stored with its vortex part left out.
    if (device::usable(gam) && device::usable(iv))
      vortex = gam * iv * r / sspne;
    else if (body && iv != 0.0f)
      continue;
    // Half the roll per degree of difference between the sides, reduced by downwash. With A = 6
    // and deoda = 0.5 the bracket is 1 - 0.329 * 0.5 = 0.836 before the vortex term.
    const float t = 0.5f * f5 * ((1.0f - (PI * A / RAD) * deoda) + vortex);
    for (int k = 0; k < n; ++k) {
      const float dl = aflap(flapin::DELTAL, k), dr = aflap(flapin::DELTAR, k);
      // CLTAB has a fixed stride of 10 per angle, unlike CNTAB, whose stride is the number of
      // deflections.
      if (device::usable(dl) && device::usable(dr) && std::isfinite(t))
        s.iwing.set(dev::CLTAB + (10 * i + k), (dl - dr) * t);
    }
  }
}

}  // namespace

// Prepares the wing quantities and hands over to the routine for the control type. With LTRANS set
// the results belong to Mach 0.6, and TRNYRL has to follow to bring them to the real Mach number.
void LATFLP() {
  State& s = st();
  const int n = std::min(device::deflections(), 9);
  const int stype = device::stype();
  const bool trans = device::flag(flolog::LTRANS);
  const float mach = trans ? 0.6f : device::mach();
  // The absolute value keeps the root real above Mach 1. At Mach 0.6 beta is 0.8; a zero beta is
  // turned away below for the wing controls.
  const float beta = std::sqrt(std::fabs(1.0f - mach * mach));
  const CView<lay::SurfI> in = s.wingi.part<lay::SurfI>();
  const CView<lay::Surf> g = s.wingd.view();
  // Done ahead of the input checks, so the deflection differences are stored even when a later
  // check ends the routine.
  for (int k = 0; k < n; ++k)
    s.iht.set(dev::DLR + k, aflap(flapin::DELTAL, k) - aflap(flapin::DELTAR, k));
  if (stype == 5) {
    const float t = s.htdata.angle(surf::SWC4I).tan();
    stabilizer(std::atan(t / beta) * RAD, n);
    return;
  }
  if (stype < 1 || stype > 4) return;

  WingControl w;
  w.mach = mach;
  w.beta = beta;
  // The divisor 0.8 is beta at Mach 0.6, so a CLAMO of 0.088 becomes 0.11. It has to change
  // together with the 0.6 above.
  w.cla_sec = trans ? in.r(surfi::CLAMO) / 0.8f : in.r(surfi::CLALPA + (device::mach_index() - 1));
  w.sspn = in.r(surfi::SSPN);
  w.chrdr = in.r(surfi::CHRDR);
  w.tanle = g.angle(surf::SWLEI).tan();
  w.tante = g.angle(surf::SWTEI).tan();
  w.aspect = g.r(surf::ARTHEO);
  w.taper = g.r(surf::TAPTHE);
  const float S = g.r(surf::STHEO), sref = s.option.r(option::SREF), blref = s.option.r(option::BLREF);
  const float spanfi = s.flapin.r(flapin::SPANFI), spanfo = s.flapin.r(flapin::SPANFO);
  for (float v : {w.cla_sec, w.sspn, w.chrdr, w.aspect, w.taper, S, sref, blref, spanfi, spanfo})
    if (!device::usable(v)) return;
  // The negated comparisons also reject NaN. These quantities are used as divisors or must be
  // positive for the ratios below to have a meaning.
  if (!(w.sspn > 0.0f) || !(sref > 0.0f) || !(blref > 0.0f) || !(w.aspect > 0.0f) ||
      !(w.cla_sec > 0.0f) || !(beta > 0.0f) || !(spanfo > spanfi))
    return;
  w.F = 2.0f * S * w.sspn / (sref * blref);
  w.lb = std::atan(g.angle(surf::SWC4I).tan() / beta) * RAD;
  s.powr.set(fla::SWB, w.lb);
  // Section slope, corrected by beta, relative to the thin-airfoil value of 2 pi per radian. With
  // 0.11 per degree and beta 0.8 it is 5.04 / 6.28 = 0.80.
  w.kappa = RAD * w.cla_sec * beta / (2.0f * PI);
  w.bak = w.aspect * beta / w.kappa;
  const float ei = spanfi / w.sspn, eo = spanfo / w.sspn;
  if (stype == 4)
    aileron(w, ei, eo, n);
  else
    spoilers(w, stype, ei, eo, n);
}

// Wing results are multiplied in place, so this must run once, after the Mach 0.6 values are
// stored; a second call would scale them twice. The stabilizer is instead computed afresh at the
// current Mach number.
void TRNYRL() {
  State& s = st();
  Powr& p = s.powr;
  const int n = std::min(device::deflections(), 9);
  const int ift = device::ftype();
  p.set(powr::flp::TRNFLG, (ift == 1 || ift == 5 || ift == 6) ? 0.0f : 1.0f);
  const float cla = s.iwing.r(iom::CLA), cla06 = s.sbeta.sub(sbeta::TRA).r(sbeta::tra::CLA06);
  // Slope at the current Mach number over the slope at Mach 0.6: 0.09 over 0.075 scales the
  // results by 1.2. UNUSED marks a ratio that cannot be formed.
  float rho = device::usable(cla) && device::usable(cla06) && cla06 != 0.0f ? cla / cla06 : UNUSED;
  if (!device::flag(flolog::LASYM)) {
    if (!device::flag(flolog::LSYMFL)) return;
    float base = cla;
    // With a horizontal tail present, both the ratio and the base slope come from the tail instead
    // of the wing.
    if (device::flag(flolog::LHT)) {
      const float clah = s.iht.r(iom::CLA), clah06 = s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::CLA06);
      rho = device::usable(clah) && device::usable(clah06) && clah06 != 0.0f ? clah / clah06 : UNUSED;
      base = clah;
    }
    for (int k = 0; k < n; ++k) {
      const float dcl = s.iwing.r(dev::DCL + k);
      // Without a ratio the increment becomes UNUSED, so that a Mach 0.6 value is not left to pass
      // for one at the current Mach number.
      s.iwing.set(dev::DCL + k, device::usable(dcl) && device::usable(rho) ? dcl * rho : UNUSED);
      const float e = p.r(powr::flp::EAREA + k);
      // EAREA is the area term left by LIFTFP. Types 1, 5 and 6 have TRNFLG zero and get no slope;
      // for the rest a term of 0.05 on a base of 0.09 gives 0.0945.
      const bool slope = p.r(powr::flp::TRNFLG) != 0.0f && device::usable(e) && device::usable(base);
      s.iwing.set(dev::CLAD + k, slope ? (1.0f + e) * base : UNUSED);
    }
    return;
  }
  const int stype = device::stype();
  if (stype == 5) {
    float g[4];
    // Missing loads are not yet an error: the branch for Mach 1 and above uses a fixed load
    // centre, and the branch below Mach 1 makes its own check.
    const bool loads = tail_loads(g);
    const float ybar = loads ? load_centre(g) : UNUSED;
    if (loads) p.set(powr::trn::YBAR, ybar);
    const float sspn = s.hti.r(surfi::SSPN), sspne = s.hti.r(surfi::SSPNE);
    const float clah = s.iht.r(iom::CLA), blref = s.option.r(option::BLREF);
    if (!device::usable(sspn) || !(sspn > 0.0f) || !device::usable(sspne) || !(sspne > 0.0f) ||
        !device::usable(clah) || !device::usable(blref) || !(blref > 0.0f))
      return;
    const float r = std::max(sspn - sspne, 0.0f);
    float P;
    if (device::mach() >= 1.0f) {
      // The load centre is fixed at 0.4 of the exposed semispan here, so YBAR has no influence on
      // the result.
      const float ycp = 0.4f * sspne + r;
      const float k1 = interference_factor(Factor::kWB, r / sspn, "TRNYRL");
      const float k2 = interference_factor(Factor::kBW, r / sspn, "TRNYRL");
      p.set(powr::trn::YCP, ycp);
      p.set(powr::trn::F12A1, k1);
      p.set(powr::trn::F12A2, k2);
      P = ycp * clah * (k1 + k2) * 0.35f / blref;
      p.set(powr::trn::ROLLP, P);
    } else {
      // Takes the downwash of the first angle alone and has no vortex term, so one roll per
      // deflection goes to CLROLL where stabilizer fills a table over angles.
      const float deoda = s.idwash.r(idwash::DEODA);
      const float aexp = s.wingd.r(surf::AREXP);
      if (!loads || !device::usable(deoda) || !device::usable(aexp)) return;
      const float ycp = sspne * ybar + r;
      const float K = TBFUNX(r / sspn, fig_6_2_1_2_22.x, fig_6_2_1_2_22.y, 1, 2,
                             fig_6_2_1_2_22.fig, "TRNYRL").y;
      p.set(powr::trn::YCP, ycp);
      p.set(powr::trn::K22, K);
      P = clah * ycp * K * (1.0f - (PI * aexp / RAD) * deoda) * 0.5f / blref;
      p.set(powr::trn::ROLLS, P);
    }
    for (int k = 0; k < n; ++k) {
      const float dl = aflap(flapin::DELTAL, k), dr = aflap(flapin::DELTAR, k);
      if (device::usable(dl) && device::usable(dr) && std::isfinite(P))
        s.iht.set(dev::CLROLL + k, P * (dl - dr));
    }
    return;
  }
  if (stype < 1 || stype > 4) return;
  for (int k = 0; k < n; ++k) {
    const float v = s.iht.r(dev::CLROLL + k);
    // Entries already missing are left alone. Usable ones are scaled, or marked UNUSED when there
    // is no ratio.
    if (device::usable(v)) s.iht.set(dev::CLROLL + k, device::usable(rho) ? v * rho : UNUSED);
  }
  // The table over angles belongs to the aileron. Spoiler yaw in CNYAW is not rescaled by this
  // routine.
  if (stype == 4) {
    for (int i = 0; i < n * device::angles(); ++i) {
      const float v = s.ibody.r(dev::CNTAB + i);
      if (v != UNUSED) s.ibody.set(dev::CNTAB + i, device::usable(rho) ? v * rho : UNUSED);
    }
  }
}

}  // namespace veldor
