// Every flight condition, and every feature a case asks for, that prints no
// page leaves one line on the listing saying why. Each row is an edit of an
// example deck with the reason it must print and how often (once per
// condition it applies to). A row for a method not built yet goes when the
// method lands, with its row in src/run/not_computed.cpp.
#include <gtest/gtest.h>

#include <string>

#include "program_fixture.hpp"

namespace veldor {
namespace {

using namespace testing_program;

struct Reason {
  const char* what;
  const char* deck;
  const char* from;
  const char* to;
  const char* line;  // the reason, after "MACH = ..., ALTITUDE = ...: "
  int count;
  const char* from2 = "";  // a second edit
  const char* to2 = "";
};

constexpr const char* kSweep = "mach-sweep.inp";  // Mach 0.5, 0.9 and 1.6 at three altitudes
constexpr const char* kEnd = "NEXT CASE\n";

const Reason kReasons[] = {
    {"low-aspect-ratio method above subsonic speed", "lifting-body.inp", "NMACH=1.0,MACH=0.3,",
     "NMACH=2.0,MACH=0.3,0.9,NALT=1.0,LOOP=3.0,",
     "THE LOW-ASPECT-RATIO WING-BODY METHOD IS SUBSONIC ONLY, NOT COMPUTED", 1},
    {"HYPEFF without HYPERS", "wing-body-tail.inp", kEnd, " $HYPEFF ALITD=1.0,HNDLTA=1.0$\nNEXT CASE\n",
     "HYPEFF IS COMPUTED WITH HYPERS = .TRUE. AT MACH 5 OR ABOVE ONLY, NOT COMPUTED", 2},
    {"trim beyond subsonic speed", kSweep, "CASEID", "TRIM\nCASEID",
     "TRIM NEEDS A HORIZONTAL TAIL AND A SUBSONIC CONDITION, NOT COMPUTED", 2},
    {"trim without a tail", "wing-alone.inp", "CASEID", "TRIM\nCASEID",
     "TRIM NEEDS A HORIZONTAL TAIL AND A SUBSONIC CONDITION, NOT COMPUTED", 1},
    // The supersonic methods have no ground-effect or power form: the
    // supersonic pass prints no page for these cases.
    {"ground heights at a supersonic condition", "ground-effect.inp", "MACH=0.2,", "MACH=2.0,",
     "THE SUPERSONIC METHODS HAVE NO GROUND-EFFECT FORM (GRNDEF), NOT COMPUTED", 1},
    {"propeller power at a supersonic condition", "propeller-power.inp", "MACH=0.2,", "MACH=2.0,",
     "THE SUPERSONIC METHODS HAVE NO POWER-EFFECT FORM (PROPWR, JETPWR), NOT COMPUTED", 1},
    {"jet power at supersonic conditions", "jet-power.inp", "NMACH=1.0,MACH=0.2,", "NMACH=3.0,MACH=0.2,1.5,2.5,",
     "THE SUPERSONIC METHODS HAVE NO POWER-EFFECT FORM (PROPWR, JETPWR), NOT COMPUTED", 2},
    {"ground effect at a transonic condition", kSweep, kEnd, " $GRNDEF NGH=1.0,GRDHT=5.0$\nNEXT CASE\n",
     "GROUND EFFECT AT A TRANSONIC CONDITION, NOT COMPUTED", 1},
    {"ground effect on the low-aspect-ratio route", "lifting-body.inp", kEnd,
     " $GRNDEF NGH=1.0,GRDHT=5.0$\nNEXT CASE\n", "GROUND EFFECT ON THE LOW-ASPECT-RATIO ROUTE, NOT COMPUTED", 1},
    {"ground effect without the wing's section slope", "ground-effect.inp", "CLALPA=0.105,", "",
     "GROUND EFFECT WITHOUT THE SECTION DATA OF THE WING OR HORIZONTAL TAIL, NOT COMPUTED", 1},
    {"ground effect without the tail's maximum lift", "ground-effect.inp", "   CLMAX=1.0,CLMAXL=1.0$",
     "   CLMAXL=1.0$", "GROUND EFFECT WITHOUT THE SECTION DATA OF THE WING OR HORIZONTAL TAIL, NOT COMPUTED", 1},
    {"nothing to compute", "body-alone.inp", " $BODY NX=8.0,X=0.0,6.0,12.0,18.0,24.0,36.0,48.0,60.0,\n"
                                             "   R=0.0,1.5,3.0,4.5,6.0,6.0,6.0,6.0,BNOSE=1.0$\n",
     "", "NO BODY OR LIFTING SURFACE IS GIVEN, NOTHING COMPUTED", 1},
};

GTEST_TEST(NotComputed, EachReasonHasItsLinePerCondition) {
  for (const Reason& c : kReasons) {
    SCOPED_TRACE(c.what);
    const std::string base = example(c.deck);
    std::string deck = *c.from == '\0' ? base : edited(base, c.from, c.to);
    if (*c.from2 != '\0') deck = edited(deck, c.from2, c.to2);
    ASSERT_FALSE(deck.empty()) << "the edit no longer fits " << c.deck;
    const ProgramRun r = run_program(deck);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(count_of(r.listing, std::string(": ") + c.line + "\n"), c.count) << r.listing;
    EXPECT_FALSE(holds_nonfinite(r.listing));
  }
}

// The line names the condition: its Mach number and, in the case's units,
// its altitude.
GTEST_TEST(NotComputed, TheLineNamesTheCondition) {
  const std::string deck = edited(example("lifting-body.inp"), "NMACH=1.0,MACH=0.3,NALPHA=5.0,",
                                  "NMACH=2.0,MACH=0.3,0.9,NALPHA=5.0,NALT=1.0,LOOP=3.0,");
  const std::string reason = "THE LOW-ASPECT-RATIO WING-BODY METHOD IS SUBSONIC ONLY, NOT COMPUTED\n";
  const ProgramRun ft = run_program(edited(deck, "ALT=0.0$", "ALT=30000.0$"));
  EXPECT_NE(ft.listing.find("\n0 MACH = 0.900, ALTITUDE = 30000.0 FT: " + reason), std::string::npos) << ft.listing;
  const ProgramRun m = run_program(edited(edited(deck, "ALT=0.0$", "ALT=30000.0$"), "CASEID", "DIM M\nCASEID"));
  EXPECT_NE(m.listing.find("\n0 MACH = 0.900, ALTITUDE = 30000.0 M: " + reason), std::string::npos) << m.listing;
  // Without an atmosphere there is no altitude to name.
  const ProgramRun bare =
      run_program(edited(edited(deck, "NALT=1.0,LOOP=3.0,", ""), "ALT=0.0$", "RNNUB=2.0E6,2.0E6$"));
  EXPECT_NE(bare.listing.find("\n0 MACH = 0.900: " + reason), std::string::npos) << bare.listing;
}

// No condition vanishes: each prints its pages or says why it does not.
GTEST_TEST(NotComputed, EveryConditionIsAccountedFor) {
  const ProgramRun sweep = run_program(example(kSweep));
  const ProgramRun body = run_program(edited(example("lifting-body.inp"), "NMACH=1.0,MACH=0.3,NALPHA=5.0,",
                                             "NMACH=3.0,MACH=0.3,0.9,1.6,NALPHA=5.0,NALT=1.0,LOOP=3.0,"));
  for (const ProgramRun* r : {&sweep, &body}) {
    for (const char* mach : {"0.900", "1.600", r == &sweep ? "0.500" : "0.300"}) {
      const bool page = r->listing.find(std::string("\n0 ") + mach + "  ") != std::string::npos;
      const bool line = r->listing.find(std::string("\n0 MACH = ") + mach + ",") != std::string::npos;
      EXPECT_TRUE(page != line) << mach << r->listing;
    }
  }
}

}  // namespace
}  // namespace veldor
