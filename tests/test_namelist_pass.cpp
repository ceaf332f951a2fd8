// The namelist pass of a case: flags, limits and defaults, the body
// definition, planform codes, regimes, and the echo of the final inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input_support.hpp"

namespace veldor {
namespace {

using testing::InputRun;
using testing::rstrip;

// These three helpers read the shared state, so they show the result of the case read last. Flags
// are read as integers and the other two records as reals.
int flag(Wd<lay::Flolog> w) { return st().flolog.ival(w); }
float fl(Wd<lay::Flgtcd> w) { return st().flgtcd.r(w); }
float body(Wd<lay::Bodyi> w) { return st().bodyi.r(w); }

// Reads one case made of the FLTCON card and the given cards.
std::unique_ptr<InputRun> one_case(std::vector<std::string> cards) {
  // A subsonic FLTCON card opens every deck, so a test that is not about Mach numbers still has
  // valid ones. A test may add its own FLTCON card, whose values then replace these.
  std::string deck = " $FLTCON NMACH=1.,MACH=0.5 $END\n";
  for (const auto& c : cards) deck += c + "\n";
  auto run = std::make_unique<InputRun>(deck);
  run->check();
  EXPECT_TRUE(run->next_case());
  // The run is handed back so that the caller can search its listing, while the settled inputs
  // stay in st().
  return run;
}

// One deck with its checks. The function takes no arguments because it reads st(), so it has to
// run right after its own cards have been read.
struct PassCase {
  const char* what;
  std::vector<std::string> cards;
  std::function<void()> expect;
};

GTEST_TEST(NamelistPass, SettlesTheInputs) {
  const float pi = 3.1415927f;
  const PassCase cases[] = {
      {"FLTCON limits when not given", {},
       [] {
         // Limits that are not given take 0.6 and 1.4, and TR takes 0.
         EXPECT_EQ(fl(flgtcd::STMACH), 0.6f);
         EXPECT_EQ(fl(flgtcd::TSMACH), 1.4f);
         EXPECT_EQ(fl(flgtcd::TR), 0.0f);
       }},
      {"FLTCON limits low", {" $FLTCON STMACH=0.5,TSMACH=1.0,TR=0. $END"},
       [] {
         // Values below the range are raised to its lower end: 0.5 becomes 0.6 and 1.0 becomes
         // 1.01.
         EXPECT_EQ(fl(flgtcd::STMACH), 0.6f);
         EXPECT_EQ(fl(flgtcd::TSMACH), 1.01f);
         EXPECT_EQ(fl(flgtcd::TR), 0.0f);
       }},
      {"FLTCON limits high", {" $FLTCON STMACH=1.2,TSMACH=2.,TR=5. $END"},
       [] {
         // Values above the range are lowered: 1.2 becomes 0.99, 2 becomes 1.4 and 5 becomes 1.
         EXPECT_EQ(fl(flgtcd::STMACH), 0.99f);
         EXPECT_EQ(fl(flgtcd::TSMACH), 1.4f);
         EXPECT_EQ(fl(flgtcd::TR), 1.0f);
       }},
      {"regimes", {" $FLTCON NMACH=3.,MACH=0.5,0.9,1.5 $END"},
       [] {
         // With the default limits 0.6 and 1.4, the Mach numbers 0.5, 0.9 and 1.5 fall one in each
         // regime, so all three flags are set together.
         EXPECT_EQ(flag(flolog::LSUBS), 1);
         EXPECT_EQ(flag(flolog::LTRANS), 1);
         EXPECT_EQ(flag(flolog::LSUPER), 1);
       }},
      {"only the first NMACH Mach numbers count", {" $FLTCON NMACH=1.,MACH=0.5,1.5 $END"},
       [] { EXPECT_EQ(flag(flolog::LSUPER), 0); }},
      {"ITYPE default", {" $BODY NX=1.,X=0.,R=1. $END"}, [] { EXPECT_EQ(body(bodyi::ITYPE), 2.0f); }},
      {"ITYPE high", {" $BODY NX=1.,X=0.,R=1.,ITYPE=7. $END"}, [] { EXPECT_EQ(body(bodyi::ITYPE), 3.0f); }},
      {"ITYPE low", {" $BODY NX=1.,X=0.,R=1.,ITYPE=0. $END"}, [] { EXPECT_EQ(body(bodyi::ITYPE), 1.0f); }},
      {"circular body from R", {" $BODY NX=2.,X=0.,1.,R=1.,2. $END"},
       [pi] {
         // The second station has R = 2, hence an area of 4 pi and a perimeter of 4 pi. R alone is
         // enough to define the body, and ELLIP is filled in as 1.
         EXPECT_FLOAT_EQ(body(bodyi::S + 1), pi * 4.0f);
         EXPECT_FLOAT_EQ(body(bodyi::P + 1), 2.0f * pi * 2.0f);
         EXPECT_FLOAT_EQ(body(bodyi::R + 1), 2.0f);
         EXPECT_EQ(body(bodyi::ELLIP), 1.0f);
         EXPECT_EQ(st().error.ival(error::IRUN), 1);
       }},
      {"elliptic body from R", {" $BODY NX=1.,X=0.,R=1.,ELLIP=2. $END"},
       [pi] {
         // With R = 1 and ELLIP = 2 the semi-axes are 1 and 2: the area is 2 pi and the perimeter
         // 2 pi sqrt((1 + 4) / 2). R is then replaced by the radius of the circle of equal area,
         // sqrt(2), so later readers do not find the card's value.
         EXPECT_FLOAT_EQ(body(bodyi::S), 2.0f * pi);
         EXPECT_FLOAT_EQ(body(bodyi::P), 2.0f * pi * std::sqrt(2.5f));
         EXPECT_FLOAT_EQ(body(bodyi::R), std::sqrt(2.0f));
       }},
      {"body from S", {" $BODY NX=1.,X=0.,S=3.1415927 $END"},
       [pi] {
         // S alone is enough too: R is sqrt(S / pi) = 1, and the perimeter follows from it.
         EXPECT_FLOAT_EQ(body(bodyi::R), 1.0f);
         EXPECT_FLOAT_EQ(body(bodyi::P), 2.0f * pi);
       }},
      {"ELLIP 0 reads as not given", {" $BODY NX=1.,X=0.,R=1.,S=1.,P=1.,ELLIP=0. $END"},
       [] { EXPECT_EQ(body(bodyi::ELLIP), 1.0f); }},
      {"body not adequately defined", {" $BODY NX=2.,X=0.,1.,R=1.,1.,S=2.,2. $END"},
       [] { EXPECT_EQ(st().error.ival(error::IRUN), 0); }},
      {"sweeps into the geometry record", {" $WGPLNF SAVSI=30.,SAVSO=10. $END"},
       [] {
         // The sweeps land in the degree word of their angle records. SWAUX has no card value and
         // must read 0, not the marker for an input that was not given.
         EXPECT_EQ(st().wingd.angle(surf::SAVSIR).deg(), 30.0f);
         EXPECT_EQ(st().wingd.angle(surf::SAVSOR).deg(), 10.0f);
         EXPECT_EQ(st().wingd.angle(surf::SWAUX).deg(), 0.0f);
       }},
      {"ventral-fin sweeps", {" $VFPLNF SAVSI=45. $END"},
       [] { EXPECT_EQ(st().vtdata.sub(vtdata::VF).angle(surf::SAVSIR).deg(), 45.0f); }},
      {"SYNTHS copies into the body record", {" $SYNTHS XCG=4.,XW=3.,ZW=1.,ALIW=2.,ZCG=-1. $END"},
       [] {
         EXPECT_EQ(st().bdata.r(bdata::XCG), 4.0f);
         EXPECT_EQ(st().bdata.r(bdata::ALIW), 2.0f);
         EXPECT_EQ(st().bdata.r(bdata::ZCG), -1.0f);
       }},
      {"planform codes", {" $WGPLNF SSPN=1. $END", " $HTPLNF TYPE=2. $END", " $VTPLNF TYPE=4. $END", " $VFPLNF TYPE=3. $END"},
       [] {
         // The number in the TYPE word is replaced by four letters: 1 gives STRA, 2 DOUB, 3 CRAN
         // and 4 CURV. A planform without TYPE is treated as 1.
         EXPECT_TRUE(st().wingi[surfi::TYPE].is_text("STRA"));
         EXPECT_TRUE(st().hti[surfi::TYPE].is_text("DOUB"));
         EXPECT_TRUE(st().vti[surfi::TYPE].is_text("CURV"));
         EXPECT_TRUE(st().vti.sub(vti::VF)[surfi::TYPE].is_text("CRAN"));
       }},
      {"TYPE outside 1 to 4 takes code 1", {" $WGPLNF TYPE=7. $END", " $HTPLNF TYPE=6. $END", " $VTPLNF TYPE=0.2 $END",
                                            " $VFPLNF TYPE=4.7 $END"},
       [] {
         // The limits apply to the value as written: 4.7 is not cut to 4 and 0.2 is not raised as
         // a special case; both take code 1, as 6 and 7 do.
         EXPECT_TRUE(st().wingi[surfi::TYPE].is_text("STRA"));
         EXPECT_TRUE(st().hti[surfi::TYPE].is_text("STRA"));
         EXPECT_TRUE(st().vti[surfi::TYPE].is_text("STRA"));
         EXPECT_TRUE(st().vti.sub(vti::VF)[surfi::TYPE].is_text("STRA"));
       }},
      {"ASYFLP after SYMFLP", {" $SYMFLP NDELTA=2.,DELTA=5.,10.,CHRDFI=1. $END", " $ASYFLP NDELTA=1.,DELTAL=3. $END"},
       [] {
         // The two flap namelists share one record, so the later one clears what the earlier one
         // stored. DELTA and CHRDFI return to the unused marker, and just one of the two flags
         // stays on.
         EXPECT_EQ(flag(flolog::LSYMFL), 0);
         EXPECT_EQ(flag(flolog::LASYM), 1);
         EXPECT_EQ(st().flapin.r(flapin::DELTA), UNUSED);
         EXPECT_EQ(st().flapin.r(flapin::CHRDFI), UNUSED);
         EXPECT_EQ(st().flapin.r(flapin::DELTAL), 3.0f);
       }},
      {"JETPWR after PROPWR", {" $PROPWR NENGSP=2. $END", " $JETPWR NENGSJ=4. $END"},
       [] {
         // Here too the later namelist decides the flag, but unlike the flaps the earlier values
         // stay in the record.
         EXPECT_EQ(flag(flolog::LPROP), 0);
         EXPECT_EQ(flag(flolog::LJET), 1);
         EXPECT_EQ(st().power.r(power::NENGSP), 2.0f);
         EXPECT_EQ(st().power.r(power::NENGSJ), 4.0f);
       }},
      {"LARWB copies only what it gives", {" $OPTINS SREF=10.,CBARR=2. $END", " $LARWB L=20. $END"},
       [] {
         // L of LARWB is copied to CBARR, so 20 replaces the 2 of the earlier card. SREF is absent
         // from LARWB and keeps its 10.
         EXPECT_EQ(st().option.r(option::SREF), 10.0f);
         EXPECT_EQ(st().option.r(option::CBARR), 20.0f);
       }},
      {"OPTINS after LARWB overrides it", {" $LARWB SREF=100.,L=20. $END", " $OPTINS SREF=10. $END"},
       [] {
         // The order of the cards decides value by value: the later OPTINS replaces SREF, while
         // CBARR keeps the 20 that came from L.
         EXPECT_EQ(st().option.r(option::SREF), 10.0f);
         EXPECT_EQ(st().option.r(option::CBARR), 20.0f);
       }},
      {"namelist-given flags", {" $OPTINS SREF=1. $END", " $TVTPAN BV=1. $END", " $HYPEFF CF=1.,HNDLTA=1. $END", " $TRNJET NT=1. $END",
                                " $CONTAB B1=1. $END", " $GRNDEF NGH=1.,GRDHT=2. $END"},
       [] {
         // HYPEFF and TRNJET carry their counts HNDLTA and NT here, because without them the case
         // would be stopped and the last check would fail.
         EXPECT_EQ(flag(flolog::LOPTNS), 1);
         EXPECT_EQ(flag(flolog::LTVTPN), 1);
         EXPECT_EQ(flag(flolog::LHYPEF), 1);
         EXPECT_EQ(flag(flolog::LTRNJT), 1);
         EXPECT_EQ(flag(flolog::LCONTB), 1);
         EXPECT_EQ(fl(flgtcd::GRDHT), 2.0f);
         EXPECT_EQ(st().error.ival(error::IRUN), 1);
       }},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = one_case(c.cards);
    // The checks must come before the next pass of the loop, which reads another case into the
    // same state.
    c.expect();
  }
}

GTEST_TEST(NamelistPass, TypeAndBodyMessages) {
  // R and S without P fit neither of the short forms, R alone or S alone, so the body is rejected.
  auto run = one_case({" $WGPLNF TYPE=7. $END", " $HTPLNF TYPE=6. $END", " $BODY NX=1.,X=0.,R=1.,S=1. $END"});
  // The wing and tail messages differ in their spacing and full stops, so each text is matched as
  // its own.
  EXPECT_TRUE(run->has_line(" ERROR TYPE CANNOT BE GREATER THAN 4.TYPE= 0.70000E+01SET TO 1."));
  EXPECT_TRUE(run->has_line(" ERROR TYPE CANNOT BE GREATER THAN 4 TYPE= 0.60000E+01 SET TO 1"));
  EXPECT_TRUE(run->has_line("1***** THE BODY IS NOT ADEQUATELY DEFINED *****"));
  EXPECT_TRUE(run->has_line(" FOR OTHER BODY SHAPES X, R, S, AND P MUST ALL BE SPECIFIED"));
  // A body that is not adequately defined clears IRUN, which keeps the case from running.
  EXPECT_EQ(st().error.ival(error::IRUN), 0);
}

// One card with a count out of range and the exact listing line it must produce.
struct CountCase {
  std::string card;
  std::string line;
};

GTEST_TEST(NamelistPass, CountsBeyondTheirArraysStopTheCase) {
  // Each line names the count, its value, the size and the array it is held against, which need
  // not share the name's stem: NALPHA is checked against ALSCHD. When HNDLTA is missing, the value
  // printed is the marker 0.1000000E-29 that stands for an input not given.
  const CountCase cases[] = {
      {" $FLTCON NMACH=25. $END", "0*** ERROR *** NMACH =  25.00000     IS MORE THAN THE 20 ELEMENTS OF MACH - THIS CASE IS NOT RUN"},
      {" $FLTCON NALPHA=21. $END", "0*** ERROR *** NALPHA =  21.00000     IS MORE THAN THE 20 ELEMENTS OF ALSCHD - THIS CASE IS NOT RUN"},
      {" $FLTCON NALT=1E9 $END", "0*** ERROR *** NALT = 0.1000000E+10 IS MORE THAN THE 20 ELEMENTS OF ALT - THIS CASE IS NOT RUN"},
      {" $BODY NX=21.,X=0.,R=1. $END", "0*** ERROR *** NX =  21.00000     IS MORE THAN THE 20 ELEMENTS OF X - THIS CASE IS NOT RUN"},
      {" $GRNDEF NGH=11. $END", "0*** ERROR *** NGH =  11.00000     IS MORE THAN THE 10 ELEMENTS OF GRDHT - THIS CASE IS NOT RUN"},
      {" $HTSCHR NPTS=51. $END", "0*** ERROR *** NPTS =  51.00000     IS MORE THAN THE 50 ELEMENTS OF XCORD - THIS CASE IS NOT RUN"},
      {" $SYMFLP NDELTA=10. $END", "0*** ERROR *** NDELTA =  10.00000     IS MORE THAN THE  9 ELEMENTS OF DELTA - THIS CASE IS NOT RUN"},
      {" $ASYFLP NDELTA=12. $END", "0*** ERROR *** NDELTA =  12.00000     IS MORE THAN THE  9 ELEMENTS OF DELTAL - THIS CASE IS NOT RUN"},
      {" $HYPEFF HNDLTA=11. $END", "0*** ERROR *** HNDLTA =  11.00000     IS MORE THAN THE 10 ELEMENTS OF HDELTA - THIS CASE IS NOT RUN"},
      {" $TRNJET NT=11. $END", "0*** ERROR *** NT =  11.00000     IS MORE THAN THE 10 ELEMENTS OF TIME - THIS CASE IS NOT RUN"},
      // The hypersonic-flap and transverse-jet tables need one entry at least.
      {" $HYPEFF HNDLTA=0.4 $END", "0*** ERROR *** HNDLTA = 0.4000000     IS LESS THAN 1 OR NOT GIVEN - THIS CASE IS NOT RUN"},
      {" $HYPEFF CF=1. $END", "0*** ERROR *** HNDLTA = 0.1000000E-29 IS LESS THAN 1 OR NOT GIVEN - THIS CASE IS NOT RUN"},
      {" $TRNJET NT=0. $END", "0*** ERROR *** NT =  0.000000     IS LESS THAN 1 OR NOT GIVEN - THIS CASE IS NOT RUN"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.card);
    auto run = one_case({c.card});
    // Reporting the count is not enough; the case must also be stopped, as a larger count would
    // lead reads past the end of the array.
    EXPECT_EQ(st().error.ival(error::IRUN), 0);
    EXPECT_TRUE(run->has_line(c.line)) << run->listing_text();
  }
  // At their sizes the counts are accepted.
  auto run = one_case({" $FLTCON NMACH=20.,NALPHA=20.,NALT=20. $END",
                       " $BODY NX=20.,X=0.,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.,11.,12.,13.,14.,",
                       "   15.,16.,17.,18.,19.,R=20*1. $END", " $GRNDEF NGH=10. $END", " $SYMFLP NDELTA=9. $END"});
  // The upper limits are inclusive. X and R are given in full, with 20*1. repeating one value 20
  // times, so that the body is defined and cannot stop the case for another reason.
  EXPECT_EQ(st().error.ival(error::IRUN), 1);
  // The lower limit applies to the rounded count: 0.5 counts as 1 and passes, while 0.4 in the
  // table above is refused.
  for (const char* c : {" $HYPEFF HNDLTA=10. $END", " $HYPEFF HNDLTA=0.5 $END", " $TRNJET NT=1. $END"}) {
    auto ok = one_case({c});
    EXPECT_EQ(st().error.ival(error::IRUN), 1) << c;
  }
}

// The input records that the namelist pass settles, as one list of words.
std::vector<std::uint32_t> input_words() {
  // Words are collected as raw bits because the records mix reals, integers and text codes.
  // Comparing bits treats them all alike and shows even the smallest change.
  std::vector<std::uint32_t> w;
  State& s = st();
  auto add = [&w](WordSpan r) {
    for (std::size_t i = 0; i < r.size(); ++i) w.push_back(r[i].bits);
  };
  // The records are always added in this order, so equal positions in two lists stand for the same
  // input.
  add(s.flgtcd.span());
  add(s.flolog.span());
  add(s.option.span());
  add(s.syntss.span());
  add(s.bodyi.span());
  add(s.wingi);
  add(s.hti);
  add(s.vti);
  add(s.power.span());
  add(s.flapin.span());
  add(s.wingd);
  add(s.htdata);
  add(s.vtdata.span());
  add(s.bdata.span());
  return w;
}

// The deck is chosen to show an echo that alters its inputs. LARWB comes before OPTINS and
// disagrees with it on SREF and CBARR, TYPE=7 needs correcting, and SWAFP, CLD and the tail's YCM
// are accepted without being stored.
const std::vector<std::string> kEchoDeck = {
    " $LARWB ZB=1.,SREF=100.,L=20.,BLF=.TRUE. $END",
    " $OPTINS SREF=10.,CBARR=2. $END",
    " $BODY NX=2.,X=0.,1.,R=0.5,0.5 $END",
    " $SYNTHS XCG=1.,ZCG=0. $END",
    " $WGPLNF SSPN=4.,SAVSI=30.,TYPE=1.,SWAFP=3. $END",
    " $WGSCHR ALPHA0=-2.,CAMBER=.TRUE. $END",
    " $HTPLNF TYPE=7. $END",
    " $VTSCHR YCM=1.,CLD=2. $END",
    " $TVTPAN BVP=1. $END",
    " $GRNDEF NGH=1.,GRDHT=3. $END",
};

GTEST_TEST(NamelistPass, TheEchoChangesNothing) {
  std::vector<std::string> with = kEchoDeck;
  with.push_back("NAMELIST");
  auto plain = one_case(kEchoDeck);
  // The words must be copied out before the second case is read, because both cases use the same
  // state.
  const auto words = input_words();
  auto echoed = one_case(with);
  EXPECT_EQ(input_words(), words);
  // These are the OPTINS values, which came last in the deck. Copying LARWB again during the echo
  // would turn them into 100 and 20.
  EXPECT_EQ(st().option.r(option::SREF), 10.0f);
  EXPECT_EQ(st().option.r(option::CBARR), 2.0f);
}

GTEST_TEST(NamelistPass, EchoOfTheFinalInputs) {
  std::vector<std::string> deck = kEchoDeck;
  deck.push_back("NAMELIST");
  auto run = one_case(deck);
  std::vector<std::string> l;
  // Trailing blanks are removed so that the expected lines below can be written without padding.
  for (const auto& x : run->listing()) l.push_back(rstrip(x));
  // Returns the index of the first equal line at or after the given one, or -1. A check that one
  // line comes after another therefore also fails when the line is missing.
  auto at = [&l](const std::string& s, long from = 0) {
    for (std::size_t i = static_cast<std::size_t>(from); i < l.size(); ++i)
      if (l[i] == s) return static_cast<long>(i);
    return -1L;
  };
  const long head = at("1          THE FOLLOWING IS A LIST OF FINAL INPUTS FOR THIS CASE");
  ASSERT_GE(head, 0);
  // Every namelist on a new page, in the echo order, each only when given.
  std::vector<std::string> pages;
  // A 1 in column 1 starts a new page, and only pages below the heading of the echo are gathered.
  for (std::size_t i = static_cast<std::size_t>(head) + 1; i < l.size(); ++i)
    if (!l[i].empty() && l[i][0] == '1') pages.push_back(l[i]);
  const std::vector<std::string> want = {"1$FLTCON", "1$OPTINS", "1$SYNTHS", "1$BODY", "1$WGPLNF", "1$WGSCHR",
                                         "1$HTPLNF", "1$VTSCHR", "1$TVTPAN", "1$GRNDEF", "1$LARWB"};
  // The echo keeps its own order, not that of the deck: LARWB is the first card after FLTCON but
  // is printed last.
  EXPECT_EQ(pages, want);

  // Values: eight to a line, 14 columns and a comma each, in table order.
  const long fltcon = at("1$FLTCON");
  ASSERT_GE(fltcon, 0);
  const std::size_t f = static_cast<std::size_t>(fltcon);
  EXPECT_EQ(l[f + 1], "0NMACH  =  1.000000    ,");
  // MACH has 20 elements, so it takes three lines of 8, 8 and 4 values, and the next name appears
  // at f + 5. Elements that were not given print as the marker 0.1000000E-29.
  EXPECT_EQ(l[f + 2], "0MACH   = 0.5000000    , 0.1000000E-29, 0.1000000E-29, 0.1000000E-29, 0.1000000E-29, 0.1000000E-29,"
                      " 0.1000000E-29, 0.1000000E-29,");
  // Continuation lines leave the name columns blank.
  EXPECT_EQ(l[f + 3].substr(0, 9), "         ");
  EXPECT_EQ(l[f + 5].substr(0, 9), "0NALPHA =");
  // A logical variable that was not given prints as F, not as the marker.
  const long hypers = at("0HYPERS =             F,");
  EXPECT_GT(hypers, fltcon);
  const long wgschr = at("1$WGSCHR");
  EXPECT_GT(at("0CAMBER =             T,"), wgschr);
  EXPECT_GT(at("0ALPHA0 = -2.000000    ,"), wgschr);
  EXPECT_GT(at("0ALPHAO = -2.000000    ,"), wgschr);  // a second name is a line of its own
  // Accepted but not stored: not echoed (YCM of the wing is stored, that
  // of the vertical tail is not).
  const long vtschr = at("1$VTSCHR");
  // YCM is looked for only below the VTSCHR heading, because the wing's own YCM line above it is
  // expected.
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_NE(l[i].substr(0, 9), "0SWAFP  =");
    if (static_cast<long>(i) > vtschr) {
      EXPECT_NE(l[i].substr(0, 9), "0YCM    =");
    }
  }
  // YCM is on no wing card, yet it is printed with the marker: a namelist that is given shows all
  // its stored variables.
  EXPECT_GT(at("0YCM    = 0.1000000E-29,"), wgschr);
  // The echo shows TYPE as given; the code replaces it afterwards.
  EXPECT_GT(at("0TYPE   =  1.000000    ,", at("1$HTPLNF")), at("1$HTPLNF"));
  EXPECT_GT(at("0$END"), fltcon);
  // The card gave 7. The echo prints 1.000000, the number after correction, and the letters take
  // its place in the word once the echo is done.
  EXPECT_TRUE(st().hti[surfi::TYPE].is_text("STRA"));
}

}  // namespace
}  // namespace veldor
