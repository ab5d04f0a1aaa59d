/*
 * Prints measurements of the running game for a person to read while tuning a course, and checks
 * little beyond the launch itself. The flight probe plays the five courses and takes its settings
 * from environment variables, so a layout value can be tried without a rebuild. The other two
 * print where the power bar and the buttons lie on screen, and how a ball left at rest on the
 * course behaves. Each boots its own game, so they share no state and can run alone.
 */
#include "minigames/aimed/Mod15/mod15_test_support.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include <cstdlib>

namespace mod15_test {
namespace {

// MOD15_FORCE and MOD15_HOOPZ replace layout values before the boot, which builds the scene from
// them. MOD15_LEAST is a downward drag in pixels, released at once in place of the timed
// full-power shot. atof turns text that is not a number into 0.
TEST(Mod15Probe, Flight) {
  const char* env = getenv("MOD15_FORCE");
  const char* least = getenv("MOD15_LEAST");
  for (int course = 0; course < 5; ++course) {
    Mod15Options o{.course = course};
    if (env) o.layout.ballConstantForce.z = atof(env);
    if (getenv("MOD15_HOOPZ")) o.layout.firstHoop.z = atof(getenv("MOD15_HOOPZ"));
    Mod15Game game(o);
    auto hoops = game.Hoops();
    printf("course %d hoops %zu\n", course, hoops.size());
    if (least) {
      const Vector2 from = game.BallOnScreen();
      game.PressAndDrag(from, from + Vector2{0, -atof(least)});
      game.Release();
      ASSERT_TRUE(game.Controller().ballLaunched);
    } else {
      ASSERT_TRUE(game.ReferenceShot(0, true));
    }
    Vector3 prev = game.Ball().Position();
    double t = 0;
    int64_t steps0 = Time::FixedStepCount();
    std::vector<float> planes;
    for (auto* h : hoops) planes.push_back(h->position.y);
    std::vector<bool> crossed(planes.size());
    // Ends with the level, or after 2400 frames, which is 40 s at 60 frames a second.
    for (int f = 0; f < 60 * 40 && !game.Ended(); ++f) {
      game.Game().Step();
      Vector3 p = game.Ball().Position();
      for (size_t k = 0; k < planes.size(); ++k) {
        // Reports only the first downward crossing of each ring's plane. The bound on z skips
        // crossings more than 3 m short of the hoop, and has no limit beyond it, unlike
        // FollowRun's 2 m on both sides.
        if (!crossed[k] && prev.y >= planes[k] && p.y < planes[k] && p.z > hoops[k]->position.z - 3) {
          crossed[k] = true;
          printf("  hoop %zu plane y %.2f crossed at z %.3f (hoop z %.2f) frame %d scaled %.3f x %.2f hoopx %.2f v %.2f %.2f %.2f\n", k + 1, planes[k], p.z,
                 hoops[k]->position.z, f, Time::FixedTime(), p.x, hoops[k]->rb->Position().x, game.Ball().Velocity().x, game.Ball().Velocity().y, game.Ball().Velocity().z);
        }
      }
      // One line for every 30 frames, half a second.
      if (getenv("MOD15_VERBOSE") && f % 30 == 0) printf("  f %d p %.2f %.2f %.2f v %.2f %.2f %.2f left %d score %d\n", f, p.x, p.y, p.z, game.Ball().Velocity().x, game.Ball().Velocity().y, game.Ball().Velocity().z, game.Controller().ballLeftLaunchZone, game.Controller().score);
      prev = p;
    }
    printf("  time %.2f ended %d bonus %d failed %d score %d frames steps %lld\n", Time::TimeSinceSceneLoad(), game.Ended(), game.BonusReward(), game.Failed(), game.Controller().score, (long long)(Time::FixedStepCount() - steps0));
  }
}

}  // namespace
}  // namespace mod15_test
namespace mod15_test {
namespace {
TEST(Mod15Probe, Ui) {
  Mod15Game game;
  auto* bar = game.Controller().powerBarParent.Get();
  printf("bar pos %f %f ball %f %f visible restart %d\n", bar->GetTransform()->Position().x, bar->GetTransform()->Position().y, game.BallOnScreen().x, game.BallOnScreen().y, game.Ui().IsVisible("TopRestartButton"));
  auto c = bar->GetWorldCorners();
  printf("corners %f %f  %f %f\n", c[0].x, c[0].y, c[2].x, c[2].y);
  const Vector2 button = game.Ui().ScreenCenter("TopRestartButton");
  printf("button %f %f\n", button.x, button.y);
  game.Game().Press(button);
  // The press takes effect in the stepped frame, so the pointer can be asked about only after it.
  game.Game().Step();
  printf("over ui %d\n", game.Ui().IsPointerOverUi());
  for (auto* b : FindObjectsOfType<Button>()) if (game.Ui().IsVisible(*b->GetGameObject())) printf("visible button %s\n", b->GetGameObject()->Name().c_str());
}
}
}
namespace mod15_test {
namespace {
// Takes the push away and sets the ball down motionless beside the wide lane, then prints for 240
// frames, 4 s, whether it creeps, falls asleep or adds to its stuck time. It waits for the zone
// exit first, so that the launch is over before the ball is moved.
TEST(Mod15Probe, Rest) {
  Mod15Game game;
  game.DragFromBall({0, -420});
  game.Game().StepUntil([&] { return game.Controller().ballLeftLaunchZone; }, 300);
  game.Controller().ballConstantForce = Vector3::Zero();
  game.Ball().SetPosition({1.9f, 0.15f, 9});
  game.Ball().SetVelocity(Vector3::Zero());
  for (int i = 0; i < 240; ++i) {
    game.Game().Step();
    if (i % 20 == 0) printf("v %.4f %.4f %.4f sleeping %d stuck %.3f over %d\n", game.Ball().Velocity().x, game.Ball().Velocity().y, game.Ball().Velocity().z, game.Ball().IsSleeping(), game.BallComponent().stuck.ballStuckTime, game.Controller().gameOver);
  }
}
}
}
