#pragma once
// A plain shelf model of SortIt for the solver test and the reference player: a drop is decided by
// ResolveDrop, with what the rays would see read from the slots' neighbours (a shelf's ends are
// blockers, the dragged ball's own slot is free while it is carried).
#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "minigames/puzzle/SortIt/DropRule.h"

namespace sort_it_test {

using Shelves = std::vector<std::string>;

struct ShelfMove {
  int fromShelf, fromSlot, toShelf, toSlot;
};

inline int CompleteShelves(const Shelves& shelves) {
  int n = 0;
  for (const std::string& s : shelves) {
    if (!s.empty() && s.find('.') == std::string::npos && std::count(s.begin(), s.end(), s[0]) == static_cast<long>(s.size())) ++n;
  }
  return n;
}

inline Basketball::SortIt::SideHit SideOf(const std::string& shelf, int k) {
  using Basketball::SortIt::SideHit;
  if (k < 0 || k >= static_cast<int>(shelf.size())) return SideHit::Blocker;
  return shelf[static_cast<size_t>(k)] == '.' ? SideHit::FreeSlot : SideHit::Ball;
}

// The shelves after the move, or none when it moves nothing (an empty start, its own slot).
inline std::optional<Shelves> ApplyMove(Shelves s, const ShelfMove& m, Basketball::SortIt::DropOutcome* outcome = nullptr) {
  using namespace Basketball::SortIt;
  char& from = s[static_cast<size_t>(m.fromShelf)][static_cast<size_t>(m.fromSlot)];
  const char ball = from;
  if (ball == '.' || (m.fromShelf == m.toShelf && m.fromSlot == m.toSlot)) return std::nullopt;
  from = '.';
  std::string& shelf = s[static_cast<size_t>(m.toShelf)];
  char& target = shelf[static_cast<size_t>(m.toSlot)];
  DropSight sight;
  sight.objectHitHoldsTarget = true;
  if (target == '.') {
    sight.target = DropTarget::Slot;
  } else {
    sight.target = DropTarget::Ball;
    sight.right = SideOf(shelf, m.toSlot + 1);
    if (sight.right != SideHit::FreeSlot) sight.left = SideOf(shelf, m.toSlot - 1);
  }
  const DropOutcome result = ResolveDrop(sight);
  if (outcome) *outcome = result;
  switch (result) {
    case DropOutcome::IntoSlot: target = ball; break;
    case DropOutcome::PushRight: shelf[static_cast<size_t>(m.toSlot + 1)] = target, target = ball; break;
    case DropOutcome::PushLeft: shelf[static_cast<size_t>(m.toSlot - 1)] = target, target = ball; break;
    case DropOutcome::Swap:
      s[static_cast<size_t>(m.fromShelf)][static_cast<size_t>(m.fromSlot)] = target;
      target = ball;
      break;
    default: return std::nullopt;
  }
  return s;
}

inline std::vector<ShelfMove> AllMoves(const Shelves& s, bool holesOnly) {
  std::vector<ShelfMove> moves;
  for (int a = 0; a < static_cast<int>(s.size()); ++a) {
    for (int i = 0; i < static_cast<int>(s[static_cast<size_t>(a)].size()); ++i) {
      if (s[static_cast<size_t>(a)][static_cast<size_t>(i)] == '.') continue;
      for (int b = 0; b < static_cast<int>(s.size()); ++b) {
        for (int j = 0; j < static_cast<int>(s[static_cast<size_t>(b)].size()); ++j) {
          if (holesOnly && s[static_cast<size_t>(b)][static_cast<size_t>(j)] != '.') continue;
          if (a != b || i != j) moves.push_back({a, i, b, j});
        }
      }
    }
  }
  return moves;
}

struct SolveResult {
  std::vector<ShelfMove> moves;
  bool solved = false;
  int maxCompleteSeen = 0;
  size_t visited = 0;
};

inline std::string Key(const Shelves& s) {
  std::string k;
  for (const auto& x : s) k += x + '|';
  return k;
}

// Breadth-first over every drop (pushes and swaps included): the fewest moves to 3 shelves.
inline SolveResult SolveBreadthFirst(const Shelves& start, size_t limit = 2'000'000) {
  SolveResult result;
  std::map<std::string, std::pair<std::string, ShelfMove>> parent;
  std::deque<Shelves> queue{start};
  parent[Key(start)] = {"", {}};
  std::string goal;
  while (!queue.empty() && parent.size() < limit) {
    Shelves s = queue.front();
    queue.pop_front();
    const int complete = CompleteShelves(s);
    result.maxCompleteSeen = std::max(result.maxCompleteSeen, complete);
    if (complete == 3) {
      goal = Key(s);
      break;
    }
    for (const ShelfMove& m : AllMoves(s, false)) {
      auto next = ApplyMove(s, m);
      if (!next) continue;
      const std::string k = Key(*next);
      if (parent.count(k)) continue;
      parent[k] = {Key(s), m};
      const int nextComplete = CompleteShelves(*next);
      result.maxCompleteSeen = std::max(result.maxCompleteSeen, nextComplete);
      // Tested when generated: breadth-first order already makes it a shortest solution.
      if (nextComplete == 3) {
        goal = k;
        break;
      }
      queue.push_back(*next);
    }
    if (!goal.empty()) break;
  }
  result.visited = parent.size();
  if (goal.empty()) return result;
  for (std::string k = goal; !parent[k].first.empty(); k = parent[k].first) result.moves.push_back(parent[k].second);
  std::reverse(result.moves.begin(), result.moves.end());
  result.solved = true;
  return result;
}

// Slots that would still have to change for colours R, G and B to fill three distinct shelves.
inline int Misplaced(const Shelves& s) {
  const char colours[3] = {'R', 'G', 'B'};
  int best = 1 << 20;
  const int n = static_cast<int>(s.size());
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      for (int c = 0; c < n; ++c) {
        if (a == b || b == c || a == c) continue;
        const int shelf[3] = {a, b, c};
        int cost = 0;
        for (int i = 0; i < 3; ++i) {
          for (char x : s[static_cast<size_t>(shelf[i])]) cost += x != colours[i];
        }
        best = std::min(best, cost);
      }
  return best;
}

// Filling holes: only drops into empty slots, searched best-first on moves made + 3 × slots
// misplaced (weighted towards the goal: a short solution found fast, not always the shortest).
inline SolveResult SolveByFillingHoles(const Shelves& start, size_t limit = 3'000'000) {
  SolveResult result;
  using Entry = std::tuple<int, int, std::string>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::map<std::string, std::pair<std::string, ShelfMove>> parent;
  std::map<std::string, int> depth;
  std::map<std::string, Shelves> states;
  const std::string k0 = Key(start);
  parent[k0] = {"", {}};
  depth[k0] = 0;
  states[k0] = start;
  open.emplace(Misplaced(start), 0, k0);
  std::string goal;
  while (!open.empty() && states.size() < limit) {
    auto [f, g, k] = open.top();
    open.pop();
    if (g != depth[k]) continue;
    const Shelves s = states[k];
    const int complete = CompleteShelves(s);
    result.maxCompleteSeen = std::max(result.maxCompleteSeen, complete);
    if (complete == 3) {
      goal = k;
      break;
    }
    for (const ShelfMove& m : AllMoves(s, true)) {
      auto next = ApplyMove(s, m);
      if (!next) continue;
      const std::string nk = Key(*next);
      auto it = depth.find(nk);
      if (it != depth.end() && it->second <= g + 1) continue;
      depth[nk] = g + 1;
      parent[nk] = {k, m};
      states[nk] = *next;
      result.maxCompleteSeen = std::max(result.maxCompleteSeen, CompleteShelves(*next));
      open.emplace(g + 1 + 3 * Misplaced(*next), g + 1, nk);
    }
  }
  result.visited = states.size();
  if (goal.empty()) return result;
  for (std::string k = goal; !parent[k].first.empty(); k = parent[k].first) result.moves.push_back(parent[k].second);
  std::reverse(result.moves.begin(), result.moves.end());
  result.solved = true;
  return result;
}

// The shipped level's winning moves: breadth-first for the small levels, filling holes otherwise.
inline SolveResult SolveLevel(const Shelves& start) {
  int balls = 0;
  for (const auto& s : start) balls += static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c != '.'; }));
  return balls <= 12 ? SolveBreadthFirst(start) : SolveByFillingHoles(start);
}

}  // namespace sort_it_test
