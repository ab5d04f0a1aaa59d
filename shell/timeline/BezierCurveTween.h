/*
 * Declares the track that carries a transform along a Bezier spline. The clip asset holds the
 * settings and the name of a scene spline; CreatePlayable turns them into a behaviour with the
 * spline resolved. The mixer works from absolute time, so CreateTrackMixer must give it the
 * director and the clips before its first frame.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/BezierSpline.h"
#include "shell/timeline/TrackTypes.h"

// Moves the bound transform along a Bezier spline over each clip's time.
class BezierCurveTweenBehaviour : public engine::PlayableBehaviour {
 public:
  engine::Ref<engine::BezierSpline> spline;
  bool matchRotation = false;  // also look along the spline's tangent
};

class BezierCurveTweenClip : public engine::PlayableAsset {
 public:
  BezierCurveTweenBehaviour templateBehaviour;
  // Its resolved object replaces the template's spline in the built copy, null included.
  shell::timeline::ExposedReference<engine::BezierSpline> spline;

  std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableDirector& director,
                                                            engine::GameObject& owner) const override;
};

class BezierCurveTweenMixerBehaviour : public engine::TrackMixer {
 public:
  // Borrowed, not owned; ProcessFrame leaves the transform alone while it is null.
  engine::PlayableDirector* director = nullptr;
  std::vector<const engine::TimelineClip*> clips;  // the track's clips, input i is clips[i]

  void ProcessFrame(const engine::FrameInfo& info, engine::Object* binding) override;
};

class BezierCurveTweenTrack : public engine::TrackAsset {
 public:
  using TrackAsset::TrackAsset;
  std::unique_ptr<engine::TrackMixer> CreateTrackMixer(engine::PlayableDirector& director,
                                                       engine::GameObject& owner) const override;
};
