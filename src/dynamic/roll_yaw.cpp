// Roll-rate and yaw-rate derivatives of the wing (WINGYW) and the horizontal
// tail (HORTYW) at subsonic and supersonic speed, and the subsonic workers:
// the wing's CLP, CYP, CNP and CNR at every angle (SUBRYW) and the tail's CLP
// (SUBHYW), from the lift, drag and slopes of the surface's static results.
#include <array>
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "dynamic/subsonic_rate_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

using dynamic::given;

constexpr const char* kRoutine = "SUBRYW";

// Side-force parameter of the roll method against aspect ratio.
// chart-data: published
constexpr Chart1 fig_7_1_2_1_9A{"7.1.2.1-9A", "SUBRYW",
                                {0.822, 1.09, 1.44, 2.07, 2.57, 3.16, 3.98, 4.62, 5.31, 6},
                                {4.52, 3.81, 2.97, 2.15, 1.47, 0.966, 0.486, 0.279, 0.117, 0},
                                {1, 0}};

bool present(float v) { return !is_marker(v); }

// Readers of the subsonic roll and yaw charts, which plot lifting-surface
// solutions of the rolling and yawing wing.
namespace rc = subsonic_rate_charts;
float drag_parameter(float l4, float aspect, const char* routid) {
  return TLINEX(rc::fig_7_1_2_2_24, l4, aspect, routid);
}
// The four taper sheets 0, 0.25, 0.5 and 1 (none at 0.75), linear in taper
// between the two that bracket it.
float roll_damping(float bak, float lb, float taper, const char* routid) {
  // Keeping taper within 0 to 1 also keeps the weight u within 0 to 1, so the sheets are never
  // extrapolated in taper.
  const float t = taper < 0.0f ? 0.0f : (taper > 1.0f ? 1.0f : taper);
  auto sheet = [&](int k) {
    switch (k) {
      case 0: return TLINEX(rc::fig_7_1_2_2_20A, bak, lb, routid);
      case 1: return TLINEX(rc::fig_7_1_2_2_20B, bak, lb, routid);
      case 2: return TLINEX(rc::fig_7_1_2_2_20C, bak, lb, routid);
      default: return TLINEX(rc::fig_7_1_2_2_20D, bak, lb, routid);
    }
  };
  static constexpr float kTaper[4] = {0.0f, 0.25f, 0.5f, 1.0f};
  // Stopping at k = 2 leaves k + 1 as a valid last sheet. Taper 0.4 gives k = 1 and u = (0.4 -
  // 0.25) / 0.25 = 0.6, that is 0.4 of the 0.25 sheet plus 0.6 of the 0.5 sheet. Taper 0.25 gives
  // k = 0 and u = 1, which reads its own sheet alone.
  int k = 0;
  while (k < 2 && t > kTaper[k + 1]) ++k;
  const float u = (t - kTaper[k]) / (kTaper[k + 1] - kTaper[k]);
  if (u <= 0.0f) return sheet(k);
  if (u >= 1.0f) return sheet(k + 1);
  return sheet(k) + u * (sheet(k + 1) - sheet(k));
}
float twist_term(float taper, float aspect, const char* routid) {
  return TLINEX(rc::fig_7_1_2_3_12, taper, aspect, routid);
}
float side_force_sweep(float l4, float y1, const char* routid) {
  return TLINEX(rc::fig_7_1_2_1_9B, l4, y1, routid);
}
float side_force_taper(float taper, float y2, const char* routid) {
  return TLINEX(rc::fig_7_1_2_1_9C, taper, y2, routid);
}
// Two charts in series: the value read at sweep, aspect ratio and xb becomes an argument of the
// taper chart, whose result is the factor of lift squared in the yaw damping.
float yaw_lift(float l4, float aspect, float xb, float taper, const char* routid) {
  return TLINEX(rc::fig_7_1_3_3_6_taper, taper, TLIN3X(rc::fig_7_1_3_3_6, l4, aspect, xb, routid),
                routid);
}
float yaw_drag(float l4, float aspect, float xb, const char* routid) {
  return TLIN3X(rc::fig_7_1_3_3_7, l4, aspect, xb, routid);
}

// The lift curve of the static results, with its zero-lift point added when
// the curve does not span zero lift: own storage of up to 21 points.
struct LiftCurve {
  // The angle count must not exceed 20, as the extended arrays need one place for the added
  // zero-lift point.
  std::array<float, 21> alpha{}, cl{}, cd{};
  std::size_t n = 0;       // points of the static results in use
  std::size_t n_ext = 0;   // points of the curve with the zero-lift point
  std::array<float, 21> alpha_ext{}, cl_ext{};
  float alpha0 = UNUSED, cd0 = UNUSED, cla0 = UNUSED;
};

// Points are taken up to the first row where lift or drag is a marker, and later rows are dropped
// even if they hold values, so the curve has no gaps. With fewer than two points the zero-lift
// values stay UNUSED.
LiftCurve lift_curve(View<lay::Block> r, int n_angles, const char* routid) {
  State& s = st();
  LiftCurve c;
  for (int i = 0; i < n_angles; ++i) {
    const float cl = r.r(iom::CL + i), cd = r.r(iom::CD + i);
    if (!present(cl) || !present(cd)) break;
    c.alpha[c.n] = s.flgtcd.r(flgtcd::ALSCHD + i);
    c.cl[c.n] = cl;
    c.cd[c.n] = cd;
    ++c.n;
  }
  if (c.n < 2) return c;
  const Reals al(c.alpha.data(), c.n), cl(c.cl.data(), c.n), cd(c.cd.data(), c.n);
  // The table is read the other way round, with lift as the abscissa, to find the angle and the
  // drag at zero lift.
  c.alpha0 = TBFUNX(0.0f, cl, al, 1, 1, "EXPERIMENTAL DATA", routid).y;
  c.cd0 = TBFUNX(0.0f, cl, cd, 2, 2, "EXPERIMENTAL DATA", routid).y;
  std::size_t k = 0;
  // Lift already positive at the first angle puts the zero-lift point before the table; lift still
  // negative at the last angle puts it after. For lifts 0.1, 0.5 and 0.9 the extended curve is 0,
  // 0.1, 0.5, 0.9. A first lift of exactly 0 needs no extra point.
  const bool front = c.cl[0] > 0.0f, back = c.cl[c.n - 1] < 0.0f;
  if (front) {
    c.alpha_ext[k] = c.alpha0;
    c.cl_ext[k++] = 0.0f;
  }
  for (std::size_t i = 0; i < c.n; ++i) {
    c.alpha_ext[k] = c.alpha[i];
    c.cl_ext[k++] = c.cl[i];
  }
  // Testing front again limits the addition to one point, which the array size depends on.
  if (back && !front) {
    c.alpha_ext[k] = c.alpha0;
    c.cl_ext[k++] = 0.0f;
  }
  c.n_ext = k;
  c.cla0 = TBFUNX(c.alpha0, Reals(c.alpha_ext.data(), k), Reals(c.cl_ext.data(), k), 0, 0,
                  "EXPERIMENTAL DATA", routid)
               .dydx;
  return c;
}

// Slope of the lift curve at angle alpha.
float slope_at(const LiftCurve& c, float alpha, const char* routid) {
  return TBFUNX(alpha, Reals(c.alpha_ext.data(), c.n_ext), Reals(c.cl_ext.data(), c.n_ext), 0, 0,
                "EXPERIMENTAL DATA", routid)
      .dydx;
}

// A missing height or dihedral counts as zero in roll_damping, whereas a missing section slope
// ends the method.
struct RollIn {
  const dynamic::Surface* f;
  float z;      // surface height above the centre of gravity
  float gamma;  // average dihedral of the exposed surface, degrees
  float section_slope;  // of the current Mach index, per degree
};

// Roll damping at every angle (steps common to the wing and the tail); the
// lift curve and the factors the wing's further steps use are returned.
struct RollDamping {
  // The factor s stays UNUSED when the geometry or the lift curve will not do, and SUBRYW tests it
  // for that. A missing chart value leaves the factors set but no CLP rows written.
  LiftCurve curve;
  float s = UNUSED, f = UNUSED, kappa = UNUSED, p = UNUSED, d = UNUSED, beta = UNUSED;
  bool ok = false;
};

// CLP at each angle is a drag part plus the chart's zero-lift damping, the latter scaled by the
// ratio of the local lift-curve slope to the slope at zero lift. Both are then brought to the
// reference area and span.
RollDamping roll_damping(const RollIn& in, const char* routid) {
  State& s = st();
  const dynamic::Surface& f = *in.f;
  RollDamping o;
  const int n = dynamic::angles();
  const float sspn = f.in.r(surfi::SSPN);
  const float area = f.g.r(surf::STHEO), sref = s.option.r(option::SREF);
  const float blref = s.option.r(option::BLREF);
  o.beta = f.b.r(surf::BETA);
  // These quantities are divided by further down; the negated comparisons also turn away a NaN.
  if (!(sspn > 0.0f) || !(area > 0.0f) || !(sref > 0.0f) || !(blref > 0.0f) ||
      !present(in.section_slope) || !present(o.beta) || !(o.beta > 0.0f))
    return o;
  o.curve = lift_curve(f.r, n, routid);
  if (o.curve.n < 2 || !present(o.curve.cla0) || o.curve.cla0 == 0.0f) return o;
  // Multiplying by s brings a coefficient from the reference area to the surface's own: with areas
  // 200 and 160, s is 1.25 and a lift of 0.4 becomes 0.5.
  o.s = sref / area;
  // Goes back from own area and span, per radian, to reference area and BLREF squared, per degree.
  // With span 30, BLREF 30 and s = 1.25 it is 1 / (57.3 x 1.25) = 0.01396.
  o.f = (2.0f * sspn) * (2.0f * sspn) / (RAD * o.s * blref * blref);
  // Section slope per radian as a fraction of 2 pi, times beta: 0.11 per degree at beta 0.8 gives
  // about 0.80.
  o.kappa = RAD * in.section_slope * o.beta / (2.0f * PI);
  const float a = f.g.r(surf::ARTHEO);
  const float zr = present(in.z) ? in.z / sspn : 0.0f;
  const float sg = present(in.gamma) ? std::sin(in.gamma * DEGRAD) : 0.0f;
  // Dihedral correction, which is 1 when height or dihedral is zero. A height of 0.1 semispan with
  // 5 degrees of dihedral gives about 0.983.
  o.d = 1.0f - 2.0f * zr * sg + 3.0f * zr * zr * sg * sg;
  const float l4 = f.g.angle(surf::SWC4I).deg(), t4 = f.g.angle(surf::SWC4I).tan();
  const float lb = std::atan(t4 / o.beta) * RAD;
  const float r = drag_parameter(l4, a, routid);
  o.p = roll_damping(o.beta * a / o.kappa, lb, f.g.r(surf::TAPEXP), routid);
  // Stored before the chart values are tested, so the work array shows how far the method came
  // even when no CLP follows.
  f.w.set(dyn::AL0, o.curve.alpha0);
  f.w.set(dyn::CLA0, o.curve.cla0);
  f.w.set(dyn::CD0, o.curve.cd0);
  f.w.set(dyn::Z, in.z);
  f.w.set(dyn::DIHF, o.d);
  f.w.set(dyn::F2224, r);
  f.w.set(dyn::BAK, o.beta * a / o.kappa);
  f.w.set(dyn::F2220, o.p);
  if (!present(r) || !present(o.p)) return o;
  for (int i = 0; i < n; ++i) {
    // Rows beyond the static results are left untouched.
    if (static_cast<std::size_t>(i) >= o.curve.n) break;
    const float clw = o.curve.cl[static_cast<std::size_t>(i)] * o.s;
    const float t = r * clw * clw - o.curve.cd0 * o.s / 8.0f;
    const float cla = slope_at(o.curve, o.curve.alpha[static_cast<std::size_t>(i)], routid);
    f.w.set(dyn::CLAI + i, cla);
    f.w.set(dyn::CLPCD + i, t);
    f.r.set(iom::CLP + i,
            t * o.f + cla * (o.d * o.p * o.f * o.kappa) / (o.curve.cla0 * o.beta));
  }
  o.ok = true;
  return o;
}

// With a body, the subsonic method is dropped when more than 0.3 of the semispan lies inside it:
// 15 total with 12 exposed gives 0.2 and runs, while 10 exposed gives 0.33 and does not.
bool skipped(const dynamic::Surface& f) {
  const float sspn = f.in.r(surfi::SSPN);
  return given(flolog::LBODY) && sspn > 0.0f && (sspn - f.in.r(surfi::SSPNE)) / sspn > 0.3f;
}

// IMACH counts from 1, so the offset is one less. An index outside 1 to 20 returns UNUSED, which
// makes roll_damping stop early.
float section_slope_now(const dynamic::Surface& f) {
  const int i = st().overly.ival(overly::IMACH);
  if (i < 1 || i > 20) return UNUSED;
  return f.in.r(surfi::CLALPA + (i - 1));
}

}  // namespace

// Gives 1 when the drag rise follows the ideal induced drag (q2 = q3) and 0 when it equals q1.
// Slopes of 0.020, 0.014 and 0.008 give 0.006 / 0.012 = 0.5. Zero lift or a zero denominator falls
// back to 1.
float nonlinear_factor(float q1, float q2, float q3, float cl) {
  if (cl == 0.0f) return 1.0f;
  const float den = q1 - q3;
  return den == 0.0f ? 1.0f : (q1 - q2) / den;
}

// The Mach 0 value times a compressibility factor that becomes 1 at Mach 0, where b = 1. An
// unswept wing of aspect ratio 6 gives -6 / 60 = -0.1 there. UNUSED comes back once the Mach
// number normal to the quarter-chord line reaches 1.
float cnp_over_cl(float aspect, float cos4, float tan4, float xb, float mach) {
  const float a = aspect, c = cos4, t2 = tan4 * tan4;
  const float b2 = 1.0f - mach * mach * c * c;
  if (!(b2 > 0.0f) || !(a > 0.0f)) return UNUSED;
  const float b = std::sqrt(b2);
  const float cnp0 = -(a + 6.0f * (a + c) * (xb * tan4 / a + t2 / 12.0f)) / (6.0f * (a + 4.0f * c));
  return cnp0 * (a + 4.0f * c) / (4.0f * c + b * a) * (b * a + 0.5f * (c + b * a) * t2) /
         (a + 0.5f * (c + a) * t2);
}

// roll_damping must come first: it writes the CLP rows that the yawing moment reads back and
// returns the lift curve and factors used throughout. The yawing moment, side force and yaw
// damping then each check their own inputs, so a missing chart value in one leaves the others to
// be formed.
void SUBRYW() {
  State& s = st();
  const dynamic::Surface f = dynamic::wing_surface();
  if (skipped(f)) return;
  const RollIn in{&f, s.syntss.r(syntss::ZW) - s.syntss.r(syntss::ZCG),
                  s.sbeta.sub(sbeta::WSET).r(sbeta::DIHED), section_slope_now(f)};
  const RollDamping rd = roll_damping(in, kRoutine);
  if (!present(rd.s) || rd.curve.n < 2) return;
  const LiftCurve& c = rd.curve;
  const int n = static_cast<int>(c.n) < dynamic::angles() ? static_cast<int>(c.n) : dynamic::angles();
  const float a = f.g.r(surf::ARTHEO), taper = f.g.r(surf::TAPEXP);
  const float c4 = f.g.angle(surf::SWC4I).cos(), t4 = f.g.angle(surf::SWC4I).tan();
  const float l4 = f.g.angle(surf::SWC4I).deg();
  const float m = dynamic::mach();
  const float cref = s.option.r(option::CBARR), ce = f.g.r(surf::MACEXP);
  const float arm = f.w.r(dyn::ARM);
  // Turns the arm from reference chords to exposed mean chords and reverses its sign: -0.05 with
  // chords 10 and 8 becomes 0.0625.
  const float xb = present(arm) && ce > 0.0f ? -cref * arm / ce : UNUSED;
  const float b = std::sqrt(std::fabs(1.0f - m * m * c4 * c4));
  f.w.set(dyn::B, b);

  // Yawing moment due to roll.
  const float ratio = present(xb) ? cnp_over_cl(a, c4, t4, xb, m) : UNUSED;
  f.w.set(dyn::CNPCL, ratio);
  // The Mach 0 ratio is kept in the work array only; the rows below use the one at the current
  // Mach number.
  f.w.set(dyn::CNPCL0, present(xb) ? cnp_over_cl(a, c4, t4, xb, 0.0f) : UNUSED);
  float theta = f.in.r(surfi::TWISTA);
  if (!present(theta)) theta = 0.0f;
  const float tw = twist_term(taper, a, kRoutine);
  f.w.set(dyn::F2312, tw);
  // Auxiliary curves over the angle table and their slopes at each angle.
  std::array<float, 21> q1{}, q2{}, q3{};
  // On the surface's own area, the three curves are lift times the tangent of the angle from zero
  // lift, drag rise above zero lift, and ideal induced drag. Their slopes at each angle give the
  // nonlinear factor k.
  for (std::size_t i = 0; i < c.n; ++i) {
    const float clw = c.cl[i] * rd.s;
    q1[i] = clw * std::tan((c.alpha[i] - c.alpha0) * DEGRAD);
    q2[i] = (c.cd[i] - c.cd0) * rd.s;
    q3[i] = clw * clw / (PI * a);
  }
  const Reals al(c.alpha.data(), c.n);
  std::array<float, 20> k{};
  for (int i = 0; i < n; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    const float s1 = TBFUNX(c.alpha[u], al, Reals(q1.data(), c.n), 1, 1, "CLTAN VS ALSCHD ", kRoutine).dydx;
    const float s2 = TBFUNX(c.alpha[u], al, Reals(q2.data(), c.n), 1, 1, "CDCDO VS ALSCHD ", kRoutine).dydx;
    const float s3 = TBFUNX(c.alpha[u], al, Reals(q3.data(), c.n), 1, 1, "CL2PAW VS ALSCHD", kRoutine).dydx;
    f.w.set(dyn::Q1S + i, s1);
    f.w.set(dyn::Q2S + i, s2);
    f.w.set(dyn::Q3S + i, s3);
    k[u] = nonlinear_factor(s1, s2, s3, c.cl[u]);
    f.w.set(dyn::KNL + i, k[u]);
  }
  for (int i = 0; i < n; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    const float clp = f.r.r(iom::CLP + i);
    if (!present(ratio) || !present(tw) || !present(clp)) break;
    const float clw = c.cl[u] * rd.s;
    // The CLP term drops out at the zero-lift angle and wherever k is 1, which leaves the linear
    // lift and twist parts.
    f.r.set(iom::CNP + i, (ratio * clw * k[u] + tw * theta) * rd.f +
                              clp * std::tan((c.alpha[u] - c.alpha0) * DEGRAD) * (k[u] - 1.0f));
  }

  // Side force due to roll.
  const float blref = s.option.r(option::BLREF), sspn = f.in.r(surfi::SSPN);
  const float sg = present(in.gamma) ? std::sin(in.gamma * DEGRAD) : 0.0f;
  const float zr = present(in.z) ? in.z / sspn : 0.0f;
  if (present(rd.p)) {
    const float clp0 = rd.p * rd.kappa / rd.beta;
    f.w.set(dyn::CLP0, clp0);
    const float e = 3.0f * clp0 * (1.0f - 2.0f * zr * sg) * sg;
    f.w.set(dyn::CYPDIH, e);
    // The three charts are chained, each result entering the next, so a marker from one must stop
    // the chain before it is used as an argument.
    const float y1 = INTERX(fig_7_1_2_1_9A, a, kRoutine);
    const float y2 = side_force_sweep(l4, y1, kRoutine);
    const float y3 = present(y2) ? side_force_taper(taper, y2, kRoutine) : UNUSED;
    f.w.set(dyn::F219 + 0, y1);
    f.w.set(dyn::F219 + 1, y2);
    f.w.set(dyn::F219 + 2, y3);
    if (present(y3)) {
      // The factor on y3 is the Mach correction; it is 1 when b = 1.
      const float cyp = y3 * (a + 4.0f * c4) * (c4 + b * a) / ((4.0f * c4 + b * a) * (c4 + a));
      // Side force needs only one power of span over BLREF, so one of the two in f is taken out.
      // The lift term is multiplied by s again because its lift is already on the reference area;
      // the dihedral term is on the surface's own area and is not.
      const float f2 = blref * rd.f / (2.0f * sspn);
      for (int i = 0; i < n; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        f.r.set(iom::CYP + i, c.cl[u] * k[u] * cyp * f2 * rd.s + f2 * e);
      }
    }
  }

  // Yaw damping.
  const float c1 = present(xb) ? yaw_lift(l4, a, xb, taper, kRoutine) : UNUSED;
  // This chart is entered with the size of the sweep, whereas the lift chart above takes its sign
  // as well.
  const float c2 = present(xb) ? yaw_drag(std::fabs(l4), a, xb, kRoutine) : UNUSED;
  f.w.set(dyn::F336 + 0, c1);
  f.w.set(dyn::F336 + 1, c2);
  if (present(c1) && present(c2))
    for (int i = 0; i < n; ++i) {
      const std::size_t u = static_cast<std::size_t>(i);
      const float clw = c.cl[u] * rd.s;
      // Profile drag is what remains of the total after the ideal induced drag, both on the
      // surface's own area.
      const float prof = c.cd[u] * rd.s - clw * clw / (PI * a);
      f.w.set(dyn::CDP + i, prof);
      f.r.set(iom::CNR + i, (c2 * prof + c1 * clw * clw) * rd.f);
    }
}

// The tail needs only the CLP rows and work words that roll_damping stores, so the returned
// factors are dropped.
void SUBHYW() {
  State& s = st();
  const dynamic::Surface f = dynamic::tail_surface();
  if (skipped(f)) return;
  const RollIn in{&f, s.syntss.r(syntss::ZH) - s.syntss.r(syntss::ZCG),
                  s.sbeta.sub(sbeta::HSET).r(sbeta::DIHED), section_slope_now(f)};
  roll_damping(in, kRoutine);
}

// Runs the method for the speed range and copies the wing's rows to the wing-body block, which
// HORTYW and the final step read. At other speeds it returns with both blocks unchanged.
void WINGYW() {
  State& s = st();
  const int n = dynamic::angles();
  const bool sub = dynamic::subsonic(), sup = dynamic::supersonic();
  if (!sub && !sup) return;
  if (sub) SUBRYW();
  else SUPRYW();
  for (int i = 0; i < n; ++i) {
    s.ibw.set(iom::CYP + i, s.iwing.r(iom::CYP + i));
    s.ibw.set(iom::CNP + i, s.iwing.r(iom::CNP + i));
    if (sub) {
      s.ibw.set(iom::CLP + i, s.iwing.r(iom::CLP + i));
      s.ibw.set(iom::CNR + i, s.iwing.r(iom::CNR + i));
    } else {
      if (i == 0) {
        s.ibw.set(iom::CLP, s.iwing.r(iom::CLP));
      } else {
        // The supersonic CLP is a single value, so later rows are marked in the wing block too,
        // keeping the two blocks alike.
        s.ibw.set(iom::CLP + i, NOTCMP);
        s.iwing.set(iom::CLP + i, NOTCMP);
      }
      s.ibw.set(iom::CNR + i, UNUSED);
      s.iwing.set(iom::CNR + i, UNUSED);
    }
  }
}

void HORTYW() {
  State& s = st();
  const int n = dynamic::angles();
  const bool sub = dynamic::subsonic(), sup = dynamic::supersonic();
  if (!sub && !sup) return;
  if (sub) SUBHYW();
  else SUPHYW();
  // The tail's damping is halved when the wing's semispan is at least 1.5 times its own: 15
  // against 9 (1.67) halves it, 15 against 12 (1.25) does not.
  const bool halve = s.hti.r(surfi::SSPN) > 0.0f &&
                     s.wingi.r(surfi::SSPN) / s.hti.r(surfi::SSPN) >= 1.5f;
  const int rows = sup ? 1 : n;
  for (int i = 0; i < n; ++i) {
    s.ibh.set(iom::CYP + i, s.iht.r(iom::CYP + i));
    s.ibh.set(iom::CNP + i, s.iht.r(iom::CNP + i));
    if (i < rows) {
      float clp = s.iht.r(iom::CLP + i);
      if (halve && present(clp)) {
        clp /= 2.0f;
        // Written back so that the tail block, the body-tail block and the sum below all use the
        // same halved value.
        s.iht.set(iom::CLP + i, clp);
      }
      s.ibh.set(iom::CLP + i, clp);
      const float w = s.ibw.r(iom::CLP + i);
      // Adds the two when both are present, otherwise takes the one that is; if neither is, the
      // wing-body marker passes through. With -0.40 and -0.03 the sum is -0.43.
      s.ibwh.set(iom::CLP + i, present(w) && present(clp) ? w + clp
                               : present(clp)             ? clp
                                                          : w);
    } else {
      s.ibh.set(iom::CLP + i, NOTCMP);
      s.iht.set(iom::CLP + i, NOTCMP);
      s.ibwh.set(iom::CLP + i, NOTCMP);
    }
    if (sup) {
      s.ibh.set(iom::CNR + i, UNUSED);
      s.iht.set(iom::CNR + i, UNUSED);
    }
  }
}

}  // namespace veldor
