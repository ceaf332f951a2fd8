// SUPWBB: the supersonic combination work record: the wing-body view "SWB"
// (area WB, words 0-60) and the body-horizontal tail view "SHB" (area BT, the
// same layout at words 61-121). The transonic combination steps write words
// of the same views.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supwbb { static constexpr std::size_t base = 0, size = 122; };
// One body combination: the wing-body at words 0-60, the body-tail at words
// 61-121 in the same layout.
struct SupwbbComb { static constexpr std::size_t base = 0, size = 61; };
template <> inline constexpr bool embeds<Supwbb, SupwbbComb> = true;
}  // namespace lay

using Supwbb = Store<lay::Supwbb>;

namespace supwbb {
inline constexpr Area<lay::Supwbb, lay::SupwbbComb, 0> WB{};   // wing-body
inline constexpr Area<lay::Supwbb, lay::SupwbbComb, 61> BT{};  // body-tail
// Words of one combination (surface S with the body).
inline constexpr Wd<lay::SupwbbComb> KIWB{1};    // k_W(B), incidence interference factor (chart 4.3.1.2-12B)
inline constexpr Wd<lay::SupwbbComb> XCPB{2};    // body centre of pressure aft of the exposed-root LE, in CBARR
inline constexpr Wd<lay::SupwbbComb> CD0{3};     // zero-lift drag of the combination
inline constexpr Wd<lay::SupwbbComb> D{4};       // body width at the surface
inline constexpr Wd<lay::SupwbbComb> BETA{5};
inline constexpr Wd<lay::SupwbbComb> KBWCLA{6};  // K_B(W) CLA_S, carry-over lift-curve slope
inline constexpr Wd<lay::SupwbbComb> XCPBW{7};   // centre of the carried-over lift aft of the exposed-root LE, in CBARR
inline constexpr Wd<lay::SupwbbComb> LAD{8};     // l_A / mean body diameter
inline constexpr Wd<lay::SupwbbComb> INCCLA{9};  // incidence x CLA_S, the lift of the surface incidence
inline constexpr Wd<lay::SupwbbComb> KBW{10};    // K_B(W)
inline constexpr Arr<lay::SupwbbComb, 20> IV{11};   // 11-30 vortex interference factor per angle
inline constexpr Wd<lay::SupwbbComb> CARRY{31};  // carry-over integral (0 when the body ends ahead of the exposed
                                                 // root); transonic: chart 4.3.1.2-11A/B value
inline constexpr Wd<lay::SupwbbComb> KWBCLA{32}; // K_W(B) CLA_S
inline constexpr Wd<lay::SupwbbComb> LND{33};    // l_N / mean body diameter
inline constexpr Wd<lay::SupwbbComb> KWB{34};    // K_W(B)
inline constexpr Wd<lay::SupwbbComb> XCP{35};    // centre of pressure of the combination aft of the exposed-root LE, in CBARR
inline constexpr Wd<lay::SupwbbComb> KIBW{36};   // k_B(W), incidence carry-over factor (chart 4.3.1.2-12A)
inline constexpr Wd<lay::SupwbbComb> LA{37};     // cylinder length between nose and exposed-root LE (at least 0)
inline constexpr Wd<lay::SupwbbComb> F37{38};    // chart 4.3.2.2-37A or -37B (carry-over centre of pressure / c_re)
inline constexpr Arr<lay::SupwbbComb, 20> GAM{39};  // 39-58 body-vortex strength per angle
inline constexpr Wd<lay::SupwbbComb> PLAN{59};   // beta A_e (1 + taper)(1 + tan L / beta) (taper not 0)
inline constexpr Wd<lay::SupwbbComb> F23{60};    // chart 4.2.2.1-23A or -23B (nose centre of pressure)
}  // namespace supwbb

}  // namespace veldor
