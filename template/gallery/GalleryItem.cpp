/*
 * Fills one grid button from a level and its score. The sign of the score alone decides between
 * the locked and unlocked look, and each widget reference is checked first, so a button may lack
 * some of them.
 */
#include "template/gallery/GalleryItem.h"

#include "engine/core/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "template/core/Playframe.h"
#include "template/gallery/GalleryModule.h"

namespace PlayframeNamespace {

std::string GalleryItem::HighscoreText(int highscore) {
  return highscore < 0 ? std::string("Score: -") : "Score: " + std::to_string(highscore) + "%";
}

// The level pointer is kept, not owned, so its catalogue entry must outlive this use.
void GalleryItem::Initialize(const GalleryConfiguration::LevelHolder* level, int highscore) {
  level_ = level;
  isUnlocked_ = highscore >= 0;
  GalleryModule* gallery = Playframe::Gallery();
  const engine::Color locked = gallery ? gallery->LockedItemColor() : kDefaultLockedColor;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(level ? level->Icon : nullptr);
    image->SetColor(isUnlocked_ ? engine::Color::White() : locked);
  }
  if (engine::RichText* text = highscoreText.Get()) text->SetText(HighscoreText(highscore));
  if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!isUnlocked_);
}

}  // namespace PlayframeNamespace
