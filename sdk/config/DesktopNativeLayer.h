#pragma once
#include "engine/core/object/Component.h"

namespace zorvat {

// Stands in for the phone's native layer on the desktop: when the window loses focus it sends
// "TriggerOnPause" to the object named "Zorvat", and "ApplicationWillEnterForeground" when focus
// comes back, by method name as the native layer would.
class DesktopNativeLayer : public engine::Component {
 public:
  static constexpr const char* kObjectName = "_Zorvat_NativeLayer";

  void Awake() override;
  void OnApplicationFocus(bool focused) override;

  int Sent() const { return sent_; }

 private:
  bool focused_ = true;
  int sent_ = 0;
};

}  // namespace zorvat
