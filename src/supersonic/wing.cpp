// The supersonic wing and horizontal tail alone: lift-curve slope, the
// non-linear normal force of a straight-tapered surface (subsonic leading
// edge, or supersonic with the shock attached, detaching or detached),
// aerodynamic centre and pitching moment, lift-dependent drag and the force
// components (SUPLNG and its tail twin SUPLTG, one method on two records),
// then the slopes at the later angles (M27O33, M22O26).
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/subsonic.hpp"
#include "supersonic/methods.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

// The limit is about 10.03 degrees, so a local angle of exactly 10 degrees (0.1745) still gets its
// moment.
constexpr float kMomentLimit = 0.175f;  // radians: larger local angles get no pitching moment

// One lifting surface as the method sees it.
struct Surface {
  View<lay::SurfA> g;
  CView<lay::SurfI> in;
  // Besides results, this record carries values from step to step: ALOC, CLA, LEANG, XAC and CMA
  // are stored by one function and read back by a later one, so the order in surface_alone
  // matters.
  View<lay::SupwhSurf> w;
  // Coefficients per angle index. An angle that a step skips keeps the word it had, and
  // drag_and_forces takes a CL equal to UNUSED as no lift.
  View<lay::Iom> res;
  float incidence;  // degrees
  float x_apex;     // XW or XH
  const char* routine;
  // Selects what differs between the twins: linear lift per angle on a composite planform, the
  // zero-lift drag computed here, and the mean chord used for an input aerodynamic centre.
  bool tail;
};

float deg_atan(float x) { return std::atan(x) * RAD; }

// Thickness factor of a panel with leading-edge parameter p (from |tan L|)
// and leading-edge cosine cos_l; the leading-edge angle goes to LEANG.
float edge_factor(const Surface& sf, float p, float cos_l) {
  const float deltay = sf.in.r(surfi::DELTAY);
  sf.w.set(supwh::DYCOS, deltay / cos_l);
  float angle = 0.0f;
  // With p at or below 1 the factor is read with angle 0 and LEANG keeps its former word;
  // straight_lift therefore computes the angle again before its high-sweep chart.
  if (p > 1.0f) {
    angle = deg_atan(deltay / (5.85f * cos_l));
    sf.w.set(supwh::LEANG, angle);
  }
  return leading_edge_factor(p, deltay / cos_l, angle, sf.routine);
}

// Exposed-panel slope per radian from chart 56A at (p, a_tan, taper).
float panel_slope(const Surface& sf, float p, float a_tan, float taper, float t, float beta,
                  std::string_view fig) {
  const float r = lift_slope_chart(p, a_tan, taper, fig, sf.routine);
  // F56 keeps the raw reading, not the slope. Each panel overwrites it, so after moment has run on
  // a composite planform it belongs to the outboard panel.
  sf.w.set(supwh::F56, r);
  return slope_from_reading(r, p, t, beta);
}

// Non-linear normal force with the shock detached (chart 4.1.3.3-60A) at the
// magnitude a of the local angle.
float detached(const Surface& sf, float f, float beta, float a, float slope) {
  // tan 0 would be a divisor below. Zero is also the right limit, since straight_lift multiplies
  // the result by the squared sine of the angle.
  if (a == 0.0f) return 0.0f;
  return detached_normal_force(f / (beta * std::fabs(std::tan(a))), slope, sf.routine);
}

// Lift of a straight-tapered surface: slope, thickness factor and the
// non-linear normal force per angle.
void straight_lift(const Surface& sf, float mach, float beta, int n) {
  const View<lay::SurfA> g = sf.g;
  const View<lay::SupwhSurf> w = sf.w;
  const auto le = g.angle(surf::SWLEI);
  // A forward-swept edge reads the charts at the aft-swept edge's |tan L|.
  const float t = std::fabs(le.tan()), cos_l = le.cos();
  const float p = beta / t;
  w.set(supwh::LEPAR, p);
  const bool supersonic_edge = p > 1.0f;
  const float f = edge_factor(sf, p, cos_l);
  w.set(supwh::FLE, f);

  const float a = g.r(surf::AREXP), sexp = g.r(surf::SEXP);
  float clae;
  if (g.r(surf::TAPITH) == 1.0f && le.deg() == 0.0f) {
    const float ba = beta * a;
    if (ba > 1.0f) {
      // With beta 1.732 and aspect ratio 3, ba is 5.196, the word is 4 - 0.385 = 3.615 and the
      // slope 2.087 per radian. At ba of 1 or less the chart takes over and F56 is not written.
      w.set(supwh::F56, 4.0f - 2.0f / ba);
      clae = w.r(supwh::F56) / beta;
    } else {
      clae = a * rectangle_slope_chart(ba, sf.routine);
    }
  } else {
    clae = panel_slope(sf, p, a * t, g.r(surf::TAPEXP), t, beta, "4.1.3.2-56A");
  }
  w.set(supwh::CLAE, clae);
  const float clap = f * clae;
  const float sref = st().option.r(option::SREF);
  // clae and clap refer to the exposed area; CLA is the first slope here referred to SREF.
  w.set(supwh::CLA, sexp * clap / sref);

  // Normal-force slope of the non-linear charts, corrected at high sweep.
  const float deltay = sf.in.r(surfi::DELTAY);
  // Exceeds 1 from a sweep of about 62.5 degrees, where the tangent is 1.92.
  const float tr = t / 1.92f;
  w.set(supwh::TL192, tr);
  float cnan = clap;
  if (tr > 1.0f) {
    const float angle = deg_atan(deltay / (5.85f * cos_l));
    w.set(supwh::LEANG, angle);
    const float c59 = high_sweep_chart(angle, tr * clap, sf.routine);
    w.set(supwh::F59A, c59);
    // At tr = 1 the bracket is 1, so the correction sets in without a jump. With tr = 1.1 and a
    // reading of 0.5 it is 1.1 + 0.05 = 1.15.
    cnan = clap * (tr + c59 * (tr - 1.0f));
  }
  w.set(supwh::CNAN, cnan);

  auto local = [&](int i) { return w.r(supwh::ALOC + i); };
  float adet = 0.0f, a2 = 0.0f, c60bd = 0.0f, c60af = 0.0f;
  bool detached_at_zero = false;
  if (supersonic_edge) {
    const float edge = w.r(supwh::LEANG) / RAD;
    const float sin_l = le.sin();
    // Mach number normal to the leading edge: Mach 2 at 45 degrees of sweep gives 1.414.
    const float mn = mach * std::sqrt(1.0f - sin_l * sin_l);
    w.set(supwh::MN, mn);
    // The shock counts as attached at zero angle only if the normal flow is supersonic and the
    // edge angle is within the detachment angle. The order of the tests keeps ANGDET from being
    // called below Mach 1.
    detached_at_zero = !(mn >= 1.0f && edge <= ANGDET(mn));
    w.seti(supwh::IDET, detached_at_zero ? 1 : 0);
    if (!detached_at_zero) {
      // Whole degrees up to the largest local angle of the schedule.
      const float al1 = st().flgtcd.r(flgtcd::ALSCHD) + sf.incidence;
      const float aln = st().flgtcd.r(flgtcd::ALSCHD + (n > 0 ? n - 1 : 0)) + sf.incidence;
      // Only the two ends of the schedule are compared, which presumes angles in ascending or
      // descending order.
      const float amax = std::fmax(std::fabs(al1), std::fabs(aln));
      // If the scan finds no detachment, both limits stay at 90 degrees and the loop over the
      // angles uses the attached branch throughout.
      adet = PI / 2.0f;
      a2 = adet;
      for (int deg = 1;; ++deg) {
        const float ar = static_cast<float>(deg) / RAD;
        const float sc = sin_l * std::cos(ar);
        const float mna = mach * std::sqrt(1.0f - sc * sc);
        // Detached once the edge angle plus the incidence seen normal to the edge reaches the
        // detachment angle for this attitude. The first whole degree that meets this becomes
        // ALDET.
        if (mna >= 1.0f && ANGDET(mna) <= edge + std::tan(ar) / cos_l) {
          adet = ar;
          c60bd = FIG60B(beta, beta * std::tan(ar));
          w.set(supwh::F60BD, c60bd);
          // Width of the transition beyond ALDET. Its two ends, c60bd from the attached curve and
          // c60af from the detached chart, are fixed here for the interpolation per angle.
          w.set(supwh::DALDET, c60bd * detachment_increment_chart(beta, sf.routine) / RAD);
          a2 = adet + w.r(supwh::DALDET);
          c60af = detached(sf, f, beta, a2, cnan);
          w.set(supwh::F60AD, c60af);
          break;
        }
        // One degree is tried in any case. With a largest angle of 7.5 the scan tries 1 to 7 and
        // stops, since 8 lies beyond it.
        if (static_cast<float>(deg + 1) > amax) break;
      }
      w.set(supwh::ALDET, adet);
    }
  }

  for (int i = 0; i < n; ++i) {
    const float al = local(i), mag = std::fabs(al);
    float cnn;
    if (!supersonic_edge) {
      if (al == 0.0f) {
        cnn = 0.0f;
      } else {
        const float r = f / (beta * std::fabs(std::tan(al)));
        cnn = subsonic_edge_normal_force(r, p * cnan, sf.routine);
      }
    } else if (!detached_at_zero && mag < adet) {
      cnn = FIG60B(beta, beta * std::fabs(std::tan(al)));
    } else if (!detached_at_zero && mag < a2) {
      // Linear between the two ends: with adet 0.10 and a2 0.14, an angle of 0.11 lies a quarter
      // of the way from c60bd to c60af. With a zero width this branch cannot be reached, so the
      // divisor is not zero.
      cnn = c60bd - (c60bd - c60af) * (mag - adet) / (a2 - adet);
    } else {
      cnn = detached(sf, f, beta, mag, cnan);
    }
    w.set(supwh::CNPP + i, cnn);
    const float sa = std::sin(al);
    // The charts are read at the magnitude of the angle; sa times its magnitude gives the
    // non-linear part the sign of the angle, as the linear part has through sin 2a.
    const float cn = (clap * std::sin(2.0f * al) / 2.0f + cnn * sa * std::fabs(sa)) * sexp / sref;
    sf.res.set(iom::CN + i, cn);
    sf.res.set(iom::CL + i, cn * std::cos(al));
  }
}

// Lift-curve slope of a composite planform from its extended outer panel,
// inboard triangle and trailing-edge break.
void composite_lift(const Surface& sf, float beta, int n) {
  const View<lay::SurfA> g = sf.g;
  const View<lay::SupwhSurf> w = sf.w;
  const CView<lay::SurfI> in = sf.in;
  const float sref = st().option.r(option::SREF);
  const bool sharp = in.r(surfi::KSHARP) != UNUSED;
  const float sspne = in.r(surfi::SSPNE), si = sspne - in.r(surfi::SSPNOP);
  const float tlo = g.angle(surf::SWLEO).tan(), tli = g.angle(surf::SWLEI).tan();
  const float alo = std::fabs(tlo), ali = std::fabs(tli);
  constexpr std::string_view kFig = "4.1.3.2-56A-F";

  // Chord of the outboard panel carried inboard to the exposed root. With cx = 6, a tip chord of 2
  // and an exposed semispan of 5, the area of both sides is 40, the aspect ratio 100 / 40 = 2.5
  // and the taper 0.333.
  const float cx = in.r(surfi::CHRDBP) + (tlo - g.angle(surf::SWTEO).tan()) * si;
  const float sx = (cx + in.r(surfi::CHRDTP)) * sspne;
  w.set(supwh::CX, cx);
  w.set(supwh::SX, sx);
  w.set(supwh::ARX, 4.0f * sspne * sspne / sx);
  w.set(supwh::TAPX, in.r(surfi::CHRDTP) / cx);
  const float p = beta / alo;
  w.set(supwh::LEPAR, p);
  const float clax = panel_slope(sf, p, w.r(supwh::ARX) * alo, w.r(supwh::TAPX), alo, beta, kFig);
  w.set(supwh::CLAX, clax);
  const float k62x = composite_edge_factor(p, sharp, sf.routine);
  w.set(supwh::F62X, k62x);

  if (tlo < tli) {
    w.set(supwh::CLAOUT, k62x * clax * sx / sref);
  } else {
    // The outboard edge is swept at least as much as the inboard one, so the lift of the triangle
    // of both sides within si is taken off the extended panel. Its aspect ratio times alo is 4 at
    // any sweep, and its taper is 0.
    const float st_ = alo * si * si;
    w.set(supwh::STRI, st_);
    w.set(supwh::ARTRI, 4.0f * si * si / st_);
    const float clat = slope_from_reading(
        lift_slope_chart(p, w.r(supwh::ARTRI) * alo, 0.0f, kFig, sf.routine), p, alo, beta);
    w.set(supwh::CLAOUT, k62x * (sx * clax - st_ * clat) / sref);
  }

  // A leading-edge break below 4 degrees adds no inboard triangle; the trailing edge is treated
  // likewise further down.
  if (std::fabs(g.angle(surf::SWLEI).deg() - g.angle(surf::SWLEO).deg()) < 4.0f) {
    w.set(supwh::CLATRI, 0.0f);
  } else {
    w.set(supwh::TSI, ali * si);
    w.set(supwh::STRII, ali * si * si);
    w.set(supwh::ARTRII, 4.0f * si * si / w.r(supwh::STRII));
    const float pi_ = beta / ali;
    w.set(supwh::LEPAR, pi_);
    const float clai = slope_from_reading(
        lift_slope_chart(pi_, w.r(supwh::ARTRII) * ali, 0.0f, kFig, sf.routine), pi_, ali, beta);
    const float k62i = composite_edge_factor(pi_, sharp, sf.routine);
    w.set(supwh::F62I, k62i);
    w.set(supwh::CLATRI, clai * k62i * w.r(supwh::STRII) / sref);
  }

  if (std::fabs(g.angle(surf::SWTEI).deg() - g.angle(surf::SWTEO).deg()) < 4.0f) {
    w.set(supwh::CLATE, 0.0f);
  } else {
    w.set(supwh::SI2, 2.0f * si);
    const float pi_ = beta / ali;
    w.set(supwh::F63I, trailing_edge_break_chart(pi_, g.angle(surf::SWTEI).tan() / tli, sf.routine));
    w.set(supwh::F63O, trailing_edge_break_chart(pi_, g.angle(surf::SWTEO).tan() / tli, sf.routine));
    // Both readings use the inboard leading-edge parameter, so only the difference in
    // trailing-edge sweep contributes, and equal sweeps would cancel.
    w.set(supwh::CLATE, (w.r(supwh::F63I) - w.r(supwh::F63O)) * 4.0f * si * si / sref);
  }

  const float x61 = sref * w.r(supwh::CLATRI) / (beta * w.r(supwh::F62I) * g.r(surf::STHEO));
  w.set(supwh::F61, composite_factor_chart(x61, sf.routine));
  w.set(supwh::CLA, w.r(supwh::F61) * (w.r(supwh::CLATE) + w.r(supwh::CLATRI) + w.r(supwh::CLAOUT)));

  // The tail's composite planform carries the linear lift up to the
  // moment limit; the wing's carries none per angle.
  if (!sf.tail) return;
  for (int i = 0; i < n; ++i) {
    const float al = w.r(supwh::ALOC + i);
    // Skipped angles keep their CN and CL words, and drag_and_forces then decides from the CL word
    // whether there is lift.
    if (al > kMomentLimit) continue;
    const float cn = w.r(supwh::CLA) * std::sin(2.0f * al) / 2.0f;
    sf.res.set(iom::CN + i, cn);
    sf.res.set(iom::CL + i, cn * std::cos(al));
  }
}

// Aerodynamic-centre reading of one panel (leading-edge tangent t, aspect
// ratio a, taper l) as a fraction of its root chord.
float ac_reading(const Surface& sf, float t, float a, float l, float mach, float beta) {
  const float ta = std::fabs(t);
  const float p = beta / ta;
  sf.w.set(supwh::LEPAR, p);
  float x = aerodynamic_centre_chart(p, a * ta, l, sf.routine);
  // Forward sweep replaces the chart reading. FWDXAC takes the signed tangent, whereas the chart
  // was entered with its magnitude.
  if (t < 0.0f) x = FWDXAC(a * t, l, t / beta, mach, sf.routine);
  const int im = std::clamp(st().overly.ival(overly::IMACH), 1, 20);
  const float xac_in = sf.in.r(surfi::XAC + (im - 1));
  // An input aerodynamic centre overrides both methods, but only where the inboard leading edge is
  // unswept or swept forward.
  if (sf.g.angle(surf::SWLEI).deg() < 1.0e-10f && xac_in != UNUSED) {
    const float mac = sf.tail ? sf.g.r(surf::MACTHE) : sf.g.r(surf::MACEXP);
    // Converts a fraction of the mean chord to one of the exposed root chord: 0.25 of a chord of 4
    // on a root chord of 5 becomes 0.2.
    x = mac * xac_in / sf.g.r(surf::CHRDRE);
  }
  return x;
}

// Thickness factor and slope of one panel of a composite planform.
float panel_factor_slope(const Surface& sf, float t, float cos_l, float a, float l, float beta,
                         Wd<lay::SupwhSurf> wf, Wd<lay::SupwhSurf> ws) {
  const float ta = std::fabs(t), p = beta / ta;
  sf.w.set(wf, edge_factor(sf, p, cos_l));
  sf.w.set(ws, panel_slope(sf, p, a * ta, l, ta, beta, "4.1.3.2-56A-F"));
  return sf.w.r(wf) * sf.w.r(ws);
}

void xcg_exposed(const Surface& sf) {
  const State& s = st();
  // A length, not a force: how far aft the leading edge runs between the centre line and the
  // exposed root.
  const float lift = sf.g.angle(surf::SWLEI).tan() * (sf.in.r(surfi::SSPN) - sf.in.r(surfi::SSPNE));
  // Positive with the centre of gravity behind the leading edge of the exposed root: XCG 20, apex
  // 15, tangent 1, semispans 10 and 8 and no incidence give 20 - 17 = 3.
  sf.g.set(surf::XCGEXP, s.syntss.r(syntss::XCG) - (sf.x_apex + lift * std::cos(sf.incidence / RAD)));
}

void moment(const Surface& sf, bool straight, float mach, float beta, int n) {
  const View<lay::SurfA> g = sf.g;
  const View<lay::SupwhSurf> w = sf.w;
  // Must come before ARM, which reads XCGEXP.
  xcg_exposed(sf);
  const float cre = g.r(surf::CHRDRE);
  const auto li = g.angle(surf::SWLEI), lo = g.angle(surf::SWLEO);
  if (straight) {
    w.set(supwh::XAC, ac_reading(sf, li.tan(), g.r(surf::AREXP), g.r(surf::TAPEXP), mach, beta));
  } else {
    w.set(supwh::XACIN, ac_reading(sf, li.tan(), g.r(surf::AREXIN), g.r(surf::TAPIEX), mach, beta));
    const float fin = panel_factor_slope(sf, li.tan(), li.cos(), g.r(surf::AREXIN), g.r(surf::TAPIEX),
                                         beta, supwh::FLEI, supwh::CLAI);
    w.set(supwh::FCLAI, fin);
    const float rout = ac_reading(sf, lo.tan(), g.r(surf::EQAR), g.r(surf::EQTAP), mach, beta);
    const float sie = g.r(surf::SSPNIE);
    // Moves the outboard reading to the exposed root's leading edge and chord. With rout 0.5, EQCR
    // 4, cre 8, sie 2 and tangents of 0.5 outboard and 1.5 inboard: 0.25 - 0.0625 + 0.375 =
    // 0.5625.
    w.set(supwh::XACEQ,
          rout * g.r(surf::EQCR) / cre - lo.tan() * sie / (2.0f * cre) + li.tan() * sie / cre);
    const float fout = panel_factor_slope(sf, lo.tan(), lo.cos(), g.r(surf::EQAR), g.r(surf::EQTAP),
                                          beta, supwh::FLEO, supwh::CLAO);
    w.set(supwh::FCLAO, fout);
    const float aout = g.r(surf::EQAREA) * fout, ain = g.r(surf::SEXIN) * fin;
    // Mean of the two panel centres weighted by area times slope, that is, by the lift each panel
    // carries per radian.
    w.set(supwh::XAC, (w.r(supwh::XACEQ) * aout + w.r(supwh::XACIN) * ain) / (aout + ain));
  }
  const float cbarr = st().option.r(option::CBARR);
  // Negative when the aerodynamic centre lies behind the centre of gravity: XCGEXP 3, cre 8, XAC
  // 0.5 and CBARR 4 give -0.25, hence a nose-down CMA for a positive CLA.
  w.set(supwh::ARM, cre * (g.r(surf::XCGEXP) / cre - w.r(supwh::XAC)) / cbarr);
  w.set(supwh::CMA, w.r(supwh::CLA) * w.r(supwh::ARM));
  for (int i = 0; i < n; ++i) {
    const float al = w.r(supwh::ALOC + i);
    if (al <= kMomentLimit) sf.res.set(iom::CM + i, w.r(supwh::CMA) * al);
  }
}

// Lift-dependent drag and the normal and axial forces at the geometric angle.
void drag_and_forces(const Surface& sf, int n) {
  const View<lay::SupwhSurf> w = sf.w;
  const State& s = st();
  const float sref = s.option.r(option::SREF);
  const float ratio = w.r(supwh::SRATIO), k58 = w.r(supwh::F58);
  // Without both words there is no drag factor: the lift-dependent drag is then stored as 0 and CD
  // equals CD0.
  const bool has_factor = k58 != UNUSED && ratio != UNUSED;
  const float k = has_factor ? (ratio + 1.0f) / (PI * sf.g.r(surf::AREXP) * ratio) : 0.0f;
  for (int i = 0; i < n; ++i) {
    const float cl = sf.res.r(iom::CL + i);
    const bool lift = cl != UNUSED;
    // The exposed area is the base of the factor. With ratio 1 and aspect ratio 2, k is 0.318; F58
    // 0.6, SREF over SEXP 1.25 and CL 0.2 then give 0.0095.
    const float cdl = (has_factor && lift) ? sref * k58 * k / sf.g.r(surf::SEXP) * cl * cl : 0.0f;
    w.set(supwh::CDL + i, cdl);
    const float cd = w.r(supwh::CD0) + cdl;
    sf.res.set(iom::CD + i, cd);
    if (!lift) continue;
    // The geometric angle without the incidence, unlike ALOC. CN from the lift step is replaced
    // here by one that includes drag, while CL stays as it was.
    const float gm = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    sf.res.set(iom::CN + i, cd * std::sin(gm) + cl * std::cos(gm));
    sf.res.set(iom::CA + i, cd * std::cos(gm) - cl * std::sin(gm));
  }
}

// SUPLNG / SUPLTG.
void surface_alone(const Surface& sf) {
  const State& s = st();
  // Has to exist before any tangent is read and lives until the return, so the divisions by the
  // tangent in all steps below are covered.
  const ZeroSweep zero(sf.g);
  const float mach = current_mach();
  // Needs a Mach number above 1, since beta is a divisor in nearly every step.
  const float beta = std::sqrt(mach * mach - 1.0f);
  const int n = angle_count();
  sf.w.set(supwh::BETA, beta);
  for (int i = 0; i < n; ++i)
    sf.w.set(supwh::ALOC + i, (s.flgtcd.r(flgtcd::ALSCHD + i) + sf.incidence) / RAD);
  if (sf.tail) xcg_exposed(sf);

  const bool straight = sf.in.is_text(surfi::TYPE, "STRA");
  if (straight)
    straight_lift(sf, mach, beta, n);
  else
    composite_lift(sf, beta, n);
  moment(sf, straight, mach, beta, n);
  // The tail's CD0 and drag factor are computed here, ahead of drag_and_forces which reads them.
  // The wing's come from M18O22, which has to run before M27O33.
  if (sf.tail) {
    const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
    zero_lift_drag(sf.g, sf.in, sf.w, mach, s.flgtcd.r(flgtcd::RNNUB + (im - 1)), sf.routine);
  }
  drag_and_forces(sf, n);
  // The record holds slopes per radian and the output per degree: 2.087 becomes 0.0364. For the
  // wing a marker is not divided, and the output word is left alone.
  if (sf.tail || sf.w.r(supwh::CLA) != UNUSED) sf.res.set(iom::CLA, sf.w.r(supwh::CLA) / RAD);
  if (sf.tail || sf.w.r(supwh::CMA) != UNUSED) sf.res.set(iom::CMA, sf.w.r(supwh::CMA) / RAD);
}

// CLA at the later angles from the slope of the lift curve; CMA not computed there.
void later_slopes(View<lay::Iom> res, std::string_view fig, std::string_view routine) {
  const int n = angle_count();
  const State& s = st();
  const Reals al(&s.flgtcd[flgtcd::ALSCHD], static_cast<std::size_t>(n));
  const Reals cl(&res[iom::CL], static_cast<std::size_t>(n));
  // Starts at the second angle, so the first keeps the slope from surface_alone. The schedule is
  // in degrees, which makes these derivatives per degree as well.
  for (int i = 1; i < n; ++i) {
    res.set(iom::CLA + i, TBFUNX(al[static_cast<std::size_t>(i)], al, cl, 0, 0, fig, routine).dydx);
    res.set(iom::CMA + i, NOTCMP);
  }
}

}  // namespace
}  // namespace supersonic

// Wing step. surface_alone must fill CL before later_slopes differentiates it; for a composite
// wing the rows after the first are then overwritten as not computed.
void M27O33() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 27);
  const View<lay::Iom> res = s.iwing.part<lay::Iom>();
  supersonic::surface_alone({s.wingd.sub(surf::A), s.wingi.part<lay::SurfI>(), s.supwh.sub(supwh::WING),
                             res, s.syntss.r(syntss::ALIW), s.syntss.r(syntss::XW), "SUPLNG", false});
  supersonic::later_slopes(res, "CLAW", "M27O33");
  if (s.wingi.is_text(surfi::TYPE, "STRA")) return;
  // A composite wing shows its first row only.
  const int n = angle_count();
  for (auto a : {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CLB})
    for (int i = 1; i < n; ++i) res.set(a + i, NOTCMP);
  // composite_lift stores no CL for the wing, so the axial force of the first row is set to the
  // drag.
  res.set(iom::CA, res.r(iom::CD));
}

// The tail twin of M27O33 on the tail's records. It blanks no rows, because composite_lift gives a
// composite tail its lift at each angle up to the moment limit.
void M22O26() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 22);
  const View<lay::Iom> res = s.iht.part<lay::Iom>();
  supersonic::surface_alone({s.htdata.sub(surf::A), s.hti.part<lay::SurfI>(), s.supwh.sub(supwh::TAIL),
                             res, s.syntss.r(syntss::ALIH), s.syntss.r(syntss::XH), "SUPLTG", true});
  supersonic::later_slopes(res, "CLA ", "M22O26");
}

}  // namespace veldor
