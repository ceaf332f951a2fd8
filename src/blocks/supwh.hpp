// SUPWH: the supersonic lifting-surface work record, wing view (words
// 0-140) and horizontal-tail view (words 141-281).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supwh { static constexpr std::size_t base = 0, size = 303; };
// One lifting surface of the supersonic methods: the wing at words 0-140,
// the horizontal tail at words 141-281 in the same layout.
struct SupwhSurf { static constexpr std::size_t base = 0, size = 141; };
template <> inline constexpr bool embeds<Supwh, SupwhSurf> = true;
}  // namespace lay

using Supwh = Store<lay::Supwh>;

namespace supwh {
inline constexpr Area<lay::Supwh, lay::SupwhSurf, 0> WING{};
inline constexpr Area<lay::Supwh, lay::SupwhSurf, 141> TAIL{};
inline constexpr Wd<lay::Supwh> HGRND{15};  // current ground height (UNUSED in free air)
inline constexpr Wd<lay::SupwhSurf> CD0W{79};   // supersonic zero-lift drag of the surface
}  // namespace supwh

}  // namespace veldor
