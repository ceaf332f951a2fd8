// Experimental data: card counts, selection by Mach index, substitution by
// element, the kind flags, fairing passes and the echo.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/cards.hpp"
#include "run/experimental.hpp"
#include "run/run.hpp"
#include "deck_fixture.hpp"
#include "power_fixture.hpp"

namespace veldor {
namespace {

void fresh() {
  reset_state();
  State& s = st();
  for (int u : {kListing, kExprCards, kMachExpr, kExtrap}) s.units.open_scratch(u);
  INITZE();
  s.exper.fill_int(exper::LIST, 0);
  s.exper.seti(exper::NEXPRM, 0);
  s.exper.seti(exper::IMEXPR, 0);
  s.exper.fill_int(exper::FLAGS, 0);
  s.exper.fill(exper::ANGLES, UNUSED);
  s.overly.seti(overly::IFAIR, 1);
}

// An EXPR namelist for Mach index nn as the case builder files it: the start
// card with columns 7 and 8 blanked, then its cards.
void expr(int nn, std::initializer_list<const char*> cards) {
  State& s = st();
  const int n = s.exper.ival(exper::NEXPR) + 1;
  s.exper.seti(exper::NEXPR, n);
  if (n <= 100) s.exper.seti(exper::EXPLST + static_cast<std::size_t>(n) - 1, nn);
  bool first = true;
  for (const char* c : cards) {
    write_card(kExprCards, Card::of(first ? std::string(" $EXPR  ") + c : std::string(" ") + c));
    first = false;
  }
}

// The condition of Mach index m: the static reset, then the selection.
void condition(int m) {
  st().overly.seti(overly::IMACH, m);
  st().overly.seti(overly::IPASS, 1);
  M51O63();
  M48O60();
}

GTEST_TEST(ExperimentalData, SubstitutedByElementAtItsMachIndexOnly) {
  fresh();
  State& s = st();
  expr(2, {"CLW(1)=0.5,", "CDW(2)=0.02 $"});
  M34O42();
  EXPECT_EQ(s.exper.ival(exper::NEXPR), 1);
  EXPECT_EQ(s.exper.ival(exper::EXPLST), 2 + 1000 * 2);  // Mach index and two cards
  for (int m : {1, 2, 3}) {
    condition(m);
    const bool here = m == 2;
    EXPECT_EQ(s.exper.ival(exper::IEXACT), here ? 1 : 0) << m;
    EXPECT_EQ(s.exper.ival(exper::IXWING), here ? 1 : 0) << m;
    EXPECT_EQ(s.iwing.r(iom::CL), here ? 0.5f : UNUSED) << m;
    // A wing step overwrites the block; the substitution restores the given
    // elements and leaves the others as computed.
    for (std::size_t i = 0; i < 3; ++i) {
      s.iwing.set(iom::CL + i, 0.3f + 0.1f * static_cast<float>(i));
      s.iwing.set(iom::CD + i, 0.01f);
    }
    EXSUBT();
    EXPECT_EQ(s.iwing.r(iom::CL), here ? 0.5f : 0.3f) << m;
    EXPECT_EQ(s.iwing.r(iom::CL + 1), 0.4f);
    EXPECT_EQ(s.iwing.r(iom::CD + 1), here ? 0.02f : 0.01f);
    EXPECT_EQ(s.iwing.r(iom::CD), 0.01f);
  }
  // Every altitude of the Mach index gets the same data.
  condition(2);
  EXPECT_EQ(s.iwing.r(iom::CL), 0.5f);
}

GTEST_TEST(ExperimentalData, LaterNamelistOfAMachIndexWins) {
  fresh();
  State& s = st();
  expr(1, {"CLW(1)=0.5, CLW(2)=0.7 $"});
  expr(2, {"CLW(1)=9.0 $"});
  expr(1, {"CLW(1)=0.6", " $"});
  M34O42();
  EXPECT_EQ(s.exper.ival(exper::EXPLST + 2), 1 + 2000);
  condition(1);
  EXPECT_EQ(s.exper.ival(exper::NEXPRM), 2);
  EXPECT_EQ(s.iwing.r(iom::CL), 0.6f);
  EXPECT_EQ(s.iwing.r(iom::CL + 1), 0.7f);
  condition(2);
  EXPECT_EQ(s.exper.ival(exper::NEXPRM), 1);
  EXPECT_EQ(s.iwing.r(iom::CL), 9.0f);
  EXPECT_EQ(s.iwing.r(iom::CL + 1), UNUSED);
}

GTEST_TEST(ExperimentalData, KindFlagsLookAtTheFirstAngle) {
  struct Case {
    const char* card;
    Wd<lay::Exper> flag;
    bool set;
  };
  const Case cases[] = {
      {"CLW(3)=0.7 $", exper::IXWING, false},
      {"CMAB(1)=-0.01 $", exper::IXBODY, true},
      {"CDH=0.01 $", exper::IXHT, true},
      {"CDV=0.004 $", exper::IXVT, true},
      {"CLAWB(1)=0.09 $", exper::IXBW, true},
      {"QOQINF(1)=0.9, EPSLON(1)=1.5, DEODA(1)=0.4 $", exper::IXDEDA, true},
  };
  for (const Case& c : cases) {
    fresh();
    expr(1, {c.card});
    M34O42();
    condition(1);
    EXPECT_EQ(st().exper.ival(c.flag), c.set ? 1 : 0) << c.card;
  }
  EXPECT_EQ(st().exper.ival(exper::IXQ), 1);
  EXPECT_EQ(st().exper.ival(exper::IXEPS), 1);
  EXPECT_EQ(st().idwash.r(idwash::EPSLON), 1.5f);
  // CLW(3) alone replaces its element although the wing flag stays clear.
  fresh();
  expr(1, {"CLW(3)=0.7, ALPOW=2.5 $"});
  M34O42();
  condition(1);
  EXPECT_EQ(st().iwing.r(iom::CL + 2), 0.7f);
  EXPECT_EQ(st().exper.r(exper::ALPOW), 2.5f);
  EXPECT_EQ(st().exper.r(exper::ALPLW), UNUSED);
}

GTEST_TEST(ExperimentalData, FairingPassesAndCasesWithoutDataSubstituteNothing) {
  fresh();
  State& s = st();
  expr(1, {"CLW(1)=0.5 $"});
  M34O42();
  condition(1);
  s.iwing.set(iom::CL, 0.3f);
  s.overly.seti(overly::IFAIR, -2);
  EXSUBT();
  EXPECT_EQ(s.iwing.r(iom::CL), 0.3f);
  s.overly.seti(overly::IFAIR, 1);
  EXSUBT();
  EXPECT_EQ(s.iwing.r(iom::CL), 0.5f);
  // No namelist for the Mach index: nothing applies.
  condition(4);
  s.iwing.set(iom::CL, 0.3f);
  EXSUBT();
  EXPECT_EQ(s.iwing.r(iom::CL), 0.3f);
}

GTEST_TEST(ExperimentalData, EchoedBetweenPageBreaksWithTheNamelistCard) {
  for (bool card : {false, true}) {
    fresh();
    State& s = st();
    s.error.seti(error::INMLST, card ? 1 : 0);
    expr(1, {"CLW(1)=0.5 $"});
    M34O42();
    condition(1);
    const auto& recs = s.units.records(kListing);
    std::string out;
    for (const auto& r : recs) out += r + "\n";
    EXPECT_EQ(out.find("1$EXPR") != std::string::npos, card) << out;
    EXPECT_EQ(out.find("CLW") != std::string::npos, card);
    if (card) {
      EXPECT_EQ(recs.back().substr(0, 1), "1");
      EXPECT_NE(out.find("CLW    = 0.5000000    ,"), std::string::npos) << out;
    }
  }
}

GTEST_TEST(ExperimentalData, MoreThanAHundredNamelistsUseTheFirstHundred) {
  fresh();
  State& s = st();
  for (int k = 0; k < 101; ++k) expr(1 + k % 3, {"CDB(1)=0.1 $"});
  M34O42();
  EXPECT_EQ(s.exper.ival(exper::NEXPR), 100);
  EXPECT_EQ(s.exper.ival(exper::EXPLST + 99), 1 + 99 % 3 + 1000);
  std::string out;
  for (const auto& r : s.units.records(kListing)) out += r + "\n";
  EXPECT_NE(out.find("0 **WARNING** THERE ARE 101 EXPERIMENTAL DATA NAMELISTS FOR THIS CASE, "
                     "THE MAXIMUM IS 100\n               THE FIRST 100 WILL BE USED\n\n\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// Through the program: measured data of two Mach indices, echoed with the
// NAMELIST card at each condition that has data, and carried over a SAVE
// series into the next case, which adds data of its own.
const std::string kDeck = std::string(R"(CASEID MEASURED DATA AT TWO MACH NUMBERS
 $FLTCON NMACH=2.0,MACH=0.2,0.4,NALPHA=5.0,ALSCHD=-4.0,0.0,4.0,8.0,12.0,
   NALT=2.0,ALT=0.0,0.0$
)") + powertest::kTrainerCards + R"( $WGSCHR TOVC=0.15,XOVC=0.30,DELTAY=3.7,CLI=0.3,ALPHAI=2.0,
   CLALPA=0.105,0.108,CLMAX=1.45,1.40,CM0=-0.05,CLMAXL=1.45$
 $HTSCHR TOVC=0.09,XOVC=0.30,DELTAY=2.2,CLALPA=0.100,0.102,
   CLMAX=1.0,1.0,CLMAXL=1.0$
 $EXPR02 QOQINF=0.91,0.92,0.93,0.94,0.95$
 $EXPR01 CLW(1)=-0.25$
NAMELIST
SAVE
NEXT CASE
CASEID THE SAVE SERIES GOES ON
 $EXPR02 QOQINF(5)=0.85$
NEXT CASE
)";

GTEST_TEST(ExperimentalData, DeckWithTwoMachIndicesAndASaveSeries) {
  const auto out = testing_deck::run_deck(kDeck, "experimental_deck");
  ASSERT_FALSE(out.empty());
  std::vector<std::string> q_rows;  // downwash rows of every condition, in order
  int echoes = 0, cases = 0;
  for (const std::string& r : out) {
    if (r.find("THE FOLLOWING IS A LIST OF ALL INPUT CARDS FOR THIS CASE.") != std::string::npos)
      ++cases;
    if (r.rfind("1$EXPR", 0) == 0 && cases == 1) ++echoes;
    if (r.size() > 50 && r.rfind("                                     ", 0) == 0 &&
        r.find('.') != std::string::npos && r.substr(37, 5) == "-4.0 ")
      q_rows.push_back(r);
  }
  // The first case echoes the data at both of its conditions.
  EXPECT_EQ(echoes, 2);
  ASSERT_EQ(q_rows.size(), 4u);
  const auto q = [](const std::string& r) { return r.substr(41, 11); };
  EXPECT_EQ(q(q_rows[0]), "      1.000");  // Mach index 1: computed
  EXPECT_EQ(q(q_rows[1]), "      0.910");  // Mach index 2: measured
  EXPECT_EQ(q(q_rows[2]), "      1.000");
  EXPECT_EQ(q(q_rows[3]), "      0.910");  // still measured in the next case
  std::string all;
  for (const std::string& r : out) all += r + "\n";
  EXPECT_NE(all.find("                                     12.0      0.850"), std::string::npos)
      << all;  // the next case's own element
  EXPECT_EQ(all.find("ERROR(S),THIS CASE NOT RUN"), std::string::npos);
}

}  // namespace
}  // namespace veldor
