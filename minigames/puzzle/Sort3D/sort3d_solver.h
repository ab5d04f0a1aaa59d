#pragma once
// A plain tube model of Sort3D for the solver test and the reference player: a move is two taps,
// decided by TubeRules (a full tube sends the ball home, which changes nothing).
#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/puzzle/Sort3D/TubeRules.h"

namespace sort3d_test {

using Tubes = std::vector<std::string>;  // bottom to top

struct TubeMove {
  int from, to;
};

inline int CompletedTubes(const Tubes& tubes, int capacity) {
  int n = 0;
  for (const std::string& t : tubes) {
    if (static_cast<int>(t.size()) == capacity && std::count(t.begin(), t.end(), t[0]) == capacity) ++n;
  }
  return n;
}

// The tubes after tapping `from` then `to`; false when the taps change nothing.
inline bool ApplyTubeMove(Tubes& tubes, const TubeMove& m, int capacity) {
  using namespace Basketball::BasketballSort3D;
  std::string& from = tubes[static_cast<size_t>(m.from)];
  if (from.empty() || m.from == m.to) return false;
  std::string& to = tubes[static_cast<size_t>(m.to)];
  if (TubeRules::DestinationFor(TubeRules::HasRoom(capacity, static_cast<int>(to.size()))) == TubeRules::Destination::Home) {
    return false;
  }
  to.push_back(from.back());
  from.pop_back();
  return true;
}

inline std::string TubesKey(const Tubes& t) {
  std::string k;
  for (const auto& x : t) k += x + '|';
  return k;
}

// Balls not resting on a one-colour run from the bottom of their tube.
inline int Unsorted(const Tubes& tubes) {
  int n = 0;
  for (const std::string& t : tubes) {
    size_t run = 0;
    while (run < t.size() && t[run] == t[0]) ++run;
    n += static_cast<int>(t.size() - run);
  }
  return n;
}

struct TubeSolve {
  std::vector<TubeMove> moves;
  bool solved = false;
};

// Best-first on moves made + weight × unsorted balls; weight 0 is breadth-first (fewest moves).
inline TubeSolve SolveTubes(const Tubes& start, int capacity, int goal, int weight, size_t limit = 2'000'000) {
  TubeSolve result;
  using Entry = std::tuple<int, int, std::string>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::map<std::string, std::tuple<std::string, TubeMove, int>> seen;  // parent, move, depth
  std::map<std::string, Tubes> states;
  const std::string k0 = TubesKey(start);
  seen[k0] = {"", {}, 0};
  states[k0] = start;
  open.emplace(weight * Unsorted(start), 0, k0);
  std::string goalKey;
  while (!open.empty() && states.size() < limit) {
    auto [f, g, k] = open.top();
    open.pop();
    if (g != std::get<2>(seen[k])) continue;
    const Tubes s = states[k];
    if (CompletedTubes(s, capacity) >= goal) {
      goalKey = k;
      break;
    }
    for (int a = 0; a < static_cast<int>(s.size()); ++a) {
      for (int b = 0; b < static_cast<int>(s.size()); ++b) {
        Tubes next = s;
        if (!ApplyTubeMove(next, {a, b}, capacity)) continue;
        const std::string nk = TubesKey(next);
        auto it = seen.find(nk);
        if (it != seen.end() && std::get<2>(it->second) <= g + 1) continue;
        seen[nk] = {k, {a, b}, g + 1};
        states[nk] = next;
        open.emplace(g + 1 + weight * Unsorted(next), g + 1, nk);
      }
    }
  }
  if (goalKey.empty()) return result;
  for (std::string k = goalKey; !std::get<0>(seen[k]).empty(); k = std::get<0>(seen[k])) {
    result.moves.push_back(std::get<1>(seen[k]));
  }
  std::reverse(result.moves.begin(), result.moves.end());
  result.solved = true;
  return result;
}

}  // namespace sort3d_test
