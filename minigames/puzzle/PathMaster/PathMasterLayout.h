#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/PathMaster/ColorEnum.h"

namespace Basketball::PathMaster {

// One runner of a level: its tile's x and its aiming point's x, and the strokes a test player
// draws for it, as ground waypoints (x, z) between the tile's centre and the aiming point (an
// empty list is the straight stroke).
struct RunnerLayout {
  ColorEnum color = ColorEnum::BLUE;
  float tileX = 0;
  float targetX = 0;
  std::vector<engine::Vector2> stroke;        // wins with the level's other reference strokes
  std::vector<engine::Vector2> losingStroke;  // loses with the level's other losing strokes
};

struct LevelLayout {
  std::vector<RunnerLayout> runners;
  std::vector<engine::Vector2> diamonds;  // ground centres (x, z)
  // A runner whose straight stroke, with the others on their reference strokes, runs into a
  // Diamond; −1: none.
  int diamondLoser = -1;
};

// Every number of the PathMaster scene (plain data): the builder, the tests and the benchmark read it.
struct PathMasterLayout {
  // Camera and light.
  engine::Vector3 cameraPosition{0, 18, -9};
  engine::Vector3 cameraLookAt{0, 0, -0.5f};
  float fieldOfView = 50;
  engine::Color background{0.55f, 0.75f, 0.95f, 1};

  // Ground (top at y 0) and tiles.
  engine::Vector3 groundSize{7.2f, 0.1f, 13};
  engine::Color groundColour{0.86f, 0.82f, 0.74f, 1};
  engine::Vector3 tileSize{1.2f, 0.02f, 1.2f};
  float tileCentreY = 0.01f;
  float tileZ = -5.5f;

  // Targets: the aiming point on the ground, the hoop base behind it.
  float targetObjZ = 5;
  float hoopBaseBehind = 1;
  engine::Vector3 targetTriggerSize{1.2f, 2, 1.2f};
  float targetTriggerUp = 1;
  float poleRadius = 0.08f;
  float poleHeight = 3;
  engine::Vector3 backboardSize{1.4f, 0.9f, 0.06f};
  float backboardY = 3.0f;
  float ringRadius = 0.3f;
  float ringTube = 0.03f;
  float ringY = 2.9f;
  float ringForward = 0.45f;
  float ringShakeSeconds = 0.4f;
  float ringShake = 0.06f;
  engine::Vector3 counterSize{0.4f, 0.2f, 0.4f};
  float counterY = 2.5f;
  float hoopBallRadius = 0.15f;
  float hoopBallY = 3.4f;
  engine::Color hoopColour{0.3f, 0.3f, 0.33f, 1};
  engine::Color boardColour{0.96f, 0.97f, 1, 1};
  engine::Color ballColour{0.95f, 0.45f, 0.1f, 1};

  // Runner.
  float runnerRadius = 0.35f;
  float runnerHeight = 1.8f;
  float headRadius = 0.22f;
  float headY = 1.95f;
  float armRadius = 0.08f;
  float armLength = 0.7f;
  float shoulderX = 0.45f;
  float shoulderY = 1.55f;
  float handBallRadius = 0.13f;
  engine::Vector3 carriedBallAt{0, 1.1f, 0.4f};
  engine::Color skinColour{0.93f, 0.76f, 0.62f, 1};

  // Obstacles.
  engine::Vector3 diamondSize{1.2f, 1.0f, 1.2f};
  engine::Color diamondColour{0.45f, 0.05f, 0.08f, 1};

  // Line, rules and numbers.
  float lineWidth = 0.15f;
  int pathRoom = 1024;  // points reserved per queue and per line
  float playerSpeed = 0.06f;
  float playerAnimationSpeedMultiplier = 1.2f;
  float impulsePower = 3;
  int32_t pressMask = -262144;
  float pressDistance = 1000;
  float shadowDistance = 15;

  // The test player samples its strokes every this many metres, one drag point per frame.
  float strokeStep = 0.25f;

  std::vector<LevelLayout> levels{
      {{{ColorEnum::BLUE, -2, -2, {}, {{0, 0}}}, {ColorEnum::RED, 2, 2, {}, {{0, 0}}}}, {}},
      {{{ColorEnum::BLUE, -2, 2, {}, {}}, {ColorEnum::RED, 2, -2, {{1, -5.2f}, {-3, -4.4f}, {-3, 3}}, {}}}, {}},
      {{{ColorEnum::BLUE, -2.5f, 2.5f, {{-3.4f, -3.5f}, {2.7f, -2.7f}, {3.2f, 2.5f}}, {}},
        {ColorEnum::RED, 0, 0, {{-0.8f, -1.9f}, {-2.2f, -0.3f}, {-1.6f, 1.5f}}, {}},
        {ColorEnum::GREEN, 2.5f, -2.5f, {{-3.0f, -5.0f}, {-3.2f, 2.5f}}, {}}},
       {{0, 0}},
       1},
      {{{ColorEnum::BLUE, -2.5f, 2.5f, {{3.2f, -5.5f}, {3.3f, 2.5f}}, {}},
        {ColorEnum::RED, 0, -2.5f, {{-0.9f, -2.6f}, {-3.3f, -1.8f}, {-3.3f, 2.5f}}, {}},
        {ColorEnum::GREEN, 2.5f, 0, {{-0.2f, -2.4f}, {0.2f, 2.4f}}, {}}},
       {{-1.5f, 0}, {1.5f, 0}}},
      {{{ColorEnum::BLUE, -2.5f, 0, {{-3.4f, 2.5f}}, {}},
        {ColorEnum::YELLOW, 0, 2.5f, {{3.4f, -0.8f}}, {}},
        {ColorEnum::GREEN, 2.5f, -2.5f, {{1.1f, -6.0f}, {1.1f, -4.2f}, {-3.3f, -1.5f}}, {}}},
       {{-1.5f, -0.5f}, {1.5f, -0.5f}, {0, 2.2f}}},
  };

  engine::Vector3 TileCentre(const RunnerLayout& r) const { return {r.tileX, tileCentreY, tileZ}; }
  engine::Vector3 TargetObj(const RunnerLayout& r) const { return {r.targetX, 0, targetObjZ}; }
  engine::Vector3 HoopBase(const RunnerLayout& r) const { return {r.targetX, 0, targetObjZ + hoopBaseBehind}; }
  // The ground polyline of a stroke: tile centre, waypoints, aiming point.
  std::vector<engine::Vector3> StrokeCorners(const RunnerLayout& r, const std::vector<engine::Vector2>& waypoints) const {
    std::vector<engine::Vector3> corners{{r.tileX, 0, tileZ}};
    for (const engine::Vector2& w : waypoints) corners.push_back({w.x, 0, w.y});
    corners.push_back({r.targetX, 0, targetObjZ});
    return corners;
  }
  // The stroke sampled every `strokeStep` along its polyline, both ends included.
  std::vector<engine::Vector3> SampledStroke(const RunnerLayout& r, const std::vector<engine::Vector2>& waypoints) const {
    const std::vector<engine::Vector3> corners = StrokeCorners(r, waypoints);
    std::vector<engine::Vector3> out{corners.front()};
    float carried = 0;  // distance walked since the last sample
    for (size_t i = 1; i < corners.size(); ++i) {
      const engine::Vector3 a = corners[i - 1];
      const engine::Vector3 b = corners[i];
      const float length = engine::Vector3::Distance(a, b);
      float s = strokeStep - carried;
      while (s <= length) {
        out.push_back(a + (b - a) * (s / length));
        s += strokeStep;
      }
      carried = length - (s - strokeStep);
    }
    if (engine::Vector3::Distance(out.back(), corners.back()) > 1e-4f) out.push_back(corners.back());
    return out;
  }
};

}  // namespace Basketball::PathMaster
