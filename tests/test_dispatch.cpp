/*
 * Checks which routines MAIN00 calls, and in what order, for single flight conditions. A table of
 * recorders stands in for the real routes, so a call leaves only its name in one shared list;
 * route sets up the condition, runs MAIN00 and returns that list for comparison with the expected
 * sequence. The last test sets the state by hand to plant stale values and reads what MAIN00
 * leaves there. List and state are both global, so the setup starts from fixture::fresh_case, and
 * the route table is installed after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_fixture.hpp"
#include "run/dispatch.hpp"
#include "run/run.hpp"

using namespace veldor;

namespace {

// Every routine the dispatcher calls, recorded by name; the resets with the
// pass they were asked for.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}
// The name is a template argument, so each instantiation is a separate plain function whose
// address fits the table; this needs arrays with static storage, not string literals.
template <const char* Name>
void record() {
  calls().emplace_back(Name);
}
// IPASS is read at the moment of the call, so M51O63/2 shows that the pass was already 2 when the
// reset ran.
void record_reset() { calls().push_back("M51O63/" + std::to_string(st().overly.ival(overly::IPASS))); }

constexpr char kM48O60[] = "M48O60", kMAIN01[] = "MAIN01", kM14O16[] = "M14O16",
               kM49O61[] = "M49O61", kM12O14[] = "M12O14", kMAIN03[] = "MAIN03",
               kMAIN04[] = "MAIN04", kMAIN05[] = "MAIN05", kMAIN06[] = "MAIN06",
               kMAIN07[] = "MAIN07", kM39O47[] = "M39O47", kM42O52[] = "M42O52",
               kM47O57[] = "M47O57", kMAIN02[] = "MAIN02";

// The entries are positional: a recorder out of place would log the wrong name for a route.
constexpr DispatchRoutes kRecorder = {
    &record_reset,     &record<kM48O60>, &record<kMAIN01>, &record<kM14O16>, &record<kM49O61>,
    &record<kM12O14>,  &record<kMAIN03>, &record<kMAIN04>, &record<kMAIN05>, &record<kMAIN06>,
    &record<kMAIN07>,  &record<kM39O47>, &record<kM42O52>, &record<kM47O57>, &record<kMAIN02>};

enum : unsigned {
  HYPEFF = 1, HYPERS = 2, TRNJET = 4, LARWB = 8, SYMFLP = 16, ASYFLP = 32, TRIM = 64, HT = 128,
  NGH = 256, EXPR = 512
};

// One flight condition at Mach index imach and altitude index ialt.
std::vector<std::string> route(float mach, unsigned in, int imach = 2, int ialt = 1) {
  fixture::fresh_case();
  calls().clear();
  State& s = st();
  s.run.routes = &kRecorder;
  // The default indices (2, 1) are not the first condition of a case, so a special branch records
  // its M51O63/1; with (1, 1) that entry is absent.
  s.overly.seti(overly::IMACH, imach);
  s.overly.seti(overly::IALT, ialt);
  // Mach indices count from 1, so index 2 writes the word at MACH + 1.
  s.flgtcd.set(flgtcd::MACH + static_cast<std::size_t>(imach) - 1, mach);
  const std::pair<unsigned, Wd<lay::Flolog>> flags[] = {
      {HYPEFF, flolog::LHYPEF}, {HYPERS, flolog::HYPERS}, {TRNJET, flolog::LTRNJT},
      {LARWB, flolog::LLARWB},  {SYMFLP, flolog::LSYMFL}, {ASYFLP, flolog::LASYM},
      {TRIM, flolog::LTRIM},    {HT, flolog::LHT}};
  for (auto [bit, w] : flags)
    if (in & bit) s.flolog.seti(w, 1);
  if (in & NGH) s.flgtcd.set(flgtcd::NGH, 2.0f);
  if (in & EXPR) s.exper.seti(exper::NEXPR, 1);
  MAIN00();
  return calls();
}

using V = std::vector<std::string>;

}  // namespace

GTEST_TEST(Dispatcher, RoutesEachConditionByRegime) {
  struct Case {
    const char* what;
    float mach;
    unsigned in;
    V want;
  };
  // Some speeds sit on the limits: 0.6 still goes to MAIN01, 1.4 already to MAIN04, and 5.0 is
  // enough for M42O52 where 4.9 is not. An empty list means that no route at all may be called.
  const Case cases[] = {
      {"subsonic at STMACH", 0.6f, 0, {"MAIN01"}},
      {"transonic", 0.9f, 0, {"MAIN03"}},
      {"supersonic at TSMACH", 1.4f, 0, {"MAIN04"}},
      {"LARWB subsonic", 0.3f, LARWB | SYMFLP | NGH, {"M14O16", "M49O61", "M12O14"}},
      {"LARWB transonic", 0.9f, LARWB | SYMFLP, {}},
      {"LARWB supersonic", 2.0f, LARWB, {}},
      {"experimental data", 0.3f, EXPR, {"M51O63/1", "M48O60", "MAIN01"}},
      {"hypersonic controls", 5.0f, HYPEFF | HYPERS | SYMFLP, {"M51O63/1", "M42O52"}},
      {"below Mach 5", 4.9f, HYPEFF | HYPERS, {"MAIN04"}},
      {"HYPEFF without HYPERS", 6.0f, HYPEFF, {"MAIN04"}},
      {"transverse jet subsonic", 0.3f, TRNJET | NGH, {"M51O63/1", "M47O57"}},
      {"both special branches", 6.0f, HYPEFF | HYPERS | TRNJET, {"M51O63/1", "M42O52", "M47O57"}},
      {"trim with a tail", 0.3f, TRIM | HT, {"MAIN01", "M51O63/2", "MAIN05", "M39O47"}},
      {"trim without a tail", 0.3f, TRIM, {"MAIN01"}},
      {"trim transonic", 0.9f, TRIM | HT, {"MAIN03"}},
      {"SYMFLP transonic", 0.9f, SYMFLP, {"MAIN03", "M51O63/2", "MAIN06", "M39O47"}},
      {"ASYFLP supersonic", 2.0f, ASYFLP, {"MAIN04", "M51O63/2", "MAIN07", "M39O47"}},
      {"ground effect", 0.3f, SYMFLP | NGH,
       {"MAIN01", "M51O63/2", "MAIN05", "M39O47", "MAIN02"}},
      {"ground heights supersonic", 2.0f, NGH, {"MAIN04"}},
  };
  for (const Case& c : cases) EXPECT_EQ(route(c.mach, c.in), c.want) << c.what;
}

GTEST_TEST(Dispatcher, SpecialBranchResetsEveryConditionButTheFirst) {
  // The first condition of the case: the reset before the loops serves.
  EXPECT_EQ(route(0.5f, TRNJET, 1, 1), V{"M47O57"});
  // LOOP 2 returns to the first Mach index at the next altitude: reset again.
  EXPECT_EQ(route(0.5f, TRNJET, 1, 2), (V{"M51O63/1", "M47O57"}));
  EXPECT_EQ(route(6.0f, HYPEFF | HYPERS, 1, 3), (V{"M51O63/1", "M42O52"}));
  // The special branch sets no regime flags and copies nothing.
  route(0.5f, TRNJET, 3, 1);
  // Mach 0.5 would set LSUBS on the ordinary path; here it stays 0 and CMACH keeps its UNUSED
  // marker.
  EXPECT_EQ(st().flolog.ival(flolog::LSUBS), 0);
  EXPECT_EQ(st().wingd.r(surf::CMACH), UNUSED);
}

GTEST_TEST(Dispatcher, FlagsAndSurfaceRecordsOfTheCondition) {
  struct Case {
    float mach, beta;
    int sup, sub, trans;
  };
  // beta is the root of |M^2 - 1|: 0.6 gives sqrt(0.64) = 0.8, 1.4 gives sqrt(0.96) = 0.9798, and
  // Mach 1 gives 0.
  const Case cases[] = {{0.6f, 0.8f, 0, 1, 0}, {1.0f, 0.0f, 0, 0, 1}, {1.4f, 0.9797959f, 1, 0, 0},
                        {3.0f, 2.8284271f, 1, 0, 0}};
  for (const Case& c : cases) {
    fixture::fresh_case();
    State& s = st();
    s.run.routes = &kRecorder;
    s.overly.seti(overly::IMACH, 3);
    // The stale value shows that the 1 checked below was written by MAIN00.
    s.overly.seti(overly::IFAIR, -4);
    s.flolog.seti(flolog::LSUPER, 1);  // the per-case flags of the case builder
    s.flolog.seti(flolog::LSUBS, 1);
    s.flolog.seti(flolog::LTRANS, 1);
    s.flolog.seti(flolog::LTRIMA, 1);
    s.flgtcd.set(flgtcd::MACH + 2, c.mach);
    s.flgtcd.set(flgtcd::RNNUB + 2, 2.5e6f);
    MAIN00();
    EXPECT_EQ(s.flolog.ival(flolog::LSUPER), c.sup) << c.mach;
    EXPECT_EQ(s.flolog.ival(flolog::LSUBS), c.sub) << c.mach;
    EXPECT_EQ(s.flolog.ival(flolog::LTRANS), c.trans) << c.mach;
    EXPECT_EQ(s.flolog.ival(flolog::LTRIMA), 0);  // no TRIM card
    EXPECT_EQ(s.overly.ival(overly::IFAIR), 1);
    for (const Surfdata* d : {&s.wingd, &s.htdata}) {
      EXPECT_EQ(d->r(surf::CMACH), c.mach);
      EXPECT_FLOAT_EQ(d->r(surf::BETA), c.beta);
      EXPECT_EQ(d->r(surf::RNCUR), 2.5e6f);
    }
    EXPECT_EQ(s.vtdata.sub(vtdata::VT).r(surf::RNCUR), 2.5e6f);
    EXPECT_EQ(s.vtdata.sub(vtdata::VF).r(surf::RNCUR), 2.5e6f);
  }
  // The trim flag follows the TRIM card for the high-lift pass.
  route(0.3f, TRIM);
  EXPECT_EQ(st().flolog.ival(flolog::LTRIMA), 1);
}
