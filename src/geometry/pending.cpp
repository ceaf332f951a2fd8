// Routines of this subsystem that are empty until built.
#include "geometry/geometry.hpp"

namespace veldor {

void M50O62() {}

}  // namespace veldor
