// Counts every heap allocation of a benchmark program: include it in exactly
// one source file of the program. The replaced operators pair malloc with
// free.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace veldor::bench {

inline std::atomic<long> g_allocs{0};

// Allocations made so far.
inline long allocations() { return g_allocs.load(std::memory_order_relaxed); }

}  // namespace veldor::bench

void* operator new(std::size_t n) {
  veldor::bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
