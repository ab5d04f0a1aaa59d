#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Texture;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins per method (the int stored in Image::FillOrigin).
struct FillOrigin {
  enum Horizontal { Left = 0, Right = 1 };
  enum Vertical { Bottom = 0, Top = 1 };
  enum Radial90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum Radial180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
  enum Radial360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };
};

// A sprite in a rect: stretched (simple), nine-sliced (corners keep their size), or filled up to
// a fraction from an origin (bars and radial timers).
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Replaces the sprite while set.
  const std::shared_ptr<Sprite>& OverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  const Sprite* ActiveSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }

  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return fillOrigin_; }
  // Clamped to the origins of the method (0..1 for linear fills, 0..3 for radial ones).
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a non-finite amount is refused (logged).
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  // Kept at 0.01 or more.
  void SetPixelsPerUnitMultiplier(float multiplier);
  // Hits count only where the sprite's alpha is at least this; 0 accepts the whole rect.
  float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float threshold);

  // Sprite pixels per canvas unit: the sprite's (100 without one) × multiplier / the canvas's
  // reference pixels per unit.
  float PixelsPerUnit() const;

  void PopulateMesh(UiMesh& mesh) override;
  bool IsRaycastLocationValid(const Vector2& local) const override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 private:
  void PopulateSimple(UiMesh& mesh, const Rect& r, const Vector4& uv);
  void PopulateSliced(UiMesh& mesh, const Rect& r);
  void PopulateFilled(UiMesh& mesh, const Rect& r, const Vector4& uv);
  void PopulateRadial(UiMesh& mesh, const Rect& r, const Vector4& uv);

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float ppuMultiplier_ = 1.0f;
  float alphaThreshold_ = 0.0f;
};

// A texture in a rect, over a rect of texture coordinates.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);
  void PopulateMesh(UiMesh& mesh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
