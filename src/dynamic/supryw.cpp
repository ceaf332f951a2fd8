// Supersonic roll-rate derivatives of the wing (SUPRYW) and the horizontal
// tail (SUPHYW): CLP at the first angle, CYP and CNP at every angle.
#include <cmath>

#include "dynamic/methods.hpp"
#include "dynamic/records.hpp"
#include "lookup/lookup.hpp"

namespace veldor {
namespace {

using dynamic::given;

// Yawing-moment function of a subsonic leading edge against m.
// chart-data: published
constexpr Chart1 fig_7_1_2_3_16{"7.1.2.3-16", "SUPRYW",
                                {0.301, 0.498, 0.75, 0.846, 0.922, 0.949, 0.974, 0.987, 0.997},
                                {-0.168, -0.135, -0.0851, -0.0626, -0.0385, -0.0293, -0.019,
                                 -0.0115, -0.000575},
                                {1, 1}};

bool present(float v) { return !is_marker(v); }

// Readers of the supersonic roll charts; UNUSED while no table is held.
float roll_damping_sup(float /*ba*/, float /*atan2*/, float /*taper*/) { return UNUSED; }
float side_force_chain(float /*le_deg*/, float /*mach*/, float /*ba*/, float /*taper*/,
                       View<lay::Dyn> /*w*/) {
  return UNUSED;
}
float yaw_supersonic_edge(float /*ba*/, float /*m*/, float /*taper*/) { return UNUSED; }
float yaw_subsonic_edge(float /*ba*/, float /*m*/, float /*taper*/) { return UNUSED; }

void supersonic_roll(const dynamic::Surface& f, const char* routid) {
  State& s = st();
  const float sspn = f.in.r(surfi::SSPN);
  if (given(flolog::LBODY) && sspn > 0.0f && (sspn - f.in.r(surfi::SSPNE)) / sspn > 0.3f) return;
  const float tan_le = f.g.angle(surf::SWLEI).tan() == 0.0f ? 1.0e-5f : f.g.angle(surf::SWLEI).tan();
  const float cot = 1.0f / tan_le;
  const float beta = f.sup.r(supwh::BETA);
  const float a = f.g.r(surf::ARTHEO), lamt = f.g.r(surf::TAPTHE);
  const float area = f.g.r(surf::STHEO);
  const float sref = s.option.r(option::SREF), blref = s.option.r(option::BLREF);
  if (!present(beta) || !(beta > 0.0f) || !(sref > 0.0f) || !(blref > 0.0f)) return;
  const float ba = beta * a;
  const float ff = 4.0f * area * sspn * sspn / (sref * RAD * blref * blref);
  const int n = dynamic::angles();

  // Roll damping at the first angle.
  const float y = roll_damping_sup(ba, a * f.g.angle(surf::SWC2I).tan(), lamt);
  const float fle = f.sup.r(supwh::FLE);
  const float clp = present(y) && present(fle) ? a * fle * y * ff : UNUSED;
  f.r.set(iom::CLP, clp);

  // Side force due to roll.
  const float y10c = side_force_chain(f.g.angle(surf::SWLEI).deg(), dynamic::mach(), ba, lamt, f.w);
  if (present(y10c))
    for (int i = 0; i < n; ++i)
      f.r.set(iom::CYP + i, s.flgtcd.r(flgtcd::ALSCHD + i) * sspn * area * y10c /
                                (blref * sref * 1641.645f));

  // Yawing moment due to roll.
  const float m = beta * cot;
  float v = UNUSED;
  if (m >= 1.0f) {
    const float y17 = yaw_supersonic_edge(ba, m, lamt);
    f.w.set(dyn::F2317, y17);
    const float xcg = s.syntss.r(syntss::XCG);
    if (present(y17) && present(y10c))
      v = ((y10c * (2.0f * xcg / (blref * a * (1.0f + lamt)) - 0.5f * tan_le)) * blref /
               (2.0f * sspn) +
           beta * y17) *
          ff;
  } else {
    const float y14 = yaw_subsonic_edge(ba, m, lamt);
    const float g = INTERX(fig_7_1_2_3_16, m, routid);
    f.w.set(dyn::F2314, y14);
    f.w.set(dyn::AG, a * g);
    f.w.set(dyn::AGT2, a * g * tan_le * tan_le);
    if (present(y14)) {
      f.w.set(dyn::TF2314, tan_le * y14);
      f.w.set(dyn::CNPSUM, tan_le * y14 + a * g + a * g * tan_le * tan_le);
      v = f.w.r(dyn::CNPSUM) * ff;
    }
  }
  if (present(v) && present(clp))
    for (int i = 0; i < n; ++i)
      f.r.set(iom::CNP + i, s.flgtcd.r(flgtcd::ALSCHD + i) * (v - clp) / RAD);
}

}  // namespace

void SUPRYW() { supersonic_roll(dynamic::wing_surface(), "SUPRYW"); }
// The tail's CLP takes the same form as the wing's on the tail's own area and
// span (as at subsonic speed); HORTYW applies the wing-span interference.
void SUPHYW() { supersonic_roll(dynamic::tail_surface(), "SUPHYW"); }

}  // namespace veldor
