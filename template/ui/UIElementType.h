#pragma once
#include <array>
#include <cstdint>

// Every screen, panel, counter and hint of the game is one of these. The values are stored in
// object templates, so they never change.
enum class UIElementType : int32_t {
  TotalCoinsText = 0,
  Progressbar = 1,
  FeverSlider = 2,
  FeverFeedback = 3,
  LevelPassedText = 4,
  BonusLevelText = 5,
  CalloutText = 18,
  SwipeTutorial = 6,
  TapToDoStuffTutorial = 7,
  LoadingBar1 = 14,
  LoadingBar2 = 15,
  LoadingBar3 = 16,
  MainMenu = 8,
  ShopMenu = 9,
  GalleryMenu = 10,
  LevelFailedMenu = 11,
  LevelCompletedMenu = 12,
  BonusLevelRewardMenu = 19,
  NextUnlockPanel = 13,
  Dialog = 17,
};
