// Pinned pages: the one reader of the files of tests/data, the one compare of
// a listing against a pin, and an identity every static coefficient table
// must satisfy whatever the pin says.
//
// A pin is a listing this build produced; it only shows that nothing
// changed. scripts/pin-pages.sh regenerates every pin (never a test). Each
// test of a pinned page also checks its page against something derived
// independently (a closed form, an identity, a hand calculation).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/state.hpp"
#include "output/io.hpp"

namespace veldor::golden {

// The records of a text file; a trailing '|' (which keeps trailing blanks
// visible in a pin) is dropped.
inline std::vector<std::string> read_records(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '|') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::filesystem::path data_path(std::string_view file) {
  return std::filesystem::path(VELDOR_SOURCE_DIR) / "tests/data" / std::string(file);
}

// The records of the pin tests/data/<file>.
inline std::vector<std::string> pin(std::string_view file) { return read_records(data_path(file)); }

// The whole text of tests/data/<file> (a deck).
inline std::string data(std::string_view file) {
  std::ifstream in(data_path(file));
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// got against want record by record; a missing or an extra record fails.
inline void compare(const std::vector<std::string>& got, const std::vector<std::string>& want,
                    std::string_view what = {}) {
  ASSERT_FALSE(want.empty()) << what << ": the pin is empty or missing";
  for (std::size_t k = 0; k < std::max(want.size(), got.size()); ++k)
    EXPECT_EQ(k < got.size() ? got[k] : "<none>", k < want.size() ? want[k] : "<none>")
        << what << " record " << k + 1;
}

// The listing so far against the pin tests/data/<file>.
inline void compare_listing(std::string_view file) {
  compare(st().units.records(kListing), pin(file), file);
}

// The records of the listing so far.
inline std::vector<std::string> listing() { return st().units.records(kListing); }

// Every row of every static coefficient table of the records (the rows under
// the "ALPHA CD CL CM CN CA" heading) satisfies the force identities
//   CN = CL cos(alpha) + CD sin(alpha),  CA = CD cos(alpha) - CL sin(alpha)
// to the three decimals the page prints. Returns the number of rows checked;
// a row whose force columns are not all numbers (NDM, NA, blank) is skipped.
inline int check_force_rows(const std::vector<std::string>& records, std::string_view what = {}) {
  int checked = 0;
  bool in_table = false;
  for (const std::string& r : records) {
    if (r.find(" ALPHA     CD       CL       CM       CN       CA") != std::string::npos) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    std::istringstream in(r);
    std::string f[6];
    for (std::string& t : f) in >> t;
    auto number = [](const std::string& t, double& v) {
      if (t.empty()) return false;
      char* end = nullptr;
      v = std::strtod(t.c_str(), &end);
      return end == t.c_str() + t.size();
    };
    double a, cd, cl, cn, ca;
    if (!number(f[0], a)) {
      // A carriage-control record of the heading ("0") keeps the table open;
      // any other text ends it.
      if (r.size() > 1 && r.find_first_not_of(" 0") != std::string::npos) in_table = false;
      continue;
    }
    if (!number(f[1], cd) || !number(f[2], cl) || !number(f[4], cn) || !number(f[5], ca)) continue;
    const double ar = a * M_PI / 180.0;
    // Each printed value is rounded to 0.0005; the identity adds two of them.
    const double tol = 0.0011;
    EXPECT_NEAR(cn, cl * std::cos(ar) + cd * std::sin(ar), tol) << what << ": " << r;
    EXPECT_NEAR(ca, cd * std::cos(ar) - cl * std::sin(ar), tol) << what << ": " << r;
    ++checked;
  }
  return checked;
}

}  // namespace veldor::golden
