// POWER: the propeller, jet and low-aspect-ratio wing-body input (namelists
// PROPWR, JETPWR and LARWB).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
// The two arrays below split the record with no gap or overlap: 29 words from 0, then 21 from 29,
// and 29 + 21 = 50. Changing one length means adjusting the other or this size.
struct Power { static constexpr std::size_t base = 0, size = 50; };
}  // namespace lay

using Power = Store<lay::Power>;

namespace power {
inline constexpr Arr<lay::Power, 29> PWIN{0};   // the PROPWR and JETPWR words 0-28
inline constexpr Arr<lay::Power, 21> LBIN{29};  // the LARWB words 29-49
// Words 42 and 45 are declared ahead of the rest, so the run below skips them after BB and THETAD;
// those gaps are taken, not free.
inline constexpr Wd<lay::Power> BLF{42};
inline constexpr Wd<lay::Power> ROUNDN{45};
inline constexpr Wd<lay::Power> AIETLP{0};
inline constexpr Wd<lay::Power> NENGSP{1};
inline constexpr Wd<lay::Power> THSTCP{2};
inline constexpr Wd<lay::Power> PHALOC{3};
inline constexpr Wd<lay::Power> PHVLOC{4};
inline constexpr Wd<lay::Power> PRPRAD{5};
inline constexpr Wd<lay::Power> ENGFCT{6};
inline constexpr Wd<lay::Power> BWAPR3{7};
inline constexpr Wd<lay::Power> BWAPR6{8};
inline constexpr Wd<lay::Power> BWAPR9{9};
inline constexpr Wd<lay::Power> NOPBPE{10};
inline constexpr Wd<lay::Power> BAPR75{11};
inline constexpr Wd<lay::Power> AIETLJ{12};
inline constexpr Wd<lay::Power> NENGSJ{13};
inline constexpr Wd<lay::Power> THSTCJ{14};
inline constexpr Wd<lay::Power> JIALOC{15};
inline constexpr Wd<lay::Power> JEVLOC{16};
inline constexpr Wd<lay::Power> JEALOC{17};
inline constexpr Wd<lay::Power> JINLTA{18};
inline constexpr Wd<lay::Power> JEANGL{19};
inline constexpr Wd<lay::Power> JEVELO{20};
inline constexpr Wd<lay::Power> AMBTMP{21};
inline constexpr Wd<lay::Power> JESTMP{22};
inline constexpr Wd<lay::Power> JELLOC{23};
inline constexpr Wd<lay::Power> JETOTP{24};
inline constexpr Wd<lay::Power> AMBSTP{25};
inline constexpr Wd<lay::Power> JERAD{26};
inline constexpr Wd<lay::Power> YP{27};
inline constexpr Wd<lay::Power> CROT{28};
// From here the words also lie in LBIN, but the index still counts from the start of the record:
// ZB is word 29 and offset 0 of LBIN.
inline constexpr Wd<lay::Power> ZB{29};
// Distinct from option::SREF, which is word 0 of the OPTION record; only the namespace tells the
// names apart.
inline constexpr Wd<lay::Power> SREF{30};
inline constexpr Wd<lay::Power> DELTEP{31};
inline constexpr Wd<lay::Power> SFRONT{32};
inline constexpr Wd<lay::Power> AR{33};
inline constexpr Wd<lay::Power> R3LEOB{34};
inline constexpr Wd<lay::Power> DELTAL{35};
inline constexpr Wd<lay::Power> L{36};
inline constexpr Wd<lay::Power> SWET{37};
inline constexpr Wd<lay::Power> PERBAS{38};
inline constexpr Wd<lay::Power> SBASE{39};
inline constexpr Wd<lay::Power> HB{40};
inline constexpr Wd<lay::Power> BB{41};
inline constexpr Wd<lay::Power> XCG{43};
inline constexpr Wd<lay::Power> THETAD{44};
inline constexpr Wd<lay::Power> SBS{46};
inline constexpr Wd<lay::Power> SBSLB{47};
inline constexpr Wd<lay::Power> XCENSB{48};
// Last word of both LBIN and the record, 29 + 21 - 1 = 49.
inline constexpr Wd<lay::Power> XCENW{49};
}  // namespace power

}  // namespace veldor
