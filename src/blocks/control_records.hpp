// Run-control records: CASEID, ERROR, FLOLOG and OVERLY.
#pragma once

#include "blocks/word.hpp"

namespace veldor {

// CASEID: case title, SAVE-series namelist list, dimension system.
using Caseid = Record<176>;
namespace caseid {
inline constexpr std::size_t IDTEXT = 0;   // words 0-73, CASEID card columns 7-80
inline constexpr std::size_t NSAVNL = 74;  // number of kinds in the SAVE series
inline constexpr std::size_t SAVLST = 75;  // words 75-174, three kinds to a word
inline constexpr std::size_t DIMSYS = 175; // 1 FT, 2 IN, 3 M, 4 CM
}  // namespace caseid

// ERROR: case error and request flags (integers).
using ErrorRec = Record<83>;
namespace error {
inline constexpr std::size_t IERR = 0;    // case error
inline constexpr std::size_t IRUN = 1;    // case runnable
inline constexpr std::size_t IEOF = 2;    // end of checked input reached
inline constexpr std::size_t DMPALL = 3;  // DUMP ALL
inline constexpr std::size_t KSAVE = 19;  // SAVE card in the previous case
inline constexpr std::size_t DMPCAS = 20; // DUMP CASE
inline constexpr std::size_t INMLST = 81; // NAMELIST card
inline constexpr std::size_t IXTRAP = 82; // PRINT EXTRAP card
}  // namespace error

// FLOLOG: 34 integer flags.
using Flolog = Record<34>;
namespace flolog {
inline constexpr std::size_t LWING = 3;    // WGPLNF given
inline constexpr std::size_t LHT = 6;      // HTPLNF given
inline constexpr std::size_t LCASID = 10;  // CASEID card
inline constexpr std::size_t LPROP = 11;   // PROPWR given
inline constexpr std::size_t LJET = 12;    // JETPWR given
inline constexpr std::size_t LSUPER = 15;  // supersonic
inline constexpr std::size_t LSUBS = 16;   // subsonic
inline constexpr std::size_t LTRANS = 17;  // transonic
inline constexpr std::size_t HYPERS = 18;  // FLTCON HYPERS (logical)
inline constexpr std::size_t LASYM = 20;   // ASYFLP given
inline constexpr std::size_t LTRIM = 21;   // TRIM card
inline constexpr std::size_t LTRIMA = 22;  // trim active
inline constexpr std::size_t LDAMP = 23;   // DAMP card
inline constexpr std::size_t LBUILD = 26;  // BUILD card / run-time BUILD flag
inline constexpr std::size_t LFIRST = 27;  // first case still to be read
inline constexpr std::size_t LDERAD = 28;  // DERIV RAD in force
inline constexpr std::size_t LPART = 29;   // PART card
inline constexpr std::size_t LPLOT = 33;   // PLOT card
inline constexpr std::size_t LFLTCN = 0;   // FLTCON given
inline constexpr std::size_t LOPTNS = 1;   // OPTINS given
inline constexpr std::size_t LBODY = 2;    // BODY given
inline constexpr std::size_t LWGSCH = 4;   // WGSCHR or a wing section card
inline constexpr std::size_t LSYNTH = 5;   // SYNTHS given
inline constexpr std::size_t LHTSCH = 7;   // HTSCHR or a horizontal-tail section card
inline constexpr std::size_t LVTPLN = 8;   // VTPLNF given
inline constexpr std::size_t LVTSCH = 9;   // VTSCHR or a vertical-tail section card
inline constexpr std::size_t LLARWB = 13;  // LARWB given
inline constexpr std::size_t LTVTPN = 14;  // TVTPAN given
inline constexpr std::size_t LSYMFL = 19;  // SYMFLP given
inline constexpr std::size_t LHYPEF = 24;  // HYPEFF given
inline constexpr std::size_t LTRNJT = 25;  // TRNJET given
inline constexpr std::size_t LVFPLN = 30;  // VFPLNF given
inline constexpr std::size_t LVFSCH = 31;  // VFSCHR or a ventral-fin section card
inline constexpr std::size_t LCONTB = 32;  // CONTAB given (cleared when not usable)
}  // namespace flolog

// OVERLY: nine integers of run state.
using Overly = Record<9>;
namespace overly {
inline constexpr std::size_t NFLAGS = 0;
inline constexpr std::size_t NMACHI = 1;
inline constexpr std::size_t IMACH = 2;
inline constexpr std::size_t NALPHI = 3;
inline constexpr std::size_t IPASS = 4;
inline constexpr std::size_t IFAIR = 5;
inline constexpr std::size_t IHTOFF = 6;
inline constexpr std::size_t IALT = 7;
inline constexpr std::size_t IOVLY = 8;
}  // namespace overly

}  // namespace veldor
