// The shipped levels, checked on their data and in the booted scene: pairs of every type, every
// card on screen with a margin, and each card the first thing a tap through its centre meets.
#include <map>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/CardMatching/card_matching_test_support.h"
#include "minigames/puzzle/kit/CameraRay.h"

namespace {

using namespace card_matching_test;

TEST(CardMatchingLayout, EveryShippedLevelHoldsPairsOfEachType) {
  const CardMatchingLayout layout;
  // Indexed like the levels: the third entry, 4, asks for eight cards in level 3.
  const int expectedPairs[] = {2, 3, 4, 6, 8};
  ASSERT_EQ(layout.levels.size(), 5u);
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    std::map<char, int> counts;
    int cards = 0;
    for (const std::string& row : layout.levels[i].rows) {
      for (char c : row) {
        CardTypes type;
        ASSERT_TRUE(CardMatchingLayout::TypeOf(c, type)) << "level " << i + 1 << ": " << c;
        ++counts[c];
        ++cards;
      }
    }
    // The total alone would not show a card without a partner: three A and one B also make four
    // cards.
    for (const auto& [type, n] : counts) EXPECT_EQ(n % 2, 0) << "level " << i + 1 << " type " << type;
    EXPECT_EQ(cards / 2, expectedPairs[i]) << "level " << i + 1;
  }
}

TEST(CardMatchingLayout, EveryCardLiesOnScreenAndATapThroughItsCentreHitsItFirst) {
  const CardMatchingLayout layout;
  for (int level = 0; level < static_cast<int>(layout.levels.size()); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    CardMatchingOptions options;
    options.activeLevel = level;
    CardMatchingGame game(options);
    // The level object is chosen in the level manager's Start, so a frame must run before the
    // cards can be listed.
    game.Game().Step(1);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
    const std::vector<Card*> cards = game.Cards();
    ASSERT_EQ(static_cast<int>(cards.size()) / 2, game.Controller().itemCount);
    for (Card* card : cards) {
      // The four corners of the card's footprint.
      const Vector3 c = card->_initialPosition;
      // Half a card size either way from the centre, at the centre's height: a card 1 wide at x =
      // 2 is tested at 1.5 and 2.5. Each corner must keep 5% of the screen's width and height
      // clear.
      for (float sx : {-0.5f, 0.5f}) {
        for (float sz : {-0.5f, 0.5f}) {
          const Vector3 s = camera->WorldToScreenPoint(c + Vector3{sx * layout.cardSize.x, 0, sz * layout.cardSize.z});
          EXPECT_GT(s.x, 0.05f * w);
          EXPECT_LT(s.x, 0.95f * w);
          EXPECT_GT(s.y, 0.05f * h);
          EXPECT_LT(s.y, 0.95f * h);
        }
      }
      const Vector3 s = camera->WorldToScreenPoint(c);
      RaycastHit hit;
      // Uses the controller's own ray length, so a card beyond the reach of a tap fails here too.
      ASSERT_TRUE(Basketball::Puzzle::CastFromMainCamera({s.x, s.y}, CardController::TAP_RAY,
                                                         LayerMask::DefaultRaycastLayers, hit));
      // The nearest hit must be this very card; a neighbour or another collider in front of its
      // centre would be reported instead.
      EXPECT_EQ(hit.collider->GetGameObject(), card->GetGameObject()) << card->Name();
    }
  }
}

}  // namespace
