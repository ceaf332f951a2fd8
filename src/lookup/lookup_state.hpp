// Run state owned by chart lookup beyond the shared records: the record store
// of the extrapolation summary.
#pragma once

#include <array>
#include <cstdint>

namespace veldor {

// One extrapolation message as read back from the message file.
struct ExtrapEntry {
  int overlay = 0;
  int nfig = 0;
  int ndim = 0;
  char name[8]{};    // the lookup routine
  char routid[8]{};  // the method routine that called it
  char fig[20]{};    // the figure number, blank-padded
  float x[4]{};      // value of each variable
  float lo[4]{};     // first breakpoint of each variable
  float hi[4]{};     // last breakpoint of each variable
  char lt[4][8]{};   // end-type texts
  char rt[4][8]{};
  float y = 0.0f;
  std::int64_t key = 0;  // sort key of the figure number
};

struct LookupState {
  static constexpr int kSlots = 121;
  ExtrapEntry cur;                            // the record just read
  std::array<ExtrapEntry, kSlots> store{};    // the batch, slot k-1 for record k
  int count = 0;       // records read into the batch
  int lc = 60;         // line counter of the summary page
  bool note = false;   // a page has begun and its closing note is still due
  int noted = 999;     // overlay of the batch being printed
  bool batch = false;  // first entry of a batch still to be printed in full
  char prev_fig[20]{};
  char prev_name[4]{};
  char prev_routid[4]{};
};

}  // namespace veldor
