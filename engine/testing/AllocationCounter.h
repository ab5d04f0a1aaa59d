#pragma once
#include <cstdint>

namespace engine::testing {

// Counts heap allocations made on the calling thread between Start and Stop. Linking this file
// replaces the global operator new, so use it only in tests and benchmarks.
struct AllocationCounter {
  static void Start();
  static uint64_t Stop();
  static uint64_t Count();
};

// Counts for the life of the scope.
class CountAllocations {
 public:
  CountAllocations() { AllocationCounter::Start(); }
  ~CountAllocations() { AllocationCounter::Stop(); }
  uint64_t Count() const { return AllocationCounter::Count(); }
};

}  // namespace engine::testing
