#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace engine {

class Animator;
class AnimationClip;
class ClipPlayer;
class PlayableDirector;
class VirtualCamera;

// The objects a runner steps. Removal during a pass leaves a hole that is closed after it, so
// components may switch each other off from their own callbacks.
template <class T>
class RunList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    for (auto& slot : items_) {
      if (slot == item) slot = nullptr, holes_ = true;
    }
    if (depth_ == 0) Compact();
  }
  template <class F>
  void ForEach(F&& visit) {
    ++depth_;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (T* item = items_[i]) visit(*item);
    }
    if (--depth_ == 0) Compact();
  }
  size_t Size() const { return items_.size(); }

 private:
  void Compact() {
    if (!holes_) return;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    holes_ = false;
  }
  std::vector<T*> items_;
  int depth_ = 0;
  bool holes_ = false;
};

// Steps everything animated, after the tweens and before late update: animators (per frame or
// per fixed step), plain clip players, then timeline directors, so a timeline has the last word
// on what it animates. Virtual cameras follow their targets after late update.
class AnimationRunner : public Subsystem {
 public:
  static constexpr int priority = -50;

  void OnFixedStep(float dt) override;
  void OnAnimate() override;
  void OnLateFrame() override;

  RunList<Animator>& Animators() { return animators_; }
  RunList<ClipPlayer>& Players() { return players_; }
  RunList<PlayableDirector>& Directors() { return directors_; }
  RunList<VirtualCamera>& Cameras() { return cameras_; }

  // True the first time a clip event or signal (of `source`) names a method that nobody registered.
  bool FirstMissingReceiver(const void* source, std::string_view method);

 private:
  RunList<Animator> animators_;
  RunList<ClipPlayer> players_;
  RunList<PlayableDirector> directors_;
  RunList<VirtualCamera> cameras_;
  std::vector<std::pair<const void*, std::string>> warned_;
};

}  // namespace engine
