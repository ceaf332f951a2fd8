// The hypersonic trailing-edge flap and the transverse jet: the local flow
// ahead of the control, the flap of one deflection in that flow and the jet
// constants, for the passes M42O52 and M47O57 and their tests.
#pragma once

namespace veldor::hypersonic {

// Local over free-stream static pressure, static temperature and unit
// Reynolds number, and the local Mach number ahead of the control, from the
// chart sets of the altitude band (ft) at the free-stream Mach number and the
// angle of attack (degrees).
struct LocalFlow {
  float p = 1.0f, t = 1.0f, ml = 0.0f, r = 1.0f;
};
LocalFlow HYPROP(float altitude, float mach, float alpha);

// The flap of one deflection: the free-stream Mach number M, the local flow,
// RNNUB, the hinge distance XHL, TWOTI, the control chord CF, laminar or
// turbulent relations.
struct FlapInput {
  float mach = 0.0f;
  LocalFlow flow;
  float rnnub = 0.0f, xhl = 0.0f, twoti = 0.0f, cf = 0.0f;
  bool laminar = false;
};
// The working quantities of the flap (pressure coefficients on the reference
// named in the flap's description) and the four increments before the
// reference area and length divide them.
struct FlapResult {
  bool separated = false, leading_edge = false;  // leading edge: no crossing found
  float cpl = 0.0f, qr = 0.0f, cpi = 0.0f, pr = 1.0f, cf_local = 0.0f, cf_inf = 0.0f, cpp = 0.0f;
  float xs = 0.0f, ls = 0.0f, lp = 0.0f, lr = 0.0f, lq = 0.0f, theta_p = 0.0f;
  float dn = 0.0f, da = 0.0f, dmn = 0.0f, dma = 0.0f;  // times SREF, SREF, SREF CBARR, SREF CBARR
};
FlapResult flap(const FlapInput& in, float delta_deg);

// The transverse jet of specific-heat ratio gamma and exit Mach number ME:
// the critical-pressure term c* = (gamma + 1) (2 / (gamma + 1))^(gamma /
// (gamma - 1)) and the velocity ratio M* = sqrt((gamma + 1) ME^2 / ((gamma -
// 1) ME^2 + 2)).
struct JetConstants {
  float cstar = 0.0f, mstar = 0.0f;
};
JetConstants jet_constants(float gamma, float me);
// The amplification factor of the jet force from the sonic factor Ks at the
// jet inclination psi (degrees).
float amplification(float ks, float gamma, float mstar, float psi_deg);
// The plateau pressure coefficient of the turbulent separation ahead of the
// jet at the local Mach number.
float turbulent_plateau(float ml);
// The amplification factor k corrected for the boundary-layer separation of
// the plateau pressure coefficient p at the control-force coefficient cf.
float separation_corrected(float k, float cf, float p);

}  // namespace veldor::hypersonic
