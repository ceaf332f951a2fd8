/*
 * Takes a run from the terminal dialogue to the exit status. VELDOR opens the input file, then the
 * listing, scratch and plot files, and hands over to a case loop that has no exit of its own: a
 * RunStop exception ends it, and the handler closes the files and picks up the status. For each
 * case the loop gets checked input from M01O01, derives counts and defaults, resets the work
 * records and walks the Mach and altitude indices, calling per_condition at each step. The stages
 * pass data through the shared records of st(), so their order matters.
 */
#include "run/veldor.hpp"

#include <cmath>
#include <iostream>
#include <string>
#include <utility>

#include "blocks/state.hpp"
#include "geometry/geometry.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"
#include "run/run.hpp"
#include "subsonic/subsonic.hpp"

namespace veldor {

namespace {

// Speed of sound in feet per second per square root of degrees Rankine.
constexpr float kSoundCoef = 49.01685f;

void trace(std::string_view text) { put_text(kListing, text); }

// The flush puts a prompt on the terminal before the program waits for the answer.
void terminal_line(std::ostream& out, std::string_view text) {
  out << ' ' << text << '\n';
  out.flush();
}

// The longest file name the prompt accepts.
constexpr std::size_t kMaxName = 4096;

// VELDOR turns Blank into exit status 0 and EndOfInput into status 1.
enum class Opened { Yes, Blank, EndOfInput };

// Asks for the input file until one opens. A blank answer ends the dialogue
// as the user's choice; the end of the terminal input before a file opened
// is a failure the caller reports.
Opened open_input(std::istream& in, std::ostream& out) {
  terminal_line(out, "Veldor");
  for (;;) {
    terminal_line(out, "Enter the input file name:");
    std::string line;
    if (!std::getline(in, line)) return Opened::EndOfInput;
    // Input with CR LF line ends leaves a carriage return here. The blank test below looks for
    // spaces and tabs only, so an empty answer would otherwise pass as a name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return Opened::Blank;
    // A nonblank character exists at b, so this search cannot fail. Inner blanks stay: two blanks,
    // "my file.dat" and one blank give b = 2, e = 12 and a name of 11 characters.
    std::size_t e = line.find_last_not_of(" \t");
    std::string name = line.substr(b, e - b + 1);
    if (name.size() > kMaxName) {
      terminal_line(out, "File name longer than 4096 characters. Try again");
      continue;
    }
    if (st().units.open_old(kInput, name)) return Opened::Yes;
    terminal_line(out, "Unable to open this file. Try again");
  }
}

void startup_pages() {
  static constexpr std::string_view kDisclaimer[] = {
      "THIS PROGRAM ESTIMATES STABILITY AND CONTROL CHARACTERISTICS FROM HANDBOOK METHODS.",
      "ITS RESULTS ARE ENGINEERING ESTIMATES. THEY ARE SUPPLIED AS THEY ARE, WITHOUT WARRANTY",
      "OF ANY KIND, EXPRESS OR IMPLIED, OF ACCURACY, COMPLETENESS OR FITNESS FOR A PURPOSE.",
      "THE USER IS RESPONSIBLE FOR CHECKING EVERY RESULT AGAINST TEST DATA BEFORE RELYING ON IT.",
      "RESULTS THAT REST ON CHARTS READ BEYOND THEIR RANGE OR ON APPROXIMATED CHARTS ARE",
      "APPROXIMATE; ASK FOR THE EXTRAPOLATION SUMMARY WITH THE PRINT EXTRAP CARD."};
  put(kListing, "(1H1,/////)");
  for (std::string_view line : kDisclaimer) put(kListing, "(10X,A)", {fmt::A(line)});
  put(kListing, "(1H0,///)");
  static constexpr std::string_view kBanner[] = {
      "VELDOR", "STABILITY AND CONTROL ESTIMATION", "REVISION 1", "BATCH LISTING PROGRAM"};
  put(kListing, "(30X,60(1H*))");
  for (std::string_view line : kBanner) {
    // Each banner line centred in the box.
    std::string centred((56 - line.size()) / 2, ' ');
    // "VELDOR" gets (56 - 6) / 2 = 25 blanks on each side; a line of odd length gets its extra
    // blank on the right. A line must not exceed 56 characters, because the subtraction is
    // unsigned.
    centred.append(line);
    centred.resize(56, ' ');
    put(kListing, "(30X,2H* ,A56,2H *)", {fmt::A(centred)});
  }
  put(kListing, "(30X,60(1H*))");
}

// Opens the listing, the scratch files and the plot files; false, after
// telling the terminal, when a named file cannot be created.
bool open_files(std::ostream& out) {
  Units& u = st().units;
  for (int unit = kExprCards; unit <= kExtrap; ++unit) u.open_scratch(unit);
  static constexpr std::pair<int, const char*> kNamed[] = {
      {kListing, "veldor.out"}, {kPlot13, "for013.dat"}, {kPlot14, "for014.dat"}};
  bool ok = true;
  for (const auto& [unit, name] : kNamed) {
    // A failure does not end the loop, so the terminal hears of every file that cannot be created.
    if (u.open_replace(unit, name)) continue;
    terminal_line(out, std::string("Unable to create the file ") + name);
    ok = false;
  }
  return ok;
}

void run_state_once() {
  State& s = st();
  s.option.set(option::NPLOT, 0.0f);
  // start_case_records clears this many flag words, so the count must stand before the first case
  // is read.
  s.overly.seti(overly::NFLAGS, 34);
  s.caseid.seti(caseid::DIMSYS, 1);
  s.error.seti(error::IEOF, 0);
  s.error.seti(error::KSAVE, 0);
  // Makes the first call of M01O01 run the card check CONERR.
  s.flolog.seti(flolog::LFIRST, 1);
}

[[noreturn]] void case_loop(void (*per_condition)()) {
  State& s = st();
  for (;;) {
    M01O01();
    trace("Return to main program from M01O01");
    M50O62();
    trace("Return to main program from M50O62");
    if (s.flolog.ival(flolog::LASYM) != 0) {
      s.flolog.seti(flolog::LTRIM, 0);
      s.flolog.seti(flolog::LTRIMA, 0);
    }
    if (s.exper.ival(exper::NEXPR) > 0) {
      M34O42();
      trace("Return to main program from M34O42");
    }
    s.overly.seti(overly::NALPHI, round_count(s.flgtcd.r(flgtcd::NALPHA)));
    // The loops of flight_conditions take their Mach count from this integer copy, so it must be
    // set before they run.
    s.overly.seti(overly::NMACHI, round_count(s.flgtcd.r(flgtcd::NMACH)));
    if (s.option.r(option::ROUGFC) < 1.0e-10f) s.option.set(option::ROUGFC, 0.16e-3f);
    if (s.option.r(option::BLREF) == UNUSED) s.option.set(option::BLREF, 2.0f * s.wingi.r(surfi::SSPN));
    M02O02();
    trace("Return to main program from M02O02");
    zero_mach_passes();
    // Pass 1 makes M51O63 call INITZ1, which clears the method work and result records but leaves
    // the input records and WINGD, HTDATA, VTDATA and BDATA alone.
    s.overly.seti(overly::IPASS, 1);
    M51O63();
    trace("Return to main program from M51O63");
    flight_conditions(per_condition);
    M57O71();
    trace("Return to main program from M57O71");
  }
}

}  // namespace

void run_cases(void (*per_condition)()) {
  run_state_once();
  st().units.rewind(kExtrap);
  st().units.rewind(kPlot13);
  trace("Preparing to start the big loop");
  trace("At 1000");
  case_loop(per_condition);
}

// Index n selects Mach number, velocity and Reynolds number, o the altitude, pressure and
// temperature. The flags tell what the input gave: k the Mach number, re the Reynolds number, atm
// the atmosphere.
void complete_condition(int n, int o, bool k, bool re, bool atm) {
  Flgtcd& f = st().flgtcd;
  const Wd<lay::Flgtcd> mach = flgtcd::MACH + (n - 1);
  const Wd<lay::Flgtcd> vinf = flgtcd::VINF + (n - 1);
  const Wd<lay::Flgtcd> rnnub = flgtcd::RNNUB + (n - 1);
  const Wd<lay::Flgtcd> alt = flgtcd::ALT + (o - 1);
  const Wd<lay::Flgtcd> pinf = flgtcd::PINF + (o - 1);
  const Wd<lay::Flgtcd> tinf = flgtcd::TINF + (o - 1);
  // At 518.67 degrees Rankine the speed of sound is about 1116 feet per second, so Mach 0.5 gives
  // about 558.
  if (k && atm) f.set(vinf, f.r(mach) * kSoundCoef * std::sqrt(f.r(tinf)));
  if (!k) f.set(mach, f.r(vinf) / (kSoundCoef * std::sqrt(f.r(tinf))));
  if (!re) {
    float t = f.r(tinf);
    // Uses the Mach number, so it must follow the step that may derive it. At Mach 1, 2116.2
    // pounds per square foot and 518.67 degrees Rankine it gives about 7.07 million per foot.
    f.set(rnnub, f.r(pinf) * 1252700.0f * f.r(mach) * (t + 198.6f) / (t * t));
  }
  // Comes last, once the formulas have read their inputs.
  for (Wd<lay::Flgtcd> w : {vinf, alt, pinf, tinf})
    if (f.r(w) == UNUSED) f.set(w, NOTCMP);
}

void flight_conditions(void (*per_condition)()) {
  State& s = st();
  Flgtcd& f = s.flgtcd;
  // The three flags are taken once, before the loops. complete_condition writes into the same
  // arrays, so a test repeated after the first condition would take a derived Mach or Reynolds
  // number for a given one.
  const bool k = f.r(flgtcd::MACH) != UNUSED;
  const bool re = f.r(flgtcd::RNNUB) != UNUSED;
  const bool atm = f.r(flgtcd::ALT) != UNUSED ||
                   (f.r(flgtcd::TINF) != UNUSED && f.r(flgtcd::PINF) != UNUSED);
  const int loop = round_count(f.r(flgtcd::LOOP));
  const int nalt = round_count(f.r(flgtcd::NALT));
  // Counts never index past the 20-element arrays of the flight conditions.
  auto bounded = [](int n) { return clamp_rows(n); };
  auto one = [&](int n, int o) {
    s.overly.seti(overly::IMACH, n);
    s.overly.seti(overly::IALT, o);
    complete_condition(n, o, k, re, atm);
    per_condition();
  };
  // With two Mach numbers and two altitudes the pairs (n, o) run (1,1), (2,1), (1,2), (2,2).
  if (loop == 2) {
    const int no = bounded(nalt);
    for (int o = 1; o <= no; ++o) {
      const int nm = bounded(s.overly.ival(overly::NMACHI));
      for (int n = 1; n <= nm; ++n) one(n, o);
    }
  } else if (loop == 3) {
    // Here the altitude varies fastest: (1,1), (1,2), (2,1), (2,2).
    const int nm = bounded(s.overly.ival(overly::NMACHI));
    for (int n = 1; n <= nm; ++n) {
      const int no = bounded(nalt);
      for (int o = 1; o <= no; ++o) one(n, o);
    }
  } else {
    // Mach number and altitude advance together, (1,1), (2,2) and so on; NALT plays no part.
    const int nm = bounded(s.overly.ival(overly::NMACHI));
    for (int n = 1; n <= nm; ++n) one(n, n);
  }
}

void start_case_records() {
  State& s = st();
  INITZE();
  s.error.seti(error::IERR, 0);
  const int nflags = s.overly.ival(overly::NFLAGS);
  // The size of the flag record also bounds the loop, so a larger NFLAGS cannot write past it.
  for (int k = 0; k < nflags && k < static_cast<int>(flolog::ALL.count); ++k)
    if (flolog::ALL + k != flolog::LDERAD) s.flolog.seti(flolog::ALL + k, 0);
  if (s.error.ival(error::KSAVE) == 0) {
    s.units.rewind(kExprCards);
    s.exper.fill_int(exper::LIST, 0);
    s.exper.fill_int(exper::FLAGS, 0);
    s.exper.fill(exper::ANGLES, UNUSED);
  }
}

void M01O01() {
  State& s = st();
  s.overly.seti(overly::IOVLY, 1);
  if (s.flolog.ival(flolog::LFIRST) != 0) {
    s.flolog.seti(flolog::LFIRST, 0);
    s.flolog.seti(flolog::LDERAD, 0);
    CONERR();
  }
  // Each attempt starts from fresh records, so a case that is not to run or fails its checks
  // leaves no input values to the next one.
  for (;;) {
    start_case_records();
    INPUT();
    if (s.error.ival(error::IRUN) != 0) {
      CHECK();
      if (s.error.ival(error::IERR) == 0) return;
    }
  }
}

// A namelist error calls this before it stops the run, and VELDOR calls it again on catching the
// stop, so closing a unit twice must stay harmless.
void CLOSEFILES() {
  Units& u = st().units;
  u.close(kInput);
  u.close(kListing);
  for (int unit = kExprCards; unit <= kExtrap; ++unit) u.close(unit);
  u.close(kPlot13);
  u.close(kPlot14);
}

namespace {

// Status 1 and a line on the terminal for every named file that was not
// written completely; the run's own status otherwise.
int files_written(std::ostream& out, int status) {
  const Units& u = st().units;
  for (int unit : {kListing, kPlot13, kPlot14}) {
    if (!u.lost(unit)) continue;
    terminal_line(out, "Unable to write the file " + u.lost_path(unit) + " completely");
    // A file not fully written turns even a successful run into status 1.
    status = 1;
  }
  return status;
}

}  // namespace

int VELDOR(std::istream& in, std::ostream& out) {
  int status = 0;
  try {
    switch (open_input(in, out)) {
      case Opened::Yes: break;
      case Opened::Blank: return 0;
      case Opened::EndOfInput:
        terminal_line(out, "No input file was opened");
        return 1;
    }
    if (!open_files(out)) {
      CLOSEFILES();
      return 1;
    }
    startup_pages();
    run_cases(&MAIN00);
  } catch (const RunStop& stop) {
    // Files are closed before files_written asks which of them lost output.
    CLOSEFILES();
    if (stop.reason != nullptr) terminal_line(out, stop.reason);
    status = stop.status;
  }
  return files_written(out, status);
}

int VELDOR() { return VELDOR(std::cin, std::cout); }

}  // namespace veldor
