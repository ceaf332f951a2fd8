// The coefficient page: page head, configuration title, case title, the
// flight-condition block in the units of the case and the tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

namespace {

// dim_system() picks an entry by position, so code 1 to 4 must stay at index 0 to 3. Pressure,
// temperature and Reynolds number are divided by their factors: 518.67 deg R / 1.8 prints as
// 288.15 deg K. The centimetre system keeps its Reynolds number per metre, as its unit line says,
// hence 0.3048 there and not 30.48.
constexpr std::array<DimSystem, 4> kDimSystems = {{
    {1, 1.0f, 1.0f, 1.0f, 1.0f, " LB.",
     "(13X,2HFT,7X,6HFT/SEC,5X,8HLB/FT**2,7X,5HDEG R,9X,4H1/FT,          "
     "15X,5HFT**2,1X,4(7X,2HFT,1X))"},
    {2, 12.0f, 144.0f, 1.0f, 1.0f, " LB.",
     "(13X,2HIN,7X,6HIN/SEC,5X,8HLB/IN**2,7X,5HDEG R,9X,4H1/FT,          "
     "15X,5HIN**2,1X,4(7X,2HIN,1X))"},
    {3, 0.3048f, 0.0208854f, 1.8f, 0.3048f, " N. ",
     "(13X,2H M,7X,6H M/SEC,5X,8H N/ M**2,7X,5HDEG K,9X,4H1/ M,          "
     "15X,5H M**2,1X,4(7X,2H M,1X))"},
    {4, 30.48f, 208.854f, 1.8f, 0.3048f, " N. ",
     "(13X,2HCM,7X,6HCM/SEC,5X,8H N/CM**2,7X,5HDEG K,9X,4H1/ M,          "
     "15X,5HCM**2,1X,4(7X,2HCM,1X))"},
}};

// The flight-condition row and its column widths.
constexpr std::string_view kFlightRow =
    "(   1H0 ,0P F6.3,1X ,1X ,1X,F8.2,1X ,1X ,1X,F8.2,1X ,2X ,1P E10.4   ,3X ,0P F9.3,1X "
    ",4X ,1P E10.4   ,9X ,0P F9.3,1X ,1X ,1X,F8.3,1X     ,1X,F8.3,1X     ,1X,F8.3,1X     "
    ",1X,F8.3,1X )   ";
// SWRITE uses these widths only to centre a marker, so each must equal the characters its field
// group prints: F6.3,1X makes 7, and 1X,F8.2,1X makes 10.
constexpr std::array<int, 11> kFlightWidths = {7, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
// Two head words and four words for each of the 11 columns make 46. SWRITE cuts the text by fixed
// offsets, so every field group must stay padded to 12 characters and every separator to 4.
static_assert(kFlightRow.size() == 4 * 46);

// An nH item takes exactly the next n characters, blanks included, so changing a heading text
// means changing its count too. Each slash starts a new record.
constexpr std::string_view kFlightHead =
    "(55H -----------------------  FLIGHT CONDITIONS  ----------,       14H--------------,"
    "11X,25H--------------  REFERENCE,               25H DIMENSIONS  ------------/2X,"
    "16HMACH    ALTITUDE,              3X,48HVELOCITY    PRESSURE    TEMPERATURE     REYNOLDS,"
    "           13X,47HREF.      REFERENCE LENGTH   MOMENT REF. CENTER/           7H NUMBER,"
    "55X,6HNUMBER,14X,4HAREA,7X,5HLONG.,5X,4HLAT.,           5X,15HHORIZ      VERT)";

// The 0 right after the H is carriage control for a blank line before the note, not part of the
// printed text.
constexpr std::string_view kFootNDM = "(45H0*** NDM PRINTED WHEN NO VELDOR METHODS EXIST)";
constexpr std::string_view kFootNA = "(42H0*** NA PRINTED WHEN METHOD NOT APPLICABLE)";

// The text is only a view, so it must outlive the title; the ones used here are string literals.
struct Title {
  std::string_view text;
  int column;  // print position of its first character
};

bool given(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) != 0; }

// Configuration title by code; none for a vertical-panel configuration
// without vertical tail or twin panels.
std::optional<Title> configuration_title(int code) {
  // By the titles they choose, f stands for the ventral fin, v for the vertical tail and t for the
  // twin vertical panels.
  const bool f = given(flolog::LVFPLN), v = given(flolog::LVTPLN), t = given(flolog::LTVTPN);
  // Rows: T and V, T not V, V not T (neither: no title).
  auto panels = [&](Title tv, Title tn, Title vn) -> std::optional<Title> {
    // The case with both flags comes first; the two tests after it can then look at one flag each.
    if (t && v) return tv;
    if (t) return tn;
    if (v) return vn;
    return std::nullopt;
  };
  // The columns roughly centre each title on a 132-character line: the 24 characters of the wing
  // title run from 54 to 77. A title of another length needs a new column. The body code and any
  // code not listed take the default.
  switch (code) {
    case config::WING: return Title{"WING ALONE CONFIGURATION", 54};
    case config::HT: return Title{"HORIZONTAL TAIL CONFIGURATION", 52};
    case config::VT:
      return panels({"VERTICAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 43},
                    {"TWIN VERTICAL PANEL CONFIGURATION", 50}, {"VERTICAL TAIL CONFIGURATION", 53});
    case config::BW:
      if (given(flolog::LLARWB)) return Title{"LOW ASPECT RATIO WINGS AND WING-BODY COMBINATIONS", 43};
      return Title{"WING-BODY CONFIGURATION", 55};
    case config::BH: return Title{"BODY-HORIZONTAL TAIL CONFIGURATION", 49};
    case config::BV:
      // A fin with neither tail nor twin panels is handled before panels() is called, because
      // panels() gives no title when both flags are off. The same order is kept for the two larger
      // configurations below.
      if (f && !t && !v) return Title{"BODY-VENTRAL FIN CONFIGURATION", 51};
      if (f)
        return panels({"BODY-VERTICAL TAIL-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 36},
                      {"BODY-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 41},
                      {"BODY-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", 44});
      return panels({"BODY-VERTICAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 40},
                    {"BODY-TWIN VERTICAL PANEL CONFIGURATION", 47},
                    {"BODY-VERTICAL TAIL CONFIGURATION", 50});
    case config::BWH: return Title{"WING-BODY-HORIZONTAL TAIL CONFIGURATION", 47};
    case config::BWV:
      if (f && !t && !v) return Title{"WING-BODY-VENTRAL FIN CONFIGURATION", 49};
      if (f)
        return panels({"WING-BODY-VERTICAL TAIL-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 32},
                      {"WING-BODY-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 39},
                      {"WING-BODY-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", 42});
      return panels({"WING-BODY-VERTICAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 38},
                    {"WING-BODY-TWIN VERTICAL PANEL CONFIGURATION", 45},
                    {"WING-BODY-VERTICAL TAIL CONFIGURATION", 48});
    case config::BWHV:
      if (f && !t && !v) return Title{"WING-BODY-HORIZONTAL TAIL-VENTRAL FIN CONFIGURATION", 41};
      if (f)
        return panels(
            {"WING-BODY-HORIZONTAL TAIL-VERTICAL TAIL-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION",
             24},
            {"WING-BODY-HORIZONTAL TAIL-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 31},
            {"WING-BODY-HORIZONTAL TAIL-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", 34});
      return panels({"WING-BODY-HORIZONTAL TAIL-VERTICAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 30},
                    {"WING-BODY-HORIZONTAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 37},
                    {"WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION", 40});
    case config::VF: return Title{"VENTRAL FIN CONFIGURATION", 54};
    default: return Title{"VELDOR BODY ALONE CONFIGURATION", 51};
  }
}

// Per-radian scaling of the rows of the given 20-word arrays of a block.
void scale_rows(WordSpan block, std::size_t first_array, std::size_t arrays, int rows, float k) {
  // A block holds its arrays one after another, 20 words each, one word per angle. Array 5 at the
  // third angle (i = 2) is word 102 counted from zero.
  for (std::size_t q = first_array; q < first_array + arrays; ++q)
    for (int i = 0; i < rows; ++i) {
      const std::size_t w = 20 * q + static_cast<std::size_t>(i);
      // Markers are particular float values recognised by comparison; multiplied, one would turn
      // into an ordinary number and print as a result.
      if (!is_marker(block.r(w))) block.set(w, block.r(w) * k);
    }
}

// The index counts from 1, and the clamp keeps it in 1 to 20, so that callers get an offset of 0
// to 19 after taking off 1.
int mach_index() { return std::clamp(st().overly.ival(overly::IMACH), 1, 20); }
int altitude_index() { return std::clamp(st().overly.ival(overly::IALT), 1, 20); }
WordSpan alschd() { return st().flgtcd.words(flgtcd::ALSCHD); }

// Looks at the wing's planform input whatever configuration the page shows.
bool is_planform(std::string_view code) { return st().wingi[surfi::TYPE].is_text(code); }

// Runs after the tables and footnotes of a static page. The tests are independent, so several
// notes can appear together. rows_in_use is the full angle count and not the rows printed: for the
// downwash codes those are already cut to row_limit, and the comparison below could never hold.
void static_notes(int code, int row_limit, int rows_in_use, int ground, int panels) {
  State& s = st();
  const bool super = given(flolog::LSUPER);
  const bool wing_code = code == config::WING || code == config::BW || code == config::BWH;
  const float ar = s.wingd.r(surf::AREXP), arlim = s.wingd.r(surf::ARCLIM);
  // A limit of 6 with 10 angles names the sixth angle, the last valid one. The lower bound of 1
  // keeps the index from going below the first angle.
  if (super && row_limit < rows_in_use && row_limit >= 1)
    put(kListing,
        "(30H0ANALYSIS TERMINATED AT ALPHA=,F5.1,16H BECAUSE LEADING,24H EDGE SHOCK IS DETACHED.)",
        {fmt::R(s.flgtcd.r(flgtcd::ALSCHD + static_cast<std::size_t>(row_limit) - 1))});
  // The two aspect-ratio notes split at the limit: a cranked wing is noted below it, a double
  // delta at or above it, so a ratio equal to the limit counts as high.
  if (wing_code && is_planform("CRAN") && ar < arlim)
    put(kListing,
        "(55H0***NOTE*** CRANKED WING ANALYSIS PERFORMED EVEN THOUGH,29H WING HAS A LOW ASPECT "
        "RATIO.)");
  if (wing_code && is_planform("DOUB") && ar >= arlim)
    put(kListing,
        "(55H0***NOTE*** DOUBLE DELTA WING ANALYSIS DONE EVEN THOUGH,30H WING HAS A HIGH ASPECT "
        "RATIO.)");
  if (ground != 0)
    put(kListing,
        "(121H0***NOTE***GROUND EFFECT ANALYSIS IS PERFORMED ACROSS THE COMPLETE ANGLE OF ATTACK "
        "RANGE EVEN THOUGH THE METHODS ARE ONLY/38H APPLICABLE TO THE LINEAR LIFT REGION.)");
  if (super && given(flolog::LTVTPN) && panels != 0)
    put(kListing,
        "(109H0**NOTE*LATERAL STABILITY DERIVATIVES DO NOT INCLUDE THE EFFECTS OF TWIN VERTICAL "
        "PANELS. (NO VELDOR METHODS))");
  if (code == config::WING && super && !is_planform("STRA")) {
    const float cd0 = s.supwh.r(supwh::CD0);
    // This value does not pass through SWRITE, so the check for a non-finite number is made here.
    // The text NDM fills the same ten positions as the number, and the name is recorded in time
    // for the warning that closes the page.
    if (std::isfinite(cd0)) {
      put(kListing, "( 9H0**  CD0=,1PE10.3)", {fmt::R(cd0)});
    } else {
      put(kListing, "( 9H0**  CD0=,7X,A3)", {fmt::A("NDM")});
      page_nonfinite("CD0");
    }
  }
  if (s.exper.ival(exper::IEXACT) != 0)
    put(kListing, "(48H0*NOTE* OUTPUT REFLECTS EXPERIMENTAL DATA INPUTS)");
  if (given(flolog::LHT) && (code == config::BH || code == config::BWH || code == config::BWHV) &&
      super && s.overly.ival(overly::IHTOFF) == 1)
    put(kListing,
        "(130H0**NOTE*  THE HORIZONTAL TAIL LIES OFF THE BODY%  LATERAL STABILITY DERIVATIVES DO "
        "NOT INCLUDE THE EFFECTS OF THE HORIZONTAL TAIL.)");
}

// The notes depend on the case having body, wing and horizontal tail, not on the configuration
// code of the page.
void dynamic_notes() {
  State& s = st();
  if (s.flolog.ival(flolog::LBODY) != 1 || s.flolog.ival(flolog::LWING) != 1 ||
      s.flolog.ival(flolog::LHT) != 1)
    return;
  // Exactly 0 and exactly 1 select a note; any other value prints neither.
  const float note = s.wingd.r(surf::DYNOTE);
  if (note == 0.0f)
    put(kListing,
        "(103H*** BECAUSE OF A LIMITATION ON BETA*(ASPECT RATIO) FOR THE WING METHODS, ANY VALUES "
        "APPEARING ABOVE FOR,/,70H     CLQ, CMQ, CLAD AND CMAD ARE ONLY THE HORIZONTAL TAIL "
        "INCREMENTS./)");
  else if (note == 1.0f)
    put(kListing,
        "( 94H*** FOR CONFIGURATIONS WITH A WING TAPER RATIO OTHER THAN ZERO, ANY VALUES APPEARING "
        "ABOVE FOR,/,58H    CLAD AND CMAD AREONLY THE HORIZONTAL TAIL INCREMENTS./)");
  // The note appears when the full configuration has no CLP of its own while the vertical tail has
  // something other than UNUSED.
  const float clp_bwh = s.ibwh.r(iom::CLP), clp_vt = s.ivt.r(iom::CLP);
  if ((clp_bwh == UNUSED || clp_bwh == NOTAPL) && clp_vt != UNUSED)
    put(kListing, "(59H0*** CLP CALCULATIONS ARE ONLY THE VERTICAL TAIL INCREMENTS)");
}

}  // namespace

// Builds a format that carries the text itself: 24 characters at column 54 give (1X,53X,24H...).
// The leading 1X fills the carriage-control position, so 53 blanks bring the text to print
// position 54. Column 1 needs no second skip.
void put_title(std::string_view text, int column) {
  std::string f = "(1X,";
  if (column > 1) f += std::to_string(column - 1) + "X,";
  f += std::to_string(text.size()) + "H";
  f.append(text);
  f += ")";
  put(kListing, f);
}

const DimSystem& dim_system() {
  // Code 3 gives index 2; 0, 1, 7 or a negative code gives index 0. The reference points into a
  // constant table and stays valid for the run.
  const int code = st().caseid.ival(caseid::DIMSYS);
  return kDimSystems[static_cast<std::size_t>(code >= 2 && code <= 4 ? code - 1 : 0)];
}

// The title is stored one character per word, in the first byte. It is trimmed at both ends before
// centring, so blanks around it on the card do not shift it.
void PRCSID() {
  State& s = st();
  if (!given(flolog::LCASID)) return;
  constexpr int kTitle = 74;
  std::array<char, kTitle> title{};
  int first = -1, last = -1;
  for (int k = 0; k < kTitle; ++k) {
    char c = s.caseid[caseid::IDTEXT + static_cast<std::size_t>(k)].ch(0);
    // Control characters, the null byte among them, become blanks. The unsigned cast keeps bytes
    // above 127 from comparing as negative and being blanked too.
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
    title[static_cast<std::size_t>(k)] = c;
    if (c != ' ') {
      if (first < 0) first = k;
      last = k;
    }
  }
  // A title of blanks alone writes no record at all.
  if (first < 0) return;
  const int n = last - first + 1;
  // A title of 20 characters starts at 55 and ends at 74. The longest, 74 characters, runs from 28
  // to 101, so it always fits in the 132-character line.
  const int start = 65 - n / 2;  // print position of the first character
  std::array<char, 132> line{};
  line.fill(' ');
  std::copy_n(title.begin() + first, n, line.begin() + (start - 1));
  // Only the characters up to the end of the title are passed; the format then stops early,
  // leaving out the trailing blanks.
  const int count = start - 1 + n;
  std::array<fmt::Value, 132> items{};
  for (int k = 0; k < count; ++k)
    items[static_cast<std::size_t>(k)] = fmt::A(std::string_view(&line[static_cast<std::size_t>(k)], 1));
  put(kListing, "(1X,132A1)", std::span<const fmt::Value>(items.data(), static_cast<std::size_t>(count)));
}

void print_flight_conditions(int& ndm, int& na) {
  State& s = st();
  const DimSystem& d = dim_system();
  put(kListing, kFlightHead);
  put(kListing, d.unit_line);
  // Mach number, velocity and Reynolds number are taken by the Mach index; altitude, pressure and
  // temperature by the altitude index.
  const std::size_t im = static_cast<std::size_t>(mach_index()) - 1;
  const std::size_t ia = static_cast<std::size_t>(altitude_index()) - 1;
  float scale = s.syntss.r(syntss::SCALE);
  float xcg = s.syntss.r(syntss::XCG);
  // UNUSED has to become 0 before the nose position is added, or the sum would be a meaningless
  // number. With no XCG and a nose at 5, the row shows 5 converted, not NDM.
  if (xcg == UNUSED) xcg = 0.0f;
  const float xnose = s.bdata.r(bdata::X1);
  if (xnose != UNUSED) xcg += xnose;
  float zcg = s.syntss.r(syntss::ZCG);
  if (zcg == UNUSED) zcg = 0.0f;
  // Markers are passed unconverted so that they keep printing as markers.
  auto conv = [](float v, float mul, float div) { return is_marker(v) ? v : v * mul / div; };
  // An area takes the length factor and the scale twice: 100 square feet at scale 1 print as 100 *
  // 0.3048 * 0.3048 = 9.29 in metres.
  const float sref = s.option.r(option::SREF);
  std::array<Word, 11> row{};
  // The order must match the fields of kFlightRow and the names below, since SWRITE pairs them by
  // position.
  const float values[11] = {
      s.flgtcd.r(flgtcd::MACH + im),
      conv(s.flgtcd.r(flgtcd::ALT + ia), d.length, 1.0f),
      conv(s.flgtcd.r(flgtcd::VINF + im), d.length, 1.0f),
      conv(s.flgtcd.r(flgtcd::PINF + ia), 1.0f, d.pressure),
      conv(s.flgtcd.r(flgtcd::TINF + ia), 1.0f, d.temperature),
      conv(s.flgtcd.r(flgtcd::RNNUB + im), 1.0f, d.reynolds),
      is_marker(sref) ? sref : sref * d.length * d.length / (scale * scale),
      conv(s.option.r(option::CBARR), d.length, scale),
      conv(s.option.r(option::BLREF), d.length, scale),
      conv(xcg, d.length, scale),
      conv(zcg, d.length, scale)};
  // SWRITE reads columns of words, so each value becomes a column of length one. The spans point
  // into row, which must live until that call returns.
  std::array<WordSpan, 11> columns{};
  for (std::size_t k = 0; k < row.size(); ++k) {
    row[k].set_real(values[k]);
    columns[k] = WordSpan(&row[k], 1);
  }
  static constexpr std::string_view kNames[11] = {
      "MACH",      "ALTITUDE", "VELOCITY", "PRESSURE",         "TEMPERATURE",     "REYNOLDS NUMBER",
      "REF. AREA", "LONG. REFERENCE LENGTH", "LAT. REFERENCE LENGTH", "HORIZ. MOMENT REF.", "VERT. MOMENT REF."};
  SWRITE(11, kFlightRow, 46, kFlightWidths, 1, columns, ndm, na, kNames);
}

// Page head, titles and effect notes come first, then the tables from a temporarily changed block,
// then footnotes and notes. Nothing may return between the first change of the block and
// restore().
void HEADR(WordSpan block, int code, int kind, int row_limit, int ground, int power, int panels) {
  State& s = st();
  put(kListing,
      "(1H1,31X,47HAUTOMATED STABILITY AND CONTROL METHODS PER APR,25HIL 1976 VERSION OF VELDOR)");
  if (kind == 1)
    put(kListing, "(41X, 50HCHARACTERISTICS AT ANGLE OF ATTACK AND IN SIDESLIP)");
  else
    put(kListing, "(57X,19HDYNAMIC DERIVATIVES)");
  const int angles = angle_count();
  // Other codes ignore row_limit for their tables. With 10 angles, a limit of 4 prints 4 rows and
  // a limit of 12 prints 10.
  const bool downwash_rows = code == config::BWH || code == config::BWHV;
  // The downwash rows may be fewer than the case's angles, never more: a row
  // beyond the last angle has no angle to print.
  const int rows = clamp_rows(downwash_rows ? std::min(row_limit, angles) : angles);
  if (const auto t = configuration_title(code)) put_title(t->text, t->column);

  if (ground != 0) {
    // An UNUSED height stands for free air and is told in words, since the F7.2 field would print
    // the marker as a number.
    const float h = s.supwh.r(supwh::gr::HGRND);
    if (h != UNUSED)
      put(kListing,
          "(21X,78HGROUND EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS , GROUND HEIGHT=,"
          "F7.2)",
          {fmt::R(h)});
    else
      put(kListing,
          "(21X,87HGROUND EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS , GROUND HEIGHT= "
          "FREE AIR)");
    // The deflection is named only for a wing without horizontal tail and with more than one
    // deflection. IFAIR counts from 1, so 3 reads the third DELTA value.
    if (given(flolog::LWING) && !given(flolog::LHT) &&
        round_count(s.flapin.r(flapin::NDELTA)) > 1) {
      const int j = std::clamp(s.overly.ival(overly::IFAIR), 1, 9);
      put(kListing,
          "(25X,70HWING FLAP DEFLECTION INCLUDED IN GROUND EFFECTS DATA, FLAP DEFLECTION=,F7.2)",
          {fmt::R(s.flapin.r(flapin::DELTA + static_cast<std::size_t>(j) - 1))});
    }
  }
  if (power != 0) {
    if (given(flolog::LJET))
      put(kListing, "(34X,64HJET POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS)");
    if (given(flolog::LPROP))
      put(kListing,
          "(31X,70HPROPELLER POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS)");
  }
  PRCSID();
  put(kListing, "(1H )");
  const bool radian = given(flolog::LDERAD);
  const float k = radian ? s.consnt.r(consnt::RAD) : 1.0f;

  // The block gets back exactly these words when the page is printed.
  std::array<Word, 200> saved{};
  // The static page changes at most 10 arrays of 20 words and the dynamic page 9, so 200 words
  // cover every change; a shorter block is saved to its end.
  const std::size_t nsaved = std::min(saved.size(), block.size());
  for (std::size_t w = 0; w < nsaved; ++w) saved[w] = block[w];
  auto restore = [&] {
    for (std::size_t w = 0; w < nsaved; ++w) block[w] = saved[w];
  };

  // INTERM clears both flags for the main table, so markers in the flight-condition row alone
  // bring no footnote. The downwash table does not clear them and adds to those of the static
  // table.
  int ndm = 0, na = 0;
  if (kind == 1) {
    // All angles are scaled, even those beyond the rows printed, and restore() undoes them too.
    // XCP is not disturbed where it comes from CMA/CLA, because both carry the same factor.
    scale_rows(block, 5, 5, angles, k);  // CLA, CMA, CYB, CNB, CLB
    print_flight_conditions(ndm, na);
    if (radian)
      put(kListing,
          "(1H0,63X,42H-------------------DERIVATIVE (PER RADIAN),            19H-------------------)");
    else
      put(kListing,
          "(1H0,63X,42H-------------------DERIVATIVE (PER DEGREE),            19H-------------------)");
    put(kListing,
        "(2H0 ,5HALPHA,5X,2HCD                                       ,7X,2HCL,7X,2HCM,7X,2HCN,7X,"
        "2HCA,7X,3HXCP,8X,3HCLA,10X,3HCMA,10X,  3HCYB,10X,3HCNB,10X,3HCLB/1H0)");
    // The increments lie in the same layout as the first five arrays, so one offset serves both.
    // They go in before INTERM, which therefore works out XCP from the power-on CM and CN.
    if (power != 0) {
      // Power-on values: an increment is added only where both the power-off
      // value and the increment were computed; a marker stays a marker.
      for (std::size_t q = 0; q < 5; ++q)
        for (int i = 0; i < angles; ++i) {
          const std::size_t w = 20 * q + static_cast<std::size_t>(i);
          const float v = block.r(w), inc = s.ipower.r(ipower::ROWS + w);
          if (!is_marker(v) && !is_marker(inc)) block.set(w, v + inc);
        }
    }
    INTERM(1, rows, alschd(), block, ndm, na);
    // The block is put back as soon as its table is out, so that what follows reads unscaled,
    // power-off words.
    restore();
    if (downwash_rows && s.idwash.ival(iom::SELECT) != 0) {
      const float dwash = s.wingi.r(surfi::DWASH);
      // A DWASH of 3 leaves the downwash table out and prints the canard note below instead; a
      // value of 1 prints the table without the note.
      if (round_count(dwash) != 3) {
        put(kListing,
            "(1H0,36X, 5HALPHA,5X,6HQ/QINF,4X,6HEPSLON,2X,18HD(EPSLON)/D(ALPHA)/1H0)");
        INTERM(2, rows, alschd(), s.idwash.words(idwash::ROWS), ndm, na);
      }
      if (dwash > 2.5f)
        put(kListing,
            "(122H0NOTE - CANARD CONFIGURATION EFFECTIVE EPSOLN AND D(EPSOLN)/D(ALPHA) ARE "
            "AVAILABLE AS PARTIAL OUTPUT AND IN THE FACT ARRAY)");
    }
  } else {
    print_flight_conditions(ndm, na);
    if (radian)
      put(kListing, "(51X,33H DYNAMIC DERIVATIVES (PER RADIAN))");
    else
      put(kListing, "(51X,33H DYNAMIC DERIVATIVES (PER DEGREE))");
    put(kListing,
        "(1H0,11X,22H-------PITCHING-------, 4X,23H-----ACCELERATION------, "
        "4X,35H--------------ROLLING--------------, 4X,22H--------YAWING--------)");
    put(kListing,
        "(1H0,3X,5HALPHA,7X,3HCLQ,10X,3HCMQ,11X,4HCLAD,9X,4HCMAD,9X,  3HCLP,10X,3HCYP,10X,"
        "3HCNP,10X,3HCNR,10X,3HCLR/1H0)");
    // On a dynamic page the block begins at CLQ, so array 0 is already a derivative and all nine
    // arrays are scaled.
    scale_rows(block, 0, 9, angles, k);
    INTERM(3, rows, alschd(), block, ndm, na);
    restore();
    dynamic_notes();
  }
  if (ndm != 0) put(kListing, kFootNDM);
  if (na != 0) put(kListing, kFootNA);
  // These notes must come before the closing warning, because the CD0 note can still add a name to
  // it.
  if (kind == 1) static_notes(code, row_limit, angles, ground, panels);
  page_guard_warning();
}

}  // namespace veldor
