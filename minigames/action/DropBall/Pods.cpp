/*
 * Prints a pod's base score on its label at start and, when a ball enters the pod's trigger, turns
 * it into a haptic, a score, particles and perhaps the end of the level. Retagging the ball ties
 * these together: the tag test at the top turns away a ball that has already paid, and the search
 * for a remaining "Ball" at the bottom no longer finds it.
 */
#include "minigames/action/DropBall/Pods.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/action/DropBall/Basketball.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/Hook.h"
#include "minigames/action/DropBall/WorldLabel.h"

namespace Basketball::DropBall {

using namespace engine;

void Pods::Start() {
  if (GetTransform()->ChildCount() == 0) Log::Error("DropBall: a pod has no coin origin (child 0)");
  if (WorldLabel* label = txtPoint.Get()) {
    char buffer[16];
    // The longest int32_t, a minus sign and ten digits, takes 12 bytes with its terminator, so 16
    // cannot truncate.
    const int n = std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(baseScore));
    label->SetText(std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0));
  } else {
    Log::Error("DropBall: a pod has no label");
  }
}

// With base 10, a multiplier of 1.25 gives 12.5 and so 12.
int32_t Pods::CalculateScore(float multiplier) const { return Mathf::RoundToInt(static_cast<float>(baseScore) * multiplier); }

void Pods::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Ball")) return;
  Haptics::Play(HapticKind::Soft);
  GameObject* object = other.GetGameObject();
  object->SetTag("Garbage");
  auto* ball = other.GetComponent<Basketball>();
  const int32_t score = CalculateScore(ball ? ball->Ball_ScoreMultiplier : 1.0f);

  GameManager* manager = GameManager::Instance().Get();
  if (manager) {
    // Stays empty without a main camera or a child 0; the score is added all the same.
    std::optional<Vector2> point;
    Camera* camera = Camera::Main();
    if (camera && GetTransform()->ChildCount() > 0) {
      const Vector3 screen = camera->WorldToScreenPoint(GetTransform()->GetChild(0)->Position());
      point = Vector2(screen.x, screen.y);
    }
    // The points go in before the end check below, so the last ball's are added before
    // LevelComplete runs.
    manager->AddScore(score, point);
  }
  if (ParticleSystem* particles = scoreParticles.Get()) particles->Play();
  if (ball) ball->CheckFall();

  // The level ends only after the last ball: none left to show, none in the claw, none in play.
  if (!manager || GameObject::FindWithTag("Ball")) return;
  Hook* hook = Hook::Instance().Get();
  if (manager->CurrentBallCount == 0 && (!hook || !hook->Ball)) manager->LevelComplete();
}

}  // namespace Basketball::DropBall
