// Transonic aerodynamic centres and moment-curve slopes of the surfaces and
// their pairs with the body (TRANCM, TRHTCM), and the zero-lift moment of the
// pairs (TRACM0). The centre of a surface is faired in Mach number from its
// linear-theory value at 0.6 through the centres at the four transonic
// similarity points to its linear-theory value at 1.4, with a thickness dip
// just beyond the force break for a surface thicker than 7 per cent; the
// pair's centre weighs the surface's, the body's and the carried-over lift's
// centres by their lifts.
#include <algorithm>
#include <cmath>

#include "subsonic/subsonic.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/methods.hpp"
#include "transonic/configuration_charts.hpp"
#include "transonic/step_common.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;
namespace tra = sbeta::tra;

// The pair's records with the routine of the pair's lift and the name in
// the chart messages.
struct Surface : PairRecords {
  void (*pair_slope)(int);
  const char* routine;
};

Surface wing() { return {wing_records(), &WBTRAN, "TRANCM"}; }
Surface tail() { return {tail_records(), &HBTRAN, "TRHTCM"}; }

// The four similarity Mach numbers sqrt(1 + k tau^(2/3)), k = -2 to 1, kept
// inside 0.6 to 1.4 and ascending by at least 0.005, so that the centre
// table stays a table: a thin surface (t/c 0 makes them equal) or a thick one
// (above t/c 0.18 the first falls below 0.6, above 0.354 it has no value)
// gets the nearest ascending set.
std::array<float, 4> similarity_machs(float tau) {
  constexpr float kGap = 0.005f;
  const float t23 = std::pow(std::max(tau, 0.0f), 0.6666f);
  std::array<float, 4> m{};
  for (int k = 0; k < 4; ++k) {
    const float arg = 1.0f + static_cast<float>(k - 2) * t23;
    m[k] = std::clamp(arg > 0.0f ? std::sqrt(arg) : 0.0f, 0.6f + kGap, 1.4f - 4.0f * kGap);
  }
  for (int k = 1; k < 4; ++k) m[k] = std::max(m[k], m[k - 1] + kGap);
  return m;
}

// The surface's aerodynamic centre over the exposed root chord at the
// current Mach number, and CMA(1) of the surface; false where the centre has
// no value.
bool surface_centre(const Surface& f) {
  State& s = st();
  const float mach = current_mach();
  const float tau = f.in.r(surfi::TOVC), a = f.g.r(surf::AREXP), lam = f.g.r(surf::TAPEXP);
  float t = f.g.angle(surf::SWLEI).tan();
  if (t == 0.0f) t = 1.0e-5f;  // the lift step has put the zero tangent back
  if (!values({tau, a, lam, mach})) return false;
  const float at = a * t, at3 = a * std::cbrt(std::max(tau, 0.0f));

  // 1, 3. The Mach column and the centres at the similarity points.
  const std::array<float, 4> m = similarity_machs(tau);
  float mt[6] = {0.6f, m[0], m[1], m[2], m[3], 1.4f};
  float xt[6] = {};
  for (int k = 0; k < 4; ++k) xt[k + 1] = similarity_centre(at, at3, static_cast<float>(k - 2), lam, f.routine);

  // 4. Below the similarity range: the subsonic linear-theory centre.
  auto sub = [&](float mm) { return XACAFT(at, t / std::sqrt(1.0f - mm * mm), lam, f.routine); };
  const float s1 = (sub(0.7f) - sub(0.5f)) / 0.2f;
  xt[0] = sub(0.6f);
  // 5. Above it: the supersonic one.
  auto sup = [&](float mm) {
    return supersonic::aerodynamic_centre_chart(std::sqrt(mm * mm - 1.0f) / t, at, lam, f.routine);
  };
  const float s2 = (sup(1.5f) - sup(1.3f)) / 0.2f;
  xt[5] = sup(1.4f);
  for (int k = 0; k < 6; ++k) {
    f.tra.set(tra::MACTAB + k, mt[k]);
    f.tra.set(tra::XACTAB + k, xt[k]);
  }

  // 6. The six-point fairing.
  float xac = TRANAC(Reals(mt), Reals(xt), s1, s2, 0.0f, mach);

  // 7. A thick surface: the thickness dip at MFB + 0.07 on the eight-point
  // curve sampled from the six-point one.
  const float mfb = f.tra.r(tra::MFB);
  if (tau > 0.07f && value(mfb) && mfb + 0.14f < 1.4f) {
    const float c2 = f.g.angle(surf::SWC2I).cos();
    const float dip = thickness_centre_shift(100.0f * tau, a * c2 * c2, f.routine);
    f.tra.set(tra::DXT, dip);
    const float x7 = mfb + 0.15f >= mt[4] ? (mfb + 0.14f + 1.4f) / 2.0f : mt[4];
    const float m8[8] = {0.6f, (mfb + 0.6f) / 2.0f, mfb, mfb + 0.03f, mfb + 0.07f, mfb + 0.14f, x7, 1.4f};
    float x8[8];
    for (int k = 0; k < 8; ++k) {
      x8[k] = TRANAC(Reals(mt), Reals(xt), s1, s2, 0.0f, m8[k]);
      f.tra.set(tra::XACS + k, x8[k]);
    }
    xac = TRANAC(Reals(m8), Reals(x8), s1, s2, dip, mach);
  }
  if (!value(xac)) return false;
  f.tra.set(tra::XACR, xac);

  // 8, 9. The centre in reference chords and the surface's moment slope.
  const float cbarr = s.option.r(option::CBARR);
  const float xacc = xac * f.g.r(surf::CHRDRE) / cbarr;
  f.tra.set(tra::XACC, or_unused(xacc));
  const float cla = f.alone.r(iom::CLA);
  if (value(cla)) f.alone.set(iom::CMA, or_unused((f.g.r(surf::XCGEXP) / cbarr - xacc) * cla));
  return value(xacc);
}

// 10. The pair: the centre of the carried-over lift moves from its value in
// presence of the body at Mach 0.6 towards the linear-theory one; the pair's
// centre is the lift-weighted mean of the surface's, the body's and that
// one.
void pair_centre(const Surface& f) {
  State& s = st();
  f.pair_slope(mach_index());
  WBCM1(f.g, f.in, s.bdata, f.area);
  const float x06 = f.area.r(whwb::XACB), xlin = f.w.r(supwbb::XCPBW);
  const float xacc = f.tra.r(tra::XACC), kw = f.tra.r(tra::KWCLA), kb = f.tra.r(tra::KBCLA);
  const float clab = s.ibody.r(iom::CLA), cmab = s.ibody.r(iom::CMA);
  const float cbarr = s.option.r(option::CBARR), arm = f.g.r(surf::XCGEXP);
  // A failed fit in presence of the body, or a missing lift, leaves the
  // pair's centre and moment slope missing.
  if (!values({x06, xlin, xacc, kw, kb, clab, cmab, cbarr, arm})) return;
  const float carried = x06 + (current_mach() - 0.6f) * std::fabs(xlin - x06) / 0.8f;
  f.tra.set(tra::XCPBW, carried);
  // The body's lift times its centre in reference chords aft of the
  // surface's exposed root, (arm - cbarr CMA/CLA) CLA / cbarr.
  const float body = arm * clab / cbarr - cmab;
  const float den = clab + kw + kb;
  if (den == 0.0f) return;
  const float xwb = (xacc * kw + body + carried * kb) / den;
  f.tra.set(tra::XACWB, or_unused(xwb));
  const float clawb = f.pair.r(iom::CLA);
  if (values({xwb, clawb})) f.pair.set(iom::CMA, or_unused((arm / cbarr - xwb) * clawb));
}

void centre_and_slopes(const Surface& f) {
  State& s = st();
  // Without a body the moment arm is the centre of gravity from the apex.
  if (!given(flolog::LBODY)) f.g.set(surf::XCGEXP, s.syntss.r(syntss::XCG) - f.xs);
  const bool centre = surface_centre(f);
  if (given(flolog::LBODY)) {
    if (centre)
      pair_centre(f);
    else
      f.pair_slope(mach_index());
  }
}

}  // namespace

void TRANCM() { centre_and_slopes(wing()); }
void TRHTCM() { centre_and_slopes(tail()); }

void TRACM0() {
  State& s = st();
  if (!given(flolog::LBODY)) return;
  const float length = s.bdata.r(bdata::BODLEN);
  if (given(flolog::LWING)) {
    supersonic::pair_zero_lift_moment(s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.ibw.part<lay::Iom>(),
                                      s.syntss.r(syntss::XW), s.syntss.r(syntss::ZW), length);
    s.sbeta.sub(sbeta::TRA).set(tra::CM0WB, s.ibw.r(iom::CM));
  }
  if (given(flolog::LHT)) {
    supersonic::pair_zero_lift_moment(s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(), s.ibh.part<lay::Iom>(),
                                      s.syntss.r(syntss::XH), s.syntss.r(syntss::ZW), length);
    s.sbeta.sub(sbeta::TRAH).set(tra::CM0WB, s.ibh.r(iom::CM));
  }
}

}  // namespace veldor
