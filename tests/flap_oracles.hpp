// Independent results of thin-airfoil and vortex-lattice theory against which
// the device methods and their charts are checked.
#pragma once

#include <cmath>
#include <vector>

namespace veldor::oracle {

inline constexpr double kPi = 3.14159265358979323846;

// Hinge angle of thin-airfoil theory for the flap-chord ratio e:
// cos(theta) = 2 e - 1.
inline double hinge_angle(double e) { return std::acos(2.0 * e - 1.0); }

// Thin-airfoil flap effectiveness tau = 1 - (theta - sin theta) / pi.
inline double tau(double e) {
  const double th = hinge_angle(e);
  return 1.0 - (th - std::sin(th)) / kPi;
}

// Simpson's rule over [a, b] with n (even) intervals.
template <class F>
double simpson(F f, double a, double b, int n = 4000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * f(a + i * h);
  return s * h / 3.0;
}

// Section hinge-moment derivatives of thin-airfoil theory (Glauert), per
// radian, based on the square of the flap chord: due to angle of attack (the
// flat-plate load) and due to deflection (the flap load).
inline double glauert_cha(double e) {
  const double a = 2.0 * e - 1.0, th = hinge_angle(e);
  const double i = simpson([&](double t) { return (1.0 + std::cos(t)) * (a - std::cos(t)); }, th, kPi);
  return -i / (e * e);
}
inline double glauert_chd(double e) {
  const double a = 2.0 * e - 1.0, th = hinge_angle(e);
  auto load = [&](double t) {
    const double s = std::sin((t - th) / 2.0);
    const double lg = std::fabs(s) > 1e-300 ? std::log(std::fabs(std::sin((t + th) / 2.0) / s)) : 0.0;
    const double cot = t < kPi ? std::cos(t / 2.0) / std::sin(t / 2.0) : 0.0;
    return 4.0 / kPi * ((kPi - th) * cot + lg);
  };
  const double i = simpson([&](double t) { return t > th ? load(t) * (a - std::cos(t)) * std::sin(t) : 0.0; },
                           th, kPi, 20000);
  return -0.25 * i / (e * e);
}

// Discrete-vortex lifting line with the control points at three-quarter
// chord: a straight-tapered wing of semi-span 1, aspect ratio a, taper lam and
// quarter-chord sweep (degrees), n panels per semi-span (cosine spaced), unit
// angle over |y| < eta_f. Returns Gamma / (b V) per panel centre, with the
// panel centres in y; the lift-curve slope per radian in cla (whole span at
// unit angle only).
struct Lattice {
  std::vector<double> y, gamma;
  double cla = 0.0;
};

inline Lattice vortex_lattice(double a, double lam, double sweep_deg, double eta_f = 2.0, int n = 60) {
  const double s = 1.0, b = 2.0, area = b * b / a, cr = 2.0 * area / (b * (1.0 + lam));
  const double t = std::tan(sweep_deg * kPi / 180.0);
  auto chord = [&](double y) { return cr * (1.0 - (1.0 - lam) * std::fabs(y) / s); };
  auto xq = [&](double y) { return std::fabs(y) * t; };
  const int m = 2 * n;
  std::vector<double> ye(m + 1);
  for (int i = 0; i <= m; ++i) ye[i] = -s * std::cos(kPi * i / m);
  // Normal velocity at p due to a unit vortex segment p1 -> p2 in the plane.
  auto seg = [](double px, double py, double x1, double y1, double x2, double y2) {
    const double r1x = px - x1, r1y = py - y1, r2x = px - x2, r2y = py - y2;
    const double r0x = x2 - x1, r0y = y2 - y1;
    const double cr3 = r1x * r2y - r1y * r2x;
    if (std::fabs(cr3) < 1e-14) return 0.0;
    const double k = (r0x * r1x + r0y * r1y) / std::hypot(r1x, r1y) -
                     (r0x * r2x + r0y * r2y) / std::hypot(r2x, r2y);
    return k / (4.0 * kPi * cr3);
  };
  const double far = 1.0e4;
  std::vector<double> mat(static_cast<std::size_t>(m) * (m + 1));
  auto at = [&](int r, int c) -> double& { return mat[static_cast<std::size_t>(r) * (m + 1) + c]; };
  std::vector<double> cy(m);
  for (int i = 0; i < m; ++i) {
    const double yc = 0.5 * (ye[i] + ye[i + 1]);
    cy[i] = yc;
    const double xc = xq(yc) + 0.5 * chord(yc);
    for (int j = 0; j < m; ++j) {
      const double y1 = ye[j], y2 = ye[j + 1];
      at(i, j) = seg(xc, yc, far, y1, xq(y1), y1) + seg(xc, yc, xq(y1), y1, xq(y2), y2) +
                 seg(xc, yc, xq(y2), y2, far, y2);
    }
    at(i, m) = std::fabs(yc) < eta_f ? -1.0 : 0.0;
  }
  for (int i = 0; i < m; ++i) {  // Gauss-Jordan with partial pivoting
    int p = i;
    for (int r = i + 1; r < m; ++r)
      if (std::fabs(at(r, i)) > std::fabs(at(p, i))) p = r;
    for (int c = 0; c <= m; ++c) std::swap(at(i, c), at(p, c));
    for (int r = 0; r < m; ++r) {
      if (r == i) continue;
      const double f = at(r, i) / at(i, i);
      for (int c = i; c <= m; ++c) at(r, c) -= f * at(i, c);
    }
  }
  Lattice out;
  double lift = 0.0;
  for (int i = 0; i < m; ++i) {
    const double g = at(i, m) / at(i, i);
    lift += g * (ye[i + 1] - ye[i]);
    if (cy[i] >= 0.0) {
      out.y.push_back(cy[i]);
      out.gamma.push_back(g / b);
    }
  }
  out.cla = 2.0 * lift / area;
  return out;
}

// The lattice load at span station eta (linear between panel centres).
inline double lattice_at(const Lattice& l, double eta) {
  for (std::size_t i = 1; i < l.y.size(); ++i)
    if (eta <= l.y[i]) {
      if (eta <= l.y[i - 1]) return l.gamma[i - 1];
      const double f = (eta - l.y[i - 1]) / (l.y[i] - l.y[i - 1]);
      return l.gamma[i - 1] + f * (l.gamma[i] - l.gamma[i - 1]);
    }
  return l.gamma.back();
}

}  // namespace veldor::oracle
