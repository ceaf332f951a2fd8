// Routines of this subsystem that are empty until built.
#include "lookup/lookup.hpp"

namespace veldor {

void M57O71() {}

}  // namespace veldor
