// Supersonic downwash and dynamic-pressure ratio at the horizontal tail, and
// the wing-body-tail and complete configurations, through the program's
// input and dispatcher, against the closed forms, the wake profile and hand
// calculations on the records.
#include <gtest/gtest.h>

#include <cmath>

#include "supersonic/combinations.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic_combos_fixture.hpp"

namespace veldor {
namespace {

using testing_combos_sup::Deck;
using testing_combos_sup::DeckRun;

constexpr float kRad = 57.29578f;
constexpr float kPi = 3.1415927f;

// The downwash step again on the condition's records, with the angle count
// of the case (the page writer has put the counts back after the pass).
void rerun_downwash() {
  State& s = st();
  s.overly.seti(overly::NALPHI, round_count(s.flgtcd.r(flgtcd::NALPHA)));
  M21O25();
}

bool all_finite(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// The wing's edges ahead of the Mach lines (45 degrees at Mach 1.6): the
// downwash charts at the tail root and tip, over the displaced vortex sheet.
GTEST_TEST(SupersonicDownwash, ChartMethod) {
  Deck d;
  d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=0.0,XH=38.0,ZH=0.5,ALIH=0.0";
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const Supdw& dw = s.supdw;
  const float beta = std::sqrt(1.6f * 1.6f - 1.0f);
  // The tail root and tip relative to the wing apex.
  EXPECT_NEAR(dw.r(supdw::XROOT), 24.0f / (beta * 15.0f), 1e-5f);
  EXPECT_NEAR(dw.r(supdw::XTIP), (7.0f * 1.0f + 24.0f) / (beta * 15.0f), 1e-4f);
  EXPECT_EQ(dw.r(supdw::YROOT), 0.0f);
  EXPECT_NEAR(dw.r(supdw::YTIP), 7.0f / 15.0f, 1e-6f);
  EXPECT_NEAR(dw.r(supdw::ZROOT), 1.0f / 15.0f, 1e-6f);
  EXPECT_NE(dw.r(supdw::DVROOT), UNUSED);
  // The angle of zero wing incidence and angle: two points, no downwash.
  EXPECT_EQ(s.flgtcd.r(flgtcd::ALSCHD + 1), 0.0f);
  EXPECT_EQ(s.idwash.r(idwash::EPSLON + 1), 0.0f);
  rerun_downwash();
  // The first angle at which the tail flow is subsonic (a detached shock
  // under the wing) ends the range: the valid angles before it; with the
  // charts the angle count stays.
  int first = 0;
  while (first < 7 && s.supdw.r(supdw::MTAIL + first) > 1.0f) ++first;
  ASSERT_GT(first, 3);
  ASSERT_LT(first, 7);
  EXPECT_EQ(dw.ival(supdw::NDWROW), first);
  EXPECT_EQ(s.overly.ival(overly::NALPHI), 7);
  for (int i = first + 1; i < 7; ++i) EXPECT_EQ(s.idwash.r(idwash::QOQINF + i), UNUSED) << i;
  EXPECT_EQ(s.ibwh.r(iom::CL + first), UNUSED);
  for (int i = 0; i < 7; ++i) {
    // The slope at the angle: the mean of the root and tip chart values
    // scaled by the wing's lift-curve slope there over its first one.
    const float mean = (dw.r(supdw::DEDART + 2 * i) + dw.r(supdw::DEDART + 2 * i + 1)) / 2.0f;
    EXPECT_NEAR(dw.r(supdw::DEDAM + i), mean, 1e-6f) << i;
    EXPECT_NEAR(s.idwash.r(idwash::DEODA + i),
                mean * s.iwing.r(iom::CLA + i) / s.iwing.r(iom::CLA), 2e-3f * std::fabs(mean))
        << i;
  }
  // Downwash grows with the angle.
  for (int i = 1; i < 7; ++i)
    EXPECT_GT(s.idwash.r(idwash::EPSLON + i), s.idwash.r(idwash::EPSLON + i - 1)) << i;
  // The pass code is 0 after the chart method of an ordinary pass.
  EXPECT_EQ(s.overly.ival(overly::IFAIR), 0);
}

// A leading edge behind the Mach line (60 degrees at Mach 1.6): epsilon =
// 1.62 CL / (pi A) radians, its slope from the downwash angles; none of the
// chart words is written.
GTEST_TEST(SupersonicDownwash, EdgeBehindTheMachLine) {
  Deck d;
  d.wing = "CHRDTP=3.0,SSPNE=13.0,SSPN=15.0,CHRDR=17.0,SAVSI=60.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  d.alschd = "-2.0,0.0,2.0,4.0,6.0";
  d.nalpha = 5;
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const float sref = 300.0f, a = s.wingd.r(surf::ARTHEO), se = s.wingd.r(surf::SEXP);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(s.idwash.r(idwash::EPSLON + i), 1.62f * s.iwing.r(iom::CL + i) * sref * kRad / (kPi * a * se),
                1e-5f)
        << i;
  // The slope at an inner angle: the wing's lift is linear there.
  const float slope = (s.idwash.r(idwash::EPSLON + 2) - s.idwash.r(idwash::EPSLON + 0)) / 4.0f;
  EXPECT_NEAR(s.idwash.r(idwash::DEODA + 1), slope, 2e-3f);
  for (auto w : {supdw::XROOT, supdw::ZTIP, supdw::DVROOT, supdw::DVTIP}) EXPECT_EQ(s.supdw.r(w), UNUSED);
  EXPECT_EQ(s.supdw.r(supdw::ZSHEET), UNUSED);
  EXPECT_EQ(s.supdw.r(supdw::DEDAM + 2), UNUSED);
  rerun_downwash();
  EXPECT_EQ(s.supdw.ival(supdw::NDWROW), -1);
  EXPECT_EQ(s.overly.ival(overly::NALPHI), 5);
}

// The tail flow subsonic already at the first angle, with an edge behind
// the Mach line: no valid angle, the angle count 0, no wing-body-tail
// values; the tail-on pages print one row.
GTEST_TEST(SupersonicDownwash, TailFlowSubsonicAtTheFirstAngle) {
  Deck d;
  d.wing = "CHRDTP=3.0,SSPNE=13.0,SSPN=15.0,CHRDR=17.0,SAVSI=60.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=1.0,XH=38.0,ZH=-4.0,ALIH=-1.0";
  d.alschd = "20.0,22.0";
  d.nalpha = 2;
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  State& s = st();
  EXPECT_LT(s.supdw.r(supdw::MTAIL), 1.0f);
  EXPECT_EQ(s.ibwh.r(iom::CL), UNUSED);
  EXPECT_EQ(s.ibwhv.r(iom::CD), UNUSED);
  const auto listing = run.c->listing();
  int rows = 0;
  bool page = false;
  for (const std::string& l : listing) {
    if (l.find("WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION") != std::string::npos) page = true;
    if (page && (l.rfind("   20.0", 0) == 0 || l.rfind("   22.0", 0) == 0)) ++rows;
    if (page && l.find("NDM PRINTED") != std::string::npos) break;
  }
  EXPECT_EQ(rows, 1);
  rerun_downwash();
  EXPECT_EQ(s.supdw.ival(supdw::NDWROW), 0);
  EXPECT_EQ(s.overly.ival(overly::NALPHI), 0);
}

// Inside the wake the tail takes the wake's profile; no value that is not a
// number comes from a wake of a loss beyond 1, a tail ahead of the wake's
// start or a tail at no dynamic pressure.
GTEST_TEST(SupersonicDownwash, WakeAndItsLimits) {
  DeckRun run{Deck{}};
  ASSERT_TRUE(run.ok());
  State& s = st();
  const float mach = 1.6f;
  bool inside = false;
  for (int i = 0; i < 6; ++i) {
    const float zt = s.supdw.r(supdw::ZWAKE + i);
    // The half-width and loss of this angle, as the wake model gives them.
    const float cd0 = s.supwh.r(supwh::CD0), c = 300.0f * cd0 / s.wingd.r(surf::SEXP);
    const float eps = s.idwash.r(idwash::EPSLON + i), alw = s.supdw.r(supdw::ALW + i);
    const float theta = s.wingd.r(surf::ANGWHT) + (eps - alw) / kRad;
    const float xc = s.wingd.r(surf::XWHT) * std::cos(theta) /
                     (s.wingd.r(surf::MACEXP) * std::cos(s.wingd.r(surf::ANGWHT)));
    EXPECT_NEAR(zt, xc * std::tan(theta), 1e-5f) << i;
    const float hw = 0.68f * std::sqrt(c * (xc + 0.15f)), loss = 2.42f * std::sqrt(c) / (xc + 0.3f);
    if (std::fabs(zt) <= hw) {
      inside = true;
      const float cs = std::cos(kPi * std::fabs(zt / hw) / 2.0f);
      EXPECT_NEAR(s.idwash.r(idwash::QOQINF + i), 1.0f - loss * cs * cs, 1e-5f) << i;
      EXPECT_EQ(s.supdw.r(supdw::MTAIL + i), mach) << i;
    }
  }
  EXPECT_TRUE(inside);

  // A wake whose centre-line loss is beyond the whole dynamic pressure.
  s.supwh.set(supwh::CD0, 5.0f);
  s.overly.seti(overly::NALPHI, 7);
  supersonic::SDWASH(1, 0);
  float q[7];
  for (int i = 0; i < 6; ++i) q[i] = s.idwash.r(idwash::QOQINF + i);
  EXPECT_TRUE(all_finite(q, 6));
  for (int i = 0; i < 6; ++i) EXPECT_GE(q[i], 0.0f) << i;
  EXPECT_LE(s.supdw.r(supdw::WAKEDQ), 1.0f);

  // A tail ahead of the wing's trailing edge: outside the wake.
  s.supwh.set(supwh::CD0, 0.02f);
  s.syntss.set(syntss::XH, 20.0f);
  s.overly.seti(overly::NALPHI, 7);
  supersonic::SDWASH(1, 0);
  for (int i = 0; i < 7; ++i) q[i] = s.idwash.r(idwash::QOQINF + i);
  EXPECT_TRUE(all_finite(q, 7));

  // A tail at no dynamic pressure adds nothing to the wing-body.
  s.syntss.set(syntss::XH, 38.0f);
  s.overly.seti(overly::NALPHI, 7);
  for (int i = 0; i < 7; ++i) s.idwash.set(idwash::QOQINF + i, 0.0f);
  supersonic::SUPWBT(1, 1);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(s.ibwh.r(iom::CL + i), s.ibw.r(iom::CL + i)) << i;
    EXPECT_FLOAT_EQ(s.ibwh.r(iom::CD + i), s.ibw.r(iom::CD + i)) << i;
    EXPECT_TRUE(std::isfinite(s.ibwh.r(iom::CMA + i))) << i;
    EXPECT_TRUE(std::isfinite(s.ibwh.r(iom::CM + i))) << i;
  }
}

// The tail's Mach-number factor beta / beta_t, held at the slender-wing
// limit as the tail flow nears Mach 1 (at Mach 2 and a tail Mach number of
// 1.0001 it would be 122).
GTEST_TEST(SupersonicWingBodyTail, TailMachFactor) {
  const float cla = 2.0f, ae = 3.0f, limit = kPi * ae / 2.0f / cla;
  struct Row {
    float mach, mt, want;
  };
  const Row rows[] = {{2.0f, 2.0f, 1.0f}, {2.0f, 1.8f, std::sqrt(3.0f / 2.24f)}, {2.0f, 2.4f, std::sqrt(3.0f / 4.76f)},
                      {2.0f, 1.0001f, limit}, {2.0f, 1.0f, limit}, {2.0f, 0.9f, limit}};
  for (const Row& r : rows) EXPECT_NEAR(supersonic::tail_mach_factor(r.mach, r.mt, cla, ae), r.want, 1e-5f) << r.mt;
  EXPECT_NEAR(std::sqrt((4.0f - 1.0f) / (1.0001f * 1.0001f - 1.0f)), 122.47f, 0.05f);
  // A tail whose slope already exceeds the limit keeps the free-stream lift.
  EXPECT_EQ(supersonic::tail_mach_factor(2.0f, 1.0001f, 10.0f, 1.0f), 1.0f);
}

// The configuration slope, lift, drag and moment against the records.
GTEST_TEST(SupersonicWingBodyTail, BuildUpFromTheRecords) {
  DeckRun run{Deck{}};
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const Wbhcal& w = s.wbhcal;
  const int nb = s.supdw.ival(supdw::NDWROW);
  ASSERT_EQ(nb, 6);
  const float ksum = w.r(wbhcal::stp::KHBCLA) + w.r(wbhcal::stp::KBHCLA);
  const float clah = s.iht.r(iom::CLA);
  EXPECT_FLOAT_EQ(w.r(wbhcal::stp::KHBCLA), w.r(wbhcal::stp::KHB) * clah);
  for (int i = 0; i < nb; ++i) {
    const float q = s.idwash.r(idwash::QOQINF + i), deda = s.idwash.r(idwash::DEODA + i);
    EXPECT_NEAR(s.ibwh.r(iom::CLA + i), s.ibw.r(iom::CLA) + q * (1.0f - deda) * ksum, 1e-6f) << i;
    // The tail lift at its local angle less the downwash (free-stream Mach
    // at the tail here: factor 1).
    ASSERT_EQ(s.supdw.r(supdw::MTAIL + i), 1.6f);
    const float dcl = w.r(wbhcal::stp::DCLT + i);
    EXPECT_NEAR(s.ibwh.r(iom::CL + i), dcl + s.ibw.r(iom::CL + i) +
                                           q * w.r(wbhcal::stp::GAMT + i) * w.r(wbhcal::stp::IVT + i) *
                                               (w.r(wbhcal::stp::DH) / 14.0f) * clah *
                                               (-1.0f + s.flgtcd.r(flgtcd::ALSCHD + i) - s.idwash.r(idwash::EPSLON + i)),
                1e-6f)
        << i;
    // The complete configuration: the wing-body-tail with the panels' drag.
    EXPECT_FLOAT_EQ(s.ibwhv.r(iom::CD + i), s.ibwh.r(iom::CD + i) + w.r(wbhcal::stp::CD0VT)) << i;
    for (auto a : {iom::CL, iom::CM, iom::CLA, iom::CMA}) EXPECT_EQ(s.ibwhv.r(a + i), s.ibwh.r(a + i)) << i;
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    for (const Block* b : {&s.ibwh, &s.ibwhv}) {
      EXPECT_NEAR(b->r(iom::CN + i), b->r(iom::CL + i) * std::cos(a) + b->r(iom::CD + i) * std::sin(a), 1e-6f);
      EXPECT_NEAR(b->r(iom::CA + i), b->r(iom::CD + i) * std::cos(a) - b->r(iom::CL + i) * std::sin(a), 1e-6f);
    }
  }
  EXPECT_FLOAT_EQ(w.r(wbhcal::stp::CD0WBT),
                  s.supwh.sub(supwh::TAIL).r(supwh::CD0) + s.supwbb.sub(supwbb::WB).r(supwbb::CD0));
  EXPECT_FLOAT_EQ(w.r(wbhcal::stp::CD0ALL), w.r(wbhcal::stp::CD0WBT) + w.r(wbhcal::stp::CD0VT));
  // The tail's moment arms.
  const Bdata& bd = s.bdata;
  EXPECT_NEAR(bd.r(bdata::HTARM), bd.r(bdata::XCGH) - bd.r(bdata::XACH) * std::cos(-1.0f / kRad), 1e-5f);
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// The wing-tip vortex form (DWASH 3) against DWASH 1 at one geometry (a
// tail of two thirds of the wing's span): the vortex form drops the
// (1 - d(epsilon)/d(alpha)) factor from the tail's lift slope and adds the
// vortex's increment; the tail's lift is read at its local angle, without
// the downwash.
GTEST_TEST(SupersonicWingBodyTail, TipVortexFormAgainstDownwash) {
  auto deck = [](bool vortex) {
    Deck d;
    d.tail = "CHRDTP=2.0,SSPNE=8.0,SSPN=10.0,CHRDR=7.0,SAVSI=45.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
    d.vt.clear();
    d.extra = vortex ? " $WGSCHR DWASH=3.0$\n" : " $WGSCHR DWASH=1.0$\n";
    return d;
  };
  float cla1[7], cl1[7];
  {
    DeckRun run(deck(false));
    ASSERT_TRUE(run.ok());
    const State& s = st();
    ASSERT_EQ(s.wingi.r(surfi::DWASH), 1.0f);
    EXPECT_EQ(s.wbhcal.r(wbhcal::stp::SV), UNUSED);
    for (int i = 0; i < 7; ++i) {
      cla1[i] = s.ibwh.r(iom::CLA + i);
      cl1[i] = s.ibwh.r(iom::CL + i);
    }
  }
  DeckRun run(deck(true));
  ASSERT_TRUE(run.ok());
  const State& s = st();
  ASSERT_EQ(s.wingi.r(surfi::DWASH), 3.0f);
  const Wbhcal& w = s.wbhcal;
  const float ksum = w.r(wbhcal::stp::KHBCLA) + w.r(wbhcal::stp::KBHCLA);
  const float k = w.r(wbhcal::stp::KHB) + w.r(wbhcal::stp::KBH);
  const float clah = s.iht.r(iom::CLA), ih = -clah;
  const float ki = (w.r(wbhcal::stp::KIBH) + w.r(wbhcal::stp::KIHB)) * ih;
  const float sv = w.r(wbhcal::stp::SV);
  EXPECT_GT(sv, 0.4f);
  EXPECT_LT(sv, 1.0f);
  const int nb = 5;
  for (int i = 0; i < nb; ++i) {
    const float q = s.idwash.r(idwash::QOQINF + i), deda = s.idwash.r(idwash::DEODA + i);
    const float dclav = w.r(wbhcal::stp::DCLAV + i);
    EXPECT_NE(dclav, UNUSED) << i;
    EXPECT_NEAR(s.ibwh.r(iom::CLA + i), dclav + s.ibw.r(iom::CLA) + q * ksum, 1e-6f) << i;
    EXPECT_NEAR(cla1[i], s.ibw.r(iom::CLA) + q * (1.0f - deda) * ksum, 1e-6f) << i;
    EXPECT_NEAR(s.whwb.r(whwb::DEDAEF + i), -dclav / (q * ksum), 1e-5f) << i;
    // The tail's lift at its own local angle (the table point itself).
    ASSERT_EQ(s.supdw.r(supdw::MTAIL + i), 1.6f) << i;
    EXPECT_NEAR(w.r(wbhcal::stp::DCLT + i), q * ((s.iht.r(iom::CL + i) - ih) * k + ki), 1e-6f) << i;
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    EXPECT_NEAR(s.ibwh.r(iom::CL + i) - alpha * dclav - w.r(wbhcal::stp::DCLT + i) - s.ibw.r(iom::CL + i),
                q * w.r(wbhcal::stp::GAMT + i) * w.r(wbhcal::stp::IVT + i) * (4.0f / 20.0f) * clah *
                    (-1.0f + alpha - s.idwash.r(idwash::EPSLON + i)),
                1e-6f)
        << i;
  }
  // The two forms differ where the downwash acts.
  EXPECT_GT(std::fabs(s.ibwh.r(iom::CL + 3) - cl1[3]), 1e-3f);
}

// ALIH 0: no tail incidence terms; the moment is the wing's incidence term
// and the slope's; an unswept tail edge is back at 0 after the step; the
// wing-body and tail lifts both unset at an angle end the range before it;
// measured downwash slope and dynamic pressure need no valid-angle count.
GTEST_TEST(SupersonicWingBodyTail, EdgeCases) {
  Deck d;
  d.synths = "XCG=24.0,ZCG=0.0,XW=14.0,ZW=-0.5,ALIW=1.0,XH=38.0,ZH=0.5,ALIH=0.0";
  d.tail = "CHRDTP=2.0,SSPNE=5.0,SSPN=7.0,CHRDR=7.0,SAVSI=0.0,CHSTAT=0.0,TWISTA=0.0,TYPE=1.0";
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  State& s = st();
  const Wbhcal& w = s.wbhcal;
  EXPECT_EQ(w.r(wbhcal::stp::KIBH), UNUSED);
  EXPECT_EQ(w.r(wbhcal::stp::KIHB), UNUSED);
  EXPECT_EQ(s.htdata.angle(surf::SWLEI).tan(), 0.0f);
  const CView<lay::SupwbbComb> wb = s.supwbb.sub(supwbb::WB);
  const float wing_inc = 1.0f * (wb.r(supwbb::KIBW) + wb.r(supwbb::KIWB)) * s.supwh.r(supwh::CMA) / kRad;
  for (int i = 0; i < 5; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    EXPECT_NEAR(s.ibwh.r(iom::CM + i), wing_inc + alpha * s.ibwh.r(iom::CMA + i), 1e-6f) << i;
    EXPECT_TRUE(std::isfinite(s.ibwh.r(iom::CL + i))) << i;
  }

  // Measured QOQINF and DEODA: the tail flow at the free-stream Mach number
  // at every angle, whatever the downwash count.
  s.overly.seti(overly::NALPHI, 7);
  s.supdw.seti(supdw::NDWROW, 0);
  for (int i = 0; i < 7; ++i) s.supdw.set(supdw::MTAIL + i, UNUSED);
  supersonic::SUPWBT(1, 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.supdw.r(supdw::MTAIL + i), 1.6f) << i;
  EXPECT_NE(s.ibwh.r(iom::CL + 6), UNUSED);
  // Without them, no valid angle: nothing computed.
  for (int i = 0; i < 7; ++i) s.ibwh.set(iom::CL + i, UNUSED);
  supersonic::SUPWBT(0, 0);
  EXPECT_EQ(s.ibwh.r(iom::CL), UNUSED);

  // No wing-body lift at any angle and no tail lift at the last: the range
  // ends before the last angle.
  for (int i = 0; i < 7; ++i) {
    s.ibw.set(iom::CL + i, UNUSED);
    s.ibwh.set(iom::CD + i, UNUSED);
  }
  s.iht.set(iom::CL + 6, UNUSED);
  supersonic::SUPWBT(1, 1);
  EXPECT_EQ(s.ibwh.r(iom::CD + 6), UNUSED);
  EXPECT_NE(s.ibwh.r(iom::CD + 5), UNUSED);
  // Without the wing-body lift the configuration has none.
  EXPECT_EQ(s.ibwh.r(iom::CL + 5), UNUSED);
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// Measured downwash angles (EPSLON of an EXPR namelist, in IDWASH when the
// step runs) skip the charts; they drive the wake geometry, and the slope
// comes from them, a straight line of slope 0.05 per degree, also when the
// tail flow turns subsonic at a later angle (the wing's edges ahead of
// the Mach lines, whose charts would otherwise have given it).
GTEST_TEST(SupersonicDownwash, MeasuredDownwashAngles) {
  Deck d;
  d.vt.clear();
  DeckRun run(d);
  ASSERT_TRUE(run.ok());
  State& s = st();
  const float given[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.9f, 1.1f, 1.3f};
  s.supdw.fill_all(UNUSED);
  for (int i = 0; i < 7; ++i) s.idwash.set(idwash::EPSLON + i, given[i]);
  s.overly.seti(overly::NALPHI, 7);
  supersonic::SDWASH(1, 1);
  EXPECT_EQ(s.supdw.r(supdw::XROOT), UNUSED);
  EXPECT_EQ(s.supdw.r(supdw::DVROOT), UNUSED);
  EXPECT_EQ(s.supdw.r(supdw::DEDAM), UNUSED);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s.idwash.r(idwash::EPSLON + i), given[i]) << i;
  const int valid = s.supdw.ival(supdw::NDWROW);
  EXPECT_GE(valid, 4);
  EXPECT_LT(valid, 7);
  EXPECT_EQ(s.overly.ival(overly::NALPHI), 7);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(s.idwash.r(idwash::DEODA + i), 0.05f, 1e-5f) << i;
  // The tail's height above the wake from the measured angle.
  const float eps = 0.6f, alw = s.supdw.r(supdw::ALW + 2);
  const float theta = s.wingd.r(surf::ANGWHT) + (eps - alw) / kRad;
  const float xc = s.wingd.r(surf::XWHT) * std::cos(theta) / (s.wingd.r(surf::MACEXP) * std::cos(s.wingd.r(surf::ANGWHT)));
  EXPECT_NEAR(s.supdw.r(supdw::ZWAKE + 2), xc * std::tan(theta), 1e-5f);
}

}  // namespace
}  // namespace veldor
