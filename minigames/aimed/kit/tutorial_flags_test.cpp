// The Mod15 / Mod18 tutorial flags the aimed-shot controllers read, and the registry's callouts
// that follow them, with no scene loaded.
#include <gtest/gtest.h>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "shell/registry/TutorialFlags.h"

namespace {

using Brisko::GameType;
namespace Flags = Brisko::TutorialFlags;

TEST(AimedTutorialFlags, StoredKeysDecideBothFlagsAndTheRegistrysCallouts) {
  struct Case {
    const char* key;  // nullptr: nothing stored
    int value;
    bool mod15Tutorial, mod18Tutorial;
  };
  const Case cases[] = {
      {nullptr, 0, true, true},
      {"Mod15Tutorial", 1, false, true},
      {"Mod15Tutorial", 0, false, true},  // any stored value, 0 included, means seen
      {"Mod18Tutorial", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key ? c.key : "no keys") + " = " + std::to_string(c.value));
    engine::testing::TestGame game;  // a fresh world, never booted: no scene loaded
    if (c.key) engine::Prefs::SetInt(c.key, c.value);
    EXPECT_EQ(Flags::Mod15ShouldShowTutorial(), c.mod15Tutorial);
    EXPECT_EQ(Flags::Mod18ShouldShowTutorial(), c.mod18Tutorial);
    // The callout ("how to play") shows once the game's own tutorial is done.
    EXPECT_EQ(Brisko::Minigames::LevelManager(GameType::Mod15)->ShowCallout(), !c.mod15Tutorial);
    EXPECT_EQ(Brisko::Minigames::LevelManager(GameType::Mod18)->ShowCallout(), !c.mod18Tutorial);
    EXPECT_EQ(Brisko::Minigames::LevelManager(GameType::Mod18v2)->ShowCallout(), !c.mod18Tutorial);
  }
}

TEST(AimedTutorialFlags, KeysAreTheStoredNames) {
  EXPECT_STREQ(Flags::Mod15TutorialKey, "Mod15Tutorial");
  EXPECT_STREQ(Flags::Mod18TutorialKey, "Mod18Tutorial");
}

}  // namespace
