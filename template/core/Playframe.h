#pragma once
#include <string>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace PlayframeNamespace {
class AdsModule;
class AnalyticsModule;
class AnimationModule;
class AudioModule;
class GalleryModule;
class ShopModule;
class UIModule;
}  // namespace PlayframeNamespace

// The template's persistent hub: made from the object template "Playframe" before the first scene,
// it publishes the modules and the session's app versions.
class Playframe : public SingletonBehaviour<Playframe> {
 public:
  static constexpr const char* PREFS_GAME_VERSION = "P_GameVersion";
  static constexpr const char* TEMPLATE_NAME = "Playframe";

  struct SessionVersion {
    std::string previousVersion;
    std::string currentVersion;
    SessionVersion() = default;
    SessionVersion(std::string previous, std::string current)
        : previousVersion(std::move(previous)), currentVersion(std::move(current)) {}
  };

  // The start-up hook (before the first scene): instantiates "Playframe" and keeps it across loads.
  // A missing template throws, which stops the hook with "object template 'Playframe' not found".
  static void Initialize();

  // The published modules; null before the hub's creation handler and when a module is absent.
  static PlayframeNamespace::AdsModule* Ads();
  static PlayframeNamespace::AnalyticsModule* Analytics();
  static PlayframeNamespace::AnimationModule* Animation();
  static PlayframeNamespace::AudioModule* Audio();
  static PlayframeNamespace::GalleryModule* Gallery();
  static PlayframeNamespace::ShopModule* Shop();
  static PlayframeNamespace::UIModule* UI();
  static SessionVersion Session();

  // Set in the object template; analytics and animation are made by the hub when empty.
  engine::Ref<PlayframeNamespace::AdsModule> adsModule;
  engine::Ref<PlayframeNamespace::AnalyticsModule> analyticsModule;
  engine::Ref<PlayframeNamespace::AnimationModule> animationModule;
  engine::Ref<PlayframeNamespace::AudioModule> audioModule;
  engine::Ref<PlayframeNamespace::GalleryModule> galleryModule;
  engine::Ref<PlayframeNamespace::ShopModule> shopModule;
  engine::Ref<PlayframeNamespace::UIModule> uiModule;

  void Awake() override;
  void Start() override;
  void OnLevelClosed() override;

 private:
  void CreateMissingModules();
  void Publish();
  void ReadVersions();
  void DetachChildren();
};
