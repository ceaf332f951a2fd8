// Routines of this subsystem that are empty until built.
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {


}  // namespace veldor
