// Program entry: terminal dialogue, flight-condition loops, speed completion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blocks/state.hpp"
#include "case_fixture.hpp"
#include "run/dispatch.hpp"
#include "run/run.hpp"
#include "run/veldor.hpp"

using namespace veldor;
namespace fs = std::filesystem;

namespace {

// Checks the program entry at two levels. The Dialogue tests start the built binary through a
// shell in a scratch folder and judge its exit status, terminal text and the files it leaves. The
// other tests call the flight-condition loop, the resets or VELDOR inside this process and judge
// the shared state behind st(), which outlives a test and is therefore reset first. The loop and
// the dispatch table take plain function pointers that cannot capture, so their callbacks report
// through static storage, which has to be emptied before each run that is to be judged.
struct Ran {
  int status;
  std::string out;
};

// Runs the program in a fresh folder with the given terminal input.
Ran run_program(const fs::path& dir, const std::string& answers) {
  fs::create_directories(dir);
  std::ofstream(dir / "answers.txt") << answers;
  // The shell changes folder before it starts the binary, so VELDOR_BINARY has to be an absolute
  // path. Error output is merged into the same pipe, so the tests see both streams as one text.
  std::string cmd = "cd '" + dir.string() + "' && '" + VELDOR_BINARY + "' < answers.txt 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The pipe has been read to its end by now, so the child cannot block on a full pipe while
  // pclose waits for it. The result is a wait status, from which WEXITSTATUS takes the exit code:
  // 256 becomes 1.
  int rc = pclose(p);
  return {WEXITSTATUS(rc), out};
}

// Writes the deck as deck.inp in the folder and runs the program there.
Ran run_deck(const fs::path& dir, const std::string& deck, const std::string& answers) {
  // The deck is written before run_program makes the folder, so it is made here too. A folder that
  // already exists keeps its contents, which lets a test place obstacles in it beforehand.
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck;
  return run_program(dir, answers);
}

std::string file_text(const fs::path& p) {
  // A file that cannot be opened yields an empty text, not an error. A check that some text is
  // absent therefore means little unless another check shows that the file has content.
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

fs::path scratch_dir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("veldor_test_" + name + "_" + std::to_string(::getpid()));
  // Leftovers of an earlier run are removed and the folder is not created again: the caller gets a
  // path that does not exist yet.
  fs::remove_all(d);
  return d;
}

std::vector<std::pair<int, int>> g_pairs;
// Callback for flight_conditions: it appends the Mach and altitude indices in force at the call,
// so g_pairs holds the order in which the conditions ran.
void record_pair() {
  g_pairs.emplace_back(st().overly.ival(overly::IMACH), st().overly.ival(overly::IALT));
}

}  // namespace

GTEST_TEST(Dialogue, RetriesUnopenableNameThenRuns) {
  fs::path d = scratch_dir("retry");
  Ran r = run_deck(d, " $FLTCON NMACH=1.0,MACH=0.5$\n", "no/such/file.inp\ndeck.inp\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(" Veldor\n"), std::string::npos);
  EXPECT_NE(r.out.find(" Enter the input file name:"), std::string::npos);
  EXPECT_NE(r.out.find(" Unable to open this file. Try again"), std::string::npos);
  ASSERT_TRUE(fs::exists(d / "veldor.out"));
  const std::string listing = file_text(d / "veldor.out");
  EXPECT_NE(listing.find(" Preparing to start the big loop\n At 1000\n"), std::string::npos);
  EXPECT_NE(listing.find("END OF JOB."), std::string::npos);
  EXPECT_TRUE(fs::exists(d / "for013.dat"));
  EXPECT_TRUE(fs::exists(d / "for014.dat"));
  fs::remove_all(d);
}

GTEST_TEST(Dialogue, BlankAnswerEndsQuietlyAndEndOfInputIsAFailure) {
  // A blank answer is the user's way to end the run: no line, status 0.
  for (const char* answers : {"\n", "   \n"}) {
    fs::path d = scratch_dir("blank");
    Ran r = run_program(d, answers);
    EXPECT_EQ(r.status, 0) << "answers '" << answers << "'";
    // The whole output is compared, so an extra message on either stream fails the test.
    EXPECT_EQ(r.out, " Veldor\n Enter the input file name:\n");
    EXPECT_FALSE(fs::exists(d / "veldor.out")) << "answers '" << answers << "'";
    fs::remove_all(d);
  }
  // The terminal input ends before any file opened: no run, and it says so.
  for (const char* answers : {"", "missing.inp\n"}) {
    fs::path d = scratch_dir("eof");
    Ran r = run_program(d, answers);
    EXPECT_EQ(r.status, 1) << "answers '" << answers << "'";
    EXPECT_NE(r.out.find(" No input file was opened\n"), std::string::npos) << r.out;
    // With no answer at all no name was tried, so the retry message is expected only for the
    // missing file.
    if (*answers != '\0') {
      EXPECT_NE(r.out.find(" Unable to open this file. Try again"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(d / "veldor.out"));
    fs::remove_all(d);
  }
}

GTEST_TEST(Dialogue, FatalStopEndsWithNonZeroStatusAfterTheListingIsClosed) {
  fs::path d = scratch_dir("fatal");
  // A namelist input error stops the whole run.
  Ran r = run_deck(d, " $FLTCON NMACH=1.0,MACH\n", "deck.inp\n");
  EXPECT_NE(r.status, 0);
  const std::string listing = file_text(d / "veldor.out");
  EXPECT_NE(listing.find("EXECUTION TERMINATING DUE TO NAMELIST ERROR."), std::string::npos) << listing;
  EXPECT_EQ(listing.find("END OF JOB."), std::string::npos);
  fs::remove_all(d);
}

GTEST_TEST(Dialogue, ListingThatCannotBeCreatedIsAFailure) {
  fs::path d = scratch_dir("nolisting");
  fs::create_directories(d / "veldor.out");  // a folder in the listing's place
  Ran r = run_deck(d, " $FLTCON NMACH=1.0,MACH=0.5$\n", "deck.inp\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find(" Unable to create the file veldor.out"), std::string::npos) << r.out;
  fs::remove_all(d);
}

GTEST_TEST(Dialogue, FileNamesUpToTheLimitOpen) {
  // Names of 300 characters and of 4,095 (the longest the system opens), most
  // of them a folder path relative to the run's folder; one of 4,097 is
  // refused with its reason, and the prompt returns.
  fs::path d = scratch_dir("longname");
  fs::create_directories(d);
  const fs::path here = fs::current_path();
  for (std::size_t length : {300u, 4095u}) {
    SCOPED_TRACE(length);
    const std::string deck = "deck.inp";
    std::vector<std::string> folders;
    std::size_t used = deck.size();
    while (used < length) {
      // One character is kept back for the slash. For 300, the 8 characters of the deck name leave
      // room for a folder of 200, which brings the count to 209; the next folder gets 300 - 209 -
      // 1 = 90, and its slash completes 300. The cap of 200 also keeps each folder name below the
      // usual limit of 255.
      const std::size_t n = std::min<std::size_t>(200, length - used - 1);
      folders.push_back(std::string(n == 0 ? 1 : n, 'a' + static_cast<char>(folders.size() % 26)));
      used += folders.back().size() + 1;
    }
    std::string name;
    // The folders are entered one level at a time with short relative names, because the scratch
    // path plus a name of 4,095 characters is too long for a single system call.
    fs::current_path(d);
    for (const std::string& f : folders) {
      // The second length meets the first folder of the first length again; create_directory
      // accepts one that is already there.
      fs::create_directory(f);
      fs::current_path(f);
      name += f + "/";
    }
    std::ofstream(deck) << " $FLTCON NMACH=1.0,MACH=0.5$\n";
    fs::current_path(here);
    name += deck;
    ASSERT_EQ(name.size(), length);
    Ran r = run_program(d, name + "\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("Unable to open"), std::string::npos);
    // The listing lands in the folder where the run started, not beside the deck.
    EXPECT_NE(file_text(d / "veldor.out").find("END OF JOB."), std::string::npos);
  }
  Ran longer = run_program(d, std::string(4097, 'x') + "\n");
  EXPECT_NE(longer.out.find(" File name longer than 4096 characters. Try again\n Enter the input file name:"),
            std::string::npos);
  // The refused name was the only answer, so the prompt that follows meets the end of input and
  // the run fails without having opened a file.
  EXPECT_EQ(longer.status, 1);
  fs::remove_all(d);
}

GTEST_TEST(Dialogue, EveryFailedRunTellsTheTerminalWhy) {
  struct Case {
    const char* what;
    std::string deck;
    const char* full;  // a file of the run that is made to land on a full disk
    const char* line;  // the last line on the terminal
  };
  const std::string good = " $FLTCON NMACH=1.0,MACH=0.5$\n";
  const Case cases[] = {
      {"namelist input error", " $FLTCON NMACH=1.0,MACH\n", nullptr, " namelist input error, see veldor.out\n"},
      {"listing on a full disk", good, "veldor.out", " Unable to write the file veldor.out completely\n"},
      {"plot file on a full disk", "PLOT\n" + good, "for013.dat", " Unable to write the file for013.dat completely\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path d = scratch_dir("why");
    fs::create_directories(d);
    // Opening /dev/full succeeds and writing to it fails for lack of space, so the program meets
    // the error only once it writes data. The link must be in place before the run opens its
    // files.
    if (c.full != nullptr) fs::create_symlink("/dev/full", d / c.full);
    Ran r = run_deck(d, c.deck, "deck.inp\n");
    EXPECT_EQ(r.status, 1);
    const std::string line = c.line;
    // Without this check a shorter output would make the unsigned subtraction below wrap around,
    // and substr would throw.
    ASSERT_GE(r.out.size(), line.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - line.size()), line) << r.out;
    fs::remove_all(d);
  }
}

class Loops : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    INITZE();
    g_pairs.clear();
  }
  // Sets by hand the words a deck would give. The Mach count is stored twice, as a real and as a
  // rounded integer, and the two must agree. Only three Mach numbers are filled in, 0.3, 0.4 and
  // 0.5, whatever the count.
  void counts(float nmach, float nalt, float loop) {
    State& s = st();
    s.flgtcd.set(flgtcd::NMACH, nmach);
    s.flgtcd.set(flgtcd::NALT, nalt);
    s.flgtcd.set(flgtcd::LOOP, loop);
    s.overly.seti(overly::NMACHI, round_count(nmach));
    for (int i = 0; i < 3; ++i) s.flgtcd.set(flgtcd::MACH + i, 0.3f + 0.1f * i);
  }
};


TEST_F(Loops, OrdersOfTheThreeLoops) {
  using P = std::vector<std::pair<int, int>>;
  // LOOP 2 takes all Mach numbers at one altitude before it goes to the next; LOOP 3 below does
  // the reverse.
  counts(3, 2, 2);
  flight_conditions(&record_pair);
  EXPECT_EQ(g_pairs, (P{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
  g_pairs.clear();
  counts(3, 2, 3);
  flight_conditions(&record_pair);
  EXPECT_EQ(g_pairs, (P{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
  g_pairs.clear();
  // LOOP 1 steps both indices together and the Mach count decides the number of steps, so the
  // third pair is (3, 3) although NALT is 2.
  counts(3, 2, 1);
  flight_conditions(&record_pair);
  EXPECT_EQ(g_pairs, (P{{1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(Loops, ZeroCountsRunNothingAndHugeCountsStopAtTheArrays) {
  counts(0, 2, 1);
  flight_conditions(&record_pair);
  EXPECT_TRUE(g_pairs.empty());
  counts(3, 0, 2);
  flight_conditions(&record_pair);
  EXPECT_TRUE(g_pairs.empty());
  counts(1e9f, 1, 1);
  flight_conditions(&record_pair);
  EXPECT_EQ(g_pairs.size(), 20u);
}

TEST_F(Loops, SpeedMachAndReynoldsCompletion) {
  // Speed of sound at the sea-level temperature, about 1116.3; the speed of 558 in the second case
  // is then Mach 0.4999.
  const float a = 49.01685f * std::sqrt(518.67f);
  struct Case {
    const char* name;
    float mach, vinf, rnnub, alt, tinf, pinf;
  };
  // Sea-level atmosphere words are set by hand (the case checks fill them).
  const Case cases[] = {
      {"mach with atmosphere", 0.5f, UNUSED, UNUSED, 0.0f, 518.67f, 2116.2f},
      {"vinf with atmosphere", UNUSED, 558.0f, 1.0e6f, 0.0f, 518.67f, 2116.2f},
      {"mach and Reynolds number alone", 0.4f, UNUSED, 2.0e6f, UNUSED, UNUSED, UNUSED},
  };
  for (const Case& c : cases) {
    // The framework calls SetUp once per test, so each further case has to restore the start
    // values itself. counts() writes Mach 0.3 and must come before the case's own value, which may
    // be UNUSED.
    SetUp();
    counts(1, 1, 1);
    Flgtcd& f = st().flgtcd;
    f.set(flgtcd::MACH, c.mach);
    f.set(flgtcd::VINF, c.vinf);
    f.set(flgtcd::RNNUB, c.rnnub);
    f.set(flgtcd::ALT, c.alt);
    f.set(flgtcd::TINF, c.tinf);
    f.set(flgtcd::PINF, c.pinf);
    flight_conditions(&record_pair);
    SCOPED_TRACE(c.name);
    const float mach = c.mach != UNUSED ? c.mach : c.vinf / a;
    EXPECT_NEAR(f.r(flgtcd::MACH), mach, 1e-6f);
    if (c.tinf != UNUSED) {
      EXPECT_NEAR(f.r(flgtcd::VINF), mach * a, 1e-3f);
    } else {
      // Without a temperature no speed of sound can be formed, so the speed and the open
      // atmosphere words are marked as not computed.
      EXPECT_EQ(f.r(flgtcd::VINF), NOTCMP);
      EXPECT_EQ(f.r(flgtcd::ALT), NOTCMP);
      EXPECT_EQ(f.r(flgtcd::PINF), NOTCMP);
      EXPECT_EQ(f.r(flgtcd::TINF), NOTCMP);
    }
    if (c.rnnub != UNUSED) {
      EXPECT_EQ(f.r(flgtcd::RNNUB), c.rnnub);
    } else {
      // Sutherland's law at sea level: about 3.5 million per foot at Mach 0.5.
      EXPECT_NEAR(f.r(flgtcd::RNNUB) / 3.5e6f, 1.0f, 0.02f);
    }
  }
}

TEST_F(Loops, SpeedsRecomputedAtEveryAltitude) {
  State& s = st();
  Flgtcd& f = s.flgtcd;
  // One Mach number at two altitudes: the second pass overwrites the same VINF word, so the
  // callback has to sample it during the loop. The expected speeds are about 558.2 and 538.6.
  counts(1, 2, 2);
  f.set(flgtcd::MACH, 0.5f);
  f.set(flgtcd::ALT, 0.0f);
  f.set(flgtcd::ALT + 1, 10000.0f);
  f.set(flgtcd::TINF, 518.67f);
  f.set(flgtcd::TINF + 1, 483.0f);
  f.set(flgtcd::PINF, 2116.2f);
  f.set(flgtcd::PINF + 1, 1455.6f);
  std::vector<float> v;
  // A lambda without captures can still reach a static variable, and only such a lambda converts
  // to the function pointer that flight_conditions takes.
  static std::vector<float>* sink;
  sink = &v;
  flight_conditions(+[] { sink->push_back(st().flgtcd.r(flgtcd::VINF)); });
  ASSERT_EQ(v.size(), 2u);
  EXPECT_FLOAT_EQ(v[0], 0.5f * 49.01685f * std::sqrt(518.67f));
  EXPECT_FLOAT_EQ(v[1], 0.5f * 49.01685f * std::sqrt(483.0f));
}

GTEST_TEST(Resets, InitzeStartValues) {
  reset_state();
  INITZE();
  State& s = st();
  EXPECT_EQ(s.wingi.r(surfi::SAVSI), 0.0f);
  EXPECT_EQ(s.wingi.r(surfi::SAVSO), 0.0f);
  EXPECT_EQ(s.vti.sub(vti::VF).r(surfi::SAVSI), 0.0f);
  EXPECT_EQ(s.wingi.r(surfi::SSPN), UNUSED);
  EXPECT_TRUE(s.syntss.lval(syntss::VERTUP));
  EXPECT_FALSE(s.power.lval(power::BLF));
  EXPECT_FALSE(s.power.lval(power::ROUNDN));
  // Degrees, tangent and cosine must describe the same angle from the start, so the cosine is 1
  // where the other members are 0.
  for (auto a : {surf::SAVSIR, surf::SAVSOR, surf::SWAUX, surf::ALMXRC, surf::ALEFRC}) {
    EXPECT_EQ(s.wingd.r(a.cos), 1.0f);  // cosine of the zero angle
    EXPECT_EQ(s.wingd.r(a.deg), 0.0f);
    EXPECT_EQ(s.htdata.r(a.tan), 0.0f);
    EXPECT_EQ(s.vtdata.sub(vtdata::VF).r(a.cos), 1.0f);
  }
  EXPECT_EQ(s.wingd.r(surf::SEXIN), UNUSED);
  EXPECT_EQ(s.ibody.ival(iom::SELECT), 0);
  // The last word of a range is checked because a fill that stops short would show there.
  EXPECT_EQ(s.ibody.r(iom::BIG_ROWS.last()), UNUSED);
  EXPECT_EQ(s.ibwhv.r(iom::ROWS.last()), UNUSED);
  EXPECT_EQ(s.level2.ival(level2::IFLAG1), 0);
  EXPECT_EQ(s.level2.r(level2::CD0A14), UNUSED);
  EXPECT_EQ(s.flgtcd.r(flgtcd::SPARE), 0.0f);  // words without users are left alone
}

GTEST_TEST(Resets, PerPassResets) {
  reset_state();
  INITZE();
  State& s = st();
  // Puts a recognizable 7 into result, power and geometry words. It is repeated before each pass,
  // since the previous M51O63 may have cleared some of them.
  auto fill_results = [&] {
    s.iwing.fill(iom::BIG_ROWS, 7.0f);
    s.iht.fill(iom::ROWS, 7.0f);
    s.ibw.fill(iom::ROWS, 7.0f);
    s.powr.fill(powr::ALL, 7.0f);
    s.wingd.set(surf::SEXIN, 7.0f);
    s.iwing.seti(iom::SELECT, 1);
  };
  // Pass 2 keeps the static coefficients, clears the device words.
  fill_results();
  s.overly.seti(overly::IPASS, 2);
  M51O63();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 51);
  // This word and the first of BIG_UPPER, checked next, mark both sides of the border between what
  // pass 2 keeps and what it clears.
  EXPECT_EQ(s.iwing.r(iom::CLB.last()), 7.0f);  // the last static word
  EXPECT_EQ(s.iwing.r(iom::BIG_UPPER.first()), UNUSED);
  EXPECT_EQ(s.iht.r(iom::ROWS.last()), UNUSED);
  EXPECT_EQ(s.ibw.r(iom::CLP + 19), 7.0f);  // not a device block
  EXPECT_EQ(s.powr.r(powr::ALL.first()), UNUSED);
  // Pass 1 clears every result word but keeps selection and geometry.
  fill_results();
  s.overly.seti(overly::IPASS, 1);
  M51O63();
  EXPECT_EQ(s.iwing.r(iom::CD), UNUSED);
  EXPECT_EQ(s.ibw.r(iom::ROWS.last()), UNUSED);
  EXPECT_EQ(s.iwing.ival(iom::SELECT), 1);
  EXPECT_EQ(s.wingd.r(surf::SEXIN), 7.0f);
  // Pass 3 clears only the power work record.
  fill_results();
  s.overly.seti(overly::IPASS, 3);
  M51O63();
  EXPECT_EQ(s.powr.r(powr::ALL.last()), UNUSED);
  EXPECT_EQ(s.iwing.r(iom::CD), 7.0f);
  // Any other pass code resets nothing but still marks the overlay.
  fill_results();
  // The earlier passes left 51 here, so another value is needed to show that this call sets it.
  s.overly.seti(overly::IOVLY, 4);
  s.overly.seti(overly::IPASS, 4);
  M51O63();
  EXPECT_EQ(s.overly.ival(overly::IOVLY), 51);
  EXPECT_EQ(s.powr.r(powr::ALL.first()), 7.0f);
  EXPECT_EQ(s.iwing.r(iom::CD), 7.0f);
}

namespace {

// What the passes of a condition see of the once-per-case steps.
struct Seen {
  std::string pass;
  int trim_card, trim_active;
  float rougfc, blref;
};
std::vector<Seen>& seen() {
  static std::vector<Seen> v;
  return v;
}
// The dispatch table holds functions without arguments, so the pass name is a template argument
// and each name gets a function of its own.
template <const char* Name>
void look() {
  const State& s = st();
  seen().push_back({Name, s.flolog.ival(flolog::LTRIM), s.flolog.ival(flolog::LTRIMA),
                    s.option.r(option::ROUGFC), s.option.r(option::BLREF)});
}
void nothing() {}
// A string literal cannot be a template argument, but a named array with static storage can.
constexpr char kSubsonic[] = "MAIN01", kDevices[] = "MAIN05";
// The position in the table selects the pass: the third entry records MAIN01 and the ninth MAIN05.
// The other entries do nothing, so the test sees the case loop without the computing steps.
constexpr DispatchRoutes kLook = {&nothing, &nothing,        &look<kSubsonic>, &nothing, &nothing,
                                  &nothing, &nothing,        &nothing,         &look<kDevices>,
                                  &nothing, &nothing,        &nothing,         &nothing,
                                  &nothing, &nothing};

}  // namespace

GTEST_TEST(CaseLoop, OncePerCaseStepsBeforeTheConditions) {
  const std::string tail =
      " $OPTINS SREF=100.0,CBARR=5.0$\n"
      " $HTPLNF CHRDTP=2.2,SSPNE=5.6,SSPN=6.2,CHRDR=3.6,SAVSI=8.0,CHSTAT=0.25,TYPE=1.0$\n"
      " $HTSCHR TOVC=0.09,XOVC=0.30,CLALPA=0.100,CLMAX=1.0,CLMAXL=1.0$\n";
  const std::string deck =
      // A TRIM card in a case with ASYFLP has no effect.
      "TRIM\n"
      " $FLTCON NMACH=1.0,MACH=0.3,ALT=0.0,NALPHA=1.0,ALSCHD=0.0$\n"
      " $SYNTHS XCG=10.0,XH=20.0$\n" + tail +
      " $ASYFLP STYPE=4.0,NDELTA=1.0,DELTAL=5.0,DELTAR=-5.0,SPANFI=1.0,SPANFO=5.0,\n"
      "   CHRDFI=0.5,CHRDFO=0.4$\n"
      "NEXT CASE\n"
      // Without ASYFLP it starts the high-lift pass with trim active.
      "TRIM\n"
      " $FLTCON NMACH=1.0,MACH=0.3,ALT=0.0,NALPHA=1.0,ALSCHD=0.0$\n"
      " $SYNTHS XCG=10.0,XH=20.0$\n" + tail +
      "NEXT CASE\n"
      // A zero roughness and a case without wing and BLREF; experimental data.
      " $FLTCON NMACH=1.0,MACH=0.3,ALT=0.0,NALPHA=1.0,ALSCHD=0.0$\n"
      " $OPTINS ROUGFC=0.0$\n"
      " $SYNTHS XCG=10.0$\n"
      " $EXPR01 CLW=1.0$\n"
      "NEXT CASE\n";
  const fs::path dir = scratch_dir("caseloop");
  fs::create_directories(dir);
  std::ofstream(dir / "deck.inp") << deck;
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  reset_state();
  st().run.routes = &kLook;
  seen().clear();
  std::istringstream in("deck.inp\n");
  std::ostringstream term;
  const int status = VELDOR(in, term);
  // Folder, listing text and cleanup are settled before the first assertion, because ASSERT_EQ
  // leaves the test at once when it fails.
  fs::current_path(here);
  const std::string out = file_text(dir / "veldor.out");
  fs::remove_all(dir);
  EXPECT_EQ(status, 0);

  // The first two cases run both recorded passes and the third only MAIN01: 2 + 2 + 1 = 5. Entries
  // 0 and 1 belong to the first case, 2 and 3 to the second, and 4 to the third.
  ASSERT_EQ(seen().size(), 5u) << out;
  EXPECT_EQ(seen()[0].pass, "MAIN01");
  EXPECT_EQ(seen()[1].pass, "MAIN05");
  EXPECT_EQ(seen()[1].trim_card, 0);
  EXPECT_EQ(seen()[1].trim_active, 0);
  EXPECT_EQ(seen()[2].pass, "MAIN01");
  EXPECT_EQ(seen()[3].pass, "MAIN05");
  EXPECT_EQ(seen()[3].trim_card, 1);
  EXPECT_EQ(seen()[3].trim_active, 1);
  EXPECT_EQ(seen()[4].pass, "MAIN01");
  // The zero roughness given in the deck has been replaced by the default before the first pass
  // sees it.
  EXPECT_EQ(seen()[4].rougfc, 0.16e-3f);
  // NOTAPL is exactly twice UNUSED, so doubling a span that was never given produces this marker.
  EXPECT_EQ(seen()[4].blref, NOTAPL);  // 2 x SSPN of a wing not given
  EXPECT_FLOAT_EQ(seen()[2].blref, NOTAPL);
  // The trace after the experimental-data count only in the case with EXPR;
  // "At 1000" once per run.
  using fixture::count_of;
  EXPECT_EQ(count_of(out, " Return to main program from M34O42\n"), 1) << out;
  EXPECT_EQ(count_of(out, " At 1000\n"), 1);
  EXPECT_EQ(count_of(out, " Return to main program from M01O01\n"), 3);
}
