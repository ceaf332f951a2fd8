// WHWB: the body-vortex and tip-vortex factors FACT (words 0-181; the
// body-vortex factors of the wing, FACTW, and of the tail, FACTH, share one
// layout), and the wing-body area WB (182-220) and body-tail area HB
// (221-259), which share another.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Whwb { static constexpr std::size_t base = 0, size = 260; };
struct WhwbArea { static constexpr std::size_t base = 0, size = 39; };
// The body-vortex factors of one surface: its ratio word, then the per-angle
// interference factors and vortex strengths (wing at word 0, tail at 141).
struct WhwbFact { static constexpr std::size_t base = 0, size = 41; };
}  // namespace lay

using Whwb = Store<lay::Whwb>;

namespace whwb {
inline constexpr Arr<lay::Whwb, 182> FACT{0};  // the factor arrays, words 0-181 ("FACT")
inline constexpr Area<lay::Whwb, lay::WhwbFact, 0> FACTW{};    // the wing's, words 0-40
inline constexpr Area<lay::Whwb, lay::WhwbFact, 141> FACTH{};  // the tail's, words 141-181
// Area FACTW / FACTH.
inline constexpr Wd<lay::WhwbFact> RATIO{0};       // (SSPN - SSPNE) / SSPN of the surface
inline constexpr Arr<lay::WhwbFact, 20> IV{1};     // 1-20 body-vortex interference factor
inline constexpr Arr<lay::WhwbFact, 20> GAM{21};   // 21-40 body-vortex strength
inline constexpr Arr<lay::Whwb, 20> TIPIV{41};   // 41-60 wing tip-vortex factor on the tail
inline constexpr Arr<lay::Whwb, 20> HVORT{61};   // 61-80 wing vortex height at the tail
inline constexpr Arr<lay::Whwb, 20> BVORT{81};   // 81-100 wing vortex span at the tail
inline constexpr Arr<lay::Whwb, 20> EPSEFF{101}; // 101-120 effective downwash (tip-vortex option)
inline constexpr Arr<lay::Whwb, 20> DEDAEF{121}; // 121-140 its slope
inline constexpr Area<lay::Whwb, lay::WhwbArea, 182> WB{};  // wing-body area
inline constexpr Area<lay::Whwb, lay::WhwbArea, 221> HB{};  // body-tail area
// Area WB / HB (words 0 and 23-38 are left alone by the combination step).
inline constexpr Wd<lay::WhwbArea> KWB{1};      // K_W(B), chart 4.3.1.2-10-A
inline constexpr Wd<lay::WhwbArea> KBW{2};      // K_B(W), chart 4.3.1.2-10-B
inline constexpr Wd<lay::WhwbArea> KWBCLA{3};   // K_W(B) x CLA(1) of the surface alone
inline constexpr Wd<lay::WhwbArea> KBWCLA{4};   // K_B(W) x CLA(1) of the surface alone
inline constexpr Wd<lay::WhwbArea> CD0C{5};     // copy of CD0WB
inline constexpr Wd<lay::WhwbArea> KIWB{6};     // k_W(B), incidence factor (chart 4.3.1.2-12-A1)
inline constexpr Wd<lay::WhwbArea> KIBW{7};     // k_B(W), incidence factor (chart 4.3.1.2-12-A2)
inline constexpr Wd<lay::WhwbArea> KIWBCL{8};   // k_W(B) x CLA(1) of the surface alone
inline constexpr Wd<lay::WhwbArea> KIBWCL{9};   // k_B(W) x CLA(1) of the surface alone
inline constexpr Wd<lay::WhwbArea> KICLA{10};   // KIWBCL + KIBWCL
inline constexpr Wd<lay::WhwbArea> XACC{11};    // combination aerodynamic centre at the first angle, CBARR
inline constexpr Wd<lay::WhwbArea> XACB{12};    // centre of the body-carried lift, CBARR
inline constexpr Wd<lay::WhwbArea> XACBR{13};   // the same / CHRDRE
inline constexpr Wd<lay::WhwbArea> XACB0{14};   // its low-speed value (0.5 or chart 4.3.2.2-36-B)
inline constexpr Wd<lay::WhwbArea> CM0R{15};    // zero-lift moment of the combination by regression
inline constexpr Wd<lay::WhwbArea> CD0WB{16};   // zero-lift drag of the combination
inline constexpr Wd<lay::WhwbArea> RWB{17};     // wing-body interference factor (chart 4.3.3.1-37)
inline constexpr Wd<lay::WhwbArea> RNB{18};     // Reynolds number on the body length
inline constexpr Wd<lay::WhwbArea> CLMRAT{19};  // maximum-lift ratio (chart 4.3.1.4-12B)
inline constexpr Wd<lay::WhwbArea> ALMRAT{20};  // ratio of the angles of maximum lift (chart 4.3.1.4-12C)
inline constexpr Wd<lay::WhwbArea> CLMAX{21};   // combination maximum lift, CLMXSF x CLMRAT
inline constexpr Wd<lay::WhwbArea> ALCLMX{22};  // combination angle of maximum lift, ALCLMX x ALMRAT
}  // namespace whwb

}  // namespace veldor
