// Ground effect: the wing-body lift curve shifted by the ground-induced change
// of angle of attack, the downwash at the horizontal tail reduced by the image
// of the trailing vortices, and the matching moment and drag increments, at
// every ground height and flap deflection of the case.
#include <cmath>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "subsonic/degrees.hpp"
#include "subsonic/ground.hpp"
#include "subsonic/resolve.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {

namespace {

// Ground-induced lift factor: curves of the quarter-chord offset over the
// semi-span against the effective height over the semi-span.
// chart-data: interpolated
constexpr Chart2 fig_4_7_1_14{"4.7.1-14", "GRDEFF",
    {1, 0.5, 0.2, 0, -0.2, -0.5, -1},
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
    {{1.4, 1.01, 0.79, 0.62, 0.5, 0.4, 0.33, 0.27, 0.22, 0.18, 0.15},
     {1.2, 0.8325, 0.64, 0.495, 0.3962, 0.3163, 0.2588, 0.2113, 0.1712, 0.14, 0.1175},
     {1.08, 0.726, 0.55, 0.42, 0.334, 0.266, 0.216, 0.176, 0.142, 0.116, 0.098},
     {1, 0.655, 0.49, 0.37, 0.2925, 0.2325, 0.1875, 0.1525, 0.1225, 0.1, 0.085},
     {0.92, 0.584, 0.43, 0.32, 0.251, 0.199, 0.159, 0.129, 0.103, 0.084, 0.072},
     {0.8, 0.4775, 0.34, 0.245, 0.1888, 0.1487, 0.1163, 0.0938, 0.0738, 0.06, 0.0525},
     {0.6, 0.3, 0.19, 0.12, 0.085, 0.065, 0.045, 0.035, 0.025, 0.02, 0.02}},
    {0, 0}, {0, 0}};

// Chordwise-loading factor: curves of the wing lift expressed as an angle
// against the root quarter-chord height over the root chord.
// chart-data: interpolated
constexpr Chart2 fig_4_7_1_15{"4.7.1-15", "GRDEFF",
    {0, 5, 10, 15, 18, 20, 22, 24, 36},
    {0.3, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4},
    {{0.4, 0.27, 0.145, 0.09, 0.06, 0.04, 0.03, 0.022, 0.015, 0.013, 0.01, 0.01},
     {0.3167, 0.2047, 0.0971, 0.0497, 0.0239, 0.0081, 0.0022, -0.0026, -0.0063, -0.0064,
      -0.0078, -0.0067},
     {0.2333, 0.1394, 0.0492, 0.0094, -0.0122, -0.0239, -0.0256, -0.0272, -0.0275, -0.0259,
      -0.0256, -0.0233},
     {0.15, 0.0742, 0.0013, -0.0308, -0.0483, -0.0558, -0.0533, -0.0517, -0.0488, -0.0453,
      -0.0433, -0.04},
     {0.1, 0.035, -0.0275, -0.055, -0.07, -0.075, -0.07, -0.0665, -0.0615, -0.057, -0.054, -0.05},
     {0.0667, 0.0089, -0.0467, -0.0711, -0.0844, -0.0878, -0.0811, -0.0763, -0.07, -0.0648,
      -0.0611, -0.0567},
     {0.0333, -0.0172, -0.0658, -0.0872, -0.0989, -0.1006, -0.0922, -0.0862, -0.0785, -0.0726,
      -0.0682, -0.0633},
     {0, -0.0433, -0.085, -0.1033, -0.1133, -0.1133, -0.1033, -0.096, -0.087, -0.0803, -0.0753,
      -0.07},
     {-0.2, -0.2, -0.2, -0.2, -0.2, -0.19, -0.17, -0.155, -0.138, -0.127, -0.118, -0.11}},
    {0, 2}, {0, 2}};

// Flap factor against the MAC quarter-point height over the root chord:
// Fowler and double-slotted flaps, and split flaps.
// chart-data: published
constexpr Chart1 fig_4_7_1_17_slotted{"4.7.1-17", "GRDEFF",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2},
    {-0.145, -0.125, -0.1, -0.08, -0.062, -0.05, -0.038, -0.029, -0.02, -0.014, -0.005, 0, 0},
    {1, 1}};
// chart-data: published
constexpr Chart1 fig_4_7_1_17_split{"4.7.1-17", "GRDEFF",
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2},
    {0.098, 0.08, 0.062, 0.051, 0.04, 0.032, 0.024, 0.016, 0.01, 0.006, 0, 0, 0}, {1, 1}};

// Nonlinear angle correction of a low-aspect-ratio wing: curves of the wing
// lift against the effective height over the mean aerodynamic chord.
// chart-data: interpolated
constexpr Chart2 fig_4_7_1_21{"4.7.1-21", "GRDEFF",
    {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6},
    {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.325, 0.325, 0.2625, 0.145, 0.065, 0.025, 0.0037, -0.0088, -0.02, -0.0275, -0.0325},
     {0.65, 0.65, 0.525, 0.29, 0.13, 0.05, 0.0075, -0.0175, -0.04, -0.055, -0.065},
     {0.975, 0.975, 0.7875, 0.435, 0.195, 0.075, 0.0112, -0.0262, -0.06, -0.0825, -0.0975},
     {1.3, 1.3, 1.05, 0.58, 0.26, 0.1, 0.015, -0.035, -0.08, -0.11, -0.13},
     {1.625, 1.625, 1.3125, 0.725, 0.325, 0.125, 0.0187, -0.0438, -0.1, -0.1375, -0.1625},
     {1.95, 1.95, 1.575, 0.87, 0.39, 0.15, 0.0225, -0.0525, -0.12, -0.165, -0.195},
     {2.275, 2.275, 1.8375, 1.015, 0.455, 0.175, 0.0262, -0.0612, -0.14, -0.1925, -0.2275},
     {2.6, 2.6, 2.1, 1.16, 0.52, 0.2, 0.03, -0.07, -0.16, -0.22, -0.26}},
    {0, 2}, {0, 2}};

// Effective span of the trailing vortices over the span: curves of aspect
// ratio against the inverse taper ratio.
// chart-data: published
constexpr Chart2 fig_4_7_1_18A{"4.7.1-18A", "GRDEFF",
    {4, 6, 8, 10},
    {1, 1.5, 2, 3, 4, 5},
    {{0.825, 0.79, 0.77, 0.745, 0.725, 0.715},
     {0.853, 0.805, 0.77, 0.74, 0.715, 0.7},
     {0.88, 0.82, 0.77, 0.73, 0.703, 0.69},
     {0.895, 0.825, 0.77, 0.725, 0.695, 0.68}},
    {2, 2}, {0, 1}};

namespace gr = supwh::gr;

// The free-air arrays and their save area in BDATA.
struct Saved {
  Block State::*block;
  Arr<lay::Iom, 20> array;
  Arr<lay::Bdata, 20> save;
};
constexpr Saved kSaved[] = {
    {&State::ibw, iom::CD, bdata::grsave::BW_CD},
    {&State::ibw, iom::CL, bdata::grsave::BW_CL},
    {&State::ibw, iom::CM, bdata::grsave::BW_CM},
    {&State::ibw, iom::CLA, bdata::grsave::BW_CLA},
    {&State::ibw, iom::CMA, bdata::grsave::BW_CMA},
    {&State::ibwh, iom::CD, bdata::grsave::BWH_CD},
    {&State::ibwh, iom::CL, bdata::grsave::BWH_CL},
    {&State::ibwh, iom::CM, bdata::grsave::BWH_CM},
    {&State::ibwh, iom::CLA, bdata::grsave::BWH_CLA},
    {&State::ibwh, iom::CMA, bdata::grsave::BWH_CMA},
    {&State::ibwv, iom::CD, bdata::grsave::BWV_CD},
    {&State::ibwhv, iom::CD, bdata::grsave::BWHV_CD},
    {&State::ibwhv, iom::CL, bdata::grsave::BWHV_CL},
    {&State::ibwhv, iom::CM, bdata::grsave::BWHV_CM},
    {&State::ibwhv, iom::CLA, bdata::grsave::BWHV_CLA},
    {&State::ibwhv, iom::CMA, bdata::grsave::BWHV_CMA},
};

bool given(float v) { return v != UNUSED; }

// A block holds free-air results when its lift at the first angle is a value.
bool holds(const Block& b) { return !is_marker(b.r(iom::CL)); }

// Adds v to a value of the block; markers stay markers.
void add_to(Block& b, Wd<lay::Iom> w, float v) {
  if (!is_marker(b.r(w))) b.set(w, b.r(w) + v);
}

// Dihedral rise of a surface at the spanwise station y from its inboard and
// outboard dihedral inputs (degrees), semi-span s and outboard span d.
float rise(float y, float s, float d, float dhi, float dho) {
  const bool gi = given(dhi), go = given(dho);
  if (!gi && !go) return 0.0f;
  const float ti = gi ? tand(dhi) : 0.0f, to = go ? tand(dho) : 0.0f;
  if (gi && !go) return y * ti;
  if (!gi) return s - d < y ? (y + d - s) * to : 0.0f;
  return s - d >= y ? y * ti : (s - d) * ti + (y + d - s) * to;
}

// The wing quantities every step of ground effect reads.
struct Planform {
  float sp, so, cr;  // semi-span, outboard-panel span, root chord
  float tiw;         // tangent of the wing incidence
  float ar;          // theoretical aspect ratio
  bool straight;     // straight-tapered wing
  bool tail;         // horizontal tail present
  std::size_t nn;    // angles of attack
};

// The blocks besides IBW that hold free-air results and so get ground effect.
struct Holders {
  bool bwh, bwv, bwhv;
};

// Every height and deflection starts from the free-air values, saved at the
// first height of the first deflection.
void restore_free_air(bool first) {
  State& s = st();
  for (const Saved& a : kSaved) {
    Block& b = s.*a.block;
    for (std::size_t i = 0; i < 20; ++i) {
      if (first) s.bdata[a.save + i] = b[a.array + i];
      b[a.array + i] = s.bdata[a.save + i];
    }
  }
  float* slopes = s.subsonic.ground_ibwv_slopes;
  for (std::size_t i = 0; i < 20; ++i) {
    if (first) slopes[i] = s.ibwv.r(iom::CLA + i);
    s.ibwv.set(iom::CLA + i, slopes[i]);
  }
  for (std::size_t i = 0; i < 20; ++i) {
    if (first) slopes[20 + i] = s.ibwv.r(iom::CMA + i);
    s.ibwv.set(iom::CMA + i, slopes[20 + i]);
  }
}

// Heights of the wing and the tail above the ground h.
void heights(const Planform& q, float h) {
  State& s = st();
  Supwh& g = s.supwh;
  const Wingi& wi = s.wingi;
  const Surfdata& wd = s.wingd;
  const Syntss& sy = s.syntss;
  const float sp = q.sp, so = q.so, cr = q.cr, tiw = q.tiw;
  if (q.straight)
    g.set(gr::XOFF, 0.5f * cr - 0.75f * sp * wd.angle(surf::SWC4).tan());
  else if (0.25f * sp >= so)
    g.set(gr::XOFF, 0.5f * cr - 0.75f * sp * wd.angle(surf::SWC4I).tan());
  else
    g.set(gr::XOFF, 0.5f * cr - wd.angle(surf::SWC4O).tan() * (so - 0.25f * sp) -
                        wd.angle(surf::SWC4I).tan() * (sp - so));
  g.set(gr::XOFFS, g.r(gr::XOFF) / sp);
  const float zw = sy.r(syntss::ZW);
  g.set(gr::H34, h + zw - 0.75f * cr * tiw);
  const float dd = wi.r(surfi::SSPNDD), dhi = wi.r(surfi::DHDADI), dho = wi.r(surfi::DHDADO);
  const float r34 = rise(0.75f * sp, sp, dd, dhi, dho);
  g.set(gr::HEFF, g.r(gr::H34) + 0.5f * r34 + 0.5f * g.r(gr::XOFF) * tiw);
  g.set(gr::HEFFS, g.r(gr::HEFF) / sp);
  g.set(gr::H14, 0.5f * cr * tiw + g.r(gr::H34));
  g.set(gr::H14C, g.r(gr::H14) / cr);
  g.set(gr::HROOTW, h + zw - tiw * wd.r(surf::XMACQC));
  g.set(gr::HMACW, g.r(gr::HROOTW) + rise(wd.r(surf::YMACTH), sp, dd, dhi, dho));
  if (q.tail) {
    const Hti& hi = s.hti;
    g.set(gr::HROOTH, h + sy.r(syntss::ZH) - tand(sy.r(syntss::ALIH)) * s.htdata.r(surf::XMACQC));
    g.set(gr::HMACH, g.r(gr::HROOTH) + rise(s.htdata.r(surf::YMACTH), hi.r(surfi::SSPN),
                                            hi.r(surfi::SSPNDD), hi.r(surfi::DHDADI),
                                            hi.r(surfi::DHDADO)));
  }
}

// A wing below the ground has no ground effect (its height relations are
// undefined there): the longitudinal results of this height are NA.
void below_ground(float h, std::size_t nn, const Holders& o) {
  State& s = st();
  put(kListing, "(1H0,A,F8.2,A)",
      {fmt::A("*** WARNING *** AT GROUND HEIGHT"), fmt::R(h),
       fmt::A(" THE WING IS BELOW THE GROUND, GROUND EFFECTS ARE NOT COMPUTED")});
  for (Block* b : {&s.ibw, o.bwh ? &s.ibwh : nullptr, o.bwv ? &s.ibwv : nullptr,
                   o.bwhv ? &s.ibwhv : nullptr}) {
    if (!b || nn == 0) continue;
    for (const Arr<lay::Iom, 20> a :
         {iom::CD, iom::CL, iom::CM, iom::CN, iom::CA, iom::CLA, iom::CMA})
      b->fill(a.first(), a + (nn - 1), NOTAPL);
  }
}

// Change of angle of attack and the ground angles of flap deflection j; cla1
// the wing-body lift slope at the first angle, slope whether it gives a shift.
void angle_change(const Planform& q, int j, float cla1, bool slope) {
  State& s = st();
  Supwh& g = s.supwh;
  const Wingi& wi = s.wingi;
  const Surfdata& wd = s.wingd;
  const Block& bw = s.ibw;
  const float sp = q.sp, so = q.so, cr = q.cr, ar = q.ar;
  const std::size_t nn = q.nn;
  const float hs = g.r(gr::HEFFS), hm = g.r(gr::HMAC);
  const float f11 = g.r(gr::F11);
  for (std::size_t i = 0; i < nn; ++i) g.set(gr::ALG + i, s.flgtcd.r(flgtcd::ALSCHD + i));
  if (ar >= 3.0f) {
    g.set(gr::F714, TLINEX(fig_4_7_1_14, g.r(gr::XOFFS), hs));
    const float c = q.straight ? wd.angle(surf::SWC4).cos()
                               : (wd.angle(surf::SWC4O).cos() * so +
                                  wd.angle(surf::SWC4I).cos() * (sp - so)) / sp;
    float kf = 0.0f;
    const int ftype = round_count(s.flapin.r(flapin::FTYPE));
    if (ftype == 3 || ftype == 4) kf = INTERX(fig_4_7_1_17_slotted, g.r(gr::HMACW) / cr);
    if (ftype == 5) kf = INTERX(fig_4_7_1_17_split, g.r(gr::HMACW) / cr);
    const bool flap = s.flolog.ival(flolog::LSYMFL) == 1 && !q.tail;
    const float delta = s.flapin.r(flapin::DELTA + static_cast<std::size_t>(j) - 1);
    for (std::size_t i = 0; i < nn; ++i) {
      float clb = bw.r(iom::CL + i);
      if (flap) clb += s.iwing.r(iom::dev::DCL + (j - 1));  // the flap lift of the high-lift pass
      g.set(gr::ALCL + i, s.iwing.r(iom::CL + i) * RAD / (2.0f * PI * c * c));
      g.set(gr::F715 + i, TLINEX(fig_4_7_1_15, g.r(gr::ALCL + i), g.r(gr::H14C)));
      float da = -clb * g.r(gr::F714) * (9.12f / ar + 7.16f * cr / (2.0f * sp));
      if (slope) da += ar * cr * g.r(gr::F715 + i) * clb * f11 / (-4.0f * cla1 * sp);
      g.set(gr::DALPHA + i, da);
      const float clai = bw.r(iom::CLA + i);
      float alg = s.flgtcd.r(flgtcd::ALSCHD + i) + da;
      if (kf != 0.0f && !is_marker(clai) && clai != 0.0f)
        alg += delta * delta * kf / (-2500.0f * clai);
      g.set(gr::ALG + i, alg);
    }
  } else {
    g.set(gr::KTHICK, 0.003f * RAD * hm *
                          (1.0f / ((hm * hm + 1.0f / 64.0f) * (hm * hm + 1.0f / 64.0f)) +
                           1.0f / ((hm * hm + 9.0f / 64.0f) * (hm * hm + 9.0f / 64.0f))));
    for (std::size_t i = 0; i < nn; ++i) {
      const float cl = bw.r(iom::CL + i);
      g.set(gr::F721 + i, TLINEX(fig_4_7_1_21, s.iwing.r(iom::CL + i), hm));
      float da = -18.24f * cl * g.r(gr::F12) / ar - g.r(gr::F721 + i) * f11 +
                 wi.r(surfi::TOVC) * g.r(gr::KTHICK);
      if (slope) da += cl * cl * f11 * g.r(gr::F14) / (cla1 * RAD);
      g.set(gr::DALPHA + i, da);
      g.set(gr::ALG + i, s.flgtcd.r(flgtcd::ALSCHD + i) + da);
    }
  }
}

// Downwash at the tail: the image of the trailing vortices takes off the
// fraction (b^2 + 4 (ht - hw)^2) / (b^2 + 4 (ht + hw)^2) of the free-air
// downwash, none far from the ground and all of it at contact. The tail's
// free-air lift is then read at the angle that decrement stands for.
void tail_downwash(const Planform& q) {
  State& s = st();
  Supwh& g = s.supwh;
  const Surfdata& wd = s.wingd;
  const Block& bw = s.ibw;
  const float taper = wd.r(surf::TAPTHE);
  g.set(gr::F718, TLINEX(fig_4_7_1_18A, q.ar, taper > 0.0f ? 1.0f / taper : 5.0f));
  const float b = 2.0f * g.r(gr::F718) * q.sp;
  g.set(gr::BVORT, b);
  const float hw = g.r(gr::HMACW), ht = g.r(gr::HMACH);
  const float ratio =
      (b * b + 4.0f * (ht - hw) * (ht - hw)) / (b * b + 4.0f * (ht + hw) * (ht + hw));
  for (std::size_t i = 0; i < q.nn; ++i) {
    g.set(gr::DEPS + i, s.idwash.r(idwash::EPSLON + i) * ratio);
    g.set(gr::CLHF + i, s.ibwh.r(iom::CL + i) - bw.r(iom::CL + i));
    g.set(gr::ALH + i, s.flgtcd.r(flgtcd::ALSCHD + i) - g.r(gr::DEPS + i));
  }
}

// Lift: the free-air lift curves read at the ground angles.
void lift(std::size_t nn, const Holders& o) {
  State& s = st();
  Supwh& g = s.supwh;
  Block& bw = s.ibw;
  const Reals al(s.flgtcd, flgtcd::ALSCHD, nn);
  const Reals alg(g, gr::ALG, nn), clw(bw, iom::CL, nn);
  const Reals alh(g, gr::ALH, nn), clh(g, gr::CLHF, nn);
  float clg[20];
  for (std::size_t i = 0; i < nn; ++i) {
    clg[i] = TBFUNX(al[i], alg, clw, 1, 2, "CLWBG", "GRDEFF").y;
    g.set(gr::DCLWB + i, clg[i] - bw.r(iom::CL + i));
    if (o.bwv) s.ibwv.set(iom::CL + i, clg[i]);
    if (o.bwh) {
      g.set(gr::CLHG + i, TBFUNX(al[i], alh, clh, 1, 2, "CLHTG", "GRDEFF").y);
      s.ibwh.set(iom::CL + i, clg[i] + g.r(gr::CLHG + i));
      if (o.bwhv) s.ibwhv.set(iom::CL + i, s.ibwh.r(iom::CL + i));
    }
  }
  for (std::size_t i = 0; i < nn; ++i) bw.set(iom::CL + i, clg[i]);
}

// Pitching moment and drag. The wing-body moment increment belongs to every
// configuration that carries the wing-body lift increment.
void moment_and_drag(const Planform& q, const Holders& o, float cla1, bool slope) {
  State& s = st();
  Supwh& g = s.supwh;
  const Surfdata& wd = s.wingd;
  const Syntss& sy = s.syntss;
  Block& bw = s.ibw;
  const bool bwh = o.bwh, bwv = o.bwv, bwhv = o.bwhv;
  const float f11 = g.r(gr::F11);
  const float cma1 = bw.r(iom::CMA);
  g.set(gr::CMCL, slope && !is_marker(cma1) ? cma1 / cla1 : 0.0f);
  if (bwh) {
    g.set(gr::ARMH, sy.r(syntss::XH) + s.htdata.r(surf::XMACQC) - sy.r(syntss::XCG));
    g.set(gr::ARMHC, g.r(gr::ARMH) / wd.r(surf::MACTHE));
  }
  for (std::size_t i = 0; i < q.nn; ++i) {
    g.set(gr::DCMWB + i, g.r(gr::DCLWB + i) * g.r(gr::CMCL));
    add_to(bw, iom::CM + i, g.r(gr::DCMWB + i));
    if (bwv) s.ibwv[iom::CM + i] = bw[iom::CM + i];
    if (bwh) {
      g.set(gr::DCLH + i, g.r(gr::CLHG + i) - g.r(gr::CLHF + i));
      g.set(gr::DCMH + i, -(g.r(gr::DCLH + i) * g.r(gr::ARMHC) * s.idwash.r(idwash::QOQINF + i)));
      add_to(s.ibwh, iom::CM + i, g.r(gr::DCMWB + i) + g.r(gr::DCMH + i));
      if (bwhv) s.ibwhv[iom::CM + i] = s.ibwh[iom::CM + i];
    }
    const float cl = s.iwing.r(iom::CL + i), cd = s.iwing.r(iom::CD + i);
    const float pp = cl * cl * g.r(gr::F12) / (PI * q.ar);
    g.set(gr::DCD + i, -pp - (cd - pp) * f11 * g.r(gr::F14) * cl / RAD);
    add_to(bw, iom::CD + i, g.r(gr::DCD + i));
    if (bwv) add_to(s.ibwv, iom::CD + i, g.r(gr::DCD + i));
    if (bwh) {
      add_to(s.ibwh, iom::CD + i, g.r(gr::DCD + i));
      if (bwhv) add_to(s.ibwhv, iom::CD + i, g.r(gr::DCD + i));
    }
  }
}

}  // namespace

void GRDEFF(float h, int j) {
  State& s = st();
  Supwh& g = s.supwh;
  const Wingi& wi = s.wingi;
  const Surfdata& wd = s.wingd;
  const Syntss& sy = s.syntss;
  const int n = angle_count();
  Planform q{};
  q.sp = wi.r(surfi::SSPN);
  q.so = wi.r(surfi::SSPNOP);
  q.cr = wi.r(surfi::CHRDR);
  q.tiw = tand(sy.r(syntss::ALIW));
  q.ar = wd.r(surf::ARTHEO);
  q.straight = wi[surfi::TYPE].is_text("STRA");
  q.tail = s.flolog.ival(flolog::LHT) == 1;
  q.nn = static_cast<std::size_t>(n);
  const bool panel = s.flolog.ival(flolog::LVTPLN) == 1 || s.flolog.ival(flolog::LVFPLN) == 1 ||
                     s.flolog.ival(flolog::LTVTPN) == 1;

  const bool first = s.overly.ival(overly::IPASS) == 1 && j == 1;
  restore_free_air(first);
  g.set(supwh::gr::HGRND, h);
  heights(q, h);
  const float hs = g.r(gr::HEFFS);

  // Only blocks that hold free-air results get ground effect.
  Block& bw = s.ibw;
  bool* free_air = s.subsonic.ground_free_air;
  if (first) {
    free_air[0] = holds(bw);
    free_air[1] = q.tail && holds(s.ibwh);
    free_air[2] = panel && holds(s.ibwv);
    free_air[3] = panel && q.tail && holds(s.ibwhv);
  }
  if (!free_air[0]) return;
  const Holders o{free_air[1], free_air[2], free_air[3]};
  if (hs < 0.0f) {
    below_ground(h, q.nn, o);
    return;
  }

  // Height factors.
  g.set(gr::F11, std::sqrt(1.0f + hs * hs) - hs);
  g.set(gr::F12, std::exp(-2.48f * std::pow(hs, 0.768f)));
  const float hm = g.r(gr::HEFF) / wd.r(surf::MACTHE);
  g.set(gr::HMAC, hm);
  g.set(gr::F14, (RAD / (8.0f * PI)) * hm / (hm * hm + 1.0f / 64.0f));

  const float cla1 = bw.r(iom::CLA);
  // A zero (or undetermined) lift slope gives no shift of angle.
  const bool slope = !is_marker(cla1) && cla1 != 0.0f;
  angle_change(q, j, cla1, slope);
  if (o.bwh) tail_downwash(q);
  lift(q.nn, o);
  moment_and_drag(q, o, cla1, slope);

  // Normal and axial force and the slopes of every block that holds results.
  resolve_forces(bw, n, "GRDEFF", true);
  if (o.bwv) resolve_forces(s.ibwv, n, "GRDEFF", true);
  if (o.bwh) resolve_forces(s.ibwh, n, "GRDEFF", true);
  if (o.bwhv) resolve_forces(s.ibwhv, n, "GRDEFF", true);
}

void M11O13() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 11);
  s.supwh.fill(gr::ALL, UNUSED);
  const int k = s.overly.ival(overly::IPASS);
  const float h = (k >= 1 && k <= 10) ? s.flgtcd.r(flgtcd::GRDHT + static_cast<std::size_t>(k) - 1)
                                      : UNUSED;
  GRDEFF(h, s.overly.ival(overly::IFAIR));
  if (s.error.ival(error::DMPGR) != 0 || s.error.ival(error::DMPCAS) != 0)
    DMPARY(s.supwh.span(), 303, "GR", 2);
}

void MAIN02() {
  State& s = st();
  int nd = round_count(s.flapin.r(flapin::NDELTA));
  if (nd <= 0) nd = 1;
  const int ng = round_count(s.flgtcd.r(flgtcd::NGH));
  // The case checks reject more than ten heights or deflections.
  if (nd > 10 || ng > 10) return;
  int j = 1;
  for (; j <= nd; ++j) {
    s.overly.seti(overly::IFAIR, j);
    int k = 1;
    for (; k <= ng; ++k) {
      s.overly.seti(overly::IPASS, k);
      M11O13();
      M12O14();
    }
    s.overly.seti(overly::IPASS, k);
  }
  s.overly.seti(overly::IFAIR, j);
}

}  // namespace veldor
