// Normal-force-curve slope of a thin straight-tapered wing at supersonic speed
// by linear lifting-surface theory, for the ordinates of chart 4.1.3.2-56A in
// src/supersonic/wing_charts.cpp:
//
//   g++ -O3 -march=native -std=c++20 -pthread scripts/charts/supersonic_lift_grid.cpp -o /tmp/slg
//   /tmp/slg check           # the closed forms and the reverse-flow theorem
//   /tmp/slg chart [n] > t   # the table as C++ initialisers, n threads (hours)
//   /tmp/slg point r P taper
//
// Method: the Mach-box solver of mach_box.hpp at unit angle of attack (the
// lift is 4 q alpha times the span integral of phi at the trailing edge). A
// supersonic leading edge: two grids, the second of half the box size,
// extrapolated to zero box size. A subsonic leading edge: the same, or, where the solution oscillates
// by a few per cent with the box size about its limit, the mean of nine
// grids (see chart_value). The closed forms are met within 1 % (check), the
// published rows within 3 %.
//
// Planform (root chord 1, apex at the origin): leading edge x = |y| / r,
// r = beta / tan of the leading-edge sweep; semi-span s = r P (1 + taper) / 4
// with P = A tan; tip chord = taper. The result is beta CNA per radian; the
// chart holds it divided by r below r = 1, which is tan CNA.
//
// Closed forms and limits: the delta (taper 0, P = 4) 2 pi / E(sqrt(1 - r^2))
// below r = 1 and 4 above; at r = 0 slender-wing theory pi P / 2 where the
// tip leading edge lies at or ahead of the root trailing edge (the span is
// complete before the centre section ends); behind it the slope stays below
// the slender value as r goes to 0 (the published taper-1 row starts at
// 4.12, not 6.28), the grid cannot reach r = 0 and the r = 0.1 value is
// held; where the span is too small for the grid,
// slender-wing theory with the delta-wing departure at the same
// Prandtl-Glauert aspect ratio, (pi P / 2) / E(sqrt(1 - (r P / 4)^2)).
// The published values are kept exactly: the rows taper 0 at P 0.25 and 4
// and taper 1 at P 4, whose departures from the computed values, as ratios,
// are carried to the other taper sheets (those of the taper-0 rows at their
// own P, that of the taper-1 row at every P, each fading linearly with the
// taper ratio to the other end); the arrow's 6.32 at r = 0 (taper 0, P 6),
// its departure fading along its row to the sonic edge; and the end 4 at
// r = 30 of every curve.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "mach_box.hpp"

namespace {

using mach_box::kPi;
using mach_box::Planform;
using mach_box::planform;
constexpr int kBoxes = 40;          // coarse grid: boxes across the smaller of chord and semi-span
constexpr int kMaxRows = 240;       // coarse grid: rows at most
constexpr double kSlender = 0.045;  // semi-span below which slender-wing theory serves

// Boxes across the semi-span for kBoxes across the smaller of root chord and
// semi-span, the rows held to kMaxRows.
int span_boxes(const Planform& w) {
  const double size = std::min(1.0, w.span);
  double h = size / kBoxes;
  h = std::max(h, w.xmax() / kMaxRows);
  return std::max(4, static_cast<int>(std::lround(w.span / h - 0.5)));
}

// The coarse grid and one of half its box size, extrapolated to zero box
// size (the error of the grid falls as the box size).
double slope(const Planform& w) {
  const int j = span_boxes(w);
  const double coarse = mach_box::lift_slope(w, j), fine = mach_box::lift_slope(w, 2 * j);
  return 2.0 * fine - coarse;
}

// Complete elliptic integral of the second kind by the arithmetic-geometric mean.
double ellip_e(double k) {
  double a = 1.0, b = std::sqrt(1.0 - k * k), c = k, sum = c * c / 2.0, pw = 0.5;
  for (int n = 0; n < 40 && std::fabs(c) > 1e-17; ++n) {
    const double an = (a + b) / 2.0;
    c = (a - b) / 2.0;
    b = std::sqrt(a * b);
    a = an;
    pw *= 2.0;
    sum += pw * c * c;
  }
  return (1.0 - sum) * kPi / (2.0 * a);
}

// Slender-wing value with the delta-wing departure at the same aspect ratio
// in the Prandtl-Glauert plane (tan CNA).
double slender(double r, double pa) {
  const double q = r * pa / 4.0;
  return q >= 1.0 ? 4.0 / r : kPi * pa / 2.0 / ellip_e(std::sqrt(1.0 - q * q));
}

// Subsonic leading edge: the mean over nine grids of 100 to 260 rows.
double subsonic_edge_slope(const Planform& w) {
  double sum = 0.0;
  int n = 0;
  for (int rows = 100; rows <= 260; rows += 20) {
    const int j = static_cast<int>(std::lround(w.span / (w.xmax() / rows) - 0.5));
    if (j < 6) continue;
    sum += mach_box::lift_slope(w, j);
    ++n;
  }
  return n ? sum / n : slope(w);
}

// A trailing edge swept back: the tip trailing edge behind the root's.
bool swept_back_te(double pa, double taper) { return pa * (1.0 + taper) / 4.0 + taper > 1.0 + 1e-9; }

// The computed ordinate at (r, P, taper): tan CNA below r = 1, beta CNA above.
// Below r = 1 the mean of the grids serves where the finest has 20 boxes
// across the semi-span or more, and for a swept-back trailing edge of a
// planform longer than it is wide (P > 1), whose two-grid extrapolation
// scatters; otherwise the two-grid extrapolation, or slender-wing theory
// where the span is too small for the grid.
double chart_value(double r, double pa, double taper) {
  if (r == 0.0) return kPi * pa / 2.0;
  if (taper == 0.0 && pa == 4.0) return r < 1.0 ? 2.0 * kPi / ellip_e(std::sqrt(1.0 - r * r)) : 4.0;
  const Planform w = planform(r, pa, taper);
  if (r >= 1.0) return w.span < kSlender ? slender(r, pa) * r : slope(w);
  const bool fine = w.span * 260.0 / w.xmax() >= 20.0;
  if (fine || (swept_back_te(pa, taper) && pa > 1.0)) return subsonic_edge_slope(w) / r;
  if (w.span < kSlender) return slender(r, pa);
  return slope(w) / r;
}

int check() {
  std::printf("rectangular wings, beta CNA = 4 (1 - 1 / (2 beta A)):\n");
  for (double ba : {1.0, 2.0, 4.0}) {
    const Planform w{0.0, 0.0, ba / 2.0, 1.0};
    std::printf("  beta A %.1f  grid %.4f  closed %.4f\n", ba, slope(w),
                4.0 * (1.0 - 1.0 / (2.0 * ba)));
  }
  std::printf("delta wings, tan CNA = 2 pi / E(sqrt(1 - r^2)) below r = 1, beta CNA = 4 above:\n");
  for (double r : {0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1.25, 2.0, 4.167}) {
    const Planform w = planform(r, 4.0, 0.0);
    const double v = slope(w) / (r < 1.0 ? r : 1.0);
    const double c = r < 1.0 ? 2.0 * kPi / ellip_e(std::sqrt(1.0 - r * r)) : 4.0;
    std::printf("  r %.3f  grid %.4f  closed %.4f  slender form %.4f\n", r, v, c,
                r < 1.0 ? slender(r, 4.0) : 4.0);
  }
  // Reverse-flow theorem: a flat plate and its reversed planform have one
  // lift-curve slope; the reversed diamond turns the subsonic trailing edge
  // (wake condition) into a subsonic leading edge (diaphragm).
  std::printf("diamond wings and their reversed planforms (equal by the reverse-flow theorem):\n");
  for (double r : {0.3, 0.5, 0.8}) {
    const Planform w = planform(r, 1.0, 0.0);
    const Planform rev{-w.kte, -w.k, w.span, 0.0};
    std::printf("  r %.2f  %.4f  reversed %.4f\n", r, slope(w), slope(rev));
  }
  return 0;
}

constexpr double kR[23] = {0,   0.1,   0.2,  0.3,   0.33,  0.4,   0.5,   0.6,    0.7, 0.8, 0.9, 1,
                           1.111, 1.25, 1.429, 1.667, 2,   2.5, 2.941, 4.167, 7.143, 14.286, 30};
constexpr double kP[8] = {0.25, 0.5, 1, 2, 3, 4, 5, 6};
constexpr double kTaper[6] = {0, 0.2, 0.25, 0.3333, 0.5, 1};

// Published rows of the chart (taper 0 at P 0.25 and 4, taper 1 at P 4).
constexpr double kPub0a[23] = {0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.39, 0.41,
                               0.44, 0.5,  0.58, 0.65, 0.8,  1,    1.15, 1.55, 2.4,  3.92, 4};
constexpr double kPub0b[23] = {6.29, 6.2, 5.99, 5.72, 5.61, 5.42, 5.18, 4.9, 4.64, 4.42, 4.2, 4,
                               4,    4,   4,    4,    4,    4,    4,    4,   4,    4,    4};
constexpr double kPub1[23] = {4.12, 4.2,  4.19, 4.09, 4.06, 4.03, 3.99, 3.95, 3.92, 3.9, 3.88, 3.87,
                              4.01, 4.1,  4.21, 4.21, 4.12, 4.05, 4,    3.96, 3.99, 4,   4};

// The tip leading edge at or ahead of the root trailing edge: the planform
// reaches its full span before its root chord ends, and its slope at r = 0
// is the slender-wing value.
bool slender_limit(double pa, double taper) { return pa * (1.0 + taper) / 4.0 <= 1.0 + 1e-9; }

// The computed table (raw[taper][P][r]) completed: the r = 0 column, then
// the given values with their departures carried to the neighbours, and the
// given end 4 at r = 30 of every curve.
void complete(std::vector<double>& t) {
  auto at = [&](int it, int ip, int ir) -> double& { return t[(it * 8 + ip) * 23 + ir]; };
  for (int it = 0; it < 6; ++it)
    for (int ip = 0; ip < 8; ++ip)
      at(it, ip, 0) = slender_limit(kP[ip], kTaper[it]) ? kPi * kP[ip] / 2.0 : at(it, ip, 1);
  std::vector<double> c = t;
  for (int ir = 0; ir < 23; ++ir) {
    const double f0a = kPub0a[ir] / c[(0 * 8 + 0) * 23 + ir] - 1.0;
    const double f0b = kPub0b[ir] / c[(0 * 8 + 5) * 23 + ir] - 1.0;
    const double f1 = kPub1[ir] / c[(5 * 8 + 5) * 23 + ir] - 1.0;
    for (int it = 0; it < 6; ++it) {
      const double l = kTaper[it];
      for (int ip = 0; ip < 8; ++ip) {
        if (ir == 0 && slender_limit(kP[ip], l)) continue;  // the limit itself
        const double f0 = ip == 0 ? f0a : ip == 5 ? f0b : 0.0;
        at(it, ip, ir) = c[(it * 8 + ip) * 23 + ir] * (1.0 + (1.0 - l) * f0 + l * f1);
      }
    }
  }
  for (int ir = 0; ir < 23; ++ir) {
    at(0, 0, ir) = kPub0a[ir];
    at(0, 5, ir) = kPub0b[ir];
    at(5, 5, ir) = kPub1[ir];
  }
  // The arrow (taper 0, P 6) starts at the given 6.32; its departure fades
  // linearly in r to nothing at the sonic edge.
  const double g = 6.32 / at(0, 7, 0);
  for (int ir = 0; ir < 12; ++ir) at(0, 7, ir) *= 1.0 + (g - 1.0) * (1.0 - kR[ir]);
  for (int it = 0; it < 6; ++it)
    for (int ip = 0; ip < 8; ++ip) at(it, ip, 22) = 4.0;
}

// Reads a table printed by this program (the computed values before
// completion, "raw" output), to complete it without computing it again.
bool read_raw(const char* file, std::vector<double>& t) {
  std::FILE* f = std::fopen(file, "r");
  if (!f) return false;
  std::size_t n = 0;
  int ch;
  std::string num;
  while ((ch = std::fgetc(f)) != EOF && n < t.size()) {
    if (ch == '/') {  // a comment to the end of the line
      while ((ch = std::fgetc(f)) != EOF && ch != '\n') {
      }
      continue;
    }
    if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == 'e' || ch == '+') {
      num += static_cast<char>(ch);
    } else if (!num.empty()) {
      t[n++] = std::atof(num.c_str());
      num.clear();
    }
  }
  std::fclose(f);
  return n == t.size();
}

void print(const std::vector<double>& out) {
  for (int it = 0; it < 6; ++it) {
    std::printf("     {// taper %g\n", kTaper[it]);
    for (int ip = 0; ip < 8; ++ip) {
      std::printf("      {");
      for (int ir = 0; ir < 23; ++ir)
        std::printf("%.4g%s", out[(it * 8 + ip) * 23 + ir], ir < 22 ? ", " : "");
      std::printf("}%s\n", ip < 7 ? "," : "");
    }
    std::printf("     }%s\n", it < 5 ? "," : "");
  }
}

// mode: 0 the completed table; 1 the computed values only; 2 the completed
// table of a raw file with its subsonic-edge points computed again; 3 the
// completed table of a raw file as it stands.
int chart(int threads, int mode, const char* raw) {
  constexpr int n = 6 * 8 * 23;
  std::vector<double> out(n, 0.0);
  if (mode >= 2 && !read_raw(raw, out)) {
    std::fprintf(stderr, "cannot read %s\n", raw);
    return 1;
  }
  std::atomic<int> next{0};
  auto work = [&] {
    for (int m; (m = next++) < n;) {
      const int it = m / (8 * 23), ip = (m / 23) % 8, ir = m % 23;
      if (mode == 3 || (mode == 2 && kR[ir] >= 1.0)) continue;
      out[m] = chart_value(kR[ir], kP[ip], kTaper[it]);
      std::fprintf(stderr, "%d/%d\r", m, n);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  if (mode != 1) complete(out);
  print(out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "check") == 0) return check();
  const int threads = argc > 2 ? std::atoi(argv[2]) : 6;
  if (argc > 1 && std::strcmp(argv[1], "chart") == 0) return chart(threads, 0, nullptr);
  if (argc > 1 && std::strcmp(argv[1], "raw") == 0) return chart(threads, 1, nullptr);
  if (argc > 3 && std::strcmp(argv[1], "complete") == 0) return chart(threads, 2, argv[3]);
  if (argc > 2 && std::strcmp(argv[1], "finish") == 0) return chart(1, 3, argv[2]);
  if (argc > 4 && std::strcmp(argv[1], "point") == 0) {
    std::printf("%.5f\n", chart_value(std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4])));
    return 0;
  }
  std::fprintf(stderr,
               "usage: %s check | chart [threads] | raw [threads] | complete threads rawfile |"
               " finish rawfile | point r P taper\n",
               argv[0]);
  return 2;
}
