#pragma once
#include <array>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Basketball::Mod16 {

enum class SpinnerKind { Bar, Cross };

// A spinning obstacle above a slot: one bar, or two bars at 90°, turning once per `duration`.
struct SpinnerLayout {
  int slot = 0;
  SpinnerKind kind = SpinnerKind::Bar;
  float duration = 2;
  bool opposite = false;
};

struct HolderLayout {
  float turnAngle = 90;  // degrees
  int turnCount = 1;     // slots 0 … turnCount − 1 hold hoops
  std::vector<SpinnerLayout> spinners;
};

struct LevelLayout {
  std::vector<HolderLayout> holders;  // in play order
  bool tutorial = false;
};

// Where the level sits, where the ball starts and how high it flies, for one screen shape.
struct ShapeLayout {
  engine::Vector3 levelPlacement;
  engine::Vector3 ballPosition;
  float height = 3.3f;
};

// Every number of the Mod16 scene. The shipped layout is the default; tests build variants
// (fixture holder lists, a pool of 4 without growth).
struct Mod16Layout {
  engine::Vector3 cameraPosition{0, 4.0f, -5.5f};
  engine::Vector3 cameraLookAt{0, 2.2f, 3.5f};
  float fieldOfView = 50;

  engine::Vector3 groundSize{20, 0.1f, 24};
  float groundTop = -2.5f;
  float groundCentreZ = 4;

  float ballRadius = 0.13f;
  float ballMass = 0.6f;
  int poolSize = 10;
  bool poolExpands = true;
  float gravity = -20;

  // Indexed by Ratio: 9:19, 9:16, 3:5.
  std::array<ShapeLayout, 3> shapes{{
      {{0, 0.3f, 0}, {0, 0.4f, 0}, 3.6f},
      {{0, 0, 0}, {0, 0.6f, 0}, 3.3f},
      {{0, -0.2f, 0.4f}, {0, 0.7f, 0}, 3.0f},
  }};

  // Level-local.
  engine::Vector3 target{0, 3.0f, 4.0f};
  engine::Vector3 detectorSize{0.5f, 0.02f, 0.5f};
  engine::Vector3 topBasket{0, 3.0f, 4.9f};
  engine::Vector3 waitingParent{-5.0f, -2.0f, 4.9f};

  float slotRadius = 0.9f;
  float ringRadius = 0.3f;
  float ringTube = 0.025f;
  float ringPulse = 1.2f;
  float ringPulseTime = 0.3f;
  engine::Vector3 netSize{0.28f, 0.16f, 0.35f};  // top radius, bottom radius, height
  engine::Vector3 markerSize{0.12f, 0.01f, 0.12f};

  // The spinner's centre above its ring. The ball's descent passes 0.4–0.6 m from the axis at this
  // height, where a bar lying across the path leaves it clear.
  float spinnerAbove = 0.6f;
  engine::Vector3 barSize{0.9f, 0.08f, 0.08f};
  float touchShell = 0.03f;
  float postHeight = 1.2f;

  std::vector<LevelLayout> levels{
      {{{90, 3, {{2, SpinnerKind::Bar, 2.4f, false}}}, {90, 3, {{1, SpinnerKind::Bar, 2.4f, true}}}}, true},
      {{{90, 4, {{1, SpinnerKind::Bar, 2.0f, false}, {3, SpinnerKind::Bar, 2.0f, true}}},
        {120, 3, {{0, SpinnerKind::Bar, 2.0f, false}}},
        {90, 1, {{0, SpinnerKind::Bar, 1.8f, true}}}}},
      {{{72, 5, {{1, SpinnerKind::Bar, 1.8f, false}, {3, SpinnerKind::Bar, 1.8f, true}}},
        {90, 4, {{0, SpinnerKind::Cross, 2.4f, false}, {2, SpinnerKind::Bar, 1.6f, false}}},
        {120, 3, {{1, SpinnerKind::Cross, 2.4f, true}, {2, SpinnerKind::Bar, 1.6f, false}}}}},
      {{{90, 4, {{0, SpinnerKind::Bar, 1.6f, false}, {2, SpinnerKind::Bar, 1.6f, true}, {3, SpinnerKind::Cross, 2.4f, false}}},
        {72, 5, {{1, SpinnerKind::Cross, 2.2f, false}, {2, SpinnerKind::Bar, 1.5f, true}, {4, SpinnerKind::Bar, 1.5f, false}}},
        {120, 3, {{0, SpinnerKind::Cross, 2.2f, false}, {1, SpinnerKind::Cross, 2.2f, true}, {2, SpinnerKind::Cross, 2.2f, false}}},
        {90, 2, {{1, SpinnerKind::Cross, 2.0f, true}}}}},
      {{{90, 4, {{0, SpinnerKind::Bar, 1.4f, false}, {1, SpinnerKind::Bar, 1.4f, true}, {2, SpinnerKind::Bar, 1.4f, false},
                 {3, SpinnerKind::Bar, 1.4f, true}}},
        {72, 5, {{0, SpinnerKind::Cross, 2.0f, false}, {1, SpinnerKind::Bar, 1.4f, true}, {2, SpinnerKind::Cross, 2.0f, false},
                 {3, SpinnerKind::Bar, 1.4f, true}, {4, SpinnerKind::Cross, 2.0f, false}}},
        {120, 3, {{0, SpinnerKind::Cross, 2.2f, false}, {1, SpinnerKind::Cross, 2.2f, true}, {2, SpinnerKind::Cross, 2.2f, false}}},
        {90, 4, {{0, SpinnerKind::Cross, 2.2f, true}, {1, SpinnerKind::Cross, 2.2f, false}, {2, SpinnerKind::Cross, 2.2f, true},
                 {3, SpinnerKind::Cross, 2.2f, false}}}}},
  };

  // Holder-local position of slot j on a holder turning by `turnAngle`: it faces the player after
  // j turns.
  engine::Vector3 SlotPosition(int j, float turnAngle) const;
  // Coins of a won level: one per basket and ten per holder.
  int LevelCoins(int levelIndex) const;
};

}  // namespace Basketball::Mod16
