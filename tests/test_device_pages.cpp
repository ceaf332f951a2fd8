// The device pages and the level-flight trim point: a flap, tab and trim deck
// and a stabilizer-trim deck line by line (pins of scripts/pin-pages.sh), with
// the values on them checked against their formulas, and the tables' markers.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "controls/controls.hpp"
#include "deck_fixture.hpp"
#include "device_fixture.hpp"
#include "golden_page.hpp"
#include "output/pages.hpp"
#include "run/run.hpp"

namespace veldor {
namespace {

namespace dev = iom::dev;

std::vector<std::string> deck_listing(const char* name) {
  return testing_deck::run_deck(golden::data(name), name);
}

// The records of the listing from the page holding `title` (its new-page
// record) over as many records as the pin has.
std::vector<std::string> page_of(const std::vector<std::string>& out, const std::string& title,
                                 std::size_t n) {
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].find(title) == std::string::npos) continue;
    std::size_t start = k;
    while (start > 0 && (out[start].empty() || out[start][0] != '1')) --start;
    return std::vector<std::string>(out.begin() + static_cast<std::ptrdiff_t>(start),
                                    out.begin() + static_cast<std::ptrdiff_t>(std::min(out.size(), start + n)));
  }
  return {};
}

void expect_pinned(const std::vector<std::string>& out, const char* pin, const std::string& title) {
  const auto want = golden::pin(pin);
  golden::compare(page_of(out, title, want.size()), want, pin);
}

// The value of a row's column: the text between two print positions.
float field(const std::string& r, std::size_t from, std::size_t to) {
  return std::stof(r.substr(from, to - from));
}

// The flap, tab and trim deck: an elevator with a control and trim tab on
// the light trainer, trimmed by the elevator.
GTEST_TEST(DevicePages, ElevatorWithTabsAndTrim) {
  const auto out = deck_listing("device_flap.inp");
  ASSERT_FALSE(out.empty());
  expect_pinned(out, "device_symflp_page.txt", "TAIL PLAIN TRAILING-EDGE FLAP CONFIGURATION");
  expect_pinned(out, "device_contab1_page.txt", "STICK FORCE, F(C), LB");
  expect_pinned(out, "device_contab2_page.txt", "TAB LOCKED (TRIM TAB DEFL. = 0.0)");
  expect_pinned(out, "device_contab3_page.txt", "TRIM TAB DEFLECTION FOR ZERO STICK FORCE");
  expect_pinned(out, "device_flap_trim_page.txt", "WING-BODY-TAIL TRIM WITH CONTROL DEVICE ON TAIL");

  // The device sits on the tail: "TAIL" at print position 44.
  const auto sym = page_of(out, "PLAIN TRAILING-EDGE FLAP CONFIGURATION", 20);
  ASSERT_GT(sym.size(), 2u);
  EXPECT_EQ(sym[2].substr(44, 4), "TAIL");
  // Increments of the deflections -10 and 10: lift and moment odd, maximum
  // lift and minimum drag even in the deflection.
  const std::string& m10 = sym[13];
  const std::string& p10 = sym[17];
  EXPECT_EQ(field(m10, 6, 11), -10.0f);
  EXPECT_EQ(field(p10, 6, 11), 10.0f);
  EXPECT_EQ(field(m10, 15, 21), -field(p10, 15, 21));
  EXPECT_EQ(field(m10, 25, 32), -field(p10, 25, 32));
  EXPECT_EQ(field(m10, 36, 42), field(p10, 36, 42));
  EXPECT_EQ(field(m10, 48, 55), field(p10, 48, 55));

  // The tab-locked hinge moment is B1 delta + B3 alpha: at -10 degrees and
  // -4 degrees, 0.055 + 0.012.
  const auto locked = page_of(out, "TAB LOCKED (TRIM TAB DEFL. = 0.0)", 36);
  std::size_t row = 0;
  for (std::size_t k = 0; k < locked.size(); ++k)
    if (locked[k].rfind("    -4.0", 0) == 0) {
      row = k;
      break;
    }
  ASSERT_NE(row, 0u);
  EXPECT_NEAR(field(locked[row], 15, 24), -0.0055f * -10.0f + -0.003f * -4.0f, 5e-4f);

  // The level-flight point: at the trim angle the trimmed lift CL + D(CL)
  // is the lift of level flight, WT / (0.7 M^2 PINF SREF) = 0.19471.
  const auto trim = page_of(out, "WING-BODY-TAIL TRIM WITH CONTROL DEVICE ON TAIL", 22);
  ASSERT_EQ(trim.size(), 22u);
  const std::string& level = trim[20];
  const float cl = field(level, 13, 19), dcl = field(level, 50, 56);
  EXPECT_NEAR(cl + dcl, 2400.0f / (0.7f * 0.0625f * 1760.9f * 160.0f), 0.0015f);
  EXPECT_NE(trim[21].find("LACK OF CONTROL MOMENT"), std::string::npos);
}

// The stabilizer-trim deck: the trainer trimmed by its all-movable tail.
GTEST_TEST(DevicePages, StabilizerTrim) {
  const auto out = deck_listing("device_stabilizer.inp");
  ASSERT_FALSE(out.empty());
  expect_pinned(out, "device_stabilizer_trim_page.txt",
                "WING-BODY-ALL MOVABLE HORIZONTAL STABILIZER TRIM CONFIGURATION");
  const auto page = page_of(out, "ALL MOVABLE HORIZONTAL STABILIZER TRIM", 32);
  ASSERT_EQ(page.size(), 32u);
  // The level-flight row below the wing-body-tail table: angle, CD, CL in
  // the table's order, the lift that of level flight.
  const std::string& level = page[30];
  EXPECT_NEAR(field(level, 70, 76), 2400.0f / (0.7f * 0.0625f * 1760.9f * 160.0f), 0.0015f);
}

// The level-flight lift coefficient, WT / (0.7 M^2 PINF SREF) = 0.51844 at
// 12000 lb, Mach 0.25, 2116.22 lb/ft**2 and 250 ft**2, found on a trimmed
// lift 0.1 alpha (stabilizer form); out of the trimmed range the message.
GTEST_TEST(LevelFlight, RequiredLiftAndTrimAngle) {
  auto setup = [](float wt) {
    fixture::fresh_case();
    State& s = st();
    s.overly.seti(overly::IMACH, 1);
    s.overly.seti(overly::IALT, 1);
    s.flgtcd.set(flgtcd::MACH, 0.25f);
    s.flgtcd.set(flgtcd::PINF, 2116.22f);
    s.flgtcd.set(flgtcd::WT, wt);
    s.option.set(option::SREF, 250.0f);
  };
  const float alpha[4] = {0, 2, 4, 8}, clt[4] = {0, 0.2f, 0.4f, 0.8f}, cdt[4] = {0.02f, 0.03f, 0.04f, 0.08f};
  const TrimTable t{alpha, {}, {}, {}, {}, {}, {}, {}, {}, {}, clt, cdt};
  const std::array<int, 11> widths = {7, 7, 7, 7, 7, 7, 7, 9, 9, 10, 10};
  setup(12000.0f);
  FLTCL("", widths, 4, t, 2);
  const std::string out = fixture::listing();
  // At 5.1844 degrees: CD 0.04 + 0.04 (1.1844 / 4) = 0.0518, CL 0.518.
  EXPECT_NE(out.find("  5.2    0.052    0.518"), std::string::npos) << out;
  setup(20000.0f);
  FLTCL("", widths, 4, t, 2);
  const std::string msg = fixture::listing();
  EXPECT_NE(msg.find("REQUIRED LIFT COEFFICIENT EXCEEDS RANGE OF TRIM DATA"), std::string::npos);
  EXPECT_NE(msg.find("VEHICLE WEIGHT =  20000.00 LB."), std::string::npos) << msg;
  EXPECT_NE(msg.find(" 0.86407"), std::string::npos) << msg;
  // No trimmed row: nothing printed.
  setup(12000.0f);
  FLTCL("", widths, 0, t, 2);
  EXPECT_EQ(fixture::listing(), "");
}

// Markers in the angle tables print as NDM with the footnote, not as the
// marker's value: the trim-tab table without B4.
GTEST_TEST(DevicePages, MarkersInTablesPrintNdm) {
  device_fixture::build();
  State& s = st();
  s.flolog.seti(flolog::LCONTB, 1);
  s.flapin.set(flapin::TTYPE, 2.0f);
  s.flapin.set(flapin::B1, -0.005f);
  device_fixture::run_pass();
  s.units.open_scratch(kListing);
  M39O47();
  const std::string out = fixture::listing();
  const std::size_t at = out.find("TRIM TAB DEFLECTION FOR ZERO STICK FORCE");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(out.find("NDM", at), std::string::npos);
  EXPECT_EQ(out.find("E-30", at), std::string::npos);
  EXPECT_NE(out.find("NDM PRINTED WHEN NO VELDOR METHODS EXIST", at), std::string::npos);
}

// A device value that is not a number or is infinite prints as NDM and the
// device pages end with the warning of it, once.
GTEST_TEST(DevicePages, AValueThatIsNotANumberPrintsNdmWithItsWarning) {
  device_fixture::build();
  State& s = st();
  device_fixture::run_pass();
  s.option.set(option::SREF, 160.0f);  // a header of numbers
  s.syntss.set(syntss::SCALE, 1.0f);
  s.iwing.set(dev::DCL, std::nanf(""));
  s.iwing.set(dev::DCM + 1, INFINITY);
  s.ibody.set(dev::DCDI + 1, std::nanf(""));  // the induced-drag table
  s.units.open_scratch(kListing);
  M39O47();
  const std::string out = fixture::listing();
  EXPECT_EQ(out.find("NaN"), std::string::npos);
  EXPECT_EQ(out.find("Inf"), std::string::npos);
  const std::string warning = "*** WARNING *** A VALUE THAT IS NOT A NUMBER OR IS INFINITE PRINTS AS NDM ON THIS "
                              "PAGE, IN D(CL), D(CM), THE DEVICE TABLES\n";
  const std::size_t at = out.find(warning);
  EXPECT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find("IS INFINITE PRINTS AS NDM", at + warning.size()), std::string::npos) << out;
  EXPECT_NE(out.find("NDM PRINTED WHEN NO VELDOR METHODS EXIST"), std::string::npos);
}

// The stabilizer-trim page and its level-flight point with an angle without
// trim in the middle: the point is found on the trimmed rows only (angles -2
// and 6, lifts 0.1 and 0.3, the required 0.2 midway: 2.0 degrees); the trim
// pages note a stop for want of wing-body moment data.
GTEST_TEST(DevicePages, LevelFlightOnTrimmedRowsOnly) {
  device_fixture::build({}, {}, 3);
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 0);
  s.flolog.seti(flolog::LHT, 1);
  s.flolog.seti(flolog::LTRIMA, 1);
  s.wingi.set(surfi::DWASH, 1.0f);
  const float alpha[3] = {-2.0f, 2.0f, 6.0f};
  const float aliht[3] = {1.0f, -1000.0f, 2.0f};
  const float cl[3] = {0.1f, 5.0f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    s.flgtcd.set(flgtcd::ALSCHD + i, alpha[i]);
    s.iht.set(dev::ALIHT + i, aliht[i]);
    s.ivt.set(dev::WBTCL + i, cl[i]);
    s.ivt.set(dev::WBTCD + i, 0.02f);
  }
  s.powr.set(powr::trm::NTRIM, 3.0f);
  s.powr.set(powr::trm::STOP, 1.0f);
  // WT for a required lift of 0.2 at Mach 0.2, 2116.22 lb/ft**2, SREF 40.
  s.flgtcd.set(flgtcd::WT, 0.2f * 0.7f * 0.04f * 2116.22f * 40.0f);
  M39O47();
  const std::string out = fixture::listing();
  EXPECT_NE(out.find("  2.0    0.020    0.200"), std::string::npos) << out;
  EXPECT_NE(out.find("ANGLES OF ATTACK WHERE NO OUTPUT EXISTS"), std::string::npos);

  s.units.open_scratch(kListing);
  s.powr.set(powr::trm::NTRIM, 1.0f);
  s.powr.set(powr::trm::STOP, 3.0f);
  M39O47();
  EXPECT_NE(fixture::listing().find("WING-BODY MOMENT DATA WAS UNAVAILABLE"), std::string::npos);
  s.flolog.seti(flolog::LSYMFL, 1);
  s.flolog.seti(flolog::LHT, 0);
  s.units.open_scratch(kListing);
  M39O47();
  const std::string flap = fixture::listing();
  EXPECT_NE(flap.find("WING TRIM WITH CONTROL DEVICE ON WING"), std::string::npos);
  EXPECT_NE(flap.find("WING-BODY MOMENT DATA WAS UNAVAILABLE"), std::string::npos);
  EXPECT_EQ(flap.find("LACK OF CONTROL MOMENT"), std::string::npos);
}

// The asymmetric-control page by control type and regime: the spoiler-slot
// deflector has no supersonic output; a transonic table prints NDM for CN;
// a yawing-moment table without a method prints the no-output note.
GTEST_TEST(DevicePages, AsymmetricPageByTypeAndRegime) {
  struct Case {
    float stype;
    bool sup, trans;
    const char* want;
  };
  const Case cases[] = {{3, true, false, "NO OUTPUT AVAILABLE FOR THIS COMBINATION"},
                        {1, false, true, "XS/C"},
                        {4, false, false, "NO OUTPUT AVAILABLE FOR THIS COMBINATION"},
                        {5, false, false, "ROLLING-MOMENT COEFFICIENT DUE TO DEFLECTION"}};
  for (const Case& c : cases) {
    device_fixture::build();
    State& s = st();
    s.flolog.seti(flolog::LSYMFL, 0);
    s.flolog.seti(flolog::LASYM, 1);
    s.flolog.seti(flolog::LSUBS, c.sup || c.trans ? 0 : 1);
    s.flolog.seti(flolog::LSUPER, c.sup ? 1 : 0);
    s.flolog.seti(flolog::LTRANS, c.trans ? 1 : 0);
    s.flapin.set(flapin::STYPE, c.stype);
    s.iht.set(dev::CLROLL, c.trans ? 0.01f : UNUSED);
    M39O47();
    const std::string out = fixture::listing();
    EXPECT_NE(out.find(c.want), std::string::npos) << c.stype << "\n" << out;
    if (c.trans) {
      const std::size_t at = out.find("XS/C");
      EXPECT_NE(out.find("NDM", at), std::string::npos);
      EXPECT_EQ(out.find("E-30", at), std::string::npos);
    }
  }
}

// The device pages of a listing: each from its page head to the next page
// or the end of the pass, with its configuration line and Mach number.
struct DevicePage {
  std::string config;
  float mach = 0.0f;
  std::vector<std::string> lines;
};
std::vector<DevicePage> device_pages(const std::vector<std::string>& out) {
  std::vector<DevicePage> pages;
  for (std::size_t k = 0; k + 2 < out.size(); ++k) {
    if (out[k + 1].find("CHARACTERISTICS OF HIGH LIFT AND CONTROL DEVICES") == std::string::npos) continue;
    DevicePage p;
    p.config = out[k + 2];
    for (std::size_t j = k + 1; j < out.size() && !(out[j].size() > 0 && out[j][0] == '1') &&
                                out[j].find("Return to main program") == std::string::npos;
         ++j) {
      p.lines.push_back(out[j]);
      if (p.mach == 0.0f && out[j].rfind("0 ", 0) == 0 && p.lines.size() > 4) p.mach = std::stof(out[j].substr(1, 7));
    }
    pages.push_back(p);
  }
  return pages;
}
// The fields of a row separated by blanks.
std::vector<std::string> tokens(const std::string& r) {
  std::vector<std::string> t;
  std::istringstream in(r);
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}
// The rows of a page under the heading holding `head` that start with a
// number, up to the first row that does not.
std::vector<std::vector<std::string>> rows_after(const DevicePage& p, const std::string& head) {
  std::vector<std::vector<std::string>> rows;
  std::size_t k = 0;
  while (k < p.lines.size() && p.lines[k].find(head) == std::string::npos) ++k;
  for (++k; k < p.lines.size(); ++k) {
    const std::vector<std::string> t = tokens(p.lines[k]);
    if (t.empty() || t[0] == "0" || t[0] == "0ALPHA" || t[0].rfind("0(", 0) == 0) {
      if (!rows.empty()) break;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(t[0].back()))) break;
    rows.push_back(t);
  }
  return rows;
}
float num(const std::string& t) { return std::stof(t); }

// An asymmetric-control deck, one case per control type at Mach 0.5, 0.9
// and 1.6: the subsonic aileron and stabilizer pages line by line; every
// page prints a number wherever a method exists (NDM only for the transonic
// spoiler CN, which the page never prints); the tables keep their
// relations: the aileron reaching the tip has
// CN(alpha, k) = (CL)ROLL(k) KN CL(alpha), one ratio for every deflection,
// and the stabilizer's and the supersonic aileron's roll grow with DELTAL -
// DELTAR.
GTEST_TEST(DevicePages, AsymmetricControlDeckEveryType) {
  const auto out = deck_listing("device_asyflp.inp");
  ASSERT_FALSE(out.empty());
  expect_pinned(out, "device_aileron_page.txt", "WING PLAIN TRAILING-EDGE FLAP CONFIGURATION");
  expect_pinned(out, "device_stabilizer_roll_page.txt",
                "DIFFERENTIALLY DEFLECTED HORIZONTAL STABILIZER CONFIGURATION");
  const std::vector<DevicePage> pages = device_pages(out);
  ASSERT_EQ(pages.size(), 15u);
  for (const DevicePage& p : pages) {
    SCOPED_TRACE(p.config + " at Mach " + std::to_string(p.mach));
    const bool trans = p.mach > 0.6f && p.mach < 1.0f;
    const bool stab = p.config.find("STABILIZER") != std::string::npos;
    const bool spoiler = p.config.find("SPOILER") != std::string::npos;
    for (const std::string& l : p.lines) {
      if (l.find("NDM") == std::string::npos || l.find("NDM PRINTED") != std::string::npos) continue;
      const std::vector<std::string> t = tokens(l);
      const bool spoiler_cn = trans && spoiler && t.back() == "NDM" &&
                              std::count(t.begin(), t.end(), std::string("NDM")) == 1;
      EXPECT_TRUE(spoiler_cn) << l;
    }
    if (p.mach == 0.5f && p.config.find("WING PLAIN") != std::string::npos) {
      const auto cn = rows_after(p, "ALPHA");
      const auto roll = rows_after(p, "(CL)ROLL");
      ASSERT_EQ(cn.size(), 5u);
      ASSERT_EQ(roll.size(), 3u);
      for (const auto& r : cn) {
        const float q0 = num(r[1]) / num(roll[0][2]);
        for (int k = 1; k < 3; ++k) EXPECT_NEAR(num(r[1 + k]) / num(roll[k][2]), q0, 2e-3f * std::fabs(q0)) << r[0];
      }
    }
    if (stab && !trans) {
      const auto t = rows_after(p, "ALPHA");
      ASSERT_EQ(t.size(), 5u);
      for (const auto& r : t)
        for (int k = 1; k < 3; ++k)
          EXPECT_NEAR(num(r[1 + k]) / (k == 1 ? 10.0f : 20.0f), num(r[1]) / 4.0f, 2e-3f * num(r[1]) / 4.0f);
    }
    if (p.mach > 1.0f && p.config.find("WING PLAIN") != std::string::npos) {
      const auto roll = rows_after(p, "(CL)ROLL");
      ASSERT_EQ(roll.size(), 3u);
      const float per = num(roll[0][2]) / (num(roll[0][0]) - num(roll[0][1]));
      for (const auto& r : roll) EXPECT_NEAR(num(r[2]) / (num(r[0]) - num(r[1])), per, 2e-4f * per);
    }
  }
}

// A supersonic deck: the plain flap on the tail (Mach 1.6 page line by line;
// D(CL) and D(CM) grow with the deflection, linear theory) and the ailerons
// on the wing (its page line by line).
GTEST_TEST(DevicePages, SupersonicFlapAndAileronDeck) {
  const auto out = deck_listing("device_supersonic.inp");
  ASSERT_FALSE(out.empty());
  expect_pinned(out, "device_supersonic_flap_page.txt", "TAIL PLAIN TRAILING-EDGE FLAP CONFIGURATION");
  expect_pinned(out, "device_supersonic_aileron_page.txt", "WING PLAIN TRAILING-EDGE FLAP CONFIGURATION");
  for (const DevicePage& p : device_pages(out)) {
    if (p.config.find("TAIL PLAIN") == std::string::npos) continue;
    const auto inc = rows_after(p, "D(CL)");
    ASSERT_EQ(inc.size(), 3u);
    // The slopes from the 10-degree row, to print accuracy (0.001 and 0.0001).
    const float dcl = num(inc[2][1]) / 10.0f, dcm = num(inc[2][2]) / 10.0f;
    for (const auto& r : inc) {
      const float d = num(r[0]);
      EXPECT_NEAR(num(r[1]), dcl * d, 5e-4f + 5e-5f * std::fabs(d)) << r[0];
      EXPECT_NEAR(num(r[2]), dcm * d, 5e-5f + 5e-6f * std::fabs(d)) << r[0];
    }
    EXPECT_EQ(inc[0].size(), 8u);  // (CH)A and (CH)D of the first deflection
  }
}

// A jet-flap deck: the jet flap, the blown single-slotted flap and the
// externally blown double-slotted flap; the two blown pages line by line.
// Lift, moment and slope on every row; the maximum lift of the externally
// blown double-slotted flap; the jet flap's lift grows with the jet
// deflection (D(CL) / delta_J one value to print accuracy).
GTEST_TEST(DevicePages, JetFlapDeck) {
  const auto out = deck_listing("device_jetflap.inp");
  ASSERT_FALSE(out.empty());
  expect_pinned(out, "device_blown_flap_page.txt", "WING SINGLE-SLOTTED FLAP CONFIGURATION");
  expect_pinned(out, "device_blown_ebf_page.txt", "WING DOUBLE-SLOTTED FLAP CONFIGURATION");
  const std::vector<DevicePage> pages = device_pages(out);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t c = 0; c < 3; ++c) {
    const auto inc = rows_after(pages[c], "D(CL)");
    ASSERT_EQ(inc.size(), 3u) << c;
    for (std::size_t k = 0; k < 3; ++k) {
      const auto& r = inc[k];
      ASSERT_EQ(r.size(), 8u);
      for (int f : {1, 2, 5}) EXPECT_NE(r[f], "NDM") << c << " " << k;
      EXPECT_EQ(r[3] != "NDM", c == 2) << c << " " << k;
      if (c == 0) {
        EXPECT_NEAR(num(r[1]) / (10.0f * (k + 1)), 0.0150f, 3e-4f);
      }
    }
  }
}

}  // namespace
}  // namespace veldor
