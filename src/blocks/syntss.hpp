// SYNTSS: the synthesis values of the case (namelist SYNTHS).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
// Lays out a record of 19 words and names them by index for use with its Store type. Words 0-18
// carry one name each with no gaps, so adding a word means raising size too.
struct Syntss { static constexpr std::size_t base = 0, size = 19; };
}  // namespace lay

using Syntss = Store<lay::Syntss>;

namespace syntss {
// The number in braces fixes the word, not the order of this list: VERTUP is word 9, between XV
// (8) and HINAX (10).
inline constexpr Wd<lay::Syntss> VERTUP{9};
inline constexpr Wd<lay::Syntss> SCALE{12};
inline constexpr Wd<lay::Syntss> XCG{0};
inline constexpr Wd<lay::Syntss> XW{1};
inline constexpr Wd<lay::Syntss> ZW{2};
inline constexpr Wd<lay::Syntss> ALIW{3};
inline constexpr Wd<lay::Syntss> ZCG{4};
inline constexpr Wd<lay::Syntss> XH{5};
inline constexpr Wd<lay::Syntss> ZH{6};
inline constexpr Wd<lay::Syntss> ALIH{7};
inline constexpr Wd<lay::Syntss> XV{8};
inline constexpr Wd<lay::Syntss> HINAX{10};
inline constexpr Wd<lay::Syntss> XVF{11};
// Starts at 13 because word 12 is SCALE, declared above.
inline constexpr Wd<lay::Syntss> ZV{13};
inline constexpr Wd<lay::Syntss> ZVF{14};
inline constexpr Wd<lay::Syntss> YV{15};
inline constexpr Wd<lay::Syntss> YF{16};
inline constexpr Wd<lay::Syntss> PHIV{17};
inline constexpr Wd<lay::Syntss> PHIF{18};
}  // namespace syntss

}  // namespace veldor
