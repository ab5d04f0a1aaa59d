// The suction tube in real physics: what it captures and when, the slot ring, the carried bead's
// state, and the drop.
#include "minigames/puzzle/BeadSorting/bead_sorting_test_support.h"

namespace {

using namespace bead_sorting_test;

class TubeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.reset();  // the old world goes first
    BeadSortingOptions options;
    options.activeLevel = level_;
    game_ = std::make_unique<BeadSortingGame>(options);
    game_->Seconds(2.5);
    active_ = game_->Manager().ActiveColorIndex;
  }
  // A stray bead of the colour placed right under the tube's mouth, with the tube moved over the
  // middle of another colour's zone (away from the ridges).
  Bead* UnderMouth(int colour, int skip = 0) {
    const Vector3 other = game_->ZoneCentre(1 - colour);
    const Vector3 over{other.x, game_->Tube().GetTransform()->Position().y, other.z};
    game_->Tube().GetTransform()->SetPosition(over);
    game_->Tube().targetPos = over;
    for (Bead* bead : game_->Strays(colour)) {
      if (skip-- > 0) continue;
      const Vector3 mouth = game_->Tube().GetTransform()->Position();
      bead->Rigidbody()->SetPosition({mouth.x, 0.05f, mouth.z});
      bead->Rigidbody()->SetVelocity(Vector3::Zero());
      return bead;
    }
    return nullptr;
  }
  std::unique_ptr<BeadSortingGame> game_;
  int level_ = 0;
  int active_ = 0;
};

TEST_F(TubeFixture, CapturesOnlyWhileHeldAndOnlyTheActiveColour) {
  struct Case { const char* name; bool held; bool activeColour; bool captured; };
  const Case cases[] = {{"held, active", true, true, true}, {"not held", false, true, false}, {"other colour", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.held) game_->Grab();
    Bead* bead = UnderMouth(c.activeColour ? active_ : 1 - active_);
    ASSERT_NE(bead, nullptr);
    game_->Frames(4);
    EXPECT_EQ(bead->IsHeldByTube(), c.captured);
    if (c.held) game_->LetGo();
  }
}

TEST_F(TubeFixture, APressReReportsBeadsAlreadyInside) {
  Bead* bead = UnderMouth(active_);
  game_->Frames(4);
  ASSERT_FALSE(bead->IsHeldByTube());
  game_->Grab();
  game_->Frames(3);
  EXPECT_TRUE(bead->IsHeldByTube());
}

TEST_F(TubeFixture, ACarriedBeadKeepsItsBodyAtNormalMassWithoutShadow) {
  game_->Grab();
  Bead* bead = UnderMouth(active_);
  game_->Frames(4);
  ASSERT_TRUE(bead->IsHeldByTube());
  EXPECT_EQ(bead->GetTransform()->Parent(), game_->Tube().GetTransform());
  EXPECT_NE(bead->Rigidbody(), nullptr);
  EXPECT_FALSE(bead->Rigidbody()->IsKinematic());
  EXPECT_FLOAT_EQ(bead->Rigidbody()->Mass(), bead->normalMass);
  EXPECT_FALSE(bead->ShadowsEnabled());
  // Pulled up into the tube within a second.
  game_->Seconds(1);
  EXPECT_GT(bead->GetTransform()->Position().y, game_->Tube().entryPoint->Position().y);
}

TEST_F(TubeFixture, TheNinthCaptureTakesSlotZero) {
  level_ = 2;  // 14 beads a colour, all spawned in the middle
  SetUp();
  game_->Grab();
  for (int k = 0; k < 9; ++k) {
    Bead* bead = UnderMouth(active_);
    ASSERT_NE(bead, nullptr) << k;
    game_->Frames(3);
    ASSERT_TRUE(bead->IsHeldByTube()) << k;
  }
  TubeController& tube = game_->Tube();
  ASSERT_EQ(tube.controlledBeadTopPointOffsets.size(), 9u);
  EXPECT_EQ(tube.nextBeadTopPointOffset, 9);
  const Vector3 first = tube.controlledBeadTopPointOffsets[0], ninth = tube.controlledBeadTopPointOffsets[8];
  EXPECT_NEAR((first - ninth).Magnitude(), 0, 1e-6f);
  EXPECT_NEAR(first.z, 0.08f, 1e-6f);
}

TEST_F(TubeFixture, ReleaseDropsTheBeadsWithADownwardImpulse) {
  game_->Grab();
  Bead* bead = UnderMouth(active_);
  game_->Frames(3);
  ASSERT_TRUE(bead->IsHeldByTube());
  game_->Seconds(1);
  game_->LetGo();
  EXPECT_FALSE(bead->IsHeldByTube());
  EXPECT_EQ(bead->GetTransform()->Parent(), nullptr);
  EXPECT_TRUE(game_->Tube().controlledBeads.empty());
  ASSERT_EQ(game_->Tube().beadsToRelease.size(), 1u);
  // An impulse of 1 on a 0.25 kg bead is 4 m/s down.
  EXPECT_LT(bead->Rigidbody()->Velocity().y, -2.5f);
  // Once below the mouth it gets no more pushes.
  game_->Seconds(0.5);
  EXPECT_TRUE(game_->Tube().beadsToRelease.empty());
  EXPECT_LT(bead->GetTransform()->Position().y, game_->Tube().entryPoint->Position().y);
}

}  // namespace
