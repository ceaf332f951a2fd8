// Pitching-moment increment of a symmetric flap (FLAPCM): the section lift
// due to the flap from the span loads, times its moment arm about the moment
// reference centre, integrated over the span; and the span load of the
// differentially deflected stabilizer (the stabilizer form of GDELTA).
#include <algorithm>
#include <cmath>

#include "controls/controls.hpp"
#include "controls/device_common.hpp"
#include "lookup/lookup.hpp"

namespace veldor {

namespace dev = iom::dev;
namespace {

// Chordwise centre of pressure of the flap load, one curve per deflection
// (the curves at 0 and 20 degrees alike, and those from 20.01 to 60), against
// the flap-chord ratio.
// chart-data: published
constexpr Chart2 fig_6_1_5_1_67B{"6.1.5.1-67B", "FLAPCM",
    {0, 20, 20.01, 60},
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
    {{0.745, 0.698, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25},
     {0.745, 0.698, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25},
     {0.75, 0.704, 0.675, 0.63, 0.6, 0.593, 0.59, 0.592, 0.598, 0.6, 0.6},
     {0.75, 0.704, 0.675, 0.63, 0.6, 0.593, 0.59, 0.592, 0.598, 0.6, 0.6}},
    {0, 0}, {0, 0}};

// Decay of the flap's section moment outside the flap span against the
// spanwise distance from the flap end.
// chart-data: published
constexpr Chart1 fig_6_1_5_1_67A{"6.1.5.1-67A", "FLAPCM",
    {-0.02, 0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16, 0.18, 0.2, 0.22},
    {1, 1, 0.955, 0.845, 0.665, 0.485, 0.33, 0.21, 0.12, 0.06, 0.018, 0, 0}, {0, 0}};

// Section pitching-moment increment of a plain flap, one curve per flap-chord
// ratio, against the effective deflection.
// chart-data: published
constexpr Chart2 fig_6_1_2_1_35B{"6.1.2.1-35B", "FLAPCM",
    {0.1, 0.2, 0.25, 0.3, 0.5},
    {0, 10, 20, 30, 40, 50, 70},
    {{0, -0.05, -0.105, -0.14, -0.163, -0.175, -0.18},
     {0, -0.086, -0.16, -0.2, -0.219, -0.23, -0.24},
     {0, -0.11, -0.195, -0.245, -0.27, -0.28, -0.29},
     {0, -0.09, -0.165, -0.22, -0.24, -0.26, -0.26},
     {0, -0.078, -0.145, -0.2, -0.235, -0.26, -0.28}},
    {0, 0}, {0, 0}};

// Section moment derivative of a split or leading-edge device against the
// flap-chord ratio over the extended-chord ratio.
// chart-data: published
constexpr Chart1 fig_6_1_2_1_36{"6.1.2.1-36", "FLAPCM",
    {0, 0.05, 0.1, 0.2, 0.3, 0.35, 0.4, 0.45, 0.5},
    {0, -0.00025, -0.00065, -0.00165, -0.0026, -0.0031, -0.00345, -0.0036, -0.00375}, {0, 0}};

bool divisor(float v) { return device::usable(v) && v != 0.0f; }

// The solution stations, outboard first.
constexpr float kSolEta[4] = {0.924f, 0.707f, 0.383f, 0.0f};

// A station on a fixed station of the span-load solution.
bool on_fixed_station(float eta) {
  return std::find(std::begin(kSpanStations), std::end(kSpanStations), eta) !=
         std::end(kSpanStations);
}

}  // namespace

bool device::exposed_flap_ends(float& eta_i, float& eta_o) {
  const State& s = st();
  const Surface sf = device_surface();
  const float sspn = sf.in.r(surfi::SSPN), sspne = sf.in.r(surfi::SSPNE);
  const float spanfi = s.flapin.r(flapin::SPANFI), spanfo = s.flapin.r(flapin::SPANFO);
  if (!divisor(sspne) || !usable(sspn) || !usable(spanfi) || !usable(spanfo)) return false;
  const float root = sspn - sspne;
  eta_i = std::clamp((spanfi - root) / sspne, 0.0f, 1.0f);
  eta_o = std::clamp((spanfo - root) / sspne, 0.0f, 1.0f);
  if (!(eta_o > eta_i)) return false;
  if (on_fixed_station(eta_i)) eta_i += 0.0001f;
  if (on_fixed_station(eta_o)) eta_o -= 0.0001f;
  return eta_o > eta_i;
}

void GDELTA_STAB(float sweep_deg) {
  State& s = st();
  const CView<lay::Surf> g = s.htdata.view();
  const float sspne = s.hti.r(surfi::SSPNE);
  const float grad = g.angle(surf::SWTEI).tan() - g.angle(surf::SWLEI).tan();
  float sp[4];
  for (int i = 0; i < 4; ++i) {
    const float c = g.r(surf::CHRDRE) + kSolEta[i] * sspne * grad;
    sp[i] = c > 0.0f ? 2.0f * sspne / c : 0.0f;
  }
  float load[4];
  if (!full_span_load(sp, sweep_deg, load)) return;
  for (int i = 0; i < 4; ++i) s.supdw.set(supdw::tcd::LOADH + i, load[i]);
}

void FLAPCM() {
  State& s = st();
  const Flapin& fl = s.flapin;
  Supwh& w = s.supwh;
  const device::Surface sf = device::device_surface();
  const CView<lay::SurfI> in = sf.in;
  const CView<lay::Surf> g = sf.geo;
  const int im = device::mach_index();
  const float mach = device::mach();
  if (!(mach < 1.0f)) return;
  const float beta = std::sqrt(1.0f - mach * mach);

  const float sspne = in.r(surfi::SSPNE), sspn = in.r(surfi::SSPN);
  const float clas = in.r(surfi::CLALPA + (im - 1));
  const float se = g.r(surf::SEXP), ae = g.r(surf::AREXP), cre = g.r(surf::CHRDRE);
  const float lame = g.r(surf::TAPEXP);
  const float tle = g.angle(surf::SWLEI).tan(), tte = g.angle(surf::SWTEI).tan();
  const float tc4 = g.angle(surf::SWC4I).tan();
  const float alpha0 = device::or_zero(g.r(surf::ALPH0));
  const float cm0 = device::or_zero(in.r(surfi::CM0));
  const float xs = sf.tail ? s.syntss.r(syntss::XH) : s.syntss.r(syntss::XW);
  const float xcg = s.syntss.r(syntss::XCG);
  const float sref = s.option.r(option::SREF), cbarr = s.option.r(option::CBARR);
  const float chrdfi = fl.r(flapin::CHRDFI), chrdfo = fl.r(flapin::CHRDFO);
  const int ft = device::ftype();
  if (!divisor(sspne) || !divisor(se) || !divisor(ae) || !divisor(sref) || !divisor(cbarr) ||
      !device::usable(cre))
    return;

  // Station parameters and the span loads.
  const float sweep = std::atan(tc4 / beta) * RAD;
  w.set(supwh::fcm::SWC4B, sweep);
  float sp[4];
  for (int i = 0; i < 4; ++i) {
    const float c = cre + kSolEta[i] * sspne * (tte - tle);
    if (!(c > 0.0f)) return;
    sp[i] = 2.0f * beta * sspne / c;
    w.set(supwh::fcm::SPAR + i, sp[i]);
  }
  const float cbare = se / (2.0f * sspne);
  w.set(supwh::fcm::CBARE, cbare);
  float eta_i = 0.0f, eta_o = 0.0f;
  if (!device::exposed_flap_ends(eta_i, eta_o)) return;
  SpanLoads loads{};
  if (!span_loads(sp, sweep, eta_i, eta_o, loads)) return;
  for (int m = 0; m < 14; ++m) {
    s.supdw.set(supdw::tcd::LOADS + m, loads.p[m]);
    s.supdw.set(supdw::tcd::LOADI + m, loads.q[m]);
    s.supdw.set(supdw::tcd::LOADO + m, loads.r[m]);
  }

  // Section flap effectiveness and mean section lift increment per deflection:
  // the user's increment where given for that deflection, else the flap-lift strips.
  const int nd = device::deflections();
  float eff[10] = {}, dclbar[10] = {};
  bool defl_ok[10] = {};
  for (int k = 0; k < nd; ++k) {
    const float d = device::delta(k);
    if (device::has_scld(k)) {
      const float v = fl.r(flapin::SCLD + k);
      defl_ok[k] = divisor(d * clas);
      eff[k] = defl_ok[k] ? -v / (d * clas) : 0.0f;
      dclbar[k] = v;
    } else {
      defl_ok[k] = true;
      for (int j = 0; j < 4; ++j) {
        const float e = s.powr.r(powr::flp::EFFS + (4 * k + j));
        const float v = s.powr.r(powr::flp::DCLS + (4 * k + j));
        defl_ok[k] = defl_ok[k] && device::usable(e) && device::usable(v);
        eff[k] += 0.25f * e;
        dclbar[k] += 0.25f * v;
      }
    }
    if (defl_ok[k]) w.set(supwh::fcm::EFF + k, eff[k]);
  }

  // The merged stations: the fixed stations with both flap ends inserted.
  struct Station {
    float eta, ldi, ldo;
  };
  Station st14[14];
  for (int m = 0; m < 12; ++m) st14[m] = {kSpanStations[m], loads.q[m], loads.r[m]};
  st14[12] = {eta_i, loads.q[12], loads.r[12]};
  st14[13] = {eta_o, loads.q[13], loads.r[13]};
  std::stable_sort(std::begin(st14), std::end(st14),
                   [](const Station& a, const Station& b) { return a.eta < b.eta; });
  int mi = 0, mo = 0;
  for (int m = 0; m < 14; ++m) {
    if (st14[m].eta == eta_i) mi = m;
    if (st14[m].eta == eta_o) mo = m;
  }
  const float slope_cf = (chrdfi - chrdfo) / (eta_o - eta_i);
  float eta[14], cm[14], lf[14], xle[14], rcf[14];
  for (int m = 0; m < 14; ++m) {
    eta[m] = st14[m].eta;
    cm[m] = eta[m] * sspne * (tte - tle) + cre;
    if (!(cm[m] > 0.0f)) return;
    lf[m] = st14[m].ldo - st14[m].ldi;
    xle[m] = eta[m] * sspne * tle + (sspn - sspne) * tle + xs;
    const bool inside = eta[m] >= eta_i && eta[m] <= eta_o;
    rcf[m] = inside ? (chrdfi - slope_cf * (eta[m] - eta_i)) / cm[m] : 0.0f;
    w.set(supwh::fcm::ETA + m, eta[m]);
    w.set(supwh::fcm::LOADI + m, st14[m].ldi);
    w.set(supwh::fcm::LOADO + m, st14[m].ldo);
    w.set(supwh::fcm::CHORD + m, cm[m]);
    w.set(supwh::fcm::LOADF + m, lf[m]);
    w.set(supwh::fcm::XLE + m, xle[m]);
    w.set(supwh::fcm::CFC + m, rcf[m]);
    w.set(supwh::fcm::CLF + m, m == 13 ? 0.0f : -(lf[m] * sspne * 4.0f) / (RAD * cm[m]));
  }
  const float shape = (1.0f - lame) / (1.0f + lame);
  float decay[14];
  bool decay_set[14] = {};

  for (int k = 0; k < nd; ++k) {
    if (!defl_ok[k]) continue;
    const float d = device::delta(k), da = std::fabs(d);
    const float scmd = fl.r(flapin::SCMD + k);
    const bool user_cm = device::given(scmd);
    const float ci = fl.r(flapin::CPRMEI + k), co = fl.r(flapin::CPRMEO + k);
    const bool ext_given = device::usable(ci) && device::usable(co);
    float dcl[14], integrand[14];
    for (int m = 0; m < 14; ++m) dcl[m] = -(d * eff[k] * lf[m] * sspne * 4.0f) / (RAD * cm[m]);
    for (int m = 0; m < 14; ++m) integrand[m] = 0.0f;
    float arm13 = UNUSED;
    for (int m = 0; m < 13; ++m) {
      if (dcl[m] == 0.0f) continue;
      const bool inside = eta[m] >= eta_i && eta[m] <= eta_o;
      const int ref = inside ? m : (eta[m] < eta_i ? mi : mo);
      // Flap-chord ratio of the station, or of the flap end it refers to.
      const float ratio = rcf[ref];
      const float xc = (ft == 1 || ft == 5) ? TLINEX(fig_6_1_5_1_67B, da, ratio) : 0.54f;
      const float tcp = tc4 - (xc - 0.25f) * 4.0f * shape / ae;
      const float ccp = 1.0f / std::sqrt(1.0f + tcp * tcp);
      const float dn = std::atan(std::tan(da / RAD) / ccp) * RAD;
      if (!inside && !decay_set[m]) {
        decay[m] = INTERX(fig_6_1_5_1_67A, std::fabs(eta[m] - eta[ref]));
        decay_set[m] = true;
        w.set(supwh::fcm::DECAY + m, decay[m]);
      }
      // Section pitching-moment increment.
      float rp = 1.0f;
      if (ft != 6 && ext_given && inside)
        rp = (ci - (eta[m] - eta_i) * (ci - co) / (eta_o - eta_i)) / cm[m];
      float dcm;
      if (user_cm) {
        dcm = scmd;
      } else if (ft <= 1) {
        dcm = TLINEX(fig_6_1_2_1_35B, ratio, dn);
      } else if (ft <= 4) {
        dcm = (0.25f - 0.44f * rp) * dclbar[k];
      } else {
        const float cmd = INTERX(fig_6_1_2_1_36, ratio / rp);
        dcm = (rp * rp - 1.0f) * cm0 + (rp - 1.0f) * clas * 0.75f * alpha0 * rp +
              (rp - 0.75f) * dclbar[k] + d * cmd * rp * rp;
      }
      const float c2 = ccp * ccp;
      const float dcm_here = inside ? dcm : dcm * decay[m];
      const float dcl_ref = inside ? dcl[m] : dcl[ref];
      float h = 0.25f;
      if (dcl_ref != 0.0f)
        h = (ft <= 1 || user_cm) ? std::fabs(dcm_here * c2 / dcl_ref) + 0.25f
                                 : 0.25f - dcm_here * c2 / dcl_ref;
      const float xcp = cm[m] * h + xle[m];
      const float arm = (xcg - xcp) / cbarr;
      w.set(supwh::fcm::ARM + (14 * k + m), arm);
      if (m == 12) arm13 = arm;
      integrand[m] = cm[m] * arm * dcl[m] * se / (sref * cbare);
    }
    if (arm13 != UNUSED) w.set(supwh::fcm::ARM + (14 * k + 13), arm13);
    const float dcm_total = TRAPZ(Reals(integrand), Reals(eta), MutReals(), 1);
    if (device::usable(dcm_total)) s.iwing.set(dev::DCM + k, dcm_total);
  }
}

}  // namespace veldor
