// Supersonic wing-body-horizontal tail and complete configuration (SUPWBT):
// the tail's lift at its effective angle (local angle less downwash, or the
// local angle itself under the wing-tip vortex), scaled by the dynamic-
// pressure ratio and the local Mach number, with the tail-body interference
// factors, the incidence and body-vortex terms and, for the wing-tip vortex,
// its lift-slope increment; drag, pitching-moment slope about the moment
// reference centre and pitching moment; the complete configuration adds the
// vertical panels' zero-lift drag.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/surface.hpp"

namespace veldor::supersonic {
namespace {

constexpr const char* kRoutine = "SUPWBT";

// This routine's incidence factor k_H(B), over the whole width ratio.
// chart-data: published
constexpr Chart1 fig_12B{"4.3.1.2-12B", kRoutine, {0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1},
    {1, 0.975, 0.956, 0.947, 0.941, 0.95, 0.978, 1}, {0, 0}};

// Span position of the wing-tip vortex over the exposed semi-span against
// beta A_e, sheets of A tan L, blocks of the taper ratio.
// chart-data: published
constexpr XChart3<9, 5, 3> fig_80{"4.4.1-80", kRoutine, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {-4, -2, 0, 2, 4}, {0, 0.5, 1},
    {{{0.785, 0.7, 0.625, 0.565, 0.515, 0.49, 0.475, 0.47, 0.47},
      {0.785, 0.7, 0.625, 0.565, 0.515, 0.49, 0.475, 0.47, 0.47},
      {0.785, 0.71, 0.645, 0.6, 0.57, 0.555, 0.54, 0.54, 0.54},
      {0.785, 0.735, 0.695, 0.67, 0.645, 0.63, 0.62, 0.61, 0.6},
      {0.785, 0.75, 0.73, 0.71, 0.7, 0.69, 0.685, 0.68, 0.675}},
     {{0.785, 0.68, 0.6, 0.54, 0.5, 0.48, 0.475, 0.485, 0.505},
      {0.785, 0.71, 0.645, 0.6, 0.58, 0.565, 0.56, 0.565, 0.57},
      {0.785, 0.735, 0.7, 0.675, 0.66, 0.65, 0.64, 0.635, 0.63},
      {0.785, 0.8, 0.81, 0.81, 0.8, 0.79, 0.77, 0.74, 0.71},
      {0.785, 0.81, 0.83, 0.845, 0.855, 0.855, 0.85, 0.835, 0.81}},
     {{0.785, 0.685, 0.605, 0.55, 0.51, 0.505, 0.53, 0.58, 0.645},
      {0.785, 0.71, 0.67, 0.64, 0.635, 0.65, 0.67, 0.72, 0.77},
      {0.785, 0.775, 0.78, 0.79, 0.805, 0.82, 0.845, 0.875, 0.905},
      {0.785, 0.815, 0.84, 0.865, 0.885, 0.905, 0.915, 0.925, 0.93},
      {0.785, 0.83, 0.87, 0.9, 0.92, 0.935, 0.94, 0.94, 0.935}}},
    {0, 1}, {0, 1}, {0, 1}};

float or_zero(float v) { return is_marker(v) ? 0.0f : v; }

}  // namespace

float tail_mach_factor(float mach, float mt, float cla_exposed, float ae) {
  const float limit = std::fmax(1.0f, cla_exposed > 0.0f ? PI * ae / 2.0f / cla_exposed : 1.0f);
  const float bt2 = mt * mt - 1.0f;
  if (!(bt2 > 0.0f)) return limit;
  return std::fmin(std::sqrt((mach * mach - 1.0f) / bt2), limit);
}

void SUPWBT(int ldeda, int lq) {
  State& s = st();
  Wbhcal& wb = s.wbhcal;
  Idwash& id = s.idwash;
  const View<lay::SurfA> gh = s.htdata.sub(surf::A), gw = s.wingd.sub(surf::A);
  const CView<lay::SurfI> hin = s.hti.part<lay::SurfI>();
  const CView<lay::SupwbbComb> swb = s.supwbb.sub(supwbb::WB);
  const CView<lay::SupwhSurf> wing = s.supwh.sub(supwh::WING), tail = s.supwh.sub(supwh::TAIL);

  // 1. The tip-vortex form and the angles with a wing-body or tail lift.
  const bool wv = s.wingi.r(surfi::DWASH) > 2.5f;
  const int n = angle_count();
  int nb = n, nv = n;
  for (int i = 0; i < n; ++i)
    if (s.iht.r(iom::CL + i) == UNUSED && s.ibw.r(iom::CL + i) == UNUSED) nv = i;

  // 2. The tail's zero sweep stand-in, put back on every exit.
  const ZeroSweep sweep(gh);

  // 3. The valid downwash angles, unless the downwash slope and the dynamic
  // pressure are both measured (then the tail flow has the free-stream Mach).
  const float mach = current_mach(), beta = std::sqrt(mach * mach - 1.0f);
  if (ldeda == 1 && lq == 1) {
    for (int i = 0; i < nb; ++i) s.supdw.set(supdw::MTAIL + i, mach);
  } else {
    const int valid = s.supdw.ival(supdw::NDWROW);
    if (valid == 0) return;
    if (valid > 0) nb = valid;
  }

  // 4-5. Tail-body interference.
  nb = std::min(nb, nv);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float sspnh = hin.r(surfi::SSPN), sspneh = hin.r(surfi::SSPNE);
  const float dh = 2.0f * (sspnh - sspneh), ratio = dh / (2.0f * sspnh);
  const float clah = s.iht.r(iom::CLA);
  const float xh = s.syntss.r(syntss::XH), zh = s.syntss.r(syntss::ZH);
  wb.set(wbhcal::stp::DH, dh);
  const CarryOver co = carry_over(gh, hin, xh, mach, clah, kRoutine);
  if (co.has_plan) wb.set(wbhcal::stp::PLANH, co.plan);
  if (co.has_carry) wb.set(wbhcal::stp::CARRYH, co.carry);
  const float kbh = co.k, khb = body_factor(BodyFactor::KWB, ratio, kRoutine);
  wb.set(wbhcal::stp::KBH, kbh);
  wb.set(wbhcal::stp::KHB, khb);
  wb.set(wbhcal::stp::KHBCLA, khb * clah);
  wb.set(wbhcal::stp::KBHCLA, kbh * clah);
  const float ksum = khb * clah + kbh * clah;

  // 6. Span position of the wing-tip vortex.
  const CView<lay::SurfI> win = s.wingi.part<lay::SurfI>();
  const float sspnw = win.r(surfi::SSPN), sspnew = win.r(surfi::SSPNE);
  float yv = 0.0f;
  if (wv) {
    const float sv = INTERX(fig_80, beta * gw.r(surf::AREXP), gw.r(surf::ARTHEO) * gw.angle(surf::SWLE).tan(),
                            gw.r(surf::TAPEXP), kRoutine);
    wb.set(wbhcal::stp::SV, sv);
    yv = sv * sspnew + (sspnw - sspnew);
  }

  // 7. Lift-curve slope of the configuration per angle.
  const float rh = sspnh - sspneh;
  wb.set(wbhcal::stp::RH, rh);
  const float cla_wb = s.ibw.r(iom::CLA);
  const float aliw = or_zero(s.syntss.r(syntss::ALIW)), alih = or_zero(s.syntss.r(syntss::ALIH));
  const float sexph = gh.r(surf::SEXP), aeh = gh.r(surf::AREXP);
  float dclav[20] = {};
  for (int i = 0; i < nb; ++i) {
    const float q = id.r(idwash::QOQINF + i), deda = id.r(idwash::DEODA + i);
    if (!wv) {
      s.ibwh.set(iom::CLA + i, cla_wb + q * (1.0f - deda) * ksum);
      continue;
    }
    const float al = s.flgtcd.r(flgtcd::ALSCHD + i);
    const float zv = gw.r(surf::ZWHT) - std::tan((aliw + al) / RAD) *
                                            (gw.r(surf::XWHT) - gw.angle(surf::SWTEI).tan() * yv);
    const float iv = ALI(zv, yv, sspnh, rh, gh.r(surf::TAPEXP));
    wb.set(wbhcal::stp::TIPIV + i, iv);
    const float g = iv * sspneh * swb.r(supwbb::KWB) * q * clah * s.iwing.r(iom::CLA);
    const float h = (yv - (sspnw - sspnew)) * aeh * 2.0f * PI;
    dclav[i] = h != 0.0f ? sref * RAD * (g / h) / sexph : 0.0f;
    wb.set(wbhcal::stp::DCLAV + i, dclav[i]);
    s.ibwh.set(iom::CLA + i, dclav[i] + cla_wb + q * ksum);
    s.whwb.set(whwb::DEDAEF + i, q * ksum != 0.0f ? -dclav[i] / (q * ksum) : 0.0f);
  }

  // 8. Incidence factors.
  float kibh = 0.0f, kihb = 0.0f;
  const float inc_h = s.syntss.r(syntss::ALIH);
  if (inc_h != 0.0f && inc_h != UNUSED) {
    kibh = body_factor(BodyFactor::kBW, ratio, kRoutine);
    kihb = INTERX(fig_12B, ratio, kRoutine);
    wb.set(wbhcal::stp::KIBH, kibh);
    wb.set(wbhcal::stp::KIHB, kihb);
  }
  const float ih = alih * clah;

  // 9. Body vortices at the tail.
  const auto nn = static_cast<std::size_t>(nb);
  float ivt[20] = {}, gam[20] = {}, rmax = 0.0f;
  BODOWG(Reals(&s.flgtcd[flgtcd::ALSCHD], nn), xh + gh.r(surf::XMACQC), rmax, sspnh, gh.r(surf::TAPEXP),
         MutReals(ivt, nn), MutReals(gam, nn), nb);
  wb.set(wbhcal::stp::RH, rmax);
  for (int i = 0; i < nb; ++i) {
    wb.set(wbhcal::stp::IVT + i, ivt[i]);
    wb.set(wbhcal::stp::GAMT + i, gam[i]);
  }

  // 10. Sums and the tail's moment arms.
  const float k = kbh + khb, ki = (kibh + kihb) * ih, f = ratio * clah;
  Bdata& bd = s.bdata;
  const float ca = std::cos(alih / RAD), sa = std::sin(alih / RAD);
  bd.set(bdata::XOFFH, gh.angle(surf::SWLEI).tan() * (sspnh - sspneh) * ca);
  bd.set(bdata::XCGH, s.syntss.r(syntss::XCG) - (xh + bd.r(bdata::XOFFH)));
  bd.set(bdata::ZHT, zh - bd.r(bdata::XOFFH) * std::tan(alih / RAD));
  bd.set(bdata::XACH, gh.r(surf::CHRDRE) * tail.r(supwh::XAC));
  const float zcg = s.syntss.r(syntss::ZCG);
  bd.set(bdata::VTARM, bd.r(bdata::ZHT) - bd.r(bdata::XACH) * sa - zcg);
  bd.set(bdata::HTARM, bd.r(bdata::XCGH) - bd.r(bdata::XACH) * ca);
  const float armx = bd.r(bdata::HTARM) / cbarr, armz = bd.r(bdata::VTARM) / cbarr;

  // 11. Lift, drag and moments per angle.
  const float cla_exposed = clah * RAD * sref / sexph;
  const Reals al(&s.flgtcd[flgtcd::ALSCHD], nn), cdwb(&s.ibw[iom::CD], nn);
  const Reals alh(&tail[supwh::ALOC], nn), clh_t(&s.iht[iom::CL], nn), clah_t(&s.iht[iom::CLA], nn),
      cdh_t(&s.iht[iom::CD], nn);
  const float smrat = cla_wb != 0.0f ? s.ibw.r(iom::CMA) / cla_wb : 0.0f;
  wb.set(wbhcal::stp::SMRAT, smrat);
  const float e = (bd.r(bdata::ZWAX) - zcg) - gw.r(surf::CHRDRE) * wing.r(supwh::XAC) * bd.r(bdata::SINIW);
  const float cd0wbt = or_zero(tail.r(supwh::CD0)) + or_zero(swb.r(supwbb::CD0));
  const float panels = or_zero(wb.r(wbhcal::stp::CD0VF)) + or_zero(wb.r(wbhcal::stp::CD0VT));
  wb.set(wbhcal::stp::CD0WBT, cd0wbt);
  wb.set(wbhcal::stp::CD0ALL, panels + cd0wbt);
  const float kiw = or_zero(swb.r(supwbb::KIBW)) + or_zero(swb.r(supwbb::KIWB));
  for (int i = 0; i < nb; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i), ar = alpha / RAD;
    const float q = id.r(idwash::QOQINF + i), eps = id.r(idwash::EPSLON + i), deda = id.r(idwash::DEODA + i);
    const float cdslope = TBFUNX(alpha, al, cdwb, 0, 0, "YARG", kRoutine).dydx;
    wb.set(wbhcal::stp::CDAWB + i, cdslope);
    const float ah = alih + alpha - eps;
    const float t = wv ? tail.r(supwh::ALOC + i) : tail.r(supwh::ALOC + i) - eps / RAD;
    const float clh = TBFUNX(t, alh, clh_t, 0, 0, "CLH ", kRoutine).y;
    const float clha = TBFUNX(t, alh, clah_t, 0, 0, "CLHA", kRoutine).y;
    const ValueSlope cdh = TBFUNX(t, alh, cdh_t, 0, 0, "CDHT", kRoutine);
    const float vs = q * gam[i] * ivt[i] * f, vl = vs * ah;
    const float mf = tail_mach_factor(mach, s.supdw.r(supdw::MTAIL + i), cla_exposed, aeh);
    const float dcl = mf * q * ((clh - ih) * k + ki);
    wb.set(wbhcal::stp::DCLT + i, dcl);
    const float clwb = s.ibw.r(iom::CL + i), cdw = s.ibw.r(iom::CD + i);
    if (!wv) {
      s.ibwh.set(iom::CL + i, dcl + clwb + vl);
    } else {
      s.ibwh.set(iom::CL + i, alpha * dclav[i] + dcl + clwb + vl);
      const float den = mf * q * clha * k + vs;
      s.whwb.set(whwb::EPSEFF + i, ah != 0.0f && den != 0.0f ? (deda * vs - alpha * dclav[i]) / den : 0.0f);
    }
    const float phi = (wv ? alpha : alpha - eps) / RAD;

    // Wing-body slope terms.
    const float cmwb = smrat * ((cdslope - clwb / RAD) * std::sin(ar) + (cla_wb + cdw / RAD) * std::cos(ar));
    const float cawb =
        (std::cos(ar) * (clwb / RAD - cdslope) + (cla_wb + cdw / RAD) * std::sin(ar)) * e / cbarr;

    // The tail's moment-slope term; a tail at no dynamic pressure adds nothing.
    const float dl = q != 0.0f ? (s.ibwh.r(iom::CL + i) - clwb) / q : 0.0f;
    const float ks = ksum + (wv && q != 0.0f ? dclav[i] / q : 0.0f);
    const float s1 = (cdh.dydx - dl) * std::sin(phi) / RAD, c1 = (dl - cdh.dydx) * std::cos(phi) / RAD;
    const float s2 = (cdh.y / RAD + ks) * std::sin(phi), c2 = (cdh.y / RAD + ks) * std::cos(phi);
    // Under the tip vortex the downwash-slope factor is dropped.
    const float fq = wv ? q : (1.0f - deda) * q;
    const float cmat = (s1 + c2) * armx * fq - (s2 + c1) * armz * fq;
    wb.set(wbhcal::stp::CMAT + i, cmat);
    s.ibwh.set(iom::CMA + i, cmat + cmwb - cawb);
    s.ibwh.set(iom::CM + i, q * alih * (kihb + kibh) * (or_zero(tail.r(supwh::CMA)) / RAD) +
                                aliw * kiw * (or_zero(wing.r(supwh::CMA)) / RAD) + alpha * s.ibwh.r(iom::CMA + i));
    const float cd = q * (cdh.y * std::cos(eps / RAD) + clh * std::sin(eps / RAD)) + cdw;
    s.ibwh.set(iom::CD + i, is_marker(cdw) ? cdw : cd);
    s.ibwhv.set(iom::CD + i, is_marker(cdw) ? cdw : panels + cd);
    // Without the wing-body lift there is no configuration lift or moment.
    if (is_marker(clwb))
      for (auto a : {iom::CL, iom::CM, iom::CMA}) s.ibwh.set(a + i, clwb);
  }

  // 12. The complete configuration and the force components.
  for (int i = 0; i < nb; ++i) {
    for (auto a : {iom::CMA, iom::CLA, iom::CL, iom::CM}) s.ibwhv.set(a + i, s.ibwh.r(a + i));
    const float ar = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float cl = s.ibwh.r(iom::CL + i);
    for (Block* b : {&s.ibwh, &s.ibwhv}) {
      const float cd = b->r(iom::CD + i);
      b->set(iom::CN + i, combo::resolve(cd, cl, std::sin(ar), std::cos(ar)));
      b->set(iom::CA + i, combo::resolve(cd, cl, std::cos(ar), -std::sin(ar)));
    }
  }
}

}  // namespace veldor::supersonic
