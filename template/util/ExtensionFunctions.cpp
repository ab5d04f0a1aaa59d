/*
 * Implements the touch-over-UI test, the colour, alpha and blend-shape tweens, the refused-button
 * feedback and tab indentation. The tween makers share one helper that packs values for the tween
 * engine, and they tag the tween with the object it changes; the button feedback tags its tweens
 * with the button instead, so one kill reaches both. The lambdas hold raw pointers, so the target
 * has to outlive its tween or have the tween killed first.
 */
#include "template/util/ExtensionFunctions.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

using engine::Color;
using engine::Tween;

namespace {

// Tween::To with the value packing done inside the small getter and setter, so each fits the
// function's inline room and a tween starts without a heap allocation for them.
template <class T, class Get, class Set>
Tween PackedTo(Get get, Set set, const T& end, float duration) {
  using Traits = engine::TweenValueTraits<T>;
  // The end value is packed here once, while the getter and setter convert on each call. Both
  // lambdas copy `get` and `set`, so nothing refers back to this stack frame.
  return Tween::ToPacked(
      Traits::kind, [get]() { return Traits::Pack(get()); }, [set](const engine::Vector4& v) { set(Traits::Unpack(v)); },
      Traits::Pack(end), duration);
}

}  // namespace

bool ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(const engine::EventSystem& eventSystem) {
  // GetTouch(0) needs a touch to read, so the count is tested first.
  if (engine::Input::TouchCount() == 0) return false;
  return eventSystem.IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
}

void ExtensionFunctions::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  Color c = graphic->GetColor();
  c.a = alpha;
  graphic->SetColor(c);
}

Tween ExtensionFunctions::DOAlpha(engine::Graphic* graphic, float alpha, float duration) {
  if (!graphic) {
    engine::Log::Error("DOAlpha: no graphic");
    return {};
  }
  // Read once, at creation. If a white graphic turns green halfway through, the next step writes
  // red 1 and blue 1 back and only the alpha moves on.
  const Color captured = graphic->GetColor();
  return PackedTo<float>([graphic] { return graphic->GetColor().a; },
                         [graphic, captured](const float& a) { graphic->SetColor(Color(captured.r, captured.g, captured.b, a)); },
                         alpha, duration)
      .SetTarget(graphic);
}

Tween ExtensionFunctions::DOBlendableAlpha(engine::Graphic* graphic, float alpha, float duration) {
  if (!graphic) {
    engine::Log::Error("DOBlendableAlpha: no graphic");
    return {};
  }
  return PackedTo<float>([graphic] { return graphic->GetColor().a; },
                         [graphic](const float& a) {
                           // Reading the colour again at each step lets another tween or a direct
                           // write change red, green and blue meanwhile.
                           Color c = graphic->GetColor();
                           c.a = a;
                           graphic->SetColor(c);
                         },
                         alpha, duration)
      .SetTarget(graphic);
}

Tween ExtensionFunctions::DOColor(engine::Graphic* graphic, const Color& color, float duration) {
  if (!graphic) {
    engine::Log::Error("DOColor: no graphic");
    return {};
  }
  return PackedTo<Color>([graphic] { return graphic->GetColor(); }, [graphic](const Color& c) { graphic->SetColor(c); },
                         color, duration)
      .SetTarget(graphic);
}

Tween ExtensionFunctions::DOBlendShapeWeight(engine::SkinnedMeshRenderer* renderer, int index, float target, float duration) {
  if (!renderer) {
    engine::Log::Error("DOBlendShapeWeight: no renderer");
    return {};
  }
  return PackedTo<float>([renderer, index] { return renderer->GetBlendShapeWeight(index); },
                         [renderer, index](const float& w) { renderer->SetBlendShapeWeight(index, w); }, target, duration)
      .SetTarget(renderer);
}

void ExtensionFunctions::ButtonNotFunctionalFeedback(engine::Button* button) {
  if (!button) return;
  // Completing the running tweens must come before the reads below. A button at scale 2 caught at
  // 2.2 would otherwise take 2.2 as its start, aim for 2.64 and settle at 2.2.
  engine::Tweens::Kill(static_cast<const void*>(button), true);
  engine::Graphic* image = button->TargetGraphic();
  // A button with no target graphic falls back to a graphic on its own object; with neither, only
  // the scale tween runs.
  if (!image) image = button->GetComponent<engine::Graphic>();
  if (image) {
    // Two yoyo loops make one leg to red and one back, 0.24 s in total, so the colour ends where
    // it began.
    PackedTo<Color>([image] { return image->GetColor(); }, [image](const Color& c) { image->SetColor(c); }, Color::Red(), 0.12f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(button);
  }
  engine::Transform* transform = button->GetTransform();
  engine::Tweens::Scale(transform, transform->LocalScale() * 1.2f, 0.12f).SetLoops(2, engine::LoopType::Yoyo).SetTarget(button);
}

std::string& ExtensionFunctions::Indent(std::string& builder, int n) {
  // A negative count would turn into a huge size_t, so it appends nothing, as zero does.
  if (n > 0) builder.append(static_cast<size_t>(n), '\t');
  return builder;
}
