// ShopModule: the shop screen (the "ShopMenu" panel): tabs, grid, buy and video buttons, rank bar,
// and the random-unlock, rank-up and grid-focus runs.
#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/device/Haptics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "template/audio/AudioModule.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopModule.h"
#include "template/shop/ShopTab.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/util/ExtensionFunctions.h"
#include "template/widgets/SlicedFilledImage.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

// Without an audio module the press is just silent.
void Click(AudioModule::ButtonState state) {
  if (AudioModule* audio = Playframe::Audio()) audio->PlayButtonClickAudio(state);
}

void SetActive(const Ref<Button>& button, bool value) {
  if (Button* b = button.Get()) b->GetGameObject()->SetActive(value);
}

}  // namespace

// ------------------------------------------------------------------------------------ set-up

void ShopModule::WireScreen() {
  // The CanvasGroup is added here because SetBuyButtonPrice fades the whole button, label and
  // price included, through it. Call this once the button references are filled; empty ones are
  // skipped.
  if (Button* buy = buyButton.Get()) {
    buyButtonCanvasGroup = buy->GetGameObject()->AddComponent<CanvasGroup>();
    buy->OnClick().Add([this] { OnBuyClicked(); });
  }
  if (Button* video = watchVideoAdButton.Get()) video->OnClick().Add([this] { OnWatchVideoClicked(); });
  if (Button* close = closeButton.Get()) close->OnClick().Add([this] { OnCloseClicked(); });
}

// Destroys the old tab buttons first, so it can run again after the configuration changes. With no
// holder, template or configuration the tab list is left empty.
void ShopModule::BuildTabButtons() {
  for (const Ref<ShopTab>& tab : shopTabs) {
    if (ShopTab* t = tab.Get()) Destroy(t->GetGameObject());
  }
  shopTabs.clear();
  RectTransform* holder = tabsHolder.Get();
  if (!holder || !shopTabTemplate || !configuration) return;
  const auto& tabs = configuration->Tabs();
  const float n = static_cast<float>(tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) {
    ShopTab* tab = InstantiateAs<ShopTab>(shopTabTemplate, holder->GetTransform());
    if (!tab) continue;
    if (Image* icon = tab->Icon()) icon->SetSprite(tabs[i].Icon);
    // The listener captures its own copy of the index, because the loop variable is gone by the
    // time of a press.
    const int index = static_cast<int>(i);
    if (Button* button = tab->Button()) {
      button->OnClick().Add([this, index] {
        OnTabClicked(index);
        Click(AudioModule::ButtonState::Neutral);
      });
    }
    tab->GetTransform()->SetAsFirstSibling();
    RectTransform& rect = RectTransform::Of(*tab->GetGameObject());
    // Each tab takes an equal share of the holder's width: with four tabs, tab 1 spans 0.25 to
    // 0.5. The template's vertical anchors are kept.
    rect.SetAnchors({static_cast<float>(i) / n, rect.AnchorMin().y}, {static_cast<float>(i + 1) / n, rect.AnchorMax().y});
    shopTabs.emplace_back(tab);
  }
}

// ------------------------------------------------------------------------------------ open / close

void ShopModule::OnShopOpening() {
  // ReturnToMainMenu copes with a null configuration, so it can be used to leave from here.
  if (!configuration) {
    Log::Error("Call SetConfiguration before displaying the Shop!");
    ReturnToMainMenu();
    return;
  }
  RefreshCoins();
  // Taken before any preview changes the outfit; OnShopClosing falls back on this copy.
  cachedPlayerCustomizations = activePlayerCustomizations;
  if (!initialized) {
    initialized = true;
    // Cells are 125 wide and the ratio sets their height: 1.2 gives 125 by 150. The highlight gets
    // the same size so that it covers a cell exactly.
    const Vector2 cell{125, 125 * itemAspectRatio};
    if (GridLayoutGroup* grid = itemsHolder.Get()) grid->cellSize = cell;
    if (RectTransform* highlight = selectedItemHighlight.Get()) highlight->SetSizeDelta(cell);
    int reward = 500;
    // 500 serves both as the default handed to the getter and as the reward when there is no
    // getter. The value is read on the first opening and then kept.
    if (UIModule* ui = Playframe::UI(); ui && ui->RemoteIntValueGetter) reward = ui->RemoteIntValueGetter("shop_reward", 500);
    if (reward < 0) {
      Log::Warning("ShopModule: remote value 'shop_reward' = " + std::to_string(reward) + " is negative; 500 is used");
      reward = 500;
    }
    videoAdReward = reward;
    if (RichText* text = watchVideoAdButtonText.Get()) TMP_IntegerText::SetText(text, videoAdReward, "+");
    UpdateRank(true);
  }
  // One video reward per opening.
  videoAdButtonEnabled = true;
  OnTabClicked(selectedTab);
}

// Puts the outfit in order before it is saved. Unlocked items that were tried on stay on; each
// locked one gives way to what was worn in its category at opening, or is removed if that category
// was empty.
void ShopModule::OnShopClosing() {
  // The won item stays unlocked and saved, but is not put on.
  if (randomUnlockRun_.IsValid()) StopRoutine(randomUnlockRun_);
  randomUnlockRun_ = {};
  randomUnlockInProgress_ = false;
  bool changed = false;
  // Walks backwards because erase shifts the later elements; the indices still to be visited stay
  // valid.
  for (size_t i = activePlayerCustomizations.size(); i-- > 0;) {
    const std::shared_ptr<CustomizationItem> item = activePlayerCustomizations[i];
    if (!item || IsCustomizationUnlocked(item)) continue;
    std::shared_ptr<CustomizationItem> worn;
    for (const auto& cached : cachedPlayerCustomizations) {
      if (cached && cached->Category() == item->Category()) {
        worn = cached;
        break;
      }
    }
    if (worn) {
      activePlayerCustomizations[i] = worn;
    } else {
      activePlayerCustomizations.erase(activePlayerCustomizations.begin() + static_cast<std::ptrdiff_t>(i));
    }
    changed = true;
  }
  // The saved list is rebuilt only after the locked previews are gone, so they never reach the
  // save data.
  saveData.equippedItems.clear();
  for (const auto& active : activePlayerCustomizations) saveData.equippedItems.push_back(active->ID());
  if (changed) RefreshCustomization();
  SaveSettings();
}

// Picks one of three ways out. A callback, if set, replaces the built-in behaviour. If the shop is
// the active scene, or there is no configuration, it fades to the preceding scene. Otherwise the
// shop panel is swapped for the main menu within the same scene.
void ShopModule::ReturnToMainMenu() {
  if (OnCloseButtonClicked) {
    OnCloseButtonClicked();
    return;
  }
  UIModule* ui = Playframe::UI();
  if (!ui) return;
  const std::string scene = configuration ? ShopScene() : std::string();
  // An empty shop scene name is ruled out first, so it cannot match an active scene that has no
  // name.
  if (!configuration || (!scene.empty() && scene == SceneManager::GetActiveScene().Name())) {
    ui->Hide(UIElementType::ShopMenu, 0.25f);
    ui->FadeToScene(ui->ShopPrecedingSceneIndex, 0.25f);
    return;
  }
  ui->Hide(UIElementType::ShopMenu, -0.25f);
  ui->Show(UIElementType::MainMenu, -0.25f, 0.25f);
}

void ShopModule::OnCloseClicked() {
  UIModule* ui = Playframe::UI();
  // A press counts only while the panel is visible, so a late one cannot start a second return.
  if (!ui || !ui->IsVisible(UIElementType::ShopMenu)) return;
  ReturnToMainMenu();
  Click(AudioModule::ButtonState::Neutral);
}

// Keeps at most one item per category by removing the old one before adding the new. Locked items
// are put on too; OnShopClosing takes them off again. A null item leaves the outfit as it is.
void ShopModule::PreviewCustomizationItem(const std::shared_ptr<CustomizationItem>& item) {
  if (!item) return;
  RemoveCategory(activePlayerCustomizations, item->Category());
  activePlayerCustomizations.push_back(item);
  RefreshCustomization();
}

// ------------------------------------------------------------------------------------ tabs and grid

ShopItem* ShopModule::GridItem(int index) {
  // A bad index and an empty reference both give null, which callers test for.
  return index >= 0 && index < static_cast<int>(shopItems.size()) ? shopItems[static_cast<size_t>(index)].Get() : nullptr;
}

// Shows the selected tab by refilling a pool of cells that grows but never shrinks. Cell 0 holds
// the default item and cell k holds Items[k - 1]. A tab with 5 items uses 6 cells; if 9 exist from
// an earlier tab, the last 3 are hidden.
void ShopModule::ShowTab() {
  ShopConfiguration::TabHolder* tab = GetActiveTab();
  if (!tab) return;
  // The background's place among its siblings is the dividing line: the active tab goes in front
  // of it, the others behind.
  const int backgroundPlace = background ? background->GetTransform()->GetSiblingIndex() : 0;
  for (size_t i = 0; i < shopTabs.size(); ++i) {
    ShopTab* t = shopTabs[i].Get();
    if (!t) continue;
    const bool active = static_cast<int>(i) == selectedTab;
    if (Image* bg = t->Background()) bg->SetSprite(active ? tabActiveSprite : tabInactiveSprite);
    t->GetTransform()->SetSiblingIndex(active ? backgroundPlace + 1 : std::max(0, backgroundPlace - 1));
  }
  // The selection is cleared before the cells are refilled, since the selected cell may be about
  // to show an item of another tab.
  OnShopItemClicked(nullptr);

  const bool random = tab->RandomUnlockPrice > 0;
  shopItemCount = static_cast<int>(tab->Items.size()) + 1;
  ShopItem* selection = nullptr;
  if (GridLayoutGroup* grid = itemsHolder.Get(); grid && shopItemTemplate) {
    while (static_cast<int>(shopItems.size()) < shopItemCount) {
      ShopItem* made = InstantiateAs<ShopItem>(shopItemTemplate, grid->GetTransform());
      // Without this exit a failed instantiation would repeat for ever, because the list would not
      // grow.
      if (!made) break;
      if (Button* button = made->button.Get()) {
        // Added once, when the cell is made. Refilling a cell for another tab adds no listener, so
        // a press is handled once.
        button->OnClick().Add([this, made] {
          OnShopItemClicked(made);
          Click(AudioModule::ButtonState::Neutral);
        });
      }
      shopItems.emplace_back(made);
    }
    for (int k = 0; k < static_cast<int>(shopItems.size()); ++k) {
      ShopItem* cell = GridItem(k);
      if (!cell) continue;
      if (k >= shopItemCount) {
        cell->GetGameObject()->SetActive(false);
        continue;
      }
      std::shared_ptr<CustomizationItem> item = k == 0 ? tab->DefaultItem : tab->Items[static_cast<size_t>(k - 1)];
      cell->GetGameObject()->SetActive(true);
      cell->Initialize(item, IsCustomizationUnlocked(item), !random);
      const auto& active = activePlayerCustomizations;
      // Compares pointers, not IDs, so the outfit must hold the same item objects as the
      // configuration.
      if (item && std::find(active.begin(), active.end(), item) != active.end()) selection = cell;
    }
  }
  if (selection) {
    // The highlight copies the cell's local position, so the layout has to be up to date before
    // the cell is selected.
    if (GridLayoutGroup* grid = itemsHolder.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*grid->GetGameObject()));
    OnShopItemClicked(selection);
  }
  if (RichText* label = buyButtonLabelText.Get()) label->SetText(random ? "RANDOM UNLOCK" : "BUY");
  // Does nothing on a direct-purchase tab, where OnShopItemClicked has already set the buttons.
  RefreshBuyButtons();
  // Selecting the worn item may have just started a focus run, which would pull the view away from
  // the start position set below.
  if (gridFocusRun_.IsValid()) StopRoutine(gridFocusRun_);
  gridFocusRun_ = {};
  if (ScrollRect* scroll = itemsScrollView.Get()) scroll->SetHorizontalNormalizedPosition(0);
}

// Selects a cell, or clears the selection on null. Presses are ignored during a random unlock,
// whose highlight must not be moved from outside; FinishRandomUnlock lowers the flag before it
// calls this.
void ShopModule::OnShopItemClicked(ShopItem* item) {
  if (randomUnlockInProgress_) return;
  const bool random = IsSelectedTabUsingRandomUnlock();
  if (!item) {
    selectedItem = nullptr;
    // On a random-unlock tab the buy button does not depend on a selection, so it is left alone.
    if (!random) SetActive(buyButton, false);
    if (RectTransform* highlight = selectedItemHighlight.Get()) highlight->GetGameObject()->SetActive(false);
    return;
  }
  selectedItem = item;
  const std::shared_ptr<CustomizationItem>& shown = item->GetCustomizationItem();
  if (!random) {
    // A cell without an item counts as not locked, which hides the buy button and keeps the null
    // pointer away from Price().
    const bool locked = shown && !IsCustomizationUnlocked(shown);
    SetActive(buyButton, locked);
    SetActive(watchVideoAdButton, videoAdButtonEnabled);
    if (locked) SetBuyButtonPrice(shown->Price());
  }
  if (RectTransform* highlight = selectedItemHighlight.Get()) {
    highlight->GetGameObject()->SetActive(true);
    // Copying the local position works because the highlight and the cells share one parent. As
    // last sibling it is drawn over the cells.
    highlight->GetTransform()->SetLocalPosition(item->GetTransform()->LocalPosition());
    highlight->GetTransform()->SetAsLastSibling();
  }
  if (GridLayoutGroup* grid = itemsHolder.Get()) {
    RectTransform& holder = RectTransform::Of(*grid->GetGameObject());
    RectTransform* viewport = holder.ParentRect();
    // Sideways focus makes sense only if the grid is wider than its viewport.
    if (viewport && holder.GetRect().width > viewport->GetRect().width) StartGridFocus(item);
  }
  PreviewCustomizationItem(shown);
}

void ShopModule::StartGridFocus(ShopItem* item) {
  // Two runs at once would both write the scroll position, so the earlier one is stopped.
  if (gridFocusRun_.IsValid()) StopRoutine(gridFocusRun_);
  int place = 0;
  while (place < static_cast<int>(shopItems.size()) && shopItems[static_cast<size_t>(place)].Get() != item) ++place;
  gridFocusRun_ = StartRoutine(GridFocusRoutine(place));
}

Routine ShopModule::GridFocusRoutine(int place) {
  ScrollRect* scroll = itemsScrollView.Get();
  if (!scroll) co_return;
  // Places 0 and 1 scroll to the start, 2 to the middle, and 3 or more to the end.
  const float target = place <= 1 ? 0.0f : place == 2 ? 0.5f : 1.0f;
  const float start = scroll->HorizontalNormalizedPosition();
  float t = 0;
  for (;;) {
    // The factor 4 makes the move last a quarter of a second, in unscaled time so that a paused
    // game does not hold it up.
    t += Time::UnscaledDeltaTime() * 4;
    if (t >= 1) break;
    // Eases out: at t = 0.5 the view has covered 1 - 0.25 = 0.75 of the way. The reference is
    // fetched anew each frame because the scroll view may have gone during the wait.
    if (ScrollRect* s = itemsScrollView.Get()) s->SetHorizontalNormalizedPosition(start + (target - start) * (1 - (1 - t) * (1 - t)));
    co_await NextFrame();
  }
  if (ScrollRect* s = itemsScrollView.Get()) s->SetHorizontalNormalizedPosition(target);
  gridFocusRun_ = {};
}

// ------------------------------------------------------------------------------------ buying

void ShopModule::RefreshCoins() {
  if (RichText* text = coinsText.Get()) TMP_IntegerText::SetText(text, saveData.coins);
}

void ShopModule::RefreshBuyButtons() {
  if (!IsSelectedTabUsingRandomUnlock()) return;
  if (AreAllCustomizationsUnlocked(selectedTab)) {
    SetActive(buyButton, false);
    SetActive(watchVideoAdButton, false);
    return;
  }
  SetActive(buyButton, true);
  SetActive(watchVideoAdButton, videoAdButtonEnabled);
  SetBuyButtonPrice(CalculateRandomUnlockPrice());
}

// Having exactly the price is enough. Otherwise the button stays visible but is dimmed and cannot
// be pressed.
void ShopModule::SetBuyButtonPrice(int64_t price) {
  if (RichText* text = buyButtonPriceText.Get()) TMP_IntegerText::SetText(text, price);
  const bool affordable = saveData.coins >= price;
  if (Button* buy = buyButton.Get()) buy->SetInteractable(affordable);
  if (CanvasGroup* group = buyButtonCanvasGroup.Get()) group->SetAlpha(affordable ? 1.0f : 0.75f);
}

void ShopModule::OnBuyClicked() {
  const bool bought = BuyItem(false);
  if (!bought) {
    Click(AudioModule::ButtonState::Negative);
  } else if (!IsSelectedTabUsingRandomUnlock()) {
    // Random-unlock tabs get no sound here, because RandomUnlockRoutine plays a click on each hop
    // and FinishRandomUnlock the positive one.
    Click(AudioModule::ButtonState::Positive);
  }
  RefreshBuyButtons();
}

// Returns false only when nothing is selected or the coins fall short. True does not prove a
// purchase: a running unlock, a fully unlocked tab and an owned item also return true, with
// nothing charged. With viaVideoAd the price is skipped.
bool ShopModule::BuyItem(bool viaVideoAd) {
  if (randomUnlockInProgress_) return true;
  const bool random = IsSelectedTabUsingRandomUnlock();
  std::shared_ptr<CustomizationItem> item;
  if (random) {
    // The prize is drawn before any coins are taken, so an empty draw costs nothing.
    item = GetRandomUnlockItem();
    if (!item) return true;
  } else {
    ShopItem* selection = selectedItem.Get();
    if (!selection || !selection->GetCustomizationItem()) return false;
    item = selection->GetCustomizationItem();
    if (IsCustomizationUnlocked(item)) return true;
  }
  if (!viaVideoAd) {
    const int64_t price = random ? CalculateRandomUnlockPrice() : item->Price();
    if (saveData.coins < price) {
      ExtensionFunctions::ButtonNotFunctionalFeedback(buyButton.Get());
      Haptics::Play(HapticKind::Warning);
      return false;
    }
    // A negative price counts as 0, so buying can never add coins: 100 coins at a price of -50
    // stay 100.
    saveData.coins = std::max<int64_t>(0, saveData.coins - std::max<int64_t>(0, price));
    RefreshCoins();
  }
  // Unlocking comes before the animation, so closing the shop halfway does not lose a prize that
  // has been paid for.
  UnlockCustomizationItem(item, true);
  if (random) {
    randomUnlockInProgress_ = true;
    randomUnlockRun_ = StartRoutine(RandomUnlockRoutine(item));
  } else {
    EquipCustomizationItem(item, false);
    if (ShopItem* selection = selectedItem.Get()) {
      selection->Initialize(item, true, true);
      // Selecting the cell again hides the buy button, now that the item is unlocked.
      OnShopItemClicked(selection);
    }
    Haptics::Play(HapticKind::Success);
  }
  if (purchasedItemCount < totalPurchasableItemCount) {
    int rankIndex = 0, rankProgress = 0;
    // Read before the count goes up, because RankUpRoutine starts from the old progress and adds
    // the one step itself.
    GetRankProgress(rankIndex, rankProgress);
    ++purchasedItemCount;
    const int index = ranks.empty() ? 0 : std::clamp(rankIndex, 0, static_cast<int>(ranks.size()) - 1);
    const int length = ranks.empty() ? 0 : ranks[static_cast<size_t>(index)].progressToNext;
    // On a random-unlock tab this runs alongside RandomUnlockRoutine; neither waits for the other.
    StartRoutine(RankUpRoutine(rankProgress, length));
  }
  return true;
}

// Hops the highlight over the locked cells until it lands on the item already drawn. The animation
// decides nothing. With fewer than two candidates it goes straight to the finish.
Routine ShopModule::RandomUnlockRoutine(std::shared_ptr<CustomizationItem> item) {
  std::vector<ShopItem*> candidates;
  ShopItem* target = nullptr;
  int place = 0;
  for (int k = 0; k < shopItemCount; ++k) {
    ShopItem* cell = GridItem(k);
    if (!cell || !cell->GetGameObject()->ActiveSelf()) continue;
    const bool isTarget = cell->GetCustomizationItem() == item;
    // The prize is already unlocked by now, so it needs this exception to stay among the
    // candidates.
    if (!isTarget && cell->IsUnlocked()) continue;
    candidates.push_back(cell);
    if (isTarget) {
      target = cell;
      // Counted from 1, so that adding it to whole laps makes the last hop land on the target.
      place = static_cast<int>(candidates.size());
    }
  }
  lastRandomUnlockHops_ = 0;
  const int n = static_cast<int>(candidates.size());
  if (target && n >= 2) {
    float scrollFactor = 0;
    if (GridLayoutGroup* grid = itemsHolder.Get()) {
      const float height = RectTransform::Of(*grid->GetGameObject()).GetRect().height;
      if (height > 0) scrollFactor = -1.0f / height;
    }
    RectTransform* highlight = selectedItemHighlight.Get();
    if (highlight) {
      highlight->GetGameObject()->SetActive(true);
      highlight->GetTransform()->SetAsLastSibling();
    }
    // Rounds 15 hops up to whole laps, then adds the target's place. With n = 4 and place = 3 that
    // is 16 + 3 = 19 hops; the last has i = 18, and 18 % 4 = 2 is the third candidate.
    const int hops = ((15 + n - 1) / n) * n + place;
    for (int i = 0; i < hops; ++i) {
      ShopItem* at = candidates[static_cast<size_t>(i % n)];
      if (highlight && at) highlight->GetTransform()->SetLocalPosition(at->GetTransform()->LocalPosition());
      ++lastRandomUnlockHops_;
      Click(AudioModule::ButtonState::Neutral);
      Haptics::Play(HapticKind::Selection);
      if (ScrollRect* scroll = itemsScrollView.Get(); scroll && highlight) {
        const Vector3 p = highlight->GetTransform()->Position();
        RectTransform& view = RectTransform::Of(*scroll->GetGameObject());
        const Rect r = view.GetRect();
        const Vector3 c = view.GetTransform()->Position();
        if (p.x < c.x + r.x || p.x > c.x + r.x + r.width || p.y < c.y + r.y || p.y > c.y + r.y + r.height) {
          // Turns the cell's distance below the grid's top into a fraction: y = -250 in a grid 500
          // high gives 0.5. It is subtracted from 1 because the scroll position is 1 at the top.
          const float y = highlight->GetTransform()->LocalPosition().y * scrollFactor;
          scroll->SetVerticalNormalizedPosition(1 - std::clamp(y, 0.0f, 1.0f));
        }
      }
      const float curve = randomUnlockSwapCurve.KeyCount() > 0 ? randomUnlockSwapCurve.Evaluate(static_cast<float>(i) / hops) : 0.0f;
      // Waits 0.1 s where the curve is 0 and 0.5 s where it is 1; a curve value of 0.5 gives 0.3
      // s. A curve without keys keeps every hop at 0.1 s.
      co_await BetterWaitForSeconds::Wait(0.1f + (0.5f - 0.1f) * curve);
    }
  }
  randomUnlockRun_ = {};
  FinishRandomUnlock(item, target);
}

void ShopModule::FinishRandomUnlock(const std::shared_ptr<CustomizationItem>& item, ShopItem* target) {
  // Must come first, or OnShopItemClicked below would return without selecting the prize.
  randomUnlockInProgress_ = false;
  EquipCustomizationItem(item, false);
  // The prize is equipped even if no cell showed it; only the selection is skipped.
  if (target) {
    target->Initialize(item, true, false);
    OnShopItemClicked(target);
  }
  Haptics::Play(HapticKind::Success);
  Click(AudioModule::ButtonState::Positive);
  if (UIModule* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  RefreshBuyButtons();
}

void ShopModule::OnWatchVideoClicked() {
  if (!IsSelectedTabUsingRandomUnlock()) Click(AudioModule::ButtonState::Neutral);
  if (Button* video = watchVideoAdButton.Get()) video->SetInteractable(false);
  UIModule* ui = Playframe::UI();
  if (!ui || !ui->RewardedAdTrigger) return;
  ui->RewardedAdTrigger(
      [this](bool watched) {
        if (Button* video = watchVideoAdButton.Get()) video->SetInteractable(true);
        // One reward per opening, however often a result arrives.
        if (!watched || !videoAdButtonEnabled) return;
        // Lowered before the refreshes below, since they show or hide the video button by this
        // flag.
        videoAdButtonEnabled = false;
        SetActive(watchVideoAdButton, false);
        IncrementCoins(videoAdReward, true);
        RefreshCoins();
        RefreshBuyButtons();
        // Selecting again repeats the price check, so an item that was too dear can become buyable
        // with the new coins.
        OnShopItemClicked(selectedItem.Get());
      },
      "rewarded_shop");
}

// ------------------------------------------------------------------------------------ rank

void ShopModule::UpdateRank(bool updateRankProgressbar) {
  int index = 0, progress = 0;
  GetRankProgress(index, progress);
  // An index past the last rank shows the last rank.
  const RankData* rank = ranks.empty() ? nullptr : &ranks[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(ranks.size()) - 1))];
  if (rank) {
    if (Image* icon = rankIcon.Get()) icon->SetSprite(rank->icon);
    if (RichText* text = rankText.Get()) text->SetText(rank->name);
  }
  const bool allBought = purchasedItemCount >= totalPurchasableItemCount;
  SlicedFilledImage* bar = nextRankProgress.Get();
  if (!bar) return;
  if (allBought) bar->SetColor(maxRankColor);
  if (updateRankProgressbar) {
    // No rank, or a rank without a length, shows a full bar.
    const bool full = allBought || !rank || rank->progressToNext <= 0;
    // Two purchases into a rank of five fill 0.4 of the bar.
    bar->SetFillAmount(full ? 1.0f : static_cast<float>(progress) / static_cast<float>(rank->progressToNext));
  }
}

// Animates the bar by one purchase, then celebrates if that completes the rank. Touches on the
// shop are blocked from start to end, so every path has to reach the last setTouches call.
Routine ShopModule::RankUpRoutine(int progress0, int length) {
  rankUpInProgress_ = true;
  auto setTouches = [this](bool on) {
    if (CanvasGroup* group = shopCanvasGroup.Get()) {
      group->SetBlocksRaycasts(on);
      group->SetInteractable(on);
    }
  };
  auto fill = [this](float value) {
    if (SlicedFilledImage* bar = nextRankProgress.Get()) bar->SetFillAmount(value);
  };
  setTouches(false);
  if (RichText* text = rankText.Get()) text->GetGameObject()->SetActive(true);
  if (ClipPlayer* anim = rankUpAnim.Get()) anim->GetGameObject()->SetActive(false);
  // A rank without a length counts as one step long, which avoids dividing by zero and lets a
  // single purchase fill the bar.
  const float l = length > 0 ? static_cast<float>(length) : 1.0f;
  float progress = static_cast<float>(progress0);
  const float goal = std::min(progress + 1, l);
  fill(progress / l);
  while (progress < goal) {
    co_await NextFrame();
    progress += 1.5313935f * Time::DeltaTime();
    // A frame that overshoots is not drawn; the exact goal is set after the loop. From 2 of 5 the
    // bar moves from 0.4 to 0.6 in about 0.65 s.
    if (progress < goal) fill(progress / l);
  }
  fill(goal / l);
  if (goal >= l) {
    fill(1);
    if (RichText* text = rankText.Get()) text->GetGameObject()->SetActive(false);
    if (ClipPlayer* anim = rankUpAnim.Get()) {
      anim->GetGameObject()->SetActive(true);
      anim->Play();
    }
    if (UIModule* ui = Playframe::UI()) ui->PlayCelebrationParticles();
    // The purchase is already counted, so this brings up the new rank's icon and name. False
    // leaves the bar to this routine.
    UpdateRank(false);
    co_await BetterWaitForSeconds::WaitRealtime(1.0f);
    if (RichText* text = rankText.Get()) text->GetGameObject()->SetActive(true);
    if (ClipPlayer* anim = rankUpAnim.Get()) anim->GetGameObject()->SetActive(false);
    // The next rank starts empty; after the very last purchase the bar stays full.
    if (purchasedItemCount < totalPurchasableItemCount) fill(0);
  }
  setTouches(true);
  rankUpInProgress_ = false;
}

}  // namespace PlayframeNamespace
