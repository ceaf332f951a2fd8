// IPOWER: the power-effect increments in the static IOM layout (words 0-200).
#pragma once

#include "blocks/iom.hpp"

namespace veldor {

namespace lay {
struct Ipower { static constexpr std::size_t base = 0, size = 201; };
template <> inline constexpr bool embeds<Ipower, Select> = true;
template <> inline constexpr bool embeds<Ipower, Iom> = true;
}  // namespace lay

using Ipower = Store<lay::Ipower>;

namespace ipower {
inline constexpr Arr<lay::Ipower, 200> ROWS{1};  // the rows the static-pass reset clears
}  // namespace ipower

// The section slope's work in IPOWER: the value at grid point k (1 to 32) is
// word base + k.
namespace grid {
inline constexpr Arr<lay::Ipower, 33> VUP{0};
inline constexpr Arr<lay::Ipower, 33> VLO{32};
inline constexpr Arr<lay::Ipower, 33> CPUP{64};
inline constexpr Arr<lay::Ipower, 33> CPLO{96};
inline constexpr Arr<lay::Ipower, 33> BLOC{128};
inline constexpr Arr<lay::Ipower, 33> SIGMA{160};
}  // namespace grid

}  // namespace veldor
