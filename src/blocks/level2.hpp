// LEVEL2: the second-level store of the transonic fairing ("SECD").
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Level2 { static constexpr std::size_t base = 0, size = 23; };
}  // namespace lay

using Level2 = Store<lay::Level2>;

namespace level2 {
inline constexpr Wd<lay::Level2> IFLAG1{14};  // integer fairing flags
inline constexpr Wd<lay::Level2> IFLAG2{15};
}  // namespace level2

}  // namespace veldor
