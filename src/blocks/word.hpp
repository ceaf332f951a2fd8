// One 4-byte word of a shared record, with its real, integer, logical and
// 4-character text views, and the fixed-size record of such words.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace veldor {

// Markers, tested by exact equality.
inline constexpr float UNUSED = 1.0e-30f;   // not given / no method
inline constexpr float NOTCMP = -UNUSED;    // not computed at this angle: blank field
inline constexpr float NOTAPL = 2.0f * UNUSED;  // not applicable: "NA"

inline constexpr bool is_marker(float v) { return v == UNUSED || v == NOTCMP || v == NOTAPL; }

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

// A window onto consecutive words of a record ("the record from word k").
class WordSpan {
 public:
  constexpr WordSpan() = default;
  constexpr WordSpan(Word* p, std::size_t n) : p_(p), n_(n) {}
  constexpr std::size_t size() const { return n_; }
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

// A shared record of N words.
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

// Whole part of x + 0.5, saturated to the int range (counts stored as reals).
inline int round_count(float x) {
  if (!(x == x)) return 0;
  double v = static_cast<double>(x) + 0.5;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace veldor
