// Geometry and method work records.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

// SURFDATA: the per-surface record of the wing (WINGD) and horizontal tail
// (HTDATA): part A (geometry and per-case method values) then part B from
// word 195 (current Mach number and beta, zero-Mach lift curve, lift chain).
using Surfdata = Record<244>;
namespace surf {
inline constexpr std::size_t PARTB = 195;
inline constexpr std::size_t CMACH = 195;
inline constexpr std::size_t BETA = 196;
inline constexpr std::size_t RNNUB = 128;  // Reynolds number per foot of the condition
}  // namespace surf

// VTDATA: two part-A records, vertical tail (words 0-194) and ventral fin
// (words 195-389).
using Vtdata = Record<390>;
namespace vtdata {
inline constexpr std::size_t VT = 0;
inline constexpr std::size_t VF = 195;
}  // namespace vtdata

using Bdata = Record<762>;
namespace bdata {
inline constexpr std::size_t X1 = 10;    // first body station before the origin shift
inline constexpr std::size_t XCG = 32;   // copies of SYNTHS XCG, XW, ZW, ALIW, ZCG
inline constexpr std::size_t XW = 64;
inline constexpr std::size_t ZW = 73;
inline constexpr std::size_t ALIW = 76;
inline constexpr std::size_t ZCG = 81;
}  // namespace bdata
using Whaero = Record<322>;
using Whwb = Record<260>;
using Wbhcal = Record<156>;
using Powr = Record<315>;
using Sbeta = Record<486>;
using Supbod = Record<229>;
using Supwh = Record<303>;
using Supwbb = Record<122>;
using Supdw = Record<237>;
using Level2 = Record<23>;

namespace level2 {
inline constexpr std::size_t IFLAG1 = 14;  // integer fairing flags
inline constexpr std::size_t IFLAG2 = 15;
}  // namespace level2

}  // namespace veldor
