// The result blocks in the IOM layout, IPOWER and IDWASH.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

// Word 0: selection flag; then 20 reals per quantity, one per angle of attack.
// iom::CD + i is the word of CD at angle i (i from 0), and so on.
namespace iom {
inline constexpr std::size_t SELECT = 0;
inline constexpr std::size_t CD = 1;
inline constexpr std::size_t CL = 21;
inline constexpr std::size_t CM = 41;
inline constexpr std::size_t CN = 61;
inline constexpr std::size_t CA = 81;
inline constexpr std::size_t CLA = 101;
inline constexpr std::size_t CMA = 121;
inline constexpr std::size_t CYB = 141;
inline constexpr std::size_t CNB = 161;
inline constexpr std::size_t CLB = 181;
inline constexpr std::size_t CLQ = 201;
inline constexpr std::size_t CMQ = 221;
inline constexpr std::size_t CLAD = 241;
inline constexpr std::size_t CMAD = 261;
inline constexpr std::size_t CLP = 281;
inline constexpr std::size_t CYP = 301;
inline constexpr std::size_t CNP = 321;
inline constexpr std::size_t CNR = 341;
inline constexpr std::size_t CLR = 361;
}  // namespace iom

using BigBlock = Record<401>;   // IBODY, IWING
using Block = Record<381>;      // IHT, IVT, IVF, IBW, IBH, IBV, IBWH, IBWV, IBWHV
using Ipower = Record<201>;
using Idwash = Record<61>;

namespace idwash {
inline constexpr std::size_t QOQINF = 1;  // words 1-20
inline constexpr std::size_t EPSLON = 21; // words 21-40, degrees
inline constexpr std::size_t DEODA = 41;  // words 41-60
}  // namespace idwash

}  // namespace veldor
