#pragma once
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "template/gallery/GalleryConfiguration.h"

namespace engine {
class GameObject;
class Image;
class RichText;
}  // namespace engine

namespace PlayframeNamespace {

// A level's button in the gallery grid.
class GalleryItem : public engine::Component {
 public:
  static constexpr engine::Color kDefaultLockedColor{0.5f, 0.5f, 0.5f, 1.0f};

  const engine::Ref<engine::Image>& Background() const { return m_background; }
  const GalleryConfiguration::LevelHolder* Level() const { return level_; }
  bool IsUnlocked() const { return isUnlocked_; }

  // A score of 0 or more shows the level unlocked with "Score: <n>%"; below 0 it is locked, tinted
  // with the gallery's locked colour, with "Score: -" and the lock icon.
  void Initialize(const GalleryConfiguration::LevelHolder* level, int highscore);
  static std::string HighscoreText(int highscore);

  engine::Ref<engine::Image> m_background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::RichText> highscoreText;
  engine::Ref<engine::GameObject> lockIcon;

 private:
  const GalleryConfiguration::LevelHolder* level_ = nullptr;
  bool isUnlocked_ = false;
};

}  // namespace PlayframeNamespace
