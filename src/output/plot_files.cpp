// The plot data files: for013.dat takes raw arrays (the case header, every
// result block of each page set with the downwash and factor words and the
// zero-lift drags of the regime, the device results), for014.dat one "RUN"
// record set per selected configuration and page set. Values are written as
// held: lengths in feet, derivatives per degree, markers as the small numbers
// they are.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "output/record_words.hpp"

namespace veldor {

namespace {

constexpr std::string_view kRows = "(1P10E12.4)";

// Writes the words of a named range, ten to a record.
void put_words(int unit, std::string_view format, WordSpan w) {
  std::array<fmt::Value, 400> items{};
  const std::size_t n = std::min(w.size(), items.size());
  for (std::size_t k = 0; k < n; ++k) items[k] = fmt::R(or_unused(w.r(k)));
  put(unit, format, std::span<const fmt::Value>(items.data(), n));
}

void put_values(int unit, std::string_view format, std::span<const float> v) {
  std::array<fmt::Value, 20> items{};
  const std::size_t n = std::min(v.size(), items.size());
  for (std::size_t k = 0; k < n; ++k) items[k] = fmt::R(or_unused(v[k]));
  put(unit, format, std::span<const fmt::Value>(items.data(), n));
}

// The configurations in plot order: result block and the title of its RUN set.
struct PlotConfig {
  View<lay::Iom> (*block)();
  std::string_view title;
};

const PlotConfig kConfigs[] = {
    {[] { return st().ibody.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,' BODY ALONE')"},
    {[] { return st().iwing.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,10HWING ALONE)"},
    {[] { return st().iht.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,8HHT ALONE)"},
    {[] { return st().ivt.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,8HVT ALONE)"},
    {[] { return st().ivf.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,8HVF ALONE)"},
    {[] { return st().ibw.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,9HBODY-WING)"},
    {[] { return st().ibh.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,7HBODY-HT)"},
    {[] { return st().ibv.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,10HBODY-VT-VF)"},
    {[] { return st().ibwh.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,12HBODY-WING-HT)"},
    {[] { return st().ibwv.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,15HBODY-WING-VT-VF)"},
    {[] { return st().ibwhv.part<lay::Iom>(); }, "(4HRUN ,2I3,2X,A1,1X,18HBODY-WING-HT-VT-VF)"},
};

// The static quantities of a block, words 1-200.
constexpr Arr<lay::Iom, 200> kStatic{iom::CD.first().i};

// A zero-lift drag built from others: the first term with the further terms
// added (sign +1) or taken off (-1). A term without a value (a marker) is left
// out; without a first value the sum has none.
float drag_sum(float first, std::initializer_list<std::pair<float, float>> terms) {
  if (is_marker(first)) return first;
  float v = first;
  for (const auto& [sign, t] : terms)
    if (!is_marker(t)) v += sign * t;
  return v;
}

// Body, wing, horizontal tail, vertical tail, ventral fin, wing-body,
// body-horizontal tail, body-vertical tail, wing-body-horizontal tail,
// wing-body-vertical tail, complete configuration.
std::array<float, 11> zero_lift_drags() {
  State& s = st();
  std::array<float, 11> d;
  d.fill(UNUSED);
  const float vt = s.ivt.r(iom::CD), vf = s.ivf.r(iom::CD);
  d[3] = vt;
  d[4] = vf;
  if (s.flolog.ival(flolog::LSUBS) != 0) {
    d[0] = s.bdata.r(bdata::CD0B);
    d[1] = s.whaero.sub(whaero::D).r(whaero::CD0);
    d[2] = s.whaero.sub(whaero::DHT).r(whaero::CD0);
    d[5] = s.whwb.sub(whwb::WB).r(whwb::CD0WB);
    d[6] = s.whwb.sub(whwb::HB).r(whwb::CD0WB);
    d[8] = drag_sum(s.wbhcal.r(wbhcal::CD0ALL), {{-1.0f, s.wbhcal.r(wbhcal::CD0VT)}});
    d[10] = s.wbhcal.r(wbhcal::CD0ALL);
  } else if (s.flolog.ival(flolog::LTRANS) != 0) {
    const CView<lay::SbetaTra> w = s.sbeta.sub(sbeta::TRA), h = s.sbeta.sub(sbeta::TRAH);
    d[0] = w.r(sbeta::tra::CD0B);
    d[1] = drag_sum(w.r(sbeta::tra::CDW), {{1.0f, w.r(sbeta::tra::CDF)}});
    d[2] = h.r(sbeta::tra::CDQH);
    d[5] = w.r(sbeta::tra::CD0WB);
    d[6] = h.r(sbeta::tra::CD0WB);
    d[10] = w.r(sbeta::tra::CD0ALL);
    d[8] = drag_sum(d[10], {{-1.0f, vt}, {-1.0f, vf}});
  } else if (s.flolog.ival(flolog::LSUPER) != 0) {
    d[0] = s.supbod.r(supbod::CD0);
    d[1] = s.supwh.sub(supwh::WING).r(supwh::CD0);
    d[2] = s.supwh.sub(supwh::TAIL).r(supwh::CD0);
    d[5] = s.supwbb.sub(supwbb::WB).r(supwbb::CD0);
    d[6] = s.supwbb.sub(supwbb::BT).r(supwbb::CD0);
    d[8] = s.wbhcal.r(wbhcal::stp::CD0WBT);
    d[10] = s.wbhcal.r(wbhcal::stp::CD0ALL);
  }
  d[7] = drag_sum(d[0], {{1.0f, vt}, {1.0f, vf}});
  d[9] = drag_sum(d[5], {{1.0f, vt}, {1.0f, vf}});
  return d;
}

// The letter of the dimension system ("F" also for a system the case did
// not name, as the pages print it in feet).
std::string_view dimension_letter() {
  static constexpr std::string_view kLetters[] = {"F", "I", "M", "C"};
  return kLetters[static_cast<std::size_t>(std::clamp(dim_system().code, 1, 4) - 1)];
}

void case_header() {
  State& s = st();
  put_words(kPlot13, kRows, words(s.syntss, all_words<lay::Syntss>));
  put_words(kPlot13, kRows, words(s.option, option::INPUT));
  std::array<fmt::Value, lay::Flolog::size> flags{};
  for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = fmt::L(s.flolog.ival(flolog::LFLTCN + k) != 0);
  put(kPlot13, "(34L3)", flags);
}

void condition_arrays() {
  State& s = st();
  for (const PlotConfig& c : kConfigs) put_words(kPlot13, kRows, words(c.block(), kStatic));
  put_words(kPlot13, kRows, words(s.idwash, idwash::ROWS));
  // The canard effective downwash and its slope, words 101-140.
  std::array<Word, 40> fact{};
  const WordSpan eps = words(s.whwb, whwb::EPSEFF), slope = words(s.whwb, whwb::DEDAEF);
  std::copy_n(eps.data(), 20, fact.begin());
  std::copy_n(slope.data(), 20, fact.begin() + 20);
  put_words(kPlot13, kRows, WordSpan(fact.data(), fact.size()));
  const auto drags = zero_lift_drags();
  put_values(kPlot13, kRows, drags);
}

void run_set(const PlotConfig& c) {
  State& s = st();
  const int run = s.option.ival(option::NPLOT) + 1;
  s.option.seti(option::NPLOT, run);
  const int angles = angle_count();
  put(kPlot14, c.title, {fmt::I(run), fmt::I(angles), fmt::A(dimension_letter())});
  const std::size_t im = static_cast<std::size_t>(std::clamp(s.overly.ival(overly::IMACH), 1, 20)) - 1;
  const float mach_rn[] = {s.flgtcd.r(flgtcd::MACH + im), s.flgtcd.r(flgtcd::RNNUB + im)};
  put_values(kPlot14, "(F10.5,F10.0)", mach_rn);
  // The moment reference centre as the flight-condition block gives it:
  // from the body's first station, 0 when not given.
  float xcg = s.syntss.r(syntss::XCG), zcg = s.syntss.r(syntss::ZCG);
  if (xcg == UNUSED) xcg = 0.0f;
  if (s.bdata.r(bdata::X1) != UNUSED) xcg += s.bdata.r(bdata::X1);
  if (zcg == UNUSED) zcg = 0.0f;
  const float refs[] = {s.option.r(option::SREF), s.option.r(option::CBARR), s.option.r(option::BLREF), xcg,
                        zcg, s.syntss.r(syntss::ALIW)};
  put_values(kPlot14, "(7F10.5)", refs);
  const View<lay::Iom> b = c.block();
  for (int i = 0; i < angles; ++i) {
    const float row[] = {s.flgtcd.r(flgtcd::ALSCHD + i), b.r(iom::CN + i),  b.r(iom::CM + i), b.r(iom::CA + i),
                         b.r(iom::CYB + i),              b.r(iom::CNB + i), b.r(iom::CLB + i)};
    put_values(kPlot14, "(7F10.5)", row);
  }
  put(kPlot14, "(1HR)");
}

}  // namespace

void WPLOT() {
  State& s = st();
  if (s.overly.ival(overly::IMACH) == 1 && s.overly.ival(overly::IALT) == 1) case_header();
  condition_arrays();
  for (const PlotConfig& c : kConfigs)
    if (c.block().ival(iom::SELECT) != 0) run_set(c);
}

void WPLOT2() {
  State& s = st();
  constexpr std::string_view kDevice = "(1P,10E12.4)";
  put_words(kPlot13, kDevice, words(s.flapin, all_words<lay::Flapin>));
  put_words(kPlot13, kDevice, words(s.ibody, iom::BIG_UPPER));
  put_words(kPlot13, kDevice, words(s.iwing, iom::BIG_UPPER));
  put_words(kPlot13, kDevice, words(s.iht, iom::UPPER));
  put_words(kPlot13, kDevice, words(s.ivt, iom::UPPER));
}

}  // namespace veldor
