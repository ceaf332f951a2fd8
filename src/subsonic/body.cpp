// The two body overlays, the resampling of body tables at equal spacing, and
// what the two body routes share: the zero-lift drag from skin friction and
// base, the zero-lift moment from experimental data and the completion of the
// body-alone result block.
#include "subsonic/body.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/slopes.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {
namespace {

// Exponent of the cutoff Reynolds number against Mach.
// chart-data: published
constexpr Chart1 fig_4_1_5_1_27{"4.1.5.1-27", "BODOPT", {0, 1, 2, 3},
    {1.5778, 1.67221, 1.98509, 2.28874}, {0, 0}};

bool flag(const Word& w) { return w.logical(); }

// One equally spaced resampling: the stations and every curve, end points
// copied, interior values read linearly from the input tables.
void resample(Reals x, const Reals* ys, const std::string_view* figs, std::span<float>* outs,
              int ncurves, int n, std::span<float> xe, int m, std::string_view routine) {
  // Callers handle m = 1 and n = 1 beforehand, so m - 1 is at least 1 here. Stations from 0 to 10
  // with m = 5 give a step of 2.5.
  const float step = (x[static_cast<std::size_t>(n) - 1] - x[0]) / static_cast<float>(m - 1);
  const Reals xt = x.first(static_cast<std::size_t>(n));
  xe[0] = x[0];
  for (int c = 0; c < ncurves; ++c) outs[c][0] = ys[c][0];
  for (int j = 1; j < m - 1; ++j) {
    const auto k = static_cast<std::size_t>(j);
    xe[k] = xe[k - 1] + step;
    for (int c = 0; c < ncurves; ++c)
      outs[c][k] = INTERX(1, {xt}, {xe[k]}, ys[c].first(static_cast<std::size_t>(n)), {0}, {0},
                          figs[c], routine);
  }
  const auto last = static_cast<std::size_t>(m) - 1, nl = static_cast<std::size_t>(n) - 1;
  // The last station is copied from the input instead of summed, so rounding gathered over the
  // repeated additions of step cannot move the end of the table.
  xe[last] = x[nl];
  for (int c = 0; c < ncurves; ++c) outs[c][last] = ys[c][nl];
}

// The slope of the resampled table (xe, ye) at each of its m stations.
void slopes(std::span<float> xe, std::span<float> ye, int m, std::span<float> dye,
            std::string_view routine) {
  // Only the first m entries form the table, because the output spans may be longer and hold unset
  // values behind them.
  const Reals xa(xe.first(static_cast<std::size_t>(m))), ya(ye.first(static_cast<std::size_t>(m)));
  for (int j = 0; j < m; ++j) {
    const auto k = static_cast<std::size_t>(j);
    dye[k] = TBFUNX(xe[k], xa, ya, 0, 0, "DSED", routine).dydx;
  }
}

// Cuts a requested count to the shortest span and turns a negative one into 0: m = 20 with sizes
// 12 and 15 gives 12.
int fit(int m, std::initializer_list<std::size_t> sizes) {
  std::size_t lim = static_cast<std::size_t>(m < 0 ? 0 : m);
  for (std::size_t s : sizes) lim = std::min(lim, s);
  return static_cast<int>(lim);
}

void note(std::string_view text) { put(kListing, "(1H0,5X,A)", {fmt::A(text)}); }

}  // namespace

void EQSPCE(Reals x, Reals y1, Reals y2, Reals y3, int n, std::span<float> xe,
            std::span<float> y1e, std::span<float> y2e, std::span<float> y3e, int m,
            std::span<float> dy3e) {
  n = fit(n, {x.size(), y1.size(), y2.size(), y3.size()});
  m = fit(m, {xe.size(), y1e.size(), y2e.size(), y3e.size(), dy3e.size()});
  if (n < 1 || m < 1) return;
  // A single input or output point has no interval to measure a slope over, so the first values
  // are repeated with zero slope. This also keeps resample from dividing by m - 1 = 0.
  if (n == 1 || m == 1) {
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      xe[k] = x[0];
      y1e[k] = y1[0];
      y2e[k] = y2[0];
      y3e[k] = y3[0];
      dy3e[k] = 0.0f;
    }
    return;
  }
  const Reals ys[3] = {y1, y2, y3};
  const std::string_view figs[3] = {"RE", "PE", "SE"};
  std::span<float> outs[3] = {y1e, y2e, y3e};
  resample(x, ys, figs, outs, 3, n, xe, m, "EQSPCE");
  // The slope comes from the resampled third curve, not the input one, so resample must have
  // filled xe and y3e first.
  slopes(xe, y3e, m, dy3e, "EQSPCE");
}

void EQSPC1(Reals x, Reals y, int n, std::span<float> xe, std::span<float> ye, int m,
            std::span<float> dye) {
  n = fit(n, {x.size(), y.size()});
  m = fit(m, {xe.size(), ye.size(), dye.size()});
  if (n < 1 || m < 1) return;
  if (n == 1 || m == 1) {
    for (int j = 0; j < m; ++j) {
      const auto k = static_cast<std::size_t>(j);
      xe[k] = x[0];
      ye[k] = y[0];
      dye[k] = 0.0f;
    }
    return;
  }
  const Reals ys[1] = {y};
  const std::string_view figs[1] = {"SE"};
  std::span<float> outs[1] = {ye};
  resample(x, ys, figs, outs, 1, n, xe, m, "EQSPC1");
  slopes(xe, ye, m, dye, "EQSPC1");
}

namespace body {

int station_count() {
  // The clamp bounds every loop over station tables: a stored count of 25 becomes 20, and a
  // negative one becomes 0.
  const int n = round_count(st().bodyi.r(bodyi::NX));
  return std::clamp(n, 0, kStations);
}


float mach_now() { return st().wingd.r(surf::CMACH); }

bool body_defined(bool report) {
  const State& s = st();
  const int n = station_count();
  const char* why = nullptr;
  // The count is tested first because the length is read at index n - 1, which would wrap around
  // for n = 0. The negated comparisons below also reject a length that is not a number.
  if (n < 2) {
    why = "***** THE BODY HAS FEWER THAN TWO STATIONS, THE BODY ALONE IS NOT COMPUTED *****";
  } else if (!(s.bodyi.r(bodyi::X + static_cast<std::size_t>(n) - 1) > 0.0f)) {
    why = "***** THE BODY LENGTH IS NOT POSITIVE, THE BODY ALONE IS NOT COMPUTED *****";
  } else {
    float smax = 0.0f;
    for (int i = 0; i < n; ++i) smax = std::max(smax, s.bodyi.r(bodyi::S + static_cast<std::size_t>(i)));
    if (!(smax > 0.0f))
      why = "***** THE BODY HAS NO CROSS-SECTION AREA, THE BODY ALONE IS NOT COMPUTED *****";
  }
  if (why && report) note(why);
  return why == nullptr;
}

void zero_lift_drag(float mach, float cf_mach, std::string_view routine) {
  State& s = st();
  Bdata& b = s.bdata;
  const float l = b.r(bdata::BODLEN);
  const float sref = s.option.r(option::SREF);
  b.set(bdata::RLOK, 12.0f * l / s.option.r(option::ROUGFC));
  const float a = TBFUNX(mach, fig_4_1_5_1_27, routine).y;
  // At Mach 0 the chart gives 1.5778, so the factor in front of the power of the
  // length-to-roughness ratio is about 37.8.
  b.set(bdata::RNCUT, std::pow(10.0f, a) * std::pow(b.r(bdata::RLOK), 1.0482f));
  // IMACH counts from 1, hence the clamp to 1 to 20 and the subtraction of 1 in the index below.
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  b.set(bdata::RNBODY, l * s.flgtcd.r(flgtcd::RNNUB + static_cast<std::size_t>(im) - 1));
  // The lower Reynolds number governs: once the flow value passes the roughness cutoff, friction
  // no longer changes with it.
  const float re = std::min(b.r(bdata::RNBODY), b.r(bdata::RNCUT));
  b.set(bdata::CFBODY, FIG26(re, cf_mach));

  const float smax = b.r(bdata::SMAXB);
  // Diameter of the circle with the same area; an area of PI gives 2.
  const float dmax = std::sqrt(4.0f * smax / PI);
  b.set(bdata::DMAX, dmax);
  b.set(bdata::DBASE, std::sqrt(4.0f * b.r(bdata::SBASE) / PI));
  const float f = l / dmax;
  b.set(bdata::FINE, f);
  // Friction drag referred to the largest cross-section, not yet to SREF. A fineness ratio of 10
  // gives a form factor of 1 + 0.06 + 0.025 = 1.085.
  const float cdf = b.r(bdata::CFBODY) * (1.0f + 60.0f / (f * f * f) + 0.0025f * f) *
                    b.r(bdata::SWETB) / smax;
  const float ratio = b.r(bdata::DBASE) / dmax;
  // The base term needs cdf on the largest cross-section, so the change to SREF by smax / sref
  // comes only afterwards.
  b.set(bdata::CDBASE, 0.029f * ratio * ratio * ratio / std::sqrt(cdf) * smax / sref);
  b.set(bdata::CDFRIC, cdf * smax / sref);
  b.set(bdata::CD0, b.r(bdata::CDFRIC) + b.r(bdata::CDBASE));
  b.set(bdata::CD0B, b.r(bdata::CD0));
}

float lift_from_normal(float cn, float cd, float alpha) {
  const float a = alpha / RAD, c = std::cos(a);
  // The tolerance is needed because the cosine of a rounded right angle is seldom exactly zero.
  // With cn = 1, cd = 0.1 and 30 degrees the lift is 0.95 / 0.866, about 1.097.
  return std::fabs(c) < 1.0e-6f ? NOTAPL : (cn - cd * std::sin(a)) / c;
}

float axial_force(float cd, float cl, float alpha) {
  // The marker is an ordinary float, so without this test it would enter the sum as if it were a
  // lift.
  if (cl == NOTAPL) return NOTAPL;
  const float a = alpha / RAD;
  return cd * std::cos(a) - cl * std::sin(a);
}

void cm0_from_data(std::string_view routine) {
  State& s = st();
  const auto n = static_cast<std::size_t>(angle_count());
  const Reals cl(s.ibody, iom::CL, n), cm(s.ibody, iom::CM, n);
  s.bdata.set(bdata::CM0, TBFUNX(0.0f, cl, cm, 1, 1, "CM0", routine).y);
}

void complete_block(std::string_view routine) {
  State& s = st();
  BigBlock& r = s.ibody;
  const auto n = static_cast<std::size_t>(angle_count());
  const bool data = flag(s.exper[exper::IXBODY]);
  const Reals al(s.flgtcd, flgtcd::ALSCHD, n);
  const Reals cl(r, iom::CL, n), cm(r, iom::CM, n);
  // Changes the moment slope from the chord to the span reference length: with CBARR 5 and BLREF
  // 20, a CMA of -0.02 gives a CNB of 0.005.
  const float lref = s.option.r(option::CBARR) / s.option.r(option::BLREF);
  // A slope without a value leaves its sideslip derivative without one.
  auto negated = [](float v, float f) { return is_marker(v) ? v : -v * f; };
  for (std::size_t i = 0; i < n; ++i) {
    const float alpha = al[i];
    // Without experimental data the first angle keeps the slopes already in the block, such as
    // those BODYRT computes directly from the geometry.
    if (i != 0 || data) {
      r.set(iom::CLA + i, curve_slope(al, cl, i, "CLAB", routine));
      r.set(iom::CMA + i, curve_slope(al, cm, i, "CMAB", routine));
    }
    r.set(iom::CYB + i, negated(r.r(iom::CLA + i), 1.0f));
    r.set(iom::CNB + i, negated(r.r(iom::CMA + i), lref));
    r.set(iom::CLB + i, 0.0f);
    const float a = alpha / RAD, ca = std::cos(a), sa = std::sin(a);
    const float l = r.r(iom::CL + i), d = r.r(iom::CD + i);
    // Without a lift at a right angle the normal force is the method's own.
    if (l != NOTAPL) r.set(iom::CN + i, l * ca + d * sa);
    r.set(iom::CA + i, axial_force(d, l, alpha));
  }
}

}  // namespace body

void M04O04() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 4);
  if (!body::body_defined(true)) return;
  BODOPT();
  EXSUBT();
  // Runs after EXSUBT and before the block is completed; CM0 is read from the CL and CM curves
  // then in the block.
  if (flag(s.exper[exper::IXBODY])) body::cm0_from_data("M04O04");
  body::complete_block("M04O04");
}

void M06O06() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 6);
  if (!body::body_defined(true)) return;
  BODYRT();
  const bool trans = flag(s.flolog[flolog::LTRANS]);
  // BODYJM must follow BODYRT, whose base area, zero-lift drag, cross-flow drag and first-angle
  // slopes it reads before overwriting the coefficients.
  if (flag(s.flolog[flolog::LSUBS]) && s.bodyi.r(bodyi::METHOD) > 1.5f) BODYJM();
  EXSUBT();
  // In the transonic pass BODYRT returns before computing its per-angle coefficients, so CM0 is
  // not taken from the curve.
  if (flag(s.exper[exper::IXBODY]) && !trans) body::cm0_from_data("M06O06");
  body::complete_block("M06O06");
}

}  // namespace veldor
