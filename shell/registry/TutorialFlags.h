#pragma once
#include <functional>

// The tutorial flags that decide whether a mini-game's callout is shown. Each reads the world's
// preferences at every call (no caching, no side effects); the registry and the mini-games'
// controllers share these definitions.
namespace Brisko::TutorialFlags {

inline constexpr const char* Mod15TutorialKey = "Mod15Tutorial";
inline constexpr const char* Mod18TutorialKey = "Mod18Tutorial";
inline constexpr const char* DrawLineTutorialKey = "DrawLineTutorial";

// True while the key is absent (any stored value, 0 included, ends the tutorial).
bool Mod15ShouldShowTutorial();
// Shared by the "Mod18" and "Mod18v2" scenes.
bool Mod18ShouldShowTutorial();
// True only on active level index 0 while "DrawLineTutorial" is absent. The active level is
// `GameMaster::GetActiveLevel()` unless a reader is set for the world.
bool DrawLineShouldShowTutorial();
bool DrawLineShouldShowTutorial(int activeLevel);

// Replaces, for the current world, where the DrawLine flag reads the active level index (tests);
// an empty reader puts `GameMaster::GetActiveLevel` back.
void SetActiveLevelReader(std::function<int()> reader);

}  // namespace Brisko::TutorialFlags
