#pragma once
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// The stretch of a clip that a playhead crossed in one update, in unwrapped seconds from the clip
// start (a looping clip's second loop runs from length to 2 x length). Events fire in the
// half-open window (from, to]; a window that begins a play includes `from` itself.
struct EventWindow {
  ClipPtr clip;
  double from = 0.0;
  double to = 0.0;
  double length = 1.0;  // one loop, in seconds
  bool includeStart = false;
  bool active = false;
};

// At most this many loops of events fire in one update; a longer jump fires only the last ones.
inline constexpr int kMaxEventLoopsPerUpdate = 100;

// Calls `emit(event)` for each event of the window's clip that the playhead crossed, in playback
// order (backwards when to < from), repeating on every loop of a looping clip.
template <class F>
void ForEachCrossedEvent(const EventWindow& w, F&& emit);

// Sends every crossed event to `target` (every component that registered the name, enabled or
// not). An event nobody registered is warned about once per name and clip.
void FireClipEvents(GameObject& target, const EventWindow& window);

template <class F>
void ForEachCrossedEvent(const EventWindow& w, F&& emit) {
  if (!w.active || !w.clip) return;
  const auto& events = w.clip->Events();
  if (events.empty()) return;
  const double length = w.length > 0.0 ? w.length : 0.0;
  const bool forward = w.to >= w.from;
  const double lo = forward ? w.from : w.to;
  const double hi = forward ? w.to : w.from;
  if (lo == hi && !w.includeStart) return;
  // Forward: (from, to], or [from, to] at a start. Backward: [to, from), or [to, from].
  auto inside = [&](double t) {
    if (forward) return (w.includeStart ? t >= lo : t > lo) && t <= hi;
    return t >= lo && (w.includeStart ? t <= hi : t < hi);
  };
  if (!w.clip->Loop() || length <= 0.0) {
    // Outside the clip the playhead is held at an end and crosses nothing more.
    const double a = std::clamp(lo, 0.0, length), b = std::clamp(hi, 0.0, length);
    if (a == b && !w.includeStart) return;
    const size_t n = events.size();
    for (size_t k = 0; k < n; ++k) {
      const AnimationEvent& e = events[forward ? k : n - 1 - k];
      const bool in = forward ? (w.includeStart ? e.time >= a : e.time > a) && e.time <= b
                              : e.time >= a && (w.includeStart ? e.time <= b : e.time < b);
      if (in) emit(e);
    }
    return;
  }
  double firstLoop = std::floor(lo / length), lastLoop = std::floor(hi / length);
  if (lastLoop - firstLoop > kMaxEventLoopsPerUpdate) {
    if (forward) firstLoop = lastLoop - kMaxEventLoopsPerUpdate;
    else lastLoop = firstLoop + kMaxEventLoopsPerUpdate;
  }
  const size_t n = events.size();
  const long loops = static_cast<long>(lastLoop - firstLoop);
  for (long step = 0; step <= loops; ++step) {
    const double loop = forward ? firstLoop + static_cast<double>(step) : lastLoop - static_cast<double>(step);
    for (size_t k = 0; k < n; ++k) {
      const AnimationEvent& e = events[forward ? k : n - 1 - k];
      if (e.time < 0.0f || e.time > length) continue;
      if (inside(loop * length + e.time)) emit(e);
    }
  }
}

}  // namespace engine
