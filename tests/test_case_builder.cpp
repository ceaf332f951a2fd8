// The case builder and its control cards: listing, flags, SAVE series,
// routing of namelist, EXPR and NACA cards, and the end of the input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input_support.hpp"

namespace veldor {
namespace {

using testing::card80;
using testing::InputRun;
using testing::rstrip;

// The listing lines from the first case page on, trailing blanks cut.
std::vector<std::string> case_lines(const InputRun& run) {
  // The flag latches at the first header, so pages of later cases and the closing END OF JOB line
  // are kept too, while anything printed before the first case is dropped.
  std::vector<std::string> out;
  bool on = false;
  for (const auto& l : run.listing()) {
    if (l.find("THE FOLLOWING IS A LIST OF ALL INPUT CARDS") != std::string::npos) on = true;
    if (on) out.push_back(rstrip(l));
  }
  return out;
}

// The identification text is stored one character to a word, so only character 0 of each word is
// taken. The 74 words are what an 80-column card has left after the six letters of CASEID. The
// blank after CASEID is part of the text, hence the leading blank in " TEST RUN 1".
std::string idtext() {
  std::string s;
  for (std::size_t w = 0; w < 74; ++w) s += st().caseid[caseid::IDTEXT + w].ch(0);
  return rstrip(s);
}

// Reads the shared state as the last next_case left it, so a check belongs before the next call,
// which fills the same words again.
int err(Wd<lay::ErrorRec> w) { return st().error.ival(w); }
int flag(Wd<lay::Flolog> w) { return st().flolog.ival(w); }

GTEST_TEST(CaseBuilder, ListsTheCaseAndReadsItsNamelists) {
  InputRun run({"CASEID TEST RUN 1", " $FLTCON NMACH=1.,MACH=.5,ALT=0.$END", "NEXT CASE"});
  run.check();
  ASSERT_TRUE(run.next_case());
  // IRUN is 1 when the case may run and 0 when an input error stops it; next_case returns true for
  // both.
  EXPECT_EQ(err(error::IRUN), 1);
  EXPECT_EQ(idtext(), " TEST RUN 1");
  EXPECT_EQ(flag(flolog::LCASID), 1);
  EXPECT_EQ(flag(flolog::LFLTCN), 1);
  EXPECT_EQ(flag(flolog::LSUBS), 1);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.5f);
  EXPECT_FALSE(run.next_case());
  EXPECT_EQ(run.status(), 0);
  // The second next_case finds no case but has already opened a page, so the header appears twice,
  // the second time with no cards under it. Each card is echoed behind one carriage-control
  // column, which is why the namelist card, itself starting with a blank, shows two blanks.
  const std::vector<std::string> want = {
      "1          THE FOLLOWING IS A LIST OF ALL INPUT CARDS FOR THIS CASE.",
      "",
      " CASEID TEST RUN 1",
      "  $FLTCON NMACH=1.,MACH=.5,ALT=0.$END",
      " NEXT CASE",
      "1          THE FOLLOWING IS A LIST OF ALL INPUT CARDS FOR THIS CASE.",
      "",
      "1 END OF JOB.",
  };
  EXPECT_EQ(case_lines(run), want);
}

// Pairs a card with a predicate on the state. The predicate runs only after next_case, so it sees
// what the card has set.
struct ControlCase {
  const char* card;
  std::function<bool()> set;
};

GTEST_TEST(CaseBuilder, ControlCards) {
  // SAVEX must set KSAVE just as SAVE does, so the letters after the keyword do not spoil the
  // match. The three DIM cards fix the numbering of the systems: IN is 2, M is 3 and CM is 4.
  const ControlCase cases[] = {
      {"SAVEX", [] { return err(error::KSAVE) == 1; }},
      {"PLOTTER", [] { return flag(flolog::LPLOT) == 1; }},
      {"TRIM", [] { return flag(flolog::LTRIM) == 1; }},
      {"DAMP", [] { return flag(flolog::LDAMP) == 1; }},
      {"PART", [] { return flag(flolog::LPART) == 1; }},
      {"BUILD", [] { return flag(flolog::LBUILD) == 1; }},
      {"PRINT EXTRAP", [] { return err(error::IXTRAP) == 1; }},
      {"NAMELIST", [] { return err(error::INMLST) == 1; }},
      {"DUMP ALL", [] { return err(error::DMPALL) == 1; }},
      {"DUMP CASE", [] { return err(error::DMPCAS) == 1; }},
      // B and A are the first two DUMP names, BODY the first of the block dumps.
      {"DUMP B,DYNH BODY", [] {
         // The name list is split at commas as well as blanks, so B, DYNH and BODY each set their
         // own flag. The last term watches the neighbour of B: a lookup that is off by one would
         // set it.
         return err(error::DUMPS1.first()) == 1 && err(error::DMPDYH) == 1 && err(error::DMPBLK.first()) == 1 &&
                err(error::DUMPS1 + 1) == 0;
       }},
      {"DERIV RAD", [] { return flag(flolog::LDERAD) == 1; }},
      {"DIM M", [] { return st().caseid.ival(caseid::DIMSYS) == 3; }},
      {"DIM CM", [] { return st().caseid.ival(caseid::DIMSYS) == 4; }},
      {"DIM IN", [] { return st().caseid.ival(caseid::DIMSYS) == 2; }},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.card);
    // Each card gets a deck of its own with the same FLTCON group, because a deck without any
    // namelist ends the run instead of yielding a case.
    InputRun run({c.card, " $FLTCON NMACH=1.,MACH=.5 $END"});
    run.check();
    ASSERT_TRUE(run.next_case());
    EXPECT_EQ(err(error::IRUN), 1);
    EXPECT_TRUE(c.set());
  }
}

GTEST_TEST(CaseBuilder, ErrorCardsStopTheCase) {
  // The rejected cards are an unknown word, an unknown unit, a group name starting in column 1, an
  // unknown group, and an EXPR name with one digit where the accepted ones have two.
  for (const char* bad : {"GARBAGE", "DIM MM", "$FLTCON", " $FOOBAR X=1.", " $EXPR5 CLW=1."}) {
    SCOPED_TRACE(bad);
    InputRun run({" $FLTCON NMACH=1.,MACH=.5 $END", bad, "NEXT CASE"});
    run.check();
    ASSERT_TRUE(run.next_case());
    EXPECT_EQ(err(error::IRUN), 0);
    const auto l = case_lines(run);
    const std::vector<std::string> want = {" ERROR IN CARD BELOW", " " + rstrip(bad), " NEXT CASE",
                                           " ERROR(S),THIS CASE NOT RUN"};
    // The four lines before the last must be the message, the bad card, the NEXT CASE card and the
    // summary. The last line is a bare page eject.
    EXPECT_EQ(std::vector<std::string>(l.end() - 5, l.end() - 1), want);
    EXPECT_EQ(l.back(), "1");
  }
}

GTEST_TEST(CaseBuilder, DumpNamesNotInTheTableAreReported) {
  // DUMP ALL is a command only when ALL stands alone. With X after it, ALL is looked up as an
  // ordinary name, so both names are reported and DMPALL stays 0.
  InputRun run({"DUMP ALL X", " $FLTCON NMACH=1.,MACH=.5 $END"});
  run.check();
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 1);  // the case still runs
  EXPECT_EQ(err(error::DMPALL), 0);
  const auto l = case_lines(run);
  const std::vector<std::string> want = {" DUMP ALL X", " ERROR-THE CARD BELOW", " DUMP ALL X",
                                         " CONTAINS ILLEGAL VARIABLE NAME TO BE DUMPED.NAME IS ALL",
                                         " ERROR-THE CARD BELOW", " DUMP ALL X",
                                         " CONTAINS ILLEGAL VARIABLE NAME TO BE DUMPED.NAME IS X"};
  // Skips the page header and the blank line under it, then compares the echoed card and the two
  // three-line messages.
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 9), want);
}

GTEST_TEST(CaseBuilder, DimAndDerivCarryAcrossCases) {
  InputRun run({"DIM M", "DERIV RAD", " $FLTCON NMACH=1.,MACH=.5 $END", "NEXT CASE",  //
                " $FLTCON NMACH=1.,MACH=.6 $END", "NEXT CASE",                        //
                "DIM MM", "DERIV DEG", " $FLTCON NMACH=1.,MACH=.7 $END", "NEXT CASE",  //
                " $FLTCON NMACH=1.,MACH=.8 $END"});
  run.check();
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().caseid.ival(caseid::DIMSYS), 3);
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().caseid.ival(caseid::DIMSYS), 3);
  EXPECT_EQ(flag(flolog::LDERAD), 1);
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 0);  // the unknown unit is an error card
  ASSERT_TRUE(run.next_case());
  // The dimension system in force before the unknown unit stays in force.
  EXPECT_EQ(st().caseid.ival(caseid::DIMSYS), 3);
  // DERIV DEG stood in the rejected third case, after its bad DIM card. It must still take effect
  // and carry over, so cards that follow an error card are interpreted.
  EXPECT_EQ(flag(flolog::LDERAD), 0);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.8f);
}

GTEST_TEST(CaseBuilder, SaveSeries) {
  InputRun run({"SAVE", " $FLTCON NMACH=1.,MACH=0.4 $END", "NEXT CASE",  //
                "SAVE", "DIM M", " $OPTINS SREF=5. $END", "NEXT CASE",     //
                " $BODY NX=2.,X=0.,1.,R=0.,1. $END", "NEXT CASE",          //
                " $FLTCON NMACH=1.,MACH=0.7 $END"});
  run.check();
  ASSERT_TRUE(run.next_case());
  // NSAVNL counts the namelists of the whole series, not of one case: FLTCON makes 1, OPTINS 2 and
  // BODY 3 over the three cases.
  EXPECT_EQ(st().caseid.ival(caseid::NSAVNL), 1);
  ASSERT_TRUE(run.next_case());
  // The saved FLTCON is read again before the case's own OPTINS.
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.4f);
  EXPECT_EQ(st().option.r(option::SREF), 5.0f);
  EXPECT_EQ(st().caseid.ival(caseid::NSAVNL), 2);
  EXPECT_TRUE(run.has_line("0*** WARNING *** THIS IS A SAVE CASE AND THE DIMENSION SYSTEM HAS BEEN CHANGED"));
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.4f);
  EXPECT_EQ(st().option.r(option::SREF), 5.0f);
  EXPECT_EQ(flag(flolog::LBODY), 1);
  // The third case has no SAVE card but still belongs to the series: its BODY group is added to
  // the count, and the saved groups are read before it.
  EXPECT_EQ(st().caseid.ival(caseid::NSAVNL), 3);
  // The series ended with the case without SAVE.
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.7f);
  // Nothing of the finished series may leak into this case, so a word that its own cards do not
  // give is back at UNUSED.
  EXPECT_EQ(st().option.r(option::SREF), UNUSED);
  EXPECT_EQ(flag(flolog::LBODY), 0);
  EXPECT_FALSE(run.next_case());
}

GTEST_TEST(CaseBuilder, SavedNamelistsRunOnceMoreAtTheEndOfTheInput) {
  // The deck holds one case, yet two calls succeed. The series is still open when the input ends,
  // so the saved FLTCON makes up a second case by itself; only the third call reports the end.
  InputRun run({"SAVE", " $FLTCON NMACH=1.,MACH=0.4 $END", "NEXT CASE"});
  run.check();
  ASSERT_TRUE(run.next_case());
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 1);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.4f);
  EXPECT_FALSE(run.next_case());
  EXPECT_EQ(run.status(), 0);
}

// A SAVE series of n OPTINS groups in its first case, then a case with
// one more group, a DAMP card and a FLTCON group, then an ordinary case.
std::string save_series(int first) {
  // The second case brings the series to first + 2 namelists: 298 gives 300 and 300 gives 302.
  // DAMP and FLTCON stand after the second OPTINS so that a test can tell whether cards behind an
  // overflow are still interpreted.
  std::string deck = "SAVE\n";
  for (int k = 0; k < first; ++k) deck += " $OPTINS SREF=1. $END\n";
  deck += "NEXT CASE\n $OPTINS SREF=2. $END\nDAMP\n $FLTCON NMACH=1.,MACH=0.3 $END\nNEXT CASE\n";
  deck += " $FLTCON NMACH=1.,MACH=0.9 $END\n";
  return deck;
}

GTEST_TEST(CaseBuilder, SaveSeriesOfThreeHundredNamelists) {
  InputRun run(save_series(298));
  run.check();
  ASSERT_TRUE(run.next_case());
  ASSERT_TRUE(run.next_case());  // 298 + 2: the 300th is accepted
  EXPECT_EQ(err(error::IRUN), 1);
  // The saved groups set SREF to 1 and the case's own group is read after them, so 2 must win.
  EXPECT_EQ(st().option.r(option::SREF), 2.0f);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.3f);
}

GTEST_TEST(CaseBuilder, SaveSeriesOverflowSkipsTheRestOfTheCase) {
  InputRun run(save_series(300));
  run.check();
  ASSERT_TRUE(run.next_case());
  ASSERT_TRUE(run.next_case());  // the 301st draws the message
  EXPECT_EQ(err(error::IRUN), 0);
  EXPECT_EQ(flag(flolog::LDAMP), 0);  // nothing after it is interpreted
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), UNUSED);
  EXPECT_TRUE(run.has_line(" -ERROR--NUMBER OF NAMELISTS IN A SERIES OF SAVE CASES EXCEEDS 300"));
  // The overflow has its own message and does not go through the usual error-card summary,
  // although IRUN is 0 in both situations.
  EXPECT_FALSE(run.has_line(" ERROR(S),THIS CASE NOT RUN"));
  // The next case starts a fresh series from its own cards.
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 1);
  // The count is 1 and not 0, since the case's own FLTCON is counted even without a SAVE card.
  EXPECT_EQ(st().caseid.ival(caseid::NSAVNL), 1);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.9f);
  EXPECT_EQ(st().option.r(option::SREF), UNUSED);
  EXPECT_FALSE(run.next_case());
  EXPECT_EQ(run.status(), 0);
}

GTEST_TEST(CaseBuilder, ExprGroupsGoToTheExperimentalCardFile) {
  InputRun run({" $FLTCON NMACH=2.,MACH=0.5,0.7 $END", " $EXPR05 CLW=1.,", "   CDW=0.1 $END",
                " $EXPR12 CLW=2. $END", " $OPTINS SREF=3. $END"});
  run.check();
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 1);
  // The two digits leave the group name and go into EXPLST in card order, so 05 is stored as 5 and
  // 12 follows it.
  EXPECT_EQ(st().exper.ival(exper::NEXPR), 2);
  EXPECT_EQ(st().exper.ival(exper::EXPLST), 5);
  EXPECT_EQ(st().exper.ival(exper::EXPLST + 1), 12);
  std::vector<std::string> expr;
  for (const auto& r : st().units.records(kExprCards)) expr.push_back(rstrip(r));
  // The digits are overwritten with blanks, not squeezed out, so the rest of the card keeps its
  // columns. A group that runs over two cards is copied whole, and the FLTCON and OPTINS groups
  // stay out of this file.
  const std::vector<std::string> want = {" $EXPR   CLW=1.,", "   CDW=0.1 $END", " $EXPR   CLW=2. $END"};
  EXPECT_EQ(expr, want);
  EXPECT_EQ(st().option.r(option::SREF), 3.0f);
}

GTEST_TEST(CaseBuilder, NacaCardsAreStoredForTheirSurface) {
  // A NACA card inside an open group and after a blank card: the group is
  // closed before it and the card itself is found.
  InputRun run({" $FLTCON NMACH=1.,MACH=0.3,", "NACA W 4 0012", " $WGPLNF SSPN=5.,CHRDR=2. $END", "",
                "NACA H 5 23012", "NACA Q 1 0012"});
  run.check();
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(err(error::IRUN), 1);
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.3f);
  EXPECT_EQ(st().wingi.r(surfi::SSPN), 5.0f);
  // The card is stored one character to a word, 80 words in all, in the block of the surface it
  // names.
  auto naca = [](const Block& b) {
    std::string s;
    for (std::size_t w = 0; w < 80; ++w) s += b[secin::NACA + w].ch(0);
    return rstrip(s);
  };
  EXPECT_EQ(naca(st().ibw), "NACA W 4 0012");
  EXPECT_EQ(naca(st().ibh), "NACA H 5 23012");
  EXPECT_EQ(flag(flolog::LWGSCH), 1);
  EXPECT_EQ(flag(flolog::LHTSCH), 1);
  // Q is not a known surface letter: that card sets no section flag here, and IRUN above shows
  // that it does not stop the case either.
  EXPECT_EQ(flag(flolog::LVTSCH), 0);
  EXPECT_TRUE(st().ibw[secin::NACA].is_text("N"));
}

GTEST_TEST(CaseBuilder, NoGroupIsLostToAStrayGroupEnd) {
  // The first case has a lone group end between two groups, and the second leaves its FLTCON open
  // until NEXT CASE closes it. The third then checks that both of its groups are read, so neither
  // irregularity shifts the pairing of starts and ends.
  InputRun run({" $FLTCON NMACH=1.,MACH=0.5 $END", " $END", " $OPTINS SREF=4. $END", "NEXT CASE",  //
                " $FLTCON NMACH=1.,MACH=0.6,", "NEXT CASE",                                     //
                " $SYNTHS XCG=1. $END", " $OPTINS SREF=3. $END"});
  run.check();
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().option.r(option::SREF), 4.0f);
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(st().flgtcd.r(flgtcd::MACH), 0.6f);
  ASSERT_TRUE(run.next_case());
  EXPECT_EQ(flag(flolog::LSYNTH), 1);
  EXPECT_EQ(st().syntss.r(syntss::XCG), 1.0f);
  EXPECT_EQ(st().option.r(option::SREF), 3.0f);
}

GTEST_TEST(CaseBuilder, ANamelistInputErrorEndsTheRunNonZero) {
  // FOO is not a FLTCON variable. Unlike a bad control card, which costs only its own case, this
  // ends the whole run with a positive status and no END OF JOB line.
  InputRun run({" $FLTCON NMACH=1.,MACH=0.5,FOO=1. $END", "NEXT CASE", " $FLTCON NMACH=1. $END"});
  EXPECT_GT(run.run_all(), 0);
  EXPECT_TRUE(run.has_line("0*** EXECUTION TERMINATING DUE TO NAMELIST ERROR."));
  EXPECT_FALSE(run.has_line("1 END OF JOB."));
}

GTEST_TEST(CaseBuilder, InputWithoutNamelistsEndsTheRun) {
  // Control cards alone do not make a case, so DAMP between separators ends the same way as an
  // empty deck: status 0 and END OF JOB as the last line.
  for (const char* deck : {"", "NEXT CASE\n", "DAMP\nNEXT CASE\nNEXT CASE\n"}) {
    SCOPED_TRACE(deck);
    InputRun run(deck);
    EXPECT_EQ(run.run_all(), 0);
    EXPECT_EQ(run.listing().back(), "1 END OF JOB.");
  }
}

}  // namespace
}  // namespace veldor
