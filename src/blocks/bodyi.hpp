// BODYI: the body input (namelist BODY).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
// Words count from 0, so size is the highest word, ELLIP at 128, plus one.
struct Bodyi { static constexpr std::size_t base = 0, size = 129; };
}  // namespace lay

using Bodyi = Store<lay::Bodyi>;

namespace bodyi {
// Word 127 lies between ITYPE and ELLIP; the number fixes the place, not the order of these lines.
inline constexpr Wd<lay::Bodyi> METHOD{127};
inline constexpr Wd<lay::Bodyi> NX{0};
// Six arrays fill words 1-120 without gaps, so lengthening one overlaps the next; the fifth entry
// of S is word 25.
inline constexpr Arr<lay::Bodyi, 20> X{1};  // words 1-20
inline constexpr Arr<lay::Bodyi, 20> S{21};  // words 21-40
inline constexpr Arr<lay::Bodyi, 20> P{41};  // words 41-60
inline constexpr Arr<lay::Bodyi, 20> R{61};  // words 61-80
inline constexpr Arr<lay::Bodyi, 20> ZU{81};  // words 81-100
inline constexpr Arr<lay::Bodyi, 20> ZL{101};  // words 101-120
inline constexpr Wd<lay::Bodyi> BNOSE{121};
inline constexpr Wd<lay::Bodyi> BTAIL{122};
inline constexpr Wd<lay::Bodyi> BLN{123};
inline constexpr Wd<lay::Bodyi> BLA{124};
inline constexpr Wd<lay::Bodyi> DS{125};
inline constexpr Wd<lay::Bodyi> ITYPE{126};
inline constexpr Wd<lay::Bodyi> ELLIP{128};
}  // namespace bodyi

}  // namespace veldor
