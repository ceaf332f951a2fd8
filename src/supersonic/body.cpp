// The supersonic body alone (M19O23, SYPBOD).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M19O23() {}

}  // namespace veldor
