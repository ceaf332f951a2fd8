// The auxiliary and partial output pages, and the dynamic derivatives the
// page sets of the ground-effect passes print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "deck_fixture.hpp"
#include "pages_fixture.hpp"

using namespace veldor;
using namespace veldor::pagetest;

namespace {

int count_text(const std::vector<std::string>& recs, const std::string& text) {
  int n = 0;
  for (const std::string& r : recs)
    for (std::size_t p = r.find(text); p != std::string::npos; p = r.find(text, p + 1)) ++n;
  return n;
}

}  // namespace

GTEST_TEST(GroundEffectPages, DynamicPagePrintsTheDynamicPassValuesNotTheDeviceWords) {
  fresh_case();
  State& s = st();
  s.flolog.seti(flolog::LWING, 1);
  s.flolog.seti(flolog::LDAMP, 1);
  s.iwing.seti(iom::SELECT, 1);
  s.iwing.set(iom::CLQ, 4.5f);
  s.iwing.set(iom::CMQ, -7.25f);
  for (int i = 1; i < 3; ++i) {
    s.iwing.set(iom::CLQ + i, NOTCMP);
    s.iwing.set(iom::CMQ + i, NOTCMP);
  }
  // The regime pass: dumps, dynamic pass, pages.
  M49O61();
  M12O14();
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 1);
  // The high-lift pass writes its device results over words 201 on.
  s.iwing.fill(iom::dev::DCL, 99.0f);
  s.powr.fill(powr::ALL, 55.0f);
  // A ground-effect pass of the same condition: its dynamic page shows the
  // dynamic pass's values, and the device words are back after the pages.
  s.units.open_scratch(kListing);
  s.overly.seti(overly::IOVLY, 11);
  M12O14();
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 1);
  EXPECT_EQ(count_text(listing(), "-7.250E+00"), 1);
  EXPECT_EQ(count_text(listing(), "9.900E+01"), 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s.iwing.r(iom::dev::DCL + k), 99.0f);
  EXPECT_EQ(s.powr.sub(powr::DYN).r(powr::dyn::CLP0), 55.0f);
  // A ground-effect page set of a condition whose regime pass printed no
  // pages has no dynamic derivatives to show: NDM, never device words.
  M49O61();
  s.units.open_scratch(kListing);
  s.overly.seti(overly::IOVLY, 11);
  M12O14();
  EXPECT_EQ(count_text(listing(), "9.900E+01"), 0);
  EXPECT_EQ(count_text(listing(), "4.500E+00"), 0);
  EXPECT_GE(count_text(listing(), "NDM"), 3);
  EXPECT_EQ(s.iwing.r(iom::dev::DCL), 99.0f);
}

namespace {

using Lines = std::vector<std::string>;

// A straight-tapered wing alone: root chord 8, taper 0.25, span 40, unswept
// leading edge, in feet or (every length times 12) in inches.
std::string straight_wing_deck(bool inches) {
  const auto len = [inches](double ft) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", inches ? 12.0 * ft : ft);
    return std::string(b);
  };
  return std::string(inches ? "DIM IN\n" : "") + "PART\n" +
         " $FLTCON NMACH=1.0,MACH=0.4,NALPHA=3.0,ALSCHD=-2.0,0.0,4.0,NALT=1.0,ALT=5000.0$\n"
         " $OPTINS SREF=" + (inches ? std::string("28800.0") : std::string("200.0")) + ",CBARR=" + len(5.6) +
         ",BLREF=" + len(40.0) + "$\n"
         " $SYNTHS XCG=" + len(2.0) + ",XW=0.0,ZW=0.0,ALIW=0.0$\n"
         " $WGPLNF CHRDTP=" + len(2.0) + ",SSPNE=" + len(20.0) + ",SSPN=" + len(20.0) + ",CHRDR=" + len(8.0) +
         ",SAVSI=0.0,\n   CHSTAT=0.0,TYPE=1.0$\n"
         " $WGSCHR TOVC=0.12,XOVC=0.30,DELTAY=3.0,CLALPA=0.105,CLMAX=1.4,CLMAXL=1.4$\n"
         "NEXT CASE\n";
}

// The record after the label record `label` (the row that overprints it).
std::string row_after(const Lines& recs, const std::string& label, int nth = 0) {
  int k = -1;
  for (int i = 0; i <= nth; ++i) k = find_record(recs, label, k + 1);
  if (k < 0 || k + 1 >= static_cast<int>(recs.size())) return {};
  return recs[static_cast<std::size_t>(k + 1)];
}

// The nine columns of a planform row, as printed (positions of the row format).
std::vector<std::string> planform_fields(const std::string& row) {
  static constexpr std::size_t kAt[] = {20, 34, 43, 57, 67, 80, 93, 106, 119};
  static constexpr std::size_t kWidth[] = {13, 8, 13, 9, 12, 12, 12, 12, 12};
  std::vector<std::string> f;
  for (std::size_t k = 0; k < 9; ++k) {
    std::string v = field(row, kAt[k], kWidth[k]);
    const std::size_t a = v.find_first_not_of(' '), b = v.find_last_not_of(' ');
    f.push_back(a == std::string::npos ? "" : v.substr(a, b - a + 1));
  }
  return f;
}

}  // namespace

GTEST_TEST(AuxiliaryPages, StraightTaperedWingClosedFormsAndDimensionScaling) {
  // MAC = (2/3) c_r (1 + l + l^2) / (1 + l) = 5.6 and its station
  // (b/6)(1 + 2l)/(1 + l) = 8 for c_r 8, l 0.25, b 40; area (8 + 2) 20 = 200,
  // aspect ratio 40^2 / 200 = 8; the quarter chord swept forward by
  // atan((8 - 2) / (4 x 20)) = 4.289 degrees; X(MAC) the quarter chord,
  // 5.6 / 4 aft of the unswept leading edge; XCG 2 aft of the MAC leading edge.
  struct Case {
    bool inches;
    std::vector<std::string> row;
    std::string xcg;
  };
  const std::vector<Case> cases = {
      {false, {"0.2000E+03", "0.250", "0.8000E+01", "-4.289", "0.560E+01", "0.140E+01", "0.800E+01", "", ""}, "2.00"},
      // Under DIM IN areas print 144 times, lengths 12 times, ratios and angles as they are.
      {true, {"0.2880E+05", "0.250", "0.8000E+01", "-4.289", "0.672E+02", "0.168E+02", "0.960E+02", "", ""}, "24.00"},
  };
  for (const Case& c : cases) {
    const Lines recs = testing_deck::run_deck(straight_wing_deck(c.inches), c.inches ? "aux_in" : "aux_ft");
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 1) << "no body: page 1 only";
    EXPECT_EQ(count_text(recs, "BASIC BODY PROPERTIES"), 0);
    // A straight-tapered wing has two rows.
    EXPECT_EQ(count_text(recs, "THEORITICAL INBOARD"), 0);
    EXPECT_EQ(count_text(recs, "OUTBOARD"), 0);
    EXPECT_EQ(planform_fields(row_after(recs, "   TOTAL THEORITICAL")), c.row) << c.inches;
    std::vector<std::string> exposed = c.row;
    exposed[7] = planform_fields(row_after(recs, "       TOTAL EXPOSED"))[7];  // the drag values of the method
    exposed[8] = planform_fields(row_after(recs, "       TOTAL EXPOSED"))[8];
    EXPECT_EQ(planform_fields(row_after(recs, "       TOTAL EXPOSED")), exposed) << c.inches;
    const int k = find_record(recs, "XCG RELATIVE TO THEORETICAL LEADING EDGE MAC=");
    ASSERT_GE(k, 0);
    EXPECT_EQ(field(recs[static_cast<std::size_t>(k)], 86, 7), std::string(7 - c.xcg.size(), ' ') + c.xcg);
    // The auxiliary output ends with an empty new page.
    const int end = find_record(recs, "       TOTAL EXPOSED");
    int blank_page = -1;
    for (int j = end; j < static_cast<int>(recs.size()); ++j)
      if (recs[static_cast<std::size_t>(j)] == "1") {
        blank_page = j;
        break;
      }
    EXPECT_GT(blank_page, end);
    EXPECT_LT(find_record(recs, "NOT PRINTED"), 0);
  }
}

GTEST_TEST(AuxiliaryPages, TwoPanelRowsAndTheirTotalSweep) {
  fresh_case();
  State& s = st();
  // Theoretical inboard panel: root chord 15, break chord 5, 5 ft of span
  // ((15 + 5) 5 = 100 ft**2) swept 45 degrees at the quarter chord; outboard
  // panel 50 ft**2 swept 30 degrees; 150 ft**2 in all.
  const View<lay::SurfA> g = s.wingd.sub(surf::A);
  s.wingi.set_text(surfi::TYPE, "CRAN");
  s.wingi.set(surfi::CHRDR, 15.0f);
  s.wingi.set(surfi::CHRDBP, 5.0f);
  s.wingi.set(surfi::SSPN, 15.0f);
  s.wingi.set(surfi::SSPNOP, 10.0f);
  s.wingi.set(surfi::SSPNE, 13.0f);
  g.angle(surf::SWC4I).set_deg(45.0f);
  g.angle(surf::SWC4I).set_cos(0.70710678f);
  g.angle(surf::SWC4O).set_deg(30.0f);
  g.angle(surf::SWC4O).set_cos(0.86602540f);
  g.angle(surf::SWLEI).set_tan(1.0f);
  g.angle(surf::SWLEO).set_tan(0.5f);
  g.set(surf::SOUTB, 50.0f);
  g.set(surf::STHEO, 150.0f);
  g.set(surf::YMACEI, 1.0f);
  g.set(surf::YMACOB, 7.0f);
  g.set(surf::MACOUT, 4.0f);
  g.set(surf::MACEXI, 12.0f);
  int ndm = 0, na = 0;
  AXPRNT(g, s.wingi.part<lay::SurfI>(), {0.004f, 0.005f, 0.009f, 0.0045f}, 3.0f, ndm, na, 1.0f, 1.0f, 0.5f);
  const Lines recs = listing();
  ASSERT_EQ(recs.size(), 10u);
  const std::vector<std::string> labels = {" THEORITICAL INBOARD", "     EXPOSED INBOARD", "            OUTBOARD",
                                           "   TOTAL THEORITICAL", "       TOTAL EXPOSED"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(recs[2 * k], labels[k]);
    EXPECT_EQ(recs[2 * k + 1].substr(0, 20), "+" + std::string(19, ' '));
  }
  // Theoretical inboard: taper 1/3, aspect ratio (2 x 5)^2 / 100 = 1,
  // MAC 2 x 15 (l (l + 1) + 1) / (3 (l + 1)) = 10.83 at 5 (2 l + 1) / (3 (l + 1)) = 2.083,
  // its quarter chord 1 x 2.083 + 3 + 10.83 / 4 + 0.5 aft of the nose.
  EXPECT_EQ(planform_fields(recs[1]), (std::vector<std::string>{"0.1000E+03", "0.333", "0.1000E+01", "45.000",
                                                                "0.108E+02", "0.829E+01", "0.208E+01", "", ""}));
  // Exposed inboard: the MAC station from the centre line, 1 + (15 - 13).
  EXPECT_EQ(planform_fields(recs[3])[6], "0.300E+01");
  EXPECT_EQ(planform_fields(recs[3])[8], "0.400E-02");
  // Outboard: its station is held from the exposed root like the inboard
  // one, 7 + 2 from the centre line; its quarter chord 0.5 x 9 + 3 + 1 + 0.5.
  EXPECT_EQ(planform_fields(recs[5])[6], "0.900E+01");
  EXPECT_EQ(planform_fields(recs[5])[5], "0.900E+01");
  EXPECT_EQ(planform_fields(recs[5])[8], "0.500E-02");
  // The total sweep is the angle whose cosine is the area-weighted mean of
  // the panels' cosines: (cos 45 x 100 + cos 30 x 50) / 150 = cos 40.529.
  EXPECT_EQ(planform_fields(recs[7])[3], "40.529");
  EXPECT_EQ(planform_fields(recs[9])[7], "0.900E-02");
  EXPECT_EQ(planform_fields(recs[9])[8], "0.450E-02");
  EXPECT_EQ(na, 0);
  // A drag value the method did not compute prints NA.
  st().units.open_scratch(kListing);
  AXPRNT(g, s.wingi.part<lay::SurfI>(), {UNUSED, 0.005f, 0.009f, 0.0045f}, 3.0f, ndm, na, 1.0f, 1.0f, 0.5f);
  EXPECT_EQ(planform_fields(listing()[3])[8], "NA");
  EXPECT_EQ(na, 1);
}

GTEST_TEST(AuxiliaryPages, WingBodyWithoutTailAgainstThePlotFile) {
  // The example deck of the partial output: a wing-body with PART, DUMP CASE and PLOT.
  const auto f =
      testing_deck::run_deck_files(testing_deck::deck_text("examples/wing-body-with-partial-output.inp"), "aux_wb");
  const Lines& recs = f.listing;
  ASSERT_FALSE(recs.empty());
  EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 2);
  // Page 2: the vortex table with the tail columns NA, and the NA footnote.
  const int head = find_record(recs, "(2*PI*ALPHA*V*R)T");
  ASSERT_GE(head, 0);
  for (int i = 1; i <= 3; ++i) {
    const std::string& r = recs[static_cast<std::size_t>(head + i)];
    EXPECT_EQ(field(r, 44, 13), "     NA      ") << r;
    EXPECT_EQ(field(r, 61, 13), "     NA      ") << r;
    EXPECT_EQ(field(r, 103, 13), "     NA      ") << r;
    EXPECT_EQ(field(r, 27, 13), "  0.0000E+00 ") << r;  // IV-B(W): no vortex below 6 degrees
  }
  EXPECT_EQ(recs[static_cast<std::size_t>(head + 4)], "0*** NA PRINTED WHEN METHOD NOT APPLICABLE");
  EXPECT_GE(find_record(recs, "CLA-B(W)="), 0);
  EXPECT_LT(find_record(recs, "CLA-B(H)="), 0);
  EXPECT_LT(find_record(recs, "CANARD EFFECTIVE DOWNWASH"), 0);
  // The zero-lift drags of the body row and of the wing's exposed row are the
  // body and wing values of the plot file's zero-lift drag record.
  ASSERT_EQ(f.plot13.size(), 16u + 4u + 232u);
  const std::string& drags = f.plot13[250];
  const int body = find_record(recs, "PRESSURE DRAG");
  ASSERT_GE(body, 0);
  const std::string& row = recs[static_cast<std::size_t>(body + 1)];
  EXPECT_NEAR(std::stof(field(row, 58, 13)), std::stof(drags.substr(0, 12)), 5e-7f);  // E11.4 keeps four digits
  const auto wing = planform_fields(row_after(recs, "       TOTAL EXPOSED"));
  EXPECT_NEAR(std::stof(wing[7]), std::stof(drags.substr(12, 12)), 5e-6f);
}

GTEST_TEST(AuxiliaryPages, PageTwoOfASupersonicWingBodyTail) {
  fresh_case();
  State& s = st();
  for (auto w : {flolog::LBODY, flolog::LWING, flolog::LHT, flolog::LDAMP}) s.flolog.seti(w, 1);
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LSUPER, 1);
  s.wingi.set(surfi::SSPN, 10.0f);
  s.hti.set(surfi::SSPN, 8.0f);  // a canard: span ratio 1.25
  const View<lay::SupwbbComb> wb = s.supwbb.sub(supwbb::WB), bt = s.supwbb.sub(supwbb::BT);
  wb.set(supwbb::KBWCLA, 0.011f);
  wb.set(supwbb::KWBCLA, 0.072f);
  wb.set(supwbb::KBW, 0.15f);
  wb.set(supwbb::KWB, 1.09f);
  wb.set(supwbb::XCPBW, 0.29f);
  bt.set(supwbb::XCPBW, 0.41f);
  s.wbhcal.set(wbhcal::stp::KBHCLA, 0.002f);
  s.wbhcal.set(wbhcal::stp::KHBCLA, 0.02f);
  s.wbhcal.set(wbhcal::stp::KBH, 0.12f);
  s.wbhcal.set(wbhcal::stp::KHB, 1.05f);
  s.sbeta.sub(sbeta::WSET).set(sbeta::SIDEW, 0.9f);  // subsonic only
  for (int i = 0; i < 3; ++i) {
    wb.set(supwbb::IV + i, 0.25f * static_cast<float>(i));
    s.wbhcal.set(wbhcal::stp::TIPIV + i, 0.5f);
    s.wbhcal.set(wbhcal::stp::IVT + i, 0.75f);
    wb.set(supwbb::GAM + i, 0.125f);
    s.wbhcal.set(wbhcal::stp::GAMT + i, 0.0625f);
    s.whwb.set(whwb::EPSEFF + i, 1.5f + static_cast<float>(i));
    s.whwb.set(whwb::DEDAEF + i, 0.35f);
  }
  const View<lay::Dyn> d = s.powr.sub(powr::DYN);
  d.set(powr::dyn::CLP0, -0.45f);
  d.set(powr::dyn::DIHF, 0.98f);
  d.set(powr::dyn::F2312, -0.0125f);
  d.set(powr::dyn::CYPDIH, 0.0375f);
  d.set(powr::dyn::F219 + 2, 0.0625f);
  s.whaero.sub(whaero::C).set(whaero::TWTERM, -0.0012f);
  AUXOUT();
  const Lines recs = listing();
  EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 2);
  int k = find_record(recs, "CLA-B(W)=");
  ASSERT_GE(k, 0);
  EXPECT_EQ(recs[static_cast<std::size_t>(k)],
            "0          CLA-B(W)= 1.100E-02     CLA-W(B)= 7.200E-02     K-B(W)= 1.500E-01     K-W(B)= "
            "1.090E+00     XAC/C-B(W)= 2.900E-01");
  k = find_record(recs, "CLA-B(H)=");
  ASSERT_GE(k, 0);
  EXPECT_EQ(recs[static_cast<std::size_t>(k)],
            "0          CLA-B(H)= 2.000E-03     CLA-H(B)= 2.000E-02     K-B(H)= 1.200E-01     K-H(B)= "
            "1.050E+00     XAC/C-B(H)= 4.100E-01");
  EXPECT_LT(find_record(recs, "SIDEWASH"), 0);
  // The vortex table from the supersonic records.
  k = find_record(recs, "(2*PI*ALPHA*V*R)T");
  ASSERT_GE(k, 0);
  EXPECT_EQ(recs[static_cast<std::size_t>(k + 3)],
            "                 4.000       0.5000E+00       0.5000E+00       0.7500E+00       0.1250E+00"
            "               0.6250E-01");
  // The incrementals: a value without a method prints NA in its own place.
  k = find_record(recs, "DYNAMIC DERIVATIVE INCREMENTALS");
  ASSERT_GE(k, 0);
  EXPECT_EQ(recs[static_cast<std::size_t>(k + 1)],
            "          CLP(GAMMA=CL=0) =-4.5000E-01     CLP(GAMMA)/CLP (GAMMA=0) = 9.8000E-01      CNP/THETA "
            "=-1.2500E-02");
  EXPECT_EQ(recs[static_cast<std::size_t>(k + 2)],
            "                              CYP/GAMMA = 3.7500E-02                    CYP/CL (CL=0) = 6.2500E-02");
  const std::string& inc = recs[static_cast<std::size_t>(k + 5)];
  EXPECT_EQ(field(inc, 44, 13), "     NA      ");          // CLB/GAMMA
  EXPECT_EQ(field(inc, 62, 13), " -0.1200E-02 ");          // (CMO/THETA)W, where a number in the first column puts it
  EXPECT_EQ(field(inc, 80, 13), "     NA      ");          // (CMO/THETA)H
  // The canard table.
  k = find_record(recs, "CANARD EFFECTIVE DOWNWASH");
  ASSERT_GE(k, 0);
  EXPECT_EQ(recs[static_cast<std::size_t>(k + 2)],
            "                                              -2.000        0.1500E+01        0.3500E+00");
  // Page 1 for the body's pressure drag, page 2 for the incrementals.
  EXPECT_EQ(count_text(recs, "NA PRINTED WHEN METHOD NOT APPLICABLE"), 2);
  EXPECT_EQ(recs.back(), "1");
  // A conventional tail (span ratio 2) has no canard table.
  s.hti.set(surfi::SSPN, 5.0f);
  s.units.open_scratch(kListing);
  AUXOUT();
  EXPECT_LT(find_record(listing(), "CANARD EFFECTIVE DOWNWASH"), 0);
}

GTEST_TEST(AuxiliaryPages, RowsPerRegimeAndThePagesOfEachConfiguration) {
  // With HYPERS at a subsonic condition the subsonic and the supersonic rows
  // print; a dimension system the case did not name prints in feet.
  fresh_case();
  State& s = st();
  s.caseid.seti(caseid::DIMSYS, 0);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::HYPERS, 1);
  s.bdata.set(bdata::SWETB, 120.0f);
  s.supbod.set(supbod::SWET, 121.0f);
  AUXOUT();
  Lines recs = listing();
  EXPECT_EQ(count_text(recs, "0.1200E+03"), 1);
  EXPECT_EQ(count_text(recs, "0.1210E+03"), 1);
  EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 1) << "a body alone has page 1 only";

  // At a transonic condition the vertical tail has no drag method: NA and its footnote.
  fresh_case();
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LTRANS, 1);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LVTPLN, 1);
  s.vti.sub(vti::VT).set_text(surfi::TYPE, "STRA");
  AUXOUT();
  recs = listing();
  const auto exposed = planform_fields(row_after(recs, "       TOTAL EXPOSED"));
  EXPECT_EQ(exposed[7], "NA");
  EXPECT_EQ(exposed[8], "NA");
  EXPECT_GE(find_record(recs, "NA PRINTED WHEN METHOD NOT APPLICABLE"), 0);
  EXPECT_GE(find_record(recs, "   VERTICAL TAIL"), 0);
  // Body and vertical tail: no page 2, and no page 3 even with the fairing method.
  EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 1);
  EXPECT_GE(find_record(recs, "BODY-VERTICAL TAIL CONFIGURATION"), 0);

  // A transonic wing-body-tail with the second-level fairing gets page 3.
  for (const int fairing : {0, 1}) {
    fresh_case();
    s.flolog.seti(flolog::LSUBS, 0);
    s.flolog.seti(flolog::LTRANS, 1);
    for (auto w : {flolog::LBODY, flolog::LWING, flolog::LHT}) s.flolog.seti(w, 1);
    s.level2.seti(level2::IFLAG2, fairing);
    AUXOUT();
    recs = listing();
    EXPECT_EQ(count_text(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT"), 2 + fairing);
    EXPECT_EQ(count_text(recs, "WING-BODY-HORIZONTAL TAIL CONFIGURATION"), 2 + fairing);
  }
}

GTEST_TEST(AuxiliaryPages, PageOneOfABodyWingTailFinCaseLineByLine) {
  const Lines recs = testing_deck::run_deck(testing_deck::deck_text("tests/data/auxiliary.inp"), "aux_page");
  const Lines page = testing_deck::page_of(recs, "CONFIGURATION AUXILIARY AND PARTIAL OUTPUT");
  const Lines pin = testing_deck::lines_of(std::filesystem::path(VELDOR_SOURCE_DIR) / "tests/data/auxiliary_page.txt");
  ASSERT_FALSE(page.empty());
  for (std::size_t j = 0; j < std::max(pin.size(), page.size()); ++j)
    EXPECT_EQ(j < page.size() ? page[j] : "<none>", j < pin.size() ? pin[j] : "<none>") << "record " << j + 1;
  // The pin's theoretical rows by hand: wing c_r 5.8, c_t 4.2, b 32: area
  // (5.8 + 4.2) 16 = 160, taper 0.724, aspect ratio 32^2 / 160 = 6.4, MAC
  // (2/3) 5.8 (1 + l + l^2) / (1 + l) = 5.04 at (32/6)(1 + 2l)/(1 + l) = 7.57;
  // horizontal tail c_r 3.6, c_t 2.2, b 12.4: 35.96, 0.611, 4.276, 2.96 at 2.85.
  const auto wing = planform_fields(row_after(page, "   TOTAL THEORITICAL", 0));
  const auto tail = planform_fields(row_after(page, "   TOTAL THEORITICAL", 1));
  EXPECT_EQ((std::vector<std::string>{wing[0], wing[1], wing[2], wing[4], wing[6]}),
            (std::vector<std::string>{"0.1600E+03", "0.724", "0.6400E+01", "0.504E+01", "0.757E+01"}));
  EXPECT_EQ((std::vector<std::string>{tail[0], tail[1], tail[2], tail[4], tail[6]}),
            (std::vector<std::string>{"0.3596E+02", "0.611", "0.4276E+01", "0.296E+01", "0.285E+01"}));
  // XCG 8.6 less the MAC leading edge, XW 6.9 + 7.57 x (tan 2 deg + 0.25 x 1.6 / 16).
  const int k = find_record(page, "XCG RELATIVE TO THEORETICAL LEADING EDGE MAC=");
  ASSERT_GE(k, 0);
  EXPECT_EQ(field(page[static_cast<std::size_t>(k)], 86, 7), "   1.25");
}
