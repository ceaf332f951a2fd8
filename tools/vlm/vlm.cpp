/*
 * Computes the aerodynamic loads of a flat wing by the vortex-lattice method, with the semi-span
 * as unit of length and the stream speed as unit of velocity. Planform supplies leading edge and
 * chord at a span station, and the Solver constructor turns them into panels, leg pieces and
 * influence matrices. Everything that depends on shape, Mach number or sideslip is settled there,
 * so solve() only builds a right-hand side from a Motion, reuses the stored factors and sums
 * forces. The free functions at the end derive slopes, centroids, wake drag and loading harmonics
 * from such solutions.
 */
#include "vlm/vlm.hpp"

#include <cmath>
#include <stdexcept>

namespace vlm {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFourPi = 4.0 * kPi;

// Normal (z) velocity at P in the wing plane induced by a unit vortex segment
// from A to B lying in that plane.
double segment_w(double px, double py, double ax, double ay, double bx, double by) {
  // In-plane Biot-Savart law. The sign follows the direction A to B: for A (0,0), B (0,1) and P
  // (1,0.5), cross is -1 and dot 0.894, giving -0.071, so a segment running towards +y pushes air
  // down behind it.
  const double r1x = px - ax, r1y = py - ay, r2x = px - bx, r2y = py - by;
  const double cross = r1x * r2y - r1y * r2x;
  const double r0x = bx - ax, r0y = by - ay;
  const double len2 = r0x * r0x + r0y * r0y;
  // Tests the distance from the line against 1e-10 of the segment length. A zero-length segment
  // also ends here, since both sides are then 0; that covers the legs at a pointed tip, where the
  // chord vanishes.
  if (cross * cross <= 1e-20 * len2 * len2) return 0.0;  // on the segment's line
  const double r1 = std::hypot(r1x, r1y), r2 = std::hypot(r2x, r2y);
  if (r1 < 1e-12 || r2 < 1e-12) return 0.0;
  const double dot = r0x * (r1x / r1 - r2x / r2) + r0y * (r1y / r1 - r2y / r2);
  return dot / (kFourPi * cross);
}

// Normal velocity at P induced by a unit semi-infinite vortex from A
// downstream along the unit in-plane direction (dx, dy).
double trailing_w(double px, double py, double ax, double ay, double dx, double dy) {
  // cross is the signed distance of P from the vortex line, positive on the +y side for a stream
  // along x. Abreast of A the result is 1 / (4 pi cross); far downstream the cosine term tends to
  // 1 and doubles it.
  const double rx = px - ax, ry = py - ay;
  const double cross = dx * ry - dy * rx;
  // Points on the line itself get zero, which avoids the division by cross and also covers P equal
  // to A, where r would be 0.
  if (std::fabs(cross) < 1e-12) return 0.0;
  const double r = std::hypot(rx, ry);
  return (1.0 + (dx * rx + dy * ry) / r) / (kFourPi * cross);
}

// A horseshoe: bound A-B, legs along the strip edges to the trailing edge
// points At, Bt, then downstream along the stream.
struct Shoe {
  double ax, ay, bx, by, atx, aty, btx, bty;
};

// Circulation runs in along the A leg, across from A to B and out along the B leg. The A leg is
// evaluated pointing downstream like the other, so its two terms are subtracted.
double horseshoe_w(double px, double py, const Shoe& h, double dx, double dy) {
  return segment_w(px, py, h.ax, h.ay, h.bx, h.by) + segment_w(px, py, h.bx, h.by, h.btx, h.bty) +
         trailing_w(px, py, h.btx, h.bty, dx, dy) - segment_w(px, py, h.ax, h.ay, h.atx, h.aty) -
         trailing_w(px, py, h.atx, h.aty, dx, dy);
}

// Factors the row-major matrix in place with partial pivoting: multipliers below the diagonal, the
// upper factor on and above it. piv[k] records the row exchanged with row k at step k.
void lu_factor(std::vector<double>& a, std::vector<int>& piv, int n) {
  piv.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    int p = k;
    double big = std::fabs(a[static_cast<std::size_t>(k) * n + k]);
    for (int i = k + 1; i < n; ++i) {
      const double v = std::fabs(a[static_cast<std::size_t>(i) * n + k]);
      if (v > big) big = v, p = i;
    }
    // The pivot is the largest remaining entry of the column, so reaching zero here means the
    // whole rest of the column is zero and no multiplier can be formed.
    if (big == 0.0) throw std::runtime_error("singular influence matrix");
    piv[static_cast<std::size_t>(k)] = p;
    if (p != k)
      for (int j = 0; j < n; ++j)
        std::swap(a[static_cast<std::size_t>(k) * n + j], a[static_cast<std::size_t>(p) * n + j]);
    const double d = a[static_cast<std::size_t>(k) * n + k];
    for (int i = k + 1; i < n; ++i) {
      double* ri = &a[static_cast<std::size_t>(i) * n];
      const double* rk = &a[static_cast<std::size_t>(k) * n];
      const double f = ri[k] / d;
      ri[k] = f;
      for (int j = k + 1; j < n; ++j) ri[j] -= f * rk[j];
    }
  }
}

void lu_solve(const std::vector<double>& a, const std::vector<int>& piv, int n,
              std::vector<double>& b) {
  for (int k = 0; k < n; ++k) {
    std::swap(b[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(piv[k])]);
    for (int i = k + 1; i < n; ++i) b[static_cast<std::size_t>(i)] -= a[static_cast<std::size_t>(i) * n + k] * b[static_cast<std::size_t>(k)];
  }
  // Back substitution from the last row up; each row needs the unknowns after it to be final. b is
  // overwritten by the result.
  for (int i = n - 1; i >= 0; --i) {
    double s = b[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < n; ++j) s -= a[static_cast<std::size_t>(i) * n + j] * b[static_cast<std::size_t>(j)];
    b[static_cast<std::size_t>(i)] = s / a[static_cast<std::size_t>(i) * n + i];
  }
}

}  // namespace

// Converts the sweep tangent of the line at chord fraction m to the one at fraction n. With aspect
// 4, taper 0.5 and an unswept quarter chord (m = 0.25), the leading edge (n = 0) gets 4 * 0.25 *
// 0.5 / (4 * 1.5) = 0.083.
double sweep_at(double aspect, double taper, double tan_m, double m, double n) {
  return tan_m - 4.0 * (n - m) * (1.0 - taper) / (aspect * (1.0 + taper));
}

Planform Planform::trapezoid(double aspect, double taper, double tan_sweep, double f) {
  Planform w;
  w.aspect = aspect;
  w.taper = taper;
  w.tan_le = sweep_at(aspect, taper, tan_sweep, f, 0.0);
  return w;
}

// With a span of 2 the wing area is 4 / aspect; each formula is the root chord that gives this
// area for its shape.
double Planform::root_chord() const {
  if (elliptic) return 8.0 / (kPi * aspect);
  return 4.0 / (aspect * (1.0 + taper));
}

double Planform::chord(double eta) const {
  eta = std::fabs(eta);
  // The clamp keeps rounding at the tip, or an eta beyond 1, from giving the square root a
  // negative argument.
  if (elliptic) return root_chord() * std::sqrt(std::max(0.0, 1.0 - eta * eta));
  return root_chord() * (1.0 - (1.0 - taper) * eta);
}

double Planform::x_le(double eta) const {
  eta = std::fabs(eta);
  // The elliptic wing keeps its quarter-chord line straight, so here tan_le acts as the sweep of
  // that line and not of the curved leading edge. In both shapes the root leading edge is x = 0.
  if (elliptic) return 0.25 * (root_chord() - chord(eta)) + eta * tan_le;
  return eta * tan_le;
}

// Chord-squared mean over the span. For taper 0.5 it is 2/3 * 1.75 / 1.5 = 0.778 of the root
// chord.
double Planform::mac() const {
  if (elliptic) return 8.0 * root_chord() / (3.0 * kPi);
  const double l = taper;
  return 2.0 / 3.0 * root_chord() * (1.0 + l + l * l) / (1.0 + l);
}

double Planform::x_mac_le() const {
  if (elliptic) {
    // Quarter chord of the mean chord on the straight quarter-chord line.
    const double ybar = 4.0 / (3.0 * kPi);
    return 0.25 * root_chord() - 0.25 * mac() + ybar * tan_le;
  }
  // Span station where a straight-tapered wing's chord equals the mean chord; its leading edge is
  // then read off the sweep.
  const double ybar = (1.0 + 2.0 * taper) / (3.0 * (1.0 + taper));
  return ybar * tan_le;
}

Solver::Solver(const Planform& w, const Lattice& l, double x_ref) : w_(w), l_(l), xref_(x_ref) {
  // An even strip count puts an edge on the root, so no strip straddles the sweep kink there. Mach
  // must stay below 1 because beta_ is later a divisor.
  if (l.nspan < 2 || l.nspan % 2 || l.nchord < 1) throw std::invalid_argument("lattice size");
  if (l.mach < 0 || l.mach >= 1) throw std::invalid_argument("Mach number");
  beta_ = std::sqrt(1.0 - l.mach * l.mach);
  const int ns = l.nspan, nc = l.nchord;
  y_.resize(static_cast<std::size_t>(ns) + 1);
  // Cosine spacing crowds the strips towards the tips, where the loading changes fastest. Four
  // strips give edges at -1, -0.707, 0, 0.707 and 1.
  for (int j = 0; j <= ns; ++j) y_[static_cast<std::size_t>(j)] = -std::cos(kPi * j / ns);
  // The cosine of pi/2 is not exactly zero in floating point, so the root edge is set by hand.
  y_[static_cast<std::size_t>(ns / 2)] = 0.0;
  // Stream direction in the wing plane (from the right in positive sideslip).
  dx_ = std::cos(l.sideslip);
  dy_ = -std::sin(l.sideslip);
  panels_.clear();
  panels_.reserve(static_cast<std::size_t>(ns * nc));
  for (int j = 0; j < ns; ++j) {
    const double y0 = y_[static_cast<std::size_t>(j)], y1 = y_[static_cast<std::size_t>(j) + 1];
    const double ym = 0.5 * (y0 + y1);
    // Control points at the mid-angle of the cosine spacing, on the panel.
    const double yc = -std::cos(kPi * (j + 0.5) / ns);
    // t places the control point between the strip edges. For the left tip strip of four, yc is
    // -0.924 against a midpoint of -0.854, so t is 0.26. Interpolating edge values keeps the point
    // on the straight-edged panel even when the planform is curved.
    const double t = (yc - y0) / (y1 - y0);
    const double xl0 = w.x_le(y0), c0 = w.chord(y0), xl1 = w.x_le(y1), c1 = w.chord(y1);
    const double xlc = xl0 + t * (xl1 - xl0), cc = c0 + t * (c1 - c0);
    const double xlm = 0.5 * (xl0 + xl1), cm = 0.5 * (c0 + c1);
    for (int k = 0; k < nc; ++k) {
      // Bound vortex at a quarter and control point at three quarters of each panel's chord, the
      // usual lattice rule that recovers the flat-plate lift in two dimensions.
      const double fq = (k + 0.25) / nc, f3 = (k + 0.75) / nc, fh = (k + 0.5) / nc;
      Panel p{};
      p.xa = xl0 + fq * c0;
      p.ya = y0;
      p.xb = xl1 + fq * c1;
      p.yb = y1;
      p.xat = xl0 + c0;
      p.xbt = xl1 + c1;
      p.xc = xlc + f3 * cc;
      p.yc = yc;
      p.xm = 0.5 * (p.xa + p.xb);
      p.ym = 0.5 * (p.ya + p.yb);
      p.area = (y1 - y0) * cm / nc;
      p.xg = xlm + fh * cm;
      p.yg = ym;
      p.eta = ym;
      p.strip = j;
      p.k = k;
      // Panels are stored strip by strip, front to back, so panel k of strip j has index j * nc +
      // k. solve() relies on this order when it collects leg circulations.
      panels_.push_back(p);
    }
  }
  // Pieces of the strip edges between successive bound-vortex points and the
  // trailing edge: they carry the legs of the horseshoes ahead of them.
  legs_.clear();
  for (int e = 0; e <= ns; ++e) {
    const double y = y_[static_cast<std::size_t>(e)];
    const double xl = w.x_le(y), c = w.chord(y);
    for (int k = 0; k < nc; ++k) {
      Leg g{};
      g.x0 = xl + (k + 0.25) / nc * c;
      // Each piece runs to the next bound vortex, the last one to the trailing edge. With two
      // chordwise panels the pieces cover 0.125 to 0.625 and 0.625 to 1 of the chord.
      g.x1 = k + 1 < nc ? xl + (k + 1.25) / nc * c : xl + c;
      g.y = y;
      g.edge = e;
      g.k = k;
      legs_.push_back(g);
    }
  }
  // Prandtl-Glauert: lengths along the stream stretched by 1 / beta.
  const double st = 1.0 / beta_ - 1.0;
  // Only the component along the stream grows; the one across it is kept. At Mach 0.6 beta_ is 0.8
  // and st 0.25, so a streamwise length of 1 becomes 1.25; at Mach 0 nothing changes.
  auto stretch = [&](double x, double y, double& xs, double& ys) {
    const double a = (x * dx_ + y * dy_) * st;
    xs = x + a * dx_;
    ys = y + a * dy_;
  };
  const int n = ns * nc;
  std::vector<Shoe> shoes(static_cast<std::size_t>(n));
  for (int jj = 0; jj < n; ++jj) {
    const Panel& q = panels_[static_cast<std::size_t>(jj)];
    Shoe& h = shoes[static_cast<std::size_t>(jj)];
    stretch(q.xa, q.ya, h.ax, h.ay);
    stretch(q.xb, q.yb, h.bx, h.by);
    stretch(q.xat, q.ya, h.atx, h.aty);
    stretch(q.xbt, q.yb, h.btx, h.bty);
  }
  // Fills one matrix row: the normal velocity at one point from a unit circulation on each
  // horseshoe. The point must be stretched like the shoes.
  auto row = [&](double x, double y, double* out) {
    double xs, ys;
    stretch(x, y, xs, ys);
    for (int jj = 0; jj < n; ++jj) out[jj] = horseshoe_w(xs, ys, shoes[static_cast<std::size_t>(jj)], dx_, dy_);
  };
  lu_.assign(static_cast<std::size_t>(n) * n, 0.0);
  wb_.assign(static_cast<std::size_t>(n) * n, 0.0);
  for (int i = 0; i < n; ++i) {
    const Panel& q = panels_[static_cast<std::size_t>(i)];
    row(q.xc, q.yc, &lu_[static_cast<std::size_t>(i) * n]);
    // wb_ is taken at the bound-vortex midpoints, where the forces act. A bound segment adds
    // nothing at its own midpoint, because segment_w returns 0 on its line.
    row(q.xm, q.ym, &wb_[static_cast<std::size_t>(i) * n]);
  }
  // Factoring overwrites lu_, while wb_ stays a plain matrix for the products in solve().
  lu_factor(lu_, piv_, n);
}

Result Solver::solve(const Motion& m) const {
  const int n = static_cast<int>(panels_.size());
  const int ns = l_.nspan, nc = l_.nchord;
  const double ca = m.linear ? 1.0 : std::cos(m.alpha);
  const double sa = m.linear ? m.alpha : std::sin(m.alpha);
  // Body rates in the wing frame (x aft, z up) from stability-axis p and r.
  const double ox = -m.p * ca + m.r * sa;
  const double oz = -m.p * sa - m.r * ca;
  // Relative air at a wing point: the stream, less the motion of the point.
  auto rel = [&](double x, double y, double inc, double v[3]) {
    const double dx = x - xref_;
    v[0] = ca * dx_ + oz * y;
    v[1] = ca * dy_ - oz * dx;
    v[2] = sa - ox * y + inc;
  };
  std::vector<double> rhs(static_cast<std::size_t>(n));
  std::vector<double> inc(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i) {
    const Panel& p = panels_[static_cast<std::size_t>(i)];
    if (m.incidence)
      inc[static_cast<std::size_t>(i)] =
          m.incidence(y_[static_cast<std::size_t>(p.strip)], y_[static_cast<std::size_t>(p.strip) + 1]);
    double v[3];
    rel(p.xc, p.yc, inc[static_cast<std::size_t>(i)], v);
    // Flow tangency: the velocity induced at the control point has to cancel the normal component
    // of the oncoming air.
    rhs[static_cast<std::size_t>(i)] = -v[2];
  }
  lu_solve(lu_, piv_, n, rhs);
  Result r;
  r.gamma = rhs;
  r.strip_gamma.assign(static_cast<std::size_t>(ns), 0.0);
  double fx = 0, fy = 0, fz = 0, mx = 0, my = 0, mz = 0, xfz = 0;
  // Kutta-Joukowski force on a vortex piece; the side-edge suction of the
  // chordwise pieces is not realised (the flow leaves the side edges), so
  // those give their normal force only.
  auto add = [&](double x, double y, double lx, double ly, double g, double vz_ind, double incd,
                 bool in_plane) {
    double v[3];
    rel(x, y, incd, v);
    v[2] += vz_ind;
    // Components of velocity cross vortex vector, times circulation, at unit density. Moments are
    // taken about x_ref, but xfz uses plain x, so x_cp is measured from the root leading edge.
    const double f0 = -v[2] * ly * g, f1 = in_plane ? v[2] * lx * g : 0.0;
    const double f2 = (v[0] * ly - v[1] * lx) * g;
    const double dx = x - xref_;
    fx += f0;
    fy += f1;
    fz += f2;
    mx += y * f2;
    my += -dx * f2;
    mz += dx * f1 - y * f0;
    xfz += x * f2;
  };
  auto induced = [&](const std::vector<double>& mat, std::size_t i) {
    double w = 0;
    const double* rw = &mat[i * static_cast<std::size_t>(n)];
    for (int j = 0; j < n; ++j) w += rw[j] * r.gamma[static_cast<std::size_t>(j)];
    return w;
  };
  for (int i = 0; i < n; ++i) {
    const Panel& p = panels_[static_cast<std::size_t>(i)];
    const double g = r.gamma[static_cast<std::size_t>(i)];
    r.strip_gamma[static_cast<std::size_t>(p.strip)] += g;
    add(p.xm, p.ym, p.xb - p.xa, p.yb - p.ya, g, induced(wb_, static_cast<std::size_t>(i)),
        inc[static_cast<std::size_t>(i)], true);
  }
  // Edge pieces: the legs of the panels of the strips on either side that
  // lie ahead, left strip positive downstream, right strip negative.
  for (std::size_t gi = 0; gi < legs_.size(); ++gi) {
    const Leg& lg = legs_[gi];
    double g = 0, incd = 0;
    // A leg piece carries the circulation of its own panel row and of all rows ahead, whose legs
    // pass over it. Where neighbouring strips are equally loaded the two sides cancel.
    for (int k = 0; k <= lg.k; ++k) {
      if (lg.edge > 0) {
        const std::size_t q = static_cast<std::size_t>((lg.edge - 1) * nc + k);
        g += r.gamma[q];
        incd = inc[q];
      }
      if (lg.edge < ns) {
        const std::size_t q = static_cast<std::size_t>(lg.edge * nc + k);
        g -= r.gamma[q];
        incd = inc[q];
      }
    }
    if (g == 0.0) continue;
    // With ly zero and the in-plane force off, the normal velocity drops out, hence the 0.0 for
    // the induced part. What remains needs a crossflow, from sideslip or yaw rate.
    add(0.5 * (lg.x0 + lg.x1), lg.y, lg.x1 - lg.x0, 0.0, g, 0.0, incd, false);
  }
  const double qs = 0.5 * w_.area();
  const double b = 2.0;
  // Turns wing-frame forces into stream axes: lift normal to the stream, drag along it. The
  // moments below are turned likewise, with signs flipped because x points aft and z up.
  const double lift = -sa * fx + ca * fz;
  const double drag = ca * fx + sa * fz;
  const double ls = -(ca * mx + sa * mz);
  const double nsm = sa * mx - ca * mz;
  r.CL = lift / qs;
  r.CD = drag / qs;
  r.CY = fy / qs;
  r.Cl = ls / (qs * b);
  r.Cm = my / (qs * w_.mac());
  r.Cn = nsm / (qs * b);
  r.x_cp = fz != 0.0 ? xfz / fz : 0.0;
  return r;
}

// A secant through the origin: one small angle is enough because a flat wing carries no lift at
// zero incidence.
double lift_slope(const Planform& w, const Lattice& l) {
  const double a = 1e-3;
  Motion m;
  m.alpha = a;
  return Solver(w, l).solve(m).CL / a;
}

double ac_over_root_chord(const Planform& w, const Lattice& l) {
  Motion m;
  m.alpha = 1e-3;
  return Solver(w, l).solve(m).x_cp / w.root_chord();
}

double roll_damping(const Planform& w, const Lattice& l) {
  Motion m;
  m.p = 1e-3;
  return Solver(w, l).solve(m).Cl / m.p;
}

double vortex_centroid(const Planform& w, const Lattice& l) {
  Solver s(w, l);
  Motion m;
  m.alpha = 1e-3;
  const Result r = s.solve(m);
  const int ns = s.strips();
  // Root value of the span loading: straight line through the two strips
  // next to the root.
  const int j1 = ns / 2, j2 = ns / 2 + 1;
  const double y1 = s.strip_centre(j1), y2 = s.strip_centre(j2);
  const double g1 = r.strip_gamma[static_cast<std::size_t>(j1)];
  const double g2 = r.strip_gamma[static_cast<std::size_t>(j2)];
  // The line is extended to y = 0. Loadings of 1.0 at 0.1 and 0.9 at 0.3 give a root value of
  // 1.05.
  const double g0 = g1 - (g2 - g1) * y1 / (y2 - y1);
  double integral = 0;
  for (int j = ns / 2; j < ns; ++j)
    integral += r.strip_gamma[static_cast<std::size_t>(j)] * s.strip_width(j);
  // Area under the right half's loading divided by the root value: the span station at which a
  // single vortex of root strength would give the same area.
  return integral / g0;
}

std::vector<double> trefftz_drag(const Solver& s, const Result& r) {
  const int ns = s.strips();
  std::vector<double> d(static_cast<std::size_t>(ns), 0.0);
  // Trailing vortex at every strip edge: the left strip's circulation less
  // the right strip's, along the stream.
  std::vector<double> ye(static_cast<std::size_t>(ns) + 1), ge(static_cast<std::size_t>(ns) + 1);
  for (int e = 0; e <= ns; ++e) {
    const double gl = e > 0 ? r.strip_gamma[static_cast<std::size_t>(e) - 1] : 0.0;
    const double gr = e < ns ? r.strip_gamma[static_cast<std::size_t>(e)] : 0.0;
    // The two tip edges have a strip on one side only, so the absent neighbour counts as zero and
    // the strengths sum to zero over the span.
    ge[static_cast<std::size_t>(e)] = gl - gr;
    ye[static_cast<std::size_t>(e)] = e < ns ? s.strip_centre(e) - 0.5 * s.strip_width(e)
                                             : s.strip_centre(ns - 1) + 0.5 * s.strip_width(ns - 1);
  }
  for (int j = 0; j < ns; ++j) {
    const double y = s.strip_centre(j);
    double w = 0;
    for (int e = 0; e <= ns; ++e)
      w += ge[static_cast<std::size_t>(e)] / (2.0 * kPi * (y - ye[static_cast<std::size_t>(e)]));
    // Far downstream the wake vortices act as infinite lines and induce twice what they do at the
    // wing, hence the factor 0.5. Downwash is negative, so the minus sign makes the drag per unit
    // span positive.
    d[static_cast<std::size_t>(j)] = -0.5 * r.strip_gamma[static_cast<std::size_t>(j)] * w;
  }
  return d;
}

std::vector<double> span_harmonics(const Solver& s, const Result& r) {
  const int ns = s.strips();
  // The sines at the mid-angles are orthogonal: a discrete sine transform.
  std::vector<double> a(static_cast<std::size_t>(ns), 0.0);
  for (int n = 1; n <= ns; ++n) {
    double sum = 0;
    for (int j = 0; j < ns; ++j)
      sum += 0.25 * r.strip_gamma[static_cast<std::size_t>(j)] * std::sin(n * kPi * (j + 0.5) / ns);
    // Gives coefficients for circulation = 4 * sum of a_n sin(n theta), with theta counted from
    // the left tip. For n = ns each squared sine is 1 and not 1/2 on average, so the last term is
    // not doubled.
    a[static_cast<std::size_t>(n) - 1] = sum * (n == ns ? 1.0 : 2.0) / ns;
  }
  return a;
}

}  // namespace vlm
