// SUPWH: the supersonic lifting-surface work record. Its views:
//   the surface view ("SLG" wing, words 0-140; "STG" horizontal tail, the
//   same layout at words 141-281): namespace supwh, layout lay::SupwhSurf;
//   the ground-effect view ("GR", words 0-302): namespace supwh::gr;
//   the flap-moment view of the device pass ("FCM", words 0-286):
//   namespace supwh::fcm.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supwh { static constexpr std::size_t base = 0, size = 303; };
// One lifting surface of the supersonic methods.
struct SupwhSurf { static constexpr std::size_t base = 0, size = 141; };
template <> inline constexpr bool embeds<Supwh, SupwhSurf> = true;
}  // namespace lay

using Supwh = Store<lay::Supwh>;

namespace supwh {
inline constexpr Area<lay::Supwh, lay::SupwhSurf, 0> WING{};
inline constexpr Area<lay::Supwh, lay::SupwhSurf, 141> TAIL{};
// Both surfaces, the range the device-pass reset clears.
inline constexpr Arr<lay::Supwh, 282> SURFACES{0};

// Surface view (wing words; the tail's are the same words of TAIL). L is the
// leading-edge sweep (inboard panel of a straight-tapered wing).
inline constexpr Wd<lay::SupwhSurf> BETA{0};     // sqrt(M^2 - 1)
inline constexpr Wd<lay::SupwhSurf> LEPAR{1};    // beta / tan L of the panel last evaluated
inline constexpr Wd<lay::SupwhSurf> FLE{2};      // leading-edge factor (at most 1; straight-tapered)
inline constexpr Wd<lay::SupwhSurf> F56{3};      // last reading of chart 4.1.3.2-56 (tan L CLA or beta CLA)
inline constexpr Wd<lay::SupwhSurf> CLAE{4};     // lift-curve slope of the exposed panel last evaluated, per radian
inline constexpr Wd<lay::SupwhSurf> CLA{6};      // lift-curve slope referred to SREF, per radian
inline constexpr Wd<lay::SupwhSurf> DYCOS{7};    // DELTAY / cos L
inline constexpr Wd<lay::SupwhSurf> LEANG{8};    // leading-edge angle atan(DELTAY / (5.85 cos L)), degrees
inline constexpr Wd<lay::SupwhSurf> TL192{9};    // tan L / 1.92
inline constexpr Wd<lay::SupwhSurf> CNAN{10};    // normal-force slope of the non-linear charts
inline constexpr Wd<lay::SupwhSurf> F59A{11};    // chart 4.1.3.3-59A
inline constexpr Arr<lay::SupwhSurf, 20> CNPP{12};  // 12-31 non-linear normal force C_N'' per angle
inline constexpr Arr<lay::SupwhSurf, 20> ALOC{32};  // 32-51 local angle (ALSCHD + incidence) / RAD
inline constexpr Arr<lay::SupwhSurf, 20> CDL{52};   // 52-71 lift-dependent drag per angle
inline constexpr Wd<lay::SupwhSurf> ARTRI{72};   // aspect ratio and area of the inboard triangle cut
inline constexpr Wd<lay::SupwhSurf> STRI{73};    //   from the extended outer panel (composite)
inline constexpr Wd<lay::SupwhSurf> F60AD{74};   // chart 4.1.3.3-60A at the angle of full detachment
inline constexpr Wd<lay::SupwhSurf> XACIN{75};   // inboard-panel aerodynamic centre / c_re (composite)
inline constexpr Wd<lay::SupwhSurf> CLAX{76};    // lift-curve slope of the extended outer panel (composite)
inline constexpr Wd<lay::SupwhSurf> XACEQ{77};   // equivalent-outer-panel aerodynamic centre / c_re (composite)
// Zero-lift drag, words 78-89.
inline constexpr Wd<lay::SupwhSurf> CDWAVE{78};  // wave drag (thickness and leading-edge bluntness)
inline constexpr Wd<lay::SupwhSurf> CD0{79};     // zero-lift drag, CDF + CDWAVE
inline constexpr Wd<lay::SupwhSurf> F58{80};     // chart 4.1.5.2-58 (straight-tapered)
inline constexpr Wd<lay::SupwhSurf> SRATIO{81};  // S_exp / (2 x_t SSPNE) (straight-tapered)
inline constexpr Wd<lay::SupwhSurf> CFO{82};     // skin friction and Reynolds number of the
inline constexpr Wd<lay::SupwhSurf> CFI{83};     //   outboard (82, 84) and inboard (83, 85) panel
inline constexpr Wd<lay::SupwhSurf> RNO{84};
inline constexpr Wd<lay::SupwhSurf> RNI{85};
inline constexpr Wd<lay::SupwhSurf> CDF{86};     // skin-friction drag
inline constexpr Wd<lay::SupwhSurf> CFL{87};     // skin friction, cutoff and Reynolds number of the
inline constexpr Wd<lay::SupwhSurf> RCUTL{88};   //   last evaluation
inline constexpr Wd<lay::SupwhSurf> RNL{89};
inline constexpr Wd<lay::SupwhSurf> FCLAO{90};   // leading-edge factor x slope, outer and inboard panel
inline constexpr Wd<lay::SupwhSurf> FCLAI{91};
inline constexpr Wd<lay::SupwhSurf> MN{92};      // normal Mach number M cos L
inline constexpr Wd<lay::SupwhSurf> IDET{93};    // integer 0/1: shock detached already at zero angle
inline constexpr Wd<lay::SupwhSurf> ALDET{114};  // angle of shock detachment, radians (pi/2 when none)
inline constexpr Wd<lay::SupwhSurf> F60BD{115};  // chart 4.1.3.3-60B at detachment
inline constexpr Wd<lay::SupwhSurf> DALDET{116}; // detachment to full detachment, radians
inline constexpr Wd<lay::SupwhSurf> CX{117};     // extended outer panel (composite): root chord at the
inline constexpr Wd<lay::SupwhSurf> SX{118};     //   exposed root, area (both sides), aspect ratio,
inline constexpr Wd<lay::SupwhSurf> ARX{119};    //   taper ratio
inline constexpr Wd<lay::SupwhSurf> TAPX{120};
inline constexpr Wd<lay::SupwhSurf> F62X{121};   // chart 4.1.3.2-62 of the extended outer panel
inline constexpr Wd<lay::SupwhSurf> TSI{122};    // inboard triangle (composite): tan L_i s_i,
inline constexpr Wd<lay::SupwhSurf> STRII{123};  //   area tan L_i s_i^2, aspect ratio
inline constexpr Wd<lay::SupwhSurf> ARTRII{124};
inline constexpr Wd<lay::SupwhSurf> SI2{125};    // twice the inboard exposed semi-span
inline constexpr Wd<lay::SupwhSurf> F63I{126};   // chart 4.1.3.2-63, inboard and outboard trailing edge
inline constexpr Wd<lay::SupwhSurf> F63O{127};
inline constexpr Wd<lay::SupwhSurf> CLATE{128};  // lift-curve-slope terms: trailing-edge increment,
inline constexpr Wd<lay::SupwhSurf> CLATRI{129}; //   inboard triangle, outer panel
inline constexpr Wd<lay::SupwhSurf> CLAOUT{130};
inline constexpr Wd<lay::SupwhSurf> F62I{131};   // chart 4.1.3.2-62 of the inboard triangle
inline constexpr Wd<lay::SupwhSurf> F61{132};    // chart 4.1.3.2-61
inline constexpr Wd<lay::SupwhSurf> XAC{133};    // aerodynamic centre / c_re, aft of the exposed-root LE
inline constexpr Wd<lay::SupwhSurf> ARM{134};    // (XCG - x_ac) / CBARR
inline constexpr Wd<lay::SupwhSurf> CMA{135};    // CMA per radian
inline constexpr Wd<lay::SupwhSurf> FLEI{136};   // leading-edge factors of the inboard and outer panel
inline constexpr Wd<lay::SupwhSurf> FLEO{137};
inline constexpr Wd<lay::SupwhSurf> CLAI{138};   // lift-curve slopes of the inboard and outer panel
inline constexpr Wd<lay::SupwhSurf> CLAO{139};

// Ground-effect view "GR" (words 0-302).
namespace gr {
inline constexpr Arr<lay::Supwh, 303> ALL{0};
inline constexpr Wd<lay::Supwh> XOFF{0};     // 0.5 CHRDR less the quarter-chord offset at 0.75 s
inline constexpr Wd<lay::Supwh> XOFFS{1};
inline constexpr Wd<lay::Supwh> H34{2};      // root three-quarter point above the ground
inline constexpr Wd<lay::Supwh> HEFF{3};     // effective wing height
inline constexpr Wd<lay::Supwh> HEFFS{4};
inline constexpr Wd<lay::Supwh> H14{5};      // root quarter point above the ground
inline constexpr Wd<lay::Supwh> H14C{6};
inline constexpr Wd<lay::Supwh> HROOTW{7};   // wing root chord at the x of the MAC quarter point
inline constexpr Wd<lay::Supwh> HMACW{8};    // wing MAC quarter point, with dihedral
inline constexpr Wd<lay::Supwh> HROOTH{9};
inline constexpr Wd<lay::Supwh> HMACH{10};
inline constexpr Wd<lay::Supwh> F11{11};
inline constexpr Wd<lay::Supwh> F12{12};
inline constexpr Wd<lay::Supwh> HMAC{13};    // effective height over the MAC
inline constexpr Wd<lay::Supwh> F14{14};
inline constexpr Wd<lay::Supwh> HGRND{15};   // current ground height (UNUSED in free air)
inline constexpr Arr<lay::Supwh, 20> DALPHA{16};  // 16-35 change of angle of attack
inline constexpr Arr<lay::Supwh, 20> ALG{36};     // 36-55 ground angles
inline constexpr Wd<lay::Supwh> KTHICK{56};
inline constexpr Wd<lay::Supwh> F714{57};
inline constexpr Wd<lay::Supwh> F718{58};
inline constexpr Wd<lay::Supwh> BVORT{59};   // effective vortex span
inline constexpr Arr<lay::Supwh, 20> DEPS{60};    // 60-79 downwash decrement at the tail
inline constexpr Arr<lay::Supwh, 20> CLHF{80};    // 80-99 free-air tail lift contribution
inline constexpr Arr<lay::Supwh, 20> ALH{100};    // 100-119 equivalent angle of the tail
inline constexpr Arr<lay::Supwh, 20> F721{120};   // 120-139
inline constexpr Arr<lay::Supwh, 20> F715{140};   // 140-159
inline constexpr Arr<lay::Supwh, 20> CLHG{160};   // 160-179 tail lift contribution in ground effect
inline constexpr Arr<lay::Supwh, 20> DCLWB{180};  // 180-199 wing-body lift increment
inline constexpr Wd<lay::Supwh> CMCL{200};   // IBW CMA(1) / CLA(1)
inline constexpr Arr<lay::Supwh, 20> DCMWB{201};  // 201-220 wing-body moment increment
inline constexpr Arr<lay::Supwh, 20> ALCL{221};   // 221-240 wing lift as an angle
inline constexpr Wd<lay::Supwh> ARMH{241};
inline constexpr Wd<lay::Supwh> ARMHC{242};
inline constexpr Arr<lay::Supwh, 20> DCLH{243};   // 243-262 tail lift increment
inline constexpr Arr<lay::Supwh, 20> DCMH{263};   // 263-282 tail moment increment
inline constexpr Arr<lay::Supwh, 20> DCD{283};    // 283-302 drag increment
}  // namespace gr

// Flap-moment view "FCM" of the device pass (words 0-286): the 14 merged span
// stations m = 1..14 in ascending order.
namespace fcm {
inline constexpr Arr<lay::Supwh, 287> ALL{0};  // the whole view
inline constexpr Wd<lay::Supwh> SWC4B{0};         // atan(tan(quarter-chord sweep) / beta), degrees
inline constexpr Arr<lay::Supwh, 4> SPAR{1};      // 1-4 2 beta SSPNE / c at the stations 0.924, 0.707, 0.383, 0
inline constexpr Wd<lay::Supwh> CBARE{5};         // exposed mean chord Se / (2 SSPNE)
inline constexpr Arr<lay::Supwh, 14> ETA{6};      // 6-19 merged stations
inline constexpr Arr<lay::Supwh, 14> CLF{20};     // 20-33 section lift due to the flap per unit deflection x effectiveness
inline constexpr Arr<lay::Supwh, 14> LOADI{34};   // 34-47 load from the root to eta_i
inline constexpr Arr<lay::Supwh, 14> LOADO{48};   // 48-61 load from the root to eta_o
inline constexpr Arr<lay::Supwh, 10> EFF{62};     // 62-71 section flap effectiveness per deflection
inline constexpr Arr<lay::Supwh, 14> CHORD{72};   // 72-85 chord at the merged stations
inline constexpr Arr<lay::Supwh, 14> LOADF{86};   // 86-99 load of the flap span, LOADO - LOADI
inline constexpr Arr<lay::Supwh, 14> DECAY{100};  // 100-113 spanwise decay factor outside the flap span
inline constexpr Arr<lay::Supwh, 14> XLE{114};    // 114-127 leading-edge position
inline constexpr Arr<lay::Supwh, 14> CFC{128};    // 128-141 flap-chord ratio, 0 outside the flap span
inline constexpr Arr<lay::Supwh, 140> ARM{142};   // 142-281 (XCG - xcp) / CBARR, 14 per deflection
inline constexpr Arr<lay::Supwh, 5> DCLS{282};    // 282-286 section lift increment of the current
                                                  // deflection at the five flap stations (flap lift)
}  // namespace fcm
}  // namespace supwh

}  // namespace veldor
