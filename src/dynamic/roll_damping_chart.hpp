// Chart 7.1.2.2-25AE, held with the supersonic roll method (SUPRYW) and read
// also by the supersonic rolling moment in sideslip of the wing.
#pragma once

namespace veldor {

// Clp / A at zero lift of a wing at supersonic speed, on its own area and
// span, per radian, at beta A, A tan(half-chord sweep) and taper ratio (kept
// within 0 to 1); routid names the caller in extrapolation messages.
float supersonic_roll_parameter(float a_beta, float a_tan_half, float taper, const char* routid);

}  // namespace veldor
