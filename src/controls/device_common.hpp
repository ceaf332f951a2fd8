// What the symmetric-device methods share: the surface that carries the
// device, the counts of deflections and angles, the flap ends, and the
// per-deflection choice between the user's section lift increment and the
// flap-lift strips.
#pragma once

#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"

namespace veldor::device {

// The trim incidence printed where no trim exists at an angle.
inline constexpr float kNoTrim = -1000.0f;

// A flag of FLOLOG.
inline bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }

// A real is usable as a number: not a marker and finite.
inline bool usable(float v) { return !is_marker(v) && std::isfinite(v); }

// A value given by the user (not UNUSED), as a number.
inline bool given(float v) { return v != UNUSED && std::isfinite(v); }

// A value or 0 when it was not given.
inline float or_zero(float v) { return usable(v) ? v : 0.0f; }

// Deflections in force (NDELTA rounded, 0 to 10). During the subsonic
// symmetric sequence this includes the added zero deflection.
inline int deflections() {
  const float n = st().flapin.r(flapin::NDELTA);
  return given(n) ? std::clamp(round_count(n), 0, 10) : 0;
}

// Angles of attack in use (OVERLY word 3, 0 to 20).
inline int angles() { return angle_count(); }

// Integer code of a real type word (FTYPE, STYPE, TTYPE): + 0.5, truncated;
// 0 when not given.
inline int code_of(float v) { return given(v) ? round_count(v) : 0; }
inline int ftype() { return code_of(st().flapin.r(flapin::FTYPE)); }
inline int stype() { return code_of(st().flapin.r(flapin::STYPE)); }

// Deflection k (from 0) of the symmetric device, degrees.
inline float delta(int k) { return st().flapin.r(flapin::DELTA + k); }

// The user's section lift increment of deflection k (from 0), when given.
inline bool has_scld(int k) { return given(st().flapin.r(flapin::SCLD + k)); }

// The Mach number and the current Mach and altitude indices.
inline int mach_index() { return std::clamp(st().overly.ival(overly::IMACH), 1, 20); }
inline int alt_index() { return std::clamp(st().overly.ival(overly::IALT), 1, 20); }
inline float mach() { return st().flgtcd.r(flgtcd::MACH + (mach_index() - 1)); }
// Free-stream pressure of the current altitude, when known (neither UNUSED
// nor NOTCMP).
inline bool pressure_known() {
  const float p = st().flgtcd.r(flgtcd::PINF + (alt_index() - 1));
  return p != UNUSED && p != NOTCMP && std::isfinite(p);
}

// The surface that carries a symmetric device: the horizontal tail when
// HTPLNF was read, else the wing.
struct Surface {
  bool tail;
  CView<lay::SurfI> in;
  CView<lay::Surf> geo;
  float cla;  // lift-curve slope at the first angle of the static pass, per degree
};
inline Surface device_surface() {
  const State& s = st();
  const bool tail = s.flolog.ival(flolog::LHT) != 0;
  return tail ? Surface{true, s.hti.part<lay::SurfI>(), s.htdata.view(), s.iht.r(iom::CLA)}
              : Surface{false, s.wingi.part<lay::SurfI>(), s.wingd.view(), s.iwing.r(iom::CLA)};
}

// The local chord of the planform at a span station eta (a fraction of the
// theoretical semi-span from the centre line): linear from the root chord on
// the inboard panel and from the chord at the span break on the outboard
// panel.
struct Planform {
  float sspn = 0.0f, ybreak = 0.0f, chrdr = 0.0f, chrdbp = 0.0f, gin = 0.0f, gout = 0.0f;
  bool two = false;
  float chord(float eta) const {
    const float y = eta * sspn;
    if (two && y > ybreak) return chrdbp + (y - ybreak) * gout;
    return chrdr + y * gin;
  }
  // A span station (from the centre line) on the outboard panel.
  bool outboard(float y) const { return two && ybreak <= y; }
};
inline Planform planform(CView<lay::SurfI> in, CView<lay::Surf> g) {
  Planform pf;
  pf.sspn = in.r(surfi::SSPN);
  const float sspnop = in.r(surfi::SSPNOP);
  pf.two = given(sspnop) && sspnop > 0.0f && sspnop < pf.sspn;
  pf.ybreak = pf.two ? pf.sspn - sspnop : pf.sspn;
  pf.chrdr = in.r(surfi::CHRDR);
  pf.chrdbp = in.r(surfi::CHRDBP);
  pf.gin = g.angle(surf::SWTEI).tan() - g.angle(surf::SWLEI).tan();
  pf.gout = g.angle(surf::SWTEO).tan() - g.angle(surf::SWLEO).tan();
  return pf;
}

// The lift-curve-slope term of a chord-extending device: the sum over the
// strips between five stations of strip area (both halves) times the
// increase of the mean extended-chord ratio, over the reference area; the
// slope with the device deflected is (1 + term) times the plain slope.
inline float extended_area_term(const float (&c)[5], const float (&cp)[5], const float (&area)[4],
                                float sref) {
  float e = 0.0f;
  for (int j = 0; j < 4; ++j) {
    const float mean = 0.5f * (cp[j] / c[j] + cp[j + 1] / c[j + 1]);
    e += area[j] * (mean - 1.0f) / sref;
  }
  return e;
}

// The flap ends as fractions of the exposed semi-span from the exposed root
// (the stations of the span-load solution), moved 0.0001 into the flap span
// where they fall on a fixed station. False when the surface has no exposed
// span or the flap no span.
bool exposed_flap_ends(float& eta_i, float& eta_o);

}  // namespace veldor::device
