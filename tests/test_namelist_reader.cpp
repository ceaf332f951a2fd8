// The namelist reader: assignment forms and input errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input_support.hpp"
#include "run/name_tables.hpp"
#include "run/namelist.hpp"

namespace veldor {
namespace {

using testing::card80;
using testing::case_cards;
using testing::InputRun;

// Reads the cards as one group of the namelist kind; the run's stop status,
// or -1 when the reader returned.
int read_group(int kind, std::initializer_list<std::string_view> cards) {
  // The reader takes its cards from the case-card unit, so they have to be in place before the
  // call.
  case_cards(cards);
  try {
    read_or_echo(kind, 0);
  } catch (const RunStop& s) {
    // The status leaves the function only through this catch. A plain return from the reader falls
    // through to -1, so a caller tells the two outcomes apart by comparing with -1.
    return s.status;
  }
  return -1;
}

float fl(Wd<lay::Flgtcd> w) { return st().flgtcd.r(w); }
// Takes the one-based subscript of the card: MACH(3) on a card is mach(3) here, which reads word
// MACH + 2.
float mach(int i) { return fl(flgtcd::MACH + (i - 1)); }

// One accepted spelling. `expect` looks at the global state, so it has to run after the read and
// before the next row sets up its own run.
struct FormCase {
  const char* what;
  int kind;
  std::vector<std::string> cards;
  std::function<void()> expect;
};

GTEST_TEST(NamelistReader, AssignmentForms) {
  const FormCase cases[] = {
      {"lists and repeats", nlkind::FLTCON, {" $FLTCON NMACH=2.,MACH=0.6,0.8,ALT=2*0., $END"},
       [] {
         EXPECT_EQ(fl(flgtcd::NMACH), 2.0f);
         EXPECT_EQ(mach(1), 0.6f);
         EXPECT_EQ(mach(2), 0.8f);
         EXPECT_EQ(fl(flgtcd::ALT), 0.0f);
         EXPECT_EQ(fl(flgtcd::ALT + 1), 0.0f);
         // 2*0. fills exactly two words. The comma before $END closes the second and adds no empty
         // third value, so this word keeps its UNUSED marker.
         EXPECT_EQ(fl(flgtcd::ALT + 2), UNUSED);
       }},
      {"subscript starts the list", nlkind::FLTCON, {" $FLTCON MACH(3)=0.9,1.2 $END"},
       [] {
         // Words below the starting subscript are left alone; 0.9 goes to element 3 and 1.2 moves
         // on to element 4.
         EXPECT_EQ(mach(1), UNUSED);
         EXPECT_EQ(mach(2), UNUSED);
         EXPECT_EQ(mach(3), 0.9f);
         EXPECT_EQ(mach(4), 1.2f);
       }},
      {"blanks in a subscript", nlkind::FLTCON, {" $FLTCON MACH( 2 ) = 0.3 $END"}, [] { EXPECT_EQ(mach(2), 0.3f); }},
      {"list continues on the next card", nlkind::FLTCON, {" $FLTCON MACH=0.5,", "   0.7,0.8,", " $END"},
       [] {
         EXPECT_EQ(mach(1), 0.5f);
         EXPECT_EQ(mach(2), 0.7f);
         EXPECT_EQ(mach(3), 0.8f);
       }},
      {"value at column 80 needs no comma", nlkind::FLTCON, {card80(" $FLTCON MACH=").substr(0, 77) + "0.5", " 0.6 $END"},
       [] {
         // The first card holds 0.5 in columns 78 to 80. The card boundary alone ends the value,
         // so 0.6 becomes the second element and is not joined to the digits before it.
         EXPECT_EQ(mach(1), 0.5f);
         EXPECT_EQ(mach(2), 0.6f);
       }},
      {"a comma leading the next card separates a value that ran to column 80", nlkind::FLTCON,
       {" $FLTCON MACH=0.5", "   ,0.6", "   , NMACH=2. $END"},
       [] {
         // No comma follows 0.5 on its own card, so the one opening the next card is its
         // separator, not an empty value: 0.6 is element 2. The third card's comma works the same
         // way before NMACH and leaves element 3 UNUSED.
         EXPECT_EQ(mach(1), 0.5f);
         EXPECT_EQ(mach(2), 0.6f);
         EXPECT_EQ(mach(3), UNUSED);
         EXPECT_EQ(fl(flgtcd::NMACH), 2.0f);
       }},
      {"a comma after a comma is an empty value on the next card too", nlkind::FLTCON,
       {" $FLTCON MACH=0.5,", "   ,0.7 $END"},
       [] {
         // The first card's comma has already closed 0.5. The comma opening the second card
         // therefore closes an empty element 2, stored as 0.0, and 0.7 lands in element 3.
         EXPECT_EQ(mach(2), 0.0f);
         EXPECT_EQ(mach(3), 0.7f);
       }},
      {"empty value is zero", nlkind::FLTCON, {" $FLTCON MACH=0.5,,0.7 $END"},
       [] {
         EXPECT_EQ(mach(2), 0.0f);
         EXPECT_EQ(mach(3), 0.7f);
       }},
      {"blank inside a value", nlkind::FLTCON, {" $FLTCON MACH=0.5 0.6 $END"}, [] { EXPECT_FLOAT_EQ(mach(1), 0.506f); }},
      {"exponent", nlkind::FLTCON, {" $FLTCON ALT=1.5E3 $END"}, [] { EXPECT_EQ(fl(flgtcd::ALT), 1500.0f); }},
      {"second name shares the words", nlkind::FLTCON, {" $FLTCON ALPHA=1.,2. $END"},
       [] { EXPECT_EQ(fl(flgtcd::ALSCHD + 1), 2.0f); }},
      {"logical into FLOLOG", nlkind::FLTCON, {" $FLTCON HYPERS=.TRUE. $END"},
       [] { EXPECT_EQ(st().flolog.ival(flolog::HYPERS), 1); }},
      {"several assignments on a card", nlkind::OPTINS, {" $OPTINS SREF=1.0,CBARR=2.0,BLREF=3. $END"},
       [] {
         EXPECT_EQ(st().option.r(option::CBARR), 2.0f);
         EXPECT_EQ(st().option.r(option::BLREF), 3.0f);
       }},
      {"blanks around =", nlkind::WGPLNF, {" $WGPLNF SSPN = 10.0 $END"}, [] { EXPECT_EQ(st().wingi.r(surfi::SSPN), 10.0f); }},
      {"X=$END stores zero", nlkind::BODY, {" $BODY X=$END"}, [] { EXPECT_EQ(st().bodyi.r(bodyi::X), 0.0f); }},
      {"$ ends the group before a later comma", nlkind::FLTCON, {" $FLTCON MACH=0.5$END NMACH=3.,"},
       [] {
         // The $ needs no blank or comma before it: 0.5 is still stored, while the assignment
         // after END is not read.
         EXPECT_EQ(mach(1), 0.5f);
         EXPECT_EQ(fl(flgtcd::NMACH), UNUSED);
       }},
      {"$ in column 80 ends the group", nlkind::FLTCON, {card80(" $FLTCON NMACH=1.,").substr(0, 79) + "$"},
       [] { EXPECT_EQ(fl(flgtcd::NMACH), 1.0f); }},
      {"accepted but not stored", nlkind::WGPLNF, {" $WGPLNF SWAFP=5.,SSPN=2. $END"},
       [] {
         // SWAFP is a known name without a word of its own to fill: no error is raised, ALPHA0
         // stays UNUSED and the reader goes on to store SSPN.
         EXPECT_EQ(st().wingi.r(surfi::ALPHA0), UNUSED);
         EXPECT_EQ(st().wingi.r(surfi::SSPN), 2.0f);
       }},
      {"ventral-fin words", nlkind::VFSCHR, {" $VFSCHR ALPHA0=2. $END"},
       [] {
         // The value belongs in the VF sub-block. The same word counted from the start of vti must
         // stay UNUSED, which catches a store that leaves out the sub-block's offset.
         EXPECT_EQ(st().vti.sub(vti::VF).r(surfi::ALPHA0), 2.0f);
         EXPECT_EQ(st().vti.r(surfi::ALPHA0), UNUSED);
       }},
      {"another namelist's group is passed over", nlkind::FLTCON,
       {" $OPTINS SREF=1.,", " CBARR=2. $END", " $FLTCON NMACH=1. $END"},
       [] {
         // The skipped group spans two cards, so passing over it means reading on to its $END, not
         // just dropping one card, and storing nothing from it.
         EXPECT_EQ(fl(flgtcd::NMACH), 1.0f);
         EXPECT_EQ(st().option.r(option::SREF), UNUSED);
       }},
      {"a stray group end is passed over", nlkind::FLTCON, {" $END", " $FLTCON NMACH=1. $END"},
       [] { EXPECT_EQ(fl(flgtcd::NMACH), 1.0f); }},
      {"stray group ends are passed over", nlkind::FLTCON, {" $END", "   $END", " $FLTCON NMACH=1. $END"},
       [] { EXPECT_EQ(fl(flgtcd::NMACH), 1.0f); }},
      {"blank cards inside a group", nlkind::FLTCON, {" $FLTCON", "", "", " NMACH=1.", "", " $END"},
       [] { EXPECT_EQ(fl(flgtcd::NMACH), 1.0f); }},
      {"section coordinates go to the body-combination block", nlkind::WGSCHR,
       {" $WGSCHR NPTS=3.,XCORD=0.,.5,1.,MEAN=3*0. $END"},
       [] {
         // MEAN is checked through the YUPPER words: the third value of 3*0. is expected at YUPPER
         // + 2.
         EXPECT_EQ(st().ibw.r(secin::NPTS), 3.0f);
         EXPECT_EQ(st().ibw.r(secin::XCORD + 2), 1.0f);
         EXPECT_EQ(st().ibw.r(secin::YUPPER + 2), 0.0f);
       }},
      {"end of file ends the group", nlkind::FLTCON, {" $FLTCON NMACH=1.,"}, [] { EXPECT_EQ(fl(flgtcd::NMACH), 1.0f); }},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Set up again for each row, because the UNUSED checks would fail on values stored by an
    // earlier row.
    InputRun run("");
    start_case_records();
    Units& u = st().units;
    // The first rewind makes the cards start the unit, the second puts the reader back on the
    // first of them. read_group cannot be used here, since it takes an initializer list and the
    // row holds a vector.
    u.rewind(kCaseCards);
    for (const auto& card : c.cards) u.write(kCaseCards, card);
    u.rewind(kCaseCards);
    int status = -1;
    // Catching the stop turns an unexpected input error into a failed status check under this
    // row's trace, and the remaining rows still run.
    try {
      read_or_echo(c.kind, 0);
    } catch (const RunStop& s) {
      status = s.status;
    }
    EXPECT_EQ(status, -1);
    c.expect();
  }
}

GTEST_TEST(NamelistReader, ReadsNextGroupFromTheCardAfterTheEnd) {
  InputRun run("");
  start_case_records();
  case_cards({" $FLTCON NMACH=1.,ALT=1000.$END", " $OPTINS SREF=2. $END"});
  // Nothing is rewound between the two calls. The first must leave the unit just after the card
  // with its $END, or the second would miss the OPTINS card.
  read_or_echo(nlkind::FLTCON, 0);
  read_or_echo(nlkind::OPTINS, 0);
  EXPECT_EQ(st().option.r(option::SREF), 2.0f);
}

struct ErrorCase {
  int kind;
  const char* card;
  const char* cause;
  int marker;  // card column of the "^"
};

GTEST_TEST(NamelistReader, InputErrorsStopTheRun) {
  // The marker shows where reading gave up. MACH(0) is marked at the subscript, column 15, but
  // MACH(21) at its value, column 19, because that subscript reads well and fails only when the
  // value is to be stored. In SSPN=10.,12. the second value is marked, as SSPN holds one word.
  const ErrorCase cases[] = {
      {nlkind::WGPLNF, " $WGPLNF SSPN=2*10.", "REPEAT COUNT EXCEEDS VARIABLE ARRAY DIMENSION.", 15},
      {nlkind::WGPLNF, " $WGPLNF SSPN=10.,12.", "ILLEGAL/INVALID ARRAY SUBSCRIPT.", 19},
      {nlkind::FLTCON, " $FLTCON MACH(0)=0.5", "ILLEGAL/INVALID ARRAY SUBSCRIPT.", 15},
      {nlkind::FLTCON, " $FLTCON MACH(1.)=0.5", "ILLEGAL/INVALID ARRAY SUBSCRIPT.", 15},
      {nlkind::FLTCON, " $FLTCON MACH(99999999999)=0.5", "ILLEGAL/INVALID ARRAY SUBSCRIPT.", 15},
      {nlkind::FLTCON, " $FLTCON MACH(21)=0.5", "ILLEGAL/INVALID ARRAY SUBSCRIPT.", 19},
      {nlkind::FLTCON, " $FLTCON HYPERS=T", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 17},
      {nlkind::FLTCON, " $FLTCON HYPERS=.TRUE", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 17},
      {nlkind::FLTCON, " $FLTCON HYPERS=,", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 17},
      {nlkind::FLTCON, " $FLTCON ALT=1.5D3", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 14},
      {nlkind::FLTCON, " $FLTCON ALT=1E50", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 14},
      {nlkind::FLTCON, " $FLTCON ALT=-3*1.", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 14},
      {nlkind::FLTCON, " $FLTCON ALT=99999999999*1.", "CONSTANT DOES NOT MATCH TYPE OF INPUT REQUIRED.", 14},
      {nlkind::FLTCON, " $FLTCON ALT=99999*1.", "REPEAT COUNT EXCEEDS VARIABLE ARRAY DIMENSION.", 14},
      {nlkind::FLTCON, " $FLTCON NMACH=1.,FOO=3.", "VARIABLE NAME NOT IN NAMELIST.", 19},
      {nlkind::FLTCON, " $FLTCON SS PN=1.", "VARIABLE NAME NOT IN NAMELIST.", 10},
      {nlkind::FLTCON, " $FLTCON NMACH 1.", "NO EQUALS FOLLOWING VARIABLE NAME.", 10},
      {nlkind::FLTCON, " $FLTCON MACH(3=1.", "NO CLOSING RIGHT PARENTHESIS IN ARRAY DEFINITION.", 10},
      {nlkind::FLTCON, " $ FLTCON", "ILLEGAL/INCORRECT SPECIFICATION OF NAMELIST NAME.", 3},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.card);
    InputRun run("");
    start_case_records();
    EXPECT_NE(read_group(c.kind, {c.card}), -1);
    const auto lines = run.listing();
    // Fatal on a mismatch, because the four lines are indexed below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string("0*** NAMELIST INPUT ERROR.  ") + c.cause);
    EXPECT_EQ(lines[1], " " + card80(c.card));
    // One character longer than a card: index 0 is the control character, so the index equals the
    // card column counted from 1.
    std::string marker(81, ' ');
    marker[static_cast<std::size_t>(c.marker)] = '^';
    EXPECT_EQ(lines[2], marker);
    EXPECT_EQ(lines[3], "0*** EXECUTION TERMINATING DUE TO NAMELIST ERROR.");
  }
}

GTEST_TEST(NamelistReader, StoresBeforeTheErrorAndStopsNonZero) {
  InputRun run("");
  start_case_records();
  const int status = read_group(nlkind::WGPLNF, {" $WGPLNF SSPN=2*10."});
  EXPECT_GT(status, 0);
  // The repeat is stored value by value: the first 10. goes into SSPN, and the error comes when
  // the second finds no room.
  EXPECT_EQ(st().wingi.r(surfi::SSPN), 10.0f);
}

}  // namespace
}  // namespace veldor
