// WBHCAL: the wing-body-tail work record: the subsonic view "WBT" (namespace
// wbhcal) and the supersonic view "STP" (namespace wbhcal::stp) of the same
// storage.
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

// Supersonic view "STP" (tail quantities of the horizontal tail H).
namespace stp {
inline constexpr Wd<lay::Wbhcal> CD0VT{0};       // vertical-tail zero-lift drag
inline constexpr Arr<lay::Wbhcal, 20> CMAT{1};   // 1-20 tail contribution to CMA per angle
inline constexpr Arr<lay::Wbhcal, 20> DCLT{21};  // 21-40 lift increment of the tail per angle
inline constexpr Arr<lay::Wbhcal, 20> CDAWB{41}; // 41-60 slope dCD/dalpha of the wing-body per angle
inline constexpr Wd<lay::Wbhcal> DH{61};         // body width at the tail 2 (SSPN_H - SSPNE_H)
inline constexpr Wd<lay::Wbhcal> PLANH{62};      // beta A_e,H (1 + taper)(1 + tan L / beta) (taper not 0)
inline constexpr Wd<lay::Wbhcal> CARRYH{63};     // carry-over integral of the tail
inline constexpr Wd<lay::Wbhcal> KBH{64};        // K_B(H)
inline constexpr Wd<lay::Wbhcal> KHB{65};        // K_H(B)
inline constexpr Wd<lay::Wbhcal> KHBCLA{66};     // K_H(B) CLA_H
inline constexpr Wd<lay::Wbhcal> KBHCLA{67};     // K_B(H) CLA_H
inline constexpr Wd<lay::Wbhcal> SV{68};         // span position of the wing-tip vortex / exposed semi-span
inline constexpr Wd<lay::Wbhcal> RH{69};         // tail-root body radius, then the largest body radius
inline constexpr Arr<lay::Wbhcal, 20> TIPIV{70};   // 70-89 tail interference factor of the wing-tip vortex
inline constexpr Arr<lay::Wbhcal, 20> DCLAV{90};   // 90-109 tail lift-curve-slope increment of the tip vortex
inline constexpr Arr<lay::Wbhcal, 20> GAMT{110};   // 110-129 body-vortex strength at the tail
inline constexpr Wd<lay::Wbhcal> KIBH{130};      // k_B(H), k_H(B) (charts 4.3.1.2-12A, -12B)
inline constexpr Wd<lay::Wbhcal> KIHB{131};
inline constexpr Arr<lay::Wbhcal, 20> IVT{132};    // 132-151 body-vortex interference factor at the tail
inline constexpr Wd<lay::Wbhcal> SMRAT{152};     // IBW CMA(1) / IBW CLA(1)
inline constexpr Wd<lay::Wbhcal> CD0WBT{153};    // zero-lift drag of the wing-body-tail
inline constexpr Wd<lay::Wbhcal> CD0ALL{154};    // zero-lift drag of the complete configuration
inline constexpr Wd<lay::Wbhcal> CD0VF{155};     // ventral-fin zero-lift drag
}  // namespace stp
}  // namespace wbhcal

}  // namespace veldor
