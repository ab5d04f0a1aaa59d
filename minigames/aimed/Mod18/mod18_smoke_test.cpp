/*
 * Plays up to five shots at the hoop in a booted game, printing ball, hoop and score readings,
 * then steps on to the end. The assertions cover only booting and launching; the printed numbers
 * are not checked.
 */
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {
using namespace mod18_test;

TEST(Mod18Smoke, Boots) {
  Mod18Game game;
  ASSERT_TRUE(Mod18::Instance());
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  for (int shot = 0; shot < 5 && !game.Ended(); ++shot) {
    ASSERT_TRUE(game.Shoot([&] { return game.AimAtHoop(); }));
    Rigidbody* b = game.CurrentBall();
    std::printf("shot %d launched at (%.3f %.3f %.3f) v (%.3f %.3f %.3f) follow %d\n", shot, b->Position().x, b->Position().y,
                b->Position().z, b->Velocity().x, b->Velocity().y, b->Velocity().z, game.Controller().cameraFollow);
    // At 60 frames a second this is 1.67 s, past the 1.394 s flight, so the trace includes the
    // arrival at the hoop.
    for (int i = 0; i < 100; ++i) {
      game.Game().Step(1);
      if (i % 10 == 0) std::printf("  t %.2f (%.3f %.3f %.3f) hoop %.3f score %d\n", i / 60.0, b->Position().x, b->Position().y, b->Position().z, game.Hoop().GetTransform()->Position().x, game.Controller().score);
    }
  }
  game.StepUntilEnded();
  std::printf("score %d finished %d completed %d failed %d\n", game.Controller().score, game.Controller().finishedBalls, game.Completed(), game.Failed());
}
}  // namespace
