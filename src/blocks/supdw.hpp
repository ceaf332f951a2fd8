// SUPDW: the supersonic downwash work record and the other views of its
// storage:
//   "DWA" supersonic downwash (words 0-236): namespace supdw (dwa words);
//   "LB" low-aspect-ratio wing-body (words 0-199): supdw::lb;
//   "FHG" hinge moments and "TCD" span loads of the device pass (words 0-34
//   and 35-92): supdw::fhg, supdw::tcd;
//   " JET" transverse-jet control (words 0-25): supdw::jet.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supdw { static constexpr std::size_t base = 0, size = 237; };
}  // namespace lay

using Supdw = Store<lay::Supdw>;

namespace supdw {
// Downwash view "DWA" (tail root and tip positions in units of beta SSPN of
// the wing (x) and SSPN of the wing (y, z)).
inline constexpr Wd<lay::Supdw> MACH{0};
inline constexpr Wd<lay::Supdw> BETA{1};
inline constexpr Wd<lay::Supdw> XROOT{2};    // x of the tail root and tip leading edges behind the wing apex
inline constexpr Wd<lay::Supdw> XTIP{3};
inline constexpr Wd<lay::Supdw> YROOT{4};    // spanwise position of the tail root and tip
inline constexpr Wd<lay::Supdw> YTIP{5};
inline constexpr Wd<lay::Supdw> ZROOT{6};    // height of the tail root and tip above the wing
inline constexpr Wd<lay::Supdw> ZTIP{7};
inline constexpr Arr<lay::Supdw, 20> ALW{8};     // 8-27 wing angle of attack alpha + ALIW, degrees
inline constexpr Arr<lay::Supdw, 40> ZSHEET{28}; // 28-67 height of root and tip above the displaced sheet, pairs per angle
inline constexpr Wd<lay::Supdw> DVROOT{68};  // vortex-sheet displacement factor at the tail root and tip
inline constexpr Wd<lay::Supdw> DVTIP{69};
inline constexpr Arr<lay::Supdw, 20> DEDAM{108};  // 108-127 mean of the root and tip downwash-slope chart values
inline constexpr Arr<lay::Supdw, 40> DEDART{128}; // 128-167 root and tip chart values, pairs per angle
inline constexpr Arr<lay::Supdw, 20> CLAW{168};   // 168-187 wing lift-curve slope IWING CLA(i)
inline constexpr Arr<lay::Supdw, 20> MTAIL{188};  // 188-207 local Mach number at the tail
inline constexpr Wd<lay::Supdw> WAKEHW{208};      // wake half-width / exposed MAC (last angle computed)
inline constexpr Arr<lay::Supdw, 20> ZWAKE{209};  // 209-228 tail height above the wake centre line / exposed MAC
inline constexpr Wd<lay::Supdw> WAKEDQ{229};      // centre-line loss of dynamic pressure (last angle computed)
// Work of the shock-expansion dynamic-pressure ratio, words 230-235.
inline constexpr Wd<lay::Supdw> DELTA0{230};  // leading-edge deflection, degrees
inline constexpr Wd<lay::Supdw> HWAKE{231};   // depth of the wake centre line at the tail station
inline constexpr Wd<lay::Supdw> XTAIL{232};   // tail station
inline constexpr Wd<lay::Supdw> SHKLE{233};   // leading-edge shock angle
inline constexpr Wd<lay::Supdw> DELTTE{234};  // trailing-edge deflection and shock angle
inline constexpr Wd<lay::Supdw> SHKTE{235};
inline constexpr Wd<lay::Supdw> NDWROW{236};  // integer: angles with a valid downwash, -1 all, 0 none

// Low-aspect-ratio wing-body view "LB" (words 0-199).
namespace lb {
inline constexpr Arr<lay::Supdw, 200> ALL{0};  // the whole view
inline constexpr Wd<lay::Supdw> ALP0{0};     // camber angle, degrees
inline constexpr Arr<lay::Supdw, 20> ALSH{1};     // 1-20 shifted angles
inline constexpr Wd<lay::Supdw> ROLLF{21};   // centre-of-pressure margin, then the rolling factor
inline constexpr Wd<lay::Supdw> F13{22};     // chart 5.5.2.2-13
inline constexpr Wd<lay::Supdw> F12{23};     // chart 5.5.2.2-12A or -12B
inline constexpr Wd<lay::Supdw> FSIDE{24};   // chart 5.5.1.2-8 or -9
inline constexpr Wd<lay::Supdw> FSUM{25};
inline constexpr Wd<lay::Supdw> F8B{26};     // chart 5.5.2.1-8B
inline constexpr Wd<lay::Supdw> CNA{27};     // normal-force slope, per radian
inline constexpr Wd<lay::Supdw> KCF{28};     // cross-flow factor
inline constexpr Wd<lay::Supdw> LE12{29};
inline constexpr Wd<lay::Supdw> LE13{30};
inline constexpr Wd<lay::Supdw> LE14{31};
inline constexpr Wd<lay::Supdw> CCF{32};     // cross-flow coefficient
inline constexpr Wd<lay::Supdw> CNAP{33};    // potential slope
inline constexpr Arr<lay::Supdw, 20> ALRAD{34};   // 34-53 shifted angles in radians
inline constexpr Arr<lay::Supdw, 20> CN{54};      // 54-73
inline constexpr Wd<lay::Supdw> BPAR{74};
inline constexpr Wd<lay::Supdw> CPB{75};
inline constexpr Wd<lay::Supdw> F8A{76};
inline constexpr Wd<lay::Supdw> F5531{78};
inline constexpr Wd<lay::Supdw> F5511{79};
inline constexpr Wd<lay::Supdw> CABASE{82};
inline constexpr Wd<lay::Supdw> RNL{83};
inline constexpr Wd<lay::Supdw> RLK{84};
inline constexpr Wd<lay::Supdw> CF{85};
inline constexpr Wd<lay::Supdw> CA0{86};
inline constexpr Wd<lay::Supdw> SFR{87};
inline constexpr Wd<lay::Supdw> LEPAR{88};
inline constexpr Wd<lay::Supdw> F10{89};
inline constexpr Wd<lay::Supdw> SUCT{90};
inline constexpr Wd<lay::Supdw> BSHAPE{91};
inline constexpr Wd<lay::Supdw> F11{92};
inline constexpr Wd<lay::Supdw> DCAB{93};
inline constexpr Arr<lay::Supdw, 20> CA{94};      // 94-113
inline constexpr Wd<lay::Supdw> CM0{114};
inline constexpr Wd<lay::Supdw> XCP{115};
inline constexpr Wd<lay::Supdw> XCPR{116};   // 1 - 4 tan(THETAD) / AR
inline constexpr Wd<lay::Supdw> XCP6B{117};
inline constexpr Wd<lay::Supdw> XCP7A{118};
inline constexpr Wd<lay::Supdw> XCPF{119};
inline constexpr Arr<lay::Supdw, 20> CM{120};     // 120-139
inline constexpr Arr<lay::Supdw, 20> CYB{140};    // 140-159
inline constexpr Arr<lay::Supdw, 20> CNB{160};    // 160-179
inline constexpr Arr<lay::Supdw, 20> CLB{180};    // 180-199
}  // namespace lb

// The device-pass views "FHG" and "TCD" together: the range the device-pass
// reset clears.
inline constexpr Arr<lay::Supdw, 93> DEVICE{0};

// Hinge-moment view "FHG" (words 0-34).
namespace fhg {
inline constexpr Arr<lay::Supdw, 35> ALL{0};  // the whole view
inline constexpr Wd<lay::Supdw> CLTH{0};     // theoretical section lift slope per radian, 6.28 + 5 t
inline constexpr Wd<lay::Supdw> CHAT{1};     // theoretical section hinge-moment derivative due to angle
inline constexpr Wd<lay::Supdw> F11A{2};     // chart 6.1.3.1-11A
inline constexpr Wd<lay::Supdw> CHA3{3};     // CHAT F11A / 57.29578
inline constexpr Wd<lay::Supdw> CHA4{4};     // CHA3 with the trailing-edge-angle correction
inline constexpr Wd<lay::Supdw> CHA5{5};     // CHA4 / beta (CHA8 / beta with a nose balance)
inline constexpr Wd<lay::Supdw> BAL{6};      // balance ratio (nose balance only)
inline constexpr Wd<lay::Supdw> F12A{7};     // nose-balance factor, chart 6.1.3.1-12A1, -12A2 or -12A3
inline constexpr Wd<lay::Supdw> CHA8{8};     // F12A CHA4
inline constexpr Wd<lay::Supdw> F12AD{9};    // chart 6.1.3.2-12A
inline constexpr Wd<lay::Supdw> F12BD{10};   // chart 6.1.3.2-12B
inline constexpr Wd<lay::Supdw> CHD11{11};   // F12BD F12AD / 57.29578
inline constexpr Wd<lay::Supdw> CHD12{12};   // CHD11 with the trailing-edge-angle correction
inline constexpr Wd<lay::Supdw> CHD13{13};   // CHD12 / beta (CHD15 / beta with a nose balance)
inline constexpr Wd<lay::Supdw> F13D{14};    // nose-balance factor, chart 6.1.3.2-13A, -13B or -13C
inline constexpr Wd<lay::Supdw> CHD15{15};   // CHD12 F13D
inline constexpr Wd<lay::Supdw> F19A{16};    // chart 6.1.6.1-19A
inline constexpr Wd<lay::Supdw> BSPAR{17};   // balance-and-sweep parameter
inline constexpr Wd<lay::Supdw> CFN{18};     // flap-chord ratio normal to the hinge line
inline constexpr Wd<lay::Supdw> F19C{19};    // chart 6.1.6.1-19C
inline constexpr Wd<lay::Supdw> F19B{20};    // span factor, chart 6.1.6.1-19B
inline constexpr Wd<lay::Supdw> CHA3D{21};   // three-dimensional term of (CH)A
inline constexpr Wd<lay::Supdw> COSHL{22};   // cosine of the hinge-line sweep
inline constexpr Wd<lay::Supdw> F15B{23};    // span factor, chart 6.1.6.2-15B
inline constexpr Wd<lay::Supdw> F15A{24};    // chart 6.1.6.2-15A
inline constexpr Arr<lay::Supdw, 10> CHD3D{25};  // 25-34 three-dimensional lift term of (CH)D per deflection
}  // namespace fhg

// Span-load view "TCD" (words 35-92): loads at the 14 span stations, the 12
// fixed stations then eta_i and eta_o.
namespace tcd {
inline constexpr Arr<lay::Supdw, 58> ALL{35};  // the whole view
inline constexpr Arr<lay::Supdw, 14> LOADI{35};  // 35-48 unit angle over the span from the root to eta_i
inline constexpr Arr<lay::Supdw, 14> LOADO{49};  // 49-62 unit angle from the root to eta_o
inline constexpr Arr<lay::Supdw, 14> LOADS{63};  // 63-76 unit angle over the whole span
inline constexpr Arr<lay::Supdw, 4> LOADH{77};   // 77-80 stabilizer form: tail load at 0, 0.383, 0.707, 0.924
inline constexpr Wd<lay::Supdw> KDI{81};         // flap drag: induced-drag factor
inline constexpr Arr<lay::Supdw, 10> DCDP{83};   // 83-92 flap drag: section profile-drag increment per deflection
}  // namespace tcd

// Transverse-jet view " JET" (words 0-25).
namespace jet {
inline constexpr Wd<lay::Supdw> QINF{0};     // free-stream dynamic pressure 0.7 p M^2
inline constexpr Wd<lay::Supdw> CSTAR{1};    // critical-pressure term
inline constexpr Wd<lay::Supdw> MSTAR{2};    // jet velocity ratio
inline constexpr Wd<lay::Supdw> TMAX{3};     // largest vacuum thrust
inline constexpr Wd<lay::Supdw> PJMAX{4};    // largest minimum jet pressure
inline constexpr Wd<lay::Supdw> WTHR{5};     // jet throat width
inline constexpr Arr<lay::Supdw, 10> KAMP{16};  // 16-25 copies of the amplification-factor row
inline constexpr Arr<lay::Supdw, 26> ALL{0};    // the whole view, words 0-25 (the " JET" dump)
}  // namespace jet
}  // namespace supdw

}  // namespace veldor
