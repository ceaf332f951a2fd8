#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "run/checks.hpp"

using namespace veldor;

namespace {

// An independent 1962 standard atmosphere from its SI definition: the
// molecular-scale temperature profile (linear in geopotential altitude up to
// 90 km, in geometric altitude above) and the hydrostatic equation with
// inverse-square gravity, integrated numerically from sea level. The earth
// radius is the program's 20890856 ft, on which its layer tables rest (the
// 90 km base lies at 291160 geopotential ft with it).
constexpr double kR0 = 20890856.0 * 0.3048;  // m
constexpr double kG0 = 9.80665;
constexpr double kM0 = 28.9644;
constexpr double kRstar = 8314.32;
constexpr double kFt = 0.3048;

struct Node {
  double alt;  // km: geopotential below 90 km geometric, geometric above
  double tm;   // K
  double m;    // molecular weight (upper region)
};
const std::vector<Node> kLower = {{-5, 320.65, 0},  {0, 288.15, 0},  {11, 216.65, 0},
                                  {20, 216.65, 0},  {32, 228.65, 0}, {47, 270.65, 0},
                                  {52, 270.65, 0},  {61, 252.65, 0}, {79, 180.65, 0},
                                  {90.0 * kR0 / (kR0 + 90000.0), 180.65, 0}};
const std::vector<Node> kUpper = {
    {90, 180.65, 28.9644},  {100, 210.65, 28.88},   {110, 260.65, 28.56},
    {120, 360.65, 28.07},   {150, 960.65, 26.92},   {160, 1110.65, 26.66},
    {170, 1210.65, 26.40},  {190, 1350.65, 25.85},  {230, 1550.65, 24.70},
    {300, 1830.65, 22.66},  {400, 2160.65, 19.94},  {500, 2420.65, 17.94},
    {600, 2590.65, 16.84},  {700, 2700.65, 16.17}};

// Linear in the table, the end segments extended.
double interp(const std::vector<Node>& t, double x, double Node::*v) {
  std::size_t i = 1;
  while (i + 1 < t.size() && t[i].alt < x) ++i;
  const Node& a = t[i - 1];
  const Node& b = t[i];
  return a.*v + (b.*v - a.*v) * (x - a.alt) / (b.alt - a.alt);
}

// Molecular-scale temperature and molecular weight at geometric z (m).
void profile(double z, double& tm, double& m) {
  if (z <= 90000.0) {
    const double h = kR0 * z / (kR0 + z);
    tm = interp(kLower, h / 1000.0, &Node::tm);
    m = kM0;
  } else {
    tm = interp(kUpper, z / 1000.0, &Node::tm);
    m = interp(kUpper, z / 1000.0, &Node::m);
  }
}

double dlnp(double z) {
  double tm, m;
  profile(z, tm, m);
  const double g = kR0 / (kR0 + z);
  return -kG0 * kM0 / (kRstar * tm) * g * g;
}

// Temperature (deg R) and pressure (lb/sq ft) at geometric z (ft).
void reference(double zft, double& t, double& p) {
  const double z = zft * kFt;
  const int steps = 20000 + static_cast<int>(std::fabs(z) / 20.0);
  const double h = z / steps;
  double lnp = std::log(101325.0);
  for (int i = 0; i < steps; ++i) {  // Simpson per step
    const double a = i * h;
    lnp += h / 6.0 * (dlnp(a) + 4.0 * dlnp(a + h / 2) + dlnp(a + h));
  }
  double tm, m;
  profile(z, tm, m);
  t = tm * m / kM0 * 1.8;
  p = std::exp(lnp) / 47.88025898;
}

}  // namespace

GTEST_TEST(Atmosphere, KnownValues) {
  struct Case {
    float z, t, p, ptol;
  };
  const Case cases[] = {
      {0.0f, 518.67f, 2116.22f, 0.05f},          // sea level
      {36151.8f, 389.97f, 472.68f, 0.05f},       // tropopause (11 km geopotential)
      {36089.0f, 390.19f, 474.1f, 0.1f},         // 36089 geometric ft is below it
      {50000.0f, 389.97f, 243.6f, 0.1f},
      {328084.0f, 378.07f, 0.000628f, 0.000002f},  // 100 km
  };
  for (const Case& c : cases) {
    float t = 0, p = 0;
    ATMOS(c.z, t, p);
    EXPECT_NEAR(t, c.t, 0.02f) << "z " << c.z;
    EXPECT_NEAR(p, c.p, c.ptol) << "z " << c.z;
  }
}

GTEST_TEST(Atmosphere, MatchesHydrostaticIntegrationOverTheWholeRange) {
  // From below the lowest base to beyond the top one, both ends extended.
  std::vector<double> zs = {-20000, -16404, 0, 36089, 65617, 104987, 154199, 170604, 200131,
                            259186, 262000, 291160, 295276, 300000, 328084, 360892, 393701,
                            492126, 524934, 557743, 623360, 754593, 984252, 1312336,
                            1640420, 1968504, 2296588, 2500000};
  for (double z = -16000; z < 2400000; z += 7919) zs.push_back(z);
  for (double z : zs) {
    float t = 0, p = 0;
    ATMOS(static_cast<float>(z), t, p);
    double tr, pr;
    reference(z, tr, pr);
    EXPECT_NEAR(t, tr, 2e-5 * tr + 0.01) << "z " << z;
    EXPECT_NEAR(p, pr, 2e-4 * pr) << "z " << z;
  }
}

GTEST_TEST(Atmosphere, ContinuousAtEveryBaseAndTheChangeOfRegion) {
  // Geometric altitudes of the lower bases, 79 km included, and the upper bases.
  const double r0 = 20890856.0;
  std::vector<double> zs;
  for (double h : {36089.0, 65617.0, 104987.0, 154199.0, 170604.0, 200131.0, 259186.0})
    zs.push_back(r0 * h / (r0 - h));
  for (double z : {295276.0, 328084.0, 360892.0, 393701.0, 492126.0, 524934.0, 557743.0,
                   623360.0, 754593.0, 984252.0, 1312336.0, 1640420.0, 1968504.0})
    zs.push_back(z);
  for (double z : zs) {
    float t1, p1, t2, p2;
    ATMOS(static_cast<float>(z - 0.5), t1, p1);
    ATMOS(static_cast<float>(z + 0.5), t2, p2);
    EXPECT_NEAR(t1, t2, 0.02f) << "z " << z;
    EXPECT_NEAR(p1, p2, 1e-4f * p1) << "z " << z;
  }
  float t, p;
  ATMOS(295276.0f, t, p);
  EXPECT_NEAR(p, 0.003431f, 0.000001f);
  ATMOS(295277.0f, t, p);
  EXPECT_NEAR(p, 0.003431f, 0.000001f);
}
