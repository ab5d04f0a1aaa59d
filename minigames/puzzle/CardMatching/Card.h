/*
 * Holds a card's type, its selected flag and its resting pose, and declares the motions that leave
 * and regain that pose.
 */
#pragma once
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/puzzle/CardMatching/CardTypes.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Basketball::CardMatching {

// One card and its motions: flip up and lift, shake, return, and the preview at the start.
class Card : public engine::Component {
 public:
  static constexpr float FLIP_TIME = 0.2f;
  static constexpr float LIFT = 0.5f;
  static constexpr float SHAKE_TIME = 0.4f;
  static constexpr float PREVIEW_TIME = 1.8f;
  // Half a turn about x from the layout's face-down {180, 90, 0}; y stays at 90, so the card rolls
  // over without swinging round.
  static inline const engine::Vector3 FACE_UP_EULER{360, 90, 0};

  CardTypes cardType = CardTypes::TypeOne;
  std::shared_ptr<engine::Texture> sprite;
  bool isSelected = false;
  engine::Vector3 _initialPosition;
  engine::Vector3 _initialRotation;
  engine::Ref<engine::MeshRenderer> cardFace;

  bool isInitialAnimEnd() const { return initialAnimEnd_; }

  void OnCardSelected();
  void OnWrongMatch();
  void ComeBackInitialPosition();
  void PlayInitialCardAnim();

  void Awake() override;

 private:
  engine::Routine InitialCardAnimRoutine();

  // Set once the preview's return has had its FLIP_TIME; CardController waits for it on the last
  // card before it opens play.
  bool initialAnimEnd_ = false;
};

}  // namespace Basketball::CardMatching
