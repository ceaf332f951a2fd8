// The name tables of the namelists: per namelist its name, its kind (the
// index the case builder records) and, per variable, the name, the record
// and word receiving element 1, the number of elements and whether the
// variable is logical. The reader, the echo writer and the input check all
// work from these tables. Table order is the order of the echo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "blocks/state.hpp"

namespace veldor {

// Records that namelist variables are stored in.
enum class Rec : std::uint8_t {
  // Used for SWAFP in the four planform namelists and for YCM and CLD in VTSCHR and VFSCHR. Such
  // an entry still needs its true dim and logical flag, because the input check counts and tests
  // its values like those of a stored variable.
  NONE,  // accepted and checked, not stored
  // A record added here also needs a case in rec_size and one in rec_words. Several namelists may
  // fill one record: SYMFLP, ASYFLP and CONTAB all store into FLAPIN, and NDELTA or CHRDFI is the
  // same word whether SYMFLP or ASYFLP gives it.
  FLGTCD, FLOLOG, OPTION, SYNTSS, BODYI, WINGI, HTI, VTI, POWER, FLAPIN, EXPER,
  IBODY, IWING, IHT, IVT, IVF, IBW, IBH, IBV, IDWASH, SBETA,
  // Because the storage is separate, a HYPEFF or TRNJET value cannot overwrite a flap or tab input
  // in FLAPIN, even though all three records are addressed with flapin word numbers.
  FLAPHY, FLAPTJ,  // the HYPEFF and TRNJET inputs (FLAPIN word numbers, storage of their own)
};

// Gives the record's length in words, as a constant expression so that tables_sound can hold each
// table entry against it while compiling. It has to agree with the span that rec_words returns for
// the same record, as nothing in this header compares the two.
constexpr std::size_t rec_size(Rec r) {
  switch (r) {
    case Rec::NONE: return 0;
    case Rec::FLGTCD: return Flgtcd::size;
    case Rec::FLOLOG: return Flolog::size;
    case Rec::OPTION: return Option::size;
    case Rec::SYNTSS: return Syntss::size;
    case Rec::BODYI: return Bodyi::size;
    case Rec::WINGI: return Wingi::size;
    case Rec::HTI: return Hti::size;
    case Rec::VTI: return Vti::size;
    case Rec::POWER: return Power::size;
    case Rec::FLAPIN: return Flapin::size;
    case Rec::EXPER: return Exper::size;
    // The body and wing records have the larger block size and the six records below share the
    // smaller one. IBW is filled from two namelists, by secin words from WGSCHR and by iom words
    // from EXPR, and both sets are measured against the same Block::size.
    case Rec::IBODY:
    case Rec::IWING: return BigBlock::size;
    case Rec::IHT:
    case Rec::IVT:
    case Rec::IVF:
    case Rec::IBW:
    case Rec::IBH:
    case Rec::IBV: return Block::size;
    case Rec::IDWASH: return Idwash::size;
    case Rec::SBETA: return Sbeta::size;
    // The HYPEFF and TRNJET entries use flapin word numbers, so these two storages must reach past
    // the highest flapin word their own tables name. For HDELTA that means its word number plus 10
    // may not exceed FlapinHyp::size.
    case Rec::FLAPHY: return FlapinHyp::size;
    case Rec::FLAPTJ: return FlapinTj::size;
  }
  // An enumerator without a case above ends here with size 0. Any stored variable of that record
  // then fails tables_sound, because its word plus a dim of at least 1 is more than 0, so a
  // forgotten case stops the build.
  return 0;
}

// The words of a record in the current run state.
WordSpan rec_words(Rec r);

// The unit class in which CONV converts word `word` of an input record when
// it was read by the namelist of kind `kind` (several namelists share the
// device words): L length, A area (both scaled), G length or speed, S area,
// P pressure, T temperature, F force, R Reynolds number per length, K per
// length, U roughness height; 0 for a word that is not converted.
char conversion_class(Rec rec, std::size_t word, int kind);

// The number of a record word as the reader stores it: taken from the word's
// name (a word of the record, the degrees word of an angle record, or a word
// of a sub-area at its place in the record).
struct WordNo {
  // Words count from 0: tables_sound accepts an entry when word plus dim is at most the record
  // size. In a record of 25 words, 20 elements may start at word 5, filling words 5 to 24, but not
  // at word 6.
  std::uint16_t n = 0;
  // Lets the tables write {} for a variable that is not stored. The resulting 0 is only a filler
  // there and must not be read as the first word of some record.
  constexpr WordNo() = default;
  // L is left free on purpose, which lets VTPLNF place surfi words in the VTI record. The type
  // system therefore does not tie a word to the Rec beside it, and the two must be matched by hand
  // in each entry. Being consteval, the conversion happens while compiling. A number has to fit 16
  // bits, since the cast would turn 65536 into 0.
  template <class L>
  consteval WordNo(Wd<L> w) : n(static_cast<std::uint16_t>(w.i)) {}
  // An angle takes up several words in its record, and this picks the degrees word as the target,
  // so the namelist value is stored as the degrees the user wrote. No other word of the angle
  // record is given a number here.
  template <class L>
  consteval WordNo(Ang<L> a) : n(static_cast<std::uint16_t>(a.deg.i)) {}
  // The word number inside the sub-area's own layout M starts at M::base, so that base is taken
  // off before the area's place OFF in the record is added. With OFF 100, base 10 and word 13 the
  // result is 103. The same sub-area word can thus serve two places: ACLMW and ACLMH both name
  // sbeta::tra::ACLM, one in TRA and one in TRAH. The requires clause refuses a word that does not
  // belong to M.
  template <class P, class M, std::size_t OFF, class W>
    requires WordOf<W, M>
  consteval WordNo(Area<P, M, OFF>, Wd<W> w)
      : n(static_cast<std::uint16_t>(OFF + w.i - M::base)) {}
  // Not explicit, so an entry's word can be used directly as an index or in a sum. The number
  // alone says nothing about its record, so it is only meaningful together with the rec of the
  // same entry.
  constexpr operator std::size_t() const { return n; }
};

// One variable of a namelist. Its elements lie in consecutive words, so element k of an array,
// counted from 1, belongs at word + k - 1: the third MACH value goes two words after the first.
// The tables fill the fields by position, so a change in the order of the fields means a change in
// every entry.
struct NlVar {
  // At most 6 characters, and upper case as on the cards. The input check takes the first table
  // name that matches and is followed by a blank, an equal sign or an opening parenthesis. That is
  // why CLMAX and CLMAXL can stand in one table in either order: on a CLMAXL card the character
  // after CLMAX is an L, so the shorter name does not match.
  std::string_view name;
  Rec rec;
  WordNo word;  // word of element 1 (unused when rec is NONE)
  // A dim of 1 marks a variable as no array: the input check then counts a subscript as error C
  // and a second value as error D. For an array it compares the position reached with dim. If one
  // card gives 18 MACH values and the next card goes on with 3 more, 18 + 3 = 21 exceeds 20 and
  // error E is counted.
  std::uint16_t dim;   // number of elements
  // Chooses the value syntax in the input check: .TRUE. or .FALSE. when set, numbers when not.
  // Counts and type codes such as NMACH and FTYPE are numbers like the rest, and a number without
  // a decimal point is counted as a syntax error, so two Mach numbers are given as 2.0.
  bool logical;
  // Has to be asked before word is used, because word is only a filler for NONE. The table check
  // skips its range test for the same reason: NONE has size 0, so no entry could pass it.
  constexpr bool stored() const { return rec != Rec::NONE; }
};

// Ties a group name on the cards to its kind and variables. The span points at one of the constant
// arrays below, which live as long as the program, so the input check can keep pointers to a table
// and to a variable from one card to the next.
struct NameTable {
  // Matched from column 3 of a group start card, after the lead character in column 2. EXPR is the
  // exception: two digits from 01 to 20 and a blank must follow the name, so EXPR07 is accepted
  // and EXPR21 is an unknown namelist.
  std::string_view name;
  // The key that table_of_kind searches by. It must be different for each table and lie between 1
  // and nlkind::COUNT, which the assertions at the end of this header enforce.
  int kind;  // namelist kind of the case builder
  std::span<const NlVar> vars;
};

// Namelist kinds of the case builder.
namespace nlkind {
// The same numbers are written out as plain literals in kNameTables, so a renumbering has to be
// made in both places. The compile-time check only makes sure that each number occurs once. It
// does not compare a table's name with the constant of that name, so the pairing must be kept by
// hand.
inline constexpr int FLTCON = 1, OPTINS = 2, BODY = 3, WGPLNF = 4, WGSCHR = 5, SYNTHS = 6,
                     HTPLNF = 7, HTSCHR = 8, VTPLNF = 9, VTSCHR = 10, PROPWR = 11, JETPWR = 12,
                     LARWB = 13, GRNDEF = 14, TVTPAN = 15, EXPR = 16, SYMFLP = 17, ASYFLP = 18,
                     HYPEFF = 19, TRNJET = 20, VFPLNF = 21, VFSCHR = 22, CONTAB = 23;
// This number has no table, so table_of_kind(24) gives nullptr and read_or_echo returns without
// doing anything for it. It must stay different from every namelist kind, so a namelist added as
// kind 24 would need NACA to move first.
inline constexpr int NACA = 24;  // a section designation card in the kind list
// The number of namelists, and also the highest namelist kind, as kinds run from 1 without a gap.
// NACA is not included. A new namelist needs this raised along with its constant and its table, or
// the assertions below stop the build.
inline constexpr int COUNT = 23;
}  // namespace nlkind

// FLTCON, namelist kind 1.
inline constexpr NlVar kFltcon[] = {
    {"NMACH", Rec::FLGTCD, flgtcd::NMACH, 1, false},
    {"MACH", Rec::FLGTCD, flgtcd::MACH, 20, false},
    {"NALPHA", Rec::FLGTCD, flgtcd::NALPHA, 1, false},
    {"ALSCHD", Rec::FLGTCD, flgtcd::ALSCHD, 20, false},
    {"RNNUB", Rec::FLGTCD, flgtcd::RNNUB, 20, false},
    {"HYPERS", Rec::FLOLOG, flolog::HYPERS, 1, true},
    {"STMACH", Rec::FLGTCD, flgtcd::STMACH, 1, false},
    {"TSMACH", Rec::FLGTCD, flgtcd::TSMACH, 1, false},
    {"TR", Rec::FLGTCD, flgtcd::TR, 1, false},
    {"ALT", Rec::FLGTCD, flgtcd::ALT, 20, false},
    {"PINF", Rec::FLGTCD, flgtcd::PINF, 20, false},
    {"TINF", Rec::FLGTCD, flgtcd::TINF, 20, false},
    {"VINF", Rec::FLGTCD, flgtcd::VINF, 20, false},
    {"WT", Rec::FLGTCD, flgtcd::WT, 1, false},
    {"GAMMA", Rec::FLGTCD, flgtcd::GAMMA, 1, false},
    {"NALT", Rec::FLGTCD, flgtcd::NALT, 1, false},
    {"LOOP", Rec::FLGTCD, flgtcd::LOOP, 1, false},
    {"ALPHA", Rec::FLGTCD, flgtcd::ALPHA, 20, false},
};

// OPTINS, namelist kind 2.
inline constexpr NlVar kOptins[] = {
    {"SREF", Rec::OPTION, option::SREF, 1, false},
    {"CBARR", Rec::OPTION, option::CBARR, 1, false},
    {"ROUGFC", Rec::OPTION, option::ROUGFC, 1, false},
    {"BLREF", Rec::OPTION, option::BLREF, 1, false},
};

// BODY, namelist kind 3.
inline constexpr NlVar kBody[] = {
    {"NX", Rec::BODYI, bodyi::NX, 1, false},
    {"X", Rec::BODYI, bodyi::X, 20, false},
    {"S", Rec::BODYI, bodyi::S, 20, false},
    {"P", Rec::BODYI, bodyi::P, 20, false},
    {"R", Rec::BODYI, bodyi::R, 20, false},
    {"ZU", Rec::BODYI, bodyi::ZU, 20, false},
    {"ZL", Rec::BODYI, bodyi::ZL, 20, false},
    {"BNOSE", Rec::BODYI, bodyi::BNOSE, 1, false},
    {"BTAIL", Rec::BODYI, bodyi::BTAIL, 1, false},
    {"BLN", Rec::BODYI, bodyi::BLN, 1, false},
    {"BLA", Rec::BODYI, bodyi::BLA, 1, false},
    {"DS", Rec::BODYI, bodyi::DS, 1, false},
    {"ITYPE", Rec::BODYI, bodyi::ITYPE, 1, false},
    {"METHOD", Rec::BODYI, bodyi::METHOD, 1, false},
    {"ELLIP", Rec::BODYI, bodyi::ELLIP, 1, false},
};

// WGPLNF, namelist kind 4.
inline constexpr NlVar kWgplnf[] = {
    {"CHRDBP", Rec::WINGI, surfi::CHRDBP, 1, false},
    {"CHRDR", Rec::WINGI, surfi::CHRDR, 1, false},
    {"CHRDTP", Rec::WINGI, surfi::CHRDTP, 1, false},
    {"CHSTAT", Rec::WINGI, surfi::CHSTAT, 1, false},
    {"SSPN", Rec::WINGI, surfi::SSPN, 1, false},
    {"SSPNE", Rec::WINGI, surfi::SSPNE, 1, false},
    {"SSPNOP", Rec::WINGI, surfi::SSPNOP, 1, false},
    {"SAVSI", Rec::WINGI, surfi::SAVSI, 1, false},
    {"SAVSO", Rec::WINGI, surfi::SAVSO, 1, false},
    {"SWAFP", Rec::NONE, {}, 1, false},
    {"TWISTA", Rec::WINGI, surfi::TWISTA, 1, false},
    {"TYPE", Rec::WINGI, surfi::TYPE, 1, false},
    {"SSPNDD", Rec::WINGI, surfi::SSPNDD, 1, false},
    {"DHDADI", Rec::WINGI, surfi::DHDADI, 1, false},
    {"DHDADO", Rec::WINGI, surfi::DHDADO, 1, false},
};

// WGSCHR, namelist kind 5.
inline constexpr NlVar kWgschr[] = {
    {"TOVC", Rec::WINGI, surfi::TOVC, 1, false},
    {"DELTAY", Rec::WINGI, surfi::DELTAY, 1, false},
    {"XOVC", Rec::WINGI, surfi::XOVC, 1, false},
    {"CLI", Rec::WINGI, surfi::CLI, 1, false},
    {"ALPHAI", Rec::WINGI, surfi::ALPHAI, 1, false},
    {"CLALPA", Rec::WINGI, surfi::CLALPA, 20, false},
    {"CLMAX", Rec::WINGI, surfi::CLMAX, 20, false},
    {"CAMBER", Rec::WINGI, surfi::CAMBER, 1, true},
    {"CM0", Rec::WINGI, surfi::CM0, 1, false},
    {"XOVCO", Rec::WINGI, surfi::XOVCO, 1, false},
    {"CM0T", Rec::WINGI, surfi::CM0T, 1, false},
    {"LERI", Rec::WINGI, surfi::LERI, 1, false},
    {"LERO", Rec::WINGI, surfi::LERO, 1, false},
    {"TOVCO", Rec::WINGI, surfi::TOVCO, 1, false},
    {"CMO", Rec::WINGI, surfi::CMO, 1, false},
    {"CMOT", Rec::WINGI, surfi::CMOT, 1, false},
    {"TCEFF", Rec::WINGI, surfi::TCEFF, 1, false},
    {"KSHARP", Rec::WINGI, surfi::KSHARP, 1, false},
    {"CLMAXL", Rec::WINGI, surfi::CLMAXL, 1, false},
    {"SLOPE", Rec::WINGI, surfi::SLOPE, 6, false},
    {"CLAMO", Rec::WINGI, surfi::CLAMO, 1, false},
    {"CLAM0", Rec::WINGI, surfi::CLAM0, 1, false},
    {"ARCL", Rec::WINGI, surfi::ARCL, 1, false},
    {"XAC", Rec::WINGI, surfi::XAC, 20, false},
    {"DWASH", Rec::WINGI, surfi::DWASH, 1, false},
    {"YCM", Rec::WINGI, surfi::YCM, 1, false},
    {"CLD", Rec::WINGI, surfi::CLD, 1, false},
    {"TYPEIN", Rec::IBW, secin::TYPEIN, 1, false},
    {"NPTS", Rec::IBW, secin::NPTS, 1, false},
    {"XCORD", Rec::IBW, secin::XCORD, 50, false},
    {"YUPPER", Rec::IBW, secin::YUPPER, 50, false},
    {"YLOWER", Rec::IBW, secin::YLOWER, 50, false},
    {"MEAN", Rec::IBW, secin::MEAN, 50, false},
    {"THICK", Rec::IBW, secin::THICK, 50, false},
    {"ALPHAO", Rec::WINGI, surfi::ALPHAO, 1, false},
    {"ALPHA0", Rec::WINGI, surfi::ALPHA0, 1, false},
};

// SYNTHS, namelist kind 6.
inline constexpr NlVar kSynths[] = {
    {"XCG", Rec::SYNTSS, syntss::XCG, 1, false},
    {"XW", Rec::SYNTSS, syntss::XW, 1, false},
    {"ZW", Rec::SYNTSS, syntss::ZW, 1, false},
    {"ALIW", Rec::SYNTSS, syntss::ALIW, 1, false},
    {"ZCG", Rec::SYNTSS, syntss::ZCG, 1, false},
    {"XH", Rec::SYNTSS, syntss::XH, 1, false},
    {"ZH", Rec::SYNTSS, syntss::ZH, 1, false},
    {"ALIH", Rec::SYNTSS, syntss::ALIH, 1, false},
    {"XV", Rec::SYNTSS, syntss::XV, 1, false},
    {"VERTUP", Rec::SYNTSS, syntss::VERTUP, 1, true},
    {"HINAX", Rec::SYNTSS, syntss::HINAX, 1, false},
    {"XVF", Rec::SYNTSS, syntss::XVF, 1, false},
    {"SCALE", Rec::SYNTSS, syntss::SCALE, 1, false},
    {"ZV", Rec::SYNTSS, syntss::ZV, 1, false},
    {"ZVF", Rec::SYNTSS, syntss::ZVF, 1, false},
    {"YV", Rec::SYNTSS, syntss::YV, 1, false},
    {"YF", Rec::SYNTSS, syntss::YF, 1, false},
    {"PHIV", Rec::SYNTSS, syntss::PHIV, 1, false},
    {"PHIF", Rec::SYNTSS, syntss::PHIF, 1, false},
};

// HTPLNF, namelist kind 7.
inline constexpr NlVar kHtplnf[] = {
    {"CHRDBP", Rec::HTI, surfi::CHRDBP, 1, false},
    {"CHRDR", Rec::HTI, surfi::CHRDR, 1, false},
    {"CHRDTP", Rec::HTI, surfi::CHRDTP, 1, false},
    {"CHSTAT", Rec::HTI, surfi::CHSTAT, 1, false},
    {"SSPN", Rec::HTI, surfi::SSPN, 1, false},
    {"SSPNE", Rec::HTI, surfi::SSPNE, 1, false},
    {"SSPNOP", Rec::HTI, surfi::SSPNOP, 1, false},
    {"SAVSI", Rec::HTI, surfi::SAVSI, 1, false},
    {"SAVSO", Rec::HTI, surfi::SAVSO, 1, false},
    {"SWAFP", Rec::NONE, {}, 1, false},
    {"TWISTA", Rec::HTI, surfi::TWISTA, 1, false},
    {"TYPE", Rec::HTI, surfi::TYPE, 1, false},
    {"SSPNDD", Rec::HTI, surfi::SSPNDD, 1, false},
    {"DHDADI", Rec::HTI, surfi::DHDADI, 1, false},
    {"DHDADO", Rec::HTI, surfi::DHDADO, 1, false},
    {"RLPH", Rec::HTI, surfi::RLPH, 20, false},
    {"SHB", Rec::HTI, surfi::SHB, 20, false},
    {"SEXT", Rec::HTI, surfi::SEXT, 20, false},
};

// HTSCHR, namelist kind 8.
inline constexpr NlVar kHtschr[] = {
    {"TOVC", Rec::HTI, surfi::TOVC, 1, false},
    {"DELTAY", Rec::HTI, surfi::DELTAY, 1, false},
    {"XOVC", Rec::HTI, surfi::XOVC, 1, false},
    {"CLI", Rec::HTI, surfi::CLI, 1, false},
    {"ALPHAI", Rec::HTI, surfi::ALPHAI, 1, false},
    {"CLALPA", Rec::HTI, surfi::CLALPA, 20, false},
    {"CLMAX", Rec::HTI, surfi::CLMAX, 20, false},
    {"CAMBER", Rec::HTI, surfi::CAMBER, 1, true},
    {"CM0", Rec::HTI, surfi::CM0, 1, false},
    {"XOVCO", Rec::HTI, surfi::XOVCO, 1, false},
    {"CM0T", Rec::HTI, surfi::CM0T, 1, false},
    {"LERI", Rec::HTI, surfi::LERI, 1, false},
    {"LERO", Rec::HTI, surfi::LERO, 1, false},
    {"TOVCO", Rec::HTI, surfi::TOVCO, 1, false},
    {"CMO", Rec::HTI, surfi::CMO, 1, false},
    {"CMOT", Rec::HTI, surfi::CMOT, 1, false},
    {"TCEFF", Rec::HTI, surfi::TCEFF, 1, false},
    {"KSHARP", Rec::HTI, surfi::KSHARP, 1, false},
    {"CLAM0", Rec::HTI, surfi::CLAM0, 1, false},
    {"CLAMO", Rec::HTI, surfi::CLAMO, 1, false},
    {"ARCL", Rec::HTI, surfi::ARCL, 1, false},
    {"CLMAXL", Rec::HTI, surfi::CLMAXL, 1, false},
    {"YCM", Rec::HTI, surfi::YCM, 1, false},
    {"CLD", Rec::HTI, surfi::CLD, 1, false},
    {"XAC", Rec::HTI, surfi::XAC, 20, false},
    {"TYPEIN", Rec::IBH, secin::TYPEIN, 1, false},
    {"NPTS", Rec::IBH, secin::NPTS, 1, false},
    {"XCORD", Rec::IBH, secin::XCORD, 50, false},
    {"YUPPER", Rec::IBH, secin::YUPPER, 50, false},
    {"YLOWER", Rec::IBH, secin::YLOWER, 50, false},
    {"MEAN", Rec::IBH, secin::MEAN, 50, false},
    {"THICK", Rec::IBH, secin::THICK, 50, false},
    {"ALPHAO", Rec::HTI, surfi::ALPHAO, 1, false},
    {"ALPHA0", Rec::HTI, surfi::ALPHA0, 1, false},
};

// VTPLNF, namelist kind 9.
inline constexpr NlVar kVtplnf[] = {
    {"CHRDTP", Rec::VTI, surfi::CHRDTP, 1, false},
    {"SSPNOP", Rec::VTI, surfi::SSPNOP, 1, false},
    {"SSPNE", Rec::VTI, surfi::SSPNE, 1, false},
    {"SSPN", Rec::VTI, surfi::SSPN, 1, false},
    {"CHRDBP", Rec::VTI, surfi::CHRDBP, 1, false},
    {"CHRDR", Rec::VTI, surfi::CHRDR, 1, false},
    {"SAVSI", Rec::VTI, surfi::SAVSI, 1, false},
    {"CHSTAT", Rec::VTI, surfi::CHSTAT, 1, false},
    {"SWAFP", Rec::NONE, {}, 1, false},
    {"TWISTA", Rec::VTI, surfi::TWISTA, 1, false},
    {"SSPNDD", Rec::VTI, surfi::SSPNDD, 1, false},
    {"DHDADI", Rec::VTI, surfi::DHDADI, 1, false},
    {"DHDADO", Rec::VTI, surfi::DHDADO, 1, false},
    {"TYPE", Rec::VTI, surfi::TYPE, 1, false},
    {"SAVSO", Rec::VTI, surfi::SAVSO, 1, false},
    {"SVWB", Rec::VTI, vti::SVWB, 20, false},
    {"SVB", Rec::VTI, vti::SVB, 20, false},
    {"SVHB", Rec::VTI, vti::SVHB, 20, false},
};

// VTSCHR, namelist kind 10.
inline constexpr NlVar kVtschr[] = {
    {"TOVC", Rec::VTI, surfi::TOVC, 1, false},
    {"DELTAY", Rec::VTI, surfi::DELTAY, 1, false},
    {"XOVC", Rec::VTI, surfi::XOVC, 1, false},
    {"CLI", Rec::VTI, surfi::CLI, 1, false},
    {"ALPHAI", Rec::VTI, surfi::ALPHAI, 1, false},
    {"CLALPA", Rec::VTI, surfi::CLALPA, 20, false},
    {"CLMAX", Rec::VTI, surfi::CLMAX, 20, false},
    {"CAMBER", Rec::VTI, surfi::CAMBER, 1, true},
    {"CM0", Rec::VTI, surfi::CM0, 1, false},
    {"XOVCO", Rec::VTI, surfi::XOVCO, 1, false},
    {"CM0T", Rec::VTI, surfi::CM0T, 1, false},
    {"LERI", Rec::VTI, surfi::LERI, 1, false},
    {"LERO", Rec::VTI, surfi::LERO, 1, false},
    {"TOVCO", Rec::VTI, surfi::TOVCO, 1, false},
    {"CMO", Rec::VTI, surfi::CMO, 1, false},
    {"CMOT", Rec::VTI, surfi::CMOT, 1, false},
    {"TCEFF", Rec::VTI, surfi::TCEFF, 1, false},
    {"KSHARP", Rec::VTI, surfi::KSHARP, 1, false},
    {"CLAM0", Rec::VTI, surfi::CLAM0, 1, false},
    {"CLAMO", Rec::VTI, surfi::CLAMO, 1, false},
    {"ARCL", Rec::VTI, surfi::ARCL, 1, false},
    {"CLMAXL", Rec::VTI, surfi::CLMAXL, 1, false},
    {"YCM", Rec::NONE, {}, 1, false},
    {"CLD", Rec::NONE, {}, 1, false},
    {"XAC", Rec::VTI, surfi::XAC, 20, false},
    {"TYPEIN", Rec::IBV, secin::TYPEIN, 1, false},
    {"NPTS", Rec::IBV, secin::NPTS, 1, false},
    {"XCORD", Rec::IBV, secin::XCORD, 50, false},
    {"YUPPER", Rec::IBV, secin::YUPPER, 50, false},
    {"YLOWER", Rec::IBV, secin::YLOWER, 50, false},
    {"MEAN", Rec::IBV, secin::MEAN, 50, false},
    {"THICK", Rec::IBV, secin::THICK, 50, false},
    {"ALPHAO", Rec::VTI, surfi::ALPHAO, 1, false},
    {"ALPHA0", Rec::VTI, surfi::ALPHA0, 1, false},
};

// PROPWR, namelist kind 11.
inline constexpr NlVar kPropwr[] = {
    {"AIETLP", Rec::POWER, power::AIETLP, 1, false},
    {"NENGSP", Rec::POWER, power::NENGSP, 1, false},
    {"THSTCP", Rec::POWER, power::THSTCP, 1, false},
    {"PHALOC", Rec::POWER, power::PHALOC, 1, false},
    {"PHVLOC", Rec::POWER, power::PHVLOC, 1, false},
    {"PRPRAD", Rec::POWER, power::PRPRAD, 1, false},
    {"ENGFCT", Rec::POWER, power::ENGFCT, 1, false},
    {"BWAPR3", Rec::POWER, power::BWAPR3, 1, false},
    {"BWAPR6", Rec::POWER, power::BWAPR6, 1, false},
    {"BWAPR9", Rec::POWER, power::BWAPR9, 1, false},
    {"NOPBPE", Rec::POWER, power::NOPBPE, 1, false},
    {"BAPR75", Rec::POWER, power::BAPR75, 1, false},
    {"CROT", Rec::POWER, power::CROT, 1, true},
    {"YP", Rec::POWER, power::YP, 1, false},
};

// JETPWR, namelist kind 12.
inline constexpr NlVar kJetpwr[] = {
    {"AIETLJ", Rec::POWER, power::AIETLJ, 1, false},
    {"NENGSJ", Rec::POWER, power::NENGSJ, 1, false},
    {"THSTCJ", Rec::POWER, power::THSTCJ, 1, false},
    {"JIALOC", Rec::POWER, power::JIALOC, 1, false},
    {"JEVLOC", Rec::POWER, power::JEVLOC, 1, false},
    {"JEALOC", Rec::POWER, power::JEALOC, 1, false},
    {"JINLTA", Rec::POWER, power::JINLTA, 1, false},
    {"JEANGL", Rec::POWER, power::JEANGL, 1, false},
    {"JEVELO", Rec::POWER, power::JEVELO, 1, false},
    {"AMBTMP", Rec::POWER, power::AMBTMP, 1, false},
    {"JESTMP", Rec::POWER, power::JESTMP, 1, false},
    {"JELLOC", Rec::POWER, power::JELLOC, 1, false},
    {"JETOTP", Rec::POWER, power::JETOTP, 1, false},
    {"AMBSTP", Rec::POWER, power::AMBSTP, 1, false},
    {"JERAD", Rec::POWER, power::JERAD, 1, false},
};

// LARWB, namelist kind 13.
inline constexpr NlVar kLarwb[] = {
    {"ZB", Rec::POWER, power::ZB, 1, false},
    {"SREF", Rec::POWER, power::SREF, 1, false},
    {"DELTEP", Rec::POWER, power::DELTEP, 1, false},
    {"SFRONT", Rec::POWER, power::SFRONT, 1, false},
    {"AR", Rec::POWER, power::AR, 1, false},
    {"R3LEOB", Rec::POWER, power::R3LEOB, 1, false},
    {"DELTAL", Rec::POWER, power::DELTAL, 1, false},
    {"L", Rec::POWER, power::L, 1, false},
    {"SWET", Rec::POWER, power::SWET, 1, false},
    {"PERBAS", Rec::POWER, power::PERBAS, 1, false},
    {"SBASE", Rec::POWER, power::SBASE, 1, false},
    {"HB", Rec::POWER, power::HB, 1, false},
    {"BB", Rec::POWER, power::BB, 1, false},
    {"BLF", Rec::POWER, power::BLF, 1, true},
    {"XCG", Rec::POWER, power::XCG, 1, false},
    {"THETAD", Rec::POWER, power::THETAD, 1, false},
    {"ROUNDN", Rec::POWER, power::ROUNDN, 1, true},
    {"SBS", Rec::POWER, power::SBS, 1, false},
    {"SBSLB", Rec::POWER, power::SBSLB, 1, false},
    {"XCENSB", Rec::POWER, power::XCENSB, 1, false},
    {"XCENW", Rec::POWER, power::XCENW, 1, false},
};

// GRNDEF, namelist kind 14.
inline constexpr NlVar kGrndef[] = {
    {"NGH", Rec::FLGTCD, flgtcd::NGH, 1, false},
    {"GRDHT", Rec::FLGTCD, flgtcd::GRDHT, 10, false},
};

// TVTPAN, namelist kind 15.
inline constexpr NlVar kTvtpan[] = {
    {"BVP", Rec::VTI, vti::BVP, 1, false},
    {"BV", Rec::VTI, vti::BV, 1, false},
    {"BDV", Rec::VTI, vti::BDV, 1, false},
    {"BH", Rec::VTI, vti::BH, 1, false},
    {"SV", Rec::VTI, vti::SV, 1, false},
    {"VPHITE", Rec::VTI, vti::VPHITE, 1, false},
    {"VLP", Rec::VTI, vti::VLP, 1, false},
    {"ZP", Rec::VTI, vti::ZP, 1, false},
};

// EXPR, namelist kind 16.
inline constexpr NlVar kExpr[] = {
    {"CDB", Rec::IBODY, iom::CD, 20, false},
    {"CLB", Rec::IBODY, iom::CL, 20, false},
    {"CMB", Rec::IBODY, iom::CM, 20, false},
    {"CLAB", Rec::IBODY, iom::CLA, 20, false},
    {"CMAB", Rec::IBODY, iom::CMA, 20, false},
    {"CDW", Rec::IWING, iom::CD, 20, false},
    {"CLW", Rec::IWING, iom::CL, 20, false},
    {"CMW", Rec::IWING, iom::CM, 20, false},
    {"CLAW", Rec::IWING, iom::CLA, 20, false},
    {"CMAW", Rec::IWING, iom::CMA, 20, false},
    {"CDH", Rec::IHT, iom::CD, 20, false},
    {"CLH", Rec::IHT, iom::CL, 20, false},
    {"CMH", Rec::IHT, iom::CM, 20, false},
    {"CLAH", Rec::IHT, iom::CLA, 20, false},
    {"CMAH", Rec::IHT, iom::CMA, 20, false},
    {"CDWB", Rec::IBW, iom::CD, 20, false},
    {"CLWB", Rec::IBW, iom::CL, 20, false},
    {"CMWB", Rec::IBW, iom::CM, 20, false},
    {"CLAWB", Rec::IBW, iom::CLA, 20, false},
    {"CMAWB", Rec::IBW, iom::CMA, 20, false},
    {"QOQINF", Rec::IDWASH, idwash::QOQINF, 20, false},
    {"EPSLON", Rec::IDWASH, idwash::EPSLON, 20, false},
    {"DEODA", Rec::IDWASH, idwash::DEODA, 20, false},
    {"CDV", Rec::IVT, iom::CD, 1, false},
    {"ALPOW", Rec::EXPER, exper::ALPOW, 1, false},
    {"ALPLW", Rec::EXPER, exper::ALPLW, 1, false},
    {"ALPOH", Rec::EXPER, exper::ALPOH, 1, false},
    {"ALPLH", Rec::EXPER, exper::ALPLH, 1, false},
    {"ACLMW", Rec::SBETA, {sbeta::TRA, sbeta::tra::ACLM}, 1, false},
    {"CLMW", Rec::SBETA, {sbeta::TRA, sbeta::tra::CLM}, 1, false},
    {"ACLMH", Rec::SBETA, {sbeta::TRAH, sbeta::tra::ACLM}, 1, false},
    {"CLMH", Rec::SBETA, {sbeta::TRAH, sbeta::tra::CLM}, 1, false},
};

// SYMFLP, namelist kind 17.
inline constexpr NlVar kSymflp[] = {
    {"CHRDFI", Rec::FLAPIN, flapin::CHRDFI, 1, false},
    {"CHRDFO", Rec::FLAPIN, flapin::CHRDFO, 1, false},
    {"SPANFI", Rec::FLAPIN, flapin::SPANFI, 1, false},
    {"SPANFO", Rec::FLAPIN, flapin::SPANFO, 1, false},
    {"NDELTA", Rec::FLAPIN, flapin::NDELTA, 1, false},
    {"PHETEP", Rec::FLAPIN, flapin::PHETEP, 1, false},
    {"PHETE", Rec::FLAPIN, flapin::PHETE, 1, false},
    {"FTYPE", Rec::FLAPIN, flapin::FTYPE, 1, false},
    {"NTYPE", Rec::FLAPIN, flapin::NTYPE, 1, false},
    {"SCHA", Rec::FLAPIN, flapin::SCHA, 1, false},
    {"CB", Rec::FLAPIN, flapin::CB, 1, false},
    {"TC", Rec::FLAPIN, flapin::TC, 1, false},
    {"SCHD", Rec::FLAPIN, flapin::SCHD, 1, false},
    {"DELTA", Rec::FLAPIN, flapin::DELTA, 9, false},
    {"CPRMEI", Rec::FLAPIN, flapin::CPRMEI, 9, false},
    {"CPRMEO", Rec::FLAPIN, flapin::CPRMEO, 9, false},
    {"SCLD", Rec::FLAPIN, flapin::SCLD, 9, false},
    {"SCMD", Rec::FLAPIN, flapin::SCMD, 9, false},
    {"CMU", Rec::FLAPIN, flapin::CMU, 1, false},
    {"DELJET", Rec::FLAPIN, flapin::DELJET, 9, false},
    {"JETFLP", Rec::FLAPIN, flapin::JETFLP, 1, false},
    {"EFFJET", Rec::FLAPIN, flapin::EFFJET, 9, false},
    {"CAPINB", Rec::FLAPIN, flapin::CAPINB, 9, false},
    {"CAPOUT", Rec::FLAPIN, flapin::CAPOUT, 9, false},
    {"DOBDEF", Rec::FLAPIN, flapin::DOBDEF, 9, false},
    {"DOBCIN", Rec::FLAPIN, flapin::DOBCIN, 1, false},
    {"DOBCOT", Rec::FLAPIN, flapin::DOBCOT, 1, false},
};

// ASYFLP, namelist kind 18.
inline constexpr NlVar kAsyflp[] = {
    {"DELTAL", Rec::FLAPIN, flapin::DELTAL, 9, false},
    {"DELTAR", Rec::FLAPIN, flapin::DELTAR, 9, false},
    {"DELTAD", Rec::FLAPIN, flapin::DELTAD, 9, false},
    {"DELTAS", Rec::FLAPIN, flapin::DELTAS, 9, false},
    {"XSOC", Rec::FLAPIN, flapin::XSOC, 9, false},
    {"HSOC", Rec::FLAPIN, flapin::HSOC, 9, false},
    {"STYPE", Rec::FLAPIN, flapin::STYPE, 1, false},
    {"XSPRME", Rec::FLAPIN, flapin::XSPRME, 1, false},
    {"NDELTA", Rec::FLAPIN, flapin::NDELTA, 1, false},
    {"CHRDFI", Rec::FLAPIN, flapin::CHRDFI, 1, false},
    {"CHRDFO", Rec::FLAPIN, flapin::CHRDFO, 1, false},
    {"SPANFI", Rec::FLAPIN, flapin::SPANFI, 1, false},
    {"SPANFO", Rec::FLAPIN, flapin::SPANFO, 1, false},
    {"PHETE", Rec::FLAPIN, flapin::PHETE, 1, false},
};

// HYPEFF, namelist kind 19.
inline constexpr NlVar kHypeff[] = {
    {"ALITD", Rec::FLAPHY, flapin::ALITD, 1, false},
    {"XHL", Rec::FLAPHY, flapin::XHL, 1, false},
    {"TWOTI", Rec::FLAPHY, flapin::TWOTI, 1, false},
    {"CF", Rec::FLAPHY, flapin::CF, 1, false},
    {"LAMNR", Rec::FLAPHY, flapin::LAMNR, 1, true},
    {"HNDLTA", Rec::FLAPHY, flapin::HNDLTA, 1, false},
    {"HDELTA", Rec::FLAPHY, flapin::HDELTA, 10, false},
};

// TRNJET, namelist kind 20.
inline constexpr NlVar kTrnjet[] = {
    {"TIME", Rec::FLAPTJ, flapin::TIME, 10, false},
    {"FC", Rec::FLAPTJ, flapin::FC, 10, false},
    {"ALPHA", Rec::FLAPTJ, flapin::ALPHA, 10, false},
    {"LAMNRJ", Rec::FLAPTJ, flapin::LAMNRJ, 10, true},
    {"NT", Rec::FLAPTJ, flapin::NT, 1, false},
    {"ME", Rec::FLAPTJ, flapin::ME, 1, false},
    {"ISP", Rec::FLAPTJ, flapin::ISP, 1, false},
    {"SPAN", Rec::FLAPTJ, flapin::SPAN, 1, false},
    {"PHE", Rec::FLAPTJ, flapin::PHE, 1, false},
    {"GP", Rec::FLAPTJ, flapin::GP, 1, false},
    {"CC", Rec::FLAPTJ, flapin::CC, 1, false},
    {"LFP", Rec::FLAPTJ, flapin::LFP, 1, false},
};

// VFPLNF, namelist kind 21.
inline constexpr NlVar kVfplnf[] = {
    {"CHRDTP", Rec::VTI, vti::VF_CHRDTP, 1, false},
    {"SSPNOP", Rec::VTI, vti::VF_SSPNOP, 1, false},
    {"SSPNE", Rec::VTI, vti::VF_SSPNE, 1, false},
    {"SSPN", Rec::VTI, vti::VF_SSPN, 1, false},
    {"CHRDBP", Rec::VTI, vti::VF_CHRDBP, 1, false},
    {"CHRDR", Rec::VTI, vti::VF_CHRDR, 1, false},
    {"SAVSI", Rec::VTI, {vti::VF, surfi::SAVSI}, 1, false},
    {"CHSTAT", Rec::VTI, vti::VF_CHSTAT, 1, false},
    {"SWAFP", Rec::NONE, {}, 1, false},
    {"TWISTA", Rec::VTI, vti::VF_TWISTA, 1, false},
    {"SSPNDD", Rec::VTI, vti::VF_SSPNDD, 1, false},
    {"DHDADI", Rec::VTI, vti::VF_DHDADI, 1, false},
    {"DHDADO", Rec::VTI, vti::VF_DHDADO, 1, false},
    {"TYPE", Rec::VTI, vti::VF_TYPE, 1, false},
    {"SAVSO", Rec::VTI, {vti::VF, surfi::SAVSO}, 1, false},
    {"SVWB", Rec::VTI, vti::VF_SVWB, 20, false},
    {"SVB", Rec::VTI, vti::VF_SVB, 20, false},
    {"SVHB", Rec::VTI, vti::VF_SVHB, 20, false},
};

// VFSCHR, namelist kind 22.
inline constexpr NlVar kVfschr[] = {
    {"TOVC", Rec::VTI, vti::VF_TOVC, 1, false},
    {"DELTAY", Rec::VTI, vti::VF_DELTAY, 1, false},
    {"XOVC", Rec::VTI, vti::VF_XOVC, 1, false},
    {"CLI", Rec::VTI, vti::VF_CLI, 1, false},
    {"ALPHAI", Rec::VTI, vti::VF_ALPHAI, 1, false},
    {"CLALPA", Rec::VTI, vti::VF_CLALPA, 20, false},
    {"CLMAX", Rec::VTI, vti::VF_CLMAX, 20, false},
    {"CAMBER", Rec::VTI, {vti::VF, surfi::CAMBER}, 1, true},
    {"CM0", Rec::VTI, vti::VF_CM0, 1, false},
    {"XOVCO", Rec::VTI, vti::VF_XOVCO, 1, false},
    {"CM0T", Rec::VTI, vti::VF_CM0T, 1, false},
    {"LERI", Rec::VTI, vti::VF_LERI, 1, false},
    {"LERO", Rec::VTI, vti::VF_LERO, 1, false},
    {"TOVCO", Rec::VTI, vti::VF_TOVCO, 1, false},
    {"CMO", Rec::VTI, vti::VF_CMO, 1, false},
    {"CMOT", Rec::VTI, vti::VF_CMOT, 1, false},
    {"TCEFF", Rec::VTI, vti::VF_TCEFF, 1, false},
    {"KSHARP", Rec::VTI, vti::VF_KSHARP, 1, false},
    {"CLAM0", Rec::VTI, vti::VF_CLAM0, 1, false},
    {"CLAMO", Rec::VTI, vti::VF_CLAMO, 1, false},
    {"ARCL", Rec::VTI, vti::VF_ARCL, 1, false},
    {"CLMAXL", Rec::VTI, vti::VF_CLMAXL, 1, false},
    {"YCM", Rec::NONE, {}, 1, false},
    {"CLD", Rec::NONE, {}, 1, false},
    {"XAC", Rec::VTI, vti::VF_XAC, 20, false},
    {"TYPEIN", Rec::IVF, secin::TYPEIN, 1, false},
    {"NPTS", Rec::IVF, secin::NPTS, 1, false},
    {"XCORD", Rec::IVF, secin::XCORD, 50, false},
    {"YUPPER", Rec::IVF, secin::YUPPER, 50, false},
    {"YLOWER", Rec::IVF, secin::YLOWER, 50, false},
    {"MEAN", Rec::IVF, secin::MEAN, 50, false},
    {"THICK", Rec::IVF, secin::THICK, 50, false},
    {"ALPHAO", Rec::VTI, vti::VF_ALPHAO, 1, false},
    {"ALPHA0", Rec::VTI, vti::VF_ALPHA0, 1, false},
};

// CONTAB, namelist kind 23.
inline constexpr NlVar kContab[] = {
    {"TTYPE", Rec::FLAPIN, flapin::TTYPE, 1, false},
    {"CFITC", Rec::FLAPIN, flapin::CFITC, 1, false},
    {"CFOTC", Rec::FLAPIN, flapin::CFOTC, 1, false},
    {"CFITT", Rec::FLAPIN, flapin::CFITT, 1, false},
    {"CFOTT", Rec::FLAPIN, flapin::CFOTT, 1, false},
    {"BITC", Rec::FLAPIN, flapin::BITC, 1, false},
    {"BOTC", Rec::FLAPIN, flapin::BOTC, 1, false},
    {"BITT", Rec::FLAPIN, flapin::BITT, 1, false},
    {"BOTT", Rec::FLAPIN, flapin::BOTT, 1, false},
    {"B1", Rec::FLAPIN, flapin::B1, 1, false},
    {"B2", Rec::FLAPIN, flapin::B2, 1, false},
    {"B3", Rec::FLAPIN, flapin::B3, 1, false},
    {"B4", Rec::FLAPIN, flapin::B4, 1, false},
    {"D1", Rec::FLAPIN, flapin::D1, 1, false},
    {"D2", Rec::FLAPIN, flapin::D2, 1, false},
    {"D3", Rec::FLAPIN, flapin::D3, 1, false},
    {"GCMAX", Rec::FLAPIN, flapin::GCMAX, 1, false},
    {"KS", Rec::FLAPIN, flapin::KS, 1, false},
    {"RL", Rec::FLAPIN, flapin::RL, 1, false},
    {"BGR", Rec::FLAPIN, flapin::BGR, 1, false},
    {"DELR", Rec::FLAPIN, flapin::DELR, 1, false},
};

// The input check also walks this list in order and takes the first table whose name fits the
// start card. Each span takes its length from the array it is given, so a variable added to an
// array above is picked up here without a count to update.
inline constexpr NameTable kNameTables[] = {
    {"FLTCON", 1, kFltcon},
    {"OPTINS", 2, kOptins},
    {"BODY", 3, kBody},
    {"WGPLNF", 4, kWgplnf},
    {"WGSCHR", 5, kWgschr},
    {"SYNTHS", 6, kSynths},
    {"HTPLNF", 7, kHtplnf},
    {"HTSCHR", 8, kHtschr},
    {"VTPLNF", 9, kVtplnf},
    {"VTSCHR", 10, kVtschr},
    {"PROPWR", 11, kPropwr},
    {"JETPWR", 12, kJetpwr},
    {"LARWB", 13, kLarwb},
    {"GRNDEF", 14, kGrndef},
    {"TVTPAN", 15, kTvtpan},
    {"EXPR", 16, kExpr},
    {"SYMFLP", 17, kSymflp},
    {"ASYFLP", 18, kAsyflp},
    {"HYPEFF", 19, kHypeff},
    {"TRNJET", 20, kTrnjet},
    {"VFPLNF", 21, kVfplnf},
    {"VFSCHR", 22, kVfschr},
    {"CONTAB", 23, kContab},
};

// The table of a namelist kind (1 to 23), or nullptr.
constexpr const NameTable* table_of_kind(int kind) {
  // Compares kinds instead of using kind - 1 as an index, so the result does not depend on the
  // order of the list, which can follow the wanted echo order. Kind 16 gives the EXPR table.
  for (const NameTable& t : kNameTables)
    if (t.kind == kind) return &t;
  // Reached for 0, for NACA and for any other number without a table. Callers differ in how they
  // meet this: read_or_echo tests for it, while the input check asks only for FLTCON, as the table
  // of an END card, and would report that card as an unknown namelist if it got nullptr.
  return nullptr;
}

namespace detail {
// Runs while compiling and turns mistakes in the tables into a build error. It returns at the
// first broken rule and does not say which entry broke it, so after a failure the entries changed
// last are the place to look. It tests lengths, ranges and repeats, not whether a name is paired
// with the right word.
constexpr bool tables_sound() {
  for (const NameTable& t : kNameTables) {
    // A group name needs 1 to 6 characters. EXPR is held here without its two index digits, which
    // the input check reads separately.
    if (t.name.empty() || t.name.size() > 6) return false;
    // Runs by index and not by range, because the search for repeated names further down needs to
    // know which entries come before this one.
    for (std::size_t i = 0; i < t.vars.size(); ++i) {
      const NlVar& v = t.vars[i];
      // These rules hold for variables that are not stored as well, since the input check matches
      // their names and counts their values too. As dim is unsigned, the only value that fails
      // here is 0.
      if (v.name.empty() || v.name.size() > 6 || v.dim < 1) return false;
      // every element lies inside its record
      if (v.stored() && static_cast<std::size_t>(v.word) + v.dim > rec_size(v.rec)) return false;
      // Comparing with the earlier entries only is enough to meet each pair once: the 18 FLTCON
      // names take 18 * 17 / 2 = 153 comparisons. A repeated name would be useless, as the input
      // check stops at the first match. Names may recur in different namelists, as TYPE does in
      // the planform ones and ALPHA in FLTCON and TRNJET.
      for (std::size_t j = 0; j < i; ++j)
        if (t.vars[j].name == v.name) return false;  // names are unique in a namelist
    }
  }
  // every kind has exactly one table
  for (int k = 1; k <= nlkind::COUNT; ++k) {
    // Counts the tables of kind k. A result of 0 means the kind was left out, and 2 means that two
    // tables claim it, in which case table_of_kind would only ever find the first.
    int n = 0;
    // If VFPLNF were entered with 20 instead of 21, the count for kind 20 would be 2, through
    // TRNJET and VFPLNF, and the check would fail there before it reached the empty kind 21.
    for (const NameTable& t : kNameTables) n += t.kind == k ? 1 : 0;
    if (n != 1) return false;
  }
  // Getting here proves the kinds 1 to COUNT complete, but a table with a kind outside that range
  // has gone unnoticed, as the loop does not ask for it.
  return true;
}
}  // namespace detail
// The message is the same whichever rule fails, so it also appears for a name that is too long or
// repeated, a dim of 0 and a missing or doubled kind.
static_assert(detail::tables_sound(), "a name table entry falls outside its record");
// Closes the gap left by the loop over kinds: a further table with kind 24 would leave every count
// from 1 to 23 at one and pass tables_sound, but it makes the list 24 long and fails here.
static_assert(std::size(kNameTables) == nlkind::COUNT);

}  // namespace veldor
