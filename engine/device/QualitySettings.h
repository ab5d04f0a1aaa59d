#pragma once

#include <string>
#include <vector>

#include "engine/core/world/Subsystem.h"

namespace engine {

enum class ShadowProjection { CloseFit, StableFit };

// One quality level: what choosing it sets.
struct QualityLevel {
  std::string name;
  float shadowDistance = 40.0f;
  int shadowCascades = 2;
  int antiAliasing = 0;
};

// Global render quality, read by the front end every frame. A mini-game may change any of it; the
// game shell puts it back when the scene unloads.
//   QualitySettings::SetShadowDistance(30);
struct QualitySettings {
  static int Level();
  // Chooses a level and applies its shadow distance, cascades and anti-aliasing. An index outside
  // the level list is refused (logged). Expensive changes (anti-aliasing) are kept as data either
  // way; the flag only tells the front end it may rebuild its buffers now.
  static void SetLevel(int index, bool applyExpensiveChanges = true);
  static int LevelCount();
  static const std::string& LevelName(int index);
  // True after a level change asked for expensive changes, until the front end clears it.
  static bool ExpensiveChangesPending();
  static void ClearExpensiveChangesPending();

  // Metres; negative or non-finite values are refused (logged).
  static float ShadowDistance();
  static void SetShadowDistance(float metres);
  static ShadowProjection GetShadowProjection();
  static void SetShadowProjection(ShadowProjection projection);
  // 0, 1, 2 or 4; anything else is refused (logged).
  static int ShadowCascades();
  static void SetShadowCascades(int cascades);
  // Multisample count: 0 (off), 2, 4 or 8; anything else is refused (logged).
  static int AntiAliasing();
  static void SetAntiAliasing(int samples);
};

// The world's quality state behind QualitySettings.
struct QualityState : Service {
  QualityState();
  std::vector<QualityLevel> levels;
  int level = 0;
  bool expensivePending = false;
  float shadowDistance = 0.0f;
  ShadowProjection shadowProjection = ShadowProjection::StableFit;
  int shadowCascades = 0;
  int antiAliasing = 0;
};

}  // namespace engine
