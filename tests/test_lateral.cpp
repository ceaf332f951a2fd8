// Sideslip derivatives: the lateral geometry, the surfaces alone and with the
// body, the vertical panels and twin panels, and the sums of the
// configurations. The planforms come from the geometry step; the
// longitudinal results the method reads are filled by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "geometry_fixture.hpp"
#include "output/io.hpp"
#include "subsonic/steps.hpp"

namespace veldor {
namespace {

using testing::fresh_case;
using testing::give;

constexpr double kRad = 57.29578;

struct Plan {
  float cr, ct, sspn, sspne, sle;
};

// The configuration: which components are given, their planforms, the
// positions, and the flight condition.
struct Layout {
  bool body = true, wing = true, ht = false, vt = false, vf = false, twin = false;
  Plan w{6, 3, 15, 13.5f, 10};
  float wcb = 0, wsspnop = 0, wsleo = 0;  // a cranked wing: break chord, outboard span and sweep
  Plan h{3, 1.5f, 5, 4.5f, 15};
  Plan v{4, 2, 5, 4.5f, 35};
  Plan f{2, 1, 1.5f, 1.3f, 45};
  float mach = 0.3f;
  float xcg = 9, zcg = 0, xw = 7, zw = -1, aliw = 1, xh = 21, zh = 0.5f, alih = -1;
  float xv = 19, zv = 1, xvf = 20, zvf = 0.8f;
  bool vertup = true;
  std::vector<float> alpha{-2, 0, 4, 8};
};

const float kX[] = {0, 1, 3, 6, 10, 14, 18, 21, 24};
const float kR[] = {0, 0.8f, 1.4f, 1.8f, 1.9f, 1.8f, 1.3f, 0.8f, 0.4f};

void plan(View<lay::SurfA> g, View<lay::SurfI> in, const Plan& p) {
  give(g, in, {p.cr, UNUSED, p.ct, p.sspn, p.sspne, UNUSED, p.sle, 0, 0});
  in.set_text(surfi::TYPE, "STRA");
}

// The lift the method reads: CL of the surface at its local angle with the
// given slope per degree, 3 % less at Mach 0, and the combination's CL 10 %
// above the surface's.
void lift(View<lay::Surf> g, View<lay::Block> r, View<lay::Block> c, float slope, float incidence) {
  const int n = st().overly.ival(overly::NALPHI);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float cl = slope * (st().flgtcd.r(flgtcd::ALSCHD + k) + incidence + 2.0f);
    r.set(iom::CL + k, cl);
    g.set(surf::CLMZRO + k, 0.97f * cl);
    c.set(iom::CL + k, 1.1f * cl);
  }
}

void build(const Layout& L) {
  fresh_case();
  State& s = st();
  s.bodyi.fill_all(UNUSED);
  s.flgtcd.fill(flgtcd::INPUT, UNUSED);
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, L.mach);
  s.flgtcd.set(flgtcd::RNNUB, 2.0e6f);
  const int n = static_cast<int>(L.alpha.size());
  s.flgtcd.set(flgtcd::NALPHA, static_cast<float>(n));
  for (int i = 0; i < n; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, L.alpha[static_cast<std::size_t>(i)]);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::NALPHI, n);
  s.overly.seti(overly::IFAIR, 1);
  Syntss& y = s.syntss;
  y.set(syntss::XCG, L.xcg);
  y.set(syntss::ZCG, L.zcg);
  y.set(syntss::XW, L.xw);
  y.set(syntss::ZW, L.zw);
  y.set(syntss::ALIW, L.aliw);
  y.set(syntss::XH, L.xh);
  y.set(syntss::ZH, L.zh);
  y.set(syntss::ALIH, L.alih);
  y.set(syntss::XV, L.xv);
  y.set(syntss::ZV, L.zv);
  y.set(syntss::XVF, L.xvf);
  y.set(syntss::ZVF, L.zvf);
  y.setl(syntss::VERTUP, L.vertup);
  s.bdata.set(bdata::XCG, L.xcg);
  s.bdata.set(bdata::XW, L.xw);
  s.bdata.set(bdata::ZW, L.zw);
  s.bdata.set(bdata::ALIW, L.aliw);
  auto flag = [&](Wd<lay::Flolog> f, bool on) { s.flolog.seti(f, on ? 1 : 0); };
  flag(flolog::LBODY, L.body);
  flag(flolog::LWING, L.wing);
  flag(flolog::LHT, L.ht);
  flag(flolog::LVTPLN, L.vt);
  flag(flolog::LVFPLN, L.vf);
  flag(flolog::LTVTPN, L.twin);
  if (L.wing && L.wsspnop > 0) {
    const Plan& w = L.w;
    give(s.wingd, s.wingi,
         {w.cr, L.wcb, w.ct, w.sspn, w.sspne, L.wsspnop, w.sle, L.wsleo, 0});
    s.wingi[surfi::TYPE].set_text("CRAN");
  } else if (L.wing) {
    plan(s.wingd, s.wingi, L.w);
  }
  if (L.ht) plan(s.htdata, s.hti, L.h);
  if (L.vt) plan(s.vtdata.sub(vtdata::VT), s.vti, L.v);
  if (L.vf) plan(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), L.f);
  if (L.body) {
    s.bodyi.set(bodyi::NX, 9.0f);
    for (std::size_t k = 0; k < 9; ++k) {
      s.bodyi.set(bodyi::X + k, kX[k]);
      s.bodyi.set(bodyi::R + k, kR[k]);
    }
    s.bdata.set(bdata::BODLEN, 24.0f);
  }
  if (!L.wing) {
    s.option.set(option::SREF, 150.0f);
    s.option.set(option::CBARR, 5.0f);
    s.option.set(option::BLREF, 30.0f);
  }
  M02O02();

  // The condition as the dispatcher and the driver's section copy leave it.
  const float beta = std::sqrt(1.0f - L.mach * L.mach);
  for (Surfdata* g : {&s.wingd, &s.htdata}) {
    g->set(surf::CMACH, L.mach);
    g->set(surf::BETA, beta);
    g->set(surf::CLASEC, 0.1f);
  }
  s.vti.set(surfi::CLALPA, 0.095f);
  s.vti.sub(vti::VF).set(surfi::CLALPA, 0.09f);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->fill(iom::ROWS, UNUSED);
  for (BigBlock* b : {&s.ibody, &s.iwing}) b->fill(iom::BIG_ROWS, UNUSED);
  s.whaero.fill_all(UNUSED);
  s.sbeta.fill_all(UNUSED);
  if (L.wing) lift(s.wingd, s.iwing, s.ibw, 0.08f, L.aliw);
  if (L.ht) lift(s.htdata, s.iht, s.ibh, 0.06f, L.alih);
  if (L.body) {
    for (int i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      s.ibody.set(iom::CLA + k, 0.004f);
      s.ibody.set(iom::CYB + k, -0.004f);
      s.ibody.set(iom::CNB + k, 0.0015f);
      s.ibody.set(iom::CLB + k, 0.0f);
    }
  }
}

void run() {
  M29O35();
  M17O21();
}

View<lay::SbetaSet> wset() { return st().sbeta.sub(sbeta::WSET); }
View<lay::SbetaSet> hset() { return st().sbeta.sub(sbeta::HSET); }
float alpha_rad(std::size_t k) { return st().flgtcd.r(flgtcd::ALSCHD + k) / static_cast<float>(kRad); }

// Mean-chord place of a one-panel trapezoid behind and outboard of its apex.
struct Mac {
  double chord, x, y;
};
Mac mac_of(const Plan& p) {
  const double l = p.ct / p.cr, y = p.sspn * (1 + 2 * l) / (3 * (1 + l));
  return {2.0 / 3 * p.cr * (1 + l + l * l) / (1 + l), y * std::tan(p.sle / kRad), y};
}

// An unswept rectangular wing alone at Mach 0 has CNB = CL^2 / (4 pi A) per
// radian (referred to its own area and span), and side force only from its
// dihedral.
GTEST_TEST(LateralSurface, UnsweptWingYawsWithTheSquareOfLift) {
  for (float dihedral : {0.0f, 4.0f, -4.0f}) {
    Layout L;
    L.body = false;
    L.w = {5, 5, 15, 15, 0};
    L.mach = 0.0f;
    build(L);
    st().wingi.set(surfi::DHDADI, dihedral);
    run();
    const State& s = st();
    for (std::size_t k = 0; k < 4; ++k) {
      const double cl = s.iwing.r(iom::CL + k), cl0 = s.wingd.r(surf::CLMZRO + k);
      EXPECT_NEAR(s.iwing.r(iom::CNB + k) * kRad, cl * cl / (4 * M_PI * 6), 1e-6) << k;
      const double cyb = cl0 == 0 ? 0 : -0.0001 * std::fabs(dihedral) * cl / cl0;
      EXPECT_NEAR(s.iwing.r(iom::CYB + k), cyb, 1e-9) << dihedral << " " << k;
    }
    EXPECT_EQ(s.ibw.r(iom::CYB), UNUSED);  // no body: no combination
    EXPECT_EQ(s.ivt.r(iom::CYB), UNUSED);
  }
}

// The side force of a swept wing acts at its aerodynamic centre: moving the
// centre aft of the moment reference by dx changes CNB by -CYB dx / BLREF
// (here an untapered wing, whose mean chord is span / A, with SREF its area
// and BLREF its span), whatever the reference chord CBARR.
GTEST_TEST(LateralSurface, SweptWingYawingMomentFollowsTheAerodynamicCentre) {
  Layout L;
  L.body = false;
  L.w = {5, 5, 15, 15, 35};
  L.mach = 0.0f;
  for (float cbarr : {5.0f, 12.0f, 1.0f}) {
    float cnb[2][4] = {}, cyb[4] = {};
    for (int c = 0; c < 2; ++c) {
      build(L);
      State& s = st();
      s.option.set(option::CBARR, cbarr);
      const float xac_behind_cg = c == 0 ? 0.0f : 2.0f;
      s.whaero.sub(whaero::C).set(whaero::DCMDCL, -xac_behind_cg / cbarr);  // dCM/dCL
      for (std::size_t k = 0; k < 4; ++k)  // at Mach 0 the zero-Mach lift is the lift
        s.wingd.set(surf::CLMZRO + k, s.iwing.r(iom::CL + k));
      run();
      for (std::size_t k = 0; k < 4; ++k) {
        cnb[c][k] = s.iwing.r(iom::CNB + k);
        cyb[k] = s.iwing.r(iom::CYB + k);
      }
    }
    for (std::size_t k = 1; k < 4; ++k) {  // no lift at the first angle
      EXPECT_GT(cyb[k], 0.0f) << k;
      EXPECT_NEAR(cnb[1][k] - cnb[0][k], -cyb[k] * 2.0f / 30.0f, 1e-4 * std::fabs(cyb[k]))
          << cbarr << " " << k;
    }
  }
}

// The horizontal tail's lever is its aerodynamic centre's distance from the
// moment reference in its own chords: a reference chord CBARR of another
// size, with the centre in the same place, leaves its CNB as it was.
GTEST_TEST(LateralSurface, TailYawingMomentLeverIsInItsOwnChords) {
  Layout L;
  L.ht = true;
  float cnb[2][4] = {};
  for (int c = 0; c < 2; ++c) {
    build(L);
    State& s = st();
    const float cbarr = c == 0 ? 5.0f : 2.0f;
    s.option.set(option::CBARR, cbarr);
    s.whaero.sub(whaero::CHT).set(whaero::DCMDCL, -12.0f / cbarr);  // centre 12 behind the reference
    run();
    for (std::size_t k = 0; k < 4; ++k) cnb[c][k] = s.iht.r(iom::CNB + k);
  }
  for (std::size_t k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(cnb[1][k], cnb[0][k]) << k;
  EXPECT_NE(cnb[0][3], 0.0f);
}

// Without a moment step (no pitching-moment work) the lever term is left out.
GTEST_TEST(LateralSurface, NoMomentWorkLeavesTheLeverOut) {
  Layout L;
  L.body = false;
  L.w = {6, 3, 15, 15, 35};
  build(L);
  run();
  const float unused = st().iwing.r(iom::CNB + 2);
  build(L);
  st().whaero.sub(whaero::C).set(whaero::DCMDCL, 0.0f);
  run();
  EXPECT_FLOAT_EQ(st().iwing.r(iom::CNB + 2), unused);
}

// Charts read at their breakpoints give the published and given values, with
// every variable in its place; a forward-swept surface takes the magnitude of
// the value at the same sweep aft.
GTEST_TEST(LateralSurface, ChartsReadAtGivenPoints) {
  struct Case {
    float a, l2, taper, mcos;  // aspect ratio, half-chord sweep, taper, M cos(L2)
    Wd<lay::SbetaSet> word;
    float want;
  };
  const Case cases[] = {
      {1, 40, 0, 0.4f, sbeta::C27, -0.0027f},     {1, 60, 0, 0.4f, sbeta::C27, -0.0044f},
      {1, -20, 0, 0.4f, sbeta::C27, 0.00125f},     {2, 0, 0, 0.9f, sbeta::C28A, 0.995f},
      {2, 0, 0, 0.9f, sbeta::C30A, 1.05f},        {10, 0, 0, 0.95f, sbeta::C30A, 1.635f},
      {2, 0, 0, 0.9f, sbeta::C29, -0.000088f},    {8, 0, 0, 0.4f, sbeta::C29, -0.00019f},
      {2, 0, 0, 0.9f, sbeta::C28B, -0.00235f},    {4, 0, 1, 0.4f, sbeta::C28B, -0.00255f},
      {4, 0, 0.4f, 0.6f, sbeta::C30B, -0.0000287f}, {11, 0, 1, 0.6f, sbeta::C30B, -0.000047f},
  };
  for (const Case& c : cases) {
    Layout L;
    L.body = false;
    L.mach = c.mcos / std::cos(c.l2 / static_cast<float>(kRad));
    build(L);
    State& s = st();
    Surfdata& g = s.wingd;
    g.set(surf::ARTHEO, c.a);
    g.set(surf::TAPTHE, c.taper);
    g.angle(surf::SWC2I).set_deg(c.l2);
    g.angle(surf::SWC2I).set_cos(std::cos(c.l2 / static_cast<float>(kRad)));
    run();
    EXPECT_NEAR(wset().r(c.word), c.want, 1e-4f * std::fabs(c.want) + 1e-9f)
        << c.a << " " << c.l2 << " " << c.taper << " word " << c.word.i;
  }
}

// A dihedral from the root to half the span reads the partial-span chart at
// that fraction and at the full span.
GTEST_TEST(LateralSurface, PartialSpanDihedralReadsItsChart) {
  Layout L;
  L.body = false;
  build(L);
  State& s = st();
  const float beta = std::sqrt(1.0f - 0.09f), a = 4.0f;
  s.wingd.set(surf::ARTHEO, a);
  s.wingd.set(surf::TAPTHE, 0.0f);
  s.wingd.angle(surf::SWC4I).set_tan(beta * std::tan(-40.0f / static_cast<float>(kRad)));
  const float k = beta * a / 2.0f;  // beta A / k = 2
  s.wingd.set(surf::CLASEC, 2.0f * static_cast<float>(M_PI) * k / static_cast<float>(kRad));
  s.wingi.set(surfi::SSPNDD, 7.5f);
  s.wingi.set(surfi::DHDADI, 6.0f);
  s.wingi.set(surfi::DHDADO, 2.0f);
  run();
  EXPECT_NEAR(wset().r(sbeta::C31I), -0.0015f, 1e-6f);
  EXPECT_NEAR(wset().r(sbeta::C31F), -0.00435f, 1e-6f);
  EXPECT_EQ(wset().r(sbeta::C29), UNUSED);
  // The dihedral term on the first angle, where the wing has no lift.
  const float st_area = s.wingd.r(surf::STHEO), sref = s.option.r(option::SREF);
  const float dih = (6.0f * (-0.0015f) + 2.0f * (-0.00435f + 0.0015f)) * (k / beta) /
                    static_cast<float>(kRad);
  const float sweep = wset().r(sbeta::CLBSW);
  EXPECT_NEAR(s.iwing.r(iom::CLB), st_area * (dih + sweep) / sref * 30.0f /
                                       s.option.r(option::BLREF), 1e-7f);
}

// Fault mended: a straight-tapered wing of aspect ratio below 1 builds its
// wing-body rolling moment from its own closed form, lift term included.
GTEST_TEST(LateralSurface, SlenderWingBodyRollingMomentKeepsItsLiftTerm) {
  Layout L;
  L.w = {20, 0.001f, 4, 3.5f, 78.7f};
  build(L);
  st().wingi.set(surfi::DHDADI, 3.0f);
  run();
  const State& s = st();
  const float a = s.wingd.r(surf::ARTHEO);
  ASSERT_LT(a, 1.0f);
  const float b = 8.0f, blref = s.option.r(option::BLREF);
  const float lift = -2.0f / (3.0f * static_cast<float>(kRad) * a) * b / blref;
  for (std::size_t k = 1; k < 4; ++k) {
    const float dcl = s.ibw.r(iom::CL + k) - s.ibw.r(iom::CL);
    EXPECT_NEAR((s.ibw.r(iom::CLB + k) - s.ibw.r(iom::CLB)) / dcl, lift, 1e-4f * std::fabs(lift))
        << k;
    const float dsl = s.iwing.r(iom::CL + k) - s.iwing.r(iom::CL);
    EXPECT_NEAR((s.iwing.r(iom::CLB + k) - s.iwing.r(iom::CLB)) / dsl, lift,
                1e-4f * std::fabs(lift));
  }
  // The wing-body dihedral term is the wing's plus the body's increment.
  const float st_area = s.wingd.r(surf::STHEO), sref = s.option.r(option::SREF);
  const float at_zero_lift =
      s.iwing.r(iom::CLB) - s.iwing.r(iom::CL) * lift +
      (st_area * (wset().r(sbeta::DCLDIH) + wset().r(sbeta::DCLZW)) / sref) * b / blref;
  EXPECT_NEAR(s.ibw.r(iom::CLB) - s.ibw.r(iom::CL) * lift, at_zero_lift, 1e-8f);
  for (auto w = sbeta::C31I; w.i <= sbeta::C28A.i; w = w + 1) EXPECT_EQ(wset().r(w), UNUSED) << w.i;
}

// Fault mended: a two-panel wing on the body keeps the wing's own weighting
// of its panels' rolling terms, so that without a fuselage correction the
// lift-dependent CLB of the wing-body is the wing's, not the panels' sum.
GTEST_TEST(LateralSurface, CrankedWingBodyRollsAsItsWing) {
  Layout L;
  L.w = {10, 2.5f, 15, 13.5f, 45};
  L.wcb = 5;
  L.wsspnop = 9;
  L.wsleo = 20;
  build(L);
  State& s = st();
  s.wingd.set(surf::CLAINB, 0.07f);
  s.wingd.set(surf::CLAOUT, 0.075f);
  M29O35();
  wset().set(sbeta::XTIP, 0.0f);  // fuselage correction 1
  M17O21();
  const View<lay::SbetaSet> w = wset();
  const float ratio = (w.r(sbeta::PINB) + w.r(sbeta::POUT)) / w.r(sbeta::CLSUM);
  ASSERT_LT(ratio, 0.0f);
  const float b = 30.0f, blref = s.option.r(option::BLREF);
  for (std::size_t k = 1; k < 4; ++k) {
    const float wing = (s.iwing.r(iom::CLB + k) - s.iwing.r(iom::CLB)) /
                       (s.iwing.r(iom::CL + k) - s.iwing.r(iom::CL));
    const float wb = (s.ibw.r(iom::CLB + k) - s.ibw.r(iom::CLB)) /
                     (s.ibw.r(iom::CL + k) - s.ibw.r(iom::CL));
    EXPECT_NEAR(wing, ratio * b / blref, 1e-4f * std::fabs(ratio)) << k;
    EXPECT_NEAR(wb, wing, 1e-3f * std::fabs(wing)) << k;
  }
}

// The body's side force grows with the surface's height on the body: 1 +
// 0.49 z above, 1 - 0.85 z below; a surface wholly outside the body has none.
GTEST_TEST(LateralBody, SideForceHeightFactor) {
  struct Case {
    float zroot, width, factor;
  };
  for (const Case& c : {Case{-0.5f, 2.0f, 1.425f}, Case{0.5f, 2.0f, 1.245f},
                        Case{0.0f, 2.0f, 1.0f}, Case{0.7f, 0.0f, 1.0f}}) {
    Layout L;
    build(L);
    M29O35();
    wset().set(sbeta::ZROOT, c.zroot);
    wset().set(sbeta::BWIDTH, c.width);
    M17O21();
    EXPECT_FLOAT_EQ(wset().r(sbeta::KZW), c.factor) << c.zroot << " " << c.width;
    EXPECT_FLOAT_EQ(st().ibw.r(iom::CYB), -c.factor * 0.004f);
  }
}

// The body's yawing moment chains the three sub-charts of its factor.
GTEST_TEST(LateralBody, YawingMomentFactorChainsItsCharts) {
  Layout L;
  build(L);
  M29O35();
  State& s = st();
  s.bdata.set(bdata::BODLEN, 20.0f);
  s.syntss.set(syntss::XCG, 4.0f);     // XCG / l = 0.2
  wset().set(sbeta::SIDEA, 40.0f);    // l^2 / side area = 10
  wset().set(sbeta::D25, 2.5f);       // depth ratio 1
  wset().set(sbeta::D75, 2.5f);
  wset().set(sbeta::DMAX, 3.0f);      // depth over width 1
  wset().set(sbeta::BMAXW, 3.0f);
  s.flgtcd.set(flgtcd::RNNUB, 1.0e6f);
  M17O21();
  const float t1 = 0.74f;
  const float kn = -0.00048f + (0.00559f + 0.00048f) * t1 / 6.0f;
  const float krl = 1.0f + std::log(20.0f) / 4.86f;
  EXPECT_NEAR(wset().r(sbeta::KNBODY), kn, 1e-7f);
  EXPECT_NEAR(wset().r(sbeta::KRL), krl, 1e-6f);
  EXPECT_NEAR(s.ibw.r(iom::CNB),
              -kn * krl * 40.0f * 20.0f / (s.option.r(option::SREF) * s.option.r(option::BLREF)),
              1e-8f);
}

// Beyond the slender end of its chart (l^2 / side area 20) the body factor
// holds the end curve and says so: it never rises as the body grows more
// slender, where the parabola through the last curves would turn upward.
GTEST_TEST(LateralBody, SlenderBodyHoldsTheEndOfTheYawingMomentFactor) {
  float prev = 0.0f;
  bool first = true;
  for (const float ratio : {20.0f, 25.0f, 35.0f, 51.7f, 80.0f}) {
    Layout L;
    build(L);
    M29O35();
    State& s = st();
    s.units.open_scratch(kExtrap);
    s.error.seti(error::IXTRAP, 1);
    s.bdata.set(bdata::BODLEN, 20.0f);
    s.syntss.set(syntss::XCG, 4.0f);       // XCG / l = 0.2
    wset().set(sbeta::SIDEA, 400.0f / ratio);
    wset().set(sbeta::D25, 2.5f);
    wset().set(sbeta::D75, 2.5f);
    wset().set(sbeta::DMAX, 3.0f);
    wset().set(sbeta::BMAXW, 3.0f);
    s.flgtcd.set(flgtcd::RNNUB, 1.0e6f);
    M17O21();
    const float kn = wset().r(sbeta::KNBODY);
    // The end curve at XCG / l = 0.2 gives t1 = 0.1.
    EXPECT_NEAR(kn, -0.00048f + (0.00559f + 0.00048f) * 0.1f / 6.0f, 1e-7f) << ratio;
    if (!first) {
      EXPECT_LE(kn, prev) << ratio;
    }
    bool told = false;
    for (const std::string& r : s.units.records(kExtrap))
      told = told || r.find("5.2.3.1-8") != std::string::npos;
    EXPECT_EQ(told, ratio > 20.0f) << ratio;
    prev = kn;
    first = false;
  }
}

// The vertical tail's and ventral fin's moments are their side force at
// their arm and height: CNB / CYB = -arm / BLREF and CLB / CYB = (height cos a
// - arm sin a) / BLREF, with the arm and height of their mean chords.
GTEST_TEST(LateralPanel, MomentsFollowTheArmAndHeight) {
  for (bool up : {true, false}) {
    Layout L;
    L.ht = L.vt = L.vf = true;
    L.vertup = up;
    build(L);
    run();
    const State& s = st();
    const double blref = s.option.r(option::BLREF);
    struct Panel {
      const Block& r;
      const Plan& p;
      double x, z;
      bool fin;
    };
    for (const Panel& p : {Panel{s.ivt, L.v, L.xv, L.zv, false},
                           Panel{s.ivf, L.f, L.xvf, L.zvf, true}}) {
      const Mac m = mac_of(p.p);
      const double arm = p.x + m.x + m.chord / 4 - L.xcg;
      const double ym = m.y + p.z;
      const double height = (p.fin ? up : !up) ? -L.zcg - ym : ym - L.zcg;
      const double cyb = p.r.r(iom::CYB);
      ASSERT_LT(cyb, 0.0) << p.fin;
      EXPECT_NEAR(p.r.r(iom::CNB) / cyb, -arm / blref, 1e-5) << p.fin;
      for (std::size_t k = 0; k < 4; ++k) {
        const double a = alpha_rad(k);
        EXPECT_NEAR(p.r.r(iom::CLB + k) / cyb, (height * std::cos(a) - arm * std::sin(a)) / blref,
                    1e-5)
            << up << " " << p.fin << " " << k;
      }
    }
  }
}

// Fault mended: the sidewash factor keeps only the terms of the components
// given, so a body with only a vertical tail (or the tail alone) gets a finite
// side force; with a wing and a body every term is there.
GTEST_TEST(LateralPanel, SidewashFactorUsesOnlyGivenComponents) {
  struct Case {
    bool body, wing;
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
    Layout L;
    L.body = c.body;
    L.wing = c.wing;
    L.vt = true;
    build(L);
    run();
    const State& s = st();
    double want = 0.724;
    if (c.wing) {
      const double sw = s.wingd.r(surf::STHEO), sv = s.vtdata.sub(vtdata::VT).r(surf::STHEO);
      const double zw = L.w.cr / 4 * std::sin(L.aliw / kRad) - L.zw, dmax = 2 * 1.9;
      want += 3.06 * (sv / sw) / (1 + s.wingd.angle(surf::SWC4).cos()) + 0.4 * zw / dmax +
              0.009 * s.wingd.r(surf::ARTHEO);
    }
    EXPECT_NEAR(wset().r(sbeta::SIDEW), want, 1e-5) << c.body << c.wing;
    EXPECT_LT(s.ivt.r(iom::CYB), 0.0f);
    EXPECT_GT(s.ivt.r(iom::CYB), -0.05f);
    EXPECT_GT(s.ivt.r(iom::CNB), 0.0f);
  }
  // A wing without a body computes the wing alone and no panel.
  Layout L;
  L.body = false;
  L.vt = true;
  build(L);
  run();
  EXPECT_EQ(st().ivt.r(iom::CYB), UNUSED);
  EXPECT_NE(st().iwing.r(iom::CNB + 2), UNUSED);
}

// Fault mended: a panel with no part inside the body reads its span-ratio
// charts at their far end, as a panel almost wholly outside does.
GTEST_TEST(LateralPanel, PanelOutsideTheBodyReadsTheChartEnd) {
  float cyb[2];
  for (int c = 0; c < 2; ++c) {
    Layout L;
    L.vt = true;
    L.v.sspne = c == 0 ? L.v.sspn : L.v.sspn * (1.0f - 1.0f / 14.0f);  // r = 7
    build(L);
    run();
    cyb[c] = st().ivt.r(iom::CYB);
    EXPECT_FLOAT_EQ(wset().r(sbeta::KBODYV), 1.02f);
    EXPECT_FLOAT_EQ(wset().r(sbeta::KPANEL), 1.0f);
  }
  EXPECT_TRUE(std::isfinite(cyb[0]));
  EXPECT_NEAR(cyb[0], cyb[1], 1e-3f * std::fabs(cyb[1]));
}

// Fault mended: a vertical tail without a section lift-curve slope at the
// Mach number has no method; its derivatives and those of every
// configuration that holds it print "NDM" instead of a tail-less zero.
GTEST_TEST(LateralPanel, PanelWithoutASectionSlopeHasNoMethod) {
  Layout L;
  L.ht = L.vt = L.vf = true;
  build(L);
  st().vti.set(surfi::CLALPA, UNUSED);
  run();
  const State& s = st();
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<Wd<lay::Iom>> words{iom::CLB + k};
    if (k == 0) words.insert(words.end(), {iom::CYB, iom::CNB});
    for (Wd<lay::Iom> w : words) {
      for (const Block* r : {&s.ivt, &s.ibv, &s.ibwv, &s.ibwhv}) EXPECT_EQ(r->r(w), UNUSED) << w.i;
      for (const Block* r : {&s.ivf, &s.ibw, &s.ibwh}) EXPECT_FALSE(is_marker(r->r(w))) << w.i;
    }
  }
  EXPECT_LT(s.ivf.r(iom::CYB), 0.0f);
}

// The end plate of a horizontal tail on the fin raises its effective aspect
// ratio; a tail below the fin root, or a ventral fin, has none. Fault
// mended: a tail just below the reference plane whose negative incidence
// lifts its mean chord above it has no place on the fin and no end plate.
GTEST_TEST(LateralPanel, EndPlateOfTheHorizontalTail) {
  for (float zh : {2.5f, -0.5f, -0.05f}) {
    Layout L;
    L.ht = L.vt = L.vf = true;
    L.zh = zh;
    L.alih = zh == -0.05f ? -6.0f : L.alih;
    build(L);
    run();
    const float av = st().vtdata.sub(vtdata::VT).r(surf::ARTHEO);
    const View<lay::SbetaSet> w = wset(), h = hset();
    if (zh < 0.0f) {
      EXPECT_EQ(w.r(sbeta::KENDP), 0.0f);
      EXPECT_EQ(w.r(sbeta::XHTV), UNUSED);
      EXPECT_EQ(w.r(sbeta::CHTV), UNUSED);
      EXPECT_FLOAT_EQ(w.r(sbeta::AREFF), av * w.r(sbeta::KBODYV));
    } else {
      EXPECT_GT(w.r(sbeta::KENDP), 0.0f);
      EXPECT_GT(w.r(sbeta::KAREA), 0.0f);
      EXPECT_FLOAT_EQ(w.r(sbeta::AREFF), ((w.r(sbeta::KENDP) - 1.0f) * w.r(sbeta::KAREA) + 1.0f) *
                                             av * w.r(sbeta::KBODYV));
    }
    EXPECT_EQ(h.r(sbeta::KENDP), 0.0f);
    EXPECT_FLOAT_EQ(h.r(sbeta::AREFF),
                    st().vtdata.sub(vtdata::VF).r(surf::ARTHEO) * h.r(sbeta::KBODYV));
  }
}

// A pair of panels at a dihedral angle multiplies the panel's derivatives by
// 2 cos^2 of the angle: PHIV for the vertical tail, PHIF for the ventral fin.
GTEST_TEST(LateralPanel, PanelPairAtADihedralAngle) {
  Layout L;
  L.ht = L.vt = L.vf = true;
  build(L);
  run();
  const float vt0[3] = {st().ivt.r(iom::CYB), st().ivt.r(iom::CNB), st().ivt.r(iom::CLB + 2)};
  const float vf0 = st().ivf.r(iom::CYB);
  struct Case {
    float phiv, phif, fv, ff;
  };
  for (const Case& c : {Case{0, UNUSED, 2, 1}, Case{UNUSED, 0, 1, 2}, Case{90, 45, 0, 1},
                        Case{60, UNUSED, 0.5f, 1}}) {
    build(L);
    st().syntss.set(syntss::PHIV, c.phiv);
    st().syntss.set(syntss::PHIF, c.phif);
    run();
    EXPECT_NEAR(st().ivt.r(iom::CYB), c.fv * vt0[0], 1e-6f) << c.phiv;
    EXPECT_NEAR(st().ivt.r(iom::CNB), c.fv * vt0[1], 1e-6f) << c.phiv;
    EXPECT_NEAR(st().ivt.r(iom::CLB + 2), c.fv * vt0[2], 1e-6f) << c.phiv;
    EXPECT_NEAR(st().ivf.r(iom::CYB), c.ff * vf0, 1e-6f) << c.phif;
  }
}

// Twin vertical panels without a vertical tail: the vertical-tail block holds
// their terms alone, read at the charts' given points.
GTEST_TEST(LateralPanel, TwinPanelsAlone) {
  Layout L;
  L.wing = false;
  L.twin = true;
  build(L);
  Vti& v = st().vti;
  v.set(vti::BV, 4.0f);
  v.set(vti::SV, 8.0f);      // BV^2 / SV = 2
  v.set(vti::BVP, 2.0f);     // BVP / BV = 0.5: factor 1
  v.set(vti::VPHITE, 0.0f);  // lift factor 2.75 at aspect ratio 2
  v.set(vti::BH, 24.0f);     // BH / l = 1
  v.set(vti::BDV, 2.0f);     // BDV / BV = 0.5: body factor 0.943
  v.set(vti::VLP, 12.0f);
  v.set(vti::ZP, 1.5f);
  run();
  const State& s = st();
  const float sref = s.option.r(option::SREF), blref = s.option.r(option::BLREF);
  const float f = -2.0f * 8.0f * 2.75f * 0.943f / (static_cast<float>(kRad) * sref);
  EXPECT_NEAR(s.ivt.r(iom::CYB), f, 1e-7f);
  EXPECT_NEAR(s.ivt.r(iom::CNB), -12.0f * f / blref, 1e-7f);
  for (std::size_t k = 0; k < 4; ++k) {
    const float a = alpha_rad(k);
    EXPECT_NEAR(s.ivt.r(iom::CLB + k), (1.5f * std::cos(a) - 12.0f * std::sin(a)) * f / blref,
                1e-7f);
  }
  EXPECT_FLOAT_EQ(wset().r(sbeta::AREFF), 2.0f);
}

// The configurations are the sums of their parts; side force and yawing
// moment of the panels and combinations stand at the first angle only.
GTEST_TEST(LateralConfigurations, SumsOfTheParts) {
  Layout L;
  L.ht = L.vt = L.vf = true;
  build(L);
  run();
  const State& s = st();
  auto at = [](const auto& r, Wd<lay::Iom> w) { return r.r(w); };
  for (std::size_t k = 0; k < 4; ++k) {
    std::vector<Wd<lay::Iom>> words{iom::CLB + k};
    if (k == 0) words.insert(words.end(), {iom::CYB, iom::CNB});
    for (Wd<lay::Iom> w : words) {
      const float vt = at(s.ivt, w), vf = at(s.ivf, w);
      EXPECT_FLOAT_EQ(at(s.ibv, w), at(s.ibody, w) + vt + vf) << w.i;
      EXPECT_FLOAT_EQ(at(s.ibwh, w), at(s.ibw, w) + at(s.iht, w)) << w.i;
      EXPECT_FLOAT_EQ(at(s.ibwv, w), at(s.ibw, w) + vt + vf) << w.i;
      EXPECT_FLOAT_EQ(at(s.ibwhv, w), at(s.ibw, w) + at(s.iht, w) + vt + vf) << w.i;
    }
    if (k == 0) continue;
    for (const Block* r : {&s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv}) {
      EXPECT_EQ(r->r(iom::CYB + k), NOTCMP);
      EXPECT_EQ(r->r(iom::CNB + k), NOTCMP);
    }
    EXPECT_NE(s.iwing.r(iom::CYB + k), NOTCMP);
    EXPECT_NE(s.iht.r(iom::CNB + k), NOTCMP);
  }
  // The panels give the complete configuration its directional stability.
  EXPECT_GT(s.ibwhv.r(iom::CNB), s.ibw.r(iom::CNB));
  EXPECT_LT(s.ibwhv.r(iom::CYB), s.ibw.r(iom::CYB));
}

// At a transonic condition only the body terms of the wing-body and
// body-tail side force and yawing moment are computed.
GTEST_TEST(LateralConfigurations, TransonicKeepsOnlyTheBodyTerms) {
  Layout L;
  L.ht = L.vt = true;
  build(L);
  run();
  const float cyb = st().ibw.r(iom::CYB), cnb = st().ibh.r(iom::CNB);
  build(L);
  st().flolog.seti(flolog::LTRANS, 1);
  run();
  const State& s = st();
  EXPECT_FLOAT_EQ(s.ibw.r(iom::CYB), cyb);
  EXPECT_FLOAT_EQ(s.ibh.r(iom::CNB), cnb);
  for (Arr<lay::Iom, 20> w : {iom::CYB, iom::CNB}) {
    EXPECT_EQ(s.iwing.r(w), UNUSED);
    for (const Block* r : {&s.iht, &s.ivt, &s.ivf, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
      EXPECT_EQ(r->r(w), UNUSED);
  }
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(s.iwing.r(iom::CLB + k), UNUSED);
    EXPECT_EQ(s.ibw.r(iom::CLB + k), UNUSED);
    for (const Block* r : {&s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv}) EXPECT_EQ(r->r(iom::CLB + k), UNUSED);
  }
}

// Without a lateral reference length (no wing and no BLREF given) the moments
// are not applicable, the body's included; the side force stands.
GTEST_TEST(LateralConfigurations, NoLateralReferenceLength) {
  Layout L;
  L.wing = false;
  L.ht = true;
  build(L);
  st().option.set(option::BLREF, NOTAPL);
  run();
  const State& s = st();
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(s.iht.r(iom::CNB + k), NOTAPL);
    EXPECT_EQ(s.iht.r(iom::CLB + k), NOTAPL);
    EXPECT_EQ(s.ibh.r(iom::CLB + k), NOTAPL);
    EXPECT_EQ(s.ibody.r(iom::CNB + k), NOTAPL);
  }
  EXPECT_EQ(s.ibh.r(iom::CNB), NOTAPL);
  EXPECT_EQ(s.ibh.r(iom::CNB + 1), NOTCMP);
  EXPECT_TRUE(std::isfinite(s.ibh.r(iom::CYB)));
  EXPECT_FALSE(is_marker(s.ibh.r(iom::CYB)));
}

// Fault mended: the horizontal tail's height on the body and its tip
// mid-chord use the tail's own root offset and exposed root chord.
GTEST_TEST(LateralGeometry, TailSetUsesTheTailsOwnRoot) {
  Layout L;
  L.ht = true;
  L.w = {8, 3, 15, 13, 35};
  build(L);
  st().hti.set(surfi::DHDADI, 4.0f);
  run();
  struct Surface {
    const Plan& p;
    float x0, z0, ali, dih;
    View<lay::SbetaSet> set;
  };
  for (const Surface& c : {Surface{L.w, L.xw, L.zw, L.aliw, 0.0f, wset()},
                           Surface{L.h, L.xh, L.zh, L.alih, 4.0f, hset()}}) {
    const double inside = c.p.sspn - c.p.sspne, t = std::tan(c.p.sle / kRad);
    const double offset = inside * t * std::cos(c.ali / kRad);
    const double chre = c.p.cr - (c.p.cr - c.p.ct) * inside / c.p.sspn;
    const double zroot = (offset + chre / 4) * std::sin(c.ali / kRad) - c.z0 -
                         std::tan(c.dih / kRad) * inside;
    const double xtip = c.x0 + offset + c.p.sspne * t + c.p.ct / 2;
    EXPECT_NEAR(c.set.r(sbeta::ZROOT), zroot, 1e-5) << c.x0;
    EXPECT_NEAR(c.set.r(sbeta::XTIP), xtip, 1e-4) << c.x0;
    EXPECT_NEAR(c.set.r(sbeta::BWIDTH), 2 * inside, 1e-6);
    EXPECT_NEAR(c.set.r(sbeta::ZC4R), c.p.cr / 4 * std::sin(c.ali / kRad) - c.z0, 1e-6);
  }
}

// The body's depths, side area and width: of the radii, or of the upper and
// lower ordinates when they are given.
GTEST_TEST(LateralGeometry, BodyDepthsFromRadiiOrOrdinates) {
  for (bool ordinates : {false, true}) {
    Layout L;
    build(L);
    Bodyi& b = st().bodyi;
    if (ordinates)
      for (std::size_t k = 0; k < 9; ++k) {
        b.set(bodyi::ZU + k, 1.5f * kR[k]);   // depth 2.5 R
        b.set(bodyi::ZL + k, -1.0f * kR[k]);
      }
    M29O35();
    const float f = ordinates ? 2.5f : 2.0f;
    double area = 0;
    for (std::size_t k = 1; k < 9; ++k) area += (kX[k] - kX[k - 1]) * (kR[k] + kR[k - 1]) / 2;
    EXPECT_NEAR(wset().r(sbeta::SIDEA), f * area, 1e-4);
    EXPECT_NEAR(wset().r(sbeta::DMAX), f * 1.9f, 1e-6);
    EXPECT_NEAR(wset().r(sbeta::D25), f * 1.8f, 1e-5);  // x = 6
    EXPECT_NEAR(wset().r(sbeta::D75), f * 1.3f, 1e-5);  // x = 18
    EXPECT_NEAR(wset().r(sbeta::BMAXW), 2 * 1.9f, 1e-6);
  }
}

// The dihedral: a single angle stands for both panels; a break weights them
// by their spans. Without a body only the dihedral words (and a panel's own
// arm and height) are filled.
GTEST_TEST(LateralGeometry, DihedralAndWordsWithoutABody) {
  Layout L;
  L.body = false;
  L.vt = true;
  build(L);
  st().wingi.set(surfi::DHDADI, 5.0f);
  M29O35();
  const Wingi& w = st().wingi;
  EXPECT_FLOAT_EQ(w.r(surfi::DHDADO), 5.0f);
  EXPECT_FLOAT_EQ(w.r(surfi::SSPNDD), 0.0f);
  EXPECT_FLOAT_EQ(wset().r(sbeta::DIHED), 5.0f);
  EXPECT_FLOAT_EQ(wset().r(sbeta::FBREAK), 1.0f);
  EXPECT_FLOAT_EQ(wset().r(sbeta::FSPAN), 1.0f);
  for (const Wd<lay::SbetaSet> k : {sbeta::ZROOT, sbeta::ZC4R, sbeta::BWIDTH, sbeta::XTIP,
                                    sbeta::DMAX, sbeta::SIDEA, sbeta::BMAXW})
    EXPECT_EQ(wset().r(k), UNUSED) << k.i;
  EXPECT_NE(wset().r(sbeta::ARMV), UNUSED);
  EXPECT_NE(wset().r(sbeta::HGTV), UNUSED);

  build(L);
  Wingi& g = st().wingi;
  g.set(surfi::DHDADI, 6.0f);
  g.set(surfi::DHDADO, 2.0f);
  g.set(surfi::SSPNDD, 3.5f);
  M29O35();
  EXPECT_FLOAT_EQ(wset().r(sbeta::DIHED), (6.0f * (13.5f - 3.5f) + 2.0f * 3.5f) / 13.5f);
  EXPECT_FLOAT_EQ(wset().r(sbeta::FBREAK), (15.0f - 3.5f) / 15.0f);
}

}  // namespace
}  // namespace veldor
