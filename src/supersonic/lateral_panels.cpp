// Supersonic sideslip derivatives of the vertical tail (SUPLAV) and the
// ventral fin (SUPLAF), one method on two records: the panel's lift-curve
// slope applied to its exposed area, the part in the influence of the wing
// root weighted by MASRAT, the part in that of the horizontal-tail root by
// MASRAT of the tail, the rest by the body factor. They add to the
// configurations that SUPLAT left.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "supersonic/lateral.hpp"
#include "supersonic/supersonic.hpp"
#include "supersonic/surface.hpp"

namespace veldor {
namespace supersonic {
namespace {

// Charts 5.3.1.1-25: the factor against the root offset of the panel over
// its own semi-span, one chart per family member (surface on the same side,
// in the middle or on the opposite side of the body, at the root offsets
// over the surface's semi-span 0, 0.2, 0.4, 0.6 and 0.8).
// chart-data: published
constexpr Chart1 fig_25B{"5.3.1.1-25B", "MASRAT", {0, 0.2, 0.4, 0.6, 0.8, 1},
                         {1, 1.44, 1.97, 2.58, 3.25, 4}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25C{"5.3.1.1-25C", "MASRAT", {0, 0.1, 0.2, 0.4, 0.525, 0.61, 0.675, 0.74, 1},
                         {0.39, 0.96, 1.3, 1.9, 2.28, 2.56, 2.77, 3, 3.9}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25E{"5.3.1.1-25E", "MASRAT", {0, 0.23, 0.33, 0.41, 0.53, 0.68, 0.7, 0.745, 1},
                         {0.51, 1.23, 1.6, 1.83, 2.25, 2.75, 2.85, 3, 4}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25F{"5.3.1.1-25F", "MASRAT", {0, 0.22, 0.32, 0.4, 0.52, 0.66, 0.7, 0.735, 1},
                         {0.505, 1.19, 1.5, 1.79, 2.2, 2.68, 2.84, 3, 4}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25H{"5.3.1.1-25H", "MASRAT", {0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.5, 1},
                         {0.5, 0.84, 0.93, 0.99, 1.01, 1.02, 1.06, 1.06}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25I{"5.3.1.1-25I", "MASRAT", {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1},
                         {0.5, 0.8, 1, 1.1, 1.18, 1.2, 1.22, 1.23}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25J{"5.3.1.1-25J", "MASRAT", {0, 0.2, 0.3, 0.4, 0.5, 0.7, 1},
                         {0.5, 1.02, 1.2, 1.33, 1.4, 1.45, 1.45}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25K{"5.3.1.1-25K", "MASRAT", {0, 0.3, 0.4, 0.5, 0.7, 1},
                         {0.5, 1.26, 1.43, 1.55, 1.66, 1.7}, {0, 0}};
// chart-data: published
constexpr Chart1 fig_25M{"5.3.1.1-25M", "MASRAT", {0, 1}, {0.5, 5.75}, {0, 0}};
// Body factor: slender-body theory (1 + 6 t + t^2) / 2 at its three points.
// chart-data: published
constexpr Chart1 fig_25A{"5.3.1.1-25A", "SUPLAV", {0, 0.4, 1}, {0.5, 1.79, 4}, {0, 1}};

// Curves of the family held as straight pieces through their points,
// constant beyond 0 and 1.
struct Polyline3 {
  float x1, y0, y1, y2;  // (0, y0), (x1, y1), (1, y2)
  float at(float x) const {
    if (x <= 0.0f) return y0;
    if (x >= 1.0f) return y2;
    return x <= x1 ? y0 + (y1 - y0) * x / x1 : y1 + (y2 - y1) * (x - x1) / (1.0f - x1);
  }
};
constexpr Polyline3 kC1{0.74f, 0.52f, 3.0f, 4.0f};
constexpr Polyline3 kO1{0.45f, 1.03f, 3.0f, 6.0f};
constexpr Polyline3 kO3{0.56f, 0.5f, 3.0f, 5.2f};
constexpr Polyline3 kO4{0.63f, 0.5f, 3.0f, 4.7f};
constexpr Polyline3 kO5{0.67f, 0.5f, 3.0f, 4.5f};

constexpr float kFamilyX1[5] = {0, 0.2f, 0.4f, 0.6f, 0.8f};

template <std::size_t N>
float read(const Chart1<N>& c, float x, const char* r) {
  return TBFUNX(x, c, r).y;
}

// One family (z = 0, 1 or -1) at (x1, x2).
float family(int z, float x1, float x2) {
  constexpr const char* r = "MASRAT";
  float y[5];
  const char* fig;
  if (z == 0) {
    y[0] = read(fig_25B, x2, r);
    y[1] = read(fig_25C, x2, r);
    y[2] = kC1.at(x2);
    y[3] = read(fig_25E, x2, r);
    y[4] = read(fig_25F, x2, r);
    fig = "MID ";
  } else if (z > 0) {
    y[0] = 1.0f;
    y[1] = read(fig_25H, x2, r);
    y[2] = read(fig_25I, x2, r);
    y[3] = read(fig_25J, x2, r);
    y[4] = read(fig_25K, x2, r);
    fig = "SAME";
  } else {
    y[0] = kO1.at(x2);
    y[1] = read(fig_25M, x2, r);
    y[2] = kO3.at(x2);
    y[3] = kO4.at(x2);
    y[4] = kO5.at(x2);
    fig = "OPST";
  }
  return TBFUNX(x1, Reals(kFamilyX1), Reals(y), 0, 0, fig, r).y;
}

// Position parameter of a surface at height h above the panel's root
// offset r (h / r, with the sign of the panel's direction): at a zero root
// offset the middle family at zero height, else the end family of its side.
float position(float h, float r, bool up) {
  float z;
  if (r > 0.0f)
    z = h / r;
  else
    z = h == 0.0f ? 0.0f : (h > 0.0f ? 1.0f : -1.0f);
  return up ? z : -z;
}

// One vertical panel with the configurations it joins.
struct Panel {
  CView<lay::VtI> in;
  CView<lay::SurfA> g;
  View<lay::SbetaSla> sb;
  View<lay::Iom> res;  // IVT or IVF
  float xp, zp;        // root position
  bool up;             // the panel points up
  bool fin;            // the ventral fin (its own CLB only with the horizontal tail)
  const char* routine;
};

void panel_lateral(const Panel& p) {
  using namespace sbeta::sla;
  State& s = st();
  const Flolog& fl = s.flolog;
  const bool wing = fl.ival(flolog::LWING) == 1, ht = fl.ival(flolog::LHT) == 1;
  const std::size_t im =
      static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20) - 1);
  const int n = angle_count();
  const float sspn = p.in.r(surfi::SSPN), r = sspn - p.in.r(surfi::SSPNE);
  const float x2 = r / sspn;
  const float se = p.g.r(surf::SEXP), clav = p.sb.r(CLAV);
  const float svwb = p.in.r(vti::SVWB + im), svb = p.in.r(vti::SVB + im);
  const float svhb = p.in.r(vti::SVHB + im);
  const Syntss& y = s.syntss;

  // Without a wing no part of the panel is in a wing root's influence.
  float fw = 0.0f;
  if (wing) {
    const float x1 = r / s.wingi.r(surfi::SSPN);
    fw = MASRAT(x1, x2, position(-y.r(syntss::ZW), r, p.up));
  }
  p.sb.set(FW, fw);
  p.sb.set(FB, panel_body_factor(x2, p.routine));
  p.sb.set(FEFF, (fw * svwb + p.sb.r(FB) * svb) / se);
  const float y0 = -clav * p.sb.r(FEFF);
  p.sb.set(Y0, y0);
  float yh = y0;
  if (ht) {
    const float zh = y.r(syntss::ZH) -
                     std::sin(y.r(syntss::ALIH) / RAD) *
                         (s.htdata.r(surf::XCENEX) +
                          s.htdata.angle(surf::SWLEI).tan() *
                              (s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE)));
    const float x1 = r / s.hti.r(surfi::SSPN);
    p.sb.set(FH, MASRAT(x1, x2, position(zh, r, p.up)));
    yh = y0 - clav * p.sb.r(FH) * svhb / se;
  }

  // Arms of the panel's exposed centroid: aft of XCG, and above ZCG on the
  // side the panel points to.
  const float l = p.xp - y.r(syntss::XCG) + r * p.g.angle(surf::SWLEI).tan() + p.g.r(surf::XCENEX);
  const float zarm =
      p.zp + (p.up ? 1.0f : -1.0f) * (r + p.g.r(surf::YMACEX)) - y.r(syntss::ZCG);
  p.sb.set(LARM, l);
  p.sb.set(ZARM, zarm);

  const float blref = s.option.r(option::BLREF);
  const View<lay::Iom> bwv = s.ibwv.part<lay::Iom>(), bwhv = s.ibwhv.part<lay::Iom>();
  p.res.set(iom::CYB, y0);
  p.res.set(iom::CNB, -l * y0 / blref);
  bwv.set(iom::CYB, lateral_sum(bwv.r(iom::CYB), y0));
  bwv.set(iom::CNB, lateral_sum(bwv.r(iom::CNB), -l * y0 / blref));

  // The rolling moment needs the wing's span and a straight-tapered wing.
  if (!wing || !s.wingi.is_text(surfi::TYPE, "STRA")) return;
  const float k = 2.0f * s.wingi.r(surfi::SSPN) / blref;
  auto arm = [&](int i) {
    const float a = s.flgtcd.r(flgtcd::ALSCHD + i) / RAD;
    return (zarm * std::cos(a) - l * std::sin(a)) / (2.0f * s.wingi.r(surfi::SSPN)) * k;
  };
  for (int i = 0; i < n; ++i) {
    if (!p.fin || ht) p.res.set(iom::CLB + i, y0 * arm(i));
    bwv.set(iom::CLB + i, lateral_sum(bwv.r(iom::CLB + i), y0 * arm(i)));
  }
  if (!ht) return;
  p.res.set(iom::CYB, yh);
  p.res.set(iom::CNB, -l * yh / blref);
  bwhv.set(iom::CYB, lateral_sum(bwhv.r(iom::CYB), yh));
  bwhv.set(iom::CNB, lateral_sum(bwhv.r(iom::CNB), -l * yh / blref));
  for (int i = 0; i < n; ++i) {
    p.res.set(iom::CLB + i, yh * arm(i));
    bwhv.set(iom::CLB + i, lateral_sum(bwhv.r(iom::CLB + i), yh * arm(i)));
  }
}

}  // namespace

float MASRAT(float x1, float x2, float z) {
  if (z == 0.0f) return family(0, x1, x2);
  if (z == 1.0f) return family(1, x1, x2);
  if (z == -1.0f) return family(-1, x1, x2);
  const float zs[3] = {-1.0f, 0.0f, 1.0f};
  const float f[3] = {family(-1, x1, x2), family(0, x1, x2), family(1, x1, x2)};
  return TBFUNX(z, Reals(zs), Reals(f), 0, 0, "3 PT", "MASRAT").y;
}

float panel_body_factor(float x2, const char* routine) { return TBFUNX(x2, fig_25A, routine).y; }

}  // namespace supersonic

void SUPLAV() {
  State& s = st();
  const Syntss& y = s.syntss;
  supersonic::panel_lateral({s.vti.sub(vti::VT), s.vtdata.sub(vtdata::VT), s.sbeta.sub(sbeta::SLA),
                             s.ivt.part<lay::Iom>(), y.r(syntss::XV), y.r(syntss::ZV),
                             y.lval(syntss::VERTUP), false, "SUPLAV"});
}

void SUPLAF() {
  State& s = st();
  const Syntss& y = s.syntss;
  supersonic::panel_lateral({s.vti.sub(vti::VF), s.vtdata.sub(vtdata::VF), s.sbeta.sub(sbeta::SLAH),
                             s.ivf.part<lay::Iom>(), y.r(syntss::XVF), y.r(syntss::ZVF),
                             !y.lval(syntss::VERTUP), true, "SUPLAF"});
}

}  // namespace veldor
