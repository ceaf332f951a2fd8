// Result output called by the passes, and the page-writing services that
// every page writer of the system shares (page header, case title,
// flight-condition block, the table row writer).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "blocks/surfdata.hpp"
#include "blocks/surfi.hpp"
#include "blocks/word.hpp"
#include "lookup/chart.hpp"

namespace veldor {

void M12O14();  // coefficient pages of the current pass
void M49O61();  // requested array dumps
void M39O47();  // device pages
// The device record set of the first plot file (after the device pages).
void WPLOT2();
// Writes n elements of a real array, five to a line, labelled.
void DMPARY(WordSpan a, int n, std::string_view label, int l);
// The dumps the DUMP cards ask for at the end of a regime pass: work arrays,
// input records and result blocks. DUMP CASE adds, for this condition only,
// those that fit the condition and configuration; DUMP ALL sets every DUMP
// flag of the case.
void DUMPRT();
// The dumps of the device views after the high-lift pass (the device output
// step calls it before its pages).
void DUMP2();

// The dynamic derivatives of the condition for the pages of its ground-effect
// passes. A regime pass forgets the kept ones (its dumps, M49O61, run first),
// its pages keep the new ones; while a DynamicWordsOnPage of a ground-effect
// pass lives, the result blocks and POWR hold the kept derivatives (UNUSED
// when none were kept) in place of the device results, which it puts back.
void forget_dynamic_words();
void keep_dynamic_words();
class DynamicWordsOnPage {
 public:
  explicit DynamicWordsOnPage(bool ground_pass);
  ~DynamicWordsOnPage();
  DynamicWordsOnPage(const DynamicWordsOnPage&) = delete;
  DynamicWordsOnPage& operator=(const DynamicWordsOnPage&) = delete;

 private:
  bool active_;
};

// The coefficient pages of every selected configuration, then the weight lines.
void OUTPUT();
// Auxiliary and partial output pages.
void AUXOUT();
// The planform rows of one lifting surface on the auxiliary page: its part-A
// geometry, its planform input, the friction coefficients of the exposed
// inboard and the outboard panel, the zero-lift drag and the friction
// coefficient of the total exposed planform (UNUSED prints "NA"), the x of its
// theoretical root leading edge, the page's flags, the length factor L and
// SCALE of the dimension system, and the x of the first body point.
void AXPRNT(CView<lay::SurfA> g, CView<lay::SurfI> in, const std::array<float, 4>& drag, float xp, int& ndm,
            int& na, float l, float scale, float xnose);
// The transonic data-fairing sections of the auxiliary output for the
// configuration code of its pages.
void PRNSEC(int code);
// Plot data records of the current pass.
void WPLOT();

// Configuration codes of the coefficient pages.
namespace config {
inline constexpr int BODY = 1;
inline constexpr int WING = 2;
inline constexpr int HT = 3;
inline constexpr int VT = 4;
inline constexpr int BW = 5;
inline constexpr int BH = 6;
inline constexpr int BV = 7;
inline constexpr int BWH = 8;
inline constexpr int BWV = 9;
inline constexpr int BWHV = 10;
inline constexpr int VF = 11;
}  // namespace config

// One coefficient page. block: word 1 of the configuration's result block
// (static page, kind 1) or word 201 (dynamic page, kind 2); it is changed
// only while the page prints. row_limit: the number of valid downwash rows
// for codes 8 and 10. ground, power, panels: 0/1 flags.
void HEADR(WordSpan block, int code, int kind, int row_limit, int ground, int power, int panels);
// The case title line, centred, when the CASEID card was read.
void PRCSID();
// One record holding a configuration title from the given print position.
void put_title(std::string_view text, int column);
// The flight-condition block: header records, unit line of the DIM system and
// the one row of the current condition. The flags are set as by SWRITE.
void print_flight_conditions(int& ndm, int& na);

// The dimension system of the pages with its print factors: internal value
// times length (divided by pressure, temperature, reynolds) gives the value
// in the system's units. A code that names no system prints as FT, as the
// unit conversion treats it.
struct DimSystem {
  int code;           // 1 FT, 2 IN, 3 M, 4 CM
  float length;
  float pressure;
  float temperature;
  float reynolds;
  std::string_view weight_unit;  // four characters
  std::string_view unit_line;    // format text of the flight-condition unit line
};
const DimSystem& dim_system();

// Table row writer: one listing record per row. format is the row format as
// nwords 4-character words: two head words, then per column its 12-character
// field group and its 4-character separator (the last one ")   ").
// widths: print width of each column (7 to 13). columns: the column arrays
// (at least n, each with at least nrows elements). A marker prints centred in
// its column: UNUSED "NDM" (sets ndm to 1), NOTCMP blanks, NOTAPL "NA" (sets
// na to 1). The flags are never cleared here. A value that is not a number or
// is infinite never reaches the page: it prints "NDM" too, and its column
// (by names, one per column, or by its number) is kept for the page's warning.
void SWRITE(int n, std::string_view format, int nwords, std::span<const int> widths, int nrows,
            std::span<const WordSpan> columns, int& ndm, int& na,
            std::span<const std::string_view> names = {});
// Ends a page: when a value of it was not a number or infinite, one warning
// naming its columns. Every page writer that uses SWRITE calls it last.
void page_guard_warning();
// Names a column or field of the page being printed that met a value which
// is not a number or is infinite, for its warning (name: a text that lives
// for the run, such as a literal).
void page_nonfinite(std::string_view name);

// Coefficient table of one result block: kind 2 the downwash table (data from
// IDWASH word 1), kind 3 the dynamic-derivative table (data from word 201 of a
// block), any other kind the static table (data from word 1, with the centre
// of pressure column). alschd: the angles of attack. Kinds other than 2 clear
// both flags first.
void INTERM(int kind, int nrows, WordSpan alschd, WordSpan data, int& ndm, int& na);

// A trim table of the device pages, one entry per row: the angles of attack,
// the untrimmed CL, CD and CM, the trim deflection and the device increments
// at it (flap trim), and the trimmed CL and CD (stabilizer trim).
struct TrimTable {
  Reals alpha, cl, cd, cm, deltat, dcl, dclmax, dcdi, dcdmin, chd, clt, cdt;
};
// The level-flight trim point of a trim table of n rows, printed below it:
// mode 1 the flap trim (the row at the trim angle in the caller's row format
// and widths), mode 2 the stabilizer trim (angle, trimmed CL and CD).
void FLTCL(std::string_view format, std::span<const int> widths, int n, const TrimTable& t,
           int mode);

}  // namespace veldor
