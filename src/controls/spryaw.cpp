// Supersonic asymmetric controls (SPRYAW): flap and plug spoilers from the
// spoiler charts, the plain trailing-edge flap used as aileron from the
// closed-form control coefficients, and the differentially deflected
// horizontal stabilizer from the body-interference charts and the body
// vortex at the tail.
#include <algorithm>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/supersonic_controls.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace spr = powr::spr;

namespace {

constexpr std::string_view kRoutine = "SPRYAW";

// Spoiler factor against the spoiler's span position (SPANFI + SPANFO) /
// SSPNE, one curve per taper ratio; read under the roll and the yaw figure.
// chart-data: published
constexpr Chart2 fig_position{"6.2.1.1-30", "SPRYAW", {0, 0.5, 1}, {0.4, 1},
                              {{8.7, 5.5}, {6.65, 5.5}, {5.5, 5.5}}, {0, 0}, {1, 1}};
// Spoiler roll Mach factor (one curve, Mach descending).
// chart-data: published
constexpr Chart2 fig_roll_mach{"6.2.1.1-30", "SPRYAW", {1},
                               {3.2, 2.6, 2.2, 2.0, 1.8, 1.7, 1.6, 1.4},
                               {{2.15, 1.9, 1.85, 2.0, 2.25, 2.5, 2.75, 4.0}}, {0, 0}, {1, 2}};
// Spoiler rolling moment, one curve per sweep angle (degrees).
// chart-data: published
constexpr Chart2 fig_roll{"6.2.1.1-30", "SPRYAW", {0, 45}, {0, 1.9}, {{0, 0.02}, {0, 0.0184}},
                          {0, 1}, {0, 1}};
// Spoiler yaw Mach factor (one curve, Mach descending).
// chart-data: published
constexpr Chart2 fig_yaw_mach{"6.2.2.1-14", "SPRYAW", {1}, {3.2, 2.8, 2.4, 2.2, 2.0, 1.8, 1.6},
                              {{0.35, 0.75, 1.35, 1.75, 2.25, 2.75, 3.5}}, {0, 0}, {1, 1}};
// Aileron yawing-moment charts: the lift term against |CLA| per |alpha|, and
// the two deflection terms against |roll per degree| per |delta|, and the
// sweep term against x per half-chord sweep.
// chart-data: published
constexpr Chart2 fig_ail_cl{"6.2.2.1-13", "SPRYAW", {0, 2, 4, 6}, {0, 0.06},
                            {{0, 0}, {0, 1.65}, {0, 3.38}, {0, 7.65}}, {0, 2}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_ail_a{"6.2.2.1-13", "SPRYAW", {0, 5, 10, 15}, {0, 0.01},
                           {{-0.02, -0.02}, {-0.02, -0.0176}, {-0.02, -0.01068}, {-0.02, -0.0004}},
                           {0, 2}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_ail_b{"6.2.2.1-13", "SPRYAW", {0, 5, 10, 15}, {0, 0.01},
                           {{0, 0}, {0, 1.2}, {0, 5.15}, {0, 11.2}}, {0, 2}, {1, 1}};
// chart-data: published
constexpr Chart2 fig_ail_sweep{"6.2.2.1-13", "SPRYAW", {0, 45}, {0, 0.8},
                               {{0, 0.00795}, {0, 0.00474}}, {0, 2}, {0, 1}};

float flap_in(Arr<lay::Flapin, 9> a, int k) { return st().flapin.r(a + k); }

// Spoilers (STYPE 1, 2): rolling moment per deflection, then yawing moment.
void spoilers(float mach, float s1, float s2, float taper, float fe, int n) {
  State& s = st();
  const CView<lay::Surf> g = s.wingd.view();
  // The spoiler's hinge-line sweep, degrees, as the subsonic spoiler method
  // forms it from the quarter-chord sweep.
  const float a = g.r(surf::ARTHEO), lam = g.r(surf::TAPTHE);
  const float xh = device::or_zero(s.flapin.r(flapin::XSPRME));
  const float tan_h = g.angle(surf::SWC4I).tan() - (4.0f / a) * (xh - 0.25f) * (1.0f - lam) / (1.0f + lam);
  const float sweep = std::atan(tan_h) * RAD;
  const float A = TLINEX(fig_position, taper, s2, kRoutine);
  const float Ay = TLINEX(fig_position.x1, fig_position.x2, fig_position.values(), taper, s2,
                          fig_position.e1.lt, fig_position.e2.lt, fig_position.e1.rt,
                          fig_position.e2.rt, "6.2.2.1-14", kRoutine);
  const float mr = TLINEX(fig_roll_mach, 1.0f, mach, kRoutine);
  for (int k = 0; k < n; ++k) {
    const float ds = flap_in(flapin::DELTAS, k);
    if (!device::usable(ds)) continue;
    const float L = 0.5f * A * 10.0f * s2 * ds * s1;
    const float x = (0.2f * mr + 0.2f) * L;
    const float r = TLINEX(fig_roll, device::usable(sweep) ? sweep : 0.0f, x, kRoutine);
    if (std::isfinite(r * fe)) s.iht.set(dev::CLROLL + k, r * fe);
  }
  const float Y = TLINEX(fig_yaw_mach, 1.0f, mach, kRoutine);
  for (int k = 0; k < n; ++k) {
    const float ds = flap_in(flapin::DELTAS, k);
    if (!device::usable(ds)) continue;
    const float v = ds * s1 / 1.2f;
    const float w = (s2 + 0.1f) * v * 12.0f - 0.1f;
    const float z = (0.5f * w + 0.05f) * Ay;
    const float x = 0.2f * z * (Y + 1.0f);
    const float cn = 0.005f * x * fe;
    if (std::isfinite(cn)) s.iht.set(dev::CNYAW + k, cn);
  }
}

// The plain trailing-edge flap as aileron (STYPE 4).
void aileron(const ControlGeometry& cg, float sspn, float s2, float fe, int n) {
  State& s = st();
  Powr& w = s.powr;
  const Flapin& fl = s.flapin;
  if (std::fabs(cg.mhl) >= 1.0f || std::fabs(cg.mte) >= 1.0f) return;
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  if (!(chrdfi > 0.0f) || !(chrdfo >= 0.0f)) return;
  const float lamf = chrdfo / chrdfi;
  const bool tapered = std::fabs(1.0f - lamf) >= 0.01f;
  const float c = tapered ? lamf : cg.B * (spanfo - spanfi) / (0.5f * (chrdfi + chrdfo));
  // Two side edges on the wing when the aileron ends inboard of the tip.
  const bool between = spanfo / sspn < 0.99f;
  if (!DFLCON(cg.mhl, cg.mte, c, cg.B, between, tapered)) return;
  const float w11 = w.r(spr::DFL1), w12 = w.r(spr::DFL2);
  const float sref = s.option.r(option::SREF), blref = s.option.r(option::BLREF);
  if (!device::usable(sref) || !(sref > 0.0f) || !device::usable(blref) || !(blref > 0.0f)) return;
  // Rolling moment per degree of differential deflection: the lift of the
  // two ailerons at the spanwise centre of their lift.
  const float ybar = spanfi + (spanfo - spanfi) * w12 / w11;
  const float P = cg.tfac * w11 * cg.area * ybar / (sref * blref);
  if (!std::isfinite(P)) return;
  w.set(spr::ROLL, P);
  for (int k = 0; k < n; ++k) {
    const float dl = flap_in(flapin::DELTAL, k), dr = flap_in(flapin::DELTAR, k);
    if (device::usable(dl) && device::usable(dr)) s.iht.set(dev::CLROLL + k, (dl - dr) * P / 2.0f);
  }
  // Yawing moment per angle and deflection.
  const float cla = std::fabs(s.iwing.r(iom::CLA));
  const float sweep = s.wingd.angle(surf::SWC2I).deg();
  if (!device::usable(cla)) return;
  auto side = [&](float g, float d) {
    const float a = TLINEX(fig_ail_a, d, std::fabs(P), kRoutine);
    const float b = TLINEX(fig_ail_b, d, std::fabs(P), kRoutine);
    const float h = ((10.0f - b) + 500.0f * a) / 500.0f;
    const float e = g + h * (1.5f * g + 2.5f) / (-0.005f);
    return TLINEX(fig_ail_sweep, sweep, 0.05f * s2 * e, kRoutine);
  };
  for (int i = 0; i < device::angles(); ++i) {
    const float al = std::fabs(s.flgtcd.r(flgtcd::ALSCHD + i));
    const float g = TLINEX(fig_ail_cl, al, cla, kRoutine);
    for (int k = 0; k < n; ++k) {
      const float dl = flap_in(flapin::DELTAL, k), dr = flap_in(flapin::DELTAR, k);
      if (!device::usable(dl) || !device::usable(dr)) continue;
      const float cn = (side(g, std::fabs(dr)) - side(g, std::fabs(dl))) * fe;
      if (std::isfinite(cn)) s.ibody.set(dev::CNTAB + (10 * i + k), cn);
    }
  }
}

// The differentially deflected horizontal stabilizer (STYPE 5): rolling
// moment per angle and deflection. The body vortex at the tail enters through
// its strength and interference factor; with a body and no such terms for an
// angle (the wing-body-tail step did not run) that angle gets nothing.
void stabilizer(int n) {
  State& s = st();
  Powr& w = s.powr;
  const float sspn = s.hti.r(surfi::SSPN), sspne = s.hti.r(surfi::SSPNE);
  const float cla = s.iht.r(iom::CLA), blref = s.option.r(option::BLREF);
  if (!device::usable(sspn) || !(sspn > 0.0f) || !device::usable(sspne) || !(sspne > 0.0f) ||
      !device::usable(cla) || !device::usable(blref) || !(blref > 0.0f))
    return;
  const float d = std::max(sspn - sspne, 0.0f);
  const float ycp = 0.4f * sspne + d;
  const float k1 = interference_factor(Factor::kWB, d / sspn, kRoutine);
  const float k2 = interference_factor(Factor::kBW, d / sspn, kRoutine);
  w.set(spr::YCP, ycp);
  w.set(spr::F12A1, k1);
  w.set(spr::F12A2, k2);
  const bool body = device::flag(flolog::LBODY);
  for (int i = 0; i < device::angles(); ++i) {
    const float gam = s.wbhcal.r(wbhcal::stp::GAMT + i), iv = s.wbhcal.r(wbhcal::stp::IVT + i);
    // The body vortex term; no interference factor at the tail, no term.
    float vortex = 0.0f;
    if (device::usable(gam) && device::usable(iv))
      vortex = gam * iv * d / sspne;
    else if (body && iv != 0.0f)
      continue;
    const float t = (k1 + k2 + vortex) * 0.35f * cla * ycp / blref;
    for (int k = 0; k < n; ++k) {
      const float dl = flap_in(flapin::DELTAL, k), dr = flap_in(flapin::DELTAR, k);
      if (device::usable(dl) && device::usable(dr) && std::isfinite(t))
        s.iwing.set(dev::CLTAB + (10 * i + k), t * (dl - dr));
    }
  }
}

}  // namespace

void SPRYAW() {
  State& s = st();
  const int stype = device::stype();
  if (stype == 3) return;
  const int n = std::min(device::deflections(), 9);
  const float mach = device::mach();
  if (!device::usable(mach) || !(mach > 1.0f)) return;
  s.powr.set(spr::B, std::sqrt(mach * mach - 1.0f));
  if (stype == 5) {
    stabilizer(n);
    return;
  }
  if (stype != 1 && stype != 2 && stype != 4) return;
  const Flapin& fl = s.flapin;
  const CView<lay::SurfI> in = s.wingi.part<lay::SurfI>();
  const CView<lay::Surf> g = s.wingd.view();
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float sspn = in.r(surfi::SSPN), sspne = in.r(surfi::SSPNE);
  const float sref = s.option.r(option::SREF), blref = s.option.r(option::BLREF);
  const float sexp = g.r(surf::SEXP);
  for (float v : {spanfi, spanfo, sspn, sspne, sref, blref, sexp})
    if (!device::usable(v)) return;
  if (!(spanfo > spanfi) || !(sspne > 0.0f) || !(sspn > 0.0f) || !(sref > 0.0f) || !(blref > 0.0f))
    return;
  const std::optional<ControlGeometry> cg =
      control_geometry(mach, g.angle(surf::SWLEI).tan(), g.angle(surf::SWTEI).tan(),
                       fl.r(flapin::CHRDFI), fl.r(flapin::CHRDFO), spanfi, spanfo, fl.r(flapin::PHETE));
  if (cg) store_control_geometry(*cg, true);
  const float s1 = (spanfo - spanfi) / sspne, s2 = (spanfi + spanfo) / sspne;
  const device::Planform pf = device::planform(in, g);
  const float taper = pf.outboard(spanfi) ? g.r(surf::TAPOUT) : g.r(surf::TAPIEX);
  const float fe = 2.0f * sexp * sspne / (sref * blref);
  if (stype == 4) {
    if (cg) aileron(*cg, sspn, s2, fe, n);
  } else {
    spoilers(mach, s1, s2, taper, fe, n);
  }
}

}  // namespace veldor
