/*
 * Serves small blocks from free lists, one per 16-byte size class, and leaves larger ones to the
 * heap. The lists are thread-local and need no lock; a block joins the cache of the thread that
 * frees it. Free finds the class from the size it is given, so that must match the size passed to
 * Allocate.
 */
#include "engine/core/routine/FramePool.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRISKO_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRISKO_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRISKO_POISON(p, n) ((void)(p), (void)(n))
#define BRISKO_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;                // blocks up to 1 KiB
constexpr std::uint32_t kMaxCachedPerClass = 256;   // beyond that, frees go back to the heap

// The link is stored inside the free block itself, so the smallest class must hold a pointer.
struct FreeBlock {
  FreeBlock* next;
};

// Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63; 1025 gives 64, which is past the last
// list.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
std::size_t ClassBytes(std::size_t cls) { return (cls + 1) * kGranule; }

struct Cache {
  FreeBlock* heads[kClasses] = {};
  std::uint32_t counts[kClasses] = {};
  bool warmed = false;

  void Trim() noexcept {
    for (std::size_t cls = 0; cls < kClasses; ++cls) {
      while (FreeBlock* block = heads[cls]) {
        BRISKO_UNPOISON(block, ClassBytes(cls));
        heads[cls] = block->next;
        ::operator delete(block);
      }
      counts[cls] = 0;
    }
  }
  ~Cache();
};

// 0: the cache is not made yet, 1: live, 2: destroyed at thread exit (then blocks go to the heap).
// Trivially destructible, so it stays readable while other thread-exit destructors run.
thread_local int tCacheState = 0;
thread_local Cache tCache;

Cache::~Cache() {
  Trim();
  tCacheState = 2;
}

Cache* ThreadCache() noexcept {
  if (tCacheState == 2) return nullptr;
  tCacheState = 1;
  return &tCache;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls >= kClasses) return ::operator new(size);
  if (Cache* cache = ThreadCache()) {
    if (FreeBlock* block = cache->heads[cls]) {
      BRISKO_UNPOISON(block, ClassBytes(cls));
      cache->heads[cls] = block->next;
      --cache->counts[cls];
      return block;
    }
  }
  // Allocates the full class size, so the block can later serve any request of its class: 20 bytes
  // get 32.
  return ::operator new(ClassBytes(cls));
}

void FramePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t cls = ClassOf(size);
  Cache* cache = cls < kClasses ? ThreadCache() : nullptr;
  if (!cache || cache->counts[cls] >= kMaxCachedPerClass) {
    ::operator delete(block);
    return;
  }
  auto* node = static_cast<FreeBlock*>(block);
  node->next = cache->heads[cls];
  cache->heads[cls] = node;
  ++cache->counts[cls];
  // A stale pointer into a recycled frame still faults under the address sanitizer.
  BRISKO_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), ClassBytes(cls) - sizeof(FreeBlock));
}

// Stocks the calling thread's lists once, passing new blocks through Free. Trim leaves `warmed`
// set, so a later call does not refill them.
void FramePool::Warm() {
  Cache* cache = ThreadCache();
  if (!cache || cache->warmed) return;
  cache->warmed = true;
  for (std::size_t cls = 0; cls < kClasses; ++cls) {
    const std::uint32_t stock = ClassBytes(cls) <= 512 ? 8 : 2;
    for (std::uint32_t i = cache->counts[cls]; i < stock; ++i) Free(::operator new(ClassBytes(cls)), ClassBytes(cls));
  }
}

// Counts the calling thread's blocks only.
std::size_t FramePool::CachedBlocks() noexcept {
  Cache* cache = ThreadCache();
  if (!cache) return 0;
  std::size_t n = 0;
  for (std::uint32_t count : cache->counts) n += count;
  return n;
}

void FramePool::Trim() noexcept {
  if (Cache* cache = ThreadCache()) cache->Trim();
}

}  // namespace engine
