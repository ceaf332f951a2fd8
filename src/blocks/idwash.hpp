// IDWASH: the downwash and dynamic-pressure ratio at the horizontal tail.
#pragma once

#include "blocks/select.hpp"

namespace veldor {

namespace lay {
struct Idwash { static constexpr std::size_t base = 0, size = 61; };
template <> inline constexpr bool embeds<Idwash, Select> = true;
}  // namespace lay

using Idwash = Store<lay::Idwash>;

namespace idwash {
inline constexpr Arr<lay::Idwash, 60> ROWS{1};  // the rows the static-pass reset clears
inline constexpr Arr<lay::Idwash, 20> QOQINF{1};  // words 1-20
inline constexpr Arr<lay::Idwash, 20> EPSLON{21}; // words 21-40, degrees
inline constexpr Arr<lay::Idwash, 20> DEODA{41};  // words 41-60
}  // namespace idwash

}  // namespace veldor
