#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/world/Content.h"
#include "engine/testing/TestGame.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Base {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::TestGame;

constexpr float kRingRadius = 0.3f;
constexpr float kTube = 0.025f;
const Vector3 kHoop{0.5f, 3.0f, 4.0f};

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / Vector3::Dot(ab, ab), 0.0f, 1.0f);
  return (p - (a + ab * t)).Magnitude();
}

Vector3 AxisOf(int direction) {
  return direction == 0 ? Vector3{1, 0, 0} : direction == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
}

// A hoop turned and placed away from the origin, so that the rim is read in world space, plus a
// ball held above it until a test lets it fall.
std::unique_ptr<TestGame> BootRim(int segments) {
  engine::Content content;
  content.AddScene("Rim", [segments](engine::Scene&) {
    GameObject* hoop = GameObject::Create("Hoop");
    hoop->GetTransform()->SetPosition(kHoop);
    hoop->GetTransform()->SetEulerAngles({0, 30, 0});
    hoop->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    AddCapsuleRim(hoop->GetTransform(), kRingRadius, kTube, segments);
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition(kHoop + Vector3{0, 1, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(0.6f);
    body->SetUseGravity(false);
  });
  auto game = std::make_unique<TestGame>(std::move(content), TestGame::Options{});
  EXPECT_TRUE(game->Boot());
  game->Step();
  return game;
}

// Every point of the drawn ring lies inside some capsule, and no capsule reaches into the hole a
// ball drops through: the rim is closed and the basket stays open, at every segment count in use.
TEST(CapsuleRim, CoversTheWholeRingAndLeavesTheHoleOpen) {
  for (int segments : {12, 16, 24}) {
    SCOPED_TRACE(segments);
    auto game = BootRim(segments);
    engine::Transform* hoop = GameObject::Find("Hoop")->GetTransform();
    ASSERT_EQ(hoop->ChildCount(), segments);
    float worstCover = 0, nearestToCentre = 1e9f;
    for (int k = 0; k < 360; ++k) {
      const float a = static_cast<float>(k) * engine::Mathf::Deg2Rad;
      const Vector3 onRing = hoop->TransformPoint({kRingRadius * std::cos(a), 0, kRingRadius * std::sin(a)});
      float best = 1e9f;
      for (int i = 0; i < segments; ++i) {
        engine::Transform* piece = hoop->GetChild(i);
        EXPECT_EQ(piece->GetGameObject()->Name(), "Rim " + std::to_string(i));
        auto* capsule = piece->GetGameObject()->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_FLOAT_EQ(capsule->Radius(), kTube);
        const Vector3 axis = piece->TransformDirection(AxisOf(capsule->Direction())) * (capsule->Height() / 2 - capsule->Radius());
        const Vector3 centre = piece->Position();
        best = std::min(best, DistanceToSegment(onRing, centre - axis, centre + axis));
        nearestToCentre = std::min(nearestToCentre, DistanceToSegment(kHoop, centre - axis, centre + axis) - kTube);
      }
      worstCover = std::max(worstCover, best);
    }
    EXPECT_LT(worstCover, kTube * 0.5f);
    EXPECT_GT(nearestToCentre, kRingRadius - 2 * kTube);
  }
}

// With real physics: a ball dropped onto the rim is stopped by it; one dropped at the centre falls
// through.
TEST(CapsuleRim, StopsABallOnTheRimAndLetsOneThroughTheMiddle) {
  struct Case {
    const char* name;
    Vector3 offset;
    bool passes;
  };
  for (const Case& c : {Case{"centre", {0, 0, 0}, true}, Case{"rim +x", {kRingRadius, 0, 0}, false},
                        Case{"rim -z", {0, 0, -kRingRadius}, false}, Case{"rim diagonal", {0.21f, 0, 0.21f}, false}}) {
    SCOPED_TRACE(c.name);
    auto game = BootRim(16);
    GameObject* ball = GameObject::Find("Ball");
    ball->GetTransform()->SetPosition(kHoop + c.offset + Vector3{0, 0.5f, 0});
    auto* body = ball->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(true);
    // The fall onto the rim takes about 0.3 s; by 0.45 s a free ball is a metre down.
    float lowest = 1e9f;
    for (int frame = 0; frame < 27; ++frame) {
      game->Step();
      lowest = std::min(lowest, ball->GetTransform()->Position().y);
    }
    if (c.passes) {
      EXPECT_LT(lowest, kHoop.y - 0.3f);
    } else {
      EXPECT_GT(lowest, kHoop.y + 0.05f);
    }
  }
}

}  // namespace
}  // namespace Basketball::Base
