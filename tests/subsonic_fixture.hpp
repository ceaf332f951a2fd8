// Hand-filled records of a lifting surface for the subsonic method tests.
#pragma once

#include <cmath>

#include "blocks/state.hpp"
#include "case.hpp"
#include "run/run.hpp"

namespace veldor::testing_subsonic {


// Fresh records with every input, geometry, work and result word UNUSED, as
// at the start of a case.
inline void fresh_records() {
  testcase::fresh({}, 0);
  State& s = st();
  testcase::references(100.0f, 5.0f, 0.00016f);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IFAIR, 1);
}

inline void set_angle(View<lay::SurfA> g, Ang<lay::SurfA> w, float deg) {
  const float r = deg * 0.01745329f;
  const AngleView a = g.angle(w);
  a.set_deg(deg);
  a.set_rad(r);
  a.set_sin(std::sin(r));
  a.set_cos(std::cos(r));
  a.set_tan(std::tan(r));
  a.set_last(r);
}

// A one-panel surface of aspect ratio a, taper l and leading-edge sweep le
// (degrees), exposed area sexp, with the section slope cla (per degree) and
// section maximum lift clmax, at Mach number mach.
struct Planform {
  float a = 6.0f, taper = 1.0f, le = 0.0f, sexp = 100.0f, cla = 0.1f, clmax = 1.4f,
        mach = 0.0f;
  const char* type = "STRA";
};

inline void set_surface(View<lay::SurfA> g, View<lay::SurfI> in, const Planform& p) {
  const float span = std::sqrt(p.a * p.sexp);  // both halves
  const float cr = 2.0f * p.sexp / (span * (1.0f + p.taper));
  const float l = p.taper;
  const float mac = 2.0f / 3.0f * cr * (l * l + l + 1.0f) / (l + 1.0f);
  const float tle = std::tan(p.le * 0.01745329f);
  const float k = 4.0f * (1.0f - l) / (p.a * (1.0f + l));
  g.set(surf::SEXIN, p.sexp);
  g.set(surf::SOUTB, 0.0f);
  g.set(surf::SEXP, p.sexp);
  g.set(surf::AREXIN, p.a);
  g.set(surf::AROUTB, 1.0f);
  g.set(surf::AREXP, p.a);
  g.set(surf::CHRDRE, cr);
  g.set(surf::MACEXI, mac);
  g.set(surf::MACEXP, mac);
  g.set(surf::MACOUT, mac);
  g.set(surf::SSPNIE, span / 2.0f);
  g.set(surf::SSPNI, span / 2.0f);
  g.set(surf::TAPIEX, l);
  g.set(surf::TAPEXP, l);
  g.set(surf::TAPOUT, 1.0f);
  g.set(surf::XEXTNT, cr + span / 2.0f * tle);
  const float ymac = span / 2.0f * (1.0f + 2.0f * l) / (3.0f * (1.0f + l));
  g.set(surf::XCENEX, mac / 2.0f + ymac * tle);
  g.set(surf::XCGEXP, 0.25f * cr);
  auto line = [&](Ang<lay::SurfA> comb, Ang<lay::SurfA> inb, float n) {
    const float deg = std::atan(tle - n * k) / 0.01745329f;
    set_angle(g, comb, deg);
    set_angle(g, inb, deg);
  };
  line(surf::SWLE, surf::SWLEI, 0.0f);
  line(surf::SWC4, surf::SWC4I, 0.25f);
  line(surf::SWC2, surf::SWC2I, 0.5f);
  line(surf::SWTE, surf::SWTEI, 1.0f);
  line(surf::SWTM, surf::SWTMI, 0.3f);
  for (Ang<lay::SurfA> w : {surf::SWLEO, surf::SWC4O, surf::SWC2O, surf::SWTEO, surf::SWTMO})
    set_angle(g, w, 0.0f);
  g.set(surf::C1TAPR, 0.0f);
  g.set(surf::C1COSL, std::cos(p.le * 0.01745329f));
  g.set(surf::ARCLIM, 3.0f / g.r(surf::C1COSL));
  g.set(surf::RNCUR, 2.0e6f);
  g.set(surf::CLASEC, p.cla);
  g.set(surf::CLMSEC, p.clmax);
  in.set_text(surfi::TYPE, p.type);
  // The same section data as input at every Mach index, which the subsonic
  // driver copies into the surface record.
  for (std::size_t i = 0; i < 20; ++i) {
    in.set(surfi::CLALPA + i, p.cla);
    in.set(surfi::CLMAX + i, p.clmax);
  }
  in.set(surfi::SSPNE, span / 2.0f);
  in.set(surfi::SSPN, span / 2.0f);
  in.set(surfi::ALPHA0, 0.0f);
  in.setl(surfi::CAMBER, false);
  in.set(surfi::TOVC, 0.1f);
  in.set(surfi::TOVCO, 0.1f);
  in.set(surfi::XOVC, 0.3f);
  in.set(surfi::XOVCO, 0.3f);
  in.set(surfi::DELTAY, 2.0f);
  in.set(surfi::LERI, 0.01f);
  in.set(surfi::LERO, 0.01f);
  in.set(surfi::CM0, -0.02f);
  in.set(surfi::CM0T, 0.0f);
}

// The same for a wing or horizontal tail, whose record has part B: the Mach
// number and beta of the condition as well.
inline void set_surface(Surfdata& g, View<lay::SurfI> in, const Planform& p) {
  set_surface(g.sub(surf::A), in, p);
  g.set(surf::CMACH, p.mach);
  g.set(surf::BETA, std::sqrt(std::fabs(1.0f - p.mach * p.mach)));
}

// Angles of attack of the case, the same at the surface (no incidence).
inline void set_angles(std::initializer_list<float> al, float incidence = 0.0f) {
  State& s = st();
  int n = 0;
  for (float a : al) {
    s.flgtcd.set(flgtcd::ALSCHD + static_cast<std::size_t>(n), a);
    s.wingd.set(surf::ALOCAL + static_cast<std::size_t>(n), a + incidence);
    s.htdata.set(surf::ALOCAL + static_cast<std::size_t>(n), a + incidence);
    ++n;
  }
  s.flgtcd.set(flgtcd::NALPHA, static_cast<float>(n));
  s.overly.seti(overly::NALPHI, n);
}

inline void set_mach(float m) {
  st().flgtcd.set(flgtcd::NMACH, 1.0f);
  st().flgtcd.set(flgtcd::MACH, m);
}

}  // namespace veldor::testing_subsonic
