/*
 * Builds the coin fly-in content in code and hands it to the UI module: two generated disc
 * sprites, a coin prefab, a stretched parent on the coin canvas and a short pulse clip on the
 * counter. BuildCoinContent drives the work and the helpers above it make the pieces. The counter
 * label must already carry its RichText, since that component is looked up here and not added.
 */
#include "template/coins/CoinContent.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "template/coins/SpawnedCoin.h"
#include "template/ui/UIModule.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

// A filled disc on a transparent square.
std::shared_ptr<Sprite> DiscSprite(const char* name, Color color) {
  constexpr int kSize = 32;
  auto texture = std::make_shared<Texture2D>(kSize, kSize);
  const float r = kSize * 0.5f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres: x = 0 gives 0.5 - 16 = -15.5 and x = 31 gives +15.5, so the
      // disc is symmetric.
      const float dx = static_cast<float>(x) + 0.5f - r;
      const float dy = static_cast<float>(y) + 0.5f - r;
      texture->SetPixel(x, y, dx * dx + dy * dy <= r * r ? color : Color(0, 0, 0, 0));
    }
  }
  texture->Apply();
  auto sprite = Sprite::Create(texture);
  sprite->name = name;
  return sprite;
}

void BuildSpawnedCoin(GameObject& root) {
  RectTransform::Of(root).SetSizeDelta({70, 70});
  auto* image = root.AddComponent<Image>();
  image->SetRaycastTarget(false);
  root.AddComponent<SpawnedCoin>()->coinIcon = image;
}

ClipPtr BumpClip() {
  auto clip = std::make_shared<AnimationClip>("TotalCoinsBump", 0.2f, false);
  for (auto axis : {AnimatedProperty::ScaleX(), AnimatedProperty::ScaleY()}) {
    // The first and last keys are both 1, so the label ends each bump at its normal size.
    clip->SetCurve("", axis, AnimationCurve({{0, 1}, {0.1f, 1.2f}, {0.2f, 1}}));
  }
  return clip;
}

}  // namespace

void BuildCoinContent(UIModule& ui, GameObject& coinCanvas, GameObject& totalCoinsLabel) {
  // Time runs over the flight from 0 to 1: the coin pops up to 1.2 at 30% of the way and shrinks
  // to nothing as it lands.
  ui.collectedCoinsScaleCurve = AnimationCurve({{0, 0}, {0.3f, 1.2f}, {1, 0}});
  ui.m_spawnedCoinsPositiveColors = {Color(1.0f, 0.84f, 0.0f, 1.0f), Color(1.0f, 0.76f, 0.15f, 1.0f),
                                     Color(0.96f, 0.9f, 0.35f, 1.0f)};
  ui.m_spawnedCoinsNegativeColor = Color::Red();
  // White discs, so the gold colours tint them.
  ui.m_spawnedCoinsDefaultSprite = DiscSprite("SpawnedCoin", Color::White());
  ui.m_defaultCurrencySprite = DiscSprite("Currency", Color(1.0f, 0.84f, 0.0f, 1.0f));
  ui.spawnedCoinTemplate = MakePrefab("SpawnedCoin", &BuildSpawnedCoin);

  GameObject* parent = GameObject::Create("SpawnedCoinParent", coinCanvas.GetTransform());
  RectTransform& rect = RectTransform::Of(*parent);
  rect.StretchToParent();
  ui.spawnedCoinParent = &rect;

  ui.totalCoinsText = totalCoinsLabel.GetComponent<RichText>();
  auto* bump = totalCoinsLabel.AddComponent<ClipPlayer>();
  bump->playAutomatically = false;
  bump->useUnscaledTime = true;
  bump->SetDefaultClip(BumpClip());
  ui.totalCoinsTextAnim = bump;
}

}  // namespace PlayframeNamespace
