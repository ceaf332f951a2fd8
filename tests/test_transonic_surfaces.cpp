// The transonic surface routines on their records: what the force-break step
// of the fairing passes produces, a planform of another type, the zero
// leading-edge tangent back in the geometry, the body values and the pair's
// zero-lift drag, and the body presets of the lift step.
#include <gtest/gtest.h>

#include <cmath>

#include "subsonic_fixture.hpp"
#include "transonic/transonic.hpp"
#include "output/record_words.hpp"

namespace veldor {
namespace {

using namespace testing_subsonic;
namespace tra = sbeta::tra;

constexpr double kDegD = 57.29578;

// An unswept rectangular wing of A = 3 and exposed area 100 = SREF, section
// slope 2 pi per radian (kappa 1), 6 % thick, at Mach 0.9 and four angles.
void rectangle(const char* type = "STRA") {
  fresh_records();
  State& s = st();
  Planform p;
  p.a = 3;
  p.taper = 1;
  p.le = 0;
  p.mach = 0.9f;
  p.type = type;
  set_surface(s.wingd, s.wingi, p);
  s.wingd.set(surf::TAPITH, 1.0f);
  s.wingd.set(surf::ARCL, 3.0f);
  s.wingi.set(surfi::CLAMO, static_cast<float>(2 * M_PI / kDegD));
  s.wingi.set(surfi::TOVC, 0.06f);
  s.wingi.set(surfi::DELTAY, 0.0f);
  s.flolog.seti(flolog::LWING, 1);
  set_mach(0.9f);
  set_angles({0, 4, 8, 12});
}

// The body words the subsonic and supersonic body steps leave.
void body_words() {
  State& s = st();
  s.flolog.seti(flolog::LBODY, 1);
  View<lay::Iom> b = s.ibody.part<lay::Iom>();
  b.set(iom::CLA, 0.010f);
  b.set(iom::CMA, 0.030f);
  s.supbod.set(supbod::CNA, 0.014f);
  s.supbod.set(supbod::CMA, 0.040f);
  s.supbod.set(supbod::BODL, 30.0f);
  s.supbod.set(supbod::DB, 1.2f);
  s.supbod.set(supbod::DMAX, 3.0f);
  s.supbod.set(supbod::CD0, 0.05f);
  s.bdata.set(bdata::CFBODY, 0.003f);
  s.bdata.set(bdata::SWETB, 300.0f);
  s.bdata.set(bdata::CD0, 0.020f);
  s.bdata.set(bdata::CDBASE, 0.004f);
  s.bdata.set(bdata::SBASE, 2.0f);
}

GTEST_TEST(TransonicSurface, ForceBreakStepOfTheFairingPasses) {
  rectangle();
  State& s = st();
  s.overly.seti(overly::IFAIR, -1);
  TRSONI(1);
  View<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
  for (auto w : {tra::CLA14, tra::KAPPA, tra::MACH, tra::MFB0, tra::MFB, tra::DCLADM})
    EXPECT_NE(t.r(w), UNUSED) << w.i;
  EXPECT_NEAR(t.r(tra::KAPPA), 1.0, 1e-6);
  for (std::size_t w = 141; w <= 215; ++w)
    EXPECT_EQ(s.sbeta.r(all_words<lay::Sbeta> + w), UNUSED) << "word " << w;
  EXPECT_EQ(s.iwing.r(iom::CLA), UNUSED);
  EXPECT_EQ(s.iwing.r(iom::CD), UNUSED);
}

GTEST_TEST(TransonicSurface, ZeroSweepTangentBackInTheGeometry) {
  // The supersonic slope reads the charts with a leading-edge tangent of
  // 1.0E-5 in place of 0; the geometry holds 0 again afterwards, for the
  // subsonic fairing passes and every later reader.
  rectangle();
  State& s = st();
  TRSONI(1);
  EXPECT_EQ(s.wingd.angle(surf::SWLEI).tan(), 0.0f);
  EXPECT_EQ(s.wingd.angle(surf::SWLEO).tan(), 0.0f);
  // The rectangle's slope at 1.4 is linear theory's (4 / beta)(1 - 1 / (2 beta A)).
  const double b = std::sqrt(0.96);
  EXPECT_NEAR(s.sbeta.sub(sbeta::TRA).r(tra::CLA14), 4 / b * (1 - 1 / (6 * b)) / kDegD, 2e-7);
  // The faired slope lies between the subsonic and supersonic ends.
  const float cla = s.iwing.r(iom::CLA);
  EXPECT_TRUE(std::isfinite(cla));
  EXPECT_GT(cla, 0.05f);
  EXPECT_LT(cla, 0.1f);
  // A wing of 0 thickness has no wave drag: CD(1) is the friction drag.
  rectangle();
  st().wingi.set(surfi::TOVC, 0.0f);
  TRSONI(1);
  View<lay::SbetaTra> t = st().sbeta.sub(sbeta::TRA);
  EXPECT_EQ(t.r(tra::CDW), 0.0f);
  EXPECT_FLOAT_EQ(st().iwing.r(iom::CD), t.r(tra::CDF));
}

GTEST_TEST(TransonicSurface, MissingSectionSlopeOrReynoldsNumber) {
  // Without a Mach-0 section slope there is no subsonic end to fair from:
  // the slope stays "NDM", no NaN; the drag still stands.
  rectangle();
  State& s = st();
  s.wingi.set(surfi::CLAMO, UNUSED);
  TRSONI(1);
  EXPECT_EQ(s.iwing.r(iom::CLA), UNUSED);
  EXPECT_EQ(s.sbeta.sub(sbeta::TRA).r(tra::KAPPA), UNUSED);
  EXPECT_NE(s.sbeta.sub(sbeta::TRA).r(tra::MFB), UNUSED);
  EXPECT_TRUE(std::isfinite(s.iwing.r(iom::CD)) && s.iwing.r(iom::CD) != UNUSED);
  // Without a Reynolds number there is no friction: CD(1) stays "NDM".
  rectangle();
  st().wingd.set(surf::RNCUR, UNUSED);
  TRSONI(1);
  EXPECT_EQ(st().iwing.r(iom::CD), UNUSED);
  EXPECT_TRUE(std::isfinite(st().iwing.r(iom::CLA)));
}

GTEST_TEST(TransonicSurface, OtherPlanformTypeGetsNoSurfaceValues) {
  rectangle("DOUB");
  State& s = st();
  TRSONI(1);
  for (std::size_t w = 135; w <= 216; ++w)
    if (w != 138) {
      EXPECT_EQ(s.sbeta.r(all_words<lay::Sbeta> + w), UNUSED) << "word " << w;
    }
  EXPECT_FLOAT_EQ(s.sbeta.sub(sbeta::TRA).r(tra::MACH), 0.9f);
  EXPECT_EQ(s.iwing.r(iom::CLA), UNUSED);
}

GTEST_TEST(TransonicSurface, BodyValuesAndThePairDrag) {
  // A wing of another type has no zero-lift drag, so the wing-body pair has
  // none either: the body's drag alone is not the pair's.
  rectangle("DOUB");
  body_words();
  State& s = st();
  TRSONI(1);
  View<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
  const float cd0 = t.r(tra::CD0B);
  ASSERT_NE(cd0, UNUSED);
  EXPECT_EQ(s.ibw.r(iom::CD), UNUSED);
  EXPECT_EQ(t.r(tra::CD0WB), UNUSED);
  // The body's slopes blended at h = (0.9 - 0.6) / 0.8; its drag per angle
  // is the zero-lift drag plus alpha^2 Sbase / Sref.
  EXPECT_NEAR(s.ibody.r(iom::CLA), 0.010 + 0.004 * 0.375, 1e-8);
  EXPECT_NEAR(s.ibody.r(iom::CMA), 0.030 + 0.010 * 0.375, 1e-8);
  const float al[4] = {0, 4, 8, 12};
  for (int i = 0; i < 4; ++i) {
    const double a = al[i] / kDegD;
    EXPECT_NEAR(s.ibody.r(iom::CD + i), cd0 + a * a * 2.0 / 100.0, 1e-7) << i;
  }
  // Below Mach 1 no wave drag; the base diameter raised to 0.3 of the largest.
  EXPECT_EQ(t.r(tra::CDBW), 0.0f);
  EXPECT_FLOAT_EQ(s.supbod.r(supbod::DB), 1.2f);

  // A straight-tapered wing: the pair's drag is the body's plus the wing's.
  rectangle();
  body_words();
  TRSONI(1);
  View<lay::SbetaTra> u = st().sbeta.sub(sbeta::TRA);
  ASSERT_NE(st().iwing.r(iom::CD), UNUSED);
  EXPECT_FLOAT_EQ(st().ibw.r(iom::CD), u.r(tra::CD0B) + st().iwing.r(iom::CD));
  EXPECT_FLOAT_EQ(u.r(tra::CD0WB), st().ibw.r(iom::CD));
  // The tail routine blends the body slopes only when no wing ran before it.
  const float blended = st().ibody.r(iom::CLA);
  st().flolog.seti(flolog::LHT, 1);
  TRSONJ(1);
  EXPECT_FLOAT_EQ(st().ibody.r(iom::CLA), blended);
}

GTEST_TEST(TransonicSurface, BodyPresetsKeepMarkers) {
  // Without a body the slopes are UNUSED: the first-angle sideslip
  // derivatives stay UNUSED ("NDM"), not the blank NOTCMP of -UNUSED.
  fresh_records();
  set_angles({0, 4, 8});
  State& s = st();
  M24O30();
  View<lay::Iom> b = s.ibody.part<lay::Iom>();
  EXPECT_EQ(b.r(iom::CYB), UNUSED);
  EXPECT_EQ(b.r(iom::CNB), UNUSED);
  // With slopes: CYB(1) = -CLA(1), CNB(1) = -CMA(1) CBARR / BLREF; later
  // angles blank, no rolling moment, no normal or axial force yet.
  fresh_records();
  set_angles({0, 4, 8});
  s.option.set(option::BLREF, 40.0f);
  b.set(iom::CLA, 0.01f);
  b.set(iom::CMA, 0.02f);
  b.set(iom::CL + 1, 0.3f);
  M24O30();
  EXPECT_FLOAT_EQ(b.r(iom::CYB), -0.01f);
  EXPECT_FLOAT_EQ(b.r(iom::CNB), -0.02f * 5.0f / 40.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.r(iom::CN + i), i == 0 ? UNUSED : NOTCMP);
    EXPECT_EQ(b.r(iom::CLB + i), 0.0f);
  }
  EXPECT_EQ(b.r(iom::CL + 1), NOTCMP);
  EXPECT_EQ(b.r(iom::CYB + 2), NOTCMP);
}

GTEST_TEST(TransonicSurface, MaximumLiftOnlyBelowTheAspectRatioLimit) {
  // The rectangle of A = 3 with ARCL 3: C1 = 0 at taper 1, so the limit
  // ARCL / ((C1 + 1) cos LE) is 3, the aspect ratio itself, which is not
  // below it: no maximum lift.
  rectangle();
  State& s = st();
  TRSONI(1);
  View<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
  EXPECT_EQ(t.r(tra::C1), 0.0f);
  EXPECT_FLOAT_EQ(t.r(tra::ARLIM), 3.0f);
  for (auto w : {tra::LARPAR, tra::CLMB, tra::ALM25A, tra::DAL25B, tra::F26B, tra::DAL26C,
                 tra::DCL26A, tra::ALMB, tra::ACLM, tra::CLM})
    EXPECT_EQ(t.r(w), UNUSED) << w.i;
  // ARCL 4: of low aspect ratio. The parameter is A / 0.8 (unswept, C1 0),
  // P = (C2 + 1) A tan LE is 0 and goes to the surface record, and the
  // words add up: angle = base + increments, lift = base + Mach increment
  // on SEXP / SREF = 1.
  rectangle();
  s.wingd.set(surf::ARCL, 4.0f);
  TRSONI(1);
  EXPECT_FLOAT_EQ(t.r(tra::ARLIM), 4.0f);
  EXPECT_FLOAT_EQ(t.r(tra::LARPAR), 3.0f / 0.8f);
  EXPECT_EQ(s.wingd.r(surf::C2PARM), 0.0f);
  EXPECT_EQ(t.r(tra::F26B), 1.0f);
  EXPECT_FLOAT_EQ(t.r(tra::ALMB), t.r(tra::ALM25A) + t.r(tra::DAL25B));
  EXPECT_FLOAT_EQ(t.r(tra::ACLM), t.r(tra::ALMB) + t.r(tra::DAL26C));
  EXPECT_FLOAT_EQ(t.r(tra::CLM), t.r(tra::CLMB) + t.r(tra::DCL26A));
  // Published 4.1.3.4-25A at 3.75, beyond its last abscissa 3.6: 21 held.
  EXPECT_EQ(t.r(tra::ALM25A), 21.0f);
  // Between Mach 0.6 and 1.2 the Mach increments take off lift and angle.
  EXPECT_LT(t.r(tra::DCL26A), 0.0f);
  EXPECT_LT(t.r(tra::DAL26C), 0.0f);
}

}  // namespace
}  // namespace veldor
