// The namelist reader and echo writer, and the name-table routines that move
// one namelist between the card files and the shared input records.
#pragma once

#include "run/name_tables.hpp"

namespace veldor {

// Reads the next group of the namelist from the card file on unit and stores
// its values; eof becomes 1 when the end of the file was met, else 0. An
// input error prints the card with a marker, closes the files and stops the run.
void NAMER(int unit, const NameTable& table, int& eof);
// Writes the current values of the namelist on the listing, on a new page.
void NAMEW(const NameTable& table);
// Writes n values of one variable from the words w, under the label.
void FORREA(std::string_view label, WordSpan w, std::size_t n);
void FORLOG(std::string_view label, WordSpan w, std::size_t n);

// Name-table routines: mode 0 reads the next group from the case namelist
// file (unit 9), mode 1 echoes the current values on the listing.
void XNAM1(int mode);   // FLTCON
void XNAM2(int mode);   // OPTINS
void XNAM3(int mode);   // BODY
void XNAM4(int mode);   // WGPLNF
void XNAM5(int mode);   // WGSCHR
void XNAM6(int mode);   // SYNTHS
void XNAM7(int mode);   // HTPLNF
void XNAM8(int mode);   // HTSCHR
void XNAM9(int mode);   // VTPLNF
void XNAM10(int mode);  // VTSCHR
void XNAM11(int mode);  // PROPWR
void XNAM12(int mode);  // JETPWR
void XNAM13(int mode);  // LARWB
void XNAM14(int mode);  // GRNDEF
void XNAM15(int mode);  // TVTPAN
void XNAM16(int mode);  // SYMFLP
void XNAM17(int mode);  // ASYFLP
void XNAM18(int mode);  // HYPEFF
void XNAM19(int mode);  // TRNJET
void XNAM20(int mode);  // VFPLNF
void XNAM21(int mode);  // VFSCHR
void XNAM22(int mode);  // CONTAB
// The routine of a namelist kind (1-15, 17-23).
void read_or_echo(int kind, int mode);

}  // namespace veldor
