// Result output called by the passes.
#pragma once

#include <cstddef>
#include <string_view>

#include "blocks/word.hpp"

namespace veldor {

void M12O14();  // coefficient pages of the current pass
void M49O61();  // requested array dumps
void M39O47();  // device pages
// Writes n elements of a real array, five to a line, labelled.
void DMPARY(WordSpan a, int n, std::string_view label, int l);

}  // namespace veldor
