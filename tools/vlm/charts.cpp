#include "vlm/charts.hpp"

#include <algorithm>
#include <cmath>

namespace vlm::charts {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = 180.0 / kPi;

double tand(double d) { return std::tan(d / kRad); }

Planform quarter(double a, double taper, double l4) {
  return Planform::trapezoid(a, taper, tand(l4), 0.25);
}

// Derivative of the rolling moment (stability axes) with respect to p b / 2V
// at the given angle, small-angle form.
double clp_at(const Solver& s, double alpha);

// Solutions at +/- a small roll (or yaw) rate at the given angle, small-angle
// form: the derivative of a result over the rate is (up - dn) / (2 d).
struct RatePair {
  Result up, dn;
  double d;
  double cl() const { return 0.5 * (up.CL + dn.CL); }
};
RatePair rate_pair(const Solver& s, double alpha, bool yaw) {
  RatePair r;
  r.d = 1e-3;
  Motion m;
  m.linear = true;
  m.alpha = alpha;
  (yaw ? m.r : m.p) = r.d;
  r.up = s.solve(m);
  (yaw ? m.r : m.p) = -r.d;
  r.dn = s.solve(m);
  return r;
}

double clp_at(const Solver& s, double alpha) {
  const RatePair r = rate_pair(s, alpha, false);
  return (r.up.Cl - r.dn.Cl) / (2 * r.d);
}

// Aerodynamic centre (physical x) of a wing.
double x_ac(const Planform& w, const Lattice& l) {
  Motion m;
  m.alpha = 1e-3;
  m.linear = true;
  return Solver(w, l).solve(m).x_cp;
}

// Straight-line extrapolation to h = 0 from h and 2h.
template <class F>
double end_value(F f, double h) {
  return 2.0 * f(h) - f(2.0 * h);
}

constexpr double kEndStep = 0.05;

}  // namespace

double xac(double p, double tb, double taper, const Lattice& l) {
  Planform w;
  w.aspect = p / tb;
  w.taper = taper;
  w.tan_le = tb;
  return Solver(w, l).solve(Motion{1e-3, 0, 0, {}, true}).x_cp / w.root_chord();
}

double xac_unswept_end(double p, double taper, const Lattice& l) {
  const double s = p < 0 ? -1.0 : 1.0;
  return end_value([&](double r) { return xac(p, s * r, taper, l); }, kEndStep);
}

double xac_slender_end(double p, double taper, const Lattice& l) {
  const double s = p < 0 ? -1.0 : 1.0;
  return end_value([&](double c) { return xac(p, s / c, taper, l); }, kEndStep);
}

double roll_damping_param(double bak, double lb, double taper, const Lattice& l) {
  return clp_at(Solver(quarter(bak, taper, lb), l), 0.0);
}

double roll_drag_param(double l4, double a, double taper, const Lattice& l) {
  const Solver s(quarter(a, taper, l4), l);
  Motion m;
  m.alpha = 1e-2;
  m.linear = true;
  const std::vector<double> h = span_harmonics(s, s.solve(m));
  // Local induced drag d = Gamma w of the sine series, tilted by the roll
  // angle p y / V: rolling moment -(2 / (q S b^2)) times the integral of
  // d y^2 dy per unit p b / 2V, by the midpoint rule in t (y = -cos t). The
  // series, not the strips, carries the tips, where the y^2 weight lies.
  constexpr int kSteps = 2000;
  double sum = 0;
  for (int k = 0; k < kSteps; ++k) {
    const double t = kPi * (k + 0.5) / kSteps;
    double g = 0, w = 0;
    for (std::size_t n = 1; n <= h.size(); ++n) {
      const double sn = std::sin(static_cast<double>(n) * t);
      g += 4.0 * h[n - 1] * sn;
      w += static_cast<double>(n) * h[n - 1] * sn;
    }
    const double y = std::cos(t);
    sum += g * w * y * y * (kPi / kSteps);  // w / sin t times dy = sin t dt
  }
  const double q = 0.5, area = s.planform().area(), b = 2.0;
  const double cl = kPi * a * h[0];  // the lift of the series
  return -2.0 * sum / (q * area * b * b) / (cl * cl);
}

double cyp_over_cl(double a, double l4, double taper, const Lattice& l) {
  const RatePair r = rate_pair(Solver(quarter(a, taper, l4), l), 1e-2, false);
  return (r.up.CY - r.dn.CY) / (2 * r.d) / r.cl();
}

double cnp_twist(double a, double taper, const Lattice& l) {
  const Solver s(quarter(a, taper, 0.0), l);
  const double theta = 1.0 / kRad;  // one degree
  Motion m;
  m.linear = true;
  m.incidence = [&](double lo, double hi) { return theta * std::fabs(0.5 * (lo + hi)); };
  // Angle of zero lift of the twisted wing.
  const double cl_twist = s.solve(m).CL;
  Motion ma;
  ma.linear = true;
  ma.alpha = 1e-3;
  const double cla = s.solve(ma).CL / ma.alpha;
  m.alpha = -cl_twist / cla;
  const double dp = 1e-3;
  m.p = dp;
  const double up = s.solve(m).Cn;
  m.p = -dp;
  return (up - s.solve(m).Cn) / (2 * dp);
}

double cnr_lift(double l4, double a, double xb, double taper, const Lattice& l) {
  const Planform w = quarter(a, taper, l4);
  const double xref = x_ac(w, l) - xb * w.mac();
  const RatePair r = rate_pair(Solver(w, l, xref), 1e-2, true);
  return (r.up.Cn - r.dn.Cn) / (2 * r.d) / (r.cl() * r.cl());
}

double cnr_drag(double l4, double a, double xb, double taper, const Lattice& l) {
  const Planform w = quarter(a, taper, l4);
  const double xref = x_ac(w, l) - xb * w.mac();
  const Solver s(w, l, xref);
  // Yawing moment of a unit section drag coefficient over every panel,
  // along the local stream (x aft, yaw rate r about the vertical through
  // the reference point, relative air (1 + oz y, -oz dx), oz = -r).
  auto yaw = [&](double r) {
    double n = 0;
    for (const Panel& p : s.panels()) {
      const double dx = p.xg - xref, y = p.yg;
      const double vx = 1.0 - r * y, vy = r * dx;
      const double sp = std::hypot(vx, vy);
      const double fx = 0.5 * p.area * sp * vx, fy = 0.5 * p.area * sp * vy;
      n -= dx * fy - y * fx;  // stability-axis yawing moment at zero angle
    }
    return n / (0.5 * w.area() * 2.0);
  };
  const double dr = 1e-3;
  return (yaw(dr) - yaw(-dr)) / (2 * dr);
}

double clb_over_cl(double a, double l2, double taper, double mach, const Lattice& l) {
  const Planform w = Planform::trapezoid(a, taper, tand(l2), 0.5);
  const double beta = 1.0 / kRad;  // one degree
  Lattice lp = l, lm = l;
  lp.mach = lm.mach = mach;
  lp.sideslip = beta;
  lm.sideslip = -beta;
  Motion m;
  m.linear = true;
  m.alpha = 1e-2;
  const Result up = Solver(w, lp).solve(m), dn = Solver(w, lm).solve(m);
  return (up.Cl - dn.Cl) / 2.0 / (0.5 * (up.CL + dn.CL));
}

double clb_sweep(double a, double l2, double taper, const Lattice& l) {
  return clb_over_cl(a, l2, taper, 0.0, l) - clb_over_cl(a, 0.0, taper, 0.0, l);
}

double clb_sweep_mach(double aoc, double mc, double l2, double taper, const Lattice& l) {
  const double c = std::cos(l2 / kRad);
  const double a = aoc * c, mach = mc / c;
  const double at = clb_over_cl(a, l2, taper, mach, l) - clb_over_cl(a, 0.0, taper, mach, l);
  const double a0 = clb_over_cl(a, l2, taper, 0.0, l) - clb_over_cl(a, 0.0, taper, 0.0, l);
  return at / a0;
}

namespace {
// Rolling moment per radian of antisymmetric incidence inc(eta) (the
// incidence a dihedral gives in sideslip: beta times the dihedral, windward
// panel up), on planform w.
double roll_of_incidence(const Planform& w, const Lattice& l, double f) {
  const Solver s(w, l);
  Motion m;
  m.linear = true;
  // The share of the strip inside |y| < f, windward (right) panel up.
  m.incidence = [&](double lo, double hi) {
    const double a = std::max(lo, -f), b = std::min(hi, f);
    const double share = b > a ? (b - a) / (hi - lo) : 0.0;
    return lo + hi > 0 ? share : -share;
  };
  return s.solve(m).Cl;
}
}  // namespace

double clb_dihedral(double l2, double a, double taper, const Lattice& l) {
  const Planform w = Planform::trapezoid(a, taper, tand(l2), 0.5);
  return roll_of_incidence(w, l, 1.0) / (kRad * kRad);
}

double clb_partial_dihedral(double lb, double f, double bak, double taper, const Lattice& l) {
  if (f <= 0.0) return 0.0;
  return roll_of_incidence(quarter(bak, taper, lb), l, f) / kRad;
}

double tip_vortex_station(double at, double ba, double taper, const Lattice& l) {
  Planform w;
  w.aspect = ba;
  w.taper = taper;
  w.tan_le = at / ba;
  return vortex_centroid(w, l);
}

double control_roll_param(double lb, double eta, double bak, double taper, const Lattice& l) {
  if (eta <= 0.0) return 0.0;
  // Right panel up on |y| < eta: the rolling moment is negative; the chart
  // gives its size.
  return -roll_of_incidence(quarter(bak, taper, lb), l, eta);
}

double aileron_yaw_factor(double a, double eta_i, double taper, const Lattice& l) {
  const Solver s(quarter(a, taper, 0.0), l);
  Motion m;
  m.linear = true;
  m.alpha = 0.05;
  const double d = 0.05;
  // Antisymmetric incidence d on |y| > eta_i, right panel up.
  auto aileron = [&](double lo, double hi) {
    if (hi > 0) {
      const double x = std::max(lo, eta_i);
      return hi > x ? d * (hi - x) / (hi - lo) : 0.0;
    }
    const double x = std::min(hi, -eta_i);
    return x > lo ? -d * (x - lo) / (hi - lo) : 0.0;
  };
  m.incidence = aileron;
  const Result both = s.solve(m);
  Motion lift = m;
  lift.incidence = nullptr;
  const Result r1 = s.solve(lift);
  Motion roll = m;
  roll.alpha = 0;
  const Result r0 = s.solve(roll);
  return (both.Cn - r0.Cn - r1.Cn) / (r1.CL * r0.Cl);
}

}  // namespace vlm::charts
