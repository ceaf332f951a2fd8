// POWR: the power, dynamic-derivative and device work record. Its views:
//   "PW" propeller power (powr::pw) and jet power (powr::pj);
//   "DYN" the wing work array of the dynamic pass (words 0-212, layout
//   lay::Dyn, namespace powr::dyn; the tail's array DYNH is the same layout in
//   BDATA, bdata::DYNH);
//   the device-pass views "SPR" (words 0-58), "FLA" (59-103), "FLP"
//   (104-292), "TRM"/"TRM2" (293-314) and "TRN" (293-299).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Powr { static constexpr std::size_t base = 0, size = 315; };
// The work array of the dynamic pass for one surface.
struct Dyn { static constexpr std::size_t base = 0, size = 213; };
template <> inline constexpr bool embeds<Powr, Dyn> = true;
}  // namespace lay

using Powr = Store<lay::Powr>;

namespace powr {
inline constexpr Arr<lay::Powr, 315> ALL{0};
inline constexpr Area<lay::Powr, lay::Dyn, 0> DYN{};

// Propeller power "PW".
namespace pw {
inline constexpr Arr<lay::Powr, 20> CLTHR{0};     // 0-19 lift of the direct thrust
inline constexpr Wd<lay::Powr> DPW{20};      // propeller to wing along the chord line
inline constexpr Wd<lay::Powr> UPWASH{21};   // upwash gradient, -1 when not computed
inline constexpr Arr<lay::Powr, 20> CLNP{22};     // 22-41 lift of the propeller normal force
inline constexpr Arr<lay::Powr, 20> CLQW{42};     // 42-61 wing lift from the slipstream dynamic pressure
inline constexpr Arr<lay::Powr, 20> CLAW{62};     // 62-81 wing lift from the slipstream angle
inline constexpr Arr<lay::Powr, 20> CLQH{82};     // 82-101 tail lift from the slipstream dynamic pressure
inline constexpr Arr<lay::Powr, 20> CMNP{102};    // 102-121 moment of the propeller normal force
inline constexpr Wd<lay::Powr> CM0IMM{122};  // zero-lift moment of the immersed wing
inline constexpr Arr<lay::Powr, 20> CMW{123};     // 123-142 moment of the wing slipstream lift
inline constexpr Arr<lay::Powr, 20> CMQH{143};    // 143-162 moment of the tail dynamic-pressure lift
inline constexpr Arr<lay::Powr, 20> CMEH{163};    // 163-182 moment of the tail downwash lift
inline constexpr Wd<lay::Powr> RSQ{184};
inline constexpr Wd<lay::Powr> CEDGE{185};   // wing chord at the slipstream edge
inline constexpr Wd<lay::Powr> SPIMM{186};   // immersed exposed semi-span
inline constexpr Wd<lay::Powr> SIMM{187};    // immersed exposed area
inline constexpr Wd<lay::Powr> SPOUT{188};   // immersed span of the outboard panel
inline constexpr Wd<lay::Powr> CHTR{189};    // tail chord at the spanwise station R
inline constexpr Wd<lay::Powr> SOUT{190};    // immersed outboard-panel area
inline constexpr Wd<lay::Powr> CNP807{192};  // normal-force derivative at K_N = 80.7
inline constexpr Wd<lay::Powr> CNP{193};     // normal-force derivative at K_N
inline constexpr Wd<lay::Powr> C1{194};
inline constexpr Wd<lay::Powr> C2{195};
inline constexpr Wd<lay::Powr> FINF{196};    // inflow factor f
inline constexpr Wd<lay::Powr> TDISC{197};   // thrust coefficient on the disc T'
inline constexpr Wd<lay::Powr> FTHR{198};    // thrust factor of 4.6.1-25B
inline constexpr Wd<lay::Powr> KNL{199};     // normal-force lift factor, per degree
inline constexpr Wd<lay::Powr> TCTOT{200};   // N x THSTCP
inline constexpr Wd<lay::Powr> COSIH{201};
inline constexpr Wd<lay::Powr> FHIMM{202};   // immersed fraction of the tail
inline constexpr Wd<lay::Powr> SHIMM{203};   // immersed tail area
inline constexpr Wd<lay::Powr> CDSF{204};    // drag of the slipstream skin friction
inline constexpr Wd<lay::Powr> CD0P{205};    // wing zero-lift drag plus word 204
inline constexpr Wd<lay::Powr> NRS{206};     // N R / (2 s)
inline constexpr Wd<lay::Powr> KDI_A{207};
inline constexpr Wd<lay::Powr> KDI_B{208};
inline constexpr Wd<lay::Powr> CMTHR{209};   // moment of the thrust
inline constexpr Wd<lay::Powr> ARIMM{210};   // aspect ratio of the immersed part
inline constexpr Wd<lay::Powr> XMACE{212};   // exposed MAC quarter point behind the exposed-root LE
inline constexpr Wd<lay::Powr> ALT{213};     // thrust-line angle of attack
inline constexpr Wd<lay::Powr> ALP{214};     // propeller angle of attack, then the slipstream angle
inline constexpr Wd<lay::Powr> FALP{215};    // f x alpha_p
inline constexpr Wd<lay::Powr> SINALP{216};
inline constexpr Wd<lay::Powr> ZSLIP{217};   // slipstream centreline height at the wing
inline constexpr Wd<lay::Powr> YSLIP{218};   // slipstream half-width at the wing
inline constexpr Wd<lay::Powr> COSAT{219};
inline constexpr Wd<lay::Powr> SINAT{220};
inline constexpr Wd<lay::Powr> STIMM{221};   // immersed theoretical area
inline constexpr Wd<lay::Powr> TAPIMM{222};
inline constexpr Wd<lay::Powr> MACIMM{223};
inline constexpr Wd<lay::Powr> SWIMM{224};   // sweep of the immersed part, degrees
inline constexpr Wd<lay::Powr> TAPRIM{225};
inline constexpr Wd<lay::Powr> SINB{226};    // theoretical inboard-panel area
inline constexpr Wd<lay::Powr> TAPOIM{227};
inline constexpr Wd<lay::Powr> MACOIM{228};
inline constexpr Wd<lay::Powr> COSSW{229};
inline constexpr Wd<lay::Powr> CM0{231};
inline constexpr Wd<lay::Powr> CM0T{232};
inline constexpr Wd<lay::Powr> CM0MN{233};
inline constexpr Wd<lay::Powr> CM0I{234};    // immersed-wing zero-lift moment without twist
inline constexpr Wd<lay::Powr> CM0IT{235};   // and with twist
inline constexpr Wd<lay::Powr> F27A{236};
inline constexpr Wd<lay::Powr> F27B{237};
inline constexpr Wd<lay::Powr> F27C{238};
inline constexpr Wd<lay::Powr> F27D{239};
inline constexpr Wd<lay::Powr> DALW{240};    // change of wing angle in the slipstream
inline constexpr Wd<lay::Powr> XPH{241};     // propeller to the tail quarter point
inline constexpr Wd<lay::Powr> ZSH{242};     // slipstream centreline above the tail
inline constexpr Wd<lay::Powr> ZSHR{243};
inline constexpr Wd<lay::Powr> DQH{244};     // dynamic-pressure increment ratio at the tail
inline constexpr Wd<lay::Powr> ZTH{245};     // thrust line above the tail
inline constexpr Wd<lay::Powr> ZTHR{246};
inline constexpr Wd<lay::Powr> ARMW{247};
inline constexpr Wd<lay::Powr> ARMH{248};
inline constexpr Wd<lay::Powr> CNP1{249};    // normal-force coefficient of one propeller
inline constexpr Wd<lay::Powr> CLPT{250};    // total propeller lift coefficient
inline constexpr Wd<lay::Powr> DITERM{251};
inline constexpr Wd<lay::Powr> CLWS{252};    // wing lift with slipstream
inline constexpr Wd<lay::Powr> KDIP{253};    // induced-drag ratio with power
inline constexpr Wd<lay::Powr> CDLP{254};    // wing drag due to lift with power
inline constexpr Wd<lay::Powr> EPSP{255};    // downwash at the tail with power
inline constexpr Wd<lay::Powr> F16A{256};
inline constexpr Wd<lay::Powr> FEPS{257};    // downwash factor of 4.6.3-14 or -15
inline constexpr Arr<lay::Powr, 20> CLEH{258};    // 258-277 tail lift from the slipstream downwash
inline constexpr Ang<lay::Powr> SWREC{278};   // 278-283 angle record of the immersed sweep
}  // namespace pw

// Jet power "PW".
namespace pj {
inline constexpr Wd<lay::Powr> ALT{0};      // thrust-line angle of the last angle
inline constexpr Arr<lay::Powr, 20> CLTHR{1};    // 1-20 lift of the direct thrust
inline constexpr Wd<lay::Powr> UPWASH{23};  // upwash gradient at the inlet
inline constexpr Wd<lay::Powr> ALUP{24};    // upwash angle of the last angle
inline constexpr Wd<lay::Powr> ALIN{25};    // inlet flow angle of the last angle
inline constexpr Arr<lay::Powr, 20> CLIN{26};    // 26-45 lift of the inlet normal force
inline constexpr Wd<lay::Powr> XJH{46};     // jet exit to the tail quarter point, along the jet axis
inline constexpr Wd<lay::Powr> ZJH{47};     // tail distance from the jet axis
inline constexpr Wd<lay::Powr> R46{48};     // 4.6 JERAD
inline constexpr Wd<lay::Powr> XJH46{49};   // word 48 + word 46
inline constexpr Wd<lay::Powr> ASOUND{50};
inline constexpr Wd<lay::Powr> VINF{51};
inline constexpr Wd<lay::Powr> TRAT{52};
inline constexpr Wd<lay::Powr> JPAR{53};    // jet parameter
inline constexpr Wd<lay::Powr> HR{54};      // tail distance from the jet axis in jet radii
inline constexpr Wd<lay::Powr> EPSJ{55};    // jet-induced downwash at the tail
inline constexpr Wd<lay::Powr> ZSPAN{56};
inline constexpr Wd<lay::Powr> YSPAN{57};
inline constexpr Wd<lay::Powr> KSPAN{58};   // span factor of 4.6.1-28
inline constexpr Wd<lay::Powr> FAR1{59};
inline constexpr Wd<lay::Powr> FAR2{60};
inline constexpr Wd<lay::Powr> FAR31{61};
inline constexpr Wd<lay::Powr> CLHF{62};    // tail lift factor
inline constexpr Arr<lay::Powr, 8> PRAT{63};    // sonic-jet expansion, words 63-70
inline constexpr Arr<lay::Powr, 20> CLH{72};     // 72-91 tail lift increment
inline constexpr Wd<lay::Powr> ARMT{92};
inline constexpr Wd<lay::Powr> CMTHR{93};
inline constexpr Wd<lay::Powr> ARMIN{113};
inline constexpr Arr<lay::Powr, 20> CMIN{114};   // 114-133 inlet moment
inline constexpr Wd<lay::Powr> ARMH{134};
inline constexpr Arr<lay::Powr, 20> CMH{135};    // 135-154 tail moment
}  // namespace pj

// Work array of the dynamic pass (DYN of the wing, DYNH of the tail).
namespace dyn {
inline constexpr Arr<lay::Dyn, 213> ALL{0};  // the whole array
inline constexpr Wd<lay::Dyn> CMQFB{0};    // CMQ at the force-break Mach number (transonic)
inline constexpr Wd<lay::Dyn> CMQ0{1};     // CMQ at Mach 0
inline constexpr Wd<lay::Dyn> CLADAP{3};   // apex-lift term of the triangular-wing CLAD (subsonic)
inline constexpr Wd<lay::Dyn> F92A{4};     // chart 7.1.4.2-9 values (supersonic CMAD)
inline constexpr Wd<lay::Dyn> CMADAP{5};   // apex-moment term of the triangular-wing CMAD (subsonic)
inline constexpr Wd<lay::Dyn> CMADLE{6};   // CMAD before the transfer to the moment reference
inline constexpr Wd<lay::Dyn> F92B{7};
inline constexpr Wd<lay::Dyn> F118A{8};    // chart 7.1.1.1-8 at first variable 1 and 2
inline constexpr Wd<lay::Dyn> F118B{9};
inline constexpr Wd<lay::Dyn> CLQ0{10};    // CLQ without the aerodynamic-centre transfer
inline constexpr Wd<lay::Dyn> LEC1{11};    // scaled values of the two leading-edge-parameter curves
inline constexpr Wd<lay::Dyn> LEC2{12};
inline constexpr Wd<lay::Dyn> XACR{13};    // xacs cr / cref
inline constexpr Wd<lay::Dyn> F1110{14};   // chart 7.1.1.1-10
inline constexpr Wd<lay::Dyn> CA15{15};    // closed-form supersonic angle-of-attack-rate functions
inline constexpr Wd<lay::Dyn> F128A{16};   // chart 7.1.1.2-8 values
inline constexpr Wd<lay::Dyn> F128B{17};
inline constexpr Wd<lay::Dyn> X9C{18};     // 1 - X9
inline constexpr Wd<lay::Dyn> CMQ0T{19};   // CMQ without the aerodynamic-centre transfer
inline constexpr Wd<lay::Dyn> ARM{20};     // (moment reference - aerodynamic centre) / reference chord
inline constexpr Wd<lay::Dyn> CA21{21};
inline constexpr Arr<lay::Dyn, 3> F147{22};   // 22-24 chart 7.1.4.1-7 values (supersonic CLAD)
inline constexpr Wd<lay::Dyn> CA25{25};
inline constexpr Wd<lay::Dyn> CA26{26};
// Body work (DYN only).
inline constexpr Arr<lay::Dyn, 3> RHOB{27};   // 27-29 diameter ratios of the three conical segments
inline constexpr Arr<lay::Dyn, 3> CLQB{30};   // 30-32 their CLQ terms
inline constexpr Arr<lay::Dyn, 3> ARMB{33};   // 33-35 their moment arms
inline constexpr Arr<lay::Dyn, 3> CMB{36};    // 36-38 their moment terms about their own start
inline constexpr Wd<lay::Dyn> VOLB{39};       // body volume (nose-cylinder method)
inline constexpr Arr<lay::Dyn, 3> CMQB{40};   // 40-42 their CMQ contributions
// Subsonic roll and yaw work, words 43-202.
inline constexpr Wd<lay::Dyn> AL0{43};       // angle of zero lift
inline constexpr Wd<lay::Dyn> CLA0{44};      // lift-curve slope at zero lift
inline constexpr Wd<lay::Dyn> CNPCL{45};     // CNP/CL at zero lift with compressibility
inline constexpr Arr<lay::Dyn, 20> CLAI{46};  // 46-65 lift-curve slope per angle
inline constexpr Wd<lay::Dyn> Z{66};         // height of the surface above the centre of gravity
inline constexpr Wd<lay::Dyn> DIHF{67};      // dihedral factor
inline constexpr Wd<lay::Dyn> F2224{68};     // chart 7.1.2.2-24
inline constexpr Wd<lay::Dyn> BAK{69};       // beta A / kappa
inline constexpr Wd<lay::Dyn> F2220{70};     // chart 7.1.2.2-20
inline constexpr Arr<lay::Dyn, 20> CLPCD{71};  // 71-90 drag term of CLP per angle
inline constexpr Wd<lay::Dyn> CNPCL0{91};    // CNP/CL at zero lift and Mach 0
inline constexpr Wd<lay::Dyn> B{92};
inline constexpr Wd<lay::Dyn> CD0{93};       // CD at zero lift
inline constexpr Wd<lay::Dyn> F2312{94};     // chart 7.1.2.3-12
inline constexpr Arr<lay::Dyn, 20> Q1S{95};   // 95-114 slopes of the three auxiliary curves per angle
inline constexpr Arr<lay::Dyn, 20> Q2S{115};  // 115-134
inline constexpr Arr<lay::Dyn, 20> Q3S{135};  // 135-154
inline constexpr Arr<lay::Dyn, 20> KNL{155};  // 155-174 non-linear factor k per angle
inline constexpr Wd<lay::Dyn> CLP0{175};     // CLP at zero lift
inline constexpr Wd<lay::Dyn> CYPDIH{176};   // dihedral term of CYP
inline constexpr Arr<lay::Dyn, 3> F219{177};  // 177-179 chart 7.1.2.1-9 values
inline constexpr Arr<lay::Dyn, 3> F336{180};  // 180-182 chart 7.1.3.3-6 and -7 values
inline constexpr Arr<lay::Dyn, 20> CDP{183};  // 183-202 profile drag per angle
// Supersonic roll-rate work, words 203-212.
inline constexpr Wd<lay::Dyn> F10A{203};     // chart 7.1.2.1-10A
inline constexpr Wd<lay::Dyn> F10B{204};     // minus chart 7.1.2.1-10B
inline constexpr Wd<lay::Dyn> F10C{205};     // chart 7.1.2.1-10C
inline constexpr Wd<lay::Dyn> F2314{206};    // chart 7.1.2.3-14
inline constexpr Wd<lay::Dyn> TF2314{207};   // tan LE x F2314
inline constexpr Wd<lay::Dyn> AG{208};       // A g (chart 7.1.2.3-16)
inline constexpr Wd<lay::Dyn> AGT2{209};     // A g tan^2 LE
inline constexpr Wd<lay::Dyn> CNPSUM{210};   // TF2314 + AG + AGT2
inline constexpr Wd<lay::Dyn> F2317{212};    // chart 7.1.2.3-17
}  // namespace dyn

// Supersonic flap and control view "SPR" (words 0-58).
namespace spr {
inline constexpr Arr<lay::Powr, 59> ALL{0};  // the whole view
inline constexpr Wd<lay::Powr> B{0};        // sqrt(M^2 - 1)
inline constexpr Wd<lay::Powr> C1{1};       // 2 / B
inline constexpr Wd<lay::Powr> C2{2};       // (2.4 M^4 - 4 B^2) / (2 B^4)
inline constexpr Wd<lay::Powr> HLSWP{3};    // hinge-line sweep (degrees in the symmetric flap,
                                            // radians in the asymmetric controls)
inline constexpr Wd<lay::Powr> TAU{4};      // 2 atan(PHETE / cos(hinge-line sweep)), degrees
inline constexpr Wd<lay::Powr> TFAC{5};     // thickness factor 1 - (TAU / 57.29578)(C2 / C1)
inline constexpr Wd<lay::Powr> AREA{6};     // control area term
inline constexpr Wd<lay::Powr> ROLL{7};     // rolling moment per degree of differential deflection (STYPE 4)
inline constexpr Wd<lay::Powr> F12A1{8};    // charts 4.3.1.2-12-A1 and -A2 (STYPE 5)
inline constexpr Wd<lay::Powr> F12A2{9};
inline constexpr Wd<lay::Powr> YCP{10};     // spanwise centre of pressure of the tail panel (STYPE 5)
inline constexpr Wd<lay::Powr> DFL1{11};    // control coefficients of the closed-form supersonic method
inline constexpr Wd<lay::Powr> DFL2{12};    //   (lift term 11, moment terms 12 and 16, hinge term 17)
inline constexpr Wd<lay::Powr> TANHL{13};   // tan(hinge-line sweep)
inline constexpr Wd<lay::Powr> SYM14{14};   // (taper^2 + taper + 1) TFAC
inline constexpr Wd<lay::Powr> SYM15{15};   // TFAC tan(hinge-line sweep)
inline constexpr Wd<lay::Powr> DFL3{16};
inline constexpr Wd<lay::Powr> DFL4{17};
inline constexpr Wd<lay::Powr> DCMDD{18};   // dCM/d(delta) and dCL/d(delta) of the plain flap
inline constexpr Wd<lay::Powr> DCLDD{19};
inline constexpr Wd<lay::Powr> CHI{30};     // local chord at SPANFI
inline constexpr Wd<lay::Powr> MLE{31};     // tan(LE) / B, tan(hinge line) / B, tan(TE) / B
inline constexpr Wd<lay::Powr> MHL{32};
inline constexpr Wd<lay::Powr> MTE{33};
inline constexpr Wd<lay::Powr> TAPF{34};    // flap taper CHRDFO / CHRDFI
inline constexpr Wd<lay::Powr> CHO{35};     // local chord at SPANFO
inline constexpr Arr<lay::Powr, 8> TOUT{36};  // 36-43 end-region terms T1-T8 of the outboard pass
inline constexpr Arr<lay::Powr, 8> TIN{44};   // 44-51 and of the inboard pass
inline constexpr Wd<lay::Powr> CHDLT{52};   // hinge-moment derivative of linear theory with the end regions
inline constexpr Wd<lay::Powr> CHD53{53};   // TFAC CHDLT
inline constexpr Wd<lay::Powr> HAREA{54};   // cos(HLSWP)(SPANFO - SPANFI) CHRDFI / 6 (1 + taper + taper^2)
inline constexpr Wd<lay::Powr> CHD55{55};   // TFAC DFL4
inline constexpr Arr<lay::Powr, 3> DCMP{56};  // 56-58 the three parts of dCM/d(delta)
}  // namespace spr

// Asymmetric-control view "FLA" (words 59-103) and the transonic scaling words.
namespace fla {
inline constexpr Arr<lay::Powr, 45> ALL{59};  // the whole view
inline constexpr Wd<lay::Powr> SWB{59};     // atan(tan(inboard quarter-chord sweep) / beta), degrees
inline constexpr Wd<lay::Powr> C1I{60};     // STYPE 4: roll parameter C' at the first and last station
inline constexpr Wd<lay::Powr> C1O{61};
inline constexpr Wd<lay::Powr> DC1{62};     // C1O - C1I
inline constexpr Wd<lay::Powr> DC1K{63};    // DC1 kappa / beta (STYPE 4; for STYPE 1-3 (CPO - CPI) kappa / beta)
inline constexpr Arr<lay::Powr, 10> SL{64};   // 64-73 STYPE 4: strip sums of the left control
inline constexpr Arr<lay::Powr, 10> SR{74};   // 74-83 and of the right control
inline constexpr Arr<lay::Powr, 10> F26B{84}; // 84-93 STYPE 3: chart 6.2.1.1-26B per deflection
inline constexpr Wd<lay::Powr> HSWP{94};    // spoiler hinge-line sweep, degrees
inline constexpr Wd<lay::Powr> THETA{95};   // angle of chart 6.2.1.1-26A, degrees
inline constexpr Wd<lay::Powr> SHO{96};     // spanwise shift of the outboard and inboard spoiler end
inline constexpr Wd<lay::Powr> SHI{97};
inline constexpr Wd<lay::Powr> ETAI{98};    // shifted inboard and outboard ends
inline constexpr Wd<lay::Powr> ETAO{99};
inline constexpr Wd<lay::Powr> CPI{100};    // C' at ETAI and ETAO
inline constexpr Wd<lay::Powr> CPO{101};
inline constexpr Wd<lay::Powr> KN{103};     // yawing-moment factor of chart 6.2.2.1-9 (STYPE 4)
}  // namespace fla

// Flap-lift view "FLP" (words 104-292): five span stations of the flap, four
// strips between them.
namespace flp {
inline constexpr Arr<lay::Powr, 189> ALL{104};  // the whole view
inline constexpr Arr<lay::Powr, 5> ETA{104};    // 104-108 stations / semi-span (inboard end first)
inline constexpr Arr<lay::Powr, 5> CW{109};     // 109-113 local wing chord
inline constexpr Arr<lay::Powr, 5> CF{114};     // 114-118 flap chord
inline constexpr Arr<lay::Powr, 4> EFFT{119};   // 119-122 strip mean of chart 6.1.4.1-13A
inline constexpr Arr<lay::Powr, 4> DKB{123};    // 123-126 span-factor increment of each strip
inline constexpr Arr<lay::Powr, 4> SSTRIP{127}; // 127-130 strip area, both wing halves
inline constexpr Arr<lay::Powr, 5> CEXT{131};   // 131-135 extended chord, current deflection
inline constexpr Wd<lay::Powr> P88A{136};       // chart 4.1.1.2-8A (plain flap)
inline constexpr Arr<lay::Powr, 5> K39B{137};   // 137-141 chart 6.1.1.1-39B (plain flap)
inline constexpr Arr<lay::Powr, 5> CL39A{142};  // 142-146 chart 6.1.1.1-39A (plain flap)
inline constexpr Wd<lay::Powr> TRNFLG{162};     // transonic scaling: 0 when FTYPE is 1, 5 or 6, else 1
inline constexpr Wd<lay::Powr> DETA{163};       // station spacing / semi-span
inline constexpr Wd<lay::Powr> RMAC{164};       // flap-chord ratio at the MAC of the flapped span (types 1-5)
inline constexpr Arr<lay::Powr, 5> CFC{165};    // 165-169 flap-chord ratio at the stations
inline constexpr Arr<lay::Powr, 4> K14{170};    // 170-173 chart 6.1.4.1-14 per strip
inline constexpr Arr<lay::Powr, 10> EAREA{174}; // 174-183 extended-area term per deflection (translating)
inline constexpr Arr<lay::Powr, 10> DCLM{184};  // 184-193 section maximum-lift increment per deflection
inline constexpr Arr<lay::Powr, 10> KD{194};    // 194-203 deflection factor of the maximum-lift increment
inline constexpr Wd<lay::Powr> KC{204};         // flap-chord, thickness, deflection-ratio and sweep
inline constexpr Wd<lay::Powr> KT{205};         //   factors of the maximum-lift increment
inline constexpr Wd<lay::Powr> KR{206};
inline constexpr Wd<lay::Powr> KSW{207};
inline constexpr Arr<lay::Powr, 5> EFF13{208};  // 208-212 chart 6.1.4.1-13A (slotted: chart 6.1.1.1-41)
inline constexpr Arr<lay::Powr, 40> DCLS{213};  // 213-252 strip-mean section lift increment, 4 (k - 1) + j
inline constexpr Arr<lay::Powr, 40> EFFS{253};  // 253-292 section flap effectiveness of the same strip
}  // namespace flp

// Trim view "TRM" / "TRM2" (words 293-314).
namespace trm {
inline constexpr Arr<lay::Powr, 22> ALL{293};  // the whole view
inline constexpr Arr<lay::Powr, 20> WORK{293};  // 293-312 per-angle work
inline constexpr Wd<lay::Powr> NTRIM{313};      // number of trimmed angles (a whole number)
inline constexpr Wd<lay::Powr> STOP{314};       // stop code: 1 control moment, 2 maximum lift, 3 no data
}  // namespace trm

// Transonic asymmetric scaling view "TRN" (words 293-299).
namespace trn {
inline constexpr Arr<lay::Powr, 7> ALL{293};  // the whole view
inline constexpr Wd<lay::Powr> YBAR{293};   // spanwise load centre of the tail span loads
inline constexpr Wd<lay::Powr> YCP{294};    // spanwise centre of pressure of the tail panel
inline constexpr Wd<lay::Powr> K22{295};    // chart 6.2.1.2-22
inline constexpr Wd<lay::Powr> ROLLS{296};  // roll per degree of differential deflection below Mach 1
inline constexpr Wd<lay::Powr> ROLLP{297};  //   and at or above Mach 1
inline constexpr Wd<lay::Powr> F12A2{298};  // charts 4.3.1.2-12-A2 and -A1
inline constexpr Wd<lay::Powr> F12A1{299};
}  // namespace trn
}  // namespace powr

}  // namespace veldor
