// The plot data files: the record sets of for013.dat and the RUN sets of
// for014.dat, their counts, order and values against the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "deck_fixture.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "pages_fixture.hpp"

using namespace veldor;

namespace {

using Lines = std::vector<std::string>;

// Case 1: a wing-body in inches at two Mach numbers with derivatives per
// radian; case 2: a straight-tapered wing alone in feet at one.
const std::string kBodyWing =
    " $FLTCON NMACH=2.0,MACH=0.3,0.5,NALPHA=3.0,ALSCHD=-2.0,0.0,4.0,\n"
    "   NALT=1.0,ALT=60000.0,LOOP=2.0$\n"
    " $OPTINS SREF=23040.0,CBARR=62.4,BLREF=384.0$\n"
    " $SYNTHS XCG=103.2,ZCG=0.0,XW=82.8,ZW=-13.2,ALIW=1.5$\n"
    " $BODY NX=4.0,X=0.0,36.0,216.0,288.0,R=0.0,18.0,22.8,4.8$\n"
    " $WGPLNF CHRDTP=50.4,SSPNE=170.4,SSPN=192.0,CHRDR=69.6,SAVSI=2.0,\n"
    "   CHSTAT=0.25,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.15,XOVC=0.30,DELTAY=3.7,CLALPA=0.105,0.105,CLMAX=1.45,1.45,\n"
    "   CLMAXL=1.45$\n"
    "NEXT CASE\n";
const std::string kWing =
    " $FLTCON NMACH=1.0,MACH=0.4,NALPHA=4.0,ALSCHD=-2.0,0.0,2.0,4.0,\n"
    "   NALT=1.0,ALT=5000.0$\n"
    " $OPTINS SREF=100.0,CBARR=5.0,BLREF=20.0$\n"
    " $SYNTHS XCG=2.0,XW=0.0,ZW=0.0,ALIW=0.0$\n"
    " $WGPLNF CHRDTP=2.0,SSPNE=20.0,SSPN=20.0,CHRDR=8.0,SAVSI=0.0,\n"
    "   CHSTAT=0.25,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.12,XOVC=0.30,DELTAY=3.0,CLALPA=0.105,CLMAX=1.4,CLMAXL=1.4$\n"
    "NEXT CASE\n";

// Field k (from 0) of a record of E12.4 or F10.x fields of the given width.
float field(const std::string& rec, int k, int width) {
  return std::stof(rec.substr(static_cast<std::size_t>(k * width), static_cast<std::size_t>(width)));
}

int find_from(const Lines& recs, const std::string& text, int from = 0) {
  for (int k = from; k < static_cast<int>(recs.size()); ++k)
    if (recs[static_cast<std::size_t>(k)].find(text) != std::string::npos) return k;
  return -1;
}

// The static table rows of the n-th page (from 0) titled `title`.
Lines static_rows(const Lines& listing, const std::string& title, int nth, int rows) {
  int k = -1;
  for (int i = 0; i <= nth; ++i) k = find_from(listing, title, k + 1);
  if (k < 0) return {};
  k = find_from(listing, "0 ALPHA     CD", k);
  if (k < 0) return {};
  return Lines(listing.begin() + k + 2, listing.begin() + k + 2 + rows);
}

// A column of a static table row: print positions as the row format lays
// them out (the control character at 0).
float table_value(const std::string& row, std::size_t first, std::size_t width) {
  return std::stof(row.substr(first, width));
}
constexpr std::size_t kCM = 27, kCN = 36, kCA = 45, kCYB = 90, kCLB = 116;


}  // namespace

GTEST_TEST(PlotFiles, TwoCaseDeck) {
  const auto f = testing_deck::run_deck_files("DIM IN\nDERIV RAD\nPLOT\n" + kBodyWing + "DIM FT\nPLOT\n" + kWing,
                                              "plot2");
  ASSERT_FALSE(f.listing.empty());
  // for013.dat: per case the flight conditions (16 lines), at its first
  // condition the case header (4 lines), then 232 lines per page set.
  ASSERT_EQ(f.plot13.size(), 16u + 4u + 232u + 232u + 16u + 4u + 232u);
  const std::size_t case2 = 16 + 4 + 232 + 232;
  EXPECT_EQ(field(f.plot13[0], 0, 12), 2.0f);      // NMACH
  EXPECT_EQ(field(f.plot13[case2], 0, 12), 1.0f);
  for (std::size_t at : {std::size_t{0}, case2})
    for (std::size_t k = 0; k < 15; ++k) EXPECT_EQ(f.plot13[at + k].size(), 120u) << at + k;
  // Case header in internal units: XCG 103.2 in is 8.6 ft, SREF 23040 in**2 is 160 ft**2.
  EXPECT_EQ(f.plot13[16].substr(0, 12), "  8.6000E+00");
  EXPECT_EQ(f.plot13[17].size(), 9u * 12u);
  EXPECT_EQ(f.plot13[18], "  1.6000E+02  5.2000E+00  1.6000E-04  3.2000E+01");
  ASSERT_EQ(f.plot13[19].size(), 34u * 3u);
  EXPECT_EQ(f.plot13[19].substr(3 * 28, 3), "  T");  // DERIV RAD
  EXPECT_EQ(f.plot13[19].substr(3 * 33, 3), "  T");  // PLOT
  EXPECT_EQ(f.plot13[19].substr(3 * 2, 3), "  T");          // BODY
  EXPECT_EQ(f.plot13[case2 + 16 + 3].substr(3 * 2, 3), "  F");
  EXPECT_EQ(f.plot13[case2 + 16 + 2], "  1.0000E+02  5.0000E+00  1.6000E-04  2.0000E+01");
  // The second condition of case 1 writes no case header: its set C follows
  // the first one's directly, starting with the body CD.
  const Lines body_bw = static_rows(f.listing, "WING-BODY CONFIGURATION", 0, 3);
  ASSERT_EQ(body_bw.size(), 3u);
  // Set C of the first condition: IBW (the sixth block) CD(1) as the listing rounds it.
  const std::size_t ibw = 20 + 5 * 20;
  EXPECT_NEAR(field(f.plot13[ibw], 0, 12), table_value(body_bw[0], 9, 8), 0.0005f);
  // Its CLB is per degree: the listing prints it per radian.
  const std::size_t ibw_clb = ibw + 18;  // words 181-190
  EXPECT_NEAR(field(f.plot13[ibw_clb], 0, 12) * 57.29578f, table_value(body_bw[0], kCLB, 10), 1e-4f);
  // The horizontal-tail block was computed for no one: markers.
  EXPECT_EQ(f.plot13[20 + 2 * 20].substr(0, 24), "  1.0000E-30  1.0000E-30");

  // for014.dat: one RUN set per selected configuration and page set, 3 +
  // NALPHA + 1 lines, the run numbers going on across the cases.
  ASSERT_EQ(f.plot14.size(), 7u + 7u + 8u);
  EXPECT_EQ(f.plot14[0], "RUN   1  3  I BODY-WING");
  EXPECT_EQ(f.plot14[7], "RUN   2  3  I BODY-WING");
  EXPECT_EQ(f.plot14[14], "RUN   3  4  F WING ALONE");
  EXPECT_EQ(f.plot14[6], "R");
  EXPECT_EQ(f.plot14[13], "R");
  EXPECT_EQ(f.plot14[21], "R");
  EXPECT_EQ(f.plot14[1].substr(0, 10), "   0.30000");
  EXPECT_EQ(f.plot14[8].substr(0, 10), "   0.50000");
  // References in feet; XCG as the flight-condition block gives it (103.2 in);
  // the fifth value is ZCG, then ALIW.
  EXPECT_EQ(f.plot14[2], " 160.00000   5.20000  32.00000   8.60000   0.00000   1.50000");
  EXPECT_EQ(f.plot14[16], " 100.00000   5.00000  20.00000   2.00000   0.00000   0.00000");
  // Each angle's row against the listing, CLB per degree there per radian.
  const Lines wing = static_rows(f.listing, "WING ALONE CONFIGURATION", 0, 4);
  ASSERT_EQ(wing.size(), 4u);
  for (int m = 0; m < 2; ++m) {
    const Lines rows = static_rows(f.listing, "WING-BODY CONFIGURATION", m, 3);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const std::string& p = f.plot14[static_cast<std::size_t>(7 * m + 3 + i)];
      const std::string& r = rows[static_cast<std::size_t>(i)];
      EXPECT_NEAR(field(p, 1, 10), table_value(r, kCN, 8), 0.0006f) << m << " " << i;
      EXPECT_NEAR(field(p, 2, 10), table_value(r, kCM, 9), 0.00006f) << m << " " << i;
      EXPECT_NEAR(field(p, 3, 10), table_value(r, kCA, 8), 0.0006f) << m << " " << i;
      if (i == 0) {
        EXPECT_NEAR(field(p, 4, 10) * 57.29578f, table_value(r, kCYB, 10), 0.001f);
      }
    }
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(field(f.plot14[static_cast<std::size_t>(17 + i)], 1, 10),
                table_value(wing[static_cast<std::size_t>(i)], kCN, 8), 0.0006f);
}

GTEST_TEST(PlotFiles, WithoutThePlotCardBothFilesStayEmpty) {
  const auto f = testing_deck::run_deck_files(kWing, "noplot");
  ASSERT_FALSE(f.listing.empty());
  EXPECT_TRUE(f.plot13.empty());
  EXPECT_TRUE(f.plot14.empty());
}

GTEST_TEST(PlotFiles, ZeroLiftDragRecordOfEachRegime) {
  struct Row {
    const char* regime;
    Wd<lay::Flolog> flag;
    std::vector<float> expected;
  };
  // Vertical tail 0.001 and ventral fin 0.0005 (CD of the first angle).
  const std::vector<Row> rows = {
      {"subsonic", flolog::LSUBS,
       {0.005f, 0.006f, 0.007f, 0.001f, 0.0005f, 0.012f, 0.009f, 0.0065f, 0.0235f, 0.0135f, 0.025f}},
      {"transonic", flolog::LTRANS,
       {0.015f, 0.016f, 0.017f, 0.001f, 0.0005f, 0.032f, 0.029f, 0.0165f, 0.0435f, 0.0335f, 0.045f}},
      {"supersonic", flolog::LSUPER,
       {0.025f, 0.026f, 0.027f, 0.001f, 0.0005f, 0.042f, 0.039f, 0.0265f, 0.051f, 0.0435f, 0.055f}},
  };
  for (const Row& r : rows) {
    pagetest::fresh_case();
    State& s = st();
    s.units.open_scratch(kPlot13);
    s.units.open_scratch(kPlot14);
    s.overly.seti(overly::IMACH, 2);  // no case header
    s.flolog.seti(flolog::LSUBS, 0);
    s.flolog.seti(r.flag, 1);
    s.ivt.set(iom::CD, 0.001f);
    s.ivf.set(iom::CD, 0.0005f);
    // Subsonic words.
    s.bdata.set(bdata::CD0B, 0.005f);
    s.whaero.sub(whaero::D).set(whaero::CD0, 0.006f);
    s.whaero.sub(whaero::DHT).set(whaero::CD0, 0.007f);
    s.whwb.sub(whwb::WB).set(whwb::CD0WB, 0.012f);
    s.whwb.sub(whwb::HB).set(whwb::CD0WB, 0.009f);
    s.wbhcal.set(wbhcal::CD0ALL, 0.025f);
    s.wbhcal.set(wbhcal::CD0VT, 0.0015f);
    // Transonic words.
    const View<lay::SbetaTra> w = s.sbeta.sub(sbeta::TRA), h = s.sbeta.sub(sbeta::TRAH);
    w.set(sbeta::tra::CD0B, 0.015f);
    w.set(sbeta::tra::CDW, 0.010f);
    w.set(sbeta::tra::CDF, 0.006f);
    h.set(sbeta::tra::CDQH, 0.017f);
    w.set(sbeta::tra::CD0WB, 0.032f);
    h.set(sbeta::tra::CD0WB, 0.029f);
    w.set(sbeta::tra::CD0ALL, 0.045f);
    // Supersonic words (the subsonic view of WBHCAL shares their storage).
    if (r.flag == flolog::LSUPER) {
      s.supbod.set(supbod::CD0, 0.025f);
      s.supwh.sub(supwh::WING).set(supwh::CD0, 0.026f);
      s.supwh.sub(supwh::TAIL).set(supwh::CD0, 0.027f);
      s.supwbb.sub(supwbb::WB).set(supwbb::CD0, 0.042f);
      s.supwbb.sub(supwbb::BT).set(supwbb::CD0, 0.039f);
      s.wbhcal.set(wbhcal::stp::CD0WBT, 0.051f);
      s.wbhcal.set(wbhcal::stp::CD0ALL, 0.055f);
    }
    WPLOT();
    const auto& p = s.units.records(kPlot13);
    ASSERT_EQ(p.size(), 232u) << r.regime;
    for (int k = 0; k < 11; ++k)
      EXPECT_NEAR(field(p[230 + static_cast<std::size_t>(k / 10)], k % 10, 12), r.expected[static_cast<std::size_t>(k)],
                  5e-8f)
          << r.regime << " value " << k;
  }
  // A sum whose first term has no value has none; a missing term is left out.
  pagetest::fresh_case();
  State& s = st();
  s.units.open_scratch(kPlot13);
  s.overly.seti(overly::IMACH, 2);
  s.ivt.set(iom::CD, 0.001f);
  s.whwb.sub(whwb::WB).set(whwb::CD0WB, 0.012f);
  WPLOT();
  const auto& p = s.units.records(kPlot13);
  EXPECT_EQ(p[230].substr(7 * 12, 12), "  1.0000E-30");  // body-vertical tail: no body value
  EXPECT_EQ(p[230].substr(9 * 12, 12), "  1.3000E-02");  // wing-body-vertical tail without a ventral fin
}

GTEST_TEST(PlotFiles, ConditionArraysRunSetsAndDeviceSet) {
  pagetest::fresh_case();
  State& s = st();
  s.units.open_scratch(kPlot13);
  s.units.open_scratch(kPlot14);
  s.caseid.seti(caseid::DIMSYS, 0);  // a rejected DIM card
  s.option.seti(option::NPLOT, 41);
  s.ibody.set(iom::CD + 0, UNUSED);
  s.ibody.set(iom::CD + 1, NOTCMP);
  s.ibody.set(iom::CD + 2, NOTAPL);
  s.iwing.seti(iom::SELECT, 1);
  s.ibw.seti(iom::SELECT, 1);
  s.iwing.set(iom::CN + 2, 0.25f);
  s.whwb.set(whwb::EPSEFF, 1.5f);
  s.whwb.set(whwb::DEDAEF, 0.25f);
  WPLOT();
  const auto& p13 = s.units.records(kPlot13);
  ASSERT_EQ(p13.size(), 4u + 232u);
  // Markers as the small numbers they are, whether the block is selected or not.
  EXPECT_EQ(p13[4].substr(0, 36), "  1.0000E-30 -1.0000E-30  2.0000E-30");
  // The factor words 101-140 after the downwash words.
  EXPECT_EQ(p13[4 + 220 + 6].substr(0, 12), "  1.5000E+00");
  EXPECT_EQ(p13[4 + 220 + 8].substr(0, 12), "  2.5000E-01");
  const auto& p14 = s.units.records(kPlot14);
  ASSERT_EQ(p14.size(), 2u * (3u + 3u + 1u));
  EXPECT_EQ(p14[0], "RUN  42  3  F WING ALONE");
  // XCG from the body's first station (10 + 0.5), then ZCG and ALIW (not given).
  EXPECT_EQ(p14[2], " 150.00000   6.50000  24.00000  10.50000  -0.25000   0.00000");
  EXPECT_EQ(p14[5].substr(0, 20), "   4.00000   0.25000");
  EXPECT_EQ(p14[7], "RUN  43  3  F BODY-WING");
  EXPECT_EQ(s.option.ival(option::NPLOT), 43);
  // A later condition: no case header, the run numbers go on.
  s.overly.seti(overly::IMACH, 2);
  WPLOT();
  EXPECT_EQ(p13.size(), 4u + 232u + 232u);
  EXPECT_EQ(s.units.records(kPlot14)[14], "RUN  44  3  F WING ALONE");
  // The device set of the high-lift pass: FLAPIN, the device words of
  // IBODY, IWING (200 each), IHT and IVT (180 each).
  s.units.open_scratch(kPlot13);
  s.iht.set(iom::dev::DLR, -3.5f);
  WPLOT2();
  const auto& d = s.units.records(kPlot13);
  ASSERT_EQ(d.size(), 14u + 20u + 20u + 18u + 18u);
  EXPECT_EQ(d[14 + 40].substr(0, 12), " -3.5000E+00");
}
