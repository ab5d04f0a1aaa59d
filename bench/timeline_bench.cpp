// A playing sequence with one track of each of the game's kinds (Bezier, dribble, rotation,
// post-processing): the director's advance per frame, which should allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/BezierSpline.h"
#include "shell/timeline/BallDribble.h"
#include "shell/timeline/BezierCurveTween.h"
#include "shell/timeline/PostProcessing.h"
#include "shell/timeline/RotationTween.h"

namespace {

using namespace engine;

// Builds a timeline asset of four tracks, hands it to a manually driven director and measures one
// Advance per iteration. Clips and tracks name the objects they need by string, and the director
// resolves those names through the reference values and bindings set before Play. All clips span
// seconds 0 to 4, so each frame evaluates all four tracks together.
void BM_TimelineTracks(benchmark::State& state) {
  engine::testing::TestGame game;
  game.Boot();
  auto* spline = GameObject::Create("Spline")->AddComponent<BezierSpline>();
  spline->AddPoint({0, 0, 0});
  spline->AddPoint({4, 2, 0});
  spline->AddPoint({8, 0, 3});
  spline->AutoConstructHandles();
  Transform* hand = GameObject::Create("Hand")->GetTransform();
  Transform* mover = GameObject::Create("Mover")->GetTransform();
  Transform* ball = GameObject::Create("Ball")->GetTransform();
  Transform* door = GameObject::Create("Door")->GetTransform();

  auto asset = std::make_shared<TimelineAsset>();
  auto bezier = std::make_shared<BezierCurveTweenClip>();
  // This key must match the one given to SetReferenceValue below; "hand" on the dribble clip works
  // the same way.
  bezier->spline.exposedName = "spline";
  bezier->templateBehaviour.matchRotation = true;
  // The track name doubles as the key for SetGenericBinding, so renaming one means renaming the
  // other.
  asset->AddTrack<BezierCurveTweenTrack>("Mover").AddClip(bezier, 0, 4);
  auto dribble = std::make_shared<BallDribbleClip>();
  dribble->playerHandPos.exposedName = "hand";
  dribble->templateBehaviour.dribbleEnd = 0.5f;
  asset->AddTrack<BallDribbleTrack>("Ball").AddClip(dribble, 0, 4);
  auto rotation = std::make_shared<RotationTweenClip>();
  rotation->templateBehaviour.eulerAnglesEnd = {0, 90, 0};
  asset->AddTrack<RotationTweenTrack>("Door").AddClip(rotation, 0, 4).blendIn = 2.0;
  auto grade = std::make_shared<PostProcessingPlayable::PostProcessClip>();
  grade->postProcessProfile = std::make_shared<PostProcessProfile>();
  grade->postProcessProfile->name = "Grade";
  TimelineClip& graded = asset->AddTrack<PostProcessingPlayable::PostProcessTrack>("Grade").AddClip(grade, 0, 4);
  // With one second of blending at each end of a 4 second clip, full weight holds from second 1 to
  // 3, and a loop covers both ramps as well as the plateau.
  graded.blendIn = 1.0;
  graded.blendOut = 1.0;

  auto* director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
  director->playOnAwake = false;
  // In Manual mode time moves only through Advance, so the game's own frames can't add to it.
  director->timeUpdateMode = DirectorUpdateMode::Manual;
  // Looping keeps the sequence playing however many iterations the benchmark picks; one pass is
  // 240 frames.
  director->extrapolationMode = DirectorWrapMode::Loop;
  director->SetAsset(asset);
  director->SetReferenceValue("spline", spline);
  director->SetReferenceValue("hand", hand);
  director->SetGenericBinding("Mover", mover);
  director->SetGenericBinding("Ball", ball);
  director->SetGenericBinding("Door", door);
  director->Play();
  // 300 frames are 5 seconds, past the wrap at 4, so the first wrap also happens before counting
  // starts.
  for (int i = 0; i < 300; ++i) director->Advance(1.0 / 60.0);  // a whole loop first: measuring is steady

  AllocationTally tally;
  for (auto _ : state) {
    tally.Measure([&] { director->Advance(1.0 / 60.0); });
  }
  benchmark::DoNotOptimize(mover->Position());
  tally.Report(state);
}
BENCHMARK(BM_TimelineTracks)->Unit(benchmark::kMicrosecond);

}  // namespace
