// A body-wing-tail-fin deck through the program: the pages of the wing-body,
// body-tail, wing-body-tail and complete configurations, with their downwash
// tables, compared line by line. The sideslip columns of the static tables
// come from the lateral-directional methods and are not compared here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "deck_fixture.hpp"

namespace {

constexpr const char* kDeck =
    "CASEID LIGHT TRAINER, BODY-WING-TAIL-FIN, ALL CONFIGURATIONS\n"
    " $FLTCON NMACH=1.0,MACH=0.4,NALPHA=9.0,\n"
    "   ALSCHD=-4.0,-2.0,0.0,2.0,4.0,6.0,8.0,10.0,12.0,\n"
    "   NALT=1.0,ALT=5000.0$\n"
    " $OPTINS SREF=160.0,CBARR=5.2,BLREF=32.0$\n"
    " $SYNTHS XCG=8.6,ZCG=0.0,XW=6.9,ZW=-1.1,ALIW=1.5,XH=21.0,ZH=0.6,\n"
    "   ALIH=-1.0,XV=20.2,ZV=0.9,VERTUP=.TRUE.$\n"
    " $BODY NX=10.0,X=0.0,1.0,2.5,4.5,7.0,10.0,14.0,18.0,21.5,24.0,\n"
    "   R=0.0,0.8,1.3,1.7,1.9,1.9,1.6,1.1,0.7,0.4$\n"
    " $WGPLNF CHRDTP=4.2,SSPNE=14.2,SSPN=16.0,CHRDR=5.8,SAVSI=2.0,\n"
    "   CHSTAT=0.25,TWISTA=-2.0,DHDADI=5.0,TYPE=1.0$\n"
    " $WGSCHR TOVC=0.15,XOVC=0.30,DELTAY=3.7,CLI=0.3,ALPHAI=2.0,\n"
    "   CLALPA=0.108,CLMAX=1.40,CM0=-0.05,CLMAXL=1.45$\n"
    " $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=8.0,\n"
    "   CHSTAT=0.25,TWISTA=0.0,TYPE=1.0$\n"
    " $HTSCHR TOVC=0.09,XOVC=0.30,DELTAY=2.2,CLALPA=0.102,\n"
    "   CLMAX=1.0,CLMAXL=1.0$\n"
    " $VTPLNF CHRDTP=2.0,SSPNE=5.0,SSPN=5.4,CHRDR=4.4,SAVSI=30.0,\n"
    "   CHSTAT=0.25,TYPE=1.0$\n"
    " $VTSCHR TOVC=0.10,XOVC=0.30,DELTAY=2.5,CLALPA=0.097$\n"
    "BUILD\n"
    "NEXT CASE\n";

// The combination pages, the sideslip columns of their static tables cut off.
std::vector<std::string> combination_pages(const std::vector<std::string>& out) {
  std::size_t first = 0;
  while (first < out.size() && out[first].find("  WING-BODY CONFIGURATION") == std::string::npos)
    ++first;
  if (first < 2 || first >= out.size()) return {};
  std::vector<std::string> pages;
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

GTEST_TEST(WingBodyTailPages, DeckPrintsEveryCombinationWithItsDownwashTable) {
  using namespace veldor::testing_deck;
  const auto got = combination_pages(run_deck(kDeck, "wbt_pages"));
  ASSERT_FALSE(got.empty()) << "no wing-body page";
  const auto want =
      lines_of(std::filesystem::path(VELDOR_SOURCE_DIR) / "tests/data/wing_body_tail_pages.txt");
  ASSERT_FALSE(want.empty());
  for (std::size_t k = 0; k < std::max(want.size(), got.size()); ++k)
    EXPECT_EQ(k < got.size() ? got[k] : "<none>", k < want.size() ? want[k] : "<none>")
        << "record " << k + 1;
}

}  // namespace
