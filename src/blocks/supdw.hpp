// SUPDW: the supersonic downwash work record.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supdw { static constexpr std::size_t base = 0, size = 237; };
}  // namespace lay

using Supdw = Store<lay::Supdw>;

namespace supdw {
inline constexpr Wd<lay::Supdw> NDWROW{236};  // integer: angles with a valid downwash, -1 all, 0 none
}  // namespace supdw

}  // namespace veldor
