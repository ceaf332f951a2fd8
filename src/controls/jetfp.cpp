// Jet and blown flaps (JETFP): lift, lift-curve slope, pitching moment and
// maximum lift of a wing with a jet flap, a blown flap or an externally
// blown flap, from the jet momentum coefficient and the jet-flap charts.
//
// Concepts by JETFLP rounded: 1 the jet deflected at the trailing edge, 2 a
// blown flap, 3 an externally blown flap (the engine exhaust on the flap),
// 4 jet and flap together (its section term has no lift form; nothing is
// stored for it).
#include <algorithm>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "controls/flap_charts.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

namespace dev = iom::dev;

namespace {

constexpr std::string_view kRoutine = "JETFP";

// Two-dimensional lift-curve slope E of a jet-flapped section, per radian,
// against the jet momentum coefficient, one curve per flap-chord ratio. The
// ratio-0 and ratio-1 curves are the pure jet flap and the jet-flapped plate
// (Spence); at zero blowing thin-airfoil theory, 2 (pi - theta + sin theta).
// chart-data: interpolated
constexpr XChart2 fig_6_1_1_1_49{"6.1.1.1-49", "JETFP",
    {0, 0.5, 1, 2, 3, 4, 6, 8, 10},
    {0, 0.05, 0.1, 0.2, 0.3, 0.5, 1},
    {{0, 2.8, 4, 6, 7.9, 9.7, 12.8, 15.6, 18.4},
     {1.774, 4.122, 5.266, 7.266, 9.081, 10.796, 13.84, 16.612, 19.44},
     {2.487, 4.654, 5.775, 7.775, 9.556, 11.237, 14.258, 17.018, 19.858},
     {3.455, 5.375, 6.465, 8.465, 10.2, 11.835, 14.825, 17.57, 20.425},
     {4.152, 5.894, 6.962, 8.962, 10.664, 12.266, 15.234, 17.968, 20.834},
     {5.142, 6.632, 7.669, 9.669, 11.323, 12.878, 15.814, 18.532, 21.414},
     {6.3, 7.5, 8.5, 10.5, 12.1, 13.6, 16.5, 19.2, 22.1}},
    {1, 1}, {1, 1}};

// Lift factor of an externally blown flap against the jet coefficient, one
// curve per flap-chord ratio.
// chart-data: interpolated
constexpr XChart2 fig_6_1_4_1_18{"6.1.4.1-18", "JETFP",
    {0, 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {0.1, 0.2, 0.3, 0.4},
    {{0, 1.7, 2.8, 4.8, 6.5, 8.1, 9.75, 11.1, 12.6, 14.05, 15.5, 16.9},
     {0, 1.617, 2.683, 4.617, 6.317, 7.917, 9.5, 10.917, 12.383, 13.783, 15.267, 16.617},
     {0, 1.533, 2.567, 4.433, 6.133, 7.733, 9.25, 10.733, 12.167, 13.517, 15.033, 16.333},
     {0, 1.45, 2.45, 4.25, 5.95, 7.55, 9, 10.55, 11.95, 13.25, 14.8, 16.05}},
    {1, 1}, {1, 1}};

// Ratio of the jet-flapped wing's lift-curve slope to the plain wing's,
// against the jet coefficient, one curve per aspect ratio: Spence's section
// slope times the Maskell-Spence finite-span factor (A + 2 CJ / pi) /
// (A + 2 + 0.604 sqrt CJ + 0.876 CJ), over 2 pi A / (A + 2), scaled to meet
// the given curves at A 1 and A 7 to 10.
// chart-data: computed (Maskell-Spence jet-flap lift)
constexpr XChart2 fig_6_1_4_2_9{"6.1.4.2-9", "JETFP",
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {{1, 1.52, 2.02, 2.49, 2.9, 3.35, 3.75, 4.15, 4.55, 4.95, 5.35},
     {1, 1.335, 1.647, 1.942, 2.201, 2.489, 2.747, 3.006, 3.268, 3.53, 3.794},
     {1, 1.297, 1.558, 1.799, 2.014, 2.248, 2.463, 2.676, 2.894, 3.11, 3.331},
     {1, 1.29, 1.53, 1.749, 1.947, 2.155, 2.35, 2.542, 2.74, 2.934, 3.134},
     {1, 1.291, 1.524, 1.732, 1.922, 2.117, 2.302, 2.482, 2.67, 2.852, 3.041},
     {1, 1.295, 1.525, 1.728, 1.916, 2.102, 2.284, 2.457, 2.64, 2.814, 2.997},
     {1, 1.3, 1.53, 1.73, 1.92, 2.1, 2.28, 2.45, 2.63, 2.8, 2.98},
     {1, 1.3, 1.53, 1.73, 1.92, 2.1, 2.28, 2.45, 2.63, 2.8, 2.98},
     {1, 1.3, 1.53, 1.73, 1.92, 2.1, 2.28, 2.45, 2.63, 2.8, 2.98},
     {1, 1.3, 1.53, 1.73, 1.92, 2.1, 2.28, 2.45, 2.63, 2.8, 2.98}},
    {1, 1}, {1, 1}};

// Centre of pressure of a jet-flapped section as a fraction of the chord,
// against the jet coefficient, one curve per flap-chord ratio; at zero
// blowing that of the thin-airfoil flap load, 1/4 + sin theta (1 - cos theta)
// / (4 (pi - theta + sin theta)).
// chart-data: interpolated
constexpr XChart2 fig_6_1_2_1_37{"6.1.2.1-37", "JETFP",
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {0, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 1},
    {{0.5, 0.575, 0.61, 0.63, 0.655, 0.67, 0.685, 0.695, 0.705, 0.71, 0.715},
     {0.4834, 0.5316, 0.5525, 0.5655, 0.5811, 0.5908, 0.6007, 0.6065, 0.6122, 0.6138, 0.6166},
     {0.4671, 0.5045, 0.5197, 0.5298, 0.5418, 0.5493, 0.5571, 0.5612, 0.5653, 0.5655, 0.5673},
     {0.4353, 0.458, 0.4655, 0.4718, 0.4786, 0.4832, 0.4883, 0.4901, 0.4918, 0.4902, 0.4908},
     {0.4045, 0.4168, 0.4187, 0.4222, 0.4254, 0.4278, 0.431, 0.431, 0.4311, 0.4282, 0.4279},
     {0.3472, 0.3445, 0.3386, 0.3381, 0.3361, 0.3356, 0.3359, 0.3336, 0.3313, 0.3265, 0.3249},
     {0.2974, 0.2848, 0.2736, 0.2706, 0.2651, 0.2626, 0.261, 0.2571, 0.2533, 0.2472, 0.2448},
     {0.25, 0.23, 0.215, 0.21, 0.202, 0.198, 0.195, 0.19, 0.185, 0.178, 0.175}},
    {1, 1}, {1, 1}};

// Finite-span factor of the centre of pressure against 1 / A, one curve per
// flap-chord ratio.
// chart-data: interpolated
constexpr XChart2 fig_6_1_5_1_68{"6.1.5.1-68", "JETFP",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5},
    {{1, 1.098, 1.18, 1.255, 1.32, 1.38, 1.43, 1.48, 1.52, 1.575, 1.605},
     {1, 1.0932, 1.171, 1.2415, 1.304, 1.3605, 1.4075, 1.455, 1.493, 1.545, 1.5735},
     {1, 1.0884, 1.162, 1.228, 1.288, 1.341, 1.385, 1.43, 1.466, 1.515, 1.542},
     {1, 1.0836, 1.153, 1.2145, 1.272, 1.3215, 1.3625, 1.405, 1.439, 1.485, 1.5105},
     {1, 1.0788, 1.144, 1.201, 1.256, 1.302, 1.34, 1.38, 1.412, 1.455, 1.479},
     {1, 1.074, 1.135, 1.1875, 1.24, 1.2825, 1.3175, 1.355, 1.385, 1.425, 1.4475},
     {1, 1.0692, 1.126, 1.174, 1.224, 1.263, 1.295, 1.33, 1.358, 1.395, 1.416},
     {1, 1.0644, 1.117, 1.1605, 1.208, 1.2435, 1.2725, 1.305, 1.331, 1.365, 1.3845},
     {1, 1.0596, 1.108, 1.147, 1.192, 1.224, 1.25, 1.28, 1.304, 1.335, 1.353},
     {1, 1.0548, 1.099, 1.1335, 1.176, 1.2045, 1.2275, 1.255, 1.277, 1.305, 1.3215},
     {1, 1.05, 1.09, 1.12, 1.16, 1.185, 1.205, 1.23, 1.25, 1.275, 1.29}},
    {1, 1}, {1, 1}};

// Maximum-lift increment of an externally blown double-slotted flap against
// the turned thrust sin(delta E) tau cJ.
// chart-data: published
constexpr Chart1 fig_6_1_4_3_12{"6.1.4.3-12", "JETFP", {0, 0.4, 0.8, 1.2, 1.6, 2, 2.4},
                                {0, 1.6, 2.65, 3.65, 4.55, 5.4, 6.2}, {1, 1}};

constexpr Ends kLine{1, 1};

float E(float mu, float r) { return INTERX(fig_6_1_1_1_49, mu, r, kRoutine); }
float Kb(float taper, float eta) {
  return TLINEX(flapchart::fig_6_1_4_1_15, kLine, kLine, taper, eta, kRoutine);
}

bool number(float v) { return device::usable(v); }

}  // namespace

void JETFP() {
  State& s = st();
  const Flapin& fl = s.flapin;
  const float cmu = fl.r(flapin::CMU), jetflp = fl.r(flapin::JETFLP);
  if (!device::given(cmu) || !device::given(jetflp)) return;
  const int jt = round_count(jetflp);
  if (jt < 1 || jt > 3) return;
  const CView<lay::SurfI> in = s.wingi.part<lay::SurfI>();
  const CView<lay::Surf> g = s.wingd.view();
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  const float spanfi = fl.r(flapin::SPANFI), spanfo = fl.r(flapin::SPANFO);
  const float chrdtp = in.r(surfi::CHRDTP), sspn = in.r(surfi::SSPN), chrdr = in.r(surfi::CHRDR);
  const float S = g.r(surf::STHEO), lam = g.r(surf::TAPTHE), A = g.r(surf::ARTHEO);
  const float tanle = g.angle(surf::SWLE).tan();
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float cla = s.iwing.r(iom::CLA);
  for (float v : {chrdfi, chrdfo, spanfi, spanfo, chrdtp, sspn, chrdr, S, lam, A, tanle, sref})
    if (!number(v)) return;
  if (!(spanfo > spanfi) || !(sspn > 0.0f) || !(sref > 0.0f) || !(S > 0.0f) || !(A > 0.0f) ||
      !(cmu >= 0.0f))
    return;
  const Power& pw = s.power;
  // The exhaust spread angle: 12 degrees when not given, for this method only.
  const float jeangl = device::given(pw.r(power::JEANGL)) ? pw.r(power::JEANGL) : 12.0f;
  const float T = std::tan(jeangl / RAD);
  const float xw = s.syntss.r(syntss::XW);
  const float cfbar = 0.5f * (chrdfo + chrdfi);
  const float cbar = chrdr + (chrdtp - chrdr) * (spanfo + spanfi) / (2.0f * sspn);
  const int ift = device::ftype();
  const float tovc = device::or_zero(in.r(surfi::TOVC));
  const float twist = device::or_zero(in.r(surfi::TWISTA)) / RAD;
  // Exhaust geometry of the externally blown flap.
  const float jelloc = pw.r(power::JELLOC), jerad = pw.r(power::JERAD), jealoc = pw.r(power::JEALOC);
  const float jevloc = pw.r(power::JEVLOC), aietlj = pw.r(power::AIETLJ);
  if (jt == 3)
    for (float v : {jelloc, jerad, jealoc, jevloc, aietlj, xw})
      if (!device::given(v)) return;
  const int nd = std::min(device::deflections(), 9);

  for (int k = 0; k < nd; ++k) {
    const float d = device::delta(k);
    const float dj = fl.r(flapin::DELJET + k), de = fl.r(flapin::EFFJET + k);
    const float ci = fl.r(flapin::CPRMEI + k), co = fl.r(flapin::CPRMEO + k);
    // 1. Extended chord and area.
    float cp = cbar, Sp = S;
    if (ift != 1 && ift != 5 && ift != 6) {
      if (!number(ci) || !number(co)) continue;
      cp = 0.5f * (co + ci);
      Sp = S + 2.0f * (spanfo - spanfi) * (cp - cbar);
    }
    if (!(cp > 0.0f) || !(Sp > 0.0f) || !(cbar > 0.0f)) continue;
    const float K1 = 0.8f * tovc * cbar / cp;
    const float Ap = S * A / Sp;
    // 2. Blown span.
    float y1 = spanfi, y2 = spanfo;
    if (jt == 3) {
      if (!number(ci) || !number(co) || !number(d)) continue;
      const float gg = std::cos(d / RAD) - 1.0f;
      const float m1 = (ci - co) / (spanfi - spanfo), m2 = (chrdfi - chrdfo) / (spanfi - spanfo);
      y1 = ((jelloc - jerad) - (chrdfo + (xw - jealoc) + co - spanfo * m1 - spanfo * m2 * gg) * T) /
           ((tanle - m1 - m2 * gg) * T + 1.0f);
      y2 = 2.0f * jelloc - y1;
      y1 = std::max(y1, spanfi);
      y2 = std::min(y2, spanfo);
    }
    // 3. Blown area and jet coefficients.
    const float Sf = (2.0f - (1.0f - lam) * (y1 + y2) / sspn) * chrdr * (y2 - y1);
    if (!(y2 > y1) || !(Sf > 0.0f) || !std::isfinite(Sf)) continue;
    const float cj = (spanfo - spanfi) * cmu * (2.0f / sref) * cbar;
    const float CJ = sref * cj / Sf;
    // 4. Section lift term.
    const float ratio = cfbar / cp;
    float dL;
    if (jt == 1) {
      if (!number(dj)) continue;
      dL = (dj * CJ + (E(CJ, 0.0f) - CJ) * dj * (K1 + 1.0f)) * cp / (RAD * cbar);
    } else {
      if (!number(d)) continue;
      dL = (d * CJ + (E(CJ, ratio) - CJ) * d * (K1 + 1.0f)) * cp / (RAD * cbar);
    }
    // 5. Lift increment: finite span (Maskell-Spence) or the blown-flap chart.
    const float rcj = std::sqrt(CJ);
    float dcl;
    if (jt == 3) {
      if (!number(de)) continue;
      const float H = INTERX(fig_6_1_4_1_18, CJ, ratio, kRoutine);
      dcl = (2.0f * CJ + PI * Ap) * (H * de * Sf / (RAD * sref)) / (2.01f * CJ + E(CJ, 1.0f) + PI * Ap);
    } else {
      dcl = (2.0f * CJ / PI + Ap) * (dL * Sf / sref) / (0.876f * CJ + 0.604f * rcj + Ap + 2.0f);
    }
    if (!std::isfinite(dcl)) continue;
    s.iwing.set(dev::DCL + k, dcl);
    // 6.1. Lift-curve slope.
    const float djo = device::or_zero(dj), deo = device::or_zero(de);
    if (number(cla)) {
      const float M = INTERX(fig_6_1_4_2_9, CJ, Ap, kRoutine);
      const float clad = cla * ((M - 1.0f) * (Kb(1.0f, spanfo / sspn) - Kb(1.0f, spanfi / sspn)) + 1.0f) +
                         (std::cos((djo + deo) / RAD) - 1.0f) * cj / RAD;
      if (std::isfinite(clad)) s.iwing.set(dev::CLAD + k, clad);
    }
    // 6.2. Turned thrust and maximum lift of the externally blown
    // double-slotted flap.
    const bool ebf4 = jt == 3 && ift == 4;
    const float tau = ebf4 ? 1.0f - deo / 150.0f : 0.0f;
    if (ebf4)
      s.iwing.set(dev::DCLMAX + k,
                  TBFUNX(std::sin(deo / RAD) * tau * cj, fig_6_1_4_3_12, kRoutine).y);
    // 6.3. Pitching moment (trailing-edge flaps).
    if (ift > 5) continue;
    if (jt == 3) {
      const float z = ((cp - cfbar) + xw + jelloc * tanle) * T + jerad;
      if (std::cos(aietlj / RAD) * z < jevloc - s.syntss.r(syntss::ZW)) {
        put(kListing, "(55H0*** FLAP IS NOT EXTERNALLY BLOWN, ANALYSIS TERMINATED.)");
        return;
      }
    }
    const float xcg = s.syntss.r(syntss::XCG), zcg = s.syntss.r(syntss::ZCG), zw = s.syntss.r(syntss::ZW);
    if (!number(xw) || !number(xcg) || !number(cbarr) || !(cbarr > 0.0f)) continue;
    const float App = A * cbar / cp, Cpp = CJ * cbar / cp;
    const float P = (App / (App + 2.0f)) * cp / cbar;
    const float F = ((2.0f * Cpp / PI + App) / (0.876f * Cpp + 0.604f * std::sqrt(Cpp) + App + 2.0f)) * cp / cbar;
    const float ka = Kb(lam, spanfi / sspn), kb = Kb(lam, y1 / sspn), kc = Kb(lam, y2 / sspn),
                kd = Kb(lam, spanfo / sspn);
    const float D1 = kb - ka, D2 = kc - kb, D3 = kd - kc;
    // The reference point of the arms: where the leading and trailing edges
    // meet, in root chords aft of the apex (every constant-percent-chord line
    // passes through it). Its value cancels from the moment, the arms of
    // every term being taken from it and back in one length.
    const float xbar = lam != 1.0f ? tanle * A * (1.0f + lam) / (4.0f * (1.0f - lam)) : (xw - xcg) / chrdr;
    const float E0 = E(0.0f, 1.0f), E1 = E(Cpp, 1.0f), E2 = E(Cpp, ratio), E3 = E(Cpp, 0.0f);
    const float G1 = INTERX(fig_6_1_2_1_37, Cpp, 1.0f, kRoutine);
    const float G2 = INTERX(fig_6_1_2_1_37, Cpp, ratio, kRoutine);
    const float G3 = INTERX(fig_6_1_2_1_37, Cpp, 0.0f, kRoutine);
    const float H2 = INTERX(fig_6_1_5_1_68, 1.0f / App, ratio, kRoutine);
    const float H3 = INTERX(fig_6_1_5_1_68, 1.0f / App, 0.0f, kRoutine);
    const float dm = jt == 3 ? (number(d) && d < deo ? deo - d : 0.0f) : djo;
    const float dd = device::or_zero(d);
    const float t1 = twist * P * E0, t2 = twist * F * E1;
    const float t3 = E2 * dd * F / RAD, t4 = E3 * dm * F / RAD;
    const float x1 = xbar - G1 * cp / cbar, x2 = xbar - H2 * G2 * cp / cbar, x3 = xbar - H3 * G3 * cp / cbar;
    const float S1 = t1 * xbar * D3 + t2 * x1 * D2 + t1 * xbar * D1 + (kd - ka) * t3 * x2 +
                     t4 * x3 * D2 - cj * tau * xbar * twist;
    const float S2 = -t1 * D1 - t1 * D3 - (t2 + t4) * D2 - t3 * (kd - ka);
    const float arm = (xw + chrdr * xbar - xcg) / cbarr;
    const float dcm = (cj * tau * twist + S2) * arm + (device::or_zero(zcg) - device::or_zero(zw)) * tau * cj / cbar +
                      S1 * chrdr / cbarr;
    if (std::isfinite(dcm)) s.iwing.set(dev::DCM + k, dcm);
  }
}

}  // namespace veldor
