// One line on the listing for every flight condition, and every feature a
// case asks for, that prints no page, saying why. The reasons are rows of one
// table, each with its own condition, tested by the dispatcher at three
// points of a condition: before its passes (a condition no method can use is
// then not run), after the special hypersonic-control and transverse-jet
// branch, and after the regime, device and ground-effect passes.
//
// A row marked "until built" stands for a method that is not built yet: the
// developer who builds it deletes the row (and its test line) in the same
// change. The other rows are the system's own limits and stay.
#include "run/not_computed.hpp"

#include <algorithm>
#include <string>

#include "blocks/state.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "run/listing.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {

namespace {

bool flag(Wd<lay::Flolog> w) { return st().flolog.ival(w) != 0; }
bool subsonic() { return flag(flolog::LSUBS); }
bool transonic() { return flag(flolog::LTRANS); }
bool larwb() { return flag(flolog::LLARWB); }
bool supersonic() { return flag(flolog::LSUPER); }
bool ground() { return st().flgtcd.r(flgtcd::NGH) != UNUSED; }
bool power() { return flag(flolog::LPROP) || flag(flolog::LJET); }
bool devices() { return flag(flolog::LSYMFL) || flag(flolog::LASYM); }
bool hypersonic_branch() {
  const State& s = st();
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  return flag(flolog::LHYPEF) && s.flolog.ival(flolog::HYPERS) == 1 &&
         s.flgtcd.r(flgtcd::MACH + static_cast<std::size_t>(im) - 1) >= 5.0f;
}

// The Reynolds number per foot of the condition times the shortest length
// the skin-friction chart is read on (the body, the mean aerodynamic chords);
// the chart's fit in the logarithm of the Reynolds number holds above 1.
bool reynolds_number_too_low() {
  const State& s = st();
  const int im = std::clamp(s.overly.ival(overly::IMACH), 1, 20);
  const float rn = s.flgtcd.r(flgtcd::RNNUB + static_cast<std::size_t>(im) - 1);
  float shortest = 0.0f;
  auto length = [&shortest](float l) {
    if (l != UNUSED && l > 0.0f && (shortest == 0.0f || l < shortest)) shortest = l;
  };
  if (flag(flolog::LBODY)) {
    const int nx = std::clamp(round_count(s.bodyi.r(bodyi::NX)), 1, 20);
    length(s.bodyi.r(bodyi::X + static_cast<std::size_t>(nx) - 1) - s.bodyi.r(bodyi::X));
  }
  if (larwb()) length(s.power.r(power::L));
  struct Surface {
    Wd<lay::Flolog> given;
    CView<lay::SurfA> g;
  };
  const State& c = st();
  const Surface surfaces[] = {{flolog::LWING, c.wingd.part<lay::SurfA>()},
                              {flolog::LHT, c.htdata.part<lay::SurfA>()},
                              {flolog::LVTPLN, c.vtdata.sub(vtdata::VT)},
                              {flolog::LVFPLN, c.vtdata.sub(vtdata::VF)}};
  for (const Surface& f : surfaces) {
    if (!flag(f.given)) continue;
    length(f.g.r(surf::MACTHE));
    length(f.g.r(surf::MACEXP));
  }
  return shortest > 0.0f && rn != UNUSED && rn * shortest <= 1.0f;
}

bool nothing_selected() {
  State& s = st();
  const CView<lay::Select> blocks[] = {s.ibody, s.iwing, s.iht, s.ivt, s.ivf, s.ibw,
                                       s.ibh, s.ibv, s.ibwh, s.ibwv, s.ibwhv};
  for (CView<lay::Select> b : blocks)
    if (b.ival(iom::SELECT) != 0) return false;
  return !flag(flolog::LBUILD) || !(flag(flolog::LBODY) || flag(flolog::LWING) || flag(flolog::LHT) ||
                                    flag(flolog::LVTPLN) || flag(flolog::LVFPLN) || flag(flolog::LTVTPN));
}

struct Row {
  NotComputedStage stage;
  bool (*applies)();
  std::string_view reason;
};

using enum NotComputedStage;

constexpr Row kRows[] = {
    // Before the passes: a condition no method can use.
    {Before, reynolds_number_too_low,
     "REYNOLDS NUMBER TIMES THE SHORTEST BODY OR CHORD LENGTH IS 1 OR LESS, NOT COMPUTED"},

    // The special branch.

    // After the passes.
    {After, [] { return larwb() && !subsonic(); },
     "THE LOW-ASPECT-RATIO WING-BODY METHOD IS SUBSONIC ONLY, NOT COMPUTED"},
    {After, [] { return flag(flolog::LHYPEF) && !hypersonic_branch(); },
     "HYPEFF IS COMPUTED WITH HYPERS = .TRUE. AT MACH 5 OR ABOVE ONLY, NOT COMPUTED"},
    {After, [] { return larwb() && (devices() || flag(flolog::LTRIM)); },
     "HIGH-LIFT AND CONTROL DEVICES ON THE LOW-ASPECT-RATIO ROUTE, NOT COMPUTED"},
    {After, [] { return !larwb() && !devices() && flag(flolog::LTRIM) && !(flag(flolog::LHT) && subsonic()); },
     "TRIM NEEDS A HORIZONTAL TAIL AND A SUBSONIC CONDITION, NOT COMPUTED"},
    // The supersonic methods have neither a ground-effect nor a power form:
    // the supersonic pass prints no coefficient page for such a case.
    {After, [] { return ground() && supersonic() && !larwb(); },
     "THE SUPERSONIC METHODS HAVE NO GROUND-EFFECT FORM (GRNDEF), NOT COMPUTED"},
    {After, [] { return power() && supersonic() && !larwb(); },
     "THE SUPERSONIC METHODS HAVE NO POWER-EFFECT FORM (PROPWR, JETPWR), NOT COMPUTED"},
    {After, [] { return ground() && transonic() && !larwb(); },
     "GROUND EFFECT AT A TRANSONIC CONDITION, NOT COMPUTED"},
    {After, [] { return ground() && larwb(); },
     "GROUND EFFECT ON THE LOW-ASPECT-RATIO ROUTE, NOT COMPUTED"},
    {After, [] { return ground() && subsonic() && !larwb() && (ground_needs_slopes() != 0); },
     "GROUND EFFECT WITHOUT THE SECTION DATA OF THE WING OR HORIZONTAL TAIL, NOT COMPUTED"},
    {After, [] { return subsonic() && !larwb() && nothing_selected(); },
     "NO BODY OR LIFTING SURFACE IS GIVEN, NOTHING COMPUTED"},
};

// A number under an edit descriptor, without its leading blanks.
std::string edited(std::string_view format, float v) {
  std::string t = fmt::write_string(format, {fmt::R(v)});
  return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

// "MACH = 0.900" and, where the condition has one, the altitude in the
// case's units, then the reason.
void line(std::string_view reason) {
  const State& s = st();
  const std::size_t im = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20)) - 1;
  const std::size_t ia = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IALT), 1, 20)) - 1;
  std::string text = " MACH = " + edited("(F12.3)", s.flgtcd.r(flgtcd::MACH + im));
  const float alt = s.flgtcd.r(flgtcd::ALT + ia);
  if (!is_marker(alt)) {
    static constexpr std::string_view kUnits[] = {"FT", "IN", "M", "CM"};
    const DimSystem& d = dim_system();
    text += ", ALTITUDE = " + edited("(F14.1)", alt * d.length) + " " +
            std::string(kUnits[static_cast<std::size_t>(std::clamp(d.code, 1, 4) - 1)]);
  }
  list_line('0', text + ": " + std::string(reason));
}

}  // namespace

unsigned ground_needs_slopes() {
  return section_slope_gaps(st().overly.ival(overly::IMACH)) & 3u;
}

bool not_computed(NotComputedStage stage) {
  bool any = false;
  for (const Row& r : kRows) {
    if (r.stage != stage || !r.applies()) continue;
    line(r.reason);
    any = true;
  }
  return any;
}

}  // namespace veldor
