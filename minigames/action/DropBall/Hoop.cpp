/*
 * Scores balls that enter the hoop's trigger and shows the multiplier each one earned. Start sizes
 * the scored list and the label copies from GameManager's maxBalls, so both hold one entry per
 * ball. An entering ball gets its multiplier from the unbroken run of scored indices before it;
 * ShowMultiplier then updates the fixed label and sends a free copy rising.
 */
#include "minigames/action/DropBall/Hoop.h"

#include <cstdio>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "minigames/action/DropBall/Basketball.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/WorldLabel.h"

namespace Basketball::DropBall {

using namespace engine;

namespace {

// "x" and the multiplier as a whole number, written without the heap.
void WriteMultiplier(RichText* text, WorldLabel* label, float multiplier) {
  // Sixteen bytes hold the longest case: "x", a sign, ten digits and the terminator make 13. The
  // cast drops fractions, so 2.9 reads x2.
  char buffer[16];
  const int n = std::snprintf(buffer, sizeof buffer, "x%d", static_cast<int>(multiplier));
  const std::string_view chars(buffer, n > 0 ? static_cast<size_t>(n) : 0);
  if (text) text->SetText(chars);
  if (label) label->SetText(chars);
}

}  // namespace

void Hoop::Start() {
  scoreTrigger = GetComponent<BoxCollider>();
  if (!scoreTrigger) Log::Error("DropBall: the hoop has no score trigger");
  WorldLabel* label = MultiplierUI.Get();
  txtMultiplier = label ? label->Text() : nullptr;
  if (!txtMultiplier) Log::Error("DropBall: the hoop's multiplier label has no text");
  WriteMultiplier(txtMultiplier.Get(), nullptr, Hoop_ScoreMultiplier);
  GameManager* manager = GameManager::Instance().Get();
  const int count = manager ? manager->maxBalls : 0;
  // -1 marks a ball that has not scored; a scored ball's slot holds its own index. Without a
  // manager the list is empty and OnTriggerEnter rejects the ball with an error.
  scoredBalls.assign(static_cast<size_t>(count > 0 ? count : 0), -1);
  copies_.clear();
  if (label) {
    for (int i = 0; i < count; ++i) copies_.emplace_back(WorldLabel::CopyOf(*label, "MultiplierCopy " + std::to_string(i)));
  }
}

void Hoop::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Ball")) return;
  auto* ball = other.GetComponent<Basketball>();
  // A multiplier of 1 means not yet scored. Scoring raises it, so the same ball coming in again is
  // ignored.
  if (!ball || ball->Ball_ScoreMultiplier != 1) return;
  const int32_t index = ball->Index;
  if (index < 0 || index >= static_cast<int32_t>(scoredBalls.size())) {
    Log::Error("DropBall: a ball's index lies outside the hoop's list");
    return;
  }
  float multiplier = Hoop_ScoreMultiplier;
  // Walks back until a miss. With a base of 2, ball 2 gets 4 if balls 0 and 1 both scored, but 2
  // if ball 1 missed, whatever ball 0 did.
  for (int32_t before = index - 1; before >= 0 && scoredBalls[static_cast<size_t>(before)] == before; --before) multiplier += 1;
  ball->Ball_ScoreMultiplier = multiplier;
  scoredBalls[static_cast<size_t>(index)] = index;
  ShowMultiplier(static_cast<int32_t>(multiplier));
  Haptics::Play(HapticKind::MediumImpact);
}

void Hoop::OnTriggerExit(Collider&) {
  // Whichever collider leaves turns the trigger off, with no tag check. This class does not turn
  // it on again, so a later ball can score only once something else has.
  if (BoxCollider* trigger = scoreTrigger.Get()) trigger->SetEnabled(false);
}

void Hoop::ShowMultiplier(int32_t multiplier) {
  WriteMultiplier(txtMultiplier.Get(), nullptr, static_cast<float>(multiplier));
  WorldLabel* source = MultiplierUI.Get();
  if (!source) return;
  WorldLabel* copy = nullptr;
  for (auto& c : copies_) {
    // An inactive copy is a free one. If all are still rising, no copy is shown, though the fixed
    // label already has the new number.
    if (c && !c->GetGameObject()->ActiveSelf()) {
      copy = c.Get();
      break;
    }
  }
  if (!copy) return;
  // The ring's centre: the body this trigger belongs to.
  Transform* ring = GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform();
  const Vector3 at = ring->Position();
  Transform* t = copy->GetTransform();
  // Takes x and y from the ring but keeps the source label's depth.
  t->SetPosition({at.x, at.y, source->GetTransform()->Position().z});
  t->SetRotation(Quaternion::Identity());
  // Size follows the multiplier: x2 keeps the source's scale, x3 gives 1.5 times and x4 twice.
  t->SetLocalScale(source->GetTransform()->LocalScale() * (static_cast<float>(multiplier) / 2.0f));
  WriteMultiplier(nullptr, copy, static_cast<float>(multiplier));
  copy->GetGameObject()->SetActive(true);
  GameObject* object = copy->GetGameObject();
  // Switching the copy off at the top of its rise is what frees it for reuse.
  Tweens::MoveY(t, at.y + Random::Range(0.5f, 1.0f), 1.0f).SetEase(Ease::InSine).OnComplete([object] { object->SetActive(false); });
}

}  // namespace Basketball::DropBall
