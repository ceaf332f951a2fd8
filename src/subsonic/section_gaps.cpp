// Lifting surfaces without the section lift-curve slope that the subsonic
// methods need: the slope at the Mach index of the condition (CLALPA(i)), and
// for the wing and the horizontal tail the Mach-0 slope of the zero-Mach lift
// pass (CLALPA(1), or CLAMO in a case with a transonic Mach number). A wing or
// horizontal tail without it is left out of the condition's methods, so that
// every result resting on it stays "NDM"; the vertical panels' methods leave
// their results "NDM" by themselves. Each gap is told once per case.
#include <array>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "run/listing.hpp"
#include "run/run.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {

namespace {

struct GapSurface {
  std::size_t given;     // FLOLOG word of the planform
  std::size_t also;      // a second FLOLOG word that gives the surface, or the same
  std::string_view section;  // the namelist that holds the slope
  std::string_view name;
  WordSpan (*rec)();
  std::size_t clalpa;    // word of CLALPA(1)
  std::size_t clamo;     // word of CLAMO
  bool zero_mach;        // the zero-Mach lift pass runs for it
};

WordSpan wing_input() { return st().wingi.span(); }
WordSpan ht_input() { return st().hti.span(); }
WordSpan vt_input() { return st().vti.span(); }

constexpr std::array<GapSurface, 4> kSurfaces = {{
    {flolog::LWING, flolog::LWING, "WGSCHR", "WING", wing_input, surfi::CLALPA, surfi::CLAMO, true},
    {flolog::LHT, flolog::LHT, "HTSCHR", "HORIZONTAL TAIL", ht_input, surfi::CLALPA, surfi::CLAMO, true},
    {flolog::LVTPLN, flolog::LTVTPN, "VTSCHR", "VERTICAL TAIL", vt_input, surfi::CLALPA, surfi::CLAMO, false},
    {flolog::LVFPLN, flolog::LVFPLN, "VFSCHR", "VENTRAL FIN", vt_input, vti::VF_CLALPA, vti::VF_CLAMO, false},
}};

bool flag(std::size_t w) { return st().flolog.ival(w) != 0; }
bool surface_given(const GapSurface& g) { return flag(g.given) || flag(g.also); }

void tell(const GapSurface& g, std::string_view slope, std::string_view where) {
  list_line('0', "*** WARNING *** " + std::string(g.section) + " " + std::string(slope) +
                     " IS NOT GIVEN AND NO SECTION DEFINES IT: RESULTS THAT REST ON THE " +
                     std::string(g.name) + " PRINT AS NDM " + std::string(where));
}

}  // namespace

void zero_mach_passes() {
  State& s = st();
  SubsonicState& ss = s.subsonic;
  ss.slope_told = {};
  ss.no_zero_mach = {};
  if (s.flolog.ival(flolog::LSUBS) == 0 && s.flolog.ival(flolog::LTRANS) == 0) return;
  const bool transonic = s.flolog.ival(flolog::LTRANS) != 0;
  for (std::size_t k = 0; k < kSurfaces.size(); ++k) {
    const GapSurface& g = kSurfaces[k];
    if (!g.zero_mach || !surface_given(g)) continue;
    const WordSpan in = g.rec();
    if (in.r(transonic ? g.clamo : g.clalpa) == UNUSED) {
      tell(g, transonic ? "CLAMO" : "CLALPA(1)", "AT EVERY SUBSONIC CONDITION");
      ss.no_zero_mach[k] = true;
      continue;
    }
    const bool wing = k == 0;
    Surfdata& d = wing ? s.wingd : s.htdata;
    const View<lay::Block> r = wing ? View<lay::Block>(s.iwing) : View<lay::Block>(s.iht);
    CLMCH0(d, d.sub(surf::B), in.r(surfi::CLALPA), in.r(surfi::CLMAX), in.r(surfi::CLMAXL),
           in.r(surfi::CLAMO), r, wing ? 0 : 1);
  }
}

unsigned section_slope_gaps(int imach) {
  const State& s = st();
  if (imach < 1 || imach > 20) return 0;
  unsigned gaps = 0;
  for (std::size_t k = 0; k < kSurfaces.size(); ++k) {
    const GapSurface& g = kSurfaces[k];
    if (!surface_given(g)) continue;
    const bool missing = g.rec().r(g.clalpa + static_cast<std::size_t>(imach) - 1) == UNUSED;
    if (missing || s.subsonic.no_zero_mach[k]) gaps |= 1u << k;
  }
  return gaps;
}

SlopeGapGuard::SlopeGapGuard(int imach) {
  State& s = st();
  const unsigned gaps = section_slope_gaps(imach);
  const bool fairing = s.overly.ival(overly::IFAIR) < 0;
  for (std::size_t k = 0; k < kSurfaces.size(); ++k) {
    if ((gaps & (1u << k)) == 0) continue;
    const GapSurface& g = kSurfaces[k];
    const std::uint32_t bit = 1u << (imach - 1);
    if (!fairing && !s.subsonic.no_zero_mach[k] && (s.subsonic.slope_told[k] & bit) == 0) {
      s.subsonic.slope_told[k] |= bit;
      const std::string mach = fmt::write_string(
          "(F6.3)", {fmt::R(s.flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(imach) - 1))});
      tell(g, "CLALPA(" + std::to_string(imach) + ")", "AT MACH =" + mach);
    }
    if (!g.zero_mach) continue;  // the panels' methods leave their results NDM
    // The wing or tail and the power effects that rest on them sit out the condition.
    for (std::size_t w : {g.given, std::size_t{flolog::LPROP}, std::size_t{flolog::LJET}}) {
      if (s.flolog.ival(w) == 0) continue;
      saved_[count_++] = {w, s.flolog.ival(w)};
      s.flolog.seti(w, 0);
    }
  }
}

void SlopeGapGuard::restore() {
  State& s = st();
  Flolog& f = s.flolog;
  if (count_ > 0 && s.overly.ival(overly::IFAIR) >= 0) {
    // Every block that holds the surface left out keeps no value computed
    // without it; measured data of the Mach index are applied again.
    auto blank = [](WordSpan b) { b.fill(iom::CD, b.size() - 1, UNUSED); };
    for (int k = 0; k < count_; ++k) {
      const std::size_t w = saved_[k].word;
      if (w == flolog::LWING) {
        for (WordSpan b : {s.iwing.span(), s.ibw.span(), s.ibwh.span(), s.ibwv.span(), s.ibwhv.span()}) blank(b);
      } else if (w == flolog::LHT) {
        for (WordSpan b : {s.iht.span(), s.ibh.span(), s.ibwh.span(), s.ibwhv.span()}) blank(b);
      } else {
        blank(s.ipower.span());
        continue;
      }
      blank(s.idwash.span());
    }
    EXSUBT();
  }
  while (count_ > 0) {
    --count_;
    f.seti(saved_[count_].word, saved_[count_].value);
  }
}

}  // namespace veldor
