/*
 * Checks the engine's stable sort against std::stable_sort on repeatable pseudo-random input, and
 * checks that a caller-held scratch vector is reused instead of reallocated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world/StableSort.h"
#include "engine/testing/AllocationCounter.h"

namespace {

struct Item {
  int key;
  int index;  // input position: equal keys must keep it ascending
};

std::vector<Item> Shuffled(int n, int distinctKeys) {
  std::vector<Item> items;
  unsigned state = 12345u;
  for (int i = 0; i < n; ++i) {
    // The fixed seed gives the same items on every run, and unsigned overflow wraps by definition.
    // Keys come from the upper bits because the low bits of such a generator repeat quickly.
    state = state * 1103515245u + 12345u;
    items.push_back({static_cast<int>((state >> 16) % static_cast<unsigned>(distinctKeys)), i});
  }
  return items;
}

bool ByKey(const Item& a, const Item& b) { return a.key < b.key; }

TEST(StableSort, MatchesTheStandardStableSortAcrossRunAndMergeSizes) {
  struct Case {
    int n;
    int distinctKeys;
  };
  // Covers empty and single inputs, both sides of 16, and few keys over many items, where a lost
  // tie order would show in index.
  const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {15, 3}, {16, 3}, {17, 3}, {33, 2}, {100, 5}, {1000, 7}, {1000, 1000}};
  std::vector<Item> scratch;
  for (const Case& c : cases) {
    std::vector<Item> ours = Shuffled(c.n, c.distinctKeys);
    std::vector<Item> expected = ours;
    std::stable_sort(expected.begin(), expected.end(), ByKey);
    engine::StableSort(ours, scratch, ByKey);
    ASSERT_EQ(ours.size(), expected.size());
    for (size_t i = 0; i < ours.size(); ++i) {
      EXPECT_EQ(ours[i].key, expected[i].key) << "n=" << c.n << " at " << i;
      EXPECT_EQ(ours[i].index, expected[i].index) << "n=" << c.n << " at " << i;
    }
  }
}

TEST(StableSort, AReusedScratchAllocatesNothingForBatchesNoLargerThanBefore) {
  std::vector<Item> scratch;
  std::vector<Item> warm = Shuffled(200, 4);
  // Sorting 200 items first grows scratch enough for the 150 counted below.
  engine::StableSort(warm, scratch, ByKey);
  std::vector<Item> batch = Shuffled(150, 4);
  engine::testing::AllocationCounter::Start();
  engine::StableSort(batch, scratch, ByKey);
  EXPECT_EQ(engine::testing::AllocationCounter::Stop(), 0u);
  EXPECT_TRUE(std::is_sorted(batch.begin(), batch.end(), ByKey));
}

}  // namespace
