// Sideslip derivatives of the vertical panels: the vertical tail or ventral
// fin from its lift-curve slope at an effective aspect ratio (its own, with
// the body and the horizontal tail's end-plate effect), an empirical factor
// and the sidewash factor; the twin vertical panels added to the vertical
// tail. Yawing and rolling moments follow from the panel's arm and height.
#include <cmath>

#include "lookup/lookup.hpp"
#include "subsonic/lateral.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {

using namespace surfm;

// Effective-aspect-ratio factor of a panel on the body: taper curves against
// the panel span over the body depth at the panel.
// chart-data: published
constexpr Chart2 fig_5_3_1_1_22A{"5.3.1.1-22A", "SUBLAT",
    {1, 0.6},
    {0, 0.125, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 3, 3.25, 3.5, 3.75, 4, 5, 7},
    {{0, 0.4, 0.72, 0.99, 1.19, 1.32, 1.4, 1.46, 1.5, 1.51, 1.48, 1.42, 1.27, 1.21, 1.17, 1.13,
      1.1, 1.04, 1.02},
     {0, 0.7, 0.94, 1.18, 1.35, 1.46, 1.54, 1.6, 1.63, 1.64, 1.6, 1.53, 1.36, 1.28, 1.21, 1.16,
      1.13, 1.06, 1.02}},
    {0, 0}, {0, 0}};

// Empirical side-force factor of the panel against the same span ratio.
// chart-data: published
constexpr Chart1 fig_5_3_1_1_22D{"5.3.1.1-22D", "SUBLAT",
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6},
    {0.75, 0.75, 0.75, 0.75, 0.75, 0.835, 0.92, 1, 1, 1, 1, 1, 1}, {0, 0}};

// End-plate factor of the horizontal tail: curves of the tail's chordwise
// place on the panel (fraction of the panel chord at its height) against
// minus its height over the panel span.
// chart-data: interpolated
constexpr Chart2 fig_5_3_1_1_22B{"5.3.1.1-22B", "SUBLAT",
    {0.5, 0.6, 0.7, 0.8},
    {0, -0.2, -0.3, -0.4, -0.5, -0.6, -0.65, -0.7, -0.75, -0.8, -0.85, -0.9, -1},
    {{1.05, 0.94, 0.9, 0.87, 0.86, 0.87, 0.9, 0.93, 0.98, 1.06, 1.16, 1.29, 1.7},
     {1.055, 0.934, 0.89, 0.857, 0.846, 0.857, 0.89, 0.923, 0.978, 1.066, 1.176, 1.319, 1.77},
     {1.06, 0.928, 0.88, 0.844, 0.832, 0.844, 0.88, 0.916, 0.976, 1.072, 1.192, 1.348, 1.84},
     {1.065, 0.922, 0.87, 0.831, 0.818, 0.831, 0.87, 0.909, 0.974, 1.078, 1.208, 1.377, 1.91}},
    {0, 2}, {0, 0}};

// Area factor of the end-plate effect against the horizontal tail's area
// over the panel's.
// chart-data: published
constexpr Chart1 fig_5_3_1_1_22C{"5.3.1.1-22C", "SUBLAT",
    {0, 0.2, 0.4, 0.6, 0.7, 0.8, 0.9, 1.2, 1.4, 1.6, 2},
    {0, 0.29, 0.52, 0.7, 0.77, 0.83, 0.87, 0.98, 1.04, 1.07, 1.13}, {0, 0}};

// Span-ratio factor of the twin panels against BVP / BV.
// chart-data: published
constexpr Chart1 fig_5_3_1_1_24A{"5.3.1.1-24A", "SUBLAT",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {1.5, 1.33, 1.197, 1.098, 1.03, 1, 1.03, 1.098, 1.197, 1.33, 1.5}, {0, 0}};

// Lift factor of the twin panels: trailing-edge angle curves against their
// effective aspect ratio.
// chart-data: published
constexpr Chart2 fig_5_3_1_1_24B{"5.3.1.1-24B", "SUBLAT",
    {20, 0}, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5},
    {{0.9, 1.64, 2.19, 2.63, 2.95, 3.22, 3.44, 3.61, 3.75, 3.86},
     {1, 1.72, 2.3, 2.75, 3.11, 3.39, 3.62, 3.82, 3.98, 4.11}},
    {0, 0}, {2, 2}};

// Body factor of the twin panels: curves of BH / l against BDV / BV.
// chart-data: interpolated
constexpr Chart2 fig_5_3_1_1_24C{"5.3.1.1-24C", "SUBLAT",
    {0.2, 0.4, 0.6, 0.8, 1}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {{1, 0.9, 0.818, 0.741, 0.68, 0.631, 0.593, 0.563, 0.542, 0.527, 0.51},
     {1, 0.9489, 0.9073, 0.877, 0.8549, 0.8349, 0.819, 0.8077, 0.8025, 0.7936, 0.7894},
     {1, 0.9655, 0.9375, 0.9204, 0.9086, 0.8969, 0.8873, 0.881, 0.8792, 0.8729, 0.8715},
     {1, 0.9739, 0.9528, 0.9415, 0.9342, 0.9262, 0.9195, 0.9153, 0.9148, 0.9099, 0.9095},
     {1, 0.979, 0.962, 0.954, 0.949, 0.943, 0.938, 0.935, 0.935, 0.931, 0.931}},
    {2, 0}, {0, 0}};


float alpha_rad(std::size_t k) { return st().flgtcd.r(flgtcd::ALSCHD + k) / RAD; }

// The panel's section lift-curve slope per degree at the current Mach index;
// UNUSED when neither the input nor the section module gave one.
float section_slope(CView<lay::SurfI> vi) {
  const int im = st().overly.ival(overly::IMACH);
  return im >= 1 && im <= 20 ? vi.r(surfi::CLALPA + (im - 1)) : UNUSED;
}

// The vertical tail or ventral fin alone.
void single_panel(const LateralSet& x, int n) {
  State& s = st();
  const View<lay::SbetaSet> sb = x.sb;
  const View<lay::SurfA> v = x.v, ht = x.ht;
  const CView<lay::VtI> vi = x.vi;
  const View<lay::Block> p = x.p;
  const float bv = vi.r(surfi::SSPN), inside = bv - vi.r(surfi::SSPNE);
  const float taper = v.r(surf::TAPTHE);
  if (inside > 0.0f) {
    const float r = bv / (2.0f * inside);
    sb.set(sbeta::KBODYV, TLINEX(fig_5_3_1_1_22A, taper, r, kSublat));
    sb.set(sbeta::KPANEL, TBFUNX(r, fig_5_3_1_1_22D, kSublat).y);
  } else {
    // A panel with no part inside the body: span over body depth without
    // bound, read at the charts' far end.
    sb.set(sbeta::KBODYV, TLINEX(fig_5_3_1_1_22A, taper, fig_5_3_1_1_22A.x2[18], kSublat));
    sb.set(sbeta::KPANEL, TBFUNX(fig_5_3_1_1_22D.x[12], fig_5_3_1_1_22D, kSublat).y);
  }

  const float zh =
      s.syntss.r(syntss::ZH) -
      std::sin(s.syntss.r(syntss::ALIH) / RAD) *
          ((s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)) * ht.angle(surf::SWLEI).tan() +
           ht.r(surf::XCENEX) - ht.r(surf::MACEXP) / 4.0f);
  const float sv = v.r(surf::STHEO);
  // The tail's chordwise place on the panel exists only for a tail at or
  // above the reference plane; one below it, even when its incidence lifts
  // its mean chord above, is no end plate.
  const bool placed = !is_marker(sb.r(sbeta::XHTV)) && !is_marker(sb.r(sbeta::CHTV));
  if (x.lhtend != 0 && zh >= 0.0f && placed) {
    sb.set(sbeta::KENDP, TLINEX(fig_5_3_1_1_22B, sb.r(sbeta::XHTV) / sb.r(sbeta::CHTV),
                                -zh / bv, kSublat));
    sb.set(sbeta::KAREA,
           TBFUNX((ht.r(surf::STHIN) + ht.r(surf::SOUTB)) / sv, fig_5_3_1_1_22C, kSublat).y);
  } else {
    sb.set(sbeta::KENDP, 0.0f);
    sb.set(sbeta::KAREA, 0.0f);
  }
  const float aeff = ((sb.r(sbeta::KENDP) - 1.0f) * sb.r(sbeta::KAREA) + 1.0f) *
                     v.r(surf::ARTHEO) * sb.r(sbeta::KBODYV);
  sb.set(sbeta::AREFF, aeff);

  // Sidewash factor: the terms of the surface only where it was given, its
  // height on the body only where there is a body.
  float sidewash = 0.724f;
  if (x.lsurf != 0) {
    sidewash += 3.06f * (sv / x.g.r(surf::STHEO)) / (1.0f + x.g.angle(surf::SWC4).cos()) +
                0.009f * x.g.r(surf::ARTHEO);
    if (flag_set(flolog::LBODY)) sidewash += 0.4f * sb.r(sbeta::ZC4R) / sb.r(sbeta::DMAX);
  }
  sb.set(sbeta::SIDEW, sidewash);

  const float kv = RAD * section_slope(vi) / (2.0f * PI);
  const float beta = x.gb.r(surf::BETA);
  const float t2 = v.angle(surf::SWC2).tan();
  const float q = aeff / kv;
  sb.set(sbeta::CLAV,
         2.0f * PI * aeff / (2.0f + std::sqrt(q * q * (1.0f + t2 * t2 / (beta * beta)) + 4.0f)));

  const float blref = s.option.r(option::BLREF);
  const float arm = sb.r(sbeta::ARMV), height = sb.r(sbeta::HGTV);
  const float cyb = -sb.r(sbeta::KPANEL) * sb.r(sbeta::CLAV) * sidewash * sv / (RAD * sref());
  p.set(iom::CYB, cyb);
  p.set(iom::CNB, -cyb * arm / blref);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float a = alpha_rad(k);
    p.set(iom::CLB + k, cyb * (height * std::cos(a) - arm * std::sin(a)) / blref);
  }

  // A pair of panels at the dihedral angle PHIV (vertical tail) or PHIF
  // (ventral fin).
  const float phi = s.syntss.r(x.isel == 0 ? syntss::PHIV : syntss::PHIF);
  if (phi == UNUSED) return;
  const float c = std::cos(phi / RAD), f = 2.0f * c * c;
  p.set(iom::CYB, f * p.r(iom::CYB));
  p.set(iom::CNB, f * p.r(iom::CNB));
  for (int i = 0; i < n; ++i)
    p.set(iom::CLB + i, f * p.r(iom::CLB + i));
}

// The twin vertical panels, added to the vertical tail's derivatives.
void twin_panels(const LateralSet& x, int n) {
  State& s = st();
  // The twin panels are words of the vertical tail's input (VTI from word 0).
  const View<lay::SbetaSet> sb = x.sb;
  const View<lay::Block> p = x.p;
  const Vti& vi = s.vti;
  const float bv = vi.r(vti::BV), sv = vi.r(vti::SV);
  sb.set(sbeta::C24A, TBFUNX(vi.r(vti::BVP) / bv, fig_5_3_1_1_24A, kSublat).y);
  sb.set(sbeta::ARTWIN, bv * bv / sv);
  const float ae = sb.r(sbeta::ARTWIN) * sb.r(sbeta::C24A);
  sb.set(sbeta::AREFF, ae);
  sb.set(sbeta::C24B, TLINEX(fig_5_3_1_1_24B, vi.r(vti::VPHITE), ae, kSublat));
  sb.set(sbeta::C24C, TLINEX(fig_5_3_1_1_24C, vi.r(vti::BH) / s.bdata.r(bdata::BODLEN),
                             vi.r(vti::BDV) / bv, kSublat));
  const float f = -2.0f * sv * sb.r(sbeta::C24B) * sb.r(sbeta::C24C) / (RAD * sref());
  const float blref = s.option.r(option::BLREF);
  const float vlp = vi.r(vti::VLP), zp = vi.r(vti::ZP);
  p.set(iom::CYB, p.r(iom::CYB) + f);
  p.set(iom::CNB, p.r(iom::CNB) - vlp * f / blref);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float a = alpha_rad(k);
    p.set(iom::CLB + k, p.r(iom::CLB + k) + (zp * std::cos(a) - vlp * std::sin(a)) * f / blref);
  }
}

}  // namespace

void lateral_panel(const LateralSet& x) {
  if (x.lpanel == 0 && x.ltwin == 0) return;
  // Without a section lift-curve slope the panel has no side force to give:
  // its derivatives, and with them those of the configurations that hold
  // it, stay UNUSED.
  if (x.lpanel != 0 && section_slope(x.vi) == UNUSED) return;
  const int n = angle_count();
  x.p.set(iom::CYB, 0.0f);
  x.p.set(iom::CNB, 0.0f);
  for (int i = 0; i < n; ++i) x.p.set(iom::CLB + static_cast<std::size_t>(i), 0.0f);
  if (x.lpanel != 0) single_panel(x, n);
  if (x.ltwin != 0) twin_panels(x, n);
}

}  // namespace veldor
