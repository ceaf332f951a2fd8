// Pitch-rate and angle-of-attack-rate derivatives of a thin straight-tapered
// wing at supersonic speed by linear lifting-surface theory, for the
// ordinates of charts 7.1.1.1-10, -11, 7.1.1.2-9, -10, 7.1.4.1-11 and
// 7.1.4.2-13 in src/dynamic/supersonic_rate_charts.hpp:
//
//   g++ -O3 -march=native -std=c++20 -pthread scripts/charts/supersonic_rate_grid.cpp -o /tmp/srg
//   /tmp/srg check               # the closed forms and the given chart values
//   /tmp/srg header [n] > file   # the chart header, n threads
//   /tmp/srg point bA m taper
//
// Steady fields (mach_box.hpp): the lifting pressure dCp_a of unit angle of
// attack and dCp_x of the angle x (root chords) behind the root leading
// edge. The wing pitching at rate q about the root leading edge has the
// angle 2 q^ x / cbar, q^ = q cbar / 2V, so that about that point
// CLQ = 2 rho J0 and CMQ = -2 rho^2 J1 (rho = root chord / cbar, J0 and J1
// the lift and moment integrals of dCp_x over the area).
//
// Angle-of-attack rate: for harmonic motion at low frequency w the potential
// Phi = exp(-i w M^2 x / (V beta^2)) Psi turns the linearised equation into
// the steady one for Psi, with the downwash multiplied by
// exp(i w M^2 x / (V beta^2)); to first order in w the lifting pressure of an
// angle of attack alpha(t) without pitch rate is
//   dCp = alpha dCp_a + (alpha^ / beta^2) 2 (M^2 dCp_X - L_a - M^2 X dCp_a),
// alpha^ = alpha' cbar / 2V, X = x / cbar, L_a(X) the integral of dCp_a from
// the leading edge to X. So
//   beta^3 CLAD = M^2 y1 - y2 with y1 = 2 rho beta (J0 - I1), y2 = 2 rho beta B,
// B the integral of dCp_a (x_te - x) (the moment about each strip's trailing
// edge), I1 that of x dCp_a; and about the root leading edge
//   beta^3 CMAD = M^2 (y1' + 2 y2') - y2', y1' = -2 rho^2 beta (J1 - I2) +
//   4 rho^2 beta B1, y2' = -2 rho^2 beta B1, B1 the integral of x L_a,
// which is the form of the charts, y1' M^2 / beta^3 + y2' (1 + M^2 / beta^2) /
// beta. The trailing edge is taken as supersonic (the wing does not feel its
// wake); behind a subsonic trailing edge the steady wake condition holds.
// The chart variables: beta A, theta = arctan(1 / m) in degrees for a
// supersonic leading edge (m = beta / tan of the leading-edge sweep), m for a
// subsonic one, and the taper ratio. Ordinates per radian on the exposed
// area and mean aerodynamic chord:
//   7.1.1.1-11  beta CLQ about the aerodynamic centre (= y1 of 7.1.4.1-11)
//   7.1.1.1-10  beta CLQ about the root leading edge
//   7.1.1.2-10  -beta CMQ about the aerodynamic centre
//   7.1.1.2-9   -beta CMQ about the root leading edge
//   7.1.4.1-11  y1, y2 of beta^3 CLAD
//   7.1.4.2-13  y1', y2' of CMAD about the root leading edge
// The strip (two-dimensional) limit: beta CLQ 4 about the leading edge and 0
// about the mid-chord, -beta CMQ 8/3 and 2/3, CLAD (0, 4), CMAD (16/3, -8/3);
// a triangle with an unswept leading edge by strips: CLAD (0, 4), CMAD (6, -3),
// the given first values of 7.1.4.1-11 and 7.1.4.2-13.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include "mach_box.hpp"

namespace {

using mach_box::Loads;
using mach_box::Planform;

struct Rates {
  double clq_ac, clq_le, cmq_ac, cmq_le, clad1, clad2, cmad1, cmad2;
};

constexpr int kBoxes = 20;     // coarse grid: boxes across the smaller of chord and semi-span
constexpr int kMaxRows = 128;  // coarse grid: rows at most

// Planform in the Prandtl-Glauert plane: leading-edge tangent k (tan theta
// above the sonic edge, 1 / m below), semi-span beta A (1 + taper) / 4.
Planform wing(double ba, double k, double taper) {
  const double span = ba * (1.0 + taper) / 4.0;
  return Planform{k, k - (1.0 - taper) / span, span, taper};
}

int span_boxes(const Planform& w) {
  const double size = std::min(1.0, w.span);
  double h = size / kBoxes;
  h = std::max(h, w.xmax() / kMaxRows);
  return std::max(4, static_cast<int>(std::lround(w.span / h - 0.5)));
}

// The uniform and linear fields, two grids extrapolated to zero box size.
std::vector<Loads> fields(const Planform& w) {
  const int j = span_boxes(w);
  const auto c = mach_box::solve(w, j, {0.0, 1.0}), f = mach_box::solve(w, 2 * j, {0.0, 1.0});
  std::vector<Loads> out(2);
  auto ex = [](double a, double b) { return 2.0 * b - a; };
  for (int k = 0; k < 2; ++k) {
    out[k] = {ex(c[k].lift, f[k].lift), ex(c[k].moment, f[k].moment), ex(c[k].second, f[k].second),
              ex(c[k].aft, f[k].aft), ex(c[k].load, f[k].load)};
  }
  // The linear field alone.
  out[1] = {out[1].lift - out[0].lift, out[1].moment - out[0].moment, out[1].second - out[0].second,
            out[1].aft - out[0].aft, out[1].load - out[0].load};
  return out;
}

Rates rates(double ba, double k, double taper) {
  const Planform w = wing(ba, k, taper);
  const auto f = fields(w);
  const Loads& a = f[0];
  const Loads& x = f[1];
  const double rho = 1.0 / ((2.0 / 3.0) * (1.0 + taper + taper * taper) / (1.0 + taper));
  const double r2 = rho * rho;
  Rates r;
  r.clq_le = 2.0 * rho * x.lift;
  r.clq_ac = 2.0 * rho * (x.lift - a.moment);
  r.cmq_le = 2.0 * r2 * x.moment;
  r.cmq_ac = 2.0 * r2 * (x.moment - a.moment * x.lift / a.lift);
  r.clad1 = 2.0 * rho * (x.lift - a.moment);
  r.clad2 = 2.0 * rho * a.aft;
  r.cmad1 = -2.0 * r2 * (x.moment - a.second) + 4.0 * r2 * a.load;
  r.cmad2 = -2.0 * r2 * a.load;
  return r;
}

constexpr double kRad = 57.29578;
double tan_deg(double t) { return std::tan(t / kRad); }

int check() {
  std::printf("rectangular wing, beta A 40 (strip limit 4, 0, 8/3, 2/3; CLAD 0, 4; CMAD 16/3, -8/3):\n");
  {
    const Rates r = rates(40.0, 0.0, 1.0);
    std::printf("  CLQ le %.4f ac %.4f  -CMQ le %.4f ac %.4f  CLAD %.4f %.4f  CMAD %.4f %.4f\n",
                r.clq_le, r.clq_ac, r.cmq_le, r.cmq_ac, r.clad1, r.clad2, r.cmad1, r.cmad2);
  }
  std::printf("chart 7.1.4.1-11 and 7.1.4.2-13 at beta A 3, taper 0 (given: CLAD y1 0, 0.22, 0.3,"
              " 0.36 .. 0.39; y2 4, 3.85, 3.78 .. 3.72; CMAD y1 6, 5.5, 5.4, 5.43 .. 7; y2 -3, -3,"
              " -3.05 .. -3.75):\n");
  for (double th : {0.0, 8.0, 12.0, 16.0, 45.0}) {
    const Rates r = rates(3.0, tan_deg(th), 0.0);
    std::printf("  theta %4.1f  CLAD %.4f %.4f  CMAD %.4f %.4f\n", th, r.clad1, r.clad2, r.cmad1,
                r.cmad2);
  }
  std::printf("chart 7.1.1.2-10 first curve (beta A 1, taper 0; given 1 at theta 0, 0.88 at 45):\n");
  for (double th : {0.0, 45.0}) {
    const Rates r = rates(1.0, tan_deg(th), 0.0);
    std::printf("  theta %4.1f  %.4f\n", th, r.cmq_ac);
  }
  // The closed-form functions of a tapered wing with a subsonic leading
  // edge: taper 0.25, A 2, tan 2, Mach 1.5, whose double-precision values are
  // W15 2.80605, W21 0.831159, W25 -1.05292, W26 -3.77135; here W21 = y1 /
  // beta, W15 = y2 / beta, W25 = (y1' + 2 y2') / beta, W26 = y2' / beta.
  {
    const double b = std::sqrt(1.5 * 1.5 - 1.0), m = b / 2.0;
    const Rates r = rates(b * 2.0, 1.0 / m, 0.25);
    std::printf("closed form (taper 0.25, A 2, tan 2, Mach 1.5): W15 %.4f (2.80605) W21 %.4f "
                "(0.831159) W25 %.4f (-1.05292) W26 %.4f (-3.77135)\n",
                r.clad2 / b, r.clad1 / b, (r.cmad1 + 2.0 * r.cmad2) / b, r.cmad2 / b);
  }
  return 0;
}


// ---------------------------------------------------------------------------
// The chart grids. Supersonic leading edge: theta in degrees; subsonic: m.
constexpr double kBaSup[9] = {1, 2, 3, 4, 5, 6, 8, 12, 20};
constexpr double kBaAd[7] = {3, 4, 5, 6, 8, 12, 20};
constexpr double kTh11[24] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 45};
constexpr double kTh210[26] = {0, 0.1, 0.2, 0.5, 0.7, 1, 2, 4, 5, 6, 8, 9, 11, 12, 14, 15, 18, 20, 22, 24, 27, 32, 35, 36, 40, 45};
constexpr double kThAd[15] = {0, 8, 12, 16, 20, 24, 28, 32, 34, 36, 38, 40, 42, 44, 45};
constexpr double kTaperSup[5] = {0, 0.25, 0.5, 0.75, 1};
constexpr double kBaSub[8] = {1, 2, 3, 4, 5, 6, 8, 10};
constexpr double kTaperSub[3] = {0.25, 0.5, 0.75};
// m of 7.1.1.1-10 (37) and 7.1.1.2-9 (40): the ends the charts name and 0.3
// to 0.9 by 0.02 between.
std::vector<double> m_grid(bool cmq) {
  std::vector<double> g = cmq ? std::vector<double>{0, 0.1, 0.2, 0.25, 0.27} : std::vector<double>{0, 0.237, 0.27};
  for (int k = 0; k <= 30; ++k) g.push_back(0.3 + 0.02 * k);
  for (double v : cmq ? std::vector<double>{0.917, 0.942, 0.97, 1} : std::vector<double>{0.917, 0.942, 1}) g.push_back(v);
  return g;
}
// Below m = 0.237 the planform is too long for the grid: the value there is held.
constexpr double kMinM = 0.237;

struct Key {
  double ba, x, taper;
  bool sub;
  bool operator<(const Key& o) const {
    return std::tie(sub, ba, x, taper) < std::tie(o.sub, o.ba, o.x, o.taper);
  }
};

// Given values (held exactly): chart, bA, theta, taper, value.
struct Given {
  int chart;  // 0 7.1.1.2-10, 1 7.1.4.1-11 y1, 2 y2, 3 7.1.4.2-13 y1, 4 y2
  double ba, th, taper, v;
};
constexpr Given kGiven[] = {
    {0, 1, 0, 0, 1},     {0, 1, 45, 0, 0.88},
    {1, 3, 0, 0, 0},     {1, 3, 8, 0, 0.22},   {1, 3, 12, 0, 0.3},   {1, 3, 16, 0, 0.36}, {1, 3, 45, 0, 0.39},
    {2, 3, 0, 0, 4},     {2, 3, 8, 0, 3.85},   {2, 3, 12, 0, 3.78},  {2, 3, 45, 0, 3.72},
    {3, 3, 0, 0, 6},     {3, 3, 8, 0, 5.5},    {3, 3, 12, 0, 5.4},   {3, 3, 16, 0, 5.43}, {3, 3, 45, 0, 7},
    {4, 3, 0, 0, -3},    {4, 3, 8, 0, -3},     {4, 3, 12, 0, -3.05}, {4, 3, 45, 0, -3.75}};

double given_or(int chart, double ba, double th, double taper, double v) {
  for (const Given& g : kGiven)
    if (g.chart == chart && g.ba == ba && g.th == th && g.taper == taper) return g.v;
  return v;
}

void list(const double* v, std::size_t n) {
  std::printf("{");
  for (std::size_t k = 0; k < n; ++k) std::printf("%g%s", v[k], k + 1 < n ? ", " : "");
  std::printf("}");
}

template <class F>
void table(const char* name, const char* fig, const char* routine, const char* comment,
           const double* ba, std::size_t nba, const std::vector<double>& x, const double* tp,
           std::size_t ntp, const char* ends, F value) {
  std::printf("%s\n// chart-data: computed (linear supersonic lifting-surface theory)\n", comment);
  std::printf("inline constexpr Chart3 %s{\"%s\", \"%s\",\n    ", name, fig, routine);
  list(ba, nba);
  std::printf(",\n    ");
  list(x.data(), x.size());
  std::printf(",\n    ");
  list(tp, ntp);
  std::printf(",\n    {");
  for (std::size_t it = 0; it < ntp; ++it) {
    std::printf("%s{", it ? ",\n     " : "");
    for (std::size_t ib = 0; ib < nba; ++ib) {
      std::printf("%s{", ib ? ",\n      " : "");
      for (std::size_t ix = 0; ix < x.size(); ++ix)
        std::printf("%.4g%s", value(ba[ib], x[ix], tp[it]), ix + 1 < x.size() ? ", " : "");
      std::printf("}");
    }
    std::printf("}");
  }
  std::printf("},\n    %s};\n\n", ends);
}

// The grid's scatter (a few per cent where the edges lie steep to the Mach
// lines or the planform is long for the grid) smoothed along each curve: every
// value replaced by the least-squares quadratic through the five nearest
// points of its curve (the union of the charts' breakpoints, so that charts
// sharing a quantity share its smoothed values), read at its own abscissa.
double local_quadratic(const std::vector<double>& x, const std::vector<double>& y, std::size_t i) {
  const std::size_t n = x.size();
  if (n < 5) return y[i];
  std::size_t lo = i < 2 ? 0 : i - 2;
  if (lo + 5 > n) lo = n - 5;
  double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
  for (std::size_t k = lo; k < lo + 5; ++k) {
    const double u = x[k] - x[i];
    double p = 1.0;
    for (int e = 0; e < 5; ++e) {
      s[e] += p;
      if (e < 3) t[e] += p * y[k];
      p *= u;
    }
  }
  // Normal equations of a + b u + c u^2; the value at u = 0 is a.
  const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
  auto det3 = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double d = det3(m);
  if (d == 0.0) return y[i];
  const double ma[3][3] = {{t[0], s[1], s[2]}, {t[1], s[2], s[3]}, {t[2], s[3], s[4]}};
  return det3(ma) / d;
}

void smooth(const std::vector<Key>& keys, std::vector<Rates>& out) {
  std::vector<Rates> raw = out;
  for (std::size_t n = 0; n < keys.size(); ++n) {
    std::vector<std::size_t> curve;
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (keys[k].sub == keys[n].sub && keys[k].ba == keys[n].ba && keys[k].taper == keys[n].taper)
        curve.push_back(k);
    std::sort(curve.begin(), curve.end(), [&](std::size_t a, std::size_t b) { return keys[a].x < keys[b].x; });
    const std::size_t i = static_cast<std::size_t>(std::find(curve.begin(), curve.end(), n) - curve.begin());
    std::vector<double> x;
    for (std::size_t k : curve) x.push_back(keys[k].x);
    for (double Rates::*f : {&Rates::clq_ac, &Rates::clq_le, &Rates::cmq_ac, &Rates::cmq_le, &Rates::clad1,
                             &Rates::clad2, &Rates::cmad1, &Rates::cmad2}) {
      std::vector<double> y;
      for (std::size_t k : curve) y.push_back(raw[k].*f);
      out[n].*f = local_quadratic(x, y, i);
    }
  }
}

int header(int threads) {
  std::vector<Key> keys;
  auto add = [&](const Key& k) {
    for (const Key& o : keys)
      if (!(o < k) && !(k < o)) return;
    keys.push_back(k);
  };
  for (double b : kBaSup)
    for (double t : kTaperSup) {
      for (double th : kTh11) add({b, th, t, false});
      for (double th : kTh210) add({b, th, t, false});
      for (double th : kThAd) add({b, th, t, false});
    }
  for (double b : kBaSub)
    for (double t : kTaperSub)
      for (bool c : {false, true})
        for (double m : m_grid(c)) add({b, std::max(m, kMinM), t, true});
  std::vector<Rates> out(keys.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t n; (n = next++) < keys.size();) {
      const Key& k = keys[n];
      out[n] = rates(k.ba, k.sub ? 1.0 / k.x : tan_deg(k.x), k.taper);
      std::fprintf(stderr, "%zu/%zu\r", n, keys.size());
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  smooth(keys, out);
  auto get = [&](double ba, double x, double taper, bool sub) -> const Rates& {
    const Key k{ba, sub ? std::max(x, kMinM) : x, taper, sub};
    for (std::size_t n = 0; n < keys.size(); ++n)
      if (!(keys[n] < k) && !(k < keys[n])) return out[n];
    std::abort();
  };
  const std::vector<double> th11(kTh11, kTh11 + 24), th210(kTh210, kTh210 + 26), thad(kThAd, kThAd + 15);
  std::printf(
      "// Supersonic pitch-rate and angle-of-attack-rate charts of the wing and\n"
      "// horizontal tail, read by SUPPAW, SUPCMQ, SUPCLD and SUPCMD (and their tail\n"
      "// twins). Generated by scripts/charts/supersonic_rate_grid.cpp (header);\n"
      "// do not edit by hand. Linear lifting-surface theory of the thin wing (Mach\n"
      "// box, two grids extrapolated to zero box size) on the charts' own\n"
      "// breakpoints, smoothed along each curve by local quadratics through five\n"
      "// points; the given values held. Ordinates per radian on the exposed\n"
      "// area and mean aerodynamic chord, times powers of beta as each reader\n"
      "// forms them; theta = arctan(1 / m) in degrees, m = beta / tan of the\n"
      "// leading-edge sweep; below m = 0.237 the values at 0.237 are held.\n"
      "#pragma once\n\n#include \"lookup/chart.hpp\"\n\nnamespace veldor::supersonic_rate_charts {\n\n");
  table("fig_7_1_1_1_11", "7.1.1.1-11", "SUPPAW",
        "// Supersonic leading edge: beta CLQ about the aerodynamic centre.", kBaSup, 9, th11,
        kTaperSup, 5, "{1, 2}, {0, 1}, {0, 0}",
        [&](double b, double x, double t) { return get(b, x, t, false).clq_ac; });
  table("fig_7_1_1_1_10", "7.1.1.1-10", "SUPPAW",
        "// Subsonic leading edge, taper 0.25 to 0.75: beta CLQ about the root leading edge.",
        kBaSub, 8, m_grid(false), kTaperSub, 3, "{1, 2}, {0, 0}, {0, 0}",
        [&](double b, double x, double t) { return get(b, x, t, true).clq_le; });
  table("fig_7_1_1_2_10", "7.1.1.2-10", "SUPCMQ",
        "// Supersonic leading edge: -beta CMQ about the aerodynamic centre.", kBaSup, 9, th210,
        kTaperSup, 5, "{1, 2}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return given_or(0, b, x, t, get(b, x, t, false).cmq_ac); });
  table("fig_7_1_1_2_9", "7.1.1.2-9", "SUPCMQ",
        "// Subsonic leading edge, taper 0.25 to 0.75: -beta CMQ about the root leading edge.",
        kBaSub, 8, m_grid(true), kTaperSub, 3, "{1, 1}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return get(b, x, t, true).cmq_le; });
  table("fig_7_1_4_1_11a", "7.1.4.1-11", "SUPCLD",
        "// Supersonic leading edge: beta^3 CLAD = M^2 y1 - y2; y1.", kBaAd, 7, thad, kTaperSup, 5,
        "{2, 1}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return given_or(1, b, x, t, get(b, x, t, false).clad1); });
  table("fig_7_1_4_1_11b", "7.1.4.1-11", "SUPCLD", "// y2.", kBaAd, 7, thad, kTaperSup, 5,
        "{2, 2}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return given_or(2, b, x, t, get(b, x, t, false).clad2); });
  table("fig_7_1_4_2_13a", "7.1.4.2-13", "SUPCMD",
        "// Supersonic leading edge: CMAD about the root leading edge, y1 M^2 / beta^3 +\n"
        "// y2 (1 + M^2 / beta^2) / beta; y1.",
        kBaAd, 7, thad, kTaperSup, 5, "{1, 2}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return given_or(3, b, x, t, get(b, x, t, false).cmad1); });
  table("fig_7_1_4_2_13b", "7.1.4.2-13", "SUPCMD", "// y2.", kBaAd, 7, thad, kTaperSup, 5,
        "{1, 2}, {1, 1}, {0, 0}",
        [&](double b, double x, double t) { return given_or(4, b, x, t, get(b, x, t, false).cmad2); });
  std::printf("}  // namespace veldor::supersonic_rate_charts\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "check") == 0) return check();
  if (argc > 1 && std::strcmp(argv[1], "header") == 0) return header(argc > 2 ? std::atoi(argv[2]) : 6);
  if (argc > 4 && std::strcmp(argv[1], "point") == 0) {
    const double m = std::atof(argv[3]);
    const Rates r = rates(std::atof(argv[2]), 1.0 / m, std::atof(argv[4]));
    std::printf("CLQ le %.4f ac %.4f  -CMQ le %.4f ac %.4f  CLAD %.4f %.4f  CMAD %.4f %.4f\n",
                r.clq_le, r.clq_ac, r.cmq_le, r.cmq_ac, r.clad1, r.clad2, r.cmad1, r.cmad2);
    return 0;
  }
  std::fprintf(stderr, "usage: %s check | header [threads] | point bA m taper\n", argv[0]);
  return 2;
}
