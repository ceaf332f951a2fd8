// The transonic lifting-surface routines of the wing (TRANWB, TRSONI, TRANWG)
// and of the horizontal tail (TRANHB, TRSONJ, TRNHT): force-break Mach
// numbers, the faired first-angle lift-curve slope, maximum lift, zero-lift
// drag, and with a body the transonic body values and the pair's zero-lift
// drag. The methods themselves work on plain values (surface_methods.hpp);
// these routines read and store the record words.
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "transonic/surface_methods.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;
namespace tra = sbeta::tra;

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

bool value(float v) { return !is_marker(v) && std::isfinite(v); }

// A sum of drag terms: missing when a term is missing.
float sum_or_missing(float a, float b) {
  if (is_marker(a)) return a;
  if (is_marker(b)) return b;
  return a + b;
}

struct Surface {
  Surfdata& g;               // geometry record (parts A and B)
  View<lay::SurfI> in;       // planform and section input
  View<lay::SbetaTra> tra;   // transonic record
  View<lay::Iom> block;      // the surface alone
  View<lay::Iom> pair;       // the surface with the body
  bool blends_body;          // the first surface routine of the condition
};

Surface wing() {
  State& s = st();
  return {s.wingd, s.wingi.part<lay::SurfI>(), s.sbeta.sub(sbeta::TRA), s.iwing.part<lay::Iom>(),
          s.ibw.part<lay::Iom>(), true};
}

Surface tail() {
  State& s = st();
  return {s.htdata, s.hti.part<lay::SurfI>(), s.sbeta.sub(sbeta::TRAH), s.iht.part<lay::Iom>(),
          s.ibh.part<lay::Iom>(), !given(flolog::LWING)};
}

float sexp_sref(const Surface& w) { return w.g.r(surf::SEXP) / st().option.r(option::SREF); }

// Supersonic slope at 1.4 and its Mach derivative; a zero leading-edge
// tangent of the inboard or outboard panel is 1.0E-5 while the charts are
// read and 0 again afterwards, so that no later reader meets the substitute.
void supersonic_end(const Surface& w, float& cla14, float& dcladm) {
  AngleView li = w.g.angle(surf::SWLEI), lo = w.g.angle(surf::SWLEO);
  const bool zi = li.tan() == 0.0f, zo = lo.tan() == 0.0f;
  if (zi) li.set_tan(1.0e-5f);
  if (zo) lo.set_tan(1.0e-5f);
  SupersonicInput in;
  in.aspect = w.g.r(surf::AREXP);
  in.taper = w.g.r(surf::TAPEXP);
  in.taper_inboard = w.g.r(surf::TAPITH);
  in.sweep_deg = li.deg();
  in.tan_le = li.tan();
  in.cos_le = li.cos();
  in.deltay = w.in.r(surfi::DELTAY);
  in.sexp_sref = sexp_sref(w);
  const SupersonicSlope r = supersonic_slope(in);
  if (zi) li.set_tan(0.0f);
  if (zo) lo.set_tan(0.0f);
  cla14 = r.cla14;
  dcladm = r.dcladm;
}

// Steps 6-13: the lift-curve-slope table and the faired CLA(1).
void lift_slope(const Surface& w, float mach, float kappa) {
  SlopeInput in;
  in.aspect = w.g.r(surf::AREXP);
  in.tovc = w.in.r(surfi::TOVC);
  in.kappa = kappa;
  in.tan_c2 = w.g.angle(surf::SWC2I).tan();
  in.sexp_sref = sexp_sref(w);
  const SlopeTable t =
      slope_table(in, w.tra.r(tra::MFB), w.tra.r(tra::CLA14), w.tra.r(tra::DCLADM), mach);
  w.tra.set(tra::F54B, t.loss07);
  w.tra.set(tra::F54A, t.factor);
  w.tra.set(tra::BETAFB, t.beta_fb);
  w.tra.set(tra::CLAFBE, t.cla_sub);
  w.tra.set(tra::CLA06, t.cla06);
  w.tra.set(tra::CLAFB, t.cla_fb);
  w.tra.set(tra::CLAA, t.cla_07);
  w.tra.set(tra::F54C, t.loss14);
  w.tra.set(tra::CLAB, t.cla_14);
  for (int k = 0; k < 5; ++k) {
    w.tra.set(tra::MTAB + k, t.mach[static_cast<std::size_t>(k)]);
    w.tra.set(tra::CLATAB + k, t.cla[static_cast<std::size_t>(k)]);
  }
  w.block.set(iom::CLA, t.faired);
}

// Maximum lift and its angle, below the aspect-ratio limit only.
void maximum_lift(const Surface& w, float mach) {
  AngleView le = w.g.angle(surf::SWLEI);
  MaxLiftInput in;
  in.aspect = w.g.r(surf::AREXP);
  in.taper = w.g.r(surf::TAPEXP);
  in.cos_le = le.cos();
  in.tan_le = le.tan();
  in.arcl = w.g.r(surf::ARCL);
  in.ml = w.tra.r(tra::MTAB);
  in.mach = mach;
  in.xovc = w.in.r(surfi::XOVC);
  in.deltay = w.in.r(surfi::DELTAY);
  in.sexp_sref = sexp_sref(w);
  if (!(in.cos_le > 0.0f) || !value(in.arcl)) return;
  const MaxLift r = max_lift(in);
  w.tra.set(tra::C1, r.c1);
  w.tra.set(tra::ARLIM, r.limit);
  if (!r.low) return;
  w.tra.set(tra::LARPAR, r.param);
  w.g.set(surf::C2PARM, r.p);
  w.tra.set(tra::CLMB, r.clmax_base);
  w.tra.set(tra::ALM25A, r.alpha_base);
  w.tra.set(tra::DAL25B, r.dalpha);
  w.tra.set(tra::ALMB, r.alpha_sum);
  w.tra.set(tra::F26B, r.factor);
  w.tra.set(tra::DAL26C, r.dalpha_mach);
  w.tra.set(tra::DCL26A, r.dclmax_mach);
  w.tra.set(tra::ACLM, r.alpha_max);
  w.tra.set(tra::CLM, r.clmax);
}

// Zero-lift drag: friction plus faired wave drag into CD(1).
void zero_lift_drag(const Surface& w, float mach) {
  State& s = st();
  FrictionInput f;
  f.mac = w.g.r(surf::MACEXP);
  f.rougfc = s.option.r(option::ROUGFC);
  f.rn = w.g.r(surf::RNCUR);
  f.xovc = w.in.r(surfi::XOVC);
  f.tovc = w.in.r(surfi::TOVC);
  f.sexp_sref = sexp_sref(w);
  if (value(f.rn) && f.rn > 0.0f && f.rougfc > 0.0f && f.mac > 0.0f) {
    const Friction r = friction_drag(f);
    w.tra.set(tra::RCUT, r.re_cut);
    w.tra.set(tra::RN, r.re);
    w.tra.set(tra::TFAC, r.tfac);
    w.tra.set(tra::CF, r.cf);
    w.tra.set(tra::CDF, r.cd);
  }
  WaveInput v;
  v.tovc = f.tovc;
  v.aspect = w.g.r(surf::AREXP);
  v.cos_c4 = w.g.angle(surf::SWC4I).cos();
  v.sexp_sref = f.sexp_sref;
  if (v.cos_c4 > 0.0f && value(v.tovc)) {
    const WaveDrag r = wave_drag(v, mach);
    for (int k = 0; k < 15; ++k) w.tra.set(tra::CDWTAB + k, r.cd[static_cast<std::size_t>(k)]);
    w.tra.set(tra::CDW, r.faired);
  }
  w.block.set(iom::CD, sum_or_missing(w.tra.r(tra::CDW), w.tra.r(tra::CDF)));
}

// The transonic body values, in the surface's transonic record, and the
// zero-lift drag of the pair.
void body_step(const Surface& w, float mach) {
  State& s = st();
  View<lay::Iom> body = s.ibody.part<lay::Iom>();
  const float sref = s.option.r(option::SREF);
  BodyInput b;
  b.mach = mach;
  b.sref = sref;
  b.cla_sub = body.r(iom::CLA);
  b.cma_sub = body.r(iom::CMA);
  b.cla_sup = s.supbod.r(supbod::CNA);
  b.cma_sup = s.supbod.r(supbod::CMA);
  b.cf = s.bdata.r(bdata::CFBODY);
  b.swet = s.bdata.r(bdata::SWETB);
  b.cd0_sub = s.bdata.r(bdata::CD0);
  b.cd_base_sub = s.bdata.r(bdata::CDBASE);
  b.base_area = s.bdata.r(bdata::SBASE);
  b.length = s.supbod.r(supbod::BODL);
  b.d_base = s.supbod.r(supbod::DB);
  b.d_max = s.supbod.r(supbod::DMAX);
  b.cd0_sup = s.supbod.r(supbod::CD0);

  Body r{};
  const bool slopes = value(b.cla_sub) && value(b.cma_sub) && value(b.cla_sup) && value(b.cma_sup);
  const bool drag = value(b.cf) && value(b.swet) && value(b.cd0_sub) && value(b.cd_base_sub) &&
                    value(b.base_area) && value(b.d_base) && value(b.d_max) && b.d_max > 0.0f &&
                    (mach < 1.0f || value(b.length)) && (mach <= 1.2f || value(b.cd0_sup));
  if (slopes || drag) r = body_values(b);
  if (w.blends_body) {
    body.set(iom::CLA, slopes ? r.cla : UNUSED);
    body.set(iom::CMA, slopes ? r.cma : UNUSED);
  }
  if (drag) {
    s.supbod.set(supbod::DB, r.d_base);
    w.tra.set(tra::CDBF, r.friction);
    w.tra.set(tra::CDBP, r.pressure);
    w.tra.set(tra::F24, r.base_chart);
    w.tra.set(tra::CDBB, r.base);
    w.tra.set(tra::CDBW, r.wave);
    w.tra.set(tra::CD0B, r.cd0);
    const int n = angle_count();
    for (int i = 0; i < n; ++i)
      body.set(iom::CD + i, body_drag(r.cd0, s.flgtcd.r(flgtcd::ALSCHD + i), b.base_area, sref));
  }
  const float pair = sum_or_missing(w.tra.r(tra::CD0B), w.block.r(iom::CD));
  w.pair.set(iom::CD, pair);
  w.tra.set(tra::CD0WB, pair);
}

// TRSONI / TRSONJ at Mach index im.
void transonic_surface(const Surface& w, int im) {
  State& s = st();
  const float mach = s.flgtcd.r(flgtcd::MACH + (std::clamp(im, 1, 20) - 1));
  w.tra.set(tra::MACH, mach);
  if (w.in.is_text(surfi::TYPE, "STRA")) {
    float cla14 = 0.0f, dcladm = 0.0f;
    supersonic_end(w, cla14, dcladm);
    w.tra.set(tra::CLA14, cla14);
    w.tra.set(tra::DCLADM, dcladm);
    const float clamo = w.in.r(surfi::CLAMO);
    const float kappa = value(clamo) ? clamo * RAD / (2.0f * PI) : UNUSED;
    w.tra.set(tra::KAPPA, kappa);
    const ForceBreak fb =
        force_break(w.in.r(surfi::TOVC), w.g.r(surf::AREXP), w.g.angle(surf::SWC2I).rad());
    w.tra.set(tra::MFB0, fb.mfb0);
    w.tra.set(tra::MFB, fb.mfb);
    // The force-break step of the fairing passes ends here.
    if (s.overly.ival(overly::IFAIR) < 0) return;
    // Without a section slope there is no subsonic slope to fair from.
    if (value(kappa) && kappa > 0.0f) {
      lift_slope(w, mach, kappa);
      maximum_lift(w, mach);
    }
    zero_lift_drag(w, mach);
  } else if (s.overly.ival(overly::IFAIR) < 0) {
    return;
  }
  if (given(flolog::LBODY)) body_step(w, mach);
}

void surface_slope(const Surface& w, float& cla14, float& dcladm) { supersonic_end(w, cla14, dcladm); }

}  // namespace

void TRSONI(int im) { transonic_surface(wing(), im); }
void TRSONJ(int im) { transonic_surface(tail(), im); }
void TRANWB() { TRSONI(st().overly.ival(overly::IMACH)); }
void TRANHB() { TRSONJ(st().overly.ival(overly::IMACH)); }
void TRANWG(float& cla14, float& dcladm) { surface_slope(wing(), cla14, dcladm); }
void TRNHT(float& cla14, float& dcladm) { surface_slope(tail(), cla14, dcladm); }

}  // namespace veldor
