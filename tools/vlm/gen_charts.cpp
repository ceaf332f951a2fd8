// Chart generator: solves the vortex lattice on every chart's breakpoints,
// checks convergence (the same values on the doubled lattice) and the values
// the handbook charts give, and writes the subsonic roll- and yaw-rate chart
// header and the aileron chart header.
//
//   veldor_charts [--header FILE] [--controls FILE] [--no-check] [--rates-only]
//                 [--controls-only]
//
// Prints the checks; with --header writes the rate-chart header there, with
// --controls the aileron chart header (src/controls/lateral_control_charts.hpp).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "vlm/charts.hpp"

using namespace vlm;
using namespace vlm::charts;

namespace {

const Lattice kBase{40, 8, 0, 0};
const Lattice kFine{80, 16, 0, 0};
bool g_check = true;
const double kNo = std::nan("");  // a value the chart does not give
double g_worst_conv = 0;
std::string g_worst_conv_chart;

// Evaluates f(i, lattice) for i < n on every core.
std::vector<double> par(int n, const std::function<double(int, const Lattice&)>& f,
                        const Lattice& l) {
  std::vector<double> out(static_cast<std::size_t>(n));
  std::atomic<int> next{0};
  const unsigned nt = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> th;
  for (unsigned t = 0; t < nt; ++t)
    th.emplace_back([&] {
      for (int i; (i = next++) < n;) out[static_cast<std::size_t>(i)] = f(i, l);
    });
  for (auto& t : th) t.join();
  return out;
}

// Base values, with the convergence check against the doubled lattice.
std::vector<double> table(const char* name, int n,
                          const std::function<double(int, const Lattice&)>& f) {
  std::vector<double> v = par(n, f, kBase);
  if (!g_check) return v;
  const std::vector<double> w = par(n, f, kFine);
  double big = 0;
  for (double x : w) big = std::max(big, std::fabs(x));
  double worst = 0;
  for (int i = 0; i < n; ++i) {
    const double d = std::fabs(w[static_cast<std::size_t>(i)] - v[static_cast<std::size_t>(i)]) /
                     std::max(std::fabs(w[static_cast<std::size_t>(i)]), 0.05 * big);
    worst = std::max(worst, d);
  }
  std::printf("%-28s %4d values, doubled lattice changes at most %.2f %%\n", name, n, 100 * worst);
  if (worst > g_worst_conv) g_worst_conv = worst, g_worst_conv_chart = name;
  return v;
}

// Given values against computed ones: a value passes within 3 percent, or
// within 0.005 of the largest given magnitude of the chart near zero.
struct Given {
  const char* chart;
  std::vector<double> given, computed;
};

bool report(const Given& g) {
  double big = 0;
  for (double x : g.given)
    if (!std::isnan(x)) big = std::max(big, std::fabs(x));
  double worst_rel = 0, worst_abs = 0;
  bool ok = true;
  std::printf("%s\n  given   :", g.chart);
  for (double x : g.given)
    if (std::isnan(x)) std::printf(" %9s", "-");
    else std::printf(" %9.5g", x);
  std::printf("\n  computed:");
  for (double x : g.computed) std::printf(" %9.5g", x);
  std::printf("\n");
  for (std::size_t i = 0; i < g.given.size(); ++i) {
    if (std::isnan(g.given[i])) continue;
    const double d = std::fabs(g.computed[i] - g.given[i]);
    const bool pass = d <= 0.03 * std::fabs(g.given[i]) || d <= 0.005 * big;
    ok = ok && pass;
    worst_abs = std::max(worst_abs, d);
    if (g.given[i] != 0) worst_rel = std::max(worst_rel, d / std::fabs(g.given[i]));
  }
  std::printf("  worst difference %.3g (%.1f %% of the given value): %s\n", worst_abs,
              100 * worst_rel, ok ? "reproduced" : "NOT reproduced");
  return ok;
}

std::string num(double v) {
  char b[32];
  if (v == 0) return "0";
  std::snprintf(b, sizeof b, "%.4g", v);
  return b;
}

std::string list(const std::vector<double>& v) {
  std::string s = "{";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + num(v[i]);
  return s + "}";
}

// Chart2 text: y[i1][i2].
std::string chart2(const char* var, const char* fig, const std::vector<double>& x1,
                   const std::vector<double>& x2, const std::vector<double>& y, const char* e1,
                   const char* e2) {
  std::string s = "inline constexpr Chart2 " + std::string(var) + "{\"" + fig + "\", \"SUBRYW\",\n    " +
                  list(x1) + ",\n    " + list(x2) + ",\n    {";
  for (std::size_t i = 0; i < x1.size(); ++i) {
    std::vector<double> r(y.begin() + static_cast<long>(i * x2.size()),
                          y.begin() + static_cast<long>((i + 1) * x2.size()));
    s += (i ? ",\n     " : "") + list(r);
  }
  return s + "},\n    " + e1 + ", " + e2 + "};\n";
}

// Chart3 text: y[i3][i1][i2].
std::string chart3(const char* var, const char* fig, const std::vector<double>& x1,
                   const std::vector<double>& x2, const std::vector<double>& x3,
                   const std::vector<double>& y, const char* e1, const char* e2, const char* e3,
                   const char* routine = "SUBRYW") {
  std::string s = "inline constexpr Chart3 " + std::string(var) + "{\"" + fig + "\", \"" + routine +
                  "\",\n    " +
                  list(x1) + ",\n    " + list(x2) + ",\n    " + list(x3) + ",\n    {";
  const std::size_t n12 = x1.size() * x2.size();
  for (std::size_t k = 0; k < x3.size(); ++k) {
    s += k ? ",\n     {" : "{";
    for (std::size_t i = 0; i < x1.size(); ++i) {
      const auto b = y.begin() + static_cast<long>(k * n12 + i * x2.size());
      s += (i ? ",\n      " : "") + list(std::vector<double>(b, b + static_cast<long>(x2.size())));
    }
    s += "}";
  }
  return s + "},\n    " + e1 + ", " + e2 + ", " + e3 + "};\n";
}

const std::vector<double> kBak{10, 9, 8, 7, 6, 5, 4.5, 4, 3.5, 3, 2.5, 2, 1.5};
const std::vector<double> kLb20A{-19.3, -10, 0, 10, 20, 25, 30, 35, 40,
                                 45, 50, 55, 60, 62.5, 65, 67.5, 70.2};
const std::vector<double> kLb20B{-20.1, 0, 20, 30, 40, 50, 55, 60, 65, 70.3};
const std::vector<double> kLb20C{-19.3, 0, 20, 30, 40, 50, 55, 60, 65, 70.4};
const std::vector<double> kLb20D{-20, -10, 0, 10, 20, 25, 30, 35, 40,
                                 45, 50, 55, 60, 62, 64, 66, 68, 69.8};
const std::vector<double> kL4_24{70, 60, 50, 40, 30, 20, 10, 0};
const std::vector<double> kA24{1.96, 2.52, 3.02, 3.5, 4.02, 5.05, 5.99, 7, 8.04, 10};
const std::vector<double> kA9{0.822, 1.09, 1.44, 2.07, 2.57, 3.16, 3.98, 4.62, 5.31, 6};
const std::vector<double> kY1{4.52, 3.81, 2.97, 2.15, 1.47, 0.966, 0.486, 0.279, 0.117, 0};
const std::vector<double> kL4_9{70, 65, 60, 45, 30, 0, -30, -45};
const std::vector<double> kLam9{0, 0.5, 1};
const std::vector<double> kLam12{1, 0.8, 0.6, 0.4, 0.2, 0};
const std::vector<double> kA12{2.02, 3.07, 4.04, 5.02, 6.03, 8.08, 10, 12};
const std::vector<double> kL4_6{60, 50, 40, 0};
const std::vector<double> kA6{1.01, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 7, 8, 9, 9.94};
const std::vector<double> kXb{0, 0.2, 0.4};
const std::vector<double> kL4_7{0, 40, 50, 60};
const std::vector<double> kA7{1.03, 1.5, 2, 3, 4, 5, 6, 7, 8.03};
constexpr double kTaperNoVariable = 0.5;  // charts without a taper variable

std::string sheet20(const char* var, const char* fig, const char* name, double taper,
                    const std::vector<double>& lb) {
  const int n2 = static_cast<int>(lb.size());
  const auto y = table(name, static_cast<int>(kBak.size()) * n2, [&](int i, const Lattice& l) {
    return roll_damping_param(kBak[static_cast<std::size_t>(i / n2)],
                              lb[static_cast<std::size_t>(i % n2)], taper, l);
  });
  return chart2(var, fig, kBak, lb, y, "{1, 1}", "{1, 1}");
}

std::string rate_charts() {
  std::string h;
  h += R"(// Subsonic roll- and yaw-rate charts of the wing, read by SUBRYW only.
// Generated by tools/vlm (veldor_charts --header); do not edit by hand.
// Every ordinate is a vortex-lattice solution (40 spanwise by 8 chordwise
// panels, Prandtl-Glauert) on the chart's own breakpoints; no published
// value confirms them. Rates are p b / 2V and r b / 2V, coefficients on the
// wing area and span, per radian.
#pragma once

#include "lookup/chart.hpp"

namespace veldor::subsonic_rate_charts {

)";
  h += "// Roll damping beta CLP / kappa at zero lift: curves of beta A / kappa\n"
       "// against the compressible quarter-chord sweep Lb (degrees), one sheet per\n"
       "// taper ratio (0, 0.25, 0.5, 1; none at 0.75).\n// chart-data: computed (vortex lattice)\n";
  h += sheet20("fig_7_1_2_2_20A", "7.1.2.2-20A", "7.1.2.2-20A", 0.0, kLb20A);
  h += "// chart-data: computed (vortex lattice)\n";
  h += sheet20("fig_7_1_2_2_20B", "7.1.2.2-20B", "7.1.2.2-20B", 0.25, kLb20B);
  h += "// chart-data: computed (vortex lattice)\n";
  h += sheet20("fig_7_1_2_2_20C", "7.1.2.2-20C", "7.1.2.2-20C", 0.5, kLb20C);
  h += "// chart-data: computed (vortex lattice)\n";
  h += sheet20("fig_7_1_2_2_20D", "7.1.2.2-20D", "7.1.2.2-20D", 1.0, kLb20D);

  {
    const int n2 = static_cast<int>(kA24.size());
    const auto y = table("7.1.2.2-24", static_cast<int>(kL4_24.size()) * n2,
                         [&](int i, const Lattice& l) {
                           return roll_drag_param(kL4_24[static_cast<std::size_t>(i / n2)],
                                                  kA24[static_cast<std::size_t>(i % n2)],
                                                  kTaperNoVariable, l);
                         });
    h += "\n// Drag-due-to-lift roll damping CLP / CL^2: the local induced drag of the\n"
         "// lifting wing (sine series of its span load) tilted by the roll, the\n"
         "// counterpart of the -CD0/8 profile term; curves of quarter-chord sweep\n"
         "// against A (taper 0.5).\n"
         "// chart-data: computed (vortex lattice)\n";
    h += chart2("fig_7_1_2_2_24", "7.1.2.2-24", kL4_24, kA24, y, "{1, 1}", "{1, 1}");
  }

  {
    // CYP / CL = y3 at Mach 0 on the grid of 7.1.2.1-9A, fitted to the
    // nomogram y3 = a(taper) + b(taper) y2, y2 = c(sweep) + d(sweep) y1(A).
    const std::size_t na = kA9.size(), ns = kL4_9.size(), nl = kLam9.size();
    const auto y = table("7.1.2.1-9 (CYP/CL data)", static_cast<int>(na * ns * nl),
                         [&](int i, const Lattice& l) {
                           const std::size_t il = static_cast<std::size_t>(i) / (ns * na);
                           const std::size_t is = static_cast<std::size_t>(i) / na % ns;
                           const std::size_t ia = static_cast<std::size_t>(i) % na;
                           return cyp_over_cl(kA9[ia], kL4_9[is], kLam9[il], l);
                         });
    auto at = [&](std::size_t il, std::size_t is, std::size_t ia) {
      return y[(il * ns + is) * na + ia];
    };
    std::vector<double> a(nl, 0.0), b(nl, 1.0), c(ns, 0.0), d(ns, 0.0);
    for (int it = 0; it < 2000; ++it) {
      for (std::size_t is = 0; is < ns; ++is) {  // c, d by least squares
        double s11 = 0, s12 = 0, s22 = 0, r1 = 0, r2 = 0;
        for (std::size_t il = 0; il < nl; ++il)
          for (std::size_t ia = 0; ia < na; ++ia) {
            const double u = b[il], v = b[il] * kY1[ia], t = at(il, is, ia) - a[il];
            s11 += u * u, s12 += u * v, s22 += v * v, r1 += u * t, r2 += v * t;
          }
        const double det = s11 * s22 - s12 * s12;
        c[is] = (r1 * s22 - r2 * s12) / det;
        d[is] = (s11 * r2 - s12 * r1) / det;
      }
      for (std::size_t il = 0; il < nl; ++il) {  // a, b by least squares
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t is = 0; is < ns; ++is)
          for (std::size_t ia = 0; ia < na; ++ia) {
            const double x = c[is] + d[is] * kY1[ia], t = at(il, is, ia);
            n += 1, sx += x, sy += t, sxx += x * x, sxy += x * t;
          }
        b[il] = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        a[il] = (sy - b[il] * sx) / n;
      }
    }
    // Scale y2 to run from -0.963 to 4.53 over the chart.
    double lo = 1e30, hi = -1e30;
    for (std::size_t is = 0; is < ns; ++is)
      for (double y1 : {0.0, 4.52}) lo = std::min(lo, c[is] + d[is] * y1), hi = std::max(hi, c[is] + d[is] * y1);
    const double s = (4.53 - -0.963) / (hi - lo), o = -0.963 - s * lo;
    double worst = 0, big = 0;
    for (std::size_t il = 0; il < nl; ++il)
      for (std::size_t is = 0; is < ns; ++is)
        for (std::size_t ia = 0; ia < na; ++ia) {
          const double fit = a[il] + b[il] * (c[is] + d[is] * kY1[ia]);
          worst = std::max(worst, std::fabs(fit - at(il, is, ia)));
          big = std::max(big, std::fabs(at(il, is, ia)));
        }
    std::printf("7.1.2.1-9B/-9C nomogram fit: worst %.4f of largest %.4f (%.1f %%)\n", worst, big,
                100 * worst / big);
    std::vector<double> t9b, t9c;
    for (std::size_t is = 0; is < ns; ++is) {
      t9b.push_back(s * c[is] + o);
      t9b.push_back(s * (c[is] + d[is] * 4.5) + o);
    }
    for (std::size_t il = 0; il < nl; ++il)
      for (double y2 : {4.53, -0.963}) t9c.push_back(a[il] + b[il] * (y2 - o) / s);
    h += "\n// Side force due to roll CYP / CL at Mach 0 (stability axes) as a nomogram\n"
         "// over y1 of 7.1.2.1-9A: y2 of y1 per quarter-chord sweep (9B), then CYP / CL\n"
         "// of y2 per taper ratio (9C); lines fitted to the lattice solutions on the\n"
         "// grid of 9A, sweeps and tapers of the charts.\n"
         "// chart-data: computed (vortex lattice)\n";
    h += chart2("fig_7_1_2_1_9B", "7.1.2.1-9B", kL4_9, {0, 4.5}, t9b, "{1, 1}", "{1, 1}");
    h += "// chart-data: computed (vortex lattice)\n";
    h += chart2("fig_7_1_2_1_9C", "7.1.2.1-9C", kLam9, {4.53, -0.963}, t9c, "{0, 1}", "{0, 1}");
  }

  {
    const int n2 = static_cast<int>(kA12.size());
    const auto y = table("7.1.2.3-12", static_cast<int>(kLam12.size()) * n2,
                         [&](int i, const Lattice& l) {
                           return cnp_twist(kA12[static_cast<std::size_t>(i % n2)],
                                            kLam12[static_cast<std::size_t>(i / n2)], l);
                         });
    h += "\n// Yawing moment due to roll at zero lift per degree of linear twist (tip\n"
         "// incidence relative to the root): taper curves against A, unswept\n"
         "// quarter chord.\n// chart-data: computed (vortex lattice)\n";
    h += chart2("fig_7_1_2_3_12", "7.1.2.3-12", kLam12, kA12, y, "{2, 2}", "{1, 1}");
  }

  {
    // CNR / CL^2 at taper 0 and 1 on the grid, fitted to the nomogram
    // C1 = line of v per taper, v of (sweep, A, xb): principal axis of the
    // pairs (taper 0, taper 1), v scaled to run from 0 to 4.
    const std::size_t n1 = kL4_6.size(), n2 = kA6.size(), n3 = kXb.size(), n = n1 * n2 * n3;
    auto pt = [&](std::size_t i, std::size_t& i1, std::size_t& i2, std::size_t& i3) {
      i3 = i / (n1 * n2);
      i1 = i / n2 % n1;
      i2 = i % n2;
    };
    const auto y = table("7.1.3.3-6 (CNR/CL^2 data)", static_cast<int>(3 * n),
                         [&](int i, const Lattice& l) {
                           std::size_t i1, i2, i3;
                           pt(static_cast<std::size_t>(i) % n, i1, i2, i3);
                           const double lam = 0.5 * static_cast<double>(static_cast<std::size_t>(i) / n);
                           return cnr_lift(kL4_6[i1], kA6[i2], kXb[i3], lam, l);
                         });
    double mu = 0, mw = 0;
    for (std::size_t i = 0; i < n; ++i) mu += y[i] / n, mw += y[2 * n + i] / n;
    double suu = 0, suw = 0, sww = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double u = y[i] - mu, w = y[2 * n + i] - mw;
      suu += u * u, suw += u * w, sww += w * w;
    }
    const double th = 0.5 * std::atan2(2 * suw, suu - sww);
    double eu = std::cos(th), ew = std::sin(th);
    if (eu < 0) eu = -eu, ew = -ew;
    std::vector<double> v(n);
    double lo = 1e30, hi = -1e30;
    for (std::size_t i = 0; i < n; ++i) {
      v[i] = (y[i] - mu) * eu + (y[2 * n + i] - mw) * ew;
      lo = std::min(lo, v[i]), hi = std::max(hi, v[i]);
    }
    // v := 4 (raw - lo) / (hi - lo), with v = 0 where C1 is least negative.
    const double s = 4.0 / (hi - lo);
    for (double& x : v) x = s * (x - lo);
    auto line = [&](double m, double e, double vv) { return m + e * (vv / s + lo); };
    std::vector<double> t2{line(mu, eu, 0), line(mu, eu, 4), line(mw, ew, 0), line(mw, ew, 4)};
    double worst = 0, worst_mid = 0, big = 0;
    for (std::size_t i = 0; i < n; ++i) {
      worst = std::max({worst, std::fabs(line(mu, eu, v[i]) - y[i]),
                        std::fabs(line(mw, ew, v[i]) - y[2 * n + i])});
      const double mid = 0.5 * (line(mu, eu, v[i]) + line(mw, ew, v[i]));
      worst_mid = std::max(worst_mid, std::fabs(mid - y[n + i]));
      big = std::max({big, std::fabs(y[i]), std::fabs(y[2 * n + i])});
    }
    std::printf("7.1.3.3-6 nomogram fit: worst %.4f at taper 0 and 1, %.4f at taper 0.5, of "
                "largest %.4f\n", worst, worst_mid, big);
    h += "\n// Yaw-damping lift parameter CNR / CL^2 (stability axes) about a point xb\n"
         "// mean chords ahead of the aerodynamic centre, as a nomogram: v of\n"
         "// quarter-chord sweep, A and xb (curves of sweep against A, sheets of xb),\n"
         "// then CNR / CL^2 of taper ratio and v; lines fitted to the lattice\n"
         "// solutions at taper 0 and 1.\n// chart-data: computed (vortex lattice)\n";
    h += chart3("fig_7_1_3_3_6", "7.1.3.3-6", kL4_6, kA6, kXb, v, "{0, 2}", "{1, 1}", "{0, 1}");
    h += "// chart-data: computed (vortex lattice)\n";
    h += chart2("fig_7_1_3_3_6_taper", "7.1.3.3-6", {0, 1}, {0, 4}, t2, "{0, 0}", "{1, 1}");
  }

  {
    const std::size_t n1 = kL4_7.size(), n2 = kA7.size(), n3 = kXb.size();
    const auto y = table("7.1.3.3-7", static_cast<int>(n1 * n2 * n3), [&](int i, const Lattice& l) {
      const std::size_t k = static_cast<std::size_t>(i);
      return cnr_drag(kL4_7[k / n2 % n1], kA7[k % n2], kXb[k / (n1 * n2)], kTaperNoVariable, l);
    });
    h += "\n// Yaw-damping drag parameter CNR / CD0: a uniform section drag over the wing\n"
         "// area acting along the local stream of the yawing wing, about a point xb\n"
         "// mean chords ahead of the aerodynamic centre; curves of |quarter-chord\n"
         "// sweep| against A, sheets of xb (taper 0.5).\n"
         "// chart-data: computed (vortex lattice)\n";
    h += chart3("fig_7_1_3_3_7", "7.1.3.3-7", kL4_7, kA7, kXb, y, "{0, 2}", "{1, 1}", "{0, 1}");
  }
  h += "\n}  // namespace veldor::subsonic_rate_charts\n";
  return h;
}

// Chart4 text: y[i4][i3][i1][i2].
std::string chart4(const char* var, const char* fig, const char* routine,
                   const std::vector<double>& x1, const std::vector<double>& x2,
                   const std::vector<double>& x3, const std::vector<double>& x4,
                   const std::vector<double>& y, const char* ends) {
  std::string s = "inline constexpr Chart4 " + std::string(var) + "{\"" + fig + "\", \"" + routine +
                  "\",\n    " + list(x1) + ",\n    " + list(x2) + ",\n    " + list(x3) + ",\n    " +
                  list(x4) + ",\n    {";
  const std::size_t n12 = x1.size() * x2.size(), n123 = n12 * x3.size();
  for (std::size_t m = 0; m < x4.size(); ++m) {
    s += m ? ",\n     {" : "{";
    for (std::size_t k = 0; k < x3.size(); ++k) {
      s += k ? ",\n      {" : "{";
      for (std::size_t i = 0; i < x1.size(); ++i) {
        const auto b = y.begin() + static_cast<long>(m * n123 + k * n12 + i * x2.size());
        s += (i ? ",\n       " : "") + list(std::vector<double>(b, b + static_cast<long>(x2.size())));
      }
      s += "}";
    }
    s += "}";
  }
  return s + "},\n    " + ends + ", " + ends + ", " + ends + ", " + ends + "};\n";
}

const std::vector<double> kSweep23{-40, 0, 40, 60};
const std::vector<double> kEta23{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
const std::vector<double> kBak23{2, 4, 8};
const std::vector<double> kLam23{0, 0.5, 1};
const std::vector<double> kA9K{3, 4, 6, 8};
const std::vector<double> kEta9K{0, 0.2, 0.4, 0.6, 0.7, 0.8, 0.9};
const std::vector<double> kLam9K{0.25, 0.5, 0.75, 1};

std::string control_charts() {
  std::string h;
  h += R"(// Charts of the subsonic aileron and spoiler methods, read by LATFLP only.
// Generated by tools/vlm (veldor_charts --controls); do not edit by hand.
#pragma once

#include "lookup/chart.hpp"

namespace veldor::lateral_control_charts {

)";
  {
    const std::size_t n1 = kSweep23.size(), n2 = kEta23.size(), n3 = kBak23.size();
    const std::size_t n = n1 * n2 * n3 * kLam23.size();
    auto y = table("6.2.1.1-23", static_cast<int>(n), [&](int i, const Lattice& l) {
      const std::size_t k = static_cast<std::size_t>(i);
      return control_roll_param(kSweep23[k / n2 % n1], kEta23[k % n2], kBak23[k / (n1 * n2) % n3],
                                kLam23[k / (n1 * n2 * n3)], l);
    });
    auto row = [&](std::size_t i1, std::size_t i3, std::size_t i4) {
      return ((i4 * n3 + i3) * n1 + i1) * n2;
    };
    const std::vector<double> g1{0, 0.005, 0.014, 0.03, 0.055, 0.087, 0.126, 0.163, 0.197, 0.222, 0.245};
    const std::vector<double> g2{0, 0.014, 0.04, 0.094, 0.155, 0.23, 0.306, 0.38, 0.458, 0.519, 0.578};
    const std::size_t r1 = row(0, 0, 0), r2 = row(3, 2, 2);
    report({"6.2.1.1-23 sweep -40, beta A / kappa 2, taper 0 (eta 0 to 1)", g1,
            std::vector<double>(y.begin() + static_cast<long>(r1), y.begin() + static_cast<long>(r1 + n2))});
    report({"6.2.1.1-23 sweep 60, beta A / kappa 8, taper 1 (eta 0 to 1)", g2,
            std::vector<double>(y.begin() + static_cast<long>(r2), y.begin() + static_cast<long>(r2 + n2))});
    // The lattice misses the given rows by up to a fifth near the root: it
    // gives the trend only. Each row is scaled by the given-over-lattice ratio
    // of the two given rows at its station, blended by the row's place between
    // them (sweep, log2 of beta A / kappa and taper, each 0 at the first row
    // and 1 at the second).
    std::vector<double> q1(n2), q2(n2);
    for (std::size_t j = 1; j < n2; ++j) q1[j] = g1[j] / y[r1 + j], q2[j] = g2[j] / y[r2 + j];
    q1[0] = q1[1], q2[0] = q2[1];
    for (std::size_t i4 = 0; i4 < kLam23.size(); ++i4)
      for (std::size_t i3 = 0; i3 < n3; ++i3)
        for (std::size_t i1 = 0; i1 < n1; ++i1) {
          const double u = ((kSweep23[i1] + 40.0) / 100.0 + std::log2(kBak23[i3] / 2.0) / 2.0 + kLam23[i4]) / 3.0;
          for (std::size_t j = 0; j < n2; ++j) y[row(i1, i3, i4) + j] *= q1[j] + (q2[j] - q1[j]) * u;
        }
    for (std::size_t j = 0; j < n2; ++j) y[r1 + j] = g1[j], y[r2 + j] = g2[j];
    h += "// Rolling-moment parameter C' of a control from the root to the span station\n"
         "// eta: the rolling moment (wing area and span) of a unit antisymmetric\n"
         "// incidence there, per radian, on the wing of aspect ratio beta A / kappa and\n"
         "// compressible sweep Lb; curves of Lb (degrees) against eta, sheets of\n"
         "// beta A / kappa, blocks of taper ratio. The handbook's rows at (-40, 2, 0)\n"
         "// and (60, 8, 1) as given; every other row the vortex-lattice solution (40 by\n"
         "// 8 panels, quarter-chord sweep) times the given-over-lattice ratio of those\n"
         "// two rows at its station, blended by the row's place between them.\n"
         "// chart-data: interpolated\n";
    h += chart4("fig_6_2_1_1_23", "6.2.1.1-23", "LATFLP", kSweep23, kEta23, kBak23, kLam23, y, "{0, 0}");
  }
  {
    const std::size_t n1 = kA9K.size(), n2 = kEta9K.size(), n3 = kLam9K.size();
    const auto v = table("6.2.2.1-9 (A trend)", static_cast<int>(n1 * n2 * n3), [&](int i, const Lattice& l) {
      const std::size_t k = static_cast<std::size_t>(i);
      return aileron_yaw_factor(kA9K[k / n2 % n1], kEta9K[k % n2], kLam9K[k / (n1 * n2)], l);
    });
    const std::vector<double> g25{-0.285, -0.278, -0.275, -0.282, -0.289, -0.3, -0.315};
    std::vector<double> y(n1 * n2 * n3);
    for (std::size_t i3 = 0; i3 < n3; ++i3)
      for (std::size_t i1 = 0; i1 < n1; ++i1)
        for (std::size_t i2 = 0; i2 < n2; ++i2) {
          const double f = (kLam9K[i3] - 0.25) / 0.75;
          const double k3 = g25[i2] + (-0.361 - g25[i2]) * f;
          const double ratio = v[(i3 * n1 + i1) * n2 + i2] / v[(i3 * n1 + 0) * n2 + i2];
          y[(i3 * n1 + i1) * n2 + i2] = std::round(k3 * ratio * 1e4) / 1e4;
        }
    h += "\n// Yawing-moment factor KN of a plain-flap aileron (CN = KN CL (CL)ROLL)\n"
         "// against the span station of its inboard end: curves of aspect ratio,\n"
         "// sheets of taper ratio. The handbook's A 3 curves at taper 0.25 and 1 as\n"
         "// given, linear in taper between them; the other aspect ratios scaled from\n"
         "// A 3 by the ratio of the vortex-lattice induced yaw (Mach 0, unswept).\n"
         "// chart-data: interpolated\n";
    h += chart3("fig_6_2_2_1_9", "6.2.2.1-9", kA9K, kEta9K, kLam9K, y, "{0, 0}", "{0, 0}", "{0, 0}",
                "LATFLP");
  }
  h += "\n}  // namespace veldor::lateral_control_charts\n";
  return h;
}

// The charts of the subsonic static methods, at the points whose values the
// handbook charts give.
void static_checks() {
  auto run = [](const char* name, const std::vector<double>& given,
                const std::function<double(int, const Lattice&)>& f) {
    const auto v = table(name, static_cast<int>(given.size()), f);
    report({name, given, v});
  };
  const std::vector<double> r6{0, 0.2, 0.4, 0.6, 0.8, 1};
  auto xa = [&](double p, double taper) {
    return [p, taper, r6](int i, const Lattice& l) {
      const double r = r6[static_cast<std::size_t>(i)];
      return r == 0 ? xac_unswept_end(p, taper, l) : xac(p, p < 0 ? -r : r, taper, l);
    };
  };
  auto xb = [&](double p, double taper) {
    return [p, taper](int i, const Lattice& l) {
      const double c = 1.0 - 0.2 * i;  // 1/r on 1, 0.8, ..., 0
      return c <= 0 ? xac_slender_end(p, taper, l) : xac(p, (p < 0 ? -1.0 : 1.0) / c, taper, l);
    };
  };
  std::printf("\nGiven values of the subsonic static charts\n");
  run("4.1.4.2-26A taper 0, P 6 (r 0 to 1)", {0.68, kNo, kNo, kNo, kNo, 0.78}, xa(6, 0));
  run("4.1.4.2-26A taper 1, P 1 (r 0 to 1)", {0.52, kNo, kNo, kNo, kNo, 0.46}, xa(1, 1));
  run("4.1.4.2-26B taper 0, P 6 (1/r 1 to 0)", {0.78, kNo, kNo, kNo, kNo, 0.99}, xb(6, 0));
  run("4.1.4.2-26B taper 1, P 1 (1/r 1 to 0)", {0.46, kNo, kNo, kNo, kNo, 0.32}, xb(1, 1));
  run("4.1.4.2-26A fwd, Q 0, p 1 (x 0 to 1)", {0.08, kNo, kNo, kNo, kNo, -0.01}, xa(-1, 0));
  run("4.1.4.2-26A fwd, Q 1, p 6 (x 0 to 1)", {-1.25, kNo, kNo, kNo, kNo, -1.04}, xa(-6, 1));
  run("5.1.2.1-27 A 1, taper 0 (L2 -20 to 60)",
      {0.0014, 0, -0.00125, -0.002, -0.0027, -0.0036, -0.004, -0.0044},
      [](int i, const Lattice& l) {
        const double s[] = {-20, 0, 20, 30, 40, 50, 55, 60};
        return clb_sweep(1, s[i], 0, l);
      });
  run("5.1.2.1-28-A A/cos 2 (M cos 0.1 to 0.95; L2 10)",
      {1, 1, 1, 1, 1, 1, 1, 1, 0.995, 0.99}, [](int i, const Lattice& l) {
        const double m[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95};
        return clb_sweep_mach(2, m[i], 10, 0.5, l);
      });
  run("5.1.2.1-28-B taper 0 (no sweep, A 1 to 8)",
      {-0.0058, -0.00345, -0.00235, -0.00145, -0.001, -0.00045, -0.00025, 0.00005, 0.0004},
      [](int i, const Lattice& l) {
        const double a[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
        return clb_over_cl(a[i], 0, 0, 0, l);
      });
  run("5.1.2.1-28-B taper 1 (no sweep, A 1 to 8)",
      {-0.0113, -0.008, -0.00595, -0.00465, -0.0037, -0.00255, -0.00182, -0.00147, -0.00097},
      [](int i, const Lattice& l) {
        const double a[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
        return clb_over_cl(a[i], 0, 1, 0, l);
      });
  run("5.1.2.1-29 L2 0, taper 0 (A 1 to 10)",
      {-0.000052, -0.000088, -0.00011, -0.000134, -0.000153, -0.000168, -0.00019, -0.0002},
      [](int i, const Lattice& l) {
        const double a[] = {1, 2, 3, 4, 5, 6, 8, 10};
        return clb_dihedral(0, a[i], 0, l);
      });
  run("5.1.2.1-31 Lb -40, bA/k 2, taper 0 (f 0.1 to 1)",
      {-0.0001, -0.00026, -0.00056, -0.001, -0.0015, -0.00217, -0.0028, -0.00336, -0.0039,
       -0.00435},
      [](int i, const Lattice& l) { return clb_partial_dihedral(-40, 0.1 * (i + 1), 2, 0, l); });
  run("4.4.1-71 AT -4, taper 0 (bA 1 to 8)",
      {0.6014, 0.601, 0.5992, 0.5964, 0.5932, 0.5898, 0.5864, 0.583},
      [](int i, const Lattice& l) { return tip_vortex_station(-4, i + 1, 0, l); });
  run("4.4.1-71 AT 4, taper 1 (bA 1 to 8)",
      {0.9866, 0.984, 0.9848, 0.9869, 0.9894, 0.9917, 0.9938, 0.9956},
      [](int i, const Lattice& l) { return tip_vortex_station(4, i + 1, 1, l); });
}

}  // namespace

int main(int argc, char** argv) {
  const char* header = nullptr;
  const char* controls = nullptr;
  bool statics = true, rates = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--header") && i + 1 < argc) header = argv[++i];
    else if (!std::strcmp(argv[i], "--controls") && i + 1 < argc) controls = argv[++i];
    else if (!std::strcmp(argv[i], "--controls-only")) rates = false, statics = false;
    else if (!std::strcmp(argv[i], "--no-check")) g_check = false;
    else if (!std::strcmp(argv[i], "--rates-only")) statics = false;
    else {
      std::fprintf(stderr,
                   "usage: veldor_charts [--header FILE] [--controls FILE] [--no-check] "
                   "[--rates-only] [--controls-only]\n");
      return 2;
    }
  }
  std::printf("Lattice %d x %d panels; convergence against %d x %d\n\n", kBase.nspan,
              kBase.nchord, kFine.nspan, kFine.nchord);
  auto write = [](const char* file, const std::string& text) {
    FILE* f = std::fopen(file, "w");
    if (!f) {
      std::perror(file);
      return false;
    }
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return true;
  };
  if (rates) {
    const std::string h = rate_charts();
    if (header && !write(header, h)) return 1;
  }
  if (controls || !rates) {
    const std::string c = control_charts();
    if (controls && !write(controls, c)) return 1;
  }
  if (statics) static_checks();
  if (g_check)
    std::printf("\nWorst convergence change %.2f %% (%s)\n", 100 * g_worst_conv,
                g_worst_conv_chart.c_str());
  return 0;
}
