#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "template/widgets/SlicedFill.h"

namespace PlayframeNamespace {

// A nine-sliced sprite filled up to a fraction along one direction, so a rounded bar fills without
// squashing its ends. Touches can be limited to opaque pixels, and never land on the unfilled part.
class SlicedFilledImage : public engine::Graphic {
 public:
  const std::shared_ptr<engine::Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<engine::Sprite> value);
  const std::shared_ptr<engine::Sprite>& overrideSprite() const { return m_OverrideSprite; }
  void SetOverrideSprite(std::shared_ptr<engine::Sprite> value);
  const engine::Sprite* activeSprite() const { return m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get(); }
  bool hasBorder() const;

  FillDirection fillDirection() const { return m_FillDirection; }
  void SetFillDirection(FillDirection value);
  float fillAmount() const { return m_FillAmount; }
  // Clamped to 0..1; NaN is refused.
  void SetFillAmount(float value);
  bool fillCenter() const { return m_FillCenter; }
  void SetFillCenter(bool value);
  float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float value);
  float pixelsPerUnit() const;

  float alphaHitTestMinimumThreshold = 0;

  void PopulateMesh(engine::UiMesh& mesh) override;
  bool IsRaycastLocationValid(const engine::Vector2& local) const override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Sprites of atlases that load late would be rebuilt once their texture arrives; the engine
  // loads every texture up front, so there is nothing to wait for.
  void TrackSprite() {}

  SlicedFillSprite SpriteData() const;

  std::shared_ptr<engine::Sprite> m_Sprite;
  std::shared_ptr<engine::Sprite> m_OverrideSprite;
  FillDirection m_FillDirection = FillDirection::Right;
  float m_FillAmount = 1;
  bool m_FillCenter = true;
  float m_PixelsPerUnitMultiplier = 1;
};

}  // namespace PlayframeNamespace
