// Section lift-curve slope at one Mach number: surface pressures from the
// thickness and camber sums at two angles one degree apart, Newton steps to
// the zero-lift angle, the empirical trailing-edge and Reynolds-number factor,
// and at Mach 0 the crest-critical Mach number with the slope there.
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "output/io.hpp"

namespace veldor {

namespace {

constexpr int kMaxNewtonSteps = 50;

struct Grid {
  std::array<float, grid::N + 1> x{}, phi{}, zt{}, t1{}, t2{}, t3{}, c1{}, c2{};
};

struct Loads {
  float cl = 0, cm = 0;
};

// Pressures, lift and quarter-chord moment at angle a (degrees); false when
// the compressible relations cannot describe the local flow.
bool loads(const Grid& g, float mach, float a, float sq2r, float r, Loads& out) {
  State& s = st();
  auto w = s.ipower.view();
  const float deg = s.consnt.r(consnt::DEGRAD), pi = s.consnt.r(consnt::PI);
  const float m2 = mach * mach;
  const bool incompressible = mach == 0.0f || m2 == 0.0f;
  const float beta = std::sqrt(1.0f - m2);
  const float kk = incompressible ? 0.0f : 1.0f / (0.7f * m2);
  const float ca = std::cos(a * deg), sa = std::sin(a * deg);
  auto cp = [&](float v, float& out_cp) {
    if (incompressible) {
      out_cp = 1.0f - v * v;
      return true;
    }
    float p = 1.0f + 0.2f * m2 * (1.0f - v * v);
    if (p < 0.0f) return false;
    out_cp = kk * (std::pow(p, 3.5f) - 1.0f);
    return true;
  };
  float cl = 0.0f, cm = 0.0f;
  for (int k = 1; k <= grid::N - 1; ++k) {
    float sigma = 1.0f - (1.0f + g.t1[k]) * (1.0f + g.t1[k]) / (1.0f + g.t2[k] * g.t2[k]);
    float b2 = 1.0f - (1.0f - sigma * mach) * m2;
    w.set(grid::SIGMA + k, sigma);
    if (b2 < 0.0f) return false;
    float b = std::sqrt(b2);
    w.set(grid::BLOC + k, b);
    float root = std::sqrt((1.0f - g.x[k]) / g.x[k]);
    float vu = ((1.0f + g.t1[k] / b + g.c1[k] / beta) * ca + root * (1.0f + g.t3[k] / b) * sa / beta) /
               std::sqrt(1.0f + ((g.t2[k] + g.c2[k]) / b) * ((g.t2[k] + g.c2[k]) / b));
    float vl = ((1.0f + g.t1[k] / b - g.c1[k] / beta) * ca - root * (1.0f + g.t3[k] / b) * sa / beta) /
               std::sqrt(1.0f + ((g.t2[k] - g.c2[k]) / b) * ((g.t2[k] - g.c2[k]) / b));
    float cpu = 0, cpl = 0;
    if (!cp(vu, cpu) || !cp(vl, cpl)) return false;
    w.set(grid::VUP + k, vu);
    w.set(grid::VLO + k, vl);
    w.set(grid::CPUP + k, cpu);
    w.set(grid::CPLO + k, cpl);
    float sp = std::sin(g.phi[k]) / 2.0f;
    cl += (cpl - cpu) * sp;
    cm += (g.x[k] - 0.25f) * (cpu - cpl) * sp;
  }
  // The leading-edge point only decides whether the flow there is possible.
  float v = r == 0.0f ? 0.0f : (1.0f + g.t3[grid::N]) * sa / (0.5f * sq2r);
  float cple = 0.0f;
  if (incompressible) {
    cple = 1.0f - v * v;
  } else {
    float p = 1.0f + 0.2f * m2 * (1.0f - (v / beta) * (v / beta));
    if (p < 0.0f) return false;
    cple = kk * (std::pow(p, 3.5f) - 1.0f);
  }
  w.set(grid::VUP + grid::N, v);
  w.set(grid::VLO + grid::N, v);
  w.set(grid::CPUP + grid::N, cple);
  w.set(grid::CPLO + grid::N, cple);
  out.cl = (pi / 32.0f) * cl / ca;
  out.cm = (pi / 32.0f) * cm;
  return true;
}

// Linear interpolation of b at a between two points (the first when they
// coincide in a).
float between(float a, float a0, float a1, float b0, float b1) {
  if (a1 == a0) return b0;
  return b0 + (b1 - b0) * (a - a0) / (a1 - a0);
}

// Crest position, crest-critical Mach number and the slope there, from the
// upper-surface state of the last angle evaluated (tangent q).
void crest(const Grid& g, float q, float c0) {
  State& s = st();
  auto w = s.ipower.view();
  auto slope_up = [&](int k) { return g.t2[k] + g.c2[k]; };
  int k = 0;
  for (int j = grid::N - 1; j >= 1; --j) {
    if (slope_up(j) < q) {
      k = j;
      break;
    }
  }
  float xc;
  if (k == grid::N - 1)  // the first point from the leading edge: no partner ahead of it
    xc = g.x[k];
  else if (k == 0)
    xc = between(q, slope_up(2), slope_up(1), g.x[2], g.x[1]);
  else
    xc = between(q, slope_up(k + 1), slope_up(k), g.x[k + 1], g.x[k]);
  s.ibh.set(sec::XCREST, xc);

  // A crest at the first point from the leading edge has no point ahead of
  // it: the crest velocity is that point's own.
  float vc = w.r(grid::VUP + grid::N - 1);
  for (int j = 1; j <= grid::N - 1; ++j) {
    if (g.x[j] < xc) {
      vc = j == 1 ? w.r(grid::VUP + 1)
                  : between(xc, g.x[j - 1], g.x[j], w.r(grid::VUP + j - 1), w.r(grid::VUP + j));
      break;
    }
  }
  float sv = 1.0f - vc * vc;
  float mcc = 1.0f / (1.023f - 0.9507f * sv - 0.414f * sv * sv - 0.1506f * sv * sv * sv -
                      0.0212f * sv * sv * sv * sv);
  s.ibh.set(sec::MCRIT, mcc);
  if (!(mcc > 0.0f && mcc < 1.0f) || !std::isfinite(mcc)) {
    s.ibh.set(sec::CLACR, UNUSED);
    return;
  }
  // c0 already carries the trailing-edge and Reynolds-number factor once.
  float b = std::sqrt(1.0f - mcc * mcc);
  float a = std::fabs(c0);
  s.ibh.set(sec::CLACR, a / (b - a * mcc * mcc / (2.0f * (1.0f + b))));
}

}  // namespace

void SLOPE(float mach, float& cla, float re, float& xac) {
  State& s = st();
  cla = UNUSED;
  if (mach >= 1.0f) return;
  auto v = s.ibv.view();
  Grid g;
  for (int k = 1; k <= grid::N; ++k) {
    g.x[k] = v.r(grid::XPTS + k);
    g.phi[k] = v.r(grid::PHIPTS + k);
    g.zt[k] = v.r(grid::ZTHK + k);
    g.t1[k] = v.r(grid::SUMT1 + k);
    g.t2[k] = v.r(grid::SUMT2 + k);
    g.t3[k] = v.r(grid::SUMT3 + k);
    g.c1[k] = v.r(grid::SUMC1 + k);
    g.c2[k] = v.r(grid::SUMC2 + k);
  }
  const float r = s.ibwhv.r(sec::LER);
  const float sq2r = std::sqrt(2.0f * r);
  s.ibh.set(sec::SQ2R, sq2r);

  Loads l1, l2;
  float a1 = s.ibwh.r(sec::ALPHA0), a2 = a1 + 1.0f;
  bool converged = false;
  for (int step = 0; step <= kMaxNewtonSteps; ++step) {
    if (!loads(g, mach, a1, sq2r, r, l1) || !loads(g, mach, a2, sq2r, r, l2)) {
      put(kListing,
          "(1X,'********* COMPUTATIONS IN SUBROUTINE SLOPE HAVE FAILED. ANALYSIS FOR THIS "
          "AIRFOIL IMPOSSIBLE.')");
      return;
    }
    if (!(std::fabs(l1.cl) > 0.001f)) {
      converged = std::fabs(l1.cl) <= 0.001f;
      break;
    }
    float ds = l2.cl - l1.cl;
    float next = s.ibwh.r(sec::ALPHA0) - l1.cl / ds;
    if (!std::isfinite(next)) break;
    s.ibwh.set(sec::ALPHA0, next);
    a1 = next;
    a2 = a1 + 1.0f;
  }
  if (!converged) {
    put(kListing,
        "(1X,'********* ZERO LIFT ANGLE ITERATION IN SUBROUTINE SLOPE DID NOT CONVERGE. "
        "ANALYSIS FOR THIS AIRFOIL IMPOSSIBLE.')");
    return;
  }

  float rey = (re >= 10.0f && mach != 0.0f && s.ibh.r(sec::MCRIT) != 0.0f) ? re : 1.0e6f;
  if (rey < 271828.0f) {
    put(kListing,
        "(1H0,'**** REYNOLDS NUMBER TOO LOW FOR THE AIRFOIL SECTION MODULE, SECTION "
        "CHARACTERISTICS BASED ON A VALUE OF 2.718E5 ***')");
    rey = 271820.0f;
  }
  float tau = ((g.zt[6] + g.zt[7]) / 2.0f - g.zt[2]) / 0.08927263f;
  float factor = 1.0f - (1.785f * tau + 0.232f - 2.95f * tau * tau) *
                            std::pow(std::log(rey / 1.0e5f), 2.5f * tau - 1.0f);
  if (factor < 0.6896f) factor = 0.6896f;
  float slope = (l2.cl - l1.cl) * factor * 1.05f;
  if (!std::isfinite(slope) || slope == 0.0f) {
    put(kListing,
        "(1X,'********* COMPUTATIONS IN SUBROUTINE SLOPE HAVE FAILED. ANALYSIS FOR THIS "
        "AIRFOIL IMPOSSIBLE.')");
    return;
  }
  cla = slope;
  if (mach == 0.0f) s.ibwh.set(sec::CM0, l1.cm);
  xac = 0.25f - (l2.cm - l1.cm) / cla;
  if (mach == 0.0f) {
    float q = std::tan(a2 * s.consnt.r(consnt::DEGRAD));
    crest(g, q, cla);
  }
}

}  // namespace veldor
