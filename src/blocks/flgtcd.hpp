// FLGTCD: the flight conditions of the case (namelist FLTCON).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Flgtcd { static constexpr std::size_t base = 0, size = 166; };
}  // namespace lay

using Flgtcd = Store<lay::Flgtcd>;

namespace flgtcd {
// The input words (160-165 have no user), as the case reset clears them.
inline constexpr Arr<lay::Flgtcd, 160> INPUT{0};
inline constexpr Arr<lay::Flgtcd, 6> SPARE{160};  // words 160-165, which have no user
inline constexpr Wd<lay::Flgtcd> NMACH{0};
inline constexpr Wd<lay::Flgtcd> NALPHA{1};
inline constexpr Arr<lay::Flgtcd, 20> MACH{2};  // words 2-21, MACH(i) is word 1 + i
inline constexpr Arr<lay::Flgtcd, 20> ALSCHD{22};  // words 22-41
inline constexpr Arr<lay::Flgtcd, 20> RNNUB{42};   // words 42-61
inline constexpr Arr<lay::Flgtcd, 20> PINF{73};    // words 73-92
inline constexpr Arr<lay::Flgtcd, 20> ALT{96};     // words 96-115
inline constexpr Arr<lay::Flgtcd, 20> TINF{116};   // words 116-135
inline constexpr Arr<lay::Flgtcd, 20> VINF{136};   // words 136-155
inline constexpr Wd<lay::Flgtcd> NALT{158};
inline constexpr Wd<lay::Flgtcd> LOOP{159};
inline constexpr Wd<lay::Flgtcd> NGH{62};
inline constexpr Arr<lay::Flgtcd, 10> GRDHT{63};  // words 63-72
inline constexpr Wd<lay::Flgtcd> STMACH{93};
inline constexpr Wd<lay::Flgtcd> TSMACH{94};
inline constexpr Wd<lay::Flgtcd> TR{95};
inline constexpr Wd<lay::Flgtcd> WT{156};
inline constexpr Wd<lay::Flgtcd> GAMMA{157};
inline constexpr Arr<lay::Flgtcd, 20> ALPHA{22};  // second name of ALSCHD
}  // namespace flgtcd

}  // namespace veldor
