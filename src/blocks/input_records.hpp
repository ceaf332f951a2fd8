// Input records filled from the namelists.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

using Flgtcd = Record<166>;
namespace flgtcd {
inline constexpr std::size_t NMACH = 0;
inline constexpr std::size_t NALPHA = 1;
inline constexpr std::size_t MACH = 2;     // MACH(i) is word 1 + i
inline constexpr std::size_t ALSCHD = 22;  // words 22-41
inline constexpr std::size_t RNNUB = 42;   // words 42-61
inline constexpr std::size_t PINF = 73;    // words 73-92
inline constexpr std::size_t ALT = 96;     // words 96-115
inline constexpr std::size_t TINF = 116;   // words 116-135
inline constexpr std::size_t VINF = 136;   // words 136-155
inline constexpr std::size_t NALT = 158;
inline constexpr std::size_t LOOP = 159;
}  // namespace flgtcd

using Option = Record<5>;
namespace option {
inline constexpr std::size_t SREF = 0;
inline constexpr std::size_t CBARR = 1;
inline constexpr std::size_t ROUGFC = 2;
inline constexpr std::size_t BLREF = 3;
inline constexpr std::size_t NPLOT = 4;  // plot run counter
}  // namespace option

using Syntss = Record<19>;
namespace syntss {
inline constexpr std::size_t VERTUP = 9;
inline constexpr std::size_t SCALE = 12;
}  // namespace syntss

using Bodyi = Record<129>;
namespace bodyi {
inline constexpr std::size_t METHOD = 127;
}  // namespace bodyi

// WINGI and HTI share the planform/section layout; VTI holds the vertical
// tail (from word 0) and the ventral fin (from word 162).
using Wingi = Record<101>;
using Hti = Record<154>;
using Vti = Record<316>;
namespace surfi {
inline constexpr std::size_t SSPNE = 2;
inline constexpr std::size_t SSPN = 3;
inline constexpr std::size_t SAVSI = 6;
inline constexpr std::size_t SAVSO = 7;
inline constexpr std::size_t TYPE = 14;
inline constexpr std::size_t CLALPA = 20;  // words 20-39, per Mach index
inline constexpr std::size_t CLMAX = 40;   // words 40-59
inline constexpr std::size_t CAMBER = 63;
inline constexpr std::size_t CLMAXL = 67;
inline constexpr std::size_t CLAMO = 68;
inline constexpr std::size_t ARCL = 91;
inline constexpr std::size_t DWASH = 100;  // WINGI only
}  // namespace surfi
namespace vti {
inline constexpr std::size_t VF_SAVSI = 168;
inline constexpr std::size_t VF_SAVSO = 169;
inline constexpr std::size_t VF_CAMBER = 225;
inline constexpr std::size_t VF_ARCL = 253;
}  // namespace vti

using Power = Record<50>;
namespace power {
inline constexpr std::size_t BLF = 42;
inline constexpr std::size_t ROUNDN = 45;
}  // namespace power

using Flapin = Record<138>;

// EXPER: experimental-data bookkeeping (116 integer and real words).
using Exper = Record<116>;
namespace exper {
inline constexpr std::size_t NEXPR = 0;
inline constexpr std::size_t EXPLST = 1;  // words 1-100
}  // namespace exper

}  // namespace veldor
