// The geometry step of a case: planform geometry of every given surface, the
// reference defaults, and the synthesis geometry that places the surfaces
// relative to each other and to the centre of gravity.
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "geometry/planform.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

namespace {

bool given(Wd<lay::Flolog> flag) { return st().flolog.ival(flag) != 0; }

float radians(float deg) { return deg / st().consnt.r(consnt::RAD); }

// XCG from the exposed-root leading edge of the horizontal tail.
void tail_xcgexp() {
  State& s = st();
  const float alih = radians(s.syntss.r(syntss::ALIH));
  const float offset = std::cos(alih) * (s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)) *
                       s.htdata.angle(surf::SWLEI).tan();
  s.htdata.set(surf::XCGEXP, s.syntss.r(syntss::XCG) - (offset + s.syntss.r(syntss::XH)));
}

// A case whose planform cannot be computed runs no flight condition: the
// flight-condition loops and the zero-Mach lift pass find no Mach number.
void drop_flight_conditions() {
  State& s = st();
  s.overly.seti(overly::NMACHI, 0);
  for (Wd<lay::Flolog> w : {flolog::LSUPER, flolog::LSUBS, flolog::LTRANS}) s.flolog.seti(w, 0);
}

}  // namespace

float unswept_line(float sle, float sc4, float sc2, float ste) {
  if (!(ste < 0.0f)) return 1.0f;
  const float s[4] = {sle, sc4, sc2, ste};
  constexpr float x[4] = {0.0f, 0.25f, 0.5f, 1.0f};
  for (int g = 0; g < 3; ++g) {
    if (std::fabs(s[g]) <= 0.001f) return x[g];
    if (s[g] > 0.0f && s[g + 1] < 0.0f) {
      // Straight-line interpolation between the two lines' chord fractions.
      const float f = s[g] / (s[g] - s[g + 1]);
      return x[g] + (x[g + 1] - x[g]) * f;
    }
  }
  // Every line is swept forward: the unswept line lies outside the chord, on
  // the side of the less swept edge (behind the trailing edge when parallel).
  return std::fabs(sle) < std::fabs(ste) ? 0.0f : 1.0f;
}

void SYNDIM() {
  State& s = st();
  Bdata& b = s.bdata;
  b.set(bdata::BWING, 2.0f * (s.wingi.r(surfi::SSPN) - s.wingi.r(surfi::SSPNE)));
  const float aliw = radians(b.r(bdata::ALIW));
  const float tiw = std::tan(aliw);
  b.set(bdata::SINIW, std::sin(aliw));
  b.set(bdata::COSIW, std::cos(aliw));
  b.set(bdata::TANIW, tiw);
  b.set(bdata::XLEWB,
        b.r(bdata::BWING) * 0.5f * s.wingd.angle(surf::SWLEI).tan() * std::cos(aliw));
  const float xcg = b.r(bdata::XCG) - (b.r(bdata::XW) + b.r(bdata::XLEWB));
  b.set(bdata::XCGWB, xcg);
  s.wingd.set(surf::XCGEXP, xcg);
  b.set(bdata::ZWAX, b.r(bdata::ZW) - b.r(bdata::XW) * tiw);
  tail_xcgexp();
}

void INFTGM() {
  State& s = st();
  Syntss& y = s.syntss;
  Surfdata& w = s.wingd;
  if (given(flolog::LHT)) {
    const float aliw = radians(y.r(syntss::ALIW)), alih = radians(y.r(syntss::ALIH));
    const float cw = std::cos(aliw), sw = std::sin(aliw);
    const float ch = std::cos(alih), sh = std::sin(alih);
    // Turn the tail apex about the hinge axis, once per case: the turned
    // apex stays in SYNTSS for every later reader.
    const float hinax = y.r(syntss::HINAX);
    if (hinax != UNUSED && !s.geometry.apex_turned) {
      const float xh = y.r(syntss::XH);
      y.set(syntss::ZH, y.r(syntss::ZH) + (hinax - xh) * sh);
      y.set(syntss::XH, (1.0f - ch) * hinax + xh * ch);
      s.geometry.apex_turned = true;
    }
    const float crw = s.wingi.r(surfi::CHRDR);
    const float x192 = y.r(syntss::XH) - y.r(syntss::XW) - cw * crw;
    const Surfdata& h = s.htdata;
    const float j = h.r(surf::XCENEX) - h.r(surf::MACEXP) / 4.0f +
                    (s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)) * h.angle(surf::SWLEI).tan();
    const float x193 = x192 + ch * j;
    w.set(surf::XWTHT, x192);
    w.set(surf::XWTHT + 1, x193);
    const float o = y.r(syntss::ZH) - sh * j - y.r(syntss::ZW) + sw * crw;
    const float q = x193 - o * sw / cw;
    const float xwht = cw * q, zwht = o / cw + sw * q;
    w.set(surf::XWHT, xwht);
    w.set(surf::ZWHT, zwht);
    // atan(z/x) keeps the angle within +-90 degrees for a tail ahead of the
    // wing too; a tail straight above or below the root trailing edge gets
    // the right angle of that side.
    const float halfpi = s.consnt.r(consnt::PI) / 2.0f;
    w.set(surf::ANGWHT, xwht != 0.0f   ? std::atan(zwht / xwht)
                        : zwht == 0.0f ? 0.0f
                                       : std::copysign(halfpi, zwht));
    w.set(surf::XMACTE, crw - w.r(surf::XMACLE));
    // The theoretical root lies inboard of the exposed root along the
    // inboard panel's leading edge.
    w.set(surf::XEXTAP, w.r(surf::XEXTNT) + (s.wingi.r(surfi::SSPN) - s.wingi.r(surfi::SSPNE)) *
                                                w.angle(surf::SWLEI).tan());
  }
  w.set(surf::XCUNSW, unswept_line(w.angle(surf::SWLE).deg(), w.angle(surf::SWC4).deg(), w.angle(surf::SWC2).deg(),
                                   w.angle(surf::SWTE).deg()));
}

void M02O02() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 2);
  s.geometry.apex_turned = false;
  s.geometry.planform_failed = false;
  SETUP1();
  const bool larwb = given(flolog::LLARWB);
  if (!larwb) {
    for (const SurfaceRef& sf : surfaces()) {
      if (!given(sf.given)) continue;
      const std::string_view fault = planform_fault(sf.g, sf.p);
      if (fault.empty()) continue;
      put(kListing, "(1H0,A,A,A,A)",
          {fmt::A("*** ERROR *** "), fmt::A(sf.name), fmt::A(" PLANFORM CANNOT BE COMPUTED: "),
           fmt::A(fault)});
      s.geometry.planform_failed = true;
    }
    if (s.geometry.planform_failed)
      put(kListing, "(1H ,14X,A)", {fmt::A("NO FLIGHT CONDITION OF THIS CASE IS COMPUTED")});
    surface_planforms();
    Option& op = s.option;
    if (op.r(option::SREF) == UNUSED) op.set(option::SREF, s.wingd.r(surf::STHEO));
    if (op.r(option::CBARR) == UNUSED) op.set(option::CBARR, s.wingd.r(surf::MACTHE));
    if (op.r(option::BLREF) == UNUSED) op.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
  }
  if (s.option.r(option::ROUGFC) == UNUSED) s.option.set(option::ROUGFC, 0.00016f);
  if (larwb) return;
  if (s.geometry.planform_failed) {
    drop_flight_conditions();
    return;
  }

  if (given(flolog::LWING)) SYNDIM();
  else if (given(flolog::LHT)) tail_xcgexp();

  s.wingd.set(surf::ARCL, s.wingi.r(surfi::ARCL));
  s.htdata.set(surf::ARCL, s.hti.r(surfi::ARCL));
  s.vtdata.sub(vtdata::VT).set(surf::ARCL, s.vti.r(surfi::ARCL));
  s.vtdata.sub(vtdata::VF).set(surf::ARCL, s.vti.sub(vti::VF).r(surfi::ARCL));
  for (const SurfaceRef& sf : surfaces())
    if (given(sf.given)) ARCLSS(sf.g);

  if (given(flolog::LBODY) && (given(flolog::LWING) || given(flolog::LHT))) INFTGM();
}

}  // namespace veldor
