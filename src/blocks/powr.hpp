// POWR: the power, dynamic-derivative and device work record.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Powr { static constexpr std::size_t base = 0, size = 315; };
}  // namespace lay

using Powr = Store<lay::Powr>;

}  // namespace veldor
