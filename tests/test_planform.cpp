// Planform geometry of a lifting surface: closed forms of a trapezoid, a
// cranked planform against numerical integration of its chord distribution,
// exposed versus theoretical panels, the class limit and degenerate inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "geometry/planform.hpp"
#include "output/io.hpp"
#include "geometry_fixture.hpp"
#include "output/record_words.hpp"

using namespace veldor;

using namespace veldor::testing;

namespace {

void give_wing(const Plan& pl) {
  give(st().wingd, st().wingi, pl);
  st().flolog.seti(flolog::LWING, 1);
}

// SETUP1 and WTGEOM of the wing.
Surfdata& wing_geometry(const Plan& pl) {
  give_wing(pl);
  SETUP1();
  WTGEOM(st().wingd, st().wingi);
  return st().wingd;
}

void expect_same_record(CView<lay::SurfA> g, Ang<lay::SurfA> a, Ang<lay::SurfA> b) {
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(g.angle(a).word(k).bits, g.angle(b).word(k).bits) << a.first() << " " << k;
}

// A planform described by its chord and leading edge along the semi-span,
// integrated numerically from y0 to y1 (Simpson, in double).
struct Strip {
  std::function<double(double)> chord, xle;
};
struct Integrals {
  double area, mac, ybar, xle;  // one side; c-weighted means
};
Integrals integrate(const Strip& s, double y0, double y1, double ybreak) {
  auto simpson = [&](const std::function<double(double)>& f, double a, double b) {
    const int n = 2000;
    double h = (b - a) / n, sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
  };
  auto both = [&](const std::function<double(double)>& f) {
    return ybreak > y0 && ybreak < y1 ? simpson(f, y0, ybreak) + simpson(f, ybreak, y1)
                                      : simpson(f, y0, y1);
  };
  double a = both(s.chord);
  double c2 = both([&](double y) { return s.chord(y) * s.chord(y); });
  double cy = both([&](double y) { return s.chord(y) * (y - y0); });
  double cx = both([&](double y) { return s.chord(y) * (s.xle(y) - s.xle(y0)); });
  return {a, c2 / a, cy / a, cx / a};
}

}  // namespace

GTEST_TEST(Planform, TrapezoidClosedForms) {
  fresh_case();
  // Root 10, tip 4, semi-span 15, exposed from 2 outboard, LE sweep 30.
  Surfdata& g = wing_geometry({10, UNUSED, 4, 15, 13, UNUSED, 30, 0, 0});
  const double l = 0.4, cr = 10, s = 15, tle = std::tan(30 * kPi / 180);
  const double cre = 10 * (0.4 + 0.6 * 13.0 / 15.0), le = 4 / cre;
  EXPECT_EQ(st().wingi.r(surfi::CHRDBP), 4.0f);
  EXPECT_NEAR(g.r(surf::CHRDRE), 9.2, 1e-5);
  EXPECT_NEAR(g.r(surf::TAPIEX), le, 1e-6);
  EXPECT_NEAR(g.r(surf::TAPTHE), 0.4, 1e-7);
  EXPECT_NEAR(g.r(surf::SEXIN), 171.6, 1e-3);
  EXPECT_NEAR(g.r(surf::SEXP), 171.6, 1e-3);
  EXPECT_NEAR(g.r(surf::STHEO), 210.0, 1e-3);
  EXPECT_NEAR(g.r(surf::ARTHEO), 4 * s * s / 210.0, 1e-5);
  EXPECT_NEAR(g.r(surf::ARTHIN), 4 * s * s / 210.0, 1e-5);
  EXPECT_NEAR(g.r(surf::AREXP), 4 * 13.0 * 13.0 / 171.6, 1e-5);
  EXPECT_EQ(g.r(surf::AROUTB), 1.0f);
  const double mac = 2.0 / 3.0 * cr * (1 + l + l * l) / (1 + l);
  EXPECT_NEAR(g.r(surf::MACTHE), mac, 1e-5);
  EXPECT_NEAR(g.r(surf::MACTHE), 7.4286, 1e-4);
  EXPECT_NEAR(g.r(surf::MACEXP), 2.0 / 3.0 * cre * (1 + le + le * le) / (1 + le), 1e-5);
  const double ymac = s / 3 * (1 + 2 * l) / (1 + l);
  EXPECT_NEAR(g.r(surf::YMACTH), ymac, 1e-5);
  EXPECT_NEAR(g.r(surf::YMACTO), 0.0, 0.0);
  EXPECT_NEAR(g.r(surf::XMACLE), ymac * tle, 1e-5);
  EXPECT_NEAR(g.r(surf::XMACQC), ymac * tle + mac / 4, 1e-5);
  const double ymace = 13.0 / 3 * (1 + 2 * le) / (1 + le);
  EXPECT_NEAR(g.r(surf::YMACEX), ymace, 1e-5);
  EXPECT_NEAR(g.r(surf::XCENEX), g.r(surf::MACEXP) / 2 + ymace * tle, 1e-5);
  EXPECT_NEAR(g.r(surf::XTIPOF), 13 * tle / cre, 1e-6);
  // From the exposed-root leading edge to the tip trailing edge.
  EXPECT_NEAR(g.r(surf::XEXTNT), 13 * tle + 4, 1e-5);
  EXPECT_NEAR(g.r(surf::EQPANL), 6.5, 1e-6);
  EXPECT_EQ(g.r(surf::EQCR), UNUSED);  // one panel: no equivalent panel

  // Sweep at any chord fraction from the leading-edge sweep:
  // tan = tan(LE) - n (c_r - c_t) / s.
  EXPECT_NEAR(deg(g, surf::SWLE), 30.0, 1e-4);
  const Ang<lay::SurfA> lines[] = {surf::SWLEI, surf::SWC4I, surf::SWC2I, surf::SWTEI, surf::SWTMI};
  const double n[] = {0, 0.25, 0.5, 1.0, 0.3};
  for (int k = 0; k < 5; ++k) {
    const double t = tle - n[k] * (cr - 4) / s;
    EXPECT_NEAR(tn(g, lines[k]), t, 2e-6) << k;
    EXPECT_NEAR(deg(g, lines[k]), std::atan(t) * 180 / kPi, 2e-4) << k;
  }
  // One panel: the combined records are the inboard ones; the outboard ones
  // are the zero angle except the copy of SAVSO at CHSTAT.
  const Ang<lay::SurfA> comb[] = {surf::SWLE, surf::SWC4, surf::SWC2, surf::SWTE, surf::SWTM};
  const Ang<lay::SurfA> inb[] = {surf::SWLEI, surf::SWC4I, surf::SWC2I, surf::SWTEI, surf::SWTMI};
  for (std::size_t k = 0; k < 5; ++k) expect_same_record(g, comb[k], inb[k]);
  for (Ang<lay::SurfA> r : {surf::SWLEO, surf::SWC4O, surf::SWTEO, surf::SWTMO}) {
    EXPECT_EQ(deg(g, r), 0.0f);
    EXPECT_EQ(g.angle(r).cos(), 1.0f);
  }
}

GTEST_TEST(Planform, GivenChordLineKeepsTheInputSweepRecord) {
  const Ang<lay::SurfA> inb[] = {surf::SWLEI, surf::SWC4I, surf::SWC2I, surf::SWTEI};
  const float chstat[] = {0.0f, 0.25f, 0.5f, 1.0f};
  for (int k = 0; k < 4; ++k) {
    fresh_case();
    Surfdata& g = wing_geometry({8, UNUSED, 2, 12, 12, UNUSED, 40, 0, chstat[k] + 5e-7f});
    expect_same_record(g, inb[k], surf::SAVSIR);
    // The leading edge follows from the given line: tan(LE) = tan(given) + n k.
    const double kk = (8.0 - 2.0) / 12.0;
    EXPECT_NEAR(tn(g, surf::SWLEI), std::tan(40 * kPi / 180) + chstat[k] * kk, 1e-5) << k;
  }
}

GTEST_TEST(Planform, CrankedWingAgainstIntegratedChords) {
  // Inboard 50 degrees, outboard 30 degrees at the leading edge; break at
  // y = 8 of semi-span 16; body side at y = 2.
  fresh_case();
  const Plan pl{12, 5, 2, 16, 14, 8, 50, 30, 0};
  Surfdata& g = wing_geometry(pl);
  const double ti = std::tan(50 * kPi / 180), to = std::tan(30 * kPi / 180), yb = 8;
  Strip w{[&](double y) { return y < yb ? 12 - 7 * y / yb : 5 - 3 * (y - yb) / 8; },
          [&](double y) { return y < yb ? ti * y : ti * yb + to * (y - yb); }};
  const Integrals th = integrate(w, 0, 16, yb), ex = integrate(w, 2, 16, yb);
  EXPECT_NEAR(g.r(surf::STHEO), 2 * th.area, 1e-3);
  EXPECT_NEAR(g.r(surf::SEXP), 2 * ex.area, 1e-3);
  EXPECT_NEAR(g.r(surf::ARTHEO), 4 * 16.0 * 16.0 / (2 * th.area), 1e-5);
  EXPECT_NEAR(g.r(surf::AREXP), 4 * 14.0 * 14.0 / (2 * ex.area), 1e-5);
  EXPECT_NEAR(g.r(surf::MACTHE), th.mac, 1e-4);
  EXPECT_NEAR(g.r(surf::MACEXP), ex.mac, 1e-4);
  EXPECT_NEAR(g.r(surf::YMACTH), th.ybar, 1e-4);
  EXPECT_NEAR(g.r(surf::YMACEX), ex.ybar, 1e-4);
  EXPECT_NEAR(g.r(surf::XMACLE), th.xle, 1e-4);
  EXPECT_NEAR(g.r(surf::XCENEX), ex.xle + ex.mac / 2, 1e-4);
  EXPECT_NEAR(g.r(surf::CHRDRE), w.chord(2), 1e-5);
  EXPECT_NEAR(g.r(surf::TAPEXP), 2 / w.chord(2), 1e-6);
  EXPECT_NEAR(g.r(surf::XTIPOF), (w.xle(16) - w.xle(2)) / w.chord(2), 1e-5);
  // Foremost to aftmost point of the exposed outline.
  double aft = 0, fore = 0;
  for (double y : {2.0, yb, 16.0}) {
    aft = std::max(aft, w.xle(y) + w.chord(y) - w.xle(2));
    fore = std::min(fore, w.xle(y) - w.xle(2));
  }
  EXPECT_NEAR(g.r(surf::XEXTNT), aft - fore, 1e-4);
  // The equivalent outer panel: outboard chord line continued to y = 2 + 3.
  const double span = 3 + 8, cr = 2 + span * 3 / 8;
  EXPECT_NEAR(g.r(surf::EQCR), cr, 1e-5);
  EXPECT_NEAR(g.r(surf::EQAREA), (cr + 2) * span, 1e-4);
  EXPECT_NEAR(g.r(surf::EQAR), 4 * span * span / ((cr + 2) * span), 1e-5);
  EXPECT_NEAR(g.r(surf::EQTAP), 2 / cr, 1e-6);
  // Each panel's lines from its own leading edge; the combined line is the
  // area-weighted cosine of the two.
  EXPECT_NEAR(tn(g, surf::SWTEI), ti - 7.0 / 8.0, 1e-5);
  EXPECT_NEAR(tn(g, surf::SWTEO), to - 3.0 / 8.0, 1e-5);
  const double ci = std::cos(50 * kPi / 180), co = std::cos(30 * kPi / 180);
  const double sin_ = g.r(surf::SEXIN), sout = g.r(surf::SOUTB);
  EXPECT_NEAR(g.angle(surf::SWLE).cos(), (sin_ * ci + sout * co) / (sin_ + sout), 1e-5);
}

GTEST_TEST(Planform, ForwardSweptPanelsGetPositiveCombinedSweep) {
  fresh_case();
  Surfdata& g = wing_geometry({12, 5, 2, 16, 14, 8, -40, -20, 0});
  EXPECT_LT(deg(g, surf::SWLEI), 0.0f);
  EXPECT_LT(deg(g, surf::SWLEO), 0.0f);
  EXPECT_GT(deg(g, surf::SWLE), 0.0f);
  EXPECT_LT(deg(g, surf::SWLE), 40.0f);
}

GTEST_TEST(Planform, PointedBreakHasUnitOutboardTaper) {
  fresh_case();
  Surfdata& g = wing_geometry({12, 0, 3, 16, 14, 8, 50, 30, 0});
  EXPECT_EQ(g.r(surf::TAPOUT), 1.0f);
  EXPECT_TRUE(std::isfinite(g.r(surf::EQAR)));
}

// The exposed planform with a body is the theoretical planform of the same
// outline that starts at the body side.
GTEST_TEST(Planform, ExposedPanelsMatchTheOutlineOutboardOfTheBody) {
  struct Case {
    Plan body, alone;
  };
  // One panel: chord 10 -> 4 over 15, body side at 2 (chord there 9.2).
  // Cranked: chord 12 -> 5 over 8, -> 2 over 8, body side at 2 (10.25).
  const Case cases[] = {{{10, UNUSED, 4, 15, 13, UNUSED, 30, 0, 0},
                         {9.2f, UNUSED, 4, 13, 13, UNUSED, 30, 0, 0}},
                        {{12, 5, 2, 16, 14, 8, 50, 30, 0}, {10.25f, 5, 2, 14, 14, 8, 50, 30, 0}}};
  for (const Case& c : cases) {
    fresh_case();
    Surfdata& g = wing_geometry(c.body);
    give(st().htdata, st().hti, c.alone);
    SETUP1();
    Surfdata& h = st().htdata;
    WTGEOM(h, st().hti);
    EXPECT_NEAR(g.r(surf::SEXP), h.r(surf::STHEO), 1e-3);
    EXPECT_NEAR(g.r(surf::AREXP), h.r(surf::ARTHEO), 1e-5);
    EXPECT_NEAR(g.r(surf::MACEXP), h.r(surf::MACTHE), 1e-5);
    EXPECT_NEAR(g.r(surf::TAPEXP), h.r(surf::TAPTHE), 1e-6);
    EXPECT_NEAR(g.r(surf::YMACEX), h.r(surf::YMACTH), 1e-5);
    EXPECT_NEAR(g.r(surf::XCENEX) - g.r(surf::MACEXP) / 2, h.r(surf::XMACLE), 1e-5);
    EXPECT_NEAR(g.r(surf::CHRDRE), h.r(surf::CHRDRE), 1e-5);
    EXPECT_LT(g.r(surf::SEXP), g.r(surf::STHEO));
    for (Ang<lay::SurfA> r : {surf::SWLE, surf::SWC4, surf::SWC2, surf::SWTE})
      EXPECT_NEAR(deg(g, r), deg(h, r), 1e-3);
  }
}

GTEST_TEST(Planform, ClassLimitFromTheTaperChart) {
  struct Case {
    float taper, c1;
    std::size_t messages;
  };
  const Case cases[] = {{0.35f, 0.463f, 0}, {1.2f, 0.0f, 1}, {0.0f, 0.0f, 0}, {0.2f, 0.47f, 0}};
  for (const Case& c : cases) {
    fresh_case();
    Surfdata& g = st().wingd;
    g.set(surf::TAPEXP, c.taper);
    g.angle(surf::SWLE).set_deg(60.0f);
    g.set(surf::ARCL, 3.0f);
    ARCLSS(g);
    EXPECT_NEAR(g.r(surf::C1TAPR), c.c1, 1e-6) << c.taper;
    EXPECT_NEAR(g.r(surf::C1COSL), (c.c1 + 1) * 0.5, 1e-6);
    EXPECT_NEAR(g.r(surf::ARCLIM), 3.0 / ((c.c1 + 1) * 0.5), 1e-5);
    EXPECT_EQ(st().units.records(kExtrap).size() > 0, c.messages > 0) << c.taper;
  }
}

GTEST_TEST(Planform, SetUpCompletesSweepRecordsAndLocalAngles) {
  fresh_case();
  State& s = st();
  give_wing({10, UNUSED, 4, 15, 13, UNUSED, 390, 0, 0});
  s.flgtcd.set(flgtcd::NALPHA, 25.0f);  // more than the 20 angles held
  for (std::size_t i = 0; i < 20; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, float(i));
  s.syntss.set(syntss::ALIW, 2.0f);
  s.syntss.set(syntss::ALIH, -1.0f);
  s.bdata.set(bdata::ALBOFF, 0.5f);
  s.wingi.set(surfi::XOVC, 0.4f);
  SETUP1();
  EXPECT_NEAR(deg(s.wingd, surf::SAVSIR), 30.0f, 1e-4);
  EXPECT_NEAR(s.wingd.angle(surf::SAVSIR).sin(), 0.5f, 1e-6);
  EXPECT_EQ(s.wingd.r(surf::XOVC), 0.4f);
  EXPECT_EQ(s.wingd.r(surf::ALOCAL + 19), 21.0f);
  EXPECT_EQ(s.htdata.r(surf::ALOCAL + 3), 2.0f);
  EXPECT_EQ(s.bdata.r(bdata::ALPHAB + 4), 4.5f);
  EXPECT_EQ(s.wingd.r(surf::ALOCAL + 20), UNUSED);  // part B word 237 untouched
}

// Planforms that cannot be computed are named, never computed into NaN, and
// the case runs no flight condition.
GTEST_TEST(Planform, DegeneratePlanformsStopTheCaseWithAMessage) {
  struct Case {
    Plan pl;
    const char* text;
  };
  const Case cases[] = {
      {{0, UNUSED, 4, 15, 13, UNUSED, 30, 0, 0}, "ROOT CHORD CHRDR"},
      {{12, 5, 2, 16, 14, 14, 50, 30, 0}, "SPAN BREAK"},
      {{12, 5, 2, 16, 14, 15, 50, 30, 0}, "SPAN BREAK"},
      {{10, UNUSED, 4, 15, 16, UNUSED, 30, 0, 0}, "EXCEEDS THE SEMI-SPAN"},
      {{10, UNUSED, 4, 15, 13, UNUSED, 90, 0, 0}, "SAVSI IS 90 DEGREES"},
      {{10, UNUSED, 4, 15, 13, UNUSED, -120, 0, 0}, "SAVSI IS 90 DEGREES"},
      {{12, 5, 2, 16, 14, 8, 50, 95, 0}, "SAVSO IS 90 DEGREES"},
      {{10, UNUSED, 4, 15, 13, UNUSED, 89.9f, 0, 1}, "CHORD LINE IS SWEPT 90"},
      {{10, UNUSED, 4, 0, 0, UNUSED, 30, 0, 0}, "SEMI-SPAN SSPN IS ZERO"},
      {{12, 0, 0, 16, 14, 8, 50, 30, 0}, "OUTBOARD PANEL HAS NO AREA"},
      {{10, UNUSED, -4, 15, 13, UNUSED, 30, 0, 0}, "NEGATIVE"},
  };
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    s.overly.seti(overly::NMACHI, 3);
    s.flolog.seti(flolog::LSUBS, 1);
    s.flolog.seti(flolog::LBODY, 1);
    // The tail carries the bad planform; the wing is sound.
    give_wing({10, UNUSED, 4, 15, 13, UNUSED, 30, 0, 0});
    give(s.htdata, s.hti, c.pl);
    s.flolog.seti(flolog::LHT, 1);
    M02O02();
    const auto& lines = s.units.records(kListing);
    ASSERT_GE(lines.size(), 2u) << c.text;
    EXPECT_NE(lines[0].find("HORIZONTAL TAIL PLANFORM CANNOT BE COMPUTED"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(c.text), std::string::npos) << lines[0];
    EXPECT_EQ(s.overly.ival(overly::NMACHI), 0);
    EXPECT_EQ(s.flolog.ival(flolog::LSUBS), 0);
    for (std::size_t w = 0; w < Surfdata::size; ++w) {
      EXPECT_TRUE(std::isfinite(s.htdata.r(all_words<lay::Surf> + w))) << c.text << " word " << w;
      EXPECT_TRUE(std::isfinite(s.wingd.r(all_words<lay::Surf> + w))) << c.text << " word " << w;
    }
    EXPECT_EQ(s.htdata.r(surf::SEXP), UNUSED);
    EXPECT_NEAR(s.wingd.r(surf::STHEO), 210.0f, 1e-3);  // the sound wing is still computed
  }
}
