// The supersonic sideslip derivatives through the program's input and
// dispatcher: the vertical-panel slopes against linear theory, the panel
// areas against an independent strip integration of the Mach-line cut, the
// body side areas against the parallelogram of a cylinder, a fin on a body
// against slender-body theory, the sums of the configurations, the faults
// the method mends and the boxed message of a tail root off the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "output/io.hpp"
#include "supersonic/lateral.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic_fixture.hpp"

namespace veldor {
namespace {

using testing_supersonic::Condition;

constexpr float kRad = 57.29578f;
constexpr float kPi = 3.14159265f;

std::string f(const char* fmt, float v) {
  char b[64];
  std::snprintf(b, sizeof b, fmt, v);
  return b;
}

// A planform namelist of one straight-tapered panel.
std::string plan(const char* name, float ctip, float sspne, float sspn, float croot, float sweep,
                 const std::string& more = "TYPE=1.0") {
  return " $" + std::string(name) + " " + f("CHRDTP=%.5f,", ctip) + f("SSPNE=%.5f,", sspne) +
         f("SSPN=%.5f,\n   ", sspn) + f("CHRDR=%.5f,", croot) + f("SAVSI=%.4f,", sweep) +
         "CHSTAT=0.0,\n   " + more + "$\n";
}
const char* kSharp = "TOVC=0.04,XOVC=0.5,DELTAY=0.0,TCEFF=0.04,KSHARP=4.0";

// One flight condition at a Mach number with the given namelists.
std::string deck(float mach, const std::string& synths, const std::string& parts,
                 const std::string& options = "SREF=10.0,CBARR=2.0,BLREF=10.0",
                 const std::string& alphas = "0.0,4.0,8.0") {
  return "CASEID SUPERSONIC SIDESLIP\n $FLTCON NMACH=1.0," + f("MACH=%.5f,", mach) +
         "NALPHA=3.0,RNNUB=2.0E6,TSMACH=1.05,\n   ALSCHD=" + alphas + "$\n $OPTINS " + options +
         "$\n $SYNTHS " + synths + "$\n" + parts + "NEXT CASE";
}

std::string fin(float ctip, float sspne, float sspn, float croot, float sweep,
                const std::string& more = "TYPE=1.0") {
  return plan("VTPLNF", ctip, sspne, sspn, croot, sweep, more) + " $VTSCHR " + kSharp + "$\n";
}

// Normal-force slope per radian of the fin with its image, from its slope
// per degree on SREF: CLAV RAD SREF / S.
float fin_cna(const State& s) {
  return s.sbeta.sub(sbeta::SLA).r(sbeta::sla::CLAV) * kRad * s.option.r(option::SREF) /
         s.vtdata.sub(vtdata::VT).r(surf::SEXP);
}

// Linear theory of an unswept rectangle of aspect ratio a with its supersonic
// tips: (4 / beta)(1 - 1 / (2 beta a)) per radian.
float rectangle_theory(float mach, float a) {
  const float b = std::sqrt(mach * mach - 1.0f);
  return 4.0f / b * (1.0f - 1.0f / (2.0f * b * a));
}

// A rectangular fin of span b and chord c with its image (A = 2b / c), and a
// sharp 60-degree delta fin, against linear theory; the rectangle at beta A = 1
// meets chart 4.1.3.2-56G (CNa = 2 A).
GTEST_TEST(SupersonicPanelSlope, FinsAgainstLinearTheory) {
  struct Case {
    const char* what;
    float mach;
    std::string panel;
    float cna;
    float tol;
  };
  const float span60 = 2.0f / std::tan(60.0f / kRad);  // delta of root chord 2 (A tan = 4)
  const Case cases[] = {
      {"rectangle b = c = 2, Mach 2", 2.0f, fin(2, 2, 2, 2, 0), 1.97607f, 2e-4f},
      {"rectangle b = c = 2, Mach 3", 3.0f, fin(2, 2, 2, 2, 0), 1.28921f, 2e-4f},
      {"rectangle, beta A = 1", 1.118034f, fin(2, 2, 2, 2, 0), 4.0f, 4e-3f},
      {"rectangle A = 4, Mach 1.5", 1.5f, fin(1, 2, 2, 1, 0), rectangle_theory(1.5f, 4.0f), 2e-4f},
      // 2 pi cot(60) / E(sqrt(1 - (beta cot 60)^2)) at Mach 1.5, within 1 %.
      {"delta 60 degrees, Mach 1.5", 1.5f, fin(0, span60, span60, 2, 60), 2.7746f, 0.01f * 2.7746f},
  };
  for (const Case& c : cases) {
    Condition run({deck(c.mach, "XCG=0.0,XV=2.0,ZV=0.0", c.panel)});
    ASSERT_TRUE(run.ok()) << c.what;
    const State& s = st();
    EXPECT_NEAR(fin_cna(s), c.cna, c.tol) << c.what;
    EXPECT_NEAR(s.sbeta.sub(sbeta::SLA).r(sbeta::sla::MACH), c.mach, 1e-5f) << c.what;
    // The aspect ratio held for the panel is the same after the method, and
    // an unswept edge holds its zero tangent again.
    const CView<lay::SurfA> g = s.vtdata.sub(vtdata::VT);
    const float b = s.vti.r(surfi::SSPNE);
    EXPECT_NEAR(g.r(surf::AREXP), b * b / g.r(surf::SEXP), 1e-5f) << c.what;
    if (c.panel.find("SAVSI=0.0000") != std::string::npos) {
      EXPECT_EQ(g.angle(surf::SWLEI).tan(), 0.0f) << c.what;
    }
  }
}

// The ventral fin is the same method on its own words: a fin of the vertical
// tail's planform gets the vertical tail's slope in its own view.
GTEST_TEST(SupersonicPanelSlope, VentralFinTwin) {
  const std::string parts = fin(1.0f, 1.5f, 1.5f, 2.0f, 30.0f) +
                            plan("VFPLNF", 1.0f, 1.5f, 1.5f, 2.0f, 30.0f) + " $VFSCHR " + kSharp + "$\n";
  Condition run({deck(2.0f, "XCG=0.0,XV=2.0,ZV=0.0,XVF=2.0,ZVF=0.0", parts)});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  EXPECT_GT(s.sbeta.sub(sbeta::SLA).r(sbeta::sla::CLAV), 0.0f);
  EXPECT_EQ(s.sbeta.sub(sbeta::SLAH).r(sbeta::sla::CLAV), s.sbeta.sub(sbeta::SLA).r(sbeta::sla::CLAV));
  EXPECT_EQ(s.sbeta.sub(sbeta::SLAH).r(sbeta::sla::BETA), s.sbeta.sub(sbeta::SLA).r(sbeta::sla::BETA));
}

// A composite fin described with one sweep inboard and outboard is the
// straight-tapered fin: the composite construction takes the areas of the
// fin and its image, halved, so the two differ only by the composite factors
// H K against the thickness factor F (1 for this sharp edge).
GTEST_TEST(SupersonicPanelSlope, DegenerateCompositeFinIsTheStraightFin) {
  // Root chord 4, tip 1 at span 3, 40 degrees: the chord at the break (span
  // 1.5 of the exposed 3) is 2.5 on the straight taper.
  const std::string straight = fin(1.0f, 3.0f, 3.0f, 4.0f, 40.0f);
  const std::string cranked =
      plan("VTPLNF", 1.0f, 3.0f, 3.0f, 4.0f, 40.0f,
           "SSPNOP=1.5,CHRDBP=2.5,SAVSO=40.0,TYPE=3.0") + " $VTSCHR " + kSharp + "$\n";
  const float mach = 2.0f, beta = std::sqrt(3.0f);
  Condition a({deck(mach, "XCG=0.0,XV=2.0,ZV=0.0", straight)});
  ASSERT_TRUE(a.ok());
  const float ys = st().sbeta.sub(sbeta::SLA).r(sbeta::sla::CLAV);
  Condition b({deck(mach, "XCG=0.0,XV=2.0,ZV=0.0", cranked)});
  ASSERT_TRUE(b.ok());
  const State& s = st();
  const float yc = s.sbeta.sub(sbeta::SLA).r(sbeta::sla::CLAV);
  // The composite factors at this fin: K of chart 4.1.3.2-62 (round edge
  // curve, KSHARP given means sharp) at beta cot 40 and H of chart
  // 4.1.3.2-61 at the apex triangle's L_i / (beta K).
  const float t = std::tan(40.0f / kRad), p = beta / t;
  const float k = supersonic::composite_edge_factor(p, true, "TEST");
  const float bi = 1.5f, si = t * bi * bi;
  const float cnai = supersonic::slope_from_reading(
      supersonic::lift_slope_chart(p, 4.0f, 0.0f, "4.1.3.2-56A-F", "TEST"), p, t, beta);
  const float li = cnai * k * si / 10.0f;
  const float h = supersonic::composite_factor_chart(li / (beta * k), "TEST");
  EXPECT_GT(ys, 0.0f);
  EXPECT_NEAR(yc / ys, h * k, 1e-4f);
}

// ---------------------------------------------------------------------------
// Panel areas.

// Independent oracle: the area of a trapezoidal panel (root chord from x_r,
// chord c_r at height z_r, tip chord from x_t, chord c_t at height z_t)
// between the Mach lines from the leading and trailing edges of a root chord
// at (xl, zl), (xl + c, zl) (the lines x = xl + (z - zl) / tan mu, the frame
// unrotated), integrated in strips of height.
struct Band {
  float xl, zl, c;
};
float strip_area(float xr, float cr, float zr, float xt, float ct, float zt, float tan_mu,
                 std::initializer_list<Band> inside, std::initializer_list<Band> outside = {}) {
  const int n = 40000;
  double a = 0.0;
  const float dz = (zt - zr) / n;
  for (int k = 0; k < n; ++k) {
    const float z = zr + (k + 0.5f) * dz;
    const float u = (z - zr) / (zt - zr);
    float lo = xr + u * (xt - xr), hi = lo + cr + u * (ct - cr);
    for (const Band& b : inside) {
      const float d = (z - b.zl) / tan_mu;
      lo = std::max(lo, b.xl + d);
      hi = std::min(hi, b.xl + b.c + d);
    }
    float len = std::max(0.0f, hi - lo);
    for (const Band& b : outside) {
      const float d = (z - b.zl) / tan_mu;
      const float l2 = std::max(lo, b.xl + d), h2 = std::min(hi, b.xl + b.c + d);
      len -= std::max(0.0f, h2 - l2);
    }
    a += len * std::fabs(dz);
  }
  return static_cast<float>(a);
}

struct AreaCase {
  const char* what;
  float mach;
  float xh, zh;     // horizontal-tail apex
  float xv;         // fin root (at z = 0)
  float fin_sweep;  // degrees
  bool overlap;     // the wing and tail strips share part of the fin
};

// A rectangular (or swept) fin between the Mach lines of a wing root and of a
// tail root: SVWB and SVHB against the strip integration, SVWB + SVHB + SVB
// = S, every area within 0 and S. The wing root chord is 6 from x = 2 at
// z = 0 (r = 1, unswept); the tail root chord 2. A fin edge swept 60 degrees
// is parallel to the Mach lines at Mach 2 (its edges then lie on the wing's
// and the tail's Mach lines); a higher tail puts part of its strip on the
// wing's, which counts once, as the wing's.
GTEST_TEST(SupersonicPanelAreas, FinBetweenTheMachLinesOfWingAndTail) {
  const AreaCase cases[] = {
      {"rectangle across both strips, Mach 2", 2.0f, 9.0f, 0.0f, 8.0f, 0.0f, false},
      {"rectangle, Mach 1.5", 1.5f, 9.0f, 0.0f, 8.0f, 0.0f, false},
      {"edges parallel to the Mach lines", 2.0f, 9.0f, 0.0f, 6.0f, 60.0f, false},
      {"higher tail: the strips overlap", 2.0f, 10.5f, 2.0f, 7.0f, 0.0f, true},
  };
  for (const AreaCase& c : cases) {
    const std::string parts = plan("WGPLNF", 6.0f, 5.0f, 6.0f, 6.0f, 0.0f) +
                              " $WGSCHR " + std::string(kSharp) + "$\n" +
                              plan("HTPLNF", 2.0f, 2.0f, 3.0f, 2.0f, 0.0f) +
                              " $HTSCHR " + std::string(kSharp) + "$\n" +
                              fin(4.0f, 4.0f, 4.5f, 4.0f, c.fin_sweep);
    const std::string synths = f("XCG=6.0,XW=2.0,ZW=0.0,XH=%.3f,", c.xh) + f("ZH=%.3f,", c.zh) +
                               f("XV=%.3f,ZV=0.0", c.xv);
    Condition run({deck(c.mach, synths, parts, "SREF=60.0,CBARR=6.0,BLREF=12.0")});
    ASSERT_TRUE(run.ok()) << c.what;
    const State& s = st();
    const float svwb = s.vti.r(vti::SVWB), svb = s.vti.r(vti::SVB), svhb = s.vti.r(vti::SVHB);
    const float se = s.vtdata.sub(vtdata::VT).r(surf::SEXP);
    const float tmu = 1.0f / std::sqrt(c.mach * c.mach - 1.0f);
    const float tl = std::tan(c.fin_sweep / kRad);
    // Exposed fin from height 0.5 to 4.5, chord 4.
    const float zr = 0.5f, zt = 4.5f;
    const float xr = c.xv + 0.5f * tl, xt = c.xv + 4.5f * tl;
    const Band wing{2.0f, 0.0f, 6.0f};
    const Band tail{c.xh, c.zh, 2.0f};
    const float want_w = strip_area(xr, 4.0f, zr, xt, 4.0f, zt, tmu, {wing});
    const float want_h = strip_area(xr, 4.0f, zr, xt, 4.0f, zt, tmu, {tail}, {wing});
    EXPECT_NEAR(se, 16.0f, 1e-4f) << c.what;
    EXPECT_GT(svwb, 0.5f) << c.what;
    EXPECT_GT(svhb, 0.5f) << c.what;
    EXPECT_NEAR(svwb, want_w, 2e-3f) << c.what;
    EXPECT_NEAR(svhb, want_h, 2e-3f) << c.what;
    EXPECT_NEAR(svwb + svhb + svb, se, 1e-4f) << c.what;
    for (float a : {svwb, svhb, svb}) {
      EXPECT_GE(a, 0.0f) << c.what;
      EXPECT_LE(a, se) << c.what;
    }
    // The tail is given without a body: its body areas are not needed.
    EXPECT_EQ(s.hti.r(surfi::SHB), UNUSED) << c.what;
    EXPECT_EQ(s.overly.ival(overly::IPASS), 0) << c.what;
    if (c.overlap) {
      EXPECT_GT(strip_area(xr, 4.0f, zr, xt, 4.0f, zt, tmu, {tail}), want_h + 0.5f) << c.what;
    }
  }
}

// Without a wing no part of a fin lies in a wing root's strip, and without a
// tail SVHB keeps its (missing) value: the body counts all the rest. Areas
// given for the Mach index are kept.
GTEST_TEST(SupersonicPanelAreas, NoWingNoTailAndGivenAreas) {
  Condition run({deck(2.0f, "XCG=0.0,XV=2.0,ZV=0.0", fin(2, 2, 2, 2, 0))});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  EXPECT_EQ(s.vti.r(vti::SVWB), 0.0f);
  EXPECT_EQ(s.vti.r(vti::SVHB), UNUSED);
  EXPECT_NEAR(s.vti.r(vti::SVB), 4.0f, 1e-5f);

  const std::string given = fin(2, 2, 2, 2, 0, "SVWB=1.0,SVB=2.5,SVHB=0.5,TYPE=1.0");
  Condition g({deck(2.0f, "XCG=0.0,XV=2.0,ZV=0.0", given)});
  ASSERT_TRUE(g.ok());
  EXPECT_EQ(st().vti.r(vti::SVWB), 1.0f);
  EXPECT_EQ(st().vti.r(vti::SVB), 2.5f);
  EXPECT_EQ(st().vti.r(vti::SVHB), 0.5f);
}

// A cylindrical body of radius 1 with the tail root chord 3 on its axis: the
// body side between the tail root's Mach lines is a parallelogram of height 1
// and width 3 above and below (SHB = SEXT = 6), its centroid half a radius
// over tan mu behind the chord's middle. With the root chord near the base
// the real body ends there (SHB < SEXT); the cylinder carried on is the
// parallelogram again.
GTEST_TEST(SupersonicPanelAreas, BodySideBetweenTheTailMachLines) {
  auto body_case = [](float xh) {
    const std::string parts =
        " $BODY NX=4.0,X=0.0,1.0,2.0,20.0,R=0.0,1.0,1.0,1.0,BNOSE=1.0,BLN=1.0,BLA=19.0$\n" +
        plan("HTPLNF", 3.0f, 3.0f, 4.0f, 3.0f, 0.0f) + " $HTSCHR " + std::string(kSharp) + "$\n";
    return deck(2.0f, f("XCG=8.0,XH=%.3f,ZH=0.0,ALIH=0.0", xh), parts);
  };
  const float tmu = 1.0f / std::sqrt(3.0f);
  {
    Condition run({body_case(6.0f)});
    ASSERT_TRUE(run.ok());
    const Hti& h = st().hti;
    EXPECT_NEAR(h.r(surfi::SHB), 6.0f, 1e-4f);
    EXPECT_NEAR(h.r(surfi::SEXT), 6.0f, 1e-4f);
    EXPECT_NEAR(h.r(surfi::RLPH), 6.0f + 1.5f + 0.5f / tmu - 8.0f, 1e-4f);
    EXPECT_EQ(st().overly.ival(overly::IPASS), 0);
  }
  {
    // Root chord from 16 to 19, base at 20: the strip passes the base at
    // height (20 - 16) tan mu = 2.31 (line 1) and (20 - 19) tan mu = 0.577
    // (line 2).
    Condition run({body_case(16.0f)});
    ASSERT_TRUE(run.ok());
    const Hti& h = st().hti;
    const float cut = 0.5f * (1.0f - tmu) * (1.0f - tmu) / tmu;  // triangle behind the base
    EXPECT_NEAR(h.r(surfi::SHB), 2.0f * (3.0f - cut), 1e-4f);
    EXPECT_NEAR(h.r(surfi::SEXT), 6.0f, 1e-4f);
  }
}

// A tail root chord off the body (reaching behind its base, lying above it,
// or ahead of its nose) deletes the lateral derivatives with the boxed
// message, record by record; the body areas are not written and the lateral
// columns are left without a method.
GTEST_TEST(SupersonicPanelAreas, TailRootOffTheBody) {
  const std::vector<std::string> stars(5, "   " + std::string(128, '*'));
  std::vector<std::string> box = stars;
  for (int k = 0; k < 7; ++k) box.push_back("");
  box.push_back("        LATERAL STABILITY DERIVATIVES ARE DELETED BECAUSE ALL OR PART OF THE "
                "HORIZONTAL TAIL EXPOSED ROOT CHORD LIES OFF OF THE");
  box.push_back("");
  box.push_back("        FUSELAGE. FOR THIS CASE THE NAMELIST HTPLNF PARAMETERS SHB, SEXT, AND "
                "RLPH MUST BE INPUT BY THE USER.");
  for (int k = 0; k < 7; ++k) box.push_back("");
  box.insert(box.end(), stars.begin(), stars.end());

  struct Case {
    const char* what;
    float xh, zh;
  };
  const Case cases[] = {{"behind the base", 18.0f, 0.0f},
                        {"above the body", 6.0f, 1.5f},
                        {"ahead of the nose", -2.0f, 0.0f}};
  for (const Case& c : cases) {
    const std::string parts =
        " $BODY NX=4.0,X=0.0,1.0,2.0,20.0,R=0.0,1.0,1.0,1.0,BNOSE=1.0,BLN=1.0,BLA=19.0$\n" +
        plan("HTPLNF", 3.0f, 3.0f, 4.0f, 3.0f, 0.0f) + " $HTSCHR " + std::string(kSharp) + "$\n";
    Condition run({deck(2.0f, f("XCG=8.0,XH=%.3f,", c.xh) + f("ZH=%.3f,ALIH=0.0", c.zh), parts)});
    ASSERT_TRUE(run.ok()) << c.what;
    const auto listing = run.listing();
    const auto at = std::search(listing.begin(), listing.end(), box.begin(), box.end());
    ASSERT_NE(at, listing.end()) << c.what;
    EXPECT_EQ(st().overly.ival(overly::IPASS), 1) << c.what;
    EXPECT_EQ(st().hti.r(surfi::SHB), UNUSED) << c.what;
    EXPECT_EQ(st().iht.r(iom::CLB), UNUSED) << c.what;
    EXPECT_EQ(st().ibh.r(iom::CYB), UNUSED) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Sideslip derivatives.

// The wing alone: a sharp delta with subsonic edges (Mach 1.5, 60 degrees)
// and an unswept rectangle with beta A above 1, against the closed forms
// of the method with the chart readings worked by hand, at the first angle
// (8 degrees; the later rows are blank). A delta tail with a sonic edge (beta cot L = 1,
// where chart 5.1.1.1-6 falls to 0) gets none, as a wing does.
GTEST_TEST(SupersonicSideslip, WingAloneClosedForms) {
  const double pi = 3.14159265358979, rad = 57.29578;
  {
    const float span = 10.0f / std::tan(60.0f / kRad);
    Condition run({deck(1.5f, "XCG=10.0,XW=4.0,ALIW=0.0",
                        plan("WGPLNF", 0.0f, span, span, 10.0f, 60.0f) + " $WGSCHR " + kSharp + "$\n",
                        f("SREF=%.4f,CBARR=8.0,", 10.0f * span) + f("BLREF=%.4f", 2.0f * span),
                        "8.0,10.0,12.0")});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    // beta cot 60 = 0.6455: E = 1.284 + 0.955 (1.3 - 1.284); chart 7.1.1.1-8
    // between 0.35 (0.9) and 0.8 (0.705).
    const double m = 1.5, x = std::sqrt(1.25) / std::tan(pi / 3.0), a = 4.0 / std::tan(pi / 3.0);
    const double e = 1.284 + (x - 0.55) / 0.1 * 0.016, f8 = 0.9 + (x - 0.35) / 0.45 * (0.705 - 0.9);
    const double xref = 4.0 + 0.6666 * span * std::tan(pi / 3.0) - 10.0;
    const double f1 = pi * a * m * m / (rad * 4.0 * e);
    const double f2 = (pi / 3.0) * (f8 + (xref / 8.0 + a * a / 16.0) * m * m / e) / rad;
    const double al = 8.0 / rad;
    EXPECT_NEAR(s.sbeta.sub(sbeta::SLA).r(sbeta::sla::F5116), e, 1e-5);
    EXPECT_NEAR(s.iwing.r(iom::CYB), -al * al * f1, 1e-7);
    EXPECT_NEAR(s.iwing.r(iom::CNB), al * al * f2, 1e-7);
    EXPECT_EQ(s.iwing.r(iom::CYB + 1), NOTCMP);
    EXPECT_EQ(s.iwing.r(iom::CNB + 2), NOTCMP);
  }
  {
    Condition run({deck(2.0f, "XCG=10.0,XW=4.0,ALIW=0.0",
                        plan("WGPLNF", 10.0f, 10.0f, 10.0f, 10.0f, 0.0f) + " $WGSCHR " + kSharp + "$\n",
                        "SREF=200.0,CBARR=10.0,BLREF=20.0", "8.0,10.0,12.0")});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    const double m = 2.0, b2 = 3.0, a = 2.0, al = 8.0 / rad, xref = 4.0 + 5.0 - 10.0;
    const double f1 = 1.0 / (pi * a * a * b2), f2 = 8.0 * m * m * xref / 10.0 + 4.0 * m * m / 3.0;
    const double f3 = pi * a * (1.0 - b2) * (b2 + 3.0) / (3.0 * b2 * std::sqrt(b2));
    EXPECT_NEAR(s.iwing.r(iom::CYB), -8.0 * al * al * m * m / (rad * pi * a * b2), 1e-7);
    EXPECT_NEAR(s.iwing.r(iom::CNB), al * al * f1 * (f2 - f3) / rad, 1e-7);
  }
  {
    // Sonic edges at Mach 2 (60 degrees): the tail and the wing alike.
    const float span = 6.0f / std::tan(60.0f / kRad);
    const std::string p = plan("WGPLNF", 0.0f, span, span, 6.0f, 60.0f) + " $WGSCHR " + kSharp +
                          "$\n" + plan("HTPLNF", 0.0f, span, span, 6.0f, 60.0f) + " $HTSCHR " +
                          kSharp + "$\n";
    Condition run({deck(2.0f, "XCG=10.0,XW=4.0,XH=14.0", p, "SREF=20.0,CBARR=4.0,BLREF=8.0")});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    EXPECT_EQ(s.iht.r(iom::CYB), UNUSED);
    EXPECT_EQ(s.iht.r(iom::CNB), UNUSED);
    EXPECT_EQ(s.iwing.r(iom::CYB), UNUSED);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(std::isfinite(s.iht.r(iom::CLB + i))) << i;
      EXPECT_TRUE(std::isfinite(s.iwing.r(iom::CLB + i))) << i;
    }
  }
}

// The rolling moment of a straight-tapered surface: without dihedral it is
// proportional to the normal force (0 at zero angle); a dihedral adds the
// same term at every angle. Dihedral inputs not given are stored as 0.
GTEST_TEST(SupersonicSideslip, WingRollingMomentWithDihedral) {
  auto wing = [](const char* dihedral) {
    return deck(2.0f, "XCG=10.0,XW=4.0,ALIW=0.0",
                plan("WGPLNF", 3.0f, 10.0f, 10.0f, 9.0f, 40.0f, std::string(dihedral) + "TYPE=1.0") +
                    " $WGSCHR " + kSharp + "$\n",
                "SREF=120.0,CBARR=6.0,BLREF=20.0");
  };
  float flat[3], cn[3];
  {
    Condition run({wing("")});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    EXPECT_EQ(s.wingi.r(surfi::DHDADI), 0.0f);
    EXPECT_EQ(s.wingi.r(surfi::SSPNDD), 0.0f);
    EXPECT_EQ(s.wingi.r(surfi::DHDADO), 0.0f);
    for (int i = 0; i < 3; ++i) {
      flat[i] = s.iwing.r(iom::CLB + i);
      cn[i] = s.iwing.r(iom::CN + i);
    }
    EXPECT_EQ(flat[0], 0.0f);
    EXPECT_LT(flat[2], 0.0f);
    EXPECT_NEAR(flat[2] / cn[2], flat[1] / cn[1], 1e-6f * std::fabs(flat[1] / cn[1]));
    // Swept, not a delta: no side force or yawing moment of the wing alone.
    EXPECT_EQ(s.iwing.r(iom::CYB), UNUSED);
  }
  Condition run({wing("DHDADI=5.0,")});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  EXPECT_EQ(s.sbeta.sub(sbeta::SLA).r(sbeta::sla::GDIH), 5.0f);
  const float d = s.iwing.r(iom::CLB);
  EXPECT_LT(d, 0.0f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.iwing.r(iom::CLB + i), flat[i] + d, 1e-8f) << i;
}

// The factor of a panel's wing- or tail-influenced area: the middle family at
// z = 0 (chart 25B at the first point), the same-side family at 1 (1 there),
// the opposite-side family at -1 (the curve O1), linear in z between them and
// the end family beyond; along x1 linear between the family's charts.
GTEST_TEST(SupersonicSideslip, MasratFamilies) {
  using supersonic::MASRAT;
  const float x2 = 0.3f;
  struct Case {
    float x1, z, want;
  };
  const float b25 = 1.44f + (1.97f - 1.44f) * 0.5f;        // 25B at 0.3
  const float c25 = 1.3f + (1.9f - 1.3f) * 0.5f;           // 25C at 0.3
  const float o1 = 1.03f + (3.0f - 1.03f) * 0.3f / 0.45f;  // O1 at 0.3
  const float c1 = 0.52f + (3.0f - 0.52f) * 0.3f / 0.74f;  // C1 at 0.3
  const Case cases[] = {
      {0.0f, 0.0f, b25},       {0.0f, 1.0f, 1.0f},         {0.0f, -1.0f, o1},
      {0.0f, 0.5f, (b25 + 1.0f) / 2.0f}, {0.0f, -0.25f, b25 + 0.25f * (o1 - b25)},
      {0.0f, 3.0f, 1.0f},      {0.2f, 0.0f, c25},          {0.3f, 0.0f, (c25 + c1) / 2.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MASRAT(c.x1, x2, c.z), c.want, 1e-5f) << c.x1 << " " << c.z;
}

// A body with a low wing, a horizontal tail, a vertical tail and a ventral
// fin at Mach 2.
std::string complete_deck(const std::string& wing_more = "DHDADI=3.0,TYPE=1.0",
                          const std::string& synths = "XCG=18.0,ZCG=0.0,XW=10.0,ZW=-0.5,ALIW=2.0,"
                                                      "XH=28.0,ZH=0.3,ALIH=-1.0,\n   XV=27.0,"
                                                      "ZV=0.0,XVF=30.0,ZVF=0.0",
                          bool tail = true) {
  const std::string sec = std::string(kSharp) + "$\n";
  const std::string ht = tail ? plan("HTPLNF", 1.0f, 3.0f, 4.5f, 3.0f, 45.0f) + " $HTSCHR " + sec : "";
  return deck(2.0f, synths,
              " $BODY NX=5.0,X=0.0,3.0,6.0,30.0,36.0,R=0.0,1.2,1.5,1.5,1.3,\n"
              "   BNOSE=1.0,BLN=6.0,BLA=30.0$\n" +
                  plan("WGPLNF", 2.0f, 8.5f, 10.0f, 8.0f, 45.0f, wing_more) + " $WGSCHR " + sec +
                  ht + plan("VTPLNF", 2.0f, 4.5f, 6.0f, 5.0f, 40.0f) + " $VTSCHR " + sec +
                  plan("VFPLNF", 1.0f, 1.0f, 2.5f, 2.5f, 50.0f) + " $VFSCHR " + sec,
              "SREF=150.0,CBARR=6.0,BLREF=20.0");
}

// The combinations: the wing's height on the body with its incidence and
// dihedral in degrees; the body's side force and yawing moment; the tail's
// increment on the body; the vertical panels added to the configurations
// that hold them, their moments the side force times the arms (the ventral
// fin's below ZCG, so its rolling moment has the other sign).
GTEST_TEST(SupersonicSideslip, CombinationsAddUp) {
  Condition run({complete_deck()});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  const double rad = 57.29578;
  const CView<lay::SbetaSla> w = s.sbeta.sub(sbeta::SLA), h = s.sbeta.sub(sbeta::SLAH);
  using namespace sbeta::sla;

  // Wing: r = 1.5, exposed root chord 8 - 6 (1.5 / 10) = 7.1.
  const double z = (s.bdata.r(bdata::XLEWB) + 7.1 / 4.0) * std::sin(2.0 / rad) + 0.5 -
                   std::tan(3.0 / rad) * 1.5;
  EXPECT_NEAR(w.r(ZROOT), z, 1e-5);
  EXPECT_NEAR(w.r(KZB), z >= 0 ? 1.0 + 0.49 * z / 1.5 : 1.0 - 0.85 * z / 1.5, 1e-5);
  const float cnab = s.supbod.r(supbod::CNA);
  EXPECT_NEAR(s.ibw.r(iom::CYB), -0.0001f * 3.0f - w.r(KZB) * cnab, 1e-7f);
  // Body: length 36, Reynolds number 7.2E7, side area 2 x the trapezoid
  // integral of the radii.
  EXPECT_EQ(s.bdata.r(bdata::BODLEN), 36.0f);
  EXPECT_NEAR(w.r(KRL), 1.0 + std::log(72.0) / 4.86, 1e-5);
  const double sbs = 2.0 * (1.5 * 1.2 + 1.5 * 2.7 + 24.0 * 1.5 + 3.0 * 2.8);
  EXPECT_NEAR(w.r(SBS), sbs, 1e-3);
  EXPECT_NEAR(w.r(D25), 3.0f, 1e-5f);
  EXPECT_NEAR(w.r(D75), 3.0f, 1e-5f);
  EXPECT_GT(w.r(KN), 0.0f);
  EXPECT_NEAR(s.ibw.r(iom::CNB), -36.0 * sbs * w.r(KRL) * w.r(KN) / (20.0 * 150.0), 1e-7);
  EXPECT_EQ(s.ibh.r(iom::CNB), s.ibw.r(iom::CNB));

  // The tail's reference point: ZH - sin(ALIH)(centroid distance + r tan L).
  const double zh = 0.3 - std::sin(-1.0 / rad) * (s.htdata.r(surf::XCENEX) + 1.5 * 1.0);
  const double u = 1.5 / 4.5, hr = zh / 1.5;
  const double f25 = 1.08 + (u - 0.3) / 0.1 * (0.95 - 1.08);
  EXPECT_NEAR(w.r(F25OO), f25, 1e-5);
  EXPECT_NEAR(w.r(KRED), f25 * (1.0 - std::sqrt(1.0 - hr * hr)), 1e-5);
  const float shb = s.hti.r(surfi::SHB), sext = s.hti.r(surfi::SEXT);
  EXPECT_GT(shb, 0.0f);
  EXPECT_GE(sext, shb);
  EXPECT_NEAR(w.r(DCYH), -w.r(KRED) * cnab * shb / sext, 1e-8f);
  EXPECT_EQ(s.overly.ival(overly::IHTOFF), 0);
  EXPECT_NEAR(s.ibwh.r(iom::CYB), s.ibw.r(iom::CYB) + w.r(DCYH), 1e-8f);
  EXPECT_NEAR(s.ibwh.r(iom::CNB),
              s.ibw.r(iom::CNB) - w.r(DCYH) * s.hti.r(surfi::RLPH) / 20.0f, 1e-8f);

  // The panels: each one's moments are its side force times its arms.
  for (const auto& [res, v] : {std::pair{&s.ivt, w}, std::pair{&s.ivf, h}}) {
    const float cy = res->r(iom::CYB);
    EXPECT_LT(cy, 0.0f);
    EXPECT_NEAR(res->r(iom::CNB), -v.r(LARM) * cy / 20.0f, 1e-8f);
    EXPECT_NEAR(res->r(iom::CLB), cy * v.r(ZARM) / 20.0f, 1e-8f);  // at zero angle
  }
  EXPECT_GT(w.r(ZARM), 0.0f);
  EXPECT_LT(h.r(ZARM), 0.0f);
  EXPECT_NEAR(h.r(ZARM), 0.0f - (1.5f + s.vtdata.sub(vtdata::VF).r(surf::YMACEX)), 1e-5f);
  EXPECT_LT(s.ivt.r(iom::CLB), 0.0f);
  EXPECT_GT(s.ivf.r(iom::CLB), 0.0f);

  // The configurations.
  EXPECT_NEAR(s.ibwv.r(iom::CYB), s.ibw.r(iom::CYB) + w.r(Y0) + h.r(Y0), 1e-7f);
  EXPECT_NEAR(s.ibwhv.r(iom::CYB), s.ibwh.r(iom::CYB) + s.ivt.r(iom::CYB) + s.ivf.r(iom::CYB),
              1e-7f);
  EXPECT_NEAR(s.ibwhv.r(iom::CNB), s.ibwh.r(iom::CNB) + s.ivt.r(iom::CNB) + s.ivf.r(iom::CNB),
              1e-7f);
  EXPECT_NEAR(s.ibv.r(iom::CYB), s.ibody.r(iom::CYB) + s.ivt.r(iom::CYB) + s.ivf.r(iom::CYB), 1e-7f);
  EXPECT_NEAR(s.ibv.r(iom::CNB), s.ibody.r(iom::CNB) + s.ivt.r(iom::CNB) + s.ivf.r(iom::CNB), 1e-7f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s.ibv.r(iom::CLB + i),
                s.ibody.r(iom::CLB + i) + s.ivt.r(iom::CLB + i) + s.ivf.r(iom::CLB + i), 1e-8f);
    EXPECT_NEAR(s.ibwhv.r(iom::CLB + i),
                s.ibwh.r(iom::CLB + i) + s.ivt.r(iom::CLB + i) + s.ivf.r(iom::CLB + i), 1e-8f);
    EXPECT_EQ(s.ibwh.r(iom::CLB + i), s.ibw.r(iom::CLB + i));
    EXPECT_NEAR(s.ibw.r(iom::CLB + i),
                s.iwing.r(iom::CLB + i) + (w.r(CLBZ) + w.r(CLBG)) * 20.0f / 20.0f, 1e-8f);
  }
  for (const Block* b : {&s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    for (int i = 1; i < 3; ++i) {
      EXPECT_EQ(b->r(iom::CYB + i), NOTCMP);
      EXPECT_EQ(b->r(iom::CNB + i), NOTCMP);
    }

  // The Reynolds-number factor 1 + ln(1.0E-6 R) / 4.86 reaches 0 at a body
  // Reynolds number of 7.7E3; below it (here 3.6E3) it stays 0 rather than
  // turning the body's yawing moment over. The step can run again on the
  // same records.
  State& m = st();
  const float cyb = m.ibwhv.r(iom::CYB);
  m.flgtcd.set(flgtcd::RNNUB, 100.0f);
  M23O27();
  EXPECT_EQ(w.r(KRL), 0.0f);
  EXPECT_EQ(m.ibw.r(iom::CNB), 0.0f);
  EXPECT_FALSE(std::signbit(m.ibw.r(iom::CNB)));
  EXPECT_EQ(m.ibwhv.r(iom::CYB), cyb);
}

// A wing that is not straight-tapered: the wing-body side force and yawing
// moment still form (the wing-body-vertical tail configuration starts from
// them), the panel adds its side force there and to its own block, and no
// rolling moment is formed; the complete configuration keeps the
// wing-body-tail values. Without a horizontal tail the ventral fin's rolling
// moment joins the wing-body-vertical tail configuration but not its own block.
GTEST_TEST(SupersonicSideslip, CompositeWingAndFinWithoutTail) {
  {
    Condition run({complete_deck("SSPNOP=5.0,CHRDBP=4.0,SAVSO=30.0,TYPE=2.0")});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    EXPECT_FALSE(is_marker(s.ibw.r(iom::CYB)));
    EXPECT_FALSE(is_marker(s.ibw.r(iom::CNB)));
    const float y0 = s.sbeta.sub(sbeta::SLA).r(sbeta::sla::Y0), y0f = s.sbeta.sub(sbeta::SLAH).r(sbeta::sla::Y0);
    EXPECT_EQ(s.ivt.r(iom::CYB), y0);
    EXPECT_NEAR(s.ibwv.r(iom::CYB), s.ibw.r(iom::CYB) + y0 + y0f, 1e-7f);
    EXPECT_EQ(s.ibwhv.r(iom::CYB), s.ibwh.r(iom::CYB));
    for (const Block* b : {&s.ivt, &s.ivf, &s.ibw, &s.ibwv, &s.ibwhv}) EXPECT_EQ(b->r(iom::CLB), UNUSED);
  }
  Condition run({complete_deck("DHDADI=3.0,TYPE=1.0",
                               "XCG=18.0,ZCG=0.0,XW=10.0,ZW=-0.5,ALIW=2.0,XV=27.0,ZV=0.0,XVF=30.0,"
                               "ZVF=0.0",
                               false)});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  ASSERT_EQ(s.flolog.ival(flolog::LHT), 0);
  const CView<lay::SbetaSla> h = s.sbeta.sub(sbeta::SLAH);
  EXPECT_EQ(s.ivf.r(iom::CLB), UNUSED);
  EXPECT_NEAR(s.ivf.r(iom::CYB), h.r(sbeta::sla::Y0), 1e-9f);
  EXPECT_NEAR(s.ibwv.r(iom::CLB),
              s.ibw.r(iom::CLB) + s.ivt.r(iom::CLB) + h.r(sbeta::sla::Y0) * h.r(sbeta::sla::ZARM) / 20.0f,
              1e-8f);
}

// Surfaces and panels given at their theoretical root (no root offset): the
// height ratio on the body and the position parameter of a panel have no
// divisor. A panel at zero height takes the middle family, else the end
// family of its side; the wing factor K is 1; the tail adds nothing on the
// body (and, lying off the axis, sets the note). Every result is a number.
GTEST_TEST(SupersonicSideslip, ZeroRootOffsets) {
  struct Case {
    const char* what;
    float zw, zh;
    float family;  // the panel's wing-family factor at x1 = 0 and x2 = 0
  };
  const Case cases[] = {{"mid wing", 0.0f, 0.0f, 1.0f},      // 25B at 0
                        {"high wing", 1.0f, 0.4f, 1.03f},    // O1 at 0 (opposite side)
                        {"low wing", -1.0f, -0.4f, 1.0f}};   // the same-side family's 1
  for (const Case& c : cases) {
    const std::string sec = std::string(kSharp) + "$\n";
    const std::string synths = f("XCG=18.0,XW=10.0,ZW=%.2f,ALIW=0.0,", c.zw) +
                               f("\n   XH=28.0,ZH=%.2f,ALIH=0.0,XV=27.0,ZV=1.5", c.zh);
    const std::string parts =
        " $BODY NX=5.0,X=0.0,3.0,6.0,30.0,36.0,R=0.0,1.2,1.5,1.5,1.3,\n"
        "   BNOSE=1.0,BLN=6.0,BLA=30.0$\n" +
        plan("WGPLNF", 2.0f, 10.0f, 10.0f, 8.0f, 45.0f) + " $WGSCHR " + sec +
        plan("HTPLNF", 1.0f, 4.5f, 4.5f, 3.0f, 45.0f) + " $HTSCHR " + sec +
        plan("VTPLNF", 2.0f, 6.0f, 6.0f, 5.0f, 40.0f) + " $VTSCHR " + sec;
    Condition run({deck(2.0f, synths, parts, "SREF=150.0,CBARR=6.0,BLREF=20.0")});
    ASSERT_TRUE(run.ok()) << c.what;
    const State& s = st();
    const CView<lay::SbetaSla> w = s.sbeta.sub(sbeta::SLA);
    EXPECT_EQ(w.r(sbeta::sla::KZB), 1.0f) << c.what;
    EXPECT_NEAR(w.r(sbeta::sla::FW), c.family, 1e-6f) << c.what;
    EXPECT_EQ(w.r(sbeta::sla::DCYH), 0.0f) << c.what;
    EXPECT_EQ(s.overly.ival(overly::IHTOFF), c.zh != 0.0f ? 1 : 0) << c.what;
    // The complete configuration's page carries the note of a tail off the body.
    const auto listing = run.listing();
    const bool note = std::any_of(listing.begin(), listing.end(), [](const std::string& l) {
      return l.find("THE HORIZONTAL TAIL LIES OFF THE BODY") != std::string::npos;
    });
    EXPECT_EQ(note, c.zh != 0.0f) << c.what;
    for (const Block* b : {&s.ivt, &s.ibw, &s.ibwh, &s.ibwv, &s.ibwhv, &s.ibv})
      for (auto q : {iom::CYB, iom::CNB, iom::CLB}) {
        EXPECT_TRUE(std::isfinite(b->r(q))) << c.what;
        EXPECT_FALSE(is_marker(b->r(q))) << c.what;
      }
  }
}

// A fin on a cylindrical body, no wing and no tail: the fin's CYB is
// slender-body theory, -(1 + 6 t + t^2) / 2 (S / SREF) CNa / 57.3 at t =
// r / s = 0.4 (chart 5.3.1.1-25A holds 1.79 there against 1.78), with CNa
// the fin's linear-theory slope; its ratio between Mach 3 and 2 that of
// linear theory; the body-vertical tail CYB is the body's -CLA plus the fin's.
GTEST_TEST(SupersonicSideslip, FinOnBodyAgainstSlenderBodyTheory) {
  // Body radius 1, fin tip 2.5 above the axis, exposed span 1.5, chord 1.5:
  // A = 2 (1.5) / 1.5 = 2.
  const std::string parts =
      " $BODY NX=4.0,X=0.0,2.0,4.0,16.0,R=0.0,1.0,1.0,1.0,BNOSE=1.0,BLN=2.0,BLA=14.0$\n" +
      fin(1.5f, 1.5f, 2.5f, 1.5f, 0.0f);
  const float tau = 0.4f, fb = (1.0f + 6.0f * tau + tau * tau) / 2.0f;
  float cyb[2];
  const float machs[2] = {2.0f, 3.0f};
  for (int k = 0; k < 2; ++k) {
    Condition run({deck(machs[k], "XCG=8.0,XV=12.0,ZV=0.0", parts)});
    ASSERT_TRUE(run.ok());
    const State& s = st();
    const float se = s.vtdata.sub(vtdata::VT).r(surf::SEXP);
    EXPECT_NEAR(se, 2.25f, 1e-5f);
    const float want = -fb * (se / 10.0f) * rectangle_theory(machs[k], 2.0f) / kRad;
    cyb[k] = s.ivt.r(iom::CYB);
    EXPECT_NEAR(cyb[k], want, 0.015f * std::fabs(want)) << machs[k];
    EXPECT_NEAR(s.ibv.r(iom::CYB), -s.ibody.r(iom::CLA) + cyb[k], 1e-7f) << machs[k];
    EXPECT_NEAR(s.ibv.r(iom::CNB), s.ibody.r(iom::CNB) + s.ivt.r(iom::CNB), 1e-7f);
    // Yawing moment of the side force at the fin's centroid 4.75 behind XCG.
    EXPECT_NEAR(s.ivt.r(iom::CNB), -cyb[k] * 4.75f / 10.0f, 1e-6f);
    // No wing: no rolling moment of the fin, rows 2 on blank.
    EXPECT_EQ(s.ivt.r(iom::CLB), UNUSED);
    EXPECT_EQ(s.ivt.r(iom::CYB + 1), NOTCMP);
    EXPECT_EQ(s.ibv.r(iom::CNB + 2), NOTCMP);
  }
  EXPECT_NEAR(cyb[1] / cyb[0], rectangle_theory(3.0f, 2.0f) / rectangle_theory(2.0f, 2.0f),
              0.005f * cyb[1] / cyb[0]);

  // Without a wing and without BLREF the moments are not applicable; the
  // side force stands.
  Condition run({deck(3.0f, "XCG=8.0,XV=12.0,ZV=0.0", parts, "SREF=10.0,CBARR=2.0")});
  ASSERT_TRUE(run.ok());
  const State& s = st();
  EXPECT_NEAR(s.ivt.r(iom::CYB), cyb[1], 1e-9f);
  EXPECT_EQ(s.ivt.r(iom::CNB), NOTAPL);
  EXPECT_EQ(s.ibv.r(iom::CNB), NOTAPL);
  EXPECT_EQ(s.ibv.r(iom::CLB), NOTAPL);
}

// The body-vertical tail page at Mach 2, line by line against its pin
// (scripts/pin-pages.sh), and against the printed body and vertical-tail
// pages: its CYB, CNB and CLB the sums of the two; the rectangular tail's
// yawing and rolling moments its side force times its arms (the exposed
// centroid 2.5 aft of the root leading edge and 1.5 + 2.5 above the axis,
// XV - XCG = 11.5, BLREF 30), CLB at every angle, CYB and CNB on the first row.
GTEST_TEST(SupersonicSideslipPages, BodyVerticalTailPage) {
  using namespace testing_deck;
  const auto page = pinned_page("tests/data/supersonic_body_fin.inp", "supersonic_body_fin",
                                "BODY-VERTICAL TAIL CONFIGURATION",
                                "tests/data/supersonic_body_fin_page.txt");
  const auto listing = run_deck(deck_text("tests/data/supersonic_body_fin.inp"), "supersonic_body_fin2");
  struct Row {
    float a = 0.0f;
    std::string cyb, cnb, clb;
  };
  auto rows = [](const std::vector<std::string>& pg) {
    std::vector<Row> out;
    for (const std::string& l : pg) {
      std::istringstream in(l);
      Row r;
      if (l.size() < 126 || l[0] != ' ' || !(in >> r.a)) continue;
      r.cyb = l.substr(88, 12);
      r.cnb = l.substr(101, 12);
      r.clb = l.substr(114, 12);
      out.push_back(r);
    }
    return out;
  };
  const auto bv = rows(page), body = rows(page_of(listing, "VELDOR BODY ALONE CONFIGURATION")),
             vt = rows(page_of(listing, "  VERTICAL TAIL CONFIGURATION"));
  ASSERT_EQ(bv.size(), 5u);
  ASSERT_EQ(body.size(), 5u);
  ASSERT_EQ(vt.size(), 5u);
  auto num = [](const std::string& t) { return static_cast<float>(std::atof(t.c_str())); };
  EXPECT_NEAR(num(bv[0].cyb), num(body[0].cyb) + num(vt[0].cyb), 1.5e-6f);
  EXPECT_NEAR(num(bv[0].cnb), num(body[0].cnb) + num(vt[0].cnb), 1.5e-6f);
  const float cy = num(vt[0].cyb);
  EXPECT_LT(cy, 0.0f);
  EXPECT_NEAR(num(vt[0].cnb), -14.0f * cy / 30.0f, 1.5e-6f);
  for (std::size_t i = 0; i < 5; ++i) {
    const float a = bv[i].a / kRad;
    EXPECT_NEAR(num(vt[i].clb), cy * (4.0f * std::cos(a) - 14.0f * std::sin(a)) / 30.0f, 1e-6f)
        << bv[i].a;
    EXPECT_NEAR(num(bv[i].clb), num(body[i].clb) + num(vt[i].clb), 1e-9f) << bv[i].a;
    if (i > 0) {
      EXPECT_EQ(bv[i].cyb, std::string(12, ' ')) << bv[i].a;
      EXPECT_EQ(bv[i].cnb, std::string(12, ' ')) << bv[i].a;
    }
  }
}

}  // namespace
}  // namespace veldor
