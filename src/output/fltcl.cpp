// The level-flight trim point: on a trim table, the angle of attack at which
// the trimmed configuration gives the lift that level flight at the case's
// weight requires, and the table row interpolated there.
#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor {

namespace {

constexpr std::size_t kRows = 20;

bool number(float v) { return !is_marker(v) && std::isfinite(v); }

// A column interpolated at the angle a over the rows: UNUSED ("NDM") when
// a row of the column has no value.
float at_angle(Reals alpha, Reals y, std::size_t n, float a, std::string_view fig) {
  if (y.size() < n) return UNUSED;
  for (std::size_t i = 0; i < n; ++i)
    if (!number(y[i])) return UNUSED;
  return TBFUNX(a, alpha.first(n), y.first(n), 0, 0, fig, "FLTCL").y;
}

}  // namespace

void FLTCL(std::string_view format, std::span<const int> widths, int n, const TrimTable& t,
           int mode) {
  const State& s = st();
  if (n <= 0) return;
  const std::size_t rows = std::min(static_cast<std::size_t>(n), kRows);
  if (t.alpha.size() < rows) return;
  // Trimmed lift and drag.
  std::array<float, kRows> clt{}, cdt{};
  for (std::size_t i = 0; i < rows; ++i) {
    if (mode == 1) {
      clt[i] = t.cl[i] + t.dcl[i];
      cdt[i] = t.cd[i] + t.dcdmin[i] + t.dcdi[i];
      if (!number(t.cl[i]) || !number(t.dcl[i])) return;
      if (!number(t.cd[i]) || !number(t.dcdmin[i]) || !number(t.dcdi[i])) cdt[i] = UNUSED;
    } else {
      if (t.clt.size() < rows || t.cdt.size() < rows) return;
      clt[i] = t.clt[i];
      cdt[i] = t.cdt[i];
      if (!number(clt[i])) return;
      if (!number(cdt[i])) cdt[i] = UNUSED;
    }
  }
  // The lift coefficient level flight requires.
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  const int ia = std::clamp(s.overly.ival(overly::IALT), 1, 20);
  const float mach = s.flgtcd.r(flgtcd::MACH + (im - 1));
  const float pinf = s.flgtcd.r(flgtcd::PINF + (ia - 1));
  const float wt = s.flgtcd.r(flgtcd::WT);
  const float den = mach * mach * (pinf * 0.7f) * s.option.r(option::SREF);
  if (!(den > 0.0f) || !number(wt)) return;
  const float clr = wt / den;
  // Lift along the flight path.
  const float gam = s.flgtcd.r(flgtcd::GAMMA);
  const float g = number(gam) ? gam / s.consnt.r(consnt::RAD) : 0.0f;
  std::array<float, kRows> lift{};
  for (std::size_t i = 0; i < rows; ++i) {
    if (g != 0.0f && cdt[i] == UNUSED) return;
    lift[i] = g == 0.0f ? clt[i] : clt[i] * std::cos(g) - cdt[i] * std::sin(g);
  }
  // The first pair of rows whose lift brackets the required lift (the rows
  // ascend in lift unless the trimmed lift stops rising).
  std::size_t k = rows;
  for (std::size_t i = 0; i + 1 < rows && k == rows; ++i)
    if ((lift[i] <= clr && clr <= lift[i + 1]) || (lift[i + 1] <= clr && clr <= lift[i])) k = i;
  if (k == rows && rows == 1 && lift[0] == clr) k = 0;
  if (k == rows) {
    const DimSystem& d = dim_system();
    const float weight = d.code <= 2 ? wt : wt / 0.2248089f;
    put(kListing,
        "(39H0*** REQUIRED LIFT COEFFICIENT EXCEEDS ,                       18HRANGE OF TRIM DATA  "
        "/                                          22H0*** VEHICLE WEIGHT = ,F9.2,A4/          "
        "                      36H0*** LEVEL FLIGHT LIFT COEFFICIENT = ,F8.5)",
        {fmt::R(weight), fmt::A(d.weight_unit), fmt::R(clr)});
    return;
  }
  float at = t.alpha[k];
  if (rows > 1) {
    const bool up = lift[k] <= lift[k + 1];
    const float lx[2] = {up ? lift[k] : lift[k + 1], up ? lift[k + 1] : lift[k]};
    const float ax[2] = {up ? t.alpha[k] : t.alpha[k + 1], up ? t.alpha[k + 1] : t.alpha[k]};
    at = TBFUNX(clr, Reals(lx), Reals(ax), 0, 0, "ALPE", "FLTCL").y;
  }
  const Reals clt_r(clt.data(), rows), cdt_r(cdt.data(), rows);
  put(kListing, "(1H )");
  if (mode == 1) {
    std::array<Word, 11> row{};
    const float v[11] = {at,
                         at_angle(t.alpha, t.cl, rows, at, "CLUE"),
                         at_angle(t.alpha, t.cd, rows, at, "CDUE"),
                         at_angle(t.alpha, t.cm, rows, at, "CMUE"),
                         at_angle(t.alpha, t.deltat, rows, at, "DELE"),
                         at_angle(t.alpha, t.dcl, rows, at, "DCLE"),
                         at_angle(t.alpha, t.dclmax, rows, at, "CLME"),
                         at_angle(t.alpha, t.dcdi, rows, at, "CLIE"),
                         at_angle(t.alpha, t.dcdmin, rows, at, "CDME"),
                         0.0f,
                         at_angle(t.alpha, t.chd, rows, at, "CHDE")};
    std::array<WordSpan, 11> cols{};
    for (std::size_t j = 0; j < 11; ++j) {
      row[j].set_real(v[j]);
      cols[j] = WordSpan(&row[j], 1);
    }
    int ndm = 0, na = 0;  // this row's own flags: no footnote follows from them
    SWRITE(11, format, static_cast<int>(format.size() / 4), widths, 1, cols, ndm, na);
  } else {
    const float cl = at_angle(t.alpha, clt_r, rows, at, "CLTE");
    const float cd = at_angle(t.alpha, cdt_r, rows, at, "CDTE");
    // In the order of the wing-body-tail table above it: CD, then CL.
    put(kListing, "(1H0,52X,F5.1,3X,F6.3,3X,F6.3)", {fmt::R(at), fmt::R(cd), fmt::R(cl)});
  }
}

}  // namespace veldor
