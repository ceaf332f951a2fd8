// Subsonic pitch-rate derivatives of the wing (SUBPAW) and the horizontal tail
// (SUBPAH): CLQ from the aerodynamic-centre arm, CMQ at Mach 0 with its Mach
// factor, and for a zero-taper planform CLAD and CMAD from the apex terms.
#include <cmath>

#include "blocks/word.hpp"
#include "blocks/constants.hpp"
#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

// Apex lift and moment functions of a triangular wing against beta A.
// chart-data: published
constexpr Chart1 fig_7_1_4_1_6{"7.1.4.1-6", "SUBPAW", {0, 0.25, 0.5, 1.5, 2.25, 2.75, 3.25, 4},
                               {0, 0.005, 0.014, 0.065, 0.095, 0.112, 0.125, 0.14}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_7_1_4_2_8{"7.1.4.2-8", "SUBPAW",
                               {0, 0.25, 0.5, 1.25, 1.75, 2.25, 2.75, 3.25, 4},
                               {0, 0.003, 0.008, 0.033, 0.047, 0.057, 0.066, 0.072, 0.077},
                               {0, 0}};

}  // namespace

// Ratio of pitch damping at this Mach number to that at Mach 0, so it is 1 at Mach 0. Without
// sweep it reduces to 1 / b: Mach 0.6 gives b = 0.8 and a factor of 1.25.
float cmq_mach_factor(float mach, float aspect, float cos4, float tan4) {
  const float b2 = 1.0f - mach * mach * cos4 * cos4;
  if (!(b2 > 0.0f)) return UNUSED;
  const float b = std::sqrt(b2);
  const float a3t2 = aspect * aspect * aspect * tan4 * tan4;
  const float den = a3t2 / (aspect + 6.0f * cos4) + 3.0f;
  const float num = a3t2 / (aspect * b + 6.0f * cos4) + 3.0f / b;
  if (den == 0.0f) return UNUSED;
  return num / den;
}

// Works only from its input record and touches no shared state. The outputs start as UNUSED, so
// each early return leaves the remaining ones marked as not formed.
SubsonicPitchOut subsonic_pitch(const SubsonicPitchIn& in, const char* routid) {
  SubsonicPitchOut o{UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED};
  if (in.transonic && !in.straight) return o;
  if (!(in.ce > 0.0f) || !(in.cref > 0.0f) || !(in.sref > 0.0f) || !(in.se > 0.0f)) return o;

  // Arms in exposed mean chords, positive with the aerodynamic centre behind
  // the moment reference.
  float xq = -in.arm * in.cref / in.ce;
  float xl = -in.arm_static * in.cref / in.ce;
  float xa = in.xac_root;
  // The markers are tested on the inputs, because scaling one above has turned it into an
  // ordinary-looking number.
  if (is_marker(in.arm)) xq = UNUSED;
  if (is_marker(in.arm_static)) xl = UNUSED;
  if (in.transonic)
    xl = is_marker(in.xac_tr) ? UNUSED : (in.xac_tr * in.cr - in.x_cg_surface) / in.ce;
  // With experimental data the arm comes from the measured slopes and replaces the one chosen
  // above. Slopes of -0.01 and 0.08 with chords 10 and 8 give 0.125 x 1.25 = 0.156.
  if (in.exper && in.cla != 0.0f && !is_marker(in.cla) && !is_marker(in.cma))
    xl = -(in.cma / in.cla) * in.cref / in.ce;
  if (in.transonic)
    xq = is_marker(in.xac_tr_cref) ? UNUSED : (in.xac_tr_cref * in.cref - in.xcge) / in.ce;

  // Takes the section slope back to Mach 0, since the damping below is formed there first: 0.11 at
  // Mach 0.6 becomes 0.088. The transonic input is used as it stands.
  const float cla_sec =
      in.transonic ? in.clamo
      : is_marker(in.section_slope)
          ? UNUSED
          : in.section_slope * std::sqrt(std::fabs(1.0f - in.mach1 * in.mach1));
  const float ce_cref = in.ce / in.cref;
  const float k = in.se * in.ce / (in.sref * in.cref);
  const bool have_cla = !is_marker(in.cla);

  // An arm of 0.25, a slope of 0.08 and a chord ratio of 0.8 give (0.5 + 0.5) x 0.08 x 0.8 =
  // 0.064.
  if (have_cla && !is_marker(xl)) o.clq = (2.0f * xl + 0.5f) * in.cla * ce_cref;

  // Pitch damping at Mach 0, then at the Mach number of the method.
  const float a = in.aspect, c4 = in.cos4, t4 = in.tan4;
  if (!is_marker(cla_sec) && !is_marker(xq) && !(in.transonic && is_marker(in.mach_fb))) {
    const float cmq0 = -0.7f * cla_sec * c4 *
                       (a * (2.0f * xq * xq + 0.5f * xq) / (a + 2.0f * c4) +
                        a * a * a * t4 * t4 / (24.0f * (a + 6.0f * c4)) + 0.125f) *
                       (in.se / in.sref) * ce_cref * ce_cref;
    o.cmq0 = cmq0;
    const float mach = in.transonic ? in.mach_fb : in.mach;
    // Up to Mach 0.2 the Mach 0 value stands without correction. At a transonic Mach number the
    // value belongs to mach_fb and is also returned as cmq_fb.
    if (mach > 0.2f) {
      const float f = cmq_mach_factor(mach, a, c4, t4);
      o.cmq = f == UNUSED ? UNUSED : cmq0 * f;
      if (in.transonic) o.cmq_fb = o.cmq;
    } else {
      o.cmq = cmq0;
      if (in.transonic) o.cmq_fb = cmq0;
    }
  }
  if (in.transonic && in.mach > 1.0f) return o;

  // Angle-of-attack-rate terms of a triangular planform up to beta A of 4.
  if (in.taper != 0.0f || in.mach > 1.0f) return o;
  // The returns above leave only Mach numbers up to 1, so the root is real; at exactly 1 it is
  // zero, which the apex terms below test before dividing.
  const float b = std::sqrt(1.0f - in.mach * in.mach);
  const float ab = a * b;
  // Both apex charts end at 4, so the method stops there instead of reading beyond them.
  if (ab > 4.0f || !have_cla) return o;
  if (in.transonic) xa = in.xac_tr;
  if (is_marker(xa)) return o;
  const float f = INTERX(fig_7_1_4_1_6, ab, routid);
  // For aspect ratio 1.5 at Mach 0, b is 1, the chart gives 0.065 and the term is -pi x 1.5 x
  // 0.065 / 2 = -0.153.
  o.apex_lift = b == 0.0f ? 0.0f : -PI * a * f / (2.0f * b * b);
  // The slope is on the reference area, so SREF / SE first brings it to the exposed area and k
  // then brings the whole sum back.
  o.clad = (1.5f * xa * in.cla * in.sref / in.se + o.apex_lift / 19.1f) * k;
  const float g = INTERX(fig_7_1_4_2_8, ab, routid);
  o.apex_moment = b == 0.0f ? 0.0f : PI * a * g / (2.0f * b * b);
  o.cmad_root =
      (0.078532f * o.apex_moment - 2.53125f * xa * xa * in.cla * in.sref / in.se) * k * ce_cref;
  // Moves the moment to the centre of gravity by adding the lift term times its arm in reference
  // chords.
  o.cmad = (in.xcge / in.cref) * o.clad + o.cmad_root;
  return o;
}

}  // namespace veldor

namespace veldor {
namespace {

// Gathers the words of one surface, runs subsonic_pitch and stores the results. The result block
// must already hold CLA and CMA, and the work array its ARM word. Only the first element of each
// result array is read or written.
void subsonic_pitch_step(const dynamic::Surface& f) {
  State& s = st();
  const CView<lay::WhC> mom = f.tail ? s.whaero.sub(whaero::CHT) : s.whaero.sub(whaero::C);
  SubsonicPitchIn in;
  in.transonic = dynamic::transonic();
  in.straight = f.in.is_text(surfi::TYPE, "STRA");
  in.arm = f.w.r(dyn::ARM);
  in.arm_static = mom.r(whaero::DCMDCL);
  in.xac_root = mom.r(whaero::XAC);
  in.exper = s.exper.ival(f.tail ? exper::IXHT : exper::IXWING) != 0;
  in.cla = f.r.r(iom::CLA);
  in.cma = f.r.r(iom::CMA);
  in.aspect = f.g.r(surf::AREXP);
  in.taper = f.g.r(surf::TAPEXP);
  in.cr = f.g.r(surf::CHRDRE);
  in.ce = f.g.r(surf::MACEXP);
  in.se = f.g.r(surf::SEXP);
  in.cos4 = f.g.angle(surf::SWC4I).cos();
  in.tan4 = f.g.angle(surf::SWC4I).tan();
  in.xcge = f.g.r(surf::XCGEXP);
  in.sref = s.option.r(option::SREF);
  in.cref = s.option.r(option::CBARR);
  in.mach = dynamic::mach();
  // The first section slope goes with the first Mach number read on the next line; the two must
  // stay paired for the reduction to Mach 0.
  in.section_slope = f.in.r(surfi::CLALPA);
  in.mach1 = s.flgtcd.r(flgtcd::MACH);
  // These fields are filled for transonic cases only, and subsonic_pitch reads them only when its
  // transonic flag is set.
  if (in.transonic) {
    in.clamo = f.in.r(surfi::CLAMO);
    in.mach_fb = f.tra.r(sbeta::tra::MFB);
    in.xac_tr = f.tra.r(sbeta::tra::XACR);
    in.xac_tr_cref = f.tra.r(sbeta::tra::XACC);
    in.x_cg_surface = s.syntss.r(syntss::XCG) - s.syntss.r(f.tail ? syntss::XH : syntss::XW);
  }
  const SubsonicPitchOut o = subsonic_pitch(in, "SUBPAW");
  // Results that were not formed are stored as UNUSED too, replacing earlier values, so at
  // transonic speed this has to run before the supersonic routines.
  f.r.set(iom::CLQ, o.clq);
  f.r.set(iom::CMQ, o.cmq);
  f.r.set(iom::CLAD, o.clad);
  f.r.set(iom::CMAD, o.cmad);
  f.w.set(dyn::CMQFB, o.cmq_fb);
  f.w.set(dyn::CMQ0, o.cmq0);
  f.w.set(dyn::CLADAP, o.apex_lift);
  f.w.set(dyn::CMADAP, o.apex_moment);
  f.w.set(dyn::CMADLE, o.cmad_root);
}

}  // namespace

void SUBPAW() { subsonic_pitch_step(dynamic::wing_surface()); }
void SUBPAH() { subsonic_pitch_step(dynamic::tail_surface()); }

}  // namespace veldor
