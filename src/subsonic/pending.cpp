// Routines of this subsystem that are empty until built.
#include "subsonic/subsonic.hpp"

namespace veldor {

void MAIN01() {}
void MAIN02() {}
void M14O16() {}
void CLMCH0(WordSpan, WordSpan, WordSpan, WordSpan, WordSpan, WordSpan, WordSpan, int) {}

}  // namespace veldor
