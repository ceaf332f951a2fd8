// The supersonic wing and horizontal tail alone (M27O33, M22O26; SUPLNG, SUPLTG).
#include "supersonic/supersonic.hpp"

namespace veldor {

void M27O33() {}
void M22O26() {}

}  // namespace veldor
