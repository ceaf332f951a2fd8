/*
 * Runs CHECK on cases written straight into the shared state and verifies what it corrects,
 * derives, selects or rejects, together with the text it prints. A test starts from base_case,
 * which resets the state and lays down a small acceptable case, then overwrites a few words, calls
 * CHECK and reads the results back from the same state, the listing or the plot records. Most
 * tests repeat this cycle over a table of rows. The reset has to come first in each cycle, because
 * CHECK changes its input in place and a second call on the same state would see corrected values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "case_fixture.hpp"
#include "run/checks.hpp"
#include "run/run.hpp"

using namespace veldor;
using fixture::count_of;
using fixture::listing;

namespace {

// A case with the required namelists and one subsonic Mach number at sea level.
void base_case() {
  // The reset must precede the settings below, which it would otherwise wipe out. The flags say
  // that a namelist was given and the data words hold its values; CHECK looks at both, so a test
  // that adds a namelist sets its flag as well.
  fixture::fresh_case();
  State& s = st();
  s.flolog.seti(flolog::LFLTCN, 1);
  s.flolog.seti(flolog::LSYNTH, 1);
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, 0.5f);
  s.flgtcd.set(flgtcd::ALT, 0.0f);
  s.option.set(option::SREF, 100.0f);
  s.option.set(option::CBARR, 10.0f);
  // The sizes a low-aspect-ratio case divides by, used only when LARWB is given.
  for (Wd<lay::Power> w : {power::SREF, power::L, power::HB, power::BB}) s.power.set(w, 10.0f);
}

// IERR is the only sign of rejection. A message with ERROR in it is not one, since several repairs
// print that word and let the case go on.
bool rejected() { return st().error.ival(error::IERR) == 1; }

}  // namespace

GTEST_TEST(CaseChecks, BodyMethodAndAspectRatioClasses) {
  // The result is either 1 or 2. The change lies just above 1.5, as 1.5 gives 1 but 1.6 gives 2;
  // the larger 3 also ends at 2, while 0 and a value not given fall to 1.
  const float methods[][2] = {{1.6f, 2.0f}, {0.0f, 1.0f}, {UNUSED, 1.0f}, {1.5f, 1.0f}, {3.0f, 2.0f}};
  for (const auto& m : methods) {
    base_case();
    st().bodyi.set(bodyi::METHOD, m[0]);
    CHECK();
    EXPECT_EQ(st().bodyi.r(bodyi::METHOD), m[1]) << m[0];
  }
  // The class is held between 3 and 4 and defaults to 3.5: 2.5 is raised to 3, 5 is cut to 4, and
  // 3.7 passes unchanged.
  const float arcls[][2] = {{2.5f, 3.0f}, {UNUSED, 3.5f}, {5.0f, 4.0f}, {3.7f, 3.7f}};
  for (const auto& a : arcls) {
    base_case();
    State& s = st();
    s.wingi.set(surfi::ARCL, a[0]);
    s.hti.set(surfi::ARCL, a[0]);
    s.vti.set(surfi::ARCL, a[0]);
    // The second surface held inside vti has the same word layout as the others, so surfi offsets
    // apply to the sub-block; it needs its own check because it is corrected separately from vti
    // itself.
    s.vti.sub(vti::VF).set(surfi::ARCL, a[0]);
    CHECK();
    EXPECT_EQ(s.wingi.r(surfi::ARCL), a[1]) << a[0];
    EXPECT_EQ(s.hti.r(surfi::ARCL), a[1]) << a[0];
    EXPECT_EQ(s.vti.r(surfi::ARCL), a[1]) << a[0];
    EXPECT_EQ(s.vti.sub(vti::VF).r(surfi::ARCL), a[1]) << a[0];
  }
}

GTEST_TEST(CaseChecks, DownwashMethodFromInputAndSpanRatio) {
  struct Case {
    float wing, tail, given, expect;
  };
  // Q is wing span over tail span. With nothing given, 1.5 and 2 yield method 1 and 1.2 yields 3.
  // A given 2 is kept at 1.3 and 2 but becomes 3 at 1.2 and 1 at 4. A given 1 is kept at 1.2 but
  // becomes 3 at 0.8, and a given 3 becomes 1 at 2.
  const Case cases[] = {
      {20, 10, UNUSED, 1}, {20, 10, 2, 2}, {20, 10, 3, 1},  // Q = 2
      {12, 10, UNUSED, 3}, {12, 10, 2, 3}, {12, 10, 1, 1},  // Q = 1.2
      {8, 10, 1, 3},                                        // Q = 0.8
      {40, 10, 2, 1},                                       // Q = 4
      {13, 10, 2, 2},                                       // Q = 1.3
      {15, 10, UNUSED, 1},                                  // Q = 1.5
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    // Planform and section flags are set in pairs, since either one without the other fails the
    // required-namelist check for the wing, and the tail is treated alike.
    s.flolog.seti(flolog::LWING, 1);
    s.flolog.seti(flolog::LWGSCH, 1);
    s.flolog.seti(flolog::LHT, 1);
    s.flolog.seti(flolog::LHTSCH, 1);
    s.wingi.set(surfi::SSPN, c.wing);
    s.hti.set(surfi::SSPN, c.tail);
    s.wingi.set(surfi::DWASH, c.given);
    CHECK();
    EXPECT_EQ(s.wingi.r(surfi::DWASH), c.expect) << c.wing << "/" << c.tail << " " << c.given;
  }
  // Without a horizontal tail DWASH stays as given.
  base_case();
  st().flolog.seti(flolog::LWING, 1);
  st().flolog.seti(flolog::LWGSCH, 1);
  CHECK();
  EXPECT_EQ(st().wingi.r(surfi::DWASH), UNUSED);
}

GTEST_TEST(CaseChecks, ConfigurationSelection) {
  // These bits exist only in this test, one power of two each so that a row can join them with |.
  // The number in a failure message is their sum: BODY, WING, HT and VT together print as 15.
  enum : unsigned {
    BODY = 1, WING = 2, HT = 4, VT = 8, VF = 16, TVT = 32, BUILD = 64, LARWB = 128, PROP = 256
  };
  struct Case {
    unsigned in;
    std::vector<std::string> selected;
  };
  // Without BUILD only the fullest combination is selected, so body, wing and both tails give
  // BWHV; with BUILD its parts are selected as well. DW needs body, wing and horizontal tail
  // together. Without a wing the tails pair with the body one by one, and without a body each
  // surface stands alone. PROP selects P for body plus wing but not for the wing alone, and LARWB
  // selects BW even with no other flag.
  const Case cases[] = {
      {BODY | WING | HT | VT, {"BWHV", "DW"}},
      {BODY | WING | HT | VT | BUILD,
       {"B", "W", "H", "V", "BW", "BH", "BV", "BWH", "BWV", "BWHV", "DW"}},
      {BODY | HT, {"BH"}},
      {BODY, {"B"}},
      {BODY | BUILD, {"B"}},
      {WING | HT | VT | VF, {"W", "H", "F", "V"}},
      {BODY | WING, {"BW"}},
      {BODY | WING | HT, {"BWH", "DW"}},
      {BODY | WING | VT, {"BWV"}},
      {BODY | WING | TVT, {"BWV"}},
      {BODY | VT | HT, {"BH", "BV"}},
      {BODY | WING | PROP, {"BW", "P"}},
      {WING | PROP, {"W"}},
      {WING | LARWB, {"W", "BW"}},
      {LARWB, {"BW"}},
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    // Translates the test's bits into the flag words that CHECK reads.
    const std::pair<unsigned, Wd<lay::Flolog>> flags[] = {
        {BODY, flolog::LBODY}, {WING, flolog::LWING},   {HT, flolog::LHT},
        {VT, flolog::LVTPLN},  {VF, flolog::LVFPLN},    {TVT, flolog::LTVTPN},
        {BUILD, flolog::LBUILD}, {LARWB, flolog::LLARWB}, {PROP, flolog::LPROP}};
    for (auto [bit, w] : flags)
      if (c.in & bit) s.flolog.seti(w, 1);
    // Sections with the planforms, so that the required-namelist check passes.
    s.flolog.seti(flolog::LWGSCH, s.flolog.ival(flolog::LWING));
    s.flolog.seti(flolog::LHTSCH, s.flolog.ival(flolog::LHT));
    CHECK();
    // The SELECT words are copied into this table, so it has to be built after CHECK; built
    // earlier it would hold the values from before the selection.
    const std::pair<const char*, int> blocks[] = {
        {"B", s.ibody.ival(iom::SELECT)}, {"W", s.iwing.ival(iom::SELECT)}, {"H", s.iht.ival(iom::SELECT)},
        {"V", s.ivt.ival(iom::SELECT)},   {"F", s.ivf.ival(iom::SELECT)},   {"BW", s.ibw.ival(iom::SELECT)},
        {"BH", s.ibh.ival(iom::SELECT)},  {"BV", s.ibv.ival(iom::SELECT)},  {"BWH", s.ibwh.ival(iom::SELECT)},
        {"BWV", s.ibwv.ival(iom::SELECT)}, {"BWHV", s.ibwhv.ival(iom::SELECT)}, {"DW", s.idwash.ival(iom::SELECT)},
        {"P", s.ipower.ival(iom::SELECT)}};
    std::vector<std::string> got;
    for (auto [name, f] : blocks)
      if (f == 1) got.emplace_back(name);
    std::vector<std::string> want = c.selected;
    // The rows list names in reading order and the table above in block order, so both are sorted.
    // Comparing whole lists also catches a block that was selected without being expected.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want) << "case flags " << c.in;
  }
}

GTEST_TEST(CaseChecks, FlapInboardSpanInsideTheBody) {
  struct Case {
    bool sym, ht;
    float stype, spanfi, expect;
    bool msg;
  };
  // The body side is SSPN - SSPNE, which is 10 - 8 = 2 for the wing and 4 - 3 = 1 for the tail. A
  // flap starting further in is moved out to it. With a tail present the tail's value counts, so
  // 0.5 becomes 1 and not 2. STYPE 5.05 is taken as type 5, which is exempt, so its 1.0 stays
  // although it is below 2.
  const Case cases[] = {
      {true, false, UNUSED, 1.0f, 2.0f, true},   // wing body side at 2
      {true, false, UNUSED, 3.0f, 3.0f, false},  // outside the body
      {true, true, UNUSED, 0.5f, 1.0f, true},    // the tail's body side at 1
      {false, false, 4.0f, 1.0f, 2.0f, true},    // ASYFLP flap
      {false, false, 5.05f, 1.0f, 1.0f, false},  // differential stabilizer
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    s.flolog.seti(c.sym ? flolog::LSYMFL : flolog::LASYM, 1);
    s.flolog.seti(flolog::LWING, 1);
    s.flolog.seti(flolog::LWGSCH, 1);
    s.wingi.set(surfi::SSPN, 10.0f);
    s.wingi.set(surfi::SSPNE, 8.0f);
    if (c.ht) {
      s.flolog.seti(flolog::LHT, 1);
      s.flolog.seti(flolog::LHTSCH, 1);
      s.hti.set(surfi::SSPN, 4.0f);
      s.hti.set(surfi::SSPNE, 3.0f);
    }
    s.flapin.set(flapin::STYPE, c.stype);
    s.flapin.set(flapin::SPANFI, c.spanfi);
    CHECK();
    EXPECT_EQ(s.flapin.r(flapin::SPANFI), c.expect);
    EXPECT_EQ(count_of(listing(), "FLAP INBOARD SPAN"), c.msg ? 1 : 0);
  }
  // A separate run for the exact text. The message must show the value as given, 1, before the new
  // one, 2, so it has to be written before or apart from the replacement of SPANFI.
  base_case();
  State& s = st();
  s.flolog.seti(flolog::LSYMFL, 1);
  s.flolog.seti(flolog::LWING, 1);
  s.flolog.seti(flolog::LWGSCH, 1);
  s.wingi.set(surfi::SSPN, 10.0f);
  s.wingi.set(surfi::SSPNE, 8.0f);
  s.flapin.set(flapin::SPANFI, 1.0f);
  CHECK();
  EXPECT_NE(listing().find("0ERROR ** FLAP INBOARD SPAN, SPANI = 0.10000E+01, IT IS INSIDE THE "
                           "BODY AS DEFINED BY SSPN AND SSPNE\n"
                           "           SPANI IS REDEFINED, SPANI = SSPN-SSPNE = 0.20000E+01\n\n"),
            std::string::npos)
      << listing();
}

GTEST_TEST(CaseChecks, RequiredNamelists) {
  struct Case {
    std::vector<Wd<lay::Flolog>> flags;
    std::vector<std::string> messages;
  };
  // Wing planform and sections require each other, and so do those of the horizontal tail. The
  // vertical tail is checked one way only: sections without a planform are an error, but LVTPLN
  // and LVFPLN without sections pass. The last three rows leave out even FLTCON and SYNTHS.
  const Case cases[] = {
      {{}, {"ERROR-FLIGHT CONDITIONS NOT PRESENT-MISSING NAME*FLTCON*",
            "ERROR-SYNTHESIS DATA MISSING-MISSING NAME*SYNTHS*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LWING},
       {"ERROR-WING PLANFORM PRESENT BUT SECTION CHARACTERISTICS ABSENT-MISSING NAME*WGSCHR*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LWGSCH},
       {"ERROR-WING SECTION CHARACTERISTICS PRESENT BUT PLANFORM ABSENT-MISSING NAME*WGPLNF*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LHTSCH},
       {"MISSING PLANFORM FOR HORIZONTAL TAIL-MISSING NAME IS*HTPLNF*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LHT},
       {"MISSING SECTION CHARACTERISTICS FOR HORIZONTAL TAIL-NAME IS*HTSCHR*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LVTSCH},
       {"ERROR-MUST HAVE VERTICAL TAIL PLANFORM WHEN V.T.PRESENT-MISSING NAME IS*VTPLNF*"}},
      {{flolog::LFLTCN, flolog::LSYNTH, flolog::LVTPLN, flolog::LVFPLN}, {}},
      // Not checked with LARWB, HYPEFF or TRNJET.
      {{flolog::LHYPEF}, {}},
      {{flolog::LTRNJT, flolog::LWING}, {}},
      {{flolog::LLARWB}, {}},
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    // Clears what base_case has set, so that the flags in a row are the complete set for that
    // case.
    s.flolog.seti(flolog::LFLTCN, 0);
    s.flolog.seti(flolog::LSYNTH, 0);
    for (Wd<lay::Flolog> w : c.flags) s.flolog.seti(w, 1);
    CHECK();
    const std::string out = listing();
    // The messages are joined with the closing abort text into one string, so a single search also
    // proves their order and that nothing is printed between them. The leading 0 is the carriage
    // control for a double space.
    std::string want;
    for (const std::string& m : c.messages) want += "0" + m + "\n";
    if (!c.messages.empty())
      want += "0THIS CASE ABORTED FOR THE ABOVE REASON(S)\n ALL NAMES REFER TO NAMELIST NAMES\n";
    EXPECT_EQ(rejected(), !c.messages.empty()) << out;
    if (!want.empty()) EXPECT_NE(out.find(want), std::string::npos) << out;
    else EXPECT_EQ(count_of(out, "ABORTED"), 0) << out;
  }
}

GTEST_TEST(CaseChecks, ControlTabsNeedAPlainTrailingEdgeFlap) {
  struct Case {
    bool sym;
    float ftype;
    bool kept;
  };
  // FTYPE is rounded, so 1.2 still counts as the plain flap 1, while 2 does not. Without a
  // symmetric flap namelist there is no flap to carry the tab, whatever FTYPE holds.
  const Case cases[] = {{true, 1.0f, true}, {true, 1.2f, true}, {true, 2.0f, false},
                        {false, UNUSED, false}};
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    s.flolog.seti(flolog::LCONTB, 1);
    if (c.sym) s.flolog.seti(flolog::LSYMFL, 1);
    s.flapin.set(flapin::FTYPE, c.ftype);
    CHECK();
    // A misplaced tab loses only its own flag. The rest of the case stays valid, which is why the
    // rejection flag must remain clear.
    EXPECT_EQ(s.flolog.ival(flolog::LCONTB), c.kept ? 1 : 0);
    EXPECT_FALSE(rejected());
    const std::string msg =
        "0 ERROR - MUST HAVE PLAIN TRAILING EDGE FLAP WHEN CONTROL TABS ARE INPUT\n"
        "           CONTROL TAB DATA WILL NOT BE CALCULATED\n\n";
    EXPECT_EQ(count_of(listing(), msg), c.kept ? 0 : 1) << listing();
  }
}

GTEST_TEST(CaseChecks, SpeedReferenceAndAtmosphereFallbacks) {
  // No speed reference: the case is rejected.
  base_case();
  // The base case gives no VINF, so removing MACH(1) takes away the last speed reference.
  st().flgtcd.set(flgtcd::MACH, UNUSED);
  CHECK();
  EXPECT_TRUE(rejected());
  EXPECT_NE(listing().find("0*** ERROR *** NO SPEED REFERENCE IS INPUT MACH(1) = VINF(1) = UNUSED\n"
                           "                THE NEXT CASE WILL BE ATTEMPTED\n\n"),
            std::string::npos);

  // LOOP 2 with only VINF and no atmosphere: three repairs, the case runs.
  base_case();
  State& s = st();
  s.flgtcd.set(flgtcd::NMACH, 2.0f);
  s.flgtcd.set(flgtcd::MACH, UNUSED);
  s.flgtcd.set(flgtcd::ALT, UNUSED);
  s.flgtcd.set(flgtcd::VINF, 500.0f);
  s.flgtcd.set(flgtcd::VINF + 1, 1500.0f);
  s.flgtcd.set(flgtcd::LOOP, 2.0f);
  CHECK();
  EXPECT_FALSE(rejected());
  // With the assumed 1000 ft/s speed of sound, 500 gives Mach 0.5 and 1500 gives 1.5.
  EXPECT_FLOAT_EQ(s.flgtcd.r(flgtcd::MACH), 0.5f);
  EXPECT_FLOAT_EQ(s.flgtcd.r(flgtcd::MACH + 1), 1.5f);
  EXPECT_EQ(s.flgtcd.r(flgtcd::RNNUB), 5.0e6f);
  EXPECT_EQ(s.flgtcd.r(flgtcd::RNNUB + 1), 5.0e6f);
  // Only NMACH entries are filled. The third Reynolds number stays UNUSED, which shows that the
  // repair stops at the count of 2 instead of filling the array.
  EXPECT_EQ(s.flgtcd.r(flgtcd::RNNUB + 2), UNUSED);
  EXPECT_EQ(s.flgtcd.r(flgtcd::LOOP), 1.0f);
  const std::string out = listing();
  EXPECT_EQ(count_of(out, "*** ERROR ***"), 3) << out;
  EXPECT_NE(out.find("0*** ERROR *** VELOCITY IS INPUT AND ATMOSPHERIC DATA ARE NOT DEFINED "
                     "(ALT(1) = PINF(1) = TINF(1) = UNUSED)\n"
                     "                MACH WILL BE CALCULATED USING A SPEED-OF-SOUND OF 1000 FPS\n\n"),
            std::string::npos);
  EXPECT_NE(out.find("0*** ERROR *** REYNOLDS NUMBER IS NOT INPUT AND ATMOSPHERIC DATA ARE NOT "
                     "DEFINED (ALT(1) = PINF(1) = TINF(1) = UNUSED)\n"
                     "                REYNOLDS NUMBER WILL BE SET TO 5*10**6\n\n"),
            std::string::npos);
  EXPECT_NE(out.find("0*** ERROR *** LOOP =  2 AND ATMOSPHERIC DATA ARE NOT DEFINED, SET LOOP = 1\n\n"),
            std::string::npos);
  // Both regimes of the derived Mach numbers, not the builder's.
  EXPECT_EQ(s.flolog.ival(flolog::LSUBS), 1);
  // The derived 0.5 is subsonic and 1.5 supersonic, with nothing between them, so the transonic
  // flag stays 0.
  EXPECT_EQ(s.flolog.ival(flolog::LSUPER), 1);
  EXPECT_EQ(s.flolog.ival(flolog::LTRANS), 0);

  // Given TINF and PINF define the atmosphere: no repair, nothing replaced.
  base_case();
  // TINF and PINF together stand in for the missing altitude. RNNUB therefore stays UNUSED here,
  // where the case above had it replaced by 5.0e6.
  st().flgtcd.set(flgtcd::ALT, UNUSED);
  st().flgtcd.set(flgtcd::TINF, 400.0f);
  st().flgtcd.set(flgtcd::PINF, 500.0f);
  CHECK();
  EXPECT_EQ(count_of(listing(), "*** ERROR ***"), 0);
  EXPECT_EQ(st().flgtcd.r(flgtcd::TINF), 400.0f);
  EXPECT_EQ(st().flgtcd.r(flgtcd::RNNUB), UNUSED);
}

GTEST_TEST(CaseChecks, LoopCountsAndAtmosphere) {
  struct Case {
    float loop, nmach, nalt;
    bool atm;
    float loop_out, nmach_out, nalt_out;
    bool msg;
  };
  // LOOP is rounded and held between 1 and 3: 0.2 gives 1, while 2.6 and 7 give 3. Under LOOP 1
  // Mach and altitude are stepped together, so unequal counts both drop to the smaller, as 4 and 3
  // become 3 and 3; an NALT not given takes NMACH silently. LOOP 2 and 3 leave the counts
  // independent, and an NMACH not given becomes 0 there.
  const Case cases[] = {
      {1, 4, 3, true, 1, 3, 3, true},
      {UNUSED, 2, UNUSED, true, 1, 2, 2, false},
      {1, 2, 5, true, 1, 2, 2, true},
      {1, 3, 2, false, 1, 3, 2, false},  // no atmosphere: NALT not used
      {0.2f, 2, 2, true, 1, 2, 2, false},
      {7, 2, 3, true, 3, 2, 3, false},
      {2.6f, 2, 3, true, 3, 2, 3, false},
      {2, UNUSED, 3, true, 2, 0, 3, false},
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    s.flgtcd.set(flgtcd::LOOP, c.loop);
    s.flgtcd.set(flgtcd::NMACH, c.nmach);
    s.flgtcd.set(flgtcd::NALT, c.nalt);
    // Four values cover the largest NMACH in the table, so no row runs into an entry that was not
    // given.
    for (int i = 0; i < 4; ++i) s.flgtcd.set(flgtcd::MACH + i, 0.5f);
    if (!c.atm) {
      s.flgtcd.set(flgtcd::ALT, UNUSED);
      // Without an atmosphere a missing Reynolds number would be repaired too. Giving one keeps
      // this row to the question of the counts.
      s.flgtcd.set(flgtcd::RNNUB, 1.0e6f);
    }
    CHECK();
    EXPECT_EQ(s.flgtcd.r(flgtcd::LOOP), c.loop_out) << c.loop << " " << c.nmach << " " << c.nalt;
    EXPECT_EQ(s.flgtcd.r(flgtcd::NMACH), c.nmach_out) << c.loop << " " << c.nmach;
    EXPECT_EQ(s.flgtcd.r(flgtcd::NALT), c.nalt_out) << c.loop << " " << c.nalt;
    EXPECT_EQ(count_of(listing(), "NALT IS NOT EQUAL TO NMACH"), c.msg ? 1 : 0);
  }
  base_case();
  st().flgtcd.set(flgtcd::NMACH, 4.0f);
  st().flgtcd.set(flgtcd::NALT, 3.0f);
  CHECK();
  EXPECT_NE(listing().find("0*** ERROR *** LOOP = 1 AND NALT IS NOT EQUAL TO NMACH (NALT =  3, "
                           "NMACH =  4)\n"
                           "                NMACH AND NALT ARE BOTH SET TO  3\n\n"),
            std::string::npos)
      << listing();

  // ALT(2) left out while NALT is 2: sea level; given ALT in metres is in feet first.
  base_case();
  State& s = st();
  s.caseid.seti(caseid::DIMSYS, 3);
  s.flgtcd.set(flgtcd::NMACH, 2.0f);
  s.flgtcd.set(flgtcd::NALT, 2.0f);
  s.flgtcd.set(flgtcd::MACH + 1, 0.8f);
  // The two factors cancel, so the word holds 11000, which is read as metres because DIMSYS is 3.
  s.flgtcd.set(flgtcd::ALT, 11000.0f * 0.3048f * 3.2808399f);
  CHECK();
  // The missing second altitude is taken as 0, and the temperature and pressure beside it are then
  // the sea-level values.
  EXPECT_EQ(s.flgtcd.r(flgtcd::ALT + 1), 0.0f);
  EXPECT_NEAR(s.flgtcd.r(flgtcd::TINF + 1), 518.67f, 0.01f);
  EXPECT_NEAR(s.flgtcd.r(flgtcd::PINF + 1), 2116.2f, 0.1f);
  EXPECT_NEAR(s.flgtcd.r(flgtcd::ALT), 36089.2f, 0.1f);
  // Shows that the conversion comes before the atmosphere: 11000 m is 36089 ft, where the
  // temperature is about 390 degrees Rankine. Taken as 11000 ft it would be near 479.
  EXPECT_NEAR(s.flgtcd.r(flgtcd::TINF), 390.17f, 0.05f);

  // ALT with TINF and PINF given keeps them.
  base_case();
  // The base case also has an altitude of 0, whose standard values would be 518.67 and 2116.2;
  // given values take precedence over them.
  st().flgtcd.set(flgtcd::TINF, 400.0f);
  st().flgtcd.set(flgtcd::PINF, 1000.0f);
  CHECK();
  EXPECT_EQ(st().flgtcd.r(flgtcd::TINF), 400.0f);
  EXPECT_EQ(st().flgtcd.r(flgtcd::PINF), 1000.0f);
}

GTEST_TEST(CaseChecks, CountsAboveTheirArraysRejectTheCase) {
  struct Case {
    const char* name;
    // The word types differ by block, so the variant also tells the loop below which block to
    // write to.
    std::variant<Wd<lay::Flgtcd>, Wd<lay::Bodyi>> w;  // the count's word, of FLGTCD or BODYI
    float value;
    bool reject;
  };
  // The count is rounded before it meets the limit, so 20.4 passes as 20 and 21 fails. The values
  // 3.0e9 and 1.0e30 lie beyond a 32-bit int, so the limit has to be applied before any conversion
  // to one. A negative NX is not a reason to reject.
  const Case cases[] = {
      {"NMACH", flgtcd::NMACH, 21.0f, true}, {"NMACH", flgtcd::NMACH, 20.4f, false},
      {"NMACH", flgtcd::NMACH, 1.0e30f, true}, {"NALPHA", flgtcd::NALPHA, 25.0f, true},
      {"NALT", flgtcd::NALT, 21.0f, true},   {"NGH", flgtcd::NGH, 11.0f, true},
      {"NGH", flgtcd::NGH, 10.0f, false},    {"NX", bodyi::NX, 3.0e9f, true},
      {"NX", bodyi::NX, -5.0f, false},
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    if (const auto* w = std::get_if<Wd<lay::Bodyi>>(&c.w)) s.bodyi.set(*w, c.value);
    else s.flgtcd.set(std::get<Wd<lay::Flgtcd>>(c.w), c.value);
    // LOOP 2 keeps NMACH and NALT independent. Under LOOP 1 unequal counts would be reduced to the
    // smaller, which would blur the result of the limit check.
    s.flgtcd.set(flgtcd::LOOP, 2.0f);
    // Every array the counts use is given in full, so only the limits speak.
    for (std::size_t i = 0; i < 20; ++i) {
      s.flgtcd.set(flgtcd::ALT + i, 1000.0f * i);
      s.flgtcd.set(flgtcd::MACH + i, 0.5f);
      s.flgtcd.set(flgtcd::ALSCHD + i, 1.0f * i);
    }
    for (std::size_t i = 0; i < 10; ++i) s.flgtcd.set(flgtcd::GRDHT + i, 10.0f);
    s.bodyi.set(bodyi::X, 2.0f);
    s.bodyi.set(bodyi::S, 9.0f);
    CHECK();
    EXPECT_EQ(rejected(), c.reject) << c.name << " " << c.value;
    EXPECT_EQ(count_of(listing(), std::string("*** ERROR *** ") + c.name + " ="), c.reject ? 1 : 0)
        << listing();
    // Nothing past the arrays was touched.
    EXPECT_EQ(s.flgtcd.r(flgtcd::STMACH), 0.6f);  // the words after PINF and TINF
    // VINF and S act as sentinels like STMACH above: a loop running on an oversized count would be
    // expected to disturb words beyond its own array.
    EXPECT_EQ(s.flgtcd.r(flgtcd::VINF), UNUSED);
    EXPECT_EQ(s.bodyi.r(bodyi::S), 9.0f);
  }
  base_case();
  st().flgtcd.set(flgtcd::NMACH, 25.0f);
  CHECK();
  EXPECT_NE(listing().find("0*** ERROR *** NMACH =    25 IS ABOVE ITS LIMIT OF 20\n"
                           "                THE NEXT CASE WILL BE ATTEMPTED\n\n"),
            std::string::npos)
      << listing();
}

GTEST_TEST(CaseChecks, UnknownDimUnitKeepsThePreviousSystem) {
  // A case in inches sets the system in force.
  base_case();
  st().caseid.seti(caseid::DIMSYS, 2);
  st().wingi.set(surfi::SSPN, 120.0f);
  CHECK();
  // The system is remembered in the run part of the state, which outlives a single case, unlike
  // the DIMSYS word that the case itself supplies.
  EXPECT_EQ(st().run.dim_in_force, 2);
  EXPECT_NE(listing().find("0 INPUT DIMENSIONS ARE IN IN, SCALE FACTOR IS 1.0000\n\n"),
            std::string::npos);

  // A later case after a DIM card with an unknown unit (system 0) is still in inches.
  const RunState kept = st().run;
  // The reset also clears the run part, as the last block of this test relies on, so the copy made
  // before it is put back to imitate a second case of the same run.
  base_case();
  st().run = kept;
  st().caseid.seti(caseid::DIMSYS, 0);
  st().wingi.set(surfi::SSPN, 120.0f);
  CHECK();
  // Read as inches, 120 becomes 120 / 12 = 10 ft. DIMSYS is also rewritten from 0 to 2, so later
  // readers see the system really used.
  EXPECT_EQ(st().wingi.r(surfi::SSPN), 10.0f);
  EXPECT_EQ(st().caseid.ival(caseid::DIMSYS), 2);
  EXPECT_NE(listing().find("INPUT DIMENSIONS ARE IN IN"), std::string::npos);

  // At the start of the run the system in force is FT.
  base_case();
  st().caseid.seti(caseid::DIMSYS, 0);
  // A scale of 0 would wipe out the dimensions it multiplies, so it has to come back as 1.
  st().syntss.set(syntss::SCALE, 0.0f);
  CHECK();
  EXPECT_EQ(st().caseid.ival(caseid::DIMSYS), 1);
  EXPECT_EQ(st().syntss.r(syntss::SCALE), 1.0f);
  EXPECT_NE(listing().find("0 INPUT DIMENSIONS ARE IN FT, SCALE FACTOR IS 1.0000\n\n"),
            std::string::npos);
}

GTEST_TEST(CaseChecks, LogicalInputsNotGivenReadAsFalse) {
  base_case();
  State& s = st();
  s.flolog.seti(flolog::LPROP, 1);
  s.flolog.seti(flolog::LHYPEF, 1);
  s.flolog.seti(flolog::LTRNJT, 1);
  // Only the third of the ten flags is given. The loop below checks that filling in the others
  // leaves this one true.
  s.flapin_tj.setl(flapin::LAMNRJ + 2, true);
  CHECK();
  // Compares the raw bits because UNUSED is a nonzero number, 1.0E-30 in the plot record. Left in
  // a logical word its bits would not be a clean false.
  EXPECT_EQ(s.power[power::CROT].bits, 0u);
  EXPECT_EQ(s.flapin_hyp[flapin::LAMNR].bits, 0u);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_EQ(s.flapin_tj.lval(flapin::LAMNRJ + i), i == 2) << i;

  // Given values stay; HYPEFF and TRNJET leave the SYMFLP record alone.
  base_case();
  State& t = st();
  t.power.setl(power::CROT, true);
  t.flolog.seti(flolog::LHYPEF, 1);
  t.flolog.seti(flolog::LTRNJT, 1);
  t.flolog.seti(flolog::LSYMFL, 1);
  CHECK();
  EXPECT_TRUE(t.power.lval(power::CROT));
  // HYPEFF and TRNJET inputs live in records of their own, flapin_hyp and flapin_tj. Filling their
  // logicals must therefore not write into flapin, even when all three namelists are present.
  EXPECT_EQ(t.flapin.r(flapin::SPANFO), UNUSED);
  EXPECT_EQ(t.flapin_hyp[flapin::LAMNR].bits, 0u);
}

GTEST_TEST(CaseChecks, RegimesOfACaseWithVelocityOnly) {
  struct Case {
    float loop;
    std::vector<float> vinf, alt;
    bool sub, trans, super;
  };
  // About 49.01685 * 22.774 = 1116 ft/s. The rows give speeds as multiples of it, so each factor
  // is the Mach number at sea level.
  const float a0 = 49.01685f * std::sqrt(518.67f);  // sea level, ft/s
  // At sea level 0.8 is transonic, 0.3 subsonic and 2.0 supersonic. In the last row 1.3 * 1116 =
  // 1451 ft/s is Mach 1.3 at sea level, still transonic, but about 1.5 at 40000 ft, where the
  // speed of sound is near 968 ft/s, and that is supersonic.
  const Case cases[] = {
      {1, {0.8f * a0}, {0}, false, true, false},
      {1, {0.3f * a0, 2.0f * a0}, {0, 0}, true, false, true},
      // LOOP 3: the same speed at two altitudes falls in two regimes.
      {3, {1.3f * a0}, {0, 40000}, false, true, true},
  };
  for (const Case& c : cases) {
    base_case();
    State& s = st();
    s.flolog.seti(flolog::LSUBS, 1);  // the case builder's flag from MACH(1) = UNUSED
    s.flgtcd.set(flgtcd::MACH, UNUSED);
    s.flgtcd.set(flgtcd::LOOP, c.loop);
    s.flgtcd.set(flgtcd::NMACH, static_cast<float>(c.vinf.size()));
    s.flgtcd.set(flgtcd::NALT, static_cast<float>(c.alt.size()));
    for (std::size_t i = 0; i < c.vinf.size(); ++i) s.flgtcd.set(flgtcd::VINF + i, c.vinf[i]);
    for (std::size_t i = 0; i < c.alt.size(); ++i) s.flgtcd.set(flgtcd::ALT + i, c.alt[i]);
    CHECK();
    EXPECT_EQ(s.flgtcd.r(flgtcd::MACH), UNUSED);  // the loops derive it per condition
    EXPECT_EQ(s.flolog.ival(flolog::LSUBS), c.sub ? 1 : 0) << c.vinf[0];
    EXPECT_EQ(s.flolog.ival(flolog::LTRANS), c.trans ? 1 : 0) << c.vinf[0];
    EXPECT_EQ(s.flolog.ival(flolog::LSUPER), c.super ? 1 : 0) << c.vinf[0];
  }
  // A case with MACH keeps the case builder's flags.
  base_case();
  // The flag deliberately disagrees with the base case's Mach 0.5. If CHECK worked the regimes out
  // again here, LSUBS would be set; it must leave them alone even though VINF is given.
  st().flolog.seti(flolog::LTRANS, 1);
  st().flgtcd.set(flgtcd::VINF, 100.0f);
  CHECK();
  EXPECT_EQ(st().flolog.ival(flolog::LTRANS), 1);
  EXPECT_EQ(st().flolog.ival(flolog::LSUBS), 0);
}

GTEST_TEST(CaseChecks, PlotRecordOfTheFlightConditions) {
  base_case();
  st().flolog.seti(flolog::LPLOT, 1);
  st().flgtcd.set(flgtcd::MACH, UNUSED);  // in error: still written
  CHECK();
  EXPECT_TRUE(rejected());
  const auto& recs = st().units.records(kPlot13);
  // An assertion, not an expectation, because the lines below index records 0 and 15.
  ASSERT_EQ(recs.size(), 16u);
  // Two fields of 12 columns: NMACH as 1 and the missing MACH(1) as the UNUSED value. A full
  // record is ten such fields, hence the 120 columns.
  EXPECT_EQ(recs[0].substr(0, 24), "  1.0000E+00  1.0000E-30");
  EXPECT_EQ(recs[15].size(), 120u);

  // The reset also empties the plot file, so without LPLOT it must still be empty after CHECK.
  base_case();
  CHECK();
  EXPECT_TRUE(st().units.records(kPlot13).empty());
}
