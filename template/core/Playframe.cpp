/*
 * Builds the template's persistent hub and makes its modules reachable through static getters.
 * Initialize instantiates the object template; Awake then fills in missing modules, copies the
 * references into TemplateState, records the app version and turns the hub's children into
 * persistent roots. Start hands the loaded configurations to the modules that take one. The
 * getters read TemplateState and not the hub, so what they return depends on Publish having run in
 * the current world.
 */
#include "template/core/Playframe.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/device/Haptics.h"
#include "engine/device/Screen.h"
#include "template/anim/AnimationModule.h"
#include "template/audio/AudioModule.h"
#include "template/coins/Coin3D.h"
#include "template/gallery/GalleryModule.h"
#include "template/services/AdsModule.h"
#include "template/services/AnalyticsModule.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

using namespace PlayframeNamespace;

namespace PlayframeNamespace {
// Returns null under the same conditions as Playframe::Animation().
AnimationModule* CurrentAnimationModule() { return Playframe::Animation(); }
}  // namespace PlayframeNamespace

void Playframe::Initialize() {
  engine::PrefabRef prefab = engine::World::Current().FindPrefab(TEMPLATE_NAME);
  if (!prefab) throw std::runtime_error(std::string("object template '") + TEMPLATE_NAME + "' not found");
  engine::GameObject* hub = engine::Instantiate(prefab);
  if (hub) engine::DontDestroyOnLoad(hub);
}

AdsModule* Playframe::Ads() { return TemplateState::Current().ads.Get(); }
AnalyticsModule* Playframe::Analytics() { return TemplateState::Current().analytics.Get(); }
AnimationModule* Playframe::Animation() { return TemplateState::Current().animation.Get(); }
AudioModule* Playframe::Audio() { return TemplateState::Current().audio.Get(); }
GalleryModule* Playframe::Gallery() { return TemplateState::Current().gallery.Get(); }
ShopModule* Playframe::Shop() { return TemplateState::Current().shop.Get(); }
UIModule* Playframe::UI() { return TemplateState::Current().ui.Get(); }

// Returns a copy; both strings are empty until ReadVersions has run in this world.
Playframe::SessionVersion Playframe::Session() {
  auto& state = TemplateState::Current();
  return SessionVersion(state.previousVersion, state.currentVersion);
}

// The order matters. The base call decides IsInstance, modules are created before Publish so that
// the new ones are published too, and DetachChildren comes after creation so that it also moves
// them. Analytics is initialized last, when Session() already holds both versions.
void Playframe::Awake() {
  SingletonBehaviour<Playframe>::Awake();
  // A second hub removes itself; it must not republish modules or move the first hub's children.
  if (!IsInstance()) return;
  CreateMissingModules();
  Publish();
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::Haptics::Initialize();
  (void)engine::Haptics::Enabled();
  ReadVersions();
  DetachChildren();
  if (AnalyticsModule* analytics = analyticsModule.Get()) analytics->Initialize();
}

// Fills in only analytics, animation and audio; an absent ads, gallery or shop module stays
// absent. New objects become siblings of the UI object, so DetachChildren finds them when the UI
// sits directly under the hub.
void Playframe::CreateMissingModules() {
  UIModule* ui = uiModule.Get();
  if (!ui) {
    engine::Log::Error("Playframe: the object template has no UI module; no modules are created");
    return;
  }
  engine::Transform* parent = ui->GetTransform()->Parent();
  auto make = [parent](const char* name) { return engine::GameObject::Create(name, parent); };
  if (!analyticsModule) analyticsModule = make("Analytics")->AddComponent<AnalyticsModule>();
  if (!animationModule) animationModule = make("Animation")->AddComponent<AnimationModule>();
  if (!audioModule) audioModule = make("Audio")->AddComponent<AudioModule>();
}

// Empty references are copied as well, which is why the getter of an absent module returns null.
void Playframe::Publish() {
  auto& state = TemplateState::Current();
  state.ads = adsModule;
  state.analytics = analyticsModule;
  state.animation = animationModule;
  state.audio = audioModule;
  state.gallery = galleryModule;
  state.shop = shopModule;
  state.ui = uiModule;
}

// With app version "1.2", a stored "1.1" gives the session 1.1 -> 1.2 and is overwritten, a stored
// "1.2" gives 1.2 -> 1.2 without a write, and no stored value gives 0.0 -> 1.2 with a write.
void Playframe::ReadVersions() {
  const std::string key = PREFS_GAME_VERSION;
  const std::string current = engine::Application::Version();
  std::string previous = "0.0";
  bool rewrite = true;
  if (engine::Prefs::HasKey(key)) {
    // A value of another type reads as the fallback: treat it as a different version.
    static constexpr const char* kNotAString = "\x01";
    std::string stored = engine::Prefs::GetString(key, kNotAString);
    if (stored != kNotAString) {
      previous = stored;
      rewrite = stored != current;
    }
  } else {
    // An app whose own version is "0.0" writes nothing on its first run.
    rewrite = previous != current;
  }
  if (rewrite) {
    engine::Prefs::SetString(key, current);
    engine::Prefs::Save();
  }
  auto& state = TemplateState::Current();
  state.previousVersion = previous;
  state.currentVersion = current;
  engine::Log::Info("Playframe session: " + previous + " -> " + current);
}

void Playframe::DetachChildren() {
  engine::Transform* self = GetTransform();
  // Walks backwards because unparenting a child shortens the list. With three children it visits
  // 2, 1, 0; counting upwards would skip the one that slides into the freed index.
  for (int i = self->ChildCount() - 1; i >= 0; --i) {
    engine::Transform* child = self->GetChild(i);
    child->SetParent(nullptr, false);
    // Once detached, a child is no longer kept by the hub's own persistence, so each needs its own
    // call.
    engine::DontDestroyOnLoad(child->GetGameObject());
  }
}

// A missing module or configuration asset is passed over without an error, and the module keeps
// the configuration it had.
void Playframe::Start() {
  if (AdsModule* ads = adsModule.Get()) {
    if (auto config = engine::Assets::TryLoad<AdsConfiguration>("AdsConfiguration")) ads->SetConfiguration(config);
  }
  if (GalleryModule* gallery = galleryModule.Get()) {
    if (auto config = engine::Assets::TryLoad<GalleryConfiguration>("GalleryConfiguration")) gallery->SetConfiguration(config);
  }
  if (ShopModule* shop = shopModule.Get()) {
    if (auto config = engine::Assets::TryLoad<ShopConfiguration>("ShopConfiguration")) shop->SetConfiguration(config);
  }
}

void Playframe::OnLevelClosed() {
  if (AnimationModule* animation = animationModule.Get()) animation->Clear(false);
  // Pooled 3D coins live in the closing scene; keep them for the next one.
  if (auto* pool = Coin3D::ExistingPool()) pool->DontDestroyOnLoad();
}
