// Routines of this subsystem that are empty until built.
#include "run/run.hpp"

namespace veldor {

void M34O42() {}
void M48O60() {}
void EXSUBT() {}

}  // namespace veldor
