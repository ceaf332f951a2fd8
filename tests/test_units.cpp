// Sequential files by unit number: scratch files in memory and named files
// on disk, rewind, a write after a rewind truncating the rest, close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "output/units.hpp"

using namespace veldor;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> read_all(Units& u, int unit) {
  std::vector<std::string> v;
  std::string r;
  while (u.read(unit, r)) v.push_back(r);
  return v;
}

std::string disk(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using V = std::vector<std::string>;

}  // namespace

GTEST_TEST(Units, ScratchFileRewindReadAndTruncatingWrite) {
  Units u;
  u.open_scratch(9);
  for (const char* r : {"A", "B", "C"}) u.write(9, r);
  EXPECT_EQ(read_all(u, 9), V{});  // positioned after the last record written
  u.rewind(9);
  std::string r;
  ASSERT_TRUE(u.read(9, r));
  EXPECT_EQ(r, "A");
  u.write(9, "X");  // drops B and C
  u.rewind(9);
  EXPECT_EQ(read_all(u, 9), (V{"A", "X"}));
  u.backspace(9);
  EXPECT_EQ(read_all(u, 9), V{"X"});
  u.rewind(9);
  u.write(9, "Y");
  EXPECT_EQ(u.records(9), V{"Y"});
  // Reopening a scratch unit starts it empty; closing deletes its records.
  u.open_scratch(9);
  EXPECT_EQ(u.records(9), V{});
  u.write(9, "Z");
  u.close(9);
  EXPECT_FALSE(u.is_open(9));
  EXPECT_EQ(u.records(9), V{});
  u.write(9, "lost");  // a closed unit takes nothing
  EXPECT_FALSE(u.read(9, r));
}

GTEST_TEST(Units, NamedFilesOnDisk) {
  const fs::path dir = fs::temp_directory_path() / ("veldor_units_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Units u;
  EXPECT_FALSE(u.open_old(5, (dir / "missing.inp").string()));
  EXPECT_FALSE(u.is_open(5));
  std::ofstream(dir / "deck.inp") << "CARD 1\r\nCARD 2\n";
  ASSERT_TRUE(u.open_old(5, (dir / "deck.inp").string()));
  EXPECT_EQ(read_all(u, 5), (V{"CARD 1", "CARD 2"}));
  u.rewind(5);
  EXPECT_EQ(read_all(u, 5).size(), 2u);

  const std::string out = (dir / "veldor.out").string();
  ASSERT_TRUE(u.open_replace(6, out));
  u.write(6, "1FIRST");
  u.write(6, " SECOND");
  u.flush();
  EXPECT_EQ(disk(out), "1FIRST\n SECOND\n");
  u.rewind(6);
  u.write(6, " AGAIN");  // a write after the rewind replaces the rest
  u.close(6);
  EXPECT_EQ(disk(out), " AGAIN\n");  // kept on close

  // Replacing an existing file empties it.
  ASSERT_TRUE(u.open_replace(13, out));
  u.close_all();
  EXPECT_EQ(disk(out), "");
  EXPECT_FALSE(u.open_replace(14, (dir / "no" / "such" / "folder.dat").string()));
  fs::remove_all(dir);
}

GTEST_TEST(Units, UnitNumbersOutsideTheTableAreRefused) {
  Units u;
  u.open_scratch(-1);
  u.open_scratch(Units::kMaxUnit + 1);
  EXPECT_FALSE(u.is_open(-1));
  EXPECT_FALSE(u.is_open(Units::kMaxUnit + 1));
  u.write(99, "x");
  std::string r;
  EXPECT_FALSE(u.read(99, r));
  EXPECT_EQ(u.records(99), V{});
}
