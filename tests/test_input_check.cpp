// The one-time input check: the check page and the checked card file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_support.hpp"

namespace veldor {
namespace {

using testing::card80;
using testing::InputRun;
using testing::rstrip;

// The listing lines of the check page after its header, trailing blanks cut.
std::vector<std::string> check_lines(const InputRun& run) {
  std::vector<std::string> out;
  // The flag is tested before the line is searched for the header, so the header itself is left
  // out and collecting starts on the line after it. Without a header in the listing the result is
  // empty. Collecting runs to the end of the listing, so anything printed after the cards would be
  // compared too.
  bool on = false;
  for (const auto& l : run.listing()) {
    if (on) out.push_back(rstrip(l));
    if (l.find("  INPUT DATA CARDS  ") != std::string::npos) on = true;
  }
  // Drops the one blank line under the header, which the header test sees as l[10]. Later blank
  // lines stay, so a blank card that is echoed still counts.
  if (!out.empty() && out.front().empty()) out.erase(out.begin());
  return out;
}

// Reads the state behind st(), not a run object, so run.check() must come first in the same test.
// Trailing blanks are cut to let cards compare equal to short literals.
std::vector<std::string> checked_cards() {
  std::vector<std::string> out;
  for (const auto& r : st().units.records(kChecked)) out.push_back(rstrip(r));
  return out;
}

GTEST_TEST(InputCheck, HeaderOfTheCheckPage) {
  InputRun run({" $FLTCON NMACH=1. $END"});
  run.check();
  const auto l = run.listing();
  // Stops the test here if the listing is short, because l[10] is indexed below.
  ASSERT_GE(l.size(), 11u);
  EXPECT_EQ(l[0], "1                         CONERR - INPUT ERROR CHECKING");
  EXPECT_EQ(l[1], "0 ERROR CODES - N* DENOTES THE NUMBER OF OCCURENCES OF EACH ERROR");
  EXPECT_EQ(l[2], "0 A - UNKNOWN VARIABLE NAME");
  EXPECT_EQ(l[7], "0 F - SYNTAX ERROR");
  EXPECT_EQ(rstrip(l[8]), "");
  EXPECT_EQ(l[9], "0" + std::string(30, '*') + "  INPUT DATA CARDS  " + std::string(30, '*'));
  EXPECT_EQ(rstrip(l[10]), "");
}

// A deck with every kind of error the check reports.
GTEST_TEST(InputCheck, CheckPageOfADeckWithEveryKindOfError) {
  InputRun run({
      "CASEID CHECK PAGE",
      " $FLTCON NMACH=1,MACH=0.5,0.6,HYPERS=.T.,FOO=3.,",
      "   0.7,0.8,",
      " $BODY NX=2.,X(0)=1.,ELLIP=2.,BNOSE 1.,R=.5,.5,",
      "   XYZ=.TRUE.,ITYPE=1.$END",
      "",
      " $WGPLNF SSPN(2)=1.,CHRDR=1.,2.,CHRDTP=1.,",
      " $EXPR05 CLW=0.5,",
      " $EXPR25 CLW=0.5,",
      " $FOOBAR X=1.",
      "   Y=2.",
      " $END",
      " $GRNDEF GRDHT(10)=1.,2.,",
      "$FLTCON",
      "DUMP ALL",
      "DUMP CASE",
      "DUMP B,DYNH BODY XYZ LONGNAME",
      "NACA-Q 4 0012",
      "NACA W 4 0012",
      "DIM MM",
      "DIM CM",
      "PLOTTER",
      "GARBAGE",
      "NEXT CASE",
  });
  run.check();
  // One carriage control blank, 80 card columns and 3 blanks put a message in column 85. The
  // continuation line uses 1 + 83 blanks for the same 84 columns, and its text then starts with a
  // blank of its own.
  const std::string at84 = std::string(83, ' ');
  auto msg = [](std::string card, std::string m) { return " " + card80(card) + "   " + m; };
  // A card without a fault is echoed after one blank; a faulty one is padded to 80 columns and
  // followed by its message. In the $WGPLNF card, SSPN(2) counts as C, a subscript on a single
  // value, and the second value of CHRDR as D. The open $GRNDEF group is closed only before the
  // NACA card: neither the $FLTCON in column 1 nor the DUMP cards close it. The unknown $EXPR25
  // does not close $EXPR05 either.
  const std::vector<std::string> want = {
      " CASEID CHECK PAGE",
      msg(" $FLTCON NMACH=1,MACH=0.5,0.6,HYPERS=.T.,FOO=3.,", "** ERROR **  1*A  0*B  0*C  0*D  0*E  2*F"),
      "    0.7,0.8,",
      msg(" $END", "** MISSING NAMELIST TERMINATION ADDED **"),
      msg(" $BODY NX=2.,X(0)=1.,ELLIP=2.,BNOSE 1.,R=.5,.5,", "** ERROR **  0*A  1*B  0*C  0*D  0*E  1*F"),
      msg("   XYZ=.TRUE.,ITYPE=1.$END", "** ERROR **  1*A  0*B  0*C  0*D  0*E  0*F"),
      msg("", "** ERROR ** NO NAMELIST NAME FOLLOWING $"),
      msg(" $WGPLNF SSPN(2)=1.,CHRDR=1.,2.,CHRDTP=1.,", "** ERROR **  0*A  0*B  1*C  1*D  0*E  0*F"),
      msg(" $END", "** MISSING NAMELIST TERMINATION ADDED **"),
      "  $EXPR05 CLW=0.5,",
      msg(" $EXPR25 CLW=0.5,", "** ERROR ** UNKNOWN NAMELIST NAME"),
      msg(" $FOOBAR X=1.", "** ERROR ** UNKNOWN NAMELIST NAME"),
      msg("   Y=2.", "** ERROR ** UNKNOWN NAMELIST NAME"),
      "  $END",
      msg(" $GRNDEF GRDHT(10)=1.,2.,", "** ERROR **  0*A  0*B  0*C  0*D  1*E  0*F"),
      msg("$FLTCON", "** ILLEGAL CONTROL CARD"),
      " DUMP ALL",
      " DUMP CASE",
      msg("DUMP B,DYNH BODY XYZ LONGNAME", "** ERROR **   2 INCORRECT ARRAY NAMES"),
      msg(" $END", "** MISSING NAMELIST TERMINATION ADDED **"),
      msg("NACA-Q 4 0012", "** ERROR ** INCORRECT LIFTING"),
      " " + at84 + " SURFACE DESIGNATION ON NACA CARD",
      " NACA W 4 0012",
      msg("DIM MM", "** ILLEGAL CONTROL CARD"),
      " DIM CM",
      " PLOTTER",
      msg("GARBAGE", "** ILLEGAL CONTROL CARD"),
      " NEXT CASE",
  };
  EXPECT_EQ(check_lines(run), want);
  // Every card goes to the checked card file, with the three repairs.
  const auto cards = checked_cards();
  // 24 cards go in and three $END cards are added, which gives 27. The second addition, before
  // $EXPR05, lands at index 8, so the DUMP card that was 17th in the deck is at index 18 and the
  // third $END at 19.
  EXPECT_EQ(cards.size(), 27u);
  EXPECT_EQ(cards[3], " $END");
  EXPECT_EQ(cards[4], " $BODY NX=2.,X(0)=1.,ELLIP=2.,BNOSE 1.,R=.5,.5,");
  EXPECT_EQ(cards[19], " $END");
  EXPECT_EQ(cards[20], "NACA-Q 4 0012");
  // The check only reports: the checked file is read from its start.
  std::string rec;
  ASSERT_TRUE(st().units.read(kChecked, rec));
  EXPECT_EQ(rstrip(rec), "CASEID CHECK PAGE");
}

struct CardCase {
  // All but the last card only set up context, such as a group still open, since only the last
  // check line is compared.
  std::vector<std::string> cards;
  std::string last;  // the check line of the last card, trailing blanks cut
};

GTEST_TEST(InputCheck, CountsPerCard) {
  auto errs = [](std::string card, int a, int b, int c, int d, int e, int f) {
    char buf[64];
    // The counts are right-justified in three columns, as on the page. The text takes 11 + 6 * 5 =
    // 41 characters, which fits the buffer with its terminator while every count stays below 1000.
    std::snprintf(buf, sizeof buf, "** ERROR **%3d*A%3d*B%3d*C%3d*D%3d*E%3d*F", a, b, c, d, e, f);
    return " " + card80(card) + "   " + buf;
  };
  std::string name80 = card80(" $FLTCON").substr(0, 75) + "NMACH";
  // MACH=0.5,0.6 without a closing comma fills 21 columns, which leaves 80 - 21 = 59 blanks and so
  // 59 F. Positions carry over to the next card: after MACH(19)=0.5 the value 0.7 goes to element
  // 20 and 0.8 falls past the end, one E on the second card. A group still open when the input
  // ends gets no $END line, so the card itself stays last.
  const CardCase cases[] = {
      {{" $FLTCON NMACH=1.,MACH=0.5,"}, "  $FLTCON NMACH=1.,MACH=0.5,"},
      // One F per blank after the last value of a card without a comma.
      {{" $FLTCON MACH=0.5,0.6"}, errs(" $FLTCON MACH=0.5,0.6", 0, 0, 0, 0, 0, 59)},
      {{" $FLTCON HYPERS=.TRUE.,TR=1.,"}, "  $FLTCON HYPERS=.TRUE.,TR=1.,"},
      {{" $WGPLNF SSPN=1.,2.,"}, errs(" $WGPLNF SSPN=1.,2.,", 0, 0, 0, 1, 0, 0)},
      {{" $FLTCON MACH(20)=1.,2.,"}, errs(" $FLTCON MACH(20)=1.,2.,", 0, 0, 0, 0, 1, 0)},
      {{" $FLTCON MACH( 3 )=1.,"}, "  $FLTCON MACH( 3 )=1.,"},
      {{" $FLTCON MACH(X)=1.,"}, errs(" $FLTCON MACH(X)=1.,", 0, 0, 0, 0, 0, 1)},
      {{" $FLTCON MACH=2*0.5,1.E,+-1.,"}, errs(" $FLTCON MACH=2*0.5,1.E,+-1.,", 0, 0, 0, 0, 0, 2)},
      {{" $FLTCON MACH=0.5,", "   0.7,0.8,"}, "    0.7,0.8,"},
      {{" $FLTCON MACH(19)=0.5,", "   0.7,0.8,"}, errs("   0.7,0.8,", 0, 0, 0, 0, 1, 0)},
      // A name ending in column 80 is followed by a blank there.
      {{name80}, errs(name80, 0, 1, 0, 0, 0, 1)},
      {{" $FLTCON NMACH=1.,ELLIP=2.,ALT=0.,"}, errs(" $FLTCON NMACH=1.,ELLIP=2.,ALT=0.,", 1, 0, 0, 0, 0, 0)},
      {{" $FLTCON NMACH=1.,EXTRA=2.,ALT=0.,"}, errs(" $FLTCON NMACH=1.,EXTRA=2.,ALT=0.,", 1, 0, 0, 0, 0, 0)},
      {{" $EXPR00 CLW=1.,"}, " " + card80(" $EXPR00 CLW=1.,") + "   ** ERROR ** UNKNOWN NAMELIST NAME"},
      {{" $EXPR5 CLW=1.,"}, " " + card80(" $EXPR5 CLW=1.,") + "   ** ERROR ** UNKNOWN NAMELIST NAME"},
      {{" $FLTCONX NMACH=1.,"}, " " + card80(" $FLTCONX NMACH=1.,") + "   ** ERROR ** UNKNOWN NAMELIST NAME"},
      {{" $FLTCON NMACH=1.,", " $BODY NX=2.,"}, "  $BODY NX=2.,"},
      {{" $FLTCON NMACH=1. $END", "", " $BODY NX=2.,"}, "  $BODY NX=2.,"},
      {{"\t$FLTCON"}, " " + card80("\t$FLTCON") + "   ** ILLEGAL CONTROL CARD"},
      {{" $FLTCON NMACH=1.,\t"}, errs(" $FLTCON NMACH=1.,\t", 1, 0, 0, 0, 0, 0)},
  };
  for (const CardCase& c : cases) {
    std::string text;
    for (const auto& k : c.cards) text += k + "\n";
    SCOPED_TRACE(text);
    InputRun run(text);
    run.check();
    const auto lines = check_lines(run);
    // Calling back() on an empty vector is undefined, so an empty page must stop the test first.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), rstrip(c.last));
  }
}

GTEST_TEST(InputCheck, RepairsAGroupLeftOpenBeforeTheNextGroupOrCase) {
  // The open $FLTCON is closed by the start of $BODY, and the open $BODY by NEXT CASE, so four
  // cards become six. $OPTINS ends with its own $END and gets no second one.
  InputRun run({" $FLTCON NMACH=1.,MACH=0.5,", " $BODY NX=2.,", "NEXT CASE", " $OPTINS SREF=1. $END"});
  run.check();
  const std::vector<std::string> want = {" $FLTCON NMACH=1.,MACH=0.5,", " $END", " $BODY NX=2.,", " $END", "NEXT CASE",
                                         " $OPTINS SREF=1. $END"};
  EXPECT_EQ(checked_cards(), want);
}

}  // namespace
}  // namespace veldor
