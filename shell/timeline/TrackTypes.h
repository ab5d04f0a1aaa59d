#pragma once
#include <limits>
#include <string>

#include "engine/anim/timeline/PlayableDirector.h"

namespace shell::timeline {

// The tracks' "float epsilon" is the smallest positive float, so a clip whose normalised time or
// weight is 0 (not started, or not blended in) is skipped and any positive one counts.
inline constexpr float kTrackEpsilon = std::numeric_limits<float>::denorm_min();

// A scene object a clip asset names; resolved through the playing director's references when the
// sequence is built (null when unset, unknown or of another kind).
template <class T>
struct ExposedReference {
  std::string exposedName;
  T* Resolve(const engine::PlayableDirector& director) const {
    return exposedName.empty() ? nullptr : director.GetReference<T>(exposedName);
  }
};

}  // namespace shell::timeline
