// Oblique-shock wave angle (FIG68), inverse Prandtl-Meyer function (MACH2)
// and the shock and isentropic relations of the shock-expansion methods.
#include "supersonic/shock.hpp"

#include <cmath>

#include "blocks/constants.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

ObliqueShock FIG68(float mach, float delta) {
  if (mach < 1.0f) return {0.0f, kShockSubsonic};
  const float mu = RAD * ARCSIN(1.0f / mach);
  if (mach == 1.0f && delta == 0.0f) return {mu, kShockAttached};
  if (mach == 1.0f && delta > 0.0f) return {0.0f, kShockDetached};
  if (delta < 0.0f) return {mu, kShockNegative};
  if (delta == 0.0f) return {mu, kShockAttached};

  const float m = mach * mach;
  // sin^2 of the wave angle at the largest deflection, and that deflection
  // from cot delta = tan beta ((gamma + 1) m / (2 (m sin^2 beta - 1)) - 1).
  const float s_d = (std::sqrt(9.0f * m * m + 12.0f * m + 60.0f) + 3.0f * m - 5.0f) / (7.0f * m);
  const float beta_d = ARCSIN(std::sqrt(s_d));
  const float delta_max =
      RAD * std::atan(1.0f / ((1.2f * m / (s_d * m - 1.0f) - 1.0f) * std::tan(beta_d)));
  if (delta > delta_max) return {delta_max, kShockDetached};
  if (delta == delta_max) return {RAD * beta_d, kShockAttached};

  // x = sin^2 beta is the weak (middle) root of x^3 + b x^2 + c x + d = 0.
  const float sd = std::sin(delta / RAD);
  const float s = sd * sd;
  const float b = -1.4f * s - (m + 2.0f) / m;
  const float c = s * (0.4f / m + 1.44f) + (2.0f * m + 1.0f) / (m * m);
  const float d = -(1.0f - s) / (m * m);
  const float p = c - b * b / 3.0f;
  const float q = (2.0f * b * b * b - 9.0f * b * c + 27.0f * d) / 27.0f;
  const float phi = ARCCOS(-q / (2.0f * std::sqrt(-p * p * p / 27.0f))) / 3.0f;
  const float x = -b / 3.0f + 2.0f * std::sqrt(-p / 3.0f) * std::cos(phi + 240.0f / RAD);
  return {RAD * ARCSIN(std::sqrt(x)), kShockAttached};
}

PrandtlMeyerInverse MACH2(float nu) {
  if (nu < 0.0f) return {1.0f, kPmNegative};
  if (nu == 0.0f) return {1.0f, kPmConverged};
  if (nu > 130.0f) return {1000.0f, kPmTooLarge};
  const float target = nu / RAD;
  float x = 1.0f;  // sqrt(M^2 - 1)
  int istat = kPmNoConvergence;
  for (int step = 0; step < 30; ++step) {
    const float f = 2.44949f * std::atan(x / 2.44949f) - std::atan(x) - target;
    if (std::fabs(f) <= 2.0e-6f) {
      istat = kPmConverged;
      break;
    }
    const float x2 = x * x;
    x -= (x2 + 1.0f) * (x2 + 6.0f) * f / (5.0f * x2);
  }
  return {std::sqrt(x * x + 1.0f), istat};
}

namespace shock {

float prandtl_meyer(float m) {
  const float x = std::sqrt(std::fmax(m * m - 1.0f, 0.0f));
  return RAD * (2.4495f * std::atan(0.40825f * x) - std::atan(x));
}

float dynamic_over_total(float m) {
  const float m2 = m * m;
  return 0.7f * m2 / std::pow(1.0f + 0.2f * m2, 3.5f);
}

float dynamic_pressure_ratio(float m, float beta, float d) {
  const float sb = std::sin(beta / RAD);
  const float sbd = std::sin(std::fabs(beta + d) / RAD);
  const float mn2 = m * m * sb * sb;
  return (mn2 + 5.0f) / (6.0f * m * m * sbd * sbd);
}

float downstream_mach(float m, float beta, float d) {
  const float sb = std::sin(beta / RAD);
  const float mn2 = m * m * sb * sb;
  return std::sqrt((mn2 + 5.0f) / (7.0f * mn2 - 1.0f)) / std::sin(std::fabs(beta + d) / RAD);
}

}  // namespace shock
}  // namespace veldor
