#include "subsonic/resolve.hpp"

#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"

namespace veldor {

void resolve_forces(View<lay::Iom> r, int n, std::string_view routine, bool keep_markers) {
  State& s = st();
  n = clamp_rows(n);
  const std::size_t nn = static_cast<std::size_t>(n);
  const Reals al(s.flgtcd, flgtcd::ALSCHD, nn);
  const Reals cl(r, iom::CL, nn), cm(r, iom::CM, nn);
  const float rad = s.consnt.r(consnt::RAD);
  for (std::size_t i = 0; i < nn; ++i) {
    const float a = al[i] / rad;
    const float l = r.r(iom::CL + i), d = r.r(iom::CD + i);
    if (!keep_markers || !(is_marker(l) || is_marker(d))) {
      r.set(iom::CN + i, l * std::cos(a) + d * std::sin(a));
      r.set(iom::CA + i, d * std::cos(a) - l * std::sin(a));
    }
    // Keeping markers, a slope is read through the values of the array
    // alone (a moment beyond the linear range is NA, not a number).
    if (!keep_markers)
      r.set(iom::CLA + i, TBFUNX(al[i], al, cl, 0, 0, "CLA ", routine).dydx);
    else if (!is_marker(r.r(iom::CLA + i)))
      r.set(iom::CLA + i, combo::slope_of_values(al[i], al, cl, "CLA ", routine));
    if (!keep_markers)
      r.set(iom::CMA + i, TBFUNX(al[i], al, cm, 0, 0, "CMA ", routine).dydx);
    else if (!is_marker(r.r(iom::CMA + i)))
      r.set(iom::CMA + i, combo::slope_of_values(al[i], al, cm, "CMA ", routine));
  }
}

}  // namespace veldor
