// The wing-body with its tails: wing-body-horizontal tail, wing-body-vertical
// tail and the complete configuration. The horizontal tail reads its own lift
// curve at the angle it sees behind the wing, scaled by the body-tail
// interference factors and the dynamic-pressure ratio, and adds the lift of
// the body vortices; drag and moment follow from the tail forces resolved in
// the local flow. With the tip-vortex option the wing's tip vortex acts on
// the tail in place of the downwash.
#include <cmath>

#include "lookup/lookup.hpp"
#include "run/run.hpp"
#include "subsonic/combos.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"
#include "subsonic/surfaces.hpp"

namespace veldor {
namespace {


// Lateral position of the wing tip vortex, fraction of the exposed semi-span:
// curves of aspect ratio times leading-edge tangent against beta times aspect
// ratio, sheets of taper ratio.
// chart-data: interpolated
constexpr Chart3 fig_4_4_1_71{"4.4.1-71A-B-C   ", "WGEOTL", {-4, -2, 0, 2, 4},
    {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0.5, 1},
    {{{0.785, 0.6014, 0.601, 0.5992, 0.5964, 0.5932, 0.5898, 0.5864, 0.583},
      {0.785, 0.6496, 0.6489, 0.6474, 0.6452, 0.6427, 0.64, 0.6373, 0.6346},
      {0.785, 0.6977, 0.6967, 0.6956, 0.694, 0.6922, 0.6903, 0.6883, 0.6862},
      {0.785, 0.7459, 0.7446, 0.7438, 0.7428, 0.7418, 0.7405, 0.7392, 0.7377},
      {0.785, 0.794, 0.7925, 0.792, 0.7916, 0.7913, 0.7908, 0.7901, 0.7893}},
     {{0.785, 0.6977, 0.6967, 0.6956, 0.694, 0.6922, 0.6903, 0.6883, 0.6862},
      {0.785, 0.7459, 0.7446, 0.7438, 0.7428, 0.7418, 0.7405, 0.7392, 0.7377},
      {0.785, 0.794, 0.7925, 0.792, 0.7916, 0.7913, 0.7908, 0.7901, 0.7893},
      {0.785, 0.8422, 0.8404, 0.8402, 0.8405, 0.8408, 0.841, 0.841, 0.8409},
      {0.785, 0.8903, 0.8882, 0.8884, 0.8893, 0.8903, 0.8912, 0.892, 0.8924}},
     {{0.785, 0.794, 0.7925, 0.792, 0.7916, 0.7913, 0.7908, 0.7901, 0.7893},
      {0.785, 0.8422, 0.8404, 0.8402, 0.8405, 0.8408, 0.841, 0.841, 0.8409},
      {0.785, 0.8903, 0.8882, 0.8884, 0.8893, 0.8903, 0.8912, 0.892, 0.8924},
      {0.785, 0.9385, 0.9361, 0.9366, 0.9381, 0.9399, 0.9415, 0.9429, 0.944},
      {0.785, 0.9866, 0.984, 0.9848, 0.9869, 0.9894, 0.9917, 0.9938, 0.9956}}},
    {0, 0}, {0, 1}, {2, 2}};

bool tip_vortex_option() { return st().wingi.r(surfi::DWASH) > 2.5f; }

Reals alphas(int n) {
  return Reals(st().flgtcd, flgtcd::ALSCHD, static_cast<std::size_t>(n));
}

}  // namespace

// Finds where the wing tip vortex passes the horizontal tail and stores the resulting interference
// factor TIPIV for each angle. WBTAIL reads TIPIV and BVORT when the tip-vortex option is on, so
// this has to run before it.
void WGEOTL() {
  State& s = st();
  const int n = angle_count();
  const Surfdata& gw = s.wingd;
  const Wingi& wi = s.wingi;
  const float artheo = gw.r(surf::ARTHEO);
  const float eta = TLIN3X(fig_4_4_1_71, artheo * gw.angle(surf::SWLE).tan(),
                           gw.r(surf::BETA) * artheo, gw.r(surf::TAPTHE));
  const float sspne = wi.r(surfi::SSPNE), ssp = wi.r(surfi::SSPN);
  // The chart fraction applies to the exposed semi-span only, so the part inside the body is added
  // to measure yv from the centreline. With eta 0.785, an exposed semi-span of 8 and a full one of
  // 10, yv is 6.28 + 2 = 8.28.
  const float yv = eta * sspne + (ssp - sspne);
  const float rh = s.hti.r(surfi::SSPN) - s.hti.r(surfi::SSPNE);
  // The arm is shortened by the trailing-edge sweep offset at yv, since the vortex leaves the wing
  // there and not at the root.
  const float arm = gw.r(surf::XWHT) - gw.angle(surf::SWTEI).tan() * yv;
  const bool opt3 = tip_vortex_option();
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // The vortex height changes with angle: for a positive arm, zv falls as wing incidence plus
    // schedule angle rises. Both angles are in degrees, hence the division by RAD.
    const float zv = gw.r(surf::ZWHT) -
                     std::tan((s.syntss.r(syntss::ALIW) + s.flgtcd.r(flgtcd::ALSCHD + k)) / RAD) *
                         arm;
    s.whwb.set(whwb::TIPIV + k,
               ALI(zv, yv, s.hti.r(surfi::SSPN), rh, s.htdata.r(surf::TAPEXP)));
    // BVORT is the full distance between the left and right vortices. WBTAIL halves it again to
    // recover yv, so the factor 2 must stay in step with that use.
    if (opt3) s.whwb.set(whwb::BVORT + k, 2.0f * yv);
  }
}

// Builds the wing-body-tail lift, drag, moment and slopes by adding tail contributions to the
// wing-body block. The first loop fills the tail's own lift and drag and the wing-body drag slope
// at each angle; the main loop then combines them with the interference factors. Drag also goes to
// the complete-configuration block, with the vertical surfaces included.
void WBTAIL() {
  State& s = st();
  const int n = angle_count();
  const std::size_t nn = static_cast<std::size_t>(n);
  const bool opt3 = tip_vortex_option();
  const Surfdata& gh = s.htdata;
  const Surfdata& gw = s.wingd;
  Wbhcal& w = s.wbhcal;
  Bdata& bd = s.bdata;
  const float cbarr = s.option.r(option::CBARR);
  const float xh = s.syntss.r(syntss::XH), zh = s.syntss.r(syntss::ZH);
  const float sspn_h = s.hti.r(surfi::SSPN), sspne_h = s.hti.r(surfi::SSPNE);

  // Tail geometry about the moment reference centre.
  bd.set(bdata::XOFFH, gh.angle(surf::SWLEI).tan() * (sspn_h - sspne_h));
  bd.set(bdata::XCGH, s.syntss.r(syntss::XCG) - (xh + bd.r(bdata::XOFFH)));
  bd.set(bdata::XACH, gh.r(surf::CHRDRE) * s.whaero.sub(whaero::CHT).r(whaero::XAC));
  bd.set(bdata::ZHT, zh);
  bd.set(bdata::VTARM, zh - s.syntss.r(syntss::ZCG));
  // The arm runs from the tail's aerodynamic centre to the moment centre, so it is negative for a
  // tail behind it. With XCG 10, XH 30, offset 1 and XACH 2 it is -23, and upward tail lift gives
  // a nose-down moment.
  bd.set(bdata::HTARM,
         s.syntss.r(syntss::XCG) - (xh + bd.r(bdata::XOFFH) + bd.r(bdata::XACH)));

  const Reals al = alphas(n);
  const float alz_h = gh.r(surf::ALZERO);
  float xa[20], clht[20], cdht[20];
  // The tail's lift curve is tabulated against the angle above zero lift, so a lookup in xat must
  // have alz_h taken off as well.
  for (int i = 0; i < n; ++i) xa[i] = gh.r(surf::ALOCAL + i) - alz_h;
  const Reals xat(xa, nn);
  const Reals cl_h(s.iht, iom::CL, nn), cd_h(s.iht, iom::CD, nn);
  const Reals alocal_h(gh, surf::ALOCAL, nn);
  const Reals cd_wb(s.ibw, iom::CD, nn);
  auto eps = [&](int i) { return s.idwash.r(idwash::EPSLON + i); };
  for (int i = 0; i < n; ++i) {
    // With the tip-vortex option the tail angle takes no downwash.
    const float x = gh.r(surf::ALOCAL + i) - (opt3 ? 0.0f : eps(i)) - alz_h;
    clht[i] = TBFUNX(x, xat, cl_h, 1, 1, "CLHT", "WBTAIL").y;
    cdht[i] = TBFUNX(x, xat, cd_h, 1, 1, "CDHT", "WBTAIL").y;
    bd.set(bdata::CDWBA + i,
           combo::slope_of_values(al[static_cast<std::size_t>(i)], al, cd_wb,
                                  "CDWB DERIVATIVES", "WBTAIL"));
  }

  // Body-tail interference factors.
  const float kh = (sspn_h - sspne_h) / sspn_h;
  const float cla_h = s.iht.r(iom::CLA);
  // The enumerators differ only by case. The lower-case pair gives the factors for tail incidence,
  // used with ALIH below; the upper-case pair gives those for angle of attack.
  w.set(wbhcal::KIHB, interference_factor(Factor::kWB, kh, "WBTAIL"));
  w.set(wbhcal::KIBH, interference_factor(Factor::kBW, kh, "WBTAIL"));
  w.set(wbhcal::KHB, interference_factor(Factor::KWB, kh, "WBTAIL"));
  w.set(wbhcal::KBH, interference_factor(Factor::KBW, kh, "WBTAIL"));
  w.set(wbhcal::KHBCLA, cla_h * w.r(wbhcal::KHB));
  w.set(wbhcal::KBHCLA, cla_h * w.r(wbhcal::KBH));
  w.set(wbhcal::REQT, sspn_h - sspne_h);
  w.set(wbhcal::XQCT, xh + gh.r(surf::XMACQC));
  const float kk = w.r(wbhcal::KBH) + w.r(wbhcal::KHB);
  const float kkcla = w.r(wbhcal::KBHCLA) + w.r(wbhcal::KHBCLA);

  const float cla_wb = s.ibw.r(iom::CLA), cma_wb = s.ibw.r(iom::CMA);
  // The wing-body moment slope per unit lift slope; a wing-body without lift
  // slope (a single angle of attack) leaves the tail-on moment slope open.
  const float mwb = cla_wb != 0.0f && !is_marker(cla_wb) && !is_marker(cma_wb)
                        ? cma_wb / cla_wb
                        : NOTCMP;
  const float kwb_w = s.whwb.sub(whwb::WB).r(whwb::KWB);
  const float cla_w = s.iwing.r(iom::CLA);
  const float alz_w = gw.r(surf::ALZERO);
  const float arm_x = bd.r(bdata::HTARM) / cbarr, arm_z = bd.r(bdata::VTARM) / cbarr;
  const float zac = bd.r(bdata::ZACW) / cbarr;
  // Kept apart because this drag belongs to the complete configuration only: it goes into cdall
  // and is taken out again for the wing-body-horizontal tail block.
  const float cd0v = combo::value_or_zero(s.whaero.sub(whaero::DVF).r(whaero::CD0)) +
                     combo::value_or_zero(s.whaero.sub(whaero::DVT).r(whaero::CD0));
  w.set(wbhcal::CD0VT, cd0v);
  w.set(wbhcal::CD0ALL, cd0v + gh.r(surf::CD0SRF) + s.whwb.sub(whwb::WB).r(whwb::CD0WB));

  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const float a = al[k];
    const float q = s.idwash.r(idwash::QOQINF + k);
    const float e = opt3 ? 0.0f : eps(i);
    const float delta = s.idwash.r(idwash::DEODA + k);
    const float alh = gh.r(surf::ALOCAL + i);
    const float xp = alh - e;
    // The tail's slope is reduced by the downwash gradient and the dynamic-pressure ratio. With q
    // 0.9, delta 0.4, kkcla 0.05 and cla_wb 0.08, the result is 0.9 * 0.6 * 0.05 + 0.08 = 0.107.
    float cla = q * (1.0f - delta) * kkcla + cla_wb;
    float dclav = 0.0f;
    if (opt3) {
      // The divisor's exposed semi-span plus half BVORT less full semi-span reduces to eta times
      // the exposed semi-span, the vortex distance from the body side: 8 + 8.28 - 10 = 6.28 for
      // the figures in WGEOTL.
      dclav = s.option.r(option::SREF) * RAD *
              (sspne_h * s.whwb.r(whwb::TIPIV + k) * kwb_w * q * cla_h * cla_w) /
              ((s.wingi.r(surfi::SSPNE) + s.whwb.r(whwb::BVORT + k) / 2.0f -
                s.wingi.r(surfi::SSPN)) *
               gh.r(surf::AREXP) * 2.0f * PI) /
              gh.r(surf::SEXP);
      w.set(wbhcal::DCLAV + k, dclav);
      // This replaces the slope set above. The vortex term stands in for the factor 1 - delta, so
      // applying both would count the wing's influence twice.
      cla = dclav + q * kkcla + cla_wb;
      // The effective downwash gradient is the value that makes q * kkcla * (1 - gradient) equal q
      // * kkcla + dclav.
      s.whwb.set(whwb::DEDAEF + k, combo::finite_or_notcmp(-dclav / (q * kkcla)));
    }
    s.ibwh.set(iom::CLA + k, combo::finite_or_notcmp(cla));
    // Incidence is weighted by the ratio of the two factor sums because cltb multiplies the whole
    // looked-up lift by kk. With ALIH 2, sums of 1.1 and 1.4 give 1.571 degrees, which on a
    // straight lift curve comes back to 2.2 after the multiplication.
    const float xe = s.syntss.r(syntss::ALIH) * (w.r(wbhcal::KIBH) + w.r(wbhcal::KIHB)) /
                         (w.r(wbhcal::KBH) + w.r(wbhcal::KHB)) +
                     a - alz_h - e;
    const float ce = alh - alz_h - e;
    float radius = 0.0f;
    BODOWG(al, w.r(wbhcal::XQCT), radius, sspn_h, gh.r(surf::TAPEXP),
           MutReals(w, wbhcal::IVT), MutReals(w, wbhcal::GAMT), n);
    w.set(wbhcal::REQT, radius);
    const float ivt = w.r(wbhcal::IVT + k);
    // Body-vortex lift on the tail. A zero interference factor gives zero lift directly, whatever
    // the other terms hold.
    const float cltv =
        ivt == 0.0f ? 0.0f : cla_h * q * radius * w.r(wbhcal::GAMT + k) * ivt * ce / sspn_h;
    w.set(wbhcal::CLTV + k, cltv);
    const float cltb = kk * q * TBFUNX(xe, xat, cl_h, 1, 1, "CLTB", "WBTAIL").y;
    w.set(wbhcal::CLTB + k, cltb);
    const float cl_wb = s.ibw.r(iom::CL + k);
    float cl = cltv + cltb + cl_wb;
    if (opt3) {
      // The vortex contribution is taken as linear in the schedule angle, in line with dclav being
      // added to the slope.
      cl += a * dclav;
      const float ee = ce != 0.0f ? -(gw.r(surf::ALOCAL + i) - alz_w) * dclav / (q * kk * cla_h)
                                  : 0.0f;
      s.whwb.set(whwb::EPSEFF + k, combo::finite_or_notcmp(ee));
    }
    s.ibwh.set(iom::CL + k, combo::finite_or_notcmp(cl));

    // Angle between the body axis and the local flow at the tail, in radians. Tail forces are
    // turned through v, wing-body forces through the full angle ar.
    const float v = (a - e) / RAD;
    const float sv = std::sin(v), cv = std::cos(v);
    const float ar = a / RAD, sa = std::sin(ar), ca = std::cos(ar);
    // Slopes here are per degree, while differentiating a sine or cosine gives a per-radian term.
    // Coefficients multiplied by such a derivative are therefore divided by RAD; a CD of 0.0573
    // becomes about 0.001.
    const float cdw = cd_wb[k] / RAD, clw = cl_wb / RAD, dcd = bd.r(bdata::CDWBA + k);
    // The bracket is the derivative of CL cos a + CD sin a, the wing-body normal force, and mwb
    // turns it into a moment slope. When mwb is the NOTCMP marker, dn is meaningless, and the CMA
    // assignment below tests for that before using it.
    const float dn = (ca * (cdw + cla_wb) + (dcd - clw) * sa) * mwb;
    // The bracket is the derivative of the wing-body axial force with its sign reversed, which is
    // why da is subtracted in CMA.
    const float da = (ca * (clw - dcd) + (cdw + cla_wb) * sa) * zac;
    // The abscissa is the local angle itself, not the angle above zero lift, so xp leaves alz_h
    // in.
    const ValueSlope dh = TBFUNX(xp, alocal_h, cd_h, 0, 0, "CDHT DERIVATIVES", "WBTAIL");
    // Tail lift referred to the dynamic pressure at the tail. It requires a nonzero q.
    const float dl = (cl - cl_wb) / q;
    const float sum = kkcla + (opt3 ? dclav / q : 0.0f);
    const float psi = (1.0f - delta) * q;
    float cmt = ((dh.dydx - dl / RAD) * sv + (dh.y / RAD + sum) * cv) * arm_x * psi -
                ((dh.y / RAD + sum) * sv + (dl / RAD - dh.dydx) * cv) * arm_z * psi;
    // psi carried the downwash gradient into cmt. The tip-vortex option takes no downwash, so the
    // factor is divided out again.
    if (opt3) cmt /= 1.0f - delta;
    w.set(wbhcal::CMAT + k, combo::finite_or_notcmp(cmt));
    // A wing-body moment marked NOTAPL marks both the moment and its slope here, so the marker is
    // never used as a number in either result.
    const bool na = s.ibw.r(iom::CM + k) == NOTAPL;
    s.ibwh.set(iom::CMA + k, na ? NOTAPL
                                : (mwb == NOTCMP ? NOTCMP
                                                 : combo::finite_or_notcmp(cmt + dn - da)));

    const float er = e / RAD;
    // dl is lift normal to the free stream, L cos e - D sin e, solved here for the local lift L.
    // With dl 0.3, cdht 0.02 and er 0.05 the bracket gives 0.301 / 0.99875 = 0.3014 before q.
    // Under the tip-vortex option e is 0 and no turning is needed.
    const float lift = opt3 ? cl - cl_wb : q * (dl + std::sin(er) * cdht[i]) / std::cos(er);
    const float drag = q * cdht[i];
    // The first bracket is the tail's axial force acting at the vertical arm, the second its
    // normal force at the longitudinal arm. The tail's zero-lift moment is added scaled by q.
    const float cm = s.ibw.r(iom::CM + k) + (drag * cv - lift * sv) * arm_z +
                     (drag * sv + lift * cv) * arm_x + q * gh.r(surf::CM0SRF);
    s.ibwh.set(iom::CM + k, na ? NOTAPL : combo::finite_or_notcmp(cm));

    // Downwash tilts the tail lift backwards, so its sine component joins the drag.
    const float cdall =
        q * (cdht[i] * std::cos(er) + std::sin(er) * clht[i]) + cd0v + cd_wb[k];
    s.ibwhv.set(iom::CD + k, combo::finite_or_notcmp(cdall));
    s.ibwh.set(iom::CD + k, combo::finite_or_notcmp(cdall - cd0v));
  }
}

// Runs the tail calculation when a horizontal tail is present, then fills the blocks for the
// wing-body with horizontal tail, with vertical tail, and with both. Order matters: the tail block
// must have its final slopes before they are copied into the complete configuration.
void M10O12() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 10);
  EXSUBT();
  const bool ht = s.flolog.ival(flolog::LHT) == 1;
  if (ht) {
    WGEOTL();
    WBTAIL();
  }
  const int n = angle_count();
  const std::size_t nn = static_cast<std::size_t>(n);
  const int ncm = combo::linear_moment_count(s.ibw, n);
  const Reals al = alphas(n);
  const View<lay::Block> bwh = s.ibwh, bwv = s.ibwv, all = s.ibwhv, bw = s.ibw;
  if (ht) {
    combo::normal_axial(bwh, n);
    const Reals cl(bwh, iom::CL, nn), cm(bwh, iom::CM, static_cast<std::size_t>(ncm));
    // The loop starts at 1, so the first angle keeps the slopes WBTAIL derived analytically; later
    // angles take theirs from the tabulated curves.
    for (int i = 1; i < n; ++i) {
      const float a = al[static_cast<std::size_t>(i)];
      bwh.set(iom::CLA + i, combo::slope_of_values(a, al, cl, "CLA ", "M10O12"));
      // Only the first ncm moments enter the slope table, and angles past them get NOTAPL.
      bwh.set(iom::CMA + i,
              i < ncm ? combo::slope_of_values(a, al.first(static_cast<std::size_t>(ncm)), cm,
                                               "CMA ", "M10O12")
                      : NOTAPL);
    }
  }
  const float cd0 = combo::value_or_zero(s.ivt.r(iom::CD)) + combo::value_or_zero(s.ivf.r(iom::CD));
  for (int i = 0; i < n; ++i) {
    const float cd = bw.r(iom::CD + i);
    // A marker is copied unchanged, because adding drag to it would turn it into an
    // ordinary-looking number.
    bwv.set(iom::CD + i, is_marker(cd) ? cd : cd + cd0);
    for (Arr<lay::Iom, 20> q : {iom::CL, iom::CM, iom::CLA, iom::CMA}) bwv.set(q + i, bw.r(q + i));
  }
  combo::normal_axial(bwv, n);
  if (ht) {
    // CD is not copied, since WBTAIL already stored the drag of the complete configuration there.
    for (int i = 0; i < n; ++i)
      for (Arr<lay::Iom, 20> q : {iom::CL, iom::CM, iom::CLA, iom::CMA}) all.set(q + i, bwh.r(q + i));
    combo::normal_axial(all, n);
  }
  // This pass comes last so that it overwrites drag and force components worked out from a NOTCMP
  // wing-body drag. Lift and moment stay as they are.
  for (int i = 0; i < n; ++i) {
    if (bw.r(iom::CD + i) != NOTCMP) continue;
    for (const View<lay::Block>& r : {bwv, bwh, all})
      for (Arr<lay::Iom, 20> q : {iom::CD, iom::CN, iom::CA}) r.set(q + i, NOTCMP);
  }
}

}  // namespace veldor
