#include "sdk/config/DesktopNativeLayer.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/scene/SceneManager.h"
#include "sdk/config/Zorvat.h"

namespace zorvat {

void DesktopNativeLayer::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void DesktopNativeLayer::OnApplicationFocus(bool focused) {
  // Only changes count: the phone reports a resign and a return, never the same state twice.
  if (focused == focused_) return;
  focused_ = focused;
  engine::GameObject* root = engine::GameObject::Find(Zorvat::kObjectName);
  if (!root) return;
  sent_ += root->SendMessage(focused ? Zorvat::Notices::ApplicationWillEnterForeground : Zorvat::Notices::TriggerOnPause);
}

}  // namespace zorvat
