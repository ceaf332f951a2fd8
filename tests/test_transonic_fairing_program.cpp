// The fairing passes of a transonic condition through the whole program: the
// Mach-0.6 pass is the subsonic chain at Mach 0.6 with the Mach-0 section
// slope over beta and the low-speed maximum lift, the Mach-1.4 pass the
// supersonic chain at 1.4. What the passes keep in the second-level store is
// what the same configuration gives at an ordinary condition of that Mach
// number, with the same Reynolds number per foot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "program_fixture.hpp"
#include "run/dispatch.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using testing_program::run_program;

// A body, a wing and a horizontal tail at one Mach number, the Reynolds
// number per foot given; the section slopes and maximum lift of the Mach
// index as given.
std::string deck(const char* mach, const char* wing_section, const char* tail_section) {
  return std::string(
             "CASEID FAIRING PASSES\n"
             " $FLTCON NMACH=1.0,MACH=") +
         mach +
         ",NALPHA=4.0,ALSCHD=-2.0,0.0,2.0,4.0,\n"
         "   RNNUB=3.0E6$\n"
         " $OPTINS SREF=160.0,CBARR=5.2,BLREF=32.0$\n"
         " $SYNTHS XCG=8.6,ZCG=0.0,XW=6.9,ZW=-1.1,ALIW=1.5,XH=17.0,ZH=0.0,\n"
         "   ALIH=-1.0$\n"
         " $BODY NX=10.0,X=0.0,1.0,2.5,4.5,7.0,10.0,14.0,18.0,21.5,24.0,\n"
         "   R=0.0,0.8,1.3,1.7,1.9,1.9,1.6,1.1,0.7,0.4,\n"
         "   BNOSE=1.0,BTAIL=1.0,BLN=7.0,BLA=10.0$\n"
         " $WGPLNF CHRDTP=4.2,SSPNE=14.2,SSPN=16.0,CHRDR=5.8,SAVSI=20.0,\n"
         "   CHSTAT=0.25,TWISTA=0.0,DHDADI=3.0,TYPE=1.0$\n"
         " $WGSCHR TOVC=0.08,XOVC=0.35,DELTAY=2.0,CLAMO=0.105,CLMAXL=1.3,\n"
         "   " +
         wing_section +
         "$\n"
         " $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=25.0,\n"
         "   CHSTAT=0.25,TWISTA=0.0,DHDADI=5.0,TYPE=1.0$\n"
         " $HTSCHR TOVC=0.07,XOVC=0.35,DELTAY=1.8,CLAMO=0.100,CLMAXL=1.0,\n"
         "   " +
         tail_section +
         "$\n"
         "NEXT CASE\n";
}

// The values a pass keeps, as the ordinary condition of its Mach number
// leaves them.
struct Kept {
  float cd0_all = UNUSED;                              // complete-configuration zero-lift drag
  std::array<float, 4> ratio{UNUSED, UNUSED, UNUSED, UNUSED};  // CLB / CL of W, H, WB, BH
  float cla_wb = UNUSED, cla_bh = UNUSED;              // first-angle CLA of WB, BH
};
Kept kept;
std::array<float, 14> store;

void keep(bool supersonic) {
  State& s = st();
  kept.cd0_all = supersonic ? s.wbhcal.r(wbhcal::stp::CD0ALL) : s.wbhcal.r(wbhcal::CD0ALL);
  int k = 0;
  for (auto v : {s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(), s.ibw.part<lay::Iom>(),
                 s.ibh.part<lay::Iom>()})
    kept.ratio[static_cast<std::size_t>(k++)] = CLBCLC(v);
  kept.cla_wb = s.ibw.r(iom::CLA);
  kept.cla_bh = s.ibh.r(iom::CLA);
}

void run_with(const std::string& text, void (*prepare)()) {
  kept = Kept{};
  store.fill(UNUSED);
  const auto r = run_program(text, prepare);
  ASSERT_EQ(r.status, 0) << r.terminal;
}

GTEST_TEST(TransonicFairingProgram, PassesAreTheChainsAtTheirMachNumbers) {
  // The transonic condition at Mach 0.9: the store after its passes.
  run_with(deck("0.9", "CLALPA=0.105,CLMAX=1.2", "CLALPA=0.100,CLMAX=1.0"), [] {
    static DispatchRoutes routes = program_routes();
    routes.MAIN03 = [] {
      program_routes().MAIN03();
      for (int w = 0; w < 14; ++w) store[static_cast<std::size_t>(w)] = st().level2.r(level2::ALL + w);
    };
    st().run.routes = &routes;
  });
  const std::array<float, 14> transonic = store;

  // Mach 0.6, subsonic, with CLAMO / 0.8 and CLMAXL as the pass has them.
  run_with(deck("0.6", "CLALPA=0.13125,CLMAX=1.3", "CLALPA=0.125,CLMAX=1.0"), [] {
    static DispatchRoutes routes = program_routes();
    routes.MAIN01 = [] {
      program_routes().MAIN01();
      keep(false);
    };
    st().run.routes = &routes;
  });
  const Kept m06 = kept;

  // Mach 1.4, supersonic.
  run_with(deck("1.4", "CLALPA=0.105,CLMAX=1.2", "CLALPA=0.100,CLMAX=1.0"), [] {
    static DispatchRoutes routes = program_routes();
    routes.MAIN04 = [] {
      program_routes().MAIN04();
      keep(true);
    };
    st().run.routes = &routes;
  });
  const Kept m14 = kept;

  struct Pair {
    const char* what;
    Wd<lay::Level2> word;
    float want;
  };
  const Pair pairs[] = {
      {"wing CLB/CL at 0.6", level2::CLBW06, m06.ratio[0]},
      {"tail CLB/CL at 0.6", level2::CLBH06, m06.ratio[1]},
      {"configuration CD0 at 0.6", level2::CD0A06, m06.cd0_all},
      {"wing CLB/CL at 1.4", level2::CLBW14, m14.ratio[0]},
      {"tail CLB/CL at 1.4", level2::CLBH14, m14.ratio[1]},
      {"wing-body CLB/CL at 1.4", level2::CLBWB14, m14.ratio[2]},
      {"body-tail CLB/CL at 1.4", level2::CLBBH14, m14.ratio[3]},
      {"wing-body CLA at 1.4", level2::CLAWB14, m14.cla_wb},
      {"body-tail CLA at 1.4", level2::CLABH14, m14.cla_bh},
      {"configuration CD0 at 1.4", level2::CD0A14, m14.cd0_all},
  };
  for (const Pair& p : pairs) {
    const float got = transonic[p.word.i - level2::ALL.i];
    ASSERT_NE(p.want, UNUSED) << p.what;
    ASSERT_TRUE(std::isfinite(p.want)) << p.what;
    EXPECT_NEAR(got, p.want, 1e-5f * std::fabs(p.want)) << p.what;
  }
  // The passes at 0.7, the force-break Mach numbers and 1.1 leave values too.
  for (auto w : {level2::CD0A07, level2::CLBWBF, level2::CLBBHF, level2::CD0A11}) {
    const float v = transonic[w.i - level2::ALL.i];
    EXPECT_NE(v, UNUSED) << w.i;
    EXPECT_TRUE(std::isfinite(v)) << w.i;
  }
}

}  // namespace
}  // namespace veldor
