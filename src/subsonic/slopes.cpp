#include "subsonic/slopes.hpp"

#include "lookup/lookup.hpp"

namespace veldor {

float curve_slope(Reals x, Reals y, std::size_t i, std::string_view fig,
                  std::string_view routid) {
  const std::size_t n = y.size();
  if (i >= n) return UNUSED;
  if (is_marker(y[i])) return y[i];
  // The slope at an angle of the table is that of the parabola through the
  // angle and its neighbours, or through the three end points at an end.
  if (n >= 2) {
    const std::size_t lo = n == 2 ? 0 : (i == 0 ? 0 : (i + 2 > n ? n - 3 : i - 1));
    const std::size_t hi = n == 2 ? 1 : lo + 2;
    for (std::size_t k = lo; k <= hi; ++k)
      if (is_marker(y[k])) return NOTAPL;
  }
  return TBFUNX(x[i], x.first(n), y, 0, 0, fig, routid).dydx;
}

}  // namespace veldor
