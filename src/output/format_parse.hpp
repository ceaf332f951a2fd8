// Parsed edit-descriptor texts and the walk over them shared by the writer
// and the reader: repeat counts, nested groups, the stop at a data descriptor
// or colon when the list is exhausted, and format reversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldor::fmt::detail {

enum class Op : std::uint8_t {
  I, F, E, ES, D, G, L, A,            // data descriptors
  X, T, TL, TR, Lit, Slash, Colon,    // positioning, text, records
  P, SS, SP, BN, BZ,                  // modes
  Group,
};

inline bool is_data(Op op) { return op <= Op::A; }

struct Node {
  Op op = Op::Lit;
  int rep = 1;      // repeat count (groups, data descriptors, "/")
  int w = -1;       // field width (-1: none); count for X, T, TL, TR; k for P
  int d = -1;       // decimals or significant digits; m of Iw.m
  int e = -1;       // exponent digits of Ew.dEe, ESw.dEe, Gw.dEe
  std::string text; // literal and Hollerith text
  std::vector<Node> kids;
};

struct Format {
  std::vector<Node> top;
  std::size_t revert = 0;    // where reversion resumes: the last top-level group
  bool has_data = false;     // some data descriptor exists
  std::string error;         // non-empty when the text is malformed
};

// The parsed form of a text, parsed once and kept for later calls.
const Format& parsed(std::string_view text);

enum class WalkResult : std::uint8_t {
  Done,       // the items are exhausted or the format ended with none left
  Aborted,    // a step of the writer or reader failed
  NoData,     // items remain but the format (after reversion) has no data descriptor for them
  Runaway,    // repeat counts would run the format for an unreasonable number of steps
};

// Walks a format for one statement. Ops provides:
//   bool more()                 items remain
//   bool item(const Node&)      handles one data descriptor on the next item; false aborts
//   bool control(const Node&)   handles any other descriptor; false aborts
//   bool next_record()          ends the current record and starts the next; false aborts
template <class Ops>
class Walk {
 public:
  Walk(const Format& f, Ops& ops) : f_(f), ops_(ops) {}

  WalkResult run() {
    int r = list(f_.top, 0);
    if (r == kEnd && ops_.more() && !f_.has_data) return WalkResult::NoData;
    while (r == kEnd && ops_.more()) {
      // Reversion: a new record, then from the last top-level group; a pass
      // that takes no item would repeat for ever.
      const long taken = taken_;
      if (!ops_.next_record()) return WalkResult::Aborted;
      r = list(f_.top, f_.revert);
      if (r == kEnd && taken_ == taken) return WalkResult::NoData;
    }
    if (r == kAbort) return WalkResult::Aborted;
    if (r == kRunaway) return WalkResult::Runaway;
    return WalkResult::Done;
  }

 private:
  static constexpr int kEnd = 0;      // reached the end of the list
  static constexpr int kStop = 1;     // the list of items is exhausted
  static constexpr int kAbort = 2;    // a step failed
  static constexpr int kRunaway = 3;  // too many steps
  static constexpr long kMaxSteps = 2000000;

  int list(const std::vector<Node>& nodes, std::size_t from) {
    for (std::size_t k = from; k < nodes.size(); ++k) {
      const Node& n = nodes[k];
      if (++steps_ > kMaxSteps) return kRunaway;
      if (n.op == Op::Group) {
        for (int r = 0; r < n.rep; ++r) {
          int s = list(n.kids, 0);
          if (s != kEnd) return s;
        }
      } else if (is_data(n.op)) {
        for (int r = 0; r < n.rep; ++r) {
          if (!ops_.more()) return kStop;
          if (!ops_.item(n)) return kAbort;
          ++taken_;
        }
      } else if (n.op == Op::Colon) {
        if (!ops_.more()) return kStop;
      } else if (n.op == Op::Slash) {
        for (int r = 0; r < n.rep; ++r) {
          if (++steps_ > kMaxSteps) return kRunaway;
          if (!ops_.next_record()) return kAbort;
        }
      } else if (!ops_.control(n)) {
        return kAbort;
      }
    }
    return kEnd;
  }

  const Format& f_;
  Ops& ops_;
  long steps_ = 0;
  long taken_ = 0;
};

}  // namespace veldor::fmt::detail
