// Cost of the formatted-record writer on a fixed set of values: one value per
// record under each kind of real edit descriptor, and whole rows of the
// coefficient tables. The counter allocs/value is the heap allocations per
// value edited, the record itself included.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "alloc_count.hpp"

#include "output/format.hpp"

namespace veldor::fmt {
namespace {

// 4096 values of the kinds a listing prints: coefficients and derivatives of
// either sign over six decades, angles and Mach numbers with few digits,
// exact ties, zeros, and now and then a huge or tiny value. Always the same.
const std::vector<float>& values() {
  static const std::vector<float> v = [] {
    std::vector<float> out;
    std::uint32_t s = 29;
    auto next = [&s] {
      s = s * 1664525u + 1013904223u;
      return s >> 8;  // 24 random bits
    };
    constexpr float kDecade[] = {1.0e-4f, 1.0e-3f, 1.0e-2f, 1.0e-1f, 1.0f, 10.0f, 100.0f};
    while (out.size() < 4096) {
      const std::uint32_t r = next();
      const float unit = static_cast<float>(next()) / 16777216.0f;  // [0, 1)
      const float sign = (r & 1u) ? -1.0f : 1.0f;
      switch (r % 16) {
        case 0: out.push_back(0.0f); break;
        case 1: out.push_back(static_cast<float>(static_cast<int>(r % 41) - 20)); break;  // angles
        case 2: out.push_back(static_cast<float>(r % 64) * 0.125f * sign); break;  // ties
        case 3: out.push_back(sign * unit * 1.0e20f); break;
        case 4: out.push_back(sign * unit * 1.0e-20f); break;
        default: out.push_back(sign * unit * kDecade[r % 7]); break;
      }
    }
    return out;
  }();
  return v;
}

// One value per record under the descriptor.
void one_field(benchmark::State& state, const char* format) {
  const std::vector<float>& v = values();
  std::vector<std::string> out;
  out.reserve(4);
  std::size_t k = 0;
  const long before = bench::allocations();
  for (auto _ : state) {
    out.clear();
    const Value item = R(v[k]);
    write(format, std::span<const Value>(&item, 1), out);
    benchmark::DoNotOptimize(out.data());
    k = (k + 1) % v.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs/value"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_F(benchmark::State& s) { one_field(s, "(F8.4)"); }
void BM_E(benchmark::State& s) { one_field(s, "(E12.4)"); }
void BM_1PE(benchmark::State& s) { one_field(s, "(1PE12.4)"); }
void BM_ES(benchmark::State& s) { one_field(s, "(ES13.5)"); }
void BM_G(benchmark::State& s) { one_field(s, "(G12.5)"); }
void BM_I(benchmark::State& s) { one_field(s, "(I8)"); }
BENCHMARK(BM_F);
BENCHMARK(BM_E);
BENCHMARK(BM_1PE);
BENCHMARK(BM_ES);
BENCHMARK(BM_G);
BENCHMARK(BM_I);

// A row of the static coefficient table: seven F fields and five 1PE fields
// behind a text of 200 characters, as the table writer assembles it.
void BM_TableRow(benchmark::State& state) {
  constexpr const char* kRow =
      "(0P 1X  ,1X,F5. 1,1X,1X ,1X,F6. 3,1X,1X ,1X,F6. 3,1X,1X ,1X,F7. 4,1X    "
      ",1X,F6. 3,1X,1X ,1X,F6. 3,1X,1X ,1X,F6. 3,1X,2X ,1P E10.3   ,3X ,1P E10.3   "
      ",3X ,1P E10.3   ,3X ,1P E10.3   ,3X ,1P E10.3   )   ";
  const std::vector<float>& v = values();
  std::vector<std::string> out;
  out.reserve(4);
  Value items[12];
  std::size_t k = 0;
  const long before = bench::allocations();
  for (auto _ : state) {
    for (Value& x : items) {
      x = R(v[k]);
      k = (k + 1) % v.size();
    }
    out.clear();
    write(kRow, items, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 12);
  state.counters["allocs/value"] =
      benchmark::Counter(static_cast<double>(bench::allocations() - before) / (12.0 * static_cast<double>(state.iterations())));
}
BENCHMARK(BM_TableRow);

}  // namespace
}  // namespace veldor::fmt
