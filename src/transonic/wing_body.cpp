// The transonic wing-body and body-tail pairs at the first angle (WBTRAN,
// HBTRAN): the lift-curve slope from the interference factors of the surface
// and the body, with the carry-over onto a long afterbody where the
// surface's lift reaches it, the centre of the carried-over lift; and the
// aerodynamic centre of the surface in presence of the body at Mach 0.6
// (WBCM1).
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "subsonic/combos.hpp"
#include "supersonic/combinations.hpp"
#include "transonic/step_common.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

using namespace trans;
namespace tra = sbeta::tra;

// 4.3.1.2-11A, -11B: the lift carried over onto the body behind the surface,
// curves of beta / tan L against beta d / c_re. No ordinate is published:
// the carry-over integral of linear theory (the supersonic INTKBW) in its
// similarity variables, for a body that runs on behind the exposed root
// (11A) and one that ends at its trailing edge (11B)
// (scripts/charts/transonic_tables.cpp).
// chart-data: interpolated
constexpr Chart2 fig_4_3_1_2_11A{"4.3.1.2-11A", "WBTRAN",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.2, 1.6, 2, 3, 4, 8, 10, 999999},
    {0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1, 1.4, 1.8, 2.2, 2.6, 3, 3.5, 4},
    {{0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
     {0.9091, 0.6168, 0.5169, 0.4577, 0.4167, 0.3615, 0.3249, 0.2981, 0.2606, 0.2350, 0.2160, 0.2012, 0.1891, 0.1769, 0.1668},
     {1.6755, 1.2759, 1.1085, 1.0016, 0.9243, 0.8161, 0.7416, 0.6859, 0.6062, 0.5504, 0.5085, 0.4753, 0.4483, 0.4204, 0.3974},
     {2.3242, 1.8616, 1.6480, 1.5061, 1.4008, 1.2500, 1.1438, 1.0631, 0.9460, 0.8630, 0.7999, 0.7496, 0.7084, 0.6657, 0.6304},
     {2.8802, 2.3750, 2.1274, 1.9587, 1.8314, 1.6460, 1.5135, 1.4118, 1.2624, 1.1555, 1.0736, 1.0081, 0.9540, 0.8980, 0.8514},
     {3.3621, 2.8255, 2.5519, 2.3620, 2.2169, 2.0032, 1.8485, 1.7289, 1.5518, 1.4239, 1.3256, 1.2465, 1.1811, 1.1130, 1.0563},
     {3.7838, 3.2231, 2.9286, 2.7215, 2.5618, 2.3243, 2.1509, 2.0159, 1.8148, 1.6687, 1.5557, 1.4647, 1.3891, 1.3104, 1.2445},
     {4.1559, 3.5760, 3.2644, 3.0430, 2.8710, 2.6134, 2.4239, 2.2756, 2.0535, 1.8914, 1.7656, 1.6639, 1.5793, 1.4909, 1.4169},
     {4.4867, 3.8910, 3.5652, 3.3317, 3.1493, 2.8743, 2.6709, 2.5110, 2.2705, 2.0942, 1.9569, 1.8457, 1.7530, 1.6561, 1.5748},
     {4.7826, 4.1737, 3.8359, 3.5920, 3.4006, 3.1106, 2.8950, 2.7249, 2.4681, 2.2792, 2.1317, 2.0119, 1.9120, 1.8073, 1.7194},
     {5.0490, 4.4289, 4.0807, 3.8278, 3.6286, 3.3254, 3.0990, 2.9199, 2.6486, 2.4483, 2.2916, 2.1643, 2.0578, 1.9461, 1.8522},
     {5.3503, 4.7184, 4.3590, 4.0964, 3.8886, 3.5709, 3.3326, 3.1434, 2.8559, 2.6429, 2.4759, 2.3398, 2.2259, 2.1063, 2.0055},
     {5.7948, 5.1468, 4.7719, 4.4957, 4.2759, 3.9377, 3.6824, 3.4788, 3.1678, 2.9362, 2.7540, 2.6052, 2.4803, 2.3489, 2.2380},
     {6.1077, 5.4493, 5.0642, 4.7790, 4.5511, 4.1990, 3.9322, 3.7187, 3.3914, 3.1470, 2.9542, 2.7964, 2.6637, 2.5241, 2.4060},
     {6.5957, 5.9223, 5.5224, 5.2239, 4.9841, 4.6113, 4.3270, 4.0985, 3.7465, 3.4823, 3.2731, 3.1014, 2.9567, 2.8041, 2.6749},
     {6.8776, 6.1963, 5.7883, 5.4825, 5.2361, 4.8519, 4.5579, 4.3209, 3.9550, 3.6795, 3.4609, 3.2812, 3.1297, 2.9695, 2.8338},
     {7.3612, 6.6672, 6.2460, 5.9285, 5.6713, 5.2682, 4.9581, 4.7071, 4.3177, 4.0232, 3.7887, 3.5955, 3.4321, 3.2592, 3.1124},
     {7.4682, 6.7715, 6.3476, 6.0275, 5.7681, 5.3609, 5.0473, 4.7933, 4.3988, 4.1002, 3.8622, 3.6660, 3.5000, 3.3243, 3.1750},
     {7.9376, 7.2299, 6.7944, 6.4636, 6.1945, 5.7701, 5.4416, 5.1746, 4.7581, 4.4415, 4.1884, 3.9792, 3.8019, 3.6138, 3.4537}},
    {0, 0}, {2, 1}};
// chart-data: interpolated
constexpr Chart2 fig_4_3_1_2_11B{"4.3.1.2-11B", "WBTRAN",
    {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 999999},
    {0, 0.1, 0.2, 0.3, 0.4, 0.6, 0.8, 1, 1.4, 1.8, 2.2, 2.6, 3, 3.5, 4},
    {{0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000},
     {1.6747, 1.2043, 0.9827, 0.8323, 0.7187, 0.5539, 0.4383, 0.3542, 0.2530, 0.1968, 0.1610, 0.1362, 0.1181, 0.1012, 0.0885},
     {2.8788, 2.2443, 1.8889, 1.6289, 1.4233, 1.1112, 0.8838, 0.7150, 0.5107, 0.3972, 0.3250, 0.2750, 0.2383, 0.2043, 0.1788},
     {3.7819, 3.0476, 2.6029, 2.2655, 1.9919, 1.5666, 1.2499, 1.0118, 0.7227, 0.5621, 0.4599, 0.3892, 0.3373, 0.2891, 0.2530},
     {4.4844, 3.6804, 3.1709, 2.7756, 2.4502, 1.9362, 1.5480, 1.2537, 0.8955, 0.6965, 0.5699, 0.4822, 0.4179, 0.3582, 0.3134},
     {5.0464, 4.1903, 3.6312, 3.1909, 2.8246, 2.2397, 1.7934, 1.4529, 1.0378, 0.8072, 0.6604, 0.5588, 0.4843, 0.4151, 0.3632},
     {6.1046, 5.1578, 4.5102, 3.9881, 3.5464, 2.8284, 2.2708, 1.8407, 1.3148, 1.0226, 0.8367, 0.7080, 0.6136, 0.5259, 0.4602},
     {6.8742, 5.8663, 5.1579, 4.5787, 4.0835, 3.2692, 2.6295, 2.1324, 1.5231, 1.1847, 0.9693, 0.8201, 0.7108, 0.6093, 0.5331},
     {7.9336, 6.8467, 6.0585, 5.4034, 4.8362, 3.8905, 3.1367, 2.5451, 1.8179, 1.4139, 1.1569, 0.9789, 0.8484, 0.7272, 0.6363}},
    {0, 0}, {2, 1}};

// x of the last body station.
float body_end() {
  const State& s = st();
  const int nx = std::clamp(round_count(s.bodyi.r(bodyi::NX)), 1, 20);
  return s.bodyi.r(bodyi::X + (nx - 1));
}

void pair_slope(const PairRecords& p, int im) {
  State& s = st();
  constexpr const char* kRoutine = "WBTRAN";  // the body-tail pair's messages name it too
  const float mach = s.flgtcd.r(flgtcd::MACH + (std::clamp(im, 1, 20) - 1));
  const float sspn = p.in.r(surfi::SSPN);
  const float d = 2.0f * (sspn - p.in.r(surfi::SSPNE));
  const float ratio = d / (2.0f * sspn);
  const float cre = p.g.r(surf::CHRDRE), a = p.g.r(surf::AREXP), lam = p.g.r(surf::TAPEXP);
  float t = p.g.angle(surf::SWLEI).tan();
  if (t == 0.0f) t = 1.0e-5f;
  const float cla = p.alone.r(iom::CLA);
  p.w.set(supwbb::D, d);
  const float length = body_end();
  const bool behind = length != 0.0f && (p.xs + p.in.r(surfi::CHRDR)) / length > 1.0f;

  // K_B(W): by the carry-over onto the afterbody where the surface's lift
  // reaches far onto it, else by slender-body theory. At Mach 1 exactly
  // there is no beta to decide it by.
  bool afterbody = false;
  float beta = 0.0f;
  if (mach != 1.0f) {
    beta = std::sqrt(std::fabs(mach * mach - 1.0f));
    if (lam != 0.0f) {
      const float plan = a * beta * (lam + 1.0f) * (t / beta + 1.0f);
      p.w.set(supwbb::PLAN, plan);
      afterbody = plan > 4.0f;
    } else {
      afterbody = a * beta > 1.0f;
    }
  }
  float kbw;
  if (afterbody) {
    const float x1 = d * beta / cre, x2 = beta / t;
    const float v = behind ? TLINEX(fig_4_3_1_2_11B, x2, x1, kRoutine) : TLINEX(fig_4_3_1_2_11A, x2, x1, kRoutine);
    p.w.set(supwbb::CARRY, v);
    // A body of no width carries nothing; a surface without a lift-curve
    // slope gives no factor.
    const float den = RAD * beta * (s.option.r(option::SREF) / p.g.r(surf::SEXP)) * cla * (lam + 1.0f) *
                      (2.0f * sspn / d - 1.0f);
    if (!(d > 0.0f))
      kbw = 0.0f;
    else
      kbw = value(cla) && value(den) && den != 0.0f ? v / den : UNUSED;
  } else {
    kbw = interference_factor(Factor::KBW, ratio, kRoutine);
  }
  p.w.set(supwbb::KBW, kbw);

  const float alboff = value(s.bdata.r(bdata::ALBOFF)) ? s.bdata.r(bdata::ALBOFF) : 0.0f;
  for (int i = 0; i < angle_count(); ++i) s.bdata.set(bdata::ALPHAB + i, s.flgtcd.r(flgtcd::ALSCHD + i) + alboff);

  const float kwb = interference_factor(Factor::KWB, ratio, kRoutine);
  p.w.set(supwbb::KWB, kwb);
  const bool lift = values({cla, kbw});
  p.tra.set(tra::KWCLA, value(cla) ? cla * kwb : UNUSED);
  p.tra.set(tra::KBCLA, lift ? cla * kbw : UNUSED);
  const float clab = s.ibody.r(iom::CLA);
  p.pair.set(iom::CLA, lift && value(clab) ? cla * kwb + cla * kbw + clab : UNUSED);

  // The centre of the carried-over lift, always at beta = 0.98.
  const float f37 = supersonic::carried_lift_centre(behind, 0.98f * d / cre, 0.98f / t, kRoutine);
  p.w.set(supwbb::F37, f37);
  p.w.set(supwbb::XCPBW, f37 * cre / s.option.r(option::CBARR));
}

}  // namespace

void WBTRAN(int im) { pair_slope(wing_records(), im); }
void HBTRAN(int im) { pair_slope(tail_records(), im); }

void WBCM1(CView<lay::SurfA> g, CView<lay::SurfI> in, CView<lay::Bdata> body, View<lay::WhwbArea> out) {
  constexpr const char* kRoutine = "WBCM1";
  const State& s = st();
  const float a = g.r(surf::AREXP), cre = g.r(surf::CHRDRE), sspn = in.r(surfi::SSPN);
  const float x = a / 4.0f * (g.r(surf::TAPEXP) + 1.0f) * g.angle(surf::SWLE).tan();
  out.set(whwb::XACB0, carried_lift_low_speed(x, kRoutine));
  // The body width at the wing serves the tail too.
  const float width = body.r(bdata::BWING);
  const float k = carried_lift_shift(width / (2.0f * sspn), kRoutine);
  const float high = (2.0f * sspn - width) / (2.0f * cre) * g.angle(surf::SWC4).tan() * k + 0.25f;
  // The quarter ellipse in 0.8 A (beta A at Mach 0.6) from the low-speed
  // value to the high-speed one, reached at 4. Equal ends make it a point
  // of the curve at every b.
  const float b = 0.8f * a;
  const float low = out.r(whwb::XACB0);
  float centre = high;
  if (b < 4.0f && low != high) {
    if (!(b > 0.0f) || !quarter_ellipse(low, high, b, centre)) {
      // No centre: none from an earlier pass stands in for it.
      put(kListing, "(30X,45H ELLIPSE CURVE FIT IN ERROR, WBCM SUBROUTINE  )");
      out.set(whwb::XACBR, UNUSED);
      out.set(whwb::XACB, UNUSED);
      return;
    }
  }
  out.set(whwb::XACBR, centre);
  out.set(whwb::XACB, centre * cre / s.option.r(option::CBARR));
}

}  // namespace veldor
