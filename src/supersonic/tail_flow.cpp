// Dynamic-pressure ratio and local Mach number at the horizontal tail when
// it lies outside the wing wake (DPRESR): the flow is followed along the
// surface of the wing root section that faces the tail, six straight
// segments, through the leading-edge shock or expansion, the turns at the
// four inner corners and the turn back to the free-stream direction at the
// trailing edge; the wave from each chord station reaches the tail station
// at its own height, and the tail takes the flow between the waves about it.
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/shock.hpp"

namespace veldor::supersonic {
namespace {

using shock::downstream_mach;
using shock::dynamic_over_total;
using shock::dynamic_pressure_ratio;
using shock::prandtl_meyer;

// The oblique shock that turns a flow of Mach m by turn degrees; a turn
// beyond the largest deflection is taken at the largest one (one repeated
// call). turn receives the deflection used.
ObliqueShock attached_shock(float m, float& turn) {
  ObliqueShock s = FIG68(m, turn);
  if (s.istat == kShockDetached) {
    turn = s.beta;
    s = FIG68(m, turn);
  }
  return s;
}

// Height at the tail station xt (along the free stream from the root
// leading edge) of the straight wave from chord station x, inclined at phi
// (radians) to the chord, with the chord at the angle of attack a.
float wave_height(float xt, float x, float a, float phi) {
  return ((xt * std::cos(a) - x) * std::sin(phi) - xt * std::sin(a) * std::cos(phi)) / std::cos(phi - a);
}

}  // namespace

TailFlow tail_flow(float zt, float whw, float alpha, float eps) {
  State& s = st();
  TailFlow f;
  const float cr = s.wingi.r(surfi::CHRDR);
  float slope[6];
  for (int k = 0; k < 6; ++k) slope[k] = s.wingi.r(surfi::SLOPE + k);
  const float m0 = s.supdw.r(supdw::MACH);
  if (!(m0 > 1.0f)) {
    f.subsonic = true;
    f.mach = m0;
    return f;
  }

  // 1. Tail station and depth of the wake centre line there.
  const float a = alpha / RAD;
  const float lw = s.wingd.r(surf::XWHT) + cr, hw = s.wingd.r(surf::ZWHT);
  const float xt = lw / std::cos(a) + (hw - lw * std::tan(a)) * std::sin(a);
  s.supdw.set(supdw::XTAIL, xt);
  const float h = (xt - cr * std::cos(a)) * std::tan(eps) + cr * std::sin(a);
  s.supdw.set(supdw::HWAKE, h);

  // 2. The surface followed and its leading-edge turn (positive: expansion).
  const bool up = zt > 0.0f;
  const float delta0 = up ? RAD * a - slope[0] : -RAD * a - slope[0];
  s.supdw.set(supdw::DELTA0, delta0);
  auto x_of = [cr](int k) { return cr * static_cast<float>(k) / 5.0f; };

  // The corners k = 2..6 from the state of station k - 1 by Prandtl-Meyer.
  auto expand = [&f](int k, float turn, float& nu) {
    nu += turn;
    f.m[k] = MACH2(nu).mach;
    f.r[k] = f.r[k - 1] * dynamic_over_total(f.m[k]) / dynamic_over_total(f.m[k - 1]);
  };

  if (delta0 >= 0.0f) {
    // 3. Leading-edge expansion; the waves drawn at the free-stream Mach angle.
    const float phi = std::atan(1.0f / std::sqrt(m0 * m0 - 1.0f)) + a;
    for (int k = 0; k < 6; ++k) {
      const float z = wave_height(xt, x_of(k), a, phi);
      // Heights above the wake centre line: above the leading edge plus the
      // depth of the centre line below it (the lower waves mirrored).
      f.z[k] = (up ? z : -std::fabs(z)) + h;
    }
    float nu = prandtl_meyer(m0) + delta0;
    f.m[0] = MACH2(nu).mach;
    f.r[0] = dynamic_over_total(f.m[0]) / dynamic_over_total(m0);
    for (int k = 1; k < 6; ++k) expand(k, slope[k - 1] - slope[k], nu);
  } else {
    // 4. Leading-edge shock, at the largest deflection when detached.
    float turn = -delta0;
    const ObliqueShock le = attached_shock(m0, turn);
    s.supdw.set(supdw::SHKLE, le.beta);
    const float theta = a - le.beta / RAD;
    for (int k = 0; k < 6; ++k) {
      const float z = wave_height(xt, x_of(k), a, theta);
      f.z[k] = (up ? std::fabs(z) : z) + h;
    }
    f.r[0] = dynamic_pressure_ratio(m0, le.beta, -turn);
    f.m[0] = downstream_mach(m0, le.beta, -turn);
    f.stations = 1;
    if (f.m[0] < 1.0f) {
      f.subsonic = true;
      f.mach = f.m[0];
      return f;
    }
    bool expanded = false;
    float nu = 0.0f;
    for (int k = 1; k < 6; ++k) {
      const float d = slope[k - 1] - slope[k];
      if (!expanded && d <= 0.0f) {
        float dk = -d;
        const ObliqueShock c = attached_shock(f.m[k - 1], dk);
        f.r[k] = f.r[k - 1] * dynamic_pressure_ratio(f.m[k - 1], c.beta, -dk);
        f.m[k] = downstream_mach(f.m[k - 1], c.beta, -dk);
        f.stations = k + 1;
        // Subsonic behind a corner shock: no wave reaches the tail beyond it.
        if (f.m[k] < 1.0f) {
          f.subsonic = true;
          f.mach = f.m[k];
          return f;
        }
        continue;
      }
      if (!expanded) {
        expanded = true;
        nu = prandtl_meyer(f.m[k - 1]);
      }
      expand(k, d, nu);
    }
  }
  f.stations = 6;

  // 5. Trailing edge: the turn back to the free-stream direction, a shock
  // when it turns the flow towards the surface's outer side.
  const float d7 = up ? slope[5] - RAD * a : slope[5] + RAD * a;
  if (d7 < 0.0f) {
    float turn = -d7;
    s.supdw.set(supdw::DELTTE, turn);
    const ObliqueShock te = attached_shock(f.m[5], turn);
    s.supdw.set(supdw::DELTTE, turn);
    s.supdw.set(supdw::SHKTE, te.beta);
    f.r[6] = f.r[5] * dynamic_pressure_ratio(f.m[5], te.beta, -turn);
    f.m[6] = downstream_mach(f.m[5], te.beta, -turn);
  } else {
    float nu = prandtl_meyer(f.m[5]);
    expand(6, d7, nu);
  }
  f.stations = 7;

  // 6. The tail beyond the trailing-edge wave takes the flow between the
  // waves about it (in the order of their heights); between the wake edge
  // and that wave the ratio runs from 1 to that behind the trailing edge.
  const float side = up ? f.z[5] : -f.z[5];  // distance of that wave from the centre line
  const float dist = std::fabs(zt);
  if (dist > side || side - whw <= 0.0f) {
    float zs[6], rs[6], ms[6];
    for (int k = 0; k < 6; ++k) {
      int j = k;
      while (j > 0 && zs[j - 1] > f.z[k]) {
        zs[j] = zs[j - 1];
        rs[j] = rs[j - 1];
        ms[j] = ms[j - 1];
        --j;
      }
      zs[j] = f.z[k];
      rs[j] = f.r[k];
      ms[j] = f.m[k];
    }
    f.qoq = TBFUNX(zt, Reals(zs), Reals(rs), 0, 0, "QNFY", "DPRESR").y;
    f.mach = TBFUNX(zt, Reals(zs), Reals(ms), 0, 0, "MJ  ", "DPRESR").y;
  } else {
    f.qoq = 1.0f + (f.r[6] - 1.0f) * (dist - whw) / (side - whw);
    f.mach = m0;
  }
  return f;
}

void DPRESR(float zt, float whw, float alpha, float eps, float& qoq, float& ml) {
  const TailFlow f = tail_flow(zt, whw, alpha, eps);
  ml = f.mach;
  if (!f.subsonic) qoq = f.qoq;
}

}  // namespace veldor::supersonic
