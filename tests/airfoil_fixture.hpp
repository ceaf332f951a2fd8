// Shared set-up of the airfoil-module tests: the records as a case starts
// them, a designation card or user coordinates stored where the case input
// stores them, and a simple straight-tapered planform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blocks/state.hpp"
#include "case.hpp"
#include "geometry/airfoil.hpp"
#include "geometry/geometry.hpp"
#include "output/io.hpp"
#include "run/run.hpp"

namespace veldor::airfoil_test {

inline void fresh_case() {
  testcase::fresh({}, 0);
  State& s = st();
  s.wingi.setl(surfi::CAMBER, false);
  s.hti.setl(surfi::CAMBER, false);
  s.vti.setl(surfi::CAMBER, false);
  s.vti.sub(vti::VF).setl(surfi::CAMBER, false);
  s.units.open_scratch(kListing);
  s.units.open_scratch(kExtrap);
}

// The section input block of surface 1-4 as the case input leaves it.
inline View<lay::SecIn> input_block(int surface) {
  State& s = st();
  Block* b[4] = {&s.ibw, &s.ibh, &s.ibv, &s.ivf};
  return b[surface - 1]->sub(secin::INPUT);
}

// The surface record of surface 1-4.
inline View<lay::SurfI> surface_record(int surface) {
  State& s = st();
  switch (surface) {
    case 1: return s.wingi;
    case 2: return s.hti;
    case 3: return s.vti.sub(vti::VT);
    default: return s.vti.sub(vti::VF);
  }
}

// A card image, one character per text word, into words 1-80 of the block.
inline void give_card(int surface, std::string_view text) {
  const View<lay::SecIn> q = input_block(surface);
  for (std::size_t c = 0; c < 80; ++c)
    q[secin::NACA + c].set_text(std::string_view(c < text.size() ? &text[c] : " ", 1));
}

// A straight-tapered (or other type) planform: root chord 10, tip 5, span 20.
inline void give_planform(int surface, std::string_view type = "STRA") {
  const View<lay::SurfI> r = surface_record(surface);
  r.set(surfi::CHRDR, 10.0f);
  r.set(surfi::CHRDTP, 5.0f);
  r.set(surfi::SSPN, 20.0f);
  r.set(surfi::SSPNE, 18.0f);
  r.set_text(surfi::TYPE, type);
}

// User coordinates: TYPEIN, NPTS, XCORD and the two ordinate arrays.
inline void give_points(int surface, float typein, const std::vector<float>& x,
                        const std::vector<float>& a, const std::vector<float>& b) {
  const View<lay::SecIn> q = input_block(surface);
  q.set(secin::TYPEIN, typein);
  q.set(secin::NPTS, static_cast<float>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    q.set(secin::XCORD + i, x[i]);
    if (i < a.size()) q.set(secin::YUPPER + i, a[i]);
    if (i < b.size()) q.set(secin::YLOWER + i, b[i]);
  }
}

inline void give_mach(std::vector<float> mach, std::vector<float> rnnub = {}) {
  State& s = st();
  s.flgtcd.set(flgtcd::NMACH, static_cast<float>(mach.size()));
  for (std::size_t i = 0; i < mach.size(); ++i) s.flgtcd.set(flgtcd::MACH + i, mach[i]);
  for (std::size_t i = 0; i < rnnub.size(); ++i) s.flgtcd.set(flgtcd::RNNUB + i, rnnub[i]);
}

inline std::vector<std::string> listing_lines() { return st().units.records(kListing); }

inline std::string listing() {
  std::string out;
  for (const std::string& r : st().units.records(kListing)) out += r + "\n";
  return out;
}

}  // namespace veldor::airfoil_test
