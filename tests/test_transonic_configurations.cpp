// The transonic configurations: the pair lift-curve slope from its
// interference factors, the tail's first-angle share of the tail-on slopes,
// the wake at the tail, the fin drag inferred from the complete
// configuration, the wing-body-tail zero-lift drag through the drag
// divergence, the zero-lift moment regression's twist in radians, the
// normal and axial forces of the nine blocks and the data-fairing page. The
// decks run in this process with a recorder in place of the page step that
// keeps the records of every condition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "deck_fixture.hpp"
#include "output/pages.hpp"
#include "pages_fixture.hpp"
#include "program_fixture.hpp"
#include "subsonic/combos.hpp"
#include "subsonic_fixture.hpp"
#include "supersonic/supersonic.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

namespace tra = sbeta::tra;
using testing_program::edited;
using testing_program::example;
using testing_program::run_program;

constexpr double kPiD = 3.14159265358979;
constexpr double kDegD = 57.29578;

// The records of a transonic condition, as the pages see them.
struct Condition {
  decltype(State::flgtcd) flgtcd;
  decltype(State::overly) overly;
  decltype(State::option) option;
  decltype(State::syntss) syntss;
  decltype(State::wingd) wingd;
  decltype(State::htdata) htdata;
  decltype(State::sbeta) sbeta;
  decltype(State::level2) level2;
  decltype(State::supwbb) supwbb;
  decltype(State::idwash) idwash;
  decltype(State::ibody) ibody;
  decltype(State::iwing) iwing;
  decltype(State::iht) iht;
  decltype(State::ivt) ivt;
  decltype(State::ibw) ibw;
  decltype(State::ibh) ibh;
  decltype(State::ibv) ibv;
  decltype(State::ibwh) ibwh;
  decltype(State::ibwv) ibwv;
  decltype(State::ibwhv) ibwhv;
};
std::vector<Condition>& conditions() {
  static std::vector<Condition> v;
  return v;
}
// Keeps the records of the condition, then prints its pages.
void record_pages_of(void (*pages)()) {
  const State& s = st();
  conditions().push_back({s.flgtcd, s.overly, s.option, s.syntss, s.wingd, s.htdata, s.sbeta, s.level2, s.supwbb,
                          s.idwash, s.ibody, s.iwing, s.iht, s.ivt, s.ibw, s.ibh, s.ibv, s.ibwh, s.ibwv, s.ibwhv});
  pages();
}
void record_pages() { record_pages_of(program_transonic_steps().M12O14); }
void record_supersonic_pages() {
  record_pages_of(program_supersonic_steps().M12O14);
}
void install_recorder() {
  static TransonicSteps steps = program_transonic_steps();
  steps.M12O14 = &record_pages;
  static SupersonicSteps super = program_supersonic_steps();
  super.M12O14 = &record_supersonic_pages;
  conditions().clear();
  st().run.transonic_steps = &steps;
  st().run.supersonic_steps = &super;
}

// The conditions of a deck of the source tree (or of its text).
const std::vector<Condition>& run_conditions(const std::string& text) {
  const auto r = run_program(text, &install_recorder);
  EXPECT_EQ(r.status, 0);
  return conditions();
}

std::string source(const char* rel) {
  std::stringstream ss;
  ss << std::ifstream(std::string(VELDOR_SOURCE_DIR) + "/" + rel).rdbuf();
  return ss.str();
}

bool value(float v) { return !is_marker(v) && std::isfinite(v); }

GTEST_TEST(TransonicConfigurations, NineBlocksNormalAndAxialForcesAtEveryAngle) {
  const auto& c = run_conditions(source("tests/data/transonic_bwht.inp"));
  ASSERT_EQ(c.size(), 1u);
  const Condition& s = c[0];
  const int n = s.overly.ival(overly::NALPHI);
  int checked = 0;
  for (const CView<lay::Iom> v : {s.ibody.part<lay::Iom>(), s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(),
                                  s.ibw.part<lay::Iom>(), s.ibh.part<lay::Iom>(), s.ibv.part<lay::Iom>(),
                                  s.ibwh.part<lay::Iom>(), s.ibwv.part<lay::Iom>(), s.ibwhv.part<lay::Iom>()}) {
    for (int i = 0; i < n; ++i) {
      const float cl = v.r(iom::CL + i), cd = v.r(iom::CD + i);
      if (!value(cl) || !value(cd)) {
        // A block without both keeps its normal and axial force unset.
        EXPECT_TRUE(is_marker(v.r(iom::CN + i))) << i;
        continue;
      }
      const double a = s.flgtcd.r(flgtcd::ALSCHD + i) / kDegD;
      EXPECT_NEAR(v.r(iom::CN + i), cl * std::cos(a) + cd * std::sin(a), 1e-6) << i;
      EXPECT_NEAR(v.r(iom::CA + i), cd * std::cos(a) - cl * std::sin(a), 1e-6) << i;
      ++checked;
    }
  }
  // The surfaces with their measured linear range, the pairs over every
  // angle up to the maximum lift, the tail-on blocks at the first angle.
  EXPECT_GE(checked, 20);
  EXPECT_TRUE(value(s.ibwh.r(iom::CN)));
  EXPECT_TRUE(value(s.ibwhv.r(iom::CN)));
}

GTEST_TEST(TransonicConfigurations, WingLiftCurveAndPolarFromTheMeasuredRange) {
  const Condition& s = run_conditions(source("tests/data/transonic_bwht.inp")).at(0);
  // CL = CLA (a - ALPOW) on the local angles up to ALPLW = 6 (ALIW 1.5),
  // the polar CL^2 CDL/CL^2 + CD0 at each of those angles.
  const float cla = s.iwing.r(iom::CLA), k = s.level2.r(level2::W16);
  ASSERT_TRUE(value(cla) && value(k));
  const float al[4] = {-2, 0, 2, 4};
  float cd0 = 0;
  for (int i = 0; i < 4; ++i) {
    const double cl = cla * (al[i] + 1.5 + 1.5);
    EXPECT_NEAR(s.iwing.r(iom::CL + i), cl, 1e-6) << i;
    if (i == 0) cd0 = s.iwing.r(iom::CD) - static_cast<float>(cl * cl * k);
    EXPECT_NEAR(s.iwing.r(iom::CD + i), cl * cl * k + cd0, 1e-6) << i;
  }
  // The drag-due-to-lift factor without leading-edge suction, the inverse
  // of the linear-theory lift-curve slope per radian in transonic
  // similarity: (2 + sqrt(4 + (A tan L)^2 - X1 X2^2)) / (2 pi X2) tau^(1/3)
  // below Mach 1, X1 = (M^2 - 1) / tau^(2/3), X2 = A tau^(1/3); the charts
  // are read linearly between their grid points and in A tan L (0 and 3),
  // which here lowers the factor by some 6 per cent.
  const double tau = 0.08, a = s.wingd.r(surf::AREXP), p = a * s.wingd.angle(surf::SWLE).tan();
  const double x1 = (0.85 * 0.85 - 1) / std::pow(tau, 2.0 / 3), x2 = a * std::cbrt(tau);
  const double v = (2 + std::sqrt(4 + p * p - x1 * x2 * x2)) / (2 * kPiD * x2);
  EXPECT_NEAR(k, v * std::cbrt(tau), 0.08 * v * std::cbrt(tau));
}

GTEST_TEST(TransonicConfigurations, PairSlopeFromTheInterferenceFactors) {
  // On both branches the pair's slope is the surface's times KW(B) + KB(W)
  // plus the body's.
  for (const char* mach : {"MACH=0.85", "MACH=0.65"}) {
    SCOPED_TRACE(mach);
    const std::string d = edited(source("tests/data/transonic_bwht.inp"), "MACH=0.85", mach);
    const Condition& s = run_conditions(d).at(0);
    const auto w = s.supwbb.sub(supwbb::WB);
    EXPECT_NEAR(s.ibw.r(iom::CLA),
                s.iwing.r(iom::CLA) * (w.r(supwbb::KWB) + w.r(supwbb::KBW)) + s.ibody.r(iom::CLA), 1e-7);
  }
  // Off the afterbody branch KB(W) is the slender-body factor: with KW(B),
  // (1 + d/b)^2 (chart 4.3.1.2-10 is slender-body theory). A unit-aspect
  // rectangle at Mach 0.9: A beta (1 + taper)(1 + tan L / beta) < 4.
  testing_subsonic::fresh_records();
  State& s = st();
  testing_subsonic::Planform p;
  p.a = 1;
  p.taper = 1;
  p.mach = 0.9f;
  testing_subsonic::set_surface(s.wingd, s.wingi, p);
  testing_subsonic::set_mach(0.9f);
  testing_subsonic::set_angles({0, 4});
  s.overly.seti(overly::IMACH, 1);
  const float sspn = s.wingi.r(surfi::SSPN);
  s.wingi.set(surfi::SSPNE, sspn * 0.8f);  // d/b = 0.2
  s.iwing.set(iom::CLA, 0.03f);
  s.ibody.set(iom::CLA, 0.004f);
  s.option.set(option::CBARR, 5.0f);
  WBTRAN(1);
  const auto w = s.supwbb.sub(supwbb::WB);
  EXPECT_NEAR(w.r(supwbb::KWB) + w.r(supwbb::KBW), 1.2 * 1.2, 0.02);
  EXPECT_FLOAT_EQ(w.r(supwbb::KBW), 0.29f);
  EXPECT_NEAR(s.ibw.r(iom::CLA), 0.03 * (1.16 + 0.29) + 0.004, 1e-7);
}

GTEST_TEST(TransonicConfigurations, TailShareOfTheFirstAngleSlopes) {
  const auto& c = run_conditions(example("transonic-body-wing-tail.inp"));
  ASSERT_GE(c.size(), 2u);
  const Condition& a = c[c.size() - 2];
  const Condition& b = c[c.size() - 1];  // the body-wing-tail case at 0.8 and 0.9
  for (const Condition* s : {&a, &b}) {
    const auto bt = s->supwbb.sub(supwbb::BT);
    const float q = s->idwash.r(idwash::QOQINF), dd = s->idwash.r(idwash::DEODA);
    ASSERT_TRUE(value(q) && value(dd));
    const double t = (bt.r(supwbb::KWB) + bt.r(supwbb::KBW)) * s->iht.r(iom::CLA) * (1 - dd) * q;
    EXPECT_NEAR(s->ibwhv.r(iom::CLA) - s->ibw.r(iom::CLA), t, 1e-7);
    EXPECT_EQ(s->ibwh.r(iom::CLA), s->ibwhv.r(iom::CLA));
    // The tail's lift at its centre, aft of the centre of gravity.
    const double arm = s->syntss.r(syntss::XCG) - s->syntss.r(syntss::XH) - s->htdata.r(surf::XMACQC);
    const double dcma = s->ibwhv.r(iom::CMA) - s->ibw.r(iom::CMA);
    EXPECT_NEAR(dcma, t * arm / s->option.r(option::CBARR), 1e-6);
    EXPECT_LT(dcma, 0.0);
    EXPECT_EQ(s->idwash.r(idwash::EPSLON), 0.0f);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(s->idwash.r(idwash::QOQINF + i), NOTCMP);
  }
  // The gradient is the wing's slope times Mach-0 geometry terms.
  EXPECT_NEAR(a.idwash.r(idwash::DEODA) / a.iwing.r(iom::CLA), b.idwash.r(idwash::DEODA) / b.iwing.r(iom::CLA),
              1e-5);
  EXPECT_NE(a.iwing.r(iom::CLA), b.iwing.r(iom::CLA));
}

GTEST_TEST(TransonicConfigurations, DynamicPressureInAndOutsideTheWake) {
  // The example's tail lies above the wake: the free stream. A tail moved
  // down into the wing's wake loses 2.42 sqrt(c) / (xr + 0.3) cos^2 of it.
  for (const char* zh : {"ZH=0.0", "ZH=-1.4"}) {
    SCOPED_TRACE(zh);
    const std::string d = edited(source("tests/data/transonic_bwht.inp"), "ZH=0.0", zh);
    const Condition& s = run_conditions(d).at(0);
    const auto t = s.sbeta.sub(sbeta::TRA);
    const auto& g = s.wingd;
    const double xr = g.r(surf::XWHT) / g.r(surf::MACEXP);
    // The wing's zero-lift drag (its CD(1) before the polar added the first
    // angle's drag due to lift).
    const double cl1 = s.iwing.r(iom::CL), cd0 = s.iwing.r(iom::CD) - cl1 * cl1 * s.level2.r(level2::W16);
    const double cw = cd0 * s.option.r(option::SREF) / g.r(surf::SEXP);
    const double half = 0.68 * std::sqrt(cw * (xr + 0.15));
    const double dz = std::tan(g.r(surf::ANGWHT)) * xr;
    EXPECT_NEAR(t.r(tra::WAKEHW), half, 1e-6);
    EXPECT_NEAR(t.r(tra::WAKEDZ), dz, 1e-6);
    const float q = s.idwash.r(idwash::QOQINF);
    if (std::fabs(dz) >= half) {
      EXPECT_EQ(q, 1.0f);
    } else {
      const double loss = 2.42 * std::sqrt(cw) / (xr + 0.3);
      const double c = std::cos(kPiD * dz / (2 * half));
      EXPECT_NEAR(q, 1 - loss * c * c, 1e-6);
      EXPECT_LT(q, 1.0f);
    }
  }
}

GTEST_TEST(TransonicConfigurations, FinDragInferredFromTheCompleteConfiguration) {
  const Condition& s = run_conditions(source("tests/data/transonic_bwht.inp")).at(0);
  const auto t = s.sbeta.sub(sbeta::TRA);
  const float fin = s.ivt.r(iom::CD);
  ASSERT_TRUE(value(fin));
  EXPECT_NEAR(fin, t.r(tra::CD0ALL) - t.r(tra::CD0WB) - s.sbeta.sub(sbeta::TRAH).r(tra::CDQH), 1e-7);
  // The complete configuration: the tail's drag and lift through the wake
  // and the downwash (EPSLON 0 at the first angle), the wing-body's and the
  // fin's.
  const double q = s.idwash.r(idwash::QOQINF);
  EXPECT_NEAR(s.ibwhv.r(iom::CD), q * s.iht.r(iom::CD) + s.ibw.r(iom::CD) + fin, 1e-6);
  EXPECT_NEAR(s.ibwh.r(iom::CD), s.ibwhv.r(iom::CD) - fin, 1e-7);
  EXPECT_NEAR(s.ibv.r(iom::CD), s.ibody.r(iom::CD) + fin, 1e-7);

  // A tail too wide for the vortex method (1.5 tail spans above the wing's)
  // has no share in the wake: the fin's drag is not known, and is not the
  // tail's.
  const std::string wide =
      edited(source("tests/data/transonic_bwht.inp"), "SSPNE=5.6,SSPN=6.2", "SSPNE=10.8,SSPN=11.4");
  ASSERT_FALSE(wide.empty());
  const Condition& w = run_conditions(wide).at(0);
  EXPECT_EQ(w.sbeta.sub(sbeta::TRAH).r(tra::CDQH), UNUSED);
  EXPECT_EQ(w.ivt.r(iom::CD), UNUSED);
}

GTEST_TEST(TransonicConfigurations, ZeroLiftDragThroughTheDragDivergence) {
  struct Case {
    float c6, c7, c11, c14, mdd;
    bool steep;  // exponents well above 1 or the cubic: the slope 0.1 at MDD shows at a step of 0.001
  };
  // The example's values (exponents near 1, whose slope reaches 0.1 only
  // in the limit), a rise too steep for the power form (CD 56.2 at 0.901
  // with it; the cubic instead), and exponents of about 5 and 2.
  for (const Case& k : {Case{0.01237f, 0.0127f, 0.0348f, 0.02581f, 0.831f, false},
                        Case{0.020f, 0.0205f, 0.060f, 0.050f, 0.90f, false},
                        Case{0.010f, 0.0101f, 0.030f, 0.028f, 0.725f, true}}) {
    SCOPED_TRACE(k.mdd);
    auto cd = [&](float m) { return drag_rise_curve(k.c6, k.c7, k.c11, k.c14, k.mdd, m); };
    EXPECT_NEAR(cd(0.7f), k.c7, 1e-6);
    EXPECT_NEAR(cd(k.mdd), k.c7 + 0.002f, 1e-6);
    EXPECT_NEAR(cd(1.1f), k.c11, 1e-6);
    const float h = 1e-3f;
    if (k.steep) {
      EXPECT_NEAR((cd(k.mdd + h) - cd(k.mdd)) / h, 0.1, 0.005);
      EXPECT_NEAR((cd(k.mdd) - cd(k.mdd - h)) / h, 0.1, 0.005);
    }
    EXPECT_NEAR((cd(0.7f + h) - cd(0.7f - h)) / (2 * h), (k.c7 - k.c6) / 0.1, 0.01);
    EXPECT_NEAR((cd(1.1f + h) - cd(1.1f - h)) / (2 * h), (k.c14 - k.c11) / 0.3, 0.02);
    // Beyond the ends the lines through the fixed-Mach values.
    EXPECT_NEAR(cd(0.6f), k.c6, 1e-6);
    EXPECT_NEAR(cd(1.4f), k.c14, 1e-6);
    for (float m = 0.6f; m <= 1.2f; m += 0.001f) {
      EXPECT_TRUE(std::isfinite(cd(m))) << m;
      EXPECT_LT(cd(m), 0.1f) << m;
    }
  }
  // Above MDD the steep rise is the cubic through (MDD, C7 + 0.002) with
  // slope 0.1 and (1.1, C11) with the slope of C11 to C14: by hand at the
  // middle, t = 1/2: the mean of the ends plus h (p1 - p2) / 8.
  {
    const double y1 = 0.0225, y2 = 0.060, p1 = 0.1, p2 = (0.050 - 0.060) / 0.3, hh = 0.2;
    EXPECT_NEAR(drag_rise_curve(0.020f, 0.0205f, 0.060f, 0.050f, 0.90f, 1.0f), (y1 + y2) / 2 + hh * (p1 - p2) / 8,
                1e-6);
  }
  // Below the drag divergence the supersonic values are not needed; above
  // it without them there is no value.
  EXPECT_NEAR(drag_rise_curve(0.01f, 0.011f, UNUSED, UNUSED, 0.85f, 0.8f),
              drag_rise_curve(0.01f, 0.011f, 0.03f, 0.025f, 0.85f, 0.8f), 1e-9);
  EXPECT_EQ(drag_rise_curve(0.01f, 0.011f, UNUSED, UNUSED, 0.85f, 0.9f), UNUSED);
}

GTEST_TEST(TransonicConfigurations, DragDivergenceInsideTheRise) {
  // The drag-divergence Mach number of the deck lies inside 0.7 to 1.1,
  // where the rise is drawn, and the Mach-1.1 drag of the pass is kept.
  const std::string d = source("tests/data/transonic_bwht.inp");
  const Condition& s = run_conditions(d).at(0);
  EXPECT_TRUE(value(s.level2.r(level2::CD0A11)));
  const float mdd = s.level2.r(level2::MDD);
  EXPECT_GT(mdd, 0.7f);
  EXPECT_LT(mdd, 1.1f);
}

// CMA = (xcg - xac) CLA / c of the surface with its centre faired at the
// Mach number, and of the pair with the centre weighted by the lifts of the
// surface, the body and the carried-over lift.
template <class T, class G, class B>
void check_centres(const Condition& s, const T& t, const G& g, const B& b, const B& p) {
  const float cbarr = s.option.r(option::CBARR);
  const double xac = t.r(tra::XACR) * g.r(surf::CHRDRE) / cbarr;
  EXPECT_NEAR(b.r(iom::CMA), (g.r(surf::XCGEXP) / cbarr - xac) * b.r(iom::CLA), 1e-7);
  // The Mach column ascends from 0.6 through the similarity points to 1.4.
  for (int k = 1; k < 6; ++k) EXPECT_GT(t.r(tra::MACTAB + k), t.r(tra::MACTAB + k - 1)) << k;
  const double clab = s.ibody.r(iom::CLA), cmab = s.ibody.r(iom::CMA);
  const double kw = t.r(tra::KWCLA), kb = t.r(tra::KBCLA);
  const double xb = (g.r(surf::XCGEXP) - cbarr * cmab / clab) * clab / cbarr;
  const double xwb = (xac * kw + xb + t.r(tra::XCPBW) * kb) / (clab + kw + kb);
  EXPECT_NEAR(t.r(tra::XACWB), xwb, 1e-5);
  EXPECT_NEAR(p.r(iom::CMA), (g.r(surf::XCGEXP) / cbarr - xwb) * p.r(iom::CLA), 1e-6);
}

GTEST_TEST(TransonicConfigurations, SurfaceCentreAndMomentSlope) {
  const Condition& s = run_conditions(source("tests/data/transonic_bwht.inp")).at(0);
  check_centres(s, s.sbeta.sub(sbeta::TRA), s.wingd, s.iwing.part<lay::Iom>(), s.ibw.part<lay::Iom>());
  check_centres(s, s.sbeta.sub(sbeta::TRAH), s.htdata, s.iht.part<lay::Iom>(), s.ibh.part<lay::Iom>());
}

GTEST_TEST(TransonicConfigurations, CentreInPresenceOfTheBodyAtMachPointSix) {
  // A = 2, taper 1, tan L = 0.5: the low-speed centre of the carried lift
  // is chart 4.3.2.2-36-B at A (1 + taper) tan L / 4 = 0.5, that is 0.25;
  // without body width the high-speed one is the quarter chord 0.25. Equal
  // ends make the quarter ellipse in 0.8 A a point: the centre is 0.25 at
  // any aspect ratio, in reference chords 0.25 c_re / CBARR.
  pagetest::fresh_case();
  State& s = st();
  testing_subsonic::Planform p;
  p.a = 2;
  p.taper = 1;
  p.le = static_cast<float>(std::atan(0.5) * kDegD);
  testing_subsonic::set_surface(s.wingd, s.wingi, p);
  s.bdata.set(bdata::BWING, 0.0f);
  View<lay::WhwbArea> out = s.whwb.sub(whwb::WB);
  WBCM1(s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.bdata, out);
  EXPECT_NEAR(out.r(whwb::XACB0), 0.25, 1e-6);
  EXPECT_NEAR(out.r(whwb::XACBR), 0.25, 1e-6);
  EXPECT_NEAR(out.r(whwb::XACB), 0.25 * s.wingd.r(surf::CHRDRE) / s.option.r(option::CBARR), 1e-6);
  EXPECT_EQ(pagetest::find_record(pagetest::listing(), "ELLIPSE CURVE FIT IN ERROR"), -1);
  // A surface without aspect ratio has no ellipse: the message, and no
  // centre (none from an earlier pass stands).
  s.wingd.set(surf::AREXP, 0.0f);
  WBCM1(s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.bdata, out);
  EXPECT_GE(pagetest::find_record(pagetest::listing(), "ELLIPSE CURVE FIT IN ERROR"), 0);
  EXPECT_EQ(out.r(whwb::XACBR), UNUSED);
  EXPECT_EQ(out.r(whwb::XACB), UNUSED);
}

GTEST_TEST(TransonicConfigurations, SimilarityMachNumbersOfEveryThickness) {
  // t/c 0 makes the four similarity Mach numbers equal, above 0.18 the first
  // falls below 0.6, above 0.354 it has no value: the table still ascends
  // inside 0.6 to 1.4 and the centre is a number.
  for (const char* tc : {"TOVC=0.0,", "TOVC=0.2,", "TOVC=0.4,"}) {
    SCOPED_TRACE(tc);
    const std::string d = edited(source("tests/data/transonic_bwht.inp"), "TOVC=0.08,", tc);
    const Condition& s = run_conditions(d).at(0);
    const auto t = s.sbeta.sub(sbeta::TRA);
    EXPECT_EQ(t.r(tra::MACTAB), 0.6f);
    EXPECT_EQ(t.r(tra::MACTAB + 5), 1.4f);
    for (int k = 1; k < 6; ++k) EXPECT_GT(t.r(tra::MACTAB + k), t.r(tra::MACTAB + k - 1)) << k;
    EXPECT_TRUE(value(t.r(tra::XACR)));
    EXPECT_TRUE(value(s.iwing.r(iom::CMA)));
  }
}

GTEST_TEST(TransonicConfigurations, ZeroLiftMomentTakesTheTwistInRadians) {
  // A wing-body inside the regression's ranges (wing moved aft, aspect
  // ratio below 6): two degrees of washout change the pair's zero-lift
  // moment by the regression's twist coefficient (the twist term of its
  // coefficient set, c[11] in the order TABLEC stores them) times
  // -2 / 57.29578; in degrees it would be 57 times that, about 1.1.
  const std::string base =
      edited(edited(source("tests/data/transonic_bwht.inp"), "XW=6.9", "XW=7.9"), "CHRDTP=4.2", "CHRDTP=5.0");
  ASSERT_FALSE(base.empty());
  const float cm0 = run_conditions(base).at(0).ibw.r(iom::CM);
  const std::string twisted = edited(base, "TWISTA=0.0,TYPE=1.0$\n $WGSCHR", "TWISTA=-2.0,TYPE=1.0$\n $WGSCHR");
  ASSERT_FALSE(twisted.empty());
  const Condition& s = run_conditions(twisted).at(0);
  const float cm2 = s.ibw.r(iom::CM);
  ASSERT_TRUE(value(cm0) && value(cm2));
  float c[19];
  TABLEC(c, 0.85f);
  EXPECT_NEAR(cm2 - cm0, c[11] * (-2.0 / kDegD), 1e-5);
  EXPECT_LT(std::fabs(cm2 - cm0), 0.05f);
  EXPECT_EQ(s.sbeta.sub(sbeta::TRA).r(tra::CM0WB), cm2);
}

GTEST_TEST(TransonicConfigurations, EdgeInputsGiveNumbersOrMarkers) {
  // No thickness (the similarity variables have no value: no polar), no
  // body width at the wing (no position on the body for the regressions),
  // a measured linear range beyond the maximum lift, a wing of no sweep.
  const std::string base = source("tests/data/transonic_bwht.inp");
  for (const auto& [from, to] : {std::pair{"TOVC=0.08,", "TOVC=0.0,"}, std::pair{"SSPNE=14.2", "SSPNE=16.0"},
                                 std::pair{"ALPLW=6.0", "ALPLW=20.0"}, std::pair{"SAVSI=20.0", "SAVSI=0.0"}}) {
    SCOPED_TRACE(to);
    const std::string d = edited(base, from, to);
    ASSERT_FALSE(d.empty());
    const auto r = run_program(d, &install_recorder);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.listing.find("IS NOT A NUMBER"), std::string::npos);
    EXPECT_NE(r.listing.find("*** BODY-WING-HORIZONTAL TAIL DATA FAIRING ***"), std::string::npos);
    ASSERT_EQ(conditions().size(), 1u);
    const Condition& s = conditions()[0];
    for (const CView<lay::Iom> v : {s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(), s.ibw.part<lay::Iom>(),
                                    s.ibh.part<lay::Iom>(), s.ibwh.part<lay::Iom>(), s.ibwhv.part<lay::Iom>()}) {
      for (auto a : {iom::CD, iom::CL, iom::CN, iom::CA, iom::CLA, iom::CMA, iom::CLB}) {
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(std::isfinite(v.r(a + i))) << i;
      }
    }
    for (int k = 0; k < 23; ++k) {
      if (k != 14 && k != 15) {
        EXPECT_TRUE(std::isfinite(s.level2.r(level2::ALL + k))) << k;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The rolling moment in sideslip, faired between the passes' anchors.

// Every occurrence of from replaced by to.
std::string replaced_all(std::string d, const std::string& from, const std::string& to) {
  for (std::size_t at = d.find(from); at != std::string::npos; at = d.find(from, at + to.size()))
    d.replace(at, from.size(), to);
  return d;
}

// The example's three cases (wing alone, body-wing, body-wing-tail): each
// tail root chord lies on the body, so the Mach-1.4 pass keeps the CLB / CL
// of every surface and pair, the same ratio the first angle with lift gives
// at an ordinary Mach-1.4 condition of the configuration. At each transonic
// condition a surface's CLB / CL over CLA(1)^2 is the straight line in Mach
// between its values at 0.6 and 1.4; a pair's over its slope squared the
// straight line from the force break (at most 0.95) to 1.4, with the pair's
// Mach-1.4 CLA; CLB = (CLB / CL) CL at every angle with lift.
GTEST_TEST(TransonicConfigurations, RollingMomentFairedBetweenTheAnchors) {
  const std::string deck = example("transonic-body-wing-tail.inp");
  const auto c = run_conditions(deck);
  ASSERT_EQ(c.size(), 7u);  // 0.75, 0.85, 0.95; 0.8, 0.9; 0.8, 0.9
  const std::string at14 = replaced_all(replaced_all(deck, "MACH=0.75,0.85,0.95", "MACH=1.4,1.5,1.6"),
                                        "MACH=0.8,0.9", "MACH=1.4,1.5");
  const auto sup = run_conditions(at14);
  ASSERT_EQ(sup.size(), 7u);
  // The pass keeps the Reynolds number per foot of the transonic condition
  // (3.1E6 at Mach 0.8 and 20000 ft), the ordinary condition has that of
  // Mach 1.4 (5.5E6); the rolling moment's Reynolds factor is logarithmic.
  constexpr double kReynolds = 1e-3;

  struct Surface {
    const char* what;
    CView<lay::Iom> (*block)(const Condition&);
    CView<lay::SbetaTra> (*tra)(const Condition&);
    Wd<lay::Level2> c06, c14, out;
  };
  const Surface surfaces[] = {
      {"wing", [](const Condition& s) -> CView<lay::Iom> { return s.iwing.part<lay::Iom>(); },
       [](const Condition& s) -> CView<lay::SbetaTra> { return s.sbeta.sub(sbeta::TRA); }, level2::CLBW06, level2::CLBW14, level2::W17},
      {"tail", [](const Condition& s) -> CView<lay::Iom> { return s.iht.part<lay::Iom>(); },
       [](const Condition& s) -> CView<lay::SbetaTra> { return s.sbeta.sub(sbeta::TRAH); }, level2::CLBH06, level2::CLBH14, level2::CLBH}};
  struct Pair {
    const char* what;
    CView<lay::Iom> (*block)(const Condition&);
    CView<lay::SbetaTra> (*tra)(const Condition&);
    Wd<lay::Level2> cfb, c14, cna14, out;
  };
  const Pair pairs[] = {
      {"wing-body", [](const Condition& s) -> CView<lay::Iom> { return s.ibw.part<lay::Iom>(); },
       [](const Condition& s) -> CView<lay::SbetaTra> { return s.sbeta.sub(sbeta::TRA); }, level2::CLBWBF, level2::CLBWB14, level2::CLAWB14,
       level2::CLBWB},
      {"body-tail", [](const Condition& s) -> CView<lay::Iom> { return s.ibh.part<lay::Iom>(); },
       [](const Condition& s) -> CView<lay::SbetaTra> { return s.sbeta.sub(sbeta::TRAH); }, level2::CLBBHF, level2::CLBBH14, level2::CLABH14,
       level2::CLBBH}};

  // Returns the number of angles with lift; one without keeps no CLB.
  auto every_angle = [](const Condition& s, CView<lay::Iom> b, float ratio) {
    int with_lift = 0;
    for (int i = 0; i < s.overly.ival(overly::NALPHI); ++i) {
      const float cl = b.r(iom::CL + i);
      if (!value(cl)) {
        EXPECT_FALSE(value(b.r(iom::CLB + i))) << i;
        continue;
      }
      EXPECT_NEAR(b.r(iom::CLB + i), ratio * cl, 1e-6 * std::fabs(ratio * cl) + 1e-12) << i;
      ++with_lift;
    }
    return with_lift;
  };
  for (std::size_t k = 0; k < c.size(); ++k) {
    const Condition& s = c[k];
    const bool body = k >= 3, tail = k >= 5;
    const double m = s.wingd.r(surf::CMACH);
    SCOPED_TRACE(m);
    // The ordinary condition at Mach 1.4 of the same case: its first
    // condition.
    const Condition& o = sup[k < 3 ? 0 : (k < 5 ? 3 : 5)];
    ASSERT_NEAR(o.wingd.r(surf::CMACH), 1.4f, 1e-6f);
    for (const Surface& f : surfaces) {
      if (&f != &surfaces[0] && !tail) continue;
      SCOPED_TRACE(f.what);
      const float c06 = s.level2.r(f.c06), c14 = s.level2.r(f.c14);
      ASSERT_TRUE(value(c06) && value(c14));
      EXPECT_NEAR(c14, CLBCLC(f.block(o)), kReynolds * std::fabs(c14));
      const double a06 = f.tra(s).r(tra::CLA06), a14 = f.tra(s).r(tra::CLA14), a = f.block(s).r(iom::CLA);
      const double r06 = c06 / (a06 * a06), r14 = c14 / (a14 * a14);
      const double want = a * a * (r06 + (r14 - r06) * (m - 0.6) / 0.8);
      EXPECT_NEAR(s.level2.r(f.out), want, 1e-5 * std::fabs(want));
      // The surface's lift curve needs a measured linear range: without
      // one it has no CL, and so no CLB, at a transonic condition.
      EXPECT_EQ(every_angle(s, f.block(s), s.level2.r(f.out)), 0);
    }
    for (const Pair& p : pairs) {
      if ((&p == &pairs[0] && !body) || (&p == &pairs[1] && !tail)) continue;
      SCOPED_TRACE(p.what);
      const float cfb = s.level2.r(p.cfb), c14 = s.level2.r(p.c14), n14 = s.level2.r(p.cna14);
      ASSERT_TRUE(value(cfb) && value(c14) && value(n14));
      EXPECT_NEAR(c14, CLBCLC(p.block(o)), kReynolds * std::fabs(c14));
      EXPECT_NEAR(n14, p.block(o).r(iom::CLA), kReynolds * std::fabs(n14));
      const double mfb = std::min(p.tra(s).r(tra::MFB), 0.95f), afb = p.tra(s).r(tra::CLAFB);
      const double a = p.block(s).r(iom::CLA);
      const double q0 = cfb / (afb * afb), q14 = c14 / (double(n14) * n14);
      const double want = a * a * (q0 + (q14 - q0) * (m - mfb) / (1.4 - mfb));
      EXPECT_NEAR(s.level2.r(p.out), want, 1e-5 * std::fabs(want));
      EXPECT_EQ(every_angle(s, p.block(s), s.level2.r(p.out)), s.overly.ival(overly::NALPHI));
    }
  }
}

// ---------------------------------------------------------------------------
// The data-fairing page.

GTEST_TEST(TransonicConfigurations, FairingPageSectionsPerConfigurationCode) {
  struct Case {
    int code;
    bool wing, wing_body, tail, tail_body, complete;
  };
  const Case cases[] = {{config::WING, 1, 0, 0, 0, 0}, {config::HT, 0, 0, 1, 0, 0}, {config::BW, 1, 1, 0, 0, 0},
                        {config::BH, 0, 0, 1, 1, 0},   {config::BWH, 1, 1, 1, 1, 1}, {config::BWV, 1, 1, 0, 0, 0},
                        {config::BWHV, 1, 1, 1, 1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    pagetest::fresh_case();
    State& s = st();
    s.level2.fill_all(UNUSED);
    s.sbeta.sub(sbeta::TRA).set(tra::MFB, 0.82f);
    PRNSEC(k.code);
    const auto recs = pagetest::listing();
    auto has = [&](const char* t) { return pagetest::find_record(recs, t) >= 0; };
    EXPECT_EQ(has("*** WING DATA FAIRING ***"), k.wing);
    EXPECT_EQ(has("*** WING-BODY DATA FAIRING ***"), k.wing_body);
    EXPECT_EQ(has("*** HORIZONTAL TAIL DATA FAIRING ***"), k.tail);
    EXPECT_EQ(has("*** HORIZONTAL TAIL-BODY DATA FAIRING ***"), k.tail_body);
    EXPECT_EQ(has("*** BODY-WING-HORIZONTAL TAIL DATA FAIRING ***"), k.complete);
    if (k.wing) {
      // MFB 0.82: MACH(A) = MFB + 0.07, MACH(B) = MFB + 0.14; a missing
      // value prints as stored.
      const int r = pagetest::find_record(recs, "MACH(A) =");
      ASSERT_GE(r, 0);
      EXPECT_NE(recs[static_cast<std::size_t>(r)].find("MACH(A) = 0.890"), std::string::npos);
      EXPECT_NE(recs[static_cast<std::size_t>(r)].find("MACH(B) = 0.960"), std::string::npos);
      EXPECT_NE(recs[static_cast<std::size_t>(r)].find("CLA(A) = 0.1000E-29"), std::string::npos);
    }
    if (k.complete) {
      // Four drag records at 0.6, 0.7, 1.1 and 1.4.
      const int r = pagetest::find_record(recs, "CDO");
      ASSERT_GE(r, 0);
      ASSERT_GE(recs.size(), static_cast<std::size_t>(r) + 5);
      EXPECT_NE(recs[static_cast<std::size_t>(r) + 4].find("1.400"), std::string::npos);
    }
  }
}

GTEST_TEST(TransonicConfigurations, BodyWingTailFairingPage) {
  const auto page = testing_deck::pinned_page("tests/data/transonic_bwht.inp", "transonic_bwht",
                                              "*** BODY-WING-HORIZONTAL TAIL DATA FAIRING ***",
                                              "tests/data/transonic_bwht_page.txt");
  ASSERT_FALSE(page.empty());
  // The page's values are the records': the drag-divergence Mach number
  // and the four zero-lift drags, the lift-curve-slope table.
  const Condition& s = run_conditions(source("tests/data/transonic_bwht.inp")).at(0);
  char want[16];
  std::snprintf(want, sizeof want, "%6.3f", s.level2.r(level2::MDD));
  bool found = false;
  for (const std::string& r : page)
    if (r.find("DRAG DIVERGENCE MACH NUMBER =") != std::string::npos) found = r.find(want) != std::string::npos;
  EXPECT_TRUE(found) << want;
}

GTEST_TEST(TransonicConfigurations, CompleteConfigurationPage) {
  const auto page = testing_deck::pinned_page("tests/data/transonic_bwht.inp", "transonic_bwht_c",
                                              "WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION",
                                              "tests/data/transonic_bwht_coefficients_page.txt");
  ASSERT_FALSE(page.empty());
}

}  // namespace
}  // namespace veldor
