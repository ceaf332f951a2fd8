// The output step: which configurations print which pages in which order,
// the row counts of the tail-on tables, the weight lines, and one whole page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "golden_page.hpp"
#include "pins.hpp"
#include "pages_fixture.hpp"

using namespace veldor;
using namespace veldor::pagetest;

namespace {

// Components given (namelists read).
struct Given {
  // The tables below fill this by position, in the order body, wing, horizontal tail, vertical
  // tail, ventral fin; another order would silently change their meaning.
  bool b, w, h, v, f;
};
void set_given(Given g) {
  State& s = st();
  s.flolog.seti(flolog::LBODY, g.b);
  s.flolog.seti(flolog::LWING, g.w);
  s.flolog.seti(flolog::LHT, g.h);
  s.flolog.seti(flolog::LVTPLN, g.v);
  s.flolog.seti(flolog::LVFPLN, g.f);
}

void select(std::initializer_list<View<lay::Select>> blocks) {
  for (View<lay::Select> b : blocks) b.seti(iom::SELECT, 1);
}

// One entry per page: a short configuration name, "S" static or "D" dynamic,
// "+P" on a power-on page.
std::vector<std::string> pages() {
  // The two titles that join a ventral fin to a body share the short name of the same
  // configuration without the fin, so an expected list cannot tell them apart.
  static const std::pair<std::string_view, std::string_view> names[] = {
      {"VELDOR BODY ALONE CONFIGURATION", "B"},
      {"WING ALONE CONFIGURATION", "W"},
      {"HORIZONTAL TAIL CONFIGURATION", "H"},
      {"VERTICAL TAIL CONFIGURATION", "V"},
      {"VENTRAL FIN CONFIGURATION", "F"},
      {"WING-BODY CONFIGURATION", "BW"},
      {"BODY-HORIZONTAL TAIL CONFIGURATION", "BH"},
      {"BODY-VERTICAL TAIL CONFIGURATION", "BV"},
      {"BODY-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", "BV"},
      {"WING-BODY-HORIZONTAL TAIL CONFIGURATION", "BWH"},
      {"WING-BODY-VERTICAL TAIL CONFIGURATION", "BWV"},
      {"WING-BODY-VERTICAL TAIL-VENTRAL FIN CONFIGURATION", "BWV"},
      {"WING-BODY-VERTICAL TAIL-HORIZONTAL TAIL CONFIGURATION", "BWHV"},
  };
  const auto recs = listing();
  std::vector<std::string> out;
  // A page starts at a record with '1' in its first column; the next record tells static from
  // dynamic and the one after holds the title. The bound keeps both reads inside the listing, so a
  // page cut off before its title is left out.
  for (std::size_t k = 0; k + 2 < recs.size(); ++k) {
    if (recs[k].empty() || recs[k][0] != '1') continue;
    // For a blank title record find_first_not_of gives npos, which substr would reject by
    // throwing; std::min turns it into the length and the title becomes empty.
    const std::string title = recs[k + 2].substr(std::min(recs[k + 2].find_first_not_of(' '), recs[k + 2].size()));
    std::string name = "?" + title;
    for (auto [t, n] : names)
      if (title == t) name = n;
    name += recs[k + 1].find("DYNAMIC") != std::string::npos ? " D" : " S";
    // Searches up to the next page start. Each matching record adds a mark, so a page with the
    // power line twice would read S+P+P.
    for (std::size_t j = k + 3; j < recs.size() && recs[j].rfind('1', 0) != 0; ++j)
      if (recs[j].find("POWER EFFECTS INCLUDED") != std::string::npos) name += "+P";
    out.push_back(name);
  }
  return out;
}

using Pages = std::vector<std::string>;

}  // namespace

GTEST_TEST(PageOrder, SelectionTableOfTheCaseChecks) {
  struct Case {
    const char* what;
    Given given;
    bool build, power, damp;
    // Just these blocks have SELECT set; more pages can be expected, because with BUILD on OUTPUT
    // also prints the partial configurations. In the row with a forced BUILD, BWH alone is
    // selected and six pages come out.
    std::vector<std::string> selected;  // blocks selected by the case checks
    Pages expected;
  };
  // The print order does not follow the selection list: the last row names F before V and expects
  // V before F. With PROPWR and BUILD the complete configuration prints twice, first without power
  // effects, then with them.
  const Case cases[] = {
      {"complete configuration", {true, true, true, true, false}, false, false, false, {"BWHV"},
       {"BWHV S"}},
      {"with DAMP", {true, true, true, true, false}, false, false, true, {"BWHV"},
       {"BWHV S", "BWHV D"}},
      {"with BUILD", {true, true, true, true, false}, true, false, false,
       {"B", "W", "H", "V", "BW", "BH", "BV", "BWH", "BWV", "BWHV"},
       {"B S", "W S", "H S", "V S", "BW S", "BH S", "BV S", "BWH S", "BWV S", "BWHV S"}},
      {"with PROPWR", {true, true, true, true, false}, false, true, false, {"BWHV"}, {"BWHV S+P"}},
      {"with PROPWR and BUILD", {true, true, true, true, false}, true, true, false,
       {"B", "W", "H", "V", "BW", "BH", "BV", "BWH", "BWV", "BWHV"},
       {"B S", "W S", "H S", "V S", "BW S", "BH S", "BV S", "BWH S", "BWV S", "BWHV S",
        "BWHV S+P"}},
      {"body and tail", {true, false, true, false, false}, false, false, false, {"BH"}, {"BH S"}},
      {"body alone", {true, false, false, false, false}, false, false, false, {"B"}, {"B S"}},
      {"no body", {false, true, false, true, false}, false, false, false, {"W", "V"},
       {"W S", "V S"}},
      {"BUILD forced by a driver", {true, true, true, false, false}, true, false, false, {"BWH"},
       {"B S", "W S", "H S", "BW S", "BH S", "BWH S"}},
      {"ventral fin with BUILD", {true, true, false, true, true}, true, false, false,
       {"B", "W", "F", "V", "BW", "BV", "BWV"},
       {"B S", "W S", "V S", "F S", "BW S", "BV S", "BWV S"}},
  };
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    set_given(c.given);
    s.flolog.seti(flolog::LBUILD, c.build);
    s.flolog.seti(flolog::LDAMP, c.damp);
    s.flolog.seti(flolog::LPROP, c.power);
    s.ipower.seti(iom::SELECT, c.power);
    for (const std::string& n : c.selected) {
      const std::pair<const char*, View<lay::Select>> blocks[] = {
          {"B", s.ibody}, {"W", s.iwing}, {"H", s.iht},
          {"V", s.ivt},   {"F", s.ivf},   {"BW", s.ibw},
          {"BH", s.ibh},  {"BV", s.ibv},  {"BWH", s.ibwh},
          {"BWV", s.ibwv}, {"BWHV", s.ibwhv}};
      for (auto [name, b] : blocks)
        if (n == name) select({b});
    }
    OUTPUT();
    EXPECT_EQ(pages(), c.expected) << c.what;
  }
}

GTEST_TEST(PageOrder, TailOnTablesStopAtTheLastValidDownwashAngle) {
  struct Case {
    bool super;
    int valid;  // SUPDW downwash row count left by the pass
    int rows;   // rows printed
    bool terminated;
  };
  // The row count limits the tables in the supersonic case alone: 7 gives seven rows there and all
  // twelve subsonically. A negative count sets no limit, and zero still prints one row with the
  // termination note.
  const Case cases[] = {{true, 7, 7, true}, {false, 7, 12, false}, {true, -1, 12, false},
                        {true, 0, 1, true}};
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    s.flgtcd.set(flgtcd::NALPHA, 12.0f);
    // Angles of 0, 2, 4 up to 22; the seventh is 2.0 * 6 = 12.0, the value the note must show when
    // seven rows are valid.
    for (std::size_t i = 0; i < 12; ++i) s.flgtcd.set(flgtcd::ALSCHD + i, 2.0f * static_cast<float>(i));
    s.overly.seti(overly::NALPHI, 5);  // lowered by the supersonic downwash
    s.flolog.seti(flolog::LSUBS, !c.super);
    s.flolog.seti(flolog::LSUPER, c.super);
    set_given({true, true, true, false, false});
    select({s.ibwh});
    s.idwash.seti(iom::SELECT, 1);
    s.wingi.set(surfi::DWASH, 1.0f);
    s.supdw.seti(supdw::NDWROW, c.valid);
    OUTPUT();
    EXPECT_EQ(s.overly.ival(overly::NALPHI), 12);
    const auto recs = listing();
    const int table = find_record(recs, "XCP") + 2;
    const int dw = find_record(recs, "D(EPSLON)/D(ALPHA)") + 2;
    ASSERT_GT(dw, table);
    // Both positions lie two records past a heading, so dw - 2 is the downwash heading itself:
    // with the first static row at 20 and that heading at 27, the table has 27 - 20 = 7 rows.
    EXPECT_EQ(dw - 2 - table, c.rows) << "static rows, valid " << c.valid;
    int n = 0;
    while (dw + n < static_cast<int>(recs.size()) && recs[static_cast<std::size_t>(dw + n)].find("NDM") != std::string::npos &&
           recs[static_cast<std::size_t>(dw + n)].rfind("0***", 0) != 0)
      ++n;
    EXPECT_EQ(n, c.rows) << "downwash rows, valid " << c.valid;
    const int note = find_record(recs, "0ANALYSIS TERMINATED AT ALPHA=");
    EXPECT_EQ(note >= 0, c.terminated) << c.valid;
    if (note >= 0 && c.valid == 7) {
      EXPECT_EQ(recs[static_cast<std::size_t>(note)],
                "0ANALYSIS TERMINATED AT ALPHA= 12.0 BECAUSE LEADING EDGE SHOCK IS DETACHED.");
    }
  }
}

GTEST_TEST(WeightLines, WeightInTheCaseUnitsLiftCoefficientFromPounds) {
  struct Case {
    int dim;
    float wt;    // stored, pounds
    float pinf;  // stored, lb/ft**2
    std::vector<std::string> lines;
  };
  // The coefficient follows the stored pounds: 0.18029 * 224.8089 / 12000 = 0.00338, whereas the
  // 1000 newtons printed would give 0.01502. If the weight or the pressure is a marker, neither
  // line is printed.
  const Case cases[] = {
      {1, 12000.0f, 1760.8f,
       {"0*** VEHICLE WEIGHT =  12000.00 LB.", "0*** LEVEL FLIGHT LIFT COEFFICIENT = 0.18029"}},
      {3, 224.8089f, 1760.8f,
       {"0*** VEHICLE WEIGHT =   1000.00 N. ", "0*** LEVEL FLIGHT LIFT COEFFICIENT = 0.00338"}},
      {0, 12000.0f, 1760.8f,
       {"0*** VEHICLE WEIGHT =  12000.00 LB.", "0*** LEVEL FLIGHT LIFT COEFFICIENT = 0.18029"}},
      {1, 12000.0f, NOTCMP, {}},
      {1, 12000.0f, UNUSED, {}},
      {1, UNUSED, 1760.8f, {}},
  };
  for (const Case& c : cases) {
    fresh_case();
    State& s = st();
    s.caseid.seti(caseid::DIMSYS, c.dim);
    s.flgtcd.set(flgtcd::WT, c.wt);
    s.flgtcd.set(flgtcd::PINF, c.pinf);
    OUTPUT();  // nothing selected: the weight lines alone
    EXPECT_EQ(listing(), c.lines) << c.dim;
    // The change to newtons is for printing alone, so the stored pounds must be unchanged.
    EXPECT_EQ(s.flgtcd.r(flgtcd::WT), c.wt);
  }
}

GTEST_TEST(CoefficientPages, WholeWingBodyPage) {
  pins::wing_body_page();
  State& s = st();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 12);

  // Independently of the pin: each table row holds the block's CD and CL to
  // the three decimals of their columns, in the block's order.
  const auto got = listing();
  const float cd[] = {0.021f, 0.018f, 0.034f}, cl[] = {-0.12f, 0.05f, 0.41f};
  std::size_t row = 0;
  for (const std::string& r : got) {
    if (row == 3) break;
    char want[40];
    std::snprintf(want, sizeof want, "%9.3f%9.3f", cd[row], cl[row]);
    // Two fields of nine characters have to start at index 7; row 0 looks for 0.021 and -0.120
    // there. The row moves on after a match only, so the three must appear in order, though other
    // records may stand between them.
    if (r.find(want) == 7) ++row;
  }
  EXPECT_EQ(row, 3u);
  golden::compare(got, golden::pin("wing_body_page.txt"), "wing_body_page.txt");
}
