// Section theory: the section's thickness and mean line on a 32-point
// chordwise grid, the velocity sums of thin-airfoil theory, the ideal and
// zero-lift angles, the ideal lift and zero-lift moment, the lift-curve slope
// at every Mach number of the case, and the section-characteristics page.
#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor {

// Turns the section's stored thickness and mean-line stations into ideal, zero-lift and lift-slope
// values, all exchanged through the shared state record. THEORY drives the work: IDEAL resamples
// the stations, mostly through ASMINT, and stores sums, angles and moment, then SLOPE gives the
// Mach zero slope. The order matters, because the printed page and the Mach loop read what the
// earlier steps stored. Results that are not usable come back as a fault text before the page is
// printed, whereas a slope that fails at one of the case's Mach numbers ends the run after the
// loop.
void ASMINT(Reals x, Reals y, Reals xi, MutReals yi) {
  const std::size_t n = std::min(x.size(), y.size());
  const std::size_t m = std::min(xi.size(), yi.size());
  if (n < 2) {
    for (std::size_t j = 0; j < m; ++j) yi.set(j, n ? y[0] : 0.0f);
    return;
  }
  // Targets outside the table are extrapolated along the first or last segment. The stations must
  // be distinct and ascending here and below, since their differences are divisors.
  if (n < 4) {  // too few stations for the cubic: straight lines
    for (std::size_t j = 0; j < m; ++j) {
      float t = xi[j];
      std::size_t k = 1;
      while (k + 1 < n && t > x[k]) ++k;
      yi.set(j, y[k - 1] + (y[k] - y[k - 1]) * (t - x[k - 1]) / (x[k] - x[k - 1]));
    }
    return;
  }
  // Station slopes (0-based index): the mean direction of the two chords.
  std::array<float, 64> sl{};
  // Only the first 64 stations take part; targets past them run along the last parabola.
  const std::size_t nn = std::min<std::size_t>(n, sl.size());
  // Averaging angles, not slopes, damps a steep chord: chord slopes 0 and 1 give tan(22.5 deg) =
  // 0.414, not 0.5. The two end slopes stay zero and are not read, because the end intervals use
  // the parabola.
  for (std::size_t k = 1; k + 1 < nn; ++k) {
    float m1 = (y[k] - y[k - 1]) / (x[k] - x[k - 1]);
    float m2 = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
    sl[k] = std::tan((std::atan(m1) + std::atan(m2)) / 2.0f);
  }
  // The parabola passes through both stations and has the inner station's slope, so it joins the
  // cubic smoothly. With inner point (1,1), slope 0.5 and end point (0,0), c is -0.5 and t = 0.5
  // gives 0.625.
  auto parabola = [&](std::size_t end, std::size_t inner, float t) {
    float d = x[end] - x[inner];
    float c = (y[end] - y[inner] - sl[inner] * d) / (d * d);
    float u = t - x[inner];
    return y[inner] + sl[inner] * u + c * u * u;
  };
  for (std::size_t j = 0; j < m; ++j) {
    float t = xi[j];
    float v;
    if (t < x[1]) {
      v = parabola(0, 1, t);
    } else if (t > x[nn - 2]) {
      v = parabola(nn - 1, nn - 2, t);
    } else if (t == x[nn - 2]) {
      v = y[nn - 2];
    } else {
      // Here x[1] <= t < x[nn-2], so the search stops at an interval whose two ends both have a
      // computed slope.
      std::size_t k = 1;
      while (k + 2 < nn && t >= x[k + 1]) ++k;
      if (t == x[k]) {
        v = y[k];
      } else {
        float h = x[k + 1] - x[k];
        float u = (t - x[k]) / h;
        float u2 = u * u, u3 = u2 * u;
        // Hermite cubic: it meets the ordinates and slopes at both ends, and h scales the slopes
        // to the unit interval.
        v = (2.0f * u3 - 3.0f * u2 + 1.0f) * y[k] + (u3 - 2.0f * u2 + u) * h * sl[k] +
            (-2.0f * u3 + 3.0f * u2) * y[k + 1] + (u3 - u2) * h * sl[k + 1];
      }
    }
    yi.set(j, v);
  }
}

void IDEAL() {
  State& s = st();
  constexpr int N = grid::N;
  const float pi = s.consnt.r(consnt::PI), rad = s.consnt.r(consnt::RAD);
  auto ibv = s.ibv.view();
  std::array<float, N + 1> phi{}, xp{}, c{}, sn{}, zt{}, zc{};
  // Equal angle steps crowd the points towards both edges. Point 1 lies next to the trailing edge
  // (x about 0.998), point 16 at mid-chord and point 32 at the leading edge; element 0 of the
  // arrays is unused.
  for (int k = 1; k <= N; ++k) {
    phi[k] = static_cast<float>(k) * pi / 32.0f;
    xp[k] = (1.0f + std::cos(phi[k])) / 2.0f;
    c[k] = std::cos(phi[k]);
    sn[k] = std::sin(phi[k]);
    ibv.set(grid::PHIPTS + k, phi[k]);
    ibv.set(grid::XPTS + k, xp[k]);
    if (k < N) ibv.set(grid::THEPTS + k, phi[k]);
  }
  const float r = s.ibwhv.r(sec::LER);
  const float sq2r = std::sqrt(2.0f * r);
  s.ibh.set(sec::SQ2R, sq2r);

  const std::size_t n = static_cast<std::size_t>(s.ibw.ival(sec::N));
  Reals xs(s.iwing, sec::X, n);
  Reals yts(s.ibh, sec::YT, n), ycs(s.ibh, sec::YC, n);
  Reals targets(&xp[1], N);
  if (s.ibody[sec::SERIES].is_text("S")) {
    for (int k = 1; k <= N; ++k) zt[k] = TBFUNX(xp[k], xs, yts, 0, 0, "X..Y", "IDEAL").y;
  } else {
    ASMINT(xs, yts, targets, MutReals(&zt[1], N));
  }
  ASMINT(xs, ycs, targets, MutReals(&zc[1], N));

  auto sign = [](int j) { return (j % 2 == 0) ? 1.0f : -1.0f; };
  for (int k = 1; k <= N; ++k) {
    float t1 = 0, t2 = 0, t3 = 0, c1 = 0, c2 = 0;
    for (int j = 1; j <= N - 1; ++j) {  // summation points coincide with points 1-31
      // e - 1 is 0 when j and k are an even distance apart and -2 otherwise, so the terms with
      // that factor drop out for every second point.
      float e = sign(j - k), f = sign(j);
      float a, b, d, g, h;
      // The general terms divide by c[j] - c[k], which is zero here, so the point's own
      // contribution has separate expressions.
      if (j == k) {
        a = 32.0f / sn[k];
        b = c[k] / (sn[k] * sn[k]);
        d = 32.0f / sn[k];
        g = -2.0f * (f - 1.0f) / (32.0f * (1.0f - c[k]) * sn[k]) + 32.0f / sn[k];
        h = -c[k] / (sn[k] * sn[k]);
      } else {
        float dc = c[j] - c[k];
        a = 2.0f * sn[j] * (e - 1.0f) / (32.0f * dc * dc);
        b = -2.0f * e * sn[j] / (dc * sn[k]);
        d = 2.0f * (1.0f - e) / (32.0f * dc * sn[j]) + a;
        g = -2.0f * (f - 1.0f) / (32.0f * (1.0f - c[j]) * sn[k]) +
            (1.0f - c[j] * c[k]) * 2.0f * (e - 1.0f) / (32.0f * sn[k] * dc * dc);
        h = -2.0f * e / dc;
      }
      t1 += zt[j] * a;
      t3 += zt[j] * d;
      if (k < N) {
        t2 += zt[j] * b;
        c1 += zc[j] * g;
        c2 += zc[j] * h;
      }
    }
    // Point 32 is the leading edge: only the first and third thickness sums
    // are defined there (the others divide by its zero sine and are unused).
    if (k == N) {
      // Thickness terms from the leading-edge radius, which the sum over points 1-31 does not
      // contain.
      t1 += 32.0f * sq2r;
      t3 += 16.0f * sq2r;
    } else {
      // The correction is zero at even k. Its divisor vanishes at the leading edge, hence the
      // separate branch for point 32.
      t3 += std::sqrt(r / 2.0f) * (sign(k) - 1.0f) / (32.0f * (1.0f + c[k]));
    }
    ibv.set(grid::ZTHK + k, zt[k]);
    ibv.set(grid::ZCAM + k, zc[k]);
    ibv.set(grid::SUMT1 + k, t1);
    ibv.set(grid::SUMT2 + k, t2);
    ibv.set(grid::SUMT3 + k, t3);
    ibv.set(grid::SUMC1 + k, c1);
    ibv.set(grid::SUMC2 + k, c2);
  }

  // A given ideal lift coefficient keeps all three stored values, including both angles; they are
  // computed only together.
  if (s.ibwh.r(sec::CLI) == UNUSED) {
    // These read back sums stored by the loop above, so this block must follow it.
    float sc2_31 = ibv.r(grid::SUMC2 + 31), sc2_1 = ibv.r(grid::SUMC2 + 1);
    float p1 = 0.04745f * sc2_31 + 0.3739f * zc[28];
    float p2 = -0.3739f * zc[4] + 0.04745f * sc2_1;
    float p3 = -0.7834f * zc[4] + 0.09518f * sc2_1;
    // The divisor (sin/2)^2 equals x(1 - x), which goes to zero at both edges. The sum therefore
    // covers points 4 to 28 only, and p1 and p2 stand for the ends.
    auto curv = [&](int k) { return -c[k] * zc[k] / ((sn[k] / 2.0f) * (sn[k] / 2.0f)); };
    float q1 = 0.5f * (curv(4) + curv(28));
    for (int k = 5; k <= 27; ++k) q1 += curv(k);
    // Trapezoidal sum with half weight at point 4; p3 covers the trailing-edge side, where 1 - c
    // becomes very small.
    float q2 = 0.5f * zc[4] / (1.0f - c[4]);
    for (int k = 5; k <= 31; ++k) q2 += zc[k] / (1.0f - c[k]);
    float ai = rad * (p1 + q1 * 0.5f / 32.0f + p2);
    float a0 = rad * (p3 - q2 * 2.0f / 32.0f);
    s.ibwh.set(sec::ALPHAI, ai);
    s.ibwh.set(sec::ALPHA0, a0);
    // The angles are in degrees and the slope is 2 pi per radian: a difference of 2 degrees gives
    // about 0.219.
    s.ibwh.set(sec::CLI, (ai - a0) * 2.0f * pi / rad);
  }
  float sum = 0.0f;
  for (int k = 1; k <= N - 1; ++k) sum += zc[k] * c[k];
  // Uses the stored zero-lift angle, whether given or just computed, converted to radians; pi/32
  // is the angle step of the sum.
  s.ibwh.set(sec::CM0, (pi / 2.0f) * s.ibwh.r(sec::ALPHA0) / rad - 2.0f * (pi / 32.0f) * sum);
}

namespace {

bool finite_all(std::initializer_list<float> v) {
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// Prints stored values only, so IDEAL and the Mach zero slope must come first.
void theory_page() {
  State& s = st();
  section_heading(true);
  put(kListing, "(1H0,33X,'IDEAL ANGLE OF ATTACK =',F10.5,' DEG.',/)",
      {fmt::R(s.ibwh.r(sec::ALPHAI))});
  put(kListing, "(30X,'ZERO LIFT ANGLE OF ATTACK =',F10.5,' DEG.',/)",
      {fmt::R(s.ibwh.r(sec::ALPHA0))});
  put(kListing, "(33X,'IDEAL LIFT COEFFICIENT =',F10.5,/)", {fmt::R(s.ibwh.r(sec::CLI))});
  put(kListing, "(18X,'ZERO LIFT PITCHING MOMENT COEFFICIENT =',F10.5,/)",
      {fmt::R(s.ibwh.r(sec::CM0))});
  put(kListing, "(29X,'MACH ZERO LIFT-CURVE-SLOPE =',F10.5,' /DEG.',/)",
      {fmt::R(s.ibwh.r(sec::CLA0))});
  put(kListing, "(36X,'LEADING EDGE RADIUS =',F10.5,' FRACTION CHORD',/)",
      {fmt::R(s.ibwhv.r(sec::LER))});
  put(kListing, "(30X,'MAXIMUM AIRFOIL THICKNESS =',F10.5,' FRACTION CHORD',/)",
      {fmt::R(s.ibwhv.r(sec::TC))});
  put(kListing, "(48X,'DELTA-Y =',F10.5,' PERCENT CHORD',/)", {fmt::R(s.ibwhv.r(sec::DELY))});
}

}  // namespace

SectionFault THEORY() {
  State& s = st();
  IDEAL();
  if (!finite_all({s.ibwh.r(sec::ALPHAI), s.ibwh.r(sec::ALPHA0), s.ibwh.r(sec::CLI),
                   s.ibwh.r(sec::CM0)}))
    return {"SECTION THEORY GIVES NO FINITE IDEAL AND ZERO-LIFT VALUES"};
  float cla0 = UNUSED, xac0 = 0.0f;
  SLOPE(0.0f, cla0, 0.0f, xac0);
  s.ibwh.set(sec::CLA0, cla0);
  if (cla0 == UNUSED || !std::isfinite(cla0))
    return {"SECTION LIFT-CURVE SLOPE CANNOT BE COMPUTED AT MACH 0"};
  // The negated range test also rejects a NaN Mach number, which fails both comparisons.
  const float mcc = s.ibh.r(sec::MCRIT);
  if (!(mcc > 0.0f && mcc < 1.0f) || !std::isfinite(s.ibh.r(sec::CLACR)))
    return {"CREST CRITICAL MACH NUMBER NOT BETWEEN 0 AND 1"};
  theory_page();

  // Each Mach number is decided on its own: at or above the crest-critical
  // Mach number a missing slope takes the slope there, below it the slope is
  // computed. A Mach number not yet known (the case gives speeds) holds the
  // not-given marker, which the slope takes as the incompressible limit.
  const int nmach = std::clamp(round_count(s.flgtcd.r(flgtcd::NMACH)), 0, sec::kMaxMach);
  const float chord = s.ibody.r(sec::REFCHORD);
  bool exceeded = false, failed = false;
  for (int i = 1; i <= nmach; ++i) {
    float m = s.flgtcd.r(flgtcd::MACH + i - 1);
    float re = s.flgtcd.r(flgtcd::RNNUB + i - 1) * chord;
    bool above = m >= mcc;
    // Set before the given-slope test, so the notice after the loop appears even when the user
    // supplied that slope.
    if (above) exceeded = true;
    if (s.ibwh.r(sec::CLA0 + i) != UNUSED) continue;
    if (above) {
      s.ibwh.set(sec::CLA0 + i, s.ibh.r(sec::CLACR));
      continue;
    }
    // SLOPE works on a local copy of the stored XAC, which is written back only when a slope
    // results.
    float cla = UNUSED, xac = s.ibh.r(sec::XAC + i);
    SLOPE(m, cla, re, xac);
    // A NaN or infinite slope becomes the not-given marker, so both kinds of failure share one
    // path.
    if (cla != UNUSED && !std::isfinite(cla)) cla = UNUSED;
    s.ibwh.set(sec::CLA0 + i, cla);
    if (cla != UNUSED) {
      s.ibh.set(sec::XAC + i, xac);
      put(kListing, "(1H0,25X,'MACH=',F7.4,' LIFT-CURVE-SLOPE =',F10.5,' /DEG.',5X,' XAC =',F10.5)",
          {fmt::R(m), fmt::R(cla), fmt::R(xac)});
    } else {
      put(kListing,
          "(5X,'AIRFOIL MODULE UNABLE TO CALCULATE SECTION CLALPA FOR MACH NO = ',F7.3,"
          "'  THEREFORE A VALUE MUST BE SPECIFIED BY THE USER.')",
          {fmt::R(m)});
      put(kListing,
          "(5X,'SEE USERS MANUAL FOR SECTION CHARACTERISTICS INPUT.  (NOTE% CLALPA AND CLMAX "
          "SHOULD REFERENCE FOOTNOTE 1 ON PAGE 29. )',/)");
      // Only noted here, so that every failing Mach number is reported before the run stops.
      failed = true;
    }
  }
  if (exceeded) {
    put(kListing, "(1H0,36X,'*** CREST CRITICAL MACH NUMBER EXCEEDED ***',/)");
    put(kListing, "(35X,' CREST CRITICAL MACH =',F10.5,/)", {fmt::R(mcc)});
    put(kListing, "(46X,' LOCATION =',F10.5,' FRACTION CHORD',/)",
        {fmt::R(s.ibh.r(sec::XCREST))});
    put(kListing, "(38X,' LIFT-CURVE-SLOPE =',F10.5,' /DEG.')", {fmt::R(s.ibh.r(sec::CLACR))});
  }
  if (failed) {
    CLOSEFILES();
    stop_run(1, "section lift-curve slope cannot be computed, see veldor.out");
  }
  return {};
}

}  // namespace veldor
