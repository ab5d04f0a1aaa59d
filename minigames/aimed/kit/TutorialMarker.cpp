/*
 * Builds the tutorial's hand image and its text line as UI objects under a given parent. Both put
 * the two anchors on one point, so the size passed in is the rectangle's own size whatever the
 * parent measures, and both switch raycasts off so that a press reaches what lies beneath.
 */
#include "minigames/aimed/kit/TutorialMarker.h"

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Brisko::AimedShot {

using namespace engine;

GameObject* BuildTutorialMarker(Transform* parent, const std::string& name, Vector2 anchor, Vector2 size, ClipPtr clip,
                                const Color& colour, bool active) {
  GameObject* hand = GameObject::Create(name, parent, active);
  RectTransform& rect = RectTransform::Of(*hand);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  auto* image = hand->AddComponent<Image>();
  image->SetRaycastTarget(false);
  image->SetColor(colour);
  // Without a clip no player is added and the hand stays still; with one, the shared pointer is
  // moved into the player.
  if (clip) {
    auto* player = hand->AddComponent<ClipPlayer>();
    player->AddClip(std::move(clip));
    player->useUnscaledTime = true;
  }
  return hand;
}

RichText* BuildTutorialText(Transform* parent, const std::string& name, Vector2 anchor, Vector2 size, float fontSize,
                            const std::string& text) {
  GameObject* label = GameObject::Create(name, parent);
  RectTransform& rect = RectTransform::Of(*label);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  auto* line = label->AddComponent<RichText>();
  line->SetFontSize(fontSize);
  line->SetAlignment(TextAnchor::MiddleCenter);
  line->SetColor(Color(1, 1, 1, 1));
  line->SetRaycastTarget(false);
  line->SetText(text);
  return line;
}

}  // namespace Brisko::AimedShot
