// FLAPIN: the device input of SYMFLP, ASYFLP and CONTAB. The HYPEFF and
// TRNJET inputs (FLAPIN words 0-15 and 0-47 of those namelists) are held in
// records of their own with the same word numbers, st().flapin_hyp and
// st().flapin_tj, so that neither overwrites the flaps or the other.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct Flapin { static constexpr std::size_t base = 0, size = 138; };
struct FlapinHyp { static constexpr std::size_t base = 0, size = 16; };  // HYPEFF, words 0-15
struct FlapinTj { static constexpr std::size_t base = 0, size = 48; };   // TRNJET, words 0-47
}  // namespace lay

using Flapin = Store<lay::Flapin>;
using FlapinHyp = Store<lay::FlapinHyp>;
using FlapinTj = Store<lay::FlapinTj>;

namespace flapin {
// The words SYMFLP and ASYFLP share (0-68): a later one of the two clears them.
inline constexpr Arr<lay::Flapin, 69> SYMASY{0};
inline constexpr Arr<lay::Flapin, 9> DELTA{0};  // SYMFLP, words 0-8
inline constexpr Wd<lay::Flapin> PHETE{10};
inline constexpr Wd<lay::Flapin> CHRDFI{11};
inline constexpr Wd<lay::Flapin> CHRDFO{12};
inline constexpr Wd<lay::Flapin> SPANFI{13};
inline constexpr Wd<lay::Flapin> SPANFO{14};
inline constexpr Wd<lay::Flapin> NDELTA{15};
inline constexpr Wd<lay::Flapin> FTYPE{16};
inline constexpr Wd<lay::Flapin> SCHA{17};
inline constexpr Wd<lay::Flapin> SCHD{17};
inline constexpr Arr<lay::Flapin, 9> SCLD{18};  // words 18-26
inline constexpr Arr<lay::Flapin, 9> SCMD{28};  // words 28-36
inline constexpr Arr<lay::Flapin, 9> CPRMEI{38};  // words 38-46
inline constexpr Arr<lay::Flapin, 9> CPRMEO{48};  // words 48-56
inline constexpr Wd<lay::Flapin> CB{58};
inline constexpr Wd<lay::Flapin> TC{59};
inline constexpr Wd<lay::Flapin> PHETEP{60};
inline constexpr Wd<lay::Flapin> NTYPE{61};
inline constexpr Wd<lay::Flapin> CMU{62};
inline constexpr Arr<lay::Flapin, 9> DELJET{63};  // words 63-71
inline constexpr Wd<lay::Flapin> JETFLP{73};
inline constexpr Arr<lay::Flapin, 9> EFFJET{74};  // words 74-82
inline constexpr Arr<lay::Flapin, 9> CAPINB{84};  // words 84-92
inline constexpr Arr<lay::Flapin, 9> CAPOUT{94};  // words 94-102
inline constexpr Arr<lay::Flapin, 9> DOBDEF{104};  // words 104-112
inline constexpr Wd<lay::Flapin> DOBCIN{114};
inline constexpr Wd<lay::Flapin> DOBCOT{115};
inline constexpr Arr<lay::Flapin, 9> DELTAD{0};  // ASYFLP, words 0-8
inline constexpr Wd<lay::Flapin> STYPE{17};
inline constexpr Arr<lay::Flapin, 9> DELTAL{18};  // words 18-26
inline constexpr Arr<lay::Flapin, 9> DELTAR{28};  // words 28-36
inline constexpr Arr<lay::Flapin, 9> DELTAS{38};  // words 38-46
inline constexpr Arr<lay::Flapin, 9> XSOC{48};  // words 48-56
inline constexpr Wd<lay::Flapin> XSPRME{58};
inline constexpr Arr<lay::Flapin, 9> HSOC{59};  // words 59-67
inline constexpr Wd<lay::FlapinHyp> ALITD{0};  // HYPEFF (st().flapin_hyp)
inline constexpr Wd<lay::FlapinHyp> XHL{1};
inline constexpr Wd<lay::FlapinHyp> TWOTI{2};
inline constexpr Wd<lay::FlapinHyp> CF{3};
inline constexpr Arr<lay::FlapinHyp, 10> HDELTA{4};  // words 4-13
inline constexpr Arr<lay::FlapinHyp, 16> HYPALL{0};  // every HYPEFF word (the "   F" dump)
inline constexpr Wd<lay::FlapinHyp> LAMNR{14};
inline constexpr Wd<lay::FlapinHyp> HNDLTA{15};
inline constexpr Arr<lay::FlapinTj, 10> TIME{0};  // TRNJET (st().flapin_tj), words 0-9
inline constexpr Wd<lay::FlapinTj> NT{10};
inline constexpr Arr<lay::FlapinTj, 10> FC{11};  // words 11-20
inline constexpr Arr<lay::FlapinTj, 10> ALPHA{21};  // words 21-30
inline constexpr Wd<lay::FlapinTj> ME{31};
inline constexpr Wd<lay::FlapinTj> ISP{32};
inline constexpr Wd<lay::FlapinTj> SPAN{33};
inline constexpr Wd<lay::FlapinTj> PHE{34};
inline constexpr Wd<lay::FlapinTj> GP{35};
inline constexpr Wd<lay::FlapinTj> CC{36};
inline constexpr Wd<lay::FlapinTj> LFP{37};
inline constexpr Arr<lay::FlapinTj, 10> LAMNRJ{38};  // words 38-47
inline constexpr Arr<lay::FlapinTj, 48> TJALL{0};  // every TRNJET word (the "   F" dump)
inline constexpr Wd<lay::Flapin> TTYPE{116};  // CONTAB
inline constexpr Wd<lay::Flapin> CFITC{117};
inline constexpr Wd<lay::Flapin> CFOTC{118};
inline constexpr Wd<lay::Flapin> BITC{119};
inline constexpr Wd<lay::Flapin> BOTC{120};
inline constexpr Wd<lay::Flapin> CFITT{121};
inline constexpr Wd<lay::Flapin> CFOTT{122};
inline constexpr Wd<lay::Flapin> BITT{123};
inline constexpr Wd<lay::Flapin> BOTT{124};
inline constexpr Wd<lay::Flapin> B1{125};
inline constexpr Wd<lay::Flapin> B2{126};
inline constexpr Wd<lay::Flapin> B3{127};
inline constexpr Wd<lay::Flapin> B4{128};
inline constexpr Wd<lay::Flapin> D1{129};
inline constexpr Wd<lay::Flapin> D2{130};
inline constexpr Wd<lay::Flapin> D3{131};
inline constexpr Wd<lay::Flapin> GCMAX{132};
inline constexpr Wd<lay::Flapin> KS{133};
inline constexpr Wd<lay::Flapin> RL{134};
inline constexpr Wd<lay::Flapin> BGR{135};
inline constexpr Wd<lay::Flapin> DELR{136};
}  // namespace flapin

}  // namespace veldor
