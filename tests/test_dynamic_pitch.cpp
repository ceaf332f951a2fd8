// Pitch-rate and angle-of-attack-rate derivatives of the surfaces: the
// subsonic method against hand calculations, its Mach factor and its limits,
// the aerodynamic-centre arm, and the supersonic routines' handling of
// missing work words and of the Mach-1.2 point at transonic speed.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/dynamic.hpp"
#include "dynamic/records.hpp"
#include "dynamic_fixture.hpp"

namespace veldor {
namespace {

using testing_dynamic::fresh_condition;
using testing_dynamic::Planform;

// Wing of aspect ratio 2 with leading-edge tangent 2 (m = 0.559 at Mach 1.5)
// and the given taper and planform type, at Mach m.
void arrow_wing(float mach, float taper, const char* type = "STRA") {
  fresh_condition(mach);
  Planform p;
  p.a = 2.0f;
  p.taper = taper;
  p.le = 63.434948f;
  p.type = type;
  testing_dynamic::wing(p);
}

// Rectangular wing of aspect ratio 6 on 100 ft^2 (SREF 100, CBARR 5): span
// 24.495, chord = mean chord 4.0825.
void rectangular_wing(float mach) {
  fresh_condition(mach);
  Planform p;
  p.a = 6.0f;
  p.taper = 1.0f;
  p.cla = 0.1f;
  testing_dynamic::wing(p);
  testing_subsonic::set_angles({0.0f, 4.0f});
  State& s = st();
  s.iwing.set(iom::CLA, 0.08f);
  s.iwing.set(iom::CMA, -0.01f);
  s.whaero.sub(whaero::C).set(whaero::XAC, 0.25f);
  s.whaero.sub(whaero::C).set(whaero::DCMDCL, -0.1f);
}

// With measured CLA and CMA the lift arm is -CMA/CLA cref/ce, so that
// CLQ = (2 xl + 0.5) CLA ce/cref = 0.5 CLA ce/cref - 2 CMA.
GTEST_TEST(DynamicPitch, MeasuredSlopesGiveTheLiftArm) {
  rectangular_wing(0.15f);
  State& s = st();
  s.exper.seti(exper::IXWING, 1);
  s.powr.sub(powr::DYN).set(dyn::ARM, -0.2f);
  SUBPAW();
  const float ce = s.wingd.r(surf::MACEXP);
  EXPECT_NEAR(s.iwing.r(iom::CLQ), 0.5f * 0.08f * ce / 5.0f - 2.0f * (-0.01f), 1e-6f);
}

// CMQ at Mach 0 of an unswept wing by hand: xq = -arm cref/ce,
// CMQ0 = -0.7 cla [A (2 xq^2 + 0.5 xq) / (A + 2) + 0.125] (Se/Sref)(ce/cref)^2,
// cla the section slope of the first Mach number reduced to Mach 0. At Mach
// 0.15 no Mach factor applies; at Mach 0.5 an unswept wing's factor is 1/B.
GTEST_TEST(DynamicPitch, SubsonicPitchDampingAndItsMachFactor) {
  for (float mach : {0.15f, 0.5f}) {
    rectangular_wing(mach);
    State& s = st();
    s.powr.sub(powr::DYN).set(dyn::ARM, -0.2f);
    SUBPAW();
    const float ce = s.wingd.r(surf::MACEXP);
    const float xq = 0.2f * 5.0f / ce;
    const float cla = 0.1f * std::sqrt(1.0f - mach * mach);
    const float cmq0 = -0.7f * cla * (6.0f * (2.0f * xq * xq + 0.5f * xq) / 8.0f + 0.125f) *
                       (ce / 5.0f) * (ce / 5.0f);
    const View<lay::Dyn> w = s.powr.sub(powr::DYN);
    EXPECT_NEAR(w.r(dyn::CMQ0), cmq0, 1e-6f) << mach;
    const float factor = mach > 0.2f ? 1.0f / std::sqrt(1.0f - mach * mach) : 1.0f;
    EXPECT_NEAR(s.iwing.r(iom::CMQ), cmq0 * factor, 1e-6f) << mach;
    // A tapered planform has no angle-of-attack-rate terms.
    EXPECT_EQ(s.iwing.r(iom::CLAD), UNUSED);
  }
  EXPECT_FLOAT_EQ(cmq_mach_factor(0.0f, 4.0f, 0.8f, 0.75f), 1.0f);
  EXPECT_EQ(cmq_mach_factor(1.2f, 4.0f, 1.0f, 0.0f), UNUSED);
}

// A triangular wing gets CLAD and CMAD up to beta A = 4 and not beyond; at
// beta A = 4 the apex charts read 0.14 and 0.077.
GTEST_TEST(DynamicPitch, TriangularWingAngleOfAttackRateUpToBetaAFour) {
  for (float ab : {4.0f, 4.01f}) {
    fresh_condition(0.3f);
    Planform p;
    p.taper = 0.0f;
    p.le = 45.0f;
    const float b = std::sqrt(1.0f - 0.09f);
    p.a = ab / b;
    testing_dynamic::wing(p);
    testing_subsonic::set_angles({0.0f});
    State& s = st();
    s.iwing.set(iom::CLA, 0.05f);
    s.iwing.set(iom::CMA, -0.01f);
    s.whaero.sub(whaero::C).set(whaero::XAC, 0.6f);
    s.whaero.sub(whaero::C).set(whaero::DCMDCL, -0.1f);
    s.powr.sub(powr::DYN).set(dyn::ARM, -0.1f);
    SUBPAW();
    if (ab > 4.0f) {
      EXPECT_EQ(s.iwing.r(iom::CLAD), UNUSED);
      EXPECT_EQ(s.iwing.r(iom::CMAD), UNUSED);
      continue;
    }
    const float se = s.wingd.r(surf::SEXP), ce = s.wingd.r(surf::MACEXP);
    const float k = se * ce / (100.0f * 5.0f);
    const float apex = -3.1415927f * p.a * 0.14f / (2.0f * b * b);
    const float clad = (1.5f * 0.6f * 0.05f * 100.0f / se + apex / 19.1f) * k;
    EXPECT_NEAR(s.iwing.r(iom::CLAD), clad, 1e-5f);
    const float apexm = 3.1415927f * p.a * 0.077f / (2.0f * b * b);
    const float root = (0.078532f * apexm - 2.53125f * 0.36f * 0.05f * 100.0f / se) * k * ce / 5.0f;
    EXPECT_NEAR(s.iwing.r(iom::CMAD), s.wingd.r(surf::XCGEXP) / 5.0f * clad + root, 1e-5f);
  }
}

// The arm of a straight-tapered wing above the classification limit is the
// quarter chord of the mean aerodynamic chord moved to the exposed root; a
// two-panel wing with an unswept inboard edge reads its charts at a tiny
// tangent and leaves the record's tangent 0.
GTEST_TEST(DynamicPitch, AerodynamicCentreArm) {
  rectangular_wing(0.3f);
  State& s = st();
  View<lay::SurfA> g = s.wingd.sub(surf::A);
  g.set(surf::XMACQC, 1.0f);
  CMALPO(g, s.wingd.sub(surf::B), s.wingi.part<lay::SurfI>(), s.powr.sub(powr::DYN));
  const float cr = g.r(surf::CHRDRE);
  EXPECT_NEAR(s.powr.sub(powr::DYN).r(dyn::ARM), (0.25f * cr - 1.0f) / 5.0f, 1e-6f);

  s.wingi.set_text(surfi::TYPE, "DOUB");
  g.set(surf::EQCR, cr);
  g.set(surf::EQAR, 6.0f);
  g.set(surf::EQTAP, 1.0f);
  g.set(surf::EQAREA, 50.0f);
  g.set(surf::EQSPH, 3.0f);
  g.set(surf::SEXIN, 50.0f);
  g.angle(surf::SWLEI).set_tan(0.0f);
  CMALPO(g, s.wingd.sub(surf::B), s.wingi.part<lay::SurfI>(), s.powr.sub(powr::DYN));
  EXPECT_EQ(g.angle(surf::SWLEI).tan(), 0.0f);
  EXPECT_TRUE(std::isfinite(s.powr.sub(powr::DYN).r(dyn::ARM)));
  EXPECT_NE(s.powr.sub(powr::DYN).r(dyn::ARM), UNUSED);
}

// Supersonic wing with a subsonic leading edge and taper 0.25: the closed
// form gives CLAD; taper 1 (outside the closed form) and a triangular wing
// of another planform type (without the triangular CMQ's chart words) give
// no CLAD or CMAD rather than a number made of missing words.
GTEST_TEST(DynamicPitch, SupersonicAngleOfAttackRateWithoutItsInputs) {
  struct Case {
    float taper;
    const char* type;
    bool clad, cmad;
  };
  for (const Case& c : {Case{0.25f, "STRA", true, true}, Case{1.0f, "STRA", false, false},
                        Case{0.0f, "CRAN", true, false}}) {
    arrow_wing(1.5f, c.taper, c.type);
    testing_subsonic::set_angles({0.0f, 2.0f});
    State& s = st();
    const View<lay::SupwhSurf> w = s.supwh.sub(supwh::WING);
    w.set(supwh::BETA, std::sqrt(1.25f));
    w.set(supwh::CLA, 2.5f);
    w.set(supwh::XAC, 0.6f);
    w.set(supwh::ARM, -0.1f);
    M43O53();
    M44O54();
    M54O66();
    EXPECT_EQ(s.iwing.r(iom::CLAD) != UNUSED, c.clad) << c.taper << c.type;
    EXPECT_EQ(s.iwing.r(iom::CMAD) != UNUSED, c.cmad) << c.taper << c.type;
    EXPECT_EQ(s.iwing.r(iom::CLAD + 1), NOTCMP);
    for (float v : {s.iwing.r(iom::CLAD), s.iwing.r(iom::CMAD)}) EXPECT_TRUE(std::isfinite(v));
  }
  // Taper 0.25: CLAD = K (M^2 w21 - w15) / (RAD B^2) with the closed-form words.
  arrow_wing(1.5f, 0.25f);
  testing_subsonic::set_angles({0.0f});
  State& s = st();
  s.supwh.sub(supwh::WING).set(supwh::BETA, std::sqrt(1.25f));
  SUPCLD();
  const float k = s.wingd.r(surf::SEXP) * s.wingd.r(surf::MACEXP) / 500.0f;
  EXPECT_NEAR(s.iwing.r(iom::CLAD) / k, -0.0130682f, 2e-6f);
}

// At a transonic Mach number the supersonic CLQ routine forms the Mach-1.2
// work value with the transonic table's slope at Mach 1.2, per degree, turned
// to the per-radian slope its expression takes: the term 2 (2/3 xext - xacs
// cr) CLa / (RAD cref) changes by 2 (2/3 xext - xacs cr) dCLA / cref.
GTEST_TEST(DynamicPitch, TransonicClqTakesTheMachOnePointTwoSlopePerRadian) {
  float w10[2];
  for (int k = 0; k < 2; ++k) {
    arrow_wing(0.9f, 0.0f);
    State& s = st();
    const View<lay::SbetaTra> tra = s.sbeta.sub(sbeta::TRA);
    const float mt[5] = {0.75f, 0.9f, 0.97f, 1.04f, 1.4f};
    for (std::size_t i = 0; i < 5; ++i) {
      tra.set(sbeta::tra::MTAB + i, mt[i]);
      tra.set(sbeta::tra::CLATAB + i, k == 0 ? 0.02f : 0.04f);
    }
    tra.set(sbeta::tra::XACR, 0.6f);
    SUPPAW();
    w10[k] = s.powr.sub(powr::DYN).r(dyn::CLQ0);
    EXPECT_EQ(s.supwh.sub(supwh::WING).r(supwh::BETA), dynamic::kBeta12);
    EXPECT_EQ(s.iwing.r(iom::CLQ), UNUSED);  // the result keeps the subsonic method's
  }
  arrow_wing(0.9f, 0.0f);
  const float xext = st().wingd.r(surf::XEXTNT), cr = st().wingd.r(surf::CHRDRE);
  EXPECT_NEAR(w10[1] - w10[0], 2.0f * (0.66667f * xext - 0.6f * cr) * 0.02f / 5.0f, 2e-6f);
}

// A triangular planform of aspect ratio 2 (leading-edge tangent 2) at the
// Mach-1.2 point of the transonic blend, on its own area and mean chord.
SupersonicSurface mach_12_triangle() {
  SupersonicSurface s;
  s.beta = dynamic::kBeta12;
  s.aspect = 2.0f;
  s.taper = 0.0f;
  s.cr = 4.0f;
  s.ce = 2.67f;
  s.se = 8.0f;
  s.tan_le = 2.0f;
  s.xext = 4.0f;
  s.sref = 8.0f;
  s.cref = 2.67f;
  return s;
}

// The transonic CMQ blend in lift-curve slope, with the end slopes equal, has
// no value instead of an infinite one.
GTEST_TEST(DynamicPitch, TransonicBlendWithEqualEndSlopesHasNoValue) {
  SupersonicSurface s = mach_12_triangle();
  s.mach = 0.95f;
  s.xacs = 0.6f;
  s.arms = -0.1f;
  SupersonicCmqIn in;
  in.transonic = true;
  in.tail = true;
  in.clq = 0.05f;
  in.cla = 0.05f;
  in.cla_fb = 0.04f;
  in.cla_12 = 0.04f;
  in.mach_fb = 0.9f;
  in.cmq_fb = -0.1f;
  SupersonicWork w;
  w.tri_e = 0.9f;
  w.tri_g = 0.8f;
  w.clq_ac = 0.02f;
  EXPECT_EQ(supersonic_cmq(s, in, w, "SUPCMQ"), UNUSED);
  in.cla_12 = 0.06f;
  EXPECT_TRUE(std::isfinite(supersonic_cmq(s, in, w, "SUPCMQ")));
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// At a transonic Mach number without the transonic aerodynamic centre (the
// moment step not run) the subsonic method forms no CLQ or CMQ, and at a
// supersonic one without the supersonic surface record none of CLQ to CMAD,
// rather than numbers made of the missing words.
GTEST_TEST(DynamicPitch, MissingRegimeRecordsGiveNoValues) {
  for (float mach : {0.9f, 1.5f}) {
    arrow_wing(mach, 0.0f);
    testing_subsonic::set_angles({0.0f, 2.0f});
    State& s = st();
    s.iwing.set(iom::CLA, 0.05f);
    s.whaero.sub(whaero::C).set(whaero::XAC, 0.6f);
    s.whaero.sub(whaero::C).set(whaero::DCMDCL, -0.1f);
    s.wingi.set(surfi::CLAMO, 0.1f);
    M43O53();
    if (mach > 1.0f) {
      M44O54();
      M54O66();
    }
    for (auto a : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD}) EXPECT_EQ(s.iwing.r(a), UNUSED) << mach;
  }
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// The transonic CMQ of a triangular wing at its Mach-1.2 point takes the
// per-radian slope in its term 2 xb^2 CLa / RAD: with the triangular work
// words fixed, the CMQ before the arm transfer changes by 2 xb^2 dCLA for a
// change dCLA (per degree) of the table's Mach-1.2 slope.
GTEST_TEST(DynamicPitch, TransonicCmqTakesTheMachOnePointTwoSlopePerRadian) {
  float w19[2];
  for (int k = 0; k < 2; ++k) {
    arrow_wing(0.9f, 0.0f);
    State& s = st();
    const View<lay::SbetaTra> tra = s.sbeta.sub(sbeta::TRA);
    const float mt[5] = {0.75f, 0.9f, 0.97f, 1.04f, 1.4f};
    for (std::size_t i = 0; i < 5; ++i) {
      tra.set(sbeta::tra::MTAB + i, mt[i]);
      tra.set(sbeta::tra::CLATAB + i, k == 0 ? 0.02f : 0.04f);
    }
    tra.set(sbeta::tra::XACR, 0.6f);
    const View<lay::Dyn> w = s.powr.sub(powr::DYN);
    w.set(dyn::F118A, 0.9f);
    w.set(dyn::F118B, 0.8f);
    w.set(dyn::CLQ0, 0.01f);
    SUPCMQ();
    w19[k] = w.r(dyn::CMQ0T);
  }
  const float cr = st().wingd.r(surf::CHRDRE), xext = st().wingd.r(surf::XEXTNT);
  const float xb = (cr * 0.6f - 0.66667f * xext) / 5.0f;
  EXPECT_NEAR(w19[1] - w19[0], 2.0f * xb * xb * 0.02f, 1e-6f);
}

}  // namespace
}  // namespace veldor

namespace veldor {
namespace {

// Transonic CMQ below the force-break Mach number: the wing's blend runs from
// the force-break point (the subsonic method's CMQ there) to the Mach-0.6
// point (CMQ0 times the Mach-0.6 factor, at the Mach-0.6 lift-curve slope),
// so that at the force-break slope it gives the force-break CMQ and at the
// Mach-0.6 slope the Mach-0.6 CMQ; the tail's runs to the Mach-1.2 line.
GTEST_TEST(DynamicPitch, TransonicBlendEndsBelowTheForceBreak) {
  SupersonicSurface s = mach_12_triangle();
  s.mach = 0.85f;
  s.xacs = 0.6f;
  s.arms = -0.1f;
  SupersonicCmqIn in;
  in.transonic = true;
  in.clq = 0.05f;
  in.cla_fb = 0.04f;
  in.cla_12 = 0.045f;
  in.mach_fb = 0.9f;
  in.cmq_fb = -0.1f;
  in.cmq0 = -0.08f;
  in.cos4 = 0.8f;
  in.tan4 = 0.75f;
  in.clamo = 0.1f;
  in.tan_half = 0.5f;
  SupersonicWork w;
  w.tri_e = 0.9f;
  w.tri_g = 0.8f;
  w.clq_ac = 0.02f;
  const float cla06 = lift_slope_mach06(2.0f, 0.1f, 0.5f, 8.0f, 8.0f);
  const float cmq06 = -0.08f * cmq_mach_factor(0.6f, 2.0f, 0.8f, 0.75f);
  in.cla = 0.04f;
  EXPECT_NEAR(supersonic_cmq(s, in, w, "SUPCMQ"), -0.1f, 1e-6f);
  in.cla = cla06;
  EXPECT_NEAR(supersonic_cmq(s, in, w, "SUPCMQ"), cmq06, 1e-6f);
  // The Mach-0.6 slope is the subsonic formula at beta 0.8 on the exposed area.
  const float g = 2.0f * 3.1415927f * 2.0f / 57.29578f;
  EXPECT_NEAR(cla06, g / (2.0f + std::sqrt((g / 0.1f) * (g / 0.1f) * (0.64f + 0.25f) + 4.0f)), 1e-7f);
  // The tail blends to the Mach-1.2 line at every transonic Mach number.
  in.tail = true;
  in.cla = 0.045f;
  SupersonicWork w12 = w;
  SupersonicSurface s12 = s;  // the supersonic form at the Mach-1.2 slope per radian
  s12.cla_rad = 0.045f * 57.29578f;
  const float cmq12 = supersonic_cmq(s12, SupersonicCmqIn{false, true, in.clq}, w12, "SUPCMQ");
  EXPECT_NEAR(supersonic_cmq(s, in, w, "SUPCMQ"), cmq12, 1e-6f);
}

}  // namespace
}  // namespace veldor
