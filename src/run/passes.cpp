// Per-case and per-pass resets: placeholder until built.
#include "run/run.hpp"

namespace veldor {

void INITZE() {}
void M51O63() {}
void INITZ1() {}
void INITZ2() {}
void M01O01() {}
void CLOSEFILES() {}

}  // namespace veldor
