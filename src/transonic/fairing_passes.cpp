// The state machine of the transonic fairing passes: before each pass it
// keeps what the pass just run left for the second-level fairing in LEVEL2
// and prepares the flight condition of the next pass, skipping a pass whose
// components are not given; after the last pass it puts the real condition
// back and marks the store complete.
#include <algorithm>
#include <cmath>

#include "lookup/lookup.hpp"
#include "transonic/transonic.hpp"

namespace veldor {
namespace {

bool given(Wd<lay::Flolog> w) { return st().flolog.ival(w) == 1; }

int mach_index() { return std::clamp(st().overly.ival(overly::IMACH), 1, 20); }

// The Mach number and beta of a pass in both surface records.
void set_condition(float m, float b) {
  State& s = st();
  s.flgtcd.set(flgtcd::MACH + (mach_index() - 1), m);
  for (Surfdata* d : {&s.wingd, &s.htdata}) {
    d->set(surf::CMACH, m);
    d->set(surf::BETA, b);
  }
}

// A subsonic pass at Mach m with beta b: the section slopes of the Mach index
// are the Mach-0 slopes over beta (a slope not given stays not given).
void prepare_subsonic(float m, float b) {
  State& s = st();
  set_condition(m, b);
  const int k = mach_index() - 1;
  for (auto in : {s.wingi.part<lay::SurfI>(), s.hti.part<lay::SurfI>()}) {
    const float clamo = in.r(surfi::CLAMO);
    in.set(surfi::CLALPA + k, is_marker(clamo) ? clamo : clamo / b);
  }
}

// A supersonic pass at Mach m: the supersonic regime, its Mach number and
// beta in the surface records as a supersonic condition has them.
void prepare_supersonic(float m) { set_condition(m, std::sqrt(std::fabs(1.0f - m * m))); }

void set_regime(int sup, int sub, int trans) {
  Flolog& f = st().flolog;
  f.seti(flolog::LSUPER, sup);
  f.seti(flolog::LSUBS, sub);
  f.seti(flolog::LTRANS, trans);
}

// The force-break Mach number of a pass, at most 0.95.
float capped(Wd<lay::Level2> w) {
  Level2& l = st().level2;
  if (!is_marker(l.r(w)) && l.r(w) > 0.95f) l.set(w, 0.95f);
  return l.r(w);
}

void prepare_force_break(Wd<lay::Level2> w) {
  const float m = capped(w);
  prepare_subsonic(m, std::sqrt(1.0f - std::min(m * m, 1.0f)));
}

// The real condition back after the last pass, and the store closed: the
// words of absent components are not kept.
void close_passes() {
  State& s = st();
  Level2& l = s.level2;
  const float m = l.r(level2::W16);
  set_condition(m, std::sqrt(std::fabs(1.0f - m * m)));
  s.overly.seti(overly::NALPHI, round_count(s.flgtcd.r(flgtcd::NALPHA)));
  const int k = mach_index() - 1;
  Wingi& wi = s.wingi;
  Hti& hi = s.hti;
  wi.set(surfi::CLALPA + k, s.transonic.clalpa[0]);
  hi.set(surfi::CLALPA + k, s.transonic.clalpa[1]);
  wi.set(surfi::CLMAX + k, s.transonic.clmax[0]);
  hi.set(surfi::CLMAX + k, s.transonic.clmax[1]);
  l.seti(level2::IFLAG1, 1);
  set_regime(0, 0, 1);

  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), ht = given(flolog::LHT);
  auto clear = [&l](std::initializer_list<Wd<lay::Level2>> ws) {
    for (auto w : ws) l.set(w, UNUSED);
  };
  if (!wing) clear({level2::CLBW06, level2::CLBW14});
  if (!ht) clear({level2::CLBH06, level2::CLBH14});
  if (!(body && wing)) clear({level2::CLBWBF, level2::CLBWB14, level2::CLAWB14});
  if (!(body && ht)) clear({level2::CLBBHF, level2::CLBBH14, level2::CLABH14});
  if (!(body && wing && ht))
    clear({level2::CD0A06, level2::CD0A07, level2::CD0A11, level2::CD0A14});
  l.fill(level2::W16, level2::MDD, UNUSED);
}

// One step of the machine, selected by the pass code; true when the pass it
// prepares is needed (the closing step ends the loop).
bool step(int code) {
  State& s = st();
  Level2& l = s.level2;
  const bool body = given(flolog::LBODY), wing = given(flolog::LWING), ht = given(flolog::LHT);
  auto ratio = [](auto& block) { return CLBCLC(block.template part<lay::Iom>()); };
  switch (code) {
    case -2:  // after Mach 0.6
      l.set(level2::CD0A06, s.wbhcal.r(wbhcal::CD0ALL));
      l.set(level2::CLBW06, ratio(s.iwing));
      l.set(level2::CLBH06, ratio(s.iht));
      prepare_subsonic(0.7f, 0.71414286f);
      return body && wing && ht;
    case -3:  // after Mach 0.7
      l.set(level2::CD0A07, s.wbhcal.r(wbhcal::CD0ALL));
      prepare_force_break(level2::W17);
      return body && wing && !is_marker(l.r(level2::W17));
    case -4:  // after the wing force-break Mach number
      l.set(level2::CLBWBF, is_marker(l.r(level2::W17)) ? UNUSED : ratio(s.ibw));
      prepare_force_break(level2::W18);
      return body && ht && !is_marker(l.r(level2::W18));
    case -5:  // after the tail force-break Mach number
      l.set(level2::CLBBHF, is_marker(l.r(level2::W18)) ? UNUSED : ratio(s.ibh));
      set_regime(1, 0, 0);
      prepare_supersonic(1.4f);
      return wing || ht;
    case -6:  // after Mach 1.4
      l.set(level2::CLBW14, ratio(s.iwing));
      l.set(level2::CLBH14, ratio(s.iht));
      l.set(level2::CLBWB14, ratio(s.ibw));
      l.set(level2::CLBBH14, ratio(s.ibh));
      l.set(level2::CLAWB14, s.ibw.r(iom::CLA));
      l.set(level2::CLABH14, s.ibh.r(iom::CLA));
      l.set(level2::CD0A14, s.wbhcal.r(wbhcal::stp::CD0ALL));
      prepare_supersonic(1.1f);
      return body && wing && ht;
    case -7:  // after Mach 1.1
      l.set(level2::CD0A11, s.wbhcal.r(wbhcal::stp::CD0ALL));
      close_passes();
      return true;
    default: {  // the force-break step has run
      const int k = mach_index() - 1;
      l.set(level2::W16, s.flgtcd.r(flgtcd::MACH + k));
      l.set(level2::W17, s.sbeta.sub(sbeta::TRA).r(sbeta::tra::MFB));
      l.set(level2::W18, s.sbeta.sub(sbeta::TRAH).r(sbeta::tra::MFB));
      set_regime(0, 1, 0);
      s.transonic.clalpa[0] = s.wingi.r(surfi::CLALPA + k);
      s.transonic.clalpa[1] = s.hti.r(surfi::CLALPA + k);
      s.transonic.clmax[0] = s.wingi.r(surfi::CLMAX + k);
      s.transonic.clmax[1] = s.hti.r(surfi::CLMAX + k);
      prepare_subsonic(0.6f, 0.8f);
      s.wingi.set(surfi::CLMAX + k, s.wingi.r(surfi::CLMAXL));
      s.hti.set(surfi::CLMAX + k, s.hti.r(surfi::CLMAXL));
      return wing || ht;
    }
  }
}

}  // namespace

float CLBCLC(CView<lay::Iom> block) {
  const int n = angle_count();
  for (int i = 0; i < n; ++i) {
    const float cl = block.r(iom::CL + i), clb = block.r(iom::CLB + i);
    if (is_marker(cl) || is_marker(clb) || !std::isfinite(cl) || !std::isfinite(clb)) continue;
    if (std::fabs(cl) < 1.0e-4f) continue;  // zero lift, or zero but for rounding
    return clb / cl;
  }
  return UNUSED;
}

void SETUP2() {
  State& s = st();
  for (int guard = 0; guard < 8; ++guard) {
    int code = s.overly.ival(overly::IFAIR);
    if (code < -7 || code > -2) code = -1;
    const bool needed = step(code);
    s.overly.seti(overly::IFAIR, code - 1);
    if (needed) return;
  }
}

}  // namespace veldor
