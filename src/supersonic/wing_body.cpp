// Supersonic wing-body and body-horizontal tail combinations (SUPWB, SUPHB:
// one method on the two surfaces): the interference factors of the surface
// and the body, by the slender-body chart or, for a surface whose lift
// carries far onto the afterbody, by the carry-over integral of linear
// theory (INTKBW, with the composite quadrature QUADIN); the non-linear lift
// of a straight-tapered surface with its incidence and body-vortex terms;
// the centres of pressure of the body, the carried-over lift and the
// combination; drag and pitching moment.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/combinations.hpp"
#include "supersonic/surface.hpp"

namespace veldor::supersonic {
namespace {

constexpr const char* kRoutine = "SUPWB";  // the body-tail method's messages name it too

// Interference factors against d / (2 SSPN).
// chart-data: published
constexpr Chart1 fig_10_kbw{"4.3.1.2-10", kRoutine, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, 0.13, 0.29, 0.45, 0.62, 0.8, 1, 1.22, 1.45, 1.7, 2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_10_kwb{"4.3.1.2-10", kRoutine, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1, 1.08, 1.16, 1.26, 1.36, 1.46, 1.56, 1.67, 1.78, 1.89, 2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_12A{"4.3.1.2-12A", kRoutine, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, 0.11, 0.21, 0.31, 0.41, 0.51, 0.6, 0.7, 0.8, 0.9, 1}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_12B{"4.3.1.2-12B", kRoutine, {0.015, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 0.975},
    {1, 0.975, 0.956, 0.947, 0.941, 0.95, 0.978, 1}, {0, 0}};

// Nose centre of pressure as a fraction of l_N + l_A against beta / (l_N /
// dbar) (left tables) or its inverse (right tables), curves of l_A / l_N.
// chart-data: published
constexpr XChart2<6, 9> fig_23A_left{"4.2.2.1-23A", kRoutine, {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.4, 0.8, 1.2, 1.6, 2, 3, 4, 5},
    {{0.543, 0.542, 0.541, 0.54, 0.534, 0.526}, {0.4, 0.409, 0.418, 0.43, 0.441, 0.45},
     {0.305, 0.328, 0.35, 0.369, 0.387, 0.4}, {0.238, 0.265, 0.295, 0.318, 0.339, 0.356},
     {0.198, 0.221, 0.246, 0.274, 0.298, 0.32}, {0.16, 0.185, 0.21, 0.239, 0.262, 0.288},
     {0.065, 0.095, 0.122, 0.15, 0.177, 0.21}, {0, 0.005, 0.035, 0.062, 0.089, 0.13},
     {0, 0, 0, 0, 0.002, 0.05}},
    {0, 0}, {0, 0}};
// chart-data: published
constexpr XChart2<6, 9> fig_23A_right{"4.2.2.1-23A", kRoutine, {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.4, 0.8, 1.2, 1.6, 2, 3, 4, 5},
    {{0.445, 0.464, 0.485, 0.5, 0.518, 0.526}, {0.448, 0.455, 0.46, 0.46, 0.459, 0.45},
     {0.46, 0.449, 0.438, 0.424, 0.412, 0.4}, {0.45, 0.43, 0.412, 0.394, 0.375, 0.356},
     {0.432, 0.41, 0.388, 0.365, 0.343, 0.32}, {0.42, 0.394, 0.369, 0.34, 0.314, 0.288},
     {0.388, 0.354, 0.322, 0.278, 0.244, 0.21}, {0.357, 0.314, 0.273, 0.216, 0.171, 0.13},
     {0.325, 0.274, 0.225, 0.154, 0.1, 0.05}},
    {0, 0}, {0, 0}};
// chart-data: published
constexpr XChart2<6, 7> fig_23B_left{"4.2.2.1-23B", kRoutine, {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.5, 1, 2, 3, 4, 5},
    {{0.665, 0.665, 0.665, 0.665, 0.665, 0.665}, {0.425, 0.492, 0.539, 0.55, 0.55, 0.55},
     {0.33, 0.37, 0.405, 0.438, 0.459, 0.47}, {0.184, 0.215, 0.25, 0.284, 0.318, 0.35},
     {0.06, 0.097, 0.133, 0.17, 0.206, 0.24}, {0, 0, 0.044, 0.083, 0.127, 0.17},
     {0, 0, 0, 0.02, 0.063, 0.105}},
    {0, 0}, {0, 0}};
// chart-data: published
constexpr XChart2<6, 7> fig_23B_right{"4.2.2.1-23B", kRoutine, {0, 0.2, 0.4, 0.6, 0.8, 1},
    {0, 0.5, 1, 2, 3, 4, 5},
    {{0.665, 0.665, 0.665, 0.665, 0.665, 0.665}, {0.48, 0.5, 0.519, 0.536, 0.546, 0.55},
     {0.338, 0.388, 0.43, 0.458, 0.471, 0.47}, {0.338, 0.372, 0.394, 0.394, 0.375, 0.35},
     {0.41, 0.375, 0.341, 0.308, 0.272, 0.24}, {0.377, 0.338, 0.294, 0.251, 0.211, 0.17},
     {0.342, 0.3, 0.246, 0.194, 0.146, 0.1}},
    {0, 0}, {0, 0}};

// Centre of pressure of the lift carried onto the body, over the exposed
// root chord, against beta d / c_re; curves of beta / tan L (37A, root chord
// ending on the body) or against its own abscissa (37B, root chord ending
// behind the body).
// chart-data: published
constexpr XChart2<8, 3> fig_37A{"4.3.2.2-37A", kRoutine, {0, 0.4, 0.8, 1.2, 1.6, 2, 2.4, 2.8},
    {0.1, 1, 999999},
    {{0.5, 0.72, 0.9, 1.08, 1.24, 1.39, 1.53, 1.68},
     {0.5, 0.72, 0.91, 1.09, 1.25, 1.41, 1.57, 1.72},
     {0.5, 0.73, 0.92, 1.11, 1.27, 1.43, 1.59, 1.74}},
    {0, 1}, {0, 0}};
// chart-data: published
constexpr XChart2<10, 2> fig_37B{"4.3.2.2-37B", kRoutine, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 2.8},
    {0.2, 999999},
    {{0.5, 0.56, 0.595, 0.62, 0.64, 0.65, 0.66, 0.669, 0.669, 0.671},
     {0.5, 0.54, 0.578, 0.6, 0.62, 0.638, 0.649, 0.66, 0.669, 0.671}},
    {0, 0}, {0, 0}};

// The nose chart of the blunt (23A) or conical (23B) nose at beta and the
// nose fineness fn = l_N / dbar: the left table at beta / fn up to 1, the
// right one at fn / beta beyond.
float nose_centre(bool cone, float beta, float fn, float x2) {
  if (beta <= fn)
    return cone ? INTERX(fig_23B_left, beta / fn, x2) : INTERX(fig_23A_left, beta / fn, x2);
  return cone ? INTERX(fig_23B_right, fn / beta, x2) : INTERX(fig_23A_right, fn / beta, x2);
}

// The first marker among the values, or 0 when every one is a number.
float marker_of(std::initializer_list<float> v) {
  for (float x : v)
    if (is_marker(x)) return x;
  return 0.0f;
}

// One surface on the body, as the method sees it.
struct Side {
  View<lay::SurfA> g;
  CView<lay::SurfI> in;
  CView<lay::SupwhSurf> sw;  // the surface alone
  CView<lay::Iom> alone;
  View<lay::Iom> comb;
  View<lay::SupwbbComb> w;
  float xs, zs, inc;         // XW, ZW, ALIW (degrees) or XH, ZH, ALIH
  Wd<lay::Bdata> xle;        // x offset of the exposed-root leading edge
  bool tail;
};

// x of the last body station.
float body_end() {
  const State& s = st();
  const int nx = std::clamp(round_count(s.bodyi.r(bodyi::NX)), 1, 20);
  return s.bodyi.r(bodyi::X + (nx - 1));
}

void combination(const Side& c) {
  State& s = st();
  const int n = angle_count();
  const float mach = current_mach(), beta = std::sqrt(mach * mach - 1.0f);
  const float cbarr = s.option.r(option::CBARR), zcg = s.syntss.r(syntss::ZCG);
  const float sspn = c.in.r(surfi::SSPN), sspne = c.in.r(surfi::SSPNE);
  const float d = 2.0f * (sspn - sspne), ratio = d / (2.0f * sspn);
  const float cre = c.g.r(surf::CHRDRE), xcgexp = c.g.r(surf::XCGEXP);
  const float cla = c.alone.r(iom::CLA);  // per degree
  const float cnab = s.supbod.r(supbod::CNA);
  // The incidence in degrees (not given: none).
  const float inc = is_marker(c.inc) ? 0.0f : c.inc;
  float t = c.g.angle(surf::SWLEI).tan();
  if (t == 0.0f) t = 1.0e-5f;
  // A forward-swept edge has the planform parameter and the carry-over
  // centre of pressure of the aft-swept edge of the same sweep.
  const float tabs = std::fabs(t);

  // 1-2. Carry-over factor.
  c.w.set(supwbb::BETA, beta);
  c.w.set(supwbb::D, d);
  const CarryOver co = carry_over(c.g, c.in, c.xs, mach, cla, kRoutine);
  if (co.has_plan) c.w.set(supwbb::PLAN, co.plan);
  if (co.has_carry) c.w.set(supwbb::CARRY, co.carry);
  const float kbw = co.k;
  c.w.set(supwbb::KBW, kbw);

  // 3. Body angles of attack.
  const float alboff = s.bdata.r(bdata::ALBOFF) == UNUSED ? 0.0f : s.bdata.r(bdata::ALBOFF);
  for (int i = 0; i < n; ++i) s.bdata.set(bdata::ALPHAB + i, s.flgtcd.r(flgtcd::ALSCHD + i) + alboff);

  // 4. Lift-curve slope at the first angle.
  const float kwb = body_factor(BodyFactor::KWB, ratio, kRoutine);
  c.w.set(supwbb::KWB, kwb);
  c.w.set(supwbb::KWBCLA, kwb * cla);
  c.w.set(supwbb::KBWCLA, kbw * cla);
  const float cla1 = cnab + kwb * cla + kbw * cla;
  c.comb.set(iom::CLA, marker_of({cnab, cla}) != 0.0f ? UNUSED : cla1);

  // 5. Non-linear lift of a straight-tapered surface: incidence and body
  // vortex terms.
  float v[20] = {};
  float kiwb = 0.0f, kibw = 0.0f;
  const bool straight = c.in.is_text(surfi::TYPE, "STRA");
  if (straight) {
    if (inc != 0.0f) {
      kibw = body_factor(BodyFactor::kBW, ratio, kRoutine);
      kiwb = INTERX(fig_12B, ratio, kRoutine);
      c.w.set(supwbb::KIBW, kibw);
      c.w.set(supwbb::KIWB, kiwb);
    }
    const float lift_inc = inc * cla;
    c.w.set(supwbb::INCCLA, lift_inc);
    const float station = c.xs + c.g.r(surf::XMACQC);
    if (!c.tail) s.bdata.set(bdata::XMACW, station);
    float rmax = 0.0f, iv[20] = {}, gam[20] = {};
    const auto nn = static_cast<std::size_t>(n);
    BODOWG(Reals(&s.bdata[bdata::ALPHAB], nn), station, rmax, sspn, c.g.r(surf::TAPEXP),
           MutReals(iv, nn), MutReals(gam, nn), n);
    if (!c.tail) s.bdata.set(bdata::REQW, rmax);
    for (int i = 0; i < n; ++i) {
      c.w.set(supwbb::IV + i, iv[i]);
      c.w.set(supwbb::GAM + i, gam[i]);
      v[i] = gam[i] * iv[i] * s.bdata.r(bdata::ALPHAB + i) * cla * ratio;
      const float cls = c.alone.r(iom::CL + i), clb = s.ibody.r(iom::CL + i);
      const float m = marker_of({cls, clb, cla});
      c.comb.set(iom::CL + i, m != 0.0f ? m
                                        : (cls - lift_inc) * (kbw + kwb) + clb +
                                              lift_inc * (kibw + kiwb) + v[i]);
    }
  }

  // 6. Body centre of pressure.
  const float xoff = std::cos(inc / RAD) * (sspn - sspne) * t;
  s.bdata.set(c.xle, xoff);
  const float bln = s.bodyi.r(bodyi::BLN);
  float la = xoff + c.xs - bln, ln = bln;
  if (la < 0.0f) {
    ln = la + bln;
    la = 0.0f;
  }
  const float dbar = (s.supbod.r(supbod::DN) + s.supbod.r(supbod::DA)) / 2.0f;
  const float fa = dbar > 0.0f ? la / dbar : 0.0f, fn = dbar > 0.0f ? ln / dbar : 0.0f;
  c.w.set(supwbb::LA, la);
  c.w.set(supwbb::LAD, fa);
  c.w.set(supwbb::LND, fn);
  const bool cone = round_count(s.bodyi.r(bodyi::BNOSE)) == 1;
  const float f23 = nose_centre(cone, beta, fn, ln > 0.0f ? la / ln : 0.0f);
  c.w.set(supwbb::F23, f23);
  const float xcpb = (la + ln) * (f23 - 1.0f) / cbarr;
  c.w.set(supwbb::XCPB, xcpb);

  // 7. Centre of pressure of the carried-over lift.
  const float x1 = beta * d / cre, x2 = beta / tabs;
  const bool behind = (c.in.r(surfi::CHRDR) + c.xs) / body_end() > 1.0f;
  const float f37 = carried_lift_centre(behind, x1, x2, kRoutine);
  c.w.set(supwbb::F37, f37);
  const float xcpc = cre * f37 / cbarr;
  c.w.set(supwbb::XCPBW, xcpc);

  // 8-9. Aerodynamic centre of the surface and of the combination.
  const float xs_ac = cre * c.sw.r(supwh::XAC) / cbarr;
  const float kbc = kbw * cla, kwc = kwb * cla;
  if (kbc + kwc + cnab != 0.0f) {
    const float xcp = (kbc * xcpc + kwc * xs_ac + cnab * xcpb) / (kbc + kwc + cnab);
    c.w.set(supwbb::XCP, xcp);
    if (!is_marker(c.comb.r(iom::CLA))) c.comb.set(iom::CMA, c.comb.r(iom::CLA) * (xcgexp / cbarr - xcp));
  }

  // 10-11. Drag, forces and pitching moment per angle.
  const float cd0 = c.sw.r(supwh::CD0);
  c.w.set(supwbb::CD0, s.supbod.r(supbod::CD0) + cd0);
  const float arm_s = xcgexp / cbarr - xs_ac, arm_c = xcgexp / cbarr - xcpc;
  const float lift_inc = inc * cla;
  for (int i = 0; i < n; ++i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    const float cdb = s.ibody.r(iom::CD + i), cdl = c.sw.r(supwh::CDL + i);
    const float cdm = marker_of({cdb, cd0});
    const float cd = cdm != 0.0f ? cdm : cdb + cd0 + (is_marker(cdl) ? 0.0f : cdl);
    c.comb.set(iom::CD + i, cd);
    const float cl = c.comb.r(iom::CL + i);
    c.comb.set(iom::CN + i, combo::resolve(cd, cl, std::sin(a), std::cos(a)));
    c.comb.set(iom::CA + i, combo::resolve(cd, cl, std::cos(a), -std::sin(a)));
    // The incidence and body-vortex lifts are lift coefficients, as in CL:
    // each moment term is its lift times its arm.
    const float cmb = s.ibody.r(iom::CM + i), cns = c.alone.r(iom::CN + i), cas = c.alone.r(iom::CA + i);
    const float cmm = marker_of({cmb, cns, cas, cla});
    c.comb.set(iom::CM + i, cmm != 0.0f ? cmm
                                        : cmb + (c.zs - zcg) * cas / cbarr + kwb * cns * arm_s +
                                              kiwb * lift_inc * arm_s + kbw * cns * arm_c +
                                              kibw * lift_inc * arm_c + v[i] * (c.tail ? arm_c : arm_s));
  }
}

Side wing_side() {
  State& s = st();
  return {s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.supwh.sub(supwh::WING),
          s.iwing.part<lay::Iom>(), s.ibw.part<lay::Iom>(), s.supwbb.sub(supwbb::WB),
          s.syntss.r(syntss::XW), s.syntss.r(syntss::ZW), s.syntss.r(syntss::ALIW), bdata::XLEWB, false};
}

Side tail_side() {
  State& s = st();
  return {s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(), s.supwh.sub(supwh::TAIL),
          s.iht.part<lay::Iom>(), s.ibh.part<lay::Iom>(), s.supwbb.sub(supwbb::BT),
          s.syntss.r(syntss::XH), s.syntss.r(syntss::ZH), s.syntss.r(syntss::ALIH), bdata::XLEHB, true};
}

}  // namespace

CarryOver carry_over(View<lay::SurfA> g, CView<lay::SurfI> in, float xs, float mach, float cla,
                     std::string_view routine) {
  const State& s = st();
  CarryOver r;
  const float beta = std::sqrt(mach * mach - 1.0f);
  const float sspn = in.r(surfi::SSPN), d = 2.0f * (sspn - in.r(surfi::SSPNE));
  const float cre = g.r(surf::CHRDRE), ae = g.r(surf::AREXP), lam = g.r(surf::TAPEXP);
  float t = std::fabs(g.angle(surf::SWLEI).tan());
  if (t == 0.0f) t = 1.0e-5f;
  bool integral;
  if (lam == 0.0f) {
    integral = beta * ae > 1.0f;
  } else {
    r.has_plan = true;
    r.plan = beta * ae * (1.0f + lam) * (1.0f + t / beta);
    integral = r.plan > 4.0f;
  }
  if (!integral) {
    r.k = body_factor(BodyFactor::KBW, d / (2.0f * sspn), routine);
    return r;
  }
  r.has_carry = true;
  const float xa = body_end() - xs - d / 2.0f * g.angle(surf::SWLE).tan() - cre;
  if (xa > -cre) INTKBW(mach, g.angle(surf::SWLE).deg(), cre, d, xa, r.carry);
  // A body of no width, or a surface without lift, carries nothing.
  const float den = (2.0f * sspn / d - 1.0f) * (lam + 1.0f) * cla * (s.option.r(option::SREF) / g.r(surf::SEXP)) *
                    beta * RAD;
  r.k = d > 0.0f && std::isfinite(den) && den != 0.0f ? r.carry / den : 0.0f;
  return r;
}

float body_factor(BodyFactor f, float x, std::string_view routine) {
  switch (f) {
    case BodyFactor::KBW: return INTERX(fig_10_kbw, x, routine);
    case BodyFactor::KWB: return INTERX(fig_10_kwb, x, routine);
    case BodyFactor::kBW: return INTERX(fig_12A, x, routine);
  }
  return 0.0f;
}

float carried_lift_centre(bool behind, float x1, float x2, std::string_view routine) {
  return behind ? INTERX(fig_37B, x1, x2, routine) : INTERX(fig_37A, x1, x2, routine);
}

float QUADIN(Reals y, int n, float h) {
  n = std::min(n, static_cast<int>(y.size()));
  if (!(h > 0.0f) || n < 2) return 0.0f;
  float boole = 0.0f;
  int k = 0;  // first point of the next group
  if (n > 3)
    for (; k + 5 <= n; k += 4)
      boole += 7.0f * (y[k] + y[k + 4]) + 32.0f * (y[k + 1] + y[k + 3]) + 12.0f * y[k + 2];
  float r = boole * h / 22.5f;
  const int left = n - k;  // points from the last group's end point on
  const auto Y = [&](int j) { return y[static_cast<std::size_t>(k + j)]; };
  if (left == 2) r += h / 2.0f * (Y(0) + Y(1));
  if (left == 3) r += h / 3.0f * (Y(0) + 4.0f * Y(1) + Y(2));
  if (left == 4) r += 3.0f * h / 8.0f * (Y(0) + 3.0f * (Y(1) + Y(2)) + Y(3));
  return r;
}

void INTKBW(float mach, float ledeg, float cr, float d, float xa, float& r) {
  if (!(mach > 1.0f)) return;
  if (!(d > 0.0f) || !(cr > 0.0f)) {
    r = 0.0f;
    return;
  }
  constexpr int kPoints = 50;
  const float tan_l = std::tan(ledeg / RAD);
  // An unswept edge: the limit of the swept-edge forms as 1 / tan L grows.
  const bool unswept = tan_l == 0.0f;
  const float t = unswept ? 0.0f : std::fabs(1.0f / tan_l);
  const float b = std::sqrt(mach * mach - 1.0f);
  const float bt = b * t;
  const bool subsonic_edge = !unswept && bt <= 1.0f;
  float h = d / 49.0f;
  if (xa < d * b - cr) h = (xa + cr) / (49.0f * b);
  float outer[kPoints], f[kPoints];
  for (int j = 0; j < kPoints; ++j) {
    const float y = static_cast<float>(j) * h, x0 = b * y;
    const float xe = std::min(cr + x0, xa + cr);
    const float g = (xe - x0) / 49.0f;
    for (int k = 0; k < kPoints; ++k) {
      const float x = x0 + static_cast<float>(k) * g;
      float q;
      if (unswept) {
        q = j == 0 || x <= 0.0f ? 0.0f : std::min(b * y / x, 1.0f);
        f[k] = std::acos(q);
      } else if (subsonic_edge) {
        q = j == 0 ? 1.0f / bt : (x / b - y) / (t * x + y);
        f[k] = std::sqrt(std::max(q, 0.0f));
      } else {
        q = j == 0 ? 1.0f / bt : (bt * y + x / b) / (t * x + y);
        f[k] = std::acos(std::min(q, 1.0f));
      }
    }
    outer[j] = QUADIN(Reals(f), kPoints, g);
  }
  const float integral = QUADIN(Reals(outer), kPoints, h);
  const float area = PI * cr * d / 2.0f;
  if (unswept)
    r = integral * 8.0f / area;
  else if (subsonic_edge)
    r = integral * 16.0f * std::pow(bt, 1.5f) / ((1.0f + bt) * area);
  else
    r = integral * 8.0f * bt / (std::sqrt(bt * bt - 1.0f) * area);
}

void SUPWB() { combination(wing_side()); }
void SUPHB() { combination(tail_side()); }

}  // namespace veldor::supersonic
