/*
 * Drives the real splash inside a booted shell with a scripted remote service, stepping game time
 * frame by frame. The tests cover when the splash ends, how remote texts become settings, what
 * survives when a step of the remote block fails, and reading the values from a JSON file. Most
 * follow one path: boot, fill in the fetched values, complete the fetch, step past the 3 s
 * minimum, then check the game's state. Each case boots its own shell, so settings from one case
 * do not reach the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/testing/Fixtures.h"
#include "engine/ui/Sprite.h"
#include "shell/bootstrap/Bootstrap.h"
#include "shell/flow/testing/ShellGame.h"
#include "template/coins/CurrencyIconHolder.h"
#include "template/ui/UIModule.h"

namespace {

using Brisko::GameType;
using PlayframeNamespace::Bootstrap;
using PlayframeNamespace::UIModule;
using shell::testing::ShellGame;
using shell::testing::ShellGameOptions;
namespace keys = PlayframeNamespace::remote_keys;

// Null once the splash scene is gone. Tests that step past its end therefore accept either null or
// a completed splash.
Bootstrap* Splash() {
  engine::GameObject* object = engine::GameObject::Find("Bootstrap");
  return object ? object->GetComponent<Bootstrap>() : nullptr;
}

// When the fetch completes -> the splash's own clock when it ended.
TEST(Splash, EndsAfterThreeSecondsOnceFetchedOrAfterEight) {
  struct Case {
    double completeAt;  // < 0: never
    float endsAfter;
  };
  // The first case waits for the minimum, the second runs into the maximum, and the third ends as
  // soon as its fetch is handled, since 5 s is already past the minimum.
  for (const Case& c : {Case{1.0, 3.0f}, Case{-1, 8.0f}, Case{5.0, 5.0f}}) {
    SCOPED_TRACE(c.completeAt);
    ShellGame shell;
    ASSERT_TRUE(shell.Boot());
    Bootstrap* splash = Splash();
    ASSERT_NE(splash, nullptr);
    const double dt = shell.game.GetOptions().frameTime;
    bool completed = false;
    // The frame cap turns a splash that never ends into a failed assertion instead of an endless
    // loop.
    while (!splash->_isCompleted && shell.game.Frame() < 2000) {
      // Completes the fetch once only, by the splash's own clock, so the limits are measured on
      // the same time base.
      if (!completed && c.completeAt >= 0 && splash->_timer >= c.completeAt) {
        shell.Remote().Complete();
        completed = true;
      }
      shell.game.Step(1);
    }
    ASSERT_TRUE(splash->_isCompleted);
    // The first frame whose test sees more than the limit.
    EXPECT_GT(splash->_timer, c.endsAfter);
    // The clock may overshoot by one frame, because it is tested before it is advanced; the small
    // extra allows for float rounding over many additions.
    EXPECT_LE(splash->_timer, c.endsAfter + dt + 1e-4);
    EXPECT_EQ(shell.sdk->CountOf("Init"), 1);
  }
}

TEST(Splash, LateFetchCompletionDoesNothing) {
  ShellGame shell;
  ASSERT_TRUE(shell.Boot());
  // Past the 8 s limit with no completion, so the splash has ended without its fetch.
  shell.game.StepSeconds(8.5);
  ASSERT_TRUE(Splash() == nullptr || Splash()->_isCompleted);
  shell.Remote().fetched = {{"level_order", "[Wheel]"}};
  shell.Remote().Complete();
  shell.game.Step(2);
  // FetchComplete returns before both its log line and the activation, so neither may show up.
  EXPECT_EQ(shell.Remote().activations, 0);
  EXPECT_FALSE(shell.game.Log().Contains(engine::LogLevel::Info, "Completed"));
}

TEST(Splash, RemoteTextTable) {
  struct Case {
    std::string key, value;
    std::function<void()> check;
  };
  // Taken from the game's own default, so the rows with no usable entry show that the order is
  // left alone.
  const auto defaultOrder = Brisko::Minigames::DefaultMinigameOrder();
  auto order = [](std::vector<GameType> expected) {
    return [expected] { EXPECT_EQ(GameMaster::MinigameOrder(), expected); };
  };
  auto intervals = [](std::vector<int32_t> expected) {
    return [expected] { EXPECT_EQ(GameMaster::ShopIntervals(), expected); };
  };
  auto completeAnim = [](UIModule::LevelCompleteAnim expected) {
    return [expected] { EXPECT_EQ(Playframe::UI()->LevelCompleteAnimation(), expected); };
  };
  // Each row sets one key and leaves the others to their defaults. The order rows show that
  // unknown numbers and wrongly cased names are dropped, while the list rows show that bad entries
  // are replaced in place: "[3,,7]" becomes 3, 5, 7.
  const std::vector<Case> cases = {
      {"level_order", "[8,Wheel,99,wheel]", order({GameType::Mod20, GameType::Wheel})},
      {"level_order", "[ 8 , Wheel ]", order({GameType::Mod20, GameType::Wheel})},
      {"level_order", "[]", order(defaultOrder)},
      {"level_order", "[x]", order(defaultOrder)},
      {"shop_intervals", "[3,,7]", intervals({3, 5, 7})},
      {"shop_intervals", "", intervals({5})},
      {"shop_intervals", "[0,-2,4]", intervals({5, 5, 4})},
      {"shop_category_order", "[0,-1,2]", [] { EXPECT_EQ(GameMaster::ShopCategoryOrder(), (std::vector<int32_t>{6, 6, 2})); }},
      {"level_completedAnim", "Text", completeAnim(UIModule::LevelCompleteAnim::LevelCompleteText)},
      {"level_completedAnim", "1", completeAnim(UIModule::LevelCompleteAnim::LevelCompleteText)},
      {"level_completedAnim", "None", completeAnim(UIModule::LevelCompleteAnim::None)},
      {"level_completedAnim", "2", completeAnim(UIModule::LevelCompleteAnim::None)},
      {"level_failedAnim", "Advanced", [] { EXPECT_EQ(Playframe::UI()->LevelFailedAnimation(), UIModule::LevelFailedAnim::Advanced); }},
      {"bonus_type_v2", "1", [] { EXPECT_TRUE(Playframe::UI()->BonusLevelRewardV2Enabled()); }},
      {"bonus_type_v2", "1.0", [] { EXPECT_FALSE(Playframe::UI()->BonusLevelRewardV2Enabled()); }},
      {"currency_icon", "9", [] { EXPECT_EQ(PlayframeNamespace::CurrencyIconHolder::Icon()->name, "StarIcon"); }},
      {"currency_icon", "-2", [] { EXPECT_EQ(PlayframeNamespace::CurrencyIconHolder::Icon()->name, "CoinIcon"); }},
      {"shop_prices", "[5,-1]", [] {
         auto configuration = engine::Assets::TryLoad<PlayframeNamespace::ShopConfiguration>("ShopConfiguration");
         ASSERT_TRUE(configuration && !configuration->Tabs().empty());
         // The price 5 is kept. The second entry, -1, is below the minimum of 0 and becomes the
         // fallback 120.
         EXPECT_EQ(configuration->Tabs()[0].Items[0]->Price(), 5);
         EXPECT_EQ(configuration->Tabs()[0].Items[1]->Price(), 120);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.value);
    ShellGame shell;
    ASSERT_TRUE(shell.Boot());
    // The text variant is the one that must stay when the value changes nothing.
    Playframe::UI()->SetLevelCompleteAnimation(UIModule::LevelCompleteAnim::LevelCompleteText);
    shell.Remote().fetched = {{c.key, c.value}};
    shell.Remote().Complete();
    // A little over the 3 s minimum, so the splash has ended and applied the values.
    shell.game.StepSeconds(3.2);
    ASSERT_TRUE(Splash() == nullptr || Splash()->_isCompleted);
    // Bad texts must fall back quietly and never count as a failure of the whole block.
    EXPECT_FALSE(shell.game.Log().Contains(engine::LogLevel::Error, "remote config data is corrupt"));
    c.check();
  }
}

TEST(Splash, ListReaders) {
  EXPECT_EQ(keys::SplitList("[ a , b ]"), (std::vector<std::string>{"a", "b"}));
  // An empty text is one empty piece and not an empty list; the number readers turn it into a
  // single fallback.
  EXPECT_EQ(keys::SplitList(""), std::vector<std::string>{""});
  // "x" is unreadable and -3 is below 0, so both become 120. The last value does not fit in 32
  // bits.
  EXPECT_EQ(keys::ParseInt64List("shop_prices", "[1,x,-3,9000000000]", 120, 0),
            (std::vector<int64_t>{1, 120, 120, 9000000000}));
}

// Each missing piece fails the block with one error line; the steps before it stay applied, the SDK
// starts and the level loads.
TEST(Splash, GuardedBlockFailures) {
  struct Case {
    const char* name;
    std::function<void(ShellGame&)> arrange;
    // What must have been applied by the time the block stopped; the icon is set before the order.
    bool iconApplied, orderApplied;
  };
  // The cases stop the block at different depths: without icons it ends after the bonus settings,
  // without a key list before any setting, and without the shop asset only at the last step, after
  // icon and order.
  const std::vector<Case> cases = {
      {"no icons", [](ShellGame&) { Splash()->_currencyIcons.clear(); }, false, false},
      {"no key list", [](ShellGame& s) { s.Remote().throwOnRead = true; }, false, false},
      {"no ShopConfiguration", [](ShellGame&) {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGameOptions options;
    // The asset has to go before the shell boots, so this case edits the content through the
    // options; its arrange step is empty.
    if (std::string(c.name) == "no ShopConfiguration") {
      options.editContent = [](engine::Content& content) {
        std::erase_if(content.assets, [](const auto& a) { return a.name == "ShopConfiguration"; });
      };
    }
    ShellGame shell(options);
    ASSERT_TRUE(shell.Boot());
    c.arrange(shell);
    shell.Remote().fetched = {{"bonus_type_v2", "1"}, {"currency_icon", "1"}, {"level_order", "[Wheel]"}};
    shell.Remote().Complete();
    shell.game.StepSeconds(3.2);
    std::vector<std::string> errors;
    for (const auto& entry : shell.game.Log().Captured()) {
      if (entry.level == engine::LogLevel::Error && entry.message.find("remote config data is corrupt") != std::string::npos) {
        errors.push_back(entry.message);
      }
    }
    EXPECT_EQ(errors.size(), 1u);
    // The bonus setting comes before the icon check, so only the case that cannot read the keys
    // leaves it off.
    const bool keysRead = std::string(c.name) != "no key list";
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardV2Enabled(), keysRead);
    EXPECT_EQ(GameMaster::MinigameOrder() == std::vector<GameType>{GameType::Wheel}, c.orderApplied);
    const auto& icon = PlayframeNamespace::CurrencyIconHolder::Icon();
    // Index 1 picks the second of the splash's three icons.
    EXPECT_EQ(icon && icon->name == "FanIcon", c.iconApplied);
    EXPECT_EQ(shell.sdk->CountOf("Init"), 1);
    // Leaving the splash shows that the failure did not hold up the level load.
    EXPECT_TRUE(shell.StepUntilSceneChanges("Splash"));
  }
}

TEST(Splash, JsonStandInPresentAbsentMalformedNested) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool error;
    std::map<std::string, std::string> values;
  };
  // An absent file counts as a successful fetch with no values, while a malformed one fails.
  // Values that are not strings are stored as text: 700 becomes "700", and the nested object
  // becomes compact JSON without spaces.
  const std::vector<Case> cases = {
      {"present", R"({"level_order": "[Wheel]", "shop_reward": 700})", false,
       {{"level_order", "[Wheel]"}, {"shop_reward", "700"}}},
      {"absent", std::nullopt, false, {}},
      {"malformed", "{not json", true, {}},
      {"nested", R"({"a": {"b": [1, 2]}})", false, {{"a", R"({"b":[1,2]})"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempDir temp("shell-json");
    if (c.file) {
      ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(temp.Join("remote_config.json"), *c.file));
    }
    ShellGameOptions options;
    // With no scripted service the shell reads remote_config.json from the data directory given
    // below.
    options.remote = nullptr;
    options.dataDir = temp.Path();
    ShellGame shell(options);
    ASSERT_TRUE(shell.Boot());
    EXPECT_FALSE(Splash()->_isReady) << "the completion comes in a later frame";
    // The file is read on a worker thread: give it real time, frame by frame, well inside the
    // splash's 3 s minimum.
    for (int frame = 0; frame < 150 && !Splash()->_isReady; ++frame) {
      shell.game.Step(1);
      // Game steps alone take almost no real time, so the worker gets pauses of 5 ms, at most 150
      // of them, about 750 ms in all.
      if (!Splash()->_isReady) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Splash()->_isReady);
    shell.game.StepSeconds(3.2);
    std::map<std::string, std::string> stored;
    for (const auto& [key, value] : shell::RemoteConfigs::Current().Values()) {
      // std::get throws if an entry holds another type, so this also checks that everything was
      // stored as a string.
      stored[key] = std::get<std::string>(value);
    }
    EXPECT_EQ(stored, c.values);
    // The splash logs this word when the last fetch failed with an error, which only the malformed
    // file should cause.
    EXPECT_EQ(shell.game.Log().Contains(engine::LogLevel::Info, "Error"), c.error);
  }
}

}  // namespace
