// The aileron charts LATFLP reads (src/controls/lateral_control_charts.hpp)
// as the chart generator writes them: the given rows kept, every other entry
// the vortex-lattice value scaled as the generator scales it.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/lateral_control_charts.hpp"
#include "vlm/charts.hpp"
#include "vlm/vlm.hpp"

namespace {

using namespace vlm;
namespace lcc = veldor::lateral_control_charts;
const Lattice kBase{40, 8, 0, 0};

// 6.2.1.1-23 at sweep 40, eta 0.7, beta A / kappa 4, taper 0.5: the lattice's
// C' times the given-over-lattice ratios of the two given rows at eta 0.7
// (0.163 at (-40, 2, 0), 0.38 at (60, 8, 1)) blended by u = ((40 + 40) / 100
// + log2(4 / 2) / 2 + 0.5) / 3 = 0.6. The given rows stand as given.
GTEST_TEST(LateralControlCharts, RollParameterIsTheScaledLattice) {
  const double c = charts::control_roll_param(40, 0.7, 4, 0.5, kBase);
  const double q1 = 0.163 / charts::control_roll_param(-40, 0.7, 2, 0, kBase);
  const double q2 = 0.38 / charts::control_roll_param(60, 0.7, 8, 1, kBase);
  const double want = c * (q1 + (q2 - q1) * 0.6);
  EXPECT_NEAR(lcc::fig_6_2_1_1_23.y[1][1][2][7], want, 6e-4 * want);
  const double g1[11] = {0, 0.005, 0.014, 0.03, 0.055, 0.087, 0.126, 0.163, 0.197, 0.222, 0.245};
  const double g2[11] = {0, 0.014, 0.04, 0.094, 0.155, 0.23, 0.306, 0.38, 0.458, 0.519, 0.578};
  for (int j = 0; j < 11; ++j) {
    EXPECT_FLOAT_EQ(lcc::fig_6_2_1_1_23.y[0][0][0][j], static_cast<float>(g1[j]));
    EXPECT_FLOAT_EQ(lcc::fig_6_2_1_1_23.y[2][2][3][j], static_cast<float>(g2[j]));
  }
  // A control over more span rolls more: every curve rises along eta.
  for (const auto& lam : lcc::fig_6_2_1_1_23.y)
    for (const auto& bak : lam)
      for (const auto& curve : bak)
        for (int j = 1; j < 11; ++j) EXPECT_GT(curve[j], curve[j - 1]);
}

// 6.2.2.1-9 at A 6, inboard end 0.4, taper 0.5: the given A 3 curves at
// taper 0.25 (-0.275 at 0.4) and 1 (-0.361) linear in taper, times the
// lattice's yaw factor at A 6 over that at A 3 (to the table's 1e-4).
GTEST_TEST(LateralControlCharts, YawFactorIsTheGivenCurveTimesTheLatticeTrend) {
  const double k3 = -0.275 + (-0.361 + 0.275) * (0.25 / 0.75);
  const double ratio = charts::aileron_yaw_factor(6, 0.4, 0.5, kBase) /
                       charts::aileron_yaw_factor(3, 0.4, 0.5, kBase);
  EXPECT_NEAR(lcc::fig_6_2_2_1_9.y[1][2][2], k3 * ratio, 1.5e-4);
  const double given[7] = {-0.285, -0.278, -0.275, -0.282, -0.289, -0.3, -0.315};
  for (int j = 0; j < 7; ++j) {
    EXPECT_FLOAT_EQ(lcc::fig_6_2_2_1_9.y[0][0][j], static_cast<float>(given[j]));
    EXPECT_FLOAT_EQ(lcc::fig_6_2_2_1_9.y[3][0][j], -0.361f);
  }
}

}  // namespace
