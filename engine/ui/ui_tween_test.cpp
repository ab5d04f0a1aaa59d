/*
 * Checks that UI and material values reach their tween targets on time, and that a tween ends when
 * the object it animates is destroyed. Four linear half-second tweens run side by side and are
 * sampled at their middle and after their end. Then a longer tween on the same panel is cut off by
 * destroying that panel.
 */
#include <gtest/gtest.h>

#include "engine/core/world/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTweens.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(TweenTargets, UiAndRenderValuesTweenAndDieWithTheirObjects) {
  TestGame game(Content{}.AddService<InputSystem>().AddService<EventSystem>());
  game.Boot();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* image = panel->AddComponent<Image>();
  image->SetType(ImageType::Filled);
  GameObject* box = CreatePrimitive(PrimitiveType::Cube);
  auto* renderer = box->GetComponent<MeshRenderer>();
  auto material = renderer->GetMaterial();

  Tweens::To(AlphaOf(group), 0.0f, 0.5f).SetEase(Ease::Linear);
  Tweens::To(FillOf(image), 0.25f, 0.5f).SetEase(Ease::Linear);
  Tweens::To(AnchoredPositionOf(&RectTransform::Of(*panel)), Vector2(100, 0), 0.5f).SetEase(Ease::Linear);
  Tweens::To(MaterialColorOf(box, material, "_Color"), Color::Red(), 0.5f).SetEase(Ease::Linear);
  // Half of the 0.5 s has passed: alpha is halfway from 1 to 0, and the fill is 1 + (0.25 - 1) *
  // 0.5 = 0.625. The tolerance allows for whole frames not landing exactly on 0.25 s.
  game.StepSeconds(0.25);
  EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
  EXPECT_NEAR(image->FillAmount(), 0.625f, 0.05f);
  // 0.25 + 0.3 = 0.55 s is past the end, so the values must now match without a tolerance.
  game.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(RectTransform::Of(*panel).AnchoredPosition().x, 100.0f);
  EXPECT_EQ(material->GetColor(), Color::Red());

  auto tween = Tweens::To(ColorOf(image), Color::Blue(), 1.0f);
  Destroy(panel);
  game.Step(2);
  EXPECT_FALSE(tween.IsActive()) << "the tween died with its target";
}

}  // namespace
