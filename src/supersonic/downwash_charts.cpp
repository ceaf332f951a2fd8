// Supersonic downwash charts: vortex-sheet displacement at the tail and the
// chains of downwash-slope charts, each read first at (X, Z), then at (that
// reading, beta A), then through the span position Y.
#include "supersonic/downwash_charts.hpp"

#include "lookup/lookup.hpp"

namespace veldor::supersonic {
namespace {

// Vortex-sheet displacement factor against X, curves of beta A.
// chart-data: published
constexpr XChart2<5, 2> fig_74A{"4.4.1-74A", "SDDVC", {0.5, 1.5, 3, 5, 6}, {8, 12},
    {{0.5, 0.81, 1.5, 2.47, 2.93}, {0.3, 0.61, 1.21, 2, 2.38}}, {1, 1}, {1, 1}};
// chart-data: published
constexpr XChart2<8, 4> fig_74B_25{"4.4.1-74B", "SDDVC", {0.5, 0.75, 1.5, 2, 2.5, 3, 3.5, 6}, {2, 4, 8, 12},
    {{1.25, 1.6, 1.6, 2.07, 2.96, 3.81, 4.67, 9.03},
     {0.7, 0.75, 1.12, 1.49, 1.94, 2.51, 2.51, 2.51},
     {0.41, 0.46, 0.7, 0.9, 1.11, 1.32, 1.52, 2.58},
     {0.31, 0.33, 0.5, 0.63, 0.8, 0.96, 1.11, 1.89}},
    {2, 2}, {2, 2}};
// chart-data: published
constexpr XChart2<8, 4> fig_74B_50{"4.4.1-74B", "SDDVC", {0.5, 0.75, 1.5, 2, 2.5, 3, 3.5, 6}, {2, 4, 8, 12},
    {{1.1, 1.5, 1.5, 1.96, 2.75, 3.56, 4.38, 8.33},
     {0.6, 0.67, 1, 1.3, 1.63, 2.08, 2.52, 2.52},
     {0.31, 0.34, 0.54, 0.7, 0.86, 1.02, 1.18, 1.94},
     {0.22, 0.221, 0.32, 0.45, 0.58, 0.7, 0.81, 1.4}},
    {2, 2}, {2, 2}};
// chart-data: published
constexpr XChart2<5, 3> fig_74C_25{"4.4.1-74C", "SDDVC", {0.5, 1, 2, 3.5, 6}, {3.2, 6.4, 12.8},
    {{0.91, 1.03, 1.46, 2.41, 4.16}, {0.5, 0.6, 0.94, 1.58, 2.66}, {0.25, 0.32, 0.62, 1.08, 1.81}},
    {2, 1}, {2, 2}};
// chart-data: published
constexpr XChart2<5, 3> fig_74C_50{"4.4.1-74C", "SDDVC", {0.5, 1, 2, 3.5, 6}, {3.2, 6.4, 12.8},
    {{0.91, 1.03, 1.4, 2.31, 3.99}, {0.5, 0.56, 0.88, 1.46, 2.41}, {0.25, 0.32, 0.57, 0.96, 1.59}},
    {2, 1}, {2, 2}};
// chart-data: published
constexpr XChart2<5, 4> fig_74D{"4.4.1-74D", "SDDVC", {1, 1.5, 2, 3.75, 6}, {2, 4, 8, 12},
    {{1, 1.41, 1.88, 4, 6.77}, {0.51, 0.6, 0.71, 1.37, 2.2}, {0.29, 0.3, 0.37, 0.66, 1.02},
     {0.13, 0.12, 0.2, 0.4, 0.69}},
    {2, 1}, {2, 2}};

// Taper 0.
// chart-data: published
constexpr XChart2<6, 4> fig_76A1{"4.4.1-76A1", "SDWA", {0.9, 1, 1.2, 1.4, 1.6, 2.4}, {0, 0.1, 0.3, 0.5},
    {{0.9, 1.18, 1.65, 1.95, 2.1, 2.34}, {0.55, 0.84, 1.3, 1.6, 1.74, 2}, {0, 0, 0.5, 0.87, 1.1, 1.5},
     {0, 0, 0, 0.3, 0.61, 1}},
    {2, 1}, {0, 2}};
// chart-data: published
constexpr XChart2<2, 3> fig_76A2{"4.4.1-76A2", "SDWA", {0, 3}, {4, 8, 12}, {{0, 4.45}, {0, 3}, {0, 2.5}},
    {0, 1}, {1, 1}};
// chart-data: published
constexpr XChart2<2, 5> fig_76A3{"4.4.1-76A3", "SDWA", {0, 3}, {0, 0.3, 0.4, 0.6, 0.8},
    {{0, 0.6}, {-0.04, 0.54}, {-0.09, 0.44}, {-0.17, 0.35}, {-0.28, 0.26}}, {0, 1}, {0, 2}};

// Taper 1.
// chart-data: published
constexpr XChart2<8, 4> fig_76B1{"4.4.1-76B1", "SDWB", {1, 1.2, 1.4, 1.5, 1.6, 2, 2.2, 2.4}, {0, 0.1, 0.3, 0.5},
    {{0.32, 0.74, 1.21, 1.39, 1.44, 1.56, 1.62, 1.77},
     {0.11, 0.6, 1.1, 1.25, 1.3, 1.42, 1.5, 1.62},
     {0, 0.2, 0.76, 1, 1.1, 1.34, 1.42, 1.47},
     {0, 0, 0, 0.5, 0.75, 1.06, 1.12, 1.2}},
    {2, 1}, {0, 2}};
// chart-data: published
constexpr XChart2<4, 4> fig_76B2{"4.4.1-76B2", "SDWB", {0, 0.8, 1.7, 3}, {2, 4, 8, 12},
    {{0, 0.6, 4.43, 12.7}, {0, 0.8, 1.7, 3}, {0, 0.4, 0.8, 1.4}, {0, 0.27, 0.5, 0.94}}, {0, 1}, {2, 2}};
// chart-data: published
constexpr XChart2<2, 3> fig_76B3{"4.4.1-76B3", "SDWB", {0, 5}, {0, 0.15, 0.3}, {{0, 1}, {0, 1.1}, {0, 1.2}},
    {0, 1}, {0, 2}};

// Tapers 0.25 and 0.5.
// chart-data: published
constexpr XChart2<7, 4> fig_76C1{"4.4.1-76C1", "SDWC", {0.9, 0.95, 1.12, 1.4, 1.8, 2.2, 2.4}, {0, 0.1, 0.3, 0.5},
    {{0.8, 1, 1.3, 1.63, 1.96, 2.08, 2.1}, {0, 0.7, 1, 1.39, 1.7, 1.81, 1.8}, {0, 0, 0.33, 0.85, 1.2, 1.4, 1.4},
     {0, 0, 0, 0.38, 0.79, 0.99, 1}},
    {2, 1}, {0, 2}};
// chart-data: published
constexpr XChart2<2, 6> fig_76C2{"4.4.1-76C2", "SDWC", {0, 2.5}, {2.7, 3.2, 5.4, 6.4, 10.7, 12.8},
    {{0, 4.6}, {0, 3.55}, {0, 2.9}, {0, 2.5}, {0, 1.84}, {0, 1.59}}, {0, 1}, {2, 2}};
// chart-data: published
constexpr Chart1 fig_76C3_25{"4.4.1-76C3", "SDWC", {0, 3, 3.5, 3.75, 4}, {0, 3, 3.5, 3.75, 4}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_76C3_50{"4.4.1-76C3", "SDWC", {0, 3, 3.5, 3.75, 4}, {0, 2.35, 3, 3.5, 3.5}, {0, 1}};
// chart-data: published
constexpr XChart2<2, 2> fig_76C4{"4.4.1-76C4", "SDWC", {0, 4}, {0, 0.3}, {{0, 0.78}, {0, 0.82}}, {0, 1}, {1, 1}};

// Forward-swept trailing edge, tapers 0, 0.25 and 0.5.
// chart-data: published
constexpr XChart2<5, 4> fig_76D1{"4.4.1-76D1", "SDWD", {1, 1.4, 1.8, 2.2, 2.4}, {0, 0.1, 0.3, 0.5},
    {{1.68, 2.77, 3.38, 3.6, 3.62}, {1.05, 2.11, 2.78, 3, 3}, {0, 1.2, 1.91, 2.23, 2.3}, {0, 0.2, 1.1, 1.45, 1.51}},
    {2, 1}, {0, 2}};
// chart-data: published
constexpr XChart2<5, 4> fig_76D2{"4.4.1-76D2", "SDWD", {0, 0.2, 0.3, 1, 4}, {2, 4, 8, 12},
    {{0, 0.1, 0.2, 1, 7}, {0, 0.2, 0.3, 1, 4}, {0, 0.6, 0.8, 1.2, 2.4}, {0, 0.4, 0.6, 1, 1.6}}, {0, 1}, {2, 2}};
// chart-data: published
constexpr Chart1<2> fig_76D3[3] = {{"4.4.1-76D3", "SDWD", {0, 5.5}, {0, 6.3}, {0, 1}},
                                {"4.4.1-76D3", "SDWD", {0, 5.5}, {0, 5.5}, {0, 1}},
                                {"4.4.1-76D3", "SDWD", {0, 5.5}, {0, 5}, {0, 1}}};
// chart-data: published
constexpr XChart2<5, 3> fig_76D4{"4.4.1-76D4", "SDWD", {0, 0.6, 1, 1.5, 6}, {0, 0.15, 0.3},
    {{0, 0.12, 0.2, 0.3, 1.2}, {0.04, 0.04, 0.18, 0.28, 1.14}, {0.04, 0.04, 0.12, 0.26, 0.96}}, {0, 1}, {1, 1}};

// Swept-back trailing edge.
// chart-data: published
constexpr XChart2<5, 4> fig_76E1{"4.4.1-76E1", "SDWE", {1, 1.4, 1.8, 2.2, 2.4}, {0, 0.1, 0.3, 0.5},
    {{1.68, 2.77, 3.38, 3.6, 3.62}, {1.05, 2.11, 2.78, 3, 3}, {0, 1.2, 1.91, 2.23, 2.3}, {0, 0.2, 1.1, 1.45, 1.51}},
    {2, 1}, {0, 2}};
// chart-data: published
constexpr XChart2<5, 2> fig_76E2{"4.4.1-76E2", "SDWE", {0, 1, 2, 3, 4}, {4, 5},
    {{0, 0.92, 1.97, 3, 4.1}, {0, 1.63, 3.36, 5.2, 7.3}}, {0, 1}, {2, 2}};
// chart-data: published
constexpr XChart2<2, 2> fig_76E3{"4.4.1-76E3", "SDWE", {0, 5.5}, {0.25, 0.5}, {{0, 5.5}, {0, 5}}, {0, 1}, {1, 1}};
// chart-data: published
constexpr XChart2<5, 3> fig_76E4{"4.4.1-76E4", "SDWE", {0, 0.6, 1, 1.5, 6}, {0, 0.15, 0.3},
    {{0, 0.12, 0.2, 0.3, 1.2}, {0.04, 0.04, 0.18, 0.28, 1.14}, {0.04, 0.04, 0.12, 0.26, 0.96}}, {0, 1}, {1, 1}};

}  // namespace

float sheet_74A(float x, float ba) { return INTERX(fig_74A, x, ba); }
// SDDVC calls this once per taper and keeps both readings, because a forward-swept edge with a
// positive half-chord sweep blends them with those of sheet_74C.
float sheet_74B(bool taper25, float x, float ba) {
  // The flag is the only taper choice, so false means 0.5 and no taper in between can be asked for
  // here. At x = 1.5 and beta A = 4 the two tables give 1.12 and 1.
  return taper25 ? INTERX(fig_74B_25, x, ba) : INTERX(fig_74B_50, x, ba);
}
// The flag works as in sheet_74B, but these curves stand at beta A 3.2, 6.4 and 12.8, so the two
// charts share no curve and a blend of them mixes interpolated readings.
float sheet_74C(bool taper25, float x, float ba) {
  return taper25 ? INTERX(fig_74C_25, x, ba) : INTERX(fig_74C_50, x, ba);
}
// This is the taper 1 end of the interpolation in SDDVC, again for every trailing-edge class. The
// caller multiplies the interpolated factor by beta and the angle in radians to get the shift of
// the sheet in wing semispans.
float sheet_74D(float x, float ba) { return INTERX(fig_74D, x, ba); }

// The chain passes one number from chart to chart, so the order of the readings matters. For x =
// 1.2, y = 0, z = 0.1 and ba = 8 the first chart gives 1.3, the second keeps 1.3, and the third
// gives 0.6 * 1.3 / 3 = 0.26.
float SDWA(float x, float y, float z, float ba) {
  // The first chart takes x and z, skipping y, which only the last one uses. Its height curves
  // start at 0, so z must be a magnitude; the caller passes the absolute value.
  const float t = INTERX(fig_76A2, INTERX(fig_76A1, x, z), ba);
  // Away from y = 0 the curves start below zero, so a small t can give a negative slope: t = 0 at
  // y = 0.3 reads -0.04.
  return INTERX(fig_76A3, t, y);
}

// The steps are those of SDWA on other tables, but here the slope grows with y. For x = 1.4, z =
// 0.1 and ba = 4, t stays 1.1, giving 0.22 at y = 0 and 0.264 at y = 0.3.
float SDWB(float x, float y, float z, float ba) {
  const float t = INTERX(fig_76B2, INTERX(fig_76B1, x, z), ba);
  return INTERX(fig_76B3, t, y);
}

// Both tapers share the first two charts and part only at the third. The caller copies f[0] and
// f[1] into its 0.25 and 0.5 slots, so their order must hold.
void SDWC(float x, float y, float z, float ba, float (&f)[2]) {
  const float t = INTERX(fig_76C2, INTERX(fig_76C1, x, z), ba);
  // The one-dimensional table rescales t for the taper before the span chart is read. At t = 3 it
  // gives 3 for taper 0.25 and 2.35 for 0.5, which at y = 0 become 0.585 and about 0.458.
  f[0] = INTERX(fig_76C4, TBFUNX(t, fig_76C3_25).y, y);
  f[1] = INTERX(fig_76C4, TBFUNX(t, fig_76C3_50).y, y);
}

// The caller adds the SDWB value as the taper 1 point after these three, then interpolates in
// taper, so f must run in rising taper order.
void SDWD(float x, float y, float z, float ba, float (&f)[3]) {
  const float t = INTERX(fig_76D2, INTERX(fig_76D1, x, z), ba);
  // Only the rescaling table changes with k. With x = 1.4, y = 0, z = 0.1 and ba = 4, t is 2.11;
  // the tables turn it into about 2.42, 2.11 and 1.92, and the span chart into about 0.483, 0.422
  // and 0.384.
  for (int k = 0; k < 3; ++k) f[k] = INTERX(fig_76D4, TBFUNX(t, fig_76D3[k]).y, y);
}

// Taper is resolved inside this chain, so the caller returns the result directly without its own
// taper interpolation.
float SDWE(float x, float y, float z, float ba, float taper) {
  // Unlike the second charts of the other chains, this one rises with beta A: a first reading of 3
  // stays 3 at beta A = 4 and becomes 5.2 at 5.
  const float t = INTERX(fig_76E2, INTERX(fig_76E1, x, z), ba);
  // The taper curves stand at 0.25 and 0.5; other tapers rest on how the lookup treats values
  // between or beyond them. With t = 3 and y = 0, taper 0.25 gives 0.6 and taper 0.5 about 0.545.
  return INTERX(fig_76E4, INTERX(fig_76E3, t, taper), y);
}

}  // namespace veldor::supersonic
