/*
 * Tests the coin fly-in, the currency icon, tap-to-collect and the 3D coin pool against a full UI
 * hub. Each test builds its own UiTestHub, drives the module directly and steps the game until the
 * coins have landed. The usual step of 1.4 s outlasts the slowest flight, which takes 1 / 0.78, or
 * about 1.28 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Sprite.h"
#include "template/coins/Coin3D.h"
#include "template/coins/CurrencyIconHolder.h"
#include "template/coins/SpawnedCoin.h"
#include "template/coins/TapToCollectCoinsLogic.h"
#include "template/core/SingletonBehaviour.h"
#include "template/ui/testing/UiTestHub.h"

using namespace engine;
using namespace PlayframeNamespace;
using ui_testing::UiTestHub;

namespace {

// Reads the shares in launch order, since each popped coin is appended to activeSpawnedCoins.
// Landed coins have left the list and are not counted.
std::vector<int> Shares(UIModule& ui) {
  std::vector<int> out;
  for (const auto& coin : ui.activeSpawnedCoins) out.push_back(coin->rewardAmount);
  return out;
}

// Alpha is not compared; the small tolerance absorbs float rounding in the colour channels.
bool SameColor(Color a, Color b) {
  return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

}  // namespace

TEST(CoinFlyIn, SharesColoursAndImmediateGains) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  // The bump plays only while its label is active in the hierarchy, so the canvas must be up for
  // the IsPlaying check further down.
  ui.ShowTopUICanvas(true);
  hub.game.Step();
  ui.SetTotalCoins(200, false);
  ui.SpawnCollectedCoins({300, 400, 0}, 3, 10);
  // 10 / 3 is 3 for each coin, and the last one takes what is left: 10 - 6 = 4.
  EXPECT_EQ(Shares(ui), (std::vector<int>{3, 3, 4}));
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(ui.DisplayedTotalCoins, 210);

  ui.SpawnCollectedCoins({300, 400, 0}, 4, -10);
  // Integer division truncates toward zero, so -10 / 4 is -2 and the last coin carries -10 + 6 =
  // -4.
  EXPECT_EQ(Shares(ui), (std::vector<int>{-2, -2, -2, -4}));
  for (const auto& coin : ui.activeSpawnedCoins) {
    EXPECT_TRUE(SameColor(coin->coinIcon->GetColor(), ui.SpawnedCoinsNegativeColor()));
    EXPECT_EQ(coin->coinIcon->GetSprite(), ui.SpawnedCoinsDefaultSprite());
  }
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(ui.DisplayedTotalCoins, 200);

  // No icons: the counter takes the gain at once, with the bump; never below 0.
  ui.SpawnCollectedCoins({300, 400, 0}, 0, 25);
  EXPECT_EQ(ui.DisplayedTotalCoins, 225);
  EXPECT_EQ(hub.driver.Text("TotalCoinsLabel"), "225");
  EXPECT_TRUE(ui.totalCoinsTextAnim->IsPlaying());
  ui.SpawnCollectedCoins({300, 400, 0}, 0, -500);
  EXPECT_EQ(ui.DisplayedTotalCoins, 0);
  // A negative icon count is ignored as a whole, so the gain of 50 is not shown either.
  ui.SpawnCollectedCoins({300, 400, 0}, -3, 50);
  EXPECT_EQ(ui.DisplayedTotalCoins, 0);
  EXPECT_TRUE(ui.activeSpawnedCoins.empty());
}

TEST(CoinFlyIn, FlightStartsAtThePointLandsInTimeAndRefillsThePool) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  ASSERT_NE(ui.spawnedCoinsPool, nullptr);
  // The spares made with the hub are kept outside the pool, so they do not show in this count.
  EXPECT_EQ(ui.spawnedCoinsPool->Count(), 16);
  EXPECT_FALSE(ui.spawnedCoinParent->GetGameObject()->ActiveSelf());
  ui.SetTotalCoins(0, false);
  const Vector3 from{250, 700, 0};
  ui.SpawnCollectedCoins(from, 20, 40, 1, 50);
  ASSERT_EQ(ui.activeSpawnedCoins.size(), 20u);
  EXPECT_TRUE(ui.spawnedCoinParent->GetGameObject()->ActiveSelf());
  // The first coin starts exactly at the given point; the later ones are scattered around it, at
  // most the spread of 50 away.
  const Vector3 first = ui.activeSpawnedCoins[0]->GetTransform()->Position();
  EXPECT_NEAR(first.x, from.x, 1e-3f);
  EXPECT_NEAR(first.y, from.y, 1e-3f);
  for (const auto& coin : ui.activeSpawnedCoins) {
    const Vector3 p = coin->GetTransform()->Position();
    EXPECT_LE(std::hypot(p.x - from.x, p.y - from.y), 50.0f + 1e-3f);
  }
  // The slowest coin flies at 0.78: 1/0.78 s of real time, at any time scale.
  hub.game.StepSeconds(1.0 / 0.78 + 0.02);
  EXPECT_TRUE(ui.activeSpawnedCoins.empty());
  EXPECT_EQ(ui.DisplayedTotalCoins, 40);
  EXPECT_FALSE(ui.spawnedCoinParent->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ui.spawnedCoinsPool->Count(), 20) << "four coins were made beyond the first 16 and pooled too";
}

TEST(CoinFlyIn, AFlyInAndItsLandingAllocateNothingOnceTheHubIsUp) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  ui.SetTotalCoins(0, false);
  // Lets the hub settle first, so that work done in its first frame is not counted against the
  // fly-in.
  hub.game.Step();
  engine::testing::AllocationCounter::Start();
  ui.SpawnCollectedCoins({300, 400, 0}, 5, 10);
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(engine::testing::AllocationCounter::Stop(), 0u);
  EXPECT_EQ(ui.DisplayedTotalCoins, 10);
  EXPECT_TRUE(ui.activeSpawnedCoins.empty());
}

TEST(CoinFlyIn, AFullFlyInUsesCoinsMadeWithTheHub) {
  // 30 icons, the most a bonus or a fan count flies: spares made with the hub stand in beyond
  // the pool's 16, and every coin lands back in the pool.
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  ui.SetTotalCoins(0, false);
  // 16 pooled coins and 14 spares all hang under the coin parent, which makes 30.
  const int coins = ui.spawnedCoinParent->GetTransform()->ChildCount();
  EXPECT_EQ(coins, 30);
  ui.SpawnCollectedCoins({300, 400, 0}, 30, 60);
  EXPECT_EQ(ui.activeSpawnedCoins.size(), 30u);
  EXPECT_EQ(ui.spawnedCoinParent->GetTransform()->ChildCount(), coins) << "no coin was made for the fly-in";
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(ui.DisplayedTotalCoins, 60);
  EXPECT_EQ(ui.spawnedCoinsPool->Count(), 30);
  // All 30 coins are back in the pool by now, so a fly-in of 31 needs exactly one new one.
  ui.SpawnCollectedCoins({300, 400, 0}, 31, 31);
  EXPECT_EQ(ui.spawnedCoinParent->GetTransform()->ChildCount(), coins + 1) << "beyond them the pool still grows";
}

TEST(CoinFlyIn, AWalletTotalDuringAFlightIsWhereTheCounterEnds) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  ui.SetTotalCoins(100, false);
  ui.SpawnCollectedCoins({300, 400, 0}, 5, 50);
  // The fastest coin needs a full second, so after 0.3 s all five are still in flight.
  hub.game.StepSeconds(0.3);
  // SetTotalCoins zeroes the shares in flight; otherwise the landings would push the counter on to
  // 200.
  ui.SetTotalCoins(150, false);  // the wallet, which already holds the 50
  hub.game.StepSeconds(1.4);
  EXPECT_EQ(ui.DisplayedTotalCoins, 150);

  // A relative add while nothing is shown counts from 0.
  UiTestHub fresh;
  EXPECT_EQ(fresh.ui->DisplayedTotalCoins, -1);
  fresh.ui->SpawnCollectedCoins({0, 0, 0}, 0, 7);
  EXPECT_EQ(fresh.ui->DisplayedTotalCoins, 7);
}

TEST(CoinFlyIn, SetTotalCoinsWithTheShownValueDoesNothing) {
  UiTestHub hub;
  hub.ui->ShowTopUICanvas(true);
  hub.game.Step();
  hub.ui->SetTotalCoins(5, false);
  // A marker text: had the second SetTotalCoins(5) not returned early, the label would read 5
  // again.
  hub.ui->totalCoinsText->SetText("x");
  hub.ui->SetTotalCoins(5, true);
  EXPECT_EQ(hub.driver.Text("TotalCoinsLabel"), "x");
  EXPECT_FALSE(hub.ui->totalCoinsTextAnim->IsPlaying());
}

TEST(CurrencyIcon, SameIconDoesNothingAndLaterHoldersShowTheCurrentOne) {
  UiTestHub hub;
  UIModule& ui = *hub.ui;
  GameObject* a = GameObject::Create("HolderA");
  a->AddComponent<Image>();
  a->AddComponent<CurrencyIconHolder>();
  auto gem = Sprite::Create(std::make_shared<Texture2D>(2, 2));
  CurrencyIconHolder::SetIcon(gem);
  EXPECT_EQ(a->GetComponent<Image>()->GetSprite(), gem);
  // Clearing the sprite by hand shows whether the next SetIcon touches the holder at all.
  a->GetComponent<Image>()->SetSprite(nullptr);
  CurrencyIconHolder::SetIcon(gem);
  EXPECT_EQ(a->GetComponent<Image>()->GetSprite(), nullptr) << "the same icon again changes nothing";

  GameObject* b = GameObject::Create("HolderB");
  b->AddComponent<Image>();
  b->AddComponent<CurrencyIconHolder>();
  EXPECT_EQ(b->GetComponent<Image>()->GetSprite(), gem);

  // Another currency: the flying coins wear it in white.
  ui.SpawnCollectedCoins({0, 0, 0}, 2, -4);
  for (const auto& coin : ui.activeSpawnedCoins) {
    EXPECT_EQ(coin->coinIcon->GetSprite(), gem);
    EXPECT_TRUE(SameColor(coin->coinIcon->GetColor(), Color::White()));
  }
  Destroy(a);
  // The step lets the destruction take effect, so SetIcon then walks a list that HolderA has left.
  hub.game.Step();
  CurrencyIconHolder::SetIcon(ui.DefaultCurrencySprite());
  EXPECT_EQ(b->GetComponent<Image>()->GetSprite(), ui.DefaultCurrencySprite());
}

TEST(TapToCollect, HandsOutSharesTapByTap) {
  struct Row {
    int coins, taps;
    std::vector<int64_t> shown;  // the counter after each tap's coins landed
  };
  // 100 over 3 taps adds 34, 34 and 32; zero required taps counts as one, so all 40 go at once;
  // with no coins the routine ends before it shows a hint or a label.
  const Row rows[] = {{100, 3, {34, 68, 100}}, {40, 0, {40}}, {0, 3, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.coins << " coins, " << row.taps << " taps");
    UiTestHub hub;
    hub.ui->SetTotalCoins(0, false);
    GameObject* host = GameObject::Create("Host");
    int clicks = 0;
    TapToCollectCoinsLogic logic(host->GetTransform(), row.coins, row.taps, 1, 30, [&clicks] { ++clicks; });
    // Any component can run the routine. This holder has no Image beside it and simply finds none.
    Component* runner = host->AddComponent<CurrencyIconHolder>();
    runner->StartRoutine(logic.Run());
    hub.game.Step();
    EXPECT_EQ(hub.ui->IsVisible(UIElementType::TapToDoStuffTutorial), row.coins > 0);
    for (int64_t expected : row.shown) {
      hub.game.Tap({540, 960});
      // Waits until this tap's coins have landed, so each row entry is a settled total.
      hub.game.StepSeconds(1.4);
      EXPECT_EQ(hub.ui->DisplayedTotalCoins, expected);
    }
    EXPECT_EQ(clicks, static_cast<int>(row.shown.size()));
    if (row.coins == 0) {
      EXPECT_EQ(hub.ui->TapToDoStuffTutorialLabel(), "");
    }
  }
}

TEST(Coin3DPool, FliesOneCoinAndPooledCoinsSurviveALevelClose) {
  UiTestHub hub;
  hub.ui->SetTotalCoins(10, false);
  Coin3D* coin = Coin3D::Pool().Pop();
  ASSERT_NE(coin, nullptr);
  ASSERT_TRUE(coin->scaleTarget);
  coin->Animate({0, 0, 0}, {0, 2, 0}, AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}), 1, 5);
  hub.game.StepSeconds(0.5);
  // The counter stood at 10, so this landing was worth exactly one coin.
  EXPECT_EQ(hub.ui->DisplayedTotalCoins, 11);
  EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Coin3D::Pool().Count(), 1);

  SingletonBehaviour<>::TriggerLevelClosed();
  ASSERT_TRUE(hub.game.LoadScene("Second"));
  hub.game.Step();
  EXPECT_EQ(Coin3D::Pool().Pop(), coin) << "the pooled coin outlived the scene";
}
