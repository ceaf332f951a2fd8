// The pinned pages of the tests: how each one is produced. Every test of a
// pinned page makes its page here, compares it with its pin in tests/data and
// checks it against something derived independently; the pin tool
// (tests/pins/pin_pages.cpp, run by scripts/pin-pages.sh) writes the pins from
// the same functions, so a test and its pin cannot drift apart.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "case.hpp"
#include "deck_fixture.hpp"
#include "geometry/geometry.hpp"
#include "golden_page.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "pages_fixture.hpp"
#include "power_fixture.hpp"
#include "run/run.hpp"
#include "subsonic/power.hpp"
#include "subsonic/steps.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor::pins {

using Records = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Pages of decks run through the program.

// The body-alone page: from its new-page record to its last angle of attack.
inline Records body_alone_page(const Records& out) {
  std::size_t first = 0;
  while (first < out.size() && out[first].find("BODY ALONE CONFIGURATION") == std::string::npos) ++first;
  if (first < 2 || first >= out.size()) return {};
  first -= 2;
  std::size_t last = first + 1;
  auto ends = [](const std::string& r) {
    return (!r.empty() && r[0] == '1') || r.rfind("0***", 0) == 0 ||
           r.find("Return to main program") != std::string::npos;
  };
  while (last < out.size() && !ends(out[last])) ++last;
  return {out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(last)};
}

// The combination pages, the sideslip columns of their static tables cut off.
inline Records combination_pages(const Records& out) {
  std::size_t first = 0;
  while (first < out.size() && out[first].find("  WING-BODY CONFIGURATION") == std::string::npos)
    ++first;
  if (first < 2 || first >= out.size()) return {};
  Records pages;
  bool table = false;
  for (std::size_t k = first - 2; k < out.size(); ++k) {
    const std::string& line = out[k];
    if (line.find("Return to main program") != std::string::npos) break;
    if (line.find("ALPHA     CD ") != std::string::npos) table = true;
    if (line.find("Q/QINF") != std::string::npos || line.find("AUTOMATED") != std::string::npos)
      table = false;
    pages.push_back(table && line.size() > 88 ? line.substr(0, 88) : line);
  }
  return pages;
}

// The pages: from the first page heading to the last table row before the
// extrapolation summary.
inline Records lateral_pages_of(const Records& out) {
  std::size_t first = 0, last = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].find("CHARACTERISTICS AT ANGLE OF ATTACK") != std::string::npos && first == 0)
      first = k - 1;
    if (out[k].find("Return to main program from M57O71") != std::string::npos) last = k;
  }
  if (first == 0 || last <= first) return {};
  return {out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(last)};
}

// ---------------------------------------------------------------------------
// Pages of cases set up in the records and run in this process.

namespace subsonic_pages {
// The case as its namelists and the section module leave the input records:
// FLTCON Mach 0.3, seven angles, RNNUB 3.0E6; OPTINS SREF 200; a straight
// tapered planform of root chord 6, tip chord 4, semi-span 20, unswept at the
// quarter chord, with a cambered 12 % section.
inline void small_case(bool tail) {
  testcase::fresh({kListing, kExtrap});
  State& s = st();
  testcase::condition({.mach = 0.3f, .alpha = {-2, 0, 2, 4, 6, 8, 10}, .rnnub = 3.0e6f});
  testcase::references(200.0f, 5.0f, 0.00016f);
  s.syntss.set(syntss::SCALE, 1.0f);
  s.flolog.seti(flolog::LFLTCN, 1);
  s.flolog.seti(flolog::LOPTNS, 1);
  s.flolog.seti(tail ? flolog::LHT : flolog::LWING, 1);
  const View<lay::SurfI> in = tail ? s.hti.part<lay::SurfI>() : s.wingi.part<lay::SurfI>();
  s.flolog.seti(flolog::LSUBS, 1);
  in.set(surfi::CHRDTP, 4.0f);
  in.set(surfi::SSPNE, 20.0f);
  in.set(surfi::SSPN, 20.0f);
  in.set(surfi::CHRDR, 6.0f);
  in.set(surfi::SAVSI, 0.0f);
  in.set(surfi::CHSTAT, 0.25f);
  in.set(surfi::TWISTA, 0.0f);
  in.set_text(surfi::TYPE, "STRA");
  in.set(surfi::CLALPA, 0.1f);
  in.set(surfi::CLMAX, 1.5f);
  in.set(surfi::CLMAXL, 1.55f);
  in.set(surfi::CLAMO, 0.098f);
  in.set(surfi::ALPHA0, -2.0f);
  in.setl(surfi::CAMBER, true);
  in.set(surfi::TOVC, 0.12f);
  in.set(surfi::TOVCO, 0.12f);
  in.set(surfi::XOVC, 0.3f);
  in.set(surfi::XOVCO, 0.3f);
  in.set(surfi::DELTAY, 3.2f);
  in.set(surfi::LERI, 0.0158f);
  in.set(surfi::LERO, 0.0158f);
  in.set(surfi::CM0, -0.05f);
  in.set(surfi::ARCL, 3.0f);
  // The namelist reader's sweep degrees, the geometry step, the zero-Mach
  // pass, the per-case reset, then the condition as the dispatcher sets it.
  for (Surfdata* g : {&s.wingd, &s.htdata}) g->angle(surf::SAVSIR).set_deg(0.0f);
  M02O02();
}

inline void run_condition(WordSpan block) {
  State& s = st();
  block[0].set_integer(1);
  for (Surfdata* g : {&s.wingd, &s.htdata}) {
    g->set(surf::CMACH, 0.3f);
    g->set(surf::BETA, std::sqrt(1.0f - 0.09f));
    g->set(surf::RNCUR, 3.0e6f);
  }
  s.overly.seti(overly::IMACH, 1);
  s.overly.seti(overly::IALT, 1);
  s.overly.seti(overly::IFAIR, 1);
  MAIN01();
}
}  // namespace subsonic_pages

// The wing alone (tail false) or horizontal tail alone of the small case,
// through the zero-Mach pass and the subsonic pass to its page.
inline void surface_alone(bool tail) {
  using namespace subsonic_pages;
  small_case(tail);
  State& s = st();
  if (tail) {
    s.option.set(option::CBARR, 5.0f);
    CLMCH0(s.htdata, s.htdata.sub(surf::B), s.hti.r(surfi::CLALPA), s.hti.r(surfi::CLMAX),
           s.hti.r(surfi::CLMAXL), s.hti.r(surfi::CLAMO), s.iht, 1);
  } else {
    CLMCH0(s.wingd, s.wingd.sub(surf::B), s.wingi.r(surfi::CLALPA), s.wingi.r(surfi::CLMAX),
           s.wingi.r(surfi::CLMAXL), s.wingi.r(surfi::CLAMO), s.iwing, 0);
  }
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  if (tail) run_condition(s.iht.span());
  else run_condition(s.iwing.span());
}

// A wing-body page of hand-filled rows: three angles, markers in several
// columns, the weight line.
inline void wing_body_page() {
  using namespace pagetest;
  fresh_case();
  State& s = st();
  set_title("SMALL WING-BODY DECK");
  s.flolog.seti(flolog::LBODY, 1);
  s.flolog.seti(flolog::LWING, 1);
  s.ibw.seti(iom::SELECT, 1);
  s.flgtcd.set(flgtcd::WT, 12000.0f);
  auto rows = [&s](Arr<lay::Iom, 20> array, std::initializer_list<float> v) {
    int i = 0;
    for (float x : v) s.ibw.set(array + i++, x);
  };
  rows(iom::CD, {0.021f, 0.018f, 0.034f});
  rows(iom::CL, {-0.12f, 0.05f, 0.41f});
  rows(iom::CM, {0.015f, -0.002f, NOTAPL});
  rows(iom::CN, {-0.12f, 0.05f, 0.41f});
  rows(iom::CA, {0.017f, 0.018f, 0.005f});
  rows(iom::CLA, {0.0854f, 0.0854f, 0.0861f});
  rows(iom::CMA, {-0.0123f, UNUSED, -0.0131f});
  rows(iom::CYB, {-0.0052f, NOTCMP, NOTCMP});
  rows(iom::CNB, {0.0011f, NOTCMP, NOTCMP});
  rows(iom::CLB, {UNUSED, UNUSED, UNUSED});
  M12O14();
}

namespace power_pages {
using namespace powertest;
// One propeller on the centreline, 6 ft ahead of the wing apex, on the wing's
// height, with the wing-alone lift, slope and drag due to lift filled in.
inline void propeller(bool tail, float n = 1.0f) {
  configuration(tail);
  free_air(tail);
  State& s = st();
  s.flolog.seti(flolog::LPROP, 1);
  Power& p = s.power;
  p.set(power::AIETLP, 0.0f);
  p.set(power::NENGSP, n);
  p.set(power::THSTCP, 0.1f);
  p.set(power::PHALOC, 2.0f);
  p.set(power::PHVLOC, -1.0f);
  p.set(power::PRPRAD, 3.0f);
  p.set(power::BWAPR3, 0.5f);
  p.set(power::BWAPR6, 0.4f);
  p.set(power::BWAPR9, 0.2f);
  p.set(power::NOPBPE, 3.0f);
  p.set(power::BAPR75, 25.0f);
  p.set(power::YP, n == 2.0f ? 9.0f : 0.0f);
  p.setl(power::CROT, false);
  s.wingd.set(surf::ALPH0, -2.0f);
  s.wingd.set(surf::CD0SRF, 0.007f);
  s.iwing.set(iom::CLA, 0.075f);
  s.whaero.sub(whaero::D).set(whaero::CF, 0.003f);
  for (std::size_t i = 0; i < 5; ++i) {
    const float cl = s.iwing.r(iom::CL + i);
    s.whaero.sub(whaero::D).set(whaero::CDL + i, 0.05f * cl * cl);
  }
  if (tail)
    for (std::size_t i = 0; i < 5; ++i) s.wbhcal.set(wbhcal::CLTB + i, 0.012f * alpha(i));
}
}  // namespace power_pages

// The wing-body page of the propeller case with its power-on table.
inline void power_on_page() {
  power_pages::propeller(false);
  State& s = st();
  s.ibw.seti(iom::SELECT, 1);
  s.ipower.seti(iom::SELECT, 1);
  for (int i = 0; i < 5; ++i) {
    s.ibw.set(iom::CN + i, s.ibw.r(iom::CL + i));
    s.ibw.set(iom::CA + i, s.ibw.r(iom::CD + i));
  }
  s.flgtcd.set(flgtcd::VINF, 335.0f);
  s.flgtcd.set(flgtcd::ALT, 0.0f);
  s.flgtcd.set(flgtcd::PINF, 2116.2f);
  s.flgtcd.set(flgtcd::TINF, 518.7f);
  M13O15();
  M12O14();
}

// ---------------------------------------------------------------------------
// Every pin that is not a single deck page of a tests/data/<name>.page file.
struct Pin {
  const char* file;
  std::function<Records()> make;
};
inline std::vector<Pin> pins() {
  auto deck = [](const char* inp, const char* tag) { return testing_deck::run_deck(golden::data(inp), tag); };
  auto in_process = [](void (*run)()) {
    return [run] {
      run();
      return golden::listing();
    };
  };
  return {
      {"body_alone_page.txt", [=] { return body_alone_page(deck("body_alone.inp", "pin_body")); }},
      {"wing_body_tail_pages.txt",
       [=] { return combination_pages(deck("wing_body_tail.inp", "pin_wbt")); }},
      {"lateral_deck_pages.txt", [=] { return lateral_pages_of(deck("lateral.inp", "pin_lateral")); }},
      {"wing_alone_page.txt", in_process([] { surface_alone(false); })},
      {"tail_alone_page.txt", in_process([] { surface_alone(true); })},
      {"wing_body_page.txt", in_process(wing_body_page)},
      {"power_on_page.txt", in_process(power_on_page)},
  };
}

}  // namespace veldor::pins
