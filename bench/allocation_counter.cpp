/*
 * Both forms of new go through one malloc-based function, which bumps a process-wide count and
 * calls the optional hook before allocating.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> gAllocations{0};
std::atomic<void (*)(std::size_t)> gHook{nullptr};
// Set per thread while the hook runs, so an allocation made inside it is still counted but does
// not call the hook again and recurse.
thread_local bool tInHook = false;
}  // namespace

long long bench::Allocations() {
  return gAllocations.load(std::memory_order_relaxed);
}

void bench::SetAllocationHook(void (*hook)(std::size_t)) {
  gHook.store(hook);
}

// The replacements pair malloc with free themselves; GCC cannot see that across the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto* hook = gHook.load(std::memory_order_relaxed); hook && !tInHook) {
    tInHook = true;
    hook(n);
    tInHook = false;
  }
  // malloc(0) may return null, which would be thrown as bad_alloc, so a zero-byte request asks for
  // one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
