/*
 * Moves a ball up and down under a character's hand while a timeline clip plays. The track
 * supplies a mixer, and each clip supplies a behaviour copied from its template with the hand
 * resolved through the director. Every frame the mixer asks the active behaviours for a height and
 * takes x and z from the hand.
 */
#include "shell/timeline/BallDribble.h"

#include <string>

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"

float BallDribbleBehaviour::HeightAt(float clipTime, float duration) const {
  // The last dribbleEnd seconds hold the ball at the top; offset brings that forward too. With
  // duration 4, offset 0.5 and dribbleEnd 0.5 it starts just after clip time 3.
  if (duration < offset + clipTime + dribbleEnd) return yMax;
  // 0/0 would put NaN into the ball's position.
  if (!(interval > 0.0f)) return yMin;
  // Rises for one interval and falls for the next: with interval 0.5, a time of 0.75 gives p =
  // 0.25, halfway up.
  const float p = engine::Mathf::PingPong(offset + clipTime, interval);
  return yMin + (yMax - yMin) * engine::Mathf::Clamp01(p / interval);
}

std::unique_ptr<engine::PlayableBehaviour> BallDribbleClip::CreatePlayable(engine::PlayableDirector& director,
                                                                           engine::GameObject&) const {
  auto behaviour = std::make_unique<BallDribbleBehaviour>(templateBehaviour);
  behaviour->playerHandPos = playerHandPos.Resolve(director);
  if (!(behaviour->interval > 0.0f)) {
    engine::Log::Error("BallDribbleClip on '" + director.Name() + "': interval " + std::to_string(behaviour->interval) +
                       " is not positive; the ball is held at yMin");
  }
  return behaviour;
}

void BallDribbleMixerBehaviour::ProcessFrame(const engine::FrameInfo&, engine::Object* binding) {
  auto* ball = dynamic_cast<engine::Transform*>(binding);
  if (!ball) return;
  for (int i = 0; i < InputCount(); ++i) {
    if (!(GetInputWeight(i) > shell::timeline::kTrackEpsilon)) continue;
    auto* behaviour = GetInputBehaviour<BallDribbleBehaviour>(i);
    if (!behaviour) continue;
    engine::Transform* hand = behaviour->playerHandPos.Get();
    if (!hand) continue;
    const engine::PlayableInput& input = GetInput(i);
    const engine::Vector3 h = hand->Position();
    const float y = behaviour->HeightAt(static_cast<float>(input.localTime), static_cast<float>(input.duration));
    ball->SetPosition({h.x, y, h.z});
  }
}

std::unique_ptr<engine::TrackMixer> BallDribbleTrack::CreateTrackMixer(engine::PlayableDirector&,
                                                                     engine::GameObject&) const {
  return std::make_unique<BallDribbleMixerBehaviour>();
}
