/*
 * Holds one scene's identity and its list of roots; the public side only reads, while World and
 * SceneManager may write the private fields as friends.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/scene/SceneId.h"

namespace engine {

class GameObject;

// A loaded scene: its name, build index and root objects in order.
class Scene {
 public:
  SceneId Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<GameObject*>& Roots() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class World;
  friend class SceneManager;
  SceneId id_;
  std::string name_;
  std::string path_;
  int buildIndex_ = -1;
  bool loaded_ = false;
  // Plain pointers: copying or destroying a Scene leaves the objects themselves alone.
  std::vector<GameObject*> roots_;
};

}  // namespace engine
