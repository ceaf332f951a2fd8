// Hand-filled records of a body alone at a subsonic flight condition.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "blocks/state.hpp"
#include "subsonic_fixture.hpp"

namespace veldor::testing_body {

inline constexpr float kPi = 3.1415927f;

// A flight condition at Mach m with RNNUB rn per foot and the given angles;
// the body angle of attack equals the angle of attack.
inline void body_condition(float m, float rn, std::initializer_list<float> al) {
  testing_subsonic::fresh_records();
  State& s = st();
  s.ibody.fill(iom::BIG_ROWS, UNUSED);
  s.units.open_scratch(6);
  s.units.open_scratch(12);
  testing_subsonic::set_mach(m);
  testing_subsonic::set_angles(al);
  s.flgtcd.set(flgtcd::RNNUB, rn);
  s.wingd.set(surf::CMACH, m);
  s.option.set(option::BLREF, 10.0f);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(m <= 0.6f ? flolog::LSUBS : flolog::LTRANS, 1);
  s.bdata.set(bdata::ALBOFF, 0.0f);
  std::size_t i = 0;
  for (float a : al) s.bdata.set(bdata::ALPHAB + i++, a);
  s.syntss.set(syntss::XCG, 0.0f);
  s.bdata.set(bdata::XCG, 0.0f);
}

inline void set_xcg(float x) {
  st().syntss.set(syntss::XCG, x);
  st().bdata.set(bdata::XCG, x);
}

// Body stations x with half-widths r, as the case checks complete a body
// given by X and R: S = pi r^2, P = 2 pi r. With camber, ZU and ZL are the
// circle's top and bottom shifted by the mean line z(x).
template <class Z>
inline void set_body(const std::vector<float>& x, const std::vector<float>& r, Z z) {
  State& s = st();
  s.bodyi.set(bodyi::NX, static_cast<float>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    s.bodyi.set(bodyi::X + i, x[i]);
    s.bodyi.set(bodyi::R + i, r[i]);
    s.bodyi.set(bodyi::S + i, kPi * r[i] * r[i]);
    s.bodyi.set(bodyi::P + i, 2.0f * kPi * r[i]);
    s.bodyi.set(bodyi::ZU + i, z(x[i]) + r[i]);
    s.bodyi.set(bodyi::ZL + i, z(x[i]) - r[i]);
  }
}
inline void set_body(const std::vector<float>& x, const std::vector<float>& r) {
  set_body(x, r, [](float) { return 0.0f; });
}

// A cone-cylinder of diameter d and length l at 20 equally spaced stations,
// the cone ending at station 1 + nose_steps.
inline void cone_cylinder(float d, float l, int nose_steps) {
  std::vector<float> x(20), r(20);
  for (int i = 0; i < 20; ++i) {
    x[static_cast<std::size_t>(i)] = l * static_cast<float>(i) / 19.0f;
    r[static_cast<std::size_t>(i)] =
        0.5f * d * std::fmin(1.0f, static_cast<float>(i) / static_cast<float>(nose_steps));
  }
  set_body(x, r);
}

}  // namespace veldor::testing_body
