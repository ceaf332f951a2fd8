// The geometry step of a case: vertical panels, reference defaults, the
// wing-body-tail synthesis positions, the hinge-axis turn of the tail and
// the unswept line of the wing.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "geometry/planform.hpp"
#include "output/io.hpp"
#include "geometry_fixture.hpp"

using namespace veldor;

using namespace veldor::testing;

namespace {

// A one-panel planform with the sweep given at the leading edge.
void trapezoid(View<lay::SurfA> g, View<lay::SurfI> p, float cr, float ct, float sspn, float sspne, float sle) {
  give(g, p, {cr, UNUSED, ct, sspn, sspne, UNUSED, sle, 0, 0});
}

// Wing 10 -> 4 over 15 swept 30, body of half-width 2; tail 5 -> 2 over 6
// swept 40, body of half-width 1; the SYNTHS positions.
void wing_body_tail() {
  State& s = st();
  trapezoid(s.wingd, s.wingi, 10, 4, 15, 13, 30);
  trapezoid(s.htdata, s.hti, 5, 2, 6, 5, 40);
  for (Wd<lay::Flolog> f : {flolog::LWING, flolog::LHT, flolog::LBODY}) s.flolog.seti(f, 1);
  Syntss& y = s.syntss;
  y.set(syntss::XCG, 22.0f);
  y.set(syntss::XW, 15.0f);
  y.set(syntss::ZW, -1.0f);
  y.set(syntss::ALIW, 2.0f);
  y.set(syntss::XH, 38.0f);
  y.set(syntss::ZH, 2.0f);
  y.set(syntss::ALIH, -3.0f);
  // The SYNTHS reader's copies in the body record.
  s.bdata.set(bdata::XCG, 22.0f);
  s.bdata.set(bdata::XW, 15.0f);
  s.bdata.set(bdata::ZW, -1.0f);
  s.bdata.set(bdata::ALIW, 2.0f);
}

}  // namespace

GTEST_TEST(Synthesis, WingBodyTailPositions) {
  fresh_case();
  wing_body_tail();
  M02O02();
  State& s = st();
  const Surfdata& w = s.wingd;
  const Surfdata& h = s.htdata;
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 2);
  const double iw = 2 * kDeg, ih = -3 * kDeg;
  // Body width at the wing and the wing's exposed-root leading edge.
  EXPECT_NEAR(s.bdata.r(bdata::BWING), 4.0, 1e-6);
  const double xle = 2 * std::tan(30 * kDeg) * std::cos(iw);
  EXPECT_NEAR(s.bdata.r(bdata::XLEWB), xle, 1e-5);
  EXPECT_NEAR(s.bdata.r(bdata::XCGWB), 22 - 15 - xle, 1e-5);
  EXPECT_NEAR(w.r(surf::XCGEXP), 22 - 15 - xle, 1e-5);
  EXPECT_NEAR(s.bdata.r(bdata::ZWAX), -1 - 15 * std::tan(iw), 1e-5);
  EXPECT_NEAR(s.bdata.r(bdata::COSIW), std::cos(iw), 1e-7);
  EXPECT_NEAR(h.r(surf::XCGEXP), 22 - (std::cos(ih) * 1 * std::tan(40 * kDeg) + 38), 1e-5);

  // The tail's exposed MAC quarter chord, from the tail apex along its chord.
  const double ltap = 2.0 / 4.5;  // tail exposed taper: root chord 5 - 3/6 = 4.5
  const double ymac = 5.0 / 3 * (1 + 2 * ltap) / (1 + ltap);
  const double mac = 2.0 / 3 * 4.5 * (1 + ltap + ltap * ltap) / (1 + ltap);
  const double j = (1 + ymac) * std::tan(40 * kDeg) + mac / 4;
  // Root trailing edge of the wing in body axes, and the tail point.
  const double xte = 15 + 10 * std::cos(iw), zte = -1 - 10 * std::sin(iw);
  const double xq = 38 + j * std::cos(ih), zq = 2 - j * std::sin(ih);
  EXPECT_NEAR(w.r(surf::XWTHT), 38 - xte, 1e-4);
  EXPECT_NEAR(w.r(surf::XWTHT + 1), xq - xte, 1e-4);
  // The same point in wing axes: along and normal to the root chord line.
  const double dx = xq - xte, dz = zq - zte;
  const double along = dx * std::cos(iw) - dz * std::sin(iw);
  const double normal = dx * std::sin(iw) + dz * std::cos(iw);
  EXPECT_NEAR(w.r(surf::XWHT), along, 1e-4);
  EXPECT_NEAR(w.r(surf::ZWHT), normal, 1e-4);
  EXPECT_NEAR(w.r(surf::ANGWHT), std::atan(normal / along), 1e-6);
  EXPECT_NEAR(w.r(surf::XMACTE), 10 - w.r(surf::XMACLE), 1e-5);
  // Extent from the theoretical root leading edge to the tip trailing edge.
  EXPECT_NEAR(w.r(surf::XEXTAP), 15 * std::tan(30 * kDeg) + 4, 1e-4);
  EXPECT_EQ(w.r(surf::XCUNSW), 1.0f);  // trailing edge swept back

  // Reference defaults and the class limits.
  EXPECT_NEAR(s.option.r(option::SREF), 210.0, 1e-3);
  EXPECT_NEAR(s.option.r(option::CBARR), w.r(surf::MACTHE), 0);
  EXPECT_EQ(s.option.r(option::BLREF), 30.0f);
  EXPECT_EQ(s.option.r(option::ROUGFC), 0.00016f);
  EXPECT_EQ(w.r(surf::ARCL), 3.0f);
  EXPECT_NE(w.r(surf::ARCLIM), UNUSED);
  EXPECT_NE(h.r(surf::ARCLIM), UNUSED);
}

GTEST_TEST(Synthesis, GivenReferencesAreKept) {
  fresh_case();
  wing_body_tail();
  State& s = st();
  s.option.set(option::SREF, 100.0f);
  s.option.set(option::CBARR, 5.0f);
  s.option.set(option::BLREF, 20.0f);
  s.option.set(option::ROUGFC, 0.001f);
  M02O02();
  EXPECT_EQ(s.option.r(option::SREF), 100.0f);
  EXPECT_EQ(s.option.r(option::CBARR), 5.0f);
  EXPECT_EQ(s.option.r(option::BLREF), 20.0f);
  EXPECT_EQ(s.option.r(option::ROUGFC), 0.001f);
}

// The cranked wing's exposed extent starts at the theoretical root along the
// inboard leading edge, the line the body side actually cuts.
GTEST_TEST(Synthesis, ExposedExtentOfACrankedWingUsesTheInboardEdge) {
  fresh_case();
  wing_body_tail();
  State& s = st();
  Wingi& p = s.wingi;
  p.set(surfi::CHRDR, 12.0f);
  p.set(surfi::CHRDBP, 5.0f);
  p.set(surfi::CHRDTP, 2.0f);
  p.set(surfi::SSPN, 16.0f);
  p.set(surfi::SSPNE, 14.0f);
  p.set(surfi::SSPNOP, 8.0f);
  s.wingd.angle(surf::SAVSIR).set_deg(50.0f);
  s.wingd.angle(surf::SAVSOR).set_deg(30.0f);
  M02O02();
  const double ti = std::tan(50 * kDeg), to = std::tan(30 * kDeg);
  const double tip_te = 8 * ti + 8 * to + 2, break_te = 8 * ti + 5, root_te = 2 * ti + 10.25;
  EXPECT_NEAR(s.wingd.r(surf::XEXTAP), std::max({tip_te, break_te, root_te}), 1e-4);
}

GTEST_TEST(Synthesis, HingeTurnOfTheTailIsMadeOncePerCase) {
  fresh_case();
  wing_body_tail();
  State& s = st();
  s.syntss.set(syntss::HINAX, 40.0f);
  M02O02();
  const double ch = std::cos(-3 * kDeg), sh = std::sin(-3 * kDeg);
  const float xh = s.syntss.r(syntss::XH), zh = s.syntss.r(syntss::ZH);
  EXPECT_NEAR(xh, (1 - ch) * 40 + 38 * ch, 1e-5);
  EXPECT_NEAR(zh, 2 + (40 - 38) * sh, 1e-5);
  const float x193 = s.wingd.r(surf::XWTHT + 1), ang = s.wingd.r(surf::ANGWHT);
  // Later calls (the supersonic downwash at every condition) see the same apex.
  for (int k = 0; k < 3; ++k) INFTGM();
  EXPECT_EQ(s.syntss.r(syntss::XH), xh);
  EXPECT_EQ(s.syntss.r(syntss::ZH), zh);
  EXPECT_EQ(s.wingd.r(surf::XWTHT + 1), x193);
  EXPECT_EQ(s.wingd.r(surf::ANGWHT), ang);
}

GTEST_TEST(Synthesis, HingeAtTheApexOrZeroIncidenceLeavesTheApex) {
  struct Case {
    float hinax, alih;
  };
  for (const Case& c : {Case{38.0f, -3.0f}, Case{45.0f, 0.0f}}) {
    fresh_case();
    wing_body_tail();
    State& s = st();
    s.syntss.set(syntss::HINAX, c.hinax);
    s.syntss.set(syntss::ALIH, c.alih);
    M02O02();
    EXPECT_NEAR(s.syntss.r(syntss::XH), 38.0f, 1e-5);
    EXPECT_NEAR(s.syntss.r(syntss::ZH), 2.0f, 1e-5);
  }
}

GTEST_TEST(Synthesis, WithoutABodyNoWingTailGeometry) {
  fresh_case();
  wing_body_tail();
  st().flolog.seti(flolog::LBODY, 0);
  M02O02();
  for (Wd<lay::SurfA> w : {surf::XCUNSW, surf::XEXTAP, surf::ANGWHT, surf::ZWHT, surf::XMACTE,
                        surf::XWHT, surf::XWTHT.first(), surf::XWTHT + 1})
    EXPECT_EQ(st().wingd.r(w), UNUSED) << w.i;
  EXPECT_NE(st().wingd.r(surf::STHEO), UNUSED);
}

GTEST_TEST(Synthesis, LowAspectRatioRouteOnlyDefaultsRoughness) {
  fresh_case();
  wing_body_tail();
  st().flolog.seti(flolog::LLARWB, 1);
  M02O02();
  EXPECT_EQ(st().wingd.r(surf::STHEO), UNUSED);
  EXPECT_EQ(st().option.r(option::SREF), UNUSED);
  EXPECT_EQ(st().bdata.r(bdata::BWING), UNUSED);
  EXPECT_EQ(st().option.r(option::ROUGFC), 0.00016f);
}

// A tail without a wing still gets the centre of gravity from its exposed
// root, which its pitching moment is taken about.
GTEST_TEST(Synthesis, TailWithoutWingGetsItsCentreOfGravityDistance) {
  fresh_case();
  wing_body_tail();
  st().flolog.seti(flolog::LWING, 0);
  M02O02();
  EXPECT_NEAR(st().htdata.r(surf::XCGEXP),
              22 - (std::cos(3 * kDeg) * std::tan(40 * kDeg) + 38), 1e-5);
  EXPECT_EQ(st().bdata.r(bdata::BWING), UNUSED);
}

GTEST_TEST(Synthesis, VerticalPanelsAreOneSided) {
  fresh_case();
  State& s = st();
  trapezoid(s.vtdata.sub(vtdata::VT), s.vti, 6, 3, 5, 5, 35);
  trapezoid(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), 4, 2, 2, 2, 45);
  s.vti.sub(vti::VF).set(surfi::ARCL, 3.0f);
  s.flolog.seti(flolog::LVTPLN, 1);
  s.flolog.seti(flolog::LVFPLN, 1);
  s.syntss.set(syntss::ZV, 1.5f);
  s.syntss.set(syntss::ZVF, -0.5f);
  M02O02();
  const CView<lay::SurfA> v = s.vtdata.sub(vtdata::VT);
  EXPECT_NEAR(v.r(surf::STHEO), 22.5, 1e-4);
  EXPECT_NEAR(v.r(surf::ARTHEO), 25.0 / 22.5, 1e-5);
  EXPECT_NEAR(v.r(surf::SEXP), 22.5, 1e-4);
  EXPECT_NEAR(v.r(surf::AREXP), 25.0 / 22.5, 1e-5);
  EXPECT_NEAR(v.r(surf::ARTHIN), 25.0 / 22.5, 1e-5);
  const double y = 5.0 / 3 * 2 / 1.5;  // MAC station of taper 0.5 over 5
  EXPECT_NEAR(v.r(surf::YMACTH), y + 1.5, 1e-5);
  EXPECT_NEAR(v.r(surf::YMACTI), y + 1.5, 1e-5);
  EXPECT_NEAR(v.r(surf::YMACTO), 1.5, 1e-6);
  // Lengths are not halved.
  EXPECT_NEAR(v.r(surf::MACTHE), 2.0 / 3 * 6 * 1.75 / 1.5, 1e-5);
  const CView<lay::SurfA> vf = s.vtdata.sub(vtdata::VF);
  EXPECT_NEAR(vf.r(surf::STHEO), 6.0, 1e-5);
  EXPECT_NEAR(vf.r(surf::YMACTH), 2.0 / 3 * 2 / 1.5 - 0.5, 1e-5);
  EXPECT_NEAR(vf.angle(surf::SWLE).deg(), 45.0, 1e-4);
  EXPECT_NE(vf.r(surf::ARCLIM), UNUSED);
  // The angle records' words are not areas: never halved.
  EXPECT_NEAR(v.angle(surf::SWLE).cos(), std::cos(35 * kDeg), 1e-6);
}

GTEST_TEST(Synthesis, UnsweptLineInterpolatesWithinItsSegment) {
  struct Case {
    float le, c4, c2, te, x;
  };
  const Case cases[] = {
      {30, 25, 20, 5, 1.0f},         // trailing edge swept back
      {30, 25, 20, 0, 1.0f},         // trailing edge unswept
      {0.0005f, -5, -10, -20, 0.0f}, // leading edge unswept
      {10, 0, -10, -30, 0.25f},      // quarter chord unswept
      {10, 5, 0, -30, 0.5f},
      {10, 4, -4, -20, 0.375f},      // between quarter and half chord
      {30, 20, 9, -1, 0.95f},        // between half chord and trailing edge
      {6, -2, -10, -26, 0.1875f},    // between leading edge and quarter chord
      {-5, -10, -15, -25, 0.0f},     // all forward: ahead of the leading edge
      {-20, -20, -20, -20, 1.0f},    // untapered forward sweep: no unswept line
      {-25, -20, -15, -5, 1.0f},     // inverse taper, all forward: behind the trailing edge
  };
  for (const Case& c : cases) {
    const float x = unswept_line(c.le, c.c4, c.c2, c.te);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
    EXPECT_NEAR(x, c.x, 1e-6) << c.le << " " << c.c4 << " " << c.c2 << " " << c.te;
  }
}

GTEST_TEST(Synthesis, UnsweptLineOfATaperedWing) {
  fresh_case();
  wing_body_tail();
  State& s = st();
  // Leading edge 20 degrees back, chords 10 -> 2 over 15: the sweep changes
  // sign between the half chord and the trailing edge.
  trapezoid(s.wingd, s.wingi, 10, 2, 15, 13, 20);
  M02O02();
  const float x = s.wingd.r(surf::XCUNSW);
  const double n = std::tan(20 * kDeg) / (8.0 / 15);  // where tan(sweep) = 0
  EXPECT_LT(s.wingd.angle(surf::SWTE).deg(), 0.0f);
  EXPECT_GT(s.wingd.angle(surf::SWC2).deg(), 0.0f);
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 1.0f);
  EXPECT_NEAR(x, n, 0.01);
}

// Every geometry word of every surface of a wing-body-tail-fin layout is
// filled with a finite value.
GTEST_TEST(Synthesis, EverySurfaceOfAWingBodyTailFinLayoutIsFilled) {
  fresh_case();
  wing_body_tail();
  State& s = st();
  give(s.wingd, s.wingi, {12, 5, 2, 16, 14, 8, 50, 30, 0.25f});
  trapezoid(s.vtdata.sub(vtdata::VT), s.vti, 6, 3, 5, 4.5f, 35);
  trapezoid(s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF), 4, 2, 2, 2, 45);
  s.flolog.seti(flolog::LVTPLN, 1);
  s.flolog.seti(flolog::LVFPLN, 1);
  s.syntss.set(syntss::ZV, 1.0f);
  s.syntss.set(syntss::ZVF, -1.0f);
  M02O02();
  std::vector<Wd<lay::SurfA>> words = {surf::SEXIN, surf::SOUTB, surf::SEXP, surf::STHEO,
                                       surf::AREXIN, surf::AROUTB, surf::AREXP, surf::CHRDRE,
                                       surf::MACEXI, surf::MACEXP, surf::MACOUT, surf::XTIPOF,
                                       surf::SSRATI, surf::SSPNI, surf::SSPNIE, surf::TAPITH,
                                       surf::TAPIEX, surf::TAPEXP, surf::TAPOUT, surf::XEXTNT,
                                       surf::XCENEX, surf::YMACEX, surf::YMACEI, surf::YMACOB,
                                       surf::TAPTHE, surf::STHIN, surf::ARTHEO, surf::MACTHI,
                                       surf::MACTHE, surf::C1TAPR, surf::C1COSL, surf::ARCLIM,
                                       surf::ARCL, surf::YMACTI, surf::YMACTO, surf::YMACTH,
                                       surf::XMACQC, surf::SSRATE, surf::ARTHIN, surf::EQSPH,
                                       surf::EQSPAN, surf::XOVC, surf::XMACLE};
  for (auto w = surf::SWLE.deg; w.i < surf::SAVSIR.deg.i; w = w + 1) words.push_back(w);
  for (auto w = surf::SWTM.deg; w.i < surf::XWTHT.first().i; w = w + 1) words.push_back(w);
  auto filled = [](const auto& g, auto w, const char* what) {
    EXPECT_NE(g.r(w), UNUSED) << what << " word " << w.i;
    EXPECT_TRUE(std::isfinite(g.r(w))) << what << " word " << w.i;
  };
  const std::pair<CView<lay::SurfA>, const char*> all[] = {{s.wingd, "wing"},
                                                           {s.htdata, "tail"},
                                                           {s.vtdata.sub(vtdata::VT), "fin"},
                                                           {s.vtdata.sub(vtdata::VF), "ventral"}};
  for (const auto& [g, what] : all)
    for (const Wd<lay::SurfA> w : words) filled(g, w, what);
  for (const Wd<lay::SurfA> w : {surf::EQCR, surf::EQAREA, surf::EQAR, surf::EQTAP, surf::XCUNSW,
                                 surf::XEXTAP, surf::ANGWHT, surf::ZWHT, surf::XMACTE, surf::XWHT,
                                 surf::XWTHT.first(), surf::XWTHT + 1, surf::XCGEXP})
    filled(s.wingd, w, "wing");
  filled(s.htdata, surf::XCGEXP, "tail");
  for (const Wd<lay::Bdata> w : {bdata::XLEWB, bdata::XCGWB, bdata::ZWAX, bdata::SINIW,
                                 bdata::COSIW, bdata::TANIW, bdata::BWING})
    filled(s.bdata, w, "body");
  for (const Wd<lay::Option> w : {option::SREF, option::CBARR, option::ROUGFC, option::BLREF})
    EXPECT_NE(s.option.r(w), UNUSED) << w.i;
  EXPECT_TRUE(s.units.records(kListing).empty());
}
