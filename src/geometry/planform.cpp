// Planform geometry of a lifting surface: areas, spans, chords, taper and
// aspect ratios, mean aerodynamic chords and their positions, and the sweep
// of every chord line of each panel, from the planform inputs.
#include <algorithm>
#include <cmath>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "geometry/planform.hpp"
#include "lookup/lookup.hpp"
#include "subsonic/max_lift_charts.hpp"

namespace veldor {

namespace {

// A value above this counts as given (below it SSPNOP means one panel).
constexpr float kGiven = 10.0f * UNUSED;
// Two chord fractions closer than this name the same chord line.
constexpr float kSameLine = 1.0e-6f;
// The angle record's tolerance: a sine this close to 1 is a right angle.
constexpr float kAngleEps = 1.5258789e-5f;

// Completes record a from its tangent.
void from_tangent(AngleView a, float t) {
  a.set_tan(t);
  ANGLES(5, a);
}

// True when the angle record would take a line of this tangent as a right angle.
bool right_angle(float t) {
  t = std::min(std::fabs(t), 1048576.0f);  // the record's largest tangent
  const float s = t / std::sqrt(1.0f + t * t);
  return !(s < 1.0f - kAngleEps);
}

// True when the completed angle record a is less than a right angle either way.
bool below_right_angle(CAngleView a) { return std::fabs(a.deg()) < 90.0f && a.cos() > 0.0f; }

// The planform inputs and the values of the panels that everything else
// follows from.
struct Panels {
  bool two = false;  // inboard and outboard panel
  float chrdtp, sspnop, sspne, sspn, chrdbp, chrdr, chstat;
  float sspni, sspnie, ssrati;
  float tapith, chrdre, tapiex, tapout;
  float sexin, soutb, sexp, sthin, stheo;
  float arexin, aroutb;
  float ki, ko;  // tangent change per unit chord fraction of each panel
};

// Steps that every planform value rests on; valid only for inputs that
// check_inputs() accepts.
Panels panels(CView<lay::SurfI> p) {
  Panels v;
  v.chrdtp = p.r(surfi::CHRDTP);
  v.sspnop = p.r(surfi::SSPNOP);
  v.sspne = p.r(surfi::SSPNE);
  v.sspn = p.r(surfi::SSPN);
  v.two = v.sspnop >= kGiven;
  v.chrdbp = v.two ? p.r(surfi::CHRDBP) : v.chrdtp;
  v.chrdr = p.r(surfi::CHRDR);
  v.chstat = p.r(surfi::CHSTAT);
  v.sspni = v.sspn - v.sspnop;
  v.sspnie = v.sspne - v.sspnop;
  v.ssrati = v.sspnie / v.sspni;
  v.tapith = v.chrdbp / v.chrdr;
  v.chrdre = v.chrdr * (v.tapith + (1.0f - v.tapith) * v.ssrati);
  v.tapiex = v.chrdbp / v.chrdre;
  v.tapout = v.chrdbp == 0.0f ? 1.0f : v.chrdtp / v.chrdbp;
  v.sexin = (v.chrdre + v.chrdbp) * v.sspnie;
  v.soutb = (v.chrdbp + v.chrdtp) * v.sspnop;
  v.sexp = v.sexin + v.soutb;
  v.sthin = (v.chrdr + v.chrdbp) * v.sspni;
  v.stheo = v.sthin + v.soutb;
  v.arexin = 4.0f * v.sspnie * v.sspnie / v.sexin;
  v.aroutb = v.two ? 4.0f * v.sspnop * v.sspnop / v.soutb : 1.0f;
  v.ki = 4.0f * (1.0f - v.tapiex) / (v.arexin * (1.0f + v.tapiex));
  v.ko = v.two ? 4.0f * (1.0f - v.tapout) / (v.aroutb * (1.0f + v.tapout)) : 0.0f;
  return v;
}

// Faults of the inputs alone, before any division.
std::string_view check_inputs(CView<lay::SurfA> g, CView<lay::SurfI> p) {
  const float chrdtp = p.r(surfi::CHRDTP), sspnop = p.r(surfi::SSPNOP);
  const float sspne = p.r(surfi::SSPNE), sspn = p.r(surfi::SSPN);
  const float chrdr = p.r(surfi::CHRDR);
  const bool two = sspnop >= kGiven;
  const float chrdbp = two ? p.r(surfi::CHRDBP) : chrdtp;
  if (!(chrdr >= kGiven)) return "THE ROOT CHORD CHRDR IS ZERO OR NEGATIVE";
  // A pointed tip or break is written as a chord of 0; a chord not given
  // leaves the outline undefined.
  if (chrdtp == UNUSED) return "THE TIP CHORD CHRDTP IS NOT GIVEN";
  if (two && chrdbp == UNUSED) return "THE BREAK CHORD CHRDBP IS NOT GIVEN";
  if (!(chrdtp >= 0.0f) || !(chrdbp >= 0.0f)) return "A CHORD (CHRDTP OR CHRDBP) IS NEGATIVE";
  if (!(sspn >= kGiven)) return "THE SEMI-SPAN SSPN IS ZERO OR NEGATIVE";
  if (!(sspne >= kGiven)) return "THE EXPOSED SEMI-SPAN SSPNE IS ZERO OR NEGATIVE";
  if (sspne > sspn) return "THE EXPOSED SEMI-SPAN SSPNE EXCEEDS THE SEMI-SPAN SSPN";
  if (sspnop < 0.0f) return "THE OUTBOARD PANEL SEMI-SPAN SSPNOP IS NEGATIVE";
  // A double-delta or cranked planform is one of two panels.
  if (!two && (p.is_text(surfi::TYPE, "DOUB") || p.is_text(surfi::TYPE, "CRAN")))
    return "A DOUBLE-DELTA OR CRANKED PLANFORM (TYPE 2 OR 3) NEEDS ITS OUTBOARD PANEL SSPNOP";
  if (two && !(sspne - sspnop >= kGiven))
    return "THE SPAN BREAK (SSPNE-SSPNOP) IS AT OR INSIDE THE BODY SIDE";
  if (two && !(chrdbp + chrdtp >= kGiven))
    return "THE OUTBOARD PANEL HAS NO AREA (CHRDBP AND CHRDTP ZERO)";
  if (!below_right_angle(g.angle(surf::SAVSIR)))
    return "THE INBOARD SWEEP SAVSI IS 90 DEGREES OR MORE";
  if (two && !below_right_angle(g.angle(surf::SAVSOR)))
    return "THE OUTBOARD SWEEP SAVSO IS 90 DEGREES OR MORE";
  return {};
}

// The chord fractions of the lines whose sweep records WTGEOM fills, in the
// order of the records: leading edge, quarter chord, half chord, trailing edge.
constexpr float kLines[4] = {0.0f, 0.25f, 0.5f, 1.0f};
constexpr Ang<lay::SurfA> kComb[5] = {surf::SWLE, surf::SWC4, surf::SWC2, surf::SWTE, surf::SWTM};
constexpr Ang<lay::SurfA> kInb[5] = {surf::SWLEI, surf::SWC4I, surf::SWC2I, surf::SWTEI,
                                     surf::SWTMI};
constexpr Ang<lay::SurfA> kOut[5] = {surf::SWLEO, surf::SWC4O, surf::SWC2O, surf::SWTEO,
                                     surf::SWTMO};

// Mean aerodynamic chord of a trapezoid of root chord c and taper l, and the
// spanwise station of that chord on a panel of semi-span s.
float mac(float c, float l) { return (2.0f / 3.0f) * c * (l * l + l + 1.0f) / (l + 1.0f); }
float ymac(float s, float l) { return s * (1.0f + 2.0f * l) / (3.0f * (1.0f + l)); }

}  // namespace

std::string_view planform_fault(CView<lay::SurfA> g, CView<lay::SurfI> p) {
  std::string_view f = check_inputs(g, p);
  if (!f.empty()) return f;
  const Panels v = panels(p);
  const float tsi = g.angle(surf::SAVSIR).tan(), tso = g.angle(surf::SAVSOR).tan();
  const float ni[5] = {kLines[0], kLines[1], kLines[2], kLines[3], g.r(surf::XOVC)};
  const float no[5] = {kLines[0], kLines[1], kLines[2], kLines[3], p.r(surfi::XOVCO)};
  for (int l = 0; l < 5; ++l) {
    if (right_angle(tsi + (v.chstat - ni[l]) * v.ki) ||
        (v.two && right_angle(tso + (v.chstat - no[l]) * v.ko)))
      return "A CHORD LINE IS SWEPT 90 DEGREES OR MORE";
  }
  if (v.two) {
    const float span = v.sspnie / 2.0f + v.sspnop;
    const float cr = v.chrdtp + span * (v.chrdbp - v.chrdtp) / v.sspnop;
    if (cr == 0.0f || cr + v.chrdtp == 0.0f)
      return "THE OUTBOARD PANEL CONTINUED INBOARD HAS NO ROOT CHORD OR NO AREA";
  }
  return {};
}

void SETUP1() {
  State& s = st();
  s.wingd.set(surf::XOVC, s.wingi.r(surfi::XOVC));
  s.htdata.set(surf::XOVC, s.hti.r(surfi::XOVC));
  s.vtdata.sub(vtdata::VT).set(surf::XOVC, s.vti.r(surfi::XOVC));
  s.vtdata.sub(vtdata::VF).set(surf::XOVC, s.vti.sub(vti::VF).r(surfi::XOVC));
  for (const View<lay::SurfA> g : {s.wingd.sub(surf::A), s.htdata.sub(surf::A),
                                   s.vtdata.sub(vtdata::VT), s.vtdata.sub(vtdata::VF)}) {
    for (Ang<lay::SurfA> r : {surf::SAVSIR, surf::SAVSOR, surf::SWAUX}) ANGLES(1, g.angle(r));
  }
  const int n = case_angle_count();
  const float aliw = s.syntss.r(syntss::ALIW), alih = s.syntss.r(syntss::ALIH);
  const float albody = s.bdata.r(bdata::ALBOFF);
  for (int i = 0; i < n; ++i) {
    const float al = s.flgtcd.r(flgtcd::ALSCHD + i);
    s.wingd.set(surf::ALOCAL + i, al + aliw);
    s.htdata.set(surf::ALOCAL + i, al + alih);
    s.bdata.set(bdata::ALPHAB + i, al + albody);
  }
}

void WTGEOM(View<lay::SurfA> g, View<lay::SurfI> p) {
  if (!planform_fault(g, p).empty()) return;
  const Panels v = panels(p);
  if (!v.two) p.set(surfi::CHRDBP, v.chrdtp);

  g.set(surf::SSPNI, v.sspni);
  g.set(surf::SSPNIE, v.sspnie);
  g.set(surf::SSRATI, v.ssrati);
  g.set(surf::TAPITH, v.tapith);
  g.set(surf::CHRDRE, v.chrdre);
  g.set(surf::TAPIEX, v.tapiex);
  g.set(surf::TAPOUT, v.tapout);
  const float tapexp = v.tapiex * v.tapout;
  g.set(surf::TAPEXP, tapexp);
  g.set(surf::TAPTHE, v.chrdtp / v.chrdr);
  g.set(surf::SEXIN, v.sexin);
  g.set(surf::SOUTB, v.soutb);
  g.set(surf::SEXP, v.sexp);
  g.set(surf::STHIN, v.sthin);
  g.set(surf::STHEO, v.stheo);
  g.set(surf::AREXIN, v.arexin);
  g.set(surf::AROUTB, v.aroutb);
  g.set(surf::AREXP, 4.0f * v.sspne * v.sspne / v.sexp);
  g.set(surf::ARTHEO, 4.0f * v.sspn * v.sspn / v.stheo);

  // Sweep of the leading edge, quarter chord, half chord, trailing edge and
  // maximum-thickness line of each panel and of the whole surface.
  const AngleView savsi = g.angle(surf::SAVSIR), savso = g.angle(surf::SAVSOR);
  const float tsi = savsi.tan(), tso = savso.tan();
  for (int l = 0; l < 5; ++l) {
    const float ni = l < 4 ? kLines[l] : g.r(surf::XOVC);
    const float no = l < 4 ? kLines[l] : p.r(surfi::XOVCO);
    const AngleView in = g.angle(kInb[l]), out = g.angle(kOut[l]), comb = g.angle(kComb[l]);
    const bool in_given = std::fabs(v.chstat - ni) < kSameLine;
    if (in_given) in.copy_from(savsi);
    else from_tangent(in, tsi + (v.chstat - ni) * v.ki);
    if (!v.two) {
      if (in_given) out.copy_from(savso);
      else ZERANG(out);
      comb.copy_from(in);
    } else {
      if (std::fabs(v.chstat - no) < kSameLine) out.copy_from(savso);
      else from_tangent(out, tso + (v.chstat - no) * v.ko);
      comb.set_cos((v.sexin * in.cos() + v.soutb * out.cos()) / v.sexp);
      ANGLES(4, comb);
    }
  }

  // Mean aerodynamic chords and their spanwise stations.
  const float macexi = mac(v.chrdre, v.tapiex), macthi = mac(v.chrdr, v.tapith);
  const float macout = mac(v.chrdbp, v.tapout);
  const float macexp = (v.sexin * macexi + v.soutb * macout) / v.sexp;
  const float macthe = (v.sthin * macthi + v.soutb * macout) / v.stheo;
  g.set(surf::MACEXI, macexi);
  g.set(surf::MACTHI, macthi);
  g.set(surf::MACOUT, macout);
  g.set(surf::MACEXP, macexp);
  g.set(surf::MACTHE, macthe);
  const float ymacei = ymac(v.sspnie, v.tapiex);
  const float ymacob = ymac(v.sspnop, v.tapout) + v.sspnie;
  const float ymacti = ymac(v.sspni, v.tapith);
  const float ymacto = v.two ? ymac(v.sspnop, v.tapout) + v.sspni : 0.0f;
  g.set(surf::YMACEI, ymacei);
  g.set(surf::YMACOB, ymacob);
  g.set(surf::YMACEX, (v.sexin * ymacei + v.soutb * ymacob) / v.sexp);
  g.set(surf::YMACTI, ymacti);
  g.set(surf::YMACTO, ymacto);
  g.set(surf::YMACTH, (v.sthin * ymacti + v.soutb * ymacto) / v.stheo);

  // Chordwise positions.
  const float tli = g.angle(surf::SWLEI).tan(), tlo = g.angle(surf::SWLEO).tan();
  const float tti = g.angle(surf::SWTEI).tan(), tto = g.angle(surf::SWTEO).tan();
  g.set(surf::XCENEX, macexp / 2.0f + (v.sexin * ymacei * tli +
                                       v.soutb * (v.sspnie * tli + (ymacob - v.sspnie) * tlo)) /
                                          v.sexp);
  g.set(surf::XTIPOF, (v.sspnie * tli + v.sspnop * tlo) / v.chrdre);
  const float te_break = v.sspnie * tti, le_break = v.sspnie * tli;
  const float aft = std::max({0.0f, te_break, te_break + v.sspnop * tto});
  const float fore = std::min({0.0f, le_break, le_break + v.sspnop * tlo});
  g.set(surf::XEXTNT, v.chrdre + aft - fore);
  const float xmacle =
      (v.sthin * ymacti * tli + v.soutb * (v.sspni * tli + (ymacto - v.sspni) * tlo)) / v.stheo;
  g.set(surf::XMACLE, xmacle);
  g.set(surf::XMACQC, macthe / 4.0f + xmacle);

  g.set(surf::SSRATE, v.sspnie / v.sspne);
  g.set(surf::ARTHIN, 4.0f * v.sspni * v.sspni / v.sthin);
  // Equivalent outer panel: the outboard panel's chord line continued inboard
  // to half the exposed inboard semi-span.
  const float eqspan = v.sspnie / 2.0f + v.sspnop;
  g.set(surf::EQSPH, v.sspnie / 2.0f);
  g.set(surf::EQSPAN, eqspan);
  if (v.two) {
    const float cr = v.chrdtp + eqspan * (v.chrdbp - v.chrdtp) / v.sspnop;
    const float area = (cr + v.chrdtp) * eqspan;
    g.set(surf::EQCR, cr);
    g.set(surf::EQAREA, area);
    g.set(surf::EQAR, 4.0f * eqspan * eqspan / area);
    g.set(surf::EQTAP, v.chrdtp / cr);
  }
}

void ARCLSS(View<lay::SurfA> g) {
  const float c1 = TBFUNX(g.r(surf::TAPEXP), maxlift::fig_4_1_3_4_24B_C1).y;
  g.set(surf::C1TAPR, c1);
  ANGLES(1, g.angle(surf::SWLE));
  const float c1cosl = (c1 + 1.0f) * g.angle(surf::SWLE).cos();
  g.set(surf::C1COSL, c1cosl);
  g.set(surf::ARCLIM, g.r(surf::ARCL) / c1cosl);
}

std::array<SurfaceRef, 4> surfaces() {
  State& s = st();
  return {{{"WING", flolog::LWING, s.wingd, s.wingi},
           {"HORIZONTAL TAIL", flolog::LHT, s.htdata, s.hti},
           {"VERTICAL TAIL", flolog::LVTPLN, s.vtdata.sub(vtdata::VT), s.vti.sub(vti::VT)},
           {"VENTRAL FIN", flolog::LVFPLN, s.vtdata.sub(vtdata::VF), s.vti.sub(vti::VF)}}};
}

void surface_planforms() {
  State& s = st();
  // Areas and aspect ratios of a vertical panel count one side only.
  static constexpr Wd<lay::SurfA> kHalved[12] = {
      surf::SEXIN, surf::SOUTB, surf::SEXP,   surf::STHEO,        surf::AREXIN,      surf::AROUTB,
      surf::AREXP, surf::STHIN, surf::ARTHEO, surf::ARTHIN, surf::EQAREA, surf::EQAR};
  const auto all = surfaces();
  for (std::size_t k = 0; k < all.size(); ++k) {
    const SurfaceRef& sf = all[k];
    if (s.flolog.ival(sf.given) == 0) continue;
    WTGEOM(sf.g, sf.p);
    if (k < 2) continue;
    for (Wd<lay::SurfA> w : kHalved)
      if (sf.g.r(w) != UNUSED) sf.g.set(w, sf.g.r(w) / 2.0f);
  }
  // The spanwise MAC stations of the vertical panels become heights.
  const float zv = s.syntss.r(syntss::ZV), zvf = s.syntss.r(syntss::ZVF);
  const View<lay::SurfA> vt = s.vtdata.sub(vtdata::VT), vf = s.vtdata.sub(vtdata::VF);
  for (Wd<lay::SurfA> w : {surf::YMACTI, surf::YMACTO, surf::YMACTH}) {
    vt.set(w, vt.r(w) + zv);
    vf.set(w, vf.r(w) + zvf);
  }
}

}  // namespace veldor
