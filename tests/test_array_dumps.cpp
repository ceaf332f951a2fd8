// The dumps of the DUMP cards: which arrays print, in which order, under
// which headings, for DUMP CASE per condition, DUMP ALL and the device dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/state.hpp"
#include "case_fixture.hpp"
#include "deck_fixture.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"
#include "run/control_cards.hpp"
#include "run/run.hpp"

using namespace veldor;

namespace {

// The dumps of the listing in print order: the label of each dump (the text
// before "(  1)="), and the two headings as "INPUT" and "IOM".
std::vector<std::string> dump_sequence(const std::vector<std::string>& recs) {
  std::vector<std::string> seq;
  for (const std::string& r : recs) {
    if (r.find("BASIC INPUT DATA BLOCKS") != std::string::npos) seq.push_back("INPUT");
    if (r.find("FOLLOWING ARE THE IOM DATA BLOCKS") != std::string::npos) seq.push_back("IOM");
    if (r.find("IDEAL OUTPUT MATRIX ARRAYS") != std::string::npos) seq.push_back("DEVICE");
    const std::size_t at = r.find("(  1)=");
    if (at == std::string::npos) continue;
    const std::size_t first = r.find_first_not_of(' ');
    seq.push_back(r.substr(first, at - first));
  }
  return seq;
}

// The number of entries printed under a label.
int entries(const std::vector<std::string>& recs, const std::string& label) {
  int n = 0;
  const std::string key = " " + label + "(";
  for (const std::string& r : recs)
    for (std::size_t p = r.find(key); p != std::string::npos; p = r.find(key, p + 1)) ++n;
  return n;
}

// The index of the first record holding the text, or -1.
int find_line(const std::vector<std::string>& recs, const std::string& text) {
  for (std::size_t k = 0; k < recs.size(); ++k)
    if (recs[k].find(text) != std::string::npos) return static_cast<int>(k);
  return -1;
}

void set_flag(Wd<lay::Flolog> w) { st().flolog.seti(w, 1); }
void ask(std::string_view name) {
  for (std::size_t k = 0; k < kDumpNames.size(); ++k)
    if (kDumpNames[k] == name) st().error.seti(error::ALL + dump_flag_word(k + 1), 1);
}

// A wing-body case: body and wing given, the wing straight-tapered.
void wing_body_case() {
  fixture::fresh_case();
  set_flag(flolog::LBODY);
  set_flag(flolog::LWING);
  st().wingi.set_text(surfi::TYPE, "STRA");
}

void condition(Wd<lay::Flolog> regime) {
  State& s = st();
  s.flolog.seti(flolog::LSUBS, 0);
  s.flolog.seti(flolog::LTRANS, 0);
  s.flolog.seti(flolog::LSUPER, 0);
  s.flolog.seti(regime, 1);
  s.units.open_scratch(kListing);
}

using Seq = std::vector<std::string>;

}  // namespace

GTEST_TEST(ArrayDumps, DumpCaseOfASubsonicWingBodyCase) {
  // The whole program: the subsonic pass dumps after its static methods.
  const auto recs =
      testing_deck::run_deck(testing_deck::deck_text("examples/wing-body-with-partial-output.inp"), "dumpcase");
  ASSERT_FALSE(recs.empty());
  EXPECT_EQ(dump_sequence(recs), (Seq{"A", "B", "BD", "C", "D", "FACT", "STB", "WB", "INPUT", "FLC", "OPTI",
                                      "SYNA", "BDIN", "WGIN", "IOM", "BODY", "WING", "BW"}));
  // Every word of each array: wing part A 195, part B 49, the body record 762,
  // the flight conditions 160, the two 400-word blocks and one 380-word block.
  for (const auto& [label, n] : std::vector<std::pair<std::string, int>>{
           {"A", 195}, {"B", 49}, {"BD", 762}, {"C", 51}, {"D", 55}, {"FACT", 182}, {"STB", 135},
           {"WB", 39}, {"FLC", 160}, {"OPTI", 4}, {"SYNA", 19}, {"BDIN", 129}, {"WGIN", 101},
           {"BODY", 400}, {"WING", 400}, {"BW", 380}})
    EXPECT_EQ(entries(recs, label), n) << label;
  // The planform code "STRA" prints as its number.
  int k = find_line(recs, "WGIN( 15)=");
  ASSERT_GE(k, 0);
  EXPECT_NE(recs[static_cast<std::size_t>(k)].find("WGIN( 15)= 1.00000E+00"), std::string::npos);
  // The dumps are printed now: no line says they are not.
  EXPECT_LT(find_line(recs, "NOT PRINTED"), 0);
}

GTEST_TEST(ArrayDumps, PlanformCodesPrintAsNumbersFromACopy) {
  wing_body_case();
  condition(flolog::LSUBS);
  State& s = st();
  set_flag(flolog::LHT);
  set_flag(flolog::LVTPLN);
  set_flag(flolog::LVFPLN);
  s.hti.set_text(surfi::TYPE, "CRAN");
  s.vti.sub(vti::VT).set_text(surfi::TYPE, "DOUB");
  s.vti.sub(vti::VF).set_text(surfi::TYPE, "CURV");
  ask("INPT");
  DUMPRT();
  const auto recs = st().units.records(kListing);
  for (const auto& [entry, value] : std::vector<std::pair<std::string, std::string>>{
           {"WGIN( 15)=", "1.00000E+00"}, {"HTIN( 15)=", "3.00000E+00"},
           {"VTIN( 15)=", "2.00000E+00"}, {"VFIN( 15)=", "4.00000E+00"}}) {
    const int k = find_line(recs, entry);
    ASSERT_GE(k, 0) << entry;
    EXPECT_NE(recs[static_cast<std::size_t>(k)].find(entry + " " + value), std::string::npos) << entry;
  }
  EXPECT_TRUE(s.wingi.is_text(surfi::TYPE, "STRA"));
  EXPECT_TRUE(s.hti.is_text(surfi::TYPE, "CRAN"));
  EXPECT_TRUE(s.vti.sub(vti::VT).is_text(surfi::TYPE, "DOUB"));
  EXPECT_TRUE(s.vti.sub(vti::VF).is_text(surfi::TYPE, "CURV"));
}

GTEST_TEST(ArrayDumps, DumpCaseFlagsHoldForTheirConditionOnly) {
  // A subsonic condition, then a supersonic one of the same case: the second
  // dumps the supersonic records of the wing-body and none of the subsonic.
  wing_body_case();
  st().error.seti(error::DMPCAS, 1);
  const auto before = st().error;
  condition(flolog::LSUBS);
  DUMPRT();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)),
            (Seq{"A", "B", "BD", "C", "D", "FACT", "STB", "WB", "INPUT", "FLC", "OPTI", "SYNA", "BDIN",
                 "WGIN", "IOM", "BODY", "WING", "BW"}));
  condition(flolog::LSUPER);
  DUMPRT();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)),
            (Seq{"A", "BD", "SBD", "SLA", "SLG", "SWB", "INPUT", "FLC", "OPTI", "SYNA", "BDIN", "WGIN", "IOM",
                 "BODY", "WING", "BW"}));
  condition(flolog::LTRANS);
  DUMPRT();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)),
            (Seq{"A", "BD", "SECD", "SLG", "STB", "SWB", "TRA", "WB", "INPUT", "FLC", "OPTI", "SYNA", "BDIN",
                 "WGIN", "IOM", "BODY", "WING", "BW"}));
  // The case's flags are those of its cards still.
  for (std::size_t w = 0; w < lay::ErrorRec::size; ++w)
    EXPECT_EQ(st().error.ival(error::ALL + w), before.ival(error::ALL + w)) << "ERROR word " << w;
}

GTEST_TEST(ArrayDumps, NamedDumpsAddToDumpCaseAndHeadingsOnlyWithTheirGroup) {
  wing_body_case();
  condition(flolog::LSUBS);
  // A name of the card prints at a condition where DUMP CASE would not.
  st().error.seti(error::DMPCAS, 1);
  ask("SBD");
  DUMPRT();
  const Seq with = dump_sequence(st().units.records(kListing));
  EXPECT_EQ(std::count(with.begin(), with.end(), "SBD"), 1);
  EXPECT_EQ(entries(st().units.records(kListing), "SBD"), 229);
  // Without DUMP CASE only the names asked for, and a group heading only
  // when one of its arrays prints.
  wing_body_case();
  condition(flolog::LSUBS);
  ask("STP");
  ask("TVT");
  DUMPRT();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)), (Seq{"STP", "INPUT", "TVT"}));
  wing_body_case();
  condition(flolog::LSUBS);
  ask("DWSH");
  DUMPRT();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)), (Seq{"IOM", "DWSH"}));
}

GTEST_TEST(ArrayDumps, DumpAllPrintsEveryArrayAndSetsTheFlagsOfTheCase) {
  wing_body_case();
  condition(flolog::LSUBS);
  st().error.seti(error::DMPALL, 1);
  DUMPRT();
  const Seq all = dump_sequence(st().units.records(kListing));
  const Seq expected = {"A",    "AHT",  "AVF", "AVT",  "B",    "BD",   "BHT",  "C",    "CHT",  "D",    "DHT",
                        "DVF",  "DVT",  "DWA", "FACT", "HB",   "LB",   "PW",   "SBD",  "SECD", "SHB",  "SLA",
                        "SLAH", "SLG",  "STB", "STBH", "STG",  "STP",  "SWB",  "TRA",  "TRAH", "WB",   "WBT",
                        "INPUT", "FLC", "OPTI", "SYNA", "BDIN", "WGIN", "HTIN", "VTIN", "VFIN", "TVT",  "PWIN",
                        "LBIN", "IOM",  "BODY", "WING", "HT",   "VT",   "VF",   "BW",   "BH",   "BV",   "BWH",
                        "BWV",  "BWHV", "POWR", "DWSH"};
  EXPECT_EQ(all, expected);
  // Every DUMP flag of the case is set, the SAVE and DUMP CASE words are not.
  const ErrorRec& e = st().error;
  for (std::size_t k = 1; k <= kDumpNames.size(); ++k)
    EXPECT_EQ(e.ival(error::ALL + dump_flag_word(k)), 1) << kDumpNames[k - 1];
  EXPECT_EQ(e.ival(error::KSAVE), 0);
  EXPECT_EQ(e.ival(error::DMPCAS), 0);
  // The device dumps after the high-lift pass then print every device view.
  condition(flolog::LSUBS);
  DUMP2();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)),
            (Seq{"F", "FCM", "FHG", "FLA", "FLP", "SPR", "TCD", "TRM", "TRM2", "TRN"}));
}

GTEST_TEST(ArrayDumps, DeviceDumpsOfDumpCaseByDeviceAndRegime) {
  struct Row {
    const char* what;
    Wd<lay::Flolog> regime;
    Wd<lay::Flolog> device;  // FLOLOG flag of the device namelist
    float ftype, stype;
    bool trim, tail, contab;
    Seq expected;
  };
  const std::vector<Row> rows = {
      {"plain flap, subsonic", flolog::LSUBS, flolog::LSYMFL, 1.0f, UNUSED, false, false, false,
       {"F", "FCM", "FHG", "FLP", "TCD", "DEVICE", "BODY", "WING"}},
      {"slat, subsonic", flolog::LSUBS, flolog::LSYMFL, 7.0f, UNUSED, false, false, false,
       {"F", "FCM", "FLP", "DEVICE", "BODY", "WING"}},
      {"flap and trim with tail, subsonic", flolog::LSUBS, flolog::LSYMFL, 2.0f, UNUSED, true, true, false,
       {"F", "FCM", "FLP", "TCD", "TRM", "DEVICE", "BODY", "WING", "HT", "VT"}},
      {"plain flap with tabs, subsonic", flolog::LSUBS, flolog::LSYMFL, 1.0f, UNUSED, false, false, true,
       {"F", "FCM", "FHG", "FLP", "TCD", "DEVICE", "BODY", "WING", "BW", "BH", "BV", "BWH", "BWHV"}},
      {"trim of the stabilizer, subsonic", flolog::LSUBS, flolog::LTRIMA, UNUSED, UNUSED, true, true, false,
       {"F", "TRM2", "DEVICE", "BODY", "WING", "HT", "VT"}},
      {"flap, supersonic", flolog::LSUPER, flolog::LSYMFL, 1.0f, UNUSED, false, false, false,
       {"F", "SPR", "DEVICE", "WING"}},
      {"spoiler, transonic", flolog::LTRANS, flolog::LASYM, UNUSED, 1.0f, false, false, false,
       {"F", "FLA", "TRN", "DEVICE", "BODY", "WING", "HT"}},
      {"differential stabilizer, transonic", flolog::LTRANS, flolog::LASYM, UNUSED, 5.0f, false, false, false,
       {"F", "FLA", "TCD", "TRN", "DEVICE", "BODY", "WING", "HT"}},
      {"plain flap of a control, supersonic", flolog::LSUPER, flolog::LASYM, UNUSED, 4.0f, false, false, false,
       {"F", "SPR", "DEVICE", "BODY", "HT"}},
  };
  for (const Row& r : rows) {
    wing_body_case();
    condition(r.regime);
    State& s = st();
    s.error.seti(error::DMPCAS, 1);
    set_flag(r.device);
    if (r.trim) set_flag(flolog::LTRIMA);
    if (r.tail) set_flag(flolog::LHT);
    if (r.contab) set_flag(flolog::LCONTB);
    s.flapin.set(flapin::FTYPE, r.ftype);
    if (r.stype != UNUSED) s.flapin.set(flapin::STYPE, r.stype);
    DUMP2();
    const auto recs = s.units.records(kListing);
    EXPECT_EQ(dump_sequence(recs), r.expected) << r.what;
    EXPECT_EQ(entries(recs, "F"), 138) << r.what;
  }
  // Without DUMP CASE only the names of the card, and no block dumps.
  wing_body_case();
  condition(flolog::LSUBS);
  set_flag(flolog::LSYMFL);
  ask("TCD");
  DUMP2();
  EXPECT_EQ(dump_sequence(st().units.records(kListing)), (Seq{"TCD"}));
  EXPECT_EQ(entries(st().units.records(kListing), "TCD"), 58);
}
