// The transonic pass: the fairing passes each component set runs, what they
// leave in the second-level store, the force-break cap, the condition put
// back for the pass of the condition itself, no passes at a later condition,
// the step order, and the ratio CLB / CL taken from a result block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "run/run.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

// One pass of a regime driver as the recorders saw it.
struct Pass {
  int code;
  float mach, mach_w, beta_w, mach_h, beta_h, clalpa_w, clmax_w;
  int sub, sup, trans;
};

std::vector<Pass> passes;
std::vector<std::string> trail;
Pass condition;  // as the condition's own pass sees it

Pass observe() {
  State& s = st();
  const int k = s.overly.ival(overly::IMACH) - 1;
  return {s.overly.ival(overly::IFAIR),  s.flgtcd.r(flgtcd::MACH + k),
          s.wingd.r(surf::CMACH),        s.wingd.r(surf::BETA),
          s.htdata.r(surf::CMACH),       s.htdata.r(surf::BETA),
          s.wingi.r(surfi::CLALPA + k),  s.wingi.r(surfi::CLMAX + k),
          s.flolog.ival(flolog::LSUBS),  s.flolog.ival(flolog::LSUPER),
          s.flolog.ival(flolog::LTRANS)};
}

// The ratio CLB / CL a pass at Mach m leaves in block b (0 wing, 1 tail,
// 2 wing-body, 3 body-tail); the first angle has zero lift with a dihedral
// rolling moment, which the ratio must pass over.
float ratio_of(int b, float m) { return -0.005f * static_cast<float>(b + 1) * m; }

void fill_blocks(float m) {
  State& s = st();
  int b = 0;
  for (auto v : {s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(), s.ibw.part<lay::Iom>(),
                 s.ibh.part<lay::Iom>()}) {
    v.fill(iom::CD.first(), iom::CLB.last(), UNUSED);
    v.set(iom::CL, 0.0f);
    v.set(iom::CLB, 5.0e-4f);
    v.set(iom::CL + 1, 0.2f);
    v.set(iom::CLB + 1, 0.2f * ratio_of(b++, m));
  }
}

void rec_main01() {
  passes.push_back(observe());
  const float m = passes.back().mach;
  fill_blocks(m);
  st().wbhcal.set(wbhcal::CD0ALL, 0.02f + m / 100);
}

void rec_main04() {
  State& s = st();
  passes.push_back(observe());
  const float m = passes.back().mach;
  fill_blocks(m);
  s.ibw.set(iom::CLA, 0.07f * m);
  s.ibh.set(iom::CLA, 0.06f * m);
  s.wbhcal.set(wbhcal::stp::CD0ALL, 0.03f + m / 100);
  s.overly.seti(overly::NALPHI, 2);  // as the supersonic downwash step may
  s.overly.seti(overly::IFAIR, -1);  // as its intermediate integration points do
}

// The force-break step gives the wing 0.97 (above the cap) and the tail 0.9.
void rec_m24o30() {
  State& s = st();
  if (s.overly.ival(overly::IFAIR) == -1) {
    trail.push_back("force break");
    s.sbeta.sub(sbeta::TRA).set(sbeta::tra::MFB, 0.97f);
    s.sbeta.sub(sbeta::TRAH).set(sbeta::tra::MFB, 0.9f);
  } else {
    trail.push_back("M24O30");
    condition = observe();
  }
}

#define RECORDER(name) \
  void rec_##name() { trail.push_back(#name); }
RECORDER(M51O63)
RECORDER(EXSUBT)
RECORDER(M18O22)
RECORDER(M06O06)
RECORDER(M19O23)
RECORDER(M25O31)
RECORDER(M29O35)
RECORDER(M17O21)
RECORDER(M49O61)
RECORDER(M43O53)
RECORDER(M46O56)
RECORDER(M12O14)
RECORDER(WBTRA)
RECORDER(SECLEV)
RECORDER(NONE)
#undef RECORDER

constexpr TransonicSteps kRecorders = {
    &rec_M51O63, &rec_EXSUBT, &rec_main01, &rec_main04, &rec_M18O22, &rec_M06O06, &rec_M19O23,
    &rec_m24o30, &rec_M25O31, &rec_M29O35, &rec_M17O21, &M35O43,     &rec_M49O61, &rec_M43O53,
    &rec_M46O56, &rec_M12O14, &rec_NONE,   &rec_NONE,   &rec_NONE,   &rec_NONE,   &rec_NONE,
    &rec_NONE,   &SETUP2,     &rec_WBTRA,  &rec_SECLEV};

// A case with the given components at a transonic Mach number 0.9 of Mach
// index 2, five angles of attack.
void transonic_case(bool body, bool wing, bool ht) {
  reset_state();
  INITZE();
  State& s = st();
  s.run.transonic_steps = &kRecorders;
  passes.clear();
  trail.clear();
  s.flolog.seti(flolog::LBODY, body ? 1 : 0);
  s.flolog.seti(flolog::LWING, wing ? 1 : 0);
  s.flolog.seti(flolog::LHT, ht ? 1 : 0);
  s.wingi.set_text(surfi::TYPE, "STRA");
  s.hti.set_text(surfi::TYPE, "STRA");
  for (auto in : {s.wingi.part<lay::SurfI>(), s.hti.part<lay::SurfI>()}) {
    in.set(surfi::CLAMO, 0.1f);
    in.set(surfi::CLMAXL, 1.3f);
    in.set(surfi::CLALPA + 1, 0.125f);  // as given for Mach index 2
    in.set(surfi::CLMAX + 1, 1.1f);
  }
  s.flgtcd.set(flgtcd::NALPHA, 5.0f);
  s.flgtcd.set(flgtcd::MACH + 1, 0.9f);
  s.overly.seti(overly::IMACH, 2);
  s.overly.seti(overly::NALPHI, 5);
  s.flolog.seti(flolog::LTRANS, 1);
  for (Surfdata* g : {&s.wingd, &s.htdata}) {
    g->set(surf::CMACH, 0.9f);
    g->set(surf::BETA, std::sqrt(1.0f - 0.81f));
  }
}

struct ComponentCase {
  const char* name;
  bool body, wing, ht;
  std::vector<float> machs;  // passes run, in order
  std::vector<int> kept;     // LEVEL2 words 0-13 that keep a value
};

GTEST_TEST(TransonicFairingPasses, EachComponentSet) {
  const float fbw = 0.95f, fbt = 0.9f;
  const ComponentCase cases[] = {
      {"none", false, false, false, {}, {}},
      {"body", true, false, false, {}, {}},
      {"wing", false, true, false, {0.6f, 1.4f}, {0, 1}},
      {"tail", false, false, true, {0.6f, 1.4f}, {2, 3}},
      {"wing + tail", false, true, true, {0.6f, 1.4f}, {0, 1, 2, 3}},
      {"body + wing", true, true, false, {0.6f, fbw, 1.4f}, {0, 1, 4, 5, 8}},
      {"body + tail", true, false, true, {0.6f, fbt, 1.4f}, {2, 3, 6, 7, 9}},
      {"all three", true, true, true, {0.6f, 0.7f, fbw, fbt, 1.4f, 1.1f},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const ComponentCase& c : cases) {
    SCOPED_TRACE(c.name);
    transonic_case(c.body, c.wing, c.ht);
    MAIN03();
    State& s = st();

    // The passes, each with its code, Mach number and beta in both surface
    // records, its regime, and the subsonic passes' section data.
    ASSERT_EQ(passes.size(), c.machs.size());
    for (std::size_t k = 0; k < passes.size(); ++k) {
      const Pass& p = passes[k];
      const float m = c.machs[k];
      const bool sub = m < 1.0f;
      EXPECT_FLOAT_EQ(p.mach, m);
      EXPECT_FLOAT_EQ(p.mach_w, m);
      EXPECT_FLOAT_EQ(p.mach_h, m);
      EXPECT_NEAR(p.beta_w, std::sqrt(std::fabs(1 - m * m)), 1e-6);
      EXPECT_FLOAT_EQ(p.beta_h, p.beta_w);
      EXPECT_EQ(p.sub, sub ? 1 : 0);
      EXPECT_EQ(p.sup, sub ? 0 : 1);
      EXPECT_EQ(p.trans, 0);
      const int code = m == 0.6f ? -2 : m == 0.7f ? -3 : m == fbw && c.wing ? -4
                     : m == fbt ? -5 : m == 1.4f ? -6 : -7;
      EXPECT_EQ(p.code, code) << m;
      if (sub) {
        EXPECT_NEAR(p.clalpa_w, 0.1f / p.beta_w, 1e-6) << m;
        EXPECT_FLOAT_EQ(p.clmax_w, 1.3f);
      }
    }

    // What the passes left: the kept words hold the ratio, slope or drag of
    // their pass; the others, and words 16-22, are UNUSED.
    const Level2& l = s.level2;
    const float want[14] = {ratio_of(0, 0.6f),  ratio_of(0, 1.4f),  ratio_of(1, 0.6f),
                            ratio_of(1, 1.4f),  ratio_of(2, fbw),   ratio_of(2, 1.4f),
                            ratio_of(3, fbt),   ratio_of(3, 1.4f),  0.07f * 1.4f,
                            0.06f * 1.4f,       0.02f + 0.006f,     0.02f + 0.007f,
                            0.03f + 0.011f,     0.03f + 0.014f};
    for (int w = 0; w < 14; ++w) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), w) != c.kept.end();
      const float v = l.r(level2::ALL + w);
      if (kept)
        EXPECT_NEAR(v, want[w], 1e-6) << "word " << w;
      else
        EXPECT_EQ(v, UNUSED) << "word " << w;
    }
    for (int w = 16; w < 23; ++w) EXPECT_EQ(l.r(level2::ALL + w), UNUSED) << "word " << w;
    EXPECT_EQ(l.ival(level2::IFLAG1), 1);
    EXPECT_EQ(l.ival(level2::IFLAG2), 0);

    // The condition's own pass sees the real condition again.
    EXPECT_EQ(condition.code, 1);
    EXPECT_FLOAT_EQ(condition.mach, 0.9f);
    EXPECT_FLOAT_EQ(condition.mach_w, 0.9f);
    EXPECT_FLOAT_EQ(condition.mach_h, 0.9f);
    EXPECT_NEAR(condition.beta_w, std::sqrt(0.19), 1e-6);
    EXPECT_EQ(condition.sub, 0);
    EXPECT_EQ(condition.sup, 0);
    EXPECT_EQ(condition.trans, 1);
    EXPECT_FLOAT_EQ(condition.clalpa_w, 0.125f);
    EXPECT_FLOAT_EQ(condition.clmax_w, 1.1f);
    EXPECT_EQ(s.overly.ival(overly::NALPHI), 5);
    EXPECT_FLOAT_EQ(s.hti.r(surfi::CLALPA + 1), 0.125f);

    // A second transonic condition of the case runs no passes.
    passes.clear();
    s.flgtcd.set(flgtcd::MACH + 1, 0.85f);
    MAIN03();
    EXPECT_TRUE(passes.empty());
    EXPECT_FLOAT_EQ(condition.mach, 0.85f);
  }
}

GTEST_TEST(TransonicFairingPasses, SectionSlopeNotGivenStaysNotGiven) {
  // A tail without a Mach-0 section slope: its section slope in the subsonic
  // passes stays UNUSED (not UNUSED / beta), the wing's is CLAMO / beta.
  transonic_case(false, true, true);
  State& s = st();
  s.hti.set(surfi::CLAMO, UNUSED);
  struct Seen { float w, h; };
  static std::vector<Seen> seen;
  seen.clear();
  static const TransonicSteps steps = [] {
    TransonicSteps t = kRecorders;
    t.MAIN01 = [] {
      seen.push_back({st().wingi.r(surfi::CLALPA + 1), st().hti.r(surfi::CLALPA + 1)});
      rec_main01();
    };
    return t;
  }();
  s.run.transonic_steps = &steps;
  MAIN03();
  ASSERT_EQ(seen.size(), 1u);  // Mach 0.6
  EXPECT_NEAR(seen[0].w, 0.1f / 0.8f, 1e-7);
  EXPECT_EQ(seen[0].h, UNUSED);
  EXPECT_FLOAT_EQ(s.hti.r(surfi::CLALPA + 1), 0.125f);  // put back after the passes
}

GTEST_TEST(TransonicFairingPasses, OtherPlanformsRunNoPassesAndNoMomentStep) {
  for (bool tail_curved : {false, true}) {
    transonic_case(true, true, true);
    State& s = st();
    if (tail_curved)
      s.hti.set_text(surfi::TYPE, "CURV");
    else
      s.wingi.set_text(surfi::TYPE, "DOUB");
    MAIN03();
    EXPECT_TRUE(passes.empty());
    EXPECT_EQ(s.level2.ival(level2::IFLAG1), 0);
    const std::vector<std::string> want = {
        "M51O63", "EXSUBT", "M18O22", "M06O06", "M19O23", "M24O30", "EXSUBT", "M29O35",
        "M17O21", "WBTRA",  "SECLEV", "M49O61", "M12O14"};
    EXPECT_EQ(trail, want);
  }
}

GTEST_TEST(TransonicFairingPasses, StepOrderOfTheCondition) {
  // A body-wing case at its second transonic condition (passes done), with
  // the DAMP card: the condition's steps in their order.
  transonic_case(true, true, false);
  State& s = st();
  s.level2.seti(level2::IFLAG1, 1);
  s.flolog.seti(flolog::LDAMP, 1);
  MAIN03();
  const std::vector<std::string> want = {
      "M51O63", "EXSUBT", "M18O22", "M06O06", "M19O23", "M24O30", "M25O31", "EXSUBT", "M29O35",
      "M17O21", "WBTRA",  "SECLEV", "M49O61", "M51O63", "M43O53", "M46O56", "M12O14"};
  EXPECT_EQ(trail, want);
  EXPECT_EQ(s.overly.ival(overly::IPASS), 3);
  // A tail alone: no sideslip steps, and the dynamic pass without the wing's.
  transonic_case(false, false, true);
  st().level2.seti(level2::IFLAG1, 1);
  st().flolog.seti(flolog::LDAMP, 1);
  MAIN03();
  const std::vector<std::string> tail = {"M51O63", "EXSUBT", "M18O22", "M24O30", "M25O31",
                                         "EXSUBT", "WBTRA",  "SECLEV", "M49O61", "M51O63",
                                         "M46O56", "M12O14"};
  EXPECT_EQ(trail, tail);
}

GTEST_TEST(TransonicFairingPasses, RatioOfRollingMomentToLift) {
  reset_state();
  State& s = st();
  s.overly.seti(overly::NALPHI, 4);
  View<lay::Iom> b = s.iwing.part<lay::Iom>();
  auto set = [&](std::initializer_list<float> cl, std::initializer_list<float> clb) {
    int i = 0;
    for (float v : cl) b.set(iom::CL + i++, v);
    i = 0;
    for (float v : clb) b.set(iom::CLB + i++, v);
  };
  // Markers are no lift and no rolling moment: 2 x UNUSED ("NA") is not a
  // lift coefficient, nor NOTCMP a rolling moment.
  set({NOTAPL, 0.3f, 0.4f, 0.5f}, {0.01f, NOTCMP, UNUSED, -0.002f});
  EXPECT_FLOAT_EQ(CLBCLC(b), -0.002f / 0.5f);
  // A lift zero but for rounding, with a dihedral term in CLB, is no lift.
  set({3.0e-9f, -1.0e-5f, 0.2f, 0.4f}, {-4.0e-4f, -4.0e-4f, -8.0e-4f, 0.0f});
  EXPECT_FLOAT_EQ(CLBCLC(b), -8.0e-4f / 0.2f);
  // No angle with both: UNUSED; angles beyond the count are not read.
  set({UNUSED, NOTCMP, 0.0f, 0.0f, 0.5f}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
  EXPECT_EQ(CLBCLC(b), UNUSED);
}

}  // namespace
}  // namespace veldor
