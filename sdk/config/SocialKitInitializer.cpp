/*
 * Starts the social kit and sends it an activation once it is ready. Init begins an asynchronous
 * start that ends in InitCallback, and a later resume either activates the kit again or repeats
 * the start.
 */
#include "sdk/config/SocialKitInitializer.h"

#include "engine/core/scene/SceneManager.h"
#include "sdk/config/Log.h"
#include "services/Kits.h"

namespace zorvat {

void SocialKitInitializer::Awake() {
  AutoSingletonMono::Awake();
  engine::DontDestroyOnLoad(GetGameObject());
}

void SocialKitInitializer::Init() {
  services::SocialKit& kit = services::Kits::Current().Social();
  kit.SetLimitEventUsage(false);
  engine::Ref<SocialKitInitializer> self(this);
  kit.Init([self] {
    if (self) self->InitCallback();
  });
}

void SocialKitInitializer::InitCallback() {
  services::SocialKit& kit = services::Kits::Current().Social();
  if (kit.IsInitialized()) {
    _didInit = true;
    kit.ActivateApp();
    Log::Info("Social kit initialized", "InitCallback");
  } else {
    Log::Error("Failed to initialize the social kit", "InitCallback");
  }
}

void SocialKitInitializer::OnApplicationPause(bool paused) {
  // Resumes that come before the first successful start are ignored, because Init's own callback
  // will send that activation.
  if (paused || !_didInit) return;
  services::SocialKit& kit = services::Kits::Current().Social();
  if (kit.IsInitialized()) {
    kit.ActivateApp();
  } else {
    // A kit that is no longer initialized is started again; InitCallback then sends the
    // activation, so none is sent here.
    engine::Ref<SocialKitInitializer> self(this);
    kit.Init([self] {
      if (self) self->InitCallback();
    });
  }
}

}  // namespace zorvat
