#pragma once
#include <memory>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace PlayframeNamespace {

// Keeps its image on the game's current currency icon (the shared Icon).
class CurrencyIconHolder : public engine::Component {
 public:
  engine::Ref<engine::Image> image;

  // None until the game sets one; setting a different sprite puts it on every live holder.
  static const std::shared_ptr<engine::Sprite>& Icon();
  static void SetIcon(std::shared_ptr<engine::Sprite> icon);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace PlayframeNamespace
