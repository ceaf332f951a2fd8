// Transonic downwash and dynamic-pressure ratio at the tail, and the
// first-angle tail contribution (WBTRA, TRAWBT). At a transonic condition
// the tail terms are formed at the first angle of attack only: the downwash
// gradient from the rolled-up wing vortex pair at the tail, the dynamic
// pressure from the tail's place in the wing wake, and with them the tail's
// share of the wing-body-tail lift- and moment-curve slopes. Every later row
// of the tail-on and surface blocks is blank.
#include <cmath>

#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "transonic/step_common.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;
namespace tra = sbeta::tra;

// 4.4.1-66, the span of the rolled-up wing vortex pair as a fraction of the
// wing span, in three steps. No ordinate is published. The span of the pair
// is the centroid of the wing's trailing vorticity (the span-load fullness,
// integral of the circulation over root circulation times semi-span):
// step 2 gives it for the planform's taper by the load midway between the
// planform and the elliptic one, (1 + taper) / (1 + 2 (1 + taper) / pi)
// (0.785 for the elliptic wing), raised by up to 0.1 by the outboard loading
// of sweep that step 1 measures; step 1 is that index on the scale 0.3 to 5,
// 0.3 + 4.7 (sweep / 60)(1.2 - 0.5 R), its effect fading as the incidence
// ratio R nears maximum lift (tip stall); step 3 reads the pair's span off
// the fullness, which by the vorticity theorem it equals for every taper.
constexpr Chart2<4, 4> make_66_sweep() {
  Chart2<4, 4> c{"4.4.1-66", "TRAWBT", {60, 45, 30, 0}, {0.4, 0.55, 0.725, 1}, {}, {0, 2}, {1, 0}};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      c.y[j][i] = static_cast<float>(0.3 + 4.7 * (c.x1[j] / 60.0) * (1.2 - 0.5 * c.x2[i]));
  return c;
}
// chart-data: interpolated
constexpr Chart2<4, 4> fig_66_sweep = make_66_sweep();

constexpr Chart2<3, 2> make_66_taper() {
  Chart2<3, 2> c{"4.4.1-66", "TRAWBT", {0, 0.5, 1}, {5, 0.3}, {}, {0, 0}, {0, 0}};
  for (int j = 0; j < 3; ++j) {
    const double l = c.x1[j];
    const double full = (1.0 + l) / (1.0 + 2.0 * (1.0 + l) / static_cast<double>(PI));
    for (int i = 0; i < 2; ++i) c.y[j][i] = static_cast<float>(full + 0.1 * (c.x2[i] - 0.3) / 4.7);
  }
  return c;
}
// chart-data: interpolated
constexpr Chart2<3, 2> fig_66_taper = make_66_taper();

// chart-data: interpolated
constexpr Chart2 fig_66_span{"4.4.1-66", "TRAWBT", {0, 1}, {0.41, 0.5, 0.58, 0.66, 0.75, 0.9, 1},
    {{0.41, 0.5, 0.58, 0.66, 0.75, 0.9, 1}, {0.41, 0.5, 0.58, 0.66, 0.75, 0.9, 1}}, {0, 0}, {1, 0}};

// 4.4.1-67, the downwash gradient at Mach 0 in the plane of the vortex pair,
// G = U (1 - V) / 5 + V. No ordinate is published. U is five times the
// gradient of an unswept wing behind it: the far-wake gradient of the pair,
// CLA / (pi A (b'/b)^2) with the lifting-line slope 2 pi A / (2 + sqrt(4 +
// A^2)), times the rise towards the wing of the pair with its bound vortex,
// (1 + sqrt(1 + (b' / 2 l)^2)) / 2, at the tail distance l; the nomogram
// carries the wing through A b'/b with b'/b = 0.8. V takes the sweep's loss
// of lift-curve slope, the ratio r of the lifting-line slopes with A / cos^2
// of the sweep in the root, so that G = r U / 5 at 1.6 semi-spans.
constexpr double unswept_gradient(double a_eff) {
  const double a = a_eff / 0.8;
  return 2.0 / ((2.0 + root(4.0 + a * a)) * 0.64);
}
constexpr double near_wake(double l_s) {
  const double x = l_s / 0.8;
  return (1.0 + root(1.0 + 1.0 / (x * x))) / 2.0;
}

constexpr Chart2<6, 13> make_67_u() {
  Chart2<6, 13> c{"4.4.1-67", "TRAWBT", {1.5, 2, 3, 5, 7, 10},
                  {0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2}, {}, {2, 2}, {1, 2}};
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 13; ++i)
      c.y[j][i] = static_cast<float>(5.0 * unswept_gradient(c.x1[j]) * near_wake(c.x2[i]));
  return c;
}
// chart-data: interpolated
constexpr Chart2<6, 13> fig_67_u = make_67_u();

constexpr Chart2<4, 9> make_67_v() {
  Chart2<4, 9> c{"4.4.1-67", "TRAWBT", {0, 30, 45, 60}, {1, 1.5, 2, 2.5, 3, 4, 6, 8, 10}, {}, {0, 2}, {2, 2}};
  constexpr double kCos2[4] = {1.0, 0.75, 0.5, 0.25};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 9; ++i) {
      const double a = c.x2[i] / 0.8;
      const double r = (2.0 + root(4.0 + a * a)) / (2.0 + root(4.0 + a * a / kCos2[j]));
      const double q = unswept_gradient(c.x2[i]) * near_wake(1.6);
      c.y[j][i] = static_cast<float>((r - 1.0) * q / (1.0 - q));
    }
  return c;
}
// chart-data: interpolated
constexpr Chart2<4, 9> fig_67_v = make_67_v();

// The vortex height over its half span, for the correction ratio: with the
// dihedral of the panels the pair lies above the root chord plane by the
// height of the wing at half its span. A pair outboard of the dihedral break
// has the inboard panel's rise to the break and the outboard panel's beyond
// it (twice that height, as the one-panel form carries it, so that the two
// forms meet at the break).
float vortex_height_twice(float bprime, float sspn, float sspndd, float gi_deg, float go_deg) {
  const float ti = std::tan(gi_deg / RAD), to = std::tan(go_deg / RAD);
  const float inboard = sspn - sspndd;
  if (value(sspndd) && value(go_deg) && bprime / 2.0f > inboard)
    return 2.0f * (to * (bprime / 2.0f - inboard) + ti * inboard);
  return bprime * std::fabs(ti);
}

float deg_or_zero(float v) { return value(v) ? v : 0.0f; }

// Steps 1-9: the downwash gradient at the first angle.
float first_angle_gradient() {
  State& s = st();
  const Surfdata& w = s.wingd;
  const Wingi& wi = s.wingi;
  const float a0 = w.r(surf::ALZM0), amax = w.r(surf::ALCLM0);
  const float aliw = deg_or_zero(s.syntss.r(syntss::ALIW));
  if (!values({a0, amax}) || amax == a0) return UNUSED;
  const float r = (aliw - a0) / (amax - a0);
  const float sweep = w.angle(surf::SWC4).deg();
  const float y1 = TLINEX(fig_66_sweep, sweep, r);
  const float y2 = TLINEX(fig_66_taper, w.r(surf::TAPTHE), y1);
  const float y3 = TLINEX(fig_66_span, w.r(surf::TAPTHE), y2);
  const float sspn = wi.r(surfi::SSPN);
  const float aspect = w.r(surf::ARTHEO) * y2;
  const float u = TLINEX(fig_67_u, aspect, w.r(surf::XWHT) / sspn);
  const float v = TLINEX(fig_67_v, sweep, aspect);
  const float g = u * (1.0f - v) / 5.0f + v;
  const float bprime = 2.0f * sspn * y3;
  if (!(bprime > 0.0f)) return UNUSED;
  const float h = vortex_height_twice(bprime, sspn, wi.r(surfi::SSPNDD), deg_or_zero(wi.r(surfi::DHDADI)),
                                      wi.r(surfi::DHDADO));
  const float z = w.r(surf::ZWHT) - h / 2.0f;
  const float k = vortex_correction(std::fabs(2.0f * z / bprime), 2.0f * s.hti.r(surfi::SSPN) / bprime,
                                    {0, 0}, {2, 2}, "TRAWBT");
  const float cla = s.iwing.r(iom::CLA), cla0 = s.wingd.r(surf::CLAM0P);
  if (!values({cla, cla0, g, k}) || cla0 == 0.0f) return UNUSED;
  return or_unused(k * g * cla / cla0);
}

}  // namespace

void TRAWBT(int nodeda, int noqq) {
  State& s = st();
  if (!given(flolog::LWING) || !given(flolog::LHT) || !s.hti.is_text(surfi::TYPE, "STRA")) return;
  if (!(1.5f * s.hti.r(surfi::SSPN) <= s.wingi.r(surfi::SSPN))) return;
  View<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
  if (nodeda == 0) s.idwash.set(idwash::DEODA, first_angle_gradient());

  // 10. The wing wake at the tail, in exposed mean chords behind the wing.
  const Surfdata& w = s.wingd;
  const float xr = w.r(surf::XWHT) / w.r(surf::MACEXP);
  const float cdw = s.iwing.r(iom::CD);
  const float c = value(cdw) && cdw >= 0.0f ? cdw * s.option.r(option::SREF) / w.r(surf::SEXP) : UNUSED;
  if (values({xr, c}) && xr + 0.15f > 0.0f) {
    const float half = 0.68f * std::sqrt(c * (xr + 0.15f));
    const float dz = std::tan(w.r(surf::ANGWHT)) * xr;
    const float loss = 2.42f * std::sqrt(c) / (xr + 0.3f);
    t.set(tra::WAKEHW, half);
    t.set(tra::WAKEDZ, dz);
    t.set(tra::WAKEDQ, loss);
    // Outside the wake the free-stream dynamic pressure holds; the cosine
    // profile does not repeat there.
    const bool inside = std::fabs(dz) < half;
    if (inside) t.set(tra::WAKEAN, PI * dz / (2.0f * half));
    if (noqq == 0) {
      const float cw = inside ? std::cos(t.r(tra::WAKEAN)) : 0.0f;
      s.idwash.set(idwash::QOQINF, inside ? 1.0f - loss * cw * cw : 1.0f);
    }
  }

  // 11-12. The tail's share of the first-angle slopes: its lift on the body
  // through the downwash and the dynamic pressure, and that lift at the
  // tail's aerodynamic centre about the moment reference centre.
  View<lay::SbetaTra> th = s.sbeta.sub(sbeta::TRAH);
  const float deoda = s.idwash.r(idwash::DEODA), q = s.idwash.r(idwash::QOQINF);
  const float kh = th.r(tra::KWCLA), kb = th.r(tra::KBCLA);
  const float cdh = s.iht.r(iom::CD);
  th.set(tra::CDQH, values({cdh, q}) ? cdh * q : UNUSED);
  if (!values({deoda, q, kh, kb})) return;
  const float share = (kh + kb) * (1.0f - deoda) * q;
  const float cla = s.ibw.r(iom::CLA);
  if (value(cla)) s.ibwhv.set(iom::CLA, cla + share);
  const float arm = s.syntss.r(syntss::XCG) - s.syntss.r(syntss::XH) - s.htdata.r(surf::XMACQC);
  const float cma = s.ibw.r(iom::CMA), cbarr = s.option.r(option::CBARR);
  if (values({cma, arm, cbarr}) && cbarr != 0.0f) {
    const float tail_on = cma + share * arm / cbarr;
    s.ibwhv.set(iom::CMA, tail_on);
    s.ibwh.set(iom::CMA, tail_on);
  }
}

void WBTRA() {
  State& s = st();
  EXSUBT();
  TRAWBT(s.exper.ival(exper::IXDEDA), s.exper.ival(exper::IXQ));
  s.idwash.set(idwash::EPSLON, 0.0f);
  s.ibwh.set(iom::CLA, s.ibwhv.r(iom::CLA));
  for (Block* b : {&s.ivt, &s.ivf})
    for (auto a : {iom::CL, iom::CM, iom::CN, iom::CLA, iom::CMA}) b->set(a, 0.0f);
  s.ibwv.set(iom::CLA, s.ibw.r(iom::CLA));
  s.ibwv.set(iom::CMA, s.ibw.r(iom::CMA));
  s.ibv.set(iom::CLA, s.ibody.r(iom::CLA));
  s.ibv.set(iom::CMA, s.ibody.r(iom::CMA));

  // Rows 2 onward are blank at a transonic condition: the methods give the
  // first angle only. The pairs keep the drag per angle they have.
  const int n = angle_count();
  constexpr Arr<lay::Iom, 20> kArrays[] = {iom::CD, iom::CL,  iom::CM,  iom::CN, iom::CA,
                                           iom::CLA, iom::CMA, iom::CYB, iom::CNB};
  for (int i = 1; i < n; ++i) {
    for (auto a : {idwash::QOQINF, idwash::EPSLON, idwash::DEODA}) s.idwash.set(a + i, NOTCMP);
    for (View<lay::Iom> b : {s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(), s.ivt.part<lay::Iom>(),
                             s.ivf.part<lay::Iom>(), s.ibv.part<lay::Iom>(), s.ibwh.part<lay::Iom>(),
                             s.ibwhv.part<lay::Iom>()})
      for (auto a : kArrays) b.set(a + i, NOTCMP);
    for (auto a : kArrays)
      if (a.first() != iom::CM.first()) s.ibwv.set(a + i, NOTCMP);
    for (View<lay::Iom> b : {s.ibw.part<lay::Iom>(), s.ibh.part<lay::Iom>()})
      for (auto a : kArrays) {
        if (a.first() != iom::CD.first())
          b.set(a + i, NOTCMP);
        else if (b.r(a + i) == UNUSED)
          b.set(a + i, NOTCMP);
      }
  }
  EXSUBT();
}

}  // namespace veldor
