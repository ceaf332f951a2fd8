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

}  // namespace veldor
