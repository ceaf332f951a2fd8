// Routines of this subsystem that are empty until built.
#include "geometry/geometry.hpp"

namespace veldor {}  // namespace veldor
