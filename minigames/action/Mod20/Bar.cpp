/*
 * Fills a meter from the spin of the ball and ends the game when it is full. Start finds the fill
 * image two levels down and takes the ball from the manager if none was set; Update then turns the
 * speed into a target that the image follows gradually.
 */
#include "minigames/action/Mod20/Bar.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "minigames/action/Mod20/GameManager.h"

namespace Basketball::Mod20 {

using namespace engine;

void Bar::Start() {
  Transform* frame = GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : nullptr;
  Transform* fill = frame && frame->ChildCount() > 0 ? frame->GetChild(0) : nullptr;
  bar = fill ? fill->GetGameObject()->GetComponent<Image>() : nullptr;
  if (!bar) Log::Error("Mod20: the meter has no fill image");
  if (!ballRb) {
    if (GameManager* manager = GameManager::Instance().Get(); manager && manager->Basketball) {
      ballRb = manager->Basketball->GetComponent<Rigidbody>();
    }
  }
  if (Rigidbody* body = ballRb.Get()) ballMaxSpeed = body->MaxAngularVelocity();
  else Log::Error("Mod20: the meter has no ball");
}

void Bar::Update() {
  Image* image = bar.Get();
  Rigidbody* body = ballRb.Get();
  GameManager* manager = GameManager::Instance().Get();
  if (!image || !body || !manager) return;
  ballSpeed = std::fabs(body->AngularVelocity().y);
  ballFillSpeed = Time::DeltaTime() / manager->TimeToFillBar;
  // With a maximum of 15, speed 9 aims at 9 / 15 / 1.2 = 0.5. Below 14 the target stays under
  // 0.78, so only a spin within 1 of the maximum, which adds up over time, can fill the meter.
  if (ballSpeed > 0 && ballMaxSpeed > ballSpeed + 1) {
    barFillAmount = ballSpeed / ballMaxSpeed / 1.2f;
  } else if (ballMaxSpeed <= ballSpeed + 1) {
    barFillAmount += ballFillSpeed;
  }
  if (image->FillAmount() >= 0.99f) {
    manager->EndGame();
    // Disabling the component keeps EndGame from being called again on the next frame.
    SetEnabled(false);
    return;
  }
  barFillAmount = Mathf::Clamp(barFillAmount, 0.0f, 1.0f);
  image->SetFillAmount(Mathf::Lerp(image->FillAmount(), barFillAmount, ballFillSpeed));
}

}  // namespace Basketball::Mod20
