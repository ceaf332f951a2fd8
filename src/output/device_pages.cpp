// The pages of the high-lift and control pass: the symmetric-device page,
// the control-tab pages, the asymmetric-control page and the trim pages, with
// the level-flight trim point.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

namespace dev = iom::dev;

namespace {

// The leading 1H1 is the carriage-control character for a new page, so each print of this head
// also starts a page. The slash begins a second record for the subtitle.
constexpr std::string_view kDeviceHead =
    "(1H1,28X,48HAUTOMATED STABILITY AND CONTROL METHODS PER APRI,24HL 1976 VERSION OF VELDOR,/,"
    "41X,                               48HCHARACTERISTICS OF HIGH LIFT AND CONTROL DEVICES)";

// Row formats of the increments table and the trim table, with the print
// widths of their columns.
constexpr std::string_view kFor =
    "(0P 5X  ,1X ,F5.1,1X,2X ,1X ,F6.3   ,4X     ,F7.4   ,3X ,1X ,F6.3   ,6X     ,F7.5   ,15X,"
    "1P  E10.3  ,2X ,1P  E10.3  ,2X ,1P  E10.3  )   ";
// One width per column, in the order of the column list given to SWRITE. Blanks next to a field
// belong to its width: the first column is 1X,F5.1,1X, so 1 + 5 + 1 = 7, and the last three are
// plain E10.3 fields of 10.
constexpr std::array<int, 8> kIfor = {7, 7, 7, 7, 7, 10, 10, 10};
// The format is handed over with its length in groups of four characters, 34 here. The odd blanks
// inside the text pad it to 136 characters, so an edit must keep the total or change both the 34
// and the call that passes it.
static_assert(kFor.size() == 4 * 34);
constexpr std::string_view kFot =
    "(0P 4X  ,1X ,F5.1,1X,1X ,1X ,F6.3   ,3X ,1X ,F6.3   ,3X     ,F7.4   ,2X ,1X ,F5.1,1X,1X ,1X ,"
    "F6.3   ,4X ,1X ,F6.3   ,5X ,1P  E9.2   ,2X ,0P  F8.5,1X,2X ,1P  E10.3  ,3X ,1P  E10.3  )   ";
// Widths of the eleven trim columns, counted as in kIfor: F8.5,1X gives 9, and E9.2 also gives 9.
// Both SWRITE and FLTCL receive this table together with kFot, so the two must change as a pair.
constexpr std::array<int, 11> kIfot = {7, 7, 7, 7, 7, 7, 7, 9, 9, 10, 10};
static_assert(kFot.size() == 4 * 46);

// The trim incidence printed where no trim exists at an angle.
constexpr float kNoTrim = -1000.0f;

bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }

// Turns a stored real into a count that can serve as a loop bound or an array size. UNUSED,
// infinities and NaN give 0, and a negative value is raised to 0, so later casts to size_t cannot
// wrap.
int count(float v) { return v == UNUSED || !std::isfinite(v) ? 0 : std::max(round_count(v), 0); }

// The NDM and NA footnote flags of the pages printed so far.
struct Notes {
  // Plain ints rather than bools, because the flight block and SWRITE take them as separate
  // integer arguments.
  int ndm = 0;
  int na = 0;
};

// Prints each note at most once for a whole run of pages, however many markers they held, then
// clears the flags. The clearing lets OUTPT2 call this a second time after the trim pages without
// repeating notes that belong to the device pages.
void footnotes(Notes& n) {
  if (n.ndm != 0) put(kListing, "(44H0***NDM PRINTED WHEN NO VELDOR METHODS EXIST)");
  if (n.na != 0) put(kListing, "(41H0***NA PRINTED WHEN METHOD NOT APPLICABLE)");
  page_guard_warning();
  n = Notes{};
}

// One value field of a fixed row format: the text before it (blanks as nX,
// with their comma), its edit descriptor with its scale factor, its print
// width, and the value. A marker prints as its text centred in the field.
struct Cell {
  // Must end in a comma when it is not empty, since put_cells joins the pieces without adding one
  // in front of the descriptor.
  std::string_view lead;
  // The scale factor is written out in each descriptor because a 1P stays in force for the rest of
  // a format. Without the 0P, an F field after an E field would print ten times too large.
  std::string_view desc;
  int width;
  float v;
};

// The marker texts padded to a field of width w, as the table writer
// centres them.
std::string marker_text(float v, int w) {
  // A value that is neither marker gives an empty text, and so a blank field.
  std::string_view t = v == UNUSED ? "NDM" : (v == NOTAPL ? "NA" : "");
  // The left padding is worked out for a three-letter text and used for NA as well. Width 10 gives
  // (10 - 3) / 2 = 3 blanks, NDM and 4 blanks; width 5 gives 1 blank, NA and 2 blanks.
  std::string s(static_cast<std::size_t>(std::max((w - 3) / 2, 0)), ' ');
  s.append(t);
  // Fills the field on the right, and also cuts the text when the field is narrower than it.
  s.resize(static_cast<std::size_t>(std::max(w, 0)), ' ');
  return s;
}

// One record: head (carriage control and leading fields, without the
// parentheses) then the cells; notes records the markers printed.
void put_cells(std::string_view head, std::span<const Cell> cells, Notes& notes,
               std::string_view tail = {}) {
  // The format is built afresh for each record, because a marker needs an A field where a number
  // needs its own descriptor. A lead of 45X, and a value 12.0 under 0PF5.1 give (45X,0PF5.1),
  // while UNUSED in the same cell gives (45X,A5).
  std::string format = "(";
  format.append(head);
  std::array<fmt::Value, 24> items{};
  // The marker strings live here until put has returned, so an item may refer to its text without
  // outliving it.
  std::array<std::string, 24> texts{};
  std::size_t n = 0;
  for (const Cell& c : cells) {
    // Cells past the 24th are dropped without notice. The longest record on these pages has
    // eleven: an angle and ten values.
    if (n == items.size()) break;
    format.append(c.lead);
    if (is_marker(c.v) || !std::isfinite(c.v)) {
      // A value that is not a number prints as NDM too, and the pages end
      // with the warning of it.
      if (!std::isfinite(c.v)) page_nonfinite("THE DEVICE TABLES");
      if (c.v == UNUSED || !std::isfinite(c.v)) notes.ndm = 1;
      if (c.v == NOTAPL) notes.na = 1;
      // The non-finite value is passed through or_unused first, because marker_text compares with
      // the two markers and would give a blank field for a NaN.
      texts[n] = marker_text(or_unused(c.v), c.width);
      format.append("A");
      // The A field takes the width of the number it replaces, which keeps the columns to its
      // right in place.
      format.append(std::to_string(c.width));
      items[n] = fmt::A(texts[n]);
    } else {
      format.append(c.desc);
      items[n] = fmt::R(c.v);
    }
    format.append(",");
    ++n;
  }
  format.append(tail);
  // Each piece leaves a comma behind it, so the last one is removed before the bracket closes.
  // With no cells at all, this removes the comma that ends the head.
  if (!format.empty() && format.back() == ',') format.pop_back();
  format.append(")");
  put(kListing, format, std::span<const fmt::Value>(items.data(), n));
}

// The page head, the configuration line, the case title and the flight block.
void page_head(std::string_view line, bool title, Notes& n) {
  // The pages share this order: head, configuration, title, flight block. An empty line is
  // skipped, which is how callers deal with a type code outside their list of headings. The trim
  // pages pass false for title.
  put(kListing, kDeviceHead);
  if (!line.empty()) put(kListing, line);
  if (title) PRCSID();
  print_flight_conditions(n.ndm, n.na);
}

float alpha(int i) { return st().flgtcd.r(flgtcd::ALSCHD + i); }

// A table of one value per angle and deflection: the deflection row, the
// heading and one record per angle. value(i, k) from 0.
template <class F>
void angle_table(int nangles, int ndefl, Reals deflections, F value, Notes& notes) {
  std::array<Cell, 10> cells{};
  // Ten is the size of cells, and row has one more place for the angle. The callers here cap their
  // counts at nine, so no column is lost.
  const int nd = std::min(ndefl, 10);
  // Headings and values both advance ten columns per deflection: 5X with F5.1 here, 1X with E9.2
  // in the rows below. A change to one spacing needs the same change in the other.
  for (int k = 0; k < nd; ++k)
    cells[static_cast<std::size_t>(k)] = {k == 0 ? "" : "5X,", "0PF5.1", 5,
                                          deflections[static_cast<std::size_t>(k)]};
  put_cells("1H0,7X,8HDELTA =  ,", std::span<const Cell>(cells.data(), static_cast<std::size_t>(nd)),
            notes);
  put(kListing, "(3X,5HALPHA/1H0)");
  for (int i = 0; i < nangles; ++i) {
    std::array<Cell, 11> row{};
    row[0] = {"", "0PF5.1", 5, alpha(i)};
    // Slot 0 holds the angle, so deflection k goes to slot k + 1. The wider 7X before the first
    // value sets the table apart from the angle column.
    for (int k = 0; k < nd; ++k)
      row[static_cast<std::size_t>(k) + 1] = {k == 0 ? "7X," : "1X,", "1PE9.2", 9, value(i, k)};
    put_cells("3X,", std::span<const Cell>(row.data(), static_cast<std::size_t>(nd) + 1), notes);
  }
}

// Forms a view of n consecutive words from w, in the block itself. Neither overload checks n
// against the block, so the caller must keep the range inside it.
WordSpan words(BigBlock& b, Wd<lay::Block> w, std::size_t n) { return WordSpan(&b[w], n); }
WordSpan words(Block& b, Wd<lay::Block> w, std::size_t n) { return WordSpan(&b[w], n); }

// The number before each H counts the characters of text that follow, including the 0 that asks
// the printer for double spacing. Rewording a note means counting again, or the rest of the format
// is misread.
constexpr std::string_view kMethodsNote =
    "(131H0*NOTE* METHODS VALID FOR CONFIGURATIONS WITH LEADING(HINGE LINE) AND TRAILING EDGES OF "
    "THE CONTROL SURFACE SWEPT AHEAD OF THE MACH/8X,34HLINES FROM THE DEFLECTED CONTROLS.)";
constexpr std::string_view kRestrictNote =
    "(103H0*NOTE* OTHER RESTRICTIONS USED IN THE DERIVATION OF THE METHODS ARE PRESENTED IN VOL. "
    "II AND/OR VELDOR)";

// The symmetric-device page.
void symmetric_page(Notes& notes) {
  State& s = st();
  // The deflection arrays of the input record hold nine values, so a larger count is cut to nine
  // before it is used as a span length.
  const int nd = std::min(count(s.flapin.r(flapin::NDELTA)), 9);
  const int ft = count(s.flapin.r(flapin::FTYPE));
  // The device sits on the horizontal tail whenever one is given.
  const std::string_view word = flag(flolog::LHT) ? "TAIL" : "WING";
  // Indexed by type code less one: code 1 is the plain flap and code 7 the slat. The A4 field
  // takes the word WING or TAIL.
  static constexpr std::array<std::string_view, 7> kLines = {
      "(44X,A4,39H PLAIN TRAILING-EDGE FLAP CONFIGURATION)",
      "(46X,A4,34H SINGLE-SLOTTED FLAP CONFIGURATION)",
      "(50X,A4,26H FOWLER FLAP CONFIGURATION)",
      "(46X,A4,34H DOUBLE-SLOTTED FLAP CONFIGURATION)",
      "(51X,A4,25H SPLIT FLAP CONFIGURATION)",
      "(47X,A4,32H LEADING-EDGE FLAP CONFIGURATION)",
      "(47X,A4,32H LEADING-EDGE SLAT CONFIGURATION)"};
  // The head is written out step by step here because the configuration line needs an argument,
  // which page_head has no way to pass.
  put(kListing, kDeviceHead);
  // A code outside 1 to 7 loses its configuration line, but the rest of the page still prints.
  if (ft >= 1 && ft <= 7) put(kListing, kLines[static_cast<std::size_t>(ft - 1)], {fmt::A(word)});
  PRCSID();
  print_flight_conditions(notes.ndm, notes.na);
  put(kListing,
      "(1H0,12X,46H---------INCREMENTS DUE TO DEFLECTION---------  ,14X,30H---DERIVATIVES (PER "
      "DEGREE)---/1H0,5X,5HDELTA,            5X,5HD(CL),5X,5HD(CM),4X,9HD(CL MAX),4X,9HD(CD "
      "MIN),16X,6H(CLA)D,  5X,5H(CH)A,7X,5H(CH)D//)");
  const std::size_t n = static_cast<std::size_t>(nd);
  // The order must match kFor, kIfor and kNames. The deflections come from the input record and
  // the other seven columns from the wing result block, even when the heading says TAIL.
  const std::array<WordSpan, 8> cols = {
      WordSpan(&s.flapin[flapin::DELTA], n), words(s.iwing, dev::DCL, n),
      words(s.iwing, dev::DCM, n),           words(s.iwing, dev::DCLMAX, n),
      words(s.iwing, dev::DCDMIN, n),        words(s.iwing, dev::CLAD, n),
      words(s.iwing, dev::CHA, n),           words(s.iwing, dev::CHD, n)};
  static constexpr std::array<std::string_view, 8> kNames = {"DELTA",     "D(CL)",  "D(CM)", "D(CL MAX)",
                                                             "D(CD MIN)", "(CLA)D", "(CH)A", "(CH)D"};
  SWRITE(8, kFor, 34, kIfor, nd, cols, notes.ndm, notes.na, kNames);
  // Subsonic flight with a type below 7 gets the induced-drag table; the leading-edge slat, type
  // 7, does not. Type 0 passes this test as well.
  if (flag(flolog::LSUBS) && ft < 7) {
    put(kListing,
        "(1H0,2X,106H*** NOTE * HINGE MOMENT DERIVATIVES ARE BASED ON TWICE THE AREA-MOMENT OF THE "
        "CONTROL ABOUT ITS HINGE LINE//1H0,12X,83H--------- INDUCED DRAG COEFFICIENT INCREMENT , "
        "D(CDI) , DUE TO DEFLECTION ---------)");
    const int na = angle_count();
    // The increments are stored deflection by deflection with no gaps, so the step is the number
    // of angles in use. With 4 angles, deflection k = 2 at angle i = 1 is word 4 * 2 + 1 = 9.
    angle_table(na, nd, Reals(&s.flapin[flapin::DELTA], n),
                [&](int i, int k) { return s.ibody.r(dev::DCDI + (na * k + i)); }, notes);
  }
  if (flag(flolog::LSUPER)) {
    put(kListing, kMethodsNote);
    put(kListing, kRestrictNote);
    put(kListing,
        "(126H0*NOTE* CH(A) AND CH(D) DERIVATIVES ARE FOR STRAIGHT SIDED SYMMETRICAL BICONVEX "
        "AIRFOILS BASED ON TWICE THE AREA-MOMENT OF THE/8X,29HCONTROL ABOUT ITS HINGE LINE.)");
  }
}

// The control-tab pages.
void tab_pages(Notes& notes) {
  State& s = st();
  const int t = count(s.flapin.r(flapin::TTYPE));
  const std::string_view line =
      t == 1   ? "(45X,39HCONTROL TAB ON PLAIN TRAILING EDGE FLAP  )"
      : t == 2 ? "(50X,30HTRIM TAB ON TRAILING EDGE FLAP  )"
      : t == 3 ? "(42X,48HCONTROL AND TRIM TAB ON PLAIN TRAILING EDGE FLAP)"
               : "";
  const int nd = std::min(count(s.flapin.r(flapin::NDELTA)), 9);
  const int na = angle_count();
  const Reals defl(&s.flapin[flapin::DELTA], static_cast<std::size_t>(nd));
  // Tab tables have a fixed step of 20 words per deflection, unlike the induced-drag table. Angle
  // i = 3 at deflection k = 2 is word 20 * 2 + 3 = 43, whatever the number of angles.
  auto table = [&](const Block& b) {
    angle_table(na, nd, defl, [&](int i, int k) { return b.r(dev::TAB + (20 * k + i)); }, notes);
  };
  // IALT counts from 1, so it is held to 1..20 before 1 is taken off. A value of 0 therefore reads
  // the first pressure instead of the word before the array.
  const float pinf = s.flgtcd.r(flgtcd::PINF + (std::clamp(s.overly.ival(overly::IALT), 1, 20) - 1));
  page_head(line, true, notes);
  // The pressure chooses the heading alone: a force when it is given, a coefficient when it is
  // UNUSED of either sign. The numbers come from the same words in both cases, so the pass that
  // stores them has to follow the same rule.
  if (pinf != UNUSED && pinf != -UNUSED)
    put(kListing, "(1H0,31X,44HSTICK FORCE, F(C), LB (TRIM TAB DEFL. = 0.0)  )");
  else
    put(kListing, "(1H0,27X,53HSTICK FORCE COEFFICIENT, CF(C) (TRIM TAB DEFL. = 0.0))");
  table(s.ibw);
  put(kListing, "(1H0)");
  put(kListing, "(1H0,22X,63HFLAP HINGE MOMENT COEFFICIENT - TAB FREE (TRIM TAB DEFL. = 0.0))");
  table(s.ibh);
  // Two tables go on a page, so a full head is printed again before the third.
  page_head(line, true, notes);
  put(kListing, "(1H0,21X,65HFLAP HINGE MOMENT COEFFICIENT - TAB LOCKED (TRIM TAB DEFL. = 0.0))");
  table(s.ibv);
  put(kListing, "(1H0)");
  put(kListing,
      "(1H0,18X,69HFLAP HINGE MOMENT COEFFICIENT - DUE TO GEARING (TRIM TAB DEFL. = 0.0))");
  table(s.ibwh);
  // A control tab alone has no trim-tab deflection to report. Types other than 1 go on to a third
  // page.
  if (t == 1) return;
  page_head(line, true, notes);
  put(kListing, "(1H0,30X,46HTRIM TAB DEFLECTION FOR ZERO STICK FORCE, DEG.)");
  table(s.ibwhv);
}

constexpr std::string_view kNoOutput =
    "( 82H0*NOTE* NO OUTPUT AVAILABLE FOR THIS COMBINATION OF MACH NUMBER AND CONFIGURATION.)";

// DELTAL, DELTAR and (CL)ROLL of every deflection.
void roll_by_deflection(int nd, Notes& notes) {
  State& s = st();
  put(kListing, "(1H0/1H0,44X,6HDELTAL,10X,6HDELTAR,10X,8H(CL)ROLL/1H0)");
  // The left and right deflections are input, while the rolling moment is a result kept in the
  // horizontal-tail block, one value per deflection and none per angle.
  for (int k = 0; k < nd; ++k) {
    const std::array<Cell, 3> c = {Cell{"45X,", "0PF5.1", 5, s.flapin.r(flapin::DELTAL + k)},
                                   Cell{"11X,", "0PF5.1", 5, s.flapin.r(flapin::DELTAR + k)},
                                   Cell{"11X,", "1PE11.4", 11, s.iht.r(dev::CLROLL + k)}};
    put_cells("", c, notes);
  }
}

// The (DELTAL-DELTAR) row of the angle tables.
void difference_row(int nd, Notes& notes) {
  State& s = st();
  // There is no cap here as there is in angle_table: nd must not exceed ten, and asymmetric_page
  // keeps it to nine. The spacing of 7X and F5.1 makes 12 columns, the same as 2X and E10.3 in the
  // rows below.
  std::array<Cell, 10> c{};
  for (int k = 0; k < nd; ++k)
    c[static_cast<std::size_t>(k)] = {k == 0 ? "" : "7X,", "0PF5.1", 5, s.iht.r(dev::DLR + k)};
  put_cells(" 17H0(DELTAL-DELTAR)=,", std::span<const Cell>(c.data(), static_cast<std::size_t>(nd)),
            notes);
}

// The asymmetric-control page.
void asymmetric_page(Notes& notes) {
  State& s = st();
  const int stype = count(s.flapin.r(flapin::STYPE));
  const int nd = std::min(count(s.flapin.r(flapin::NDELTA)), 9);
  const int na = angle_count();
  const bool sup = flag(flolog::LSUPER), sub = flag(flolog::LSUBS);
  static constexpr std::array<std::string_view, 5> kLines = {
      "(47X, 36HWING WITH FLAP SPOILER CONFIGURATION)",
      "(47X, 36HWING WITH PLUG SPOILER CONFIGURATION)",
      "(42X, 46HWING WITH SPOILER-SLOT-DEFLECTOR CONFIGURATION)",
      "(44X, 43HWING PLAIN TRAILING-EDGE FLAP CONFIGURATION)",
      "(30X, 60HDIFFERENTIALLY DEFLECTED HORIZONTAL STABILIZER CONFIGURATION)"};
  page_head(stype >= 1 && stype <= 5 ? kLines[static_cast<std::size_t>(stype - 1)] : "", true,
            notes);
  auto f = [&](Arr<lay::Flapin, 9> a, int k) { return s.flapin.r(a + k); };
  const float ndm_cn = UNUSED;
  // Flap and plug spoilers share their tables. A type that count turned into 0 also comes through
  // here, with no configuration line above it.
  if (stype <= 2) {
    if (sup) {
      put(kListing, "(1H0,46X,4HDS/C,9X,8H(CL)ROLL,12X,2HCN/1H0)");
      for (int k = 0; k < nd; ++k) {
        const std::array<Cell, 3> c = {Cell{"45X,", "0PF7.4", 7, f(flapin::DELTAS, k)},
                                       Cell{"6X,", "1PE11.4", 11, s.iht.r(dev::CLROLL + k)},
                                       Cell{"7X,", "1PE10.3", 10, s.iht.r(dev::CNYAW + k)}};
        put_cells("", c, notes);
      }
    } else {
      put(kListing,
          "(1H0,35X,4HXS/C,8X,4HHS/C,8X,4HDS/C,8X,8H(CL)ROLL,10X,2HCN/1H0)");
      for (int k = 0; k < nd; ++k) {
        // CN has a value here in subsonic flight; otherwise the cell is forced to NDM. The 8X and
        // width 3 put the marker where a ten-wide field would: 5 blanks of lead plus (10 - 3) / 2
        // = 3 blanks of centring make 8.
        const std::array<Cell, 5> c = {
            Cell{"33X,", "0PF7.4", 7, f(flapin::XSOC, k)},
            Cell{"5X,", "0PF7.4", 7, s.flapin.r(flapin::HSOC + k)},
            Cell{"5X,", "0PF7.4", 7, f(flapin::DELTAS, k)},
            Cell{"5X,", "1PE11.4", 11, s.iht.r(dev::CLROLL + k)},
            Cell{sub ? "5X," : "8X,", "1PE10.3", sub ? 10 : 3, sub ? s.iht.r(dev::CNYAW + k) : ndm_cn}};
        put_cells("1X,", c, notes);
      }
    }
  } else if (stype == 3) {
    if (sup) {
      put(kListing, kNoOutput);
    } else {
      put(kListing,
          "(1H0 ,29X,4HXS/C,8X,4HHS/C,8X,4HDD/C,8X,4HDS/C,8X,8H(CL)ROLL,10X,2HCN/1H0)");
      for (int k = 0; k < nd; ++k) {
        const std::array<Cell, 6> c = {
            Cell{"27X,", "0PF7.4", 7, f(flapin::XSOC, k)},
            Cell{"5X,", "0PF7.4", 7, s.flapin.r(flapin::HSOC + k)},
            Cell{"5X,", "0PF7.4", 7, f(flapin::DELTAD, k)},
            Cell{"5X,", "0PF7.4", 7, f(flapin::DELTAS, k)},
            Cell{"5X,", "1PE11.4", 11, s.iht.r(dev::CLROLL + k)},
            Cell{sub ? "5X," : "8X,", "1PE10.3", sub ? 10 : 3, sub ? s.iht.r(dev::CNYAW + k) : ndm_cn}};
        put_cells("1X,", c, notes);
      }
    }
  } else if (stype == 4) {
    put(kListing,
        "(1H0,27X, 74H----------YAWING MOMENT COEFFICIENT,CN,DUE TO CONTROL DEFLECTION----------)");
    difference_row(nd, notes);
    put(kListing, "( 6H0ALPHA/1H0)");
    // The first rolling moment stands for the whole case: if it is UNUSED, the tables give way to
    // the no-output note. The heading and the deflection row are already printed by then.
    if (s.iht.r(dev::CLROLL) != UNUSED) {
      // These rows are stored angle by angle, ten words apart in supersonic flight and nd words
      // apart otherwise. For i = 2 and k = 1 that is word 21, or word 11 with five deflections.
      const int stride = sup ? 10 : nd;
      for (int i = 0; i < na; ++i) {
        std::array<Cell, 11> c{};
        c[0] = {"", "0PF5.1", 5, alpha(i)};
        for (int k = 0; k < nd; ++k)
          c[static_cast<std::size_t>(k) + 1] = {k == 0 ? "8X," : "2X,", "1PE10.3", 10,
                                                s.ibody.r(dev::CNTAB + (i * stride + k))};
        put_cells("1X,", std::span<const Cell>(c.data(), static_cast<std::size_t>(nd) + 1), notes);
      }
      roll_by_deflection(nd, notes);
      if (sup) {
        put(kListing, kMethodsNote);
        put(kListing, kRestrictNote);
      }
    } else {
      put(kListing, kNoOutput);
    }
  } else if (stype == 5) {
    // Transonic flight has one rolling moment per deflection. The other regimes print the full
    // table over angle, read from the wing block in rows of ten words.
    if (flag(flolog::LTRANS)) {
      roll_by_deflection(nd, notes);
    } else {
      put(kListing,
          "(1H0,33X, 64H----------ROLLING-MOMENT COEFFICIENT DUE TO DEFLECTION----------)");
      difference_row(nd, notes);
      put(kListing, "( 6H0ALPHA/1H0)");
      for (int i = 0; i < na; ++i) {
        std::array<Cell, 11> c{};
        c[0] = {"", "0PF5.1", 5, alpha(i)};
        for (int k = 0; k < nd; ++k)
          c[static_cast<std::size_t>(k) + 1] = {k == 0 ? "8X," : "2X,", "1PE10.3", 10,
                                                s.iwing.r(dev::CLTAB + (10 * i + k))};
        put_cells("1X,", std::span<const Cell>(c.data(), static_cast<std::size_t>(nd) + 1), notes);
      }
    }
  }
}

constexpr std::string_view kLackNote =
    "(73H0*NOTE** TRIM RESULTS HAVE BEEN TERMINATED DUE TO LACK OF CONTROL MOMENT.)";
constexpr std::string_view kStallNote =
    "(99H0*NOTE** TRIM RESULTS HAVE BEEN TERMINATED BECAUSE THE NEXT ANGLE OF ATTACK EXCEEDS "
    "ALPHA (CL) MAX.)";
constexpr std::string_view kNoDataNote =
    "(78H0*NOTE** TRIM RESULTS TERMINATED BECAUSE WING-BODY MOMENT DATA WAS UNAVAILABLE)";

// The level-flight point needs both a weight and a pressure at the current altitude. Both signs of
// UNUSED count as no pressure, as on the tab pages.
bool level_flight_known() {
  const State& s = st();
  const float wt = s.flgtcd.r(flgtcd::WT);
  const float pinf = s.flgtcd.r(flgtcd::PINF + (std::clamp(s.overly.ival(overly::IALT), 1, 20) - 1));
  return wt != UNUSED && pinf != UNUSED && pinf != -UNUSED;
}

// Trim by the flap device.
void flap_trim_page(int n, int code, Notes& notes) {
  State& s = st();
  const bool body = flag(flolog::LBODY), wing = flag(flolog::LWING), ht = flag(flolog::LHT);
  // Stays empty for a combination that fits none of the three, such as a wing and tail without a
  // body, and page_head then leaves the line out.
  std::string_view line;
  if (body && wing && ht) line = "(42X,47HWING-BODY-TAIL TRIM WITH CONTROL DEVICE ON TAIL)";
  else if (body && wing) line = "(44X,42HWING-BODY TRIM WITH CONTROL DEVICE ON WING)";
  else if (wing && !ht) line = "(47X,37HWING TRIM WITH CONTROL DEVICE ON WING)";
  page_head(line, false, notes);
  put(kListing,
      "(1H0,9X,29H----------UNTRIMMED----------,12X,64H-----------------------AT TRIM "
      "DEFLECTION-----------------------)");
  put(kListing,
      "(1H0,4X,5HALPHA,5X,2HCL,9X,2HCD,7X,2HCM,5X,6HDELTAT,3X,5HD(CL),4X,9HD(CL MAX),5X,"
      "6HD(CDI),4X,9HD(CD MIN),3X,5HCH(A),8X,5HCH(D)/1H0)");
  const std::size_t rows = static_cast<std::size_t>(n);
  // The first four columns are the untrimmed state, from the schedule and the tail block; the
  // other seven are the values at trim, from the vertical-tail block. The order has to match kFot,
  // kIfot and kNames.
  const std::array<WordSpan, 11> cols = {
      WordSpan(&s.flgtcd[flgtcd::ALSCHD], rows), words(s.iht, dev::UCL, rows),
      words(s.iht, dev::UCD, rows),              words(s.iht, dev::UCM, rows),
      words(s.ivt, dev::DELTAT, rows),           words(s.ivt, dev::TDCL, rows),
      words(s.ivt, dev::TDCLMX, rows),           words(s.ivt, dev::TDCDI, rows),
      words(s.ivt, dev::TDCDMN, rows),           words(s.ivt, dev::TCHA, rows),
      words(s.ivt, dev::TCHD, rows)};
  static constexpr std::array<std::string_view, 11> kNames = {
      "ALPHA", "CL", "CD", "CM", "DELTAT", "D(CL)", "D(CL MAX)", "D(CDI)", "D(CD MIN)", "CH(A)", "CH(D)"};
  SWRITE(11, kFot, 46, kIfot, n, cols, notes.ndm, notes.na, kNames);
  if (level_flight_known() && n > 0) {
    auto r = [&](const WordSpan& w) { return Reals(w.data(), rows); };
    // The members are filled by position. CH(A), column 9, is not passed on, and the last two stay
    // empty because stabilizer_trim_page uses them for its own call with mode 2.
    const TrimTable t{r(cols[0]), r(cols[1]), r(cols[2]), r(cols[3]), r(cols[4]), r(cols[5]),
                      r(cols[6]), r(cols[7]), r(cols[8]), r(cols[10]), {}, {}};
    FLTCL(kFot, kIfot, n, t, 1);
  }
  // An empty table needs a reason, so n = 0 with no stall or missing-data code is reported as lack
  // of control moment. With n = 0 and code 2, just the stall note appears.
  if (code == 1 || (n == 0 && code != 2 && code != 3)) put(kListing, kLackNote);
  if (code == 2) put(kListing, kStallNote);
  if (code == 3) put(kListing, kNoDataNote);
}

// Trim by the all-movable horizontal stabilizer.
void stabilizer_trim_page(int n, int code, Notes& notes) {
  State& s = st();
  const bool vt = flag(flolog::LVTPLN);
  page_head(vt ? "(26X,76HWING-BODY-VERTICAL TAIL-ALL MOVABLE HORIZONTAL STABILIZER TRIM "
                 "CONFIGURATION)"
               : "(33X,62HWING-BODY-ALL MOVABLE HORIZONTAL STABILIZER TRIM CONFIGURATION)",
            false, notes);
  put(kListing,
      "(1H0,46H-----------------UNTRIMMED--------------------,     34HHORIZONTAL STABILIZER "
      "COEFFICIENTS,45H----------------AT TRIM INCIDENCE------------/)");
  put(kListing,
      "(7H0 ALPHA,5X,2HCD,7X,2HCL,7X,2HCM,7X,2HHM,41X,5HALIHT,4X,  2HCD,7X,2HCL,7X,2HCM,7X,2HHM/)");
  // The trimmed rows, for the level-flight point.
  std::array<float, 20> at{}, cl{}, cd{};
  int m = 0;
  // The marker is a stored constant and not a computed angle, which is why an exact comparison
  // works. Both tables of the page use this test.
  auto trimmed = [&](int i) { return s.iht.r(dev::ALIHT + i) != kNoTrim; };
  for (int i = 0; i < n; ++i) {
    // The order of the cells matters: an angle without trim prints just the first four, so
    // everything from HM onward must come after them.
    std::array<Cell, 10> c = {
        Cell{"", "0PF5.1", 5, alpha(i)},
        Cell{"3X,", "0PF6.3", 6, s.iht.r(iom::CD + i)},
        Cell{"3X,", "0PF6.3", 6, s.iht.r(iom::CL + i)},
        Cell{"3X,", "0PF7.4", 7, s.iht.r(iom::CM + i)},
        Cell{"2X,", "1PE10.3", 10, s.iht.r(dev::HM + i)},
        Cell{"35X,", "0PF5.1", 5, s.iht.r(dev::ALIHT + i)},
        Cell{"2X,", "0PF6.3", 6, s.iht.r(dev::SCD + i)},
        Cell{"3X,", "0PF6.3", 6, s.iht.r(dev::SCL + i)},
        Cell{"3X,", "0PF7.4", 7, s.iht.r(dev::SCM + i)},
        Cell{"2X,", "1PE10.3", 10, s.iht.r(dev::SHM + i)}};
    if (trimmed(i)) {
      put_cells("2X,", c, notes);
      const float l = s.ivt.r(dev::WBTCL + i), d = s.ivt.r(dev::WBTCD + i);
      // Rows are packed as they are kept, so m can fall behind i. With angles -2, 0, 2 and 4 and
      // no trim at 0, the arrays hold -2, 2 and 4 and m is 3. A marker in either coefficient also
      // drops the row.
      if (!is_marker(l) && !is_marker(d) && m < 20) {
        at[static_cast<std::size_t>(m)] = alpha(i);
        cl[static_cast<std::size_t>(m)] = l;
        cd[static_cast<std::size_t>(m)] = d;
        ++m;
      }
    } else {
      put_cells("2X,", std::span<const Cell>(c.data(), 4), notes);
    }
  }
  put(kListing, "(/1H0,41X,45HWING-BODY-TAIL COEFFICIENTS AT TRIM INCIDENCE/)");
  put(kListing, "(1H0,52X,5HALPHA,5X,2HCD,7X,2HCL/1H0)");
  for (int i = 0; i < n; ++i) {
    const std::array<Cell, 3> c = {Cell{"", "0PF5.1", 5, alpha(i)},
                                   Cell{"3X,", "0PF6.3", 6, s.ivt.r(dev::WBTCD + i)},
                                   Cell{"3X,", "0PF6.3", 6, s.ivt.r(dev::WBTCL + i)}};
    // Without a trim the angle still prints, alone, so this table keeps the same rows as the one
    // above it.
    put_cells("53X,", std::span<const Cell>(c.data(), trimmed(i) ? 3 : 1), notes);
  }
  if (level_flight_known() && m > 0) {
    const std::size_t k = static_cast<std::size_t>(m);
    // Mode 2 reads a table that has just the angles and the two wing-body-tail coefficients; the
    // nine members between them stay empty.
    const TrimTable t{Reals(at.data(), k), {}, {}, {}, {}, {}, {}, {}, {}, {},
                      Reals(cl.data(), k), Reals(cd.data(), k)};
    FLTCL(kFot, kIfot, m, t, 2);
  }
  if (code == 1)
    put(kListing,
        "( 81H0*NOTE** ANGLES OF ATTACK WHERE NO OUTPUT EXISTS INDICATES LACK OF CONTROL MOMENT)");
  if (code == 2) put(kListing, kStallNote);
  if (code == 3) put(kListing, kNoDataNote);
}

void OUTPT2() {
  State& s = st();
  // One set of flags serves all the device pages, which are chosen independently, so their notes
  // come once, after the last of them.
  Notes notes;
  if (flag(flolog::LSYMFL)) symmetric_page(notes);
  if (flag(flolog::LCONTB)) tab_pages(notes);
  if (flag(flolog::LASYM)) asymmetric_page(notes);
  footnotes(notes);
  // Trim pages follow in subsonic flight with trim asked for and no asymmetric control.
  if (flag(flolog::LASYM) || !flag(flolog::LTRIMA) || !flag(flolog::LSUBS)) return;
  const int n = clamp_rows(count(s.powr.r(powr::trm::NTRIM)));
  const float stop = s.powr.r(powr::trm::STOP);
  const int code = stop == UNUSED ? 0 : count(stop);
  // A symmetric device takes precedence over the stabilizer. The stabilizer page needs a
  // horizontal tail and a downwash method no greater than 2; if neither page applies, the function
  // returns before the second round of notes.
  if (flag(flolog::LSYMFL))
    flap_trim_page(n, code, notes);
  else if (flag(flolog::LHT) && !(s.wingi.r(surfi::DWASH) > 2.0f))
    stabilizer_trim_page(n, code, notes);
  else
    return;
  footnotes(notes);
}

}  // namespace

void M39O47() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 39);
  // The device arrays are dumped ahead of the pages made from them, and the plot output, when
  // asked for, comes last.
  DUMP2();
  OUTPT2();
  if (s.flolog.ival(flolog::LPLOT) != 0) WPLOT2();
}

}  // namespace veldor
