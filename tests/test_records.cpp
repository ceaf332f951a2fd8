#include <gtest/gtest.h>

#include <utility>

#include "blocks/state.hpp"

using namespace veldor;

GTEST_TEST(Word, ViewsRoundTrip) {
  Word w;
  w.set_real(UNUSED);
  EXPECT_EQ(w.real(), UNUSED);
  w.set_integer(-7);
  EXPECT_EQ(w.integer(), -7);
  w.set_text("STRA");
  EXPECT_TRUE(w.is_text("STRA"));
  EXPECT_EQ(w.ch(0), 'S');
  w.set_text("$");
  EXPECT_EQ(w.ch(1), ' ');
}

GTEST_TEST(Word, MarkersAreDistinct) {
  EXPECT_NE(UNUSED, NOTCMP);
  EXPECT_NE(UNUSED, NOTAPL);
  EXPECT_EQ(NOTAPL, 2.0f * UNUSED);
  EXPECT_EQ(st().consnt.r(consnt::UNUSED_W), UNUSED);
}

GTEST_TEST(Word, RoundCountSaturates) {
  EXPECT_EQ(round_count(2.6f), 3);
  EXPECT_EQ(round_count(2.4f), 2);
  EXPECT_EQ(round_count(1e30f), 2147483647);
  EXPECT_EQ(round_count(-1e30f), -2147483647 - 1);
}

// A word constant of one record does not compile against another record, nor
// against a sub-area of another layout.
template <class R, class W>
concept Reads = requires(R& r, W w) { r.r(w); };
static_assert(Reads<Surfdata, decltype(surf::SEXP)>);
static_assert(Reads<Surfdata, decltype(surf::CMACH)>);  // part B is part of the record
static_assert(!Reads<Bdata, decltype(surf::SEXP)>);
static_assert(!Reads<Vtdata, decltype(surf::SEXP)>);    // only through vtdata::VT or VF
static_assert(!Reads<View<lay::SurfA>, decltype(surf::CMACH)>);
static_assert(Reads<View<lay::WhD>, decltype(whaero::CD0)>);
static_assert(!Reads<View<lay::WhC>, decltype(whaero::CD0)>);
static_assert(!Reads<Whaero, decltype(whaero::CD0)>);   // only through a drag area
static_assert(Reads<BigBlock, decltype(iom::CLQ + 0)>);
static_assert(!Reads<Ipower, decltype(iom::CLQ + 0)>);  // IPOWER holds the static words only
static_assert(Reads<Idwash, decltype(iom::SELECT)>);

// The word at absolute position n of a record's storage: the oracle of the
// layout tests below, which check that names and sub-areas reach the word the
// record's numbering gives them.
template <class L>
float word_at(const Store<L>& r, std::size_t n) {
  return r.w.at(n).real();
}

GTEST_TEST(Records, SubAreasReachTheirRecordWords) {
  reset_state();
  State& s = st();
  // Ventral fin: part-A word k of the fin is VTDATA word 195 + k.
  s.vtdata.sub(vtdata::VF).set(surf::SEXP, 3.5f);
  EXPECT_EQ(word_at(s.vtdata, 195 + 2), 3.5f);
  EXPECT_EQ(s.vtdata.sub(vtdata::VT).r(surf::SEXP), 0.0f);
  // Transonic horizontal tail: the wing layout (words 135-242) moved by 108.
  const Wd<lay::SbetaTra> w171{171};
  s.sbeta.sub(sbeta::TRAH).set(w171, 1.25f);
  EXPECT_EQ(word_at(s.sbeta, 171 + 108), 1.25f);
  s.sbeta.sub(sbeta::TRA).set(w171, 2.5f);
  EXPECT_EQ(s.sbeta.r(w171), 2.5f);
  // Part B keeps the record's word numbers.
  s.htdata.sub(surf::B).set(surf::BETA, 0.75f);
  EXPECT_EQ(s.htdata.r(surf::BETA), 0.75f);
  EXPECT_EQ(word_at(s.htdata, 196), 0.75f);
  // Drag area of the horizontal tail, and an element of its per-angle array.
  s.whaero.sub(whaero::DHT).set(whaero::CDL + 3, -1.0f);
  EXPECT_EQ(word_at(s.whaero, 157 + 35 + 3), -1.0f);
  // The tail half of SUPWH and the body-tail half of SUPWBB.
  s.supwh.sub(supwh::TAIL).set(supwh::CD0, 0.02f);
  EXPECT_EQ(word_at(s.supwh, 141 + 79), 0.02f);
  EXPECT_EQ(s.supwh.r(supwh::CD0), 0.0f);
  const Wd<lay::SupwbbComb> w5{5};
  s.supwbb.sub(supwbb::BT).set(w5, 4.0f);
  EXPECT_EQ(word_at(s.supwbb, 61 + 5), 4.0f);
  reset_state();
}

GTEST_TEST(Records, AngleRecordMembers) {
  reset_state();
  Surfdata& g = st().wingd;
  const AngleView a = g.angle(surf::SWC4);
  a.set_deg(30.0f);
  a.set_rad(0.5235988f);
  a.set_sin(0.5f);
  a.set_cos(0.8660254f);
  a.set_tan(0.5773503f);
  a.set_last(0.25f);
  // The six members are words 39-44 in order.
  EXPECT_EQ(word_at(g, 39), 30.0f);
  EXPECT_EQ(g.r(surf::SWC4.cos), 0.8660254f);
  EXPECT_EQ(word_at(g, 42), 0.8660254f);
  EXPECT_EQ(word_at(g, 44), 0.25f);
  const CAngleView c = std::as_const(g).angle(surf::SWC4);
  EXPECT_EQ(c.tan(), 0.5773503f);
  EXPECT_EQ(c.sin(), 0.5f);
  // The same record through the part-A view of the vertical tail.
  const View<lay::SurfA> vt = st().vtdata.sub(vtdata::VT);
  vt.angle(surf::SWLEO).copy_from(c);
  EXPECT_EQ(word_at(st().vtdata, 81 + 4), 0.5773503f);
  reset_state();
}

GTEST_TEST(Records, ArraysAndFill) {
  reset_state();
  Bdata& b = st().bdata;
  b.fill(bdata::ALPHAB, UNUSED);
  EXPECT_EQ(word_at(b, 254), UNUSED);
  EXPECT_EQ(word_at(b, 273), UNUSED);
  EXPECT_EQ(word_at(b, 274), 0.0f);
  EXPECT_EQ(word_at(b, 253), 0.0f);
  EXPECT_EQ(bdata::ALPHAB.last(), bdata::ALPHAB + 19);
  st().error.seti(error::IERR, -3);
  EXPECT_EQ(st().error.ival(error::IERR), -3);
  st().flolog.setl(flolog::HYPERS, true);
  EXPECT_TRUE(st().flolog.lval(flolog::HYPERS));
  st().wingi.set_text(surfi::TYPE, "STRA");
  EXPECT_TRUE(st().wingi.is_text(surfi::TYPE, "STRA"));
  reset_state();
}
