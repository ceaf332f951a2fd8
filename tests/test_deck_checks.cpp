// A deck of mixed cases through the program: the case checks, the conversion
// line and the route of every flight condition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "program_fixture.hpp"
#include "run/dispatch.hpp"
#include "run/veldor.hpp"

using namespace veldor;
namespace fs = std::filesystem;

namespace {

std::vector<std::string>& routes_taken() {
  static std::vector<std::string> r;
  return r;
}
template <const char* Name>
void taken() {
  routes_taken().push_back(std::string(Name) + "@" + std::to_string(st().overly.ival(overly::IMACH)) +
                           "," + std::to_string(st().overly.ival(overly::IALT)));
}
void no_op() {}

constexpr char kSub[] = "MAIN01", kLarwb[] = "M14O16", kTrans[] = "MAIN03", kSuper[] = "MAIN04",
               kJet[] = "M47O57";

constexpr DispatchRoutes kObserve = {&no_op,         &no_op,   &taken<kSub>, &taken<kLarwb>,
                                     &no_op,         &no_op,   &taken<kTrans>, &taken<kSuper>,
                                     &no_op,         &no_op,   &no_op,       &no_op,
                                     &no_op,         &taken<kJet>, &no_op};

const char* const kDeck =
    "DIM IN\n"
    " $FLTCON NMACH=3.0,MACH=0.5,0.9,1.6,ALT=0.0,12000.0,24000.0,NALPHA=1.0,ALSCHD=0.0$\n"
    " $SYNTHS XCG=120.0$\n"
    "NEXT CASE\n"
    "DIM XX\n"
    " $FLTCON NMACH=1.0,MACH=0.5$\n"
    " $SYNTHS XCG=10.0$\n"
    "NEXT CASE\n"
    " $FLTCON NMACH=2.0,VINF=600.0,1200.0,LOOP=2.0$\n"
    " $SYNTHS XCG=120.0$\n"
    "NEXT CASE\n"
    " $FLTCON NMACH=1.0,MACH=0.5$\n"
    "NEXT CASE\n"
    " $FLTCON NMACH=2.0,MACH=0.5,2.0,NALT=1.0,ALT=0.0,LOOP=3.0$\n"
    " $TRNJET NT=1.0,TIME=0.0,FC=100.0$\n"
    "NEXT CASE\n"
    " $FLTCON NMACH=2.0,MACH=0.4,1.5,ALT=0.0$\n"
    " $LARWB SREF=100.0,L=20.0,HB=1.0,BB=5.0$\n"
    "NEXT CASE\n";

}  // namespace

GTEST_TEST(DeckChecks, MixedCasesShowChecksConversionAndRoutes) {
  routes_taken().clear();
  const testing_program::ProgramRun r = testing_program::run_program(kDeck, [] { st().run.routes = &kObserve; });
  EXPECT_EQ(r.status, 0);
  const std::string& out = r.listing;

  const std::vector<std::string> want = {
      // Case 1, LOOP 1: one condition per regime.
      "MAIN01@1,1", "MAIN03@2,2", "MAIN04@3,3",
      // Case 2 has a DIM card with an unknown unit and is not run. Case 3:
      // VINF in inches per second without atmosphere, Mach 0.05 and 0.1,
      // LOOP 2 set back to 1.
      "MAIN01@1,1", "MAIN01@2,2",
      // Case 4 lacks SYNTHS. Case 5: transverse-jet control at every condition.
      "M47O57@1,1", "M47O57@2,1",
      // Case 6: the low-aspect-ratio route computes only the subsonic condition.
      "M14O16@1,1"};
  EXPECT_EQ(routes_taken(), want);

  // The conversion line of every case checked (the one without SYNTHS
  // included): the inch system stays in force after the DIM card with an
  // unknown unit.
  std::vector<std::string> systems;
  for (std::size_t p = out.find("INPUT DIMENSIONS ARE IN "); p != std::string::npos;
       p = out.find("INPUT DIMENSIONS ARE IN ", p + 1))
    systems.push_back(out.substr(p + 24, 2));
  EXPECT_EQ(systems, (std::vector<std::string>{"IN", "IN", "IN", "IN", "IN"})) << out;

  EXPECT_NE(out.find("ERROR IN CARD BELOW"), std::string::npos);
  EXPECT_NE(out.find("*** ERROR *** VELOCITY IS INPUT AND ATMOSPHERIC DATA ARE NOT DEFINED"),
            std::string::npos);
  EXPECT_NE(out.find("*** ERROR *** LOOP =  2 AND ATMOSPHERIC DATA ARE NOT DEFINED, SET LOOP = 1"),
            std::string::npos);
  EXPECT_NE(out.find("ERROR-SYNTHESIS DATA MISSING-MISSING NAME*SYNTHS*"), std::string::npos);
  EXPECT_NE(out.find("THIS CASE ABORTED FOR THE ABOVE REASON(S)"), std::string::npos);
  EXPECT_NE(out.find("END OF JOB."), std::string::npos);
}
