#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {

class GameObject;

// One effect of a profile, with its named parameters.
struct PostProcessEffect {
  std::string name;  // "Bloom", "Vignette", "ColorGrading", ...
  bool enabled = true;
  std::vector<std::pair<std::string, float>> parameters;

  float Get(std::string_view parameter, float fallback = 0.0f) const;
  void Set(std::string_view parameter, float value);
};

// A set of effects; an asset that volumes share.
struct PostProcessProfile {
  std::string name;
  std::vector<PostProcessEffect> effects;

  PostProcessEffect* Find(std::string_view effect);
  const PostProcessEffect* Find(std::string_view effect) const;
};

// Applies a profile with a weight: everywhere when global, else inside its object's bounds. The
// front end blends the volumes by priority (higher on top) and weight.
class PostProcessVolume : public Component {
 public:
  bool isGlobal = false;
  float priority = 0.0f;
  float blendDistance = 0.0f;

  // 0..1; values outside are clamped, a non-finite one is refused (logged).
  float Weight() const { return weight_; }
  void SetWeight(float weight);

  // The shared profile; Profile() gives this volume its own copy on first call.
  const std::shared_ptr<PostProcessProfile>& SharedProfile() const { return profile_; }
  void SetSharedProfile(std::shared_ptr<PostProcessProfile> profile);
  std::shared_ptr<PostProcessProfile> Profile();

  // A new object "name" on `layer` with a global volume of that priority using the profile
  // (shared, not copied), weight 1.
  static PostProcessVolume* CreateQuick(std::string name, int layer, float priority,
                                        std::shared_ptr<PostProcessProfile> profile);

  void OnEnable() override;
  void OnDisable() override;
  ~PostProcessVolume() override;

 private:
  float weight_ = 1.0f;
  std::shared_ptr<PostProcessProfile> profile_;
  bool ownProfile_ = false;
};

}  // namespace engine
