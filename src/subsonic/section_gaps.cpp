// Lifting surfaces without the section data that the subsonic methods
// need: the slope at the Mach index of the condition (CLALPA(i)), and for the
// wing and the horizontal tail the Mach-0 slope of the zero-Mach lift pass
// (CLALPA(1), or CLAMO in a case with a transonic Mach number); a wing or
// horizontal tail of high aspect ratio, whose maximum lift rests on its
// section's, also needs CLMAX(i) and, for the zero-Mach pass, CLMAXL. A wing
// or horizontal tail without them is left out of the condition's methods, so
// that every result resting on it stays "NDM"; the vertical panels' methods
// leave their results "NDM" by themselves. Each gap is told once per case.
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
  Wd<lay::Flolog> given;  // FLOLOG word of the planform
  Wd<lay::Flolog> also;   // a second FLOLOG word that gives the surface, or the same
  std::string_view section;  // the namelist that holds the slope
  std::string_view name;
  View<lay::SurfI> (*rec)();  // the surface's input words (CLALPA, CLMAX, CLMAXL, CLAMO)
  bool zero_mach;        // the zero-Mach lift pass runs for it
};

View<lay::SurfI> wing_input() { return st().wingi.part<lay::SurfI>(); }
View<lay::SurfI> ht_input() { return st().hti.part<lay::SurfI>(); }
View<lay::SurfI> vt_input() { return st().vti.part<lay::SurfI>(); }
View<lay::SurfI> vf_input() { return st().vti.sub(vti::VF); }

constexpr std::array<GapSurface, 4> kSurfaces = {{
    {flolog::LWING, flolog::LWING, "WGSCHR", "WING", wing_input, true},
    {flolog::LHT, flolog::LHT, "HTSCHR", "HORIZONTAL TAIL", ht_input, true},
    {flolog::LVTPLN, flolog::LTVTPN, "VTSCHR", "VERTICAL TAIL", vt_input, false},
    {flolog::LVFPLN, flolog::LVFPLN, "VFSCHR", "VENTRAL FIN", vf_input, false},
}};

bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }
bool surface_given(const GapSurface& g) { return flag(g.given) || flag(g.also); }

// The maximum lift of a wing or horizontal tail of high aspect ratio is its
// section's scaled (the low-aspect-ratio charts need no section value).
bool needs_clmax(std::size_t k) {
  if (!kSurfaces[k].zero_mach) return false;
  const Surfdata& d = k == 0 ? st().wingd : st().htdata;
  return !(d.r(surf::ARCLIM) > d.r(surf::AREXP));
}

// The words a surface lacks, as the message names them ("CLALPA(2)",
// "CLALPA(2) AND CLMAX(2)"), and how many.
struct Missing {
  std::string names;
  int count = 0;
  void add(std::string_view name) {
    if (count++ > 0) names += " AND ";
    names += name;
  }
};

void tell(const GapSurface& g, const Missing& m, std::string_view where) {
  list_line('0', "*** WARNING *** " + std::string(g.section) + " " + m.names +
                     (m.count > 1 ? " ARE NOT GIVEN AND NO SECTION DEFINES THEM" : " IS NOT GIVEN AND NO SECTION DEFINES IT") +
                     ": RESULTS THAT REST ON THE " + std::string(g.name) + " PRINT AS NDM " + std::string(where));
}

// What surface k lacks at Mach index imach.
Missing missing_at(std::size_t k, int imach) {
  const GapSurface& g = kSurfaces[k];
  const View<lay::SurfI> in = g.rec();
  const std::size_t i = static_cast<std::size_t>(imach) - 1;
  const std::string index = "(" + std::to_string(imach) + ")";
  Missing m;
  if (in.r(surfi::CLALPA + i) == UNUSED) m.add("CLALPA" + index);
  if (needs_clmax(k) && in.r(surfi::CLMAX + i) == UNUSED) m.add("CLMAX" + index);
  return m;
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
    const View<lay::SurfI> in = g.rec();
    Missing m;
    if (in.r(transonic ? surfi::CLAMO : surfi::CLALPA.first()) == UNUSED) m.add(transonic ? "CLAMO" : "CLALPA(1)");
    if (needs_clmax(k) && in.r(surfi::CLMAXL) == UNUSED) m.add("CLMAXL");
    if (m.count > 0) {
      tell(g, m, "AT EVERY SUBSONIC CONDITION");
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
    if (missing_at(k, imach).count > 0 || s.subsonic.no_zero_mach[k]) gaps |= 1u << k;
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
      tell(g, missing_at(k, imach), "AT MACH =" + mach);
    }
    if (!g.zero_mach) continue;  // the panels' methods leave their results NDM
    // The wing or tail and the power effects that rest on them sit out the condition.
    for (Wd<lay::Flolog> w : {g.given, flolog::LPROP, flolog::LJET}) {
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
    for (int k = 0; k < count_; ++k) {
      const Wd<lay::Flolog> w = saved_[k].word;
      if (w == flolog::LWING) {
        s.iwing.fill(iom::BIG_ROWS, UNUSED);
        for (Block* b : {&s.ibw, &s.ibwh, &s.ibwv, &s.ibwhv}) b->fill(iom::ROWS, UNUSED);
      } else if (w == flolog::LHT) {
        for (Block* b : {&s.iht, &s.ibh, &s.ibwh, &s.ibwhv}) b->fill(iom::ROWS, UNUSED);
      } else {
        s.ipower.fill(ipower::ROWS, UNUSED);
        continue;
      }
      s.idwash.fill(idwash::ROWS, UNUSED);
    }
    EXSUBT();
  }
  while (count_ > 0) {
    --count_;
    f.seti(saved_[count_].word, saved_[count_].value);
  }
}

}  // namespace veldor
