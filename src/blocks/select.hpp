// The selection flag, word 0 of every result block (the IOM blocks, IPOWER
// and IDWASH).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Select { static constexpr std::size_t base = 0, size = 1; };
}  // namespace lay

namespace iom {
inline constexpr Wd<lay::Select> SELECT{0};  // integer: the block is selected for print
}  // namespace iom

}  // namespace veldor
