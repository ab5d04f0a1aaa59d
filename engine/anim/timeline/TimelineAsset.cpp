/*
 * Builds and queries the shared timeline description: AddClip fills a track, and the EndTime of
 * each track feeds Duration, which the director uses as its wrap point.
 */
#include "engine/anim/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log/Logger.h"

namespace engine {

TimelineClip& TrackAsset::AddClip(std::shared_ptr<const PlayableAsset> asset, double start, double duration) {
  if (!std::isfinite(start) || start < 0.0) {
    Log::Error("Timeline track '" + name_ + "': clip start " + std::to_string(start) + " is not valid; using 0");
    start = 0.0;
  }
  if (!std::isfinite(duration) || duration < 0.0) {
    Log::Error("Timeline track '" + name_ + "': clip duration " + std::to_string(duration) + " is not valid; using 0");
    duration = 0.0;
  }
  auto clip = std::make_unique<TimelineClip>();
  clip->start = start;
  clip->duration = duration;
  clip->asset = std::move(asset);
  // Kept in start order, so that input i is the i-th clip in time.
  auto at = std::upper_bound(clips_.begin(), clips_.end(), start,
                             [](double s, const std::unique_ptr<TimelineClip>& c) { return s < c->start; });
  // Clips with equal starts keep the order they were added in. Each clip has its own allocation,
  // so the returned reference survives later inserts. Editing start through it does not re-sort
  // the track.
  return **clips_.insert(at, std::move(clip));
}

std::unique_ptr<TrackMixer> TrackAsset::CreateTrackMixer(PlayableDirector&, GameObject&) const {
  return std::make_unique<TrackMixer>();
}

double TrackAsset::EndTime() const {
  double end = 0.0;
  for (auto& c : clips_) end = std::max(end, c->End());
  return end;
}

const TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
  for (auto& t : tracks_) {
    if (t->Name() == name) return t.get();
  }
  return nullptr;
}

double TimelineAsset::Duration() const {
  // A fixed length wins even when clips run past it; zero, negative or non-finite values fall back
  // to the latest track end.
  if (fixedDuration > 0.0 && std::isfinite(fixedDuration)) return fixedDuration;
  double end = 0.0;
  for (auto& t : tracks_) end = std::max(end, t->EndTime());
  return end;
}

}  // namespace engine
