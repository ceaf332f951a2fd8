// Hypersonic control effectiveness (M42O52): the local flow ahead of a
// trailing-edge flap from the chart sets of the altitude (HYPROP), the
// boundary layer ahead of the hinge with incipient separation, the separation
// point and length, the plateau pressure and the reattachment on the flap
// (HYPFLP), the increments of normal and axial force and of pitching moment
// per spanwise foot of control, their dumps and the three blocks of the
// control page (OUTPT4).
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "blocks/state.hpp"
#include "controls/controls.hpp"
#include "controls/hypersonic_charts.hpp"
#include "controls/hypersonic_control.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "run/control_cards.hpp"
#include "supersonic/shock.hpp"

namespace veldor {
namespace hypersonic {
namespace {

// The four values of one chart set (0 to 5 for A to F).
LocalFlow set_flow(int set, float m, float a) {
  using namespace hypchart;
  switch (set) {
    case 0: return {TLINEX(hyp_p_a, m, a), TLINEX(hyp_t_a, m, a), TLINEX(hyp_ml_a, m, a), TLINEX(hyp_r_a, m, a)};
    case 1: return {TLINEX(hyp_p_b, m, a), TLINEX(hyp_t_b, m, a), TLINEX(hyp_ml_b, m, a), TLINEX(hyp_r_b, m, a)};
    case 2: return {TLINEX(hyp_p_c, m, a), TLINEX(hyp_t_c, m, a), TLINEX(hyp_ml_c, m, a), TLINEX(hyp_r_c, m, a)};
    case 3: return {TLINEX(hyp_p_d, m, a), TLINEX(hyp_t_d, m, a), TLINEX(hyp_ml_d, m, a), TLINEX(hyp_r_d, m, a)};
    case 4: return {TLINEX(hyp_p_e, m, a), TLINEX(hyp_t_e, m, a), TLINEX(hyp_ml_e, m, a), TLINEX(hyp_r_e, m, a)};
    default: return {TLINEX(hyp_p_f, m, a), TLINEX(hyp_t_f, m, a), TLINEX(hyp_ml_f, m, a), TLINEX(hyp_r_f, m, a)};
  }
}

// Wave angle (degrees) of the shock of deflection d; a detached shock is
// taken as a normal one.
float wave_angle(float ml, float d) {
  const ObliqueShock sh = FIG68(ml, d);
  return sh.istat == kShockDetached ? 90.0f : sh.beta;
}

// Pressure ratio of the oblique shock of wave angle beta (degrees).
float shock_pressure(float ml2, float beta) {
  const float sb = std::sin(beta / RAD);
  return (7.0f * ml2 * sb * sb - 1.0f) / 6.0f;
}

}  // namespace

LocalFlow HYPROP(float h, float mach, float alpha) {
  int band = 7;
  for (int b = 1; b <= 6; ++b)
    if (h <= 50000.0f * static_cast<float>(b)) {
      band = b;
      break;
    }
  // Bands 1 and 7 read one set; the others the two sets of their ends.
  const int lower = band == 1 ? 0 : (band == 7 ? 5 : band - 2);
  const int upper = band == 1 ? 0 : (band == 7 ? 5 : band - 1);
  const LocalFlow lo = set_flow(lower, mach, alpha);
  const LocalFlow hi = lower == upper ? lo : set_flow(upper, mach, alpha);
  const float u = (h - 50000.0f * static_cast<float>(band - 1)) / 50000.0f;
  auto mix = [u](float a, float b) { return a + (b - a) * u; };
  if (lower == upper) return lo;
  return {mix(lo.p, hi.p), mix(lo.t, hi.t), mix(lo.ml, hi.ml), mix(lo.r, hi.r)};
}

FlapResult flap(const FlapInput& in, float delta) {
  FlapResult o;
  const float m = in.mach, ml = in.flow.ml, ml2 = ml * ml;
  const float rl = in.flow.r * in.rnnub, reh = rl * in.xhl;
  const float xhl = in.xhl, cf = in.cf;
  const bool lam = in.laminar;
  o.cpl = (in.flow.p - 1.0f) / (0.7f * m * m);
  o.qr = (ml / m) * (ml / m) * in.flow.p;
  const float s = std::sin(delta / RAD), c = std::cos(delta / RAD);

  // 4. Incipient separation and the pressure on the attached flap. A
  // negative deflection (an expansion) takes the pressure ratio 1, as the
  // Mach wave of the shock relation gives.
  o.cpi = lam ? 2.03f * std::pow(ml2 - 1.0f, -0.306f) / std::pow(reh, 0.25f) : 2.2f / std::pow(reh, 0.1f);
  float pr = delta == 0.0f ? 1.0f : shock_pressure(ml2, wave_angle(ml, delta));
  if (delta < 0.0f) pr = 1.0f;
  if (lam && ml <= 6.0f && delta > 0.0f)
    pr = (pr + std::pow(1.0f + 0.2f * ml2 * s / std::sqrt(ml2 - 1.0f), 7.0f)) / 2.0f;
  o.pr = pr;
  o.cf_local = (pr - 1.0f) / (0.7f * ml2);
  o.cf_inf = o.qr * o.cf_local + o.cpl;

  if (o.cf_local < o.cpi) {
    // 5. Attached flow.
    o.cpp = o.cpl;
  } else {
    // 6. Separated flow: the station from which the separated region just
    // reaches the hinge line.
    o.separated = true;
    const float tau = 0.22f * (1.0f + 0.2f * ml2 * std::pow(0.72f, 0.3333f)) +
                      0.5f * in.twoti / in.flow.t + 0.28f;
    const float fstar = lam ? std::pow(tau, -1.67f) : tau;
    auto plateau = [&](float x) {  // plateau pressure ratio and boundary-layer thickness at x
      const float rex = x * rl;
      const float cp = lam ? 1.56f * std::pow(ml2 - 1.0f, -0.262f) / std::pow(rex, 0.25f)
                           : 1.91f * std::pow(ml2 - 1.0f, -0.309f) / std::pow(rex, 0.1f);
      const float dbl = lam ? 5.2f * std::sqrt(x) / std::sqrt(fstar * rl)
                            : 0.154f * std::pow(x, 0.85714f) / std::pow(fstar * rl, 0.142857f);
      return std::array<float, 3>{cp, 1.0f + 0.7f * ml2 * cp, dbl};
    };
    auto sep_length = [&](float pp) {  // separation length in boundary-layer thicknesses
      return lam ? 569000.0f * std::pow(ml, -4.1f) * std::pow(pp - 1.0f, 3.5f)
                 : 1100000.0f * std::pow((pp - 1.0f) * std::pow(ml, -1.67f), 8.55f);
    };
    std::array<float, 8> x{}, hinge{}, reach{};
    float last_ls = 0.0f;
    for (std::size_t j = 0; j < 8; ++j) {
      x[j] = xhl / 20.0f + static_cast<float>(j + 1) * xhl / 8.0f;
      const auto [cp, pp, dbl] = plateau(x[j]);
      last_ls = sep_length(pp) * dbl;
      hinge[j] = xhl;
      reach[j] = x[j] + last_ls;
    }
    const Crossing cr = SIMUL2(Reals(x), Reals(hinge), Reals(reach));
    o.xs = cr.xs == -1000.0f ? 0.0f : cr.xs;
    o.ls = last_ls;
    if (o.xs != 0.0f) {
      // 7. The separation point.
      const auto [cp, pp, dbl] = plateau(o.xs);
      if (lam) {
        o.lp = 247000.0f * std::pow(ml, -4.2f) * std::pow(pp - 1.0f, 3.45f) * dbl;
      } else {
        o.lp = ml >= 3.9f ? xhl - o.xs : 18400.0f * std::pow((pp - 1.0f) / std::pow(ml, 1.325f), 8.4f) * dbl;
      }
      o.ls = sep_length(pp) * dbl;
      o.cpp = o.qr * cp + o.cpl;
      if (lam) {
        const float bp = ARCSIN(std::sqrt((6.0f * pp + 1.0f) / (7.0f * ml2)));
        o.theta_p = RAD * std::atan(5.0f * (ml2 * std::sin(2.0f * bp) - 2.0f / std::tan(bp)) /
                                    ((5.0f * std::cos(2.0f * bp) + 7.0f) * ml2 + 10.0f));
      }
    }
    // 8. Reattachment.
    const float rho = cf / o.ls, k = ml * delta / RAD;
    float a = 0.0f, full = 0.0f, quarter = 0.0f;  // the sqrt(rho) form, rho >= 1, rho <= 0.25
    if (lam && k >= 5.0f) {
      a = 0.344f, full = 0.344f, quarter = 0.172f;
    } else if (lam) {
      a = 0.545f - 0.0403f * k, full = 0.545f - 0.04f * k, quarter = 0.273f - 0.02f * k;
    } else if (k >= 2.4f) {
      a = 0.37f, full = 0.37f, quarter = 0.185f;
    } else {
      a = 1.16f - 0.33f * k, full = 1.16f - 0.33f * k, quarter = 0.58f - 0.165f * k;
    }
    o.lr = (rho >= 1.0f ? full : (rho <= 0.25f ? quarter : a * std::sqrt(rho))) * o.ls;
    if (o.xs == 0.0f) {
      // Separation at the leading edge.
      o.leading_edge = true;
      o.ls = xhl;
      o.lp = 0.0f;
      const float ths = RAD * std::atan(o.lr * s / (o.lr * c + o.ls));
      const float prs = ths == 0.0f ? 1.0f : shock_pressure(ml2, wave_angle(ml, ths));
      o.cpp = o.qr * (prs - 1.0f) / (0.7f * ml2) + o.cpl;
      o.theta_p = ths;
    }
    // Laminar: the length along the flap to where the plateau line from the
    // separation point meets it, held within the flap that the plateau and
    // the reattachment can cover (beyond the deflection the plateau covers
    // it all).
    if (lam) {
      const float top = std::max(0.0f, 2.0f * cf - o.lr);
      const float den = (std::tan(delta / RAD) - std::tan(o.theta_p / RAD)) * c;
      const float lq = o.ls * std::tan(o.theta_p / RAD) / den;
      o.lq = den > 0.0f && std::isfinite(lq) ? std::clamp(lq, 0.0f, top) : top;
    }
  }

  // 9. The increments.
  const float dp = o.cpp - o.cpl, df = o.cf_inf - o.cpp;
  const float lrq = cf - (o.lr + o.lq) / 2.0f;
  const float sq = (o.lq * o.lq + o.lr * o.lr + o.lq * o.lr) / 6.0f;
  o.dn = dp * (o.ls - o.lp / 2.0f + cf * c) + c * df * lrq;
  o.da = (dp * cf + df * lrq) * s;
  o.dmn = dp * (o.lp * o.lp / 6.0f + (o.ls * o.ls - o.lp * o.ls - (cf * c) * (cf * c)) / 2.0f) -
          c * c * df * (cf * cf / 2.0f - sq);
  o.dma = -s * s * (cf * cf * dp / 2.0f + df * (cf * cf / 2.0f - sq));
  return o;
}

}  // namespace hypersonic

namespace {

int deflection_count() { return std::clamp(round_count(st().flapin_hyp.r(flapin::HNDLTA)), 0, 10); }

bool positive(float v) { return !is_marker(v) && std::isfinite(v) && v > 0.0f; }

void HYPFLP() {
  State& s = st();
  const FlapinHyp& in = s.flapin_hyp;
  // The increments need the reference area and length, the run to the hinge,
  // the control chord and the wall temperature.
  if (!positive(s.option.r(option::SREF)) || !positive(s.option.r(option::CBARR)) ||
      !positive(in.r(flapin::XHL)) || !positive(in.r(flapin::CF)) || !positive(in.r(flapin::TWOTI))) {
    put(kListing, "(1H0,5X,A)",
        {fmt::A("***** HYPEFF NEEDS SREF, CBARR, XHL, CF AND TWOTI ABOVE 0: THE HYPERSONIC CONTROL "
                "EFFECTIVENESS IS NOT COMPUTED *****")});
    return;
  }
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  const float mach = s.flgtcd.r(flgtcd::MACH + (im - 1)), rnnub = s.flgtcd.r(flgtcd::RNNUB + (im - 1));
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const int na = angle_count(), n = deflection_count();
  for (int i = 0; i < na; ++i) {
    const float alpha = s.flgtcd.r(flgtcd::ALSCHD + i);
    if (alpha < 0.0f || alpha > 20.0f) continue;
    hypersonic::FlapInput fi;
    fi.mach = mach;
    fi.flow = hypersonic::HYPROP(in.r(flapin::ALITD), mach, alpha);
    BdataHyp& h = s.bdata_hyp;
    h.set(bdata::hyp::P + i, fi.flow.p);
    h.set(bdata::hyp::T + i, fi.flow.t);
    h.set(bdata::hyp::ML + i, fi.flow.ml);
    h.set(bdata::hyp::R + i, fi.flow.r);
    fi.rnnub = rnnub;
    fi.xhl = in.r(flapin::XHL);
    fi.twoti = in.r(flapin::TWOTI);
    fi.cf = in.r(flapin::CF);
    fi.laminar = in[flapin::LAMNR].bits != 0 && in.r(flapin::LAMNR) != UNUSED;  // laminar: a nonzero word
    for (int k = 0; k < n; ++k) {
      const hypersonic::FlapResult r = hypersonic::flap(fi, in.r(flapin::HDELTA + k));
      // (+ 0 turns the zero moment of a zero force into a plain zero.)
      const auto w = static_cast<std::size_t>(10 * i + k);
      s.ibody.set(iom::hyc::TABLE + w, r.dn / sref + 0.0f);
      s.iwing.set(iom::hyc::TABLE + w, r.da / sref + 0.0f);
      s.iht.set(iom::hyc::TABLE + w, r.dmn / (sref * cbarr) + 0.0f);
      s.ivt.set(iom::hyc::TABLE + w, r.dma / (sref * cbarr) + 0.0f);
    }
  }
}

// One table of the control page: the deflections, the angle column and ten
// entries per angle.
void ALDLPR(Reals alpha, Reals delta, WordSpan table) {
  std::array<fmt::Value, 11> v{};
  for (std::size_t k = 0; k < delta.size(); ++k) v[k] = fmt::R(delta[k]);
  put(kListing, "(\"    DELTA=\",10F9.1)", std::span<const fmt::Value>(v.data(), delta.size()));
  put_text(kListing, "   alpha");
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    v[0] = fmt::R(alpha[i]);
    for (std::size_t k = 0; k < 10; ++k) v[k + 1] = fmt::R(table.r(10 * i + k));
    put(kListing, "(11ES9.2)", v);
  }
}

void heading() {
  State& s = st();
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  put_text(kListing, "                      AUTOMATED STABILITY AND CONTROL METHODS");
  put_text(kListing, " APRIL 1976 VERSION OF VELDOR");
  put_text(kListing, "AERODYNAMIC CONTROL EFFECTIVENESS AT HYPERSONIC SPEEDS");
  PRCSID();
  put(kListing, "(20X,\"MACH NUMBER=\",F5.2,57X,\"REYNOLDS NO./FT=\",E9.2/)",
      {fmt::R(s.flgtcd.r(flgtcd::MACH + (im - 1))), fmt::R(s.flgtcd.r(flgtcd::RNNUB + (im - 1)))});
  put(kListing, "(20X,\"REF. AREA (FT2)=\",F8.3,\"   LONG. REF. LENGTH(FT)=\",F7.3)",
      {fmt::R(s.option.r(option::SREF)), fmt::R(s.option.r(option::CBARR))});
}

}  // namespace

// The three blocks of the hypersonic control page. The centre-of-pressure
// tables are the moment over the force entry for the computed deflections;
// a zero force gives the largest real, and the entries beyond the
// deflections keep UNUSED as in the force tables.
void OUTPT4() {
  State& s = st();
  const int na = angle_count(), n = deflection_count();
  const auto nna = static_cast<std::size_t>(na), nn = static_cast<std::size_t>(n);
  const Reals alpha(&s.flgtcd[flgtcd::ALSCHD], nna), delta(&s.flapin_hyp[flapin::HDELTA], nn);
  auto table = [](auto& b) { return b.words(iom::hyc::TABLE); };

  heading();
  put_text(kListing, "--INCREMENT IN NORMAL FORCE PER SPANWISE FOOT OF CONTROL------");
  ALDLPR(alpha, delta, table(s.ibody));
  put_text(kListing, "--INCREMENT IN AXIAL FORCE PER SPANWISE FOOT OF CONTROL-------");
  ALDLPR(alpha, delta, table(s.iwing));

  heading();
  put_text(kListing, "-INCREMENT IN PITCHING MOMENT DUE TO NORMAL FORCE INCREMENT PER SPANWISE FOOT OF CONTROL---");
  ALDLPR(alpha, delta, table(s.iht));
  put_text(kListing, "--INCREMENT IN PITCHING MOMENT DUE TO AXIAL FORCE INCREMENT PER SPANWISE FOOT OF CONTROL---");
  ALDLPR(alpha, delta, table(s.ivt));

  std::array<Word, 200> cp{};
  for (Word& w : cp) w.set_real(UNUSED);
  auto centre = [&](WordSpan moment, WordSpan force, float sign) {
    for (std::size_t i = 0; i < nna; ++i)
      for (std::size_t k = 0; k < nn; ++k) {
        const std::size_t w = 10 * i + k;
        const float f = force.r(w);
        cp[w].set_real(f == 0.0f ? std::numeric_limits<float>::max() : sign * moment.r(w) / f);
      }
  };
  centre(table(s.iht), table(s.ibody), 1.0f);
  heading();
  put_text(kListing, "----- CENTER-OF-PRESSURE LOCATION OF NORMAL FORCE----------");
  ALDLPR(alpha, delta, WordSpan(cp.data(), cp.size()));
  centre(table(s.ivt), table(s.iwing), -1.0f);
  put_text(kListing, "----------CENTER-OF-PRESSURE LOCATION OF AXIAL FORCE---------");
  ALDLPR(alpha, delta, WordSpan(cp.data(), cp.size()));
}

void M42O52() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 42);
  HYPFLP();
  if (s.error.ival(error::DMPCAS) != 0 || s.error.ival(error::ALL + dump_flag_of("HYP")) != 0) {
    auto table = [](auto& b) { return b.words(iom::hyc::TABLE); };
    DMPARY(s.flapin_hyp.span(), 16, "   F", 4);
    DMPARY(table(s.ibody), 200, "BODY", 4);
    DMPARY(table(s.iht), 200, "  HT", 4);
    DMPARY(s.bdata_hyp.span(), 80, " HYP", 4);
    DMPARY(table(s.ivt), 200, "  VT", 4);
    DMPARY(table(s.iwing), 200, "WING", 4);
  }
  OUTPT4();
}

}  // namespace veldor
