// Cost of the one-, two- and three-variable chart lookups on charts of
// handbook size, inside the chart (the common case), and a count of the heap
// allocations they make (expected 0).
#include <benchmark/benchmark.h>

#include "alloc_count.hpp"

#include "blocks/state.hpp"
#include "lookup/lookup.hpp"
#include "output/io.hpp"

namespace veldor {
namespace {

// A lift-curve-slope style family: 6 curves of 12 points, and 3 such sheets.
// (Synthetic values of handbook shape; only the cost is measured.)
constexpr Chart1 kCurve{"4.1.3.2-49", "BENCH",
                        {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8},
                        {0, 0.7, 1.3, 1.8, 2.2, 2.5, 2.75, 2.95, 3.1, 3.35, 3.5, 3.7},
                        {0, 1}};
// Row i of the ordinates belongs to the i-th value of the first list (0 to 1.0) and runs over the
// twelve values of the second (0 to 8), so the row at 0.4 ends in 3.9.
constexpr Chart2 kFamily{
    "4.1.3.2-56A", "BENCH", {0, 0.2, 0.4, 0.6, 0.8, 1.0},
    {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8},
    {{0, 0.7, 1.3, 1.8, 2.2, 2.5, 2.75, 2.95, 3.1, 3.35, 3.5, 3.7},
     {0, 0.72, 1.34, 1.85, 2.26, 2.57, 2.83, 3.03, 3.19, 3.44, 3.6, 3.8},
     {0, 0.74, 1.38, 1.9, 2.32, 2.64, 2.9, 3.11, 3.27, 3.53, 3.7, 3.9},
     {0, 0.76, 1.42, 1.95, 2.38, 2.71, 2.98, 3.19, 3.36, 3.62, 3.8, 4.0},
     {0, 0.78, 1.46, 2.0, 2.44, 2.78, 3.05, 3.27, 3.44, 3.71, 3.9, 4.1},
     {0, 0.8, 1.5, 2.05, 2.5, 2.85, 3.13, 3.35, 3.53, 3.8, 4.0, 4.2}},
    {0, 0}, {0, 1}};

// Three sheets of kFamily, scaled by 1, 0.8 and 0.6, in one flat array with the 12-point abscissa
// running fastest: the last element, 2 * 72 + 71 = 215, is 4.2 * 0.6 = 2.52.
struct Sheets {
  float x3[3] = {0, 30, 60};
  float y[3 * 6 * 12];
  Sheets() {
    const float* f = &kFamily.y[0][0];
    for (int s = 0; s < 3; ++s)
      for (int i = 0; i < 72; ++i) y[s * 72 + i] = f[i] * (1.0f - 0.2f * static_cast<float>(s));
  }
};

void setup() {
  // The reset comes first, so that the scratch unit and the flag are set on the fresh state.
  reset_state();
  st().units.open_scratch(kExtrap);
  st().overly.seti(overly::IFAIR, 1);
}

void BM_TLIN1X(benchmark::State& state) {
  setup();
  float x = 0.0f, sum = 0.0f;
  // Read after setup, so that only allocations from here on count.
  const long before = bench::allocations();
  for (auto _ : state) {
    sum += TLIN1X(kCurve, x);
    x += 0.37f;
    // Wraps instead of restarting at 0: 7.77 + 0.37 = 8.14 becomes 0.14, so the next pass meets
    // other points of the chart.
    if (x > 8.0f) x -= 8.0f;
  }
  benchmark::DoNotOptimize(sum);
  // A total for the run, not per lookup. The right side is evaluated first, so the counter's own
  // map entry is not counted.
  state.counters["allocs"] = static_cast<double>(bench::allocations() - before);
}
BENCHMARK(BM_TLIN1X);

void BM_TBFUNX(benchmark::State& state) {
  setup();
  float x = 0.0f, sum = 0.0f;
  const long before = bench::allocations();
  for (auto _ : state) {
    ValueSlope v = TBFUNX(x, kCurve);
    // Summing both members keeps the value and the slope in use.
    sum += v.y + v.dydx;
    x += 0.37f;
    if (x > 8.0f) x -= 8.0f;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["allocs"] = static_cast<double>(bench::allocations() - before);
}
BENCHMARK(BM_TBFUNX);

void BM_TLINEX(benchmark::State& state) {
  setup();
  float x1 = 0.0f, x2 = 0.0f, sum = 0.0f;
  const long before = bench::allocations();
  for (auto _ : state) {
    sum += TLINEX(kFamily, x1, x2);
    x1 += 0.13f;
    // x1 wraps after 8 steps and x2 after 22, which spreads the pairs over the family.
    if (x1 > 1.0f) x1 -= 1.0f;
    x2 += 0.37f;
    if (x2 > 8.0f) x2 -= 8.0f;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["allocs"] = static_cast<double>(bench::allocations() - before);
}
BENCHMARK(BM_TLINEX);

void BM_TLIN3X(benchmark::State& state) {
  setup();
  // Built once, on the first call, and ahead of the timed loop.
  static const Sheets s;
  float x1 = 0.0f, x2 = 0.0f, x3 = 0.0f, sum = 0.0f;
  const long before = bench::allocations();
  for (auto _ : state) {
    sum += TLIN3X(kFamily.x1, kFamily.x2, s.x3, s.y, x1, x2, x3, 0, 0, 0, 0, 1, 0,
                  "4.1.3.2-56B", "BENCH");
    x1 += 0.13f;
    if (x1 > 1.0f) x1 -= 1.0f;
    x2 += 0.37f;
    if (x2 > 8.0f) x2 -= 8.0f;
    x3 += 7.1f;
    if (x3 > 60.0f) x3 -= 60.0f;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["allocs"] = static_cast<double>(bench::allocations() - before);
}
BENCHMARK(BM_TLIN3X);

}  // namespace
}  // namespace veldor
