// Supersonic combinations: wing-body and body-tail with the vertical panels
// (M20O24), downwash and dynamic-pressure ratio at the horizontal tail
// (M21O25), wing-body-tail and complete configuration (M28O34).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M20O24() {}
void M21O25() {}
void M28O34() {}

}  // namespace veldor
