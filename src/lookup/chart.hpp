// Digitised charts as constant data, and the read-only and writable views of
// real tables that every lookup and numeric utility takes.
//
// A chart is declared beside the routine that reads it; its breakpoint and
// ordinate counts are deduced from the braces, and a curve of the wrong length
// does not compile:
//
//   // chart-data: published
//   static constexpr Chart1 fig_4_1_5_2_58{
//       "4.1.5.2-58", "SUPDRG",
//       {0, 0.28, 0.4, 0.5, 1.87},        // x
//       {0.54, 0.54, 0.559, 0.6, 1.95},   // y
//       {0, 1}};                          // end types below, above
//
//   // chart-data: published
//   static constexpr Chart2 fig_4_1_3_4_24B{
//       "4.1.3.4-24B", "WTLIFT",
//       {0, 0.5, 1},                      // x1: the curve parameter
//       {0, 2, 4, 6},                     // x2: the abscissa along every curve
//       {{1, 2, 3, 4},                    // curve at x1 = 0, values along x2
//        {2, 3, 4, 5},                    // curve at x1 = 0.5
//        {3, 4, 5, 6}},                   // curve at x1 = 1
//       {0, 2}, {-1, 0}};                 // end types of x1, of x2
//
// Figure texts are the chart's figure number (up to 20 characters, taken in
// 4-character words); the routine text is the owning routine's name (up to 8
// characters). Both serve the extrapolation message only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "blocks/word.hpp"

namespace veldor {

// End types, one per end of each chart variable (the integer scale of every lookup).
inline constexpr int kEndQuiet = -1;    // hold the end value, no message (TBFUNX: message)
inline constexpr int kEndHold = 0;      // hold the end value, message
inline constexpr int kEndLinear = 1;    // straight line through the two end points
inline constexpr int kEndParabola = 2;  // parabola through the three end points

// The two end types of one chart variable: lt below the first breakpoint,
// rt beyond the last.
struct Ends {
  int lt = kEndHold;
  int rt = kEndHold;
};

// A read-only table of reals: plain floats, or the real view of record words.
class Reals {
 public:
  constexpr Reals() = default;
  constexpr Reals(const float* p, std::size_t n) : f_(p), n_(p ? n : 0) {}
  template <std::size_t N>
  constexpr Reals(const float (&a)[N]) : f_(a), n_(N) {}
  template <std::size_t N>
  constexpr Reals(const std::array<float, N>& a) : f_(a.data()), n_(N) {}
  constexpr Reals(std::span<const float> s) : f_(s.data()), n_(s.size()) {}
  constexpr Reals(std::span<float> s) : f_(s.data()), n_(s.size()) {}
  constexpr Reals(const Word* p, std::size_t n) : w_(p), n_(p ? n : 0) {}
  // The first n words of a record view (fewer when the view is shorter).
  Reals(WordSpan w, std::size_t n) : n_(n < w.size() ? n : w.size()) {
    if (n_) w_ = &w[0];
  }
  Reals(WordSpan w) : Reals(w, w.size()) {}
  // The first n elements of the array a of a record view (at most the array).
  template <class L, class W, class M, std::size_t N>
    requires WordOf<M, L>
  Reals(View<L, W> v, Arr<M, N> a, std::size_t n) : n_(n < N ? n : N) {
    if (n_) w_ = &v[a.first()];
  }
  template <class L, class W, class M, std::size_t N>
    requires WordOf<M, L>
  Reals(View<L, W> v, Arr<M, N> a) : Reals(v, a, N) {}
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  Reals(const Store<L>& r, Arr<M, N> a, std::size_t n) : Reals(r.view(), a, n) {}
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  Reals(const Store<L>& r, Arr<M, N> a) : Reals(r.view(), a, N) {}

  constexpr std::size_t size() const { return n_; }
  constexpr bool empty() const { return n_ == 0; }
  constexpr float operator[](std::size_t i) const { return f_ ? f_[i] : w_[i].real(); }
  // The first n values (all of them when n is larger).
  constexpr Reals first(std::size_t n) const {
    Reals r = *this;
    if (n < n_) r.n_ = n;
    return r;
  }
  // n values from value k (clipped to the table).
  constexpr Reals sub(std::size_t k, std::size_t n) const {
    if (k > n_) k = n_;
    if (n > n_ - k) n = n_ - k;
    Reals r;
    r.n_ = n;
    if (f_) r.f_ = f_ + k;
    if (w_) r.w_ = w_ + k;
    return r;
  }

 private:
  const float* f_ = nullptr;
  const Word* w_ = nullptr;
  std::size_t n_ = 0;
};

// A writable table of reals: plain floats, or the real view of record words.
class MutReals {
 public:
  constexpr MutReals() = default;
  constexpr MutReals(float* p, std::size_t n) : f_(p), n_(p ? n : 0) {}
  template <std::size_t N>
  constexpr MutReals(float (&a)[N]) : f_(a), n_(N) {}
  template <std::size_t N>
  constexpr MutReals(std::array<float, N>& a) : f_(a.data()), n_(N) {}
  constexpr MutReals(std::span<float> s) : f_(s.data()), n_(s.size()) {}
  MutReals(WordSpan w, std::size_t n) : n_(n < w.size() ? n : w.size()) {
    if (n_) w_ = &w[0];
  }
  MutReals(WordSpan w) : MutReals(w, w.size()) {}
  // The first n elements of the array a of a record view (at most the array).
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  MutReals(View<L> v, Arr<M, N> a, std::size_t n) : n_(n < N ? n : N) {
    if (n_) w_ = &v[a.first()];
  }
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  MutReals(View<L> v, Arr<M, N> a) : MutReals(v, a, N) {}
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  MutReals(Store<L>& r, Arr<M, N> a, std::size_t n) : MutReals(r.view(), a, n) {}
  template <class L, class M, std::size_t N>
    requires WordOf<M, L>
  MutReals(Store<L>& r, Arr<M, N> a) : MutReals(r.view(), a, N) {}

  constexpr std::size_t size() const { return n_; }
  constexpr float operator[](std::size_t i) const { return f_ ? f_[i] : w_[i].real(); }
  constexpr void set(std::size_t i, float v) const {
    if (f_) f_[i] = v; else w_[i].set_real(v);
  }

 private:
  float* f_ = nullptr;
  Word* w_ = nullptr;
  std::size_t n_ = 0;
};

// A packed chart table: two ordinates to a 32-bit word.
using Packed = std::span<const std::int32_t>;

// Shape descriptor of a packed table: minus the points per curve, the numbers
// of curves, sheets and blocks, then the current curve, sheet and block
// (counted from 1). A first word of 1 or more is a plain count instead.
using Shape = std::array<std::int32_t, 7>;

// One two-variable sheet of a chart in real ordinates (TLINEX layout).
struct Sheet {
  Reals x1, x2, y;
  std::string_view fig;
};

// One two-variable sheet of a packed chart (TLIP2X layout). A sheet with
// fewer than two abscissae x2 stands for a sheet the chart does not have.
struct PackedSheet {
  Reals x1, x2;
  Packed table;
  std::string_view fig;
};

// One variable: y[i] at x[i]. Read by TBFUNX, TLIN1X and one-variable INTERX.
template <std::size_t N>
struct Chart1 {
  std::string_view fig;
  std::string_view routine;
  float x[N];
  float y[N];
  Ends e{};
};

// Two variables, a family of N1 curves: y[i1][i2] at (x1[i1], x2[i2]); x1 is
// the curve parameter, x2 the abscissa along every curve. Read by TLINEX.
template <std::size_t N1, std::size_t N2>
struct Chart2 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float y[N1][N2];
  Ends e1{};
  Ends e2{};

  constexpr Reals values() const { return Reals(&y[0][0], N1 * N2); }
  constexpr Sheet sheet() const { return Sheet{x1, x2, values(), fig}; }
};

// Three variables, N3 sheets of Chart2 layout: y[i3][i1][i2]. Read by TLIN3X.
template <std::size_t N1, std::size_t N2, std::size_t N3>
struct Chart3 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float x3[N3];
  float y[N3][N1][N2];
  Ends e1{};
  Ends e2{};
  Ends e3{};

  constexpr Reals values() const { return Reals(&y[0][0][0], N1 * N2 * N3); }
};

// Four variables, N4 blocks of Chart3 layout: y[i4][i3][i1][i2]. Read by TLIN4X.
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4>
struct Chart4 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float x3[N3];
  float x4[N4];
  float y[N4][N3][N1][N2];
  Ends e1{};
  Ends e2{};
  Ends e3{};
  Ends e4{};

  constexpr Reals values() const { return Reals(&y[0][0][0][0], N1 * N2 * N3 * N4); }
};

// Two variables in the general lookup's order: x1 is the abscissa along every
// curve, x2 the curve parameter; y[i2][i1] (variable 1 fastest). Read by INTERX.
template <std::size_t N1, std::size_t N2>
struct XChart2 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float y[N2][N1];
  Ends e1{};
  Ends e2{};

  constexpr Reals values() const { return Reals(&y[0][0], N1 * N2); }
};

// Three variables in the general lookup's order: y[i3][i2][i1]. Read by INTERX.
template <std::size_t N1, std::size_t N2, std::size_t N3>
struct XChart3 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float x3[N3];
  float y[N3][N2][N1];
  Ends e1{};
  Ends e2{};
  Ends e3{};

  constexpr Reals values() const { return Reals(&y[0][0][0], N1 * N2 * N3); }
};

// Packed ordinates, two to a word, element order as Chart1/Chart2/Chart3.
// NW is the number of table words; it must hold every grid point.
template <std::size_t N, std::size_t NW>
struct PChart1 {
  std::string_view fig;
  std::string_view routine;
  float x[N];
  std::int32_t table[NW];
  Ends e{};
  static_assert(2 * NW >= N && 2 * NW <= N + 1, "packed table size does not fit the grid");
};

template <std::size_t N1, std::size_t N2, std::size_t NW>
struct PChart2 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  std::int32_t table[NW];
  Ends e1{};
  Ends e2{};
  static_assert(2 * NW >= N1 * N2 && 2 * NW <= N1 * N2 + 1,
                "packed table size does not fit the grid");

  constexpr PackedSheet sheet() const { return PackedSheet{x1, x2, Packed(table), fig}; }
};

template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t NW>
struct PChart3 {
  std::string_view fig;
  std::string_view routine;
  float x1[N1];
  float x2[N2];
  float x3[N3];
  std::int32_t table[NW];
  Ends e1{};
  Ends e2{};
  Ends e3{};
  static_assert(2 * NW >= N1 * N2 * N3 && 2 * NW <= N1 * N2 * N3 + 1,
                "packed table size does not fit the grid");
};

// Deduction guides, so that compilers without aggregate argument deduction
// still take the sizes from the braces.
template <std::size_t N>
Chart1(std::string_view, std::string_view, const float (&)[N], const float (&)[N],
       Ends = {}) -> Chart1<N>;
template <std::size_t N1, std::size_t N2>
Chart2(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
       const float (&)[N1][N2], Ends = {}, Ends = {}) -> Chart2<N1, N2>;
template <std::size_t N1, std::size_t N2, std::size_t N3>
Chart3(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
       const float (&)[N3], const float (&)[N3][N1][N2], Ends = {}, Ends = {},
       Ends = {}) -> Chart3<N1, N2, N3>;
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t N4>
Chart4(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
       const float (&)[N3], const float (&)[N4], const float (&)[N4][N3][N1][N2], Ends = {},
       Ends = {}, Ends = {}, Ends = {}) -> Chart4<N1, N2, N3, N4>;
template <std::size_t N1, std::size_t N2>
XChart2(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
        const float (&)[N2][N1], Ends = {}, Ends = {}) -> XChart2<N1, N2>;
template <std::size_t N1, std::size_t N2, std::size_t N3>
XChart3(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
        const float (&)[N3], const float (&)[N3][N2][N1], Ends = {}, Ends = {},
        Ends = {}) -> XChart3<N1, N2, N3>;
template <std::size_t N, std::size_t NW>
PChart1(std::string_view, std::string_view, const float (&)[N], const std::int32_t (&)[NW],
        Ends = {}) -> PChart1<N, NW>;
template <std::size_t N1, std::size_t N2, std::size_t NW>
PChart2(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
        const std::int32_t (&)[NW], Ends = {}, Ends = {}) -> PChart2<N1, N2, NW>;
template <std::size_t N1, std::size_t N2, std::size_t N3, std::size_t NW>
PChart3(std::string_view, std::string_view, const float (&)[N1], const float (&)[N2],
        const float (&)[N3], const std::int32_t (&)[NW], Ends = {}, Ends = {},
        Ends = {}) -> PChart3<N1, N2, N3, NW>;

}  // namespace veldor
