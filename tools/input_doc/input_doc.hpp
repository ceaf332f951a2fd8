// The input reference docs/input.md, written from the program's own tables:
// every namelist with its variables, their kinds, element counts and the
// units they are read in, the control cards and the DUMP names.
#pragma once

#include <string>
#include <string_view>

namespace veldor::inputdoc {

// The whole reference, as docs/input.md holds it.
std::string input_reference();

// The one-line meaning the reference gives a namelist or a control card
// keyword; empty when it has none (the tests ask for one for each).
std::string_view namelist_meaning(std::string_view name);
std::string_view control_card_meaning(std::string_view keyword);

}  // namespace veldor::inputdoc
