#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/routine/RoutineHandle.h"
#include "engine/core/world/Subsystem.h"
#include "shell/flow/GameMaster.h"

// Everything the level flow keeps between calls. A world service: a fresh world starts clean.
struct GameMasterState : engine::Service {

  int gameTypeIndex = 0;
  std::vector<Brisko::GameType> minigameOrder;
  std::vector<int32_t> shopIntervals{5};
  std::vector<int32_t> shopCategoryOrder{3, 2, 6, 1, 4, 5};
  std::unordered_set<std::string> scenesInBuild;
  bool initialized = false;
  bool playframeCallbackInitialized = false;
  bool analyticsSentForCurrentLevel = true;
  std::optional<int64_t> lastCoinAmount;
  float initialFixedDeltaTime = 0.02f;
  int initialQualityLevel = 0;
  float initialShadowDistance = 0;
  int initialAntiAliasing = 0;
  // Scaled time at the last activation ("seconds since the scene loaded").
  float sceneActivatedAt = 0;

  engine::ListenerId sceneChanged;
  engine::ListenerId sceneUnloaded;
  engine::ListenerId uiElementShown;
  engine::RoutineHandle calloutRoutine;

  // Unsubscribes from the engine and template events this state added.
  void Detach();
};
