// The supersonic wing and horizontal tail alone through the program's own
// input and dispatcher, against linear theory, identities and the faults the
// method mends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"
#include "supersonic_fixture.hpp"

namespace veldor {
namespace {

using testing_supersonic::Condition;

constexpr float kRad = 57.29578f;

struct Wing {
  float mach = 2.0f, sweep = 30.0f, chrdr = 10.0f, chrdtp = 0.0f, sspn = 17.3205f;
  float sref = 0.0f;          // 0: the exposed area
  float aliw = 0.0f, sspne = 0.0f;  // sspne 0: SSPN
  const char* section = "TOVC=0.04,XOVC=0.5,DELTAY=0.0,TCEFF=0.04,KSHARP=4.0";
  bool tail = false;          // the same planform as horizontal tail too
};

std::string fmtf(const char* f, float v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

// The cards of a one-condition case of a wing alone (and its twin tail).
std::vector<std::string> wing_cards(const Wing& w) {
  const float sspne = w.sspne > 0.0f ? w.sspne : w.sspn;
  const float sexp = (w.chrdr + w.chrdtp) * sspne;
  const float sref = w.sref > 0.0f ? w.sref : sexp;
  const std::string plan = fmtf("CHRDTP=%.4f,", w.chrdtp) + fmtf("SSPNE=%.4f,", sspne) +
                           fmtf("SSPN=%.4f,\n   ", w.sspn) + fmtf("CHRDR=%.4f,", w.chrdr) +
                           fmtf("SAVSI=%.3f,CHSTAT=0.0,TYPE=1.0$", w.sweep);
  std::vector<std::string> c = {
      "CASEID SUPERSONIC SURFACE",
      " $FLTCON NMACH=1.0," + fmtf("MACH=%.4f,", w.mach) + "NALPHA=6.0,RNNUB=2.0E6,TSMACH=1.05,",
      "   ALSCHD=-4.0,0.0,4.0,8.0,12.0,16.0$",
      " $OPTINS " + fmtf("SREF=%.4f,", sref) + "CBARR=8.0,BLREF=30.0$",
      " $SYNTHS XCG=12.0,XW=4.0," + fmtf("ALIW=%.2f,", w.aliw) + "XH=4.0," + fmtf("ALIH=%.2f$", w.aliw),
      " $WGPLNF " + plan,
      " $WGSCHR " + std::string(w.section) + "$"};
  if (w.tail) {
    c.push_back(" $HTPLNF " + plan);
    c.push_back(" $HTSCHR " + std::string(w.section) + "$");
  }
  c.push_back("NEXT CASE");
  return c;
}

// Runs the wing case; the records stay readable until the next run.
struct WingRun {
  std::vector<std::string> cards;
  std::unique_ptr<Condition> c;
  explicit WingRun(const Wing& w) : cards(wing_cards(w)) {
    // The cards as one deck text.
    std::string deck;
    for (const std::string& k : cards) deck += (deck.empty() ? "" : "\n") + k;
    c = std::make_unique<Condition>(std::initializer_list<std::string_view>{deck});
  }
  float cla1() const { return st().iwing.r(iom::CLA); }
};

// Sharp-edged wings against linear theory (the section's DELTAY 0 gives a
// thickness factor of 1).
GTEST_TEST(SupersonicWing, SharpWingsAgainstLinearTheory) {
  struct Case {
    const char* what;
    Wing w;
    float cla_per_rad;
    float tol;
  };
  const Case cases[] = {
      // Delta, supersonic edges: 4 / beta at Mach 2 (30 degrees, P = 3).
      {"delta, supersonic edges", Wing{}, 2.3094f, 2e-4f},
      // Delta, subsonic edges at Mach 1.5, 60 degrees: 2 pi cot L / E(k) = 2.775,
      // the chart read linearly between P = 0.6 and 0.7 2.761.
      {"delta, subsonic edges", Wing{1.5f, 60.0f, 10.0f, 0.0f, 5.7735f}, 2.761f, 2e-3f},
      // Rectangle A 2 at Mach 2: (4 / beta)(1 - 1 / (2 beta A)) = 1.9761.
      {"rectangle, beta A 3.46", Wing{2.0f, 0.0f, 10.0f, 10.0f, 10.0f}, 1.9761f, 2e-4f},
      // Rectangle at beta A = 1 (Mach 1.118, A 2): chart 4.1.3.2-56G gives CLA / A = 2.
      {"rectangle, beta A 1", Wing{1.118034f, 0.0f, 10.0f, 10.0f, 10.0f}, 4.0f, 2e-3f},
  };
  for (const Case& c : cases) {
    WingRun r(c.w);
    ASSERT_TRUE(r.c->ok()) << c.what;
    EXPECT_NEAR(r.cla1() * kRad, c.cla_per_rad, c.tol) << c.what;
  }
  // Per degree at Mach 2: 0.040307.
  WingRun d(Wing{});
  EXPECT_NEAR(d.cla1(), 0.040307f, 2e-6f);
}

// Thickness wave drag of a sharp double wedge (KSHARP 4, TCEFF 0.05) at
// Mach 2 with supersonic edges, 4 tau^2 / beta = 0.005774 on the exposed area;
// the zero-lift drag adds the friction, and every row's drag rests on it.
GTEST_TEST(SupersonicWing, WaveDragAndZeroLiftDrag) {
  Wing w;
  w.section = "TOVC=0.05,XOVC=0.5,DELTAY=0.0,TCEFF=0.05,KSHARP=4.0";
  WingRun r(w);
  const auto wv = st().supwh.sub(supwh::WING);
  EXPECT_NEAR(wv.r(supwh::CDWAVE), 0.005774f, 2e-6f);
  EXPECT_NEAR(wv.r(supwh::CD0), wv.r(supwh::CDWAVE) + wv.r(supwh::CDF), 1e-7f);
  EXPECT_GT(wv.r(supwh::CDF), 0.0f);
  // At zero angle there is no lift and CD = CD0.
  EXPECT_EQ(st().iwing.r(iom::CL + 1), 0.0f);
  EXPECT_NEAR(st().iwing.r(iom::CD + 1), wv.r(supwh::CD0), 1e-7f);
}

// The planform re-set-up of a transonic condition computes no supersonic
// drag; at a supersonic one (and in the fairing passes) it does.
GTEST_TEST(SupersonicWing, TransonicReSetUpHasNoSupersonicDrag) {
  WingRun r(Wing{2.0f, 0.0f, 10.0f, 10.0f, 10.0f});  // unswept rectangle
  State& s = st();
  EXPECT_GT(s.supwh.r(supwh::CD0), 0.0f);
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  s.flolog.seti(flolog::LTRANS, 1);
  M18O22();
  EXPECT_EQ(s.supwh.r(supwh::CD0), UNUSED);
  EXPECT_GT(s.wingd.r(surf::SEXP), 0.0f);  // the geometry is rebuilt all the same
  s.flolog.seti(flolog::LTRANS, 0);
  M18O22();
  EXPECT_GT(s.supwh.r(supwh::CD0), 0.0f);
  // An unswept edge reads the charts with tan L = 1.0E-5 (P far above 1) and
  // holds 0 again afterwards.
  EXPECT_GT(s.supwh.r(supwh::LEPAR), 1.0e4f);
  EXPECT_EQ(s.wingd.angle(surf::SWLEI).tan(), 0.0f);
}

// The force components: CN = CL cos a + CD sin a and CA = CD cos a - CL sin
// a at every angle; CM only up to a local angle of 0.175 rad, linear in the
// angle there; CLA(1) and CMA(1) the per-degree slopes.
GTEST_TEST(SupersonicWing, ForceIdentitiesAndMomentLimit) {
  WingRun r(Wing{});
  const State& s = st();
  const BigBlock& b = s.iwing;
  for (int i = 0; i < 6; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    const float cl = b.r(iom::CL + i), cd = b.r(iom::CD + i);
    EXPECT_NEAR(b.r(iom::CN + i), cl * std::cos(a) + cd * std::sin(a), 1e-6f) << i;
    EXPECT_NEAR(b.r(iom::CA + i), cd * std::cos(a) - cl * std::sin(a), 1e-6f) << i;
    if (a <= 0.175f)
      EXPECT_NEAR(b.r(iom::CM + i), b.r(iom::CMA) * s.flgtcd.r(flgtcd::ALSCHD + i), 1e-6f) << i;
    else
      EXPECT_EQ(b.r(iom::CM + i), UNUSED) << i;
  }
  // Lift is odd in the angle: CL(-4) = -CL(4).
  EXPECT_NEAR(b.r(iom::CL), -b.r(iom::CL + 2), 1e-6f);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(b.r(iom::CMA + i), NOTCMP);
}

// A forward-swept leading edge has the lift slope and zero-lift drag of the
// aft-swept one of the same sweep (the edge parameter takes |tan L|).
GTEST_TEST(SupersonicWing, ForwardSweepMirrorsAftSweep) {
  Wing w;
  w.chrdtp = 5.0f;
  w.sspn = 8.0f;
  w.section = "TOVC=0.04,XOVC=0.5,DELTAY=1.0,TCEFF=0.04";
  w.sweep = 30.0f;
  WingRun aft(w);
  const float cla = st().iwing.r(iom::CLA), cd0 = st().supwh.r(supwh::CD0);
  w.sweep = -30.0f;
  WingRun fwd(w);
  EXPECT_GT(cla, 0.0f);
  EXPECT_GT(cd0, 0.0f);
  EXPECT_NEAR(st().iwing.r(iom::CLA), cla, 1e-6f);
  EXPECT_NEAR(st().supwh.r(supwh::CD0), cd0, 1e-7f);
}

// The wing incidence is in degrees: the moment reference of the exposed
// panel uses cos(ALIW) of the angle, not of its number in radians.
GTEST_TEST(SupersonicWing, IncidenceInDegrees) {
  Wing w;
  w.aliw = 3.0f;
  w.sspne = 15.0f;  // a body-side gap of 2.32 ft at the root
  WingRun r(w);
  const State& s = st();
  const float lift = s.wingd.angle(surf::SWLEI).tan() * (17.3205f - 15.0f);
  EXPECT_NEAR(s.wingd.r(surf::XCGEXP), 12.0f - (4.0f + lift * std::cos(3.0f / kRad)), 1e-4f);
  // The local angle includes the incidence.
  EXPECT_NEAR(s.supwh.r(supwh::ALOC + 1), 3.0f / kRad, 1e-6f);
}

// A horizontal tail with the wing's planform and section at XH = XW and ALIH
// = ALIW gives the wing's coefficients.
GTEST_TEST(SupersonicTail, TailEqualsWing) {
  Wing w;
  w.tail = true;
  w.chrdtp = 3.0f;
  w.sspn = 12.0f;
  w.sweep = 40.0f;
  w.aliw = 1.0f;
  WingRun r(w);
  const State& s = st();
  for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(s.iht.r(a + i), s.iwing.r(a + i), 1e-6f + 1e-5f * std::fabs(s.iwing.r(a + i)))
          << a.i << " " << i;
  EXPECT_EQ(s.supwh.sub(supwh::TAIL).r(supwh::CD0), s.supwh.r(supwh::CD0));
}

// Composite planforms: the wing shows one row (CD = CD0, CL and CN "NDM",
// CA = CD, CM = CMA x angle), the tail every row with CD = CD0 and the linear
// lift up to 0.175 rad.
GTEST_TEST(SupersonicComposite, WingOneRowTailLinear) {
  const std::string plan = "CHRDTP=3.0,SSPNE=15.0,SSPN=15.0,CHRDR=30.0,SSPNOP=10.0,\n"
                           "   CHRDBP=12.0,SAVSI=70.0,SAVSO=45.0,CHSTAT=0.0,TYPE=2.0$";
  const std::string deck = std::string("CASEID COMPOSITE\n") +
                           " $FLTCON NMACH=1.0,MACH=2.0,NALPHA=5.0,RNNUB=2.0E6,\n"
                           "   ALSCHD=0.0,4.0,8.0,12.0,16.0$\n"
                           " $OPTINS SREF=400.0,CBARR=20.0,BLREF=30.0$\n"
                           " $SYNTHS XCG=25.0,XW=5.0,ALIW=0.0,XH=5.0,ALIH=0.0$\n"
                           " $WGPLNF " + plan + "\n" +
                           " $WGSCHR TOVC=0.03,XOVC=0.5,DELTAY=0.5,TCEFF=0.03$\n" +
                           " $HTPLNF " + plan + "\n" +
                           " $HTSCHR TOVC=0.03,XOVC=0.5,DELTAY=0.5,TCEFF=0.03$\nNEXT CASE";
  Condition c({deck});
  ASSERT_TRUE(c.ok());
  const State& s = st();
  const float cd0 = s.supwh.r(supwh::CD0);
  EXPECT_GT(cd0, 0.0f);
  EXPECT_EQ(s.iwing.r(iom::CD), cd0);
  EXPECT_EQ(s.iwing.r(iom::CA), cd0);
  EXPECT_EQ(s.iwing.r(iom::CL), UNUSED);
  EXPECT_EQ(s.iwing.r(iom::CN), UNUSED);
  EXPECT_EQ(s.iwing.r(iom::CM), 0.0f);
  EXPECT_NEAR(s.iwing.r(iom::CLA), s.supwh.r(supwh::CLA) / kRad, 1e-8f);
  for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CLB})
    for (int i = 1; i < 5; ++i) EXPECT_EQ(s.iwing.r(a + i), NOTCMP);
  // The tail: CD0 of its own at every row, linear lift below 0.175 rad.
  const auto t = s.supwh.sub(supwh::TAIL);
  EXPECT_EQ(t.r(supwh::CD0), cd0);
  for (int i = 0; i < 5; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / kRad;
    EXPECT_EQ(s.iht.r(iom::CD + i), cd0) << i;
    if (a <= 0.175f) {
      const float cn = t.r(supwh::CLA) * std::sin(2 * a) / 2;
      EXPECT_NEAR(s.iht.r(iom::CL + i), cn * std::cos(a), 1e-6f) << i;
      EXPECT_NEAR(s.iht.r(iom::CN + i), cd0 * std::sin(a) + s.iht.r(iom::CL + i) * std::cos(a), 1e-6f);
    } else {
      EXPECT_EQ(s.iht.r(iom::CL + i), UNUSED) << i;
      EXPECT_EQ(s.iht.r(iom::CN + i), UNUSED) << i;
      EXPECT_EQ(s.iht.r(iom::CM + i), UNUSED) << i;
    }
  }
  // The composite wing's page carries the zero-lift drag note.
  bool note = false;
  for (const std::string& l : c.listing()) note = note || l.rfind("0**  CD0=", 0) == 0;
  EXPECT_TRUE(note);
}

}  // namespace
}  // namespace veldor
