// SUPBOD: the supersonic body work record.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supbod { static constexpr std::size_t base = 0, size = 229; };
}  // namespace lay

using Supbod = Store<lay::Supbod>;

}  // namespace veldor
