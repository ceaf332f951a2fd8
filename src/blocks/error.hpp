// ERROR: case error and request flags (integers).
#pragma once

#include "blocks/word.hpp"

namespace veldor {

namespace lay {
struct ErrorRec { static constexpr std::size_t base = 0, size = 83; };
}  // namespace lay

using ErrorRec = Store<lay::ErrorRec>;

namespace error {
inline constexpr Arr<lay::ErrorRec, 83> ALL{0};  // every word (a DUMP name's flag is ALL + its word)
inline constexpr Wd<lay::ErrorRec> IERR{0};    // case error
inline constexpr Wd<lay::ErrorRec> IRUN{1};    // case runnable
inline constexpr Wd<lay::ErrorRec> IEOF{2};    // end of checked input reached
inline constexpr Wd<lay::ErrorRec> DMPALL{3};  // DUMP ALL
inline constexpr Wd<lay::ErrorRec> KSAVE{19};  // SAVE card in the previous case
inline constexpr Wd<lay::ErrorRec> DMPCAS{20}; // DUMP CASE
inline constexpr Wd<lay::ErrorRec> DMPDYH{18}; // DUMP DYNH
inline constexpr Wd<lay::ErrorRec> DMPGR{22};  // DUMP GR (the ground-effect work)
inline constexpr Wd<lay::ErrorRec> DMPDYN{46}; // DUMP DYN
// DUMP BODY, WING, HT, VT, VF, BW, BH, BV, BWH, BWV, BWHV, POWR, DWSH (68-80).
inline constexpr Arr<lay::ErrorRec, 13> DMPBLK{68};
// The flags of the DUMP names (words 19 and 20 are SAVE and DUMP CASE).
inline constexpr Arr<lay::ErrorRec, 15> DUMPS1{4};   // words 4-18
inline constexpr Arr<lay::ErrorRec, 60> DUMPS2{21};  // words 21-80
inline constexpr Wd<lay::ErrorRec> INMLST{81}; // NAMELIST card
inline constexpr Wd<lay::ErrorRec> IXTRAP{82}; // PRINT EXTRAP card
}  // namespace error

}  // namespace veldor
