#pragma once
// The trampoline race booted as the game boots it, with readings of its parts and the reference
// player's prediction of the bounce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/JumpJumpJump/JumpJumpJumpScene.h"
#include "minigames/action/JumpJumpJump/JumpingBall.h"
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"
#include "minigames/action/JumpJumpJump/JumpingObstacles.h"
#include "minigames/action/JumpJumpJump/JumpingSpecialJump.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace jumpjump_test {

using namespace engine;
using namespace Brisko::JumpJump;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;
using State = JumpingCharacter::State;

// Which rule set, at which level counter, with which changes to the layouts.
struct RaceOptions {
  bool v2 = false;
  int level = 0;
  std::function<void(RaceLayout&)> edit;
  std::function<void(Content&)> before;  // more content (settings before the scene...)
};

inline ActionGameOptions Race(const RaceOptions& o) {
  ActionGameOptions options;
  options.type = o.v2 ? Brisko::GameType::JumpJumpJumpv2 : Brisko::GameType::JumpJumpJump;
  options.activeLevel = o.level;
  options.addScenes = [o](Content& content) {
    RaceLayout classic = ClassicRaceLayout();
    RaceLayout v2 = V2RaceLayout();
    if (o.edit) o.edit(o.v2 ? v2 : classic);
    AddJumpJumpJumpScenes(content, classic, v2);
    if (o.before) o.before(content);
  };
  return options;
}

inline RaceOptions Classic(int level = 0) { return RaceOptions{false, level, {}, {}}; }
inline RaceOptions V2(int level = 0) { return RaceOptions{true, level, {}, {}}; }
// The computer racers never throw on their own (scripted races).
inline RaceOptions Quiet(RaceOptions o) {
  auto edit = o.edit;
  o.edit = [edit](RaceLayout& l) {
    if (edit) edit(l);
    l.aiShootInterval = 1e6f;
  };
  return o;
}

class RaceGame : public ActionGame {
 public:
  explicit RaceGame(const RaceOptions& o = Classic()) : ActionGame(Race(o)) {}

  JumpingGameManager& Manager() { return *JumpingGameManager::Instance().Get(); }
  JumpingCharacter& Player() { return *Manager().player.Get(); }
  JumpingCharacter& Racer(int lane) { return *Manager().characters[static_cast<size_t>(lane)].Get(); }
  int PlayerLane() { return Manager().IndexOf(&Player()); }
  // The computer racers in lane order.
  std::vector<JumpingCharacter*> Others() {
    std::vector<JumpingCharacter*> out;
    for (auto& c : Manager().characters) {
      if (c.Get() != &Player()) out.push_back(c.Get());
    }
    return out;
  }
  JumpingTramboline& TrambolineOf(JumpingCharacter& c, int index = -1) {
    return *c.trambolines[static_cast<size_t>(index < 0 ? c.CurrentTramboline() : index)].Get();
  }
  float HoopY(JumpingTramboline& t) { return t.Hoop->GetTransform()->Position().y; }

  void AnimatorsOff() {
    for (auto& c : Manager().characters) c->animator->SetEnabled(false);
  }
  void Contact(JumpingCharacter& c) { Game().FireClipEvent(*c.GetGameObject(), "OnTrambolineContact"); }
  // A basket of the racer's ball, as its pool ball would report it.
  void Basket(JumpingCharacter& c) { c.OnBallScored(c.activeBall.Get()); }
  // Scores and moves on at the next contact.
  void ScoreAndContact(JumpingCharacter& c) {
    Basket(c);
    Contact(c);
  }

  // Bounce height of a racer now: Body's local y above its rest.
  static float Bounce(JumpingCharacter& c) { return c.GetTransform()->Find("Body")->LocalPosition().y - 0.95f; }

  // Whether a live obstacle or a standing wall is in the way of the racer's next basket.
  bool Blocked(JumpingCharacter& c) {
    if (c.CurrentTramboline() >= static_cast<int>(c.trambolines.size())) return false;
    JumpingTramboline& t = TrambolineOf(c);
    for (auto& o : t.Obstacles) {
      if (o && !o->isDead) return true;
    }
    JumpingBreakableWall* wall = t.BreakableWall.Get();
    return wall && wall->GetGameObject()->ActiveSelf() && wall->hitCount < 2;
  }

  // The reference player's tap: the throw leaves from the pose drawn last, so the bounce read now
  // is the release height. It taps in the middle half of the scoring band when the way is clear,
  // and at b >= 0.8 while a wall or an obstacle stands.
  static constexpr float BAND_LOW = 0.9f;
  static constexpr float BAND_HIGH = 1.2f;
  bool WantsTap() {
    JumpingCharacter& p = Player();
    if (p.state != State::ReadyToShoot) return false;
    const float b = Bounce(p);
    return Blocked(p) ? b >= 0.8f : (b >= BAND_LOW && b <= BAND_HIGH);
  }

  // Plays with the reference player until the level ends or `baskets` of the player's are in
  // (then stops tapping). True when the level ended within `maxSeconds`.
  bool Play(int baskets = 1 << 30, double maxSeconds = 400) {
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (Ended()) return true;
      if (Player().Score() < baskets && WantsTap()) {
        TapCentre();
        frame += 1;
      } else {
        Game().Step(1);
      }
    }
    return Ended();
  }
};

}  // namespace jumpjump_test
