// VTDATA: two part-A surface records, the vertical tail (words 0-194) and
// the ventral fin (words 195-389), each in the layout of SURFDATA part A.
#pragma once

#include "blocks/surfdata.hpp"

namespace veldor {

namespace lay {
struct Vtdata { static constexpr std::size_t base = 0, size = 390; };
}  // namespace lay

using Vtdata = Store<lay::Vtdata>;

namespace vtdata {
inline constexpr Area<lay::Vtdata, lay::SurfA, 0> VT{};    // vertical tail
inline constexpr Area<lay::Vtdata, lay::SurfA, 195> VF{};  // ventral fin
}  // namespace vtdata

}  // namespace veldor
