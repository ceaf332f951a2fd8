// SUPWBB: the supersonic wing-body (words 0-60) and body-tail (words 61-121) work record.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supwbb { static constexpr std::size_t base = 0, size = 122; };
// One body combination: the wing-body at words 0-60, the body-tail at words
// 61-121 in the same layout.
struct SupwbbComb { static constexpr std::size_t base = 0, size = 61; };
template <> inline constexpr bool embeds<Supwbb, SupwbbComb> = true;
}  // namespace lay

using Supwbb = Store<lay::Supwbb>;

namespace supwbb {
inline constexpr Area<lay::Supwbb, lay::SupwbbComb, 0> WB{};   // wing-body
inline constexpr Area<lay::Supwbb, lay::SupwbbComb, 61> BT{};  // body-tail
}  // namespace supwbb

}  // namespace veldor
