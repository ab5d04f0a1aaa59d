// CardMatching's rules on small fixtures driven by taps: the preview's lock, the selection, the
// mismatch and match timelines, the coins, the pairs and the win, the level pick, the shadow
// distance and the start order.
#include <cmath>

#include "engine/core/assets/Assets.h"
#include "engine/core/time/Time.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/puzzle/CardMatching/EventManager.h"
#include "minigames/puzzle/CardMatching/card_matching_test_support.h"

namespace {

using namespace card_matching_test;

// One payment as the manager's fan hook received it: the amount and, if given, the screen point
// the coins start from.
struct Pay {
  int delta;
  std::optional<Vector2> point;
};

double Now() { return Time::TimeSinceStartPrecise(); }

// Compares rotations as quaternions, so Euler angles that differ by a full turn count as equal.
// The limits, 0.001 units and half a degree, absorb rounding left by the animations.
bool FaceDownAtRest(Card* card) {
  return (card->GetTransform()->Position() - card->_initialPosition).Magnitude() < 1e-3f &&
         Quaternion::Angle(card->GetTransform()->Rotation(), Quaternion::Euler(card->_initialRotation)) < 0.5f;
}
// Looks at height and rotation only; a card that merely slid sideways would still pass.
bool FaceUpLifted(Card* card) {
  return std::abs(card->GetTransform()->Position().y - (card->_initialPosition.y + Card::LIFT)) < 1e-3f &&
         Quaternion::Angle(card->GetTransform()->Rotation(), Quaternion::Euler(Card::FACE_UP_EULER)) < 0.5f;
}

// AB · BA: cards 0 and 3 are TypeOne, 1 and 2 TypeTwo.
CardMatchingOptions FourCards() { return Fixture({"AB", "BA"}); }

TEST(CardMatchingTimeline, TapsDuringThePreviewDoNothingAndTheFirstAfterItFlips) {
  CardMatchingGame game(FourCards());
  const double start = Now();
  for (double at : {1.0, 2.2}) {
    // Steps only the time still missing to the given moment, because every tap uses up frames
    // itself. The second round thus lands on 2.2 s after the start, not 2.2 s after the first tap.
    game.Game().StepSeconds(at - (Now() - start));
    game.TapCard(0);
    EXPECT_EQ(game.Manager()._selectedItemCount, 0) << "a tap at " << at << " s";
    EXPECT_FALSE(game.Manager()._firstPlacedItem);
  }
  ASSERT_TRUE(game.WaitCanPlay());
  EXPECT_NEAR(Now() - start, 2.4, 0.1) << "taps are taken once the preview is over";
  for (Card* card : game.Cards()) EXPECT_TRUE(FaceDownAtRest(card));
  game.TapCard(0);
  EXPECT_EQ(game.Manager()._selectedItemCount, 1);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), game.CardAt(0));
  EXPECT_EQ(game.Haptics().back(), HapticKind::LightImpact);
  // Long enough for the flip to finish, so the pose can be checked against its end state.
  game.Game().StepSeconds(0.2);
  EXPECT_TRUE(FaceUpLifted(game.CardAt(0)));
  // The same card again: still one card selected, and play goes on.
  game.TapCard(0);
  // Were the card counted twice, it would pair with itself, since its type equals its own.
  EXPECT_EQ(game.Manager()._selectedItemCount, 1);
  EXPECT_TRUE(game.Manager().canPlay);
  EXPECT_FALSE(game.Manager()._secondPlacedItem);
}

TEST(CardMatchingTimeline, AMismatchStaysUpShakesReturnsAndRefusesAThirdTap) {
  CardMatchingGame game(FourCards());
  ASSERT_TRUE(game.WaitCanPlay());
  game.TapCard(0);
  game.TapCard(1);
  // Read after the tap's frames have passed, so the moments below count from the end of the second
  // tap, not from its press.
  const double second = Now();
  EXPECT_FALSE(game.Manager().canPlay);
  // By 0.55 s both flips are done and the shake has not begun, which leaves the cards still and
  // face up.
  game.Game().StepSeconds(0.55 - (Now() - second));
  EXPECT_TRUE(FaceUpLifted(game.CardAt(0)));
  EXPECT_TRUE(FaceUpLifted(game.CardAt(1)));
  // The third card is tried twice, here while the pair rests and again during the shake; neither
  // tap may select it or be remembered for later.
  game.TapCard(2);
  game.Game().StepSeconds(0.85 - (Now() - second));
  EXPECT_FALSE(FaceUpLifted(game.CardAt(0))) << "shaking";
  EXPECT_TRUE(game.CardAt(0)->isSelected);
  game.TapCard(2);
  ASSERT_TRUE(game.WaitCanPlay());
  EXPECT_NEAR(Now() - second, 1.2, 0.06);
  EXPECT_FALSE(game.CardAt(2)->isSelected) << "the taps during the mismatch were refused";
  for (int i : {0, 1}) {
    EXPECT_TRUE(FaceDownAtRest(game.CardAt(i)));
    EXPECT_FALSE(game.CardAt(i)->isSelected);
  }
  EXPECT_EQ(game.Manager()._selectedItemCount, 0);
  EXPECT_FALSE(game.Manager()._firstPlacedItem);
  // Both pairs are still to be found: a mismatch must not lower the count.
  EXPECT_EQ(game.Controller().itemCount, 2);
}

TEST(CardMatchingTimeline, AMatchPaysFiveFansOnceFromTheCentreAndLeavesTwoShrunkCards) {
  CardMatchingGame game(FourCards());
  std::vector<Pay> pays;
  // Collects payments in a list, so that their number, amount and origin can be checked rather
  // than just a balance.
  game.Manager().incrementFanCount = [&](int d, std::optional<Vector2> p, float, float) { pays.push_back({d, p}); };
  ASSERT_TRUE(game.WaitCanPlay());
  game.TapCard(0);
  game.TapCard(3);
  const double second = Now();
  // The count drops with the second tap, well before the coins arrive, so it cannot serve as a
  // sign that the payment was made.
  EXPECT_EQ(game.Controller().itemCount, 1) << "the pair counts when it is found";
  game.Game().StepSeconds(0.5);
  EXPECT_TRUE(pays.empty()) << "the coins come when the pair has met";
  ASSERT_TRUE(game.WaitCanPlay());
  EXPECT_NEAR(Now() - second, 0.8, 0.06);
  // The extra second gives a wrongly repeated payment time to appear; without it, a size of 1
  // would not prove that the match pays once.
  game.Game().StepSeconds(1.0);
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].delta, 5);
  ASSERT_TRUE(pays[0].point.has_value());
  const Vector3 centre = Camera::Main()->WorldToScreenPoint(game.Layout().centerPoint);
  EXPECT_NEAR(pays[0].point->x, centre.x, 0.5f);
  EXPECT_NEAR(pays[0].point->y, centre.y, 0.5f);
  // Searches the whole record because the success pulse need not be the last one played.
  EXPECT_NE(std::find(game.Haptics().begin(), game.Haptics().end(), HapticKind::Success), game.Haptics().end());
  for (int i : {0, 3}) {
    Card* card = game.CardAt(i);
    EXPECT_LT(card->GetTransform()->LocalScale().Magnitude(), 1e-4f);
    // Matched cards stay in the scene, shrunk and still marked as selected. The disabled collider
    // is what keeps a later tap from hitting them, as the tap below confirms.
    EXPECT_TRUE(card->isSelected);
    EXPECT_FALSE(card->GetGameObject()->GetComponent<Collider>()->Enabled());
  }
  // A tap where a matched card lay selects nothing.
  game.TapCard(0);
  EXPECT_EQ(game.Manager()._selectedItemCount, 0);
  EXPECT_FALSE(game.Ended());
}

// Plays the level's pairs in order; returns the time from the last pair's second tap to the panel.
double PlayPairsAndTimeThePanel(CardMatchingGame& game, int expectPairs) {
  const auto pairs = game.Pairs();
  EXPECT_EQ(static_cast<int>(pairs.size()), expectPairs);
  EXPECT_EQ(game.Controller().itemCount, expectPairs);
  double last = 0;
  for (size_t k = 0; k < pairs.size(); ++k) {
    EXPECT_TRUE(game.WaitCanPlay());
    // Checked before each pair, so a panel that opens while pairs remain is caught.
    EXPECT_FALSE(game.Ended());
    game.TapCard(pairs[k].first);
    game.TapCard(pairs[k].second);
    // Overwritten in every round; after the loop it holds the moment of the last pair's second
    // tap.
    last = Now();
    // With four pairs the count reads 3, 2, 1 and 0 after rounds k = 0 to 3.
    EXPECT_EQ(game.Controller().itemCount, expectPairs - static_cast<int>(k) - 1);
  }
  EXPECT_TRUE(game.StepUntilEnded(400));
  return Now() - last;
}

TEST(CardMatchingWin, EightCardsWinAtTheFourthMatchAndThePanelFollows2_4sLater) {
  // Card i pairs with a card in the other row: A is 0 and 6, B 1 and 7, C 2 and 4, D 3 and 5.
  CardMatchingGame game(Fixture({"ABCD", "CDAB"}));
  const double panel = PlayPairsAndTimeThePanel(game, 4);
  EXPECT_TRUE(game.Completed());
  EXPECT_NEAR(panel, 2.4, 0.06);
}

TEST(CardMatchingWin, SevenCardsMakeThreePairsAndTheOddCardStaysWhileTheLevelIsWon) {
  // A lies at 0 and 3, B at 1 and 4, C at 2 and 5, while D at 6 has no partner. Seven cards halved
  // as integers give three pairs, so the win does not wait for the last card.
  CardMatchingGame game(Fixture({"ABCA", "BCD"}));
  PlayPairsAndTimeThePanel(game, 3);
  EXPECT_TRUE(game.Completed());
  Card* odd = game.CardAt(6);
  EXPECT_EQ(odd->cardType, CardTypes::TypeFour);
  // The odd card must be left at full size and tappable, unlike the matched ones.
  EXPECT_GT(odd->GetTransform()->LocalScale().x, 0.99f);
  EXPECT_TRUE(odd->GetGameObject()->GetComponent<Collider>()->Enabled());
}

TEST(CardMatchingLevels, TheLevelNumberIsTheActiveLevelPlusOneAndOutsideTheListLevelOne) {
  CardMatchingGame game;
  LevelManager& levels = *LevelManager::Instance();
  ASSERT_EQ(levels.levels.size(), 5u);
  struct Row {
    int active, levelNo;
  };
  for (const Row& row : {Row{-1, 1}, Row{0, 1}, Row{4, 5}, Row{10, 1}}) {
    // Sets the number the way Awake derives it, without booting a game for each row. Active level
    // 4 gives 5, the last of five levels, and stays; 10 gives 11 and falls back to 1, as does -1,
    // which gives 0.
    levels.levelNo = row.active + 1;
    levels.CheckLevelNo();
    EXPECT_EQ(levels.levelNo, row.levelNo) << "active level " << row.active;
  }
}

TEST(CardMatchingLevels, TheShadowDistanceIsTenWhileTheLevelManagerLivesThenTheOldOne) {
  CardMatchingGame game;
  game.Game().Step(1);
  auto levels = LevelManager::Instance();
  ASSERT_TRUE(levels);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 10);
  const float old = levels->_oldShadowDistance;
  // If the former distance were 10 too, the final check would pass even without a restore.
  EXPECT_NE(old, 10);
  Destroy(levels->GetGameObject());
  // The frame lets the destruction take effect, and with it the restore in OnDestroy.
  game.Game().Step(1);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), old);
}

TEST(CardMatchingStart, TheControllerFindsTheActiveLevelsCardsInEitherBuildOrder) {
  // The scene lists its objects in both orders. The result must be the same, because the execution
  // orders, not the building order, decide that the level is active before its cards are
  // collected.
  for (BuildOrder order : {BuildOrder::LevelManagerFirst, BuildOrder::CardControllerFirst}) {
    SCOPED_TRACE(order == BuildOrder::LevelManagerFirst ? "level manager first" : "card controller first");
    CardMatchingOptions options;
    options.activeLevel = 2;
    options.order = order;
    CardMatchingGame game(options);
    game.Game().Step(1);
    EXPECT_EQ(game.Controller()._cards.size(), 8u);
    EXPECT_EQ(game.Controller().itemCount, 4);
    EXPECT_TRUE(game.WaitCanPlay());
  }
}

TEST(CardMatchingStart, AnEmptyLevelLogsAndNeverTakesATap) {
  CardMatchingOptions options = Fixture({});
  options.layout.levels.push_back(CardMatchingLevel{{""}});
  // Drops the fixture's own level and keeps the one just added, so the list has a single entry and
  // level number 1 still refers to it.
  options.layout.levels.erase(options.layout.levels.begin());
  CardMatchingGame game(options);
  // Outlasts the preview of about 2.4 s, so a canPlay that is still false is not just the
  // preview's lock.
  game.Game().StepSeconds(4);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "the active level has no cards"));
  EXPECT_TRUE(game.Controller()._cards.empty());
  EXPECT_EQ(game.Controller().itemCount, 0);
  EXPECT_FALSE(game.Manager().canPlay);
  EXPECT_FALSE(game.Ended());
}

TEST(CardMatchingCard, ACardWithoutAFaceRendererKeepsItsLookAndLogs) {
  CardMatchingGame game(FourCards());
  game.Game().Step(1);
  GameObject* bare = GameObject::Create("BareCard");
  // Placed before the component is added, because the card takes its resting position as it is
  // added; no frame runs before the check below.
  bare->GetTransform()->SetPosition({3, 0.05f, 0});
  // The missing renderer is only logged: the card still records its position afterwards.
  Card* card = bare->AddComponent<Card>();
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "\"BareCard\" has no face renderer"));
  EXPECT_EQ(card->_initialPosition, Vector3(3, 0.05f, 0));
  for (Card* shipped : game.Cards()) {
    ASSERT_TRUE(shipped->cardFace);
    EXPECT_EQ(shipped->cardFace->SharedMaterial()->GetTexture("_BaseMap"), shipped->sprite) << "the face shows its sprite";
  }
}

TEST(CardMatchingEvents, EveryLinkIsWiredAtTheStart) {
  CardMatchingGame game(FourCards());
  game.Game().Step(1);
  EventManager* events = EventManager::Instance();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->GetGameObject()->Name(), "EventManager");
  EXPECT_EQ(events->onCardSelected.Count(), 1u);
  // Two listeners react to a match, while the other events have one each; a double subscription
  // would raise these counts.
  EXPECT_EQ(events->onItemsMatched.Count(), 2u);
  EXPECT_EQ(events->onLevelCompleted.Count(), 1u);
}

}  // namespace
