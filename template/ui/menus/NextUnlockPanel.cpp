// UIModule: the next-unlock panel, which counts the player towards the next free shop item.
#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "template/items/CustomizationItem.h"
#include "template/shop/ShopModule.h"
#include "template/ui/ClickSound.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/widgets/SlicedFilledImage.h"
#include "template/widgets/TMP_IntegerText.h"

using namespace engine;

namespace PlayframeNamespace {

namespace {

void SetActive(const Ref<GameObject>& object, bool value) {
  if (GameObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

void UIModule::PlayNextUnlockAnimation(int current, int total) {
  // A running count is left to finish. The handle is cleared at the end of NextUnlockRoutine,
  // which opens the way for the next call.
  if (nextUnlockCoroutine.IsValid()) return;
  ShopModule* shop = Playframe::Shop();
  nextUnlock = shop ? shop->GetNextFreeCustomizationItem(true, current, total) : nullptr;
  // With no shop module or no free item left to unlock there is nothing to count towards, so the
  // panel is hidden.
  if (!nextUnlock) {
    Hide(UIElementType::NextUnlockPanel, -0.25f);
    return;
  }
  Show(UIElementType::NextUnlockPanel, -0.25f);
  nextUnlockCoroutine = StartRoutine(NextUnlockRoutine(current, total));
}

void UIModule::ShowNextUnlockProgress(float progress, int total) {
  // A total of 0 or less counts as full, which also avoids a division by zero.
  const float fill = total > 0 ? std::clamp(progress / static_cast<float>(total), 0.0f, 1.0f) : 1.0f;
  if (SlicedFilledImage* bar = nextUnlockProgress.Get()) bar->SetFillAmount(fill);
  if (RichText* text = nextUnlockProgressText.Get()) {
    // Rounding down keeps 100% for a full bar: 2 of 3 gives 66%, not 67%.
    TMP_IntegerText::SetText(text, static_cast<int32_t>(std::floor(fill * 100)), {}, "%");
  }
}

// Moves the bar from the current count to one step further and reveals the item if that step
// completes the total. The next-level button is locked until the end so the player cannot leave
// midway.
Routine UIModule::NextUnlockRoutine(int current, int total) {
  if (Button* next = nextLevelButton.Get()) next->SetInteractable(false);
  if (RichText* text = nextUnlockProgressText.Get()) text->GetGameObject()->SetActive(true);
  if (ClipPlayer* anim = nextUnlockUnlockedAnim.Get()) anim->GetGameObject()->SetActive(false);
  if (Button* equip = nextUnlockEquipButton.Get()) equip->GetGameObject()->SetActive(false);
  SetActive(nextUnlockLockIcon, true);
  float p = static_cast<float>(current);
  // The step is capped at the total: 1 of 3 runs to 2, while 3 of 3 stays at 3 and skips the loop
  // below.
  const float target = static_cast<float>(std::min(current + 1, total));
  if (Image* icon = nextUnlockIcon.Get()) icon->SetSprite(nextUnlock ? nextUnlock->Icon() : nullptr);
  ShowNextUnlockProgress(p, total);
  if (p >= static_cast<float>(total)) {
    if (RichText* text = nextUnlockProgressText.Get()) text->GetGameObject()->SetActive(false);
  } else {
    co_await BetterWaitForSeconds::WaitRealtime(1.0f);
  }
  while (p < target) {
    ShowNextUnlockProgress(p, total);
    co_await NextFrame();
    // Progress is measured in counts, not percent, so one step takes about 1.65 seconds of game
    // time whatever the total is.
    p += 0.6049607f * Time::DeltaTime();
  }
  // The last frame can overshoot or stop short of the target, so the exact value is written once
  // more.
  ShowNextUnlockProgress(target, total);
  if (target >= static_cast<float>(total)) {
    if (SlicedFilledImage* bar = nextUnlockProgress.Get()) bar->SetFillAmount(1);
    if (RichText* text = nextUnlockProgressText.Get()) text->GetGameObject()->SetActive(false);
    if (ClipPlayer* anim = nextUnlockUnlockedAnim.Get()) {
      anim->GetGameObject()->SetActive(true);
      anim->Play();
    }
    PlayCelebrationParticles();
    SetActive(nextUnlockLockIcon, false);
    if (Button* equip = nextUnlockEquipButton.Get()) {
      // OnNextUnlockEquipClicked switches the button off, so it has to be made usable again for
      // each newly unlocked item.
      equip->SetInteractable(true);
      equip->GetGameObject()->SetActive(true);
    }
  }
  if (Button* next = nextLevelButton.Get()) next->SetInteractable(true);
  nextUnlockCoroutine = {};
}

void UIModule::OnNextUnlockEquipClicked() {
  // Locked before equipping, so a second click cannot equip the same item again.
  if (Button* equip = nextUnlockEquipButton.Get()) equip->SetInteractable(false);
  if (ShopModule* shop = Playframe::Shop(); shop && nextUnlock) {
    shop->EquipCustomizationItem(nextUnlock, shop->AutoSaveFreeUnlockProgress());
  }
  PlayClick(AudioModule::ButtonState::Positive);
}

}  // namespace PlayframeNamespace
