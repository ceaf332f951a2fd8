// Nonlinear pitching moment of a low-aspect-ratio surface whose leading edge
// is not swept forward: the centre of pressure moves from the aerodynamic
// centre at small angles, through its position at maximum lift, to the area
// centroid at 90 degrees.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Factor c2 against the exposed taper ratio.
// chart-data: published
constexpr Chart1 fig_4_1_4_3_21B{"4.1.4.3-21B", "CMALPH", {0, 0.2, 0.4, 0.5, 0.6, 0.8, 1},
    {0, 0.45, 0.85, 1.05, 1.25, 1.75, 2.25}, {0, 0}};

// Centre of pressure at maximum lift: aspect-ratio curves against P (c2 + 1).
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_22A_xa{"4.1.4.3-22A", "CMALPH",
    {1, 2, 4, 6}, {0, 1, 2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 10, 12, 15, 17},
    {     {-0.17, -0.1231, -0.0749, -0.0503, -0.0253, 0, 0.0256, 0.0779, 0.1315, 0.1865, 0.2428, 0.3594, 0.4814, 0.6745, 0.81},
     {-0.184, -0.1414, -0.0969, -0.0739, -0.0504, -0.0264, -0.0019, 0.0484, 0.1007, 0.155, 0.2111, 0.3293, 0.4552, 0.6587, 0.804},
     {-0.212, -0.178, -0.1408, -0.1211, -0.1005, -0.0792, -0.0571, -0.0106, 0.0391, 0.0919, 0.1479, 0.2691, 0.4029, 0.627, 0.792},
     {-0.24, -0.2145, -0.1848, -0.1683, -0.1507, -0.132, -0.1123, -0.0695, -0.0225, 0.0289, 0.0846, 0.2089, 0.3505, 0.5952, 0.78}}, {2, 2}, {0, 1}};

// Leading-edge shape increment of that centre against DELTAY.
// chart-data: published
constexpr Chart1 fig_4_1_4_3_21A{"4.1.4.3-21A", "CMALPH",
    {0.15, 0.3, 0.42, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2},
    {0.7, 0.62, 0.58, 0.56, 0.55, 0.56, 0.575, 0.59, 0.6, 0.61, 0.62, 0.625}, {2, 2}};

// Parameter g22: curves of P against the exposed taper ratio.
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_22A_g{"4.1.4.3-22A", "CMALPH",
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0.2, 0.4, 0.6, 0.8, 1},
    {     {5, 4.232, 3.5548, 2.9831, 2.5415, 2.3},
     {4.04, 3.3088, 2.6994, 2.1847, 1.7873, 1.57},
     {3.08, 2.3856, 1.8439, 1.3864, 1.0332, 0.84},
     {2.12, 1.4624, 0.9884, 0.5881, 0.279, 0.11},
     {1.16, 0.5392, 0.1329, -0.2102, -0.4751, -0.62},
     {0.2, -0.384, -0.7226, -1.0085, -1.2293, -1.35},
     {-0.76, -1.3072, -1.5781, -1.8068, -1.9834, -2.08},
     {-1.72, -2.2304, -2.4335, -2.6051, -2.7376, -2.81},
     {-2.68, -3.1536, -3.289, -3.4034, -3.4917, -3.54},
     {-3.64, -4.0768, -4.1445, -4.2017, -4.2459, -4.27},
     {-4.6, -5, -5, -5, -5, -5}}, {1, 1}, {0, 0}};

// Parameter g24: curves of AREXP cos(leading-edge sweep) against taper ratio.
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_24A{"4.1.4.3-24A", "CMALPH",
    {0.25, 0.5, 1, 1.5, 2, 3, 4, 5, 6},
    {0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.45, 0.5, 0.55, 0.6, 0.7, 0.8, 0.9, 1},
    {     {0, 0.104, 0.156, 0.208, 0.26, 0.312, 0.416, 0.468, 0.52, 0.572, 0.624, 0.728, 0.832, 0.936, 1.04},
     {-0.1091, -0.0306, 0.0087, 0.0479, 0.0872, 0.1264, 0.2049, 0.2441, 0.2834, 0.3226, 0.3618, 0.4403, 0.5188, 0.5973, 0.6758},
     {-0.2181, -0.1651, -0.1387, -0.1122, -0.0857, -0.0592, -0.0062, 0.0202, 0.0467, 0.0732, 0.0997, 0.1526, 0.2056, 0.2586, 0.3115},
     {-0.2819, -0.2439, -0.2248, -0.2058, -0.1868, -0.1678, -0.1298, -0.1107, -0.0917, -0.0727, -0.0537, -0.0156, 0.0224, 0.0604, 0.0985},
     {-0.3272, -0.2997, -0.286, -0.2723, -0.2585, -0.2448, -0.2174, -0.2037, -0.1899, -0.1762, -0.1625, -0.135, -0.1076, -0.0801, -0.0527},
     {-0.3909, -0.3784, -0.3722, -0.3659, -0.3597, -0.3534, -0.3409, -0.3346, -0.3284, -0.3221, -0.3158, -0.3033, -0.2908, -0.2783, -0.2658},
     {-0.4362, -0.4343, -0.4333, -0.4324, -0.4314, -0.4304, -0.4285, -0.4275, -0.4266, -0.4256, -0.4246, -0.4227, -0.4208, -0.4189, -0.4169},
     {-0.4713, -0.4776, -0.4807, -0.4839, -0.487, -0.4902, -0.4965, -0.4996, -0.5028, -0.5059, -0.509, -0.5153, -0.5216, -0.5279, -0.5342},
     {-0.5, -0.513, -0.5195, -0.526, -0.5325, -0.539, -0.552, -0.5585, -0.565, -0.5715, -0.578, -0.591, -0.604, -0.617, -0.63}}, {0, 2}, {0, 0}};

// Centre-of-pressure increments below and above maximum lift: curves of the
// tangent ratio against g24 (24B) or g22 (23).
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_24B_1{"4.1.4.3-24B-1   ", "CMALPH",
    {0.2, 0.3, 0.4, 0.6, 0.8, 1}, {1, 0.8, 0.6, 0.4, 0.2, 0, -0.2, -0.4, -0.6},
    {     {1, 0.8, 0.6, 0.4, 0.2, 0, -0.2, -0.4, -0.6},
     {0.875, 0.7, 0.525, 0.35, 0.175, 0, -0.175, -0.35, -0.525},
     {0.75, 0.6, 0.45, 0.3, 0.15, 0, -0.15, -0.3, -0.45},
     {0.5, 0.4, 0.3, 0.2, 0.1, 0, -0.1, -0.2, -0.3},
     {0.25, 0.2, 0.15, 0.1, 0.05, 0, -0.05, -0.1, -0.15},
     {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {2, 2}, {0, 0}};
// chart-data: published
constexpr Chart2 fig_4_1_4_3_24B_2{"4.1.4.3-24B-2   ", "CMALPH",
    {0.6, 0.8, 1}, {1, 0.8, 0.6, 0.4, 0.2, 0, -0.2, -0.4, -0.6},
    {{0.3, 0.29, 0.29, 0.28, 0.26, 0.2, 0.23, 0.25, 0.28},
     {0.14, 0.14, 0.14, 0.14, 0.14, 0.1, 0.11, 0.13, 0.14},
     {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {2, 2}, {0, 0}};
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_23A{"4.1.4.3-23A     ", "CMALPH",
    {0.2, 0.3, 0.4, 0.6, 0.8, 1},
    {4, 3.5, 3, 2.5, 2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0, -0.25, -0.5, -0.75, -1, -1.25,
     -1.5, -1.75, -2, -2.5, -3, -3.5, -4},
    {     {0, -0.0758, -0.1397, -0.192, -0.2324, -0.2482, -0.2611, -0.271, -0.278, -0.282, -0.2831, -0.2813, -0.2765, -0.2688, -0.2581, -0.2445, -0.228, -0.2085, -0.1861, -0.1607, -0.1324, -0.067, 0.0103, 0.0992, 0.2},
     {0, -0.0663, -0.1223, -0.168, -0.2034, -0.2172, -0.2284, -0.2371, -0.2432, -0.2468, -0.2478, -0.2461, -0.242, -0.2352, -0.2259, -0.214, -0.1995, -0.1824, -0.1628, -0.1406, -0.1159, -0.0586, 0.009, 0.0868, 0.175},
     {0, -0.0568, -0.1048, -0.144, -0.1743, -0.1862, -0.1958, -0.2033, -0.2085, -0.2115, -0.2124, -0.211, -0.2074, -0.2016, -0.1936, -0.1834, -0.171, -0.1564, -0.1396, -0.1205, -0.0993, -0.0502, 0.0077, 0.0744, 0.15},
     {0, -0.0379, -0.0699, -0.096, -0.1162, -0.1241, -0.1305, -0.1355, -0.139, -0.141, -0.1416, -0.1407, -0.1383, -0.1344, -0.1291, -0.1223, -0.114, -0.1043, -0.093, -0.0804, -0.0662, -0.0335, 0.0051, 0.0496, 0.1},
     {0, -0.0189, -0.0349, -0.048, -0.0581, -0.0621, -0.0653, -0.0678, -0.0695, -0.0705, -0.0708, -0.0703, -0.0691, -0.0672, -0.0645, -0.0611, -0.057, -0.0521, -0.0465, -0.0402, -0.0331, -0.0167, 0.0026, 0.0248, 0.05},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {2, 2}, {0, 0}};
// chart-data: interpolated
constexpr Chart2 fig_4_1_4_3_23B{"4.1.4.3-23B     ", "CMALPH",
    {0.6, 0.8, 1},
    {4, 3.5, 3, 2.75, 2.5, 2.25, 2, 1.5, 1, 0.5, 0.25, 0, -0.25, -0.5, -1, -1.5, -2, -2.5, -3,
     -3.5, -4},
    {     {-0.12, -0.0925, -0.068, -0.0569, -0.0465, -0.0369, -0.028, -0.0125, 0, 0.0095, 0.0131, 0.016, 0.0181, 0.0195, 0.02, 0.0175, 0.012, 0.0035, -0.008, -0.0225, -0.04},
     {-0.06, -0.0462, -0.034, -0.0284, -0.0232, -0.0184, -0.014, -0.0062, 0, 0.0047, 0.0066, 0.008, 0.0091, 0.0097, 0.01, 0.0087, 0.006, 0.0018, -0.004, -0.0113, -0.02},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {2, 2}, {0, 0}};

// Limit on the size of a sine or cosine, and on an interval in radians. Ninety degrees converted
// to float radians has a cosine a little off zero, near 4e-8, so an exact comparison with zero
// would miss it while this limit catches it.
constexpr float kTiny = 1.0e-6f;

}  // namespace

// Fills CM of r from the CN already stored there, so the normal-force curve must be in place
// before the call. The centre of pressure is worked out in exposed root chords, and intermediate
// results are left in c; those set inside the angle loop hold the values of the last angle that
// wrote them.
void lowar_moment(View<lay::SurfA> g, View<lay::SurfB> b, View<lay::WhC> c, CView<lay::SurfI> in,
                  View<lay::Block> r, float tle, float tli) {
  const int n = angle_count();
  const float arexp = g.r(surf::AREXP);
  const float taper = g.r(surf::TAPEXP);
  // XAC, CM0, CRCBAR and, below, ATANLE are inputs taken from the same block that receives the
  // work words. They are not computed here, so they must be set beforehand.
  const float xac = c.r(whaero::XAC);
  const float cm0 = c.r(whaero::CM0);
  const float arm = c.r(whaero::CRCBAR);
  const float xcgcre = g.r(surf::XCGCRE);
  const float p = c.r(whaero::ATANLE);

  // Setback of the tip leading edge in root chords: the exposed semispan of a trapezoid is arexp
  // (taper + 1) / 4 root chords, and tle turns it into a distance aft.
  const float xt = arexp * (taper + 1.0f) * tle / 4.0f;
  // Area centroid of a single trapezoid, in root chords. A rectangle (taper 1, xt 0) gives (1 + 0
  // + 0.5) / 3 = 0.5; a triangle with a straight trailing edge (taper 0, xt 1) gives (0 + 1 + 1) /
  // 3 = 2/3.
  float x90 = (taper + xt + (xt * taper + 1.0f) / (taper + 1.0f)) / 3.0f;
  c.set(whaero::XT, xt);
  // A planform that is not straight-tapered replaces the trapezoid value by a two-panel centroid,
  // but only below this aspect-ratio limit. At or above it the single-trapezoid value stands.
  if (arexp < 6.0f / g.r(surf::C1COSL) && !is_type(in, "STRA")) {
    const float ti = g.r(surf::TAPIEX);
    // Spanwise station of the inboard panel's mean chord: half the panel span at taper 1, a third
    // of it at taper 0.
    const float yi = g.r(surf::SSPNIE) * (2.0f * ti + 1.0f) / (3.0f * (ti + 1.0f));
    const float to = g.angle(surf::SWLEO).tan();
    // Half the mean chord plus the area-weighted leading-edge setback of both panels. The outboard
    // setback is the full inboard one plus its own part beyond the break. Dividing by CHRDRE
    // brings the result to root chords, the unit of the trapezoid formula.
    x90 = (g.r(surf::MACEXP) / 2.0f +
           (g.r(surf::SOUTB) * (to * (g.r(surf::YMACTO) - g.r(surf::SSPNI)) +
                                tli * g.r(surf::SSPNIE)) +
            tli * g.r(surf::SEXIN) * yi) /
               g.r(surf::SEXP)) /
          g.r(surf::CHRDRE);
  }
  c.set(whaero::X90, x90);
  const float c2 = TBFUNX(taper, fig_4_1_4_3_21B).y;
  // At taper 0.5 the chart gives c2 = 1.05, so p2 is 2.05 p.
  const float p2 = p * (c2 + 1.0f);
  const float xa = TLINEX(fig_4_1_4_3_22A_xa, arexp, p2);
  const float xd = TBFUNX(in.r(surfi::DELTAY), fig_4_1_4_3_21A).y;
  // With an aspect ratio of 2, p2 of 3.5 and DELTAY of 1, the charts give -0.0264 + 0.575 = 0.5486
  // root chords.
  const float xm = xa + xd;
  c.set(whaero::C2, c2);
  c.set(whaero::P2, p2);
  c.set(whaero::XA, xa);
  c.set(whaero::XD, xd);
  c.set(whaero::XM, xm);

  const float am = b.r(surf::ALCLMX) * DEGRAD;
  const float sam = std::sin(am), tam = std::tan(am);
  c.set(whaero::SINAM, sam);
  c.set(whaero::TANAM, tam);
  // An angle of maximum lift of 0 or 90 degrees leaves the centre of
  // pressure without a value.
  if (std::fabs(sam) < kTiny || std::fabs(std::cos(am)) < kTiny) {
    for (int i = 0; i < n; ++i) r.set(iom::CM + i, NOTAPL);
    return;
  }
  // Chosen so that sin k + cos xac equals xm at the angle of maximum lift, where the chart
  // increments are zero. With xac 0.3, xm 0.5 and 30 degrees, k is 1 - 0.5196 = 0.4804, and 0.5 k
  // + 0.866 xac returns 0.5.
  const float k = xm / sam - xac / tam;
  c.set(whaero::KCP, k);
  c.set(whaero::ACOSLE, arexp * g.angle(surf::SWLE).cos());

  // These do not depend on the angle of attack: the first pass of the loop sets them and later
  // passes reuse them, so they must stay declared outside it.
  float a6 = 0.0f, g22 = 0.0f, g24 = 0.0f, x6 = 0.0f;
  for (int i = 0; i < n; ++i) {
    const float signed_alpha = b.r(surf::ALOCAL + i) * DEGRAD;
    // The stored sine, cosine and tangent keep the sign of the angle; the calculation below uses
    // its magnitude.
    c.set(whaero::SINAL, std::sin(signed_alpha));
    c.set(whaero::COSAL, std::cos(signed_alpha));
    c.set(whaero::TANAL, std::tan(signed_alpha));
    // The centre of pressure of the flat planform is the same at an angle
    // and at its negative, where the normal force changes sign.
    const float alpha = std::fabs(signed_alpha);
    const float sa = std::sin(alpha), ca = std::cos(alpha), ta = std::tan(alpha);
    const float s = std::fabs(ta / tam);
    c.set(whaero::TRATIO, s);
    if (i == 0) {
      // Angle at which the inverse tangent ratio tan(am) / tan(alpha) has fallen to 0.6, the first
      // curve of charts 24B-2 and 23B. For maximum lift at 20 degrees it is about 31.2 degrees.
      a6 = std::atan(tam / 0.6f);
      const float q0 = tam / std::tan(a6);
      g22 = TLINEX(fig_4_1_4_3_22A_g, p, taper);
      g24 = TLINEX(fig_4_1_4_3_24A, arexp * g.angle(surf::SWLE).cos(), taper);
      const float e24 = TLINEX(fig_4_1_4_3_24B_2, q0, g24);
      const float e23 = TLINEX(fig_4_1_4_3_23B, q0, g22);
      // Same expression as the chart branch uses at each angle, evaluated at a6, so the centre of
      // pressure does not jump where the linear branch takes over.
      x6 = (k + e24 + e23) * std::sin(a6) + xac * std::cos(a6);
      c.set(whaero::A6, a6);
      c.set(whaero::G24, g24);
      c.set(whaero::G22, g22);
      c.set(whaero::Q0, q0);
      c.set(whaero::X6, x6);
      c.set(whaero::E23, e23);
      c.set(whaero::E24, e24);
    }
    float xcp;
    if (alpha > a6) {
      const float span = PI / 2.0f - a6;
      c.set(whaero::X90M6, x90 - x6);
      c.set(whaero::SPAN6, span);
      // Fraction of the way from a6 to 90 degrees. With a6 at 31.2 degrees, an angle of 60 gives
      // about 0.49. When a6 practically reaches 90 degrees the division is avoided and the
      // centroid is used.
      const float f = span > kTiny ? (alpha - a6) / span : 1.0f;
      c.set(whaero::RAT6, f);
      xcp = x6 + (x90 - x6) * f;
    } else {
      float d1, d2;
      // The increments of both chart pairs vanish at a tangent ratio of 1, so the two branches
      // meet at maximum lift.
      if (ta <= tam) {
        d1 = TLINEX(fig_4_1_4_3_24B_1, s, g24);
        d2 = TLINEX(fig_4_1_4_3_23A, s, g22);
      } else {
        // Inverted above maximum lift to keep the ratio within 0.6 to 1, since alpha is at most a6
        // here. Maximum lift at 20 degrees and an angle of 25 give 0.364 / 0.466 = 0.78.
        const float q = tam / ta;
        c.set(whaero::TRINV, q);
        d1 = TLINEX(fig_4_1_4_3_24B_2, q, g24);
        d2 = TLINEX(fig_4_1_4_3_23B, q, g22);
      }
      c.set(whaero::D1, d1);
      c.set(whaero::D2, d2);
      // At zero angle the sine term drops out and the centre of pressure is xac.
      xcp = sa * (d1 + d2 + k) + ca * xac;
    }
    c.set(whaero::XCPA, xcp);
    const float cn = r.r(iom::CN + i);
    // A marker in CN is copied to CM, not used as a number. Otherwise a centre of pressure aft of
    // the reference point gives a negative contribution for positive CN: arm 1.5, xcgcre 0.25, xcp
    // 0.45 and CN 0.8 add -0.24 to cm0. The sign of CN carries the sign of the angle, which xcp
    // leaves out.
    r.set(iom::CM + i, is_marker(cn) ? cn : cm0 + arm * (xcgcre - xcp) * cn);
  }
}

}  // namespace veldor
