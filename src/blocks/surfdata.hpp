// SURFDATA: the per-surface record of the wing (WINGD) and the horizontal
// tail (HTDATA): part A (words 0-194: planform geometry and per-case method
// values) then part B (words 195-243: current Mach number and beta, zero-Mach
// lift curve, lift chain). VTDATA holds two part-A records (vtdata.hpp).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Surf { static constexpr std::size_t base = 0, size = 244; };
struct SurfA { static constexpr std::size_t base = 0, size = 195; };
struct SurfB { static constexpr std::size_t base = 195, size = 49; };
template <> inline constexpr bool embeds<Surf, SurfA> = true;
template <> inline constexpr bool embeds<Surf, SurfB> = true;
}  // namespace lay
static_assert(lay::SurfA::base + lay::SurfA::size == lay::SurfB::base);
static_assert(lay::SurfB::base + lay::SurfB::size == lay::Surf::size);

using Surfdata = Store<lay::Surf>;

// Sweep angles are six-word angle records (Ang: degrees, radians, sine,
// cosine, tangent, radians of the last completion).
namespace surf {
// The two parts as typed views: View<lay::SurfA> serves the wing, the
// horizontal tail, the vertical tail and the ventral fin alike.
inline constexpr Area<lay::Surf, lay::SurfA, 0> A{};
inline constexpr Area<lay::Surf, lay::SurfB, 195> B{};

// Part A.
inline constexpr Wd<lay::SurfA> SEXIN{0};    // exposed inboard panel area
inline constexpr Wd<lay::SurfA> SOUTB{1};    // outboard panel area
inline constexpr Wd<lay::SurfA> SEXP{2};     // exposed area
inline constexpr Wd<lay::SurfA> STHEO{3};    // theoretical area
inline constexpr Wd<lay::SurfA> AREXIN{4};   // exposed inboard aspect ratio
inline constexpr Wd<lay::SurfA> AROUTB{5};   // outboard aspect ratio
inline constexpr Wd<lay::SurfA> AREXP{6};    // exposed aspect ratio
inline constexpr Wd<lay::SurfA> XCUNSW{7};   // chord fraction of the wing's unswept line
inline constexpr Wd<lay::SurfA> XEXTAP{8};   // exposed wing extent from the theoretical-root LE
inline constexpr Wd<lay::SurfA> CHRDRE{9};   // exposed root chord
inline constexpr Wd<lay::SurfA> ANGWHT{10};  // radians, wing root TE to tail MAC quarter chord
inline constexpr Wd<lay::SurfA> ZWHT{11};    // tail height above the wing root chord line
inline constexpr Wd<lay::SurfA> DYNOTE{12};  // wing dynamic-derivative note flag
inline constexpr Wd<lay::SurfA> MACEXI{14};  // exposed inboard MAC
inline constexpr Wd<lay::SurfA> MACEXP{15};  // exposed MAC
inline constexpr Wd<lay::SurfA> MACOUT{16};  // outboard MAC
inline constexpr Wd<lay::SurfA> XTIPOF{17};  // tip LE offset / CHRDRE
inline constexpr Wd<lay::SurfA> SSRATI{18};  // SSPNIE / SSPNI
inline constexpr Wd<lay::SurfA> XVORTX{19};  // downwash vortex run (wing)
inline constexpr Wd<lay::SurfA> SSPNI{20};   // inboard theoretical semi-span
inline constexpr Wd<lay::SurfA> XMACTE{21};  // CHRDR - XMACLE (wing)
inline constexpr Wd<lay::SurfA> SSPNIE{22};  // inboard exposed semi-span
inline constexpr Wd<lay::SurfA> XWHT{23};    // wing root TE to tail MAC quarter chord, wing axes
inline constexpr Wd<lay::SurfA> TAPITH{24};
inline constexpr Wd<lay::SurfA> TAPIEX{25};
inline constexpr Wd<lay::SurfA> TAPEXP{26};
inline constexpr Wd<lay::SurfA> TAPOUT{27};
inline constexpr Wd<lay::SurfA> XEXTNT{28};  // chordwise extent of the exposed planform
inline constexpr Wd<lay::SurfA> XCENEX{29};  // exposed MAC LE + MACEXP/2, from the exposed-root LE
inline constexpr Wd<lay::SurfA> YMACEX{30};
inline constexpr Wd<lay::SurfA> YMACEI{31};
inline constexpr Wd<lay::SurfA> YMACOB{32};
inline constexpr Ang<lay::SurfA> SWLE{33};    // combined sweep records
inline constexpr Ang<lay::SurfA> SWC4{39};
inline constexpr Ang<lay::SurfA> SWC2{45};
inline constexpr Ang<lay::SurfA> SWTE{51};
inline constexpr Ang<lay::SurfA> SWLEI{57};   // inboard panel
inline constexpr Ang<lay::SurfA> SWC4I{63};
inline constexpr Ang<lay::SurfA> SWC2I{69};
inline constexpr Ang<lay::SurfA> SWTEI{75};
inline constexpr Ang<lay::SurfA> SWLEO{81};   // outboard panel
inline constexpr Ang<lay::SurfA> SWC4O{87};
inline constexpr Ang<lay::SurfA> SWC2O{93};
inline constexpr Ang<lay::SurfA> SWTEO{99};
inline constexpr Ang<lay::SurfA> SAVSIR{105}; // input inboard sweep
inline constexpr Ang<lay::SurfA> SAVSOR{111}; // input outboard sweep
inline constexpr Wd<lay::SurfA> TAPTHE{117};
inline constexpr Wd<lay::SurfA> STHIN{118};
inline constexpr Wd<lay::SurfA> ARTHEO{119};
inline constexpr Wd<lay::SurfA> MACTHI{120};
inline constexpr Wd<lay::SurfA> MACTHE{121};
inline constexpr Wd<lay::SurfA> C1TAPR{122};
inline constexpr Wd<lay::SurfA> C1COSL{123};
inline constexpr Wd<lay::SurfA> ARCLIM{124};
inline constexpr Wd<lay::SurfA> ALZM0{125};
inline constexpr Wd<lay::SurfA> ALCLM0{126};
inline constexpr Wd<lay::SurfA> ARCL{127};
inline constexpr Wd<lay::SurfA> RNCUR{128};  // Reynolds number per foot, current condition
inline constexpr Wd<lay::SurfA> YMACTI{129};
inline constexpr Wd<lay::SurfA> CLASEC{130};
inline constexpr Wd<lay::SurfA> CLMSEC{131};
inline constexpr Wd<lay::SurfA> YMACTO{132};
inline constexpr Wd<lay::SurfA> ALPH0{133};
inline constexpr Wd<lay::SurfA> ALTWST{134};
inline constexpr Wd<lay::SurfA> YMACTH{135};
inline constexpr Wd<lay::SurfA> ALMRAT{136};
inline constexpr Ang<lay::SurfA> SWAUX{137};  // further angle record (degrees set to 0 on input)
inline constexpr Wd<lay::SurfA> DALCMX{143};
inline constexpr Wd<lay::SurfA> CLMRAT{144};
inline constexpr Wd<lay::SurfA> CLMXBA{145};
inline constexpr Ang<lay::SurfA> ALMXRC{146};  // angle record of ALCLMX - ALZERO
inline constexpr Ang<lay::SurfA> ALEFRC{152};  // angle record of the effective angle
inline constexpr Wd<lay::SurfA> C2TAPR{158};
inline constexpr Wd<lay::SurfA> C2PARM{159};
inline constexpr Wd<lay::SurfA> XMACQC{160};
inline constexpr Wd<lay::SurfA> SSRATE{161};
inline constexpr Wd<lay::SurfA> ARTHIN{162};
inline constexpr Arr<lay::SurfA, 6> EQPANL{163}; // 163-168 equivalent outer panel
inline constexpr Wd<lay::SurfA> EQSPH{163};  // SSPNIE / 2
inline constexpr Wd<lay::SurfA> EQSPAN{164}; // SSPNIE / 2 + SSPNOP
inline constexpr Wd<lay::SurfA> EQCR{165};   // root chord
inline constexpr Wd<lay::SurfA> EQAREA{166};
inline constexpr Wd<lay::SurfA> EQAR{167};
inline constexpr Wd<lay::SurfA> EQTAP{168};
inline constexpr Wd<lay::SurfA> XCGCRE{169};
inline constexpr Wd<lay::SurfA> CLAINB{170};
inline constexpr Wd<lay::SurfA> CLAOUT{171};
inline constexpr Wd<lay::SurfA> XCGEXP{172};
inline constexpr Wd<lay::SurfA> XOVC{173};
inline constexpr Ang<lay::SurfA> SWTM{174};   // maximum-thickness line: combined
inline constexpr Ang<lay::SurfA> SWTMO{180};  // outboard
inline constexpr Ang<lay::SurfA> SWTMI{186};  // inboard
inline constexpr Arr<lay::SurfA, 2> XWTHT{192};  // 192 to the tail apex, 193 to its MAC quarter chord
inline constexpr Wd<lay::SurfA> XMACLE{194};

// Part B (wing and horizontal tail only).
inline constexpr Wd<lay::SurfB> CMACH{195};  // current Mach number
inline constexpr Wd<lay::SurfB> BETA{196};   // sqrt(|1 - M^2|)
inline constexpr Arr<lay::SurfB, 20> CLMZRO{197}; // 197-216 Mach-0 CL per angle
inline constexpr Arr<lay::SurfB, 20> ALOCAL{217}; // 217-236 local angle of attack
inline constexpr Wd<lay::SurfB> ALCLMX{237};
inline constexpr Wd<lay::SurfB> CLMXSF{238};
inline constexpr Wd<lay::SurfB> CNAA{239};
inline constexpr Wd<lay::SurfB> CD0SRF{240};
inline constexpr Wd<lay::SurfB> CM0SRF{241};
inline constexpr Wd<lay::SurfB> CLAM0P{242};
inline constexpr Wd<lay::SurfB> ALZERO{243};

}  // namespace surf

}  // namespace veldor
