// The coefficient page: head, titles, flight-condition block and units,
// per-radian and power-on printing, notes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "pages_fixture.hpp"

using namespace veldor;
using namespace veldor::pagetest;

namespace {

// Prints page kind 1 from the ibody block whatever the configuration code, so tests put their
// coefficients there. The row limit comes last here but fourth in HEADR.
void static_page(int code = config::BODY, int ground = 0, int power = 0, int panels = 0,
                 int row_limit = 21) {
  HEADR(st().ibody.words(iom::BIG_ROWS), code, 1, row_limit, ground, power, panels);
}

// The flight-condition row of the listing.
std::string flight_row() {
  // The column heading serves as the anchor: units are on the record after it and values on the
  // one after that. A missing heading or a listing that ends too early gives an empty string, so
  // the comparison fails instead of reading past the end.
  const auto recs = listing();
  const int k = find_record(recs, "HORIZ      VERT");
  return k < 0 || k + 2 >= static_cast<int>(recs.size()) ? std::string()
                                                           : recs[static_cast<std::size_t>(k + 2)];
}
std::string unit_line() {
  const auto recs = listing();
  const int k = find_record(recs, "HORIZ      VERT");
  return k < 0 ? std::string() : recs[static_cast<std::size_t>(k + 1)];
}

// Print positions of the eleven flight-row columns after the control character.
std::vector<std::string> flight_fields(const std::string& row) {
  // The columns adjoin, each start being the previous start plus its width: 1 + 8 = 9, 9 + 11 =
  // 20, and so on. A change to one width moves all later starts.
  static constexpr std::array<std::size_t, 11> first = {1, 9, 20, 32, 45, 59, 78, 89, 99, 109, 119};
  static constexpr std::array<std::size_t, 11> width = {8, 11, 12, 13, 14, 19, 11, 10, 10, 10, 10};
  std::vector<std::string> f;
  for (std::size_t k = 0; k < first.size(); ++k) {
    std::string s = field(row, first[k], width[k]);
    const auto a = s.find_first_not_of(' ');
    // Blanks on both sides are cut, so a column printed blank comes back as an empty string, which
    // the marker test relies on.
    f.push_back(a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1));
  }
  return f;
}

// Compares bytes, not float values, so markers and even the sign of a zero must match exactly.
bool same_words(const BigBlock& a, const BigBlock& b) {
  return std::memcmp(a.w.data(), b.w.data(), sizeof(a.w)) == 0;
}

}  // namespace

GTEST_TEST(FlightBlock, UnitsOfTheDimSystem) {
  struct Case {
    int dim;
    const char* unit;  // first unit text of the unit line
    std::vector<std::string> fields;
  };
  // One state in each dimension system. An altitude of 5000 ft is 60000 in or 1524 m; in
  // centimetres 152400.00 needs nine characters in a field of eight and prints as asterisks, as
  // does the area of 139354.560 in a field of nine. Temperature changes only between degrees
  // Rankine and kelvin (500.860 / 1.8 = 278.256), and the Reynolds number stays per foot for
  // inches and per metre for centimetres.
  const Case cases[] = {
      {1, "FT", {"0.600", "5000.00", "650.00", "1.7608E+03", "500.860", "4.1000E+06", "150.000",
                 "6.500", "24.000", "10.500", "-0.250"}},
      {2, "IN", {"0.600", "60000.00", "7800.00", "1.2228E+01", "500.860", "4.1000E+06", "21600.000",
                 "78.000", "288.000", "126.000", "-3.000"}},
      {3, " M", {"0.600", "1524.00", "198.12", "8.4308E+04", "278.256", "1.3451E+07", "13.935",
                 "1.981", "7.315", "3.200", "-0.076"}},
      {4, "CM", {"0.600", "********", "19812.00", "8.4308E+00", "278.256", "1.3451E+07",
                 "*********", "198.120", "731.520", "320.040", "-7.620"}},
      // A dimension system left at 0 by a bad DIM card prints as FT.
      {0, "FT", {"0.600", "5000.00", "650.00", "1.7608E+03", "500.860", "4.1000E+06", "150.000",
                 "6.500", "24.000", "10.500", "-0.250"}},
  };
  for (const Case& c : cases) {
    fresh_case();
    // Set after fresh_case, so that the row's dimension system is the one in force when the block
    // prints.
    st().caseid.seti(caseid::DIMSYS, c.dim);
    int ndm = 0, na = 0;
    print_flight_conditions(ndm, na);
    EXPECT_EQ(field(unit_line(), 13, 2), c.unit) << c.dim;
    EXPECT_EQ(flight_fields(flight_row()), c.fields) << c.dim;
    // The two counters are raised for NDM and NA fields; a row of plain numbers leaves both at
    // zero.
    EXPECT_EQ(ndm + na, 0);
  }
  // The FT unit line in full.
  fresh_case();
  int ndm = 0, na = 0;
  print_flight_conditions(ndm, na);
  EXPECT_EQ(unit_line(),
            "             FT       FT/SEC     LB/FT**2       DEG R         1/FT               FT**2"
            "        FT        FT        FT        FT");
}

GTEST_TEST(FlightBlock, PressureOfTenNewtonsPerSquareCentimetre) {
  // The same pressure in both metric systems: 10 N per square centimetre is 1.0E+05 N per square
  // metre, so the two results differ by exactly 10000.
  for (auto [dim, text] : {std::pair{4, "1.0000E+01"}, std::pair{3, "1.0000E+05"}}) {
    fresh_case();
    st().caseid.seti(caseid::DIMSYS, dim);
    st().flgtcd.set(flgtcd::PINF, 10.0f * 208.854f);  // internal lb/ft**2
    int ndm = 0, na = 0;
    print_flight_conditions(ndm, na);
    EXPECT_EQ(flight_fields(flight_row())[3], text) << dim;
  }
}

GTEST_TEST(FlightBlock, MarkersPrintAsMarkersAndDoNotShiftOtherColumns) {
  fresh_case();
  // Inches give every length a factor of 12, which would show up if a marker were scaled as a
  // number or if it moved the factors along by a column.
  st().caseid.seti(caseid::DIMSYS, 2);
  st().option.set(option::SREF, NOTAPL);
  st().option.set(option::BLREF, UNUSED);
  st().flgtcd.set(flgtcd::ALT, NOTCMP);
  st().flgtcd.set(flgtcd::TINF, NOTCMP);
  int ndm = 0, na = 0;
  print_flight_conditions(ndm, na);
  const auto f = flight_fields(flight_row());
  // Three markers, three results: NOTCMP prints blanks, NOTAPL prints NA and UNUSED prints NDM.
  EXPECT_EQ(f[1], "");
  EXPECT_EQ(f[4], "");
  EXPECT_EQ(f[6], "NA");
  // Each column after a marker prints in its own scale: 78.000, not 780.000.
  EXPECT_EQ(f[7], "78.000");
  EXPECT_EQ(f[8], "NDM");  // not a tiny converted number
  EXPECT_EQ(f[9], "126.000");
  EXPECT_EQ(f[10], "-3.000");
  // Only the printed NDM and NA are counted; the two blank NOTCMP fields add to neither.
  EXPECT_EQ(ndm, 1);
  EXPECT_EQ(na, 1);
}

GTEST_TEST(CaseTitle, CentredOnItsNonBlankSpan) {
  struct Case {
    std::string title;
    std::string line;  // expected record, empty for none
  };
  const std::string full(74, 'X');
  // The span runs from the first to the last nonblank character, inner blanks included. Its middle
  // falls at 64 characters after the control character: 27 + 74 / 2 for the full title, and 60 + 9
  // / 2, rounded down, for the nine characters of ABC DE FG.
  const Case cases[] = {
      {"   ABC DE FG   ", " " + std::string(60, ' ') + "ABC DE FG"},
      {full, " " + std::string(27, ' ') + full},
      {std::string(74, ' '), ""},
  };
  for (const Case& c : cases) {
    fresh_case();
    set_title(c.title);
    PRCSID();
    const auto recs = listing();
    // A blank title gives no record at all, not an empty one.
    if (c.line.empty()) {
      EXPECT_TRUE(recs.empty());
    } else {
      ASSERT_EQ(recs.size(), 1u);
      EXPECT_EQ(recs[0], c.line);
    }
  }
  fresh_case();
  set_title("TITLE");
  // The title text is there, but the cleared flag alone must suppress the record.
  st().flolog.seti(flolog::LCASID, 0);  // no CASEID card in this case
  PRCSID();
  EXPECT_TRUE(listing().empty());
}

GTEST_TEST(PageHead, ConfigurationTitles) {
  struct Case {
    int code;
    bool vf, vt, tv, larwb;
    const char* title;  // nullptr: no title record
    // Counted from 1 after the control character, so column 51 means 50 blanks before the title.
    int column;
  };
  // The code alone does not fix the title; the flags of the vertical surfaces choose among its
  // variants. BV reads BODY-VENTRAL FIN with the ventral fin alone and BODY-VERTICAL TAIL-VENTRAL
  // FIN once the vertical tail is set too. VT with no flag set has no title.
  const Case cases[] = {
      {config::BODY, false, false, false, false, "VELDOR BODY ALONE CONFIGURATION", 51},
      {config::VT, false, true, true, false, "VERTICAL TAIL-TWIN VERTICAL PANEL CONFIGURATION", 43},
      {config::VT, false, false, false, false, nullptr, 0},
      {config::BW, false, false, false, true, "LOW ASPECT RATIO WINGS AND WING-BODY COMBINATIONS", 43},
      {config::BV, true, false, false, false, "BODY-VENTRAL FIN CONFIGURATION", 51},
      {config::BV, true, true, false, false, "BODY-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", 44},
      {config::BV, false, false, true, false, "BODY-TWIN VERTICAL PANEL CONFIGURATION", 47},
      {config::BWV, true, false, true, false, "WING-BODY-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 39},
      {config::BWHV, false, true, false, false, "WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION", 40},
      {config::BWHV, true, true, true, false,
       "WING-BODY-HORIZONTAL TAIL-VERTICAL TAIL-VENTRAL FIN-TWIN VERTICAL PANEL CONFIGURATION", 24},
      {config::VF, true, false, false, false, "VENTRAL FIN CONFIGURATION", 54},
  };
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    s.flolog.seti(flolog::LVFPLN, c.vf);
    s.flolog.seti(flolog::LVTPLN, c.vt);
    s.flolog.seti(flolog::LTVTPN, c.tv);
    s.flolog.seti(flolog::LLARWB, c.larwb);
    static_page(c.code);
    const auto recs = listing();
    ASSERT_GE(recs.size(), 4u);
    if (c.title == nullptr) {
      // The title record is left out, not printed blank, so the record after it moves up to index
      // 2.
      EXPECT_EQ(recs[2], " ") << "no title: the empty record follows the page kind";
    } else {
      EXPECT_EQ(recs[2], " " + std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.title);
    }
  }
}

GTEST_TEST(PageHead, GroundAndFlapLines) {
  fresh_case();
  // Ground heights are given but no height is set for this page, so the line says FREE AIR where
  // the second case prints a number.
  st().flgtcd.set(flgtcd::NGH, 2.0f);
  static_page(config::WING, 1);
  auto recs = listing();
  EXPECT_EQ(recs[3], std::string(21, ' ') +
                         "GROUND EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS , GROUND "
                         "HEIGHT= FREE AIR");
  EXPECT_GE(find_record(recs, "0***NOTE***GROUND EFFECT ANALYSIS IS PERFORMED ACROSS"), 0);
  EXPECT_GE(find_record(recs, " APPLICABLE TO THE LINEAR LIFT REGION."), 0);

  fresh_case();
  State& s = st();
  s.supwh.set(supwh::gr::HGRND, 12.5f);
  s.flolog.seti(flolog::LWING, 1);
  s.flapin.set(flapin::NDELTA, 2.0f);
  s.flapin.set(flapin::DELTA + 0, 5.0f);
  s.flapin.set(flapin::DELTA + 1, 15.0f);
  // Counts from 1: 2 selects DELTA + 1, so the line must show 15.00 and not the 5.00 of the first
  // deflection.
  s.overly.seti(overly::IFAIR, 2);
  static_page(config::WING, 1);
  recs = listing();
  EXPECT_EQ(recs[3], std::string(21, ' ') +
                         "GROUND EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS , GROUND "
                         "HEIGHT=  12.50");
  EXPECT_EQ(recs[4], std::string(25, ' ') +
                         "WING FLAP DEFLECTION INCLUDED IN GROUND EFFECTS DATA, FLAP DEFLECTION=  15.00");

  fresh_case();  // no ground heights: no ground line, no note
  static_page(config::WING, 0);
  EXPECT_LT(find_record(listing(), "GROUND"), 0);
}

GTEST_TEST(PagePrinting, PerRadianScalingOnlyWhilePrinting) {
  // Both settings run on the same values. Per radian multiplies by 180/pi: 0.08 prints as 4.584
  // and 0.5 as 28.65.
  for (int rad : {0, 1}) {
    fresh_case();
    State& s = st();
    s.flolog.seti(flolog::LDERAD, rad);
    s.ibody.set(iom::CLA + 0, 0.08f);
    // Markers go through the same scaling pass and must come out untouched, as NA and as blanks.
    s.ibody.set(iom::CLA + 1, NOTAPL);
    s.ibody.set(iom::CLA + 2, NOTCMP);
    s.ibody.set(iom::CLQ + 0, 0.5f);
    // A copy taken before printing. The pages may scale the block only for as long as they print,
    // since a lasting change would be scaled again by the next page.
    const BigBlock before = s.ibody;
    static_page();
    // Page kind 2 starts from the BIG_UPPER words of the same block, so the scaling is checked on
    // the static and the dynamic page in one listing.
    HEADR(s.ibody.words(iom::BIG_UPPER), config::BODY, 2, 21, 0, 0, 0);
    EXPECT_TRUE(same_words(before, s.ibody)) << "the block holds its per-degree values again";
    const auto recs = listing();
    const auto rows = table_rows("XCP", 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(field(rows[0], 64, 10), rad ? " 4.584E+00" : " 8.000E-02");
    EXPECT_EQ(field(rows[1], 64, 10), "   NA     ");
    EXPECT_EQ(field(rows[2], 64, 10), "          ");
    const char* unit = rad ? "(PER RADIAN)" : "(PER DEGREE)";
    EXPECT_GE(find_record(recs, std::string("-------------------DERIVATIVE ") + unit), 0);
    EXPECT_GE(find_record(recs, std::string(" DYNAMIC DERIVATIVES ") + unit), 0);
    const auto dyn = table_rows("CLQ", 1);
    ASSERT_EQ(dyn.size(), 1u);
    EXPECT_EQ(field(dyn[0], 12, 10), rad ? " 2.865E+01" : " 5.000E-01");
  }
}

GTEST_TEST(PagePrinting, PowerIncrementsOnlyOnComputedValues) {
  fresh_case();
  State& s = st();
  s.flolog.seti(flolog::LPROP, 1);
  s.flolog.seti(flolog::LJET, 1);
  // Row 1: value + increment; row 2: NA + no increment; row 3: NDM + increment.
  for (std::size_t q = 0; q < 5; ++q) {
    // Each of the five columns takes 20 words, so 20 * q + row is the same row in column q, in the
    // coefficients and in the increments alike.
    s.ibody.set(iom::BIG_ROWS + (20 * q + 0), 0.1f);
    s.ipower.set(ipower::ROWS + (20 * q + 0), 0.02f);
    s.ibody.set(iom::BIG_ROWS + (20 * q + 1), NOTAPL);
    s.ipower.set(ipower::ROWS + (20 * q + 1), UNUSED);
    s.ibody.set(iom::BIG_ROWS + (20 * q + 2), UNUSED);
    s.ipower.set(ipower::ROWS + (20 * q + 2), 0.05f);
  }
  s.ibody.set(iom::CA + 0, 0.0f);  // a computed zero without increment stays zero
  s.ipower.set(iom::CA + 0, UNUSED);
  const BigBlock before = s.ibody;
  static_page(config::BODY, 0, 1);
  // The increments are for the printed page only; the block must hold the power-off values
  // afterwards.
  EXPECT_TRUE(same_words(before, s.ibody));
  const auto recs = listing();
  // With both flags set each kind of power has its own line, jet before propeller.
  EXPECT_EQ(recs[3], std::string(34, ' ') +
                         "JET POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS");
  EXPECT_EQ(recs[4], std::string(31, ' ') +
                         "PROPELLER POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS");
  const auto rows = table_rows("XCP", 3);
  ASSERT_EQ(rows.size(), 3u);
  // The computed 0.1 plus its increment of 0.02.
  EXPECT_EQ(field(rows[0], 9, 8), "  0.120 ");    // CD
  EXPECT_EQ(field(rows[0], 27, 9), "  0.1200 ");  // CM
  EXPECT_EQ(field(rows[0], 45, 8), "  0.000 ");   // CA
  EXPECT_EQ(field(rows[1], 27, 9), "   NA    ");  // NA stays NA
  // This row does have an increment of 0.05, but there is no computed value to add it to, so the
  // marker must print and not a sum.
  EXPECT_EQ(field(rows[2], 18, 8), "  NDM   ");   // NDM stays NDM
}

GTEST_TEST(PagePrinting, DownwashTableOrCanardNote) {
  // One value on each side of 2.5: below it the downwash table prints, above it the canard note
  // takes its place, never both.
  for (float dwash : {1.0f, 3.0f}) {
    fresh_case();
    State& s = st();
    s.idwash.seti(iom::SELECT, 1);
    s.wingi.set(surfi::DWASH, dwash);
    static_page(config::BWH, 0, 0, 0, 3);
    const auto recs = listing();
    const bool table = find_record(recs, "D(EPSLON)/D(ALPHA)") >= 0;
    const bool note = find_record(recs, "0NOTE - CANARD CONFIGURATION EFFECTIVE EPSOLN") >= 0;
    EXPECT_EQ(table, dwash < 2.5f);
    EXPECT_EQ(note, dwash > 2.5f);
  }
}

GTEST_TEST(PagePrinting, StaticNotes) {
  struct Case {
    const char* note;
    int code;
    bool super;
    const char* planform;
    // The limit itself counts as high: the double-delta row sits exactly at 3 and gets its note,
    // while the cranked wing needs a ratio below the limit.
    float ar;  // exposed aspect ratio against a limit of 3
    int exper, htoff, twin, panels;
  };
  // Each row has one trigger that can be switched off: the planform in the first three, then the
  // experimental-data, tail-off-body and twin-panel flags.
  const Case cases[] = {
      {"0***NOTE*** CRANKED WING ANALYSIS PERFORMED EVEN THOUGH WING HAS A LOW ASPECT RATIO.",
       config::BW, false, "CRAN", 2.0f, 0, 0, 0, 0},
      {"0***NOTE*** DOUBLE DELTA WING ANALYSIS DONE EVEN THOUGH WING HAS A HIGH ASPECT RATIO.",
       config::WING, false, "DOUB", 3.0f, 0, 0, 0, 0},
      {"0**  CD0= 1.500E-02", config::WING, true, "CURV", 2.0f, 0, 0, 0, 0},
      {"0*NOTE* OUTPUT REFLECTS EXPERIMENTAL DATA INPUTS", config::BODY, false, "STRA", 2.0f, 1, 0,
       0, 0},
      {"0**NOTE*  THE HORIZONTAL TAIL LIES OFF THE BODY%  LATERAL STABILITY", config::BH, true, "STRA",
       2.0f, 0, 1, 0, 0},
      {"0**NOTE*LATERAL STABILITY DERIVATIVES DO NOT INCLUDE THE EFFECTS OF TWIN VERTICAL PANELS. "
       "(NO VELDOR METHODS)",
       config::BV, true, "STRA", 2.0f, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    // The second pass clears only the trigger and keeps the code, speed flag and aspect ratio. A
    // note that still prints then was not tied to its trigger.
    for (bool applies : {true, false}) {
      fresh_case();
      State& s = st();
      s.flolog.seti(flolog::LSUPER, c.super);
      s.flolog.seti(flolog::LHT, 1);
      s.wingi[surfi::TYPE].set_text(applies ? c.planform : "STRA");
      s.wingd.set(surf::AREXP, c.ar);
      s.wingd.set(surf::ARCLIM, 3.0f);
      // Prints as 1.500E-02 in the note of the curved planform.
      s.supwh.set(supwh::CD0, 0.015f);
      s.exper.seti(exper::IEXACT, applies ? c.exper : 0);
      s.overly.seti(overly::IHTOFF, applies ? c.htoff : 0);
      s.flolog.seti(flolog::LTVTPN, applies ? c.twin : 0);
      static_page(c.code, 0, 0, c.panels);
      EXPECT_EQ(find_record(listing(), c.note) >= 0, applies) << c.note;
    }
  }
}

GTEST_TEST(PagePrinting, DynamicPageNotes) {
  struct Case {
    float note_flag;
    float clp_bwh, clp_vt;
    const char* note;  // expected first record of the note, nullptr none
    bool clp_note;
  };
  // DYNOTE picks the wing note: 0 the one on BETA times aspect ratio, 1 the one on taper ratio,
  // UNUSED none. The CLP note depends on the other two values: it prints when the vertical tail
  // has a CLP and the ibwh block has none, whether marked UNUSED or NOTAPL.
  const Case cases[] = {
      {0.0f, 0.1f, UNUSED,
       "*** BECAUSE OF A LIMITATION ON BETA*(ASPECT RATIO) FOR THE WING METHODS, ANY VALUES "
       "APPEARING ABOVE FOR",
       false},
      {1.0f, UNUSED, 0.2f,
       "*** FOR CONFIGURATIONS WITH A WING TAPER RATIO OTHER THAN ZERO, ANY VALUES APPEARING ABOVE "
       "FOR",
       true},
      {UNUSED, NOTAPL, 0.2f, nullptr, true},
      {UNUSED, UNUSED, UNUSED, nullptr, false},
  };
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    // Body, wing and horizontal tail are all present, and the CLP of that combination is set below
    // in ibwh.
    for (Wd<lay::Flolog> f : {flolog::LBODY, flolog::LWING, flolog::LHT}) s.flolog.seti(f, 1);
    s.wingd.set(surf::DYNOTE, c.note_flag);
    s.ibwh.set(iom::CLP, c.clp_bwh);
    s.ivt.set(iom::CLP, c.clp_vt);
    HEADR(s.ibody.words(iom::BIG_UPPER), config::BODY, 2, 21, 0, 0, 0);
    const auto recs = listing();
    const int beta = find_record(recs, "*** BECAUSE OF A LIMITATION");
    const int taper = find_record(recs, "*** FOR CONFIGURATIONS WITH A WING TAPER");
    // Either note will do here; the full text compared below shows whether it is the right one.
    const int k = beta >= 0 ? beta : taper;
    if (c.note == nullptr) {
      EXPECT_LT(k, 0);
    } else {
      ASSERT_GE(k, 0);
      EXPECT_EQ(recs[static_cast<std::size_t>(k)], c.note);
      // The second line's literal text takes in the closing "/" of the format.
      const std::string& second = recs[static_cast<std::size_t>(k) + 1];
      // Twelve characters, the length of the expected ending.
      EXPECT_EQ(second.substr(second.size() - 12), "INCREMENTS./");
    }
    EXPECT_EQ(find_record(recs, "0*** CLP CALCULATIONS ARE ONLY THE VERTICAL TAIL INCREMENTS") >= 0,
              c.clp_note);
  }
}
