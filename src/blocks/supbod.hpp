// SUPBOD: the supersonic body work record ("SBD"), filled by the supersonic
// body method and, with the hypersonic option, by the impact-theory body
// method, which shares the words of the same meaning.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Supbod { static constexpr std::size_t base = 0, size = 229; };
}  // namespace lay

using Supbod = Store<lay::Supbod>;

namespace supbod {
inline constexpr Wd<lay::Supbod> LNA{0};      // BLN + BLA
inline constexpr Wd<lay::Supbod> BODL{1};     // body length l = X(NX)
inline constexpr Wd<lay::Supbod> LBT{2};      // boattail or flare length l - BLN - BLA
inline constexpr Wd<lay::Supbod> DN{3};       // diameter at x = BLN
inline constexpr Wd<lay::Supbod> DA{4};       // diameter at the afterbody end
inline constexpr Wd<lay::Supbod> DB{5};       // diameter at the base
inline constexpr Wd<lay::Supbod> BETA{6};     // beta (0.98 in the transonic run)
inline constexpr Wd<lay::Supbod> FA{7};       // afterbody fineness BLA / ((DN + DA) / 2)
inline constexpr Wd<lay::Supbod> FBT{8};      // boattail fineness LBT / DA
inline constexpr Wd<lay::Supbod> FN{9};       // nose fineness BLN / DN
inline constexpr Wd<lay::Supbod> XCPN{10};    // nose centre-of-pressure chart value
inline constexpr Wd<lay::Supbod> CMN{11};     // pitching-moment terms of the nose and of the
inline constexpr Wd<lay::Supbod> CMBT{12};    //   boattail or flare
inline constexpr Wd<lay::Supbod> THBT{13};    // boattail angle, radians
inline constexpr Wd<lay::Supbod> CNABT{14};   // normal-force-slope term of the boattail or flare
inline constexpr Wd<lay::Supbod> THFL{15};    // flare angle, radians
inline constexpr Wd<lay::Supbod> CNAN{16};    // nose normal-force slope, per radian
inline constexpr Wd<lay::Supbod> CNA{17};     // body CNA per degree, referred to SREF
inline constexpr Wd<lay::Supbod> SBASE{18};   // base area pi DB^2 / 4
inline constexpr Wd<lay::Supbod> SPLAN{19};   // planform area, 2 x integral of R dx
inline constexpr Arr<lay::Supbod, 20> ALPHA{20};   // 20-39 angle of attack per angle, radians
inline constexpr Arr<lay::Supbod, 20> MCROSS{40};  // 40-59 crossflow Mach number M sin a
inline constexpr Arr<lay::Supbod, 20> CDC{60};     // 60-79 crossflow drag coefficient
inline constexpr Arr<lay::Supbod, 20> CNVIS{80};   // 80-99 viscous normal force
inline constexpr Wd<lay::Supbod> XCPBT{100};  // boattail centre-of-pressure chart value
inline constexpr Wd<lay::Supbod> THFL2{101};  // flare angle, radians (flare only)
inline constexpr Wd<lay::Supbod> XCPFL{102};  // flare centre-of-pressure chart value
inline constexpr Wd<lay::Supbod> XCENTR{104}; // x of the planform-area centroid
inline constexpr Wd<lay::Supbod> VOL{105};    // body volume
inline constexpr Wd<lay::Supbod> FWN{106};    // nose wave-drag chart value and nose wave drag
inline constexpr Wd<lay::Supbod> CDWN{107};
inline constexpr Wd<lay::Supbod> CMA{109};    // body CMA per degree, referred to SREF and CBARR
inline constexpr Wd<lay::Supbod> SWET{110};   // wetted area
inline constexpr Wd<lay::Supbod> RN{111};     // Reynolds number after the cutoff
inline constexpr Wd<lay::Supbod> RCUT{112};   // cutoff Reynolds number
inline constexpr Wd<lay::Supbod> CF{113};     // skin-friction coefficient
inline constexpr Wd<lay::Supbod> CDF{114};    // skin-friction drag
inline constexpr Wd<lay::Supbod> FWA{115};    // afterbody wave-drag chart value and drag
inline constexpr Wd<lay::Supbod> CDWA{116};
inline constexpr Wd<lay::Supbod> FWBT{117};   // boattail or flare wave-drag chart value and drag
inline constexpr Wd<lay::Supbod> CDWBT{118};
inline constexpr Wd<lay::Supbod> DMAX{119};   // largest diameter 2 max R
inline constexpr Wd<lay::Supbod> CDBM{120};   // base-drag coefficient on the largest section
inline constexpr Wd<lay::Supbod> FBASE{121};  // base-pressure chart value
inline constexpr Wd<lay::Supbod> CDB{122};    // base drag
inline constexpr Wd<lay::Supbod> CD0{123};    // zero-lift drag
// Impact-theory (hypersonic) body, words 124-219.
inline constexpr Wd<lay::Supbod> CNAHN{124};  // nose normal-force slope per radian (nose base area)
inline constexpr Wd<lay::Supbod> XCPHN{125};  // nose centre of pressure / BLN
inline constexpr Wd<lay::Supbod> THN{126};    // nose cone half-angle, radians
inline constexpr Wd<lay::Supbod> CNANOS{127}; // nose CNA and CMA per degree
inline constexpr Wd<lay::Supbod> CMANOS{128};
inline constexpr Wd<lay::Supbod> THA{129};    // afterbody flare angle, radians
inline constexpr Wd<lay::Supbod> FNA{130};    // afterbody normal-force and moment factors
inline constexpr Wd<lay::Supbod> FMA{131};
inline constexpr Wd<lay::Supbod> CNAAFT{132}; // afterbody CNA and CMA per degree
inline constexpr Wd<lay::Supbod> CMAAFT{133};
inline constexpr Wd<lay::Supbod> THBF{134};   // boattail or flare angle, radians
inline constexpr Wd<lay::Supbod> FNF{135};    // flare normal-force and moment factors
inline constexpr Wd<lay::Supbod> FMF{136};
inline constexpr Wd<lay::Supbod> CNAFL{137};  // flare CNA and CMA per degree
inline constexpr Wd<lay::Supbod> CMAFL{138};
inline constexpr Wd<lay::Supbod> CP0{139};    // stagnation pressure coefficient
inline constexpr Arr<lay::Supbod, 20> DELTA{140};  // 140-159 surface inclination per station, degrees
inline constexpr Arr<lay::Supbod, 20> ARMX{160};   // 160-179 XCG - X(k) per station
inline constexpr Arr<lay::Supbod, 20> CNINT{180};  // 180-199 normal-force integral per angle
inline constexpr Arr<lay::Supbod, 20> CMINT{200};  // 200-219 moment integral per angle
}  // namespace supbod

}  // namespace veldor
