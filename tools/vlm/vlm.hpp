// Vortex-lattice solution of a flat wing, for computing the lifting-surface
// charts. Not part of the program: the chart generator and its tests use it.
//
// Horseshoe vortices lie on the quarter-chord line of every panel, with their
// trailing legs downstream in the wing plane; the normal velocity vanishes at
// the three-quarter-chord point of every panel. Panel edges across the span
// follow a cosine spacing over the whole span (the root is always an edge),
// and every strip is cut into equal chordwise panels.
//
// Frame: x downstream (aft), y to the right, z up, the wing in z = 0, the
// span 2 (semi-span 1), free stream 1 and density 1. Compressibility enters
// by the Prandtl-Glauert stretch of x by 1 / beta; the in-plane forces (side
// force, drag, yawing moment) are formed at Mach 0 only.
//
// Results are in the stability axes of the aircraft (forward, right, down),
// based on the wing area S, span b and mean aerodynamic chord:
// rolling moment positive right wing down, yawing moment positive nose right,
// rates p b / (2 V) and r b / (2 V).
#pragma once

#include <functional>
#include <vector>

namespace vlm {

// A planform symmetric about its root chord, of span 2.
struct Planform {
  double aspect = 6;     // b^2 / S
  double taper = 1;      // tip chord over root chord (trapezoid)
  double tan_le = 0;     // tangent of the leading-edge sweep (trapezoid)
  bool elliptic = false; // elliptic chords with an unswept quarter-chord line

  double root_chord() const;
  double area() const { return 4.0 / aspect; }
  double chord(double eta) const;     // at |y| = eta
  double x_le(double eta) const;      // leading edge at |y| = eta
  double mac() const;                 // mean aerodynamic chord
  double x_mac_le() const;            // leading edge of the mean aerodynamic chord

  // A trapezoid given the tangent of the sweep of the line at chord fraction f.
  static Planform trapezoid(double aspect, double taper, double tan_sweep, double f);
};

// Tangent of the sweep at chord fraction n from that at fraction m.
double sweep_at(double aspect, double taper, double tan_m, double m, double n);

struct Lattice {
  int nspan = 40;    // panels across the whole span (even)
  int nchord = 8;    // panels along every chord
  double mach = 0;   // Prandtl-Glauert
  double sideslip = 0;  // radians, positive with the stream from the right
};

// One panel: corners (leading left, leading right, trailing right, trailing
// left) in the physical plane, its strip and the strip's span bounds.
struct Panel {
  double xa, ya, xb, yb;   // bound vortex ends (physical)
  double xat, xbt;         // trailing-edge points of the two legs (at ya, yb)
  double xc, yc;           // control point (physical)
  double xm, ym;           // bound vortex midpoint (physical)
  double area;             // panel area (physical)
  double xg, yg;           // panel centroid (physical)
  double eta;              // spanwise station of the strip centre
  int strip;
  int k;                   // chordwise index
};

// The loading and forces of one solution.
struct Result {
  double CL = 0;   // lift
  double CD = 0;   // drag (induced, from the panel forces)
  double CY = 0;   // side force
  double Cl = 0;   // rolling moment
  double Cm = 0;   // pitching moment about the reference point, on the mean chord
  double Cn = 0;   // yawing moment
  double x_cp = 0; // centre of pressure aft of the apex (physical x)
  std::vector<double> gamma;        // per panel
  std::vector<double> strip_gamma;  // circulation of each strip (sum over its chord)
};

// A motion: angle of attack, rates (stability axes), and extra incidence of
// every panel (radians: twist, or the dihedral incidence in sideslip).
struct Motion {
  double alpha = 0;
  double p = 0;  // p b / (2 V)
  double r = 0;  // r b / (2 V)
  // Incidence of a strip from its span bounds (signed, lo < hi), or empty.
  std::function<double(double lo, double hi)> incidence;
  // Small-angle form: cos(alpha) taken as 1 and sin(alpha) as alpha, so that
  // every result is exactly linear or quadratic in alpha and the rates.
  bool linear = false;
};

class Solver {
 public:
  Solver(const Planform& w, const Lattice& l, double x_ref = 0);

  Result solve(const Motion& m) const;

  const std::vector<Panel>& panels() const { return panels_; }
  const Planform& planform() const { return w_; }
  int strips() const { return l_.nspan; }
  double strip_width(int j) const { return y_[j + 1] - y_[j]; }
  double strip_centre(int j) const { return 0.5 * (y_[j] + y_[j + 1]); }
  double x_ref() const { return xref_; }

 private:
  Planform w_;
  Lattice l_;
  double beta_ = 1;
  double xref_ = 0;
  std::vector<double> y_;          // strip edges on the unturned planform
  std::vector<Panel> panels_;
  std::vector<double> lu_;         // factored influence matrix (normal velocity at controls)
  std::vector<int> piv_;
  std::vector<double> wb_;         // normal velocity at bound midpoints per unit circulation
  struct Leg {
    double x0, x1, y;
    int edge, k;
  };
  std::vector<Leg> legs_;          // strip-edge pieces from a bound point aft
  double dx_ = 1, dy_ = 0;         // stream direction in the wing plane
};

// Lift-curve slope per radian.
double lift_slope(const Planform& w, const Lattice& l);
// Aerodynamic centre aft of the apex over the root chord.
double ac_over_root_chord(const Planform& w, const Lattice& l);
// Roll damping per radian of p b / (2 V), at zero lift.
double roll_damping(const Planform& w, const Lattice& l);
// Lateral centre of the shed vorticity over the semi-span: integral of the
// span loading over the semi-span divided by its root value.
double vortex_centroid(const Planform& w, const Lattice& l);
// Induced drag per unit span of every strip in the Trefftz plane (density 1,
// free stream 1), from the strip circulations of a solution.
std::vector<double> trefftz_drag(const Solver& s, const Result& r);
// Sine series of the span loading, Gamma(t) = 4 sum of A[n-1] sin(n t) at
// y = -cos t (span 2, free stream 1): the strip circulations taken at the
// mid-angles of the cosine spacing, one harmonic per strip. The downwash
// of the loading in the wing plane is then sum of n A[n-1] sin(n t) / sin t.
std::vector<double> span_harmonics(const Solver& s, const Result& r);

}  // namespace vlm
