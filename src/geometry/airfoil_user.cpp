// User-defined sections: the given ordinates become half thickness and mean
// line, the surface points are laid off normal to the mean line, and the user
// section page is printed.
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/airfoil.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

// Builds the surface points of a section from its mean line and half thickness, then prints them
// for the four lifting surfaces. With kind 0, YT and YC are first derived from the upper and lower
// input ordinates; any other kind uses the YT and YC already stored.
void XYCORD(int kind, int surface) {
  State& s = st();
  int n = s.ibw.ival(sec::N);
  if (kind == 0) {
    for (int i = 1; i <= n; ++i) {
      float yu = s.iht.r(sec::YUIN + i - 1), yl = s.iht.r(sec::YLIN + i - 1);
      s.ibh.set(sec::YT + i - 1, (yu - yl) / 2.0f);
      s.ibh.set(sec::YC + i - 1, (yu + yl) / 2.0f);
    }
  }
  // For every kind, both ends are forced onto the chord line before the slopes are taken.
  s.ibh.set(sec::YT, 0.0f);
  s.ibh.set(sec::YT + n - 1, 0.0f);
  s.ibh.set(sec::YC, 0.0f);
  s.ibh.set(sec::YC + n - 1, 0.0f);
  Reals xs(s.iwing, sec::X, static_cast<std::size_t>(n));
  Reals ycs(s.ibh, sec::YC, static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    float x = s.iwing.r(sec::X + i - 1);
    float yt = s.ibh.r(sec::YT + i - 1), yc = s.ibh.r(sec::YC + i - 1);
    float th = std::atan(TBFUNX(x, xs, ycs, 0, 0, "DCAM", "XYCORD").dydx);
    float sn = std::sin(th), cs = std::cos(th);
    // Where the mean line rises, the upper point moves forward and the lower one aft, so neither
    // keeps station x.
    s.iht.set(sec::UP + i - 1, x - yt * sn);
    s.ivt.set(sec::UP + i - 1, yc + yt * cs);
    s.iht.set(sec::LO + i - 1, x + yt * sn);
    s.ivt.set(sec::LO + i - 1, yc - yt * cs);
  }
  close_surface_points(n);
  // Other surface numbers still get their points, but no page or letter.
  if (surface < 1 || surface > 4) return;

  put(kListing,
      "(1H1,29X,'AUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR   ')");
  static constexpr const char* kTitles[4] = {
      "(55X,'USER DEFINED WING SECTION')", "(50X,'USER DEFINED HORIZONTAL TAIL SECTION')",
      "(50X,'USER DEFINED VERTICAL TAIL SECTION ')", "(51X,'USER DEFINED VENTRAL FIN SECTION  ')"};
  static constexpr const char* kLetters[4] = {"W", "H", "V", "F"};
  put(kListing, kTitles[surface - 1]);
  s.ibody[sec::LETTER].set_text(kLetters[surface - 1]);
  section_table();
}

}  // namespace veldor
