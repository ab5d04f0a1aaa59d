#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/world/Subsystem.h"
#include "template/anim/IAnimationSystem.h"
#include "template/util/BetterWaitForSeconds.h"

template <class T> class SingletonBehaviour;

namespace PlayframeNamespace {
class AdsModule;
class AnalyticsModule;
class AnimationModule;
class AudioModule;
class GalleryModule;
class ShopModule;
class UIModule;
}  // namespace PlayframeNamespace

// Everything the template would otherwise keep in statics: the singleton registry and instances,
// the hub's published modules and session, the wait stacks and the job systems. It is a world
// service, so a fresh world (every test) starts from a clean template.
struct TemplateState : engine::Service {
  TemplateState();
  ~TemplateState() override;

  // The current world's state, made on first use.
  static TemplateState& Current();

  // --- scene singletons ---
  std::vector<engine::Ref<SingletonBehaviour<void>>> singletons;
  std::unordered_map<std::type_index, engine::Ref<SingletonBehaviour<void>>> instances;

  // --- the hub's published modules ---
  engine::Ref<PlayframeNamespace::AdsModule> ads;
  engine::Ref<PlayframeNamespace::AnalyticsModule> analytics;
  engine::Ref<PlayframeNamespace::AnimationModule> animation;
  engine::Ref<PlayframeNamespace::AudioModule> audio;
  engine::Ref<PlayframeNamespace::GalleryModule> gallery;
  engine::Ref<PlayframeNamespace::ShopModule> shop;
  engine::Ref<PlayframeNamespace::UIModule> ui;
  std::string previousVersion;
  std::string currentVersion;

  // --- pooled waits: the store owns every wait; the stacks only point at idle ones ---
  std::vector<std::unique_ptr<BetterWaitForSeconds::WaitForSeconds>> ownedWaits;
  std::vector<std::unique_ptr<BetterWaitForSeconds::WaitForSecondsRealtime>> ownedRealtimeWaits;
  std::vector<BetterWaitForSeconds::WaitForSeconds*> waitForSecondsPool;
  std::vector<BetterWaitForSeconds::WaitForSecondsRealtime*> waitForSecondsRealtimePool;

  // --- animation job systems, one per job class ---
  std::unordered_map<std::type_index, std::unique_ptr<PlayframeNamespace::IAnimationSystem>> animationSystems;
  // Killed systems stay alive until the world ends: one may be killed from inside its own pass.
  std::vector<std::unique_ptr<PlayframeNamespace::IAnimationSystem>> killedAnimationSystems;
};
