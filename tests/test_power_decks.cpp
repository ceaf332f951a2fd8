// One deck per feature through the whole program: propeller power, jet power,
// ground heights, the low-aspect-ratio wing-body, and measured data on it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "blocks/state.hpp"
#include "power_fixture.hpp"
#include "run/veldor.hpp"

namespace veldor {
namespace {

namespace fs = std::filesystem;

// Builds one input file of five cases, runs the whole program on it in this process, and judges
// the printed listing by counting headings and comparing table rows. deck() joins two basic card
// sets, a conventional aircraft and a lifting body, with the feature cards. run_deck() does the
// file work and returns the listing as text, which count() and first_row_after() then search. Both
// card sets begin their angle schedule at -4.0, and the row search depends on that.
const std::string kAircraft =
    std::string(" $FLTCON NMACH=1.0,MACH=0.2,NALPHA=5.0,ALSCHD=-4.0,0.0,4.0,8.0,12.0,ALT=0.0$\n") +
    powertest::kTrainerCards +
    R"( $WGSCHR TOVC=0.15,XOVC=0.30,DELTAY=3.7,CLI=0.3,ALPHAI=2.0,
   CLALPA=0.105,CLMAX=1.45,CM0=-0.05,CLMAXL=1.45$
 $HTSCHR TOVC=0.09,XOVC=0.30,DELTAY=2.2,CLALPA=0.100,CLMAX=1.0,CLMAXL=1.0$
)";

constexpr const char* kLifting = R"( $FLTCON NMACH=1.0,MACH=0.3,NALPHA=5.0,ALSCHD=-4.0,0.0,4.0,8.0,12.0,ALT=0.0$
 $LARWB ZB=0.0,SREF=120.0,DELTEP=30.0,SFRONT=6.0,AR=1.4,L=22.0,SWET=300.0,
   PERBAS=16.0,SBASE=6.0,HB=1.6,BB=7.0,XCG=13.0,THETAD=14.0,SBS=25.0,
   SBSLB=1.5,XCENSB=11.0,XCENW=14.0$
)";

std::string deck() {
  std::string d;
  d += std::string("CASEID PROPELLER\n") + kAircraft +
       " $PROPWR AIETLP=0.0,NENGSP=1.0,THSTCP=0.05,PHALOC=1.0,PHVLOC=-0.5,PRPRAD=3.0,\n"
       "   BWAPR3=0.4,BWAPR6=0.35,BWAPR9=0.2,NOPBPE=3.0,BAPR75=25.0,YP=0.0,CROT=.FALSE.$\n"
       "NEXT CASE\n";
  d += std::string("CASEID JET\n") + kAircraft +
       " $JETPWR AIETLJ=0.0,NENGSJ=1.0,THSTCJ=0.08,JIALOC=3.0,JEVLOC=-0.5,JEALOC=15.0,\n"
       "   JINLTA=1.5,JEANGL=10.0,JEVELO=1200.0,AMBTMP=519.0,JESTMP=1000.0,JELLOC=0.0,\n"
       "   JETOTP=3000.0,AMBSTP=2116.0,JERAD=0.7$\n"
       "NEXT CASE\n";
  d += std::string("CASEID GROUND\n") + kAircraft + " $GRNDEF NGH=2.0,GRDHT=4.0,12.0$\nNEXT CASE\n";
  d += std::string("CASEID LIFTING BODY\n") + kLifting + "NEXT CASE\n";
  // Index 1 is the first angle of the schedule, so the measured values belong to the -4.0 row that
  // the test reads back.
  d += std::string("CASEID LIFTING BODY MEASURED\n") + kLifting +
       " $EXPR01 CLWB(1)=-0.25,CMWB(1)=0.01$\nNEXT CASE\n";
  return d;
}

std::string run_deck() {
  const fs::path dir = fs::temp_directory_path() / ("veldor_power_decks_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck();
  const fs::path here = fs::current_path();
  // The program gets a bare file name and its listing is read back from this folder, so the
  // working directory must change before the call.
  fs::current_path(dir);
  reset_state();
  std::istringstream in("deck.inp\n");
  std::ostringstream term;
  const int status = VELDOR(in, term);
  fs::current_path(here);
  EXPECT_EQ(status, 0);
  std::stringstream ss;
  ss << std::ifstream(dir / "veldor.out").rdbuf();
  fs::remove_all(dir);
  return ss.str();
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The first table row of the page that follows the heading text.
std::string first_row_after(const std::string& out, const std::string& heading) {
  const std::size_t h = out.find(heading);
  if (h == std::string::npos) return {};
  const std::size_t r = out.find("\n   -4.0", h);
  // The match starts at a newline, so the row begins at r + 1: with r = 100 and the next newline
  // at 180 it is 79 characters from 101. A last line without a newline is taken to the end of the
  // text.
  return r == std::string::npos ? std::string() : out.substr(r + 1, out.find('\n', r + 1) - r - 1);
}

GTEST_TEST(PowerDecks, EachFeaturePrintsItsPages) {
  const std::string out = run_deck();
  EXPECT_EQ(count(out, "ERROR(S),THIS CASE NOT RUN"), 0) << out;
  EXPECT_EQ(count(out, "PROPELLER POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS"), 1);
  EXPECT_EQ(count(out, "JET POWER EFFECTS INCLUDED IN THE LONGITUDINAL STABILITY RESULTS"), 1);
  EXPECT_EQ(count(out, "GROUND HEIGHT= FREE AIR"), 1);
  EXPECT_EQ(count(out, "GROUND HEIGHT=   4.00"), 1);
  EXPECT_EQ(count(out, "GROUND HEIGHT=  12.00"), 1);
  EXPECT_EQ(count(out, "LOW ASPECT RATIO WINGS AND WING-BODY COMBINATIONS"), 2);
  EXPECT_EQ(count(out, "END OF JOB."), 1);

  // Nearer the ground the wing-body-tail lifts more at the same angle.
  const auto cl = [](const std::string& row) { return std::stof(row.substr(16, 9)); };
  const std::string free_air = first_row_after(out, "GROUND HEIGHT= FREE AIR");
  const std::string h4 = first_row_after(out, "GROUND HEIGHT=   4.00");
  const std::string h12 = first_row_after(out, "GROUND HEIGHT=  12.00");
  // An empty row would make substr throw in cl, so a missing page has to stop the test here.
  ASSERT_FALSE(free_air.empty() || h4.empty() || h12.empty());
  EXPECT_LT(cl(h4), cl(h12));
  EXPECT_LT(cl(h12), cl(free_air));  // negative lift at -4 degrees grows in magnitude

  // The measured wing-body lift and moment replace the method's on its page.
  const std::size_t second = out.rfind("LOW ASPECT RATIO WINGS AND WING-BODY COMBINATIONS");
  const std::string measured = first_row_after(out.substr(second), "LOW ASPECT RATIO");
  EXPECT_EQ(measured.substr(0, 43), "   -4.0    0.023   -0.250    0.0100  -0.251") << measured;
}

}  // namespace
}  // namespace veldor
