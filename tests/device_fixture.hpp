// Hand-filled records of a case with a symmetric device, for the tests of the
// high-lift and control pass: an untapered, unswept wing without a body (the
// exposed and theoretical spans alike), one subsonic condition, and a plain
// flap of constant chord ratio along the whole span.
#pragma once

#include <cmath>

#include "blocks/state.hpp"
#include "case_fixture.hpp"
#include "lookup/lookup.hpp"

namespace veldor::device_fixture {

struct Wing {
  float semispan = 10.0f;  // SSPN = SSPNE
  float chord = 2.0f;      // CHRDR = CHRDTP
  float cla_section = 0.1f;  // per degree
  float cla_wing = 0.08f;    // CLA(1) of the static pass, per degree
  float tovc = 0.0f;
};

struct Flap {
  int ftype = 1;
  float chord_in = 0.5f, chord_out = 0.5f;  // CHRDFI, CHRDFO
  float span_in = 0.0f, span_out = 10.0f;   // SPANFI, SPANFO
  int n = 2;
  float delta[10] = {10.0f, 20.0f};
};

// The case: records as the input, geometry and static pass leave them.
inline void build(const Wing& w = {}, const Flap& f = {}, int nalpha = 3) {
  fixture::fresh_case();
  State& s = st();
  s.flolog.seti(flolog::LWING, 1);
  s.flolog.seti(flolog::LSYMFL, 1);
  s.flolog.seti(flolog::LSUBS, 1);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IALT, 1);
  s.overly.seti(overly::NALPHI, nalpha);
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::NALPHA, static_cast<float>(nalpha));
  s.flgtcd.set(flgtcd::MACH, 0.2f);
  s.flgtcd.set(flgtcd::RNNUB, 1.0e6f);
  s.flgtcd.set(flgtcd::PINF, 2116.22f);
  for (int i = 0; i < nalpha; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, -2.0f + 4.0f * i);
  s.option.set(option::SREF, 2.0f * w.semispan * w.chord);
  s.option.set(option::CBARR, w.chord);
  s.syntss.set(syntss::XCG, 0.25f * w.chord);
  s.syntss.set(syntss::XW, 0.0f);

  Wingi& in = s.wingi;
  in.set(surfi::SSPN, w.semispan);
  in.set(surfi::SSPNE, w.semispan);
  in.set(surfi::CHRDR, w.chord);
  in.set(surfi::CHRDTP, w.chord);
  in.set(surfi::CHRDBP, w.chord);
  in.set(surfi::TOVC, w.tovc);
  in.set(surfi::CLALPA, w.cla_section);
  in.set(surfi::CLAMO, w.cla_section);
  in.set(surfi::CM0, 0.0f);

  Surfdata& g = s.wingd;
  const float area = 2.0f * w.semispan * w.chord;
  g.set(surf::SEXP, area);
  g.set(surf::STHEO, area);
  g.set(surf::AREXP, 2.0f * w.semispan / w.chord);
  g.set(surf::ARTHEO, 2.0f * w.semispan / w.chord);
  g.set(surf::CHRDRE, w.chord);
  g.set(surf::MACEXP, w.chord);
  g.set(surf::TAPEXP, 1.0f);
  g.set(surf::TAPITH, 1.0f);
  g.set(surf::TAPOUT, 1.0f);
  g.set(surf::ALPH0, 0.0f);
  g.set(surf::ALZERO, 0.0f);
  g.set(surf::ALCLMX, 14.0f);
  for (Ang<lay::SurfA> a : {surf::SWLE, surf::SWC4, surf::SWC2, surf::SWTE, surf::SWLEI,
                            surf::SWC4I, surf::SWC2I, surf::SWTEI, surf::SWLEO, surf::SWC4O,
                            surf::SWC2O, surf::SWTEO})
    ZERANG(g.angle(a));
  for (int i = 0; i < nalpha; ++i) g.set(surf::ALOCAL + i, s.flgtcd.r(flgtcd::ALSCHD + i));
  s.iwing.set(iom::CLA, w.cla_wing);

  Flapin& fl = s.flapin;
  fl.set(flapin::FTYPE, static_cast<float>(f.ftype));
  fl.set(flapin::CHRDFI, f.chord_in);
  fl.set(flapin::CHRDFO, f.chord_out);
  fl.set(flapin::SPANFI, f.span_in);
  fl.set(flapin::SPANFO, f.span_out);
  fl.set(flapin::NDELTA, static_cast<float>(f.n));
  for (int k = 0; k < f.n; ++k) fl.set(flapin::DELTA + k, f.delta[k]);
  fl.set(flapin::PHETE, 0.0f);
  fl.set(flapin::PHETEP, 0.0f);
}

// The high-lift pass as the dispatcher runs it at a subsonic condition.
inline void run_pass() {
  State& s = st();
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  MAIN05();
}

}  // namespace veldor::device_fixture
