// Ground effect on the wing-body and wing-body-tail configurations.
#pragma once

namespace veldor {

// Ground effect at one height and flap deflection, then the "GR" dump.
void M11O13();
// The four wing-body blocks at ground height h (feet) and flap-deflection
// index j, from their free-air values; the method's work in SUPWH.
void GRDEFF(float h, int j);

}  // namespace veldor
