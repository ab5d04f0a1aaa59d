/*
 * Answers whether a tutorial is still due by testing for its preferences key; DrawLine also needs
 * the active level, which a reader kept in the current world can supply.
 */
#include "shell/registry/TutorialFlags.h"

#include "engine/core/storage/Prefs.h"
#include "engine/core/world/Subsystem.h"
#include "engine/core/world/World.h"
#include "shell/flow/GameMaster.h"

namespace Brisko::TutorialFlags {

namespace {
struct ActiveLevelSource : engine::Service {
  std::function<int()> read;
};
}  // namespace

bool Mod15ShouldShowTutorial() { return !engine::Prefs::HasKey(Mod15TutorialKey); }

bool Mod18ShouldShowTutorial() { return !engine::Prefs::HasKey(Mod18TutorialKey); }

bool DrawLineShouldShowTutorial(int activeLevel) {
  // Level 0 without the key gives true; level 1 gives false whatever is stored.
  return activeLevel == 0 && !engine::Prefs::HasKey(DrawLineTutorialKey);
}

bool DrawLineShouldShowTutorial() {
  auto& source = engine::World::Current().Get<ActiveLevelSource>();
  // An empty std::function tests false, which selects GameMaster's level.
  return DrawLineShouldShowTutorial(source.read ? source.read() : GameMaster::GetActiveLevel());
}

void SetActiveLevelReader(std::function<int()> reader) {
  engine::World::Current().Get<ActiveLevelSource>().read = std::move(reader);
}

}  // namespace Brisko::TutorialFlags
