// Supersonic lift due to pitch rate of the wing (SUPPAW) and the horizontal
// tail (SUPPAH): the supersonic-leading-edge chart, the triangular-planform
// theory of a subsonic leading edge, the tapered-planform chart, and the
// straight-line blend between the triangle and taper 0.25 below that taper.
#include <cmath>

#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "dynamic/supersonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Triangular wing with a subsonic leading edge: the two elliptic-integral
// functions of the leading-edge parameter m, 1/E(k) (curve 1) and
// (1 - m^2) / ((1 - 2 m^2) E(k) + m^2 K(k)) (curve 2), k = sqrt(1 - m^2).
// chart-data: computed (complete elliptic integrals of the triangular-wing theory)
constexpr Chart2 fig_7_1_1_1_8{"7.1.1.1-8", "SUPPAW", {1, 2},
                               {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
                               {{1, 0.996, 0.986, 0.956, 0.912, 0.8691, 0.8257, 0.7835, 0.7432,
                                 0.7052, 0.6697, 0.63},
                                {1, 0.989, 0.964, 0.88, 0.8013, 0.7242, 0.6552, 0.595, 0.5428,
                                 0.4976, 0.4585, 0.422}},
                               {0, 0}, {0, 2}};

// Functions of the trailing-edge parameter X9 = 1 - 4 cot / A of the
// triangular-wing CLQ.
// chart-data: published
constexpr Chart1 fig_x9_a{"7.1.1.1-8X9A", "SUPPAW",
                          {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 1},
                          {0.66, 0.7, 0.75, 0.83, 0.92, 1.02, 1.19, 1.34, 1.52, 1.83, 2.3, 3.2, 5.25,
                           7.3, 14},
                          {1, 1}};
// chart-data: published
constexpr Chart1 fig_x9_b{"7.1.1.1-8X9B", "SUPPAW",
                          {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85,
                           0.9, 0.95, 1},
                          {1.69, 1.55, 1.42, 1.285, 1.14, 1, 0.845, 0.77, 0.69, 0.61, 0.53, 0.44,
                           0.35, 0.29, 0.23, 0.14, 0},
                          {1, 1}};

}  // namespace

// Works out the lift due to pitch rate about the aerodynamic centre, then moves it to the moment
// reference. The values left in w matter as much as the return: the CLAD, CMAD and CMQ routines
// read tri_e, tri_g, clq_ac and clq_chart from it, so this step has to run before them.
float supersonic_clq(const SupersonicSurface& s, bool transonic, SupersonicWork& w,
                     const char* routid) {
  // An unswept leading edge would make cot infinite. The small tangent gives cot = 100000 instead,
  // so m is large and the supersonic-edge branch is taken.
  const float tan_le = s.tan_le == 0.0f ? 1.0e-5f : s.tan_le;
  // The negated comparisons also reject NaN. On this exit w is untouched and keeps what earlier
  // steps stored.
  if (is_marker(s.beta) || !(s.beta > 0.0f) || !(s.aspect > 0.0f) || !(s.cref > 0.0f) || !(s.sref > 0.0f) ||
      !(tan_le > 0.0f))
    return UNUSED;
  const float cot = 1.0f / tan_le;
  const float m = s.beta * cot;
  // Converts from the exposed area and mean chord to the reference ones: 80 and 8 against 100 and
  // 10 give 0.64.
  const float k = s.se * s.ce / (s.sref * s.cref);
  const bool have_cla = !is_marker(s.cla_rad) && !is_marker(s.xacs);
  // xacs is a fraction of the exposed root chord; this restates it in reference chords. With xacs
  // 0.5, cr 12 and cref 8 it is 0.75.
  w.xac_cref = is_marker(s.xacs) ? UNUSED : s.xacs * s.cr / s.cref;
  float taper = s.taper;
  // The value 10 means no blend. It is replaced by the real taper only between 0 and 0.25, so both
  // later tests on t0 ask the same question.
  float t0 = 10.0f, w0 = UNUSED;

  const float ba = s.beta * s.aspect;
  if (m > 1.0f) {
    // Supersonic leading edge: the chart's second variable is the
    // leading-edge angle arctan(1 / m) in degrees.
    const float theta = std::atan(1.0f / m) * RAD;
    const float y = TLIN3X(supersonic_rate_charts::fig_7_1_1_1_11, ba, theta, taper, routid);
    w.clq_ac = y * k / (s.beta * RAD);
  } else {
    if (taper > 0.0f && taper < 0.25f) {
      t0 = taper;
      taper = 0.0f;
    }
    if (taper == 0.0f) {
      // Both functions are stored before the straight-taper exit because supersonic_clad reads
      // them without testing the planform type.
      w.tri_e = TLINEX(fig_7_1_1_1_8, 1.0f, m, routid);
      w.tri_g = TLINEX(fig_7_1_1_1_8, 2.0f, m, routid);
      if (!s.straight) return UNUSED;
      const float x9 = 1.0f - 4.0f * cot / s.aspect;
      // This equals 4 cot / A, which is positive here. With cot 0.5 and aspect ratio 2, x9 is 0
      // and this factor is 1.
      const float one_x9 = 1.0f - x9;
      w.x9_a = TLIN1X(fig_x9_a, x9, Caller(routid)) * one_x9;
      w.x9_b = INTERX(fig_x9_b, x9, routid) / one_x9;
      // The first term is the triangular-wing theory; the second shifts it from two thirds of xext
      // to the aerodynamic centre. Dividing by RAD turns the per-radian slope into a per-degree
      // one.
      w.clq_ac = have_cla ? 0.027414f * s.aspect * k *
                                    (3.0f * w.tri_g * w.x9_a - 2.0f * w.tri_e * w.x9_b) +
                                2.0f * (0.66667f * s.xext - s.xacs * s.cr) * s.cla_rad /
                                    (RAD * s.cref)
                          : UNUSED;
      // Keeps the triangle's value as the taper 0 end of the blend, then makes the next block
      // compute the taper 0.25 end.
      if (t0 < 5.0f) {
        w0 = w.clq_ac;
        taper = 0.25f;
      }
    }
    if (taper != 0.0f) {
      // Tapered planform with a subsonic leading edge: beta CLQ about the
      // root leading edge, moved to the aerodynamic centre.
      w.clq_chart = TLIN3X(supersonic_rate_charts::fig_7_1_1_1_10, ba, m, taper, routid);
      w.clq_ac = have_cla && !is_marker(w.xac_cref)
                     ? (w.clq_chart * k / s.beta - 2.0f * w.xac_cref * s.cla_rad) / RAD
                     : UNUSED;
      // Linear in the real taper: ends of 0.04 and 0.06 with t0 = 0.1 give 0.04 + 0.02 * 0.4 =
      // 0.048. A missing end leaves no result.
      if (t0 < 0.25f)
        w.clq_ac = is_marker(w0) || is_marker(w.clq_ac) ? UNUSED : w0 + (w.clq_ac - w0) * t0 / 0.25f;
    }
  }
  // At transonic Mach the call is made for its work values alone, which supersonic_cmq needs, so
  // no derivative is returned.
  if (transonic || is_marker(w.clq_ac) || is_marker(s.arms) || !have_cla) return UNUSED;
  return -2.0f * s.arms * s.cla_rad / RAD + w.clq_ac;
}

}  // namespace veldor

namespace veldor {

// Reads the lift-curve slope at Mach 1.2 from the five-point transonic table. One missing Mach
// number or slope rejects the whole table. The result is per degree; supersonic_surface multiplies
// it by RAD.
float dynamic::slope_at_12(const Surface& f, const char* routid) {
  for (std::size_t k = 0; k < 5; ++k)
    if (is_marker(f.tra.r(sbeta::tra::MTAB + k)) || is_marker(f.tra.r(sbeta::tra::CLATAB + k))) return UNUSED;
  const Reals mt(&f.tra[sbeta::tra::MTAB], 5), cla(&f.tra[sbeta::tra::CLATAB], 5);
  return TBFUNX(1.2f, mt, cla, 0, 0, "CLA VS MACH", routid).y;
}

// Gathers the inputs shared by the CLQ, CMQ, CLAD and CMAD steps. The flag changes only the source
// of beta, slope, aerodynamic centre and arm; mach stays the flight value in both cases.
SupersonicSurface dynamic::supersonic_surface(const Surface& f, bool at_transonic) {
  const State& st_ = st();
  SupersonicSurface s;
  s.straight = f.in.is_text(surfi::TYPE, "STRA");
  s.aspect = f.g.r(surf::AREXP);
  s.taper = f.g.r(surf::TAPEXP);
  s.cr = f.g.r(surf::CHRDRE);
  s.ce = f.g.r(surf::MACEXP);
  s.se = f.g.r(surf::SEXP);
  s.tan_le = f.g.angle(surf::SWLEI).tan();
  s.le_deg = f.g.angle(surf::SWLEI).deg();
  s.xext = f.g.r(surf::XEXTNT);
  s.xcge = f.g.r(surf::XCGEXP);
  s.sref = st_.option.r(option::SREF);
  s.cref = st_.option.r(option::CBARR);
  s.mach = mach();
  if (at_transonic) {
    s.beta = kBeta12;
    const float cla = slope_at_12(f, "SUPPAW");
    s.cla_rad = is_marker(cla) ? UNUSED : cla * RAD;
    s.xacs = f.tra.r(sbeta::tra::XACR);
    // Distance from the aerodynamic centre to the moment reference in reference chords, both
    // measured along the exposed root: (5 - 10 * 0.6) / 8 = -0.125.
    s.arms = is_marker(s.xacs) || !(s.cref > 0.0f) ? UNUSED : (s.xcge - s.cr * s.xacs) / s.cref;
  } else {
    s.beta = f.sup.r(supwh::BETA);
    s.cla_rad = f.sup.r(supwh::CLA);
    s.xacs = f.sup.r(supwh::XAC);
    s.arms = f.sup.r(supwh::ARM);
  }
  return s;
}

// Each step starts from the stored words, so fields it does not compute go back unchanged through
// store_work. A new field must be added to both functions or it is lost between steps.
SupersonicWork dynamic::load_work(CView<lay::Dyn> w) {
  SupersonicWork k;
  k.tri_e = w.r(dyn::F118A);
  k.tri_g = w.r(dyn::F118B);
  k.clq_ac = w.r(dyn::CLQ0);
  k.x9_a = w.r(dyn::LEC1);
  k.x9_b = w.r(dyn::LEC2);
  k.xac_cref = w.r(dyn::XACR);
  k.clq_chart = w.r(dyn::F1110);
  k.calca_clad_const = w.r(dyn::CA15);
  k.calca_clad_mach = w.r(dyn::CA21);
  k.calca_cmad_mach = w.r(dyn::CA25);
  k.calca_cmad_const = w.r(dyn::CA26);
  k.cmq_x9_a = w.r(dyn::F128A);
  k.cmq_x9_b = w.r(dyn::F128B);
  k.one_minus_x9 = w.r(dyn::X9C);
  k.cmq_ac = w.r(dyn::CMQ0T);
  k.cld_x9_a = w.r((dyn::F147 + 0));
  k.cld_x9_b = w.r((dyn::F147 + 1));
  k.cld_x9_c = w.r((dyn::F147 + 2));
  // The b function sits in F92A and the a function in F92B; store_work keeps the same crossing,
  // and the two must agree.
  k.cmd_x9_b = w.r(dyn::F92A);
  k.cmd_x9_a = w.r(dyn::F92B);
  k.cmad_root = w.r(dyn::CMADLE);
  return k;
}

void dynamic::store_work(const SupersonicWork& k, View<lay::Dyn> w) {
  w.set(dyn::F118A, k.tri_e);
  w.set(dyn::F118B, k.tri_g);
  w.set(dyn::CLQ0, k.clq_ac);
  w.set(dyn::LEC1, k.x9_a);
  w.set(dyn::LEC2, k.x9_b);
  w.set(dyn::XACR, k.xac_cref);
  w.set(dyn::F1110, k.clq_chart);
  w.set(dyn::CA15, k.calca_clad_const);
  w.set(dyn::CA21, k.calca_clad_mach);
  w.set(dyn::CA25, k.calca_cmad_mach);
  w.set(dyn::CA26, k.calca_cmad_const);
  w.set(dyn::F128A, k.cmq_x9_a);
  w.set(dyn::F128B, k.cmq_x9_b);
  w.set(dyn::X9C, k.one_minus_x9);
  w.set(dyn::CMQ0T, k.cmq_ac);
  w.set((dyn::F147 + 0), k.cld_x9_a);
  w.set((dyn::F147 + 1), k.cld_x9_b);
  w.set((dyn::F147 + 2), k.cld_x9_c);
  w.set(dyn::F92A, k.cmd_x9_b);
  w.set(dyn::F92B, k.cmd_x9_a);
  w.set(dyn::CMADLE, k.cmad_root);
}

namespace {

void clq_step(const dynamic::Surface& f) {
  const bool tr = dynamic::transonic();
  // The roll-rate routine takes beta from this word, not from SupersonicSurface.
  if (tr) f.sup.set(supwh::BETA, dynamic::kBeta12);
  const SupersonicSurface s = dynamic::supersonic_surface(f, tr);
  SupersonicWork k = dynamic::load_work(f.w);
  const float clq = supersonic_clq(s, tr, k, "SUPPAW");
  dynamic::store_work(k, f.w);
  // The transonic return is the marker, so the CLQ word is left as it stands; the work words have
  // already been stored.
  if (!tr) f.r.set(iom::CLQ, clq);
}

}  // namespace

void SUPPAW() { clq_step(dynamic::wing_surface()); }
void SUPPAH() { clq_step(dynamic::tail_surface()); }

}  // namespace veldor
