// The Mach-box solver of linear supersonic lifting-surface theory shared by
// the chart generators under scripts/charts (supersonic_lift_grid.cpp,
// supersonic_rate_grid.cpp).
//
// Method (Mach-box form of the supersonic source analogy): in the
// Prandtl-Glauert plane (beta = 1) the plane z = 0 is divided into square
// boxes whose centres see the upstream corners of their own box on their
// Mach lines. The upper-surface potential at a box centre is
// phi = -(1 / pi) sum of w(box) times the integral over the box, within the
// forecone, of 1 / sqrt((x - xi)^2 - (y - eta)^2). Marching downstream box row
// by box row: on the wing w is given; off the wing and its wake phi = 0
// fixes w (the diaphragm ahead of subsonic edges and outboard of the tips);
// in the wake the pressure jump vanishes, phi keeps its trailing-edge value
// (the Kutta condition of a subsonic trailing edge). The lifting pressure is
// 4 dphi/dx (w = -1 being unit angle of attack), so that a column's lift is
// 4 phi at its trailing edge and its chordwise moments follow by parts from
// phi at the trailing edge and the chordwise integrals of phi.
//
// Planform (root chord 1, apex at the origin): leading edge x = k |y|,
// trailing edge x = 1 + kte |y|, semi-span `span`, tip chord `taper`.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace mach_box {

constexpr double kPi = 3.14159265358979323846;

// Integral over X in [x1, x2] (x1 >= 0) of arcsin(a / X), clipped to +-pi/2.
inline double arcsin_integral(double a, double x1, double x2) {
  if (a == 0.0 || x2 <= x1) return 0.0;
  const double s = a < 0.0 ? -1.0 : 1.0;
  a = std::fabs(a);
  auto f = [a](double x) {
    return x * std::asin(std::min(1.0, a / x)) + a * std::log(x + std::sqrt(std::max(0.0, x * x - a * a)));
  };
  double r = 0.0, lo = x1;
  if (lo < a) {
    const double e = std::min(x2, a);
    r += kPi / 2.0 * (e - lo);
    lo = e;
  }
  if (x2 > lo) r += f(x2) - f(lo);
  return s * r;
}

// Box influence in box units: box (i', j') on the centre of box (i, j).
inline double box(int di, int dj) {
  const double xl = std::max(0.0, di - 0.5), xh = di + 0.5;
  return arcsin_integral(dj + 0.5, xl, xh) - arcsin_integral(dj - 0.5, xl, xh);
}

struct Planform {
  double k;      // leading-edge tangent, 1 / r
  double kte;    // trailing-edge tangent
  double span;   // semi-span
  double taper;  // tip chord
  bool on_wing(double x, double y) const {
    y = std::fabs(y);
    return y <= span && x >= k * y && x <= te(y);
  }
  double te(double y) const { return 1.0 + kte * std::fabs(y); }
  double xmax() const { return std::max(1.0, k * span + taper); }
  double area() const { return span * (1.0 + taper); }
};

// A straight-tapered planform of leading-edge parameter r (beta over the
// leading-edge tangent), P = A tan of the leading edge and taper ratio.
inline Planform planform(double r, double pa, double taper) {
  const double span = r * pa * (1.0 + taper) / 4.0;
  const double k = r > 0.0 ? 1.0 / r : 0.0;
  return Planform{k, k - (1.0 - taper) / span, span, taper};
}

// Area integrals of the lifting pressure dCp of one downwash field, divided
// by the planform area (beta times the coefficients, x in root chords):
// lift = int dCp, moment = int x dCp, second = int x^2 dCp, aft = int
// (x_te - x) dCp (the moment about each strip's trailing edge) and load =
// int x L(x), where L(x) = int from the leading edge to x of dCp.
struct Loads {
  double lift = 0.0, moment = 0.0, second = 0.0, aft = 0.0, load = 0.0;
};

// Solves the downwash fields w = -(1 + c x) for each c of `slopes` (c = 0 is
// unit angle of attack; the field of c alone follows by difference) with the
// semi-span spread over jspan + 1/2 boxes (the tips fall on box edges).
inline std::vector<Loads> solve(const Planform& w, int jspan, const std::vector<double>& slopes) {
  const std::size_t nf = slopes.size();
  const double h = w.span / (jspan + 0.5);
  const int rows = static_cast<int>(std::ceil(w.xmax() / h)) + 1;
  const int jd = jspan + rows + 1;
  const int width = 2 * jd + 1;
  const int cw = 2 * rows + 3;
  std::vector<double> c(static_cast<std::size_t>(rows) * cw, 0.0);
  for (int di = 0; di < rows; ++di)
    for (int dj = -di - 1; dj <= di + 1; ++dj)
      c[static_cast<std::size_t>(di) * cw + dj + rows + 1] = box(di, dj);
  const std::size_t cells = static_cast<std::size_t>(rows) * width;
  std::vector<std::vector<double>> wv(nf, std::vector<double>(cells, 0.0)), ph = wv;
  std::vector<char> kind(cells, 0);  // 0 diaphragm, 1 wing, 2 wake
  auto at = [&](int i, int j) { return static_cast<std::size_t>(i) * width + (j + jd); };
  for (int i = 0; i < rows; ++i) {
    for (int j = -jd; j <= jd; ++j) {
      const double x = (i + 0.5) * h, y = j * h;
      kind[at(i, j)] = w.on_wing(x, y) ? 1 : (std::fabs(y) <= w.span && x > w.te(y) ? 2 : 0);
    }
  }
  constexpr double c00 = kPi / 2.0;
  for (int i = 0; i < rows; ++i) {
    const double x = (i + 0.5) * h;
    // Boxes beyond the Mach lines from the tips see nothing of the wing.
    const int jmax = std::min(jd, jspan + i + 2);
    for (int j = 0; j <= jmax; ++j) {
      for (std::size_t f = 0; f < nf; ++f) {
        double s = 0.0;
        for (int ip = 0; ip < i; ++ip) {
          const int di = i - ip;
          const int lo = std::max(-jd, j - di - 1), hi = std::min(jd, j + di + 1);
          const double* wr = &wv[f][at(ip, 0)];
          const double* cr = &c[static_cast<std::size_t>(di) * cw + rows + 1 + j];
          for (int jp = lo; jp <= hi; ++jp) s += cr[-jp] * wr[jp];
        }
        double wij, pij;
        switch (kind[at(i, j)]) {
          case 1:
            wij = -(1.0 + slopes[f] * x);
            pij = -(h / kPi) * (s + c00 * wij);
            break;
          case 2:
            pij = ph[f][at(i - 1, j)];
            wij = (-(kPi / h) * pij - s) / c00;
            break;
          default:
            pij = 0.0;
            wij = -s / c00;
        }
        wv[f][at(i, j)] = wv[f][at(i, -j)] = wij;
        ph[f][at(i, j)] = ph[f][at(i, -j)] = pij;
      }
    }
  }
  // Each column: phi at the trailing edge from the last two wing boxes, and
  // the chordwise integrals of phi and x phi over the wing boxes.
  std::vector<Loads> out(nf);
  for (std::size_t f = 0; f < nf; ++f) {
    Loads& o = out[f];
    for (int j = -jspan; j <= jspan; ++j) {
      int last = -1;
      double ip = 0.0, ixp = 0.0;
      for (int i = 0; i < rows; ++i)
        if (kind[at(i, j)] == 1) {
          last = i;
          ip += ph[f][at(i, j)] * h;
          ixp += (i + 0.5) * h * ph[f][at(i, j)] * h;
        }
      if (last < 0) continue;
      const double xte = w.te(j * h);
      double pte = ph[f][at(last, j)];
      if (last > 0 && kind[at(last - 1, j)] == 1)
        pte += (ph[f][at(last, j)] - ph[f][at(last - 1, j)]) / h * (xte - (last + 0.5) * h);
      o.lift += 4.0 * pte * h;
      o.moment += 4.0 * (xte * pte - ip) * h;
      o.second += 4.0 * (xte * xte * pte - 2.0 * ixp) * h;
      o.aft += 4.0 * ip * h;
      o.load += 4.0 * ixp * h;
    }
    const double a = w.area();
    o.lift /= a;
    o.moment /= a;
    o.second /= a;
    o.aft /= a;
    o.load /= a;
  }
  return out;
}

// beta CNA of the planform (unit angle of attack).
inline double lift_slope(const Planform& w, int jspan) { return solve(w, jspan, {0.0})[0].lift; }

}  // namespace mach_box
