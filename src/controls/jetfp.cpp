// Jet and blown flaps (JETFP): lift, lift-curve slope, pitching moment and
// maximum lift of a wing with a jet flap or a blown flap.
#include "controls/controls.hpp"

namespace veldor {

void JETFP() {}

}  // namespace veldor
