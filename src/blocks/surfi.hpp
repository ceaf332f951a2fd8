// WINGI, HTI and VTI: the planform and section input of the surfaces
// (namelists WGPLNF/WGSCHR, HTPLNF/HTSCHR, VTPLNF/VTSCHR and VFPLNF/VFSCHR).
// All share the planform/section layout SurfI (words 0-93); WINGI and HTI add
// words of their own; VTI holds the vertical tail (area VT, from word 0) and
// the ventral fin (area VF, from word 162) in the layout VtI.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct SurfI { static constexpr std::size_t base = 0, size = 94; };
struct Wingi { static constexpr std::size_t base = 0, size = 101; };
struct Hti { static constexpr std::size_t base = 0, size = 154; };
struct VtI { static constexpr std::size_t base = 0, size = 154; };  // one vertical panel
struct Vti { static constexpr std::size_t base = 0, size = 316; };
template <> inline constexpr bool embeds<Wingi, SurfI> = true;
template <> inline constexpr bool embeds<Hti, SurfI> = true;
template <> inline constexpr bool embeds<VtI, SurfI> = true;
// The vertical tail's words are VTI's words with the same numbers.
template <> inline constexpr bool embeds<Vti, SurfI> = true;
template <> inline constexpr bool embeds<Vti, VtI> = true;
}  // namespace lay

using Wingi = Store<lay::Wingi>;
using Hti = Store<lay::Hti>;
using Vti = Store<lay::Vti>;

namespace surfi {
inline constexpr Wd<lay::SurfI> SSPNE{2};
inline constexpr Wd<lay::SurfI> SSPN{3};
inline constexpr Wd<lay::SurfI> SAVSI{6};
inline constexpr Wd<lay::SurfI> SAVSO{7};
inline constexpr Wd<lay::SurfI> TYPE{14};
inline constexpr Arr<lay::SurfI, 20> CLALPA{20};  // words 20-39, per Mach index
inline constexpr Arr<lay::SurfI, 20> CLMAX{40};   // words 40-59
inline constexpr Wd<lay::SurfI> CAMBER{63};
inline constexpr Wd<lay::SurfI> CLMAXL{67};
inline constexpr Wd<lay::SurfI> CLAMO{68};
inline constexpr Wd<lay::SurfI> ARCL{91};
inline constexpr Wd<lay::SurfI> CHRDTP{0};
inline constexpr Wd<lay::SurfI> SSPNOP{1};
inline constexpr Wd<lay::SurfI> CHRDBP{4};
inline constexpr Wd<lay::SurfI> CHRDR{5};
inline constexpr Wd<lay::SurfI> CHSTAT{8};
inline constexpr Wd<lay::SurfI> ALPHA0{9};
inline constexpr Wd<lay::SurfI> ALPHAO{9};
inline constexpr Wd<lay::SurfI> TWISTA{10};
inline constexpr Wd<lay::SurfI> SSPNDD{11};
inline constexpr Wd<lay::SurfI> DHDADI{12};
inline constexpr Wd<lay::SurfI> DHDADO{13};
inline constexpr Wd<lay::SurfI> TOVC{15};
inline constexpr Wd<lay::SurfI> DELTAY{16};
inline constexpr Wd<lay::SurfI> XOVC{17};
inline constexpr Wd<lay::SurfI> CLI{18};
inline constexpr Wd<lay::SurfI> ALPHAI{19};
inline constexpr Wd<lay::SurfI> CM0{60};
inline constexpr Wd<lay::SurfI> CMO{60};
inline constexpr Wd<lay::SurfI> LERI{61};
inline constexpr Wd<lay::SurfI> LERO{62};
inline constexpr Wd<lay::SurfI> TOVCO{64};
inline constexpr Wd<lay::SurfI> XOVCO{65};
inline constexpr Wd<lay::SurfI> CM0T{66};
inline constexpr Wd<lay::SurfI> CMOT{66};
inline constexpr Wd<lay::SurfI> CLAM0{68};
inline constexpr Wd<lay::SurfI> TCEFF{69};
inline constexpr Wd<lay::SurfI> KSHARP{70};
inline constexpr Arr<lay::SurfI, 20> XAC{71};  // words 71-90
inline constexpr Wd<lay::SurfI> YCM{92};  // WINGI and HTI
inline constexpr Wd<lay::SurfI> CLD{93};  // WINGI and HTI
// WINGI only.
inline constexpr Arr<lay::Wingi, 6> SLOPE{94};  // words 94-99
inline constexpr Wd<lay::Wingi> DWASH{100};
// HTI only.
inline constexpr Arr<lay::Hti, 20> RLPH{94};   // words 94-113
inline constexpr Arr<lay::Hti, 20> SHB{114};   // words 114-133
inline constexpr Arr<lay::Hti, 20> SEXT{134};  // words 134-153
}  // namespace surfi

namespace vti {
inline constexpr Area<lay::Vti, lay::VtI, 0> VT{};    // vertical tail
inline constexpr Area<lay::Vti, lay::VtI, 162> VF{};  // ventral fin
// The whole input of each panel: the vertical tail's words 0-161 (with the
// twin-panel words) and the ventral fin's 162-315.
inline constexpr Arr<lay::Vti, 162> VT_WHOLE{0};
inline constexpr Arr<lay::Vti, 154> VF_WHOLE{162};
// Both panels.
inline constexpr Arr<lay::VtI, 20> SVWB{94};   // words 94-113
inline constexpr Arr<lay::VtI, 20> SVB{114};   // words 114-133
inline constexpr Arr<lay::VtI, 20> SVHB{134};  // words 134-153
// Vertical tail only (twin panels and the panel geometry).
inline constexpr Arr<lay::Vti, 8> TVT{154};  // the twin-panel words 154-161
inline constexpr Wd<lay::Vti> BVP{154};
inline constexpr Wd<lay::Vti> BV{155};
inline constexpr Wd<lay::Vti> BDV{156};
inline constexpr Wd<lay::Vti> BH{157};
inline constexpr Wd<lay::Vti> SV{158};
inline constexpr Wd<lay::Vti> VPHITE{159};
inline constexpr Wd<lay::Vti> VLP{160};
inline constexpr Wd<lay::Vti> ZP{161};
inline constexpr Wd<lay::Vti> VF_ARCL{253};
inline constexpr Wd<lay::Vti> VF_CHRDTP{162};
inline constexpr Wd<lay::Vti> VF_SSPNOP{163};
inline constexpr Wd<lay::Vti> VF_SSPNE{164};
inline constexpr Wd<lay::Vti> VF_SSPN{165};
inline constexpr Wd<lay::Vti> VF_CHRDBP{166};
inline constexpr Wd<lay::Vti> VF_CHRDR{167};
inline constexpr Wd<lay::Vti> VF_CHSTAT{170};
inline constexpr Wd<lay::Vti> VF_ALPHA0{171};
inline constexpr Wd<lay::Vti> VF_ALPHAO{171};
inline constexpr Wd<lay::Vti> VF_TWISTA{172};
inline constexpr Wd<lay::Vti> VF_SSPNDD{173};
inline constexpr Wd<lay::Vti> VF_DHDADI{174};
inline constexpr Wd<lay::Vti> VF_DHDADO{175};
inline constexpr Wd<lay::Vti> VF_TYPE{176};
inline constexpr Wd<lay::Vti> VF_TOVC{177};
inline constexpr Wd<lay::Vti> VF_DELTAY{178};
inline constexpr Wd<lay::Vti> VF_XOVC{179};
inline constexpr Wd<lay::Vti> VF_CLI{180};
inline constexpr Wd<lay::Vti> VF_ALPHAI{181};
inline constexpr Wd<lay::Vti> VF_CLALPA{182};
inline constexpr Wd<lay::Vti> VF_CLMAX{202};
inline constexpr Wd<lay::Vti> VF_CM0{222};
inline constexpr Wd<lay::Vti> VF_CMO{222};
inline constexpr Wd<lay::Vti> VF_LERI{223};
inline constexpr Wd<lay::Vti> VF_LERO{224};
inline constexpr Wd<lay::Vti> VF_TOVCO{226};
inline constexpr Wd<lay::Vti> VF_XOVCO{227};
inline constexpr Wd<lay::Vti> VF_CM0T{228};
inline constexpr Wd<lay::Vti> VF_CMOT{228};
inline constexpr Wd<lay::Vti> VF_CLMAXL{229};
inline constexpr Wd<lay::Vti> VF_CLAM0{230};
inline constexpr Wd<lay::Vti> VF_CLAMO{230};
inline constexpr Wd<lay::Vti> VF_TCEFF{231};
inline constexpr Wd<lay::Vti> VF_KSHARP{232};
inline constexpr Wd<lay::Vti> VF_XAC{233};
inline constexpr Wd<lay::Vti> VF_SVWB{256};
inline constexpr Wd<lay::Vti> VF_SVB{276};
inline constexpr Wd<lay::Vti> VF_SVHB{296};
}  // namespace vti

}  // namespace veldor
