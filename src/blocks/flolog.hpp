// FLOLOG: 34 integer flags.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Flolog { static constexpr std::size_t base = 0, size = 34; };
}  // namespace lay

using Flolog = Store<lay::Flolog>;

namespace flolog {
inline constexpr Arr<lay::Flolog, 34> ALL{0};  // every flag (FLOLOG word k is ALL + k)
inline constexpr Wd<lay::Flolog> LWING{3};    // WGPLNF given
inline constexpr Wd<lay::Flolog> LHT{6};      // HTPLNF given
inline constexpr Wd<lay::Flolog> LCASID{10};  // CASEID card
inline constexpr Wd<lay::Flolog> LPROP{11};   // PROPWR given
inline constexpr Wd<lay::Flolog> LJET{12};    // JETPWR given
inline constexpr Wd<lay::Flolog> LSUPER{15};  // supersonic
inline constexpr Wd<lay::Flolog> LSUBS{16};   // subsonic
inline constexpr Wd<lay::Flolog> LTRANS{17};  // transonic
inline constexpr Wd<lay::Flolog> HYPERS{18};  // FLTCON HYPERS (logical)
inline constexpr Wd<lay::Flolog> LASYM{20};   // ASYFLP given
inline constexpr Wd<lay::Flolog> LTRIM{21};   // TRIM card
inline constexpr Wd<lay::Flolog> LTRIMA{22};  // trim active
inline constexpr Wd<lay::Flolog> LDAMP{23};   // DAMP card
inline constexpr Wd<lay::Flolog> LBUILD{26};  // BUILD card / run-time BUILD flag
inline constexpr Wd<lay::Flolog> LFIRST{27};  // first case still to be read
inline constexpr Wd<lay::Flolog> LDERAD{28};  // DERIV RAD in force
inline constexpr Wd<lay::Flolog> LPART{29};   // PART card
inline constexpr Wd<lay::Flolog> LPLOT{33};   // PLOT card
inline constexpr Wd<lay::Flolog> LFLTCN{0};   // FLTCON given
inline constexpr Wd<lay::Flolog> LOPTNS{1};   // OPTINS given
inline constexpr Wd<lay::Flolog> LBODY{2};    // BODY given
inline constexpr Wd<lay::Flolog> LWGSCH{4};   // WGSCHR or a wing section card
inline constexpr Wd<lay::Flolog> LSYNTH{5};   // SYNTHS given
inline constexpr Wd<lay::Flolog> LHTSCH{7};   // HTSCHR or a horizontal-tail section card
inline constexpr Wd<lay::Flolog> LVTPLN{8};   // VTPLNF given
inline constexpr Wd<lay::Flolog> LVTSCH{9};   // VTSCHR or a vertical-tail section card
inline constexpr Wd<lay::Flolog> LLARWB{13};  // LARWB given
inline constexpr Wd<lay::Flolog> LTVTPN{14};  // TVTPAN given
inline constexpr Wd<lay::Flolog> LSYMFL{19};  // SYMFLP given
inline constexpr Wd<lay::Flolog> LHYPEF{24};  // HYPEFF given
inline constexpr Wd<lay::Flolog> LTRNJT{25};  // TRNJET given
inline constexpr Wd<lay::Flolog> LVFPLN{30};  // VFPLNF given
inline constexpr Wd<lay::Flolog> LVFSCH{31};  // VFSCHR or a ventral-fin section card
inline constexpr Wd<lay::Flolog> LCONTB{32};  // CONTAB given (cleared when not usable)
}  // namespace flolog

}  // namespace veldor
