// Hinge moments of plain and split trailing-edge flaps (HINGE) and the stick
// force, flap hinge moments and trim-tab deflection of a plain flap with a
// control or trim tab (CTABS).
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/flap_charts.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace {

// Theoretical section hinge-moment derivative due to angle of attack, per
// radian, one curve per thickness ratio, against the flap-chord ratio. The
// zero-thickness curve is thin-airfoil theory.
// chart-data: interpolated
constexpr Chart2 fig_6_1_3_1_11B{"6.1.3.1-11B", "HINGE",
    {0, 0.04, 0.06, 0.08, 0.1, 0.12, 0.15},
    {0, 0.05, 0.1, 0.175, 0.25, 0.4},
    {{0, -0.245, -0.345, -0.465, -0.565, -0.745},
     {0, -0.213, -0.313, -0.4306, -0.5303, -0.7186},
     {0, -0.197, -0.297, -0.4134, -0.513, -0.7054},
     {0, -0.181, -0.281, -0.3962, -0.4957, -0.6922},
     {0, -0.165, -0.265, -0.379, -0.4783, -0.679},
     {0, -0.149, -0.249, -0.3618, -0.461, -0.6658},
     {0, -0.125, -0.225, -0.336, -0.435, -0.646}},
    {0, 1}, {0, 1}};

// Correction of that derivative for the section lift-curve slope ratio p, one
// curve per p (0.7 to 1 step 0.02), against the flap-chord ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_3_1_11A{"6.1.3.1-11A", "HINGE",
    {0.7, 0.72, 0.74, 0.76, 0.78, 0.8, 0.82, 0.84, 0.86, 0.88, 0.9, 0.92, 0.94, 0.96, 0.98, 1},
    {0.1, 0.4},
    {{-0.11, 0.13}, {-0.036, 0.188}, {0.038, 0.246}, {0.112, 0.304},
     {0.186, 0.362}, {0.26, 0.42}, {0.334, 0.478}, {0.408, 0.536},
     {0.482, 0.594}, {0.556, 0.652}, {0.63, 0.71}, {0.704, 0.768},
     {0.778, 0.826}, {0.852, 0.884}, {0.926, 0.942}, {1, 1}},
    {1, 0}, {1, 1}};

// Nose-balance factors of the derivative due to angle of attack against the
// balance ratio: round, elliptic and sharp noses.
// chart-data: published
constexpr Chart1 fig_6_1_3_1_12A1{"6.1.3.1-12A1", "HINGE",
    {0, 0.15, 0.185, 0.3, 0.35, 0.4, 0.5}, {1, 1, 1, 0.81, 0.7, 0.57, 0.26}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_6_1_3_1_12A2{"6.1.3.1-12A2", "HINGE",
    {0, 0.15, 0.185, 0.3, 0.35, 0.4, 0.5}, {1, 0.98, 0.9, 0.63, 0.51, 0.4, 0.16}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_6_1_3_1_12A3{"6.1.3.1-12A3", "HINGE",
    {0, 0.15, 0.185, 0.3, 0.35, 0.4, 0.5}, {1, 0.93, 0.84, 0.54, 0.42, 0.28, 0.03}, {0, 1}};

// Correction of the section hinge-moment derivative due to deflection for the
// slope ratio p, one curve per p (0.6 to 1 step 0.05), against the flap-chord
// ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_3_2_12A{"6.1.3.2-12A", "HINGE",
    {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1},
    {0.1, 0.2, 0.25, 0.3, 0.35, 0.4},
    {{0.646, 0.595, 0.56, 0.52, 0.47, 0.419},
     {0.6903, 0.6456, 0.615, 0.58, 0.5363, 0.4916},
     {0.7345, 0.6962, 0.67, 0.64, 0.6025, 0.5642},
     {0.7788, 0.7469, 0.725, 0.7, 0.6687, 0.6369},
     {0.823, 0.7975, 0.78, 0.76, 0.735, 0.7095},
     {0.8673, 0.8481, 0.835, 0.82, 0.8013, 0.7821},
     {0.9115, 0.8988, 0.89, 0.88, 0.8675, 0.8548},
     {0.9557, 0.9494, 0.945, 0.94, 0.9337, 0.9274},
     {1, 1, 1, 1, 1, 1}},
    {1, 0}, {1, 1}};

// Theoretical section hinge-moment derivative due to deflection, per radian,
// one curve per thickness ratio, against the flap-chord ratio; the
// zero-thickness curve is thin-airfoil theory.
// chart-data: interpolated
constexpr Chart2 fig_6_1_3_2_12B{"6.1.3.2-12B", "HINGE",
    {0, 0.04, 0.06, 0.08, 0.1, 0.12, 0.15},
    {0.1, 0.15, 0.2, 0.25, 0.4},
    {{-0.883, -0.901, -0.92, -0.944, -1.01},
     {-0.8179, -0.8429, -0.8693, -0.8995, -0.986},
     {-0.7854, -0.8138, -0.844, -0.8772, -0.974},
     {-0.7529, -0.7847, -0.8187, -0.8549, -0.962},
     {-0.7203, -0.7557, -0.7933, -0.8327, -0.95},
     {-0.6878, -0.7266, -0.768, -0.8104, -0.938},
     {-0.639, -0.683, -0.73, -0.777, -0.92}},
    {0, 1}, {1, 1}};

// Nose-balance factors of the derivative due to deflection: curves of the
// thickness ratio against the balance ratio for round and elliptic noses, one
// curve for sharp noses.
// chart-data: published
constexpr Chart2 fig_6_1_3_2_13C{"6.1.3.2-13C", "HINGE",
    {0.09, 0.15}, {0, 0.175, 0.3, 0.4, 0.46},
    {{1, 0.74, 0.31, -0.1, -0.3}, {1, 0.78, 0.47, 0.17, 0}}, {1, 1}, {0, 1}};
// chart-data: published
constexpr Chart2 fig_6_1_3_2_13B{"6.1.3.2-13B", "HINGE",
    {0.09, 0.15}, {0, 0.185, 0.3, 0.4, 0.5},
    {{1, 0.86, 0.66, 0.44, 0.2}, {1, 0.87, 0.7, 0.54, 0.36}}, {1, 1}, {0, 1}};
// chart-data: published
constexpr Chart1 fig_6_1_3_2_13A{"6.1.3.2-13A", "HINGE", {0, 0.185, 0.5}, {1, 1, 0.5}, {0, 1}};

// Induced-camber factor of the three-dimensional derivative due to angle of
// attack against the aspect ratio.
// chart-data: published
constexpr Chart1 fig_6_1_6_1_19A{"6.1.6.1-19A", "HINGE",
    {2, 3, 4, 5, 6, 7, 8, 9, 10},
    {0.0182, 0.014, 0.0108, 0.0085, 0.0068, 0.0055, 0.0046, 0.0039, 0.0035}, {2, 0}};

// Hinge moment of the induced camber load, one curve per balance-and-sweep
// parameter, against the flap-chord ratio normal to the hinge line: the
// hinge moment of an elliptic chordwise load about the hinge line with the
// balance ahead of it, scaled to the given zero-balance curve.
// chart-data: computed (hinge moment of an elliptic chordwise load)
constexpr Chart2 fig_6_1_6_1_19C{"6.1.6.1-19C", "HINGE",
    {0, 0.2, 0.3, 0.4, 0.5, 0.6},
    {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6},
    {{0, 0.49, 0.65, 0.8, 0.92, 1.02, 1.09, 1.16, 1.22, 1.28, 1.33, 1.38, 1.42},
     {0, 0.452, 0.6, 0.74, 0.852, 0.947, 1.014, 1.082, 1.141, 1.2, 1.251, 1.302, 1.345},
     {0, 0.401, 0.535, 0.662, 0.765, 0.853, 0.917, 0.983, 1.041, 1.101, 1.155, 1.21, 1.259},
     {0, 0.328, 0.441, 0.549, 0.64, 0.719, 0.78, 0.843, 0.903, 0.965, 1.024, 1.088, 1.149},
     {0, 0.231, 0.316, 0.4, 0.475, 0.544, 0.601, 0.664, 0.726, 0.794, 0.864, 0.943, 1.029},
     {0, 0.109, 0.159, 0.214, 0.269, 0.327, 0.382, 0.445, 0.513, 0.593, 0.681, 0.788, 0.918}},
    {0, 1}, {0, 1}};

// Span factors of the derivatives due to angle of attack and to deflection
// against the span station of a flap end.
// chart-data: published
constexpr Chart1 fig_6_1_6_1_19B{"6.1.6.1-19B", "HINGE",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.74, 0.8, 0.9, 1},
    {1, 1.12, 1.25, 1.43, 1.65, 1.92, 2.22, 2.62, 2.8, 3.06, 3.63, 4.26}, {0, 2}};
// chart-data: published
constexpr Chart1 fig_6_1_6_2_15B{"6.1.6.2-15B", "HINGE",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.744, 0.8, 0.9, 1},
    {1, 1.08, 1.2, 1.34, 1.52, 1.75, 2.05, 2.4, 2.6, 2.91, 3.56, 4.34}, {0, 2}};

// Induced-camber factor of the three-dimensional derivative due to
// deflection, one curve per flap-chord ratio normal to the hinge line,
// against the aspect ratio.
// chart-data: interpolated
constexpr Chart2 fig_6_1_6_2_15A{"6.1.6.2-15A", "HINGE",
    {0.2, 0.4, 0.6},
    {2, 2.5, 3, 3.5, 4, 5, 6, 7, 8, 10},
    {{0.039, 0.03, 0.025, 0.0214, 0.0183, 0.0142, 0.0113, 0.009, 0.0072, 0.005},
     {0.039, 0.03, 0.025, 0.0214, 0.0183, 0.0142, 0.0113, 0.009, 0.0072, 0.005},
     {0.039, 0.03, 0.025, 0.0214, 0.0183, 0.0142, 0.0113, 0.009, 0.0072, 0.005}},
    {1, 1}, {1, 0}};

// The end types with which the hinge moments read the shared flap charts.
constexpr Ends kClampLine{0, 1};
constexpr Ends kParabola{2, 2};

// A divisor the formulas may use.
bool divisor(float v) { return device::usable(v) && v != 0.0f; }

}  // namespace

void HINGE() {
  State& s = st();
  const Flapin& fl = s.flapin;
  Supdw& w = s.supdw;
  const device::Surface sf = device::device_surface();
  const CView<lay::SurfI> in = sf.in;
  const CView<lay::Surf> g = sf.geo;
  const int im = device::mach_index();

  const float sspn = in.r(surfi::SSPN), sspnop = in.r(surfi::SSPNOP);
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  const float rm = s.powr.r(powr::flp::RMAC);
  const float dy = spanfo - spanfi;
  const float mach = device::mach();
  // A flap without span, a surface without span or no flap-chord ratio from
  // the flap lift: no hinge moments.
  if (!device::usable(rm) || !divisor(dy) || !divisor(sspn) || !(mach < 1.0f)) return;
  const bool two = device::given(sspnop) && sspnop > 0.0f;
  const float t = two && sspn - sspnop <= spanfi ? in.r(surfi::TOVCO) : in.r(surfi::TOVC);
  const float beta = std::sqrt(1.0f - mach * mach);
  const CAngleView c4 = g.angle(surf::SWC4I);
  const float lam = c4.rad(), sl = c4.sin(), cl = c4.cos();
  const float lle = g.angle(surf::SWLEI).rad(), cle = g.angle(surf::SWLEI).cos();
  const float tte = g.angle(surf::SWTEI).tan();
  const float aspect = g.r(surf::ARTHEO);
  const float clas = in.r(surfi::CLALPA + (im - 1));
  const float dc = chrdfi - chrdfo;
  const float eta_i = spanfi / sspn, eta_o = spanfo / sspn;
  const int nn = device::code_of(fl.r(flapin::NTYPE));
  const float phetep = fl.r(flapin::PHETEP);

  // Hinge-line sweep and the flap-chord ratio normal to it.
  const float thl = tte + dc / dy;
  const float lhl = std::atan(thl);
  const float chl = std::cos(lhl);
  w.set(supdw::fhg::COSHL, chl);
  const float rn = rm * (chl / std::cos(lam - lhl)) * (std::cos(lam - lle) / cle);
  w.set(supdw::fhg::CFN, rn);
  // Balance-and-sweep parameter.
  const float cb = fl.r(flapin::CB);
  const float f = 2.0f * device::or_zero(cb) / (chrdfo + chrdfi);
  const float tp = (dy * tte + (f + 1.0f) * dc) / dy;
  w.set(supdw::fhg::BSPAR, f * (sl * tte + cl) / (sl * tp + cl));
  // Section slope ratio.
  const float re = s.flgtcd.r(flgtcd::RNNUB + (im - 1)) * g.r(surf::MACEXP);
  if (!(device::usable(re) && re > 0.0f)) return;
  const float p = TLINEX(flapchart::fig_4_1_1_2_8A, std::log10(re), fl.r(flapin::PHETE), "HINGE");

  // Section derivative due to angle of attack.
  const float clat = 6.28f + 5.0f * t;
  w.set(supdw::fhg::CLTH, clat);
  w.set(supdw::fhg::CHAT, TLINEX(fig_6_1_3_1_11B, t, rm));
  w.set(supdw::fhg::F11A, TLINEX(fig_6_1_3_1_11A, p, rm));
  w.set(supdw::fhg::CHA3, w.r(supdw::fhg::CHAT) * w.r(supdw::fhg::F11A) / RAD);
  const float cha4 = w.r(supdw::fhg::CHA3) + (1.0f - p) * 2.0f * clat * (device::or_zero(phetep) - t) / RAD;
  w.set(supdw::fhg::CHA4, cha4);
  w.set(supdw::fhg::CHA5, cha4 / beta);
  // Nose balance.
  bool balance = false;
  float bal = 0.0f;
  if (device::usable(cb) && cb != 0.0f) {
    const float cfm = (chrdfo + chrdfi) / 2.0f;
    const float tc = device::or_zero(fl.r(flapin::TC));
    const float b2 = (cb / cfm) * (cb / cfm) - (tc / (2.0f * cfm)) * (tc / (2.0f * cfm));
    if (b2 >= 0.0f && device::usable(b2)) {
      balance = true;
      bal = std::sqrt(b2);
      w.set(supdw::fhg::BAL, bal);
      const float k = nn == 1   ? INTERX(fig_6_1_3_1_12A3, bal)
                      : nn == 2 ? INTERX(fig_6_1_3_1_12A2, bal)
                                : INTERX(fig_6_1_3_1_12A1, bal);
      w.set(supdw::fhg::F12A, k);
      w.set(supdw::fhg::CHA8, k * cha4);
      w.set(supdw::fhg::CHA5, k * cha4 / beta);
    }
  }
  // Section derivative due to deflection.
  w.set(supdw::fhg::F12AD, TLINEX(fig_6_1_3_2_12A, p, rm));
  w.set(supdw::fhg::F12BD, TLINEX(fig_6_1_3_2_12B, t, rm));
  w.set(supdw::fhg::CHD11, w.r(supdw::fhg::F12BD) * w.r(supdw::fhg::F12AD) / RAD);
  const float e1 = TLINEX(flapchart::fig_6_1_1_1_39B, p, rm, "HINGE");
  const float e2 =
      TLINEX(flapchart::fig_6_1_1_1_39A, kClampLine, kParabola, t, rm, "HINGE");
  const float chd12 =
      w.r(supdw::fhg::CHD11) + (1.0f - e1) * 2.0f * e2 * (device::or_zero(phetep) - t) / RAD;
  w.set(supdw::fhg::CHD12, chd12);
  w.set(supdw::fhg::CHD13, chd12 / beta);
  if (balance) {
    const float k = nn == 1   ? TLINEX(fig_6_1_3_2_13C, t, bal)
                    : nn == 2 ? TLINEX(fig_6_1_3_2_13B, t, bal)
                              : INTERX(fig_6_1_3_2_13A, bal);
    w.set(supdw::fhg::F13D, k);
    w.set(supdw::fhg::CHD15, chd12 * k);
    w.set(supdw::fhg::CHD13, chd12 * k / beta);
  }

  // Three-dimensional derivative due to angle of attack.
  const float f19a = INTERX(fig_6_1_6_1_19A, aspect);
  const float f19c = TLINEX(fig_6_1_6_1_19C, w.r(supdw::fhg::BSPAR), rn);
  w.set(supdw::fhg::F19A, f19a);
  w.set(supdw::fhg::F19C, f19c);
  const float ki = INTERX(fig_6_1_6_1_19B, eta_i), ko = INTERX(fig_6_1_6_1_19B, eta_o);
  const float kspa = (ki * (1.0f - eta_i) - ko * (1.0f - eta_o)) / (eta_o - eta_i);
  w.set(supdw::fhg::F19B, kspa);
  const float cha3d = kspa * f19c * clas * cl * f19a;
  w.set(supdw::fhg::CHA3D, cha3d);
  const float a2 = aspect + 2.0f * cl;
  const float cha5 = w.r(supdw::fhg::CHA5), chd13 = w.r(supdw::fhg::CHD13);
  const float cha = cha3d + cha5 * aspect * cl / a2;
  if (device::usable(cha)) s.iwing.set(dev::CHA, cha);

  // Three-dimensional derivative due to deflection.
  const float kpi = INTERX(fig_6_1_6_2_15B, eta_i), kpo = INTERX(fig_6_1_6_2_15B, eta_o);
  const float kspd = (kpi * (1.0f - eta_i) - kpo * (1.0f - eta_o)) / (eta_o - eta_i);
  w.set(supdw::fhg::F15B, kspd);
  const float f15a = TLINEX(fig_6_1_6_2_15A, rn, aspect);
  w.set(supdw::fhg::F15A, f15a);
  const int nd = device::deflections();
  for (int k = 0; k < nd; ++k) {
    const float d = device::delta(k);
    float dcl = 0.0f, ad = 0.0f;
    if (device::has_scld(k)) {
      dcl = fl.r(flapin::SCLD + k);
      if (!divisor(d * clas)) continue;
      ad = -dcl / (d * clas);
    } else {
      bool ok = true;
      for (int j = 0; j < 4; ++j) {
        const float v = s.powr.r(powr::flp::DCLS + (4 * k + j));
        const float e = s.powr.r(powr::flp::EFFS + (4 * k + j));
        ok = ok && device::usable(v) && device::usable(e);
        dcl += 0.25f * v;
        ad += 0.25f * e;
      }
      if (!ok) continue;
    }
    if (!divisor(d)) continue;
    const float lift = chl * kspd * f19c * cl * f15a * dcl / d;
    w.set(supdw::fhg::CHD3D + k, lift);
    const float chd = lift + (chd13 + cha5 * ad * 2.0f * cl / a2) * cl * chl;
    if (device::usable(chd)) s.iwing.set(dev::CHD + k, chd);
  }
}

void CTABS() {
  State& s = st();
  const Flapin& fl = s.flapin;
  const float cfi = fl.r(flapin::CFITC), cfo = fl.r(flapin::CFOTC);
  const float bi = fl.r(flapin::BITC), bo = fl.r(flapin::BOTC);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float sc = sref * cbarr;
  const float csum = cfi + cfo;
  const float b1 = device::or_zero(fl.r(flapin::B1)), b2 = device::or_zero(fl.r(flapin::B2));
  const float b3 = device::or_zero(fl.r(flapin::B3)), b4 = device::or_zero(fl.r(flapin::B4));
  const float d1 = device::or_zero(fl.r(flapin::D1)), d2 = device::or_zero(fl.r(flapin::D2));
  const float d3 = device::or_zero(fl.r(flapin::D3));
  const float gc = device::or_zero(fl.r(flapin::GCMAX)), ks = device::or_zero(fl.r(flapin::KS));
  const float rl = device::or_zero(fl.r(flapin::RL)), bgr = device::or_zero(fl.r(flapin::BGR));
  const float delr = device::or_zero(fl.r(flapin::DELR));
  const int tt = device::code_of(fl.r(flapin::TTYPE));

  // Tab term, dynamic pressure and spring term.
  const bool tab = divisor(csum) && divisor(sc) && device::usable(bi) && device::usable(bo);
  const float v = tab ? csum * (bo - bi) * (2.0f / 3.0f) * (csum - cfi * cfo / csum) / sc : UNUSED;
  const float m = device::mach();
  float q = 0.0f, a = 0.0f;
  bool spring_ok = true;
  if (device::pressure_known()) {
    q = 0.7f * m * m * s.flgtcd.r(flgtcd::PINF + (device::alt_index() - 1));
    if (ks != 0.0f) {
      spring_ok = divisor(q);
      a = spring_ok ? ks / q : 0.0f;
    }
  }
  // Gearing coefficients E and F of the stick force.
  bool gear_ok = true;
  float e = 0.0f, f = 1.0f;
  if (rl >= 0.0f) {
    gear_ok = spring_ok && divisor(d2) && device::usable(v) && divisor(v);
    if (gear_ok) {
      const float h = rl == 0.0f ? b2 / (d2 * v) + bgr * a / d2
                                 : b2 / (d2 * v) + rl - a * (rl - bgr) / d2;
      gear_ok = divisor(h);
      if (gear_ok) {
        e = (rl + delr) / h;
        f = -(a / d2) * e;
      }
    }
  }

  // The user's deflections only (the pass has added one).
  const int nd = std::max(device::deflections() - 1, 0);
  const int na = device::angles();
  for (int j = 0; j < nd; ++j) {
    const float d = device::delta(j);
    for (int i = 0; i < na; ++i) {
      const float al = s.flgtcd.r(flgtcd::ALSCHD + i);
      const int at = 20 * j + i;
      const bool free_ok = divisor(d2);
      const float chf = free_ok ? (d1 * b2 / d2 + b1) * d + (b3 - d3 * b2 / d2) * al : UNUSED;
      const float chl = b1 * d + b3 * al;
      const float chg = device::usable(v)
                            ? (bgr * b2 + v * bgr * d1 + v * bgr * bgr * d2) * d + v * bgr * d3 * al
                            : UNUSED;
      if (free_ok) s.ibh.set(dev::TAB + at, chf);
      s.ibv.set(dev::TAB + at, chl);
      if (device::usable(chg)) s.ibwh.set(dev::TAB + at, chg);
      // Stick-force coefficient; with E = 0 the tab-free moment does not enter.
      const bool p_ok = gear_ok && device::usable(chg) && (e == 0.0f || free_ok);
      const float p = p_ok ? ((e == 0.0f ? 0.0f : e * chf) + f * chl + f * chg) * gc : UNUSED;
      if (tt == 2 && divisor(b4)) s.ibwhv.set(dev::TAB + at, -chl / b4);
      if (tt == 3 && p_ok && divisor((e + f) * b4 * gc))
        s.ibwhv.set(dev::TAB + at, -p / ((e + f) * b4 * gc));
      if (p_ok) s.ibw.set(dev::TAB + at, device::pressure_known() ? p * q * sc : p);
    }
  }
}

}  // namespace veldor
