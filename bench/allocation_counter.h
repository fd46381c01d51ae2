// Heap allocations counted by the benchmark executable that links allocation_counter.cpp (it
// replaces the global operator new), so a frame that allocates shows up in its numbers.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// Allocations made through operator new since the program started.
long long Allocations();
// Called with the size of every allocation while set (not for allocations the hook makes).
void SetAllocationHook(void (*hook)(std::size_t bytes));

// Started just before a measured loop; Report adds "allocs_per_frame" (per iteration) to it.
class AllocationsPerFrame {
 public:
  AllocationsPerFrame() : before_(Allocations()) {}
  void Report(benchmark::State& state) const {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Allocations() - before_), benchmark::Counter::kAvgIterations);
  }

 private:
  long long before_;
};

}  // namespace bench
