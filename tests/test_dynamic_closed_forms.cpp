// Closed forms of the dynamic-derivative methods, each against a value
// derived independently of the code: the supersonic angle-of-attack-rate
// functions of a tapered wing with a subsonic leading edge, and their
// rejection of planforms outside the theory.
#include <gtest/gtest.h>

#include <cmath>

#include "dynamic/methods.hpp"
#include "lookup_fixture.hpp"

namespace veldor {
namespace {

using testing_lookup::LookupTest;

float deg_of_tan(double t) { return static_cast<float>(std::atan(t) * 180.0 / 3.141592653589793); }

// Taper 0.25, aspect ratio 2, leading-edge tangent 2, Mach 1.5: m = 0.559,
// n = 1.398, q = 0.8, r = 0.4, D = 0.366. The expected words were evaluated
// from the closed-form expressions in double precision outside this program.
TEST_F(LookupTest, CalcaMatchesTheDoublePrecisionEvaluation) {
  CalcaWords w;
  ASSERT_TRUE(calca_functions(1.5f, 2.0f, 0.25f, deg_of_tan(2.0), w));
  EXPECT_NEAR(w.clad_const, 2.80605f, 2e-5f * 2.80605f);
  EXPECT_NEAR(w.clad_mach, 0.831159f, 2e-5f * 0.831159f);
  EXPECT_NEAR(w.cmad_mach, -1.05292f, 2e-5f * 1.05292f);
  EXPECT_NEAR(w.cmad_const, -3.77135f, 2e-5f * 3.77135f);
  // CLAD / K per degree, as the wing's angle-of-attack-rate step forms it.
  const float b2 = 1.5f * 1.5f - 1.0f;
  EXPECT_NEAR((1.5f * 1.5f * w.clad_mach - w.clad_const) / (57.29578f * b2), -0.0130682f, 2e-7f);
  // n above 1: the subsonic-trailing-edge terms are absent, and the arcsin
  // arguments all lie within -1 to 1 (no error line).
  EXPECT_TRUE(listing().empty());
}

// Planforms outside the theory leave the words as they were: r = 1 (taper 1),
// r below 0 (a large q), a sonic or supersonic leading edge, and leading-edge
// parameters so near 1 that the sum of its singular terms is not defined.
TEST_F(LookupTest, CalcaRejectsPlanformsOutsideTheTheory) {
  struct Case {
    float mach, aspect, taper, tan_le;
    const char* why;
  };
  const Case cases[] = {
      {1.5f, 2.0f, 1.0f, 2.0f, "taper 1 gives r = 1"},
      {1.5f, 0.5f, 0.25f, 2.0f, "q = 3.2 gives r below 0"},
      {1.5f, 4.0f, 0.25f, 1.118034f, "sonic leading edge, m = 1"},
      {1.5f, 4.0f, 0.25f, 1.0f, "supersonic leading edge, m = 1.118"},
      {1.5f, 4.0f, 0.25f, 1.119f, "m = 0.9991, within 0.003 of 1"},
      {1.5f, 4.0f, 0.99995f, 2.0f, "r within 1.0E-4 of 1"},
  };
  CalcaWords near;
  ASSERT_TRUE(calca_functions(1.5f, 4.0f, 0.25f, deg_of_tan(1.1293), near)) << "m = 0.99";
  ASSERT_TRUE(calca_functions(1.5f, 4.0f, 0.999f, deg_of_tan(2.0), near)) << "r = 0.9997";
  for (const Case& c : cases) {
    CalcaWords w{7.0f, 7.0f, 7.0f, 7.0f};
    EXPECT_FALSE(calca_functions(c.mach, c.aspect, c.taper, deg_of_tan(c.tan_le), w)) << c.why;
    EXPECT_EQ(w.clad_const, 7.0f) << c.why;
    EXPECT_EQ(w.cmad_const, 7.0f) << c.why;
  }
}

// Across the planforms the theory accepts, every word is a number, also with
// the leading-edge parameter at 0.99, taper ratios near 1 and trailing-edge
// parameters on both sides of 1.
TEST_F(LookupTest, CalcaGivesNumbersOverTheAcceptedRange) {
  int accepted = 0;
  for (float mach : {1.1f, 1.5f, 2.0f, 3.0f})
    for (float aspect : {1.0f, 2.0f, 4.0f, 8.0f})
      for (float taper : {0.25f, 0.5f, 0.9f, 0.999f})
        for (float m : {0.2f, 0.5f, 0.8f, 0.95f, 0.99f}) {
          const float beta = std::sqrt(mach * mach - 1.0f);
          CalcaWords w;
          if (!calca_functions(mach, aspect, taper, deg_of_tan(beta / m), w)) continue;
          ++accepted;
          for (float v : {w.clad_const, w.clad_mach, w.cmad_mach, w.cmad_const})
            EXPECT_TRUE(std::isfinite(v)) << mach << ' ' << aspect << ' ' << taper << ' ' << m;
        }
  EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace veldor
