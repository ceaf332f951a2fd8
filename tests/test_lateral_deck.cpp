// A body-wing-tail-fin deck with a ventral fin and the BUILD card, run
// through the program: every configuration page compared line by line, and
// the printed sideslip derivatives checked against one another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "pins.hpp"

namespace {


// The listing of the deck run in a fresh folder.
std::vector<std::string> run_deck() {
  auto out = veldor::testing_deck::run_deck(veldor::golden::data("lateral.inp"), "lateral_deck");
  EXPECT_FALSE(out.empty());
  return out;
}


// The printed first-angle CYB, CNB, CLB and CLA, CMA of every configuration
// page, by its title.
struct Row {
  double cla, cma, cyb, cnb, clb;
};
double field(const std::string& line, std::size_t from_end) {
  if (line.size() < from_end) return NAN;
  return std::atof(line.substr(line.size() - from_end, 13).c_str());
}
std::map<std::string, Row> first_rows(const std::vector<std::string>& pages) {
  std::map<std::string, Row> rows;
  std::string title;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const std::string& l = pages[k];
    const auto at = l.find(" CONFIGURATION");
    if (at != std::string::npos && title.empty()) title = l.substr(l.find_first_not_of(' '));
    if (l.find(" ALPHA     CD") != std::string::npos && k + 2 < pages.size() && !title.empty()) {
      const std::string& r = pages[k + 2];
      rows[title] = {field(r, 65), field(r, 52), field(r, 39), field(r, 26), field(r, 13)};
      title.clear();
    }
  }
  return rows;
}

GTEST_TEST(LateralDeck, EveryConfigurationPageLineByLine) {
  const auto pages = veldor::pins::lateral_pages_of(run_deck());
  ASSERT_FALSE(pages.empty());
  EXPECT_GE(veldor::golden::check_force_rows(pages, "lateral deck"), 1);
  veldor::golden::compare(pages, veldor::golden::pin("lateral_deck_pages.txt"),
                          "lateral_deck_pages.txt");
}

GTEST_TEST(LateralDeck, PrintedDerivativesAgree) {
  const auto rows = first_rows(veldor::pins::lateral_pages_of(run_deck()));
  auto row = [&](const char* title) {
    for (const auto& [t, r] : rows)
      if (t.rfind(title, 0) == 0 && t.size() == std::string(title).size() + 14) return r;
    ADD_FAILURE() << "no page " << title;
    return Row{};
  };
  // Body alone: CYB = -CLA, CNB = -CMA CBARR / BLREF, CLB = 0.
  const Row body = row("VELDOR BODY ALONE");
  EXPECT_NEAR(body.cyb, -body.cla, 1e-3 * std::fabs(body.cla));
  EXPECT_NEAR(body.cnb, -body.cma * 5.2 / 32.0, 2e-3 * std::fabs(body.cnb));
  EXPECT_EQ(body.clb, 0.0);
  // Vertical tail: the yawing moment is its side force at the arm of its
  // mean-chord quarter point (quarter-chord sweep 30 degrees).
  const Row vt = row("VERTICAL TAIL");
  const double taper = 2.0 / 4.4, ymac = 5.4 * (1 + 2 * taper) / (3 * (1 + taper));
  const double arm = 20.2 + 4.4 / 4 + ymac * std::tan(30.0 / 57.29578) - 8.6;
  EXPECT_NEAR(vt.cnb / vt.cyb, -arm / 32.0, 1e-3);
  EXPECT_LT(vt.cyb, 0.0);
  const Row vf = row("VENTRAL FIN"), ht = row("HORIZONTAL TAIL");
  const Row wb = row("WING-BODY"), bh = row("BODY-HORIZONTAL TAIL");
  // The combinations are the sums of their printed parts, within printing.
  const Row bv = row("BODY-VERTICAL TAIL-VENTRAL FIN");
  const Row bwv = row("WING-BODY-VERTICAL TAIL-VENTRAL FIN");
  const Row all = row("WING-BODY-HORIZONTAL TAIL-VERTICAL TAIL-VENTRAL FIN");
  auto near = [](double got, std::initializer_list<double> parts) {
    double sum = 0, tol = 0;
    for (double p : parts) {
      sum += p;
      tol += 1e-3 * std::fabs(p);
    }
    EXPECT_NEAR(got, sum, tol + 1e-9);
  };
  near(bv.cyb, {body.cyb, vt.cyb, vf.cyb});
  near(bv.cnb, {body.cnb, vt.cnb, vf.cnb});
  near(bwv.cyb, {wb.cyb, vt.cyb, vf.cyb});
  near(all.cyb, {wb.cyb, ht.cyb, vt.cyb, vf.cyb});
  near(all.cnb, {wb.cnb, ht.cnb, vt.cnb, vf.cnb});
  near(all.clb, {wb.clb, ht.clb, vt.clb, vf.clb});
  // The complete configuration is directionally stable and has dihedral effect.
  EXPECT_GT(all.cnb, 0.0);
  EXPECT_LT(all.clb, 0.0);
  EXPECT_LT(bh.cyb, 0.0);
}

}  // namespace
