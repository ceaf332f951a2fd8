// Wing decks with the DAMP card through the program, against the vortex
// lattice of the chart generator (tools/vlm) solved for the same wing: the
// roll damping at zero lift of a rectangular wing at Mach 0.2 and of a swept
// tapered wing at Mach 0.6 (the roll-damping charts read at beta A / kappa
// and the compressible sweep), and the rolling moment due to sideslip of the
// rectangular wing (no sweep term, no dihedral: CLB / CL of the unswept wing).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "vlm/charts.hpp"
#include "vlm/vlm.hpp"

namespace {

// Section slopes are those of thin-airfoil theory, 2 pi / beta per radian
// (0.10966 per degree at Mach 0.2 taken as 2 pi, 0.13708 = 2 pi / 0.8 per
// degree at Mach 0.6), so that kappa is 1 as in the lattice.
constexpr const char* kDeck =
    "CASEID RECTANGULAR WING A 6 WITH DAMP\n"
    " $FLTCON NMACH=1.0,MACH=0.2,NALPHA=3.0,ALSCHD=0.0,2.0,4.0,\n"
    "   NALT=1.0,ALT=0.0$\n"
    " $OPTINS SREF=150.0,CBARR=5.0,BLREF=30.0$\n"
    " $SYNTHS XCG=1.25,ZCG=0.0,XW=0.0,ZW=0.0,ALIW=0.0$\n"
    " $WGPLNF CHRDTP=5.0,SSPNE=15.0,SSPN=15.0,CHRDR=5.0,SAVSI=0.0,\n"
    "   CHSTAT=0.25,TWISTA=0.0,DHDADI=0.0,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.06,XOVC=0.30,DELTAY=1.5,\n"
    "   CLALPA=0.10966,CLMAX=1.2,CLMAXL=1.2,CLAMO=0.10966$\n"
    "DAMP\n"
    "NEXT CASE\n"
    "CASEID SWEPT WING A 4 TAPER 0.5 WITH DAMP\n"
    " $FLTCON NMACH=1.0,MACH=0.6,NALPHA=3.0,ALSCHD=0.0,2.0,4.0,\n"
    "   NALT=1.0,ALT=0.0$\n"
    " $OPTINS SREF=100.0,CBARR=5.1852,BLREF=20.0$\n"
    " $SYNTHS XCG=5.0,ZCG=0.0,XW=0.0,ZW=0.0,ALIW=0.0$\n"
    " $WGPLNF CHRDTP=3.33333,SSPNE=10.0,SSPN=10.0,CHRDR=6.66667,SAVSI=30.0,\n"
    "   CHSTAT=0.25,TWISTA=0.0,DHDADI=0.0,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.06,XOVC=0.30,DELTAY=1.5,\n"
    "   CLALPA=0.13708,CLMAX=1.2,CLMAXL=1.2,CLAMO=0.10966$\n"
    "DAMP\n"
    "NEXT CASE\n";

constexpr double kRad = 57.29578;

// The blank-separated fields of a line.
std::vector<double> fields(const std::string& line) {
  std::vector<double> v;
  std::size_t p = 0;
  while ((p = line.find_first_not_of(' ', p)) != std::string::npos) {
    const std::size_t e = line.find(' ', p);
    v.push_back(std::atof(line.substr(p, e - p).c_str()));
    p = e;
  }
  return v;
}

// The rows of the n-th table (0 on) whose heading holds the text.
std::vector<std::vector<double>> rows(const std::vector<std::string>& out, const char* heading,
                                      int n, int count) {
  std::vector<std::vector<double>> r;
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (out[k].find(heading) == std::string::npos || n-- > 0) continue;
    for (std::size_t j = k + 2; j < out.size() && static_cast<int>(r.size()) < count; ++j)
      r.push_back(fields(out[j]));
    break;
  }
  return r;
}

class LatticeDeck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { out_ = veldor::testing_deck::run_deck(kDeck, "lattice_deck"); }
  static std::vector<std::string> out_;
};
std::vector<std::string> LatticeDeck::out_;

const vlm::Lattice kBase{40, 8, 0, 0};

// Per radian, SREF the wing area and BLREF its span: at zero lift the
// program's CLP is the roll damping of lifting-surface theory less CD0 / 8.
TEST_F(LatticeDeck, RollDampingAtZeroLiftIsTheLatticeSolution) {
  ASSERT_FALSE(out_.empty());
  struct Case {
    vlm::Planform wing;
    double mach;
  };
  const Case cases[] = {{vlm::Planform::trapezoid(6, 1, 0, 0), 0.2},
                        {vlm::Planform::trapezoid(4, 0.5, std::tan(30 / kRad), 0.25), 0.6}};
  for (int c = 0; c < 2; ++c) {
    const auto stat = rows(out_, " ALPHA     CD", c, 1);
    const auto dyn = rows(out_, " ALPHA       CLQ", c, 1);
    ASSERT_EQ(stat.size(), 1u);
    ASSERT_EQ(dyn.size(), 1u);
    ASSERT_GE(dyn[0].size(), 6u);
    ASSERT_EQ(stat[0][0], 0.0);
    vlm::Lattice l = kBase;
    l.mach = cases[c].mach;
    const double want = vlm::roll_damping(cases[c].wing, l) - stat[0][1] / 8;
    EXPECT_NEAR(dyn[0][5] * kRad, want, 0.05 * std::fabs(want)) << "case " << c;
  }
}

// The unswept rectangular wing of A 6 at Mach 0.2: CLB / CL per degree at
// 2 and 4 degrees.
TEST_F(LatticeDeck, RollingMomentInSideslipOfTheRectangularWing) {
  ASSERT_FALSE(out_.empty());
  const auto stat = rows(out_, " ALPHA     CD", 0, 3);
  ASSERT_EQ(stat.size(), 3u);
  const double want = vlm::charts::clb_over_cl(6, 0, 1, 0.2, kBase);
  for (int i = 1; i < 3; ++i) {
    ASSERT_GE(stat[static_cast<std::size_t>(i)].size(), 12u);
    const double cl = stat[static_cast<std::size_t>(i)][2];
    const double clb = stat[static_cast<std::size_t>(i)].back();
    ASSERT_GT(cl, 0.1);
    EXPECT_NEAR(clb / cl, want, 0.05 * std::fabs(want)) << "angle " << i;
  }
}

}  // namespace
