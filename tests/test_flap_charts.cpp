// The flap charts that several device methods share: the thin-airfoil curve
// of the theoretical flap effectiveness and the limits of the span factor.
#include <gtest/gtest.h>

#include "controls/flap_charts.hpp"
#include "flap_oracles.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

using namespace flapchart;

// The zero-thickness curve of 6.1.1.1-39A is 2 pi tau of thin-airfoil theory
// (2.487, 3.826, 5.142 at 0.1, 0.25, 0.5), as digitised to 1 %; the thicker
// curves lie above it and rise with the flap-chord ratio.
GTEST_TEST(FlapCharts, TheoreticalEffectivenessIsThinAirfoilAtZeroThickness) {
  struct Case {
    double e, two_pi_tau;
  };
  for (Case c : {Case{0.1, 2.487}, Case{0.25, 3.826}, Case{0.5, 5.142}}) {
    EXPECT_NEAR(2.0 * oracle::kPi * oracle::tau(c.e), c.two_pi_tau, 5e-4);
    EXPECT_NEAR(TLINEX(fig_6_1_1_1_39A, 0.0f, static_cast<float>(c.e)), c.two_pi_tau,
                0.01 * c.two_pi_tau);
  }
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_NEAR(fig_6_1_1_1_39A.y[0][k], 2.0 * oracle::kPi * oracle::tau(fig_6_1_1_1_39A.x2[k]),
                0.01 * fig_6_1_1_1_39A.y[0][k]);
  for (std::size_t t = 1; t < 8; ++t)
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_GE(fig_6_1_1_1_39A.y[t][k], fig_6_1_1_1_39A.y[t - 1][k]);
      if (k) {
        EXPECT_GT(fig_6_1_1_1_39A.y[t][k], fig_6_1_1_1_39A.y[t][k - 1]);
      }
    }
}

// Kb runs from 0 at the root to 1 at the tip on every taper curve, rising.
GTEST_TEST(FlapCharts, SpanFactorRunsFromRootToTip) {
  for (std::size_t l = 0; l < 3; ++l) {
    EXPECT_EQ(fig_6_1_4_1_15.y[l][0], 0.0f);
    EXPECT_EQ(fig_6_1_4_1_15.y[l][11], 1.0f);
    for (std::size_t k = 1; k < 12; ++k) EXPECT_GT(fig_6_1_4_1_15.y[l][k], fig_6_1_4_1_15.y[l][k - 1]);
  }
}

}  // namespace
}  // namespace veldor
