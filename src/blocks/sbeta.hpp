// SBETA: the lateral-directional work record.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Sbeta { static constexpr std::size_t base = 0, size = 486; };
struct SbetaSet { static constexpr std::size_t base = 0, size = 135; };  // subsonic lateral set
// Transonic view: the wing words 135-242 ("TRA"); the horizontal tail uses
// the same layout at words 243-350 ("TRAH").
struct SbetaTra { static constexpr std::size_t base = 135, size = 108; };
template <> inline constexpr bool embeds<Sbeta, SbetaTra> = true;
}  // namespace lay

using Sbeta = Store<lay::Sbeta>;

namespace sbeta {
inline constexpr Area<lay::Sbeta, lay::SbetaTra, 135> TRA{};   // transonic wing
inline constexpr Area<lay::Sbeta, lay::SbetaTra, 243> TRAH{};  // transonic horizontal tail
}  // namespace sbeta

// Subsonic view: the lateral-directional words of the wing set (wing, body,
// vertical tail, twin panels; area WSET) and of the horizontal-tail set
// (horizontal tail, body, ventral fin; area HSET), counted from the start of
// the set. Per-angle arrays name the word of the first angle (word + i - 1 for
// angle index i).
namespace sbeta {
inline constexpr Area<lay::Sbeta, lay::SbetaSet, 0> WSET{};    // wing set
inline constexpr Area<lay::Sbeta, lay::SbetaSet, 351> HSET{};  // horizontal-tail set
inline constexpr std::size_t SETLEN = 135;  // TRANSITIONAL: lay::SbetaSet::size
inline constexpr Wd<lay::SbetaSet> ZROOT{0};    // height term of the exposed root
inline constexpr Wd<lay::SbetaSet> FBREAK{1};   // span fraction inboard of the dihedral break
inline constexpr Wd<lay::SbetaSet> FSPAN{2};    // full-span fraction, 1
inline constexpr Wd<lay::SbetaSet> ZC4R{3};     // height of the root quarter chord, positive below
inline constexpr Wd<lay::SbetaSet> CLAV{4};     // panel lift-curve slope at its effective aspect ratio, per radian
inline constexpr Wd<lay::SbetaSet> ARTWIN{5};   // twin panels' aspect ratio BV^2 / SV
inline constexpr Wd<lay::SbetaSet> SECK{6};     // section slope over 2 pi, per radian
inline constexpr Wd<lay::SbetaSet> FUSCOR{7};   // fuselage correction of the sweep term
inline constexpr Wd<lay::SbetaSet> XHTV{8};     // panel LE to the tail's MAC quarter chord, at the tail height
inline constexpr Wd<lay::SbetaSet> CHTV{9};     // panel chord at the tail height
inline constexpr Wd<lay::SbetaSet> ARMV{10};    // panel arm behind the moment reference centre
inline constexpr Wd<lay::SbetaSet> HGTV{11};    // panel height above the moment reference centre
inline constexpr Wd<lay::SbetaSet> DCLDIH{12};  // body increment of the dihedral term
inline constexpr Wd<lay::SbetaSet> DCLZW{13};   // rolling-moment increment of the surface height
inline constexpr Wd<lay::SbetaSet> KNBODY{14};  // body yawing-moment factor
inline constexpr Arr<lay::SbetaSet, 20> CYB0{15};    // 15-34 side force before the Mach correction
inline constexpr Arr<lay::SbetaSet, 20> CYBCL{35};   // 35-54 CYB / CL with the Mach correction
inline constexpr Wd<lay::SbetaSet> KRL{55};     // Reynolds-number factor of the body yawing moment
inline constexpr Wd<lay::SbetaSet> KZW{56};     // side-force interference factor of the surface height
inline constexpr Wd<lay::SbetaSet> CLSUM{57};   // two-panel lift weighting
inline constexpr Wd<lay::SbetaSet> DMAX{58};    // largest body depth
inline constexpr Wd<lay::SbetaSet> D75{59};     // body depth at 0.75 l
inline constexpr Wd<lay::SbetaSet> D25{60};     // body depth at 0.25 l
inline constexpr Wd<lay::SbetaSet> SIDEA{61};   // body side area
inline constexpr Wd<lay::SbetaSet> XTIP{62};    // x of the tip mid-chord point
inline constexpr Wd<lay::SbetaSet> C31I{63};    // partial-span dihedral chart at the break
inline constexpr Wd<lay::SbetaSet> C31F{64};    // the same at the full span
inline constexpr Wd<lay::SbetaSet> C30A{65};    // Mach factor of the dihedral effect
inline constexpr Wd<lay::SbetaSet> C29{66};     // dihedral effect per degree
inline constexpr Wd<lay::SbetaSet> C27{67};     // sweep term CLB / CL
inline constexpr Wd<lay::SbetaSet> C30B{68};    // twist term
inline constexpr Wd<lay::SbetaSet> C28B{69};    // aspect-ratio term CLB / CL
inline constexpr Wd<lay::SbetaSet> C28A{70};    // Mach factor of the sweep term
inline constexpr Wd<lay::SbetaSet> BWIDTH{71};  // body width at the surface
inline constexpr Wd<lay::SbetaSet> C24B{72};    // twin-panel lift factor
inline constexpr Wd<lay::SbetaSet> C24C{73};    // twin-panel body factor
inline constexpr Wd<lay::SbetaSet> C24A{74};    // twin-panel span-ratio factor
inline constexpr Arr<lay::SbetaSet, 20> CNBCL2{75};  // 75-94 CNB / CL^2 per degree
inline constexpr Arr<lay::SbetaSet, 20> CLBSW{95};   // 95-114 sweep, aspect-ratio and twist part of CLB
inline constexpr Wd<lay::SbetaSet> AREFF{115};  // panel effective aspect ratio
inline constexpr Wd<lay::SbetaSet> SIDEW{116};  // sidewash and dynamic-pressure factor
inline constexpr Wd<lay::SbetaSet> KPANEL{117}; // empirical side-force factor of the panel
inline constexpr Wd<lay::SbetaSet> KAREA{118};  // area factor of the end-plate effect
inline constexpr Wd<lay::SbetaSet> KBODYV{119}; // effective-aspect-ratio factor of the panel on the body
inline constexpr Wd<lay::SbetaSet> KENDP{120};  // end-plate factor of the horizontal tail
inline constexpr Wd<lay::SbetaSet> DIHED{121};  // mean dihedral, degrees
inline constexpr Wd<lay::SbetaSet> BMAXW{122};  // largest body width
inline constexpr Wd<lay::SbetaSet> POUT{125};   // outer-panel rolling term
inline constexpr Wd<lay::SbetaSet> PINB{126};   // inboard-panel rolling term
inline constexpr Wd<lay::SbetaSet> C27O{127};   // outer panel: sweep term
inline constexpr Wd<lay::SbetaSet> C28BO{128};  //   aspect-ratio term
inline constexpr Wd<lay::SbetaSet> C28AO{129};  //   Mach factor of the sweep term
inline constexpr Wd<lay::SbetaSet> LOWARO{130}; //   low-aspect-ratio form -2 / (3 RAD A)
inline constexpr Wd<lay::SbetaSet> C27I{131};   // inboard panel: the same four
inline constexpr Wd<lay::SbetaSet> C28BI{132};
inline constexpr Wd<lay::SbetaSet> C28AI{133};
inline constexpr Wd<lay::SbetaSet> LOWARI{134};
}  // namespace sbeta

}  // namespace veldor
