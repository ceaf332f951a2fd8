// Hand-filled records of a body, a straight-tapered wing, a horizontal tail
// and a vertical tail, with the body-alone and surface-alone results laid
// down as simple straight lines, for the tests of the combinations.
#pragma once

#include <cmath>
#include <initializer_list>

#include "blocks/state.hpp"
#include "case.hpp"
#include "run/run.hpp"
#include "output/io.hpp"
#include "subsonic_fixture.hpp"

namespace veldor::testing_combos {

using testing_subsonic::set_angle;

// Surface results: CL = cla (alpha - alzero), CD = cd0 + k CL^2, CM = cm0 +
// dcm CL, with CN and CA resolved; CLA(1) = cla, CMA(1) = dcm cla.
inline void surface_results(View<lay::Block> r, CView<lay::Surf> g, float cla, float cd0, float k, float cm0,
                            float dcm, int n) {
  for (int i = 0; i < n; ++i) {
    // The lift follows the surface's own local angle, which includes its incidence, so ALOCAL and
    // ALZERO must be in g before this runs.
    const float a = g.r(surf::ALOCAL + i);
    const float cl = cla * (a - g.r(surf::ALZERO)), cd = cd0 + k * cl * cl;
    // The force axes turn by the scheduled angle of attack in radians, not by the local angle, so
    // CN and CA stay in body axes for a surface set at incidence.
    const float ar = st().flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    r.set(iom::CL + i, cl);
    r.set(iom::CD + i, cd);
    r.set(iom::CM + i, cm0 + dcm * cl);
    r.set(iom::CN + i, cl * std::cos(ar) + cd * std::sin(ar));
    r.set(iom::CA + i, cd * std::cos(ar) - cl * std::sin(ar));
    r.set(iom::CLA + i, cla);
    r.set(iom::CMA + i, dcm * cla);
  }
}

// Lengths are in feet, le, inc and alzero in degrees, and cla is per degree. The taper is not
// worked out from the chords, so it has to be given to agree with them: 2.5 / 5 = 0.5 for the
// wing, 1.2 / 2.5 = 0.48 for the tail.
struct SurfaceSpec {
  float sspn, sspne, chrdr, chrdtp, taper, le, inc, alzero, cla, cd0, k, cm0, dcm;
};

// Derives the planform from the spec, then lays down the results on it. The Mach number and the
// angle schedule must already be in the flight-condition record, and the Mach number must not
// exceed 1, or the square root for BETA has no real value.
inline void set_surface(Surfdata& g, View<lay::SurfI> in, View<lay::Block> r, const SurfaceSpec& p,
                        int n) {
  const float bexp = 2.0f * p.sspne;
  // The chord where the exposed panel starts, on the straight line from root to tip: for the wing
  // 5 - 2.5 x 2 / 10 = 4.5.
  const float cre = p.chrdr + (p.chrdtp - p.chrdr) * (p.sspn - p.sspne) / p.sspn;
  // Both panels together, the mean chord times twice the exposed semi-span: for the wing 8 x (4.5
  // + 2.5) = 56, which gives an exposed aspect ratio of 256 / 56 = 4.57.
  const float sexp = p.sspne * (cre + p.chrdtp);
  g.set(surf::SEXP, sexp);
  g.set(surf::AREXP, bexp * bexp / sexp);
  g.set(surf::CHRDRE, cre);
  g.set(surf::TAPEXP, p.taper);
  g.set(surf::TAPTHE, p.taper);
  const float sth = p.sspn * (p.chrdr + p.chrdtp);
  g.set(surf::STHEO, sth);
  g.set(surf::ARTHEO, 4.0f * p.sspn * p.sspn / sth);
  const float l = p.taper;
  const float mac = 2.0f / 3.0f * p.chrdr * (1 + l + l * l) / (1 + l);
  g.set(surf::MACTHE, mac);
  g.set(surf::MACEXP, 2.0f / 3.0f * cre * (1 + l + l * l) / (1 + l));
  const float tle = std::tan(p.le / RAD);
  const float ymac = p.sspn * (1 + 2 * l) / (3 * (1 + l));
  // Measured aft from the surface apex: the sweep offset at the span station of the mean chord,
  // plus a quarter of that chord. For the wing it is 0.389 + 0.972 = 1.361.
  g.set(surf::XMACQC, ymac * tle + mac / 4.0f);
  g.set(surf::XCGEXP, 0.3f * cre);
  // The trailing edge loses the whole chord difference over the semi-span, the quarter-chord line
  // a quarter of it. For the wing the tangents are 0.0875 - 0.25 = -0.1625 and 0.0875 - 0.0625 =
  // 0.025, so the trailing edge sweeps forward.
  const float dte = std::atan(tle - (p.chrdr - p.chrdtp) / p.sspn) * RAD;
  const float dc4 = std::atan(tle - 0.25f * (p.chrdr - p.chrdtp) / p.sspn) * RAD;
  set_angle(g, surf::SWLE, p.le);
  set_angle(g, surf::SWLEI, p.le);
  set_angle(g, surf::SWTE, dte);
  set_angle(g, surf::SWTEI, dte);
  set_angle(g, surf::SWC4, dc4);
  g.set(surf::C2PARM, 2.0f);
  g.set(surf::RNCUR, 2.0e6f);
  g.set(surf::CMACH, st().flgtcd.r(flgtcd::MACH));
  g.set(surf::BETA, std::sqrt(1.0f - st().flgtcd.r(flgtcd::MACH) * st().flgtcd.r(flgtcd::MACH)));
  g.set(surf::ALZERO, p.alzero);
  g.set(surf::ALZM0, p.alzero);
  g.set(surf::ALCLM0, 14.0f);
  g.set(surf::CLMXSF, 1.3f);
  g.set(surf::ALCLMX, 15.0f);
  g.set(surf::CD0SRF, p.cd0);
  g.set(surf::CM0SRF, p.cm0);
  for (int i = 0; i < n; ++i)
    g.set(surf::ALOCAL + i, st().flgtcd.r(flgtcd::ALSCHD + i) + p.inc);
  in.set_text(surfi::TYPE, "STRA");
  in.set(surfi::SSPN, p.sspn);
  in.set(surfi::SSPNE, p.sspne);
  in.set(surfi::CHRDR, p.chrdr);
  in.set(surfi::CHRDTP, p.chrdtp);
  in.set(surfi::TOVC, 0.08f);
  in.set(surfi::LERI, 0.008f);
  in.set(surfi::TWISTA, 0.0f);
  in.set(surfi::YCM, 0.01f);
  in.set(surfi::CLD, 0.2f);
  in.set(surfi::DELTAY, 2.0f);
  in.set(surfi::DHDADI, 0.0f);
  in.set(surfi::DHDADO, 0.0f);
  // Comes last because it reads the ALOCAL and ALZERO stored above.
  surface_results(r, g, p.cla, p.cd0, p.k, p.cm0, p.dcm, n);
}

// The aerodynamic centre in the moment area, the zero-lift drag and the drag
// due to lift k CL^2 in the drag area.
inline void work_areas(CView<lay::Block> r, View<lay::WhC> c, View<lay::WhD> d, float xac,
                       const SurfaceSpec& p, int n) {
  c.set(whaero::XAC, xac);
  d.set(whaero::CD0, p.cd0);
  for (int i = 0; i < n; ++i) {
    // Uses the CL already stored, so surface_results must have filled r first; CD0 and CDL then
    // add up to the CD stored there.
    const float cl = r.r(iom::CL + i);
    d.set(whaero::CDL + i, p.k * cl * cl);
  }
}

// At 4 degrees this gives CL = 0.06 x (4 + 2) = 0.36, CD = 0.007 + 0.05 x 0.1296 = 0.01348 and CM
// = -0.03 - 0.05 x 0.36 = -0.048.
constexpr SurfaceSpec kWing{10.0f, 8.0f, 5.0f, 2.5f, 0.5f, 5.0f, 0.0f, -2.0f, 0.06f, 0.007f,
                            0.05f, -0.03f, -0.05f};
constexpr SurfaceSpec kTail{4.0f, 3.2f, 2.5f, 1.2f, 0.48f, 10.0f, 0.0f, 0.0f, 0.06f, 0.008f,
                            0.08f, 0.0f, -0.1f};

// Body of 24 ft with a 2 ft largest radius from station 6 on; wing apex at
// 9 ft, tail apex at 20 ft, moment reference at 10.5 ft; the angles of attack
// given, Mach 0.4. The body-alone results: CL = 0.004 alpha, CD = 0.02 +
// 0.0004 alpha^2, CM = 0.003 alpha.
inline void wing_body_case(std::initializer_list<float> angles, bool tail = true) {
  // Resets all the records, so it has to come before any value is set.
  testcase::fresh({kListing, kExtrap}, 0);
  State& s = st();
  int n = 0;
  for (float a : angles) {
    s.flgtcd.set(flgtcd::ALSCHD + n, a);
    s.bdata.set(bdata::ALPHAB + n, a);
    ++n;
  }
  s.flgtcd.set(flgtcd::NALPHA, static_cast<float>(n));
  s.flgtcd.set(flgtcd::NMACH, 1.0f);
  s.flgtcd.set(flgtcd::MACH, 0.4f);
  s.flgtcd.set(flgtcd::RNNUB, 2.0e6f);
  s.flgtcd.set(flgtcd::TR, 0.0f);
  s.overly.seti(overly::NALPHI, n);
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IFAIR, 1);
  // The wing's full planform area, 10 x (5 + 2.5); it has to follow any change to kWing's span or
  // chords.
  s.option.set(option::SREF, 75.0f);
  s.option.set(option::CBARR, 3.2f);
  s.syntss.set(syntss::XCG, 10.5f);
  s.syntss.set(syntss::ZCG, 0.0f);
  s.syntss.set(syntss::XW, 9.0f);
  s.syntss.set(syntss::ZW, -0.5f);
  s.syntss.set(syntss::ALIW, 0.0f);
  s.syntss.set(syntss::XH, 20.0f);
  s.syntss.set(syntss::ZH, 0.5f);
  s.syntss.set(syntss::ALIH, 0.0f);
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LWING, 1);
  for (Wd<lay::Exper> e : {exper::IXBODY, exper::IXWING, exper::IXHT, exper::IXQ, exper::IXEPS,
                           exper::IXDEDA})
    s.exper.seti(e, 0);

  Bodyi& b = s.bodyi;
  b.set(bodyi::NX, 4.0f);
  const float x[] = {0, 6, 18, 24}, r[] = {0, 2, 2, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    b.set(bodyi::X + i, x[i]);
    b.set(bodyi::S + i, PI * r[i] * r[i]);
  }
  Bdata& d = s.bdata;
  d.set(bdata::BODLEN, 24.0f);
  d.set(bdata::CDFRIC, 0.012f);
  d.set(bdata::CDBASE, 0.002f);
  d.set(bdata::CM0, 0.004f);
  d.set(bdata::ALBOFF, 0.0f);
  // Twice the largest radius in r above.
  d.set(bdata::DMAX, 4.0f);
  d.set(bdata::ALIW, 0.0f);
  d.set(bdata::COSIW, 1.0f);
  d.set(bdata::ZACW, -0.5f);
  Store<lay::BigBlock>& body = s.ibody;
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i), ar = a / RAD;
    const float cl = 0.004f * a, cd = 0.02f + 0.0004f * a * a;
    body.set(iom::CL + i, cl);
    body.set(iom::CD + i, cd);
    body.set(iom::CM + i, 0.003f * a);
    body.set(iom::CN + i, cl * std::cos(ar) + cd * std::sin(ar));
    body.set(iom::CA + i, cd * std::cos(ar) - cl * std::sin(ar));
    body.set(iom::CLA + i, 0.004f);
    body.set(iom::CMA + i, 0.003f);
    // The part of the body CD that grows with the angle squared, kept equal to that term above.
    d.set(bdata::CNSIN + i, 0.0004f * a * a);
  }

  // Needs the Mach number and angles set above; the lines after it read the CL and XMACQC it
  // stores.
  set_surface(s.wingd, s.wingi, s.iwing, kWing, n);
  work_areas(s.iwing, s.whaero.sub(whaero::C), s.whaero.sub(whaero::D), 0.3f, kWing, n);
  // The body width at the wing, 2 x (10 - 8) = 4, which matches DMAX.
  d.set(bdata::BWING, 2.0f * (kWing.sspn - kWing.sspne));
  d.set(bdata::XMACW, s.syntss.r(syntss::XW) + s.wingd.r(surf::XMACQC));
  s.wingi.set(surfi::DWASH, 1.0f);
  s.wingi.set(surfi::SSPNDD, UNUSED);
  // Wing-tail geometry: the tail 1 ft above the wing root chord, 9 ft behind
  // its trailing edge.
  Surfdata& g = s.wingd;
  g.set(surf::ZWHT, 1.0f);
  g.set(surf::XWHT, 9.0f);
  // In radians, unlike the sweeps, and tied to the two distances set just above.
  g.set(surf::ANGWHT, std::atan(1.0f / 9.0f));
  g.set(surf::XMACTE, 1.5f);
  // Leaves out the vertical tail as well as the horizontal one.
  if (!tail) return;

  s.flolog.seti(flolog::LHT, 1);
  set_surface(s.htdata, s.hti, s.iht, kTail, n);
  work_areas(s.iht, s.whaero.sub(whaero::CHT), s.whaero.sub(whaero::DHT), 0.28f, kTail, n);
  s.flolog.seti(flolog::LVTPLN, 1);
  // The vertical tail has no planform here, only a constant drag, the same in the work area and at
  // each angle.
  s.whaero.sub(whaero::DVT).set(whaero::CD0, 0.0015f);
  for (int i = 0; i < n; ++i) s.ivt.set(iom::CD + i, 0.0015f);
}

}  // namespace veldor::testing_combos
