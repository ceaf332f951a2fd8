// The hypersonic body alone by impact theory (M26O32).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M26O32() {}

}  // namespace veldor
