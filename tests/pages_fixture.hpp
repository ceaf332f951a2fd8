// Shared set-up of the page tests: fresh records holding one subsonic flight
// condition, and the listing captured in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blocks/state.hpp"
#include "case.hpp"
#include "run/run.hpp"
#include "output/io.hpp"
#include "output/pages.hpp"

namespace veldor::pagetest {

// Fresh state: the listing in memory, one flight condition (Mach 0.6 at
// 5000 ft), references, three angles of attack, the markers the per-case
// reset leaves in the words the pages read, DIM FT, DERIV DEG.
inline void fresh_case() {
  testcase::fresh({kListing});
  State& s = st();
  testcase::condition({.mach = 0.6f, .alpha = {-2.0f, 0.0f, 4.0f}, .rnnub = 4.1e6f, .alt = 5000.0f,
                       .vinf = 650.0f, .pinf = 1760.8f, .tinf = 500.86f});
  testcase::references(150.0f, 6.5f, UNUSED, 24.0f);
  s.syntss.set(syntss::SCALE, 1.0f);
  s.syntss.set(syntss::XCG, 10.0f);
  s.syntss.set(syntss::ZCG, -0.25f);
  s.bdata.set(bdata::X1, 0.5f);
  testcase::dispatch(3);
  s.flolog.seti(flolog::LSUBS, 1);
  s.wingd.fill_all(UNUSED);
  s.wingi.fill_all(UNUSED);
  s.flapin.fill_all(UNUSED);
  s.supwh.fill_all(UNUSED);
  s.ibody.fill(iom::BIG_ROWS, UNUSED);
  s.iwing.fill(iom::BIG_ROWS, UNUSED);
  for (Block* b : {&s.iht, &s.ivt, &s.ivf, &s.ibw, &s.ibh, &s.ibv, &s.ibwh, &s.ibwv, &s.ibwhv})
    b->fill(iom::ROWS, UNUSED);
  s.ipower.fill(ipower::ROWS, UNUSED);
  s.idwash.fill(idwash::ROWS, UNUSED);
}

// The case title, one character per word.
inline void set_title(std::string_view t) {
  State& s = st();
  s.flolog.seti(flolog::LCASID, 1);
  for (std::size_t k = 0; k < 74; ++k)
    s.caseid[caseid::IDTEXT + k].set_text(k < t.size() ? t.substr(k, 1) : std::string_view(" "));
}

inline std::vector<std::string> listing() { return st().units.records(kListing); }

// Index of the first record at or after `from` that contains the text, or -1.
inline int find_record(const std::vector<std::string>& recs, std::string_view text, int from = 0) {
  for (int k = from; k < static_cast<int>(recs.size()); ++k)
    if (recs[static_cast<std::size_t>(k)].find(text) != std::string::npos) return k;
  return -1;
}

// The records of the table that follows the heading record containing `text`
// (the heading's closing "0" record skipped), up to n rows.
inline std::vector<std::string> table_rows(std::string_view heading, int n) {
  const auto recs = listing();
  std::vector<std::string> rows;
  int k = find_record(recs, heading);
  if (k < 0) return rows;
  k += 2;
  for (int i = 0; i < n && k + i < static_cast<int>(recs.size()); ++i)
    rows.push_back(recs[static_cast<std::size_t>(k + i)]);
  return rows;
}

// Print positions first..first+width-1 of a record (position 0 is the
// carriage-control character), blank padded.
inline std::string field(const std::string& rec, std::size_t first, std::size_t width) {
  std::string f = first < rec.size() ? rec.substr(first, width) : std::string();
  f.resize(width, ' ');
  return f;
}

}  // namespace veldor::pagetest
