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
// Supersonic lateral view: "SLA" (words 0-30: wing, wing-body, vertical tail)
// and "SLAH" (words 31-61: horizontal tail, body-horizontal tail, ventral fin,
// the same layout).
struct SbetaSla { static constexpr std::size_t base = 0, size = 31; };
template <> inline constexpr bool embeds<Sbeta, SbetaSla> = true;
}  // namespace lay

using Sbeta = Store<lay::Sbeta>;

namespace sbeta {
inline constexpr Area<lay::Sbeta, lay::SbetaTra, 135> TRA{};   // transonic wing
inline constexpr Area<lay::Sbeta, lay::SbetaTra, 243> TRAH{};  // transonic horizontal tail
inline constexpr Area<lay::Sbeta, lay::SbetaSla, 0> SLA{};     // supersonic lateral, wing side
inline constexpr Area<lay::Sbeta, lay::SbetaSla, 31> SLAH{};   // supersonic lateral, tail side

// Supersonic lateral view (words of SLA; SLAH the same words of its area).
namespace sla {
inline constexpr Wd<lay::SbetaSla> MACH{0};
inline constexpr Wd<lay::SbetaSla> BETA{1};
inline constexpr Wd<lay::SbetaSla> XREF{2};    // x from XCG to the surface reference point
inline constexpr Wd<lay::SbetaSla> GDIH{3};    // effective dihedral, degrees
inline constexpr Wd<lay::SbetaSla> F5116{4};   // chart 5.1.1.1-6 (delta branch)
inline constexpr Wd<lay::SbetaSla> F7118{5};   // chart 7.1.1.1-8 (delta branch)
inline constexpr Wd<lay::SbetaSla> F25AE{6};   // chart 7.1.2.2-25AE
inline constexpr Wd<lay::SbetaSla> F25AR{7};   // F25AE x aspect ratio x leading-edge factor
inline constexpr Wd<lay::SbetaSla> CLBDIH{8};  // dihedral term of CLB
inline constexpr Wd<lay::SbetaSla> ZROOT{9};   // depth of the root quarter-chord point below the body axis
inline constexpr Wd<lay::SbetaSla> KZB{10};    // surface-height factor of the body side force
inline constexpr Wd<lay::SbetaSla> RNB{11};    // body Reynolds number
inline constexpr Wd<lay::SbetaSla> KRL{12};    // Reynolds-number factor K_RL
inline constexpr Wd<lay::SbetaSla> D25{13};    // body diameters at a quarter and three quarters of the length
inline constexpr Wd<lay::SbetaSla> D75{14};
inline constexpr Wd<lay::SbetaSla> SBS{15};    // body side projected area
inline constexpr Wd<lay::SbetaSla> KN{16};     // body yawing-moment factor (chart 5.2.3.1-8)
inline constexpr Wd<lay::SbetaSla> ZINC{17};   // ZROOT + root chord sin(incidence) / 4
inline constexpr Wd<lay::SbetaSla> CLBZ{18};   // surface-height term of the combination's CLB
inline constexpr Wd<lay::SbetaSla> CLBG{19};   // dihedral term of the combination's CLB
inline constexpr Wd<lay::SbetaSla> F25OO{20};  // horizontal tail on the body (SLA only): chart 5.3.1.1-25OO,
inline constexpr Wd<lay::SbetaSla> KRED{21};   //   reduced factor,
inline constexpr Wd<lay::SbetaSla> DCYH{22};   //   side-force increment
// Vertical-panel work, words 23-29 (the ventral fin's in SLAH).
inline constexpr Wd<lay::SbetaSla> FW{23};     // wing-influence factor
inline constexpr Wd<lay::SbetaSla> FB{24};     // body factor (chart 5.3.1.1-25A)
inline constexpr Wd<lay::SbetaSla> FEFF{25};   // (FW SVWB + FB SVB) / S
inline constexpr Wd<lay::SbetaSla> Y0{26};     // panel side force without the tail
inline constexpr Wd<lay::SbetaSla> FH{27};     // tail-influence factor
inline constexpr Wd<lay::SbetaSla> ZARM{28};   // vertical and longitudinal moment arms of the panel
inline constexpr Wd<lay::SbetaSla> LARM{29};
inline constexpr Wd<lay::SbetaSla> CLAV{30};   // vertical-panel lift-curve slope per degree, SREF based
}  // namespace sla

// Transonic view: words of the wing record "TRA" (the tail record "TRAH" is
// the same words of its area, 108 further on).
namespace tra {
inline constexpr Wd<lay::SbetaTra> CLA14{135};   // CLA per degree at Mach 1.4, SREF based (also the
                                                 // pass-needed flag during the fairing passes)
inline constexpr Wd<lay::SbetaTra> WAKEHW{136};  // wake half-width ratio
inline constexpr Wd<lay::SbetaTra> KAPPA{137};   // CLAMO x 57.29578 / (2 pi)
inline constexpr Wd<lay::SbetaTra> MACH{138};    // current Mach number
inline constexpr Wd<lay::SbetaTra> MFB0{139};    // force-break Mach number at zero sweep (chart 4.1.3.2-53A)
inline constexpr Wd<lay::SbetaTra> MFB{140};     // force-break Mach number with sweep (chart 4.1.3.2-53B)
inline constexpr Wd<lay::SbetaTra> F54B{141};    // chart 4.1.3.2-54B (slope loss at MFB + 0.07)
inline constexpr Wd<lay::SbetaTra> F54A{142};    // chart 4.1.3.2-54A (slope factor at MFB)
inline constexpr Wd<lay::SbetaTra> BETAFB{143};  // sqrt(1 - MFB^2), 0 when MFB > 0.98
inline constexpr Wd<lay::SbetaTra> CLAFBE{144};  // slope at MFB by the subsonic formula, exposed planform
inline constexpr Wd<lay::SbetaTra> WAKEDZ{145};  // wake-centre displacement ratio
inline constexpr Wd<lay::SbetaTra> CLAFB{146};   // CLA at MFB
inline constexpr Wd<lay::SbetaTra> CLAA{147};    // CLA at MFB + 0.07
inline constexpr Wd<lay::SbetaTra> F54C{148};    // chart 4.1.3.2-54C (slope loss at MFB + 0.14)
inline constexpr Wd<lay::SbetaTra> CLAB{149};    // CLA at MFB + 0.14
inline constexpr Arr<lay::SbetaTra, 5> MTAB{150};    // 150-154 Mach column of the slope table
inline constexpr Arr<lay::SbetaTra, 5> CLATAB{155};  // 155-159 CLA column of the table
inline constexpr Wd<lay::SbetaTra> WAKEAN{160};  // wake angle
inline constexpr Wd<lay::SbetaTra> C1{161};      // C1 of chart 4.1.3.4-24B at the exposed taper
inline constexpr Wd<lay::SbetaTra> ARLIM{162};   // ARCL / ((C1 + 1) cos(inboard LE sweep))
inline constexpr Wd<lay::SbetaTra> LARPAR{163};  // (C1 + 1) A cos LE / 0.8
inline constexpr Wd<lay::SbetaTra> CLMB{164};    // base maximum lift, SREF based
inline constexpr Wd<lay::SbetaTra> ALM25A{165};  // angle of maximum lift, chart 4.1.3.4-25A, degrees
inline constexpr Wd<lay::SbetaTra> DAL25B{166};  // angle increment, chart 4.1.3.4-25B1 or -25B2, degrees
inline constexpr Wd<lay::SbetaTra> F26B{167};    // chart 4.1.3.4-26B
inline constexpr Wd<lay::SbetaTra> DAL26C{168};  // Mach increment of the angle, chart 4.1.3.4-26C, degrees
inline constexpr Wd<lay::SbetaTra> DCL26A{169};  // Mach increment of maximum lift, chart 4.1.3.4-26A
inline constexpr Wd<lay::SbetaTra> ALMB{170};    // ALM25A + DAL25B
inline constexpr Wd<lay::SbetaTra> ACLM{171};    // angle of maximum lift (experimental ACLMW / ACLMH)
inline constexpr Wd<lay::SbetaTra> CLM{172};     // maximum lift (experimental CLMW / CLMH)
inline constexpr Wd<lay::SbetaTra> RCUT{173};    // cutoff Reynolds number of the roughness
inline constexpr Wd<lay::SbetaTra> RN{174};      // Reynolds number on the exposed MAC, at most RCUT
inline constexpr Wd<lay::SbetaTra> TFAC{175};    // thickness factor 1.2, or 2.0 when XOVC < 0.3
inline constexpr Wd<lay::SbetaTra> CF{176};      // skin-friction coefficient
inline constexpr Arr<lay::SbetaTra, 15> CDWTAB{177};  // 177-191 wave drag at the 15 table Mach numbers
inline constexpr Wd<lay::SbetaTra> CDW{201};     // wave drag at the current Mach number
inline constexpr Wd<lay::SbetaTra> CDF{202};     // friction drag of the surface
inline constexpr Wd<lay::SbetaTra> WAKEDQ{203};  // dynamic-pressure loss at the wake centre
inline constexpr Wd<lay::SbetaTra> CLA06{204};   // CLA per degree at Mach 0.6, SREF based
inline constexpr Wd<lay::SbetaTra> KWCLA{205};   // IWING CLA(1) x KW(B)
inline constexpr Wd<lay::SbetaTra> KBCLA{206};   // IWING CLA(1) x KB(W)
inline constexpr Wd<lay::SbetaTra> CD0WB{207};   // zero-lift drag of the pair (also the supersonic value)
inline constexpr Wd<lay::SbetaTra> CM0S{207};    // supersonic pass: zero-lift moment of the pair, IBW CM(1)
                                                 //   (IBH CM(1) in TRAH), the regression's or the first angle's
inline constexpr Wd<lay::SbetaTra> CM0WB{208};   // zero-lift moment of the pair, copy of IBW CM(1)
inline constexpr Wd<lay::SbetaTra> CD0ALL{209};  // IBWHV CD(1)
inline constexpr Wd<lay::SbetaTra> CDBB{210};    // body base, wave, zero-lift, friction and pressure drag
inline constexpr Wd<lay::SbetaTra> CDBW{211};
inline constexpr Wd<lay::SbetaTra> CD0B{212};
inline constexpr Wd<lay::SbetaTra> CDBF{213};
inline constexpr Wd<lay::SbetaTra> CDBP{214};
inline constexpr Wd<lay::SbetaTra> F24{215};     // chart 4.2.3.1-24
inline constexpr Wd<lay::SbetaTra> DCLADM{216};  // dCLA/dM at Mach 1.4
inline constexpr Arr<lay::SbetaTra, 6> MACTAB{217};  // 217-222 Mach column of the aerodynamic-centre table
inline constexpr Arr<lay::SbetaTra, 6> XACTAB{223};  // 223-228 aerodynamic centre / exposed root chord
inline constexpr Wd<lay::SbetaTra> XACC{229};    // aerodynamic centre at the current Mach, in CBARR
inline constexpr Wd<lay::SbetaTra> DXT{230};     // thickness correction (chart 4.1.4.2-33)
inline constexpr Arr<lay::SbetaTra, 8> XACS{231};    // 231-238 the curve at the eight thickness-fairing Mach numbers
inline constexpr Wd<lay::SbetaTra> XACR{239};    // aerodynamic centre at the current Mach / exposed root chord
inline constexpr Wd<lay::SbetaTra> XCPBW{240};   // centre of the carried-over body lift, in CBARR
inline constexpr Wd<lay::SbetaTra> XACWB{241};   // aerodynamic centre of the pair, in CBARR
inline constexpr Wd<lay::SbetaTra> CDQH{242};    // (tail record) tail zero-lift drag x QOQINF(1)
}  // namespace tra
}  // namespace sbeta

// Subsonic view: the lateral-directional words of the wing set (wing, body,
// vertical tail, twin panels; area WSET) and of the horizontal-tail set
// (horizontal tail, body, ventral fin; area HSET), counted from the start of
// the set. Per-angle arrays name the word of the first angle (word + i - 1 for
// angle index i).
namespace sbeta {
inline constexpr Area<lay::Sbeta, lay::SbetaSet, 0> WSET{};    // wing set
inline constexpr Area<lay::Sbeta, lay::SbetaSet, 351> HSET{};  // horizontal-tail set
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
