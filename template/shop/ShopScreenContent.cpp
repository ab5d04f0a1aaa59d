/*
 * Builds the shop screen and the next-unlock panel as trees of game objects, with layout and
 * colours set in code. Each builder stores the widgets it makes in the module that drives them,
 * ShopModule or UIModule, and adds no click handlers itself. Tabs and grid cells are not placed
 * directly: their builders go to MakePrefab, and ShopModule later instantiates the resulting
 * templates. Siblings are drawn in the order they are created, so backgrounds come first.
 */
#include "template/shop/ShopScreenContent.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "template/shop/ShopItem.h"
#include "template/shop/ShopModule.h"
#include "template/shop/ShopTab.h"
#include "template/ui/UIModule.h"
#include "template/widgets/SlicedFilledImage.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, parent.GetTransform()); }

// Both anchors sit on one point, so size is the real size and position is the offset from that
// point, by default the parent's centre.
RectTransform& Place(GameObject& go, Vector2 size, Vector2 position, Vector2 anchor = {0.5f, 0.5f}) {
  RectTransform& rect = RectTransform::Of(go);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RichText* Text(GameObject& parent, const char* name, const char* text, Vector2 size, Vector2 position, float fontSize) {
  GameObject* go = Child(parent, name);
  Place(*go, size, position);
  auto* label = go->AddComponent<RichText>();
  label->SetText(text);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetFontSize(fontSize);
  // Labels ignore touches, so they do not block a button or scroll view beneath them.
  label->SetRaycastTarget(false);
  return label;
}

// The image on the root is both the visible face and the touch area; the label is a stretched
// child that lets touches through. Pass labelOut if the text has to change later.
Button* TextButton(GameObject& parent, const char* name, const char* label, Vector2 size, Vector2 position, Color color,
                   RichText** labelOut = nullptr) {
  GameObject* go = Child(parent, name);
  Place(*go, size, position);
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  auto* button = go->AddComponent<Button>();
  button->SetTargetGraphic(image);
  GameObject* text = Child(*go, (std::string(name) + "Label").c_str());
  RectTransform::Of(*text).StretchToParent();
  auto* t = text->AddComponent<RichText>();
  t->SetText(label);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetFontSize(52);
  t->SetRaycastTarget(false);
  if (labelOut) *labelOut = t;
  return button;
}

void BuildShopTab(GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  // BuildTabButtons replaces the horizontal anchors with the tab's share of the row but keeps the
  // vertical ones set here.
  rect.SetAnchors({0, 0}, {1, 1});
  // Leaves a gap of 8 units between neighbours: one of four tabs in a row 1000 wide gets 250 - 8 =
  // 242.
  rect.SetSizeDelta({-8, 0});
  auto* tab = root.AddComponent<ShopTab>();
  auto* bg = root.AddComponent<Image>();
  tab->m_background = bg;
  auto* button = root.AddComponent<Button>();
  button->SetTargetGraphic(bg);
  tab->m_button = button;
  GameObject* icon = GameObject::Create("TabIcon", root.GetTransform());
  Place(*icon, {90, 90}, {0, 0});
  auto* image = icon->AddComponent<Image>();
  image->SetRaycastTarget(false);
  tab->m_icon = image;
}

// The grid decides the cell's size, so the root sets none. The references stored on ShopItem let
// it update its parts later.
void BuildShopItem(GameObject& root) {
  auto* item = root.AddComponent<ShopItem>();
  auto* frame = root.AddComponent<Image>();
  frame->SetColor(Color(0.9f, 0.9f, 0.95f, 1.0f));
  auto* button = root.AddComponent<Button>();
  button->SetTargetGraphic(frame);
  item->button = button;
  GameObject* icon = GameObject::Create("ItemIcon", root.GetTransform());
  RectTransform& iconRect = RectTransform::Of(*icon);
  // Fractions of the cell make the icon scale with it: in a cell 125 wide the icon takes 0.76 of
  // that, or 95.
  iconRect.SetAnchors({0.12f, 0.25f}, {0.88f, 0.92f});
  iconRect.SetSizeDelta({0, 0});
  auto* image = icon->AddComponent<Image>();
  image->SetRaycastTarget(false);
  item->icon = image;
  GameObject* lock = GameObject::Create("LockIcon", root.GetTransform());
  Place(*lock, {30, 30}, {-35, 35}, {0.5f, 0.5f});
  lock->AddComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
  item->lockIcon = lock;
  GameObject* coin = GameObject::Create("CoinIcon", root.GetTransform());
  Place(*coin, {22, 22}, {-40, -45});
  coin->AddComponent<Image>()->SetColor(Color(1.0f, 0.84f, 0.0f, 1.0f));
  item->coinIcon = coin;
  GameObject* price = GameObject::Create("PriceText", root.GetTransform());
  Place(*price, {110, 30}, {10, -45});
  auto* text = price->AddComponent<RichText>();
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetFontSize(24);
  text->SetColor(Color::Black());
  text->SetRaycastTarget(false);
  item->priceText = text;
}

// Scales the animated object up to 1.3 and back. A clip of 0.6 s peaks at 0.3 s. It ends on 1, so
// the object is not left enlarged.
ClipPtr PulseClip(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length, false);
  for (auto axis : {AnimatedProperty::ScaleX(), AnimatedProperty::ScaleY()}) {
    // The empty path targets the object that carries the ClipPlayer.
    clip->SetCurve("", axis, AnimationCurve({{0, 1}, {length * 0.5f, 1.3f}, {length, 1}}));
  }
  return clip;
}

}  // namespace

void BuildShopScreen(ShopModule& shop, GameObject& menu) {
  GameObject* backdrop = Child(menu, "ShopBackdrop");
  // The lower part of the screen only: the stage above shows the previews and takes drags.
  RectTransform& backdropRect = RectTransform::Of(*backdrop);
  backdropRect.SetAnchors({0, 0}, {1, 0.5f});
  backdropRect.SetSizeDelta({0, 0});
  backdrop->AddComponent<Image>()->SetColor(Color(0.1f, 0.12f, 0.2f, 0.92f));
  // Fetched, not added: the panel must already have its CanvasGroup, or RankUpRoutine has nothing
  // to block touches with.
  shop.shopCanvasGroup = menu.GetComponent<CanvasGroup>();

  shop.coinsText = Text(menu, "ShopCoinsText", "0", {600, 100}, {0, 820}, 72);
  GameObject* rank = Child(menu, "Rank");
  Place(*rank, {900, 120}, {0, 650});
  GameObject* rankIcon = Child(*rank, "RankIcon");
  Place(*rankIcon, {100, 100}, {-390, 0});
  shop.rankIcon = rankIcon->AddComponent<Image>();
  shop.rankText = Text(*rank, "RankText", "", {500, 60}, {40, 30}, 44);
  GameObject* bar = Child(*rank, "NextRankProgress");
  Place(*bar, {700, 36}, {60, -30});
  auto* fill = bar->AddComponent<SlicedFilledImage>();
  // White, so that the colour alone decides the look; UpdateRank changes it once everything is
  // bought.
  fill->SetSprite(Sprite::Solid("RankBar", Color::White()));
  fill->SetColor(Color(0.3f, 0.85f, 0.4f, 1.0f));
  fill->SetFillAmount(0);
  shop.nextRankProgress = fill;
  GameObject* rankUp = Child(*rank, "RankUpAnim");
  Place(*rankUp, {900, 120}, {0, 0});
  // Created after the bar and as large as the whole rank row, so the message appears on top of it.
  Text(*rankUp, "RankUpText", "RANK UP!", {900, 120}, {0, 0}, 72);
  auto* rankUpPlayer = rankUp->AddComponent<ClipPlayer>();
  rankUpPlayer->playAutomatically = false;
  // RankUpRoutine waits one second of real time before hiding this, so the 0.6 s clip has to run
  // on unscaled time to finish within it.
  rankUpPlayer->useUnscaledTime = true;
  rankUpPlayer->SetDefaultClip(PulseClip("RankUp", 0.6f));
  rankUp->SetActive(false);
  shop.rankUpAnim = rankUpPlayer;

  GameObject* tabs = Child(menu, "TabsHolder");
  shop.tabsHolder = &Place(*tabs, {1000, 130}, {0, -30});
  GameObject* tabBackground = Child(*tabs, "TabsBackground");
  RectTransform& bgRect = RectTransform::Of(*tabBackground);
  // A strip along the bottom 15 percent of the row, about 20 units high. ShowTab sorts the tabs in
  // front of it or behind it.
  bgRect.SetAnchors({0, 0}, {1, 0.15f});
  bgRect.SetSizeDelta({0, 0});
  tabBackground->AddComponent<Image>()->SetColor(Color(0.95f, 0.95f, 1.0f, 1.0f));
  shop.background = &bgRect;
  // The same colour as the strip and the scroll area, so the active tab looks joined to the page
  // below.
  shop.tabActiveSprite = Sprite::Solid("TabActive", Color(0.95f, 0.95f, 1.0f, 1.0f));
  shop.tabInactiveSprite = Sprite::Solid("TabInactive", Color(0.55f, 0.58f, 0.7f, 1.0f));
  shop.shopTabTemplate = MakePrefab("ShopTab", &BuildShopTab);

  GameObject* scroll = Child(menu, "ItemsScrollView");
  Place(*scroll, {1000, 500}, {0, -350});
  scroll->AddComponent<Image>()->SetColor(Color(0.95f, 0.95f, 1.0f, 1.0f));
  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  // The grid is as wide as the view and scrolls vertically only, so the sideways focus run in
  // OnShopItemClicked does not start with this layout.
  scrollRect->horizontal = false;
  GameObject* grid = Child(*scroll, "ItemsHolder");
  RectTransform& gridRect = RectTransform::Of(*grid);
  gridRect.SetAnchors({0, 1}, {1, 1});
  // Hung from the top edge, the grid has its cells at y values of 0 and below. RandomUnlockRoutine
  // relies on this when it turns a cell's y into a scroll position.
  gridRect.SetPivot({0.5f, 1});
  gridRect.SetSizeDelta({0, 500});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->spacing = {30, 30};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Four cells of 125 with three gaps of 30 need 590 units, which fits the view's 1000.
  layout->constraintCount = 4;
  scrollRect->SetContent(&gridRect);
  shop.itemsHolder = layout;
  shop.itemsScrollView = scrollRect;
  shop.shopItemTemplate = MakePrefab("ShopItem", &BuildShopItem);
  GameObject* highlight = Child(*grid, "SelectedItemHighlight");
  RectTransform& highlightRect = RectTransform::Of(*highlight);
  // A starting size only; the first opening replaces it with the real cell size.
  highlightRect.SetSizeDelta({125, 125});
  auto* glow = highlight->AddComponent<Image>();
  glow->SetColor(Color(1.0f, 0.8f, 0.1f, 0.45f));
  glow->SetRaycastTarget(false);
  // The highlight has to be a child of the grid to share the cells' coordinates, but without this
  // flag the layout would give it a cell of its own.
  highlight->AddComponent<LayoutElement>()->ignoreLayout = true;
  highlight->SetActive(false);
  shop.selectedItemHighlight = &highlightRect;
  // Rises from 0 to 1, so the hops of a random unlock start fast and slow down towards the prize.
  shop.randomUnlockSwapCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

  RichText* label = nullptr;
  shop.buyButton = TextButton(menu, "BuyButton", "BUY", {480, 130}, {-250, -700}, Color::Green(), &label);
  // Stored at once, because the same variable receives the video button's label below.
  shop.buyButtonLabelText = label;
  // Moves the label into the upper 60 percent of the button to make room for the price underneath.
  RectTransform::Of(*label->GetGameObject()).SetAnchors({0, 0.4f}, {1, 1});
  shop.buyButtonPriceText = Text(*shop.buyButton->GetGameObject(), "BuyButtonPriceText", "", {400, 50}, {0, -40}, 40);
  // This text stands until the first opening writes the actual reward.
  shop.watchVideoAdButton = TextButton(menu, "WatchVideoAdButton", "+500", {420, 130}, {260, -700},
                                       Color(0.95f, 0.55f, 0.1f, 1.0f), &label);
  shop.watchVideoAdButtonText = label;
  shop.closeButton = TextButton(menu, "ShopCloseButton", "CLOSE", {420, 110}, {0, -860}, Color::Gray());
}

// Lays out the box that shows progress towards the next unlock and hands its parts to UIModule.
// The message and the equip button start hidden.
void BuildNextUnlockPanel(UIModule& ui, GameObject& panel) {
  GameObject* box = Child(panel, "NextUnlockBox");
  Place(*box, {700, 520}, {0, -300});
  box->AddComponent<Image>()->SetColor(Color(0.1f, 0.12f, 0.2f, 0.85f));
  GameObject* icon = Child(*box, "NextUnlockIcon");
  Place(*icon, {220, 220}, {0, 110});
  ui.nextUnlockIcon = icon->AddComponent<Image>();
  GameObject* lock = Child(*box, "NextUnlockLockIcon");
  Place(*lock, {70, 70}, {90, 190});
  lock->AddComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
  ui.nextUnlockLockIcon = lock;
  GameObject* bar = Child(*box, "NextUnlockProgress");
  Place(*bar, {560, 40}, {0, -50});
  auto* fill = bar->AddComponent<SlicedFilledImage>();
  fill->SetSprite(Sprite::Solid("NextUnlockBar", Color::White()));
  fill->SetColor(Color(0.3f, 0.85f, 0.4f, 1.0f));
  ui.nextUnlockProgress = fill;
  ui.nextUnlockProgressText = Text(*box, "NextUnlockProgressText", "0%", {300, 60}, {0, -110}, 48);
  GameObject* unlocked = Child(*box, "NextUnlockUnlockedAnim");
  // Takes the same spot as the percentage text, so only one of the two should be visible at a
  // time.
  Place(*unlocked, {600, 80}, {0, -110});
  Text(*unlocked, "NextUnlockUnlockedText", "UNLOCKED!", {600, 80}, {0, 0}, 56);
  auto* player = unlocked->AddComponent<ClipPlayer>();
  player->playAutomatically = false;
  player->useUnscaledTime = true;
  player->SetDefaultClip(PulseClip("NextUnlockUnlocked", 0.5f));
  unlocked->SetActive(false);
  ui.nextUnlockUnlockedAnim = player;
  ui.nextUnlockEquipButton = TextButton(*box, "NextUnlockEquipButton", "EQUIP", {360, 110}, {0, -200}, Color::Green());
  ui.nextUnlockEquipButton->GetGameObject()->SetActive(false);
}

}  // namespace PlayframeNamespace
