// Chart ordinates computed from vortex-lattice solutions, one function per
// chart, each as the reading routine defines the chart's parameter. Angles in
// degrees; results in the chart's own units.
#pragma once

#include "vlm/vlm.hpp"

namespace vlm::charts {

// 4.1.4.2-26A/B: aerodynamic centre aft of the apex over the root chord of a
// trapezoid with the leading-edge tangent t over beta and A t = p (signed:
// negative t for a forward-swept leading edge), by Prandtl-Glauert at Mach 0.
double xac(double p, double t_over_beta, double taper, const Lattice& l);
// Its ends: t over beta going to 0 (A to infinity) and to infinity (slender).
double xac_unswept_end(double p, double taper, const Lattice& l);
double xac_slender_end(double p, double taper, const Lattice& l);

// 7.1.2.2-20: beta CLP / kappa at zero lift (per radian, wing area and span)
// of the wing of aspect ratio beta A / kappa and quarter-chord sweep Lb.
double roll_damping_param(double ba_over_k, double lb, double taper, const Lattice& l);
// 7.1.2.2-24: drag-due-to-lift roll-damping parameter: the CL^2 part of CLP
// from the tilt of the local induced drag (Trefftz plane) by the roll, the
// counterpart of the -CD0/8 profile-drag term.
double roll_drag_param(double l4, double a, double taper, const Lattice& l);
// 7.1.2.1-9: CYP / CL at Mach 0 (stability axes, per radian).
double cyp_over_cl(double a, double l4, double taper, const Lattice& l);
// 7.1.2.3-12: CNP at zero lift per degree of linear twist (tip incidence
// relative to the root), unswept quarter chord.
double cnp_twist(double a, double taper, const Lattice& l);
// 7.1.3.3-6: CNR / CL^2 about a point xb mean chords ahead of the
// aerodynamic centre (stability axes, per radian).
double cnr_lift(double l4, double a, double xb, double taper, const Lattice& l);
// 7.1.3.3-7: CNR / CD0 of a uniform profile drag over the wing area, acting
// along the local stream, about the same point.
double cnr_drag(double l4, double a, double xb, double taper, const Lattice& l);

// 5.1.2.1: rolling moment due to sideslip per degree over CL, no dihedral.
double clb_over_cl(double a, double l2, double taper, double mach, const Lattice& l);
// 5.1.2.1-27: its change from the zero half-chord-sweep wing.
double clb_sweep(double a, double l2, double taper, const Lattice& l);
// 5.1.2.1-28-A: Mach factor of that change at A / cos L2 and M cos L2 on
// the wing of half-chord sweep l2 and the given taper.
double clb_sweep_mach(double a_over_cos, double m_cos, double l2, double taper,
                      const Lattice& l);
// 5.1.2.1-29: CLB per degree of sideslip per degree of uniform dihedral.
double clb_dihedral(double l2, double a, double taper, const Lattice& l);
// 5.1.2.1-31: beta / k CLB per degree of sideslip per radian of a dihedral
// from the root to span fraction f, on the wing beta A / k, sweep Lb.
double clb_partial_dihedral(double lb, double f, double ba_over_k, double taper,
                            const Lattice& l);
// 4.4.1-71A-B-C: lateral centre of the shed vorticity over the semi-span at
// A tan(leading edge) = at and beta A.
double tip_vortex_station(double at, double ba, double taper, const Lattice& l);

// 6.2.1.1-23: rolling-moment parameter C' (per radian, wing area and span)
// of an antisymmetric incidence over the span from the root to eta, on the
// wing of aspect ratio beta A / kappa and quarter-chord sweep lb.
double control_roll_param(double lb, double eta, double bak, double taper, const Lattice& l);
// The yawing moment of an aileron from eta_i to the tip at lift: Cn over CL
// times its rolling moment, Mach 0, unswept quarter chord (stability axes).
double aileron_yaw_factor(double a, double eta_i, double taper, const Lattice& l);

}  // namespace vlm::charts
