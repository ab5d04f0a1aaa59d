// The race's rules on scripted races: nobody throws on a timer, the animators are off, and baskets
// and contacts are called in. The decision, second place, the forced advance, the placing, coins,
// icons, haptics, the panels and the camera.
#include "engine/ui/Image.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"

namespace {

using namespace jumpjump_test;

// Classic on a one-segment track: every racer starts on its last trampoline.
RaceOptions ShortClassic() {
  RaceOptions o = Quiet(Classic());
  o.edit = [](RaceLayout& l) {
    // With one segment a single basket completes a classic racer's track, so a race can be decided
    // with one basket and one contact.
    l.segmentZ = {0};
    l.finishZ = 12;
  };
  return o;
}

struct Scripted : RaceGame {
  // With the animators off no bounce clip brings a racer down to its bed, so contacts come when a
  // test calls them.
  explicit Scripted(const RaceOptions& o) : RaceGame(o) { AnimatorsOff(); }
  // Counts over the whole race so far, so a test compares running totals, not the pulses of its
  // last step.
  int Count(HapticKind kind) { return static_cast<int>(std::count(Haptics().begin(), Haptics().end(), kind)); }
};

TEST(JumpJumpRace, TheClassicRaceIsDecidedAtTheContactAfterTheLastBasket) {
  Scripted g(ShortClassic());
  JumpingCharacter& p = g.Player();
  JumpingCharacter& a = *g.Others()[0];
  g.Basket(a);
  g.Basket(p);
  // Both racers have their last basket, the computer racer first, yet nothing is decided: a basket
  // makes a racer ready, and its next contact finishes it.
  EXPECT_FALSE(g.Manager().IsGameOver());
  g.Contact(p);  // the player's contact comes first
  EXPECT_TRUE(g.Manager().IsGameOver());
  EXPECT_TRUE(g.Manager().gameWon);
  EXPECT_EQ(p.state, State::GameOver);
  // Finishing after the decision still counts the racer in, but the crown stays with the player.
  g.Contact(a);
  EXPECT_EQ(g.Manager().finishedCharacters, 2);
  EXPECT_FALSE(a.crown->ActiveSelf());
  EXPECT_TRUE(p.crown->ActiveSelf());
  EXPECT_FALSE(p.hat->ActiveSelf());
}

// The cases cover a tie and a lead for each side under both rule sets. A tie goes to the first of
// the others, so the last one must be strictly ahead to take second place.
TEST(JumpJumpRace, SecondPlaceGoesToTheBetterOfTheFirstAndLastOthers) {
  const struct {
    bool v2;
    float aValue, bValue;  // classic: world z; V2: baskets
    bool aSecond;
  } cases[] = {{false, 0, 0, true}, {false, 1, 0, true}, {false, 0, 1, false},
               {true, 0, 0, true},  {true, 2, 1, true},  {true, 1, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.v2 ? "v2 " : "classic ") + std::to_string(c.aValue) + " " + std::to_string(c.bValue));
    Scripted g(c.v2 ? Quiet(V2()) : ShortClassic());
    JumpingCharacter& p = g.Player();
    JumpingCharacter& a = *g.Others()[0];
    JumpingCharacter& b = *g.Others()[1];
    if (c.v2) {
      // The values stay at two or below because a third basket would win the V2 race for a
      // computer racer before the player scores.
      for (int i = 0; i < static_cast<int>(c.aValue); ++i) g.ScoreAndContact(a);
      for (int i = 0; i < static_cast<int>(c.bValue); ++i) g.ScoreAndContact(b);
      for (int i = 0; i < 3; ++i) g.ScoreAndContact(p);
    } else {
      // The racers are shifted before the player's basket, since second place is settled from
      // where they stand when the race is decided.
      a.GetTransform()->SetPosition(a.GetTransform()->Position() + Vector3(0, 0, c.aValue));
      b.GetTransform()->SetPosition(b.GetTransform()->Position() + Vector3(0, 0, c.bValue));
      g.ScoreAndContact(p);
    }
    ASSERT_TRUE(g.Manager().IsGameOver());
    EXPECT_EQ(g.Manager()._2ndPlaceCharacter.Get(), c.aSecond ? &a : &b);
  }
}

TEST(JumpJumpRace, EachRacerIsPlacedOnceAndThePanelsFollow) {
  for (bool playerWins : {true, false}) {
    SCOPED_TRACE(playerWins ? "won" : "lost");
    Scripted g(ShortClassic());
    JumpingCharacter& p = g.Player();
    JumpingCharacter& a = *g.Others()[0];
    JumpingCharacter& b = *g.Others()[1];
    // The roles swap with the outcome: if the player wins, the first computer racer is placed
    // early; if that racer wins, the player is.
    JumpingCharacter& winner = playerWins ? p : a;
    const int64_t start = g.Balance();
    g.ScoreAndContact(winner);
    // Placed in the frame before the forcing: the forcing leaves it alone (mend).
    JumpingCharacter& early = playerWins ? a : p;
    g.Basket(early);
    g.Contact(early);
    EXPECT_EQ(g.Manager().finishedCharacters, 2);
    g.Game().Step(1);  // the forcing: the last one waits for its next contact
    EXPECT_EQ(b.state, State::PendingJumpToNextSector);
    EXPECT_EQ(early.state, State::GameOver);
    EXPECT_EQ(g.Manager().finishedCharacters, 2);
    g.Contact(b);
    EXPECT_EQ(g.Manager().finishedCharacters, 3);
    // Taken at the last placing, from which the panel's delay runs, and in unscaled time to match
    // the time recorded with each shown panel.
    const float placed = Time::UnscaledTime();
    // Further contacts of racers already placed must neither raise the count nor start a second
    // game-over sequence.
    g.Contact(b);
    g.Contact(early);
    EXPECT_EQ(g.Manager().finishedCharacters, 3);
    EXPECT_EQ(g.Manager().GameOverSequences(), 1);
    g.Game().StepSeconds(0.55);
    EXPECT_FALSE(g.Manager().scoreParent->ActiveSelf());
    // The spots: the winner on 0; the second and the third on 1 and 2.
    g.Game().StepSeconds(3.1);  // every jump has landed, before the panel
    const auto& spots = g.Manager().gameOverCharacterPositions;
    EXPECT_LT((winner.GetTransform()->Position() - spots[0]->Position()).Magnitude(), 1e-3f);
    JumpingCharacter& second = *g.Manager()._2ndPlaceCharacter;
    EXPECT_LT((second.GetTransform()->Position() - spots[1]->Position()).Magnitude(), 1e-3f);
    // Second place was settled at the decision, not by the order of placing, so the third is
    // whichever of the two remaining racers it did not go to.
    JumpingCharacter& third = &second == &early ? b : early;
    EXPECT_LT((third.GetTransform()->Position() - spots[2]->Position()).Magnitude(), 1e-3f);
    ASSERT_TRUE(g.StepUntilEnded(600));
    const float shown = g.Shows().back().unscaledTime - placed;
    // The panel comes half a second later after a win than after a loss. The spots above were
    // checked at about 3.65 s, before either.
    EXPECT_NEAR(shown, playerWins ? 4.5f : 4.0f, 0.05f);
    EXPECT_EQ(g.ShowCount(playerWins ? UIElementType::LevelCompletedMenu : UIElementType::LevelFailedMenu), 1);
    // Coins: 7 for a basket of the player's, 15 for the win; none for the computer racers.
    EXPECT_EQ(g.Balance(), start + 7 * p.Score() + (playerWins ? 15 : 0));
    EXPECT_EQ(g.Count(playerWins ? HapticKind::Success : HapticKind::Failure), 1);
  }
}

TEST(JumpJumpRace, TrailingRacersAreForcedAfterThePlayerMovesOn) {
  Scripted g(Quiet(Classic()));
  JumpingCharacter& p = g.Player();
  JumpingCharacter& a = *g.Others()[0];
  JumpingCharacter& b = *g.Others()[1];
  b.state = State::PendingJumpToNextSector;  // waiting to move on already: not forced (stays so)
  g.ScoreAndContact(p);
  const float moved = Time::TimeSinceStart();
  // Stops just short of 3.5 s, the earliest moment of the forcing, to show that nothing happens
  // sooner.
  g.Game().StepUntil([&] { return Time::TimeSinceStart() >= moved + 3.45f; }, 400);
  EXPECT_EQ(a.state, State::ReadyToShoot);
  g.Game().StepUntil([&] { return a.state == State::PendingJumpToNextSector; }, 200);
  const float forced = Time::TimeSinceStart() - moved;
  // The forcing falls between 3.5 and 4.5 s after the player's advance; the 0.02 allows for the
  // length of a frame.
  EXPECT_GE(forced, 3.5f - 0.02f);
  EXPECT_LE(forced, 4.5f + 0.02f);
  // A racer not behind the player is not forced.
  Scripted h(Quiet(Classic()));
  JumpingCharacter& hp = h.Player();
  JumpingCharacter& ha = *h.Others()[0];
  h.ScoreAndContact(ha);
  h.Game().StepSeconds(3.2);  // the computer racer lands on trampoline 1
  h.ScoreAndContact(hp);
  // Well past the 4.5 s limit, so a forcing that was going to happen would have shown by now.
  h.Game().StepSeconds(7);
  EXPECT_EQ(ha.state, State::ReadyToShoot);
  EXPECT_EQ(ha.CurrentTramboline(), 1);
}

TEST(JumpJumpRace, NothingIsForcedOnceTheRaceIsDecided) {
  Scripted g(Quiet(Classic()));
  JumpingCharacter& p = g.Player();
  JumpingCharacter& a = *g.Others()[0];
  JumpingCharacter& b = *g.Others()[1];
  g.ScoreAndContact(p);
  // A computer racer wins on its last trampoline before the forcing comes.
  b.trambolines.resize(1);
  g.ScoreAndContact(b);
  ASSERT_TRUE(g.Manager().IsGameOver());
  g.Game().Step(1);
  EXPECT_EQ(a.state, State::PendingJumpToNextSector);  // the finish's forcing, not the advance
  // Put back by hand, so that a late forcing from the player's advance would be visible as a
  // change of state.
  a.state = State::ReadyToShoot;
  g.Game().StepSeconds(6);
  EXPECT_EQ(a.state, State::ReadyToShoot);
}

TEST(JumpJumpRace, CoinsIconsAndHapticsForThePlayersBaskets) {
  RaceOptions o = Quiet(V2());
  o.edit = [](RaceLayout& l) {
    l.aiShootInterval = 1e6f;
    // One icon for two baskets: the second must find no slot and still pay its coins.
    l.scoreSlots = 1;
  };
  Scripted g(o);
  JumpingCharacter& p = g.Player();
  JumpingCharacter& a = *g.Others()[0];
  const int64_t start = g.Balance();
  // Contacts in the first second give no pulse.
  g.Contact(p);
  EXPECT_EQ(g.Count(HapticKind::LightImpact), 0);
  g.ScoreAndContact(a);
  EXPECT_EQ(g.Balance(), start);
  EXPECT_EQ(g.Count(HapticKind::HeavyImpact), 0);
  // Moves past the first second, so the missing pulse at the next contact is due to the racer
  // being a computer one, not to the early silence.
  g.Game().StepSeconds(1.1);
  g.Contact(a);
  EXPECT_EQ(g.Count(HapticKind::LightImpact), 0);
  // The basket gives the heavy pulse and the contact after it the light one, hence one of each.
  g.ScoreAndContact(p);
  EXPECT_EQ(g.Count(HapticKind::LightImpact), 1);
  EXPECT_EQ(g.Count(HapticKind::HeavyImpact), 1);
  EXPECT_TRUE(g.Manager().scoreIcons[0]->GetGameObject()->ActiveSelf());
  g.Game().Step(1);
  g.ScoreAndContact(p);  // beyond the one icon: still 7
  EXPECT_EQ(g.Count(HapticKind::HeavyImpact), 2);
  g.Game().Step(2);
  // Two baskets at 7 each; V2 needs three to win, so the prize of 15 is not in the sum.
  EXPECT_EQ(g.Balance(), start + 14);
}

TEST(JumpJumpRace, TheCameraFollowsThePlayersAdvances) {
  {
    Scripted g(Quiet(Classic()));
    Transform* camera = g.Manager().cameraTR.Get();
    g.ScoreAndContact(g.Player());
    // The camera's move must be complete by now, as position and rotation are compared with the
    // station itself.
    g.Game().StepSeconds(3.05);
    EXPECT_LT((camera->Position() - g.Manager().cameraPositions[1]->Position()).Magnitude(), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(camera->Rotation(), g.Manager().cameraPositions[1]->Rotation()), 0, 0.05f);
  }
  {
    Scripted g(Quiet(V2()));
    Transform* camera = g.Manager().cameraTR.Get();
    const Vector3 station0 = g.Manager().cameraPositions[0]->Position();
    // In V2 the first two baskets do not move the player on, so the camera must stay where it
    // started; the third wins and sends it to the finish.
    for (int i = 0; i < 2; ++i) g.ScoreAndContact(g.Player());
    g.Game().StepSeconds(3.05);
    EXPECT_LT((camera->Position() - station0).Magnitude(), 1e-3f);
    g.ScoreAndContact(g.Player());
    g.Game().StepSeconds(3.05);
    EXPECT_LT((camera->Position() - g.Manager().gameOverCameraPosition->Position()).Magnitude(), 1e-3f);
  }
}

TEST(JumpJumpRace, ComputerRacersThrowOnTheirTimersAfterTheDecisionToo) {
  Scripted g(ShortClassic());
  JumpingGameManager& m = g.Manager();
  // Sets a normal interval again, since the quiet options keep the timers from coming due.
  m.aiShootInterval = 2.5f;
  const float now = Time::TimeSinceStart();
  for (int i = 0; i < 3; ++i) {
    if (i == g.PlayerLane()) continue;
    // The times are indexed by lane. The player's entry is left alone, as the timers drive the
    // computer racers.
    m.aiShootTimes[static_cast<size_t>(i)] = now;  // due
  }
  g.Game().Step(1);
  for (int i = 0; i < 3; ++i) {
    if (i == g.PlayerLane()) continue;
    const float next = m.aiShootTimes[static_cast<size_t>(i)] - Time::TimeSinceStart();
    // The next throw is drawn within a quarter of the interval either way: 1.875 to 3.125 s for
    // 2.5.
    EXPECT_GE(next, 2.5f * 0.75f - 0.02f);
    EXPECT_LE(next, 2.5f * 1.25f + 0.02f);
    // Waiting for a new ball shows that the throw was really made and the timer not merely reset.
    EXPECT_EQ(g.Racer(i).state, State::PendingNextBall);
  }
}

}  // namespace

namespace {

using namespace jumpjump_test;

TEST(JumpJumpRace, OneToFourRacersFinish) {
  for (int racers : {1, 2, 4}) {
    SCOPED_TRACE(std::to_string(racers) + " racers");
    RaceOptions o = Classic();
    o.edit = [racers](RaceLayout& l) {
      l.segmentZ = {0};
      l.finishZ = 12;
      // Position 0 exists for each of the tested counts; the default of 1 would have no racer in a
      // race of one.
      l.playerPosition = 0;
      l.laneX = {2.5f, 0, -2.5f, -5};
      // Capped at the racers the layout has, because resizing to four would append a blank one;
      // the fourth is added by name below.
      l.racers.resize(std::min<size_t>(static_cast<size_t>(racers), l.racers.size()));
      if (racers == 4) l.racers.push_back({"RacerC", {-5, 0.55f, 0}, {0.9f, 0.9f, 0.1f, 1}});
    };
    Scripted g(Quiet(o));
    ASSERT_EQ(static_cast<int>(g.Manager().characters.size()), racers);
    g.ScoreAndContact(g.Player());
    // The step in which the finish forces the remaining racers on, so that one contact each is
    // then enough to place them.
    g.Game().Step(1);
    for (JumpingCharacter* c : g.Others()) g.Contact(*c);
    EXPECT_EQ(g.Manager().finishedCharacters, racers);
    EXPECT_EQ(g.Manager().GameOverSequences(), 1);
    // Alone on the track the player has nobody to take second place, and the sequence must still
    // run to the completed panel.
    if (racers == 1) EXPECT_FALSE(g.Manager()._2ndPlaceCharacter);
    ASSERT_TRUE(g.StepUntilEnded(600));
    EXPECT_TRUE(g.Completed());
  }
}

}  // namespace
