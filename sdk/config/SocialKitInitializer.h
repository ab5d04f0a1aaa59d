#pragma once
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

// Starts the social-network kit and reports app activations to it, also after each resume.
class SocialKitInitializer : public AutoSingletonMono<SocialKitInitializer> {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void Init();
  void InitCallback();

  bool DidInit() const { return _didInit; }

 private:
  bool _didInit = false;
};

}  // namespace zorvat
