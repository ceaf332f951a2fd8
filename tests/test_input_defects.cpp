// Inputs the methods cannot use, each an edit of an example deck run through
// the whole program: each is told by its own message naming the variable,
// the case does not run (or runs with the warned default), and no page holds
// a value that is not a number. The table writer's last guard never speaks:
// every one is caught before the methods.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "program_fixture.hpp"

namespace veldor {
namespace {

using namespace testing_program;

// One row is one text replacement in an example deck, followed by a full run. To add a row, pick
// text that stands in the deck exactly as written and copy the whole message, since the test
// compares the listing with these strings and not with parsed values.
struct Defect {
  const char* what;
  const char* deck;  // example deck
  // Blanks, commas and line ends count in the match. The row for a body without references
  // includes the line end, so the whole $OPTINS card disappears and no blank card is left behind.
  const char* from;  // its text, replaced by
  // An empty string removes the text, which makes a variable "not given". That is a different case
  // from zero: NALPHA=0.0 and a missing NALPHA have separate messages.
  const char* to;
  // Compared up to the end of its line, so a message that goes on with more text does not match.
  // Numbers stand as the program prints them: SSPN=1.0E30 appears as 0.1000000E+31 and BLREF=-32.0
  // as -32.00000. The run of blanks before IS NEGATIVE in the count rows is part of the text.
  const char* message;  // a line the listing must hold
  // Tested in both directions: a row with false fails if pages appear, a row with true fails if
  // they do not. False does not imply an error, since a zero NMACH only warns but leaves nothing
  // to print.
  bool runs;            // the case still prints coefficient pages
};

// Tells the refused cases from those that print no pages for another reason. The rows for the
// missing tip chord, zero NMACH and zero NALT lack this text, so the check on loop messages is
// skipped for them.
constexpr const char* kNotRun = " - THIS CASE IS NOT RUN";

// Several edits change two things so that only the intended check can speak. For "more stations
// than radii", NX goes from 8 to 9 and a station 3.0 is added to X, so X is complete and R(9) is
// the first value missing. In "stations out of order", X(2) becomes 3.0 and the unchanged X(3) =
// 2.5 is the one reported. NGH=0.4 shows that a fraction below one counts as no ground height. The
// altitude of 3.0E6 ft expects the Reynolds number note, not the atmosphere warning.
const Defect kDefects[] = {
    {"reference area zero", "wing-body-tail.inp", "SREF=160.0", "SREF=0.0",
     "0*** ERROR *** SREF = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"reference length zero", "wing-body-tail.inp", "CBARR=5.2", "CBARR=0.0",
     "0*** ERROR *** CBARR = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"lateral reference length negative", "wing-body-tail.inp", "BLREF=32.0", "BLREF=-32.0",
     "0*** ERROR *** BLREF = -32.00000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"body alone without references", "body-alone.inp", " $OPTINS SREF=113.1,CBARR=12.0,BLREF=12.0$\n", "",
     "0*** ERROR *** SREF IS NOT GIVEN AND THERE IS NO WING PLANFORM (WGPLNF) TO TAKE IT FROM - THIS CASE IS NOT RUN",
     false},
    {"no stations with stations given", "wing-body-tail.inp", "NX=10.0", "NX=0.0",
     "0*** ERROR *** NX = 0.000000 IS LESS THAN 2 STATIONS - THIS CASE IS NOT RUN", false},
    {"more stations than values", "wing-body-tail.inp", "NX=10.0", "NX=11.0",
     "0*** ERROR *** NX = 11 BUT X(11) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"more stations than radii", "body-alone.inp", "NX=8.0,X=0.0,6.0,", "NX=9.0,X=0.0,3.0,6.0,",
     "0*** ERROR *** NX = 9 BUT R(9) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"stations out of order", "wing-body-tail.inp", "X=0.0,1.0,2.5,", "X=0.0,3.0,2.5,",
     "0*** ERROR *** X(3) = 2.500000 DOES NOT EXCEED X(2) = 3.000000 - THIS CASE IS NOT RUN", false},
    {"negative radius", "wing-body-tail.inp", "R=0.0,0.8,1.3,1.7,", "R=0.0,0.8,1.3,-1.7,",
     "0*** ERROR *** R(4) = -1.700000 IS NEGATIVE - THIS CASE IS NOT RUN", false},
    {"zero radius inside the body", "wing-body-tail.inp", "1.6,1.1,0.7", "1.6,0.0,0.7",
     "0*** ERROR *** R(8) = 0 INSIDE THE BODY, ONLY THE FIRST AND LAST STATIONS MAY BE POINTS - THIS CASE IS "
     "NOT RUN",
     false},
    {"Mach 0 from the atmosphere", "wing-body-tail.inp", "MACH=0.2,0.4", "MACH=0.0,0.4",
     "0*** ERROR *** MACH(1) = 0 AND RNNUB IS NOT GIVEN, THE REYNOLDS NUMBER WOULD BE ZERO - THIS CASE IS NOT RUN",
     false},
    {"negative Mach number", "wing-alone.inp", "MACH=0.3", "MACH=-0.3",
     "0*** ERROR *** MACH(1) = -0.3000000 IS NEGATIVE - THIS CASE IS NOT RUN", false},
    {"temperature zero", "body-alone.inp", "ALT=10000.0$", "TINF=0.0,PINF=1500.0$",
     "0*** ERROR *** TINF(1) = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"pressure negative", "body-alone.inp", "ALT=10000.0$", "TINF=500.0,PINF=-1.0$",
     "0*** ERROR *** PINF(1) = -1.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"Reynolds number zero", "wing-alone.inp", "RNNUB=3.0E6", "RNNUB=0.0",
     "0*** ERROR *** RNNUB(1) = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"propeller radius zero", "propeller-power.inp", "PRPRAD=3.0", "PRPRAD=0.0",
     "0*** ERROR *** PRPRAD = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"low-aspect-ratio base height zero", "lifting-body.inp", "HB=1.6", "HB=0.0",
     "0*** ERROR *** HB = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"jet temperature zero", "jet-power.inp", "AMBTMP=519.0", "AMBTMP=0.0",
     "0*** ERROR *** AMBTMP = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"section slope zero", "wing-body-tail.inp", "CLALPA=0.105,0.108", "CLALPA=0.0,0.108",
     "0*** ERROR *** WGSCHR CLALPA(1) = 0.000000 IS NOT POSITIVE - THIS CASE IS NOT RUN", false},
    {"more angles than values", "wing-body-tail.inp", "NALPHA=9.0", "NALPHA=10.0",
     "0*** ERROR *** NALPHA = 10 BUT ALSCHD(10) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"more Mach numbers than values", "body-alone.inp", "NMACH=1.0,", "NMACH=2.0,LOOP=3.0,",
     "0*** ERROR *** NMACH = 2 BUT MACH(2) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"more Mach numbers than Reynolds numbers", "wing-alone.inp", "NMACH=1.0,MACH=0.3,",
     "NMACH=2.0,MACH=0.3,0.4,", "0*** ERROR *** NMACH = 2 BUT RNNUB(2) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"more altitudes than temperatures", "body-alone.inp", "NALT=1.0,ALT=10000.0$",
     "NALT=2.0,LOOP=2.0,TINF=500.0,PINF=1500.0$",
     "0*** ERROR *** NALT = 2 BUT TINF(2) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
    {"negative count", "wing-body-tail.inp", "NMACH=2.0", "NMACH=-2.0",
     "0*** ERROR *** NMACH = -2.000000     IS NEGATIVE - THIS CASE IS NOT RUN", false},
    {"negative angle count", "wing-body-tail.inp", "NALPHA=9.0", "NALPHA=-9.0",
     "0*** ERROR *** NALPHA = -9.000000     IS NEGATIVE - THIS CASE IS NOT RUN", false},
    {"value beyond the methods", "wing-body-tail.inp", "SSPN=16.0", "SSPN=1.0E30",
     "0*** ERROR *** SSPN = 0.1000000E+31 IS TOO LARGE FOR THE METHODS (1.0E+10 OR MORE) - THIS CASE IS NOT RUN",
     false},
    {"tip chord not given", "wing-alone.inp", "CHRDTP=4.0,", "",
     "0*** ERROR *** WING PLANFORM CANNOT BE COMPUTED: THE TIP CHORD CHRDTP IS NOT GIVEN", false},
    // Told, and the case runs.
    {"altitude not given", "wing-body-tail.inp", "ALT=0.0,5000.0,", "ALT=0.0,",
     "0*** WARNING *** NALT = 2 BUT ALT(2) IS NOT GIVEN, SEA LEVEL (ALT = 0) IS USED", true},
    {"altitude below the atmosphere", "wing-body-tail.inp", "ALT=0.0,5000.0,", "ALT=0.0,-90000.0,",
     "0*** WARNING *** ALT(2) = -90000.00 FT LIES OUTSIDE THE STANDARD ATMOSPHERE (-16404 TO 2296588 FT), ITS END "
     "LAYER IS EXTENDED",
     true},
    {"altitude above the atmosphere", "wing-body-tail.inp", "ALT=0.0,5000.0,", "ALT=0.0,3.0E6,",
     "0 MACH = 0.400, ALTITUDE = 3000000.0 FT: REYNOLDS NUMBER TIMES THE SHORTEST BODY OR CHORD LENGTH IS 1 OR "
     "LESS, NOT COMPUTED",
     true},
    {"roughness zero", "wing-body-tail.inp", "BLREF=32.0", "BLREF=32.0,ROUGFC=0.0",
     "0*** WARNING *** ROUGFC = 0.000000 IS NOT POSITIVE, THE DEFAULT 0.16E-3 IS USED", true},
    // Counts that leave nothing to run, or tables without rows.
    {"no Mach number", "wing-alone.inp", "NMACH=1.0,", "NMACH=0.0,",
     "0*** WARNING *** NMACH = 0: NO FLIGHT CONDITION IS RUN", false},
    {"no altitude under LOOP 2", "body-alone.inp", "NALT=1.0,", "NALT=0.0,LOOP=2.0,",
     "0*** WARNING *** NALT = 0 WITH LOOP = 2: NO FLIGHT CONDITION IS RUN", false},
    {"no angle of attack", "wing-alone.inp", "NALPHA=7.0,", "NALPHA=0.0,",
     "0*** WARNING *** NALPHA = 0: THE COEFFICIENT PAGES HOLD NO ANGLE OF ATTACK", true},
    {"angle count not given", "wing-alone.inp", "NALPHA=7.0,", "",
     "0*** WARNING *** NALPHA IS NOT GIVEN: THE COEFFICIENT PAGES HOLD NO ANGLE OF ATTACK", true},
    {"no ground height", "ground-effect.inp", "NGH=2.0,", "NGH=0.4,",
     "0*** WARNING *** NGH = 0: NO GROUND HEIGHT, GROUND EFFECT IS NOT COMPUTED", true},
    {"no flap deflection", "elevator-tabs-trim.inp", "NDELTA=5.0,", "NDELTA=0.0,",
     "0*** WARNING *** NDELTA = 0: THE DEVICE PAGES HOLD NO DEFLECTION", true},
    {"section slope not given at a Mach number", "wing-body-tail.inp", "CLALPA=0.105,0.108", "CLALPA=0.105",
     "0*** WARNING *** WGSCHR CLALPA(2) IS NOT GIVEN AND NO SECTION DEFINES IT: RESULTS THAT REST ON THE WING "
     "PRINT AS NDM AT MACH = 0.400",
     true},
    {"maximum lift not given at a Mach number", "wing-body-tail.inp", "CLMAX=1.45,1.40,", "CLMAX=1.45,",
     "0*** WARNING *** WGSCHR CLMAX(2) IS NOT GIVEN AND NO SECTION DEFINES IT: RESULTS THAT REST ON THE WING "
     "PRINT AS NDM AT MACH = 0.400",
     true},
    {"slope and maximum lift not given at a Mach number", "wing-body-tail.inp", "CLALPA=0.105,0.108,CLMAX=1.45,1.40,",
     "CLALPA=0.105,CLMAX=1.45,",
     "0*** WARNING *** WGSCHR CLALPA(2) AND CLMAX(2) ARE NOT GIVEN AND NO SECTION DEFINES THEM: RESULTS THAT REST "
     "ON THE WING PRINT AS NDM AT MACH = 0.400",
     true},
    {"tail maximum lift not given", "wing-body-tail.inp", "   CLMAX=1.0,1.0,CLMAXL=1.0$", "   CLMAXL=1.0$",
     "0*** WARNING *** HTSCHR CLMAX(1) IS NOT GIVEN AND NO SECTION DEFINES IT: RESULTS THAT REST ON THE "
     "HORIZONTAL TAIL PRINT AS NDM AT MACH = 0.200",
     true},
    {"low-speed maximum lift not given", "wing-body-tail.inp", ",CLMAXL=1.45$", "$",
     "0*** WARNING *** WGSCHR CLMAXL IS NOT GIVEN AND NO SECTION DEFINES IT: RESULTS THAT REST ON THE WING PRINT "
     "AS NDM AT EVERY SUBSONIC CONDITION",
     true},
    // The last two angles of the card stand past column 80: the check page
    // flags the card, and the count no longer matches the values.
    {"text past column 80", "wing-body-tail.inp", "   ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0,10.0,12.0,\n",
     "   ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0,                                         10.0,12.0,\n",
     "0*** ERROR *** NALPHA = 9 BUT ALSCHD(8) IS NOT GIVEN - THIS CASE IS NOT RUN", false},
};

GTEST_TEST(InputDefects, EachIsToldAndNoPageHoldsANonNumber) {
  for (const Defect& d : kDefects) {
    // Adds the row's name to each failure, since all rows share the same assertions.
    SCOPED_TRACE(d.what);
    const std::string deck = edited(example(d.deck), d.from, d.to);
    // An empty deck means the replacement did not fit, for example after the example deck was
    // changed. The assertion leaves the whole test, so the rows after this one are not run until
    // the edit is mended.
    ASSERT_FALSE(deck.empty()) << "the edit no longer fits " << d.deck;
    const ProgramRun r = run_program(deck);
    // Refused input is not a failure of the program: a case that is not run still ends with status
    // 0, and the listing carries the error.
    EXPECT_EQ(r.status, 0) << r.terminal;
    // The added line end pins the end of the message; its start is not pinned. On failure the full
    // listing is shown.
    EXPECT_NE(r.listing.find(std::string(d.message) + "\n"), std::string::npos) << r.listing;
    EXPECT_FALSE(holds_nonfinite(r.listing));
    EXPECT_FALSE(guard_spoke(r.listing)) << "caught only by the table writer";
    // This heading stands for the coefficient pages as a whole, so rewording it in the program
    // would make every row with runs set to true fail.
    const bool pages = r.listing.find("CHARACTERISTICS AT ANGLE OF ATTACK") != std::string::npos;
    EXPECT_EQ(pages, d.runs);
    // A refused case must not also print a line about its LOOP setting, which would point the user
    // to the wrong cause.
    if (!d.runs && std::string(d.message).find(kNotRun) != std::string::npos) {
      EXPECT_EQ(count_of(r.listing, "LOOP ="), 0) << "no misleading loop message";
    }
  }
}

// A card with text past column 80 is flagged on the check page, under the card.
GTEST_TEST(InputDefects, TheCheckPageFlagsTextPastColumn80) {
  // The same edit as the last row of kDefects, which looks at its effect on the case. The card
  // keeps seven angles, -4.0 to 8.0, so with NALPHA = 9 the first one missing there is ALSCHD(8).
  const std::string deck = edited(example("wing-body-tail.inp"), "   ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0,10.0,12.0,\n",
                                  "   ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0,                                         10.0,12.0,\n");
  const ProgramRun r = run_program(deck);
  // The echo is one carriage control blank and the 80 columns that are read: the text up to "8.0,"
  // fills 40 of them and 40 blanks the rest. The angles beyond must not appear in the echo.
  const std::string card = "    ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0," + std::string(40, ' ') + "\n";
  // The pattern spans two lines, so it matches only when the warning directly follows its card.
  // The 84 blanks put it in the column where the other messages of the check page start.
  EXPECT_EQ(count_of(r.listing, card + std::string(84, ' ') + "** WARNING ** TEXT PAST COLUMN 80 IS IGNORED\n"), 1)
      << r.listing;
  // Trailing blanks past column 80 are no text.
  const ProgramRun blanks = run_program(example("wing-body-tail.inp") + std::string(30, ' ') + "\n");
  EXPECT_EQ(count_of(blanks.listing, "TEXT PAST COLUMN 80"), 0);
}

// The values as given never print a page: the unedited decks run clean.
GTEST_TEST(InputDefects, TheExampleDecksThemselvesPassEveryCheck) {
  // The baseline for the table above: when one of these decks is clean as it stands, an error
  // after an edit comes from the edit. A new check that is too strict shows up here first.
  for (const char* name : {"wing-body-tail.inp", "body-alone.inp", "wing-alone.inp", "propeller-power.inp",
                           "jet-power.inp", "ground-effect.inp", "lifting-body.inp", "cranked-wing.inp",
                           "every-configuration.inp", "mach-sweep.inp"}) {
    SCOPED_TRACE(name);
    const ProgramRun r = run_program(example(name));
    EXPECT_EQ(r.status, 0);
    // Three stars mark the messages about a case. The check page writes its card errors with two,
    // which this search does not match.
    EXPECT_EQ(count_of(r.listing, "*** ERROR ***"), 0) << r.listing;
    // Only the section module's own note on a composite planform.
    EXPECT_EQ(count_of(r.listing, "*** WARNING ***") - count_of(r.listing, "NOT STRAIGHT TAPERED"), 0)
        << r.listing;
    EXPECT_NE(r.listing.find("CHARACTERISTICS AT ANGLE OF ATTACK"), std::string::npos);
    EXPECT_FALSE(holds_nonfinite(r.listing));
    EXPECT_FALSE(guard_spoke(r.listing));
  }
}

// A Mach number without the wing's section slope or maximum lift: every
// table of the wing and its combinations at that Mach number is NDM, the
// body's and the other Mach number's are numbers.
GTEST_TEST(InputDefects, ResultsRestingOnMissingSectionDataAreNdm) {
  // The type of std::pair is deduced with both literals as const char*, so the two pairs have one
  // type despite their different lengths and can share the list.
  for (const auto& [from, to] : {std::pair{"CLALPA=0.105,0.108", "CLALPA=0.105"},
                                 std::pair{"CLMAX=1.45,1.40,", "CLMAX=1.45,"}}) {
    SCOPED_TRACE(from);
    // Each edit drops only the second value, the one for Mach 0.4. Mach 0.2 keeps its data and
    // serves as the control within the same run.
    const ProgramRun r = run_program(edited(example("wing-body-tail.inp"), from, to));
    // The search finds the first line that starts with the carriage control 0 and Mach 0.400,
    // which is where the row search below begins.
    const std::size_t second = r.listing.find("\n0 0.400");
    ASSERT_NE(second, std::string::npos);
    const std::size_t first = r.listing.find("\n0 0.200");
    ASSERT_NE(first, std::string::npos);
    // The row at 2 degrees of each condition's configuration page.
    auto row = [&r](std::size_t at_page) {
      const std::size_t at = r.listing.find("\n    2.0 ", at_page);
      return r.listing.substr(at + 1, r.listing.find('\n', at + 1) - at - 1);
    };
    // Every wing-dependent column of the row counts, so adding or removing such a column on the
    // configuration page changes the 11.
    EXPECT_EQ(count_of(row(second), "NDM"), 11) << row(second);
    EXPECT_EQ(count_of(row(first), "NDM"), 0) << row(first);
  }
}

// The maximum lift of a wing of low aspect ratio comes from its planform
// charts alone: without CLMAX and CLMAXL its pages are numbers and nothing
// is warned of.
GTEST_TEST(InputDefects, ALowAspectRatioWingNeedsNoSectionMaximumLift) {
  // Removes the maximum lift at all three Mach numbers together with CLMAXL, so no remaining value
  // can stand in for the missing ones.
  const ProgramRun r = run_program(edited(example("damp.inp"), "CLMAX=1.0,1.0,0.9,CLMAXL=1.0,", ""));
  EXPECT_EQ(count_of(r.listing, "*** WARNING ***"), 0) << r.listing;
  const std::size_t page = r.listing.find("\n0 0.400");
  ASSERT_NE(page, std::string::npos);
  const std::size_t at = r.listing.find("\n    2.0 ", page);
  // The substring includes the line end before the row, which does not affect the count. Searching
  // for the next line end from at + 1 is needed, or the search would find the same one and give an
  // empty row that passes.
  EXPECT_EQ(count_of(r.listing.substr(at, r.listing.find('\n', at + 1) - at), "NDM"), 0);
}

}  // namespace
}  // namespace veldor
