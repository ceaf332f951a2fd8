// Oblique-shock and Prandtl-Meyer relations of a perfect gas with a ratio of
// specific heats of 1.4, shared by every method that follows a supersonic
// flow through shocks and expansions. Angles are in degrees.
#pragma once

namespace veldor {

// Status of FIG68.
enum : int {
  kShockAttached = 0,   // attached shock (weak solution) or Mach wave
  kShockNegative = 1,   // negative deflection: the Mach angle is returned
  kShockDetached = 2,   // deflection above the largest: the largest deflection is returned
  kShockSubsonic = 3,   // subsonic upstream flow: 0 is returned
};

struct ObliqueShock {
  float beta = 0.0f;  // wave angle; with kShockDetached the largest deflection
  int istat = kShockAttached;
};

// Wave angle of the attached oblique shock (weak solution) that turns a flow
// of Mach number mach by delta. Called again with the returned largest
// deflection, it gives the wave angle at that deflection with status 0.
ObliqueShock FIG68(float mach, float delta);

// Status of MACH2.
enum : int {
  kPmConverged = 0,
  kPmNegative = 1,     // negative angle: Mach 1
  kPmTooLarge = 2,     // angle above 130 degrees: Mach 1000
  kPmNoConvergence = 3,  // 30 Newton steps did not meet the tolerance: the last iterate
};

struct PrandtlMeyerInverse {
  float mach = 1.0f;
  int istat = kPmConverged;
};

// Mach number of the Prandtl-Meyer angle nu.
PrandtlMeyerInverse MACH2(float nu);

namespace shock {

// Prandtl-Meyer angle of the Mach number m (at least 1).
float prandtl_meyer(float m);
// Dynamic pressure over total pressure of the isentropic flow at Mach m.
float dynamic_over_total(float m);
// Across an oblique shock of wave angle beta that turns a flow of Mach m by
// d (negative for a compression): the ratio of the downstream to the
// upstream dynamic pressure, and the downstream Mach number.
float dynamic_pressure_ratio(float m, float beta, float d);
float downstream_mach(float m, float beta, float d);

}  // namespace shock
}  // namespace veldor
