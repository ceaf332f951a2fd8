// WBHCAL: the wing-body-tail work ("WBT").
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Wbhcal { static constexpr std::size_t base = 0, size = 156; };
}  // namespace lay

using Wbhcal = Store<lay::Wbhcal>;

namespace wbhcal {
inline constexpr Wd<lay::Wbhcal> KHB{0};      // K_H(B)
inline constexpr Wd<lay::Wbhcal> KBH{1};      // K_B(H)
inline constexpr Wd<lay::Wbhcal> KHBCLA{2};   // K_H(B) times the tail CLA(1)
inline constexpr Wd<lay::Wbhcal> KBHCLA{3};   // K_B(H) times the tail CLA(1)
inline constexpr Arr<lay::Wbhcal, 20> DCLAV{25};   // 25-44 tail lift-slope increment, tip-vortex option
inline constexpr Arr<lay::Wbhcal, 20> GAMT{45};    // 45-64 body-vortex strength at the tail
inline constexpr Wd<lay::Wbhcal> CD0VT{65};   // vertical tail plus ventral fin zero-lift drag
inline constexpr Wd<lay::Wbhcal> CD0ALL{66};  // zero-lift drag of the complete configuration
inline constexpr Arr<lay::Wbhcal, 20> IVT{67};     // 67-86 body-vortex factor on the tail
inline constexpr Arr<lay::Wbhcal, 20> CMAT{87};    // 87-106 tail contribution to CMA
inline constexpr Wd<lay::Wbhcal> REQT{107};   // equivalent body radius at the tail
inline constexpr Wd<lay::Wbhcal> XQCT{108};   // XH + XMACQC of the tail
inline constexpr Arr<lay::Wbhcal, 20> CLTB{109};   // 109-128 tail lift in presence of the body
inline constexpr Arr<lay::Wbhcal, 20> CLTV{129};   // 129-148 tail lift induced by the body vortices
inline constexpr Wd<lay::Wbhcal> KIHB{149};   // k_H(B)
inline constexpr Wd<lay::Wbhcal> KIBH{150};   // k_B(H)
}  // namespace wbhcal

}  // namespace veldor
