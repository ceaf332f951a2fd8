// The wing-body, body-horizontal tail and body-vertical tail combinations
// from hand-filled body and surface results: lift with the interference
// factors, drag (interference and regression), the moment slope's NA cut,
// the fairing of the body-lift centre, and degenerate inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "combos_fixture.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"

namespace veldor {
namespace {

using namespace testing_combos;

bool number_or_marker(float v) { return std::isfinite(v); }

// A word of the wing-body area of WHWB.
float wb(Wd<lay::WhwbArea> k) { return st().whwb.sub(whwb::WB).r(k); }

GTEST_TEST(WingBody, LiftIsTheFactoredSurfacePlusTheBody) {
  wing_body_case({-2.0f, 0.0f, 4.0f});
  M07O07();
  const State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 7);
  // Body width 4 on a 20 ft span: k = 0.2.
  EXPECT_FLOAT_EQ(wb(whwb::KWB), 1.16f);
  EXPECT_FLOAT_EQ(wb(whwb::KBW), 0.29f);
  EXPECT_FLOAT_EQ(wb(whwb::KWBCLA), 1.16f * kWing.cla);
  // No incidence: no incidence factors.
  for (const auto k : {whwb::KIWB, whwb::KIBW, whwb::KIWBCL, whwb::KIBWCL, whwb::KICLA})
    EXPECT_EQ(wb(k), UNUSED);
  for (int i = 0; i < 3; ++i) {
    const float want = 1.45f * s.iwing.r(iom::CL + i) + s.ibody.r(iom::CL + i);
    EXPECT_NEAR(s.ibw.r(iom::CL + i), want, 1e-6f) << i;
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    EXPECT_NEAR(s.ibw.r(iom::CN + i),
                s.ibw.r(iom::CL + i) * std::cos(a) + s.ibw.r(iom::CD + i) * std::sin(a), 1e-6f);
  }
  // The lift curve is straight: every slope is its slope.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.ibw.r(iom::CLA + i), 1.45f * kWing.cla + 0.004f, 1e-5f);
  // Below 6 degrees no body vortex acts.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.whwb.sub(whwb::FACTW).r(whwb::IV + i - 1), 0.0f);
}

GTEST_TEST(WingBody, DragFromInterferenceScaledZeroLiftDragsOrExperimentalComponents) {
  wing_body_case({-2.0f, 0.0f, 4.0f});
  // Mach 0.25 and a Reynolds number of 3E6 on the body: the factor is the
  // chart's first value.
  st().wingd.set(surf::CMACH, 0.25f);
  st().wingd.set(surf::RNCUR, 1.25e5f);
  M07O07();
  const State& s = st();
  EXPECT_FLOAT_EQ(wb(whwb::RWB), 1.063f);
  const float cd0 = (kWing.cd0 + 0.012f) * 1.063f + 0.002f;
  EXPECT_FLOAT_EQ(wb(whwb::CD0WB), cd0);
  EXPECT_FLOAT_EQ(wb(whwb::CD0C), cd0);
  // The regression has no rows for 4 degrees: the interference drag stays.
  for (int i = 0; i < 3; ++i) {
    const float cl = s.iwing.r(iom::CL + i), a = s.flgtcd.r(flgtcd::ALSCHD + i);
    EXPECT_NEAR(s.ibw.r(iom::CD + i), cd0 + 0.0004f * a * a + kWing.k * cl * cl, 1e-7f) << i;
  }
  // With experimental body data the combination drag is the plain sum.
  wing_body_case({-2.0f, 0.0f, 4.0f});
  st().exper.seti(exper::IXBODY, 1);
  M07O07();
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(st().ibw.r(iom::CD + i), st().ibody.r(iom::CD + i) + st().iwing.r(iom::CD + i));
}

GTEST_TEST(WingBody, RegressionDragWhereItsRowsExist) {
  // Within a degree at Mach 0.4 the drag-due-to-lift regression applies; at
  // 20 degrees it has no value and the drag is blanked there.
  wing_body_case({0.0f, 0.5f, 1.0f, 20.0f});
  M07O07();
  const State& s = st();
  const float cd0 = wb(whwb::CD0WB);
  EXPECT_FLOAT_EQ(s.ibw.r(iom::CD), cd0);  // no drag due to lift at zero angle
  const float interference = cd0 + 0.0004f + kWing.k * s.iwing.r(iom::CL + 2) * s.iwing.r(iom::CL + 2);
  EXPECT_NE(s.ibw.r(iom::CD + 2), interference);
  for (Arr<lay::Iom, 20> q : {iom::CD, iom::CN, iom::CA}) EXPECT_EQ(s.ibw.r(q + 3), NOTCMP);
  EXPECT_NE(s.ibw.r(iom::CN + 2), NOTCMP);
  // The zero-lift moment regression applies to the same wing.
  EXPECT_NE(wb(whwb::CM0R), 0.0f);
}

GTEST_TEST(WingBody, SingleAngleHasZeroSlopesAndTheBodyTailKeepsTheBody) {
  wing_body_case({4.0f});
  M07O07();
  const State& s = st();
  EXPECT_EQ(s.ibw.r(iom::CLA), 0.0f);
  EXPECT_EQ(s.ibw.r(iom::CMA), 0.0f);
  EXPECT_EQ(s.ibh.r(iom::CLA), 0.0f);
  EXPECT_FLOAT_EQ(s.ibv.r(iom::CLA), 0.004f);
  EXPECT_FLOAT_EQ(s.ibv.r(iom::CMA), 0.003f);
  EXPECT_FLOAT_EQ(s.ibv.r(iom::CD), s.ibody.r(iom::CD) + 0.0015f);
  EXPECT_TRUE(std::isfinite(wb(whwb::XACC)));
}

GTEST_TEST(WingBody, MomentSlopesStopAtTheFirstNotApplicableMoment) {
  wing_body_case({0.0f, 4.0f, 8.0f, 12.0f});
  st().iwing.set(iom::CM + 2, NOTAPL);
  st().iwing.set(iom::CM + 3, NOTAPL);
  st().iht.set(iom::CM + 2, NOTAPL);
  M07O07();
  const State& s = st();
  for (const Block* r : {&s.ibw, &s.ibh}) {
    EXPECT_EQ(r->r(iom::CM + 2), NOTAPL);
    EXPECT_EQ(r->r(iom::CMA + 2), NOTAPL);
    EXPECT_EQ(r->r(iom::CMA + 3), NOTAPL);
    // The slope over the first two angles is their straight line.
    const float slope = (r->r(iom::CM + 1) - r->r(iom::CM)) / 4.0f;
    EXPECT_NEAR(r->r(iom::CMA), slope, 1e-6f);
    EXPECT_NEAR(r->r(iom::CMA + 1), slope, 1e-6f);
  }
  EXPECT_NE(s.ibh.r(iom::CM + 3), NOTAPL);  // the tail alone has a moment there
}

GTEST_TEST(WingBody, BodyLiftCentreIsFairedByAQuarterEllipse) {
  // Low-speed centre 0.5 p (p = A (1 + taper) tan(LE) / 4 below 1), high-speed
  // centre 0.25 + f(k) tan(c/4) (2 s - d) / (2 c_re) with f(0.2) = 0.22.
  auto run = [](float beta) {
    wing_body_case({0.0f, 4.0f}, false);
    st().wingd.set(surf::BETA, beta);
    M07O07();
    return wb(whwb::XACBR);
  };
  wing_body_case({0.0f, 4.0f}, false);
  Surfdata& g = st().wingd;
  const float a = g.r(surf::AREXP);
  const float xl = 0.5f * a * 1.5f * g.angle(surf::SWLE).tan() / 4.0f;
  const float xh = 0.22f * g.angle(surf::SWC4).tan() * 16.0f / (2.0f * g.r(surf::CHRDRE)) + 0.25f;
  EXPECT_NEAR(run(5.0f / a), xh, 1e-6f);
  EXPECT_NEAR(run(2.0f / a), xl + (xh - xl) * std::sqrt(0.75f), 1e-6f);
  EXPECT_NEAR(run(1.0f / a), xl + (xh - xl) * std::sqrt(1.0f - 0.75f * 0.75f), 1e-6f);
  // At beta A = 0 the ellipse meets its low-speed end: no stop.
  EXPECT_NEAR(run(0.0f), xl, 1e-6f);
  // Equal ends: the ellipse is the point itself.
  wing_body_case({0.0f, 4.0f}, false);
  Surfdata& g2 = st().wingd;
  set_angle(st().wingd, surf::SWC4, 0.0f);
  set_angle(st().wingd, surf::SWLE, std::atan(0.5f * 4.0f / (a * 1.5f)) * RAD);
  st().wingd.set(surf::BETA, 0.5f);
  M07O07();
  EXPECT_NEAR(wb(whwb::XACBR), 0.25f, 1e-6f);
  EXPECT_NEAR(wb(whwb::XACB), g2.r(surf::CHRDRE) * wb(whwb::XACBR) / 3.2f, 1e-6f);
}

GTEST_TEST(WingBody, EllipseWithoutAPointStopsTheRun) {
  wing_body_case({0.0f, 4.0f}, false);
  st().wingd.set(surf::BETA, -1.0f);
  // The files are closed before the stop: the listing is read back from disk.
  const std::string path = ::testing::TempDir() + "wbcm_stop.out";
  ASSERT_TRUE(st().units.open_replace(kListing, path));
  int status = -1;
  try {
    M07O07();
  } catch (const RunStop& s) {
    status = s.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(st().units.is_open(kListing));
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(last, std::string(30, ' ') + " ELLIPSE CURVE FIT IN ERROR, WBCM SUBROUTINE  ");
}

GTEST_TEST(WingBody, WingWithNoPartInsideTheBodyGivesNumbers) {
  wing_body_case({-2.0f, 0.0f, 4.0f, 8.0f});
  st().wingi.set(surfi::SSPNE, kWing.sspn);
  st().bdata.set(bdata::BWING, 0.0f);
  M07O07();
  const State& s = st();
  // Both regressions see infinite body-width positions and stay out: the
  // zero-lift moment is the first estimate, from the zero-lift angle of the
  // combination, 0.06 (a + 2) + 0.004 a = 0.
  const float a0 = -0.12f / 0.064f;
  EXPECT_NEAR(wb(whwb::CM0R), (a0 + 2.0f) * (-0.05f * kWing.cla) + a0 * 0.003f - 0.03f + 0.004f, 1e-5f);
  for (std::size_t k = 0; k < 140; ++k) EXPECT_TRUE(number_or_marker(s.ibw.r(iom::ROWS + k))) << k;
  for (std::size_t k = 0; k <= whwb::ALCLMX.i - whwb::KWB.i; ++k)
    EXPECT_TRUE(number_or_marker(wb(whwb::KWB + k))) << k;
  EXPECT_FLOAT_EQ(wb(whwb::KWB), 1.0f);
  EXPECT_FLOAT_EQ(wb(whwb::KBW), 0.0f);
}

}  // namespace
}  // namespace veldor
