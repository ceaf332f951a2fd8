// The extrapolation message summary printed at the end of a case: the
// messages of the case read back in batches of one overlay, each batch
// sorted by figure number, printed compactly on pages of their own.
#include "lookup/summary.hpp"

#include <cmath>
#include <cstring>

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {

namespace {

constexpr int kBatch = 119;     // records a batch holds at most
constexpr int kEndMark = 999;   // overlay of the end record
constexpr int kPageFull = 53;   // line count beyond which a page is full

// The text of an end type; codes below -1 read as -1 and above 2 as 2, as the
// lookups treat them.
void end_type_text(int code, char (&t)[8]) {
  const char* s = code < 0 ? "NOT REQD" : code == 0 ? "LAST VAL" : code == 1 ? " LINEAR " : "QUADTRIC";
  std::memcpy(t, s, 8);
}

bool is_end(const ExtrapEntry& e) { return e.overlay == kEndMark || e.overlay < 1; }

// Clears the record store and the counters; the previous entry becomes blank.
void CLEARA() {
  LookupState& s = st().lookup;
  s.store.fill(ExtrapEntry{});
  s.cur = ExtrapEntry{};
  std::memset(s.cur.fig, ' ', sizeof s.cur.fig);
  std::memset(s.prev_fig, ' ', sizeof s.prev_fig);
  std::memset(s.prev_name, ' ', sizeof s.prev_name);
  std::memset(s.prev_routid, ' ', sizeof s.prev_routid);
  s.count = 0;
  s.noted = kEndMark;
  s.batch = false;
}

// Reads the next message into the current record. A record that cannot be
// read is taken as the end record.
void READXM() {
  LookupState& s = st().lookup;
  ExtrapEntry& e = s.cur;
  e = ExtrapEntry{};
  std::memset(e.fig, ' ', sizeof e.fig);
  std::int32_t ov = 0, nfig = 0, ndim = 0;
  const fmt::Target head[] = {fmt::TI(&ov), fmt::TI(&nfig), fmt::TI(&ndim)};
  if (get(kExtrap, "(3I3)", head) != fmt::ReadStatus::Ok) ov = kEndMark;
  if (s.count == 0) s.noted = ov;
  ++s.count;
  e.overlay = ov;
  if (is_end(e)) return;
  e.nfig = nfig > 5 ? 5 : (nfig < 0 ? 0 : nfig);
  e.ndim = ndim > 4 ? 4 : (ndim < 1 ? 1 : ndim);

  fmt::Target text[4 + 20];
  text[0] = fmt::TA(e.name, 4);
  text[1] = fmt::TA(e.name + 4, 4);
  text[2] = fmt::TA(e.routid, 4);
  text[3] = fmt::TA(e.routid + 4, 4);
  const int nch = 4 * e.nfig;
  for (int k = 0; k < nch; ++k) text[4 + k] = fmt::TA(e.fig + k, 1);
  bool ok = get(kExtrap, "(4A4,20A1)", std::span<const fmt::Target>(text, 4 + nch)) ==
            fmt::ReadStatus::Ok;
  for (int k = 0; ok && k < e.ndim; ++k) {
    std::int32_t lt = 0, rt = 0;
    const fmt::Target var[] = {fmt::TR(&e.x[k]), fmt::TR(&e.lo[k]), fmt::TR(&e.hi[k]),
                               fmt::TI(&lt), fmt::TI(&rt)};
    ok = get(kExtrap, "(3E12.5,2I2)", var) == fmt::ReadStatus::Ok;
    end_type_text(lt, e.lt[k]);
    end_type_text(rt, e.rt[k]);
  }
  const fmt::Target res[] = {fmt::TR(&e.y)};
  if (ok) ok = get(kExtrap, "(E12.5)", res) == fmt::ReadStatus::Ok;
  if (!ok) e.overlay = kEndMark;
}

// Stores the current record and its key in the slot of the current count.
void STORXM() {
  LookupState& s = st().lookup;
  s.cur.key = DECFIG(std::string_view(s.cur.fig, sizeof s.cur.fig));
  s.store[static_cast<std::size_t>(s.count - 1)] = s.cur;
}

constexpr const char* kFull[4] = {
    "(1H0,2X,I2,5X,20A1,6X,1(2X,2A4,2X,2A4))", "(1H0,2X,I2,5X,20A1,6X,2(2X,2A4,2X,2A4))",
    "(1H0,2X,I2,5X,20A1,6X,3(2X,2A4,2X,2A4))", "(1H0,2X,I2,5X,20A1,6X,4(2X,2A4,2X,2A4))"};
constexpr const char* kFigure[4] = {
    "(1H0,9X,20A1,6X,1(2X,2A4,2X,2A4))", "(1H0,9X,20A1,6X,2(2X,2A4,2X,2A4))",
    "(1H0,9X,20A1,6X,3(2X,2A4,2X,2A4))", "(1H0,9X,20A1,6X,4(2X,2A4,2X,2A4))"};
constexpr const char* kNames[4] = {
    "(10X,4A4,10X,1P,1(2E10.2))", "(10X,4A4,10X,1P,2(2E10.2))", "(10X,4A4,10X,1P,3(2E10.2))",
    "(10X,4A4,10X,1P,4(2E10.2))"};
constexpr const char* kResult[4] = {
    "(24X,1P,E13.4,1(3X,E13.4,A4))", "(24X,1P,E13.4,2(3X,E13.4,A4))",
    "(24X,1P,E13.4,3(3X,E13.4,A4))", "(24X,1P,E13.4,4(3X,E13.4,A4))"};

// A value of an entry; one that is not a number or is infinite never
// reaches the page, its field prints asterisks.
fmt::Value value(float x) { return std::isfinite(x) ? fmt::R(x) : fmt::A("NDM"); }

// The figure text and the end-type texts of an entry, from item n on.
int figure_items(const ExtrapEntry& e, fmt::Value* v, int n) {
  for (int k = 0; k < 20; ++k) v[n++] = fmt::A(std::string_view(e.fig + k, 1));
  for (int k = 0; k < e.ndim; ++k) {
    v[n++] = fmt::A(std::string_view(e.lt[k], 4));
    v[n++] = fmt::A(std::string_view(e.lt[k] + 4, 4));
    v[n++] = fmt::A(std::string_view(e.rt[k], 4));
    v[n++] = fmt::A(std::string_view(e.rt[k] + 4, 4));
  }
  return n;
}

// Prints stored record i (counted from 1) of a batch of b records of overlay g.
void WRITXM(int i, int g, int b) {
  LookupState& s = st().lookup;
  const ExtrapEntry& e = s.store[static_cast<std::size_t>(i - 1)];
  const int d = e.ndim - 1;
  fmt::Value v[40];
  int n = 0;
  bool names = true;
  if (s.cur.overlay != s.noted || s.lc == 6 || (b > kBatch - 1 && s.batch)) {
    s.batch = false;
    s.lc += 2;
    v[n++] = fmt::I(g);
    n = figure_items(e, v, n);
    put(kListing, kFull[d], std::span<const fmt::Value>(v, static_cast<std::size_t>(n)));
    s.noted = s.cur.overlay;
  } else if (std::memcmp(e.fig, s.prev_fig, 20) == 0 &&
             std::memcmp(e.routid, s.prev_routid, 4) == 0 &&
             std::memcmp(e.name, s.prev_name, 4) == 0) {
    names = false;  // the same figure, lookup and routine as the entry above
  } else {
    s.lc += 2;
    n = figure_items(e, v, 0);
    put(kListing, kFigure[d], std::span<const fmt::Value>(v, static_cast<std::size_t>(n)));
  }
  if (names) {
    s.lc += 1;
    n = 0;
    v[n++] = fmt::A(std::string_view(e.name, 4));
    v[n++] = fmt::A(std::string_view(e.name + 4, 4));
    v[n++] = fmt::A(std::string_view(e.routid, 4));
    v[n++] = fmt::A(std::string_view(e.routid + 4, 4));
    for (int k = 0; k < e.ndim; ++k) {
      v[n++] = value(e.lo[k]);
      v[n++] = value(e.hi[k]);
    }
    put(kListing, kNames[d], std::span<const fmt::Value>(v, static_cast<std::size_t>(n)));
  }
  s.lc += 1;
  n = 0;
  v[n++] = value(e.y);
  for (int k = 0; k < e.ndim; ++k) {
    const float lo = e.lo[k] < e.hi[k] ? e.lo[k] : e.hi[k];
    const float hi = e.lo[k] < e.hi[k] ? e.hi[k] : e.lo[k];
    v[n++] = value(e.x[k]);
    v[n++] = fmt::A(e.x[k] < lo || e.x[k] > hi ? " ** " : "    ");
  }
  put(kListing, kResult[d], std::span<const fmt::Value>(v, static_cast<std::size_t>(n)));
}

void page_title() {
  put(kListing, "(1H1,50X,'EXTRAPOLATION MESSAGE SUMMARY')");
  put(kListing, "(1X)");
  put(kListing, "(1X,'OVERLAY',2X,'FIGURE NUMBER',26X,'TYPE OF EXTRAPOLATION (LOWER UPPER)')");
  put(kListing, "(11X,'SUBROUTINES',32X,'FIGURE LIMITS (LOWER UPPER)')");
  put(kListing, "(25X,'FINAL RESULT',20X,'INDEPENDENT VARIABLES')");
}

void page_note() {
  put(kListing,
      "(1H0,'*NOTE*   MESSAGES HAVE BEEN SORTED WITHIN EACH OVERLAY BY FIGURE NUMBER AND DO NOT "
      "NECESSARILY CORRESPOND')");
  put(kListing, "(10X,'TO THE PROGRAM EXECUTION SEQUENCE.')");
  put(kListing, "(9X,' ** DENOTES THE INDEPENDENT VARIABLE EXCEEDED IN CALL')");
}

// Prints the batch of b stored records of overlay g in figure-number order.
void print_batch(int g, int b) {
  LookupState& s = st().lookup;
  std::int64_t keys[kBatch];
  std::int64_t sorted[kBatch];
  int order[kBatch];
  int cols[1];
  for (int i = 0; i < b; ++i) keys[i] = s.store[static_cast<std::size_t>(i)].key;
  SORTER(std::span<const std::int64_t>(keys, b), b, 1, 1, 0, std::span<std::int64_t>(sorted, b),
         std::span<int>(order, b), std::span<int>(cols, 1));
  s.batch = true;
  for (int j = 0; j < b; ++j) {
    if (s.lc > kPageFull) {
      page_title();
      s.note = true;
      s.lc = 6;
    }
    WRITXM(order[j], g, b);
    if (s.lc > kPageFull) {
      page_note();
      s.note = false;
    }
    const ExtrapEntry& e = s.store[static_cast<std::size_t>(order[j] - 1)];
    std::memcpy(s.prev_fig, e.fig, 20);
    std::memcpy(s.prev_name, e.name, 4);
    std::memcpy(s.prev_routid, e.routid, 4);
  }
}

}  // namespace

std::int64_t DECFIG(std::string_view t) {
  std::int64_t key = 0, b = 0, a = 0;
  int p = 0;
  bool m = false, f = false, l = false;
  static constexpr std::int64_t kTen[10] = {1,      10,      100,      1000,      10000,
                                            100000, 1000000, 10000000, 100000000, 1000000000};
  for (char c : t) {
    if (c == ' ' || c == '.' || c == ',' || (c == '-' && m)) continue;
    if (c == '-') {
      m = true;
      p = 4;
      b = key;
      continue;
    }
    int v;
    if (c >= '0' && c <= '9') {
      v = c - '0';
    } else {
      if (!m) {
        f = true;
        ++p;
      }
      if (l) continue;
      if (m) l = true;
      if (c >= 'A' && c <= 'Z') {
        v = c - 'A' + 1;
      } else if (c >= 'a' && c <= 'z') {
        v = c - 'a' + 1;
      } else {
        l = false;
        continue;
      }
    }
    if (l) a = v;
    ++p;
    if (f && p > 8) continue;
    if (p > 8) p = 8;
    key += v * kTen[9 - p];
  }
  std::int64_t d = key - b;
  if (p == 5) d /= 100;
  if (p == 6) d /= 10;
  return b + d + a;
}

int SORTER(std::span<const std::int64_t> a, int nr, int nc, int kc, int kr,
           std::span<std::int64_t> b, std::span<int> ir, std::span<int> ic) {
  if (nr < 0) nr = 0;
  if (nc < 0) nc = 0;
  const std::size_t cells = static_cast<std::size_t>(nr) * static_cast<std::size_t>(nc);
  if (a.size() < cells || b.size() < cells || ir.size() < static_cast<std::size_t>(nr) ||
      ic.size() < static_cast<std::size_t>(nc))
    return 0;
  auto at = [&](int i, int j) { return a[static_cast<std::size_t>(j - 1) * nr + (i - 1)]; };
  // Stable insertion sorts of the row and column orders.
  for (int i = 0; i < nr; ++i) ir[i] = i + 1;
  for (int j = 0; j < nc; ++j) ic[j] = j + 1;
  if (kc >= 1 && kc <= nc) {
    for (int i = 1; i < nr; ++i) {
      int r = ir[i], k = i;
      for (; k > 0 && at(ir[k - 1], kc) > at(r, kc); --k) ir[k] = ir[k - 1];
      ir[k] = r;
    }
  }
  if (kr >= 1 && kr <= nr) {
    for (int j = 1; j < nc; ++j) {
      int c = ic[j], k = j;
      for (; k > 0 && at(kr, ic[k - 1]) > at(kr, c); --k) ic[k] = ic[k - 1];
      ic[k] = c;
    }
  }
  bool moved = false;
  for (int i = 0; i < nr; ++i) moved |= ir[i] != i + 1;
  for (int j = 0; j < nc; ++j) moved |= ic[j] != j + 1;
  for (int j = 1; j <= nc; ++j)
    for (int i = 1; i <= nr; ++i)
      b[static_cast<std::size_t>(j - 1) * nr + (i - 1)] = at(ir[i - 1], ic[j - 1]);
  return moved ? 0 : 1;
}

void M57O71() {
  Units& u = st().units;
  if (!st().error.lval(error::IXTRAP)) {
    u.rewind(kExtrap);
    return;
  }
  LookupState& s = st().lookup;
  CLEARA();
  s.count = 0;
  s.lc = 60;
  s.note = false;
  put(kExtrap, "(3I3)", {fmt::I(kEndMark), fmt::I(kEndMark), fmt::I(kEndMark)});
  u.rewind(kExtrap);
  READXM();
  for (;;) {
    if (!is_end(s.cur) && s.cur.overlay == s.noted && s.count <= kBatch) {
      STORXM();
      READXM();
      continue;
    }
    const int g = s.noted;
    const int b = s.count - 1;
    if (b <= 0 && is_end(s.cur)) break;
    print_batch(g, b);
    if (is_end(s.cur)) break;
    s.count = 1;
    STORXM();
    READXM();
  }
  u.rewind(kExtrap);
  if (s.note) page_note();
}

}  // namespace veldor
