// Subsonic and transonic asymmetric controls (LATFLP) and the transonic
// scaling of the device results (TRNYRL).
#include "controls/controls.hpp"

namespace veldor {

void LATFLP() {}
void TRNYRL() {}

}  // namespace veldor
