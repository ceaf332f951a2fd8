// Formatted writes and reads on the run's units.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "output/format.hpp"

namespace veldor {

inline constexpr int kInput = 5;      // the user's input cards
inline constexpr int kListing = 6;    // veldor.out
inline constexpr int kExprCards = 8;  // EXPR cards of the case
inline constexpr int kCaseCards = 9;  // namelist cards of the case
inline constexpr int kMachExpr = 10;  // EXPR cards of the current Mach index
inline constexpr int kChecked = 11;   // checked card images
inline constexpr int kExtrap = 12;    // extrapolation messages
inline constexpr int kPlot13 = 13;    // for013.dat
inline constexpr int kPlot14 = 14;    // for014.dat

// Writes the items under the format text to the unit.
void put(int unit, std::string_view format, std::span<const fmt::Value> items);
void put(int unit, std::string_view format, std::initializer_list<fmt::Value> items = {});
// A free-format record of one text: a blank, then the text.
void put_text(int unit, std::string_view text);
// Reads the targets under the format text from the unit.
fmt::ReadStatus get(int unit, std::string_view format, std::span<const fmt::Target> targets);

}  // namespace veldor
