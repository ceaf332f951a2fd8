// OVERLY: nine integers of run state.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
// Nine words, 0 to 8, each with one name below, so no index is spare.
struct Overly { static constexpr std::size_t base = 0, size = 9; };
}  // namespace lay

using Overly = Store<lay::Overly>;

namespace overly {
inline constexpr Wd<lay::Overly> NFLAGS{0};
inline constexpr Wd<lay::Overly> NMACHI{1};
inline constexpr Wd<lay::Overly> IMACH{2};
inline constexpr Wd<lay::Overly> NALPHI{3};
inline constexpr Wd<lay::Overly> IPASS{4};
inline constexpr Wd<lay::Overly> IFAIR{5};
inline constexpr Wd<lay::Overly> IHTOFF{6};
inline constexpr Wd<lay::Overly> IALT{7};
// Highest index the record holds, size - 1; a further word needs size raised first.
inline constexpr Wd<lay::Overly> IOVLY{8};
}  // namespace overly

}  // namespace veldor
