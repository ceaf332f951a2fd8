// Small helpers shared by the transonic configuration steps.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"

namespace veldor::trans {

inline bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

// The Mach index of the condition (1 to 20) and its Mach number.
inline int mach_index() { return std::clamp(st().overly.ival(overly::IMACH), 1, 20); }
inline float current_mach() { return st().flgtcd.r(flgtcd::MACH + (mach_index() - 1)); }

// A number that is neither a marker nor a non-number.
inline bool value(float v) { return !is_marker(v) && std::isfinite(v); }
inline bool values(std::initializer_list<float> v) {
  return std::all_of(v.begin(), v.end(), [](float x) { return value(x); });
}
// A value held in the blocks' words whose size is that of a marker (a blank
// row, a missing value of any kind).
inline bool missing_in_magnitude(float v) { return std::fabs(v) == UNUSED; }

// The square root of x for the tables built at compile time (Newton's
// iteration; 0 for x not above 0).
constexpr double root(double x) {
  double r = x < 1.0 ? 1.0 : x;
  for (int i = 0; i < 60; ++i) r = 0.5 * (r + x / r);
  return x > 0.0 ? r : 0.0;
}

// The records of one surface on the body: the surface's geometry and
// section input, its block and the pair's, the pair's areas of SUPWBB and
// WHWB, its transonic record and its x position.
struct PairRecords {
  View<lay::SurfA> g;
  CView<lay::SurfI> in;
  View<lay::Iom> alone;
  View<lay::Iom> pair;
  View<lay::SupwbbComb> w;
  View<lay::WhwbArea> area;
  View<lay::SbetaTra> tra;
  float xs;  // XW or XH
};

inline PairRecords wing_records() {
  State& s = st();
  return {s.wingd.sub(surf::A),     s.wingi.part<lay::SurfI>(), s.iwing.part<lay::Iom>(), s.ibw.part<lay::Iom>(),
          s.supwbb.sub(supwbb::WB), s.whwb.sub(whwb::WB),        s.sbeta.sub(sbeta::TRA),  s.syntss.r(syntss::XW)};
}

inline PairRecords tail_records() {
  State& s = st();
  return {s.htdata.sub(surf::A),    s.hti.part<lay::SurfI>(), s.iht.part<lay::Iom>(),  s.ibh.part<lay::Iom>(),
          s.supwbb.sub(supwbb::BT), s.whwb.sub(whwb::HB),      s.sbeta.sub(sbeta::TRAH), s.syntss.r(syntss::XH)};
}

}  // namespace veldor::trans
