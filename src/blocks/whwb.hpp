// WHWB: the body-vortex and tip-vortex factors FACT (words 0-181), and the
// wing-body area WB (182-220) and body-tail area HB (221-259), which share one
// layout.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Whwb { static constexpr std::size_t base = 0, size = 260; };
struct WhwbArea { static constexpr std::size_t base = 0, size = 39; };
}  // namespace lay

using Whwb = Store<lay::Whwb>;

namespace whwb {
inline constexpr Arr<lay::Whwb, 182> FACT{0};  // the factor arrays, words 0-181 ("FACT")
inline constexpr Wd<lay::Whwb> RATIOW{0};   // (SSPN - SSPNE) / SSPN of the wing
inline constexpr Arr<lay::Whwb, 20> IVW{1};      // 1-20 body-vortex factor on the wing
inline constexpr Arr<lay::Whwb, 20> GAMW{21};    // 21-40 body-vortex strength at the wing
inline constexpr Arr<lay::Whwb, 20> TIPIV{41};   // 41-60 wing tip-vortex factor on the tail
inline constexpr Arr<lay::Whwb, 20> HVORT{61};   // 61-80 wing vortex height at the tail
inline constexpr Arr<lay::Whwb, 20> BVORT{81};   // 81-100 wing vortex span at the tail
inline constexpr Arr<lay::Whwb, 20> EPSEFF{101}; // 101-120 effective downwash (tip-vortex option)
inline constexpr Arr<lay::Whwb, 20> DEDAEF{121}; // 121-140 its slope
inline constexpr Wd<lay::Whwb> RATIOH{141}; // (SSPN - SSPNE) / SSPN of the horizontal tail
inline constexpr Arr<lay::Whwb, 20> IVH{142};    // 142-161 body-vortex factor on the tail
inline constexpr Arr<lay::Whwb, 20> GAMH{162};   // 162-181 body-vortex strength at the tail
inline constexpr Area<lay::Whwb, lay::WhwbArea, 182> WB{};  // wing-body area
inline constexpr Area<lay::Whwb, lay::WhwbArea, 221> HB{};  // body-tail area
inline constexpr std::size_t AREA_SIZE = 39;  // TRANSITIONAL: lay::WhwbArea::size
// Area WB / HB.
inline constexpr Wd<lay::WhwbArea> KWB{1};      // K_W(B)
inline constexpr Wd<lay::WhwbArea> KBW{2};      // K_B(W)
inline constexpr Wd<lay::WhwbArea> KWBCLA{3};   // CLA-W(B), K_W(B) times the surface CLA(1)
inline constexpr Wd<lay::WhwbArea> KBWCLA{4};   // CLA-B(W), K_B(W) times the surface CLA(1)
inline constexpr Wd<lay::WhwbArea> XACBW{12};   // XAC/C-B(W): centre of the carried-over lift, in CBARR
inline constexpr Wd<lay::WhwbArea> CD0WB{16};   // zero-lift drag of the combination
}  // namespace whwb

}  // namespace veldor
