// BDATA: the body record and the wing-body synthesis and tail-geometry words;
// words 300-512 are the tail's work array of the dynamic pass (DYNH, the
// layout lay::Dyn of powr::dyn). The flow properties of the hypersonic-control
// pass (view "HYP", namespace bdata::hyp, BDATA words 0-79 by number) are held
// in a record of their own, st().bdata_hyp, so that the body words 0-79 that
// later conditions of the case read are kept.
#pragma once

#include "blocks/powr.hpp"

namespace veldor {

namespace lay {
struct Bdata { static constexpr std::size_t base = 0, size = 762; };
struct BdataHyp { static constexpr std::size_t base = 0, size = 80; };
}  // namespace lay

using Bdata = Store<lay::Bdata>;
using BdataHyp = Store<lay::BdataHyp>;

namespace bdata {
inline constexpr Wd<lay::Bdata> X1{10};    // first body station before the origin shift
inline constexpr Wd<lay::Bdata> XCG{32};   // copies of SYNTHS XCG, XW, ZW, ALIW, ZCG
inline constexpr Wd<lay::Bdata> XW{64};
inline constexpr Wd<lay::Bdata> ZW{73};
inline constexpr Wd<lay::Bdata> ALIW{76};
inline constexpr Wd<lay::Bdata> ZCG{81};
inline constexpr Wd<lay::Bdata> XLEWB{65};   // theoretical- to exposed-root LE of the wing, body axis
inline constexpr Wd<lay::Bdata> XCGWB{66};   // XCG from the wing exposed-root LE
inline constexpr Wd<lay::Bdata> ZWAX{67};    // ZW - XW tan(ALIW)
inline constexpr Wd<lay::Bdata> SINIW{77};   // sine, cosine and tangent of ALIW
inline constexpr Wd<lay::Bdata> COSIW{78};
inline constexpr Wd<lay::Bdata> TANIW{79};
inline constexpr Wd<lay::Bdata> XACW{68};    // wing aerodynamic centre behind the exposed-root LE
inline constexpr Wd<lay::Bdata> ZACW{69};    // its height offset from the moment reference centre
inline constexpr Wd<lay::Bdata> XACCG{70};   // its distance ahead of the moment reference centre
inline constexpr Wd<lay::Bdata> XARMW{71};   // words 70, 69 along and normal to the wing root chord
inline constexpr Wd<lay::Bdata> ZARMW{72};
inline constexpr Wd<lay::Bdata> XMACW{82};   // x of the wing's theoretical MAC quarter chord
inline constexpr Wd<lay::Bdata> ALBOFF{80};  // body incidence offset
inline constexpr Wd<lay::Bdata> BWING{86};   // body width at the wing, 2 (SSPN - SSPNE)
inline constexpr Arr<lay::Bdata, 20> ALPHAB{254}; // 254-273 body angle of attack per angle
// The body record as the body-alone methods fill it (per-angle and
// per-station arrays name their first word: word + i - 1 for index i).
inline constexpr Wd<lay::Bdata> BODLEN{0};   // body length l
inline constexpr Wd<lay::Bdata> XSMAX{1};    // x of the largest cross-section area
inline constexpr Wd<lay::Bdata> SMAX{2};     // largest cross-section area
inline constexpr Wd<lay::Bdata> SLEND{3};    // area at x = l
inline constexpr Wd<lay::Bdata> BLEN{4};     // l
inline constexpr Wd<lay::Bdata> S0{5};       // area at x0
inline constexpr Wd<lay::Bdata> X0{6};       // start of the viscous region
inline constexpr Wd<lay::Bdata> K2MK1{8};    // apparent-mass factor k2 - k1
inline constexpr Wd<lay::Bdata> CD0B{9};     // zero-lift drag (copy of word 60)
inline constexpr Wd<lay::Bdata> VOLB{33};    // body volume (elliptic method)
inline constexpr Wd<lay::Bdata> XCENTR{34};  // x of the planform-area centroid (elliptic method)
inline constexpr Wd<lay::Bdata> RLOK{54};    // 12 l / ROUGFC
inline constexpr Wd<lay::Bdata> SMAXB{55};   // largest cross-section area
inline constexpr Wd<lay::Bdata> SBASE{56};   // base area, at least 0.3 SMAX
inline constexpr Wd<lay::Bdata> CDFRIC{58};  // friction and pressure drag, SREF based
inline constexpr Wd<lay::Bdata> CDBASE{59};  // base drag, SREF based
inline constexpr Wd<lay::Bdata> CD0{60};     // zero-lift drag
inline constexpr Wd<lay::Bdata> CM0{61};     // zero-lift pitching moment
inline constexpr Wd<lay::Bdata> FINE{74};    // fineness ratio l / dmax
inline constexpr Wd<lay::Bdata> ETA{75};     // cross-flow drag proportionality factor
inline constexpr Wd<lay::Bdata> DMAX{84};    // sqrt(4 SMAX / pi)
inline constexpr Wd<lay::Bdata> DBASE{85};   // sqrt(4 SBASE / pi)
inline constexpr Wd<lay::Bdata> RAFT{87};    // integral of the half-width from x0 to l
inline constexpr Wd<lay::Bdata> RNBODY{89};  // Reynolds number on the body length
inline constexpr Wd<lay::Bdata> RNCUT{90};   // cutoff Reynolds number
inline constexpr Wd<lay::Bdata> CFBODY{91};  // turbulent skin-friction coefficient
inline constexpr Wd<lay::Bdata> SWETB{92};   // wetted area
inline constexpr Wd<lay::Bdata> RNALPH{93};  // copy of NALPHA
inline constexpr Arr<lay::Bdata, 20> CMVIS{114};  // 114-133 viscous moment (section data)
inline constexpr Arr<lay::Bdata, 20> CDCF{134};   // 134-153 cross-flow drag coefficient cdc
inline constexpr Arr<lay::Bdata, 20> CNPOTR{154}; // 154-173 potential normal force (revolution)
inline constexpr Arr<lay::Bdata, 20> DSDX{174};   // 174-193 -dS/dx per station
inline constexpr Arr<lay::Bdata, 20> CNVISR{194}; // 194-213 viscous normal force (revolution)
inline constexpr Arr<lay::Bdata, 20> CNSIN{214};  // 214-233 drag increment due to angle of attack
inline constexpr Arr<lay::Bdata, 20> CMPOT{234};  // 234-253 potential moment (section data)
inline constexpr Wd<lay::Bdata> SPLAN{274};  // planform area (elliptic method)
inline constexpr Arr<lay::Bdata, 20> REQ{535};    // 535-554 equivalent radius per station
inline constexpr Arr<lay::Bdata, 20> JCNP{555};   // 555-574 elliptic potential normal force
inline constexpr Arr<lay::Bdata, 20> JCNV{575};   // 575-594 elliptic viscous normal force
inline constexpr Arr<lay::Bdata, 20> JCMP{595};   // 595-614 elliptic potential moment
inline constexpr Arr<lay::Bdata, 20> JCMV{615};   // 615-634 elliptic viscous moment
inline constexpr Arr<lay::Bdata, 20> CNVSP{660};  // 660-679 viscous normal force, planform based
inline constexpr Arr<lay::Bdata, 20> CNPSP{680};  // 680-699 potential normal force, planform based
inline constexpr Arr<lay::Bdata, 20> XOL{700};    // 700-719 x / l per station
inline constexpr Arr<lay::Bdata, 20> ZCOL{720};   // 720-739 mean-line offset / l
inline constexpr Arr<lay::Bdata, 20> ZCB{740};    // 740-759 mean-line offset
// Tail geometry that the wing-body-tail step writes, and the radius at the wing.
inline constexpr Wd<lay::Bdata> XOFFH{57};   // tail exposed-root LE aft of the tail apex
inline constexpr Wd<lay::Bdata> HTARM{62};   // XCG - tail aerodynamic centre, negative when aft
inline constexpr Wd<lay::Bdata> VTARM{63};   // ZH - ZCG
inline constexpr Wd<lay::Bdata> XCGH{83};    // XCG - tail exposed-root LE
inline constexpr Arr<lay::Bdata, 20> CDWBA{94};   // 94-113 slope of the wing-body CD per angle
inline constexpr Wd<lay::Bdata> REQW{534};   // equivalent body radius at the wing
inline constexpr Wd<lay::Bdata> XACH{760};   // tail aerodynamic centre aft of its exposed-root LE
inline constexpr Wd<lay::Bdata> ZHT{761};    // copy of ZH
inline constexpr Wd<lay::Bdata> XLEHB{88};  // theoretical- to exposed-root LE of the horizontal tail, body axis
inline constexpr Area<lay::Bdata, lay::Dyn, 300> DYNH{};  // 300-512 dynamic-pass work array of the tail

// Free-air save area of ground effect (275-594, over the tail's dynamic-pass
// array, which has finished for the condition by then): the arrays of IBW,
// IBWH, IBWV and IBWHV each height and deflection starts from.
namespace grsave {
inline constexpr Arr<lay::Bdata, 20> BW_CD{275};
inline constexpr Arr<lay::Bdata, 20> BW_CL{295};
inline constexpr Arr<lay::Bdata, 20> BW_CM{315};
inline constexpr Arr<lay::Bdata, 20> BW_CLA{335};
inline constexpr Arr<lay::Bdata, 20> BW_CMA{355};
inline constexpr Arr<lay::Bdata, 20> BWH_CD{375};
inline constexpr Arr<lay::Bdata, 20> BWH_CL{395};
inline constexpr Arr<lay::Bdata, 20> BWH_CM{415};
inline constexpr Arr<lay::Bdata, 20> BWH_CLA{435};
inline constexpr Arr<lay::Bdata, 20> BWH_CMA{455};
inline constexpr Arr<lay::Bdata, 20> BWV_CD{475};
inline constexpr Arr<lay::Bdata, 20> BWHV_CD{495};
inline constexpr Arr<lay::Bdata, 20> BWHV_CL{515};
inline constexpr Arr<lay::Bdata, 20> BWHV_CM{535};
inline constexpr Arr<lay::Bdata, 20> BWHV_CLA{555};
inline constexpr Arr<lay::Bdata, 20> BWHV_CMA{575};
}  // namespace grsave

// Flow properties of the hypersonic-control pass, per angle index (the record
// st().bdata_hyp).
namespace hyp {
inline constexpr Arr<lay::BdataHyp, 20> P{0};    // 0-19 local over free-stream static pressure
inline constexpr Arr<lay::BdataHyp, 20> T{20};   // 20-39 local over free-stream static temperature
inline constexpr Arr<lay::BdataHyp, 20> ML{40};  // 40-59 local Mach number
inline constexpr Arr<lay::BdataHyp, 20> R{60};   // 60-79 local over free-stream unit Reynolds number
inline constexpr Arr<lay::BdataHyp, 80> ALL{0};  // the four arrays (the " HYP" dump)
}  // namespace hyp
}  // namespace bdata

}  // namespace veldor
