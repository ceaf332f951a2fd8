// Planform re-set-up of a supersonic pass and the wing zero-lift drag (M18O22, SUPDRG).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M18O22() {}

}  // namespace veldor
