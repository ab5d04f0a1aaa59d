// The scripted and desktop video players' event order.
#include <gtest/gtest.h>

#include "engine/testing/TestGame.h"
#include "services/videoplayer/VideoPlayer.h"

namespace services {
namespace {

using engine::testing::TestGame;

// The handlers capture this object's address, so it has to stay in place and outlive every event
// the player can raise.
struct Events {
  int started = 0;
  std::vector<std::string> errors;
  void Listen(VideoPlayer& player) {
    player.onStarted = [this] { ++started; };
    player.onError = [this](const std::string& message) { errors.push_back(message); };
  }
};

TEST(FakeVideoPlayer, PreparedAfterNFramesThenStartedOrError) {
  for (int frames : {1, 3}) {
    for (bool fails : {false, true}) {
      TestGame game;
      FakeVideoPlayer player(frames);
      Events events;
      events.Listen(player);
      if (fails) player.failWith = "codec";
      player.SetUrl("file:///cache/game.mp4");
      player.Prepare();
      // Steps through all frames but the last: none for 1, two for 3. The player must still be
      // unprepared after each.
      for (int i = 0; i < frames - 1; ++i) {
        game.Step();
        EXPECT_FALSE(player.IsPrepared());
      }
      EXPECT_EQ(player.Texture(), nullptr);
      game.Step();
      if (fails) {
        EXPECT_FALSE(player.IsPrepared());
        EXPECT_EQ(events.errors, std::vector<std::string>{"codec"});
        // After a failure nothing is prepared, so the Play half of the test applies only to the
        // other runs.
        continue;
      }
      ASSERT_TRUE(player.IsPrepared()) << frames;
      ASSERT_NE(player.Texture(), nullptr);
      player.Play();
      EXPECT_EQ(events.started, 0);  // events come in a later frame
      game.Step();
      EXPECT_EQ(events.started, 1);
      EXPECT_TRUE(events.errors.empty());
    }
  }
}

TEST(FakeVideoPlayer, StopCancelsAPendingPreparationAndDestructionDropsEvents) {
  TestGame game;
  // Declared outside the inner block so that it outlives the player whose handlers point to it.
  Events events;
  {
    FakeVideoPlayer player(2);
    events.Listen(player);
    player.Prepare();
    player.Stop();
    // Two steps would have finished the two-frame countdown, so being unprepared afterwards shows
    // that Stop cancelled it.
    game.Step();
    game.Step();
    EXPECT_FALSE(player.IsPrepared());
    player.Prepare();
    // Only one of the two frames passes, which leaves a countdown step posted when the player is
    // destroyed at the end of the block.
    game.Step();
  }
  game.Step();
  game.Step();  // the destroyed player's posted steps run nothing
  EXPECT_EQ(events.started, 0);
}

TEST(DesktopVideoPlayer, PlaceholderTextureAndStartedEvent) {
  TestGame game;
  DesktopVideoPlayer player;
  Events events;
  events.Listen(player);
  player.SetUrl("file:///cache/game.mp4");
  player.Prepare();
  game.Step();
  ASSERT_TRUE(player.IsPrepared());
  ASSERT_NE(player.Texture(), nullptr);
  EXPECT_GT(player.Texture()->Width(), 0);
  player.Play();
  game.Step();
  EXPECT_EQ(events.started, 1);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace services
