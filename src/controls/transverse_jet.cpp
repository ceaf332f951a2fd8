// Transverse-jet control (M47O57): for each time point of a reaction jet
// firing from a surface at hypersonic speed, the local flow at the jet, the
// amplification of the jet force by the flow, the vacuum thrust that gives the
// required control force, the jet pressures, the mass flow and the propellant
// used (TRANJT); then the dumps and the page "TRANSVERSE-JET CONTROL
// EFFECTIVENESS" (OUTTRJ).
//
// The free-stream pressure is held in lb/ft**2; the control-force
// coefficient, the throat width and the pressures of the page are in lb/in**2,
// so the method takes PINF / 144. A time point at which a quantity has no
// meaning (no local dynamic pressure, an amplification factor of 0 or less, a
// local flow that is not supersonic for the separation correction, no
// specific impulse) leaves that row and the rows built on it UNUSED.
#include <algorithm>
#include <array>
#include <cmath>

#include "blocks/state.hpp"
#include "controls/controls.hpp"
#include "controls/hypersonic_charts.hpp"
#include "controls/hypersonic_control.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "run/control_cards.hpp"

namespace veldor {
namespace hypersonic {

JetConstants jet_constants(float gamma, float me) {
  JetConstants j;
  j.cstar = (gamma + 1.0f) * std::pow(2.0f / (gamma + 1.0f), gamma / (gamma - 1.0f));
  j.mstar = std::sqrt((gamma + 1.0f) * me * me / ((gamma - 1.0f) * me * me + 2.0f));
  return j;
}

float amplification(float ks, float gamma, float mstar, float psi_deg) {
  const float psi = psi_deg / RAD;
  return (ks - 1.0f) * (1.0f + std::sin(psi) * mstar * gamma / (gamma + 1.0f)) +
         (mstar + 1.0f / mstar) * std::cos(psi) / 2.0f;
}

float separation_corrected(float k, float cf, float p) {
  const float f = 1.0f - 1.0f / k;
  return f * (cf * (-f / 2.0f) / p + 1.0f) + (1.0f - f);
}

float turbulent_plateau(float ml) {
  return ml > 5.0f ? -3.0e-5f * ml * ml * ml + 0.0014f * ml * ml - 0.0232f * ml + 0.2257f
                   : 0.0061f * ml * ml * ml - 0.0509f * ml * ml + 0.481f * ml + 0.41f;
}

}  // namespace hypersonic

namespace {

bool usable(float v) { return !is_marker(v) && std::isfinite(v); }

int time_points() { return std::clamp(round_count(st().flapin_tj.r(flapin::NT)), 0, 10); }

// The laminar plateau pressure coefficient at the separation length that the
// jet's pressure rise and the boundary layer agree on; UNUSED where the local
// flow is not supersonic or the pressure-rise relation has no real root.
float laminar_plateau(float ml, float re, float pl, float ql, float pj, float w, float cstar, float gamma,
                      float lfp) {
  const float ml2 = ml * ml;
  if (!(ml > 1.0f) || !(re > 0.0f) || !(pl > 0.0f)) return UNUSED;
  std::array<float, 10> x{}, a{}, b{};
  x[9] = 0.2f * re;
  for (int k = 8; k >= 0; --k) x[static_cast<std::size_t>(k)] = 0.75f * x[static_cast<std::size_t>(k + 1)];
  const float u = 2.0f * w * cstar / (12.0f * lfp);
  const float h = pj * u / pl;
  for (std::size_t k = 0; k < 10; ++k) {
    const float p = 1.6f / std::pow((ml2 - 1.0f) * x[k], 0.25f);
    a[k] = h / (gamma * 4.75f * p * ml2 + 2.0f);
    const float r = (pl + ql * p) / pl;
    const float root = (7.0f * ml2 - (6.0f * r + 1.0f)) / (6.0f * r + 1.0f);
    if (root < 0.0f) return UNUSED;
    b[k] = (1.0f - x[k] / re) * (5.0f * (r - 1.0f) / (7.0f * ml2 - 5.0f * (r - 1.0f))) * std::sqrt(root);
  }
  const Crossing c = SIMUL2(Reals(x), Reals(a), Reals(b));
  const float xs = c.xs == -1000.0f ? x[9] : c.xs;
  return 1.6f / std::pow(xs * (ml2 - 1.0f), 0.25f);
}

void TRANJT() {
  using namespace hypchart;
  State& s = st();
  const FlapinTj& in = s.flapin_tj;
  BigBlock& b = s.ibody;
  Supdw& jet = s.supdw;
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  const int ia = std::clamp(s.overly.ival(overly::IALT), 1, 20);
  const float m = s.flgtcd.r(flgtcd::MACH + (im - 1)), rn = s.flgtcd.r(flgtcd::RNNUB + (im - 1));
  const float p = s.flgtcd.r(flgtcd::PINF + (ia - 1)) / 144.0f;  // lb/in**2
  const float gamma = in.r(flapin::GP), me = in.r(flapin::ME);
  const float lfp = in.r(flapin::LFP), span = in.r(flapin::SPAN), isp = in.r(flapin::ISP);
  const float cc = in.r(flapin::CC), psi = in.r(flapin::PHE);

  // The rows and the jet record start unavailable: a hypersonic-control pass
  // of the same condition has used these words.
  b.fill(iom::tj::ROWS, UNUSED);
  jet.fill(supdw::jet::ALL, UNUSED);

  // The jet needs its gas, exit Mach number, slot and the surface ahead of it.
  auto positive = [](float v) { return usable(v) && v > 0.0f; };
  if (!(usable(gamma) && gamma > 1.0f) || !positive(me) || !positive(lfp) || !positive(span) || !positive(cc) ||
      !positive(p) || !positive(m) || !usable(psi)) {
    put(kListing, "(1H0,5X,A)",
        {fmt::A("***** TRNJET NEEDS GP ABOVE 1, ME, LFP, SPAN, CC, PHE AND PINF: THE TRANSVERSE-JET CONTROL IS "
                "NOT COMPUTED *****")});
    return;
  }

  // 1. Free-stream dynamic pressure and the jet constants.
  const float q = 0.7f * p * m * m;
  const hypersonic::JetConstants jc = hypersonic::jet_constants(gamma, me);
  jet.set(supdw::jet::QINF, q);
  jet.set(supdw::jet::CSTAR, jc.cstar);
  jet.set(supdw::jet::MSTAR, jc.mstar);

  // 2. Each time point.
  const int nt = time_points();
  float tmax = 0.0f, pjmax = 0.0f;
  bool any = false;
  for (int i = 0; i < nt; ++i) {
    const float alpha = in.r(flapin::ALPHA + i), fc = in.r(flapin::FC + i);
    const float kp = TLINEX(fig_63230, m, alpha), kq = TLINEX(fig_63231, m, alpha);
    const float ml = TLINEX(fig_63232, m, alpha), kr = TLINEX(fig_63233, m, alpha);
    b.set(iom::tj::ML + i, ml);
    const float pl = kp * p, ql = kq * q, re = lfp * kr * rn;
    b.set(iom::tj::PL + i, pl);
    b.set(iom::tj::QL + i, ql);
    b.set(iom::tj::RL + i, re);
    if (!(ql > 0.0f) || !(lfp * span > 0.0f)) continue;
    const float cf = fc / (lfp * span * ql * 144.0f), cfc = 1.268f * cf / jc.cstar;
    b.set(iom::tj::CF + i, cf);
    b.set(iom::tj::CFC + i, cfc);
    const bool laminar = in[flapin::LAMNRJ + i].bits != 0 && in.r(flapin::LAMNRJ + i) != UNUSED;
    const float ks = laminar ? INTER3(ml, cfc, re, fig_6_3_2_35A.sheet(), fig_6_3_2_35B.sheet(),
                                      fig_6_3_2_35C.sheet(), fig_6_3_2_35D.sheet(), fig_6_3_2_35E.sheet())
                             : TLINEX(fig_6_3_2_40, ml, cfc);
    b.set(iom::tj::KS + i, ks);
    const float k = hypersonic::amplification(ks, gamma, jc.mstar, psi);
    b.set(iom::tj::K + i, k);
    if (!(k > 0.0f)) continue;
    const float tv = fc / k, prmin = TLINEX(fig_6_3_2_43, jc.mstar, ml);
    b.set(iom::tj::TVAC + i, tv);
    b.set(iom::tj::PRMIN + i, prmin);
    b.set(iom::tj::PJMIN + i, pl * prmin);
    tmax = any ? std::max(tmax, tv) : tv;
    pjmax = any ? std::max(pjmax, pl * prmin) : pl * prmin;
    any = true;
  }

  // 3-5. Throat width, jet pressure, mass flow and propellant weight.
  const float bb = span * jc.cstar * cc * 12.0f;
  float w = UNUSED;
  if (any) {
    jet.set(supdw::jet::TMAX, tmax);
    jet.set(supdw::jet::PJMAX, pjmax);
    if (pjmax * bb != 0.0f) w = tmax / (pjmax * bb);
    if (usable(w)) jet.set(supdw::jet::WTHR, w);
  }
  std::array<float, 10> mdot{}, t{}, wp{};
  bool flow = nt > 0 && isp > 0.0f && isp != UNUSED;
  for (int i = 0; i < nt; ++i) {
    const float tv = b.r(iom::tj::TVAC + i);
    if (!usable(tv)) {
      flow = false;
      continue;
    }
    if (usable(w) && w * bb != 0.0f) b.set(iom::tj::PJ + i, tv / (w * bb));
    if (!(isp > 0.0f) || isp == UNUSED) continue;
    b.set(iom::tj::MDOT + i, tv / isp);
    mdot[static_cast<std::size_t>(i)] = tv / isp;
    t[static_cast<std::size_t>(i)] = in.r(flapin::TIME + i);
  }
  if (flow) {
    const auto n = static_cast<std::size_t>(nt);
    TRAPZ(Reals(mdot.data(), n), Reals(t.data(), n), MutReals(wp.data(), n), 0);
    for (int i = 0; i < nt; ++i) b.set(iom::tj::WPROP + i, wp[static_cast<std::size_t>(i)]);
  }

  // 6. Separation correction of the amplification factor.
  for (int i = 0; i < nt; ++i) {
    const float k = b.r(iom::tj::K + i), cf = b.r(iom::tj::CF + i), ml = b.r(iom::tj::ML + i);
    if (!usable(k) || !(k > 0.0f) || !usable(cf)) continue;
    const bool laminar = in[flapin::LAMNRJ + i].bits != 0 && in.r(flapin::LAMNRJ + i) != UNUSED;
    float pp = hypersonic::turbulent_plateau(ml);
    if (laminar) {
      const float pj = b.r(iom::tj::PJ + i);
      pp = usable(pj) ? laminar_plateau(ml, b.r(iom::tj::RL + i), b.r(iom::tj::PL + i), b.r(iom::tj::QL + i), pj,
                                        w, jc.cstar, gamma, lfp)
                      : UNUSED;
    }
    if (!usable(pp) || pp == 0.0f) continue;
    const float ksep = hypersonic::separation_corrected(k, cf, pp);
    if (std::isfinite(ksep)) b.set(iom::tj::KSEP + i, ksep);
  }

  // 7. The amplification factors in the jet record (all ten entries).
  for (int i = 0; i < 10; ++i) jet.set(supdw::jet::KAMP + i, b.r(iom::tj::K + i));
}

// One line of the page: the label format with NT values of a row.
void row(std::string_view format, const BigBlock& b, Arr<lay::Block, 10> r, int nt) {
  std::array<fmt::Value, 10> v{};
  for (int i = 0; i < nt; ++i) v[static_cast<std::size_t>(i)] = fmt::R(b.r(r + i));
  put(kListing, format, std::span<const fmt::Value>(v.data(), static_cast<std::size_t>(nt)));
}

void OUTTRJ() {
  State& s = st();
  ErrorRec& e = s.error;
  if (e.ival(error::DMPCAS) != 0) {
    e.seti(error::ALL + dump_flag_of("F"), 1);
    e.seti(error::ALL + dump_flag_of("FLC"), 1);
    e.seti(error::ALL + dump_flag_of("JET"), 1);
  }
  if (e.ival(error::ALL + dump_flag_of("F")) != 0) DMPARY(s.flapin_tj.span(), 48, "   F", 4);
  if (e.ival(error::ALL + dump_flag_of("FLC")) != 0) DMPARY(s.flgtcd.span(), 93, " FLC", 4);
  if (e.ival(error::ALL + dump_flag_of("JET")) != 0) {
    DMPARY(s.ibody.words(iom::tj::DUMP), 200, " IOM", 4);
    DMPARY(s.supdw.words(supdw::jet::ALL), 26, " JET", 4);
  }

  const FlapinTj& in = s.flapin_tj;
  const BigBlock& b = s.ibody;
  const int nt = time_points();
  const auto n = static_cast<std::size_t>(nt);
  put(kListing, "(1H1,26X,75HAUTOMATED STABILITY AND CONTROL METHODS PER APRIL 1976 VERSION OF VELDOR    )");
  put(kListing, "(53X,23HSPECIAL CONTROL METHODS/47X,36HTRANSVERSE-JET CONTROL EFFECTIVENESS)");
  PRCSID();
  std::array<fmt::Value, 10> v{};
  auto values = [&](Arr<lay::FlapinTj, 10> a) {
    for (std::size_t i = 0; i < n; ++i) v[i] = fmt::R(in.r(a + i));
    return std::span<const fmt::Value>(v.data(), n);
  };
  put(kListing,
      "(2H0 ,10HTIME (SEC),20X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1)",
      values(flapin::TIME));
  put(kListing, "(2H0 ,18HCONTROL FORCE (LB),10X,10E10.3)", values(flapin::FC));
  row("(2H0 ,14HLOCAL MACH NO.,14X,3X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,F4.1,6X,"
      "F4.1)",
      b, iom::tj::ML, nt);
  row("(2H0 ,12HREYNOLDS NO.,16X,10E10.3)", b, iom::tj::RL, nt);
  row("(2H0 ,23HLOCAL PRESSURE (LB/IN2),5X,10E10.3)", b, iom::tj::PL, nt);
  row("(2H0 ,25HDYNAMIC PRESSURE (LB/IN2),3X,10E10.3)", b, iom::tj::QL, nt);
  for (std::size_t i = 0; i < n; ++i) {
    const bool laminar = in[flapin::LAMNRJ + i].bits != 0 && in.r(flapin::LAMNRJ + i) != UNUSED;
    v[i] = fmt::A(laminar ? "LAM " : "TURB");
  }
  put(kListing,
      "(2H0 ,14HBOUNDARY LAYER,14X,3X,A4,6X,A4,6X,A4,6X,A4,6X,A4,6X,A4,6X,A4,6X,A4,6X,A4,6X,A4)",
      std::span<const fmt::Value>(v.data(), n));
  row("(2H0 ,20HCONTROL-FORCE COEFF.,8X,10E10.3)", b, iom::tj::CF, nt);
  row("(2H0 ,22HCORRECTED FORCE COEFF.,6X,10E10.3)", b, iom::tj::CFC, nt);
  row("(2H0 ,26HSONIC AMPLIFICATION FACTOR,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,"
      "F5.2,5X,F5.2)",
      b, iom::tj::KS, nt);
  row("(  22H0 AMPLIFICATION FACTOR,11X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,F5.1,5X,"
      "F5.1)",
      b, iom::tj::K, nt);
  row("(20H0 VACUUM THRUST (LB),10X,10E10.3)", b, iom::tj::TVAC, nt);
  row("(21H0 MIN. PRESSURE RATIO,9X,10E10.3)", b, iom::tj::PRMIN, nt);
  row("(28H0 MIN. JET PRESSURE (LB/IN2),2X,10E10.3)", b, iom::tj::PJMIN, nt);
  row("(23H0 JET PRESSURE (LB/IN2),7X,10E10.3)", b, iom::tj::PJ, nt);
  row("(25H0 MASS-FLOW RATE (LB/SEC),8X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,F5.2,5X,"
      "F5.2)",
      b, iom::tj::MDOT, nt);
  row("(24H0 PROPELLANT WEIGHT (LB),7X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,F7.2,3X,"
      "F7.2)",
      b, iom::tj::WPROP, nt);
  put(kListing, "(1H1)");
}

}  // namespace

void M47O57() {
  st().overly.seti(overly::IOVLY, 47);
  TRANJT();
  OUTTRJ();
}

}  // namespace veldor
