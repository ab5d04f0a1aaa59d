#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Recycles the small blocks routines use over and over (coroutine frames, completion flags), so
// steady play does not reach the heap. Blocks are grouped in 16-byte size classes up to 1 KiB;
// larger ones go straight to the heap. Each thread keeps its own cache (routines run on the main
// thread; a block freed on another thread joins that thread's cache), and a thread's cached blocks
// are freed when the thread ends. Every block is its own heap allocation, so a block may outlive
// the world that made it and be returned at any time.
struct FramePool {
  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
  // Stocks the calling thread's cache with a few blocks of every class, once per thread, so that
  // even a routine of a size not seen before reuses a block. A world calls it when it is made.
  static void Warm();
  // Blocks waiting in the calling thread's cache.
  static std::size_t CachedBlocks() noexcept;
  // Gives the calling thread's cached blocks back to the heap.
  static void Trim() noexcept;
};

// An allocator over the pool, for std::allocate_shared.
template <class T>
struct FramePoolAllocator {
  using value_type = T;
  FramePoolAllocator() noexcept = default;
  template <class U>
  FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(FramePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FramePool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const FramePoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
