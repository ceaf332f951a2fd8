// EXPER: experimental-data bookkeeping (116 integer and real words).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Exper { static constexpr std::size_t base = 0, size = 116; };
}  // namespace lay

using Exper = Store<lay::Exper>;

namespace exper {
// The ranges the case loop clears when no SAVE card carries the data over:
// the list of experimental namelists (NEXPR, EXPLST), the flags of the
// current Mach index (IEXACT-IXDEDA, integers) and the four angles.
inline constexpr Arr<lay::Exper, 101> LIST{0};
inline constexpr Arr<lay::Exper, 9> FLAGS{103};
inline constexpr Arr<lay::Exper, 4> ANGLES{112};
inline constexpr Wd<lay::Exper> NEXPR{0};
inline constexpr Arr<lay::Exper, 100> EXPLST{1};  // words 1-100
inline constexpr Wd<lay::Exper> NEXPRM{101};
inline constexpr Wd<lay::Exper> IMEXPR{102};
inline constexpr Wd<lay::Exper> IEXACT{103};
inline constexpr Wd<lay::Exper> IXBODY{104};
inline constexpr Wd<lay::Exper> IXWING{105};
inline constexpr Wd<lay::Exper> IXHT{106};
inline constexpr Wd<lay::Exper> IXVT{107};
inline constexpr Wd<lay::Exper> IXBW{108};
inline constexpr Wd<lay::Exper> IXQ{109};
inline constexpr Wd<lay::Exper> IXEPS{110};
inline constexpr Wd<lay::Exper> IXDEDA{111};
inline constexpr Wd<lay::Exper> ALPOW{112};
inline constexpr Wd<lay::Exper> ALPLW{113};
inline constexpr Wd<lay::Exper> ALPOH{114};
inline constexpr Wd<lay::Exper> ALPLH{115};
}  // namespace exper

}  // namespace veldor
