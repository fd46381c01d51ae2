// Heap allocations counted by the benchmark executable that links allocation_counter.cpp (it
// replaces the global operator new), so a frame that allocates shows up in its numbers.
#pragma once

namespace bench {

// Allocations made through operator new since the program started.
long long Allocations();

}  // namespace bench
