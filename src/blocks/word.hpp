// One 4-byte word of a shared record, with its real, integer, logical and
// 4-character text views; the typed words, views and records built on it.
//
// Every record has a layout tag (a struct in namespace lay with the number of
// its first word, `base`, and its extent, `size`). A word constant carries its
// layout's tag, so a word of one record does not compile against another:
//   Wd<L>     one word;             w + k is the word k places further on
//   Arr<L,N>  N consecutive words;  a + k is element k (0-based)
//   Ang<L>    a six-word angle record with the members deg, rad, sin, cos,
//             tan and last (radians of the last completion)
//   Area<P,M,OFF>  a sub-area of layout M inside layout P, its word M::base at
//             word OFF of P; its extent is checked against P by static_assert.
// View<L> is a window (pointer and static extent) onto one layout; Store<L> is
// the storage of a whole record. Views take the words of their own layout and
// of the layouts that lay::embeds<L, M> declares part of L with the same word
// numbers (the parts A and B of a surface record, for instance).
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

namespace veldor {

// Markers, tested by exact equality.
inline constexpr float UNUSED = 1.0e-30f;   // not given / no method
inline constexpr float NOTCMP = -UNUSED;    // not computed at this angle: blank field
inline constexpr float NOTAPL = 2.0f * UNUSED;  // not applicable: "NA"

inline constexpr bool is_marker(float v) { return v == UNUSED || v == NOTCMP || v == NOTAPL; }

// The value, or UNUSED (no value) where it is not a finite number.
inline float or_unused(float v) { return std::isfinite(v) ? v : UNUSED; }

struct Word {
  std::uint32_t bits = 0;

  constexpr float real() const { return std::bit_cast<float>(bits); }
  constexpr void set_real(float v) { bits = std::bit_cast<std::uint32_t>(v); }
  constexpr std::int32_t integer() const { return std::bit_cast<std::int32_t>(bits); }
  constexpr void set_integer(std::int32_t v) { bits = std::bit_cast<std::uint32_t>(v); }
  // A logical word is true when any bit is set; true is stored as 1.
  constexpr bool logical() const { return bits != 0; }
  constexpr void set_logical(bool v) { bits = v ? 1u : 0u; }
  // Four characters, first character in the low byte; short texts are blank padded.
  constexpr char ch(int k) const { return static_cast<char>((bits >> (8 * k)) & 0xFFu); }
  constexpr void set_text(std::string_view s) {
    std::uint32_t b = 0;
    for (int k = 0; k < 4; ++k) {
      unsigned char c = k < static_cast<int>(s.size()) ? static_cast<unsigned char>(s[k]) : ' ';
      b |= static_cast<std::uint32_t>(c) << (8 * k);
    }
    bits = b;
  }
  std::array<char, 4> text() const { return {ch(0), ch(1), ch(2), ch(3)}; }
  constexpr bool is_text(std::string_view s) const {
    Word w;
    w.set_text(s);
    return w.bits == bits;
  }
  static constexpr Word of_real(float v) { Word w; w.set_real(v); return w; }
  static constexpr Word of_integer(std::int32_t v) { Word w; w.set_integer(v); return w; }
  static constexpr Word of_text(std::string_view s) { Word w; w.set_text(s); return w; }
};
static_assert(sizeof(Word) == 4);

[[noreturn]] inline void word_index_fault(std::size_t i, std::size_t n) {
  std::fprintf(stderr, "veldor: record word %zu outside record of %zu words\n", i, n);
  std::abort();
}

#if defined(VELDOR_CHECKED)
#define VELDOR_CHECK_INDEX(i, n) \
  do { if ((i) >= (n)) ::veldor::word_index_fault((i), (n)); } while (0)
#else
#define VELDOR_CHECK_INDEX(i, n) ((void)0)
#endif

// ---------------------------------------------------------------------------
// Layouts.
namespace lay {
// embeds<L, M>: the words of layout M are words of layout L with the same
// numbers (M lies inside L at its own word numbers). Declared beside the
// records it concerns.
template <class L, class M>
inline constexpr bool embeds = false;
}  // namespace lay

template <class L>
concept Layout = requires {
  { L::base } -> std::convertible_to<std::size_t>;
  { L::size } -> std::convertible_to<std::size_t>;
};

// Whether a word of layout M may be used on a view of layout L.
template <class M, class L>
concept WordOf = std::same_as<M, L> || lay::embeds<L, M>;

template <class L, class W = Word> class View;
template <class L> using CView = View<L, const Word>;
template <class L, std::size_t N> struct Arr;
template <class L> struct Ang;

// A word of layout L, by its number within L (numbers run from L::base).
template <class L>
struct Wd {
  std::size_t i;

  consteval explicit Wd(std::size_t k) : i(k) {
    if (k < L::base || k >= L::base + L::size) throw "word outside its layout";
  }
  // The word k places further on (or back); the view checks the result.
  template <std::integral I>
  constexpr Wd operator+(I k) const { return Wd(Raw{}, i + static_cast<std::size_t>(k)); }
  template <std::integral I>
  constexpr Wd operator-(I k) const { return Wd(Raw{}, i - static_cast<std::size_t>(k)); }
  // Offset from the first word of the layout.
  constexpr std::size_t offset() const { return i - L::base; }
  friend constexpr bool operator==(Wd, Wd) = default;

 private:
  struct Raw {};
  constexpr Wd(Raw, std::size_t k) : i(k) {}
  template <class, std::size_t> friend struct Arr;
  friend struct Ang<L>;
};

// N consecutive words of layout L (a per-angle array: N = 20); a + k is
// element k, from 0, checked under VELDOR_CHECKED.
template <class L, std::size_t N>
struct Arr : Wd<L> {
  static constexpr std::size_t count = N;
  consteval explicit Arr(std::size_t k) : Wd<L>(k) {
    if (k + N > L::base + L::size) throw "array outside its layout";
  }
  // (k = N, one past the last element, serves as the end of a loop.)
  template <std::integral I>
  constexpr Wd<L> operator+(I k) const {
    VELDOR_CHECK_INDEX(static_cast<std::size_t>(k), N + 1);
    return Wd<L>(typename Wd<L>::Raw{}, this->i + static_cast<std::size_t>(k));
  }
  constexpr Wd<L> first() const { return *this; }
  constexpr Wd<L> last() const { return *this + (N - 1); }
};

// A six-word angle record of layout L: degrees, radians, sine, cosine,
// tangent, and the radians of the last completion.
template <class L>
struct Ang {
  static constexpr std::size_t count = 6;
  Wd<L> deg, rad, sin, cos, tan, last;
  consteval explicit Ang(std::size_t k)
      : deg(k), rad(k + 1), sin(k + 2), cos(k + 3), tan(k + 4), last(k + 5) {}
  constexpr std::size_t first() const { return deg.i; }
};

// A sub-area of layout M in layout P: word M::base of M is word OFF of P.
template <class P, class M, std::size_t OFF>
struct Area {
  using parent = P;
  using layout = M;
  static constexpr std::size_t at = OFF;
  static_assert(OFF >= P::base && OFF + M::size <= P::base + P::size,
                "sub-area outside its record");
};

// ---------------------------------------------------------------------------
// The untyped window onto a run of words, for code that walks a run without
// naming its words: the array dumps, the table writer, lookups over a stored
// column and the namelist reader's store by position. Method code takes
// View<L>.
class WordSpan {
 public:
  constexpr WordSpan() = default;
  constexpr WordSpan(Word* p, std::size_t n) : p_(p), n_(n) {}
  constexpr std::size_t size() const { return n_; }
  Word* data() const { return p_; }
  Word& operator[](std::size_t i) const { VELDOR_CHECK_INDEX(i, n_); return p_[i]; }
  float r(std::size_t i) const { return (*this)[i].real(); }
  void set(std::size_t i, float v) const { (*this)[i].set_real(v); }
  std::int32_t ival(std::size_t i) const { return (*this)[i].integer(); }
  void seti(std::size_t i, std::int32_t v) const { (*this)[i].set_integer(v); }
  bool lval(std::size_t i) const { return (*this)[i].logical(); }
  void setl(std::size_t i, bool v) const { (*this)[i].set_logical(v); }
  WordSpan sub(std::size_t from, std::size_t count) const {
    if (from > n_ || count > n_ - from) word_index_fault(from + count, n_);
    return WordSpan(p_ + from, count);
  }
  WordSpan from(std::size_t k) const { return sub(k, n_ - k); }
  void fill(std::size_t first, std::size_t last, float v) const {
    for (std::size_t i = first; i <= last; ++i) set(i, v);
  }

 private:
  Word* p_ = nullptr;
  std::size_t n_ = 0;
};

// ---------------------------------------------------------------------------
// The six words of one angle record, read and written by member (W is
// const Word for a read-only view).
template <class W = Word>
class AngleOf {
 public:
  constexpr explicit AngleOf(W* p) : p_(p) {}
  constexpr operator AngleOf<const Word>() const { return AngleOf<const Word>(p_); }
  float deg() const { return p_[0].real(); }
  float rad() const { return p_[1].real(); }
  float sin() const { return p_[2].real(); }
  float cos() const { return p_[3].real(); }
  float tan() const { return p_[4].real(); }
  float last() const { return p_[5].real(); }
  void set_deg(float v) const { p_[0].set_real(v); }
  void set_rad(float v) const { p_[1].set_real(v); }
  void set_sin(float v) const { p_[2].set_real(v); }
  void set_cos(float v) const { p_[3].set_real(v); }
  void set_tan(float v) const { p_[4].set_real(v); }
  void set_last(float v) const { p_[5].set_real(v); }
  // All six words from another angle record.
  void copy_from(AngleOf<const Word> a) const requires(!std::is_const_v<W>) {
    for (int k = 0; k < 6; ++k) p_[k] = a.word(k);
  }
  // Member k (0 degrees .. 5 last radians).
  W& word(int k) const { return p_[k]; }

 private:
  W* p_;
};
using AngleView = AngleOf<Word>;
using CAngleView = AngleOf<const Word>;

// A typed window onto the words of layout L: p points at word L::base. W is
// const Word for a read-only view (CView<L>).
template <class L, class W>
class View {
 public:
  using layout = L;
  static constexpr std::size_t extent = L::size;

  constexpr explicit View(W* first) : p_(first) {}
  constexpr operator View<L, const Word>() const { return View<L, const Word>(p_); }
  // The view of a layout this one embeds (the part A of a surface record, the
  // static words of a result block): its own extent, the same word numbers.
  template <class M, class W2>
    requires(lay::embeds<L, M> && (std::is_same_v<W2, W> || std::is_same_v<W2, const Word>))
  constexpr operator View<M, W2>() const { return View<M, W2>(p_ + (M::base - L::base)); }

  template <class M>
    requires WordOf<M, L>
  W& operator[](Wd<M> w) const {
    const std::size_t k = w.i - L::base;
    VELDOR_CHECK_INDEX(k, extent);
    return p_[k];
  }
  template <class M>
  W& operator[](Wd<M>) const = delete;  // a word of another record

  template <class M> requires WordOf<M, L>
  float r(Wd<M> w) const { return (*this)[w].real(); }
  template <class M> requires WordOf<M, L>
  void set(Wd<M> w, float v) const { (*this)[w].set_real(v); }
  template <class M> requires WordOf<M, L>
  std::int32_t ival(Wd<M> w) const { return (*this)[w].integer(); }
  template <class M> requires WordOf<M, L>
  void seti(Wd<M> w, std::int32_t v) const { (*this)[w].set_integer(v); }
  template <class M> requires WordOf<M, L>
  bool lval(Wd<M> w) const { return (*this)[w].logical(); }
  template <class M> requires WordOf<M, L>
  void setl(Wd<M> w, bool v) const { (*this)[w].set_logical(v); }
  template <class M> requires WordOf<M, L>
  bool is_text(Wd<M> w, std::string_view s) const { return (*this)[w].is_text(s); }
  template <class M> requires WordOf<M, L>
  void set_text(Wd<M> w, std::string_view s) const { (*this)[w].set_text(s); }
  template <class M> float r(Wd<M>) const = delete;
  template <class M> void set(Wd<M>, float) const = delete;
  template <class M> std::int32_t ival(Wd<M>) const = delete;
  template <class M> void seti(Wd<M>, std::int32_t) const = delete;
  template <class M> bool lval(Wd<M>) const = delete;
  template <class M> void setl(Wd<M>, bool) const = delete;

  // Words first..last inclusive, or a whole array, to v.
  template <class M> requires WordOf<M, L>
  void fill(Wd<M> first, Wd<M> last, float v) const {
    for (std::size_t i = first.i; i <= last.i; ++i) at(i).set_real(v);
  }
  template <class M, std::size_t N> requires WordOf<M, L>
  void fill(Arr<M, N> a, float v) const { fill(a.first(), a.last(), v); }
  // Every word of the view from another view of the same layout.
  void copy_from(View<L, const Word> from) const {
    for (std::size_t k = 0; k < extent; ++k) p_[k] = from.raw(k);
  }
  // Word k of the view counted from its first word (for whole-view copies).
  W& raw(std::size_t k) const {
    VELDOR_CHECK_INDEX(k, extent);
    return p_[k];
  }
  // Every word of the view to v.
  void fill_all(float v) const {
    for (std::size_t k = 0; k < extent; ++k) p_[k].set_real(v);
  }
  template <class M> requires WordOf<M, L>
  void fill_int(Wd<M> first, Wd<M> last, std::int32_t v) const {
    for (std::size_t i = first.i; i <= last.i; ++i) at(i).set_integer(v);
  }
  template <class M, std::size_t N> requires WordOf<M, L>
  void fill_int(Arr<M, N> a, std::int32_t v) const { fill_int(a.first(), a.last(), v); }

  // The angle record a.
  template <class M> requires WordOf<M, L>
  AngleOf<W> angle(Ang<M> a) const {
    VELDOR_CHECK_INDEX(a.last.i - L::base, extent);
    return AngleOf<W>(p_ + (a.deg.i - L::base));
  }
  // The typed sub-area a.
  template <class M, std::size_t OFF>
  View<M, W> sub(Area<L, M, OFF>) const { return View<M, W>(p_ + (OFF - L::base)); }
  // The part M of this layout (lay::embeds<L, M>), with M's own extent.
  template <class M> requires lay::embeds<L, M>
  View<M, W> part() const { return View<M, W>(p_ + (M::base - L::base)); }

  // The words of the array a as a raw run (card columns, table columns and
  // other code that walks a run of words without naming them).
  template <class M, std::size_t N> requires WordOf<M, L>
  WordSpan words(Arr<M, N> a) const requires(!std::is_const_v<W>) {
    return WordSpan(&(*this)[a.first()], N);
  }
  // The same words as an untyped window (dump and table writers).
  WordSpan span() const requires(!std::is_const_v<W>) { return WordSpan(p_, extent); }
  operator WordSpan() const requires(!std::is_const_v<W>) { return span(); }
  // The typed view of an untyped window whose first word is word L::base of
  // the layout.
  static View of(WordSpan s) {
    if (s.size() < extent) word_index_fault(extent - 1, s.size());
    return View(s.data());
  }

 private:
  W& at(std::size_t i) const {
    const std::size_t k = i - L::base;
    VELDOR_CHECK_INDEX(k, extent);
    return p_[k];
  }
  W* p_;
};

// ---------------------------------------------------------------------------
// The storage of N words under every typed record. Its accessors take plain
// positions; Store<L> hides them behind the typed ones, so record words are
// reached by name.
template <std::size_t N>
struct Record {
  static constexpr std::size_t size = N;
  std::array<Word, N> w{};

  Word& operator[](std::size_t i) { VELDOR_CHECK_INDEX(i, N); return w[i]; }
  const Word& operator[](std::size_t i) const { VELDOR_CHECK_INDEX(i, N); return w[i]; }
  float r(std::size_t i) const { return (*this)[i].real(); }
  void set(std::size_t i, float v) { (*this)[i].set_real(v); }
  std::int32_t ival(std::size_t i) const { return (*this)[i].integer(); }
  void seti(std::size_t i, std::int32_t v) { (*this)[i].set_integer(v); }
  bool lval(std::size_t i) const { return (*this)[i].logical(); }
  void setl(std::size_t i, bool v) { (*this)[i].set_logical(v); }
  // Words first..last inclusive to v.
  void fill(std::size_t first, std::size_t last, float v) {
    VELDOR_CHECK_INDEX(last, N);
    for (std::size_t i = first; i <= last; ++i) w[i].set_real(v);
  }
  void fill_int(std::size_t first, std::size_t last, std::int32_t v) {
    VELDOR_CHECK_INDEX(last, N);
    for (std::size_t i = first; i <= last; ++i) w[i].set_integer(v);
  }
  WordSpan span() { return WordSpan(w.data(), N); }
  WordSpan from(std::size_t k) {
    if (k > N) word_index_fault(k, N);
    return WordSpan(w.data() + k, N - k);
  }
  WordSpan sub(std::size_t k, std::size_t count) { return span().sub(k, count); }
};

// The storage of one whole record of layout L (L::base is 0). The typed
// accessors take words of L and of the layouts it embeds; sub(area), part<M>()
// and angle(a) give typed views.
template <class L>
struct Store : Record<L::size> {
  static_assert(L::base == 0, "a record starts at word 0");
  using layout = L;
  using Base = Record<L::size>;

  View<L> view() { return View<L>(this->w.data()); }
  CView<L> view() const { return CView<L>(this->w.data()); }
  // A record passes as the view of its layout or of a layout it embeds.
  template <class M, class W>
    requires(std::same_as<M, L> || lay::embeds<L, M>)
  operator View<M, W>() { return View<M, W>(this->w.data() + M::base); }
  template <class M>
    requires(std::same_as<M, L> || lay::embeds<L, M>)
  operator CView<M>() const { return CView<M>(this->w.data() + M::base); }

  template <class M> requires WordOf<M, L>
  Word& operator[](Wd<M> k) { return view()[k]; }
  template <class M> requires WordOf<M, L>
  const Word& operator[](Wd<M> k) const {
    VELDOR_CHECK_INDEX(k.i, L::size);
    return this->w[k.i];
  }
  template <class M> requires WordOf<M, L>
  float r(Wd<M> k) const { return (*this)[k].real(); }
  template <class M> requires WordOf<M, L>
  void set(Wd<M> k, float v) { (*this)[k].set_real(v); }
  template <class M> requires WordOf<M, L>
  std::int32_t ival(Wd<M> k) const { return (*this)[k].integer(); }
  template <class M> requires WordOf<M, L>
  void seti(Wd<M> k, std::int32_t v) { (*this)[k].set_integer(v); }
  template <class M> requires WordOf<M, L>
  bool lval(Wd<M> k) const { return (*this)[k].logical(); }
  template <class M> requires WordOf<M, L>
  void setl(Wd<M> k, bool v) { (*this)[k].set_logical(v); }
  template <class M> requires WordOf<M, L>
  bool is_text(Wd<M> k, std::string_view s) const { return (*this)[k].is_text(s); }
  template <class M> requires WordOf<M, L>
  void set_text(Wd<M> k, std::string_view s) { (*this)[k].set_text(s); }
  template <class M> Word& operator[](Wd<M>) = delete;  // a word of another record
  template <class M> const Word& operator[](Wd<M>) const = delete;
  template <class M> float r(Wd<M>) const = delete;
  template <class M> void set(Wd<M>, float) = delete;
  template <class M> std::int32_t ival(Wd<M>) const = delete;
  template <class M> void seti(Wd<M>, std::int32_t) = delete;
  template <class M> bool lval(Wd<M>) const = delete;
  template <class M> void setl(Wd<M>, bool) = delete;

  template <class M> requires WordOf<M, L>
  void fill(Wd<M> first, Wd<M> last, float v) { view().fill(first, last, v); }
  template <class M, std::size_t N> requires WordOf<M, L>
  void fill(Arr<M, N> a, float v) { view().fill(a, v); }
  void fill_all(float v) { view().fill_all(v); }
  template <class M> requires WordOf<M, L>
  void fill_int(Wd<M> first, Wd<M> last, std::int32_t v) { view().fill_int(first, last, v); }
  template <class M, std::size_t N> requires WordOf<M, L>
  void fill_int(Arr<M, N> a, std::int32_t v) { view().fill_int(a, v); }

  template <class M, std::size_t N> requires WordOf<M, L>
  WordSpan words(Arr<M, N> a) { return view().words(a); }
  template <class M> requires WordOf<M, L>
  AngleView angle(Ang<M> a) { return view().angle(a); }
  template <class M> requires WordOf<M, L>
  CAngleView angle(Ang<M> a) const { return view().angle(a); }
  template <class M, std::size_t OFF>
  View<M> sub(Area<L, M, OFF> a) { return view().sub(a); }
  template <class M, std::size_t OFF>
  CView<M> sub(Area<L, M, OFF> a) const { return view().sub(a); }
  template <class M> requires lay::embeds<L, M>
  View<M> part() { return view().template part<M>(); }
  template <class M> requires lay::embeds<L, M>
  CView<M> part() const { return view().template part<M>(); }

  // The record as an untyped window (dump and table writers).
  operator WordSpan() { return this->span(); }
};

// Whole part of x + 0.5, saturated to the int range (counts stored as reals).
inline int round_count(float x) {
  if (!(x == x)) return 0;
  double v = static_cast<double>(x) + 0.5;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace veldor
