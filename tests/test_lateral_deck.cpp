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

namespace {

constexpr const char* kDeck =
    "CASEID BODY-WING-TAIL-FIN WITH VENTRAL FIN, EVERY CONFIGURATION\n"
    "BUILD\n"
    " $FLTCON NMACH=1.0,MACH=0.4,NALPHA=5.0,ALSCHD=-4.0,0.0,4.0,8.0,12.0,\n"
    "   NALT=1.0,ALT=5000.0$\n"
    " $OPTINS SREF=160.0,CBARR=5.2,BLREF=32.0$\n"
    " $SYNTHS XCG=8.6,ZCG=0.0,XW=6.9,ZW=-1.1,ALIW=1.5,XH=21.0,ZH=0.6,\n"
    "   ALIH=-1.0,XV=20.2,ZV=0.9,XVF=21.5,ZVF=-0.5,VERTUP=.TRUE.$\n"
    " $BODY NX=10.0,X=0.0,1.0,2.5,4.5,7.0,10.0,14.0,18.0,21.5,24.0,\n"
    "   R=0.0,0.8,1.3,1.7,1.9,1.9,1.6,1.1,0.7,0.4$\n"
    " $WGPLNF CHRDTP=4.2,SSPNE=14.2,SSPN=16.0,CHRDR=5.8,SAVSI=2.0,\n"
    "   CHSTAT=0.25,TWISTA=-2.0,DHDADI=5.0,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.15,XOVC=0.30,DELTAY=3.7,CLI=0.3,ALPHAI=2.0,\n"
    "   CLALPA=0.105,CLMAX=1.45,CM0=-0.05,CLMAXL=1.45$\n"
    " $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=8.0,\n"
    "   CHSTAT=0.25,TWISTA=0.0,DHDADI=3.0,TYPE=1.0$\n"
    " $HTSCHR TOVC=0.09,XOVC=0.30,DELTAY=2.2,CLALPA=0.100,\n"
    "   CLMAX=1.0,CLMAXL=1.0$\n"
    " $VTPLNF CHRDTP=2.0,SSPNE=5.0,SSPN=5.4,CHRDR=4.4,SAVSI=30.0,\n"
    "   CHSTAT=0.25,TYPE=1.0$\n"
    " $VTSCHR TOVC=0.10,XOVC=0.30,DELTAY=2.5,CLALPA=0.095$\n"
    " $VFPLNF CHRDTP=1.2,SSPNE=1.4,SSPN=1.6,CHRDR=2.0,SAVSI=40.0,\n"
    "   CHSTAT=0.25,TYPE=1.0$\n"
    " $VFSCHR TOVC=0.10,XOVC=0.30,DELTAY=2.5,CLALPA=0.09$\n"
    "NEXT CASE\n";

// The listing of the deck run in a fresh folder.
std::vector<std::string> run_deck() {
  auto out = veldor::testing_deck::run_deck(kDeck, "lateral_deck");
  EXPECT_FALSE(out.empty());
  return out;
}

// The pages: from the first page heading to the last table row before the
// extrapolation summary.
std::vector<std::string> pages_of(const std::vector<std::string>& out) {
  std::size_t first = 0, last = 0;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].find("CHARACTERISTICS AT ANGLE OF ATTACK") != std::string::npos && first == 0)
      first = k - 1;
    if (out[k].find("Return to main program from M57O71") != std::string::npos) last = k;
  }
  if (first == 0 || last <= first) return {};
  return {out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(last)};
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
  const auto pages = pages_of(run_deck());
  ASSERT_FALSE(pages.empty());
  const auto want =
      veldor::testing_deck::lines_of(std::filesystem::path(VELDOR_SOURCE_DIR) / "tests/data/lateral_deck_pages.txt");
  ASSERT_FALSE(want.empty());
  for (std::size_t k = 0; k < std::max(want.size(), pages.size()); ++k)
    EXPECT_EQ(k < pages.size() ? pages[k] : "<none>", k < want.size() ? want[k] : "<none>")
        << "record " << k + 1;
}

GTEST_TEST(LateralDeck, PrintedDerivativesAgree) {
  const auto rows = first_rows(pages_of(run_deck()));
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
