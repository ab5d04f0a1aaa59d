/*
 * Replaces the global allocation operators with malloc-based ones that also count, per thread,
 * while counting is switched on. Start and Stop flip the thread's flag, and both allocation
 * helpers check it before they allocate, so a failed request counts too.
 */
#include "engine/testing/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace engine::testing {

namespace {
// Thread-local, so work on other threads neither disturbs the count nor needs a lock.
thread_local bool tCounting = false;
thread_local uint64_t tCount = 0;
}  // namespace

void AllocationCounter::Start() {
  // Counting does not nest: a second Start discards what the first has gathered.
  tCount = 0;
  tCounting = true;
}
uint64_t AllocationCounter::Stop() {
  tCounting = false;
  return tCount;
}
uint64_t AllocationCounter::Count() { return tCount; }

}  // namespace engine::testing

namespace {
void* Allocate(std::size_t size) {
  if (engine::testing::tCounting) ++engine::testing::tCount;
  // malloc(0) may return null, which would be mistaken for running out of memory.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (engine::testing::tCounting) ++engine::testing::tCount;
  std::size_t a = static_cast<std::size_t>(align);
  // aligned_alloc expects a multiple of the alignment: 20 bytes at 16 become 32.
  std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    // An exception leaving a noexcept function would end the program.
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free releases memory from both malloc and aligned_alloc, so every form of delete can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
