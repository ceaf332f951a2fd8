// Supersonic spoilers, ailerons and differential stabilizer (SPRYAW).
#include "controls/controls.hpp"

namespace veldor {

void SPRYAW() {}

}  // namespace veldor
