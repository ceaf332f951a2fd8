// The supersonic wing-body and body-tail combinations, the vertical-panel
// rows and drag and the combinations' zero-lift moment, through the
// program's input and dispatcher, against slender-body theory, the force
// identities and hand calculations on the records.
#include <gtest/gtest.h>

#include <cmath>

#include "subsonic/combos.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic_combos_fixture.hpp"

namespace veldor {
namespace {

using testing_combos_sup::Deck;
using testing_combos_sup::DeckRun;

constexpr float kRad = 57.29578f;

float r(CView<lay::SupwbbComb> w, Wd<lay::SupwbbComb> k) { return w.r(k); }

// A wing on a cylinder of half its span (d / (2 SSPN) = 0.5) on the chart
// branch (planform parameter at most 4): K_W(B) = 1.46, K_B(W) = 0.80 from
// chart 4.3.1.2-10, which slender-body theory confirms: K_W(B) + K_B(W) =
// (1 + 0.5)^2 = 2.25. CLA(1) = CNA_B + (K_W(B) + K_B(W)) CLA_S.
GTEST_TEST(SupersonicWingBody, LiftSlopeOnTheChartBranch) {
  Deck d;
  d.mach = "1.5";
  d.synths = "XCG=10.0,ZCG=0.0,XW=8.0,ZW=0.0,ALIW=0.0";
  d.body = "NX=6.0,X=0.0,2.0,4.0,6.0,16.0,24.0,R=0.0,1.2,1.8,2.0,2.0,2.0,BNOSE=1.0,BLN=6.0,BLA=18.0";
  d.wing = "CHRDTP=3.0,SSPNE=2.0,SSPN=4.0,CHRDR=6.0,SAVSI=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  d.tail.clear();
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const CView<lay::SupwbbComb> w = s.supwbb.sub(supwbb::WB);
  EXPECT_LE(r(w, supwbb::PLAN), 4.0f);
  EXPECT_EQ(r(w, supwbb::CARRY), UNUSED);  // no integral
  EXPECT_FLOAT_EQ(r(w, supwbb::KWB), 1.46f);
  EXPECT_FLOAT_EQ(r(w, supwbb::KBW), 0.80f);
  EXPECT_NEAR(r(w, supwbb::KWB) + r(w, supwbb::KBW), 2.25f, 0.025f);
  const float cla_s = s.iwing.r(iom::CLA), cnab = s.supbod.r(supbod::CNA);
  EXPECT_NEAR(s.ibw.r(iom::CLA), cnab + 2.26f * cla_s, 1e-6f);
  // CMA(1) about the centre of pressure of the three lifts.
  const float cbarr = s.option.r(option::CBARR);
  const float xcp = (0.80f * cla_s * r(w, supwbb::XCPBW) +
                     1.46f * cla_s * s.wingd.r(surf::CHRDRE) * s.supwh.r(supwh::XAC) / cbarr +
                     cnab * r(w, supwbb::XCPB)) /
                    s.ibw.r(iom::CLA);
  EXPECT_NEAR(s.ibw.r(iom::CMA), s.ibw.r(iom::CLA) * (s.wingd.r(surf::XCGEXP) / cbarr - xcp), 1e-6f);
  // Every row: CN = CL cos a + CD sin a, CA = CD cos a - CL sin a.
  for (int i = 0; i < 7; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    const float cl = s.ibw.r(iom::CL + i), cd = s.ibw.r(iom::CD + i);
    EXPECT_NEAR(s.ibw.r(iom::CN + i), cl * std::cos(a) + cd * std::sin(a), 1e-6f) << i;
    EXPECT_NEAR(s.ibw.r(iom::CA + i), cd * std::cos(a) - cl * std::sin(a), 1e-6f) << i;
  }
}

// The incidence lifts ALIW CLA_S k and the body-vortex lift V are lift
// coefficients, added so to CL: each moment increment is its lift times its
// arm, the wing's at the wing's aerodynamic centre, the carried-over one at
// the carry-over centre of pressure (ALIW 2; the body vortex reaches the
// wing at 12 and 16 degrees, its separation point lying behind the wing's
// mean-chord station below).
GTEST_TEST(SupersonicWingBody, IncidenceAndVortexMomentsAreLiftTimesArm) {
  Deck d;
  d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=2.0,XH=38.0,ZH=0.5,ALIH=-1.0";
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  State& s = st();
  const int n = 7;
  const CView<lay::SupwbbComb> w = s.supwbb.sub(supwbb::WB);
  const float cbarr = s.option.r(option::CBARR), cla = s.iwing.r(iom::CLA);
  const float arm_s = (s.wingd.r(surf::XCGEXP) - s.wingd.r(surf::CHRDRE) * s.supwh.r(supwh::XAC)) / cbarr;
  const float arm_c = s.wingd.r(surf::XCGEXP) / cbarr - r(w, supwbb::XCPBW);
  const float kiwb = r(w, supwbb::KIWB), kibw = r(w, supwbb::KIBW);
  const float kwb = r(w, supwbb::KWB), kbw = r(w, supwbb::KBW);
  ASSERT_NE(kiwb, UNUSED);
  ASSERT_NE(kibw, UNUSED);
  EXPECT_FLOAT_EQ(r(w, supwbb::INCCLA), 2.0f * cla);
  // The first angle's moment as the combination gives it (the zero-lift
  // regression replaced it in the pass).
  supersonic::SUPWB();
  float cl2[n], cm2[n];
  for (int i = 0; i < n; ++i) {
    cl2[i] = s.ibw.r(iom::CL + i);
    cm2[i] = s.ibw.r(iom::CM + i);
  }
  // No vortex below 6 degrees.
  EXPECT_EQ(r(w, supwbb::GAM + 3), 0.0f);
  EXPECT_GT(r(w, supwbb::GAM + 5), 0.0f);

  // The same records without the incidence.
  s.syntss.set(syntss::ALIW, 0.0f);
  supersonic::SUPWB();
  const float inc = 2.0f * cla;
  for (int i = 0; i < n; ++i) {
    const float dcl = cl2[i] - s.ibw.r(iom::CL + i), dcm = cm2[i] - s.ibw.r(iom::CM + i);
    EXPECT_NEAR(dcl, inc * (kiwb + kibw) - inc * (kwb + kbw), 1e-6f) << i;
    EXPECT_NEAR(dcm, inc * kiwb * arm_s + inc * kibw * arm_c, 1e-6f) << i;
    EXPECT_GT(std::fabs(dcm), 0.01f * std::fabs(inc));  // not the lift over 57.3
  }
  // The vortex lift of each angle, V = CL less its other terms, and the
  // moment's vortex term V arm_s.
  for (int i = 0; i < n; ++i) {
    const float cls = s.iwing.r(iom::CL + i), cns = s.iwing.r(iom::CN + i), cas = s.iwing.r(iom::CA + i);
    const float v = s.ibw.r(iom::CL + i) - (cls * (kbw + kwb) + s.ibody.r(iom::CL + i));
    const float cm_rest = s.ibody.r(iom::CM + i) + (-0.5f - 0.0f) * cas / cbarr + kwb * cns * arm_s +
                          kbw * cns * arm_c;
    EXPECT_NEAR(s.ibw.r(iom::CM + i) - cm_rest, v * arm_s, 2e-6f) << i;
    if (i >= 5) {
      EXPECT_GT(std::fabs(v), 1e-4f) << i;
    }
  }
}

// The body-tail combination: the same method on the tail's records, with
// its vortex term about the carry-over centre of pressure.
GTEST_TEST(SupersonicWingBody, BodyTailVortexAboutTheCarryOverCentre) {
  Deck d;
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  supersonic::SUPHB();  // CM(1) as the combination gives it, before any regression
  const State& s = st();
  const CView<lay::SupwbbComb> w = s.supwbb.sub(supwbb::BT);
  const float cbarr = s.option.r(option::CBARR), cla = s.iht.r(iom::CLA);
  const float xcg = s.htdata.r(surf::XCGEXP) / cbarr;
  const float arm_h = xcg - s.htdata.r(surf::CHRDRE) * s.supwh.sub(supwh::TAIL).r(supwh::XAC) / cbarr;
  const float arm_c = xcg - r(w, supwbb::XCPBW);
  const float kwb = r(w, supwbb::KWB), kbw = r(w, supwbb::KBW), inc = -1.0f * cla;
  const float kiwb = r(w, supwbb::KIWB), kibw = r(w, supwbb::KIBW);
  for (int i = 0; i < 7; ++i) {
    const float cls = s.iht.r(iom::CL + i), cns = s.iht.r(iom::CN + i), cas = s.iht.r(iom::CA + i);
    const float v = s.ibh.r(iom::CL + i) - ((cls - inc) * (kbw + kwb) + s.ibody.r(iom::CL + i) + inc * (kibw + kiwb));
    const float rest = s.ibody.r(iom::CM + i) + 0.5f * cas / cbarr + kwb * cns * arm_h + kiwb * inc * arm_h +
                       kbw * cns * arm_c + kibw * inc * arm_c;
    EXPECT_NEAR(s.ibh.r(iom::CM + i) - rest, v * arm_c, 2e-6f) << i;
  }
  EXPECT_FLOAT_EQ(w.r(supwbb::CD0),
                  s.supbod.r(supbod::CD0) + s.supwh.sub(supwh::TAIL).r(supwh::CD0));
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// The edge cases of the combination, one deck each.
GTEST_TEST(SupersonicWingBody, EdgeCases) {
  using testing_combos_sup::Deck;
  struct Case {
    const char* what;
    void (*change)(Deck&);
    void (*check)();
  };
  const Case cases[] = {
      {"no wing incidence: no incidence factors, no incidence lift",
       [](Deck& d) { d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=0.0,XH=38.0,ZH=0.5,ALIH=-1.0"; },
       [] {
         const CView<lay::SupwbbComb> w = st().supwbb.sub(supwbb::WB);
         EXPECT_EQ(w.r(supwbb::KIWB), UNUSED);
         EXPECT_EQ(w.r(supwbb::KIBW), UNUSED);
         EXPECT_EQ(w.r(supwbb::INCCLA), 0.0f);
       }},
      {"body ending ahead of the exposed root on the integral branch: K_B(W) = 0",
       [](Deck& d) { d.body = "NX=6.0,X=0.0,2.0,4.0,6.0,8.0,14.0,R=0.0,0.8,1.3,1.7,2.0,2.0,BNOSE=1.0,BLN=8.0"; },
       [] {
         const CView<lay::SupwbbComb> w = st().supwbb.sub(supwbb::WB);
         EXPECT_GT(w.r(supwbb::PLAN), 4.0f);
         EXPECT_EQ(w.r(supwbb::CARRY), 0.0f);
         EXPECT_EQ(w.r(supwbb::KBW), 0.0f);
       }},
      {"exposed taper 0 with beta A_e at most 1: the chart, no planform parameter",
       [](Deck& d) {
         d.mach = "1.2,TSMACH=1.1";
         d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=0.0,ALIW=0.0,XH=38.0,ZH=0.0,ALIH=0.0";
         d.wing = "CHRDTP=0.0,SSPNE=2.0,SSPN=4.0,CHRDR=12.0,SAVSI=71.565,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
       },
       [] {
         const State& s = st();
         const CView<lay::SupwbbComb> w = s.supwbb.sub(supwbb::WB);
         EXPECT_EQ(s.wingd.r(surf::TAPEXP), 0.0f);
         EXPECT_LE(std::sqrt(1.2f * 1.2f - 1.0f) * s.wingd.r(surf::AREXP), 1.0f);
         EXPECT_EQ(w.r(supwbb::PLAN), UNUSED);
         EXPECT_EQ(w.r(supwbb::CARRY), UNUSED);
         EXPECT_FLOAT_EQ(w.r(supwbb::KBW), 0.8f);
       }},
      {"exposed root ahead of the nose end: no cylinder, the nose shortened",
       [](Deck& d) { d.synths = "XCG=10.0,ZCG=0.0,XW=2.0,ZW=0.0,ALIW=0.0,XH=38.0,ZH=0.0,ALIH=0.0"; },
       [] {
         const State& s = st();
         const CView<lay::SupwbbComb> w = s.supwbb.sub(supwbb::WB);
         EXPECT_EQ(w.r(supwbb::LA), 0.0f);
         const float dbar = (s.supbod.r(supbod::DN) + s.supbod.r(supbod::DA)) / 2.0f;
         EXPECT_NEAR(w.r(supwbb::LND) * dbar, 2.0f + s.bdata.r(bdata::XLEWB), 1e-4f);
       }},
      {"no vertical panels: their rows are filled all the same",
       [](Deck& d) { d.vt.clear(); },
       [] {
         const State& s = st();
         for (const Block* b : {&s.ivt, &s.ivf}) {
           EXPECT_EQ(b->r(iom::CD), UNUSED);
           EXPECT_EQ(b->r(iom::CL), 0.0f);
           EXPECT_EQ(b->r(iom::CMA), 0.0f);
           EXPECT_EQ(b->r(iom::CA), UNUSED);
           EXPECT_EQ(b->r(iom::CD + 3), NOTCMP);
           EXPECT_EQ(b->r(iom::CLA + 6), NOTCMP);
         }
       }},
      {"a vertical tail without a body: no body-vertical tail",
       [](Deck& d) {
         d.body.clear();
         d.tail.clear();
       },
       [] {
         const State& s = st();
         EXPECT_GT(s.ivt.r(iom::CD), 0.0f);
         EXPECT_EQ(s.ivt.r(iom::CA), s.ivt.r(iom::CD));
         EXPECT_EQ(s.ivt.r(iom::CD + 1), NOTCMP);
         EXPECT_EQ(s.ibv.r(iom::CD), UNUSED);
         EXPECT_EQ(s.ibv.r(iom::CL + 4), UNUSED);
       }},
      {"a double-delta wing: no lift, the rest of the combination computed",
       [](Deck& d) {
         d.wing = "CHRDTP=3.0,SSPNE=13.0,SSPN=15.0,CHRDR=30.0,SSPNOP=10.0,CHRDBP=12.0,SAVSI=70.0,"
                  "SAVSO=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=2.0";
       },
       [] {
         const State& s = st();
         for (int i = 0; i < 7; ++i) EXPECT_EQ(s.ibw.r(iom::CL + i), UNUSED) << i;
         EXPECT_NE(s.ibw.r(iom::CLA), UNUSED);
         EXPECT_NE(s.ibw.r(iom::CMA), UNUSED);
         // The slope of a lift curve that has no method has none either.
         EXPECT_EQ(s.ibw.r(iom::CLA + 3), UNUSED);
         EXPECT_GT(s.ibw.r(iom::CD), 0.0f);
         EXPECT_NEAR(s.ibw.r(iom::CN), s.ibw.r(iom::CN), 0.0f);
         EXPECT_EQ(s.supwbb.sub(supwbb::WB).r(supwbb::GAM), UNUSED);
       }},
      {"a double-delta wing whose break chord is 0: no friction on that panel, no value that is not a number",
       [](Deck& d) {
         d.wing = "CHRDTP=3.0,SSPNE=13.0,SSPN=15.0,CHRDR=30.0,SSPNOP=10.0,CHRDBP=0.0,SAVSI=70.0,"
                  "SAVSO=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=2.0";
       },
       [] {
         const State& s = st();
         EXPECT_TRUE(std::isfinite(s.supwh.r(supwh::CD0)));
         EXPECT_TRUE(std::isfinite(s.iwing.r(iom::CD)));
         for (int i = 0; i < 7; ++i) EXPECT_TRUE(std::isfinite(s.ibw.r(iom::CD + i))) << i;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deck d;
    c.change(d);
    testing_combos_sup::DeckRun run(d);
    ASSERT_TRUE(run.ok());
    c.check();
  }
}

// The rows of the vertical panels and the configurations they complete.
GTEST_TEST(SupersonicWingBody, VerticalPanelRows) {
  testing_combos_sup::DeckRun run{Deck{}};
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const float cd0 = s.wbhcal.r(wbhcal::stp::CD0VT);
  EXPECT_GT(cd0, 0.0f);
  EXPECT_EQ(s.ivt.r(iom::CD), cd0);
  EXPECT_EQ(s.ivt.r(iom::CA), cd0);
  for (auto a : {iom::CL, iom::CM, iom::CN, iom::CLA, iom::CMA}) EXPECT_EQ(s.ivt.r(a), 0.0f);
  for (int i = 0; i < 7; ++i) {
    // The body-vertical tail: the body with the panel's drag.
    EXPECT_FLOAT_EQ(s.ibv.r(iom::CD + i), s.ibody.r(iom::CD + i) + cd0) << i;
    EXPECT_EQ(s.ibv.r(iom::CN + i), s.ibody.r(iom::CN + i)) << i;
    // The wing-body-vertical tail: the wing-body with it, resolved again.
    EXPECT_FLOAT_EQ(s.ibwv.r(iom::CD + i), s.ibw.r(iom::CD + i) + cd0) << i;
    EXPECT_EQ(s.ibwv.r(iom::CL + i), s.ibw.r(iom::CL + i)) << i;
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    EXPECT_NEAR(s.ibwv.r(iom::CN + i),
                s.ibwv.r(iom::CL + i) * std::cos(a) + s.ibwv.r(iom::CD + i) * std::sin(a), 1e-6f);
  }
}

// The panel's wave drag: a forward-swept leading edge has that of the
// aft-swept edge of the same sweep (no negative drag), an unswept one a
// finite value; KSHARP scales the thickness term, KSHARP TCEFF^2 A_p / SREF
// over beta for a supersonic edge; a two-panel tail leaves the wing-body-
// vertical tail's drag alone.
GTEST_TEST(SupersonicWingBody, VerticalPanelDrag) {
  auto drag = [](const std::string& vt, const std::string& sec) {
    Deck d;
    d.vt = vt;
    d.vsec = sec;
    testing_combos_sup::DeckRun run(d);
    EXPECT_TRUE(run.ok());
    return st().wbhcal.r(wbhcal::stp::CD0VT);
  };
  const std::string sec = "VTSCHR TOVC=0.04,XOVC=0.5,DELTAY=0.5,TCEFF=0.04";
  const float aft = drag("CHRDTP=2.5,SSPNE=6.0,SSPN=8.0,CHRDR=8.0,SAVSI=30.0,CHSTAT=0.0,TYPE=1.0", sec);
  const float fwd = drag("CHRDTP=2.5,SSPNE=6.0,SSPN=8.0,CHRDR=8.0,SAVSI=-30.0,CHSTAT=0.0,TYPE=1.0", sec);
  const float none = drag("CHRDTP=2.5,SSPNE=6.0,SSPN=8.0,CHRDR=8.0,SAVSI=0.0,CHSTAT=0.0,TYPE=1.0", sec);
  EXPECT_GT(aft, 0.0f);
  EXPECT_NEAR(fwd, aft, 1e-6f);
  EXPECT_GT(none, 0.0f);
  EXPECT_TRUE(std::isfinite(none));

  // Mach 1.6, beta 1.249 > tan 30: a supersonic edge.
  const std::string plan = "CHRDTP=2.5,SSPNE=6.0,SSPN=8.0,CHRDR=8.0,SAVSI=30.0,CHSTAT=0.0,TYPE=1.0";
  const float k4 = drag(plan, sec + ",KSHARP=4.0"), k8 = drag(plan, sec + ",KSHARP=8.0");
  const float beta = std::sqrt(1.6f * 1.6f - 1.0f), ap = 8.0f * (2.5f + 8.0f) / 2.0f;
  EXPECT_NEAR(k8 - k4, 4.0f * 0.04f * 0.04f * ap / (300.0f * beta), 1e-7f);

  Deck d;
  d.vt = "CHRDTP=2.0,SSPNE=6.0,SSPN=8.0,CHRDR=9.0,SSPNOP=3.0,CHRDBP=5.0,SAVSI=60.0,SAVSO=40.0,"
         "CHSTAT=0.0,TYPE=2.0";
  testing_combos_sup::DeckRun run(d);
  ASSERT_TRUE(run.ok());
  const State& s = st();
  EXPECT_GT(s.wbhcal.r(wbhcal::stp::CD0VT), 0.0f);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.ibwv.r(iom::CD + i), s.ibw.r(iom::CD + i)) << i;
  EXPECT_FLOAT_EQ(s.ibv.r(iom::CD), s.ibody.r(iom::CD) + s.wbhcal.r(wbhcal::stp::CD0VT));
}

// The zero-lift moment of the regression replaces CM(1) inside its ranges;
// the twist enters it in radians: 2 degrees of washout change it by
// c_theta (-2 / 57.3), c_theta the twist coefficient at the Mach number.
// Above Mach 2.5 CM(1) keeps the combination's first-angle moment.
GTEST_TEST(SupersonicWingBody, ZeroLiftMomentByRegression) {
  testing_combos_sup::DeckRun run{Deck{}};
  ASSERT_TRUE(run.ok());
  State& s = st();
  const float cm_reg = s.ibw.r(iom::CM);
  EXPECT_EQ(s.sbeta.sub(sbeta::TRA).r(sbeta::tra::CM0S), cm_reg);
  EXPECT_EQ(s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::CM0S), s.ibh.r(iom::CM));
  supersonic::SUPWB();
  const float cm_first = s.ibw.r(iom::CM);
  EXPECT_NE(cm_first, cm_reg);  // the regression applied
  s.wingi.set(surfi::TWISTA, -2.0f);
  supersonic::SUPCM0();
  float c[19];
  TABLEC(c, 1.6f);
  EXPECT_NEAR(s.ibw.r(iom::CM) - cm_reg, c[11] * (-2.0f / kRad), 2e-6f);

  Deck d;
  d.mach = "3.0";
  testing_combos_sup::DeckRun hot(d);
  ASSERT_TRUE(hot.ok());
  const float cm1 = st().ibw.r(iom::CM);
  supersonic::SUPWB();
  EXPECT_EQ(st().ibw.r(iom::CM), cm1);
  EXPECT_EQ(st().sbeta.sub(sbeta::TRA).r(sbeta::tra::CM0S), cm1);
}

}  // namespace
}  // namespace veldor
