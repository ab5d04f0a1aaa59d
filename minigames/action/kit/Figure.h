#pragma once
#include <string>

#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Brisko::Action {

// How a figure looks and where it belongs.
struct FigureStyle {
  engine::Color skin{0.93f, 0.76f, 0.62f, 1};
  engine::Color shirt{0.2f, 0.4f, 0.9f, 1};
  engine::Color legs{0.15f, 0.15f, 0.2f, 1};
  float scale = 1;
  std::string tag;  // empty: untagged
  int layer = 0;
};

// Handles to a figure's parts. The names below the root are fixed: clip paths and other games name
// them ("Body", "Body/Torso", "Body/ArmL", "Body/ArmR", "Body/ArmL/HandL", "Body/ArmR/HandR",
// "Body/LegL", "Body/LegR", "Body/LegL/FootL", "Body/LegR/FootR", "Body/Chest", "Body/HeadTop").
struct FigureParts {
  engine::GameObject* root = nullptr;  // origin at the feet, facing +z
  engine::Transform* body = nullptr;   // the hips pivot that clips move and turn, 0.95 up
  engine::Transform* torso = nullptr;
  engine::MeshRenderer* torsoRenderer = nullptr;  // slots: 0 = head (skin), 1 = torso (shirt)
  engine::Transform* armL = nullptr;   // shoulders; rotation x swings the arm forward and up
  engine::Transform* armR = nullptr;
  engine::Transform* handL = nullptr;
  engine::Transform* handR = nullptr;
  engine::Transform* legL = nullptr;
  engine::Transform* legR = nullptr;
  engine::Transform* footL = nullptr;
  engine::Transform* footR = nullptr;
  engine::Transform* chest = nullptr;
  engine::Transform* headTop = nullptr;
};

// Rest heights of the parts, for clips that move them.
inline constexpr float FIGURE_HIPS_HEIGHT = 0.95f;
inline constexpr float FIGURE_ARM_LENGTH = 0.62f;
inline constexpr float FIGURE_LEG_LENGTH = 0.92f;

// A primitive character under `parent` (a root when null). It carries no colliders.
FigureParts BuildFigure(const std::string& name, engine::Transform* parent, const FigureStyle& style = {});

}  // namespace Brisko::Action
