// Rolling moment due to yaw rate (CLRDER): the subsonic wing's CLR from its
// lift, dihedral and twist, the vertical panels' CLP and CLR from the
// geometry of their aerodynamic centres and their sums, and the first-angle
// derivatives of the body-horizontal tail and body-vertical tail
// combinations in every regime.
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

using dynamic::given;

// Lift parameter of CLR/CL against aspect ratio, curves of taper ratio.
// chart-data: published
constexpr XChart2 fig_7_1_3_2_10{"7.1.3.2-10", "CLRDER",
                                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                 {0, 0.25, 0.5, 1},
                                 {{2, 3.3, 3.9, 4.2, 4.5, 4.8, 4.9, 4.95, 5, 5},
                                  {3, 4.15, 4.95, 5.4, 5.8, 6, 6.2, 6.4, 6.45, 6.5},
                                  {3.95, 5.5, 6.25, 6.8, 7.15, 7.45, 7.75, 7.8, 7.9, 7.95},
                                  {5, 6.8, 7.5, 8.05, 8.5, 8.85, 9, 9.15, 9.2, 9.25}},
                                 {1, 1}, {1, 1}};
// Twist term of CLR per degree against aspect ratio, curves of taper ratio.
// chart-data: published
constexpr XChart2 fig_7_1_3_2_11{
    "7.1.3.2-11", "CLRDER",
    {2, 3, 4, 5, 6, 7, 8, 9, 10},
    {0, 0.2, 0.4, 99},
    {{0.0014, 0.00175, 0.00205, 0.0022, 0.00215, 0.0021, 0.00215, 0.00225, 0.00255},
     {0.0017, 0.0022, 0.0025, 0.00285, 0.0032, 0.00323, 0.00325, 0.00335, 0.0036},
     {0.002, 0.00245, 0.0028, 0.00315, 0.0035, 0.0036, 0.00375, 0.00397, 0.0043},
     {0.002, 0.00245, 0.0028, 0.00315, 0.0035, 0.0036, 0.00375, 0.00397, 0.0043}},
    {0, 0}, {0, 0}};

// Sweep functions of the lift parameter at 0, 15, 30, 45 and 60 degrees; each
// a straight line between its two bracketing values, the last segment
// extended beyond 60 degrees.
float sweep_function(const float (&u)[5], float deg) {
  // The search stops at k = 3, so j + 1 stays inside the five entries. An angle on a breakpoint
  // starts the segment above it, and one below 0 would extend the first segment downward, which
  // the caller prevents by requiring sweep >= 0.
  int j = 0;
  for (int k = 1; k < 4; ++k)
    if (15.0f * static_cast<float>(k) <= deg) j = k;
  const float x0 = 15.0f * static_cast<float>(j);
  // For u_i at 50 degrees, j is 3 and x0 is 45, giving 0.1 + 0.02 / 15 * 5 = 0.1067.
  return u[j] + (u[j + 1] - u[j]) / 15.0f * (deg - x0);
}

// The missing-value marker is itself a float that arithmetic would accept, so operands are tested
// before they enter a sum or product.
bool present(float v) { return !is_marker(v); }

}  // namespace

WingClr wing_clr_terms(const WingClrIn& in) {
  const float c = std::cos(in.sweep), t = std::tan(in.sweep);
  const float b2 = 1.0f - in.mach * in.mach * c * c;
  const float a = in.aspect;
  WingClr o{UNUSED, UNUSED, UNUSED, UNUSED};
  // Written as negated comparisons so that a NaN also leaves here. The four members then stay
  // UNUSED together, and testing compress alone tells the caller whether the set was formed.
  if (!(b2 > 0.0f) || !(a > 0.0f)) return o;
  const float b = std::sqrt(b2);
  // At Mach 0, b is 1, numerator and denominator agree and the factor is 1. At Mach 0.6, no sweep
  // and aspect ratio 6, b is 0.8 and the factor is 1 + 2.16 / 10.88 = 1.199.
  o.compress = (1.0f + a * (1.0f - b2) / (2.0f * b * (a * b + 2.0f * c)) +
                ((a * b + 2.0f * c) / (a * b + 4.0f * c)) * t * t / 8.0f) /
               (1.0f + ((a + 2.0f * c) / (a + 4.0f * c)) * t * t / 8.0f);
  o.dihedral = PI * a * std::sin(in.sweep) / (12.0f * (a + 4.0f * c));
  static constexpr float u_i[5] = {0.05f, 0.06f, 0.0785714f, 0.1f, 0.12f};
  static constexpr float u_s[5] = {0.025f, 0.03f, 0.0357143f, 0.0444444f, 0.056f};
  const float deg = in.sweep * RAD;
  // The sweep tables are in degrees while in.sweep is in radians, hence deg. Without sweep the
  // result is 0.05 + 0.025 y1.
  o.lift = sweep_function(u_i, deg) + sweep_function(u_s, deg) * in.y1;
  o.twist = in.y2;
  return o;
}

// The order matters: the wing CLR is stored first because the panel loop reads it back for the
// sums, and the body combinations at the end read panel derivatives that must already be in their
// blocks, among them the CLP formed here and the CYP, CNP and CNR that SUBWBT forms at subsonic
// speed.
void CLRDER() {
  State& s = st();
  const int n = dynamic::angles();
  const bool body = given(flolog::LBODY);
  // The body adds no rolling moment due to yaw rate, which is why the wing-body CLR below is a
  // plain copy of the wing value.
  if (body)
    for (int i = 0; i < n; ++i) s.ibody.set(iom::CLR + i, 0.0f);

  if (dynamic::subsonic()) {
    const View<lay::SurfA> g = s.wingd.sub(surf::A);
    const float sweep = g.angle(surf::SWC4).rad();
    const float a = g.r(surf::AREXP), taper = g.r(surf::TAPEXP);
    const float b = s.option.r(option::BLREF), sref = s.option.r(option::SREF);
    if (given(flolog::LWING) && sweep >= 0.0f && b > 0.0f && sref > 0.0f) {
      WingClrIn in;
      in.mach = dynamic::mach();
      in.sweep = sweep;
      in.aspect = a;
      in.y1 = INTERX(fig_7_1_3_2_10, a, taper);
      in.y2 = INTERX(fig_7_1_3_2_11, a, taper);
      const WingClr f = wing_clr_terms(in);
      const float gamma = s.sbeta.sub(sbeta::WSET).r(sbeta::DIHED) / RAD;
      float theta = s.wingi.r(surfi::TWISTA);
      // A missing twist counts as an untwisted wing, so it drops the twist term instead of voiding
      // CLR.
      if (!present(theta)) theta = 0.0f;
      // Wing-based terms referred to SREF and BLREF: the lift term by
      // (b / BLREF)^2 (CL is already on SREF), the others also by S / SREF.
      const float span = 2.0f * s.wingi.r(surfi::SSPN) / b;
      const float area = g.r(surf::STHEO) / sref;
      for (int i = 0; i < n; ++i) {
        const float cl = s.iwing.r(iom::CL + i);
        const bool ok = present(cl) && present(f.compress) && present(gamma);
        const float clr = ok ? (f.lift * f.compress * cl * span * span +
                                (f.dihedral * gamma + f.twist * theta) * area * span * span) /
                                   RAD
                             : UNUSED;
        s.iwing.set(iom::CLR + i, clr);
        if (body) s.ibw.set(iom::CLR + i, clr);
      }
    }
    if ((given(flolog::LVTPLN) || given(flolog::LVFPLN)) && sweep >= 0.0f && b > 0.0f) {
      struct Panel {
        bool given;
        float l, z, y;
        Block& r;
      };
      const View<lay::SbetaSet> vt = s.sbeta.sub(sbeta::WSET), vf = s.sbeta.sub(sbeta::HSET);
      // y is the CYB of the first angle and serves the whole schedule; only the arms below change
      // with angle of attack. The reference member lets one loop write to both result blocks.
      Panel panels[] = {
          {given(flolog::LVTPLN), vt.r(sbeta::ARMV), vt.r(sbeta::HGTV), s.ivt.r(iom::CYB), s.ivt},
          {given(flolog::LVFPLN), vf.r(sbeta::ARMV), vf.r(sbeta::HGTV), s.ivf.r(iom::CYB), s.ivf}};
      for (int i = 0; i < n; ++i) {
        const float al = s.flgtcd.r(flgtcd::ALSCHD + i) * DEGRAD;
        const float c = std::cos(al), sn = std::sin(al);
        const float wing = s.iwing.r(iom::CLR + i);
        // A missing wing value counts as 0 in the sum, while the flag keeps a true zero apart from
        // having nothing to add.
        float sum = present(wing) ? wing : 0.0f;
        bool any = present(wing);
        for (Panel& p : panels) {
          if (!p.given || !present(p.l) || !present(p.z) || !present(p.y)) continue;
          // Turns the panel's arms through the angle of attack. With l = 10 and z = 2 at 10
          // degrees, zs falls to 0.233 and ls grows to 10.195.
          const float zs = p.z * c - p.l * sn, ls = p.l * c + p.z * sn;
          sum += -2.0f * p.y * zs * ls / (b * b);
          any = true;
          // At zero angle of attack zs equals z, so this CLP vanishes, whereas the CLR below keeps
          // the product of both arms.
          p.r.set(iom::CLP + i, 2.0f * p.y * zs * (zs - p.z) / (b * b));
          p.r.set(iom::CLR + i, -2.0f * p.y * ls * zs / (b * b));
        }
        // The horizontal tail has no term in this sum, so the combinations with and without it
        // share one value.
        s.ibwhv.set(iom::CLR + i, any ? sum : UNUSED);
        s.ibwv.set(iom::CLR + i, s.ibwhv.r(iom::CLR + i));
      }
    }
  }

  // The remaining sums all need a body value.
  if (!body) return;
  if (given(flolog::LHT)) {
    // The factor pair comes from a different record in each regime, the transonic case borrowing
    // the supersonic one. If either factor is missing, k stays UNUSED and the four pitch
    // derivatives of the body-tail block are left as they were.
    float k = UNUSED;
    if (dynamic::subsonic()) {
      k = present(s.wbhcal.r(wbhcal::KHB)) && present(s.wbhcal.r(wbhcal::KBH))
              ? s.wbhcal.r(wbhcal::KHB) + s.wbhcal.r(wbhcal::KBH)
              : UNUSED;
    } else if (dynamic::transonic()) {
      const CView<lay::SupwbbComb> bt = s.supwbb.sub(supwbb::BT);
      k = present(bt.r(supwbb::KWB)) && present(bt.r(supwbb::KBW))
              ? bt.r(supwbb::KWB) + bt.r(supwbb::KBW)
              : UNUSED;
    } else {
      k = present(s.wbhcal.r(wbhcal::stp::KHB)) && present(s.wbhcal.r(wbhcal::stp::KBH))
              ? s.wbhcal.r(wbhcal::stp::KHB) + s.wbhcal.r(wbhcal::stp::KBH)
              : UNUSED;
    }
    if (present(k))
      for (auto x : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD})
        if (present(s.iht.r(x)) && present(s.ibody.r(x)))
          s.ibh.set(x, s.ibody.r(x) + k * s.iht.r(x));
    // The lateral derivatives are added without the interference factor, so they are formed even
    // when k is missing.
    for (auto x : {iom::CYP, iom::CNP, iom::CNR})
      if (present(s.iht.r(x)) && present(s.ibody.r(x))) s.ibh.set(x, s.ibody.r(x) + s.iht.r(x));
  }
  if (given(flolog::LVTPLN)) {
    for (auto x : {iom::CLQ, iom::CMQ, iom::CLAD, iom::CMAD, iom::CLP, iom::CYP, iom::CNP,
                   iom::CNR}) {
      const float vt = s.ivt.r(x), vf = s.ivf.r(x), bd = s.ibody.r(x);
      // One panel is enough, the other counting as 0, but without a body value the entry is not
      // written.
      if ((present(vt) || present(vf)) && present(bd))
        s.ibv.set(x, (present(vt) ? vt : 0.0f) + bd + (present(vf) ? vf : 0.0f));
    }
  }
}

}  // namespace veldor
