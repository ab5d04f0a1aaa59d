#pragma once
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class GameObject;
class RichText;
class Transform;
}  // namespace engine

namespace Basketball::DropBall {

// A floating label for a world object. The engine draws no text in the world, so the label owns a
// text on the scene's overlay canvas and, each late update, puts it at the main camera's screen
// point of its object, scaled by the object's world scale. The text hides while the object is
// inactive or behind the camera, and goes with the object.
class WorldLabel : public engine::Component {
 public:
  // A label object under `parent` (a root when null) with its text under `canvas`.
  static WorldLabel* Create(const std::string& name, engine::Transform* parent, engine::Transform* canvas, float fontSize,
                            const engine::Color& color, bool active = true);
  // A root copy of `source` (its canvas, size and colour; not its text), inactive.
  static WorldLabel* CopyOf(const WorldLabel& source, const std::string& name);

  engine::RichText* Text() const { return text_.Get(); }
  void SetText(std::string_view text);
  // Whether the text was drawn at the last late update (in front of the camera, object active).
  bool Shown() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void ShowText(bool shown);

  engine::Ref<engine::RichText> text_;
  engine::Ref<engine::Transform> canvas_;
  float fontSize_ = 56;
  engine::Color color_ = engine::Color::White();
  bool inFront_ = true;
};

}  // namespace Basketball::DropBall
