/*
 * Searches the recorded lines by suffix or by exact text, in recorded order.
 */
#include "engine/testing/HandlerTrace.h"

#include <algorithm>

namespace engine::testing {

std::vector<std::string> HandlerTrace::EndingWith(const std::string& suffix) const {
  std::vector<std::string> out;
  for (auto& l : lines) {
    // The size check comes first because the unsigned subtraction would wrap for lines shorter
    // than the suffix.
    if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(l);
  }
  return out;
}

size_t HandlerTrace::IndexOf(const std::string& line) const {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

}  // namespace engine::testing
