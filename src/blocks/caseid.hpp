// CASEID: case title, SAVE-series namelist list, dimension system.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Caseid { static constexpr std::size_t base = 0, size = 176; };
}  // namespace lay

using Caseid = Store<lay::Caseid>;

namespace caseid {
inline constexpr Arr<lay::Caseid, 74> IDTEXT{0};   // words 0-73, CASEID card columns 7-80
inline constexpr Wd<lay::Caseid> NSAVNL{74};  // number of kinds in the SAVE series
inline constexpr Arr<lay::Caseid, 100> SAVLST{75};  // words 75-174, three kinds to a word
inline constexpr Wd<lay::Caseid> DIMSYS{175}; // 1 FT, 2 IN, 3 M, 4 CM
}  // namespace caseid

}  // namespace veldor
