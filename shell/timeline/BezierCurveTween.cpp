/*
 * Moves a bound transform along splines by the director's clock rather than by blend weights.
 * Building the sequence copies a clip's template and looks up its spline; the track gives the
 * mixer the director and its clip list. ProcessFrame then walks the clips in track order and
 * writes the pose directly, so the last started clip with a spline wins.
 */
#include "shell/timeline/BezierCurveTween.h"

#include <algorithm>

#include "engine/core/math/Quaternion.h"
#include "engine/core/object/Transform.h"

std::unique_ptr<engine::PlayableBehaviour> BezierCurveTweenClip::CreatePlayable(engine::PlayableDirector& director,
                                                                                engine::GameObject&) const {
  auto behaviour = std::make_unique<BezierCurveTweenBehaviour>(templateBehaviour);
  behaviour->spline = spline.Resolve(director);
  return behaviour;
}

void BezierCurveTweenMixerBehaviour::ProcessFrame(const engine::FrameInfo&, engine::Object* binding) {
  auto* transform = dynamic_cast<engine::Transform*>(binding);
  if (!transform || !director) return;
  const double time = director->Time();
  const int count = std::min(InputCount(), static_cast<int>(clips.size()));
  for (int i = 0; i < count; ++i) {
    const engine::TimelineClip* clip = clips[static_cast<size_t>(i)];
    auto* behaviour = GetInputBehaviour<BezierCurveTweenBehaviour>(i);
    if (!clip || !behaviour) continue;
    // A clip that starts at 1 and lasts 2 gives 0.5 at time 2. At 3.5 it gives 1.25, cut to 1
    // below, so a finished clip goes on holding its end point.
    float t = static_cast<float>((time - clip->start) / clip->duration);
    // Not started (a zero-length clip gives NaN or infinity here: NaN fails the test, +inf clamps to 1).
    if (!(t > shell::timeline::kTrackEpsilon)) continue;
    t = std::min(t, 1.0f);
    engine::BezierSpline* spline = behaviour->spline.Get();
    if (!spline) continue;
    transform->SetPosition(spline->GetPoint(t));
    if (behaviour->matchRotation) transform->SetRotation(engine::Quaternion::LookRotation(spline->GetTangent(t)));
  }
}

std::unique_ptr<engine::TrackMixer> BezierCurveTweenTrack::CreateTrackMixer(engine::PlayableDirector& director,
                                                                          engine::GameObject&) const {
  auto mixer = std::make_unique<BezierCurveTweenMixerBehaviour>();
  mixer->director = &director;
  mixer->clips.reserve(Clips().size());
  // The pointers are borrowed from the track, in its order, because ProcessFrame pairs input i
  // with clips[i].
  for (const auto& clip : Clips()) mixer->clips.push_back(clip.get());
  return mixer;
}
