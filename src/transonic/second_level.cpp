// Second-level fairing of a straight-tapered configuration at a transonic
// Mach number (SECLEV): the lift curve, drag polar and rolling moment of the
// wing and the horizontal tail between the Mach-0.6 and Mach-1.4 passes
// (WINGCL), the lift, drag and rolling moment of the wing-body and body-tail
// pairs (WBCLB), the zero-lift drag of the wing-body-tail through its
// drag-divergence Mach number (WBTCDO); then the tail-on build-up (CDWBT,
// CLWBT) and, at every transonic condition, the later-angle lift-curve
// slopes and the normal and axial forces of nine blocks (CNCA).
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"
#include "transonic/configuration_charts.hpp"
#include "transonic/step_common.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;
namespace tra = sbeta::tra;

float deg_or_zero(float v) { return value(v) ? v : 0.0f; }

// The number of leading rows of a per-angle array that hold values: a table
// lookup runs over those only, so that the blank rows of a transonic
// condition never enter it as numbers.
int value_rows(CView<lay::Iom> b, Arr<lay::Iom, 20> a, int n) {
  int k = 0;
  while (k < n && value(b.r(a + k))) ++k;
  return k;
}

// ---------------------------------------------------------------------------
// WINGCL.

struct SurfaceSide {
  Surfdata& g;
  CView<lay::SurfI> in;
  View<lay::Iom> b;
  View<lay::SbetaTra> tra;
  Wd<lay::Exper> alpo, alpl;
  Wd<lay::Level2> clb06, clb14, cdl_out, clb_out;
};

void lift_curve(const SurfaceSide& f, int n) {
  State& s = st();
  const float alpo = s.exper.r(f.alpo), alpl = s.exper.r(f.alpl), cla = f.b.r(iom::CLA);
  if (!values({alpo, alpl, cla})) return;
  const float cll = cla * (alpl - alpo);
  float am = f.tra.r(tra::ACLM), clm = f.tra.r(tra::CLM);
  // A missing maximum counts as exceeded: the straight line runs to ALPLW.
  if (!value(am) || !value(clm) || alpl > am || cll > clm) {
    am = alpl;
    clm = cll;
    f.tra.set(tra::ACLM, am);
    f.tra.set(tra::CLM, clm);
  }
  // The power curve leaves the line with its slope and meets the maximum
  // flat; a line that already ends at the maximum lift stays at it.
  const bool power = alpl != am;
  const float expo = power && cll != clm ? cla * (alpl - am) / (cll - clm) : 0.0f;
  for (int i = 0; i < n; ++i) {
    const float a = f.g.r(surf::ALOCAL + i);
    if (a > am) break;
    if (!missing_in_magnitude(f.b.r(iom::CL + i))) continue;
    if (a <= alpl)
      f.b.set(iom::CL + i, cla * (a - alpo));
    else if (power)
      f.b.set(iom::CL + i, cll == clm ? clm : or_unused(clm + (cll - clm) * std::pow((a - am) / (alpl - am), expo)));
  }
}

void WINGCL(const SurfaceSide& f) {
  State& s = st();
  const int n = angle_count();
  const float mach = current_mach();
  lift_curve(f, n);

  // Drag due to lift: transonic similarity in X1 = (M^2 - 1) / tau^(2/3),
  // X2 = A tau^(1/3) and the taper ratio; at t/c 0 the similarity variable
  // has no value and the polar is left alone.
  const float tau = f.in.r(surfi::TOVC), a = f.g.r(surf::AREXP), lam = f.g.r(surf::TAPEXP);
  if (value(tau) && tau > 0.0f && values({a, lam})) {
    const float x1 = (mach * mach - 1.0f) / std::pow(tau, 0.6666667f);
    const float x2 = a * std::pow(tau, 0.33333334f);
    const float v = drag_due_to_lift_factor(x1, x2, lam, a * f.g.angle(surf::SWLE).tan());
    const float k = or_unused(v * std::cbrt(tau));
    s.level2.set(f.cdl_out, k);
    const float cd0 = f.b.r(iom::CD);
    if (missing_in_magnitude(f.b.r(iom::CD + 1)) && values({k, cd0}))
      for (int i = 0; i < n; ++i) {
        const float cl = f.b.r(iom::CL + i);
        if (!missing_in_magnitude(cl)) f.b.set(iom::CD + i, cl * cl * k + cd0);
      }
  }

  // Rolling moment: CLB / CL over CLA^2 linear in Mach between 0.6 and 1.4.
  const float c06 = s.level2.r(f.clb06), c14 = s.level2.r(f.clb14);
  const float a06 = f.tra.r(tra::CLA06), a14 = f.tra.r(tra::CLA14), cla = f.b.r(iom::CLA);
  if (!values({c06, c14, a06, a14, cla}) || a06 == 0.0f || a14 == 0.0f) return;
  const float r06 = c06 / (a06 * a06), r14 = c14 / (a14 * a14);
  const float ratio = or_unused(cla * cla * (r06 + (r14 - r06) * (mach - 0.6f) / 0.8f));
  s.level2.set(f.clb_out, ratio);
  if (!value(ratio)) return;
  for (int i = 0; i < n; ++i) {
    const float cl = f.b.r(iom::CL + i);
    if (!missing_in_magnitude(cl) && missing_in_magnitude(f.b.r(iom::CLB + i))) f.b.set(iom::CLB + i, ratio * cl);
  }
}

// ---------------------------------------------------------------------------
// WBCLB.

struct PairSide {
  Surfdata& g;
  CView<lay::SurfI> in;
  View<lay::Iom> surface, pair;
  View<lay::SupwbbComb> w;
  View<lay::WhwbFact> fact;
  View<lay::SbetaTra> tra;
  float xs, incidence;
  Wd<lay::Level2> clb14, cna14, clbfb, clb_out;
};

void WBCLB(const PairSide& p) {
  State& s = st();
  const int n = angle_count();
  const auto nn = static_cast<std::size_t>(n);
  const View<lay::Iom> body = s.ibody.part<lay::Iom>();
  const bool cd_open = missing_in_magnitude(p.pair.r(iom::CD + 1));

  // 1-2. The body vortices at the surface and the incidence factors.
  const float sspn = p.in.r(surfi::SSPN);
  float r = sspn - p.in.r(surfi::SSPNE);
  float iv[20] = {}, gam[20] = {};
  BODOWG(Reals(s.bdata, bdata::ALPHAB, nn), p.g.r(surf::XMACQC) + p.xs, r, sspn, p.g.r(surf::TAPEXP),
         MutReals(iv, nn), MutReals(gam, nn), n);
  const float db = sspn > 0.0f ? r / sspn : UNUSED;
  p.fact.set(whwb::RATIO, db);
  for (int i = 0; i < n; ++i) {
    p.fact.set(whwb::IV + i, iv[i]);
    p.fact.set(whwb::GAM + i, gam[i]);
  }
  const float kwi = value(db) ? interference_factor(Factor::kWB, db, "WBCLB") : UNUSED;
  const float kbi = value(db) ? interference_factor(Factor::kBW, db, "WBCLB") : UNUSED;
  p.w.set(supwbb::KIWB, kwi);
  p.w.set(supwbb::KIBW, kbi);

  // 3-4. Lift and drag per angle.
  const float a = p.surface.r(iom::CLA), kwb = p.w.r(supwbb::KWB), kbw = p.w.r(supwbb::KBW);
  const float clab = body.r(iom::CLA), inc = p.incidence;
  const bool lift = values({a, kwb, kbw, clab, kwi, kbi, db});
  const float y = lift ? a * inc : 0.0f;
  for (int i = 0; i < n; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    if (lift && missing_in_magnitude(p.pair.r(iom::CL + i))) {
      float cl = (clab + (kwb + kbw) * a) * alpha;
      const float clb = body.r(iom::CL + i), cls = p.surface.r(iom::CL + i);
      if (!missing_in_magnitude(clb) && !missing_in_magnitude(cls)) cl = clb + (kwb + kbw) * (cls - y);
      cl += (kwi + kbi) * y;
      if (db >= 1.0f / 3.0f) cl += db * iv[i] * gam[i] * a * (alpha - inc);
      p.pair.set(iom::CL + i, or_unused(cl));
    }
    const float cds = p.surface.r(iom::CD + i), cdb = body.r(iom::CD + i);
    if (cd_open && !missing_in_magnitude(cds) && !missing_in_magnitude(cdb)) p.pair.set(iom::CD + i, cdb + cds);
  }

  // 5-6. Rolling moment: CLB / CL over the slope squared linear in Mach from
  // the force-break pass to the Mach-1.4 pass. The force-break anchor was
  // measured at the pass's Mach number, the force break capped at 0.95.
  // A missing anchor leaves the ratio missing.
  const float mach = current_mach();
  const float cfb = s.level2.r(p.clbfb), c14 = s.level2.r(p.clb14), n14 = s.level2.r(p.cna14);
  const float afb = p.tra.r(tra::CLAFB), cla = p.pair.r(iom::CLA);
  float mfb = p.tra.r(tra::MFB);
  if (value(mfb)) mfb = std::min(mfb, 0.95f);
  if (!values({cfb, c14, n14, afb, cla, mfb}) || afb == 0.0f || n14 == 0.0f || mfb >= 1.4f) return;
  const float q0 = cfb / (afb * afb), q14 = c14 / (n14 * n14);
  const float ratio = or_unused(cla * cla * (q0 + (q14 - q0) * (mach - mfb) / (1.4f - mfb)));
  s.level2.set(p.clb_out, ratio);
  if (!value(ratio)) return;
  for (int i = 0; i < n; ++i) {
    const float cl = p.pair.r(iom::CL + i);
    if (value(cl) && p.pair.r(iom::CLB + i) == UNUSED) p.pair.set(iom::CLB + i, ratio * cl);
  }
}

// ---------------------------------------------------------------------------
// WBTCDO.

// The curve from (x1, y1) with slope p1 to (x2, y2) with slope 0.1 at x: the
// power form y2 + 0.1 (x - x2) + A ((x - x2) / (x1 - x2))^n, whose exponent
// n is fixed by the slope at x1; where n is not above 1 (a rise too steep
// for it, which would make the curve infinite next to MDD) the Hermite cubic
// of the fairing curve with the same end values and slopes.
float rise(float x1, float y1, float p1, float x2, float y2, float x) {
  // x2 is MDD, where the slope is 0.1; the end at x1 is 0.7 or 1.1.
  constexpr float p2 = 0.1f;
  const float amp = (y1 - y2) - 0.1f * (x1 - x2);
  const float expo = amp != 0.0f ? (p1 - 0.1f) * (x1 - x2) / amp : 0.0f;
  if (std::isfinite(expo) && expo > 1.0f) {
    const float u = (x - x2) / (x1 - x2);
    return std::pow(std::fabs(u), expo) * amp + y2 + 0.1f * (x - x2);
  }
  const float xs[2] = {std::min(x1, x2), std::max(x1, x2)};
  const float ys[2] = {x1 < x2 ? y1 : y2, x1 < x2 ? y2 : y1};
  const float s1 = x1 < x2 ? p1 : p2, s2 = x1 < x2 ? p2 : p1;
  return TRANAC(Reals(xs), Reals(ys), s1, s2, 0.0f, x);
}

void WBTCDO() {
  State& s = st();
  const float sweep = s.wingd.angle(surf::SWC4).deg(), tau = s.wingi.r(surfi::TOVC);
  const float mdd = drag_divergence_mach(sweep, tau, s.wingd.r(surf::AREXP), s.wingd.r(surf::TAPEXP),
                                         s.bodyi.r(bodyi::ITYPE));
  s.level2.set(level2::MDD, mdd);
  const float c14 = s.level2.r(level2::CD0A14);
  // Without the Mach-1.1 value the supersonic end is taken from the 1.4 one;
  // without either there is none.
  if (!value(s.level2.r(level2::CD0A11)) && value(c14)) s.level2.set(level2::CD0A11, 2.1381f * c14);
  const float cd = drag_rise_curve(s.level2.r(level2::CD0A06), s.level2.r(level2::CD0A07),
                                   s.level2.r(level2::CD0A11), c14, mdd, current_mach());
  if (value(cd)) s.ibwhv.set(iom::CD, cd);
}

// ---------------------------------------------------------------------------
// CDWBT, CLWBT, CNCA.

void CDWBT() {
  State& s = st();
  const int n = angle_count();
  View<lay::SbetaTra> t = s.sbeta.sub(sbeta::TRA);
  t.set(tra::CD0ALL, s.ibwhv.r(iom::CD));
  const float cd1 = s.ibwhv.r(iom::CD);
  if (s.ivt.r(iom::CD) != UNUSED || cd1 != UNUSED) {
    // The fin's drag: what the complete configuration has beyond the
    // wing-body and the tail seen through the wake; without either part the
    // fin's drag is not known.
    const float pair = t.r(tra::CD0WB), tail = s.sbeta.sub(sbeta::TRAH).r(tra::CDQH);
    if (s.ivt.r(iom::CD) == UNUSED && values({cd1, pair, tail})) s.ivt.set(iom::CD, cd1 - pair - tail);
    const float cdv = s.ivt.r(iom::CD);
    for (int i = 0; i < n && value(cdv); ++i) {
      const float cdw = s.ibw.r(iom::CD + i), cdh = s.iht.r(iom::CD + i), clh = s.iht.r(iom::CL + i);
      const float q = s.idwash.r(idwash::QOQINF + i), e = s.idwash.r(idwash::EPSLON + i);
      if (!values({cdw, cdh, clh, q, e})) continue;
      const float er = e / RAD;
      s.ibwhv.set(iom::CD + i, q * (clh * std::sin(er) + cdh * std::cos(er)) + cdw + cdv);
    }
  }
  const float cdv = s.ivt.r(iom::CD);
  if (!value(cdv)) return;
  for (int i = 0; i < n; ++i) {
    if (value(s.ibody.r(iom::CD + i))) s.ibv.set(iom::CD + i, s.ibody.r(iom::CD + i) + cdv);
    if (value(s.ibwhv.r(iom::CD + i))) s.ibwh.set(iom::CD + i, s.ibwhv.r(iom::CD + i) - cdv);
    if (value(s.ibw.r(iom::CD + i))) s.ibwv.set(iom::CD + i, s.ibw.r(iom::CD + i) + cdv);
  }
}

void CLWBT() {
  State& s = st();
  const int n = angle_count();
  const auto& w = s.supwbb.sub(supwbb::BT);
  const float khb = w.r(supwbb::KWB), kbh = w.r(supwbb::KBW), kih = w.r(supwbb::KIWB), kbi = w.r(supwbb::KIBW);
  const View<lay::WhwbFact> fact = s.whwb.sub(whwb::FACTH);
  const float db = fact.r(whwb::RATIO);
  const float clah = s.iht.r(iom::CLA), claw = s.ibw.r(iom::CLA);
  const float alih = deg_or_zero(s.syntss.r(syntss::ALIH));
  // The tail lift at its effective angle: from the tail's lift curve where
  // it holds two angles or more, else along the first-angle slope.
  const CView<lay::Iom> ht = s.iht.part<lay::Iom>();
  const int rows = value_rows(ht, iom::CL, n);
  for (int i = 0; i < n; ++i) {
    if (value(s.ibw.r(iom::CL + i))) s.ibwv.set(iom::CL + i, s.ibw.r(iom::CL + i));
    if (value(s.ibody.r(iom::CL + i))) s.ibv.set(iom::CL + i, s.ibody.r(iom::CL + i));
    const float clw = s.ibw.r(iom::CL + i), q = s.idwash.r(idwash::QOQINF + i);
    const float e = s.idwash.r(idwash::EPSLON + i);
    if (!values({clw, s.iht.r(iom::CL + i), q, e})) continue;
    const float ah = s.htdata.r(surf::ALOCAL + i) - e;
    const float dd = s.idwash.r(idwash::DEODA + i);
    if (values({dd, khb, kbh, clah, claw})) {
      const float cla = (khb + kbh) * clah * (1.0f - dd) * q + claw;
      s.ibwh.set(iom::CLA + i, cla);
      s.ibwhv.set(iom::CLA + i, cla);
    }
    if (!values({khb, kbh, kih, kbi, db, clah})) continue;
    const auto nr = static_cast<std::size_t>(rows);
    const float alpha1 = s.flgtcd.r(flgtcd::ALSCHD);
    const float clh = rows >= 2 ? TBFUNX(ah, Reals(s.flgtcd, flgtcd::ALSCHD, nr), Reals(s.iht, iom::CL, nr), 0, 0,
                                         "CLH ", "CLWBT").y
                                : s.iht.r(iom::CL) + clah * (ah - alpha1);
    const float f = clah * alih;
    float cl = (clh - f) * (khb + kbh) + f * (kih + kbi) +
               db * fact.r(whwb::IV + i) * fact.r(whwb::GAM + i) * clah * ah;
    cl = cl * q + clw;
    s.ibwh.set(iom::CL + i, or_unused(cl));
    s.ibwhv.set(iom::CL + i, or_unused(cl));
  }
}

}  // namespace

float drag_rise_curve(float c6, float c7, float c11, float c14, float mdd, float m) {
  if (!values({c7, mdd, m})) return UNUSED;
  const float y0 = c7 + 0.002f;
  float cd = UNUSED;
  // Outside 0.7 to 1.1 the line through the two fixed-Mach values on that
  // side: the power form of a steep end grows without bound beyond its end.
  if (m <= mdd) {
    if (!value(c6)) return UNUSED;
    const float s1 = (c7 - c6) / 0.1f;
    cd = m < 0.7f ? c7 + s1 * (m - 0.7f) : rise(0.7f, c7, s1, mdd, y0, m);
  } else if (values({c11, c14})) {
    const float s2 = (c14 - c11) / 0.3f;
    cd = m > 1.1f ? c11 + s2 * (m - 1.1f) : rise(1.1f, c11, s2, mdd, y0, m);
  }
  return or_unused(cd);
}

void CNCA() {
  State& s = st();
  const int n = angle_count();
  float alpha[20] = {};
  for (int i = 0; i < n; ++i) alpha[i] = s.flgtcd.r(flgtcd::ALSCHD + i);
  // The slope of a per-angle array at every row of its leading run of
  // values, from the lookup over that run.
  auto slopes = [&](View<lay::Iom> b, Arr<lay::Iom, 20> y, Arr<lay::Iom, 20> dy, int from) {
    const int rows = value_rows(b, y, n);
    if (rows < 2) return;
    float v[20] = {};
    for (int i = 0; i < rows; ++i) v[i] = b.r(y + i);
    const auto nr = static_cast<std::size_t>(rows);
    const std::string_view fig = y.first() == iom::CM.first() ? "CMA " : "CLA ";
    for (int i = from; i < rows; ++i)
      b.set(dy + i, TBFUNX(alpha[i], Reals(alpha, nr), Reals(v, nr), 0, 0, fig, "CNCA").dydx);
  };
  // The wing's moment-curve slope at every angle from its moment curve.
  slopes(s.iwing.part<lay::Iom>(), iom::CM, iom::CMA, 0);
  for (View<lay::Iom> b : {s.ibody.part<lay::Iom>(), s.iwing.part<lay::Iom>(), s.iht.part<lay::Iom>(),
                           s.ibw.part<lay::Iom>(), s.ibh.part<lay::Iom>(), s.ibv.part<lay::Iom>(),
                           s.ibwh.part<lay::Iom>(), s.ibwv.part<lay::Iom>(), s.ibwhv.part<lay::Iom>()}) {
    slopes(b, iom::CL, iom::CLA, 1);
    for (int i = 0; i < n; ++i) {
      const float cl = b.r(iom::CL + i), cd = b.r(iom::CD + i);
      if (missing_in_magnitude(cl) || missing_in_magnitude(cd)) continue;
      const float a = alpha[i] / RAD, c = std::cos(a), sn = std::sin(a);
      b.set(iom::CN + i, cl * c + cd * sn);
      b.set(iom::CA + i, cd * c - cl * sn);
    }
  }
}

void SECLEV() {
  State& s = st();
  if (s.level2.ival(level2::IFLAG2) != 1) {
    CNCA();
    return;
  }
  EXSUBT();
  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), tail = given(flolog::LHT);
  const bool vt = given(flolog::LVTPLN);
  if (wing)
    WINGCL({s.wingd, s.wingi.part<lay::SurfI>(), s.iwing.part<lay::Iom>(), s.sbeta.sub(sbeta::TRA), exper::ALPOW,
            exper::ALPLW, level2::CLBW06, level2::CLBW14, level2::W16, level2::W17});
  if (tail)
    WINGCL({s.htdata, s.hti.part<lay::SurfI>(), s.iht.part<lay::Iom>(), s.sbeta.sub(sbeta::TRAH), exper::ALPOH,
            exper::ALPLH, level2::CLBH06, level2::CLBH14, level2::W18, level2::CLBH});
  if (body && wing)
    WBCLB({s.wingd, s.wingi.part<lay::SurfI>(), s.iwing.part<lay::Iom>(), s.ibw.part<lay::Iom>(),
           s.supwbb.sub(supwbb::WB), s.whwb.sub(whwb::FACTW), s.sbeta.sub(sbeta::TRA), s.syntss.r(syntss::XW),
           deg_or_zero(s.syntss.r(syntss::ALIW)), level2::CLBWB14, level2::CLAWB14, level2::CLBWBF, level2::CLBWB});
  if (body && tail)
    WBCLB({s.htdata, s.hti.part<lay::SurfI>(), s.iht.part<lay::Iom>(), s.ibh.part<lay::Iom>(),
           s.supwbb.sub(supwbb::BT), s.whwb.sub(whwb::FACTH), s.sbeta.sub(sbeta::TRAH), s.syntss.r(syntss::XH),
           deg_or_zero(s.syntss.r(syntss::ALIH)), level2::CLBBH14, level2::CLABH14, level2::CLBBHF, level2::CLBBH});
  if (body && wing && tail)
    WBTCDO();
  else
    s.ibwhv.set(iom::CD, UNUSED);
  if (!vt) s.ivt.set(iom::CD, 0.0f);
  if (body && (wing || tail || vt)) {
    CDWBT();
    CLWBT();
  }
  CNCA();
}

}  // namespace veldor
