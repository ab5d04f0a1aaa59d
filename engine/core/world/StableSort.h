#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A stable sort of small trivially copyable items (pointers) that borrows `scratch` for its merge
// passes instead of the temporary buffer std::stable_sort allocates each call. The caller keeps
// `scratch`; it grows only when a larger batch than ever before comes, so steady play allocates
// nothing. Runs of kRun are insertion-sorted first: the common small batch never merges at all.
template <class T, class Less>
void StableSort(std::vector<T>& items, std::vector<T>& scratch, Less less) {
  constexpr size_t kRun = 16;
  const size_t n = items.size();
  for (size_t start = 0; start < n; start += kRun) {
    const size_t end = std::min(n, start + kRun);
    for (size_t i = start + 1; i < end; ++i) {
      T value = items[i];
      size_t j = i;
      for (; j > start && less(value, items[j - 1]); --j) items[j] = items[j - 1];
      items[j] = value;
    }
  }
  if (n <= kRun) return;
  if (scratch.size() < n) scratch.resize(n);
  T* from = items.data();
  T* to = scratch.data();
  for (size_t width = kRun; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = std::min(n, lo + width);
      const size_t hi = std::min(n, lo + 2 * width);
      std::merge(from + lo, from + mid, from + mid, from + hi, to + lo, less);
    }
    std::swap(from, to);
  }
  if (from != items.data()) std::copy(from, from + n, items.data());
}

}  // namespace engine
