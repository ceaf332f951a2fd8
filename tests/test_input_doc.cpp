// The input reference docs/input.md is the one its generator writes from
// the program's tables, and every namelist and control card in it has its
// meaning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "input_doc/input_doc.hpp"
#include "run/control_cards.hpp"
#include "run/name_tables.hpp"

namespace veldor {
namespace {

GTEST_TEST(InputReference, MatchesTheTables) {
  std::stringstream doc;
  doc << std::ifstream(std::filesystem::path(VELDOR_SOURCE_DIR) / "docs" / "input.md").rdbuf();
  // When this fails, run scripts/input-doc.sh and review the change.
  EXPECT_EQ(doc.str(), inputdoc::input_reference());
}

GTEST_TEST(InputReference, EveryNamelistAndCardIsExplained) {
  const std::string ref = inputdoc::input_reference();
  for (const NameTable& t : kNameTables) {
    EXPECT_FALSE(inputdoc::namelist_meaning(t.name).empty()) << t.name;
    EXPECT_NE(ref.find("### " + std::string(t.name) + "\n"), std::string::npos) << t.name;
    for (const NlVar& v : t.vars)
      EXPECT_NE(ref.find("| " + std::string(v.name) + " | "), std::string::npos) << t.name << " " << v.name;
  }
  for (const ControlCard& c : kControlCards) EXPECT_FALSE(inputdoc::control_card_meaning(c.keyword).empty()) << c.keyword;
  // A few units, against the conversion they stand for.
  EXPECT_NE(ref.find("| SREF | 1 | real | area |"), std::string::npos);
  EXPECT_NE(ref.find("| PINF | 20 | real | pressure |"), std::string::npos);
  EXPECT_NE(ref.find("| ALSCHD | 20 | real | as given |"), std::string::npos);
  EXPECT_NE(ref.find("| ALPHA | 20 | real | second name of ALSCHD |"), std::string::npos);
  EXPECT_NE(ref.find("| VINF | 20 | real | length (not scaled) or speed |"), std::string::npos);
  EXPECT_NE(ref.find("| HYPERS | 1 | logical | - |"), std::string::npos);
}

}  // namespace
}  // namespace veldor
