// Match3D's rules on small fixtures, driven by taps and drags through the main camera: the slots,
// the hop of a wrong second item, the match and its fans, the win's timing, drag mode's drop test,
// and the scene's settings and wiring.
#include <functional>

#include "engine/core/log/Logger.h"
#include "engine/core/object/LayerNames.h"
#include "engine/device/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/puzzle/Match3D/EventManager.h"
#include "minigames/puzzle/Match3D/UIManager.h"
#include "minigames/puzzle/Match3D/match3d_test_support.h"

namespace {

using namespace match3d_test;

// Positions count as equal when closer than this in world units, which leaves room for the last
// bit of an eased motion.
constexpr float kNear = 0.02f;

bool At(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < kNear; }

// An item rests above the slot's origin by its own targetPositionOffsetY, so the expected height
// depends on the item as well as on the slot.
Vector3 SlotRest(Match3DGame&, Transform* slot, Item* item) {
  return slot->Position() + Vector3{0, item->targetPositionOffsetY, 0};
}

// Shoe, Sock, Shoe, Sock: item 1 is the wrong second for item 0, item 2 its match.
std::vector<ItemTypes> TwoPairs() { return {ItemTypes::Shoe_1, ItemTypes::Sock_1, ItemTypes::Shoe_1, ItemTypes::Sock_1}; }

// Two pairs are used so that one match leaves itemCount at 1: the play state after a match can
// then be checked without the win starting. The steps build on each other, since the first item
// stays in the left slot through the wrong second and is still there for the match.
TEST(Match3DTap, FirstToLeftWrongSecondHopsHomeUnpickableAndAMatchPaysOnceAndSinks) {
  Match3DGame game(Fixture(TwoPairs()));
  // The recorder replaces the paying callback, so it has to be in place before the match is made.
  game.RecordPayments();
  Item* first = game.ItemAt(0);
  Item* wrong = game.ItemAt(1);
  Item* match = game.ItemAt(2);

  game.TapItem(0);
  // At 60 frames a second this is 42 frames, enough for the flight to the slot to end before the
  // position is compared.
  game.Game().StepSeconds(0.7);
  EXPECT_TRUE(At(first->GetTransform()->Position(), SlotRest(game, game.TheBasket().leftPlaceholder.Get(), first)));
  EXPECT_TRUE(first->isPlaced);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), first);
  EXPECT_EQ(game.Manager()._selectedItemCount, 1);

  // A second item of another kind hops and returns; a tap on it in flight does nothing.
  const Vector3 home = wrong->_initialPosition;
  // Three frames later the item is still in flight. The changed tag marks it as unpickable, and it
  // must be back to GARBAGE once the item is home, or the item could not be picked again.
  game.TapItem(1);
  game.Game().Step(3);
  EXPECT_TRUE(wrong->GetGameObject()->CompareTag(PLACED_GARBAGE));
  // TopOf reads the transform at the moment of the call, so this tap aims at the item where it is
  // in the air and not at its place in the heap.
  game.TapAt(Match3DGame::TopOf(wrong));
  game.Game().StepSeconds(0.6);
  EXPECT_TRUE(At(wrong->GetTransform()->Position(), home)) << "not home after its hop";
  EXPECT_TRUE(wrong->GetGameObject()->CompareTag(GARBAGE));
  EXPECT_FALSE(wrong->isPlaced);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), first);
  EXPECT_EQ(game.Manager()._selectedItemCount, 1);
  EXPECT_TRUE(At(first->GetTransform()->Position(), SlotRest(game, game.TheBasket().leftPlaceholder.Get(), first)));
  EXPECT_TRUE(game.Manager().CanPlay);

  // The match: the right slot, taps ignored while it runs, one payment from the centre, the sink.
  game.TapItem(2);
  // Both values are read straight after the tap, before the item has landed: the pair is taken and
  // play is locked from the pick onwards.
  EXPECT_EQ(game.Manager()._selectedItemCount, 2);
  EXPECT_FALSE(game.Manager().CanPlay);
  // The wait is shorter than the 0.7 seconds used elsewhere, because the matched item has to be
  // seen resting in the right slot before the sink takes it away.
  game.Game().StepSeconds(0.55);
  EXPECT_TRUE(At(match->GetTransform()->Position(), SlotRest(game, game.TheBasket().rightPlaceholder.Get(), match)));
  game.TapItem(3);
  game.Game().StepSeconds(0.1);
  EXPECT_TRUE(At(game.ItemAt(3)->GetTransform()->Position(), game.ItemAt(3)->_initialPosition));
  EXPECT_EQ(game.Manager()._secondPlacedItem.Get(), match);
  // The match going inactive is the sign that the sink is over. The payment, the cleared selection
  // and the returned CanPlay are all expected by that same frame, with at most 120 frames (2
  // seconds) allowed.
  ASSERT_TRUE(game.Game().StepUntil([&] { return !match->GetGameObject()->ActiveSelf(); }, 120));
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  ASSERT_EQ(game.payments.size(), 1u);
  EXPECT_EQ(game.payments[0].fans, 4);
  ASSERT_TRUE(game.payments[0].point.has_value());
  // The payment carries a screen point, so the basket's centre is projected through the camera
  // before the two are compared, with 3 pixels of tolerance.
  const Vector2 centre = game.Screen(game.TheBasket().centerPoint->Position());
  EXPECT_NEAR(game.payments[0].point->x, centre.x, 3);
  EXPECT_NEAR(game.payments[0].point->y, centre.y, 3);  // the basket's show may still scale it
  EXPECT_EQ(game.Manager()._selectedItemCount, 0);
  EXPECT_TRUE(game.Manager().CanPlay);
  EXPECT_EQ(game.Controller().itemCount, 1);
  // A further second gives a repeated payment time to appear before the count is checked again.
  game.Game().StepSeconds(1.0);
  EXPECT_EQ(game.payments.size(), 1u) << "paid once";
}

// The selection must be empty as soon as the second tap is made, while isPlaced, the tag and the
// position are checked after the flight home.
TEST(Match3DTap, ATapOnTheItemInTheSlotSendsItHomeAndClearsTheSelection) {
  Match3DGame game(Fixture(TwoPairs()));
  Item* first = game.ItemAt(0);
  game.TapItem(0);
  game.Game().StepSeconds(0.7);
  ASSERT_TRUE(first->isPlaced);
  game.TapItem(0);
  EXPECT_EQ(game.Manager()._selectedItemCount, 0);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), nullptr);
  game.Game().StepSeconds(0.5);
  EXPECT_TRUE(At(first->GetTransform()->Position(), first->_initialPosition));
  EXPECT_FALSE(first->isPlaced);
  EXPECT_TRUE(first->GetGameObject()->CompareTag(GARBAGE));
}

// Whole-number division drops an odd item: 7 children give 3 pairs, 2 give 1, and a single child
// gives 0.
TEST(Match3DTap, PairsAreTheHolderChildCountHalvedRoundedDown) {
  struct Row {
    std::vector<ItemTypes> items;
    int pairs;
  };
  const Row rows[] = {
      {{ItemTypes::Shoe_1, ItemTypes::Shoe_1, ItemTypes::Sock_1, ItemTypes::Sock_1, ItemTypes::Bottle_1,
        ItemTypes::Bottle_1, ItemTypes::Dumbell_1},
       3},
      {{ItemTypes::Shoe_1, ItemTypes::Shoe_1}, 1},
      {{ItemTypes::Shoe_1}, 0},
  };
  for (const Row& row : rows) {
    Match3DGame game(Fixture(row.items));
    EXPECT_EQ(game.Controller().itemCount, row.pairs) << row.items.size() << " children";
  }
}

TEST(Match3DTap, TheLastMatchRaisesTheWinWhenFoundAndThePanelShowsTwoPointFourSecondsLater) {
  Match3DGame game(Fixture({ItemTypes::Bottle_2, ItemTypes::Bottle_2}));
  int64_t raised = -1;
  // The listener is added after the boot, when the EventManager instance exists, and before the
  // tap that completes the level. If the event never came, raised would stay at -1 and fail the
  // lower bound below.
  EventManager::Instance()->onLevelCompleted.Add([&] { raised = game.Game().Frame(); });
  game.TapItem(0);
  game.Game().StepSeconds(0.7);
  game.TapItem(1);
  // The tap itself may step frames, so the event is accepted from two frames before this reading
  // up to the reading itself. That ties the win to the pick of the last item, not to its landing
  // or sinking.
  const int64_t found = game.Game().Frame();
  EXPECT_GE(raised, found - 2);
  EXPECT_LE(raised, found);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 400));
  // Frames are turned into seconds at 60 a second: 2.4 seconds is 144 frames, and the tolerance of
  // 0.15 allows 9 frames either way.
  const double seconds = static_cast<double>(game.Game().Frame() - raised) / 60.0;
  EXPECT_NEAR(seconds, 2.4, 0.15);
}

// Drag mode in real physics on the drag variant.
struct DragRow {
  const char* what;
  float travelOverZone;  // 1: the body ends over the drop zone's centre; 0: a far spot
  bool shortDrag;
  bool placed;
};

// Each row boots its own drag-mode game, and the item must end either at rest in the left slot or
// back at its initial position, never where it was released.
TEST(Match3DDrag, AReleaseOverTheZoneAfterTravelPlacesAndAnyOtherReleaseSendsHome) {
  const DragRow rows[] = {
      {"over the zone", 1, false, true},
      {"elsewhere", 0, false, false},
      {"a drag under 0.2", 1, true, false},
  };
  for (const DragRow& row : rows) {
    SCOPED_TRACE(row.what);
    Match3DGame game(Fixture(TwoPairs(), true));
    Item* item = game.ItemAt(0);
    if (row.shortDrag) {
      const Vector3 top = Match3DGame::TopOf(item);
      game.PressAt(top);
      // The move is 0.05 on both x and z, about 0.07 in length, which is well under the 0.2 named
      // in the row.
      game.MoveAt(top + Vector3{0.05f, 0, 0.05f});
      game.ReleaseAt(top + Vector3{0.05f, 0, 0.05f});
    } else {
      const Vector3 target = row.travelOverZone > 0 ? game.Layout().dropZoneCentre : Vector3{1.6f, 0, 2.6f};
      game.DragItemTo(0, target);
    }
    game.Game().StepSeconds(0.7);
    EXPECT_EQ(item->isPlaced, row.placed);
    EXPECT_EQ(game.Manager()._firstPlacedItem.Get() == item, row.placed);
    const Vector3 expected =
        row.placed ? SlotRest(game, game.TheBasket().leftPlaceholder.Get(), item) : item->_initialPosition;
    EXPECT_TRUE(At(item->GetTransform()->Position(), expected));
    // Whatever the outcome, the release must clear the held item and the press position, so that
    // nothing is left over for the next drag.
    EXPECT_FALSE(game.Controller()._selectedItem);
    EXPECT_FALSE(game.Controller()._firstMousePosition.has_value());
  }
}

TEST(Match3DDrag, AnItemDraggedOutOfTheSlotLeavesTheSelectionAndDroppedBackBecomesTheFirstAgain) {
  Match3DGame game(Fixture(TwoPairs(), true));
  Item* item = game.ItemAt(0);
  game.DragItemTo(0, game.Layout().dropZoneCentre);
  game.Game().StepSeconds(0.7);
  ASSERT_TRUE(item->isPlaced);

  // Out of the slot and onto the floor: home, and the selection is empty.
  game.DragItemTo(0, {1.6f, 0, 2.6f});
  game.Game().StepSeconds(0.6);
  EXPECT_FALSE(item->isPlaced);
  EXPECT_EQ(game.Manager()._selectedItemCount, 0);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), nullptr);
  EXPECT_TRUE(At(item->GetTransform()->Position(), item->_initialPosition));

  // Placed again, then taken from the slot and dropped on the basket: it is the first item again.
  game.DragItemTo(0, game.Layout().dropZoneCentre);
  game.Game().StepSeconds(0.7);
  ASSERT_TRUE(item->isPlaced);
  // The drop is 0.3 to the side of the centre and still counts as over the zone. The item settles
  // in the slot and not at the release point, and a count of 1 shows that leaving the slot had
  // taken it out of the selection first.
  game.DragItemTo(0, game.Layout().dropZoneCentre + Vector3{0.3f, 0, 0});
  game.Game().StepSeconds(0.7);
  EXPECT_TRUE(item->isPlaced);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), item);
  EXPECT_EQ(game.Manager()._selectedItemCount, 1);
  EXPECT_TRUE(At(item->GetTransform()->Position(), SlotRest(game, game.TheBasket().leftPlaceholder.Get(), item)));
}

TEST(Match3DSettings, ShadowDistanceSevenWhileTheLevelManagerLivesThenTheOldValue) {
  Match3DGame game(Fixture(TwoPairs()));
  auto levels = LevelManager::Instance();
  ASSERT_TRUE(levels);
  // The old distance is copied while the level manager is alive, because it cannot be read from
  // the instance after the destroy.
  const float old = levels->oldShadowDistance;
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 7);
  Destroy(levels->GetGameObject());
  // One frame lets the destroy take effect before the restored setting is read.
  game.Game().Step(1);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), old);
  EXPECT_FALSE(LevelManager::Instance()) << "a destroyed instance reads as absent";
}

TEST(Match3DSettings, LayersResolveByNameAndTheBasketIsFoundWhenNotSet) {
  Match3DGame game(Fixture(TwoPairs()));
  // GARBAGE serves as a layer name here and as a tag in the tap tests, so both uses depend on the
  // same string.
  for (const char* name : {GARBAGE, SELECTED_GARBAGE, DRAG_PLACE}) EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
  EXPECT_EQ(game.ItemAt(0)->GetGameObject()->Layer(), LayerMask::NameToLayer(GARBAGE));
  Basket* basket = game.Manager().basket.Get();
  // The raw pointer is kept before the reference is cleared, so the check proves that InitLevel
  // finds the same basket again and not just some basket.
  game.Manager().basket.Reset();
  game.Manager().InitLevel(LevelManager::Instance()->Level.Get());
  EXPECT_EQ(game.Manager().basket.Get(), basket);
}

// Each step brightens from 0.3 to 1. After five calls the step number is back at 0, and the sixth
// call makes it 1.
TEST(Match3DSettings, AddProgressWrapsAfterTheFifthStep) {
  Match3DGame game(Fixture(TwoPairs()));
  auto ui = UIManager::Instance();
  ASSERT_TRUE(ui);
  ASSERT_EQ(ui->progressBarSteps.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(ui->progressBarSteps[static_cast<size_t>(i)]->Alpha(), 0.3f);
    ui->AddProgress();
    EXPECT_FLOAT_EQ(ui->progressBarSteps[static_cast<size_t>(i)]->Alpha(), 1.0f);
  }
  EXPECT_EQ(ui->_progressStepNo, 0);
  ui->AddProgress();
  EXPECT_EQ(ui->_progressStepNo, 1);
}

// Every row gets a fresh game, performs one input that should have no effect, and then shares the
// same check: nothing selected, nothing placed, every item at its initial position.
TEST(Match3DFaults, StrayPointerInputAndAMissingBasketMoveNothing) {
  struct Row {
    const char* what;
    bool drag;
    std::function<void(Match3DGame&)> act;
  };
  const Row rows[] = {
      {"a release in tap mode", false, [](Match3DGame& g) { g.ReleaseAt(Match3DGame::TopOf(g.ItemAt(0))); }},
      {"a drag without a press", true,
       [](Match3DGame& g) {
         g.MoveAt(Match3DGame::TopOf(g.ItemAt(0)));
         g.MoveAt(g.Layout().dropZoneCentre);
         g.ReleaseAt(g.Layout().dropZoneCentre);
       }},
      {"a tap on the floor", false, [](Match3DGame& g) { g.TapAt({1.8f, 0, 0.2f}); }},
      {"a tap on the basket", false, [](Match3DGame& g) { g.TapAt(g.Layout().basketPosition); }},
      {"a tap with no basket in the scene", false,
       [](Match3DGame& g) {
         // The basket has to be gone before InitLevel runs again, hence the frame between them.
         // InitLevel then logs the error, and the tap that follows, which would normally place
         // item 0, must leave it in the heap.
         Destroy(g.Manager().basket->GetGameObject());
         g.Game().Step(1);
         g.Manager().InitLevel(LevelManager::Instance()->Level.Get());
         EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "the scene has no Basket"));
         g.TapItem(0);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Match3DGame game(Fixture(TwoPairs(), row.drag));
    row.act(game);
    // The wait gives a wrongly started flight time to show up in the positions.
    game.Game().StepSeconds(0.6);
    EXPECT_EQ(game.Manager()._selectedItemCount, 0);
    for (Item* item : game.Items()) {
      EXPECT_FALSE(item->isPlaced) << item->Name();
      EXPECT_TRUE(At(item->GetTransform()->Position(), item->_initialPosition)) << item->Name();
    }
  }
}

}  // namespace
