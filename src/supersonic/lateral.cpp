// Supersonic lateral-directional derivatives (M23O27): the wing alone, the
// wing-body combination and the horizontal tail on the body (SUPLAT), the
// horizontal tail alone and the body-tail combination (SUPLAH), then the
// vertical panels (SUPLAV, SUPLAF), which add to the combinations these two
// fill; last the rows of the first angle only and the body-vertical tail
// sums. CYB, CNB and CLB are per degree; a surface's own values are formed
// on its span and scaled by 2 SSPN / BLREF.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "dynamic/roll_damping_chart.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/lateral.hpp"
#include "supersonic/lateral.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

// chart-data: published
constexpr Chart1 fig_5_1_1_1_6{"5.1.1.1-6", "SUPLAT",
    {0, 0.1, 0.2, 0.45, 0.55, 0.65, 0.7, 0.75, 0.8, 0.85, 0.875, 0.9, 0.95, 0.974, 0.99, 1},
    {1, 1.028, 1.078, 1.241, 1.284, 1.3, 1.287, 1.26, 1.207, 1.125, 1.05, 0.97, 0.75, 0.55,
     0.35, 0},
    {0, 0}};
// chart-data: published
constexpr Chart1 fig_7_1_1_1_8{"7.1.1.1-8", "SUPLAT", {0, 0.05, 0.1, 0.165, 0.25, 0.35, 0.8, 1},
                               {1, 0.995, 0.985, 0.966, 0.94, 0.9, 0.705, 0.631}, {0, 0}};
// Horizontal tail on the body: against 2 r_h / b_h below 1, and against its
// reciprocal from 1 on.
// chart-data: published
constexpr Chart1 fig_5_3_1_1_25OO{"5.3.1.1-25OO", "SUPLAT", {0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1},
                                  {1.275, 1.24, 1.18, 1.08, 0.95, 0.69, 0.51, 0.35}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_5_3_1_1_25OO_inv{"5.3.1.1-25OO", "SUPLAT", {0, 0.2, 0.4, 0.6, 0.8, 1},
                                      {0, 0.01, 0.04, 0.12, 0.22, 0.35}, {0, 0}};

// Edge parameter beyond which the delta-wing forms are not used: chart
// 5.1.1.1-6 falls to 0 at the sonic edge, and the forms divide by it.
constexpr float kDeltaLimit = 0.998f;

// One lifting surface with the body, as the sideslip method sees it.
struct Surface {
  CView<lay::SurfA> g;
  View<lay::SurfI> in;
  CView<lay::SupwhSurf> w;
  View<lay::SbetaSla> sb;
  View<lay::Iom> alone;  // IWING or IHT
  View<lay::Iom> comb;   // IBW or IBH
  float x_apex;          // XW or XH
  float z_apex;          // ZW or ZH
  float incidence;       // ALIW or ALIH, degrees
  float x_exposed;       // BDATA word 65 or 88
  const char* routine;
};

// The effective dihedral (degrees); dihedral inputs not given become 0.
float effective_dihedral(View<lay::SurfI> in) {
  for (auto w : {surfi::SSPNDD, surfi::DHDADI, surfi::DHDADO})
    if (in.r(w) == UNUSED) in.set(w, 0.0f);
  const float dd = in.r(surfi::SSPNDD), sspne = in.r(surfi::SSPNE);
  return (in.r(surfi::DHDADI) * (sspne - dd) + in.r(surfi::DHDADO) * dd) / sspne;
}

// CYB and CNB per angle of a delta wing with subsonic edges or of an unswept
// rectangle with beta A at least 1; other straight-tapered surfaces get none.
void side_and_yaw(const Surface& f, float mach, float beta, float g, float k, int n) {
  const State& s = st();
  const float a = f.g.r(surf::ARTHEO), l = f.g.r(surf::TAPTHE);
  const auto le = f.g.angle(surf::SWLEI);
  const float cbarr = s.option.r(option::CBARR), xcg = s.syntss.r(syntss::XCG);
  const float m2 = mach * mach, b2 = beta * beta;
  auto alpha = [&](int i) { return s.flgtcd.r(flgtcd::ALSCHD + i) / RAD; };
  if (le.rad() == 0.0f && l == 1.0f && beta * a >= 1.0f) {
    f.sb.set(sbeta::sla::XREF, f.x_apex + f.in.r(surfi::CHRDR) / 2.0f - xcg);
    const float f1 = 1.0f / (PI * a * a * b2);
    const float f2 = 8.0f * m2 * f.sb.r(sbeta::sla::XREF) / cbarr + 4.0f * m2 / 3.0f;
    const float f3 = PI * a * (1.0f - b2) * (b2 + 3.0f) / (3.0f * b2 * beta);
    for (int i = 0; i < n; ++i) {
      const float a2 = alpha(i) * alpha(i);
      f.alone.set(iom::CYB + i, -8.0f * a2 * m2 / (RAD * PI * a * b2) - 0.0001f * std::fabs(g));
      f.alone.set(iom::CNB + i, k * a2 * f1 * (f2 - f3) / RAD);
    }
    return;
  }
  const float t = le.tan() == 0.0f ? 1.0e-5f : le.tan();
  const float x = beta / t;
  if (l != 0.0f || !(x < kDeltaLimit)) return;
  const float e = INTERX(fig_5_1_1_1_6, x, f.routine);
  f.sb.set(sbeta::sla::F5116, e);
  f.sb.set(sbeta::sla::F7118, INTERX(fig_7_1_1_1_8, x, f.routine));
  const float f1 = PI * a * m2 / (RAD * 4.0f * e);
  f.sb.set(sbeta::sla::XREF, f.x_apex + 0.6666f * f.in.r(surfi::SSPN) * le.tan() - xcg);
  const float f2 = (PI / 3.0f) *
                   (f.sb.r(sbeta::sla::F7118) +
                    (f.sb.r(sbeta::sla::XREF) / cbarr + a * a / 16.0f) * m2 / e) / RAD;
  for (int i = 0; i < n; ++i) {
    const float a2 = alpha(i) * alpha(i);
    f.alone.set(iom::CYB + i, -0.0001f * std::fabs(g) - a2 * f1);
    f.alone.set(iom::CNB + i, k * a2 * f2);
  }
}

// CLB per angle of a straight-tapered surface: the dihedral term from the
// roll-damping chart and the lift term.
void rolling(const Surface& f, float mach, float beta, float g, float k, int n) {
  const float a = f.g.r(surf::ARTHEO), l = f.g.r(surf::TAPTHE);
  const auto le = f.g.angle(surf::SWLEI);
  const float f25 = supersonic_roll_parameter(a * beta, a * f.g.angle(surf::SWC2I).tan(), l,
                                              f.routine);
  f.sb.set(sbeta::sla::F25AE, f25);
  f.sb.set(sbeta::sla::F25AR, f25 * a * f.w.r(supwh::FLE));
  f.sb.set(sbeta::sla::CLBDIH, f.sb.r(sbeta::sla::F25AR) * (2.0f * l + 1.0f) * (2.0f * g) /
                                   ((3.0f * l + 1.0f) * RAD * RAD));
  const float lr = le.rad(), t = le.tan(), c = le.cos();
  const float p = t * (1.0f + lr / 2.0f) * (l * (lr + 1.0f) + 1.0f) / beta;
  const float q = std::pow(std::fabs(t / 4.0f), 1.3333f) + c * c * mach * mach / a;
  const float cla = f.w.r(supwh::CLA);
  for (int i = 0; i < n; ++i) {
    const float cn = f.alone.r(iom::CN + i);
    if (is_marker(cn) || is_marker(cla)) continue;
    // (+ 0 keeps an exactly zero moment from printing as -0.)
    f.alone.set(iom::CLB + i,
                k * (f.sb.r(sbeta::sla::CLBDIH) - 0.061f * cla * cn * p * q / RAD) + 0.0f);
  }
}

// Reynolds-number factor of the body's yawing moment at the body Reynolds
// number rn: 1 + ln(1.0E-6 rn) / 4.86, not below 0 (the form reaches 0 at
// rn = 7.7E3 and would turn the body's yawing moment over below it).
float reynolds_factor(float rn) {
  const float x = 1.0e-6f * rn;
  return x > 0.0f ? std::max(0.0f, 1.0f + std::log(x) / 4.86f) : 0.0f;
}

// Side force and yawing moment of the body with the surface (first angle),
// and the combination's rolling moment of a straight-tapered surface.
void with_body(const Surface& f, float g, float k, bool straight, int n) {
  State& s = st();
  const View<lay::SbetaSla> sb = f.sb;
  const float r = f.in.r(surfi::SSPN) - f.in.r(surfi::SSPNE);
  const float inc = f.incidence / RAD;
  const float z = (f.x_exposed + f.g.r(surf::CHRDRE) / 4.0f) * std::sin(inc) - f.z_apex -
                  std::tan(f.in.r(surfi::DHDADI) / RAD) * r;
  sb.set(sbeta::sla::ZROOT, z);
  // A surface given at its theoretical root has no height ratio on the body.
  const float zr = r > 0.0f ? z / r : 0.0f;
  sb.set(sbeta::sla::KZB, zr >= 0.0f ? 1.0f + 0.49f * zr : 1.0f - 0.85f * zr);
  const float cnab = s.supbod.r(supbod::CNA);
  f.comb.set(iom::CYB, is_marker(cnab) ? UNUSED
                                       : -0.0001f * std::fabs(g) - sb.r(sbeta::sla::KZB) * cnab);

  const Bodyi& b = s.bodyi;
  const auto nb = static_cast<std::size_t>(std::clamp(static_cast<int>(b.r(bodyi::NX) + 0.5f), 2, 20));
  const Reals x(&b[bodyi::X], nb), rad(&b[bodyi::R], nb);
  const float lb = s.bdata.r(bdata::BODLEN);
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  sb.set(sbeta::sla::RNB, lb * s.flgtcd.r(flgtcd::RNNUB + (im - 1)));
  sb.set(sbeta::sla::KRL, reynolds_factor(sb.r(sbeta::sla::RNB)));
  sb.set(sbeta::sla::D25, 2.0f * TBFUNX(lb / 4.0f, x, rad, 0, 0, "RH1 ", f.routine).y);
  sb.set(sbeta::sla::D75, 2.0f * TBFUNX(3.0f * lb / 4.0f, x, rad, 0, 0, "RH2 ", f.routine).y);
  sb.set(sbeta::sla::SBS, 2.0f * TRAPZ(rad, x, MutReals(), 1));
  const float sbs = sb.r(sbeta::sla::SBS);
  sb.set(sbeta::sla::KN,
         body_yaw_factor(lb * lb / sbs, s.syntss.r(syntss::XCG) / lb,
                         sb.r(sbeta::sla::D25), sb.r(sbeta::sla::D75), 1.0f, f.routine));
  const float blref = s.option.r(option::BLREF), sref = s.option.r(option::SREF);
  f.comb.set(iom::CNB, is_marker(blref) ? NOTAPL
                                        : -lb * sbs * sb.r(sbeta::sla::KRL) * sb.r(sbeta::sla::KN) /
                                                  (blref * sref) + 0.0f);
  if (!straight) return;
  const float a = f.g.r(surf::ARTHEO), sspn = f.in.r(surfi::SSPN);
  sb.set(sbeta::sla::ZINC, z + f.in.r(surfi::CHRDR) * std::sin(inc) / 4.0f);
  sb.set(sbeta::sla::CLBZ,
         sb.r(sbeta::sla::ZINC) * std::sqrt(a) * 0.6f * (2.0f * r) / (RAD * sspn * sspn));
  const float span_ratio = 2.0f * r / (2.0f * sspn);
  sb.set(sbeta::sla::CLBG, -0.0005f * std::sqrt(a) * g * span_ratio * span_ratio);
  for (int i = 0; i < n; ++i)
    f.comb.set(iom::CLB + i, lateral_sum(f.alone.r(iom::CLB + i),
                                         k * (sb.r(sbeta::sla::CLBZ) + sb.r(sbeta::sla::CLBG))));
}

// Height of the horizontal tail's reference point (the exposed centroid on
// the tail's chord line) above the body axis.
float tail_height() {
  const State& s = st();
  const float rh = s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE);
  return s.syntss.r(syntss::ZH) -
         std::sin(s.syntss.r(syntss::ALIH) / RAD) *
             (s.htdata.r(surf::XCENEX) + s.htdata.angle(surf::SWLEI).tan() * rh);
}

// Side-force increment of the horizontal tail on the body.
void tail_on_body() {
  State& s = st();
  const View<lay::SbetaSla> sb = s.sbeta.sub(sbeta::SLA);
  const float zh = tail_height();
  const float rh = s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE);
  if (std::fabs(zh) > rh) {
    // The tail's reference point lies off the body.
    sb.set(sbeta::sla::DCYH, 0.0f);
    s.overly.seti(overly::IHTOFF, 1);
    return;
  }
  if (zh == 0.0f || !(rh > 0.0f)) {
    sb.set(sbeta::sla::DCYH, 0.0f);
    return;
  }
  const float u = rh / s.hti.r(surfi::SSPN);
  sb.set(sbeta::sla::F25OO, u < 1.0f ? INTERX(fig_5_3_1_1_25OO, u, "SUPLAT")
                                     : INTERX(fig_5_3_1_1_25OO_inv, 1.0f / u, "SUPLAT"));
  const float h = zh / rh;
  sb.set(sbeta::sla::KRED, sb.r(sbeta::sla::F25OO) * (1.0f - std::sqrt(1.0f - h * h)));
  const std::size_t im = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20) - 1);
  const float shb = s.hti.r(surfi::SHB + im), sext = s.hti.r(surfi::SEXT + im);
  const float ratio = sext > 0.0f && !is_marker(sext) && !is_marker(shb) ? shb / sext : 0.0f;
  const float cnab = s.supbod.r(supbod::CNA);
  sb.set(sbeta::sla::DCYH, is_marker(cnab) ? 0.0f : -sb.r(sbeta::sla::KRED) * cnab * ratio);
}

// SUPLAT / SUPLAH on one surface: the surface alone (straight-tapered) and
// with the body.
void surface_lateral(const Surface& f) {
  State& s = st();
  const float mach = current_mach();
  const float beta = std::sqrt(mach * mach - 1.0f);
  const int n = angle_count();
  f.sb.set(sbeta::sla::MACH, mach);
  f.sb.set(sbeta::sla::BETA, beta);
  const bool body = s.flolog.ival(flolog::LBODY) == 1;
  if (body) {
    const int nb = std::clamp(static_cast<int>(s.bodyi.r(bodyi::NX) + 0.5f), 1, 20);
    s.bdata.set(bdata::BODLEN, s.bodyi.r(bodyi::X + (nb - 1)));
  }
  const float g = effective_dihedral(f.in);
  f.sb.set(sbeta::sla::GDIH, g);
  const float k = 2.0f * f.in.r(surfi::SSPN) / s.option.r(option::BLREF);
  const bool straight = f.in.is_text(surfi::TYPE, "STRA");
  if (straight) {
    side_and_yaw(f, mach, beta, g, k, n);
    rolling(f, mach, beta, g, k, n);
  }
  if (body) with_body(f, g, k, straight, n);
}

}  // namespace

float lateral_sum(float a, float b) {
  if (is_marker(a)) return a;
  if (is_marker(b)) return b;
  return a + b;
}

}  // namespace supersonic

// The wing, the wing-body combination and the configurations with the
// horizontal tail that the vertical panels add to.
void SUPLAT() {
  using supersonic::lateral_sum;
  State& s = st();
  s.overly.seti(overly::IHTOFF, 0);
  const View<lay::Iom> bw = s.ibw.part<lay::Iom>();
  supersonic::surface_lateral({s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(),
                               s.supwh.sub(supwh::WING), s.sbeta.sub(sbeta::SLA),
                               s.iwing.part<lay::Iom>(), bw, s.syntss.r(syntss::XW),
                               s.syntss.r(syntss::ZW), s.syntss.r(syntss::ALIW),
                               s.bdata.r(bdata::XLEWB), "SUPLAT"});
  if (s.flolog.ival(flolog::LBODY) != 1) return;
  const int n = angle_count();
  const bool straight = s.wingi.is_text(surfi::TYPE, "STRA");
  const View<lay::Iom> bwv = s.ibwv.part<lay::Iom>(), bwh = s.ibwh.part<lay::Iom>(),
                       bwhv = s.ibwhv.part<lay::Iom>();
  // The wing-body-vertical tail configuration starts from the wing-body one.
  bwv.set(iom::CYB, bw.r(iom::CYB));
  bwv.set(iom::CNB, bw.r(iom::CNB));
  if (straight)
    for (int i = 0; i < n; ++i) bwv.set(iom::CLB + i, bw.r(iom::CLB + i));
  if (s.flolog.ival(flolog::LHT) != 1) return;

  supersonic::tail_on_body();
  const View<lay::SbetaSla> sb = s.sbeta.sub(sbeta::SLA);
  const float dcy = sb.r(sbeta::sla::DCYH);
  const std::size_t im =
      static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20) - 1);
  const float blref = s.option.r(option::BLREF);
  bwh.set(iom::CYB, lateral_sum(bw.r(iom::CYB), dcy));
  bwh.set(iom::CNB, is_marker(blref)
                        ? bw.r(iom::CNB)
                        : lateral_sum(bw.r(iom::CNB), -dcy * s.hti.r(surfi::RLPH + im) / blref));
  bwhv.set(iom::CYB, bwh.r(iom::CYB));
  bwhv.set(iom::CNB, bwh.r(iom::CNB));
  if (!straight) return;
  for (int i = 0; i < n; ++i) {
    bwh.set(iom::CLB + i, bw.r(iom::CLB + i));
    bwhv.set(iom::CLB + i, bwh.r(iom::CLB + i));
  }
}

// The horizontal tail alone and the body-tail combination.
void SUPLAH() {
  State& s = st();
  supersonic::surface_lateral({s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(),
                               s.supwh.sub(supwh::TAIL), s.sbeta.sub(sbeta::SLAH),
                               s.iht.part<lay::Iom>(), s.ibh.part<lay::Iom>(),
                               s.syntss.r(syntss::XH), s.syntss.r(syntss::ZH),
                               s.syntss.r(syntss::ALIH), s.bdata.r(bdata::XLEHB), "SUPLAH"});
}

void M23O27() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 23);
  s.overly.seti(overly::NALPHI, case_angle_count());
  const Flolog& fl = s.flolog;
  if (fl.ival(flolog::LWING) == 1) SUPLAT();
  if (fl.ival(flolog::LHT) == 1) SUPLAH();
  if (fl.ival(flolog::LVTPLN) == 1) SUPLAV();
  if (fl.ival(flolog::LVFPLN) == 1) SUPLAF();

  const int n = angle_count();
  for (Store<lay::Block>* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibwh, &s.ibwv, &s.ibwhv, &s.ibv, &s.ibh})
    for (int i = 1; i < n; ++i) {
      b->set(iom::CYB + i, NOTCMP);
      b->set(iom::CNB + i, NOTCMP);
    }
  for (int i = 1; i < n; ++i) {
    s.iwing.set(iom::CYB + i, NOTCMP);
    s.iwing.set(iom::CNB + i, NOTCMP);
  }

  // The body-vertical tail configuration: the sums of its given parts.
  const View<lay::Iom> bv = s.ibv.part<lay::Iom>();
  const bool parts[3] = {fl.ival(flolog::LBODY) == 1, fl.ival(flolog::LVTPLN) == 1,
                         fl.ival(flolog::LVFPLN) == 1};
  const CView<lay::Iom> blocks[3] = {s.ibody.part<lay::Iom>(), s.ivt.part<lay::Iom>(),
                                     s.ivf.part<lay::Iom>()};
  auto sum = [&](Wd<lay::Iom> w) {
    float v = 0.0f;
    bool any = false;
    for (int k = 0; k < 3; ++k) {
      if (!parts[k]) continue;
      v = any ? supersonic::lateral_sum(v, blocks[k].r(w)) : blocks[k].r(w);
      any = true;
    }
    bv.set(w, any ? v : UNUSED);
  };
  sum(iom::CYB);
  sum(iom::CNB);
  for (int i = 0; i < n; ++i) sum(iom::CLB + i);

  // Without a lateral reference length (no wing and no BLREF) the yawing and
  // rolling moments have nothing to be referred to: not applicable.
  if (!is_marker(s.option.r(option::BLREF))) return;
  auto not_applicable = [n](View<lay::Iom> r) {
    for (int i = 0; i < n; ++i)
      for (Arr<lay::Iom, 20> q : {iom::CNB, iom::CLB})
        if (r.r(q + i) != UNUSED && r.r(q + i) != NOTCMP) r.set(q + i, NOTAPL);
  };
  not_applicable(s.iwing.part<lay::Iom>());
  for (Store<lay::Block>* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibwh, &s.ibwv, &s.ibwhv, &s.ibv, &s.ibh})
    not_applicable(b->part<lay::Iom>());
}

}  // namespace veldor
