// Lift curve of a lifting surface: CL and CN at every angle of attack, by the
// method of its planform code.
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Normal-force increment below maximum lift: curves of the parameter J against
// the tangent ratio of the effective angle to the angle of maximum lift.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_3_55A{"4.1.3.3-55A", "LIFTCF",
    {-4, -2, -1, 0, 0.15, 0.25, 0.5, 1, 1.5, 2, 2.5, 3}, {0.2, 0.4, 0.46, 0.5, 0.55, 0.6, 1},
    {     {-0.9, -0.675, -0.6075, -0.5625, -0.5062, -0.45, 0},
     {-0.656, -0.492, -0.4428, -0.41, -0.369, -0.328, 0},
     {-0.2857, -0.2143, -0.1929, -0.1786, -0.1607, -0.1429, 0},
     {0.25, 0.1875, 0.1688, 0.1562, 0.1406, 0.125, 0},
     {0.3446, 0.2585, 0.2326, 0.2154, 0.1939, 0.1723, 0},
     {0.4098, 0.3073, 0.2766, 0.2561, 0.2305, 0.2049, 0},
     {0.5799, 0.4349, 0.3914, 0.3624, 0.3262, 0.29, 0},
     {0.9512, 0.7134, 0.6421, 0.5945, 0.535, 0.4756, 0},
     {1.3638, 1.0229, 0.9206, 0.8524, 0.7672, 0.6819, 0},
     {1.8179, 1.3634, 1.2271, 1.1362, 1.0225, 0.9089, 0},
     {2.3132, 1.7349, 1.5614, 1.4458, 1.3012, 1.1566, 0},
     {2.85, 2.1375, 1.9238, 1.7812, 1.6031, 1.425, 0}}, {2, -1}, {1, 0}};

// Normal-force increment above maximum lift against the tangent ratio.
// chart-data: published
constexpr Chart1 fig_DJ{"DJ", "LIFTCF", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, -0.35, -0.7, -1, -1.27, -1.46, -1.55, -1.4, -1, -0.21, 0}, {0, 0}};

// Normal force at 90 degrees: against the exposed aspect ratio up to 1, and
// against its inverse above 1.
// chart-data: published
constexpr Chart1 fig_4_1_3_3_55B_direct{"4.1.3.3-55B", "LIFTCF",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {2, 1.32, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_4_1_3_3_55B_inverse{"4.1.3.3-55B", "LIFTCF",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {2, 1.4, 1.26, 1.21, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2}, {0, 0}};

// Lift ratio of double-delta and cranked planforms: angle-of-attack curves
// against beta times the inboard leading-edge tangent.
// chart-data: interpolated
constexpr Chart2 fig_4_1_3_3_56{"4.1.3.3-56", "LIFTCF",
    {0, 4, 8, 12, 16, 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.165, 0.155, 0.145, 0.135, 0.125, 0.115, 0.105, 0.095, 0.085, 0.075, 0.065, 0.055},
     {0.3176, 0.2997, 0.2818, 0.2638, 0.2459, 0.228, 0.2101, 0.1922, 0.1743, 0.1563, 0.1384, 0.1205},
     {0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915, 0.2678, 0.244, 0.2203, 0.1965},
     {0.5856, 0.5581, 0.5306, 0.5031, 0.4756, 0.4481, 0.4205, 0.393, 0.3655, 0.338, 0.3105, 0.283},
     {0.701, 0.6718, 0.6426, 0.6135, 0.5843, 0.5551, 0.5259, 0.4967, 0.4675, 0.4384, 0.4092, 0.38}}, {2, 2}, {2, 1}};

// The same ratio at low aspect ratio and high Mach number: aspect-ratio curves
// against beta times the inboard tangent, sheets of angle of attack 0 to 12.
// chart-data: interpolated
constexpr Chart3 fig_4_1_3_3_56_lowar{"4.1.3.3-56", "LIFTCF",
    {1, 1.5, 2, 2.5, 3}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 4, 8, 12},
    {     {{0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0}},
     {{0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.066, 0.061},
      {0.0938, 0.0912, 0.0887, 0.0863, 0.0838, 0.0813, 0.0757, 0.0695},
      {0.1175, 0.1125, 0.1075, 0.1025, 0.0975, 0.0925, 0.0855, 0.078},
      {0.1413, 0.1338, 0.1263, 0.1188, 0.1113, 0.1038, 0.0953, 0.0865},
      {0.165, 0.155, 0.145, 0.135, 0.125, 0.115, 0.105, 0.095}},
     {{0.2639, 0.252, 0.2402, 0.2283, 0.2164, 0.2045, 0.1907, 0.1762},
      {0.2773, 0.2639, 0.2506, 0.2371, 0.2238, 0.2104, 0.1955, 0.1802},
      {0.2908, 0.2759, 0.261, 0.246, 0.2312, 0.2162, 0.2004, 0.1842},
      {0.3042, 0.2878, 0.2714, 0.2549, 0.2385, 0.2221, 0.2052, 0.1882},
      {0.3176, 0.2997, 0.2818, 0.2638, 0.2459, 0.228, 0.2101, 0.1922}},
     {{0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915},
      {0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915},
      {0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915},
      {0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915},
      {0.4578, 0.434, 0.4103, 0.3865, 0.3628, 0.339, 0.3153, 0.2915}}}, {2, 2}, {2, 1}, {2, 2}};

// Angle of attack, degrees, up to which a cranked planform's lift is linear,
// against the cotangent of the inboard leading-edge sweep.
// chart-data: published
constexpr Chart1 fig_4_1_3_3_57{"4.1.3.3-57", "LIFTCF",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {7, 7, 7, 7, 7, 6.9, 6.75, 6.5, 6.2, 5.8, 5.3}, {0, 2}};

// Lift of a curved planform against the angle of attack.
// chart-data: published
constexpr Chart1 fig_4_1_3_3_58{"4.1.3.3-58", "LIFTCF",
    {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
    {0, 0.11, 0.238, 0.375, 0.521, 0.68, 0.85, 1.025, 1.205, 1.39, 1.575}, {0, 1}};

// Below this magnitude a sine, cosine or tangent counts as zero: the
// relations that divide by it have no value there.
constexpr float kTiny = 1.0e-6f;

// The lift ratio of the vortex-lift charts at angle a by the form that applies.
float lift_ratio(float a, float x2, float arexp, bool three) {
  if (a >= 12.0f || !three) return TLINEX(fig_4_1_3_3_56, a, x2);
  return TLIN3X(fig_4_1_3_3_56_lowar, arexp, x2, a);
}

// CN from CL where the resultant is normal to the surface; no value where the
// angle is a right angle.
float normal_from_lift(float cl, float alpha) {
  float c = std::cos(alpha * DEGRAD);
  return std::fabs(c) < kTiny ? NOTAPL : cl / c;
}

void mark_not_applicable(View<lay::Block> r, int n) {
  for (int i = 0; i < n; ++i) {
    r.set(iom::CL + i, NOTAPL);
    r.set(iom::CN + i, NOTAPL);
  }
}

void straight(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r,
              int n, bool lowar) {
  const float c1 = g.r(surf::C1TAPR) + 1.0f;
  const float c2 = g.r(surf::C2TAPR) + 1.0f;
  const float arexp = g.r(surf::AREXP);
  const float beta = b.r(surf::BETA);
  const float ratio = g.r(surf::SEXP) / sref();
  const float p7 = g.r(surf::C2PARM) / 7.0f;
  const float j = 0.3f * c1 * arexp * g.angle(surf::SWLE).cos() * (c1 * c2 - p7 * p7 * p7) / beta;
  const float alclmx = b.r(surf::ALCLMX);
  const float alzero = b.r(surf::ALZERO);
  const float clmxsf = b.r(surf::CLMXSF);
  const float clr = RAD * r.r(iom::CLA);

  const AngleView amr = g.angle(surf::ALMXRC);
  amr.set_deg(alclmx - alzero);
  ANGLES(1, amr);
  const float sam = amr.sin(), cam = amr.cos(), tam = amr.tan();
  // A zero margin between the angles of zero and of maximum lift, or a
  // maximum-lift angle of 90 degrees, leaves the method without a value.
  if (std::fabs(sam) < kTiny || std::fabs(cam) < kTiny || std::fabs(90.0f - alclmx) < kTiny) {
    mark_not_applicable(r, n);
    return;
  }
  const float cnaa = (clmxsf / (sam * cam) - cam * clr) / std::fabs(sam);
  b.set(surf::CNAA, cnaa);

  const AngleView aef = g.angle(surf::ALEFRC);
  bool have_ref = false;
  float clref = clmxsf;
  for (int i = 0; i < n; ++i) {
    const float alpha = b.r(surf::ALOCAL + i);
    float nn;
    if (alpha < alclmx) {
      aef.set_deg(alpha - alzero);
      ANGLES(1, aef);
      float rr = std::fabs(aef.tan() / tam);
      nn = cnaa + TLINEX(fig_4_1_3_3_55A, j, rr) * ratio;
    } else {
      if (!lowar && !have_ref) {
        clref = CLMXBS(4.0f / beta, g, b, in);
        have_ref = true;
      }
      const float k = alzero / (90.0f - alclmx);
      aef.set_deg((k + 1.0f) * alpha - 90.0f * k);
      ANGLES(1, aef);
      const float ta = aef.tan();
      // A zero effective angle puts the ratio at the far end of the chart.
      float rr = std::fabs(ta) < kTiny ? 1.0e6f : std::fabs(tam / ta);
      float dj = TBFUNX(rr, fig_DJ).y;
      // Referred to SREF on both branches, as every other term of N is.
      float cn90 = arexp > 1.0f ? TBFUNX(1.0f / arexp, fig_4_1_3_3_55B_inverse).y
                                : TBFUNX(arexp, fig_4_1_3_3_55B_direct).y;
      cn90 *= ratio;
      float q = clref != 0.0f ? beta * clmxsf / clref : 0.0f;
      nn = cnaa + (cn90 - cnaa) * (1.0f - rr) + (clr * dj / 2.3f) * q * q;
    }
    const float sa = aef.sin(), ca = aef.cos();
    const float cn = sa * (clr * ca + std::fabs(sa) * nn);
    r.set(iom::CN + i, cn);
    r.set(iom::CL + i, cn * std::cos(alpha * DEGRAD));
  }
}

// Vortex-lift planforms: the double delta ("DOUB") and the cranked ("CRAN").
void vortex(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r,
            int n, bool cranked) {
  const float cla = r.r(iom::CLA);
  const float arexp = g.r(surf::AREXP);
  const float cmach = b.r(surf::CMACH);
  const float f = RAD * g.r(surf::SSPNIE) / (in.r(surfi::SSPNE) * g.r(surf::AREXIN));
  const float tli = g.angle(surf::SWLEI).tan();
  const float x2 = b.r(surf::BETA) * tli;
  const bool three = arexp < 3.0f && cmach >= 0.7f && x2 <= 7.0f;
  if (!cranked) {
    for (int i = 0; i < n; ++i) {
      const float alpha = b.r(surf::ALOCAL + i);
      float cl = sgn(cla * lift_ratio(std::fabs(alpha), x2, arexp, three) * f, alpha);
      r.set(iom::CL + i, cl);
      r.set(iom::CN + i, normal_from_lift(cl, alpha));
    }
    return;
  }
  // An unswept inboard leading edge has no cotangent to read the chart at,
  // and a chart read far beyond its end no finite value: the cranked method
  // has no lift curve then.
  const float astar = tli != 0.0f ? TBFUNX(1.0f / tli, fig_4_1_3_3_57).y : NOTAPL;
  const float clstar =
      astar != NOTAPL ? cla * lift_ratio(astar, x2, arexp, three) * f : NOTAPL;
  if (!std::isfinite(astar) || !std::isfinite(clstar) || clstar == NOTAPL) {
    mark_not_applicable(r, n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const float alpha = b.r(surf::ALOCAL + i);
    float cl = alpha <= astar ? cla * alpha
                              : cla * astar + cla * lift_ratio(alpha, x2, arexp, three) * f - clstar;
    if (!std::isfinite(cl)) cl = NOTAPL;
    r.set(iom::CL + i, cl);
    r.set(iom::CN + i, cl == NOTAPL ? NOTAPL : normal_from_lift(cl, alpha));
  }
}

}  // namespace

void LIFTCF(View<lay::SurfA> g, View<lay::SurfB> b, CView<lay::SurfI> in, View<lay::Block> r) {
  const int n = angle_count();
  const bool lowar = g.r(surf::ARCLIM) > g.r(surf::AREXP);
  if (is_type(in, "STRA")) {
    straight(g, b, in, r, n, lowar);
  } else if (is_type(in, "DOUB")) {
    vortex(g, b, in, r, n, false);
  } else if (is_type(in, "CRAN")) {
    vortex(g, b, in, r, n, true);
  } else if (is_type(in, "CURV")) {
    // The curve is odd in the angle of attack, as the double delta's is.
    const float s = std::sqrt(in.r(surfi::SSPNE) / g.r(surf::XEXTNT)) * g.r(surf::SEXP) / sref();
    for (int i = 0; i < n; ++i) {
      const float alpha = b.r(surf::ALOCAL + i);
      float cl = sgn(TBFUNX(std::fabs(alpha), fig_4_1_3_3_58).y * s, alpha);
      r.set(iom::CL + i, cl);
      r.set(iom::CN + i, normal_from_lift(cl, alpha));
    }
  } else {
    char buf[4];
    put(kListing, "(1X,'METHOD NOT APPLICABLE-TYPE=',A4,' LOW AR=',L1)",
        {fmt::A(type_text(in, buf)), fmt::L(lowar)});
  }
}

}  // namespace veldor
