// Supersonic lateral-directional steps: panel areas (M56O70), vertical-panel
// lift-curve slope (M32O40) and the lateral-directional derivatives (M23O27).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M56O70() {}
void M32O40() {}
void M23O27() {}

}  // namespace veldor
