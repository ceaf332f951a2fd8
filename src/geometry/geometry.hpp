// Once-per-case steps of geometry and airfoil sections.
#pragma once

namespace veldor {

void M50O62();  // airfoil sections of the case
void M02O02();  // planform and synthesis geometry, reference defaults

}  // namespace veldor
