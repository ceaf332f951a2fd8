// The result blocks in the IOM layout: IBODY and IWING (401 words), IHT, IVT,
// IVF, IBW, IBH, IBV, IBWH, IBWV and IBWHV (381 words). Word 0 is the
// selection flag; then 20 reals per quantity, one per angle of attack:
// iom::CD + i is the word of CD at angle i (i from 0), and so on. The static
// quantities (words 0-200) are the layout Iom, which IPOWER shares.
#pragma once

#include "blocks/select.hpp"

namespace veldor {

namespace lay {
struct Iom { static constexpr std::size_t base = 0, size = 201; };
struct Block { static constexpr std::size_t base = 0, size = 381; };
struct BigBlock { static constexpr std::size_t base = 0, size = 401; };
template <> inline constexpr bool embeds<Iom, Select> = true;
template <> inline constexpr bool embeds<Block, Select> = true;
template <> inline constexpr bool embeds<Block, Iom> = true;
template <> inline constexpr bool embeds<BigBlock, Select> = true;
template <> inline constexpr bool embeds<BigBlock, Iom> = true;
template <> inline constexpr bool embeds<BigBlock, Block> = true;
}  // namespace lay

using BigBlock = Store<lay::BigBlock>;  // IBODY, IWING
using Block = Store<lay::Block>;        // IHT, IVT, IVF, IBW, IBH, IBV, IBWH, IBWV, IBWHV

namespace iom {
inline constexpr Arr<lay::Iom, 20> CD{1};
inline constexpr Arr<lay::Iom, 20> CL{21};
inline constexpr Arr<lay::Iom, 20> CM{41};
inline constexpr Arr<lay::Iom, 20> CN{61};
inline constexpr Arr<lay::Iom, 20> CA{81};
inline constexpr Arr<lay::Iom, 20> CLA{101};
inline constexpr Arr<lay::Iom, 20> CMA{121};
inline constexpr Arr<lay::Iom, 20> CYB{141};
inline constexpr Arr<lay::Iom, 20> CNB{161};
inline constexpr Arr<lay::Iom, 20> CLB{181};
// Dynamic derivatives (words 201-380; CLQ to CMAD carry the first angle only).
inline constexpr Arr<lay::Block, 20> CLQ{201};
inline constexpr Arr<lay::Block, 20> CMQ{221};
inline constexpr Arr<lay::Block, 20> CLAD{241};
inline constexpr Arr<lay::Block, 20> CMAD{261};
inline constexpr Arr<lay::Block, 20> CLP{281};
inline constexpr Arr<lay::Block, 20> CYP{301};
inline constexpr Arr<lay::Block, 20> CNP{321};
inline constexpr Arr<lay::Block, 20> CNR{341};
inline constexpr Arr<lay::Block, 20> CLR{361};
}  // namespace iom

// Section-coordinate input of a user-defined section, held in the result
// block of the surface's body combination (IBW wing, IBH horizontal tail,
// IBV vertical tail, IVF ventral fin) until the first reset of the blocks.
namespace secin {
inline constexpr Wd<lay::Block> TYPEIN{131};
inline constexpr Wd<lay::Block> NPTS{212};
inline constexpr Arr<lay::Block, 50> XCORD{213};   // words 213-262
inline constexpr Arr<lay::Block, 50> YUPPER{263};  // words 263-312
inline constexpr Arr<lay::Block, 50> YLOWER{313};  // words 313-362
inline constexpr Arr<lay::Block, 50> MEAN{263};    // second name of YUPPER
inline constexpr Arr<lay::Block, 50> THICK{313};   // second name of YLOWER
inline constexpr Arr<lay::Block, 80> NACA{132};    // words 132-211: the surface's NACA card, one column a word
}  // namespace secin

}  // namespace veldor
